#include "app/project/qmltypes.h"
#include "app/template/TemplatePresenter.h"
#include "qmlrunnersetup.h"
#include "templatetest.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// Q_INIT_RESOURCE cannot be used inside a namespace.
static void initTemplateFakes()
{
    Q_INIT_RESOURCE(templatefakes);
}

// The template views over the real template presenter (the stand-in's catalogue, real registries
// in a temporary data folder), the window's stand-ins for settings and the application object,
// and a small "Project" singleton for the create dialog.
class Setup : public QmlRunnerSetup
{
    Q_OBJECT

public:
    Setup()
        : QmlRunnerSetup(QStringLiteral("corvane-template-test"), WindowStandIns::WithoutSdk)
    {
    }

protected:
    void registerOwnTypes() override
    {
        App::registerProjectQmlTypes();
        test_ = std::make_unique<TemplateTest>();
        if (!test_->start())
            qWarning("The developer-service stand-in did not start: no template catalogue");
        initTemplateFakes();
        const char* uri = "com.corvane.quillane";
        registerSingleton(uri, "Template", test_->presenter());
        qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/templatefakes/Project.qml")), uri, 1, 0,
                                 "Project");
        registerSingleton("Quillane.TemplateTest", "TemplateTest", test_.get());
    }

    void releaseOwnTypes() override { test_.reset(); }

private:
    std::unique_ptr<TemplateTest> test_;
};

QUICK_TEST_MAIN_WITH_SETUP(quillane_template, Setup)

#include "main.moc"

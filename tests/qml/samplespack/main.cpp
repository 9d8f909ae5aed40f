#include "projectdialogstandins.h"
#include "qmlrunnersetup.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// Q_INIT_RESOURCE cannot be used inside a namespace.
static void initSamplesPackFakes()
{
    Q_INIT_RESOURCE(samplespackfakes);
}

// The samples-pack views over the presenter's stand-in, the window's stand-ins (the SDK
// presenter, settings, application object), the project dialogs' stand-in for the default project
// folder, the real sample presenter for the integration samples, and the update presenter's
// stand-in behind the SDK support check.
class Setup : public QmlRunnerSetup
{
    Q_OBJECT

public:
    Setup()
        : QmlRunnerSetup(QStringLiteral("corvane-samplespack-test"))
    {
    }

protected:
    void registerOwnTypes() override
    {
        registerProjectDialogStandIns(false);
        standIns().registerSamplesPack();
        initSamplesPackFakes();
        qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/samplespackfakes/Quillane.qml")),
                                 "com.corvane.quillane", 1, 0, "Quillane");
    }
};

QUICK_TEST_MAIN_WITH_SETUP(quillane_samplespack, Setup)

#include "main.moc"

#include "projectdialogstandins.h"
#include "testsupport/home.h"
#include "windowstandins.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTemporaryDir>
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
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QVERIFY(TestSupport::isolateHome(home_));
        QCoreApplication::setOrganizationName(QStringLiteral("corvane-samplespack-test"));
        QCoreApplication::setApplicationName(QStringLiteral("quillane"));
    }

    // Every test file has an engine of its own; they all share the stand-ins.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        if (!standIns_) {
            standIns_ = std::make_unique<WindowStandIns>();
            standIns_->registerTypes();
            registerProjectDialogStandIns(false);
            standIns_->registerSamplesPack();
            initSamplesPackFakes();
            qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/samplespackfakes/Quillane.qml")),
                                     "com.corvane.quillane", 1, 0, "Quillane");
        }
        WindowStandIns::prepareEngine(*engine);
    }

    void cleanupTestCase() { standIns_.reset(); }

private:
    QTemporaryDir home_;
    std::unique_ptr<WindowStandIns> standIns_;
};

QUICK_TEST_MAIN_WITH_SETUP(quillane_samplespack, Setup)

#include "main.moc"

#include "app/sdk/SdkPresenter.h"
#include "sdktest.h"
#include "testsupport/home.h"
#include "windowstandins.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

// Q_INIT_RESOURCE cannot be used inside a namespace.
static void initSdkFakes()
{
    Q_INIT_RESOURCE(sdkfakes);
}

// The SDK page's views over the real SDK presenter (fixture SDK folders, the stand-in's
// catalogue) and the window's stand-ins for the session and settings.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QVERIFY(TestSupport::isolateHome(home_));
        QCoreApplication::setOrganizationName(QStringLiteral("corvane-sdk-test"));
        QCoreApplication::setApplicationName(QStringLiteral("quillane"));
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        if (!standIns_) {
            standIns_ = std::make_unique<WindowStandIns>();
            // The stand-in SDK object of the window tests gives way to the real presenter.
            standIns_->registerTypes(WindowStandIns::WithoutSdk);
            sdk_ = std::make_unique<SdkTest>();
            if (!sdk_->start())
                qWarning("The developer-service stand-in did not start: no SDK catalogue");
            initSdkFakes();
            const char* uri = "com.corvane.quillane";
            App::SdkPresenter* presenter = sdk_->presenter();
            qmlRegisterSingletonType<App::SdkPresenter>(
                uri, 1, 0, "Sdk", [presenter](QQmlEngine* e, QJSEngine*) {
                    e->setObjectOwnership(presenter, QQmlEngine::CppOwnership);
                    return presenter;
                });
            qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/sdkfakes/SamplesPack.qml")), uri, 1,
                                     0, "SamplesPack");
            // Run once without it: then no update is on offer.
            if (!qEnvironmentVariableIsSet("QUILLANE_TEST_NO_UPDATER"))
                qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/sdkfakes/Quillane.qml")), uri, 1,
                                         0, "Quillane");
            SdkTest* test = sdk_.get();
            qmlRegisterSingletonType<SdkTest>(
                "Quillane.SdkTest", 1, 0, "SdkTest", [test](QQmlEngine* e, QJSEngine*) {
                    e->setObjectOwnership(test, QQmlEngine::CppOwnership);
                    return test;
                });
        }
        WindowStandIns::prepareEngine(*engine);
    }

    void cleanupTestCase()
    {
        sdk_.reset();
        standIns_.reset();
    }

private:
    QTemporaryDir home_;
    std::unique_ptr<WindowStandIns> standIns_;
    std::unique_ptr<SdkTest> sdk_;
};

QUICK_TEST_MAIN_WITH_SETUP(quillane_sdk, Setup)

#include "main.moc"

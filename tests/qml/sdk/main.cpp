#include "app/sdk/SdkPresenter.h"
#include "qmlrunnersetup.h"
#include "sdktest.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// Q_INIT_RESOURCE cannot be used inside a namespace.
static void initSdkFakes()
{
    Q_INIT_RESOURCE(sdkfakes);
}

// The SDK page's views over the real SDK presenter (fixture SDK folders, the stand-in's
// catalogue) and the window's stand-ins for the session and settings.
class Setup : public QmlRunnerSetup
{
    Q_OBJECT

public:
    // The stand-in SDK object of the window tests gives way to the real presenter.
    Setup()
        : QmlRunnerSetup(QStringLiteral("corvane-sdk-test"), WindowStandIns::WithoutSdk)
    {
    }

protected:
    void registerOwnTypes() override
    {
        sdk_ = std::make_unique<SdkTest>();
        if (!sdk_->start())
            qWarning("The developer-service stand-in did not start: no SDK catalogue");
        initSdkFakes();
        const char* uri = "com.corvane.quillane";
        registerSingleton(uri, "Sdk", sdk_->presenter());
        qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/sdkfakes/SamplesPack.qml")), uri, 1, 0,
                                 "SamplesPack");
        registerSingleton("Quillane.SdkTest", "SdkTest", sdk_.get());
    }

    void releaseOwnTypes() override { sdk_.reset(); }

private:
    std::unique_ptr<SdkTest> sdk_;
};

QUICK_TEST_MAIN_WITH_SETUP(quillane_sdk, Setup)

#include "main.moc"

#include "notify/bannernotifyservice.h"
#include "notify/headernotifyservice.h"
#include "notify/messagenotifyservice.h"
#include "qmlrunnersetup.h"

#include <QtQuickTest>

#include <memory>

class Setup : public QmlRunnerSetup
{
    Q_OBJECT

public:
    // Run once without it: the views must then read "no SDK presenter" as "no SDK".
    Setup()
        : QmlRunnerSetup(QStringLiteral("corvane-window-test"),
                         qEnvironmentVariableIsSet("QUILLANE_TEST_NO_SDK")
                             ? WindowStandIns::WithoutSdk
                             : WindowStandIns::WithSdk)
    {
    }

protected:
    void registerOwnTypes() override
    {
        // The window's notifiers listen to these, as in the program.
        messages_ = std::make_unique<Utils::MessageNotifyService>();
        banners_ = std::make_unique<Utils::BannerNotifyService>();
        headers_ = std::make_unique<Utils::HeaderNotifyService>();
    }

    void releaseOwnTypes() override
    {
        headers_.reset();
        banners_.reset();
        messages_.reset();
    }

private:
    std::unique_ptr<Utils::MessageNotifyService> messages_;
    std::unique_ptr<Utils::BannerNotifyService> banners_;
    std::unique_ptr<Utils::HeaderNotifyService> headers_;
};

QUICK_TEST_MAIN_WITH_SETUP(quillane_window, Setup)

#include "main.moc"

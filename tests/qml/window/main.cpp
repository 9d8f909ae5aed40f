#include "notify/bannernotifyservice.h"
#include "notify/headernotifyservice.h"
#include "notify/messagenotifyservice.h"
#include "testsupport/home.h"
#include "windowstandins.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QVERIFY(TestSupport::isolateHome(home_));
        QCoreApplication::setOrganizationName(QStringLiteral("corvane-window-test"));
        QCoreApplication::setApplicationName(QStringLiteral("quillane"));
    }

    // Every test file has an engine of its own; they all share the stand-ins.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        if (!standIns_) {
            standIns_ = std::make_unique<WindowStandIns>();
            // Run once without it: the views must then read "no SDK presenter" as "no SDK".
            standIns_->registerTypes(qEnvironmentVariableIsSet("QUILLANE_TEST_NO_SDK")
                                         ? WindowStandIns::WithoutSdk
                                         : WindowStandIns::WithSdk);
            // The window's notifiers listen to these, as in the program.
            messages_ = std::make_unique<Utils::MessageNotifyService>();
            banners_ = std::make_unique<Utils::BannerNotifyService>();
            headers_ = std::make_unique<Utils::HeaderNotifyService>();
        }
        WindowStandIns::prepareEngine(*engine);
    }

    void cleanupTestCase()
    {
        headers_.reset();
        banners_.reset();
        messages_.reset();
        standIns_.reset();
    }

private:
    QTemporaryDir home_;
    std::unique_ptr<WindowStandIns> standIns_;
    std::unique_ptr<Utils::MessageNotifyService> messages_;
    std::unique_ptr<Utils::BannerNotifyService> banners_;
    std::unique_ptr<Utils::HeaderNotifyService> headers_;
};

QUICK_TEST_MAIN_WITH_SETUP(quillane_window, Setup)

#include "main.moc"

#include "app/settings/SettingsPresenter.h"
#include "notify/bannernotifyservice.h"
#include "notify/headernotifyservice.h"
#include "notify/messagenotifyservice.h"
#include "testsupport/home.h"
#include "windowstandins.h"

#include <QCoreApplication>
#include <QMetaProperty>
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
            startSettings_ = writableProperties(standIns_->settings());
        } else {
            // The files share one process: each starts from the settings the first one met
            // (a storage folder another file chose would otherwise be this one's).
            for (auto it = startSettings_.cbegin(); it != startSettings_.cend(); ++it)
                standIns_->settings()->setProperty(it.key().toLatin1().constData(), it.value());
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
    static QVariantMap writableProperties(const QObject* object)
    {
        QVariantMap values;
        const QMetaObject* meta = object->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.isWritable())
                values.insert(QString::fromLatin1(property.name()), property.read(object));
        }
        return values;
    }

    QTemporaryDir home_;
    QVariantMap startSettings_;
    std::unique_ptr<WindowStandIns> standIns_;
    std::unique_ptr<Utils::MessageNotifyService> messages_;
    std::unique_ptr<Utils::BannerNotifyService> banners_;
    std::unique_ptr<Utils::HeaderNotifyService> headers_;
};

QUICK_TEST_MAIN_WITH_SETUP(quillane_window, Setup)

#include "main.moc"

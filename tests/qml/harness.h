#pragma once

#include "notify/bannernotifyservice.h"
#include "notify/headernotifyservice.h"
#include "notify/messagenotifyservice.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <memory>

namespace TestSupport {
class LogCapture;
}

// Drives the real notification services from the QML tests, records what their actions and the
// system's URL handler received, and fails a test on a warning it did not declare.
class Harness : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList actions READ actions NOTIFY changed)
    Q_PROPERTY(QStringList openedUrls READ openedUrls NOTIFY changed)

public:
    explicit Harness(QObject* parent = nullptr);
    ~Harness() override;

    QStringList actions() const { return actions_; }
    QStringList openedUrls() const { return openedUrls_; }

    Q_INVOKABLE void reset();

    // The application's layout direction, as switching to a right-to-left language sets it.
    Q_INVOKABLE void setLayoutDirection(int direction);

    // A key-value model (keys "0", "1", ...) as the sign-up view's country box gets it.
    Q_INVOKABLE QObject* keyValueModel(const QStringList& values) const;

    // Objects created with `parent` as their QObject parent, such as popups, which are not
    // visual children.
    Q_INVOKABLE QVariantList childrenNamed(QObject* parent, const QString& objectName) const;

    Q_INVOKABLE void showMessage(int level, const QString& title, const QString& message);
    Q_INVOKABLE void showBanner(int level, const QString& message, const QString& actionTag);
    Q_INVOKABLE void dismissBanner();
    Q_INVOKABLE int showHeader(const QString& title, const QString& message,
                               const QString& iconPath, int type, const QString& actionTag);
    Q_INVOKABLE void dismissHeader(int id);

    // Warnings a test provokes on purpose; anything else fails the running test.
    Q_INVOKABLE void expectWarning(const QVariant& message);
    Q_INVOKABLE void installWarningGuard();

    bool consumeExpected(const QString& message);

public slots:
    void openUrl(const QUrl& url);

signals:
    void changed();

private:
    std::function<void()> recorder(const QString& tag);

    Utils::MessageNotifyService messages_;
    Utils::BannerNotifyService banners_;
    Utils::HeaderNotifyService headers_;
    QStringList actions_;
    QStringList openedUrls_;
    QVariantList expected_;
    // Lets every message through and fails the test on an unexpected warning.
    std::unique_ptr<TestSupport::LogCapture> guard_;
};

#pragma once

#include <QObject>
#include <QtQml>

#include <functional>

namespace Utils {

namespace Private {

class BannerNotifyAttached : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void invokeAction();

signals:
    void showNotification(int level, const QString& message);
    void actionInvoked();
    void dismissNotification();
};

} // namespace Private

// One banner under the window header with an optional action run when the user clicks it.
class BannerNotifyService : public QObject
{
    Q_OBJECT

public:
    explicit BannerNotifyService(QObject* parent = nullptr);
    ~BannerNotifyService() override;

    // Replaces the banner shown and its action.
    void show(int level, const QString& message, std::function<void()> action = {});
    void dismiss();

    Private::BannerNotifyAttached* attached() const { return attached_; }

    static Private::BannerNotifyAttached* qmlAttachedProperties(QObject* object);

private:
    void onActionInvoked();

    Private::BannerNotifyAttached* attached_;
    std::function<void()> action_;
};

} // namespace Utils

QML_DECLARE_TYPEINFO(Utils::BannerNotifyService, QML_HAS_ATTACHED_PROPERTIES)

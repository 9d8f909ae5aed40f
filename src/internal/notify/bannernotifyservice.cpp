#include "notify/bannernotifyservice.h"

#include <QPointer>

namespace Utils {

namespace {

QPointer<Private::BannerNotifyAttached>& currentAttached()
{
    static QPointer<Private::BannerNotifyAttached> attached;
    return attached;
}

} // namespace

void Private::BannerNotifyAttached::invokeAction()
{
    emit actionInvoked();
}

BannerNotifyService::BannerNotifyService(QObject* parent)
    : QObject(parent)
    , attached_(new Private::BannerNotifyAttached(this))
{
    currentAttached() = attached_;
    connect(attached_, &Private::BannerNotifyAttached::actionInvoked, this,
            &BannerNotifyService::onActionInvoked);
}

BannerNotifyService::~BannerNotifyService()
{
    if (currentAttached() == attached_)
        currentAttached() = nullptr;
}

void BannerNotifyService::show(int level, const QString& message, std::function<void()> action)
{
    action_ = std::move(action);
    emit attached_->showNotification(level, message);
}

void BannerNotifyService::dismiss()
{
    emit attached_->dismissNotification();
    action_ = nullptr;
}

void BannerNotifyService::onActionInvoked()
{
    // A copy: the action may show another banner and so replace itself while it runs.
    const auto action = action_;
    if (action)
        action();
}

Private::BannerNotifyAttached* BannerNotifyService::qmlAttachedProperties(QObject* /*object*/)
{
    return currentAttached();
}

} // namespace Utils

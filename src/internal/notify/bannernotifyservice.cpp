/*
 * Shows a banner through signals on an attached object that QML listens to, and runs its action on
 * a click. The click travels from invokeAction() through actionInvoked() to onActionInvoked(). QML
 * receives the attached object of the latest service, kept in a process-wide QPointer.
 */
#include "notify/bannernotifyservice.h"

#include <QPointer>

namespace Utils {

namespace {

QPointer<Private::BannerNotifyAttached>& currentBannerAttached()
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
    currentBannerAttached() = attached_;
    connect(attached_, &Private::BannerNotifyAttached::actionInvoked, this,
            &BannerNotifyService::onActionInvoked);
}

BannerNotifyService::~BannerNotifyService()
{
    // A service created later may have taken the pointer over; then it must stay.
    if (currentBannerAttached() == attached_)
        currentBannerAttached() = nullptr;
}

void BannerNotifyService::show(int level, const QString& message, std::function<void()> action)
{
    // Stored before the signal, so a view that answers at once runs the new action, not the
    // previous one.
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
    return currentBannerAttached();
}

} // namespace Utils

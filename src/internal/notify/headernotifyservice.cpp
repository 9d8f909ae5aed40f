/*
 * Raises numbered cards through an attached object that QML listens to, and keeps each card's
 * action under its id until dismissal. A click comes back through invokeAction() and
 * actionRequested() to onActionRequested(), which looks the action up. QML receives the attached
 * object of the latest service, kept in a process-wide QPointer.
 */
#include "notify/headernotifyservice.h"

#include <QDebug>
#include <QPointer>

namespace Utils {

namespace {

QPointer<Private::HeaderNotifyAttached>& currentHeaderAttached()
{
    static QPointer<Private::HeaderNotifyAttached> attached;
    return attached;
}

} // namespace

void Private::HeaderNotifyAttached::invokeAction(int notification_id)
{
    emit actionRequested(notification_id);
}

HeaderNotifyService::HeaderNotifyService(QObject* parent)
    : QObject(parent)
    , attached_(new Private::HeaderNotifyAttached(this))
{
    currentHeaderAttached() = attached_;
    connect(attached_, &Private::HeaderNotifyAttached::actionRequested, this,
            &HeaderNotifyService::onActionRequested);
}

HeaderNotifyService::~HeaderNotifyService()
{
    if (currentHeaderAttached() == attached_)
        currentHeaderAttached() = nullptr;
}

int HeaderNotifyService::show(const QString& title, const QString& message, QObject* owner,
                              std::function<void()> action, const QString& iconPath, int type)
{
    const int id = nextId_++;
    // Stored even when the action is empty: the key marks the card as shown, which
    // onOwnerDestroyed() tests.
    actions_.insert(id, std::move(action));
    if (owner) {
        // By the time destroyed() arrives the owner is a bare QObject: keep its real class now.
        const QByteArray ownerClass = owner->metaObject()->className();
        // With this as context, the connection ends if the service is destroyed before the owner.
        connect(owner, &QObject::destroyed, this,
                [this, id, ownerClass] { onOwnerDestroyed(id, ownerClass); });
    }
    emit attached_->showNotification(title, message, id, iconPath, type);
    return id;
}

void HeaderNotifyService::dismiss(int id)
{
    actions_.remove(id);
    emit attached_->dismissNotification(id);
}

void HeaderNotifyService::onActionRequested(int id)
{
    // A copy: the action may dismiss its own card while it runs.
    const auto action = actions_.value(id);
    // An id without an entry yields an empty function, so a late click on a dismissed card does
    // nothing.
    if (action)
        action();
}

void HeaderNotifyService::onOwnerDestroyed(int id, const QByteArray& ownerClass)
{
    // The connection outlives the card, so an owner that dismissed it in time still arrives here
    // and must cause no error message.
    if (!actions_.contains(id))
        return;
    qCritical() << "HeaderNotifyService: notification" << id << "was not dismissed by"
                << ownerClass.constData() << "before its destruction, dismissing it";
    dismiss(id);
}

Private::HeaderNotifyAttached* HeaderNotifyService::qmlAttachedProperties(QObject* /*object*/)
{
    return currentHeaderAttached();
}

} // namespace Utils

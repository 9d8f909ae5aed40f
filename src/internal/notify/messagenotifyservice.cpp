/*
 * Turns the four calls into one showMessage() signal whose level tells them apart. Nothing is
 * stored, so a message raised before a view has connected is lost. The latest service's attached
 * object is kept in a process-wide QPointer.
 */
#include "notify/messagenotifyservice.h"

#include <QPointer>

namespace Utils {

namespace {

QPointer<Private::MessageNotifyAttached>& currentMessageAttached()
{
    static QPointer<Private::MessageNotifyAttached> attached;
    return attached;
}

} // namespace

MessageNotifyService::MessageNotifyService(QObject* parent)
    : QObject(parent)
    , attached_(new Private::MessageNotifyAttached(this))
{
    currentMessageAttached() = attached_;
}

MessageNotifyService::~MessageNotifyService()
{
    // Only our own entry is cleared; a service created later keeps its place.
    if (currentMessageAttached() == attached_)
        currentMessageAttached() = nullptr;
}

void MessageNotifyService::showInfo(const QString& title, const QString& message)
{
    emit attached_->showMessage(InfoLevel, title, message);
}

void MessageNotifyService::showSuccess(const QString& title, const QString& message)
{
    emit attached_->showMessage(SuccessLevel, title, message);
}

void MessageNotifyService::showWarning(const QString& title, const QString& message)
{
    emit attached_->showMessage(WarningLevel, title, message);
}

void MessageNotifyService::showError(const QString& title, const QString& message)
{
    emit attached_->showMessage(ErrorLevel, title, message);
}

// The asking object is ignored. Without a living service the result is null, so QML must be loaded
// after the service is built.
Private::MessageNotifyAttached* MessageNotifyService::qmlAttachedProperties(QObject* /*object*/)
{
    return currentMessageAttached();
}

} // namespace Utils

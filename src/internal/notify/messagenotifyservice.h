#pragma once

#include "notify/inotifyservice.h"

#include <QObject>
#include <QtQml>

namespace Utils {

namespace Private {

class MessageNotifyAttached : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void showMessage(int level, const QString& title, const QString& message);
};

} // namespace Private

// Modal message popups. The view (MessageNotifier) listens to the attached object; the service
// itself draws nothing.
class MessageNotifyService : public QObject, public INotifyService
{
    Q_OBJECT

public:
    explicit MessageNotifyService(QObject* parent = nullptr);
    ~MessageNotifyService() override;

    void showInfo(const QString& title, const QString& message) override;
    void showSuccess(const QString& title, const QString& message) override;
    void showWarning(const QString& title, const QString& message) override;
    void showError(const QString& title, const QString& message) override;

    Private::MessageNotifyAttached* attached() const { return attached_; }

    // Every QML object gets the one attached object of the process's service.
    static Private::MessageNotifyAttached* qmlAttachedProperties(QObject* object);

private:
    Private::MessageNotifyAttached* attached_;
};

} // namespace Utils

QML_DECLARE_TYPEINFO(Utils::MessageNotifyService, QML_HAS_ATTACHED_PROPERTIES)

#pragma once

#include <QHash>
#include <QObject>
#include <QtQml>

#include <functional>

namespace Utils {

namespace Private {

class HeaderNotifyAttached : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void invokeAction(int notification_id);

signals:
    void showNotification(const QString& title, const QString& message, int notification_id,
                          const QString& icon_path, int type);
    void actionRequested(int notification_id);
    void dismissNotification(int notification_id);
};

} // namespace Private

// Cards in the window header; each stays until the presenter that raised it dismisses it.
class HeaderNotifyService : public QObject
{
    Q_OBJECT

public:
    enum Type {
        Info = 0,
        Error = 1,
    };

    explicit HeaderNotifyService(QObject* parent = nullptr);
    ~HeaderNotifyService() override;

    // Returns the card's id, which the caller keeps to dismiss it. When the owner goes away
    // with its card still shown, the card is dismissed for it.
    int show(const QString& title, const QString& message, QObject* owner,
             std::function<void()> action, const QString& iconPath = {}, int type = Info);
    void dismiss(int id);

    Private::HeaderNotifyAttached* attached() const { return attached_; }

    static Private::HeaderNotifyAttached* qmlAttachedProperties(QObject* object);

private:
    void onActionRequested(int id);
    void onOwnerDestroyed(int id, const QByteArray& ownerClass);

    Private::HeaderNotifyAttached* attached_;
    QHash<int, std::function<void()>> actions_;
    int nextId_ = 0;
};

} // namespace Utils

QML_DECLARE_TYPEINFO(Utils::HeaderNotifyService, QML_HAS_ATTACHED_PROPERTIES)

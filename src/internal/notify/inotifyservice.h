#pragma once

#include <QString>

namespace Utils {

// Tells the user about a result or an event; the level follows from the call.
class INotifyService
{
public:
    virtual ~INotifyService() = default;

    virtual void showInfo(const QString& title, const QString& message) = 0;
    virtual void showSuccess(const QString& title, const QString& message) = 0;
    virtual void showWarning(const QString& title, const QString& message) = 0;
    virtual void showError(const QString& title, const QString& message) = 0;
};

// Levels of messages and banners, as the QML views number them.
enum NotifyLevel {
    SuccessLevel = 0,
    InfoLevel = 1,
    WarningLevel = 2,
    ErrorLevel = 3,
};

} // namespace Utils

#pragma once

// A stand-in of the settings presenter for the application object: only its property is read.

#include <QObject>

namespace TestSupport {

class SettingsStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool closeToTray MEMBER closeToTray)

public:
    using QObject::QObject;

    bool closeToTray = false;
};

} // namespace TestSupport

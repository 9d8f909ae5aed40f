#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <functional>

namespace AppTest {

constexpr int notQuit = 99;

// Runs the application's event loop until something quits it. A loop that nobody quits ends
// with a code of its own, so that a missing quit fails the test instead of hanging it.
inline int runUntilQuit(std::function<void()> start)
{
    QTimer::singleShot(0, qApp, std::move(start));
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(notQuit); });
    guard.start(10000);
    return QCoreApplication::exec();
}

// A stand-in of the settings presenter: only its property is read.
class Settings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool closeToTray MEMBER closeToTray)

public:
    bool closeToTray = false;
};

} // namespace AppTest

#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QStringList>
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

// The lines of a text file, without the empty one after the last line break.
inline QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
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

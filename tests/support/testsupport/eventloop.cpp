#include "testsupport/eventloop.h"

#include <QCoreApplication>
#include <QTimer>

namespace TestSupport {

int runUntilQuit(std::function<void()> start)
{
    QTimer::singleShot(0, qApp, std::move(start));
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(notQuit); });
    guard.start(10000);
    return QCoreApplication::exec();
}

} // namespace TestSupport

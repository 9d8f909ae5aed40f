/*
 * Both functions turn the application's event loop under a time limit, so an application object
 * must exist.
 */
#include "testsupport/eventloop.h"

#include "jobs/queue.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace TestSupport {

int runUntilQuit(std::function<void()> start)
{
    // Posted rather than called directly: a quit before exec() begins would have no effect.
    QTimer::singleShot(0, qApp, std::move(start));
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(notQuit); });
    guard.start(10000);
    return QCoreApplication::exec();
}

void drainJobQueue()
{
    QDeadlineTimer deadline(60000);
    while (!Tbb::Queue::instance()->isIdle() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents();
}

} // namespace TestSupport

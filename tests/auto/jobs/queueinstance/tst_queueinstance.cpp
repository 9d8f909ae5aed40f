// The process-wide queue belongs to the application object. A program that makes a second
// application object after the first is gone (the program's own road tests do) must get a live
// queue again, not the freed one.
#include "jobs/callablejob.h"
#include "jobs/queue.h"

#include <QCoreApplication>
#include <QPointer>
#include <QtTest>

namespace {

// Runs one job on the queue of the current application object; true when its value came back.
bool runOneJob(QCoreApplication& app)
{
    Tbb::Queue* queue = Tbb::Queue::instance();
    if (!queue || queue->parent() != &app)
        return false;
    auto future = Tbb::async([] { return 42; });
    return QTest::qWaitFor([&] { return future->isReady(); }, 10000) && future->value() == 42;
}

} // namespace

int main(int argc, char** argv)
{
    QPointer<Tbb::Queue> first;
    {
        QCoreApplication app(argc, argv);
        if (!runOneJob(app))
            return 1;
        first = Tbb::Queue::instance();
    }
    if (first) // went with its application object
        return 2;
    {
        QCoreApplication app(argc, argv);
        if (!runOneJob(app))
            return 3;
        if (Tbb::Queue::instance() != Tbb::Queue::instance())
            return 4;
    }
    std::printf("PASS\n");
    return 0;
}

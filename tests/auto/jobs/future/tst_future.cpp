/*
 * Tests Tbb::async() and the futures it returns: on which thread work and results arrive, and what
 * happens when a consumer or a context object goes away first. A callable or a thenOnQueue()
 * continuation runs on a worker thread and fills the next future, while then() hands the value
 * over on the thread of its context. The tests hold semaphores or promises back to fix the order
 * of events, and pass results between threads through atomics or under a mutex.
 */
#include "jobs/callablejob.h"
#include "jobs/futurejob.h"
#include "jobs/queue.h"
#include "jobs/thread.h"

#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

bool onWorker()
{
    // Workers are Tbb::Thread objects, so the cast gives null on the main thread, on a
    // ContextThread and on a std::thread.
    return qobject_cast<Tbb::Thread*>(QThread::currentThread()) != nullptr;
}

// A context object living in a thread of its own, with a running event loop.
class ContextThread
{
public:
    ContextThread()
    {
        thread_.start();
        context_ = new QObject;
        context_->moveToThread(&thread_);
    }
    ~ContextThread()
    {
        // The context is deleted on its own thread while the event loop still runs; the blocking
        // call returns once that is done. After quit() nothing would carry out the call.
        QMetaObject::invokeMethod(
            context_, [c = context_] { delete c; }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    QObject* context() const { return context_; }
    QThread* thread() { return &thread_; }

private:
    QThread thread_;
    QObject* context_ = nullptr;
};

} // namespace

class tst_Future : public QObject
{
    Q_OBJECT

private slots:
    void asyncDeliversOnContextThread();
    void asyncVoid();
    void asyncResultDroppedByConsumer();
    void thenOnQueueRunsOnWorker();
    void thenOnQueueOnReadyFuture();
    void thenOnQueueOnVoidFuture();
    void thenOnQueueContextGoneFirst();
    void chain();
};

void tst_Future::asyncDeliversOnContextThread()
{
    ContextThread other;
    QSemaphore gate;
    auto future = Tbb::async([&gate] {
        gate.acquire();
        // A wrong thread gives -1, which also ends the wait below and then shows as a wrong value
        // instead of a timeout.
        return onWorker() ? 42 : -1;
    });

    std::atomic<QThread*> deliveredOn { nullptr };
    std::atomic<int> delivered { 0 };
    future->then(other.context(), [&](const int& value) {
        delivered = value;
        deliveredOn = QThread::currentThread();
    });
    gate.release(); // the value comes only after the continuation is registered
    QVERIFY(QTest::qWaitFor([&] { return delivered != 0; }));
    QCOMPARE(delivered.load(), 42);
    QCOMPARE(deliveredOn.load(), other.thread());
}

void tst_Future::asyncVoid()
{
    std::atomic<bool> ran { false };
    auto future = Tbb::async([&ran] { ran = onWorker(); });
    Base::wait(future);
    QVERIFY(future->isReady());
    QVERIFY2(ran, "the callable did not run on a worker thread");
}

void tst_Future::asyncResultDroppedByConsumer()
{
    QSemaphore gate;
    std::atomic<bool> ran { false };
    {
        auto future = Tbb::async([&] {
            gate.acquire();
            ran = true;
            return QStringLiteral("nobody listens");
        });
    }
    gate.release();
    // Waits for the job, which still refers to gate and ran on this stack although its future is
    // gone.
    Tbb::Queue::instance()->finish();
    QVERIFY(ran);
}

void tst_Future::thenOnQueueRunsOnWorker()
{
    ContextThread other;
    auto first = std::make_shared<Base::Future<int>>();
    Base::Promise<int> promise(first);

    std::atomic<bool> functionOnWorker { false };
    auto second = first->thenOnQueue(this, [&](const int& value) {
        functionOnWorker = onWorker();
        return QString::number(value * 2);
    });
    QVERIFY(!second->isReady());

    std::atomic<QThread*> deliveredOn { nullptr };
    QString result;
    QMutex resultMutex;
    second->then(other.context(), [&](const QString& value) {
        QMutexLocker lock(&resultMutex);
        result = value;
        // Set last, with the lock held: once deliveredOn is not null, result has been written.
        deliveredOn = QThread::currentThread();
    });

    // The value comes from a thread that is neither worker nor context, so that running the
    // continuation in place would be noticed.
    std::thread producer([promise]() mutable { promise.setValue(21); });
    producer.join();
    QVERIFY(QTest::qWaitFor([&] { return deliveredOn.load() != nullptr; }));
    QVERIFY2(functionOnWorker, "the continuation did not run on a worker thread");
    QCOMPARE(deliveredOn.load(), other.thread());
    QMutexLocker lock(&resultMutex);
    QCOMPARE(result, QStringLiteral("42"));
}

void tst_Future::thenOnQueueOnReadyFuture()
{
    auto first = std::make_shared<Base::Future<int>>();
    Base::Promise<int>(first).setValue(5);

    std::atomic<bool> functionOnWorker { false };
    auto* context = new QObject;
    auto second = first->thenOnQueue(context, [&](const int& value) {
        functionOnWorker = onWorker();
        return value + 1;
    });
    // Queued already: the context no longer matters.
    delete context;
    QCOMPARE(Base::wait(second), 6);
    QVERIFY(functionOnWorker);

    int handled = 0;
    second->then(this, [&](const int& value) { handled = value; });
    // No event loop ran in between: the future is ready and this lives on the current thread, so
    // then() calls the handler at once.
    QCOMPARE(handled, 6);
}

void tst_Future::thenOnQueueOnVoidFuture()
{
    auto first = std::make_shared<Base::Future<void>>();
    Base::Promise<void> promise(first);
    std::atomic<bool> ran { false };
    auto second = first->thenOnQueue(this, [&] { ran = onWorker(); });
    auto third = second->thenOnQueue(this, [] { return QByteArray("after"); });
    QVERIFY(!third->isReady());
    promise.setValue();
    QCOMPARE(Base::wait(third), QByteArray("after"));
    QVERIFY(ran);
}

void tst_Future::thenOnQueueContextGoneFirst()
{
    auto first = std::make_shared<Base::Future<int>>();
    Base::Promise<int> promise(first);
    std::atomic<bool> ran { false };
    auto* context = new QObject;
    std::weak_ptr<Base::Future<int>> watch = first;
    auto second = first->thenOnQueue(context, [&](const int&) {
        ran = true;
        return 0;
    });
    delete context;
    promise.setValue(1);
    // Gives a continuation that was wrongly posted or queued the chance to run before the check.
    QCoreApplication::processEvents();
    Tbb::Queue::instance()->finish();
    QVERIFY2(!ran, "the continuation ran although its context was destroyed");
    QVERIFY(!second->isReady());
    first.reset();
    // promise is still in scope, so after setValue() it must not hold the future either.
    QVERIFY2(watch.expired(), "the dropped continuation kept the future alive");
}

void tst_Future::chain()
{
    auto result = Tbb::async([] {
                      return QVariant(3);
                  })->thenOnQueue(this, [](const QVariant& v) {
                        return v.toInt() * 10;
                    })->thenOnQueue(this, [](const int& v) {
        return qMakePair(QVariant(v), QVariant(v + 1));
    });
    // 3 becomes 30, then the pair (30, 31).
    const auto pair = Base::wait(result);
    QCOMPARE(pair.first.toInt(), 30);
    QCOMPARE(pair.second.toInt(), 31);
}

QTEST_MAIN(tst_Future)
#include "tst_future.moc"

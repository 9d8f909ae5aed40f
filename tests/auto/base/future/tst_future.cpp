/*
 * Checks the future and promise pair: when and on which thread a handler given to then() runs, who
 * keeps a future alive, and what wait() returns. A Promise sets a value once and does not keep its
 * Future alive; then() ties a handler to a context object. A value set on the context's thread
 * runs the handler directly, while one set elsewhere arrives as a queued call. So tests with a
 * worker must pump events before they look at the result.
 */
#include "base/future.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

enum class TestError { Broken = 1 };

// Counts live instances, to see that a stored value is destroyed exactly when it was built.
struct Tracked
{
    // Shared by all instances, and atomic so that counting stays correct across threads. The tests
    // compare it with fixed numbers, so each must leave it at 0.
    static inline std::atomic<int> alive { 0 };
    int n = 0;
    Tracked() { ++alive; }
    explicit Tracked(int v)
        : n(v)
    {
        ++alive;
    }
    // Declaring a copy constructor suppresses the implicit move, so moves come through here too.
    // Without it, the counter would miss some instances and drop below zero as they die.
    Tracked(const Tracked& o)
        : n(o.n)
    {
        ++alive;
    }
    ~Tracked() { --alive; }
};

// A context with member handlers.
class Receiver : public QObject
{
public:
    void onInt(const int& v) { got.append(v); }
    // There is no value to record, so -1 marks the call.
    void onVoid() { got.append(-1); }
    // Returns a future that is not set yet and keeps a reference to it, together with the text
    // meant for it. The test decides later when, and on which thread, to deliver that text.
    std::shared_ptr<Base::Future<QString>> toText(const int& v)
    {
        auto f = std::make_shared<Base::Future<QString>>();
        pending = f;
        pendingValue = QString::number(v);
        return f;
    }

    QList<int> got;
    std::shared_ptr<Base::Future<QString>> pending;
    QString pendingValue;
};

} // namespace

// The flag selects the storage base at compile time: true where the result can be dropped without
// running a destructor, false where one must run.
static_assert(std::is_base_of_v<Base::Private::Storage<tl::expected<void, TestError>, true>,
                                Base::Future<tl::expected<void, TestError>>>,
              "an expected<void, enum> result needs no destructor");
static_assert(std::is_base_of_v<Base::Private::Storage<QString, false>, Base::Future<QString>>,
              "a QString result must be destroyed");

class tst_Future : public QObject
{
    Q_OBJECT

private slots:
    void thenOnReadyFutureRunsAtOnce_data();
    void thenOnReadyFutureRunsAtOnce();
    void thenRacingWithWorkerRunsOnceOnContextThread();
    void thenRunsInContextThread();
    void thensRunInOrder_data();
    void thensRunInOrder();
    void destroyedContext_data();
    void destroyedContext();
    void continuationReleasesFuture();
    void setValueTwice();
    void setValueOnDroppedFuture();
    void storedValueDestroyedOnce();
    void flatteningThen_data();
    void flatteningThen();
    void flatteningThenOnReadyFutureGivesInner();
    void waitWithoutTimeout();
    void waitTimesOut_data();
    void waitTimesOut();
    void waitOnReadyFuture();
};

// The number encodes two choices: below 2 means an int future, otherwise a void one; even means a
// callable, odd a member handler.
void tst_Future::thenOnReadyFutureRunsAtOnce_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("callable") << 0;
    QTest::newRow("member handler") << 1;
    QTest::newRow("void future, callable") << 2;
    QTest::newRow("void future, member handler") << 3;
}

void tst_Future::thenOnReadyFutureRunsAtOnce()
{
    QFETCH(int, kind);
    Receiver receiver;
    QThread* ranOn = nullptr;

    if (kind < 2) {
        auto future = std::make_shared<Base::Future<int>>();
        QVERIFY(Base::Promise<int>(future).setValue(7));
        QVERIFY(future->isReady());
        if (kind == 0)
            future->then(&receiver, [&](const int& v) {
                receiver.got.append(v);
                ranOn = QThread::currentThread();
            });
        else
            future->then(&receiver, &Receiver::onInt);
        // No events are processed between then() and this check, so the handler must have run
        // inside then() itself.
        QCOMPARE(receiver.got, QList<int>({ 7 }));
    } else {
        auto future = std::make_shared<Base::Future<void>>();
        QVERIFY(Base::Promise<void>(future).setValue());
        QVERIFY(future->isReady());
        if (kind == 2)
            future->then(&receiver, [&] {
                receiver.got.append(-1);
                ranOn = QThread::currentThread();
            });
        else
            future->then(&receiver, &Receiver::onVoid);
        QCOMPARE(receiver.got, QList<int>({ -1 }));
    }
    // Just the callables record their thread; for the member handlers ranOn is still null.
    if (kind % 2 == 0)
        QCOMPARE(ranOn, QThread::currentThread());
}

// Sets a value on a worker while this thread registers a handler, 3000 times over. Whichever side
// comes first, the handler must run exactly once, on this thread, without the value being lost or
// delivered twice.
void tst_Future::thenRacingWithWorkerRunsOnceOnContextThread()
{
    QObject context;
    int immediate = 0;
    for (int round = 0; round < 3000; ++round) {
        auto future = std::make_shared<Base::Future<int>>();
        Base::Promise<int> promise(future);
        // The two flags form a starting gate: the worker reports that it is running, then spins
        // until released. Otherwise the cost of starting a thread would let the registration win
        // nearly every time.
        std::atomic<bool> started { false };
        std::atomic<bool> go { false };
        std::thread worker([&] {
            started = true;
            while (!go.load())
                std::this_thread::yield();
            promise.setValue(round);
        });

        int calls = 0;
        int got = -1;
        QThread* ranOn = nullptr;
        while (!started.load())
            std::this_thread::yield();
        // Both sides run freely from here. The delay that follows grows from 0 turns in round 0 to
        // 1260 in round 63 and starts again at 0 in round 64.
        go = true;
        // Shifts the registration against the worker's setValue from round to round.
        for (volatile int spin = 0; spin < (round % 64) * 20; ++spin) { }
        // Captures locals of this round by reference, so the call must be delivered before the
        // round ends.
        future->then(&context, [&](const int& v) {
            ++calls;
            got = v;
            ranOn = QThread::currentThread();
        });
        // Called already, before any events were processed: the value was there when then()
        // looked.
        if (calls == 1)
            ++immediate;
        // Joining first guarantees that setValue has returned, so its queued call is posted before
        // events are sent.
        worker.join();
        // A value set after the registration arrives as a queued call.
        QCoreApplication::sendPostedEvents();
        // Another pass gives a surplus call the chance to be counted before the check.
        QCoreApplication::sendPostedEvents();

        QVERIFY2(
            calls == 1,
            qPrintable(QStringLiteral("round %1: handler ran %2 times").arg(round).arg(calls)));
        QCOMPARE(got, round);
        QVERIFY2(ranOn == QThread::currentThread(), "handler ran on the worker thread");
    }
    // Reported and not checked, because the share depends on how the threads are scheduled.
    qInfo("%d of 3000 rounds saw the value at registration", immediate);
}

void tst_Future::thenRunsInContextThread()
{
    QThread thread;
    thread.start();
    QObject context;
    // The handler follows the thread its context lives in, not the one that calls then() or
    // setValue.
    context.moveToThread(&thread);

    auto future = std::make_shared<Base::Future<int>>();
    // Written on the other thread and polled from this one, hence atomic.
    std::atomic<QThread*> ranOn { nullptr };
    future->then(&context, [&](const int&) { ranOn = QThread::currentThread(); });
    Base::Promise<int>(future).setValue(1);
    QVERIFY(QTest::qWaitFor([&] { return ranOn.load() != nullptr; }));
    QCOMPARE(ranOn.load(), &thread);

    // The event loop must end before the QThread object goes out of scope, as destroying a running
    // one aborts the program.
    thread.quit();
    thread.wait();
}

void tst_Future::thensRunInOrder_data()
{
    QTest::addColumn<bool>("fromWorker");
    QTest::newRow("set on this thread") << false;
    QTest::newRow("set on a worker thread") << true;
}

// Handlers run in the order they were registered, by either delivery path.
void tst_Future::thensRunInOrder()
{
    QFETCH(bool, fromWorker);
    QObject context;
    auto future = std::make_shared<Base::Future<QString>>();
    QStringList order;
    future->then(&context, [&](const QString& v) { order << (v + QStringLiteral("1")); });
    future->then(&context, [&](const QString& v) { order << (v + QStringLiteral("2")); });

    Base::Promise<QString> promise(future);
    if (fromWorker) {
        std::thread([&] { promise.setValue(QStringLiteral("h")); }).join();
        // The worker has finished, yet nothing has run: the calls wait in this thread's event
        // queue until qWaitFor processes it.
        QVERIFY(order.isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return order.size() == 2; }));
    } else {
        // Here both handlers have run by the time setValue returns, so no waiting is needed.
        promise.setValue(QStringLiteral("h"));
    }
    QCOMPARE(order, QStringList({ QStringLiteral("h1"), QStringLiteral("h2") }));
}

void tst_Future::destroyedContext_data()
{
    QTest::addColumn<bool>("consumerKeepsFuture");
    QTest::addColumn<bool>("valueQueued");
    QTest::newRow("context gone, consumer gone") << false << false;
    QTest::newRow("context gone, consumer still holds the future") << true << false;
    QTest::newRow("context gone with the value already queued") << true << true;
}

// Deletes the context at different moments and checks that the handler never runs and the future
// is released. The weak pointer watches the future's lifetime without extending it.
void tst_Future::destroyedContext()
{
    QFETCH(bool, consumerKeepsFuture);
    QFETCH(bool, valueQueued);

    auto future = std::make_shared<Base::Future<QString>>();
    std::weak_ptr<Base::Future<QString>> watch = future;
    Base::Promise<QString> promise(future);
    auto* context = new QObject;
    bool ran = false;
    future->then(context, [&](const QString&) { ran = true; });

    if (valueQueued) {
        bool set = false;
        // Setting the value from a worker leaves a queued call addressed to the context, which is
        // then deleted with the call undelivered.
        std::thread([&] { set = bool(promise.setValue(QStringLiteral("late"))); }).join();
        QVERIFY(set);
        QVERIFY(!ran);
    }
    if (!consumerKeepsFuture) {
        future.reset();
        // The test's own reference is gone and the promise holds none, so the registered handler
        // must be what keeps the future.
        QVERIFY2(!watch.expired(), "a pending continuation must keep the future alive");
    }
    delete context;
    QCoreApplication::sendPostedEvents();

    // Deleting the context also drops the handler's hold. Setting a value therefore succeeds if
    // the test still has the future, and reports FutureGone if it does not.
    if (!valueQueued) {
        const auto result = promise.setValue(QStringLiteral("late"));
        if (consumerKeepsFuture)
            QVERIFY(result);
        else
            QCOMPARE(result.error(), Base::PromiseError::FutureGone);
    }
    QVERIFY2(!ran, "handler ran although its context was destroyed");
    // Gives up the test's last reference, so anything still alive would be held by the dead
    // handler or its undelivered call.
    future.reset();
    QVERIFY2(watch.expired(), "future not released after its context was destroyed");
}

void tst_Future::continuationReleasesFuture()
{
    QObject context;
    auto future = std::make_shared<Base::Future<int>>();
    std::weak_ptr<Base::Future<int>> watch = future;
    Base::Promise<int> promise(future);
    auto payload = std::make_shared<int>(5);
    std::weak_ptr<int> watchPayload = payload;
    int got = 0;
    // The lambda owns a copy of the pointer, and after the resets below it is the sole owner.
    // Value 1 plus captured 5 gives the 6 awaited later.
    future->then(&context, [&got, payload](const int& v) { got = v + *payload; });
    payload.reset();
    future.reset();
    QVERIFY(!watch.expired());

    std::thread([&] { promise.setValue(1); }).join();
    QVERIFY(QTest::qWaitFor([&] { return got == 6; }));
    // Running once is enough to release both the future and the captures, although the context is
    // still alive.
    QVERIFY2(watch.expired(), "the continuation kept the future after it ran");
    QVERIFY2(watchPayload.expired(), "the continuation kept its captures after it ran");
}

void tst_Future::setValueTwice()
{
    auto future = std::make_shared<Base::Future<QString>>();
    QSignalSpy spy(future.get(), &Base::Private::FutureSignalImpl::ready);
    Base::Promise<QString> promise(future);
    // A copied promise refers to the same future, so the two compete for its single value.
    Base::Promise<QString> copy = promise;

    QVERIFY(promise.setValue(QStringLiteral("first")));
    const auto second = copy.setValue(QStringLiteral("second"));
    QVERIFY(!second);
    QCOMPARE(second.error(), Base::PromiseError::AlreadySet);
    // Pins the number behind the enum name too.
    QCOMPARE(int(second.error()), 3);
    // The refused call must leave the first value in place and emit no second ready signal.
    QCOMPARE(future->value(), QStringLiteral("first"));
    QCOMPARE(spy.count(), 1);

    auto done = std::make_shared<Base::Future<void>>();
    QSignalSpy doneSpy(done.get(), &Base::Private::FutureSignalImpl::ready);
    Base::Promise<void> donePromise(done);
    QVERIFY(donePromise.setValue());
    QCOMPARE(donePromise.setValue().error(), Base::PromiseError::AlreadySet);
    QCOMPARE(doneSpy.count(), 1);
}

void tst_Future::setValueOnDroppedFuture()
{
    auto future = std::make_shared<Base::Future<Tracked>>();
    Base::Promise<Tracked> promise(future);
    future.reset();
    // The temporary is destroyed at the end of this statement, so a count of 0 afterwards means no
    // copy was kept anywhere.
    const auto result = promise.setValue(Tracked(1));
    QCOMPARE(result.error(), Base::PromiseError::FutureGone);
    QCOMPARE(int(result.error()), 2);
    QCOMPARE(Tracked::alive.load(), 0);

    auto done = std::make_shared<Base::Future<void>>();
    Base::Promise<void> donePromise(done);
    done.reset();
    QCOMPARE(donePromise.setValue().error(), Base::PromiseError::FutureGone);

    // A default-built promise never had a future and reports the same error as one whose future is
    // gone.
    QCOMPARE(Base::Promise<int>().setValue(1).error(), Base::PromiseError::FutureGone);
}

void tst_Future::storedValueDestroyedOnce()
{
    {
        auto future = std::make_shared<Base::Future<Tracked>>();
        // An unset future reserves room but builds no value. Its destructor must then skip the
        // value's, or the count would fall to -1.
        QCOMPARE(Tracked::alive.load(), 0);
    }
    QCOMPARE(Tracked::alive.load(), 0);
    {
        auto future = std::make_shared<Base::Future<Tracked>>();
        Base::Promise<Tracked>(future).setValue(Tracked(3));
        // The argument has died by now, leaving exactly the stored instance.
        QCOMPARE(Tracked::alive.load(), 1);
        QCOMPARE(future->value().n, 3);
    }
    QCOMPARE(Tracked::alive.load(), 0);
}

void tst_Future::flatteningThen_data()
{
    QTest::addColumn<bool>("innerFromWorker");
    QTest::newRow("inner set on this thread") << false;
    QTest::newRow("inner set on a worker thread") << true;
}

// When a handler returns a future, then() gives an outer future that becomes ready with the inner
// one's value, not when the handler returns.
void tst_Future::flatteningThen()
{
    QFETCH(bool, innerFromWorker);
    Receiver receiver;

    // int -> QString through a member handler
    auto first = std::make_shared<Base::Future<int>>();
    std::shared_ptr<Base::Future<QString>> outer = first->then(&receiver, &Receiver::toText);
    QVERIFY(outer);
    QVERIFY(!outer->isReady());
    // Same thread, so toText runs inside this call and fills pending and pendingValue with "42".
    Base::Promise<int>(first).setValue(42);
    QVERIFY2(!outer->isReady(), "outer future ready before the inner one");
    QVERIFY(receiver.pending);
    Base::Promise<QString> inner(receiver.pending);
    // Drops the receiver's reference and leaves the inner future to the chain. If the chain did
    // not hold it, setValue would find it gone and the outer future would never become ready.
    receiver.pending.reset();
    if (innerFromWorker) {
        std::thread([&] { inner.setValue(receiver.pendingValue); }).join();
        QVERIFY(QTest::qWaitFor([&] { return outer->isReady(); }));
    } else {
        inner.setValue(receiver.pendingValue);
    }
    QVERIFY(outer->isReady());
    QCOMPARE(outer->value(), QStringLiteral("42"));

    // void -> void through a callable
    auto start = std::make_shared<Base::Future<void>>();
    auto step = std::make_shared<Base::Future<void>>();
    std::shared_ptr<Base::Future<void>> chained = start->then(&receiver, [step] { return step; });
    Base::Promise<void>(start).setValue();
    // The handler has run and returned step, which has no value yet.
    QVERIFY(!chained->isReady());
    if (innerFromWorker)
        std::thread([&] { Base::Promise<void>(step).setValue(); }).join();
    else
        Base::Promise<void>(step).setValue();
    // Returns at once when the value was set on this thread; after a worker it processes the
    // queued call first.
    QVERIFY(QTest::qWaitFor([&] { return chained->isReady(); }));
}

void tst_Future::flatteningThenOnReadyFutureGivesInner()
{
    QObject context;
    auto first = std::make_shared<Base::Future<int>>();
    Base::Promise<int>(first).setValue(2);
    auto inner = std::make_shared<Base::Future<int>>();
    int seen = 0;
    auto outer = first->then(&context, [&](const int& v) {
        seen = v;
        return inner;
    });
    QCOMPARE(seen, 2);
    // With the first future ready, the handler runs inside then() and its own future is passed on:
    // the same pointer, with no wrapper around it.
    QCOMPARE(outer, inner);
}

// wait() blocks its caller but keeps processing events, which is how the timer below can fire and
// start the worker.
void tst_Future::waitWithoutTimeout()
{
    auto future = std::make_shared<Base::Future<tl::expected<int, TestError>>>();
    Base::Promise<tl::expected<int, TestError>> promise(future);
    std::thread worker;
    // Starts the worker from inside the wait's own event loop, so the value comes late.
    QTimer::singleShot(0, this, [&] { worker = std::thread([&] { promise.setValue(17); }); });
    const tl::expected<int, TestError> result = Base::wait(future);
    worker.join();
    QVERIFY(result);
    QCOMPARE(*result, 17);

    auto done = std::make_shared<Base::Future<void>>();
    Base::Promise<void> donePromise(done);
    // Reusing the variable is allowed because the first worker was joined; assigning to a joinable
    // std::thread terminates the program.
    QTimer::singleShot(0, this, [&] { worker = std::thread([&] { donePromise.setValue(); }); });
    Base::wait(done);
    worker.join();
    QVERIFY(done->isReady());
}

void tst_Future::waitTimesOut_data()
{
    QTest::addColumn<int>("timeoutMs");
    // Zero is a real timeout that expires at once, unlike leaving the argument out.
    QTest::newRow("zero") << 0;
    QTest::newRow("some milliseconds") << 20;
}

void tst_Future::waitTimesOut()
{
    QFETCH(int, timeoutMs);
    auto future = std::make_shared<Base::Future<tl::expected<int, TestError>>>();
    Base::Promise<tl::expected<int, TestError>> promise(future);
    const tl::expected<int, TestError> result = Base::wait(future, timeoutMs);
    // A value-initialised expected<int> holds 0 and not an error, so the result alone can't tell a
    // timeout from a real 0; isReady() can.
    QVERIFY2(result.has_value(), "a timed-out wait must give a value-initialised result");
    QCOMPARE(*result, 0);
    QVERIFY(!future->isReady());

    auto text = std::make_shared<Base::Future<QString>>();
    QCOMPARE(Base::wait(text, timeoutMs), QString());

    // The wait's continuation died with its loop: a later value reaches only the future.
    QVERIFY(promise.setValue(tl::make_unexpected(TestError::Broken)));
    QCOMPARE(future->value().error(), TestError::Broken);
}

// A ready future gives its value even with a timeout of 0, instead of the default a timed-out wait
// returns.
void tst_Future::waitOnReadyFuture()
{
    auto future = std::make_shared<Base::Future<QString>>();
    Base::Promise<QString>(future).setValue(QStringLiteral("done"));
    QCOMPARE(Base::wait(future, 0), QStringLiteral("done"));
    QCOMPARE(Base::wait(future), QStringLiteral("done"));
}

QTEST_GUILESS_MAIN(tst_Future)
#include "tst_future.moc"

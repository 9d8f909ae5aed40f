/*
 * Checks which Qt timer type a Timer picks or is given, and how it fires, stops and restarts. The
 * tests compare isActive() with what the event dispatcher has registered for the object, so a
 * timer that reports itself stopped but is still registered gets noticed. Where a timeout is
 * needed they spin the event loop with QTest::qWaitFor, because a timer fires only while events
 * are processed.
 */
#include "qtextras/timer.h"

#include <QAbstractEventDispatcher>
#include <QtTest>

using QtExtras::Timer;
using namespace std::chrono_literals;

namespace {

// Asks the current thread's dispatcher, which exists once the application object does;
// QTEST_GUILESS_MAIN creates that before the tests run.
QList<QAbstractEventDispatcher::TimerInfo> timersOf(QObject* object)
{
    return QAbstractEventDispatcher::instance()->registeredTimers(object);
}

} // namespace

class tst_Timer : public QObject
{
    Q_OBJECT

private slots:
    void timerType_data();
    void timerType();
    void singleShotRunsOnce();
    void repeatingKeepsRunning();
    void restartReplacesTheRunningTimer();
    void withoutCallbackTimesOutSilently();
    void callbackMayRestartItsTimer();
};

void tst_Timer::timerType_data()
{
    QTest::addColumn<bool>("singleShot");
    QTest::addColumn<int>("form"); // 0: interval only, 1: explicit type
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("givenType");
    QTest::addColumn<int>("expectedType");

    QTest::newRow("repeating, one second is precise")
        << false << 0 << 1000 << 0 << int(Qt::PreciseTimer);
    // The default type switches between 1000 and 1001 ms, so the rows sit on both sides of that
    // limit for each start method.
    QTest::newRow("repeating, above one second is coarse")
        << false << 0 << 1001 << 0 << int(Qt::CoarseTimer);
    QTest::newRow("single shot, one second is precise")
        << true << 0 << 1000 << 0 << int(Qt::PreciseTimer);
    QTest::newRow("single shot, above one second is coarse")
        << true << 0 << 1001 << 0 << int(Qt::CoarseTimer);
    QTest::newRow("repeating, explicit very coarse")
        << false << 1 << 3000 << int(Qt::VeryCoarseTimer) << int(Qt::VeryCoarseTimer);
    QTest::newRow("single shot, explicit precise")
        << true << 1 << 5000 << int(Qt::PreciseTimer) << int(Qt::PreciseTimer);
}

void tst_Timer::timerType()
{
    QFETCH(bool, singleShot);
    QFETCH(int, form);
    QFETCH(int, interval);
    QFETCH(int, givenType);
    QFETCH(int, expectedType);

    Timer timer;
    // Starting through the interface reference checks the overloads that a caller holding only a
    // TimerInterface gets.
    QtExtras::TimerInterface& iface = timer;
    if (form == 0 && singleShot)
        iface.startSingleShot(std::chrono::milliseconds(interval));
    else if (form == 0)
        iface.start(std::chrono::milliseconds(interval));
    else if (singleShot)
        iface.startSingleShot(interval, Qt::TimerType(givenType));
    else
        iface.start(interval, Qt::TimerType(givenType));

    QVERIFY(timer.isActive());
    const auto timers = timersOf(&timer);
    QCOMPARE(timers.size(), 1);
    QCOMPARE(int(timers.first().timerType), expectedType);
    QCOMPARE(timers.first().interval, interval);
}

void tst_Timer::singleShotRunsOnce()
{
    int calls = 0;
    Timer timer([&calls] { ++calls; });
    timer.startSingleShot(1ms);

    QVERIFY(QTest::qWaitFor([&calls] { return calls > 0; }));
    // The wait ends at the first call, so this alone cannot rule out a later one; the empty
    // registration list below does.
    QCOMPARE(calls, 1);
    QVERIFY(!timer.isActive());
    QVERIFY2(timersOf(&timer).isEmpty(), "a fired single-shot timer must not stay registered");
}

void tst_Timer::repeatingKeepsRunning()
{
    int calls = 0;
    Timer timer;
    timer.setCallback([&calls] { ++calls; });
    timer.start(1ms);

    QVERIFY(QTest::qWaitFor([&calls] { return calls >= 3; }));
    QVERIFY(timer.isActive());
    timer.stop();
    QVERIFY(!timer.isActive());
    QVERIFY(timersOf(&timer).isEmpty());
}

void tst_Timer::restartReplacesTheRunningTimer()
{
    Timer timer;
    timer.start(60s);
    timer.startSingleShot(30000, Qt::CoarseTimer);
    // Each start must drop the registration before it. Of 60 s, 30 s and 90 s only the last may
    // remain, seen as 90000 ms, and none elapses during the test.
    timer.start(90s);

    const auto timers = timersOf(&timer);
    QCOMPARE(timers.size(), 1);
    QCOMPARE(timers.first().interval, 90000);
}

void tst_Timer::withoutCallbackTimesOutSilently()
{
    Timer timer;
    // With no callback to count, the timer turning inactive is the sign that the timeout was
    // handled.
    timer.startSingleShot(0, Qt::PreciseTimer);
    QVERIFY(QTest::qWaitFor([&timer] { return !timer.isActive(); }));
}

void tst_Timer::callbackMayRestartItsTimer()
{
    // A retry timer restarts itself from its own callback.
    int calls = 0;
    Timer timer;
    timer.setCallback([&] {
        // Calls one and two restart the timer and the third does not. A Timer that stopped itself
        // after the callback returned would cancel the restart, and calls would stay at 1.
        if (++calls < 3)
            timer.startSingleShot(1ms);
    });
    timer.startSingleShot(1ms);

    QVERIFY(QTest::qWaitFor([&calls] { return calls == 3; }));
    QVERIFY(!timer.isActive());
    QVERIFY(timersOf(&timer).isEmpty());
}

QTEST_GUILESS_MAIN(tst_Timer)

#include "tst_timer.moc"

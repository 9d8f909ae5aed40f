#include "package/private/progressthrottle.h"

#include <QtTest>

using Pk::Private::ProgressThrottle;

namespace {

struct Announcement
{
    qint64 at;
    qint64 value;
};

} // namespace

class tst_ProgressThrottle : public QObject
{
    Q_OBJECT

private slots:
    // Values are posted at the given clock readings (the value is the index); the throttle is
    // fed from a clock the test sets, so the counts do not depend on how fast the machine is.
    void announcesAtMostOncePerInterval_data()
    {
        QTest::addColumn<QVector<qint64>>("times");
        QTest::addColumn<int>("announcedAtOnce");
        QTest::addColumn<bool>("heldBack");

        QVector<qint64> everyMs;
        for (qint64 t = 0; t < 1000; ++t)
            everyMs << t;
        // 0, 34, ..., 986 go out; 999 waits for the end of its interval.
        QTest::newRow("a block every millisecond for a second") << everyMs << 30 << true;

        QVector<qint64> slow;
        for (qint64 t = 0; t <= 400; t += 40)
            slow << t;
        QTest::newRow("blocks further apart than the interval") << slow << slow.size() << false;

        QTest::newRow("one block") << QVector<qint64> { 5 } << 1 << false;
        QTest::newRow("a burst at one moment") << QVector<qint64>(100, 7) << 1 << true;

        QVector<qint64> twoBursts = QVector<qint64>(10, 0) + QVector<qint64>(10, 34);
        QTest::newRow("two bursts an interval apart") << twoBursts << 2 << true;

        QVector<qint64> justShort { 0, 33, 67, 100 };
        QTest::newRow("blocks just inside the interval") << justShort << 2 << true;
    }

    void announcesAtMostOncePerInterval()
    {
        QFETCH(QVector<qint64>, times);
        QFETCH(int, announcedAtOnce);
        QFETCH(bool, heldBack);

        qint64 now = 0;
        QVector<Announcement> announced;
        ProgressThrottle throttle(
            [&](qint64 value) {
                announced.append({ now, value });
            },
            ProgressThrottle::DefaultInterval, [&] { return now; });
        for (int i = 0; i < times.size(); ++i) {
            now = times.at(i);
            throttle.post(i);
        }

        QCOMPARE(announced.size(), announcedAtOnce);
        QCOMPARE(announced.first().value, qint64(0));
        QCOMPARE(throttle.hasPending(), heldBack);
        for (int i = 1; i < announced.size(); ++i)
            QVERIFY2(announced.at(i).at - announced.at(i - 1).at
                         >= ProgressThrottle::DefaultInterval.count(),
                     "two announcements within one interval");

        // The value held back arrives by itself once its interval is over, and only once.
        QVERIFY(QTest::qWaitFor([&] { return !throttle.hasPending(); }));
        QCOMPARE(announced.size(), announcedAtOnce + (heldBack ? 1 : 0));
        QCOMPARE(announced.last().value, qint64(times.size() - 1));
        throttle.flush();
        QCOMPARE(announced.size(), announcedAtOnce + (heldBack ? 1 : 0));
    }

    void flushSendsTheHeldBackValueAtOnce()
    {
        qint64 now = 0;
        QVector<qint64> announced;
        ProgressThrottle throttle([&](qint64 value) { announced.append(value); },
                                  ProgressThrottle::DefaultInterval, [&] { return now; });
        throttle.post(1);
        throttle.post(2);
        throttle.post(3);
        QCOMPARE(announced, QVector<qint64> { 1 });
        throttle.flush();
        QCOMPARE(announced, (QVector<qint64> { 1, 3 }));
        QVERIFY(!throttle.hasPending());

        // The flush counts as an announcement: the next value within its interval waits.
        throttle.post(4);
        QCOMPARE(announced.size(), 2);
        now += ProgressThrottle::DefaultInterval.count();
        throttle.post(5);
        QCOMPARE(announced, (QVector<qint64> { 1, 3, 5 }));
    }
};

QTEST_GUILESS_MAIN(tst_ProgressThrottle)
#include "tst_progressthrottle.moc"

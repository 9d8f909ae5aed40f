/*
 * Exercises a host list that hands out URLs by rising priority number and withholds a failed host
 * for a fixed span of time. Most tests of that span pass in a clock function, so they can place
 * the moment of failure and the moment of asking exactly, without waiting. Each test builds its
 * own provider, so no state passes between them.
 */
#include "rest/private/hostprovider.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
QUrl u(int n)
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(n));
}
} // namespace

class tst_HostProvider : public QObject
{
    Q_OBJECT

private slots:
    void hostsComeInPriorityOrder()
    {
        Rest::Private::HostProvider provider(30000);
        provider.addHost(u(2), 2);
        provider.addHost(u(0), 0);
        provider.addHost(u(1), 1);
        QCOMPARE(provider.hosts(), (QVector<QUrl> { u(0), u(1), u(2) }));
    }

    void equalPrioritiesKeepTheirOrder()
    {
        Rest::Private::HostProvider provider(30000);
        provider.addHost(u(5), 1);
        provider.addHost(u(4), 1);
        provider.addHost(u(3), 0);
        QCOMPARE(provider.hosts(), (QVector<QUrl> { u(3), u(5), u(4) }));
    }

    void banLastsItsDurationOnTheClock()
    {
        // The clock lambda captures this variable by reference, so assigning to it moves the
        // provider's time.
        qint64 now = 1000;
        Rest::Private::HostProvider provider(30000, [&] { return now; });
        provider.addHost(u(0), 0);
        provider.addHost(u(1), 1);
        QSignalSpy failed(&provider, &Rest::IHostProvider::hostFailed);
        provider.onHostFailed(u(0));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed[0][0].toUrl(), u(0));
        QCOMPARE(provider.hosts(), QVector<QUrl> { u(1) });
        now += 30000;
        // The ban began at 1000, so at 31000 exactly 30000 have passed and the host is still out;
        // it returns at 31001.
        QCOMPARE(provider.hosts(), QVector<QUrl> { u(1) });
        now += 1;
        QCOMPARE(provider.hosts(), (QVector<QUrl> { u(0), u(1) }));
    }

    void failingAgainRenewsTheBan()
    {
        qint64 now = 1;
        Rest::Private::HostProvider provider(100, [&] { return now; });
        provider.addHost(u(0), 0);
        provider.onHostFailed(u(0));
        now = 90;
        provider.onHostFailed(u(0));
        // Counted from the first failure at 1 the ban would be over by now; counted from the
        // second at 90 it holds through 190.
        now = 150;
        QVERIFY(provider.hosts().isEmpty());
        now = 191;
        QCOMPARE(provider.hosts(), QVector<QUrl> { u(0) });
    }

    void addingAKnownHostMovesItAndLiftsItsBan()
    {
        Rest::Private::HostProvider provider(30000, [] { return qint64(5); });
        provider.addHost(u(0), 0);
        provider.addHost(u(1), 1);
        provider.onHostFailed(u(0));
        // The clock stands still at 5, so the ban cannot have run out: the host is back because it
        // was added again, and its new priority 2 puts it behind u(1).
        provider.addHost(u(0), 2);
        QCOMPARE(provider.hosts(), (QVector<QUrl> { u(1), u(0) }));
    }

    void unknownHostIsAnnouncedButBansNothing()
    {
        Rest::Private::HostProvider provider(30000);
        provider.addHost(u(0), 0);
        QSignalSpy failed(&provider, &Rest::IHostProvider::hostFailed);
        provider.onHostFailed(u(9));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(provider.hosts(), QVector<QUrl> { u(0) });
    }

    void clearForgetsHostsAndBans()
    {
        Rest::Private::HostProvider provider(30000);
        provider.addHost(u(0), 0);
        provider.onHostFailed(u(0));
        provider.clear();
        QVERIFY(provider.hosts().isEmpty());
        provider.addHost(u(0), 0);
        QCOMPARE(provider.hosts(), QVector<QUrl> { u(0) });
    }

    void realClockEndsABan()
    {
        Rest::Private::HostProvider provider(50);
        provider.addHost(u(0), 0);
        provider.onHostFailed(u(0));
        QVERIFY(provider.hosts().isEmpty());
        // The list is asked again on each poll, so the host reappears without any signal from the
        // provider.
        QTRY_COMPARE(provider.hosts(), QVector<QUrl> { u(0) });
    }
};

QTEST_GUILESS_MAIN(tst_HostProvider)
#include "tst_hostprovider.moc"

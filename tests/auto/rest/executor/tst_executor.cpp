#include "rest/private/hostprovider.h"
#include "rest/requestexecutor.h"

#include <QNetworkReply>
#include <QtTest>

// The executor with senders whose replies the test completes by hand.

namespace {

QUrl host(char name)
{
    return QUrl(QStringLiteral("http://%1.invalid").arg(QLatin1Char(name)));
}

struct Attempt
{
    QUrl host;
    std::weak_ptr<Base::Future<Net::Response>> future;
    Base::Promise<Net::Response> promise;
};

// One query: records every attempt and keeps a way to answer it.
struct Query
{
    QVector<Attempt> attempts;
    std::shared_ptr<Base::Future<Rest::Result<Net::Response>>> result;

    std::unique_ptr<Rest::RequestTask> task()
    {
        auto task = std::make_unique<Rest::RequestTask>([this](QUrl url) {
            auto future = std::make_shared<Base::Future<Net::Response>>();
            attempts.append({ url, future, Base::Promise<Net::Response>(future) });
            return future;
        });
        result = task->future();
        return task;
    }

    void answer(short httpCode, ushort errorCode = 0)
    {
        attempts.last().promise.setValue(
            Net::Response(1, QByteArray("{}"), QString(), httpCode, errorCode));
    }

    QVector<QUrl> hosts() const
    {
        QVector<QUrl> result;
        for (const Attempt& a : attempts)
            result.append(a.host);
        return result;
    }
};

} // namespace

class tst_Executor : public QObject
{
    Q_OBJECT

private slots:
    void failureMovesEveryRequestOffTheHost()
    {
        Rest::Private::HostProvider provider(30000);
        provider.addHost(host('a'), 0);
        provider.addHost(host('b'), 1);
        Rest::RequestExecutor executor(&provider);
        Query first, second;
        executor.execute(first.task());
        executor.execute(second.task());
        QCOMPARE(second.hosts(), QVector<QUrl> { host('a') });

        first.answer(0, QNetworkReply::ConnectionRefusedError);
        QCOMPARE(first.hosts(), (QVector<QUrl> { host('a'), host('b') }));
        QCOMPARE(second.hosts(), (QVector<QUrl> { host('a'), host('b') }));
        QVERIFY2(second.attempts[0].future.expired(), "the attempt on the failed host was kept");
        QCOMPARE(provider.hosts(), QVector<QUrl> { host('b') });

        first.answer(200);
        second.answer(200);
        QVERIFY(first.result->isReady() && first.result->value());
        QVERIFY(second.result->isReady() && second.result->value());
    }

    void hostBannedMeanwhileIsSkipped()
    {
        Rest::Private::HostProvider provider(30000);
        provider.addHost(host('a'), 0);
        provider.addHost(host('b'), 1);
        provider.addHost(host('c'), 2);
        Rest::RequestExecutor executor(&provider);
        Query query;
        executor.execute(query.task());
        provider.onHostFailed(host('b'));
        query.answer(503, QNetworkReply::ServiceUnavailableError);
        QCOMPARE(query.hosts(), (QVector<QUrl> { host('a'), host('c') }));
    }

    void notFoundIsDeliveredWithoutRetry()
    {
        Rest::Private::HostProvider provider(30000);
        provider.addHost(host('a'), 0);
        provider.addHost(host('b'), 1);
        Rest::RequestExecutor executor(&provider);
        Query query;
        executor.execute(query.task());
        query.answer(404, QNetworkReply::ContentNotFoundError);
        QCOMPARE(query.hosts(), QVector<QUrl> { host('a') });
        QVERIFY(query.result->isReady());
        QCOMPARE(query.result->value()->httpCode(), short(404));
        QCOMPARE(provider.hosts().size(), 2);
    }

    void lastHostFailingGivesOneNetworkError()
    {
        Rest::Private::HostProvider provider(30000);
        provider.addHost(host('a'), 0);
        provider.addHost(host('b'), 1);
        Rest::RequestExecutor executor(&provider);
        Query query;
        executor.execute(query.task());
        int delivered = 0;
        query.result->then(this, [&](const Rest::Result<Net::Response>&) { ++delivered; });
        query.answer(0, QNetworkReply::TimeoutError);
        query.answer(0, QNetworkReply::TimeoutError);
        QCOMPARE(delivered, 1);
        QCOMPARE(int(query.result->value().error().code), int(Rest::Error::NetworkError));
        QVERIFY(provider.hosts().isEmpty());
    }

    void cancelAllSetsNothing()
    {
        Rest::Private::HostProvider provider(30000);
        provider.addHost(host('a'), 0);
        Rest::RequestExecutor executor(&provider);
        std::vector<Query> queries(10);
        for (Query& q : queries)
            executor.execute(q.task());
        executor.cancelAll();
        for (Query& q : queries) {
            QVERIFY(q.attempts[0].future.expired());
            QVERIFY(!q.result->isReady());
        }
        // The executor still works afterwards.
        Query later;
        executor.execute(later.task());
        later.answer(200);
        QVERIFY(later.result->isReady());
    }

    void manyRequestsReuseFreedEntries()
    {
        Rest::Private::HostProvider provider(30000);
        provider.addHost(host('a'), 0);
        Rest::RequestExecutor executor(&provider);
        for (int round = 0; round < 3; ++round) {
            std::vector<Query> queries(12);
            for (Query& q : queries)
                executor.execute(q.task());
            for (Query& q : queries)
                q.answer(200);
            QCoreApplication::processEvents();
            for (Query& q : queries)
                QVERIFY(q.result->isReady() && q.result->value());
        }
    }
};

QTEST_GUILESS_MAIN(tst_Executor)
#include "tst_executor.moc"

/*
 * Drives the request executor through host failover, delivery and cancellation without a network.
 * Each Query makes a task whose sender records the chosen host and hands back a future that the
 * test completes through answer(). The executor takes hosts from a shared HostProvider; a
 * transport failure removes the host there and sends the request to the next one, while an answer
 * from the service ends the request. Several tests call back into the executor from a result's
 * continuation, when it is still in the middle of finishing that request. Continuations are
 * therefore attached before the answer is given.
 */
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

// One call of the sender. The future is held weakly on purpose: the tests use expired() to see
// whether the executor has let go of the attempt, and a shared_ptr here would keep it alive for
// good.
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
    // Shared with the task, so it can still be read after the executor has destroyed the task.
    std::shared_ptr<Base::Future<Rest::Result<Net::Response>>> result;

    // The sender captures this, so the Query must stay at the same address for as long as its task
    // may send. The result is fetched here because the caller gives the task away to the executor.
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

    // Completes the newest attempt, so after a failover it answers on the new host. At least one
    // attempt must have been made.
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
    // Qt Test calls this after each test function and each data row. No event loop runs in
    // between, so deferred deletions would otherwise pile up into later tests.
    void cleanup()
    {
        // Released tasks go at the next turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void onlyTransportFailuresBanTheHost_data()
    {
        QTest::addColumn<int>("httpCode");
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        QTest::addColumn<bool>("banned");
        QTest::newRow("connection refused") << 0 << QNetworkReply::ConnectionRefusedError << true;
        QTest::newRow("connection reset") << 0 << QNetworkReply::RemoteHostClosedError << true;
        // A success code does not save the host: the connection broke before the reply was
        // complete, so there is no whole answer to deliver.
        QTest::newRow("reset after the headers")
            << 200 << QNetworkReply::RemoteHostClosedError << true;
        QTest::newRow("host not found") << 0 << QNetworkReply::HostNotFoundError << true;
        QTest::newRow("time-out") << 0 << QNetworkReply::TimeoutError << true;
        // The same error code appears below with HTTP 302 and is not a host failure there. Neither
        // value decides alone: here no status arrived, so the host is to blame.
        QTest::newRow("transfer time-out") << 0 << QNetworkReply::OperationCanceledError << true;
        QTest::newRow("TLS handshake failed")
            << 0 << QNetworkReply::SslHandshakeFailedError << true;
        QTest::newRow("proxy refused") << 0 << QNetworkReply::ProxyConnectionRefusedError << true;
        QTest::newRow("no HTTP in the answer") << 0 << QNetworkReply::ProtocolFailure << true;
        QTest::newRow("200") << 200 << QNetworkReply::NoError << false;
        // From here on the server did answer. Qt reports these statuses as network errors too, so
        // testing the error code alone would ban hosts that work.
        QTest::newRow("400") << 400 << QNetworkReply::ProtocolInvalidOperationError << false;
        QTest::newRow("401") << 401 << QNetworkReply::AuthenticationRequiredError << false;
        QTest::newRow("403") << 403 << QNetworkReply::ContentAccessDenied << false;
        QTest::newRow("404") << 404 << QNetworkReply::ContentNotFoundError << false;
        QTest::newRow("416") << 416 << QNetworkReply::UnknownContentError << false;
        QTest::newRow("500") << 500 << QNetworkReply::InternalServerError << false;
        QTest::newRow("502") << 502 << QNetworkReply::UnknownServerError << false;
        QTest::newRow("503") << 503 << QNetworkReply::ServiceUnavailableError << false;
        QTest::newRow("redirect refused here")
            << 302 << QNetworkReply::OperationCanceledError << false;
        QTest::newRow("too many redirects") << 302 << QNetworkReply::TooManyRedirectsError << false;
    }

    void onlyTransportFailuresBanTheHost()
    {
        QFETCH(int, httpCode);
        QFETCH(QNetworkReply::NetworkError, error);
        QFETCH(bool, banned);
        Rest::Private::HostProvider provider(30000);
        provider.addHost(host('a'), 0);
        provider.addHost(host('b'), 1);
        Rest::RequestExecutor executor(&provider);
        Query query;
        // The sender is called inside execute(), so there is already an attempt to answer on the
        // next line.
        executor.execute(query.task());
        query.answer(short(httpCode), ushort(error));

        // Checks the rule by itself first, then its effect on the provider and on the request, so
        // a failing row shows which of them is wrong.
        QCOMPARE(Rest::isHostFailure(short(httpCode), ushort(error)), banned);
        QCOMPARE(provider.hosts().contains(host('a')), !banned);
        // After a ban the request is waiting on host b, so its result must still be open. Without
        // a ban, b is never tried and the reply is delivered, even for a status such as 500.
        if (banned) {
            QCOMPARE(query.hosts(), (QVector<QUrl> { host('a'), host('b') }));
            QVERIFY2(!query.result->isReady(), "a failed host's reply was delivered");
        } else {
            QCOMPARE(query.hosts(), QVector<QUrl> { host('a') });
            QVERIFY2(query.result->isReady(), "the service's answer was not delivered");
            QCOMPARE(int(query.result->value()->httpCode()), httpCode);
        }
    }

    void cancelAllFromTheAnswersHandler()
    {
        Rest::Private::HostProvider provider(30000);
        provider.addHost(host('a'), 0);
        Rest::RequestExecutor executor(&provider);
        Query first, second;
        executor.execute(first.task());
        executor.execute(second.task());
        bool handled = false;
        // The cancel arrives while the executor is delivering the first result, so its table of
        // requests changes under the code that is using it.
        first.result->then(this, [&](const Rest::Result<Net::Response>&) {
            handled = true;
            executor.cancelAll();
        });
        first.answer(416, QNetworkReply::UnknownContentError);
        QVERIFY(handled);
        // The second request is dropped along with its pending reply, and its result stays unset:
        // a cancelled caller is not told.
        QVERIFY2(second.attempts[0].future.expired(), "a cancelled request kept its reply");
        QVERIFY(!second.result->isReady());

        // The executor goes on working, with its table rebuilt.
        Query later;
        executor.execute(later.task());
        later.answer(200);
        QVERIFY(later.result->isReady() && later.result->value());
    }

    void requestStartedFromTheHandlerOfACancelKeepsItsEntry()
    {
        Rest::Private::HostProvider provider(30000);
        provider.addHost(host('a'), 0);
        Rest::RequestExecutor executor(&provider);
        Query first, replacement;
        executor.execute(first.task());
        // Both calls run before the executor is done with the first request. Whatever it does
        // after the handler returns must not remove the replacement, which may now sit in the same
        // entry.
        first.result->then(this, [&](const Rest::Result<Net::Response>&) {
            executor.cancelAll();
            // Takes the entry that the first request had.
            executor.execute(replacement.task());
        });
        first.answer(200);
        QCOMPARE(replacement.attempts.size(), 1);
        // An expired future here would mean that the clean-up of the first request had hit the
        // replacement.
        QVERIFY2(!replacement.attempts[0].future.expired(),
                 "the new request was freed by the old one's end");
        replacement.answer(200);
        QVERIFY(replacement.result->isReady() && replacement.result->value());
    }

    void cancelAllFromTheHandlerOfAFailure_data()
    {
        QTest::addColumn<bool>("withHost");
        QTest::newRow("no host at the start") << false;
        QTest::newRow("last host failing") << true;
    }

    void cancelAllFromTheHandlerOfAFailure()
    {
        QFETCH(bool, withHost);
        Rest::Private::HostProvider provider(30000);
        if (withHost)
            provider.addHost(host('a'), 0);
        Rest::RequestExecutor executor(&provider);
        Query waiting, failing, replacement;
        // Gives cancelAll another pending request to drop while the failure is being delivered.
        if (withHost)
            executor.execute(waiting.task());
        // The task is kept in a variable so that the handler can be attached first: with no host,
        // the failure is delivered inside execute() itself.
        auto task = failing.task();
        failing.result->then(this, [&](const Rest::Result<Net::Response>& result) {
            QVERIFY(!result);
            executor.cancelAll();
            executor.execute(replacement.task());
        });
        executor.execute(std::move(task));
        // Only in this row was an attempt made, so only here is there something to answer. The
        // failure bans the single host and leaves the provider empty.
        if (withHost)
            failing.answer(0, QNetworkReply::RemoteHostClosedError);
        QVERIFY(failing.result->isReady());
        QCOMPARE(int(failing.result->value().error().code), int(Rest::Error::NetworkError));
        // No host is left for the replacement: it fails at once, once.
        QVERIFY(replacement.result->isReady());
        QVERIFY(replacement.attempts.isEmpty());
    }

    void executorDroppedFromTheAnswersHandler()
    {
        Rest::Private::HostProvider provider(30000);
        provider.addHost(host('a'), 0);
        auto executor = std::make_unique<Rest::RequestExecutor>(&provider);
        Query query, other;
        executor->execute(query.task());
        executor->execute(other.task());
        // Destroys the executor while it is still delivering this very result, so after the
        // handler returns it must not touch its own members.
        query.result->then(this, [&](const Rest::Result<Net::Response>&) { executor.reset(); });
        query.answer(200);
        QVERIFY(!executor);
        // The executor owns its pending requests, and dropping it must release the reply they were
        // waiting for.
        QVERIFY2(other.attempts[0].future.expired(), "a request outlived its executor");
    }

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

        // Only the first request is told of the failure, yet the second one must move to host b as
        // well, without waiting for its own attempt to fail.
        first.answer(0, QNetworkReply::ConnectionRefusedError);
        QCOMPARE(first.hosts(), (QVector<QUrl> { host('a'), host('b') }));
        QCOMPARE(second.hosts(), (QVector<QUrl> { host('a'), host('b') }));
        // Letting go of the old attempt means that a late reply from host a can no longer reach
        // the request.
        QVERIFY2(second.attempts[0].future.expired(), "the attempt on the failed host was kept");
        QCOMPARE(provider.hosts(), QVector<QUrl> { host('b') });

        // Both answers go to the second attempts, the ones on host b.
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
        // Bans b while the request is still waiting on a. When a fails next, the host must be
        // picked from the provider's current list, which leaves only c.
        provider.onHostFailed(host('b'));
        query.answer(0, QNetworkReply::ConnectionRefusedError);
        QCOMPARE(query.hosts(), (QVector<QUrl> { host('a'), host('c') }));
    }

    // A 404 is the service's own answer, so the request ends on host a and both hosts stay
    // available.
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
        // Counts deliveries, as a result that is merely ready would not show a second one.
        query.result->then(this, [&](const Rest::Result<Net::Response>&) { ++delivered; });
        // The first time-out bans a and moves the request to b; the second bans b, and with no
        // host left the request ends in a NetworkError.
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
        // Created at full size, so the elements never move while the tasks hold pointers to them.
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
        // Starts 12 requests at a time and finishes them all before the next round, so rounds two
        // and three run on entries freed by the one before.
        for (int round = 0; round < 3; ++round) {
            std::vector<Query> queries(12);
            for (Query& q : queries)
                executor.execute(q.task());
            for (Query& q : queries)
                q.answer(200);
            // Lets work queued by the finished requests run before this round's queries are
            // destroyed and the next round begins.
            QCoreApplication::processEvents();
            for (Query& q : queries)
                QVERIFY(q.result->isReady() && q.result->value());
        }
    }
};

QTEST_GUILESS_MAIN(tst_Executor)
#include "tst_executor.moc"

/*
 * Drives the network layer against a small HTTP server on loopback and compares what the server
 * received with what the caller got back. Queries go through Net::NetworkService, which returns a
 * future, and downloads through Net::DownloadService, which returns a stream. Client and server
 * share one thread and one event loop, so no bytes move until a test waits in a QTRY macro.
 * Request numbers and the transfer time-out outlive a single test, so the order of the slots and
 * the resetting of the time-out matter. Header names and redirect rules are checked without a
 * server.
 */
#include "network/networkservice.h"
#include "network/private/streamimpl.h"
#include "network/qmltypes.h"
#include "network/stream.h"
#include "network/utils.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <functional>

namespace {

// A tiny HTTP/1.1 responder on loopback: records each request and answers with what the test's
// handler gives; an empty answer holds the connection open without a byte.
class Responder : public QObject
{
    Q_OBJECT

public:
    struct Received
    {
        QByteArray method;
        QByteArray target;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };
    using Handler = std::function<QByteArray(const Received&)>;

    // The handler runs later, from the event loop, once for each complete request; whatever it
    // captures by reference must still exist then.
    explicit Responder(Handler handler)
        : handler_(std::move(handler))
    {
        // Port 0 lets the system choose a free port, so several responders can run side by side;
        // url() reads the chosen one back.
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting sockets, so the queue is
            // emptied each time.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
                connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                    ++disconnects;
                    socket->deleteLater();
                });
            }
        });
    }

    QUrl url(const QString& path = QStringLiteral("/")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }

    QVector<Received> received;
    int disconnects = 0;

private:
    // A readyRead may bring part of a request or more than one. Bytes are added to the
    // connection's own buffer, and the loop takes complete requests off the front until what is
    // left is too short.
    void onData(QTcpSocket* socket)
    {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        for (;;) {
            const int end = buffer.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            Received request;
            const QList<QByteArray> lines = buffer.left(end).split('\n');
            // Splitting at the line feed leaves a carriage return on each line, which trimmed()
            // removes. value() gives an empty string where a part is missing, so a malformed first
            // line does not index out of range.
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            request.target = first.value(1);
            for (int i = 1; i < lines.size(); ++i) {
                const int colon = lines[i].indexOf(':');
                if (colon > 0)
                    request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                           lines[i].mid(colon + 1).trimmed());
            }
            // A missing length reads as 0, which suits a GET without a body. With the blank line
            // at offset 50 and a body of 7 bytes, the request is complete at 50 + 4 + 7 = 61
            // bytes; until then nothing is removed and the next readyRead parses it afresh.
            const int length = request.headers.value("content-length").toInt();
            if (buffer.size() < end + 4 + length)
                return;
            request.body = buffer.mid(end + 4, length);
            buffer.remove(0, end + 4 + length);
            // Recorded before the handler is asked, so a test can wait for a request to arrive
            // even when it will get no answer.
            received.append(request);
            const QByteArray answer = handler_(request);
            if (!answer.isEmpty())
                socket->write(answer);
        }
    }

    QTcpServer server_;
    Handler handler_;
    // Bytes not yet used up, kept for each connection between readyRead signals.
    QHash<QTcpSocket*, QByteArray> buffers_;
};

// Builds a whole reply. Content-Length tells the client where the body ends, since the connection
// stays open. Each line in extraHeaders must bring its own CR LF, because the blank line that
// closes the head follows directly.
QByteArray answer(int status, const QByteArray& body, const QByteArray& extraHeaders = {})
{
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
}

} // namespace

// QtTest runs the slots in the order they are declared, and a slot with a _data partner once for
// each of its rows. Each test that needs a server or a service builds its own, so received
// requests and signal counts start from zero.
class tst_Http : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set before the first manager is made, to ask that loopback requests bypass a proxy
        // configured in the environment.
        qputenv("no_proxy", "127.0.0.1,localhost");
        Net::registerNetworkQmlTypes();
    }

    // Must stay the first test: it sees the run's first request number.
    void requestNumbersAreUniqueWithinTheRun()
    {
        const Net::Request first(QUrl(QStringLiteral("http://127.0.0.1/a")));
        const Net::Request second(QUrl(QStringLiteral("http://127.0.0.1/b")));
        // A copy keeps the number of its source and does not use up a new one, so the number
        // identifies the request and not the object.
        const Net::Request copy = first;
        QCOMPARE(first.id(), 1ull);
        QCOMPARE(second.id(), 2ull);
        QCOMPARE(copy.id(), first.id());
    }

    void headerNames_data()
    {
        // The enum travels as a plain int, which QtTest can store without a registered type, and
        // is cast back in headerNames().
        QTest::addColumn<int>("header");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("content type")
            << int(Net::Header::ContentType) << QByteArray("Content-Type");
        QTest::newRow("range") << int(Net::Header::Range) << QByteArray("Range");
        QTest::newRow("version") << int(Net::Header::QuillaneVersion)
                                 << QByteArray("X-QuillaneVersion");
        QTest::newRow("mirror") << int(Net::Header::Mirror) << QByteArray("X-Mirror");
        QTest::newRow("token") << int(Net::Header::AuthId) << QByteArray("Auth-Id");
        QTest::newRow("user agent") << int(Net::Header::UserAgent) << QByteArray("User-Agent");
    }

    void headerNames()
    {
        QFETCH(int, header);
        QFETCH(QByteArray, name);
        QCOMPARE(Net::headerName(Net::Header(header)), name);
    }

    void unknownHeaderAndMethodGiveEmptyNames()
    {
        // Must come before the calls that log. QtTest also fails the test if the expected message
        // never appears, so this checks that the soft assert fires.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^SOFT ASSERT: ")));
        QVERIFY(Net::headerName(Net::Header(42)).isEmpty());
        QVERIFY(Net::httpMethodName(Net::HttpMethod(42)).isEmpty());
        QCOMPARE(Net::httpMethodName(Net::DELETE), QStringLiteral("DELETE"));
    }

    void settingAHeaderAgainReplacesIt()
    {
        Net::Request request(QUrl(QStringLiteral("http://127.0.0.1/")));
        request.setHeader(Net::Header::AuthId, "one");
        request.setRawHeader("Auth-Id", "two");
        request.setRawHeader("auth-id", "other case");
        QCOMPARE(request.header(Net::Header::AuthId), QByteArray("two"));
        // setHeader() and the raw "Auth-Id" share one entry, but "auth-id" makes a second: stored
        // names are compared with regard to case.
        QCOMPARE(request.headers().size(), 2);
    }

    void nullHeaderIsNotSentButEmptyOneIs()
    {
        Responder server([](const Responder::Received&) { return answer(200, "ok"); });
        QNetworkAccessManager manager;
        Net::NetworkService service(&manager);
        Net::Request request(server.url());
        // QByteArray() is null while QByteArray("") is empty but not null. A check with isEmpty()
        // would treat both alike and break the difference tested here.
        request.setHeader(Net::Header::AuthId, QByteArray());
        request.setHeader(Net::Header::Mirror, QByteArray(""));
        const auto future = service.get(request);
        QTRY_VERIFY(future->isReady());
        QCOMPARE(server.received.size(), 1);
        // The responder stores names in lower case, hence the spelling of these lookups.
        QVERIFY2(!server.received[0].headers.contains("auth-id"), "null header was sent");
        QVERIFY2(server.received[0].headers.contains("x-mirror"), "empty header was dropped");
    }

    void getDeliversTheWholeReply()
    {
        Responder server(
            [](const Responder::Received&) { return answer(200, "hello", "X-Extra: yes\r\n"); });
        QNetworkAccessManager manager;
        Net::NetworkService service(&manager);
        QSignalSpy started(&service, &Net::INetworkService::started);
        QSignalSpy finished(&service, &Net::INetworkService::finished);
        const Net::Request request(server.url(QStringLiteral("/path?q=1")));
        const auto future = service.get(request);
        // Checked before any waiting, so started must be emitted inside get() itself. Its second
        // argument is the method.
        QCOMPARE(started.size(), 1);
        QCOMPARE(started[0][1].value<Net::HttpMethod>(), Net::GET);
        QTRY_VERIFY(future->isReady());
        const Net::Response response = future->value();
        // The response carries the number of the request it answers, which lets a listener pair
        // the two.
        QCOMPARE(response.requestId(), request.id());
        QCOMPARE(response.httpCode(), short(200));
        QCOMPARE(response.errorCode(), ushort(0));
        QCOMPARE(response.body(), QByteArray("hello"));
        QCOMPARE(response.headers().value("X-Extra"), QByteArray("yes"));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(server.received[0].target, QByteArray("/path?q=1"));
    }

    void postSendsTheBody()
    {
        Responder server([](const Responder::Received&) { return answer(200, "{}"); });
        QNetworkAccessManager manager;
        Net::NetworkService service(&manager);
        QSignalSpy started(&service, &Net::INetworkService::started);
        Net::Request request(server.url(QStringLiteral("/login")));
        request.setHeader(Net::Header::ContentType, "application/x-www-form-urlencoded");
        request.setBody("a=1&b=2");
        const auto future = service.post(request);
        QCOMPARE(started[0][1].value<Net::HttpMethod>(), Net::POST);
        QTRY_VERIFY(future->isReady());
        QCOMPARE(server.received[0].method, QByteArray("POST"));
        // The responder records a request only once Content-Length bytes are there, so this
        // compares the complete body and also proves that the length sent was right.
        QCOMPARE(server.received[0].body, QByteArray("a=1&b=2"));
    }

    void failuresArriveAsCodes_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<int>("httpCode");
        QTest::addColumn<int>("errorCode");
        // An HTTP code of 0 means that no status line ever came; the error code alone tells what
        // happened. A 404 sets both.
        QTest::newRow("connection refused")
            << false << 0 << int(QNetworkReply::ConnectionRefusedError);
        QTest::newRow("not found") << true << 404 << int(QNetworkReply::ContentNotFoundError);
    }

    void failuresArriveAsCodes()
    {
        QFETCH(bool, listening);
        QFETCH(int, httpCode);
        QFETCH(int, errorCode);
        QUrl url;
        // Declared outside the branch so that the server lives until the reply has been read.
        std::unique_ptr<Responder> server;
        if (listening) {
            server = std::make_unique<Responder>(
                [](const Responder::Received&) { return answer(404, "missing"); });
            url = server->url();
        } else {
            // Borrows a free port and gives it up at the end of the block, when the probe is
            // destroyed. The request then meets a port with no listener, which yields the refusal.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            url = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(probe.serverPort()));
        }
        QNetworkAccessManager manager;
        Net::NetworkService service(&manager);
        const auto future = service.get(Net::Request(url));
        QTRY_VERIFY(future->isReady());
        QCOMPARE(int(future->value().httpCode()), httpCode);
        QCOMPARE(int(future->value().errorCode()), errorCode);
    }

    void droppingTheFutureAbortsTheTransfer()
    {
        Responder server([](const Responder::Received&) { return QByteArray(); });
        QNetworkAccessManager manager;
        Net::NetworkService service(&manager);
        QSignalSpy finished(&service, &Net::INetworkService::finished);
        auto future = service.get(Net::Request(server.url()));
        // Waits until the request has reached the server, so that the drop hits a transfer under
        // way and not one still unsent.
        QTRY_COMPARE(server.received.size(), 1);
        // The future is the caller's hold on the transfer: letting go of it cancels. The service
        // must still report finished, with the cancel code, and the server must see the connection
        // close.
        future.reset();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].value<Net::Response>().errorCode(),
                 ushort(QNetworkReply::OperationCanceledError));
        QTRY_COMPARE(server.disconnects, 1);
    }

    void stalledTransferEndsAfterTheTimeOut()
    {
        // The time-out belongs to no single service, so it is set before the request starts. 300
        // ms keeps the test short, well below the 10 seconds allowed for the wait.
        Net::setTransferTimeout(300);
        Responder server([](const Responder::Received&) { return QByteArray(); });
        QNetworkAccessManager manager;
        Net::NetworkService service(&manager);
        const auto future = service.get(Net::Request(server.url()));
        QTRY_VERIFY_WITH_TIMEOUT(future->isReady(), 10000);
        // Put back before the checks below, since a failed check leaves the function at once and
        // later tests would inherit the short limit.
        Net::setTransferTimeout(Net::defaultTransferTimeoutMs);
        QVERIFY(future->value().errorCode() != 0);
        QCOMPARE(future->value().httpCode(), short(0));
    }

    void queriesFollowRedirectsOnlyWithinTheirOrigin_data()
    {
        QTest::addColumn<bool>("sameOrigin");
        QTest::newRow("same origin is followed") << true;
        QTest::newRow("other origin is refused") << false;
    }

    void queriesFollowRedirectsOnlyWithinTheirOrigin()
    {
        QFETCH(bool, sameOrigin);
        Responder other([](const Responder::Received&) { return answer(200, "elsewhere"); });
        // The handler needs the address of the very server it is passed to. It reads this pointer
        // only when a request arrives, by which time it has been set.
        Responder* self = nullptr;
        Responder server([&](const Responder::Received& request) {
            if (request.target == "/moved")
                return answer(200, "here");
            const QUrl target = sameOrigin ? self->url(QStringLiteral("/moved"))
                                           : other.url(QStringLiteral("/moved"));
            return answer(302, {}, "Location: " + target.toEncoded() + "\r\n");
        });
        self = &server;
        QNetworkAccessManager manager;
        Net::NetworkService service(&manager);
        Net::Request request(server.url(QStringLiteral("/start")));
        request.setHeader(Net::Header::AuthId, "secret");
        const auto future = service.get(request);
        QTRY_VERIFY(future->isReady());
        if (sameOrigin) {
            QCOMPARE(future->value().body(), QByteArray("here"));
            // The last request is the one for /moved, so this shows that the token is sent again
            // after a redirect within the origin.
            QCOMPARE(server.received.last().headers.value("auth-id"), QByteArray("secret"));
        } else {
            QVERIFY(future->value().errorCode() != 0);
            // An error alone would not be enough: the other server must not have been contacted at
            // all.
            QVERIFY2(other.received.isEmpty(), "credentials went to another origin");
        }
    }

    void streamDeliversHeadersBodyAndOneFinish()
    {
        // A large body, so that the data can arrive in several pieces and the reading below has to
        // join them.
        const QByteArray body(300000, 'x');
        Responder server([&](const Responder::Received&) {
            return answer(200, body, "Content-Type: application/octet-stream\r\n");
        });
        QNetworkAccessManager manager;
        Net::DownloadService service(&manager);
        QSignalSpy queued(&service, &Net::IDownloadService::queued);
        std::unique_ptr<Net::Stream> stream = service.get(Net::Request(server.url()));
        QCOMPARE(queued.size(), 1);
        // Attached after get() has returned; nothing is missed, as the reply can only arrive once
        // the event loop runs.
        QSignalSpy headers(stream.get(), &Net::Stream::headersReady);
        QSignalSpy finished(stream.get(), &Net::Stream::finished);
        QByteArray read;
        connect(stream.get(), &QIODevice::readyRead, this, [&] { read += stream->readAll(); });
        QTRY_COMPARE(finished.size(), 1);
        // Picks up whatever is still buffered after the last readyRead, so the size check covers
        // the whole body.
        read += stream->readAll();
        QVERIFY(headers.size() >= 1);
        QCOMPARE(stream->httpCode(), short(200));
        QCOMPARE(stream->headers().value("Content-Type"), QByteArray("application/octet-stream"));
        QCOMPARE(read.size(), body.size());
        QCOMPARE(stream->errorCode(), ushort(0));
        // The stream can only be read; a write is refused with -1.
        QCOMPARE(stream->write("no"), qint64(-1));
        // Gives a second, late finished signal the chance to show up before the count is checked
        // again.
        QCoreApplication::processEvents();
        QCOMPARE(finished.size(), 1);
    }

    void streamReportsErrorStatus()
    {
        Responder server([](const Responder::Received&) { return answer(404, "missing"); });
        QNetworkAccessManager manager;
        Net::DownloadService service(&manager);
        std::unique_ptr<Net::Stream> stream = service.get(Net::Request(server.url()));
        QSignalSpy finished(stream.get(), &Net::Stream::finished);
        QTRY_COMPARE(finished.size(), 1);
        // An error status still ends in one finished signal, with the HTTP code and the matching
        // error code both set on the stream.
        QCOMPARE(stream->httpCode(), short(404));
        QCOMPARE(stream->errorCode(), ushort(QNetworkReply::ContentNotFoundError));
    }

    // Downloads differ from queries here: a redirect to another port is followed, where
    // NetworkService refuses it. The service announces the hop once, and the body stays readable
    // after finished.
    void plainStreamFollowsARedirectElsewhere()
    {
        Responder other([](const Responder::Received&) { return answer(200, "cdn"); });
        Responder server([&](const Responder::Received&) {
            return answer(302, {},
                          "Location: " + other.url(QStringLiteral("/f")).toEncoded() + "\r\n");
        });
        QNetworkAccessManager manager;
        Net::DownloadService service(&manager);
        QSignalSpy redirected(&service, &Net::IDownloadService::redirected);
        std::unique_ptr<Net::Stream> stream = service.get(Net::Request(server.url()));
        QSignalSpy finished(stream.get(), &Net::Stream::finished);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(stream->readAll(), QByteArray("cdn"));
        QCOMPARE(redirected.size(), 1);
    }

    void redirectRules_data()
    {
        QTest::addColumn<QUrl>("from");
        QTest::addColumn<QUrl>("to");
        QTest::addColumn<bool>("sameOriginAllowed");
        QTest::addColumn<bool>("anyOriginAllowed");
        auto u = [](const char* s) { return QUrl(QString::fromLatin1(s)); };
        QTest::newRow("same host and port")
            << u("http://h:1/a") << u("http://h:1/b") << true << true;
        // A URL without a port must compare equal to one that spells out the scheme's default,
        // here 80 for http.
        QTest::newRow("default port spelt out")
            << u("http://h/a") << u("http://h:80/b") << true << true;
        QTest::newRow("other port") << u("http://h:1/a") << u("http://h:2/b") << false << true;
        QTest::newRow("other host") << u("http://h/a") << u("http://g/b") << false << true;
        // Falling back from https to http is refused in both scopes, even though the host is the
        // same.
        QTest::newRow("https to http") << u("https://h/a") << u("http://h/b") << false << false;
        // AnyOrigin widens the choice of host and port, not of scheme: a target outside http and
        // https stays refused.
        QTest::newRow("not http") << u("http://h/a") << u("file:///etc/passwd") << false << false;
    }

    void redirectRules()
    {
        QFETCH(QUrl, from);
        QFETCH(QUrl, to);
        QFETCH(bool, sameOriginAllowed);
        QFETCH(bool, anyOriginAllowed);
        // Each row is judged under both scopes by a plain function call. In the table, whatever
        // SameOrigin allows AnyOrigin allows too.
        QCOMPARE(Net::isRedirectAllowed(from, to, Net::RedirectScope::SameOrigin),
                 sameOriginAllowed);
        QCOMPARE(Net::isRedirectAllowed(from, to, Net::RedirectScope::AnyOrigin), anyOriginAllowed);
    }
};

// Runs the slots under a QCoreApplication, which provides the event loop that sockets and the QTRY
// macros need, without a display.
QTEST_GUILESS_MAIN(tst_Http)
#include "tst_http.moc"

#include "network/networkservice.h"
#include "rest/apimirror.h"
#include "rest/private/hostprovider.h"
#include "rest/restservice.h"
#include "testsupport/devservice.h"
#include "testsupport/requestlog.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using TestSupport::DevService;
using TestSupport::hasHeader;
using TestSupport::header;

// The stand-in builds its packages' archives when a catalogue first names them: on a slow
// machine that first answer takes seconds.
constexpr int firstAnswerWaitMs = 60000;

namespace {

using Call = std::function<void(Rest::RestService&)>;

// Takes the service instead of its log, so that the tests can name the instance they ask about.
QJsonObject lastRequest(DevService& service)
{
    return TestSupport::lastRequest(service.log());
}

} // namespace

// Qt Test keeps row values in QVariants, so the function type must be a known metatype before it
// can be a column.
Q_DECLARE_METATYPE(Call)

class tst_RestService : public QObject
{
    Q_OBJECT

private:
    // a_ is the instance that is normally asked. b_ serves as the next host in line or as a
    // foreign origin, and an empty b_ log proves that no query went there.
    DevService a_;
    DevService b_;
    QByteArray token_;
    // Declared before the two services that receive its address, so it is destroyed after them.
    QNetworkAccessManager manager_;
    std::unique_ptr<Net::NetworkService> network_;
    std::unique_ptr<Net::DownloadService> downloads_;

    // Each client has its own host list, so a ban caused in one test cannot reach another. The
    // list is declared first because rest holds a pointer to it and must be destroyed before it.
    struct Client
    {
        Rest::Private::HostProvider hosts { 30000 };
        std::unique_ptr<Rest::RestService> rest;
    };

    std::unique_ptr<Client> client(const QVector<QUrl>& hosts)
    {
        auto c = std::make_unique<Client>();
        // The index serves as the priority, so hosts are tried in the order in which the caller
        // lists them.
        for (int i = 0; i < hosts.size(); ++i)
            c->hosts.addHost(hosts[i], i);
        c->rest = std::make_unique<Rest::RestService>(network_.get(), downloads_.get(), &c->hosts);
        return c;
    }

    // A URL on which a connection is expected to be refused, which makes the host fail quickly and
    // without a timeout.
    static QUrl closedHost()
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(TestSupport::closedPort()));
    }

private slots:
    void initTestCase()
    {
        TestSupport::keepLoopbackOffProxies();
        if (!TestSupport::devServiceAvailable())
            QSKIP("the developer-service stand-in is not there");
        QVERIFY(a_.start());
        QVERIFY(b_.start());
        // The token is obtained once and reused by later tests, although init() resets the
        // instances in between.
        token_ = a_.signIn();
        QVERIFY(!token_.isEmpty());
        network_ = std::make_unique<Net::NetworkService>(&manager_);
        downloads_ = std::make_unique<Net::DownloadService>(&manager_);
    }

    // Qt Test calls this before every test function and every data row, so the request counts in
    // the tests start from zero and a fault does not outlast its row.
    void init()
    {
        a_.reset();
        b_.reset();
    }

    // Each row holds one call and the request it must produce. The token column says whether
    // Auth-Id is expected; login, sign-up, confirmation and the list of countries go without it.
    // The form content type also appears on some GET requests with an empty body, such as cdns and
    // healthCheck, while the catalogue queries send none.
    void endpoints_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("contentType"); // empty: no Content-Type
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("token");

        const QString form = QStringLiteral("application/x-www-form-urlencoded");
        const QString none;
        // Characters with a meaning in form data must be escaped inside values. Unescaped, "a&b=c"
        // would split into a second field and "+" would be read as a space.
        QTest::newRow("login keeps & = + % of its values")
            << Call([](Rest::RestService& s) {
                   s.login(QStringLiteral("a&b=c"), QStringLiteral("p+q%r"));
               })
            << "POST"
            << "/login"
            << "" << form << "username=a%26b%3Dc&password=p%2Bq%25r" << false;
        QTest::newRow("updateUserCdn")
            << Call([](Rest::RestService& s) { s.updateUserCdn(QStringLiteral("us")); }) << "POST"
            << "/users/current"
            << "" << form << "cdn=us" << true;
        QTest::newRow("cdns") << Call([](Rest::RestService& s) { s.cdns(); }) << "GET"
                              << "/cdns"
                              << "" << form << "" << true;
        QTest::newRow("countries without token")
            << Call([](Rest::RestService& s) { s.countries(); }) << "GET"
            << "/countries"
            << "" << form << "" << false;
        // The field order is part of the expectation, because the body is compared as one string.
        // The space in "Ann Marie" stays a plain space, while the apostrophe and the @ are
        // escaped.
        QTest::newRow("requestBrenna flags last")
            << Call([](Rest::RestService& s) {
                   s.requestBrenna(QStringLiteral("Ann Marie"), QStringLiteral("O'Neil"),
                                   QStringLiteral("ann@example.invalid"), QStringLiteral("pw"),
                                   QStringLiteral("DE"), false, true);
               })
            << "POST"
            << "/requestBrenna"
            << "" << form
            << "firstname=Ann Marie&lastname=O%27Neil&email=ann%40example.invalid&password=pw"
               "&countryCode=DE&isSubscribed=false&isAgreedWithEula=true"
            << false;
        QTest::newRow("confirmEmail") << Call([](Rest::RestService& s) {
            s.confirmEmail(QStringLiteral("id1"), QStringLiteral("4242"));
        }) << "POST"
                                      << "/confirmEmail"
                                      << "" << form << "emailConfirmationCodeId=id1&code=4242"
                                      << false;
        QTest::newRow("refreshConfirmationCode")
            << Call([](Rest::RestService& s) { s.refreshConfirmationCode(QStringLiteral("id1")); })
            << "POST"
            << "/confirmationCode/refresh"
            << "" << form << "emailConfirmationCodeId=id1" << false;
        QTest::newRow("getUserInfo") << Call([](Rest::RestService& s) { s.getUserInfo(); }) << "GET"
                                     << "/getUserInfo"
                                     << "" << form << "" << true;
        QTest::newRow("sdks") << Call([](Rest::RestService& s) { s.sdks(); }) << "GET"
                              << "/sdks"
                              << "" << none << "" << true;
        QTest::newRow("revokedSdks") << Call([](Rest::RestService& s) { s.revokedSdks(); }) << "GET"
                                     << "/sdks/revoked"
                                     << "" << none << "" << true;
        QTest::newRow("latestSdk") << Call([](Rest::RestService& s) { s.latestSdk(); }) << "GET"
                                   << "/sdks/latest"
                                   << "" << none << "" << true;
        QTest::newRow("demos") << Call([](Rest::RestService& s) { s.demos(); }) << "GET"
                               << "/demos"
                               << "" << none << "" << true;
        QTest::newRow("addons") << Call([](Rest::RestService& s) { s.addons(); }) << "GET"
                                << "/addOns"
                                << "" << none << "" << true;
        QTest::newRow("docs") << Call([](Rest::RestService& s) { s.docs(); }) << "GET"
                              << "/docs"
                              << "" << none << "" << true;
        QTest::newRow("tools") << Call([](Rest::RestService& s) { s.tools(); }) << "GET"
                               << "/tools"
                               << "" << none << "" << true;
        QTest::newRow("assets") << Call([](Rest::RestService& s) { s.assets(); }) << "GET"
                                << "/assets"
                                << "" << none << "" << true;
        QTest::newRow("samplesPacks")
            << Call([](Rest::RestService& s) { s.samplesPacks(); }) << "GET"
            << "/samples"
            << "" << none << "" << true;
        QTest::newRow("templates") << Call([](Rest::RestService& s) { s.templates(); }) << "GET"
                                   << "/templates"
                                   << "" << none << "" << true;
        // The arguments are name, skip, limit, but the query names limit first: 10, 5 becomes
        // limit=5&skip=10. The space in the name is escaped in the path.
        QTest::newRow("templateVersions with a space in the name") << Call(
            [](Rest::RestService& s) { s.templateVersions(QStringLiteral("My Template"), 10, 5); })
                                                                   << "GET"
                                                                   << "/templates/My%20Template"
                                                                   << "limit=5&skip=10" << none
                                                                   << "" << true;
        // The slash and the question mark are escaped, so the name stays a single path segment and
        // cannot address /sdks or start a query.
        QTest::newRow("templateVersions name cannot leave its segment")
            << Call([](Rest::RestService& s) {
                   s.templateVersions(QStringLiteral("../sdks?x"), 0, 5);
               })
            << "GET"
            << "/templates/..%2Fsdks%3Fx"
            << "limit=5&skip=0" << none << "" << true;
        // The query names the operating system; the expected value is the one for a run on Linux.
        QTest::newRow("latestQuillane for this OS")
            << Call([](Rest::RestService& s) { s.latestQuillane(); }) << "GET"
            << "/latestQuillane"
            << "os=linux" << none << "" << true;
        QTest::newRow("healthCheck") << Call([](Rest::RestService& s) { s.healthCheck(); }) << "GET"
                                     << "/healthCheck"
                                     << "" << form << "" << true;
        // The body is passed on byte for byte, with the JSON content type in place of the form
        // type.
        QTest::newRow("sendStatistics as JSON")
            << Call([](Rest::RestService& s) { s.sendStatistics(R"({"events":[1,2]})"); }) << "POST"
            << "/statistics"
            << "" << QStringLiteral("application/json") << R"({"events":[1,2]})" << true;
    }

    void endpoints()
    {
        QFETCH(Call, call);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(QString, contentType);
        QFETCH(QString, body);
        QFETCH(bool, token);

        // The base URL's own path is dropped.
        QUrl base = a_.url();
        // If the base path were kept, the service would log /api/v2/login instead of /login and
        // the path comparison would fail.
        base.setPath(QStringLiteral("/api/v2"));
        auto c = client({ base });
        c->rest->setMirrorId("local");
        // The token is set for every row, also for those that must not send it, so a missing
        // Auth-Id shows that the call leaves it out on purpose.
        c->rest->setAuthId(token_);
        QSignalSpy finished(c->rest.get(), &Rest::RestService::requestFinished);
        call(*c->rest);
        // The rows' lambdas drop the returned future, so the signal is the way to learn that the
        // query is over. The long wait covers a first catalogue answer.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, firstAnswerWaitMs);
        // True means that an answer arrived, not that the service accepted the call; an HTTP error
        // status gives true as well.
        QCOMPARE(finished[0][0].toBool(), true);

        const QJsonObject request = lastRequest(a_);
        QCOMPARE(request.value(QLatin1String("method")).toString(), method);
        QCOMPARE(request.value(QLatin1String("path")).toString(), path);
        QCOMPARE(request.value(QLatin1String("query")).toString(), query);
        QCOMPARE(request.value(QLatin1String("body")).toString(), body);
        QCOMPARE(header(request, "X-QuillaneVersion"), QStringLiteral("2.1.5"));
        QCOMPARE(header(request, "User-Agent"), QStringLiteral("SDK Quillane v2.1.5"));
        QCOMPARE(header(request, "X-Mirror"), QStringLiteral("local"));
        QCOMPARE(hasHeader(request, "Auth-Id"), token);
        if (token)
            QCOMPARE(header(request, "Auth-Id").toUtf8(), token_);
        QCOMPARE(hasHeader(request, "Content-Type"), !contentType.isEmpty());
        // A row without a content type compares an absent header with an empty string, so the
        // presence check above is what tells the two apart.
        QCOMPARE(header(request, "Content-Type"), contentType);
    }

    // "." and ".." contain nothing to escape, yet URL handling removes them as path segments, so
    // the request would go to another endpoint. An empty name would leave no segment at all.
    void templateNameThatIsADotSegmentIsNotSent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("dot dot") << QStringLiteral("..");
        QTest::newRow("dot") << QStringLiteral(".");
        QTest::newRow("empty") << QString();
    }

    void templateNameThatIsADotSegmentIsNotSent()
    {
        QFETCH(QString, name);
        auto c = client({ a_.url() });
        const auto future = c->rest->templateVersions(name, 0, 5);
        // The name is refused before any network use, so the future is ready when the call
        // returns.
        QVERIFY(future->isReady());
        QCOMPARE(int(future->value().error().code), int(Rest::Error::FormatError));
        // A second, valid query makes the log check meaningful: once it is answered, a wrongly
        // sent first query would have had time to appear too. The single entry is this one.
        const auto next = c->rest->countries();
        QTRY_VERIFY(next->isReady());
        QCOMPARE(a_.log().size(), 1);
    }

    void noMirrorAndNoTokenSendNoHeaders()
    {
        auto c = client({ a_.url() });
        c->rest->setAuthId("temporary");
        // A null token takes back the one set before, so the request must carry no Auth-Id header
        // at all.
        c->rest->setAuthId(QByteArray());
        const auto future = c->rest->getUserInfo();
        QTRY_VERIFY(future->isReady());
        const QJsonObject request = lastRequest(a_);
        QVERIFY2(!hasHeader(request, "Auth-Id"), "a null token was sent");
        QVERIFY2(!hasHeader(request, "X-Mirror"), "a null mirror id was sent");
        // An empty but non-null QByteArray differs from a null one: the X-Mirror header is sent
        // with an empty value.
        c->rest->setMirrorId("");
        c->rest->healthCheck();
        // Waits on the service's log instead of the future, since what counts here is the request
        // that arrived.
        QTRY_COMPARE(a_.log().size(), 2);
        QVERIFY2(hasHeader(lastRequest(a_), "X-Mirror"), "an empty mirror id was not sent");
    }

    void answersAreRead()
    {
        auto c = client({ a_.url() });
        const auto login = c->rest->login(QStringLiteral("demo"), QStringLiteral("demo-password"));
        QTRY_VERIFY(login->isReady());
        QVERIFY(login->value());
        QCOMPARE(login->value()->firstname, QStringLiteral("Dana"));
        QVERIFY(!login->value()->authId.isEmpty());
        // Login does not store the token in the client; the caller has to hand it over before
        // queries that need it.
        c->rest->setAuthId(login->value()->authId.toUtf8());
        const auto sdks = c->rest->sdks();
        const auto versions = c->rest->templateVersions(QStringLiteral("Empty Project"), 1, 5);
        QTRY_VERIFY_WITH_TIMEOUT(sdks->isReady() && versions->isReady(), firstAnswerWaitMs);
        QCOMPARE(sdks->value()->size(), 10);
        QVERIFY(sdks->value()->contains(QStringLiteral("sdk_brenna_bin_linux-2.20.0")));
        QVERIFY(versions->value());
    }

    // Fixes the order that listeners can rely on: the error signal, then the future's value, then
    // requestFinished. The last reports 1, because a refused password is still an answer.
    void serviceErrorIsAnnouncedBeforeTheValue()
    {
        auto c = client({ a_.url() });
        QStringList order;
        connect(c->rest.get(), &Rest::IRestService::error, this,
                [&](const Rest::Error& e) { order << QStringLiteral("error %1").arg(e.code); });
        connect(c->rest.get(), &Rest::RestService::requestFinished, this,
                [&](bool ok) { order << QStringLiteral("finished %1").arg(ok); });
        const auto login = c->rest->login(QStringLiteral("demo"), QStringLiteral("wrong"));
        // Attaching the continuation after the call is early enough, since a network answer can
        // only arrive once the event loop runs.
        login->then(this, [&](const Rest::Result<Rest::LoginInfo>& r) {
            // A result holds either a value or an error, so error() is read only when there is no
            // value; 0 stands for success.
            order << QStringLiteral("value %1").arg(r ? 0 : r.error().code);
        });
        QTRY_COMPARE(order.size(), 3);
        QCOMPARE(order,
                 (QStringList { QStringLiteral("error 1009"), QStringLiteral("value 1009"),
                                QStringLiteral("finished 1") }));
        QCOMPARE(login->value().error().message, QStringLiteral("Wrong password"));
    }

    void failoverSkipsADeadHostAndBansIt()
    {
        // The hosts come from a mirror list, first host first, as a mirror is activated.
        const QUrl dead = closedHost();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quillane.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<quillane><api><mirror id='local' name='Local'>"
                                  "<host>%1</host><host>%2</host><host>%3</host>"
                                  "</mirror></api></quillane>")
                       .arg(dead.toString(), a_.url().toString(), b_.url().toString())
                       .toUtf8());
        file.close();
        const auto mirrors = Rest::readApiMirrors(path);
        QVERIFY(mirrors && mirrors->size() == 1);
        auto c = client(mirrors->at(0).hosts);
        c->rest->setMirrorId(mirrors->at(0).id.toUtf8());

        QSignalSpy failed(&c->hosts, &Rest::IHostProvider::hostFailed);
        const auto first = c->rest->countries();
        QTRY_VERIFY(first->isReady());
        QVERIFY(first->value());
        // One failure is announced, for the dead host. The query then moved on to a_ by itself,
        // and b_ was not needed because a_ answered.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed[0][0].toUrl(), dead);
        // The dead host is missing from the list for the length of the ban, 30000 as set in
        // Client.
        QCOMPARE(c->hosts.hosts(), (QVector<QUrl> { a_.url(), b_.url() }));
        QCOMPARE(a_.log().size(), 1);
        QCOMPARE(b_.log().size(), 0);

        // While the ban runs, the dead host is not tried again.
        const auto second = c->rest->countries();
        QTRY_VERIFY(second->isReady());
        // No further failure and a second request at a_ show that the new query started directly
        // at the first host still listed.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(a_.log().size(), 2);
    }

    // An HTTP error status is the service's answer: it is delivered, and the host stays.
    void errorStatusIsAnAnswerAndBansNoHost_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("503") << 503;
        QTest::newRow("500") << 500;
        QTest::newRow("416") << 416;
        QTest::newRow("404") << 404;
        QTest::newRow("401") << 401;
    }

    void errorStatusIsAnAnswerAndBansNoHost()
    {
        QFETCH(int, status);
        a_.fault(QJsonObject { { QStringLiteral("status"), status } });
        auto c = client({ a_.url(), b_.url() });
        QSignalSpy finished(c->rest.get(), &Rest::RestService::requestFinished);
        QSignalSpy failed(&c->hosts, &Rest::IHostProvider::hostFailed);
        QSignalSpy queryFailed(c->rest.get(), &Rest::IRestService::queryFailed);
        const auto future = c->rest->countries();
        QTRY_VERIFY(future->isReady());
        // b_ is a working host and next in line, so its empty log shows that an error status
        // starts no failover.
        QCOMPARE(b_.log().size(), 0);
        // The service spoke: an HTTP error with its status, not a network failure.
        QCOMPARE(int(future->value() ? 0 : future->value().error().code),
                 int(Rest::Error::HttpError));
        QCOMPARE(future->value().error().status, status);
        QCOMPARE(queryFailed.size(), 1);
        QCOMPARE(queryFailed[0][0].value<Rest::Error>().status, status);
        QCOMPARE(finished.size(), 1);
        // The same query counts as finished with an answer and as failed: requestFinished tells
        // whether the service was reached, queryFailed whether the query gave a usable result.
        QCOMPARE(finished[0][0].toBool(), true);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(c->hosts.hosts(), (QVector<QUrl> { a_.url(), b_.url() }));
    }

    // An answer that is not the service's envelope (a web page, a cut body) fails the query as
    // unreadable, is told through queryFailed, and leaves the host: it answered.
    void unreadableAnswerFailsTheQueryAndBansNoHost_data()
    {
        // The rows spoil the answer in different ways: another kind of content, a body cut short,
        // and a declared length that is smaller than the body.
        QTest::addColumn<QJsonObject>("fault");
        QTest::newRow("web page") << QJsonObject { { QStringLiteral("htmlBody"), true } };
        QTest::newRow("cut body") << QJsonObject { { QStringLiteral("truncate"), 20 } };
        QTest::newRow("length below the body's")
            << QJsonObject { { QStringLiteral("lengthDelta"), -10 } };
    }

    void unreadableAnswerFailsTheQueryAndBansNoHost()
    {
        QFETCH(QJsonObject, fault);
        fault.insert(QStringLiteral("paths"), QJsonArray { QStringLiteral("/") });
        a_.fault(fault);
        auto c = client({ a_.url(), b_.url() });
        QSignalSpy failed(&c->hosts, &Rest::IHostProvider::hostFailed);
        QSignalSpy queryFailed(c->rest.get(), &Rest::IRestService::queryFailed);
        const auto future = c->rest->countries();
        QTRY_VERIFY(future->isReady());
        QCOMPARE(b_.log().size(), 0);
        // The conditional avoids asking a successful result for its error. If the query did
        // succeed, 0 is compared with the expected code and the test fails with a readable
        // message.
        QCOMPARE(int(future->value() ? 0 : future->value().error().code),
                 int(Rest::Error::FormatError));
        QCOMPARE(queryFailed.size(), 1);
        QCOMPARE(int(queryFailed[0][0].value<Rest::Error>().code), int(Rest::Error::FormatError));
        QCOMPARE(failed.size(), 0);
        QCOMPARE(c->hosts.hosts(), (QVector<QUrl> { a_.url(), b_.url() }));
    }

    // The token belongs to the attempt, not to the query. It changes after the call but before the
    // event loop delivers the refusal, so the request built for b_ carries "second".
    void nextAttemptCarriesTheCurrentToken()
    {
        auto c = client({ closedHost(), b_.url() });
        c->rest->setAuthId("first");
        const auto future = c->rest->getUserInfo();
        c->rest->setAuthId("second");
        QTRY_VERIFY(future->isReady());
        // The first host refused the connection; the attempt on the next one is built anew.
        QCOMPARE(header(lastRequest(b_), "Auth-Id"), QStringLiteral("second"));
    }

    // Two hosts fail, but the caller sees one outcome: one value, one requestFinished(false) and
    // one queryFailed.
    void allHostsFailingGiveOneNetworkError()
    {
        const QUrl one = closedHost();
        const QUrl two
            = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(TestSupport::closedPort() + 1));
        auto c = client({ one, two });
        QSignalSpy finished(c->rest.get(), &Rest::RestService::requestFinished);
        QSignalSpy errors(c->rest.get(), &Rest::IRestService::error);
        QSignalSpy queryFailed(c->rest.get(), &Rest::IRestService::queryFailed);
        int values = 0;
        const auto future = c->rest->countries();
        // Counts calls of the continuation, which a value set once per failed host would raise to
        // 2.
        future->then(this, [&](const Rest::Result<Rest::CountriesInfo>&) { ++values; });
        QTRY_VERIFY(future->isReady());
        QCOMPARE(values, 1);
        QCOMPARE(int(future->value().error().code), int(Rest::Error::NetworkError));
        QVERIFY(future->value().error().message.isEmpty());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].toBool(), false);
        // The error signal stays silent when no host answered; such a failure is told through
        // queryFailed.
        QCOMPARE(errors.size(), 0);
        // Both hosts are now banned, so a query sent at this point would find no host, the case of
        // noHostFailsBeforeTheCallReturns.
        QVERIFY(c->hosts.hosts().isEmpty());
        // Nothing came back: a network failure.
        QCOMPARE(queryFailed.size(), 1);
        QCOMPARE(int(queryFailed[0][0].value<Rest::Error>().code), int(Rest::Error::NetworkError));
    }

    void noHostFailsBeforeTheCallReturns()
    {
        auto c = client({});
        // The spy must exist before the call: with an empty host list the signal is emitted while
        // sdks() is still running.
        QSignalSpy finished(c->rest.get(), &Rest::RestService::requestFinished);
        const auto future = c->rest->sdks();
        QVERIFY(future->isReady());
        QCOMPARE(int(future->value().error().code), int(Rest::Error::NetworkError));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].toBool(), false);
    }

    // A cancelled query stays silent: its future never becomes ready and requestFinished is not
    // emitted for it. The client remains usable for new queries.
    void cancelAllLeavesFuturesUnset()
    {
        auto c = client({ a_.url() });
        QSignalSpy finished(c->rest.get(), &Rest::RestService::requestFinished);
        const auto dropped = c->rest->countries();
        c->rest->cancelAll();
        const auto later = c->rest->countries();
        // The wait for the later query gives a wrongly surviving answer to the first one time to
        // arrive before the check.
        QTRY_VERIFY(later->isReady());
        QCoreApplication::processEvents();
        QVERIFY2(!dropped->isReady(), "a cancelled query got a value");
        // The one signal belongs to the later query.
        QCOMPARE(finished.size(), 1);
    }

    void queryRedirectToAnotherOriginIsRefused()
    {
        // The two instances share the address but differ in port, which already makes them
        // different origins.
        a_.fault(QJsonObject { { QStringLiteral("redirectTo"), b_.url().toString() } });
        auto c = client({ a_.url() });
        c->rest->setAuthId(token_);
        const auto future = c->rest->getUserInfo();
        QTRY_VERIFY(future->isReady());
        // The refused redirect ends the query with an error instead of a value. The empty log of
        // b_ is the important part, since the query carries a real token.
        QVERIFY(!future->value());
        QVERIFY2(b_.log().isEmpty(), "the token followed a redirect to another origin");
    }

    void manyPendingQueriesAllComeBack()
    {
        auto c = client({ a_.url() });
        std::vector<std::shared_ptr<Base::Future<Rest::Result<Rest::CountriesInfo>>>> futures;
        // QNetworkAccessManager opens at most six parallel HTTP/1.1 connections to one host and
        // port, so with twelve queries some must queue behind others.
        for (int i = 0; i < 12; ++i)
            futures.push_back(c->rest->countries());
        QTRY_VERIFY(std::all_of(futures.begin(), futures.end(),
                                [](const auto& f) { return f->isReady(); }));
        for (const auto& f : futures)
            QVERIFY(f->value());
        // One more query after the batch shows that the client still accepts work once the queue
        // has drained.
        const auto after = c->rest->countries();
        QTRY_VERIFY(after->isReady());
    }
};

QTEST_GUILESS_MAIN(tst_RestService)
#include "tst_restservice.moc"

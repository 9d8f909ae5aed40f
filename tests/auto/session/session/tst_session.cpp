#include "session/session.h"
#include "testsupport/devservice.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/requestlog.h"
#include "testsupport/restclient.h"

#include <QSignalSpy>
#include <QtTest>

using TestSupport::DevService;
using TestSupport::hasHeader;
using TestSupport::RestClient;

namespace {

template<typename T> T waitFor(std::shared_ptr<Base::Future<T>> future)
{
    // Generous: the stand-in answers in milliseconds; this only keeps a broken run from hanging.
    return Base::wait(std::move(future), 20000);
}

} // namespace

class tst_Session : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home_;
    DevService service_;
    std::unique_ptr<RestClient> client_;
    std::unique_ptr<Cf::ConfigFile> config_;
    Cr::MemorySecretStore secrets_;
    std::unique_ptr<Cr::Session> session_;

    // The token as the secret store holds it, or an empty string.
    QString storedSecret() const { return secrets_.secrets().value(QStringLiteral("authid")); }

    Cr::Result<Cr::SessionInfo> signIn(const QString& login = QStringLiteral("demo"),
                                       const QString& password = QStringLiteral("demo-password"))
    {
        return waitFor(session_->login(login, password));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::isolateHome(home_));
        TestSupport::keepLoopbackOffProxies();
        if (!TestSupport::devServiceAvailable())
            QSKIP("the developer-service stand-in is not there");
        QVERIFY(service_.start());
    }

    void init()
    {
        service_.reset();
        client_ = std::make_unique<RestClient>(service_.url());
        config_ = TestSupport::freshConfigFile(QStringLiteral("session-test"));
        secrets_ = Cr::MemorySecretStore();
        session_ = std::make_unique<Cr::Session>(client_->rest(), config_.get(), &secrets_);
    }

    void cleanup()
    {
        session_.reset();
        config_.reset();
        client_.reset();
    }

    void toError_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<Cr::Error>("expected");
        QTest::newRow("no host answered") << 1 << Cr::NetworkError;
        QTest::newRow("garbled answer") << 2 << Cr::UnknownRestError;
        QTest::newRow("unfinished") << 0 << Cr::UnknownRestError;
        QTest::newRow("blocked") << 1007 << Cr::UserBlocked;
        QTest::newRow("wrong login") << 1008 << Cr::WrongLogin;
        QTest::newRow("wrong password") << 1009 << Cr::WrongPassword;
        QTest::newRow("disabled") << 1010 << Cr::UserDisabled;
        QTest::newRow("expired token is no sign-in error") << 2001 << Cr::UnknownRestError;
        QTest::newRow("validation failed") << 5001 << Cr::UnknownRestError;
        QTest::newRow("cdn update failed") << 5140 << Cr::UnknownRestError;
        QTest::newRow("unexpected on developer") << 5000 << Cr::UnexpectedOnDeveloper;
        QTest::newRow("login in use") << 5100 << Cr::LoginAlreadyInUse;
        QTest::newRow("email in use") << 5102 << Cr::EmailAlreadyInUse;
        QTest::newRow("code id not found") << 5110 << Cr::VerificationCodeIdNotFound;
        QTest::newRow("invalid code") << 5111 << Cr::InvalidVerificationCode;
        QTest::newRow("brenna unavailable") << 5120 << Cr::BrennaUnavailable;
        QTest::newRow("brenna creation failed") << 5130 << Cr::FailedBrennaCreation;
        QTest::newRow("too many users") << 5135 << Cr::IncorrectNumberOfUsers;
    }

    void toError()
    {
        QFETCH(int, code);
        QFETCH(Cr::Error, expected);
        QCOMPARE(Cr::Session::toError(Rest::Error(ushort(code), QStringLiteral("text"))), expected);
    }

    void userEqualityIgnoresStatisticsFlag()
    {
        Cr::User a;
        a.login = QStringLiteral("demo");
        a.cdn = QStringLiteral("eu");
        Cr::User b = a;
        b.isGetStatisticOnline = !a.isGetStatisticOnline;
        QVERIFY(a == b);
        b.cdn = QStringLiteral("us");
        QVERIFY(a != b);
    }

    void loginGivesUserAndSetsToken()
    {
        QSignalSpy invalidated(session_.get(), &Cr::Session::authIdInvalidated);
        const auto result = signIn();
        QVERIFY(result);
        QCOMPARE(result->user.login, QStringLiteral("demo"));
        QCOMPARE(result->user.email, QStringLiteral("demo@example.invalid"));
        QCOMPARE(result->user.firstName, QStringLiteral("Dana"));
        QCOMPARE(result->user.lastName, QStringLiteral("Demo"));
        QCOMPARE(result->user.cdn, QStringLiteral("eu"));
        QVERIFY(result->user.isGetStatisticOnline);
        QVERIFY(!result->authId.isEmpty());
        QCOMPARE(client_->rest()->authId(), result->authId);
        QCOMPARE(invalidated.count(), 0);
        // Signing in stores nothing: the presenter decides.
        QVERIFY(storedSecret().isEmpty());
        QVERIFY(!config_->contains(QStringLiteral("session/username")));
    }

    void loginFailures_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<Cr::Error>("expected");
        QTest::addColumn<int>("invalidations");
        QTest::newRow("wrong password") << "demo"
                                        << "nope" << QJsonObject() << Cr::WrongPassword << 0;
        QTest::newRow("unknown login") << "nobody"
                                       << "x" << QJsonObject() << Cr::WrongLogin << 0;
        QTest::newRow("blocked account signs out")
            << "demo"
            << "demo-password"
            << QJsonObject { { "serviceError", QJsonObject { { "code", 1007 } } } }
            << Cr::UserBlocked << 1;
        QTest::newRow("disabled account signs out")
            << "demo"
            << "demo-password"
            << QJsonObject { { "serviceError", QJsonObject { { "code", 1010 } } } }
            << Cr::UserDisabled << 1;
    }

    void loginFailures()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QJsonObject, fault);
        QFETCH(Cr::Error, expected);
        QFETCH(int, invalidations);
        if (!fault.isEmpty())
            service_.fault(fault);

        QSignalSpy invalidated(session_.get(), &Cr::Session::authIdInvalidated);
        int invalidatedBeforeResult = -1;
        const auto future = session_->login(login, password);
        future->then(this, [&](const Cr::Result<Cr::SessionInfo>&) {
            invalidatedBeforeResult = invalidated.count();
        });
        const auto result = waitFor(future);
        QVERIFY(!result);
        QCOMPARE(result.error(), expected);
        QCOMPARE(invalidatedBeforeResult, invalidations);
        QVERIFY(client_->rest()->authId().isEmpty());
    }

    void noHostIsNetworkError()
    {
        RestClient closed(
            QUrl(QStringLiteral("http://127.0.0.1:%1").arg(TestSupport::closedPort())));
        Cr::Session session(closed.rest(), config_.get(), &secrets_);
        const auto result = waitFor(session.login(QStringLiteral("demo"), QStringLiteral("x")));
        QVERIFY(!result);
        QCOMPARE(result.error(), Cr::NetworkError);
    }

    void expiredTokenOnCatalogueFetchInvalidates()
    {
        QVERIFY(signIn());
        service_.fault(QJsonObject { { "serviceError", QJsonObject { { "code", 2001 } } },
                                     { "paths", QJsonArray { "/sdks" } } });
        QSignalSpy invalidated(session_.get(), &Cr::Session::authIdInvalidated);
        const auto sdks = Base::wait(client_->rest()->sdks(), 20000);
        QVERIFY(!sdks);
        QCOMPARE(invalidated.count(), 1);
    }

    void otherServiceErrorsDoNotInvalidate()
    {
        QVERIFY(signIn());
        service_.fault(QJsonObject { { "serviceError", QJsonObject { { "code", 5001 } } },
                                     { "paths", QJsonArray { "/sdks" } } });
        QSignalSpy invalidated(session_.get(), &Cr::Session::authIdInvalidated);
        QVERIFY(!Base::wait(client_->rest()->sdks(), 20000));
        QCOMPARE(invalidated.count(), 0);
    }

    void restore()
    {
        const QByteArray token = service_.signIn();
        const auto user = waitFor(session_->restore(token));
        QVERIFY(user);
        QCOMPARE(user->login, QStringLiteral("demo"));
        QCOMPARE(client_->rest()->authId(), token);
    }

    void restoreWithRejectedTokenKeepsIt()
    {
        QSignalSpy invalidated(session_.get(), &Cr::Session::authIdInvalidated);
        const auto user = waitFor(session_->restore("not-a-token"));
        QVERIFY(!user);
        QCOMPARE(user.error(), Cr::UnknownRestError);
        QCOMPARE(invalidated.count(), 1);
        QCOMPARE(client_->rest()->authId(), QByteArray("not-a-token"));
    }

    void clearedTokenIsNotSent()
    {
        QVERIFY(signIn());
        session_->clearAuthId();
        QVERIFY(client_->rest()->authId().isNull());
        service_.reset();
        QVERIFY(!waitFor(session_->userInfo()));
        const QJsonArray log = service_.log();
        QCOMPARE(log.size(), 1);
        QVERIFY2(!hasHeader(log.first().toObject(), "Auth-Id"), "an Auth-Id header was sent");
    }

    void userInfoAndCdns()
    {
        QVERIFY(signIn());
        const auto user = waitFor(session_->userInfo());
        QVERIFY(user);
        QCOMPARE(user->firstName, QStringLiteral("Dana"));

        const auto cdns = waitFor(session_->cdns());
        QVERIFY(cdns);
        QCOMPARE(cdns->items.size(), 3);
        QCOMPARE(cdns->items.first().slug, QStringLiteral("eu"));
        QCOMPARE(cdns->items.first().value, QStringLiteral("Europe"));

        session_->clearAuthId();
        const auto refused = waitFor(session_->cdns());
        QVERIFY(!refused);
        QCOMPARE(refused.error(), Cr::UnknownRestError);
    }

    void setCdnIsSentWithoutWaiting()
    {
        QVERIFY(signIn());
        service_.reset();
        session_->setCdn(QStringLiteral("asia"));
        QVERIFY(QTest::qWaitFor([&] { return service_.log().size() == 1; }, 20000));
        const QJsonObject request = service_.log().first().toObject();
        QCOMPARE(request.value("path").toString(), QStringLiteral("/users/current"));
        QCOMPARE(request.value("body").toString(), QStringLiteral("cdn=asia"));
    }

    void signUpAndConfirm()
    {
        const auto code = waitFor(session_->signUp(
            QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("ann@example.invalid"),
            QStringLiteral("pw"), QStringLiteral("DE"), false, true));
        QVERIFY(code);
        QVERIFY(!code->codeId.isEmpty());

        const auto refreshed = waitFor(session_->refreshVerificationCode(code->codeId));
        QVERIFY(refreshed);
        QVERIFY(refreshed->codeId != code->codeId);
        // The old id is gone once it was refreshed.
        const auto stale = waitFor(session_->confirmEmail(code->codeId, QStringLiteral("424242")));
        QVERIFY(!stale);
        QCOMPARE(stale.error(), Cr::VerificationCodeIdNotFound);

        const auto wrong
            = waitFor(session_->confirmEmail(refreshed->codeId, QStringLiteral("000000")));
        QVERIFY(!wrong);
        QCOMPARE(wrong.error(), Cr::InvalidVerificationCode);

        const auto info
            = waitFor(session_->confirmEmail(refreshed->codeId, QStringLiteral("424242")));
        QVERIFY(info);
        QCOMPARE(info->user.email, QStringLiteral("ann@example.invalid"));
        QCOMPARE(info->user.firstName, QStringLiteral("Ann"));
        QCOMPARE(client_->rest()->authId(), info->authId);
    }

    void signUpWithUsedEmail()
    {
        const auto code = waitFor(session_->signUp(
            QStringLiteral("D"), QStringLiteral("D"), QStringLiteral("demo@example.invalid"),
            QStringLiteral("pw"), QStringLiteral("US"), true, true));
        QVERIFY(!code);
        QCOMPARE(code.error(), Cr::EmailAlreadyInUse);
    }

    void storedNames_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("found");
        QTest::newRow("user name") << "session/username" << QVariant("demo") << true;
        QTest::newRow("empty user name is absent") << "session/username" << QVariant("") << false;
        QTest::newRow("missing user name") << "session/username" << QVariant() << false;
        QTest::newRow("mirror") << "session/mirror" << QVariant("eu-mirror") << true;
        QTest::newRow("empty mirror is absent") << "session/mirror" << QVariant("") << false;
    }

    void storedNames()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(bool, found);
        if (value.isValid())
            config_->setValue(key, value);
        const bool isUser = key.endsWith(QLatin1String("username"));
        const auto stored = isUser ? session_->storedUsername() : session_->storedMirrorId();
        QCOMPARE(bool(stored), found);
        if (found)
            QCOMPARE(*stored, value.toString());
        else
            QCOMPARE(stored.error(), isUser ? Cr::UserNameNotFound : Cr::MirrorNotFound);
        // A read changes nothing.
        QCOMPARE(config_->contains(key), value.isValid());
    }

    void storeNames()
    {
        session_->storeUsername(QStringLiteral("demo"));
        session_->storeMirrorId(QStringLiteral("local"));
        QCOMPARE(config_->value(QStringLiteral("session/username")).toString(),
                 QStringLiteral("demo"));
        QCOMPARE(config_->value(QStringLiteral("session/mirror")).toString(),
                 QStringLiteral("local"));
    }

    void tokenGoesToSecretStoreOnly()
    {
        QCOMPARE(session_->storedAuthId().error(), Cr::AuthIdNotFound);
        session_->storeAuthId(QStringLiteral("tok-1"));
        QCOMPARE(storedSecret(), QStringLiteral("tok-1"));
        QCOMPARE(*session_->storedAuthId(), QStringLiteral("tok-1"));
        config_->sync();
        QVERIFY2(!TestSupport::fileContents(config_->fileName()).contains("tok-1"),
                 "the token reached the settings file");

        session_->removeStoredAuthId();
        QVERIFY(storedSecret().isEmpty());
        QCOMPARE(session_->storedAuthId().error(), Cr::AuthIdNotFound);
    }

    void clearTextTokenMovesToSecretStore()
    {
        config_->setValue(QStringLiteral("session/authid"), QStringLiteral("old-token"));
        QCOMPARE(*session_->storedAuthId(), QStringLiteral("old-token"));
        QVERIFY2(!config_->contains(QStringLiteral("session/authid")),
                 "the clear-text token stayed in the settings file");
        QCOMPARE(storedSecret(), QStringLiteral("old-token"));
        config_->sync();
        QVERIFY(!TestSupport::fileContents(config_->fileName()).contains("old-token"));
        // Read again, now from the secret store.
        QCOMPARE(*session_->storedAuthId(), QStringLiteral("old-token"));
    }

    void emptyClearTextTokenIsAbsent()
    {
        config_->setValue(QStringLiteral("session/authid"), QString());
        QCOMPARE(session_->storedAuthId().error(), Cr::AuthIdNotFound);
    }

    void withoutSecretStoreTheTokenLastsOneRun()
    {
        secrets_.setAvailable(false);
        config_->setValue(QStringLiteral("session/authid"), QStringLiteral("old-token"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("No secret store is available")));
        QCOMPARE(*session_->storedAuthId(), QStringLiteral("old-token"));
        QVERIFY(!config_->contains(QStringLiteral("session/authid")));

        // Logged once only; the new token replaces the old one for this run.
        session_->storeAuthId(QStringLiteral("new-token"));
        QCOMPARE(*session_->storedAuthId(), QStringLiteral("new-token"));
        config_->sync();
        const QByteArray file = TestSupport::fileContents(config_->fileName());
        QVERIFY(!file.contains("new-token"));
        QVERIFY(!file.contains("old-token"));

        // The next run knows nothing.
        Cr::Session nextRun(client_->rest(), config_.get(), &secrets_);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("No secret store is available")));
        QCOMPARE(nextRun.storedAuthId().error(), Cr::AuthIdNotFound);

        session_->removeStoredAuthId();
        QCOMPARE(session_->storedAuthId().error(), Cr::AuthIdNotFound);
    }

    void signInAsAnotherLoginForgetsRememberedToken_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("kept");
        QTest::newRow("same login keeps it") << "demo"
                                             << "demo"
                                             << "demo-password" << true;
        QTest::newRow("same account by e-mail keeps it") << "demo"
                                                         << "demo@example.invalid"
                                                         << "demo-password" << true;
        QTest::newRow("another login forgets it") << "demo"
                                                  << "offline"
                                                  << "offline-password" << false;
        QTest::newRow("a token of nobody known is forgotten") << ""
                                                              << "demo"
                                                              << "demo-password" << false;
        QTest::newRow("a failed sign-in changes nothing") << "demo"
                                                          << "offline"
                                                          << "wrong" << true;
    }

    void signInAsAnotherLoginForgetsRememberedToken()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(bool, kept);
        if (!remembered.isEmpty())
            session_->storeUsername(remembered);
        session_->storeAuthId(QStringLiteral("remembered-token"));
        signIn(login, password);
        QCOMPARE(session_->storedAuthId().has_value(), kept);
    }
};

QTEST_GUILESS_MAIN(tst_Session)
#include "tst_session.moc"

#include "app/session/SessionPresenter.h"
#include "notify/messagenotifyservice.h"
#include "qmltypes.h"
#include "session/session.h"
#include "testsupport/devservice.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/requestlog.h"
#include "testsupport/restclient.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QtQml>
#include <QtTest>

using App::SessionPresenter;
using TestSupport::DevService;
using TestSupport::RestClient;

namespace {

const QString demoLogin = QStringLiteral("demo");
const QString demoPassword = QStringLiteral("demo-password");

QString closedHost()
{
    return QStringLiteral("http://127.0.0.1:%1").arg(TestSupport::closedPort());
}

} // namespace

// The translations are a resource of the program's library; Q_INIT_RESOURCE cannot stand in a
// class.
static void initTranslations()
{
    Q_INIT_RESOURCE(l10n);
}

class tst_SessionPresenter : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home_;
    DevService service_;
    QString mirrorsPath_;
    // Freed in cleanup() after the run, because the session inside the run is given a plain
    // pointer to it.
    std::unique_ptr<Cf::ConfigFile> config_;
    // Keeps secrets in memory and is left alone by restart(), so a remembered token reaches the
    // next run.
    Cr::MemorySecretStore secrets_;
    std::unique_ptr<Utils::MessageNotifyService> messages_;

    // One run of the program: its REST client and its presenter, over the settings file and the
    // secret store that outlive runs.
    struct Run
    {
        // Declared before the presenter and so destroyed after it: the presenter and its session
        // are given this client's service and host list.
        std::unique_ptr<RestClient> client;
        std::unique_ptr<SessionPresenter> presenter;
    };
    std::unique_ptr<Run> run_;

    SessionPresenter* presenter() const { return run_->presenter.get(); }
    Rest::RestService* rest() const { return run_->client->rest(); }

    void writeMirrors(const QString& path, const QByteArray& mirrors)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<quillane><api>" + mirrors + "</api></quillane>");
    }

    // A new run over the given mirror list; the REST client starts with the stand-in as its
    // only host, as the shell's host provider would after the activation of "local".
    std::unique_ptr<Run> newRun(const QString& mirrorsPath)
    {
        auto run = std::make_unique<Run>();
        run->client = std::make_unique<RestClient>(QUrl(closedHost()));
        auto session = std::make_unique<Cr::Session>(run->client->rest(), config_.get(), &secrets_);
        // The presenter takes over the session; what is passed as a plain pointer stays owned by
        // the test class or by the client.
        run->presenter
            = std::make_unique<SessionPresenter>(std::move(session), mirrorsPath, messages_.get(),
                                                 run->client->rest(), run->client->hosts());
        Rest::RestService* rest = run->client->rest();
        // Passes the activated mirror's id on to the REST service. The service is also the context
        // object, so the connection ends with whichever of the two goes first.
        connect(run->presenter.get(), &SessionPresenter::mirrorActivated, rest,
                [rest](const QByteArray& id) { rest->setMirrorId(id); });
        return run;
    }

    void restart()
    {
        // The old run is destroyed before the new one is built, as with two starts of the program;
        // a plain assignment would build the second while the first still lived.
        run_.reset();
        run_ = newRun(mirrorsPath_);
        Base::wait(presenter()->start(), 20000);
    }

    // The token as the secret store holds it; empty when none is stored.
    QString storedToken() const { return secrets_.secrets().value(QStringLiteral("authid")); }

    bool waitForState(SessionPresenter::State state)
    {
        return QTest::qWaitFor([&] { return presenter()->state() == state; }, 20000);
    }

    // Becoming unblocked says that the operation has ended, not how: callers check the state or
    // the errors afterwards.
    bool waitUnblocked()
    {
        return QTest::qWaitFor([&] { return !presenter()->isBlocked(); }, 20000);
    }

    // Signs the demo user in and waits until the sign-in is over.
    void signIn(bool remember)
    {
        presenter()->login(demoLogin, demoPassword, remember);
        // The presenter is already blocked when login() returns; the outcome comes later, from the
        // event loop.
        QVERIFY(presenter()->isBlocked());
        QVERIFY(waitUnblocked());
        QCOMPARE(presenter()->state(), SessionPresenter::AuthorizedOnline);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::isolateHome(home_));
        TestSupport::keepLoopbackOffProxies();
        if (!TestSupport::devServiceAvailable())
            QSKIP("the developer-service stand-in is not there");
        QVERIFY(service_.start());
        messages_ = std::make_unique<Utils::MessageNotifyService>();
        mirrorsPath_ = home_.filePath(QStringLiteral("quillane.xml"));
        writeMirrors(mirrorsPath_,
                     "<mirror id=\"eu\" name=\"Europe\"><host>" + closedHost().toUtf8()
                         + "</host><host>http://127.0.0.1:1/b</host>"
                           "<host>http://127.0.0.1:2/c</host></mirror>"
                           "<mirror id=\"local\" name=\"Local stand-in\"><host>"
                         + service_.url().toString().toUtf8() + "</host></mirror>");
    }

    void init()
    {
        service_.reset();
        config_ = TestSupport::freshConfigFile(QStringLiteral("session-test"));
        secrets_ = Cr::MemorySecretStore();
        run_ = newRun(mirrorsPath_);
    }

    void cleanup()
    {
        run_.reset();
        config_.reset();
    }

    // The three rows must end alike, at local: without a stored choice, with one that the list
    // lacks, and with local itself.
    void startsWithLocalMirror_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("nothing stored") << QString();
        QTest::newRow("stored mirror no longer listed") << QStringLiteral("gone");
        QTest::newRow("local stored") << QStringLiteral("local");
    }

    void startsWithLocalMirror()
    {
        QFETCH(QString, stored);
        // An empty column leaves the key out of the settings, so this row covers a first start and
        // not a stored empty value.
        if (!stored.isEmpty())
            config_->setValue(QStringLiteral("session/mirror"), stored);
        QSignalSpy activated(presenter(), &SessionPresenter::mirrorActivated);
        QSignalSpy stateChanged(presenter(), &SessionPresenter::stateChanged);
        Base::wait(presenter()->start(), 20000);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.first().first().toByteArray(), QByteArray("local"));
        QCOMPARE(presenter()->getMirrorId(), QStringLiteral("local"));
        QCOMPARE(config_->value(QStringLiteral("session/mirror")).toString(),
                 QStringLiteral("local"));
        // The exact list is compared: the closed host that the client began with must be gone.
        QCOMPARE(run_->client->hosts()->hosts(), QVector<QUrl> { service_.url() });
        // No remembered sign-in: nothing was asked of the service.
        QCOMPARE(presenter()->state(), SessionPresenter::Unauthorized);
        QCOMPARE(stateChanged.count(), 0);
        QVERIFY(service_.log().isEmpty());
    }

    void mirrorChoice()
    {
        Base::wait(presenter()->start(), 20000);
        // Created after start(), so the activation of local at start is not counted.
        QSignalSpy activated(presenter(), &SessionPresenter::mirrorActivated);
        presenter()->setMirrorId(QStringLiteral("eu"));
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.first().first().toByteArray(), QByteArray("eu"));
        // Priorities 0, 1, 2 in file order.
        const QVector<QUrl> hosts { QUrl(closedHost()),
                                    QUrl(QStringLiteral("http://127.0.0.1:1/b")),
                                    QUrl(QStringLiteral("http://127.0.0.1:2/c")) };
        // The first host is left out of the comparison: the expected list makes its own
        // closedHost() call, separate from the one that wrote the mirror file.
        const QVector<QUrl> active = run_->client->hosts()->hosts();
        QCOMPARE(active.size(), 3);
        QCOMPARE(active.at(1), hosts.at(1));
        QCOMPARE(active.at(2), hosts.at(2));
        QCOMPARE(config_->value(QStringLiteral("session/mirror")).toString(), QStringLiteral("eu"));

        // The active mirror again: stored, nothing else. A banned host stays banned.
        run_->client->hosts()->onHostFailed(hosts.at(1));
        presenter()->setMirrorId(QStringLiteral("eu"));
        QCOMPARE(activated.count(), 1);
        // A second activation would have brought the three hosts back; two are left because the
        // failed one is still banned.
        QCOMPARE(run_->client->hosts()->hosts().size(), 2);

        // An unknown choice means "local".
        presenter()->setMirrorId(QStringLiteral("nowhere"));
        QCOMPARE(activated.count(), 2);
        QCOMPARE(presenter()->getMirrorId(), QStringLiteral("local"));
    }

    void mirrorsModelInFileOrder()
    {
        // The caller owns the model it gets, as with createCDNsModel().
        std::unique_ptr<QAbstractItemModel> model(presenter()->createMirrorsModel());
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(0, 0).data(QtExtras::KeyValueModelRoles::KeyRole).toString(),
                 QStringLiteral("eu"));
        QCOMPARE(model->index(0, 0).data(QtExtras::KeyValueModelRoles::ValueRole).toString(),
                 QStringLiteral("Europe"));
        QCOMPARE(model->index(1, 0).data(QtExtras::KeyValueModelRoles::KeyRole).toString(),
                 QStringLiteral("local"));
    }

    // With no mirror named local in the list, an unknown choice has nothing to fall back on: a
    // soft assert is logged, no mirror is activated and nothing is stored.
    void noFallbackMirror()
    {
        const QString path = home_.filePath(QStringLiteral("no-local.xml"));
        writeMirrors(path,
                     "<mirror id=\"eu\" name=\"Europe\"><host>http://127.0.0.1:1</host></mirror>");
        run_ = newRun(path);
        QSignalSpy activated(presenter(), &SessionPresenter::mirrorActivated);
        // Announced before the call that logs it. Qt Test also fails the test when an announced
        // message does not come.
        QTest::ignoreMessage(
            QtDebugMsg, QRegularExpression(QStringLiteral("^SOFT ASSERT: \"mirror\" in file ")));
        presenter()->setMirrorId(QStringLiteral("gone"));
        QCOMPARE(activated.count(), 0);
        QVERIFY(presenter()->getMirrorId().isEmpty());
        QVERIFY(!config_->contains(QStringLiteral("session/mirror")));
    }

    void rememberedSignInIsRestored()
    {
        Base::wait(presenter()->start(), 20000);
        // An invalid QVariant means that no earlier sign-in is remembered.
        QVERIFY(!presenter()->getLastCredentials().isValid());
        signIn(true);
        QVERIFY(!storedToken().isEmpty());
        // The store holds a string and the REST service holds bytes; both must be the same token.
        QCOMPARE(storedToken().toLatin1(), rest()->authId());
        QCOMPARE(config_->value(QStringLiteral("session/username")).toString(), demoLogin);
        QCOMPARE(presenter()->getLastCredentials().value<Cr::Credentials>().username, demoLogin);
        // The file on disk is searched, so pending settings are written out first.
        config_->sync();
        QVERIFY2(!TestSupport::fileContents(config_->fileName()).contains(storedToken().toLatin1()),
                 "the token reached the settings file");

        // The new REST client has no token of its own: it must get the one in the store, and the
        // user must come back without a call to login().
        restart();
        QCOMPARE(presenter()->state(), SessionPresenter::AuthorizedOnline);
        QCOMPARE(presenter()->user().value<Cr::User>().login, demoLogin);
        QCOMPARE(presenter()->user().value<Cr::User>().firstName, QStringLiteral("Dana"));
        QCOMPARE(rest()->authId(), storedToken().toLatin1());
    }

    // Neither the token nor the user name may be kept. The restart confirms that the next run has
    // nothing to sign in with.
    void signInWithoutRememberStoresNothing()
    {
        Base::wait(presenter()->start(), 20000);
        signIn(false);
        QVERIFY(storedToken().isEmpty());
        QVERIFY(!config_->contains(QStringLiteral("session/username")));
        restart();
        QCOMPARE(presenter()->state(), SessionPresenter::Unauthorized);
    }

    // Fixes the order of a sign-in: the state changes while the presenter is still blocked and
    // before the credentials are stored, and by the time it is seen unblocked the token is in the
    // store.
    void signInHandlersRunInOrder()
    {
        Base::wait(presenter()->start(), 20000);
        QSignalSpy blocked(presenter(), &SessionPresenter::blockedChanged);
        // Both flags start at the wrong value, so the test also fails when stateChanged is not
        // emitted at all.
        bool storedAtStateChange = true;
        bool blockedAtStateChange = false;
        // The shell builds the whole session inside this emission.
        connect(presenter(), &SessionPresenter::stateChanged, this, [&] {
            storedAtStateChange = !storedToken().isEmpty();
            blockedAtStateChange = presenter()->isBlocked();
        });
        signIn(true);
        QVERIFY2(!storedAtStateChange, "credentials were stored before the state changed");
        QVERIFY2(blockedAtStateChange, "unblocked before the state changed");
        QVERIFY(!storedToken().isEmpty());
        // One change for blocking and one for unblocking.
        QCOMPARE(blocked.count(), 2);
    }

    void wrongPassword()
    {
        Base::wait(presenter()->start(), 20000);
        QSignalSpy errors(presenter(), &SessionPresenter::errorOccured);
        QSignalSpy stateChanged(presenter(), &SessionPresenter::stateChanged);
        QSignalSpy blocked(presenter(), &SessionPresenter::blockedChanged);
        // Remember is on here, to show that a refused sign-in stores no token even when asked to.
        presenter()->login(demoLogin, QStringLiteral("wrong"), true);
        QVERIFY(waitUnblocked());
        QCOMPARE(errors.count(), 1);
        const QString text = errors.first().first().toString();
        // The text is compared before and after the link, whose address is left open.
        QVERIFY2(text.startsWith(QLatin1String("<b>INVALID CREDENTIALS</b><br/>Make sure "
                                               "login/password is valid and <a href='")),
                 qPrintable(text));
        QVERIFY(text.endsWith(QLatin1String("'>email is verified</a>.")));
        QCOMPARE(presenter()->state(), SessionPresenter::Unauthorized);
        QCOMPARE(stateChanged.count(), 0);
        QCOMPARE(blocked.count(), 2);
        QVERIFY(storedToken().isEmpty());
    }

    void networkDown()
    {
        // Nothing is remembered, so start() makes no request and the 503 answer meets the sign-in.
        service_.fault(QJsonObject { { "status", 503 } });
        Base::wait(presenter()->start(), 20000);
        QSignalSpy errors(presenter(), &SessionPresenter::errorOccured);
        presenter()->login(demoLogin, demoPassword);
        QVERIFY(waitUnblocked());
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("The network is unavailable."));
    }

    void wrongState()
    {
        Base::wait(presenter()->start(), 20000);
        signIn(false);
        QSignalSpy blocked(presenter(), &SessionPresenter::blockedChanged);
        // A sign-in while signed in is refused with a soft assert and does not block the
        // presenter, hence the count of 0 below.
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(QStringLiteral("^SOFT ASSERT: \"state_ == State::Unauthorized\"")));
        presenter()->login(demoLogin, demoPassword);
        QCOMPARE(blocked.count(), 0);

        presenter()->goOffline();
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral(
                                 "^SOFT ASSERT: \"state_ == State::AuthorizedOnline\"")));
        // Offline there is no CDN to report: the getter asserts softly and returns an empty
        // string.
        QCOMPARE(presenter()->getCDN(), QString());
    }

    // A token that the service rejects during an ordinary request signs the user out: the state
    // drops, one warning is shown, and the token leaves both the store and the REST service.
    void expiredTokenSignsOut()
    {
        Base::wait(presenter()->start(), 20000);
        signIn(true);
        QSignalSpy messages(messages_->attached(),
                            &Utils::Private::MessageNotifyAttached::showMessage);
        QSignalSpy stateChanged(presenter(), &SessionPresenter::stateChanged);
        // The fault is limited to /sdks and set after the sign-in, so it meets the request made
        // just below.
        service_.fault(QJsonObject { { "serviceError", QJsonObject { { "code", 2001 } } },
                                     { "paths", QJsonArray { "/sdks" } } });
        auto sdks = rest()->sdks();
        // Stays at -1 unless the callback runs. The state read there shows that the request's own
        // result is delivered before the sign-out.
        int stateWhenDelivered = -1;
        sdks->then(this, [&](const Rest::Result<Rest::SdkDict>&) {
            stateWhenDelivered = presenter()->state();
        });
        QVERIFY(stateChanged.wait(20000));
        QCOMPARE(stateWhenDelivered, int(SessionPresenter::AuthorizedOnline));
        QCOMPARE(presenter()->state(), SessionPresenter::Unauthorized);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().at(0).toInt(), int(Utils::WarningLevel));
        QCOMPARE(messages.first().at(1).toString(), QStringLiteral("Session expired"));
        QCOMPARE(messages.first().at(2).toString(),
                 QStringLiteral("Session has expired or your account has been used to login "
                                "from another computer."));
        QVERIFY(storedToken().isEmpty());
        QVERIFY(rest()->authId().isNull());
        // The user stays until the next sign-in replaces it.
        QVERIFY(presenter()->user().isValid());
    }

    // Differs from an expiry during a session: nobody was signed in yet, so there is no message
    // and no state change, and the token stays in the store.
    void rejectedRememberedTokenAtStart()
    {
        secrets_.write(QStringLiteral("authid"), QStringLiteral("stale-token"));
        QSignalSpy messages(messages_->attached(),
                            &Utils::Private::MessageNotifyAttached::showMessage);
        QSignalSpy stateChanged(presenter(), &SessionPresenter::stateChanged);
        Base::wait(presenter()->start(), 20000);
        // The invalidation is queued: let it run.
        QTest::qWait(0);
        QCOMPARE(presenter()->state(), SessionPresenter::Unauthorized);
        QCOMPARE(stateChanged.count(), 0);
        QCOMPARE(messages.count(), 0);
        QCOMPARE(storedToken(), QStringLiteral("stale-token"));
    }

    // Keeps the wrong account from coming back: a sign-in without remember must also wipe the
    // token that an earlier account left, or the next start would restore that account.
    void otherAccountCannotBeRestoredAfterward()
    {
        Base::wait(presenter()->start(), 20000);
        signIn(true);
        // The next start cannot reach the service, so the remembered sign-in is not restored.
        service_.fault(QJsonObject { { "status", 503 } });
        restart();
        QCOMPARE(presenter()->state(), SessionPresenter::Unauthorized);
        // An unreachable service says nothing about the token, so it is kept for a later start.
        QVERIFY(!storedToken().isEmpty());
        service_.reset();
        // Lifts the ban that the failed start put on the host.
        run_->client->hosts()->addHost(service_.url(), 0);
        presenter()->login(QStringLiteral("offline"), QStringLiteral("offline-password"), false);
        QVERIFY(waitUnblocked());
        QCOMPARE(presenter()->state(), SessionPresenter::AuthorizedOnline);
        QVERIFY2(storedToken().isEmpty(), "the other account's token was kept");
        restart();
        QCOMPARE(presenter()->state(), SessionPresenter::Unauthorized);
    }

    // Falling back passes through Unauthorized, and listeners see both steps: the lambda records
    // the state at each emission.
    void fallBackToOffline()
    {
        Base::wait(presenter()->start(), 20000);
        signIn(true);
        QSignalSpy stateChanged(presenter(), &SessionPresenter::stateChanged);
        QList<int> states;
        connect(presenter(), &SessionPresenter::stateChanged, this,
                [&] { states.append(presenter()->state()); });
        presenter()->fallBackToOffline();
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(
            states,
            (QList<int> { SessionPresenter::Unauthorized, SessionPresenter::AuthorizedOffline }));
        // Unlike an expired session, falling back clears the user at once.
        QVERIFY(!presenter()->user().isValid());
        // Working offline keeps the remembered sign-in.
        QVERIFY(!storedToken().isEmpty());
    }

    // Signing out from offline work drops the token but keeps the user name. The restart then
    // finds nothing to restore and stays at the sign-in.
    void offlineSignInButtonForgetsToken()
    {
        Base::wait(presenter()->start(), 20000);
        signIn(true);
        presenter()->goOffline();
        QCOMPARE(presenter()->state(), SessionPresenter::AuthorizedOffline);
        presenter()->logout();
        QCOMPARE(presenter()->state(), SessionPresenter::Unauthorized);
        QVERIFY(storedToken().isEmpty());
        QCOMPARE(config_->value(QStringLiteral("session/username")).toString(), demoLogin);
        restart();
        QCOMPARE(presenter()->state(), SessionPresenter::Unauthorized);
    }

    // The second call finds the state already offline and emits nothing, so two calls count as one
    // change.
    void goOfflineFromSignIn()
    {
        Base::wait(presenter()->start(), 20000);
        QSignalSpy stateChanged(presenter(), &SessionPresenter::stateChanged);
        presenter()->goOffline();
        presenter()->goOffline();
        QCOMPARE(stateChanged.count(), 1);
        QCOMPARE(presenter()->state(), SessionPresenter::AuthorizedOffline);
    }

    // Blocks are counted. Two calls to blockLogout() and one to unblockLogout() leave 2 - 1 = 1,
    // so logout() is still refused with a message; logout(true) goes through in spite of the
    // remaining block.
    void logoutWhileBlocked()
    {
        Base::wait(presenter()->start(), 20000);
        signIn(true);
        QSignalSpy messages(messages_->attached(),
                            &Utils::Private::MessageNotifyAttached::showMessage);
        presenter()->blockLogout();
        presenter()->blockLogout();
        presenter()->logout();
        QCOMPARE(presenter()->state(), SessionPresenter::AuthorizedOnline);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().at(0).toInt(), int(Utils::InfoLevel));
        QCOMPARE(messages.first().at(1).toString(), QStringLiteral("Logout"));
        QCOMPARE(messages.first().at(2).toString(),
                 QStringLiteral("Cannot logout while the current operation is in progress."));
        QVERIFY(!storedToken().isEmpty());

        presenter()->unblockLogout();
        presenter()->logout();
        QCOMPARE(presenter()->state(), SessionPresenter::AuthorizedOnline);
        QCOMPARE(messages.count(), 2);

        presenter()->logout(true);
        QCOMPARE(presenter()->state(), SessionPresenter::Unauthorized);
        QVERIFY(storedToken().isEmpty());
        QVERIFY(rest()->authId().isNull());
    }

    // Walks an account through sign-up, a new code, a wrong code and the right one. takeFirst()
    // empties a spy once its step is checked, so the next count starts from 0: errors reads 1 for
    // the taken address, 1 for the wrong code and 0 at the end.
    void signUpSteps()
    {
        Base::wait(presenter()->start(), 20000);
        QSignalSpy codeIds(presenter(), &SessionPresenter::verificationCodeIdReceived);
        QSignalSpy confirmed(presenter(), &SessionPresenter::verificationCodeConfirmed);
        QSignalSpy errors(presenter(), &SessionPresenter::errorOccured);
        QSignalSpy stateChanged(presenter(), &SessionPresenter::stateChanged);

        // The address is taken, so an error comes and no code id; the count of 1 after the next
        // sign-up confirms that.
        presenter()->signUp(QStringLiteral("Dana"), QStringLiteral("Demo"),
                            QStringLiteral("demo@example.invalid"), QStringLiteral("pw"),
                            QStringLiteral("US"), false, true);
        QVERIFY(presenter()->isBlocked());
        QVERIFY(waitUnblocked());
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.takeFirst().first().toString(),
                 QStringLiteral("<b>EMAIL IS ALREADY IN USE</b><br/>Try using another email "
                                "address."));

        presenter()->signUp(QStringLiteral("Rae"), QStringLiteral("Ng"),
                            QStringLiteral("rae@example.invalid"), QStringLiteral("pw"),
                            QStringLiteral("DE"), true, true);
        QVERIFY(waitUnblocked());
        QCOMPARE(codeIds.count(), 1);
        const QString first = codeIds.takeFirst().first().toString();

        // A new code comes with a new id, and the later steps use that one.
        presenter()->refreshVerificationCode(first);
        QVERIFY(presenter()->isBlocked());
        QVERIFY(waitUnblocked());
        QCOMPARE(codeIds.count(), 1);
        const QString codeId = codeIds.takeFirst().first().toString();
        QVERIFY(codeId != first);

        // A wrong code does not use up the id: the same codeId is confirmed below.
        presenter()->confirmEmail(codeId, QStringLiteral("111111"));
        QVERIFY(waitUnblocked());
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.takeFirst().first().toString(),
                 QStringLiteral("<b>CODE IS INCORRECT</b><br/> Copy the code from the email "
                                "you've received and try again."));
        QVERIFY(storedToken().isEmpty());

        presenter()->confirmEmail(codeId, QStringLiteral("424242"));
        QVERIFY(waitUnblocked());
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(errors.count(), 0);
        // The state waits for the view; the new account is remembered without being asked.
        QCOMPARE(stateChanged.count(), 0);
        QCOMPARE(storedToken().toLatin1(), rest()->authId());
        QCOMPARE(config_->value(QStringLiteral("session/username")).toString(),
                 QStringLiteral("rae"));
        QCOMPARE(presenter()->user().value<Cr::User>().email,
                 QStringLiteral("rae@example.invalid"));

        // The test plays the view's part here. Setting the same state again must emit nothing, so
        // the two calls count once.
        presenter()->setState(SessionPresenter::AuthorizedOnline);
        presenter()->setState(SessionPresenter::AuthorizedOnline);
        QCOMPARE(stateChanged.count(), 1);
        restart();
        QCOMPARE(presenter()->state(), SessionPresenter::AuthorizedOnline);
        QCOMPARE(presenter()->user().value<Cr::User>().login, QStringLiteral("rae"));
    }

    // The list is loaded on first use: getCountriesModel() returns at once with a US placeholder
    // row, and the same model is filled when the service answers.
    void countries()
    {
        Base::wait(presenter()->start(), 20000);
        QSignalSpy ready(presenter(), &SessionPresenter::countriesStateChanged);
        QSignalSpy byIp(presenter(), &SessionPresenter::countryByIpChanged);
        QAbstractItemModel* model = presenter()->getCountriesModel();
        QCOMPARE(presenter()->getCountryByIp(), QStringLiteral("US"));
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->index(0, 0).data(QtExtras::KeyValueModelRoles::KeyRole).toString(),
                 QStringLiteral("US"));
        QCOMPARE(model->index(0, 0).data(QtExtras::KeyValueModelRoles::ValueRole).toString(),
                 QStringLiteral("United States"));
        QVERIFY(!presenter()->isCountriesReady());
        // Asking again during the load gives the same model and, as the request count below shows,
        // sends no second request.
        QCOMPARE(presenter()->getCountriesModel(), model);

        QVERIFY(QTest::qWaitFor([&] { return presenter()->isCountriesReady(); }, 20000));
        // Emitted once for the load, although the value reads US both before and after.
        QCOMPARE(byIp.count(), 1);
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->index(0, 0).data(QtExtras::KeyValueModelRoles::KeyRole).toString(),
                 QStringLiteral("DE"));
        QCOMPARE(presenter()->getCountryByIp(), QStringLiteral("US"));
        QCOMPARE(TestSupport::requestsTo(service_.log(), QStringLiteral("/countries")).size(), 1);
        QCOMPARE(ready.count(), 2);
        // Loaded: reading again asks nothing.
        presenter()->getCountriesModel();
        QCOMPARE(ready.count(), 2);
    }

    // A failed load also ends as ready, with the placeholder row kept. The next call to
    // getCountriesModel() then tries again, which it does not do after a successful load.
    void countriesFailure()
    {
        Base::wait(presenter()->start(), 20000);
        service_.fault(QJsonObject { { "serviceError", QJsonObject { { "code", 1000 } } } });
        QAbstractItemModel* model = presenter()->getCountriesModel();
        QVERIFY(QTest::qWaitFor([&] { return presenter()->isCountriesReady(); }, 20000));
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(presenter()->getCountryByIp(), QStringLiteral("US"));

        service_.reset();
        presenter()->getCountriesModel();
        // Checked before the event loop runs again: not being ready right after the call shows
        // that a new load has begun.
        QVERIFY2(!presenter()->isCountriesReady(), "a failed list was not asked for again");
        QVERIFY(QTest::qWaitFor([&] { return presenter()->isCountriesReady(); }, 20000));
        QCOMPARE(model->rowCount(), 3);
    }

    // The row shown before the service's list is ours: named in the language chosen since.
    void countryPlaceholderTranslated()
    {
        Base::wait(presenter()->start(), 20000);
        // The failing answer keeps the placeholder as the single row, also after the load has
        // ended.
        service_.fault(QJsonObject { { "serviceError", QJsonObject { { "code", 1000 } } } });
        initTranslations();
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/l10n/SdkQuillane_de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&german));
        // Runs on an early return from a failed check too, so that the German texts do not reach
        // later tests.
        const auto removeGerman
            = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
        QAbstractItemModel* model = presenter()->getCountriesModel();
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->index(0, 0).data(QtExtras::KeyValueModelRoles::KeyRole).toString(),
                 QStringLiteral("US"));
        QCOMPARE(model->index(0, 0).data(QtExtras::KeyValueModelRoles::ValueRole).toString(),
                 QStringLiteral("Vereinigte Staaten"));
        QVERIFY(QTest::qWaitFor([&] { return presenter()->isCountriesReady(); }, 20000));
        QCOMPARE(model->rowCount(), 1);
    }

    void cdns()
    {
        Base::wait(presenter()->start(), 20000);
        // Before the list is fetched the model is empty and not null.
        std::unique_ptr<QAbstractItemModel> empty(presenter()->createCDNsModel());
        QCOMPARE(empty->rowCount(), 0);
        signIn(false);
        Base::wait(presenter()->loadCdns(), 20000);
        std::unique_ptr<QAbstractItemModel> model(presenter()->createCDNsModel());
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->index(2, 0).data(QtExtras::KeyValueModelRoles::KeyRole).toString(),
                 QStringLiteral("asia"));
        QCOMPARE(model->index(2, 0).data(QtExtras::KeyValueModelRoles::ValueRole).toString(),
                 QStringLiteral("Asia"));

        QCOMPARE(presenter()->getCDN(), QStringLiteral("eu"));
        // Empties the request log, so the single entry awaited below is the one that setCDN()
        // causes.
        service_.reset();
        presenter()->setCDN(QStringLiteral("us"));
        QCOMPARE(presenter()->getCDN(), QStringLiteral("us"));
        QVERIFY(QTest::qWaitFor([&] { return service_.log().size() == 1; }, 20000));

        // A failed fetch keeps the list.
        service_.fault(QJsonObject { { "status", 503 } });
        Base::wait(presenter()->loadCdns(), 20000);
        // A new model is made from the list that the presenter holds after the failure.
        model.reset(presenter()->createCDNsModel());
        QCOMPARE(model->rowCount(), 3);
    }

    void updateUserInfo()
    {
        Base::wait(presenter()->start(), 20000);
        signIn(false);
        QSignalSpy finished(presenter(), &SessionPresenter::updateUserInfoFinished);
        presenter()->updateUserInfo();
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), true);

        service_.fault(QJsonObject { { "status", 503 } });
        presenter()->updateUserInfo();
        // The spy still holds the first result, so the second is read with last().
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.last().first().toBool(), false);
        // A failed update leaves the user as it was.
        QCOMPARE(presenter()->user().value<Cr::User>().login, demoLogin);
    }

    void unreadableMirrorListStopsTheProgram_data()
    {
        QTest::addColumn<QByteArray>("contents"); // empty: no file at all
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("not well-formed") << QByteArray("<quillane><api>");
    }

    // A stop would take the test program down with it, so this executable is started again as a
    // child; QUILLANE_TEST_MIRRORS makes its main() build just a presenter.
    void unreadableMirrorListStopsTheProgram()
    {
        QFETCH(QByteArray, contents);
        const QString path = home_.filePath(QStringLiteral("broken-mirrors.xml"));
        // The rows share one path, so a file from an earlier row is removed; the row without a
        // file depends on it.
        QFile::remove(path);
        if (!contents.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUILLANE_TEST_MIRRORS"), path);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(30000));
        // Either a crash or a non-zero exit code counts as stopping. The message on standard
        // error, checked below, ties the stop to this very mirror file.
        QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0,
                 "the program went on without its mirror list");
        const QByteArray errors = child.readAllStandardError();
        QVERIFY2(
            errors.contains("Error: Config file reading error (" + QFile::encodeName(path) + "): "),
            errors.constData());
    }

    void qmlTypesRegisteredAtStart()
    {
        // qmlTypeId() gives a negative number for an unknown type. The registration is done in
        // main(), before the tests run.
        QVERIFY(qmlTypeId("com.corvane.quillane", 1, 0, "SessionPresenter") >= 0);
        QVERIFY(qmlTypeId("com.corvane.session", 1, 0, "Enums") >= 0);
        QVERIFY(QMetaType::type("Cr::Error") != QMetaType::UnknownType);
    }

    void errorTexts_data()
    {
        QTest::addColumn<Cr::Error>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("wrong login") << Cr::WrongLogin << "Login could not be found.";
        QTest::newRow("blocked") << Cr::UserBlocked << "The account is blocked.";
        QTest::newRow("disabled") << Cr::UserDisabled << "The account is disabled.";
        QTest::newRow("brenna creation failed")
            << Cr::FailedBrennaCreation
            << "<b>EMAIL IS ALREADY IN USE</b><br/>Try using another email address.";
        QTest::newRow("login in use") << Cr::LoginAlreadyInUse << "Login already in use.";
        // The number in brackets tells apart errors that share a text: 16 and 13 under the REST
        // wording, 7, 0 and 14 under the internal one.
        QTest::newRow("unknown REST error")
            << Cr::UnknownRestError << "Unknown REST error occured (16).";
        QTest::newRow("unexpected on developer")
            << Cr::UnexpectedOnDeveloper << "Unknown REST error occured (13).";
        QTest::newRow("brenna unavailable")
            << Cr::BrennaUnavailable << "An internal error occured (7).";
        QTest::newRow("mirror not found") << Cr::MirrorNotFound << "An internal error occured (0).";
        QTest::newRow("code id not found")
            << Cr::VerificationCodeIdNotFound << "An internal error occured (14).";
    }

    void errorTexts()
    {
        QFETCH(Cr::Error, error);
        QFETCH(QString, text);
        QCOMPARE(SessionPresenter::errorText(error), text);
    }
};

// With QUILLANE_TEST_MIRRORS set the program only builds a presenter over that mirror list, as the
// shell does at start; the test runs it as a child to watch it stop.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    App::registerQmlTypes();
    const QString mirrors = qEnvironmentVariable("QUILLANE_TEST_MIRRORS");
    // Looked at before Qt Test gets control: otherwise the child would run the tests itself and
    // start children in turn.
    if (!mirrors.isEmpty()) {
        TestSupport::RestClient client(QUrl(QStringLiteral("http://127.0.0.1:1")));
        Cr::MemorySecretStore secrets;
        Cf::ConfigFile* noConfig = nullptr;
        Utils::MessageNotifyService messages;
        SessionPresenter presenter(std::make_unique<Cr::Session>(client.rest(), noConfig, &secrets),
                                   mirrors, &messages, client.rest(), client.hosts());
        // As the shell: no mirror list, no start.
        return presenter.hasMirrors() ? 0 : 1;
    }
    tst_SessionPresenter test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_sessionpresenter.moc"

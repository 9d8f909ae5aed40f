/*
 * Takes a session through sign-in, sign-out and quit against a local developer service and checks
 * when a user's statistics are collected, sent or held back. The start and stop steps are handed
 * to a SessionDriver as callbacks, so the tests steer with signIn() and signOut() and then look at
 * the two statistics pointers, the files in the data folder and the service's request log. The
 * service starts once, while init() builds the objects anew for each test and cleanup() ends the
 * session before it takes them down. Files therefore pass from one session to the next within a
 * test, but not between tests.
 */
#include "app/session/SessionPresenter.h"
#include "app/statistics/StatisticsPresenter.h"
#include "app/statistics/statisticsshell.h"
#include "config/configfile.h"
#include "fs/filesystem.h"
#include "network/networkservice.h"
#include "notify/messagenotifyservice.h"
#include "package/registry.h"
#include "rest/private/hostprovider.h"
#include "rest/restservice.h"
#include "rest/restserviceoffline.h"
#include "session/secretstore.h"
#include "session/session.h"
#include "sessiondriver.h"
#include "statistics/filestorage.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/requestlog.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using App::Application;
using App::SessionDriver;
using App::SessionPresenter;
using TestSupport::LogCapture;

namespace {
// An upper bound, not a delay: qWaitFor() returns as soon as its condition holds, so the full 20
// seconds are spent only when a condition stays false.
constexpr int waitMs = 20000;
// Short, so that a waiting file is posted soon after sign-in and the tests can watch it happen.
constexpr int sendMs = 100;
} // namespace

class tst_StatisticsShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void folderForLogin_data();
    void folderForLogin();
    void demoUserOnlineGetsStatistics();
    void noStatistics_data();
    void noStatistics();
    void usersNeverMix();
    void quittingWithASendInFlight();
    void signOutBenchmark();

private:
    void startDriver();
    bool signIn(const QString& login, const QString& password);
    bool signOut();
    // The login goes into the path unchanged, so this suits plain logins only: "team/alice" would
    // name a folder inside "team".
    QString folderOf(const QString& login) const
    {
        return data_.filePath(QStringLiteral("statistics/") + login);
    }
    // Counts what the service has logged, across all sessions of the running test. The exact
    // comparisons with 0 and 1 rely on init() having reset the service, because several tests
    // post.
    int statisticsPosts()
    {
        return TestSupport::requestsTo(service_.log(), QStringLiteral("/statistics")).size();
    }

    QTemporaryDir home_;
    QTemporaryDir data_;
    QTemporaryDir fixtureDir_;
    TestSupport::DevService service_;
    QString mirrorsPath_;
    // These objects hold raw pointers to one another, and each is declared after the ones it uses.
    // Members are destroyed in reverse order, so the order here matters even when cleanup() has
    // not emptied them.
    std::unique_ptr<Cf::ConfigFile> config_;
    // A plain member, so unlike the pointers around it the store outlives a single test; cleanup()
    // has to remove what a sign-in may have left in it.
    Cr::MemorySecretStore secrets_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    std::unique_ptr<Net::NetworkService> network_;
    std::unique_ptr<Net::DownloadService> downloads_;
    std::unique_ptr<Rest::Private::HostProvider> hosts_;
    std::unique_ptr<Rest::RestService> online_;
    std::unique_ptr<Rest::RestServiceOffline> offline_;
    std::unique_ptr<Utils::MessageNotifyService> messages_;
    std::unique_ptr<Fs::FileSystem> fs_;
    std::unique_ptr<Pk::SdkRegistry> sdkRegistry_;
    std::unique_ptr<SessionPresenter> presenter_;
    std::unique_ptr<SessionDriver> driver_;
    // Plays the part of the application's state. The driver reads and writes it through two
    // callbacks, and signIn() and signOut() wait on it.
    Application::State state_ = Application::NotReadyState;
    // As the launcher holds them.
    std::unique_ptr<Statistics::FileStorage> statisticsStorage_;
    // This and the storage are passed by reference to the start and stop steps, which fill and
    // empty them. Null in both therefore means that no statistics are running, and the tests use
    // that as their check.
    std::unique_ptr<App::StatisticsPresenter> statisticsPresenter_;
};

void tst_StatisticsShell::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
    TestSupport::keepLoopbackOffProxies();
    if (!TestSupport::devServiceAvailable())
        QSKIP("the developer-service stand-in is not there");
    // The fixture's users, and two more who allow statistics: one with a plain login and one
    // whose login holds a "/".
    QFile original(TestSupport::sourcePath(QStringLiteral("tools/devservice/fixture.json")));
    QVERIFY(original.open(QIODevice::ReadOnly));
    QJsonObject fixture = QJsonDocument::fromJson(original.readAll()).object();
    QJsonArray users = fixture.value(QStringLiteral("users")).toArray();
    QJsonObject demo = users.at(0).toObject();
    // The added users are copies of the first one, so it has to be the user who allows statistics.
    // A reordered fixture stops here instead of giving confusing failures later.
    QCOMPARE(demo.value("login").toString(), QStringLiteral("demo"));
    for (const char* login : { "bob", "team/alice" }) {
        QJsonObject user = demo;
        user["login"] = QString::fromLatin1(login);
        // The ".invalid" domain is reserved and never resolves, so these addresses can't belong to
        // anybody.
        user["email"] = QStringLiteral("%1@example.invalid").arg(QString::fromLatin1(login));
        user["password"] = QStringLiteral("pw");
        users.append(user);
    }
    // QJsonArray is a value, so the users appended above went into a copy that has to be put back.
    fixture["users"] = users;
    const QString path = fixtureDir_.filePath(QStringLiteral("fixture.json"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(fixture).toJson());
    // Closing writes out the buffered data; the service is given this path right below and must
    // find the whole file.
    out.close();
    service_.setFixture(path);
    QVERIFY(service_.start());
    mirrorsPath_ = home_.filePath(QStringLiteral("quillane.xml"));
    // Written after start(), because the host entry takes its address from the running service.
    // The file is closed when it goes out of scope, before init() passes the path to a presenter.
    QFile file(mirrorsPath_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<quillane><api><mirror id=\"local\" name=\"Local stand-in\"><host>"
               + service_.url().toString().toUtf8() + "</host></mirror></api></quillane>");
}

void tst_StatisticsShell::init()
{
    service_.reset();
    config_ = TestSupport::freshConfigFile(QStringLiteral("statistics-shell"));
    manager_ = std::make_unique<QNetworkAccessManager>();
    network_ = std::make_unique<Net::NetworkService>(manager_.get());
    downloads_ = std::make_unique<Net::DownloadService>(manager_.get());
    hosts_ = std::make_unique<Rest::Private::HostProvider>(0);
    online_ = std::make_unique<Rest::RestService>(network_.get(), downloads_.get(), hosts_.get());
    offline_ = std::make_unique<Rest::RestServiceOffline>(network_.get(), hosts_.get());
    messages_ = std::make_unique<Utils::MessageNotifyService>();
    fs_ = std::make_unique<Fs::FileSystem>(config_.get());
    sdkRegistry_ = std::make_unique<Pk::SdkRegistry>(fs_.get(), config_.get(),
                                                     QStringLiteral("sdk/installed"));
    // The presenter owns the Session, but the Session gets plain pointers to the REST service, the
    // configuration and the secret store, which all have to outlive it.
    presenter_ = std::make_unique<SessionPresenter>(
        std::make_unique<Cr::Session>(online_.get(), config_.get(), &secrets_), mirrorsPath_,
        messages_.get(), online_.get(), hosts_.get());
    // All tests share one object, so the state of the previous test is still here. signIn() starts
    // the driver only from NotReadyState and would skip that step if this were not set back.
    state_ = Application::NotReadyState;
    startDriver();
}

void tst_StatisticsShell::startDriver()
{
    SessionDriver::Services services;
    // The callbacks capture this and read the members when they are called, so they must not run
    // once cleanup() has begun to empty them.
    services.setApplicationState = [this](Application::State state) { state_ = state; };
    services.applicationState = [this] { return state_; };
    services.session = presenter_.get();
    services.onlineRest = online_.get();
    services.offlineRest = offline_.get();
    services.messages = messages_.get();
    // The launcher's two steps, with short periods.
    services.startStatistics = [this](Rest::IRestService* rest) {
        const QVariant user = presenter_->user();
        // A session without a user gives a variant that holds no Cr::User; nothing is started then
        // and both pointers stay null.
        if (!user.canConvert<Cr::User>())
            return;
        App::Private::StatisticsInputs inputs;
        inputs.fileSystem = fs_.get();
        inputs.sdkRegistry = sdkRegistry_.get();
        inputs.dataLocation = data_.path();
        // One hour, far longer than a test runs, so no periodic collection falls into one. The
        // file the tests find after a sign-out comes from the end of the session.
        inputs.collectIntervalMs = 3600000;
        inputs.sendIntervalMs = sendMs;
        App::Private::startStatistics({ statisticsStorage_, statisticsPresenter_ }, inputs,
                                      user.value<Cr::User>(), rest);
    };
    services.stopStatistics = [this] {
        App::Private::stopStatistics({ statisticsStorage_, statisticsPresenter_ });
    };
    driver_ = std::make_unique<SessionDriver>(std::move(services));
}

// Faults are lifted first, as a test that failed halfway may have left one in place. Ending the
// session then has to stop the statistics while the file system and registry they were given still
// exist, which the two null checks confirm. After that the objects go in the reverse order of
// init(), users before what they use.
void tst_StatisticsShell::cleanup()
{
    service_.liftFaults();
    if (presenter_)
        presenter_->resetToUnauthorized();
    QVERIFY(!statisticsPresenter_);
    QVERIFY(!statisticsStorage_);
    driver_.reset();
    presenter_.reset();
    sdkRegistry_.reset();
    fs_.reset();
    messages_.reset();
    offline_.reset();
    online_.reset();
    hosts_.reset();
    downloads_.reset();
    network_.reset();
    manager_.reset();
    config_.reset();
    secrets_.remove(QStringLiteral("authid"));
    // Without this a file left by one test would be sent in the next. quittingWithASendInFlight(),
    // for instance, ends with an unsent file of demo, and signOutBenchmark() signs in as demo
    // again.
    QDir(data_.filePath(QStringLiteral("statistics"))).removeRecursively();
}

// Works for the first sign-in of a test and for later ones: the driver is started only from
// NotReadyState, while after signOut() the state is AuthRequiredState and login() is enough. Sign
// out before calling it again, or the wait would be satisfied by the old ReadyState. An offline
// session reaches ReadyState too, hence the second condition.
bool tst_StatisticsShell::signIn(const QString& login, const QString& password)
{
    if (state_ == Application::NotReadyState)
        driver_->startSession();
    presenter_->login(login, password, false);
    return QTest::qWaitFor([&] { return state_ == Application::ReadyState; }, waitMs)
        && presenter_->state() == SessionPresenter::AuthorizedOnline;
}

// Returns once the driver asks for a login again. Callers check the statistics pointers and files
// right afterwards, so stopping must be complete by then.
bool tst_StatisticsShell::signOut()
{
    presenter_->logout();
    return QTest::qWaitFor([&] { return state_ == Application::AuthRequiredState; }, waitMs);
}

// A login is accepted only if it can be a single folder name below "statistics". Taken literally,
// ".." would mean the data folder, "." the statistics folder shared by all users, and "../../x" a
// folder next to the data folder. Backslash and colon are refused on every platform, though they
// are special in paths only on some.
void tst_StatisticsShell::folderForLogin_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("plain") << QStringLiteral("demo") << true;
    QTest::newRow("dots inside") << QStringLiteral("dana.demo") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("slash") << QStringLiteral("team/alice") << false;
    QTest::newRow("parent") << QStringLiteral("..") << false;
    QTest::newRow("climbing") << QStringLiteral("../../x") << false;
    QTest::newRow("dot") << QStringLiteral(".") << false;
    QTest::newRow("backslash") << QStringLiteral("a\\b") << false;
    QTest::newRow("colon") << QStringLiteral("c:x") << false;
    QTest::newRow("control character") << QStringLiteral("a\nb") << false;
}

void tst_StatisticsShell::folderForLogin()
{
    QFETCH(QString, login);
    QFETCH(bool, accepted);
    LogCapture capture;
    const std::optional<QString> folder = App::Private::statisticsFolder(data_.path(), login);
    QCOMPARE(folder.has_value(), accepted);
    if (accepted) {
        QCOMPARE(*folder, QDir::cleanPath(data_.path() + QStringLiteral("/statistics/") + login));
        QVERIFY(capture.texts(QtWarningMsg).isEmpty());
    } else {
        const QStringList warnings = capture.texts(QtWarningMsg);
        QCOMPARE(warnings.size(), 1);
        // A refusal must not repeat the login in the log. The empty login is left out because
        // every string contains the empty string, so the check would fail for it whatever the
        // warning said.
        if (!login.isEmpty())
            QVERIFY2(!warnings.constFirst().contains(login), qPrintable(warnings.constFirst()));
    }
}

void tst_StatisticsShell::demoUserOnlineGetsStatistics()
{
    QVERIFY(signIn(QStringLiteral("demo"), QStringLiteral("demo-password")));
    QVERIFY(statisticsPresenter_);
    QVERIFY(statisticsStorage_);
    QVERIFY(QFileInfo(folderOf(QStringLiteral("demo"))).isDir());
    QCOMPARE(statisticsStorage_->folder(), folderOf(QStringLiteral("demo")));
    // The folders are named after logins and the counts describe the user's machine and
    // projects: other users of the machine see neither.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
        | QFileDevice::ExeOther;
    // The mask keeps the six group and other bits, and all must be clear. Mode 0700 gives an empty
    // set and passes; 0750 leaves ReadGroup and ExeGroup and fails.
    QCOMPARE(QFileInfo(data_.filePath(QStringLiteral("statistics"))).permissions() & others,
             QFileDevice::Permissions());
    // Puts a file in place at a known moment, so that its permissions can be read while the
    // session is running.
    statisticsStorage_->writeCurrent("{}");
    const QString current = folderOf(QStringLiteral("demo")) + QLatin1Char('/')
        + statisticsStorage_->currentFileName();
    QCOMPARE(QFileInfo(current).permissions() & others, QFileDevice::Permissions());
    QVERIFY(signOut());
    QVERIFY(!statisticsPresenter_);
    QVERIFY(!statisticsStorage_);
    // The last collection of the session is in the current file.
    QVERIFY(
        QFileInfo::exists(folderOf(QStringLiteral("demo")) + QStringLiteral("/statistics.json")));
    // The file written at the end of this session is not sent by it; it waits for the user's next
    // sign-in, as usersNeverMix() shows.
    QCOMPARE(statisticsPosts(), 0);
}

void tst_StatisticsShell::noStatistics_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("warnings");

    // The last column is the number of warnings expected: a user's own refusal is no fault and
    // stays silent, while a login that cannot name a folder is reported once. An empty login makes
    // the test go offline instead of signing in.
    QTest::newRow("user who does not allow statistics") << "offline"
                                                        << "offline-password" << 0;
    QTest::newRow("offline session") << ""
                                     << "" << 0;
    QTest::newRow("login holding a slash") << "team/alice"
                                           << "pw" << 1;
}

void tst_StatisticsShell::noStatistics()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(int, warnings);
    // Files a session might send, were statistics to start.
    QVERIFY(QDir().mkpath(data_.filePath(QStringLiteral("statistics/team"))));
    QFile stray(data_.filePath(QStringLiteral("statistics/team/statistics.json")));
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.write("{}");
    stray.close();
    // Counts only warnings that mention "Statistics", so that unrelated ones from the session do
    // not disturb the exact comparison below.
    LogCapture capture([](const LogCapture::Line& line) {
        return line.type == QtWarningMsg && line.text.contains(QLatin1String("Statistics"));
    });
    if (login.isEmpty()) {
        driver_->startSession();
        presenter_->goOffline();
        QVERIFY(QTest::qWaitFor([&] { return state_ == Application::ReadyState; }, waitMs));
    } else {
        QVERIFY(signIn(login, password));
    }
    QVERIFY(!statisticsPresenter_);
    QVERIFY(!statisticsStorage_);
    QCOMPARE(capture.texts().size(), warnings);
    QCOMPARE(statisticsPosts(), 0);
    QVERIFY(stray.exists());
    // The folder made above must still be the only one: a session without statistics does not even
    // create a folder for its user.
    QCOMPARE(QDir(data_.filePath(QStringLiteral("statistics")))
                 .entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList { QStringLiteral("team") });
}

// Three sessions on one data folder: demo leaves a file, bob must neither send nor remove it, and
// demo's second session sends it while bob's file stays.
void tst_StatisticsShell::usersNeverMix()
{
    QVERIFY(signIn(QStringLiteral("demo"), QStringLiteral("demo-password")));
    QVERIFY(signOut());
    const QString demoFile = folderOf(QStringLiteral("demo")) + QStringLiteral("/statistics.json");
    QVERIFY(QFileInfo::exists(demoFile));

    QVERIFY(signIn(QStringLiteral("bob"), QStringLiteral("pw")));
    // Demo's file is not bob's to send.
    QVERIFY(statisticsPresenter_->pendingFiles().isEmpty());
    QCOMPARE(statisticsPosts(), 0);
    QVERIFY(QFileInfo::exists(demoFile));
    QVERIFY(signOut());
    const QString bobFile = folderOf(QStringLiteral("bob")) + QStringLiteral("/statistics.json");
    QVERIFY(QFileInfo::exists(bobFile));

    QVERIFY(signIn(QStringLiteral("demo"), QStringLiteral("demo-password")));
    QVERIFY(QTest::qWaitFor([&] { return statisticsPosts() == 1; }, waitMs));
    // The request is logged before its answer has been handled, so the file can outlast the first
    // wait and needs one of its own. It was renamed from statistics.json to statistics_1.json for
    // sending.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return !QFileInfo::exists(folderOf(QStringLiteral("demo"))
                                      + QStringLiteral("/statistics_1.json"));
        },
        waitMs));
    QVERIFY(QFileInfo::exists(bobFile));
    QVERIFY(signOut());
    QCOMPARE(statisticsPosts(), 1);
}

// At quit the requests were cancelled first: the send never ends, its wait runs out and the file
// stays for a later session.
void tst_StatisticsShell::quittingWithASendInFlight()
{
    QVERIFY(signIn(QStringLiteral("demo"), QStringLiteral("demo-password")));
    // This first session is there to leave a file, without which the second would have nothing to
    // send.
    QVERIFY(signOut());
    // Only "/statistics" stalls, so the sign-in that follows is still answered.
    service_.fault(QJsonObject { { "stall", true }, { "paths", QJsonArray { "/statistics" } } });
    QVERIFY(signIn(QStringLiteral("demo"), QStringLiteral("demo-password")));
    QVERIFY(QTest::qWaitFor([&] { return statisticsPosts() == 1; }, waitMs));
    QVERIFY(statisticsPresenter_->sendInFlight());
    LogCapture capture(LogCapture::isSoftAssert);
    // The order is the point of the test: quitting is announced while the send is still open, and
    // the session ends after it. Swapped, this would be an ordinary sign-out.
    driver_->onAppAboutToQuit();
    presenter_->resetToUnauthorized();
    QVERIFY(!statisticsPresenter_);
    QCOMPARE(capture.softAsserts().size(), 1);
    QVERIFY(capture.softAsserts().constFirst().contains(QLatin1String("\"task->isReady()\"")));
    service_.liftFaults();
    QVERIFY(
        QFileInfo::exists(folderOf(QStringLiteral("demo")) + QStringLiteral("/statistics_1.json")));
}

// Figures for the report: how long a sign-out takes with nothing in flight and with a send that
// never answers.
void tst_StatisticsShell::signOutBenchmark()
{
    // This session gives the idle figure and also leaves the file that the second one tries to
    // send.
    QVERIFY(signIn(QStringLiteral("demo"), QStringLiteral("demo-password")));
    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(signOut());
    const qint64 idle = elapsed.elapsed();

    service_.fault(QJsonObject { { "stall", true }, { "paths", QJsonArray { "/statistics" } } });
    QVERIFY(signIn(QStringLiteral("demo"), QStringLiteral("demo-password")));
    QVERIFY(QTest::qWaitFor([&] { return statisticsPosts() == 1; }, waitMs));
    LogCapture capture(LogCapture::isSoftAssert);
    // start() on a running timer begins again from zero, so the second sign-in is not part of the
    // figure.
    elapsed.start();
    QVERIFY(signOut());
    const qint64 stalled = elapsed.elapsed();
    service_.liftFaults();
    // The figures are only printed. The test fails on time solely when a sign-out exceeds the
    // limit in signOut().
    qInfo("sign-out: %lld ms with nothing in flight, %lld ms with a stalled send", idle, stalled);
}

QTEST_MAIN(tst_StatisticsShell)
#include "tst_statisticsshell.moc"

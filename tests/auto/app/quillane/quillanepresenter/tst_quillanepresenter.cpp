/*
 * Drives the Quillane update presenter against a local developer service and checks what it
 * offers, when it looks again and what it tells the user. init() publishes a release, Setup builds
 * an installation with update service, registry and presenter, and signIn() sets a provider, which
 * sets off a check. The tests then read the outcome from the presenter, from signal spies and from
 * the service's request log. The Application and the REST client are shared between test
 * functions, so faults, the published release and the language have to be put back for the next
 * one.
 */
#include "app/quillane/QuillanePresenter.h"
#include "application.h"
#include "buildinfo.h"
#include "notify/headernotifyservice.h"
#include "notify/messagenotifyservice.h"
#include "package/packageservice.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "package/task.h"
#include "qmltypes.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"
#include "testsupport/packageservices.h"
#include "testsupport/requestlog.h"
#include "testsupport/restclient.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using App::QuillanePresenter;

namespace {

// Used both to count the update checks in the request log and to aim the 503 fault at them alone.
const QString latestPath = QStringLiteral("/latestQuillane");

// The id joins the system and the build, so build 12900 becomes "linux12900". The two sizes are
// sent as text, and refusedInstallWarns() relies on their values for the disk space it expects in
// the message.
QJsonObject release(const QString& build, const QString& notes = QStringLiteral("Fixes."))
{
    return QJsonObject {
        { QStringLiteral("name"), QStringLiteral("SdkQuillane") },
        { QStringLiteral("quillane_version"), QStringLiteral("2.1.6") },
        { QStringLiteral("internal_id"), QString(QStringLiteral("linux") + build) },
        { QStringLiteral("build"), build },
        { QStringLiteral("os"), QStringLiteral("linux") },
        { QStringLiteral("package"), QStringLiteral("quillane") },
        { QStringLiteral("version"), QStringLiteral("2.1.6") },
        { QStringLiteral("resource"), QStringLiteral("quillane") },
        { QStringLiteral("release_date"), QStringLiteral("2026-11-01") },
        { QStringLiteral("timestamp"), 1793491200.0 },
        { QStringLiteral("uncompressed_size"), QStringLiteral("8192") },
        { QStringLiteral("size"), QStringLiteral("4096") },
        { QStringLiteral("notes"), notes },
    };
}

// One above the running program's own build, so the release counts as newer whatever number the
// program was built with.
QString nextBuild()
{
    return QString::number(App::BuildInfo::buildNumber().toLongLong() + 1);
}

} // namespace

// One installation with the update service, its registry and the presenter on them.
class Setup
{
public:
    // Members are initialized in the order they are declared, not in the order of this list. The
    // presenter takes the addresses of the service, the registry and both notifiers, so these must
    // be declared above it, and the spies that listen to it below. The spies are connected before
    // a provider is set, so they catch the signals of the first check too.
    Setup(int number, App::Application* app, Rest::IRestService* rest)
        : installation(number)
        , rest_(rest)
        , registry(installation.fs.get(), installation.config.get(),
                   QStringLiteral("update/installed"))
        , service(installation.fs.get(), installation.config.get(), rest)
        , presenter(app, &service, &registry, &messages, &header)
        , messageSpy(messages.attached(), &Utils::Private::MessageNotifyAttached::showMessage)
        , shown(header.attached(), &Utils::Private::HeaderNotifyAttached::showNotification)
        , dismissed(header.attached(), &Utils::Private::HeaderNotifyAttached::dismissNotification)
        , dialogs(&presenter, &QuillanePresenter::showUpdateDialog)
        , hasUpdateChanges(&presenter, &QuillanePresenter::hasUpdateChanged)
    {
    }

    // A sign-in: a provider on the service, and the answer of the first check handled.
    bool signIn()
    {
        // Read before the provider is set, so an answer counts as new even if it were to arrive at
        // once. Comparing with the earlier count also lets a test sign in more than once.
        const int before = presenter.answeredChecks();
        presenter.setProvider(new Pk::QuillaneProvider(rest_));
        // Runs the event loop until an answer is counted and gives false after 20 seconds. A
        // failed check counts as answered as well, which the "service error" row needs.
        return QTest::qWaitFor([&] { return presenter.answeredChecks() > before; }, 20000);
    }

    // Destruction runs upwards from the last member: the spies go first, then the presenter, and
    // after it the objects it points to. Keep this order when adding a member.
    TestSupport::Installation installation;
    Rest::IRestService* rest_;
    Pk::QuillaneRegistry registry;
    Pk::QuillaneService service;
    Utils::MessageNotifyService messages;
    Utils::HeaderNotifyService header;
    QuillanePresenter presenter;
    QSignalSpy messageSpy;
    QSignalSpy shown;
    QSignalSpy dismissed;
    QSignalSpy dialogs;
    QSignalSpy hasUpdateChanges;
};

class tst_QuillanePresenter : public QObject
{
    Q_OBJECT

public:
    explicit tst_QuillanePresenter(App::Application& app)
        : app_(app)
    {
    }

private:
    // Made in main() and shared by the Setups, so a language set through it outlasts the test that
    // set it.
    App::Application& app_;
    QTemporaryDir home_;
    std::unique_ptr<TestSupport::RestClient> client_;
    // Raised before each use, so the installations of one run are numbered 1, 2, 3 and do not
    // share a number.
    int counter_ = 0;

    std::unique_ptr<Setup> setup()
    {
        return std::make_unique<Setup>(++counter_, &app_, client_->rest());
    }
    TestSupport::DevService& service() { return client_->service(); }
    // Counts what the log holds for this path. The tests compare exact totals, so they depend on a
    // log without entries from earlier tests.
    int requests(const QString& path)
    {
        return TestSupport::requestsTo(service().log(), path).size();
    }
    void offer(const QJsonObject& entry) { service().setRelease(QStringLiteral("linux"), entry); }

private slots:
    // The home is redirected before the client or an installation is made. A QSKIP here skips the
    // test functions of the whole class, so none of them has to look for the service itself.
    void initTestCase()
    {
        QVERIFY(TestSupport::isolateHome(home_));
        TestSupport::keepLoopbackOffProxies();
        if (!TestSupport::devServiceAvailable())
            QSKIP("the developer-service stand-in is not there");
        client_ = std::make_unique<TestSupport::RestClient>(QUrl(), TestSupport::RestClient::NoBan);
        QVERIFY(client_->start());
    }

    // Runs before each data row as well as each plain test. A test that wants another answer has
    // to call offer() again before it signs in.
    void init()
    {
        service().reset();
        offer(release(nextBuild()));
    }

    // Runs after a failed test too. Two tests stall the download path and may return early from a
    // failed check, so the stall is lifted here and not at their ends.
    void cleanup()
    {
        service().fault(QJsonObject { { QStringLiteral("stall"), false } });
        service().reset();
    }

    void buildNumbers_data()
    {
        QTest::addColumn<QByteArray>("build");
        QTest::addColumn<qlonglong>("value");
        QTest::newRow("number") << QByteArray("12849") << 12849LL;
        // 8 and 9 are not octal digits, so a conversion that took the leading zero as a sign of
        // base 8 would not arrive at 12849.
        QTest::newRow("leading zeros are decimal, not octal") << QByteArray("012849") << 12849LL;
        QTest::newRow("letters") << QByteArray("abc") << 0LL;
        // The digits before the suffix are not used: the text is a number as a whole or counts as
        // 0.
        QTest::newRow("number with a suffix") << QByteArray("12849b") << 0LL;
        QTest::newRow("empty") << QByteArray() << 0LL;
    }

    void buildNumbers()
    {
        QFETCH(QByteArray, build);
        QFETCH(qlonglong, value);
        QCOMPARE(App::Private::buildNumberValue(build), value);
    }

    // The answer decides the next check: a newer build is offered once and ends the checks.
    void answers_data()
    {
        QTest::addColumn<QString>("build");
        QTest::addColumn<bool>("serviceFails");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<int>("nextCheckMs"); // 0: no further check

        // A newer build leaves no further check, hence the 0 in the last column.
        QTest::newRow("one above") << nextBuild() << false << true << 0;
        QTest::newRow("equal") << App::BuildInfo::buildNumber() << false << false
                               << QuillanePresenter::currentCheckIntervalMs;
        QTest::newRow("one below")
            << QString::number(App::BuildInfo::buildNumber().toLongLong() - 1) << false << false
            << QuillanePresenter::currentCheckIntervalMs;
        // 0 is below the program's own build, so this is a valid answer with nothing new and gets
        // the normal interval, not the one for failures.
        QTest::newRow("not a number counts as 0")
            << QStringLiteral("abc") << false << false << QuillanePresenter::currentCheckIntervalMs;
        // A missing build is handled differently from an unreadable one: it counts as a failed
        // check.
        QTest::newRow("empty build")
            << QString() << false << false << QuillanePresenter::failedCheckIntervalMs;
        // The release on the service is newer here, so an offer would mean that the error had been
        // overlooked.
        QTest::newRow("service error")
            << nextBuild() << true << false << QuillanePresenter::failedCheckIntervalMs;
    }

    void answers()
    {
        QFETCH(QString, build);
        QFETCH(bool, serviceFails);
        QFETCH(bool, offered);
        QFETCH(int, nextCheckMs);

        // Replaces the release from init() and has to come before the sign-in, whose check reads
        // it.
        offer(release(build));
        if (serviceFails) {
            service().fault(QJsonObject { { QStringLiteral("status"), 503 },
                                          { QStringLiteral("paths"), QJsonArray { latestPath } } });
        }
        auto s = setup();
        QVERIFY(s->signIn());

        QCOMPARE(requests(latestPath), 1);
        QCOMPARE(s->presenter.hasUpdate(), offered);
        QCOMPARE(s->dialogs.count(), offered ? 1 : 0);
        QCOMPARE(s->shown.count(), offered ? 1 : 0);
        QCOMPARE(s->presenter.checkTimer().isActive(), nextCheckMs != 0);
        if (nextCheckMs != 0)
            QCOMPARE(s->presenter.checkTimer().interval(), nextCheckMs);
        // Outside an offer the stored release stays empty, so a build that was turned down leaves
        // nothing behind.
        QCOMPARE(s->presenter.storedRelease().build, offered ? build.toLatin1() : QByteArray());
        if (offered) {
            // The signal's arguments by position: title, button text, notification id, icon and
            // level. The id has to be the presenter's own, because the card's action is invoked
            // with it.
            const QVariantList card = s->shown.first();
            QCOMPARE(card.at(0).toString(), QStringLiteral("NEW SDK QUILLANE"));
            QCOMPARE(card.at(1).toString(), QStringLiteral("Update Now"));
            QCOMPARE(card.at(2).toInt(), s->presenter.headerNotificationId());
            QCOMPARE(card.at(3).toString(), QStringLiteral("qrc:/icons/install-icon.svg"));
            QCOMPARE(card.at(4).toInt(), int(Utils::HeaderNotifyService::Info));
            QCOMPARE(s->hasUpdateChanges.count(), 1);
        }
        // Holds for the failing rows too: a check that fails is not reported to the user.
        QVERIFY(s->messageSpy.isEmpty());
    }

    // The header card installs; the download's task takes the offer away, its cancel brings the
    // card back but never the dialog. A newer release found while a task is queued is held.
    void heldThenOfferedAfterCancel()
    {
        // With the download stalled the task stays queued, which gives the test time to look at
        // that state.
        service().fault(QJsonObject {
            { QStringLiteral("stall"), true },
            { QStringLiteral("paths"), QJsonArray { QStringLiteral("/downloadQuillane") } } });
        auto s = setup();
        QVERIFY(s->signIn());
        QVERIFY(s->presenter.hasUpdate());
        // Copied before the install, so the queue check and the cancel below name this release
        // whatever the presenter stores later.
        const QByteArray id = s->presenter.storedRelease().id;

        // The card's action is the install.
        s->header.attached()->invokeAction(s->presenter.headerNotificationId());
        QVERIFY(s->service.isQueued(id));
        QVERIFY(!s->presenter.hasUpdate());
        // -1 stands for no card on display.
        QCOMPARE(s->presenter.headerNotificationId(), -1);
        QCOMPARE(s->dismissed.count(), 1);

        // A later sign-in finds the same release while its download waits: nothing offered.
        s->dialogs.clear();
        // Emptied so that the counts below cover the second sign-in and the cancel, not the first
        // offer.
        s->shown.clear();
        QVERIFY(s->signIn());
        QVERIFY(!s->presenter.hasUpdate());
        QVERIFY(s->dialogs.isEmpty());
        QVERIFY(s->shown.isEmpty());
        QVERIFY(!s->presenter.checkTimer().isActive());

        s->service.cancel(id);
        // The offer's return is waited for, whereas its withdrawal above was checked straight
        // after the action.
        QTRY_VERIFY(s->presenter.hasUpdate());
        QCOMPARE(s->shown.count(), 1);
        QVERIFY(s->dialogs.isEmpty());
        QVERIFY(s->messageSpy.isEmpty());
    }

    // A second install while the first one is queued is refused with the service's text.
    void refusedInstallWarns()
    {
        // The first download must still be queued when the second install is asked for, otherwise
        // there is nothing to collide with.
        service().fault(QJsonObject {
            { QStringLiteral("stall"), true },
            { QStringLiteral("paths"), QJsonArray { QStringLiteral("/downloadQuillane") } } });
        auto s = setup();
        QVERIFY(s->signIn());
        s->presenter.installQuillane();
        s->presenter.installQuillane();
        QCOMPARE(s->messageSpy.count(), 1);
        QCOMPARE(s->messageSpy.first().at(1).toString(), QStringLiteral("Quillane install error"));
        // The text is built by the same function with the sizes from release(), 4096 packed and
        // 8192 unpacked. Changing either size there means changing it here.
        QCOMPARE(
            s->messageSpy.first().at(2).toString(),
            Pk::installErrorText(Pk::Error::AlreadyQueued, Pk::requiredDiskSpace(4096 + 8192)));
        s->service.cancel(s->presenter.storedRelease().id);
    }

    // Signing out and in again keeps one check per timer period.
    void twoSignInsOneCheckPerPeriod()
    {
        // The program's own build gives no offer, so the timer goes on after the answer; a newer
        // one would end the checks.
        offer(release(App::BuildInfo::buildNumber()));
        auto s = setup();
        QVERIFY(s->signIn());
        s->presenter.reset();
        QVERIFY(!s->presenter.checkTimer().isActive());
        QVERIFY(s->signIn());
        QCOMPARE(requests(latestPath), 2);

        // Two sign-ins have made two requests, and each round may add exactly one: 3, 4, then 5. A
        // timer or connection left over from the first sign-in would already give 4 in the first
        // round.
        for (int period = 1; period <= 3; ++period) {
            const int answered = s->presenter.answeredChecks();
            // Sets off the timer's signal by name instead of waiting for the interval.
            // QTimer::timeout is a private signal that cannot be emitted from outside, and the
            // presenter hands out its timer as const, hence the cast.
            QVERIFY(QMetaObject::invokeMethod(const_cast<QTimer*>(&s->presenter.checkTimer()),
                                              "timeout"));
            QTRY_COMPARE(s->presenter.answeredChecks(), answered + 1);
            QCOMPARE(requests(latestPath), 2 + period);
        }
        // Nothing else was still on its way.
        QCOMPARE(s->presenter.answeredChecks(), 5);
    }

    // Sign-out takes the offer back and keeps the provider for the next start.
    void resetWithdrawsTheOffer()
    {
        auto s = setup();
        QVERIFY(s->signIn());
        QVERIFY(s->presenter.hasUpdate());
        s->presenter.reset();
        QVERIFY(!s->presenter.hasUpdate());
        QCOMPARE(s->dismissed.count(), 1);
        QVERIFY(s->presenter.storedRelease().id.isEmpty());
        QVERIFY(!s->presenter.checkTimer().isActive());
    }

    // The card comes back in the new language under a new id.
    void languageSwitch()
    {
        auto s = setup();
        QVERIFY(s->signIn());
        // Kept from before the switch, since the presenter holds the new card's id afterwards.
        const int first = s->presenter.headerNotificationId();
        app_.switchToLanguage(QStringLiteral("de"));
        QCOMPARE(s->dismissed.count(), 1);
        QCOMPARE(s->dismissed.first().at(0).toInt(), first);
        QCOMPARE(s->shown.count(), 2);
        QVERIFY(s->presenter.headerNotificationId() != first);
        QCOMPARE(s->shown.last().at(2).toInt(), s->presenter.headerNotificationId());
        // Stored now and compared after the switch back, because a failed QVERIFY2 returns at once
        // and would leave German set for the tests that follow.
        const QString title = s->shown.last().at(0).toString();
        app_.switchToLanguage(QStringLiteral("en"));
        QVERIFY2(title != QStringLiteral("NEW SDK QUILLANE"), qPrintable(title));
        // One card from the offer and one for each of the two switches.
        QCOMPARE(s->shown.count(), 3);
        QCOMPARE(s->shown.last().at(0).toString(), QStringLiteral("NEW SDK QUILLANE"));
    }

    // After an update the notes show once, sanitized, and the package goes.
    void releaseNotesOnce()
    {
        // No sign-in is needed: the notes come from the package in the registry, not from the
        // service.
        auto s = setup();
        const QString folder = s->installation.data(QStringLiteral("updates/linux12900"));
        QVERIFY(QDir().mkpath(folder));
        QFile manifest(folder + QStringLiteral("/manifest"));
        QVERIFY(manifest.open(QIODevice::WriteOnly));
        // The notes are escaped once for XML, so a reader gets a real b element, a line break and
        // a real img element.
        manifest.write("<?xml version=\"1.0\"?>\n<manifest><build>12900</build><os>linux</os>"
                       "<package>quillane</package><version>2.1.6</version>"
                       "<notes>&lt;b&gt;Faster&lt;/b&gt; start\nfixed"
                       "&lt;img src=\"http://127.0.0.1:1/x.png\"&gt;</notes></manifest>");
        // Closing writes out the buffered text, so the manifest is complete on disk before the
        // registry is given the folder.
        manifest.close();
        QVERIFY(s->registry.add(folder));

        s->presenter.showReleaseNotes();
        QCOMPARE(s->messageSpy.count(), 1);
        QCOMPARE(s->messageSpy.first().at(0).toInt(), int(Utils::SuccessLevel));
        QCOMPARE(s->messageSpy.first().at(1).toString(), QStringLiteral("Release Notes"));
        // The b element is kept, the line break becomes a br, and the img element is turned into
        // visible text, so showing the notes loads no picture.
        QCOMPARE(s->messageSpy.first().at(2).toString(),
                 QStringLiteral("<b>Faster</b> start<br>fixed&lt;img "
                                "src=&quot;http://127.0.0.1:1/x.png&quot;&gt;"));

        // The entry and the folder are waited for separately. With the registry empty, the second
        // call has nothing to show and the message count stays at 1.
        QTRY_VERIFY(s->registry.entries().isEmpty());
        QTRY_VERIFY(!QFileInfo::exists(folder));
        s->presenter.showReleaseNotes();
        QCOMPARE(s->messageSpy.count(), 1);
    }

    // Repeating a state sends no signal: two blocks give one change, and two unblocks bring the
    // total to 2.
    void blockUpdateTwice()
    {
        auto s = setup();
        QSignalSpy changes(&s->presenter, &QuillanePresenter::isUpdateBlockedChanged);
        s->presenter.blockUpdate();
        s->presenter.blockUpdate();
        QCOMPARE(changes.count(), 1);
        QVERIFY(s->presenter.isUpdateBlocked());
        s->presenter.unblockUpdate();
        s->presenter.unblockUpdate();
        QCOMPARE(changes.count(), 2);
        QVERIFY(!s->presenter.isUpdateBlocked());
    }
};

// Written out instead of QTEST_MAIN because the tests need the program's own Application, which is
// handed to the test object.
int main(int argc, char** argv)
{
    // The single-instance key of a test program is its own.
    QCoreApplication::setApplicationName(QStringLiteral("tst_app_quillanepresenter"));
    App::Application app(argc, argv);
    App::registerQmlTypes();
    // Registers the resource by hand, as Qt requires for resources in a static library, where the
    // linker may otherwise leave them out.
    Q_INIT_RESOURCE(l10n);
    tst_QuillanePresenter test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quillanepresenter.moc"

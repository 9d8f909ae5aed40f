// One user's way through the project side, driven as the views drive it: the presenter's
// invokables over the real creator, task manager, registries and the developer-service
// stand-in. The steps run in order and build on each other.

#include "app/project/PendingRequests.h"
#include "app/project/ProjectCreator.h"
#include "app/project/ProjectPresenter.h"
#include "app/project/private/ProjectModel.h"
#include "app/project/projectshell.h"
#include "app/settings/AppSettings.h"
#include "app/settings/SettingsPresenter.h"
#include "creatorsession.h"
#include "fixtureprograms.h"
#include "fixturesdk.h"
#include "fs/paths.h"
#include "notify/messagenotifyservice.h"
#include "project/core/projectfile.h"
#include "project/private/sdklayout.h"
#include "project/projectmanager.h"
#include "project/projectrunner.h"
#include "testsupport/devservice.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/projectside.h"
#include "testsupport/restclient.h"
#include "testsupport/tinyvolume.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>

using App::ProjectCreator;
using App::ProjectPresenter;
using App::Private::ProjectModel;

namespace {

// What lives for one run of the program on top of the session's services: the creator, the
// cards and the presenter, wired as the shell wires them.
struct Front : TestSupport::ProjectViews
{
    // Members are built in declaration order, whatever order this list is in, and the presenter
    // takes the addresses of creator and settings, so it has to stay the last of the three. The
    // messages and model it is given come from the base struct, which is complete before any
    // member here is built.
    Front(CreatorTest::Session& session, Pr::ProjectManager* projects, Pr::ProjectRunner* runner,
          Cf::AppSettings* appSettings)
        : creator(&session.manager, &session.factory)
        , settings(session.inst.fs.get(), appSettings, session.registries.provider.get())
        , presenter(projects, session.registries.provider.get(), &session.sdkProvider,
                    &session.manager, &creator, runner, session.inst.fs.get(),
                    session.inst.config.get(), &settings, &messages, &model)
    {
        // Done in the body because both ends of the connection must exist first.
        App::Private::connectProjectPresenter(creator, presenter, {});
    }

    ProjectCreator creator;
    App::SettingsPresenter settings;
    ProjectPresenter presenter;
};

// The task type of every finished operation of `spy` (ProjectPresenter::taskFinished) for `id`.
bool finishedWith(const QSignalSpy& spy, const QString& id, Pr::TaskType type)
{
    // Both the id and the type have to match in the same signal. A backup followed by a
    // configuration emits two signals for one id, so asking for Configure stays false while only
    // the Backup one has arrived.
    for (const QList<QVariant>& arguments : spy) {
        if (arguments.at(0).toString() == id
            && arguments.at(1).value<Pr::ProjectTaskData>().type == type)
            return true;
    }
    return false;
}

} // namespace

// The ids in created_, imported_ and windowsMade_ carry the state from step to step. A step that
// fails before setting its id leaves it empty, and the later steps that need it check for that
// first. A step run alone from the command line therefore fails at that check instead of working
// on no project.
class tst_ProjectPresenterRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Qt Test calls these slots in the order they are declared, so moving a line here changes the
    // test. The removal step expects the three projects of the earlier steps, and the full-disk
    // step starts from the empty card list that the removal leaves.
    void createFromInstalledSdk();
    void run();
    void configureToNewerSdkWithBackup();
    void importTwice();
    void importWindowsMadeAndUpgradeAcrossSignOut();
    void removeAllAndAllButData();
    void fullDiskFailsCreationAndConfiguration();

private:
    // Needs session_, so it can be used only between its creation in initTestCase and its reset in
    // cleanupTestCase.
    QString path(const QString& relative) const { return session_->inst.path(relative); }
    // A local SDK build with what projects are made and migrated with: engine libraries, the
    // CMake IDE template, a packer and a script runner that write down how they were started.
    Pr::Sdk addSdk(const QString& folder, const QString& version, quint16 internal);
    QString recordFile(const QString& name);
    void startFront();
    void stopFront();

    // Declared first and so destroyed last: the temporary home outlives everything below that may
    // keep files in it.
    QTemporaryDir home_;
    TestSupport::RestClient client_ { QUrl(), TestSupport::RestClient::NoBan };
    // From here to front_ each object is handed raw pointers to ones declared above it, so the
    // order of declaration is also the order of construction, and teardown has to run the other
    // way.
    std::unique_ptr<CreatorTest::Session> session_;
    std::unique_ptr<Pr::ProjectManager> projects_;
    std::unique_ptr<Cf::AppSettings> appSettings_;
    std::unique_ptr<Pr::ProjectRunner> runner_;
    std::unique_ptr<Front> front_;
    // The SDK the projects start on, 2.21.0, and the one they are configured to, 2.22.0. Both are
    // filled once in initTestCase and stay registered for all steps.
    Pr::Sdk older_;
    Pr::Sdk newer_;
    QString created_; // the project made in the first step
    QString imported_; // the project imported twice
    QString windowsMade_;
};

void tst_ProjectPresenterRoad::initTestCase()
{
    // Has to precede anything that looks up a path under the home folder, such as the pending file
    // removed a few lines down.
    QVERIFY(TestSupport::isolateHome(home_));
    // A skip in initTestCase skips the whole class, so no step runs without the service.
    // cleanupTestCase is still called, and resetting the empty pointers there does nothing.
    if (!TestSupport::devServiceAvailable())
        QSKIP("the developer-service stand-in is not there");
    // The client must be running before its service is padded and before the session is given its
    // REST access.
    QVERIFY(client_.start());
    QFile::remove(App::Private::pendingRequestsFilePath());
    // Large enough to hold a download part-way; padded before the catalogue, which gives the
    // archive's size, is read.
    client_.service().setArchiveSize(QString::fromLatin1(CreatorTest::servedSdk), 100000);

    // The session has to exist before addSdk, which resolves its folders through path() and
    // registers the builds in the session's registry.
    session_ = std::make_unique<CreatorTest::Session>(3300, client_.rest());
    QVERIFY(session_->fetch());
    // The internal versions rise with the public ones: 57 for the 2.20.1 of the Windows-made
    // project further down, 58 for 2.21.0 and 59 for 2.22.0. The number also goes into the
    // internal id, so this build becomes sdk_road_58_bin_linux.
    older_ = addSdk(QStringLiteral("sdks/older"), QStringLiteral("2.21.0"), 58);
    newer_ = addSdk(QStringLiteral("sdks/newer"), QStringLiteral("2.22.0"), 59);
    // addSdk has no other way to report a failure than a default Sdk, whose id is empty. Without
    // this check the first creation would fail for a reason far from the cause.
    QVERIFY(!older_.id.isEmpty() && !newer_.id.isEmpty());

    // The runner takes pointers to both the manager and the settings, so it comes third, and
    // startFront, which needs all three, comes last.
    projects_ = Pr::createProjectManager(session_->inst.fs.get(), &session_->settings);
    appSettings_ = std::make_unique<Cf::AppSettings>(session_->inst.config.get());
    runner_ = std::make_unique<Pr::ProjectRunner>(session_->inst.fs.get(), projects_.get(),
                                                  session_->registries.provider.get(),
                                                  appSettings_.get());
    startFront();
}

void tst_ProjectPresenterRoad::cleanupTestCase()
{
    // The variable belongs to the whole process and is inherited by every program started from it,
    // so it is taken back before the teardown.
    qunsetenv(FixtureSdk::recordVariable().constData());
    // The reverse of the construction order: each object goes before those it points to.
    front_.reset();
    runner_.reset();
    appSettings_.reset();
    projects_.reset();
    session_.reset();
}

// Builds the SDK on disk first and registers it last, so the registry sees a complete folder. Any
// failure on the way returns a default Sdk.
Pr::Sdk tst_ProjectPresenterRoad::addSdk(const QString& folder, const QString& version,
                                         quint16 internal)
{
    FixtureSdk::Options options;
    options.internalVersion = internal;
    options.version = version;
    options.internalId = QStringLiteral("sdk_road_%1_bin_linux").arg(internal);
    options.engineLibraries = true;
    options.templates = { Pr::AppTemplate::Empty };
    options.ideFolders = { Pr::AppApi::Cpp_CMake };
    options.ideTemplateFiles = true;
    // Whatever else a creation copies is there too: its steps all succeed.
    options.lib = true;
    options.copiedContent = true;
    // The build also tells where the packer and the script runner belong: packerPath and
    // scriptToolPath work from the returned Sdk, so these two can only be written afterwards.
    const std::optional<Pr::Sdk> built = FixtureSdk::build(path(folder), options);
    if (!built)
        return {};
    const QString root = path(folder);
    // The script runner's only effect is to write this word to its output. The configuration step
    // later looks for it in both migration logs, so the two texts have to be changed together.
    FixtureSdk::ScriptRunnerScript script;
    script.writes = { { FixtureSdk::ScriptRunnerScript::Out, "upgraded\n", QString() } };
    // The chain stops at the first write that fails, and ok then keeps the half-made SDK out of
    // the registry. The 2.22 folders carry the version of newer_ and are written into both SDKs.
    const bool ok = FixtureSdk::writePacker(Pr::Private::packerPath(*built), {})
        && FixtureSdk::writeScriptRunner(Pr::Private::scriptToolPath(*built), script)
        && TestSupport::writeFile(root + QStringLiteral("/utils/upgrade/2.22/x.cvn"), "up")
        && TestSupport::writeFile(root + QStringLiteral("/utils/upgrade_project/2.22/meta.xml"),
                                  "<meta/>");
    if (!ok)
        return {};
    // The registry chooses the id, so the Sdk is read back through the provider rather than
    // returned as built. What the callers hold is then the registered one, with the id that
    // configurations refer to.
    const QByteArray id = session_->registries.sdks->add(root).value_or(QByteArray());
    return session_->registries.provider->getSdk(QString::fromLatin1(id)).value_or(Pr::Sdk());
}

QString tst_ProjectPresenterRoad::recordFile(const QString& name)
{
    // For run.txt this is records/run.txt under the installation's folder. The folder is made here
    // because nothing else creates it.
    const QString file = path(QStringLiteral("records/") + name);
    QDir().mkpath(Fs::parentPath(file));
    // A record left from an earlier start would satisfy the waiting reader at once, before the new
    // program has written anything.
    QFile::remove(file);
    // A child process gets the environment as it is when it starts, so this has to be called
    // before the program is run. The variable holds one path, and a second call redirects the
    // programs started after it.
    qputenv(FixtureSdk::recordVariable().constData(), QFile::encodeName(file));
    return file;
}

// A sign-in: the cards are filled from the registered projects and the pending work is taken up.
void tst_ProjectPresenterRoad::startFront()
{
    // The front exists before the projects are initialised, so the views are already there when
    // the registered projects come in. The pending requests come last, because an unfinished
    // upgrade names its project by id.
    front_ = std::make_unique<Front>(*session_, projects_.get(), runner_.get(), appSettings_.get());
    QVERIFY(projects_->init());
    App::Private::loadPendingRequests(&front_->creator, *projects_, *session_->registries.provider,
                                      App::Private::pendingRequestsFilePath());
}

// A sign-out and the end of the program: the unfinished work goes to the pending file, the
// queue is emptied and the project side goes with the session.
void tst_ProjectPresenterRoad::stopFront()
{
    // Saved while the creator still holds its requests; cancelling the downloads or destroying the
    // front first could leave nothing to write. The file written here is the one startFront reads.
    QVERIFY(App::Private::savePendingRequests(App::Private::pendingRequestsOf(front_->creator),
                                              App::Private::pendingRequestsFilePath()));
    // The ids are collected before the first cancel, so no task pointer is touched once tasks
    // begin to leave the queue. A cancelled task need not be gone when this returns, which is why
    // the caller waits for the queue to empty.
    QList<QByteArray> ids;
    for (const Pk::Task* task : session_->sdkService.queue())
        ids << task->id();
    for (const QByteArray& id : qAsConst(ids))
        session_->sdkService.cancel(id);
    // The manager is closed while the front that shows its projects is still alive, the mirror of
    // startFront. The manager object itself stays and is initialised again at the next sign-in.
    projects_->deinit();
    front_.reset();
}

void tst_ProjectPresenterRoad::createFromInstalledSdk()
{
    // For a creation, path is the parent folder: Projects here gives a project in a folder of its
    // own below it. A configuration takes the project's own folder instead, as the later steps
    // show.
    Pr::Config config = front_->presenter.createConfig();
    config.name = QStringLiteral("Road");
    config.path = path(QStringLiteral("Projects"));
    config.sdkId = older_.id.toUtf8();
    config.sdkName = older_.name;
    config.sdkVersion = older_.version;
    config.appApi = Pr::AppApi::Cpp_CMake;
    config.appTemplates = { Pr::AppTemplate::Empty };
    config.precision = Pr::Precision::Float;
    // An empty result means that nothing in the configuration was objected to.
    QVERIFY(front_->presenter.validateProject(config).isEmpty());

    // Both spies are set before the call because taskStarted is emitted inside it: its count is
    // checked right after, with no event loop in between. The id it carries stays the project's id
    // for the rest of the test.
    QSignalSpy started(&front_->presenter, &ProjectPresenter::taskStarted);
    QSignalSpy finished(&front_->presenter, &ProjectPresenter::taskFinished);
    front_->presenter.createNewProjectTask(config);
    QCOMPARE(started.size(), 1);
    created_ = started.first().at(0).toString();
    // The card is there while the creation runs, as a task card.
    QCOMPARE(front_->idOf(QStringLiteral("Road")), created_);
    QVERIFY(!front_->cards().contains(QStringLiteral("project:Road")));
    // Row 0 is the only card at this point, so it must be the running creation.
    QCOMPARE(front_->model.index(0, 0).data(ProjectModel::TaskNameRole).toString(),
             QStringLiteral("Creating Project"));

    // Ends on the first finished task of any kind; the next line then checks that it was this
    // project's creation.
    QVERIFY(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 120000));
    QVERIFY(finishedWith(finished, created_, Pr::TaskType::Create));
    // The message may be built even when the check passes, hence value(0), which gives a default
    // entry on an empty list where first() would not be allowed.
    QVERIFY2(front_->shown.isEmpty(), qPrintable(front_->shown.value(0).text));
    // The task card may turn into a project card a little after taskFinished, so this retries
    // instead of comparing once.
    QTRY_COMPARE(front_->cards(), QStringList { QStringLiteral("project:Road") });
    const Pr::Project project = front_->presenter.getProject(created_);
    QCOMPARE(project.osSdk(Utils::Linux).sdk.id, older_.id);
    QVERIFY(QFileInfo(Fs::join(front_->presenter.getProjectPath(created_),
                               QStringLiteral("Road.project")))
                .isFile());
}

void tst_ProjectPresenterRoad::run()
{
    QVERIFY(!created_.isEmpty());
    const QString program
        = Fs::join(front_->presenter.getProjectPath(created_), QStringLiteral("bin/Road_x64d"));
    QVERIFY(FixtureSdk::writeStandInProgram(program));
    const QString record = recordFile(QStringLiteral("run.txt"));

    Pr::RunSettings settings;
    settings.debug = true;
    settings.args = QStringLiteral("-road 1");
    front_->presenter.runProject(created_, settings, true);

    // The lambda both polls and keeps the result: each try assigns started, and the wait ends with
    // the first record that can be read, or after 20 seconds.
    std::optional<FixtureSdk::StandInRecord> started;
    QVERIFY2(
        QTest::qWaitFor(
            [&] { return (started = FixtureSdk::readStandInRecord(record)).has_value(); }, 20000),
        "the project's program was not started");
    QCOMPARE(started->program, program);
    // The settings hold one string, "-road 1", and the program must receive it as two arguments.
    // indexOf gives -1 when the option is missing, and option >= 0 stops the check before argument
    // 0 could be taken for its value.
    const int option = started->arguments.indexOf(QStringLiteral("-road"));
    QVERIFY2(option >= 0 && started->arguments.value(option + 1) == QStringLiteral("1"),
             qPrintable(started->arguments.join(QLatin1Char('|'))));
    QVERIFY(front_->presenter.getProject(created_).runSettings.has_value());
    QVERIFY(front_->shown.isEmpty());
}

void tst_ProjectPresenterRoad::configureToNewerSdkWithBackup()
{
    QVERIFY(!created_.isEmpty());
    const QString folder = front_->presenter.getProjectPath(created_);
    // Written before the backup starts, so the same file can prove two things: that it was copied
    // to the backup and that the migration left it alone.
    QVERIFY(TestSupport::writeFile(Fs::join(folder, QStringLiteral("data/mine.txt")), "mine"));

    Pr::Config config = front_->presenter.createConfig();
    const Pr::Project project = front_->presenter.getProject(created_);
    config.name = project.settings.name;
    // The project's own folder, not its parent as in a creation.
    config.path = folder;
    config.sdkId = newer_.id.toUtf8();
    config.sdkName = newer_.name;
    config.sdkVersion = newer_.version;
    config.appApi = Pr::AppApi::Cpp_CMake;
    config.precision = Pr::Precision::Float;
    const QString backup = path(QStringLiteral("Backups/Road"));

    QSignalSpy finished(&front_->presenter, &ProjectPresenter::taskFinished);
    QSignalSpy problems(&front_->presenter, &ProjectPresenter::migrationProblemsFound);
    // Taken from the task manager, since the report with its errors is the second argument of this
    // signal.
    QSignalSpy migration(&session_->manager, &Pr::ProjectTaskManager::migrationFinished);
    // One call runs two tasks under the same id, first the backup and then the configuration. The
    // wait is for Configure, as stopping at the first finished signal would look at the project
    // before its migration.
    front_->presenter.createBackupProjectTask(
        created_, config, true, Pr::MigrationFlags::Content | Pr::MigrationFlags::Source, backup);
    QVERIFY(QTest::qWaitFor(
        [&] { return finishedWith(finished, created_, Pr::TaskType::Configure); }, 120000));
    QVERIFY(finishedWith(finished, created_, Pr::TaskType::Backup));
    QVERIFY2(front_->shown.isEmpty(), qPrintable(front_->shown.value(0).text));

    // The backup holds the project as it was, the project is on the newer SDK, migrated by the
    // SDK's script runner, and the user's file stayed.
    QVERIFY(QFileInfo(Fs::join(backup, QStringLiteral("Road.project"))).isFile());
    QCOMPARE(TestSupport::fileContents(Fs::join(backup, QStringLiteral("data/mine.txt"))),
             QByteArray("mine"));
    QVERIFY(projects_->reload(created_));
    QCOMPARE(front_->presenter.getProject(created_).osSdk(Utils::Linux).sdk.id, newer_.id);
    QCOMPARE(TestSupport::fileContents(Fs::join(folder, QStringLiteral("data/mine.txt"))),
             QByteArray("mine"));
    // Source and content are both migrated but give a single report. The two log files checked
    // below tell them apart.
    QCOMPARE(migration.size(), 1);
    const auto report = migration.first().at(1).value<Pr::MigrationReport>();
    QVERIFY2(!report.failed, qPrintable(report.errors.join(QLatin1Char('\n'))));
    // Both upgrades went through the SDK's script runner: their logs hold what it wrote.
    for (const char* log : { "source_migration.log", "content_migration.log" }) {
        const QByteArray text = TestSupport::fileContents(Fs::join(folder, QLatin1String(log)));
        QVERIFY2(text.contains("upgraded"), log);
    }
    // With no signal recorded, value(0).value(1) is an invalid variant and becomes an empty list,
    // so the message can be built in either case.
    QVERIFY2(problems.isEmpty(),
             qPrintable(problems.value(0).value(1).toStringList().join(QLatin1Char('\n'))));
    QTRY_COMPARE(front_->cards(), QStringList { QStringLiteral("project:Road") });
}

void tst_ProjectPresenterRoad::importTwice()
{
    // Written by hand with a fixed id, so the test can tell that an import keeps the id from the
    // file. Its SDK is the registered older_, which leaves nothing to download.
    Pr::Project project;
    project.id = QStringLiteral("id-imported");
    project.settings.name = QStringLiteral("Brought");
    project.settings.defaultWorld = project.settings.name;
    project.settings.precision = Pr::Precision::Float;
    project.settings.osApis[Utils::Linux] = Pr::AppApi::Cpp_CMake;
    project.osSdk(Utils::Linux).sdk = older_;
    const QString file = path(QStringLiteral("Elsewhere/Brought/Brought.project"));
    QVERIFY(TestSupport::writeFile(file,
                                   QJsonDocument(Pr::toJson(project, {}, Utils::Linux)).toJson()));

    // The import has its result when it returns: the card can be looked up by name straight away.
    front_->presenter.import(QUrl::fromLocalFile(file));
    QVERIFY2(front_->shown.isEmpty(), qPrintable(front_->shown.value(0).text));
    imported_ = front_->idOf(QStringLiteral("Brought"));
    QCOMPARE(imported_, project.id);
    QTRY_COMPARE(front_->model.rowCount(), 2);

    // The same file brings the same id, so the second import must end in one message and leave the
    // count at 2.
    front_->presenter.import(QUrl::fromLocalFile(file));
    QCOMPARE(front_->shown.size(), 1);
    QVERIFY2(front_->shown.first().text.contains(QStringLiteral("this project is already added")),
             qPrintable(front_->shown.first().text));
    QCOMPARE(front_->model.rowCount(), 2);
    // The front is shared with the next step, which expects no message to have been shown.
    front_->shown.clear();
}

void tst_ProjectPresenterRoad::importWindowsMadeAndUpgradeAcrossSignOut()
{
    // A project made on Windows with the SDK whose Linux build the stand-in serves.
    Pr::Project project;
    // Only the Windows side is filled in. Without an SDK for Linux the project counts as foreign
    // here, and that is what opens the way to the upgrade.
    project.id = QStringLiteral("id-windows-made");
    project.settings.name = QStringLiteral("Harbour");
    project.settings.defaultWorld = project.settings.name;
    project.settings.osApis[Utils::Win] = Pr::AppApi::Cpp_Vs2015;
    Pr::Sdk windowsSdk;
    windowsSdk.id = QStringLiteral("sdk_caldrin_bin_windows-2.20.1");
    windowsSdk.name = QStringLiteral("Caldrin");
    windowsSdk.version = QStringLiteral("2.20.1");
    windowsSdk.edition = Pr::Edition::Caldrin;
    windowsSdk.type = Pr::SdkType::Bin;
    windowsSdk.internalVersion = 57;
    project.osSdk(Utils::Win).sdk = windowsSdk;
    const QString file = path(QStringLiteral("FromWindows/Harbour/Harbour.project"));
    QVERIFY(
        TestSupport::writeFile(file, QJsonDocument(Pr::toJson(project, {}, Utils::Win)).toJson()));

    // The import may already emit this signal, so the check after showCrossOsDialogIfNeeded looks
    // at the last one.
    QSignalSpy foreign(&front_->presenter, &ProjectPresenter::foreignOsDetected);
    front_->presenter.import(QUrl::fromLocalFile(file));
    QVERIFY2(front_->shown.isEmpty(), qPrintable(front_->shown.value(0).text));
    windowsMade_ = front_->idOf(QStringLiteral("Harbour"));
    QCOMPARE(windowsMade_, project.id);
    front_->presenter.showCrossOsDialogIfNeeded(windowsMade_);
    QVERIFY(!foreign.isEmpty());
    QCOMPARE(foreign.last(), (QList<QVariant> { windowsMade_, QStringLiteral("windows") }));
    // Found but not installed is the state the step needs: a Linux build of 2.20.1 is on offer and
    // still has to be downloaded.
    const Pr::CrossOsSdkInfo info = front_->presenter.crossOsUpgradeSdkInfo(windowsMade_);
    QVERIFY(info.found);
    QVERIFY(!info.installed);
    QCOMPARE(info.version, QStringLiteral("2.20.1"));

    // The download stops part-way until the fault is lifted.
    client_.service().fault(
        QJsonObject { { "stallAfter", 1000 }, { "paths", QJsonArray { "/downloadSdk" } } });
    QSignalSpy started(&front_->presenter, &ProjectPresenter::taskStarted);
    front_->presenter.createCrossOsUpgradeTask(windowsMade_, front_->presenter.createConfig());
    QVERIFY2(front_->shown.isEmpty(), qPrintable(front_->shown.value(0).text));
    QVERIFY(front_->creator.isBeingCreated(windowsMade_));
    // The upgrade first has to fetch the SDK. Signing out before the download is in the queue
    // would not test an interrupted one.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const auto queue = session_->sdkService.queue();
            return !queue.isEmpty() && queue.first()->id() == CreatorTest::servedSdk;
        },
        20000));

    // Signing out mid-download: the pending file holds the upgrade.
    stopFront();
    // Cancelling finishes in the event loop. The old download has to be gone before the restart
    // queues the same SDK again.
    QVERIFY(QTest::qWaitFor([&] { return session_->sdkService.queue().isEmpty(); }, 30000));
    const QString pending = App::Private::pendingRequestsFilePath();
    QFile device(pending);
    QVERIFY(device.open(QIODevice::ReadOnly));
    // Read before startFront, which uses the file up: the check after the sign-in expects it to be
    // gone.
    const std::optional<App::Private::PendingRequests> held
        = App::Private::readPendingRequests(&device);
    device.close();
    QVERIFY(held);
    QCOMPARE(held->crossOs.size(), 1);
    QCOMPARE(held->crossOs.first().config.id, windowsMade_);
    // The interrupted download must not have left a registered SDK, or the upgrade after the
    // restart would have nothing left to prove.
    QVERIFY(!session_->registries.sdks->contains(CreatorTest::servedSdk));

    // A restart and a sign-in with the service healthy again: the upgrade finishes.
    client_.service().reset();
    // The fault is lifted first, because loading the pending requests starts the download again.
    // front_ is a new object from here on, and the spies made above watched the old presenter, so
    // a new one is needed.
    startFront();
    QVERIFY(!QFileInfo::exists(pending));
    QSignalSpy finished(&front_->presenter, &ProjectPresenter::taskFinished);
    QVERIFY(front_->creator.isBeingCreated(windowsMade_));
    QVERIFY(QTest::qWaitFor(
        [&] { return finishedWith(finished, windowsMade_, Pr::TaskType::CrossOsUpgrade); },
        120000));
    QVERIFY2(front_->shown.isEmpty(), qPrintable(front_->shown.value(0).text));
    QVERIFY(session_->registries.sdks->contains(CreatorTest::servedSdk));
    QVERIFY(projects_->reload(windowsMade_));
    const Pr::Project upgraded = front_->presenter.getProject(windowsMade_);
    // The upgrade adds the Linux SDK beside the Windows one, which keeps its id, so the project
    // can still be opened on both systems.
    QCOMPARE(upgraded.osSdk(Utils::Linux).sdk.id, QString::fromLatin1(CreatorTest::servedSdk));
    QCOMPARE(upgraded.osSdk(Utils::Win).sdk.id, windowsSdk.id);
    // Road, Brought and Harbour.
    QTRY_COMPARE(front_->model.rowCount(), 3);
}

void tst_ProjectPresenterRoad::removeAllAndAllButData()
{
    QVERIFY(!created_.isEmpty() && !imported_.isEmpty() && !windowsMade_.isEmpty());
    // The folders are asked for now, since the presenter can no longer give them once the projects
    // are removed.
    const QString kept = front_->presenter.getProjectPath(created_);
    const QString gone = front_->presenter.getProjectPath(windowsMade_);
    // Makes sure the file is there beforehand, so that finding it afterwards says something about
    // the removal.
    QVERIFY(QFileInfo(Fs::join(kept, QStringLiteral("data/mine.txt"))).isFile());

    QSignalSpy finished(&front_->presenter, &ProjectPresenter::taskFinished);
    // The three removals are started without waiting in between, and the step waits only for the
    // last card to go.
    front_->presenter.createRemoveProjectExceptDataTask(created_);
    front_->presenter.createRemoveProjectTask(windowsMade_);
    front_->presenter.createRemoveProjectTask(imported_);
    QVERIFY(QTest::qWaitFor([&] { return front_->model.rowCount() == 0; }, 60000));
    QVERIFY2(front_->shown.isEmpty(), qPrintable(front_->shown.value(0).text));

    QCOMPARE(TestSupport::fileContents(Fs::join(kept, QStringLiteral("data/mine.txt"))),
             QByteArray("mine"));
    // What the program put there went with the project.
    QVERIFY(!QFileInfo::exists(Fs::join(kept, QStringLiteral("bin/libCorvane_x64d.so"))));
    // A full removal deletes the folder itself. That holds for the imported project too, although
    // its folder lies outside Projects and was not made by a creation.
    QVERIFY(!QFileInfo::exists(gone));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("Elsewhere/Brought"))));
    QVERIFY(!projects_->get(created_) && !projects_->get(windowsMade_)
            && !projects_->get(imported_));
}

// A project made on a small disk, which then fills up: its configuration and a second creation
// there fail with the reason, the project file stays as it was and nothing is logged as done.
void tst_ProjectPresenterRoad::fullDiskFailsCreationAndConfiguration()
{
    const QString disk = path(QStringLiteral("Tight"));
    // Declared before the spies and the log capture, so it is destroyed after them, at the end of
    // the step.
    TestSupport::TinyVolume volume(disk, "8m");
    if (!volume.isMounted())
        QSKIP("cannot mount a small tmpfs here (needs root and mount rights)");

    // The path is the disk itself, which suits a creation. The configuration below reuses this and
    // then sets the path to the project's folder.
    const auto configFor = [&](const QString& name, const Pr::Sdk& sdk) {
        Pr::Config config = front_->presenter.createConfig();
        config.name = name;
        config.path = disk;
        config.sdkId = sdk.id.toUtf8();
        config.sdkName = sdk.name;
        config.sdkVersion = sdk.version;
        config.appApi = Pr::AppApi::Cpp_CMake;
        config.appTemplates = { Pr::AppTemplate::Empty };
        config.precision = Pr::Precision::Float;
        return config;
    };
    QSignalSpy started(&front_->presenter, &ProjectPresenter::taskStarted);
    QSignalSpy finished(&front_->presenter, &ProjectPresenter::taskFinished);
    QSignalSpy failed(&front_->presenter, &ProjectPresenter::taskFailed);
    front_->presenter.createNewProjectTask(configFor(QStringLiteral("Snug"), older_));
    QVERIFY(!started.isEmpty());
    // The spy collects both creations of this step, so the newest entry is the one just started.
    const QString snug = started.last().at(0).toString();
    QVERIFY(QTest::qWaitFor([&] { return finishedWith(finished, snug, Pr::TaskType::Create); },
                            120000));
    QVERIFY2(front_->shown.isEmpty(), qPrintable(front_->shown.value(0).text));
    const QString file = Fs::join(disk, QStringLiteral("Snug/Snug.project"));
    // The exact bytes are kept, to show later that the failed configuration neither truncated nor
    // rewrote the file.
    const QByteArray before = TestSupport::fileContents(file);
    QVERIFY(!before.isEmpty());
    QVERIFY(volume.fill());
    // Drops the successful creation of Snug. onlyFailure rejects a finished Create for the id as
    // well as a Configure, and would otherwise trip over this one.
    finished.clear();

    // Started only after the disk is full, so the successful creation's lines are not among those
    // checked at the end.
    TestSupport::LogCapture lines(
        [](const TestSupport::LogCapture::Line& line) {
            return line.category == QLatin1String("Project");
        },
        TestSupport::LogCapture::PassEverything);
    // Waits for the failure of this id, then checks that no success was reported for it and that
    // the last message names both the operation and the reason. failed is never cleared, which
    // does no harm because the two calls use different ids.
    const auto onlyFailure = [&](const QString& id, const QString& expected) {
        QVERIFY(QTest::qWaitFor(
            [&] {
                return std::any_of(failed.cbegin(), failed.cend(), [&](const QList<QVariant>& f) {
                    return f.at(0).toString() == id;
                });
            },
            120000));
        QVERIFY2(!finishedWith(finished, id, Pr::TaskType::Create)
                     && !finishedWith(finished, id, Pr::TaskType::Configure),
                 "a failed operation was reported as done");
        QVERIFY(!front_->shown.isEmpty());
        QVERIFY2(front_->shown.last().text.contains(expected),
                 qPrintable(front_->shown.last().text));
        QVERIFY2(front_->shown.last().text.contains(QStringLiteral("the disk is full")),
                 qPrintable(front_->shown.last().text));
    };

    // The configuration to the newer SDK cannot write the project file.
    Pr::Config upgrade = configFor(QStringLiteral("Snug"), newer_);
    upgrade.path = Fs::join(disk, QStringLiteral("Snug"));
    front_->presenter.createConfigureProjectTask(snug, upgrade);
    onlyFailure(snug, QStringLiteral("could not be configured"));
    QCOMPARE(TestSupport::fileContents(file), before);
    // The task card gives way to the project card again after the failure, possibly a moment
    // later.
    QTRY_VERIFY(front_->cards().contains(QStringLiteral("project:Snug")));
    QCOMPARE(front_->presenter.getProject(snug).osSdk(Utils::Linux).sdk.id, older_.id);

    // A creation on the full disk leaves no empty project file and no project.
    front_->shown.clear();
    front_->presenter.createNewProjectTask(configFor(QStringLiteral("Second"), older_));
    const QString second = started.last().at(0).toString();
    // Shows that last() is the new creation and not still the entry of Snug, without which the
    // wait below would match the earlier failure.
    QVERIFY(second != snug);
    onlyFailure(second, QStringLiteral("could not be created"));
    QVERIFY2(!QFileInfo::exists(Fs::join(disk, QStringLiteral("Second/Second.project"))),
             "a project file was left on the full disk");
    QVERIFY(!front_->cards().contains(QStringLiteral("project:Second")));

    // Covers both failed operations, as the capture has been running since the disk was filled. An
    // info line with this beginning would announce an operation as done.
    for (const QString& text : lines.texts(QtInfoMsg))
        QVERIFY2(!text.startsWith(QStringLiteral("Project is ")), qPrintable(text));

    // The projects go before the disk does.
    front_->presenter.createRemoveProjectTask(snug);
    QTRY_VERIFY_WITH_TIMEOUT(!front_->cards().contains(QStringLiteral("project:Snug")), 60000);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included after it.
QTEST_MAIN(tst_ProjectPresenterRoad)
#include "tst_projectpresenterroad.moc"

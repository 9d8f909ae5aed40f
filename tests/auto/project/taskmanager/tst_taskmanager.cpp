/*
 * Drives ProjectTaskManager through creation, configuration, backup, removal and cancelling of
 * projects on a real folder tree with a fixture SDK built for the test. A typical test connects a
 * TaskSignals recorder, starts an operation, waits in waitEnd() until the recorder has seen the
 * end for that project id, then compares the recorded "signal|id" lines, the files on disk and the
 * captured log. The recorder has to exist before the operation starts, because start and refusal
 * are signalled before the starting call returns. init() and cleanup() give each test function and
 * data row its own workspace, registries, SDK and manager, so no project or running operation
 * carries over.
 */
#include "fixturecontent.h"
#include "fixtureregistries.h"
#include "fixturesdk.h"
#include "fs/paths.h"
#include "project/core/filelist.h"
#include "project/core/types.h"
#include "project/packageprovider.h"
#include "project/projecttaskmanager.h"
#include "tasksignals.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/tinyvolume.h"
#include "testsupport/workspace.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Pr::ProjectTaskManager;

// QtTest runs the private slots in declaration order and treats a slot ending in _data as the row
// source of the slot it is named after. A new test has to be declared among these slots to be run
// at all.
class tst_TaskManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createRunsAndLogsFinish();
    void failedStepsFailTheCreation();
    void everyApiAndPrecisionIsCreatedWhole_data();
    void everyApiAndPrecisionIsCreatedWhole();
    void createForUnknownSdkIsRefused();
    void secondOperationForRunningIdIsRefused();
    void cancelCreate();
    void cancelWithoutOperationDoesNothing();
    void migrationSignals_data();
    void migrationSignals();
    void backup_data();
    void backup();
    void removeExceptData();
    void remove();
    void fullDiskFailsTheOperation_data();
    void fullDiskFailsTheOperation();

private:
    QString path(const QString& relative) const { return workspace_->path(relative); }
    Pr::Config config(const QString& id = QStringLiteral("p1")) const;
    Pr::Sdk addSdk(const QString& folder, const QString& version, quint16 internal);
    // A timeout is recorded as a failure, but QVERIFY returns from this helper alone, so the
    // calling test goes on to its own comparisons.
    void waitEnd(const FixtureSdk::TaskSignals& log, const QString& id);

    QTemporaryDir home_;
    // Declared in order of dependence: the registries use the workspace's file system and
    // configuration, and the manager uses that file system and the registries' provider.
    std::unique_ptr<TestSupport::Workspace> workspace_;
    std::unique_ptr<FixtureSdk::PackageRegistries> registries_;
    std::unique_ptr<ProjectTaskManager> manager_;
    // The SDK that config() refers to by id. init() fills it, so config() must not be called
    // earlier.
    Pr::Sdk sdk_;
};

void tst_TaskManager::initTestCase()
{
    // The home folder is redirected once, before any manager or registry exists. The temporary
    // folder is a member of the test object and so outlives every workspace.
    QVERIFY(TestSupport::isolateHome(home_));
}

void tst_TaskManager::init()
{
    workspace_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("taskmanager"));
    QVERIFY(workspace_->work.isValid());
    registries_ = std::make_unique<FixtureSdk::PackageRegistries>(workspace_->fs.get(),
                                                                  workspace_->config.get());
    // 2.21.0 is the version that the rows of migrationSignals_data() are chosen around. Changing
    // it here changes which of them count as an upgrade or a downgrade.
    sdk_ = addSdk(QStringLiteral("sdk58"), QStringLiteral("2.21.0"), 58);
    QVERIFY(!sdk_.id.isEmpty());
    manager_
        = std::make_unique<ProjectTaskManager>(workspace_->fs.get(), registries_->provider.get());
    // The test runs without a GUI application and so has no screen to ask; the size is given
    // explicitly.
    manager_->setSystemScreenSize(QSize(1920, 1080));
}

void tst_TaskManager::cleanup()
{
    // Users go before what they use: the manager was given raw pointers into the workspace and the
    // registries, and the registries were given raw pointers into the workspace. Another order
    // would leave those pointers dangling while their holders are still alive.
    manager_.reset();
    registries_.reset();
    workspace_.reset();
}

// Builds an SDK in the workspace, registers its folder and reads it back through the provider, so
// the result is what the manager will see too. A failure at any of these steps ends in a default
// Sdk with an empty id, which init() checks for. With internal 58 the internal id becomes
// "sdk_58".
Pr::Sdk tst_TaskManager::addSdk(const QString& folder, const QString& version, quint16 internal)
{
    FixtureSdk::Options options;
    options.internalVersion = internal;
    options.version = version;
    options.internalId = QStringLiteral("sdk_%1").arg(internal);
    // What a creation copies is there: its steps all succeed.
    if (!FixtureSdk::build(path(folder), FixtureSdk::withProjectContent(options)))
        return {};
    const QByteArray id = registries_->sdks->add(path(folder)).value_or(QByteArray());
    return registries_->provider->getSdk(QString::fromLatin1(id)).value_or(Pr::Sdk());
}

// The id also picks the folder: "p1" lives in projects/p1 of the workspace and "p2" in
// projects/p2, so two configs never share files. The name is "Car" for both, which is why the
// expected log lines name Car whatever the id.
Pr::Config tst_TaskManager::config(const QString& id) const
{
    Pr::Config config;
    config.id = id;
    config.name = QStringLiteral("Car");
    config.path = path(QStringLiteral("projects/") + id);
    config.sdkId = sdk_.id.toUtf8();
    config.appApi = Pr::AppApi::CvScript;
    config.appTemplates = { Pr::AppTemplate::Empty };
    return config;
}

void tst_TaskManager::waitEnd(const FixtureSdk::TaskSignals& log, const QString& id)
{
    // Waits up to 60 seconds while events are processed, which lets the manager's signals reach
    // the recorder. A cancelled operation counts as ended as well, as cancelCreate() relies on.
    QVERIFY(QTest::qWaitFor([&] { return log.ended(id); }, 60000));
}

void tst_TaskManager::createRunsAndLogsFinish()
{
    FixtureSdk::TaskSignals log(*manager_);
    TestSupport::LogCapture lines;
    const Pr::Config config = this->config();
    const QString file = Fs::join(config.path, QStringLiteral("Car.project"));
    QSignalSpy started(manager_.get(), &ProjectTaskManager::taskStarted);
    manager_->createNewProjectTask(config, file);
    // Checked without waiting: the start is announced from within the call itself. The second
    // signal argument carries the task data.
    QCOMPARE(started.size(), 1);
    const auto data = started.first().at(1).value<Pr::ProjectTaskData>();
    QCOMPARE(data.type, Pr::TaskType::Create);
    QCOMPARE(data.name, QStringLiteral("Car"));
    QCOMPARE(data.path, file);
    QVERIFY(data.cancellable);
    QVERIFY(data.config);
    // The data keeps the caller's config, not the plan's completed one.
    QCOMPARE(data.config->plugins, config.plugins);
    waitEnd(log, config.id);

    // The whole list is compared, so an additional recorded line, such as a failure between start
    // and finish, would fail the test as well.
    QCOMPARE(log.lines, QStringList({ "started|p1", "finished|p1" }));
    QVERIFY(!log.currents.isEmpty());
    QCOMPARE(log.progress.last(), QStringLiteral("p1|100/100"));
    QVERIFY(QFileInfo(file).isFile());
    const QStringList finish = lines.texts(QStringLiteral("Project"), QtInfoMsg)
                                   .filter(QRegularExpression(QStringLiteral("^Project is ")));
    // Otherwise the failed steps say why.
    QVERIFY2(finish.size() == 1, qPrintable(lines.texts().join(QLatin1Char('\n'))));
    // The path is escaped because it is put into a pattern, where a dot or another special
    // character would otherwise have a meaning of its own. The duration varies, so any number of
    // digits is accepted.
    QVERIFY2(
        QRegularExpression(QStringLiteral("^Project is created, name: Car, path: %1, took \\d+ ms$")
                               .arg(QRegularExpression::escape(config.path)))
            .match(finish.first())
            .hasMatch(),
        qPrintable(finish.first()));
    // A second operation may start once the first has ended.
    log.lines.clear();
    manager_->createRemoveProjectTask(config.id, config.name, config.path);
    waitEnd(log, config.id);
    QCOMPARE(log.lines, QStringList({ "started|p1", "finished|p1" }));
    QVERIFY(!QFileInfo::exists(config.path));
}

// A file of the SDK that a creation copies is gone: the copy step fails, the creation is told
// as failed with the reason, and no line says the project is created.
void tst_TaskManager::failedStepsFailTheCreation()
{
    FixtureSdk::TaskSignals log(*manager_);
    const Pr::Config made = config(QStringLiteral("p1"));
    manager_->createNewProjectTask(made, Fs::join(made.path, QStringLiteral("Car.project")));
    waitEnd(log, made.id);
    // A file the creation copied from the SDK, removed from the SDK.
    QString removed;
    // Finds the victim by result rather than by a fixed name: walks the files of the finished
    // project until one has a file name that also occurs somewhere in the SDK. Matching is by name
    // alone, as the folder layouts need not agree.
    QDirIterator copied(made.path, QDir::Files, QDirIterator::Subdirectories);
    while (removed.isEmpty() && copied.hasNext()) {
        const QString name = QFileInfo(copied.next()).fileName();
        QDirIterator inSdk(sdk_.path, { name }, QDir::Files, QDirIterator::Subdirectories);
        if (inSdk.hasNext())
            removed = inSdk.next();
    }
    QVERIFY2(!removed.isEmpty(), "the creation copied nothing from the SDK");
    QVERIFY(QFile::remove(removed));

    // A fresh id gives an empty target folder, so the files already copied for p1 cannot stand in
    // for the removed one.
    const Pr::Config config = this->config(QStringLiteral("p2"));
    QSignalSpy stepsFailed(manager_.get(), &ProjectTaskManager::stepsFailed);
    // Captured from here on, after p1 has ended. An earlier capture would hold p1's "Project is
    // created" line and break the check that no such line appears.
    TestSupport::LogCapture lines;
    manager_->createNewProjectTask(config, Fs::join(config.path, QStringLiteral("Car.project")));
    waitEnd(log, config.id);

    QCOMPARE(stepsFailed.size(), 1);
    QCOMPARE(stepsFailed.first().at(0).toString(), config.id);
    const QStringList reasons = stepsFailed.first().at(2).toStringList();
    QVERIFY(!reasons.isEmpty());
    // The third signal argument lists the reasons. The first must name the very file that was
    // removed, which ties the failure to the missing source and not to some other step.
    QVERIFY2(reasons.first().startsWith(QStringLiteral("Copying failed: "))
                 && reasons.first().contains(removed),
             qPrintable(reasons.join(QLatin1Char('\n'))));
    QVERIFY2(lines.texts(QStringLiteral("Project"), QtInfoMsg)
                 .filter(QRegularExpression(QStringLiteral("^Project is ")))
                 .isEmpty(),
             "a creation with failed steps was logged as created");
    const QStringList critical = lines.texts(QStringLiteral("Project"), QtCriticalMsg);
    // The failure is logged as one critical line for the creation as a whole. Its fixed start is
    // compared, and the reason after the path is left open.
    QCOMPARE(critical.size(), 1);
    QVERIFY2(
        critical.first().startsWith(
            QStringLiteral("Project could not be created, name: Car, path: %1: ").arg(config.path)),
        qPrintable(critical.first()));
}

void tst_TaskManager::everyApiAndPrecisionIsCreatedWhole_data()
{
    QTest::addColumn<Pr::AppApi>("api");
    QTest::addColumn<Pr::Precision>("precision");
    const QMetaEnum apis = QMetaEnum::fromType<Pr::AppApi>();
    for (int i = 0; i < apis.keyCount(); ++i) {
        const auto api = Pr::AppApi(apis.value(i));
        // The host's single APIs, each once: the groups and the default share their values.
        const char* key = apis.valueToKey(apis.value(i));
        // Three filters: a value without exactly one bit set is a group or zero, a bit outside
        // LINUX_APIS does not belong to the host, and a key that differs from what valueToKey()
        // returns is a second name for a value already handled. If two keys shared the value 4,
        // the first would be kept and the second skipped; otherwise both would produce rows with
        // the same tag.
        if (qPopulationCount(uint(api)) != 1 || !(uint(api) & uint(Pr::AppApi::LINUX_APIS))
            || qstrcmp(key, apis.key(i)) != 0)
            continue;
        for (const Pr::Precision precision : { Pr::Precision::Float, Pr::Precision::Double }) {
            QTest::addRow("%s %s", key, precision == Pr::Precision::Float ? "float" : "double")
                << api << precision;
        }
    }
}

// An SDK built with the project content holds everything a creation copies, whatever the API
// and precision: no step fails.
void tst_TaskManager::everyApiAndPrecisionIsCreatedWhole()
{
    QFETCH(Pr::AppApi, api);
    QFETCH(Pr::Precision, precision);
    FixtureSdk::TaskSignals log(*manager_);
    QSignalSpy stepsFailed(manager_.get(), &ProjectTaskManager::stepsFailed);
    Pr::Config config = this->config();
    config.appApi = api;
    config.precision = precision;
    manager_->createNewProjectTask(config, Fs::join(config.path, QStringLiteral("Car.project")));
    waitEnd(log, config.id);
    // value() yields defaults on an empty list, so the message can be built even when no signal
    // has arrived.
    QVERIFY2(stepsFailed.isEmpty(),
             qPrintable(stepsFailed.value(0).value(2).toStringList().join(QLatin1Char('\n'))));
    QCOMPARE(log.lines, QStringList({ "started|p1", "finished|p1" }));
    QVERIFY(QFileInfo(Fs::join(config.path, QStringLiteral("Car.project"))).isFile());
}

void tst_TaskManager::createForUnknownSdkIsRefused()
{
    FixtureSdk::TaskSignals log(*manager_);
    TestSupport::LogCapture lines;
    Pr::Config config = this->config();
    // An id that was never registered. The rest of the config stays valid, so the SDK lookup is
    // the sole reason for the refusal.
    config.sdkId = "sdk_missing";
    QSignalSpy refused(manager_.get(), &ProjectTaskManager::taskRefused);
    manager_->createNewProjectTask(config, config.path + "/Car.project");
    // No waitEnd() here: the refusal is recorded before the call returns, and it comes instead of
    // a start, not after one.
    QCOMPARE(log.lines, QStringList({ "refused|p1" }));
    QCOMPARE(refused.first().at(1).value<Pr::ProjectTaskData>().type, Pr::TaskType::Create);
    // The test does not make this folder itself, so this pins that a refused creation still leaves
    // the project folder in place.
    QVERIFY(QFileInfo(config.path).isDir());
    QVERIFY(lines.texts(QStringLiteral("Project"), QtWarningMsg)
                .contains(QStringLiteral("Project SDK not found: sdk_missing")));
}

void tst_TaskManager::secondOperationForRunningIdIsRefused()
{
    FixtureSdk::TaskSignals log(*manager_);
    TestSupport::LogCapture lines;
    const Pr::Config config = this->config();
    manager_->createNewProjectTask(config, config.path + "/Car.project");
    // Both calls follow without a return to the event loop, while the creation of p1 is still
    // running. They are of other types than the creation, which shows that the limit goes by
    // project id and not by kind of operation.
    manager_->createRemoveProjectTask(config.id, config.name, config.path);
    manager_->createBackupProjectTask(config.id, config, path(QStringLiteral("backup")));
    // Another project is not held up.
    const Pr::Config other = this->config(QStringLiteral("p2"));
    manager_->createNewProjectTask(other, other.path + "/Car.project");
    waitEnd(log, config.id);
    waitEnd(log, other.id);
    // Lines of p2 are filtered out because the two creations run side by side and their lines may
    // mix in any order. Within p1 both refusals must come before the finish.
    QCOMPARE(log.lines.filter(QStringLiteral("|p1")),
             QStringList({ "started|p1", "refused|p1", "refused|p1", "finished|p1" }));
    // A refusal must have no effect on disk: the removal has not deleted the created file, and the
    // backup has not made its target folder.
    QVERIFY(QFileInfo(config.path + "/Car.project").isFile());
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("backup"))));
}

void tst_TaskManager::cancelCreate()
{
    FixtureSdk::TaskSignals log(*manager_);
    TestSupport::LogCapture lines;
    const Pr::Config config = this->config();
    manager_->createNewProjectTask(config, config.path + "/Car.project");
    manager_->cancelProjectTask(config.id);
    // Looked at before events are processed again, so just the initial progress is there.
    // Cancelling must not push the progress to its end.
    QCOMPARE(log.progress, QStringList({ "p1|0/100" }));
    waitEnd(log, config.id);
    // Cancelled takes the place of finished; an operation reports one or the other.
    QCOMPARE(log.lines, QStringList({ "started|p1", "cancelled|p1" }));
    QVERIFY(lines.texts(QStringLiteral("Project"), QtInfoMsg)
                .filter(QRegularExpression(QStringLiteral("^Project is ")))
                .isEmpty());
}

void tst_TaskManager::cancelWithoutOperationDoesNothing()
{
    FixtureSdk::TaskSignals log(*manager_);
    manager_->cancelProjectTask(QStringLiteral("nobody"));
    // Delivers anything that was queued, so that the empty lists below also rule out signals sent
    // late.
    QCoreApplication::processEvents();
    QVERIFY(log.lines.isEmpty());
    QVERIFY(log.currents.isEmpty());
}

void tst_TaskManager::migrationSignals_data()
{
    QTest::addColumn<QString>("hostVersion");
    QTest::addColumn<bool>("otherSlot");
    QTest::addColumn<bool>("announced");

    // The versions stand against 2.21.0, the SDK being configured to. 2.20.0 is older and 2.22
    // newer, and both are announced, so a difference in either direction counts. "next" cannot be
    // compared and is treated like no change.
    QTest::newRow("same version") << QStringLiteral("2.21.0") << false << false;
    QTest::newRow("upgrade") << QStringLiteral("2.20.0") << false << true;
    QTest::newRow("downgrade") << QStringLiteral("2.22") << false << true;
    QTest::newRow("unreadable version") << QStringLiteral("next") << false << false;
    // The leading SDK would differ; the host slot's is the one compared.
    QTest::newRow("host slot equal, other older") << QStringLiteral("2.21.0") << true << false;
}

void tst_TaskManager::migrationSignals()
{
    QFETCH(QString, hostVersion);
    QFETCH(bool, otherSlot);
    QFETCH(bool, announced);

    FixtureSdk::TaskSignals log(*manager_);
    TestSupport::LogCapture lines;
    const Pr::Config config = this->config();
    // No creation runs first: the existing project is described in memory, and its folder is made
    // by hand.
    QVERIFY(QDir().mkpath(config.path));
    Pr::Project project;
    project.id = config.id;
    project.settings.name = config.name;
    // A copy of the current SDK with another version. The id stays the same, so the announcement
    // depends on the version and not on a changed id.
    Pr::Sdk host = sdk_;
    host.version = hostVersion;
    project.osSdk(Utils::Host::osType()) = Pr::OsConfig { host, true };
    // Puts an SDK of version 2.10 into the Windows slot. If that slot were compared with 2.21.0, a
    // migration would be announced, which this row expects not to happen.
    if (otherSlot) {
        Pr::Sdk old = sdk_;
        old.id = QStringLiteral("sdk_old");
        old.version = QStringLiteral("2.10");
        project.osSdk(Utils::Win) = Pr::OsConfig { old, true };
    }
    QSignalSpy migration(manager_.get(), &ProjectTaskManager::migrationStarted);
    manager_->createConfigureProjectTask(config, config.path + "/Car.project", project,
                                         Pr::FileList(), Pr::MigrationFlags::None, false);
    waitEnd(log, config.id);
    QStringList expected;
    if (announced)
        expected << "migrationStarted|p1";
    // migrationFinished comes in every row, even where no start was announced, so a listener
    // cannot count on the two being paired. An announced start comes ahead of the task's own
    // start.
    expected << "started|p1"
             << "migrationFinished|p1"
             << "finished|p1";
    QCOMPARE(log.lines, expected);
    if (announced)
        QCOMPARE(migration.first().at(1).toString(), sdk_.id);
    QVERIFY(lines.texts(QStringLiteral("Project"), QtInfoMsg)
                .filter(QRegularExpression(QStringLiteral("^Project is reconfigured, name: Car, ")))
                .size()
            == 1);
}

void tst_TaskManager::backup_data()
{
    QTest::addColumn<bool>("blocked");
    QTest::newRow("into the project") << false;
    QTest::newRow("below a regular file") << true;
}

void tst_TaskManager::backup()
{
    QFETCH(bool, blocked);
    const Pr::Config config = this->config();
    QVERIFY(TestSupport::writeFile(config.path + "/data/a.txt", "a"));
    QVERIFY(TestSupport::writeFile(config.path + "/b.txt", "b"));
    // A regular file, so that no folder can be created below it. This makes the blocked backup
    // fail without depending on access rights.
    QVERIFY(TestSupport::writeFile(path(QStringLiteral("plain")), "x"));
    // The unblocked target lies inside the folder being backed up, so the copy has to cope with
    // its own destination being part of the source.
    const QString target = blocked ? path(QStringLiteral("plain/backup"))
                                   : Fs::join(config.path, QStringLiteral("backup"));

    FixtureSdk::TaskSignals log(*manager_);
    TestSupport::LogCapture lines;
    QSignalSpy failed(manager_.get(), &ProjectTaskManager::backupFailed);
    manager_->createBackupProjectTask(config.id, config, target);
    waitEnd(log, config.id);
    QStringList expected { "started|p1" };
    if (blocked)
        expected << "backupFailed|p1";
    // A failed backup still ends with finished. Whether it worked is told by backupFailed alone,
    // which comes first.
    expected << "finished|p1";
    QCOMPARE(log.lines, expected);
    if (blocked) {
        // The task data sent with the failure still holds the project's config, so a receiver can
        // tell which project was to be backed up.
        const auto data = failed.first().at(1).value<Pr::ProjectTaskData>();
        QCOMPARE(data.type, Pr::TaskType::Backup);
        QCOMPARE(data.config->path, config.path);
    } else {
        QCOMPARE(TestSupport::fileContents(target + "/data/a.txt"), QByteArray("a"));
        QCOMPARE(TestSupport::fileContents(target + "/b.txt"), QByteArray("b"));
    }
    // A backup writes no finish line.
    QVERIFY(lines.texts(QStringLiteral("Project"), QtInfoMsg)
                .filter(QRegularExpression(QStringLiteral("^Project is ")))
                .isEmpty());
}

void tst_TaskManager::removeExceptData()
{
    const QString folder = path(QStringLiteral("projects/p1"));
    Pr::FileList list;
    // Writes a file whose content is its own relative path and enters it in the list under one
    // tag. The file goes to disk first, and a failed write leaves the lambda before the tag is
    // added.
    const auto add = [&](const QString& relative, const QString& tag) {
        QVERIFY(TestSupport::writeFile(Fs::join(folder, relative), relative.toUtf8()));
        list.addTag(relative, tag);
    };
    add(QStringLiteral("data/world.world"), QStringLiteral("project_data"));
    add(QStringLiteral("source/main.cpp"), QStringLiteral("project_sources"));
    add(QStringLiteral("bin/engine.so"), QStringLiteral("binaries"));
    add(QStringLiteral("launch_release.sh"), QStringLiteral("launcher_console"));
    Pr::Project project;
    // The call takes no separate name, so the name in the task data has to come from the project's
    // settings.
    project.settings.name = QStringLiteral("Named");

    FixtureSdk::TaskSignals log(*manager_);
    QSignalSpy started(manager_.get(), &ProjectTaskManager::taskStarted);
    manager_->createRemoveProjectExceptDataTask(QStringLiteral("p1"), folder, project, list);
    waitEnd(log, QStringLiteral("p1"));
    const auto data = started.first().at(1).value<Pr::ProjectTaskData>();
    QCOMPARE(data.name, QStringLiteral("Named"));
    QCOMPARE(data.type, Pr::TaskType::Remove);
    // A removal carries no config, unlike a creation or a backup, so receivers must check for it
    // before reading it.
    QVERIFY(!data.config);
    // The tags decide what stays: files tagged project_data and project_sources are kept, while
    // binaries and launcher_console are deleted.
    QVERIFY(QFileInfo(folder + "/data/world.world").isFile());
    QVERIFY(QFileInfo(folder + "/source/main.cpp").isFile());
    QVERIFY(!QFileInfo::exists(folder + "/bin/engine.so"));
    QVERIFY(!QFileInfo::exists(folder + "/launch_release.sh"));
}

void tst_TaskManager::remove()
{
    const QString folder = path(QStringLiteral("projects/p1"));
    QVERIFY(TestSupport::writeFile(folder + "/data/a.txt", "a"));
    FixtureSdk::TaskSignals log(*manager_);
    // Unlike removeExceptData(), this passes no file list: the folder goes as a whole, including
    // files the manager was never told about.
    manager_->createRemoveProjectTask(QStringLiteral("p1"), QStringLiteral("Car"), folder);
    waitEnd(log, QStringLiteral("p1"));
    QCOMPARE(log.lines, QStringList({ "started|p1", "finished|p1" }));
    QVERIFY(!QFileInfo::exists(folder));
}

// Provides main() with a QCoreApplication, which gives qWaitFor() an event loop without needing a
// display. The class is declared in a .cpp, so its generated meta-object code is included right
// after. The slots defined below are still run, as they are declared in the class.
QTEST_GUILESS_MAIN(tst_TaskManager)
#include "tst_taskmanager.moc"

void tst_TaskManager::fullDiskFailsTheOperation_data()
{
    QTest::addColumn<bool>("configure");
    QTest::newRow("creation") << false;
    QTest::newRow("configuration of a created project") << true;
}

void tst_TaskManager::fullDiskFailsTheOperation()
{
    QFETCH(bool, configure);
    const Pr::Config config = this->config();
    // Mounted over the projects folder before anything is created there, so projects/p1 lies on
    // the small volume while the SDK and the rest of the workspace do not. As a local it goes out
    // of scope before cleanup() drops the workspace holding the mount point.
    TestSupport::TinyVolume volume(path(QStringLiteral("projects")), "4m");
    if (!volume.isMounted())
        QSKIP("cannot mount a small tmpfs here (needs root and mount rights)");
    const QString file = Fs::join(config.path, QStringLiteral("Car.project"));

    QByteArray before;
    if (configure) {
        // This recorder lives in the inner block, so the lines of the preparing creation stay out
        // of the log compared later.
        FixtureSdk::TaskSignals made(*manager_);
        manager_->createNewProjectTask(config, file);
        waitEnd(made, config.id);
        QCOMPARE(made.lines, QStringList({ "started|p1", "finished|p1" }));
        before = TestSupport::fileContents(file);
        QVERIFY(!before.isEmpty());
    }
    // Filled after the preparing creation, which itself needs room on the volume. From here on a
    // write there runs out of space.
    QVERIFY(volume.fill());

    FixtureSdk::TaskSignals log(*manager_);
    TestSupport::LogCapture lines;
    if (configure) {
        Pr::Project project;
        project.id = config.id;
        project.settings.name = config.name;
        project.osSdk(Utils::Host::osType()) = Pr::OsConfig { sdk_, true };
        manager_->createConfigureProjectTask(config, file, project, Pr::FileList(),
                                             Pr::MigrationFlags::None, false);
    } else {
        manager_->createNewProjectTask(config, file);
    }
    waitEnd(log, config.id);

    // The recorded line ends with the error as a number, here that of DiskFull. Its presence is
    // checked rather than the whole list, which leaves open what else is reported along the way.
    QVERIFY2(log.lines.contains(QStringLiteral("writeFailed|p1|%1").arg(int(Fs::DiskFull))),
             qPrintable(log.lines.join(QLatin1Char(' '))));
    // An operation that could not write still finishes, so its id does not stay occupied.
    QCOMPARE(log.lines.last(), QStringLiteral("finished|p1"));
    const QStringList info = lines.texts(QStringLiteral("Project"), QtInfoMsg);
    QVERIFY2(info.filter(QRegularExpression(QStringLiteral("^Project is "))).isEmpty(),
             "a failed write was logged as done");
    // For a creation this reads "Project could not be created, name: Car, path: ", then the path,
    // a colon and the text for a full disk. A configuration says "reconfigured" instead.
    const QString failure
        = QStringLiteral("Project could not be %1, name: Car, path: %2: %3")
              .arg(configure ? QStringLiteral("reconfigured") : QStringLiteral("created"),
                   config.path, Fs::errorMessage(Fs::DiskFull));
    QVERIFY2(
        lines.texts(QStringLiteral("Project"), QtCriticalMsg).contains(failure),
        qPrintable(lines.texts(QStringLiteral("Project"), QtCriticalMsg).join(QLatin1Char('\n'))));
    // A failed write must not damage what was there: an existing project file keeps its bytes
    // exactly, and a new project gets no file at all, not even an empty one.
    if (configure)
        QCOMPARE(TestSupport::fileContents(file), before);
    else
        QVERIFY2(!QFileInfo::exists(file), "an empty project file was left");
}

// Whole operations through the task manager: real registries, provider, job queue, fixture SDKs
// with the packer and script-runner stand-ins, a template package and temporary folders.

#include "fixtureprograms.h"
#include "fixtureregistries.h"
#include "fixturesdk.h"
#include "fs/paths.h"
#include "project/core/filelist.h"
#include "project/core/projectfile.h"
#include "project/core/types.h"
#include "project/packageprovider.h"
#include "project/private/planners/data.h"
#include "project/private/sdklayout.h"
#include "project/projecttaskmanager.h"
#include "tasksignals.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/workspace.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using Pr::ProjectTaskManager;
using TestSupport::fileContents;
using TestSupport::writeFile;

namespace {

// Two kinds of dollar brackets meet here: the upper-case names are filled in when a project is
// created, while $(dirname "$0") belongs to the shell and has to reach the finished script as it
// is.
const QByteArray RunTemplate = "#!/bin/sh\n# \"$(PROJECT_NAME)\"$(DOUBLE)\n"
                               "exec \"$(dirname \"$0\")/bin/$(PROJECT_NAME)$(DOUBLE)$(EXT)\" "
                               "$(COMMAND_LINE)\n";

// Matches only capitals and underscores between the brackets, so $(PROJECT_NAME) counts as left
// over but the shell's $(dirname "$0") doesn't.
const QRegularExpression Placeholder(QStringLiteral("\\$\\([A-Z_]+\\)"));

// Hidden files are included and paths are relative to the folder. The directory iterator promises
// no order, hence the sort; a missing folder gives an empty list.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

// Each test attaches a TaskSignals log to the manager, starts a task and lets the event loop run
// until the log has seen that task end. Then it compares the signals, the messages and the files
// on disk. The manager, registries and workspace are new for each test, so caches and packer
// counts start from nothing.
class tst_Operations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createThenConfigure();
    void secondCreateReusesTheCache();
    void demoBasedCreate();
    void cancelCreateDuringSlowPacker();
    void configureWhileRunningIsRefused();

private:
    QString path(const QString& relative) const { return workspace_->path(relative); }
    Pr::Sdk addSdk(const QString& folder, const QString& version, quint16 internal);
    QByteArray addTemplate(const QString& folder, const QString& version);
    Pr::Config config(const QString& id, const Pr::Sdk& sdk) const;
    void create(const Pr::Config& config, FixtureSdk::TaskSignals& log);
    void wait(const FixtureSdk::TaskSignals& log, const QString& id);
    // The saved project and its file list.
    std::pair<Pr::Project, Pr::FileList> readProject(const QString& file);

    QTemporaryDir home_;
    std::unique_ptr<TestSupport::Workspace> workspace_;
    std::unique_ptr<FixtureSdk::PackageRegistries> registries_;
    std::unique_ptr<ProjectTaskManager> manager_;
    QString counter_;
    Pr::Sdk sdk58_;
    QByteArray template_;
};

void tst_Operations::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
}

// The order matters. The counter path is written into the packer script, so it must be set before
// addSdk(); the SDK and template are registered before the manager is created on the provider that
// finds them.
void tst_Operations::init()
{
    workspace_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("operations"));
    QVERIFY(workspace_->work.isValid());
    registries_ = std::make_unique<FixtureSdk::PackageRegistries>(workspace_->fs.get(),
                                                                  workspace_->config.get());
    counter_ = path(QStringLiteral("packer.count"));
    sdk58_ = addSdk(QStringLiteral("sdk58"), QStringLiteral("2.21.0"), 58);
    QVERIFY(!sdk58_.id.isEmpty());
    template_ = addTemplate(QStringLiteral("template1"), QStringLiteral("1.0.0"));
    QVERIFY(!template_.isEmpty());
    manager_
        = std::make_unique<ProjectTaskManager>(workspace_->fs.get(), registries_->provider.get());
    manager_->setSystemScreenSize(QSize(1920, 1080));
}

void tst_Operations::cleanup()
{
    // Taken down in reverse order of construction: the manager holds the provider of the
    // registries, and both were given the file system of the workspace.
    manager_.reset();
    registries_.reset();
    workspace_.reset();
}

// Builds an SDK folder, adds what a creation reads from it and registers it. A failure on the way
// gives an Sdk with an empty id, which callers check. The returned value is read back from the
// provider, so it is the SDK as the manager will see it.
Pr::Sdk tst_Operations::addSdk(const QString& folder, const QString& version, quint16 internal)
{
    FixtureSdk::Options options;
    options.internalVersion = internal;
    options.version = version;
    options.internalId = QStringLiteral("sdk_brenna_%1_bin_linux").arg(internal);
    options.engineLibraries = true;
    options.templates = { Pr::AppTemplate::Empty };
    options.ideFolders = { Pr::AppApi::Cpp_CMake };
    options.ideTemplateFiles = true;
    // Whatever else a creation copies is there too: its steps all succeed.
    options.lib = true;
    options.copiedContent = true;
    const std::optional<Pr::Sdk> built = FixtureSdk::build(path(folder), options);
    if (!built)
        return {};
    const QString root = path(folder);
    // The core, scripts and editor2 folders are the ones that get packed, which is where the count
    // of three packer calls per SDK comes from. The chain stops at the first failed write, and ok
    // carries that result through the later steps.
    bool ok = writeFile(root + "/data/core/a.txt", "core")
        && writeFile(root + "/data/core/.hidden", "h")
        && writeFile(root + "/data/scripts/s.txt", "s")
        && writeFile(root + "/data/editor2/e.txt", "e")
        && writeFile(root + "/data/root_mount.cvmount", "<mount/>");
    const QString utils = Pr::Private::projectUtilsPath(*built);
    ok = ok && writeFile(utils + "/launch_release.sh", RunTemplate)
        && writeFile(utils + "/launch_debug.sh", RunTemplate)
        && writeFile(utils + "/launch_editor_app.sh",
                     "#!/bin/sh\n# \"$(PROJECT_NAME)\"\nexec editor $(COMMAND_LINE)\n");
    // The launcher templates are made executable by hand after writing, like real launch scripts
    // in an SDK.
    for (const char* name : { "launch_release.sh", "launch_debug.sh", "launch_editor_app.sh" })
        QFile::setPermissions(utils + QLatin1Char('/') + QLatin1String(name),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    FixtureSdk::PackerScript packer;
    packer.callCounter = counter_;
    ok = ok && FixtureSdk::writePacker(Pr::Private::packerPath(*built), packer);
    // This runner only prints a line, which is enough for each migration step to succeed and leave
    // a log behind.
    FixtureSdk::ScriptRunnerScript runner;
    runner.writes = { { FixtureSdk::ScriptRunnerScript::Out, "upgraded\n", QString() } };
    ok = ok && FixtureSdk::writeScriptRunner(Pr::Private::scriptToolPath(*built), runner);
    // The upgrade files sit under 2.21 whatever version the SDK has. They are what the content and
    // source migrations need when the project later moves from 2.21.0 to 2.22.0.
    ok = ok && writeFile(root + "/utils/upgrade/2.21/x.cvn", "up")
        && writeFile(root + "/utils/upgrade_project/2.21/meta.xml", "<meta/>");
    if (!ok)
        return {};
    const QByteArray id = registries_->sdks->add(root).value_or(QByteArray());
    return registries_->provider->getSdk(QString::fromLatin1(id)).value_or(Pr::Sdk());
}

// The id comes from building the package, and the registry only has to accept the folder.
// Everything is written before add(), so the package is complete when it is registered. An empty
// id means that some step failed.
QByteArray tst_Operations::addTemplate(const QString& folder, const QString& version)
{
    FixtureSdk::TemplateOptions options;
    options.version = version;
    const auto id = FixtureSdk::buildTemplate(path(folder), options);
    if (!id)
        return {};
    const QString root = path(folder);
    // The build file carries placeholders for the project name and the source list, and the world
    // is called project.world. The tests later expect the first filled in and the second renamed
    // to Car.world.
    const bool ok
        = writeFile(root + "/source/CMakeLists.txt",
                    "project($(PROJECT_NAME))\nadd_executable($(PROJECT_NAME)\n$(SOURCE_LIST))\n")
        && writeFile(root + "/source/main.cpp", "int main() { return 0; }\n")
        && writeFile(root + "/source/cmake/helper.cmake", "# helper\n")
        && writeFile(root + "/data/project.world", "<world/>\n")
        && writeFile(root + "/data/project.world.meta",
                     "<asset><runtimes><runtime name=\"project.world\"/></runtimes></asset>\n")
        && writeFile(root + "/data/corvane.cfg", "cfg\n")
        && writeFile(root + "/utils/upgrade_template/upgrade.cvn", "tpl\n");
    if (!ok || !registries_->templates->add(root))
        return {};
    return *id;
}

// Every project is called Car and only the id changes the folder, so p1, p2 and p3 can stand side
// by side, each with its own Car.project. Run settings are left unset on purpose of the caller:
// the saved project is still expected to have them.
Pr::Config tst_Operations::config(const QString& id, const Pr::Sdk& sdk) const
{
    Pr::Config config;
    config.id = id;
    config.name = QStringLiteral("Car");
    config.path = path(QStringLiteral("projects/") + id);
    config.sdkId = sdk.id.toUtf8();
    config.appApi = Pr::AppApi::Cpp_CMake;
    config.appTemplates = { Pr::AppTemplate::Empty };
    config.templateId = template_;
    config.videoSettings = Pr::VideoSettings();
    return config;
}

void tst_Operations::wait(const FixtureSdk::TaskSignals& log, const QString& id)
{
    // Spins the event loop until the log has seen the task end, for at most 60 seconds. A timeout
    // marks the test as failed but returns only from this helper, so the checks in the caller
    // still run.
    QVERIFY(QTest::qWaitFor([&] { return log.ended(id); }, 60000));
}

// The log has to be attached to the manager before this call, or the started signal would be
// missed. The function returns once the task has ended, whether it finished or not, so callers
// check the outcome themselves.
void tst_Operations::create(const Pr::Config& config, FixtureSdk::TaskSignals& log)
{
    manager_->createNewProjectTask(config, Fs::join(config.path, QStringLiteral("Car.project")));
    wait(log, config.id);
}

// The settings and the file list are two views of the same JSON document. If either can't be read,
// both come back empty, so a caller never works with half a project.
std::pair<Pr::Project, Pr::FileList> tst_Operations::readProject(const QString& file)
{
    const QJsonObject document = QJsonDocument::fromJson(fileContents(file)).object();
    const auto project = Pr::fromJson(document);
    const auto list = Pr::readFileList(document);
    if (!project || !list)
        return {};
    return { *project, *list };
}

void tst_Operations::createThenConfigure()
{
    FixtureSdk::TaskSignals log(*manager_);
    TestSupport::LogCapture lines;
    const Pr::Config car = config(QStringLiteral("p1"), sdk58_);
    const QString file = Fs::join(car.path, QStringLiteral("Car.project"));
    create(car, log);

    QCOMPARE(log.lines, QStringList({ "started|p1", "finished|p1" }));
    QVERIFY(!log.currents.isEmpty());
    // Progress may stand still but must not go back, and it has to end at exactly 100 out of a
    // constant total of 100.
    QVERIFY(std::is_sorted(log.currents.begin(), log.currents.end()));
    QCOMPARE(log.currents.last(), 100u);
    QVERIFY(std::all_of(log.totals.begin(), log.totals.end(), [](uint t) { return t == 100; }));
    // Otherwise the failed steps say why.
    QVERIFY2(
        lines.texts(QStringLiteral("Project"), QtInfoMsg)
                .filter(
                    QRegularExpression(QStringLiteral("^Project is created, name: Car, path: ")))
                .size()
            == 1,
        qPrintable(lines.texts(QStringLiteral("Project"), QtCriticalMsg).join(QLatin1Char('\n'))));

    // The project file: one Linux slot with the SDK, its settings, the tagged files.
    const QJsonObject document = QJsonDocument::fromJson(fileContents(file)).object();
    QCOMPARE(document.value(QStringLiteral("version")).toString(), QStringLiteral("2"));
    auto [project, list] = readProject(file);
    QCOMPARE(project.osSdk(Utils::Linux).sdk.id, sdk58_.id);
    QVERIFY(!project.osSdk(Utils::Win).isSupported());
    QCOMPARE(project.settings.name, QStringLiteral("Car"));
    // The template ships its world as project.world. The project name replaces that stem, so the
    // default world is "Car" and the file list below has data/Car.world.
    QCOMPARE(project.settings.defaultWorld, QStringLiteral("Car"));
    QCOMPARE(project.settings.templateId, template_);
    QVERIFY(project.runSettings.has_value());
    QVERIFY(list.filesWithTag(QStringLiteral("corvane")).contains(QStringLiteral("bin")));
    QVERIFY(list.filesWithTag(QStringLiteral("corvane_data"))
                .contains(QStringLiteral("data/core.cvp")));
    QVERIFY(list.filesWithTag(QStringLiteral("project_data"))
                .contains(QStringLiteral("data/Car.world")));
    // The editor script has another name in the project than in the SDK: launch_editor_app.sh
    // there becomes launch_editor.sh here.
    for (const char* script : { "launch_release.sh", "launch_debug.sh", "launch_editor.sh" }) {
        QVERIFY2(
            list.filesWithTag(QStringLiteral("launcher_console")).contains(QLatin1String(script)),
            script);
        const QString scriptPath = Fs::join(car.path, QLatin1String(script));
        QVERIFY(!QString::fromUtf8(fileContents(scriptPath)).contains(Placeholder));
        QProcess check;
        // With -n the shell only parses the script and runs nothing, so broken quoting after the
        // replacement shows up as a non-zero exit code without any engine program being present.
        check.start(QStringLiteral("sh"), { QStringLiteral("-n"), scriptPath });
        QVERIFY(check.waitForFinished(10000));
        QCOMPARE(check.exitCode(), 0);
    }
    // Change marks are computed for every file the program put there.
    const QJsonArray files = document.value(QStringLiteral("project_settings"))
                                 .toObject()
                                 .value(QStringLiteral("files"))
                                 .toArray();
    QVERIFY(!files.isEmpty());
    int marked = 0;
    for (const QJsonValue& value : files) {
        const QJsonObject entry = value.toObject();
        const QString file = entry.value(QStringLiteral("file")).toString();
        // The list also holds folders, such as bin, and these have no content to mark. Only
        // entries that are files on disk have to carry a hash.
        if (!QFileInfo(Fs::join(car.path, file)).isFile())
            continue;
        QVERIFY2(!entry.value(QStringLiteral("hash")).toString().isEmpty(), qPrintable(file));
        ++marked;
    }
    // Guards the loop above: if paths stopped resolving, every entry would be skipped and the loop
    // would pass without checking anything.
    QVERIFY(marked > 10);

    // The build file is filled in and lists the sources copied next to it.
    const QStringList cmake
        = filesBelow(car.path).filter(QRegularExpression(QStringLiteral("CMakeLists\\.txt$")));
    QVERIFY(!cmake.isEmpty());
    int listed = 0;
    for (const QString& one : cmake) {
        const QString text = QString::fromUtf8(fileContents(Fs::join(car.path, one)));
        QVERIFY2(!text.contains(Placeholder), qPrintable(one));
        const QString folder = Fs::parentPath(Fs::join(car.path, one));
        // The search starts in the folder of the build file, so the paths are relative to it, just
        // as the build file lists them. A main.cpp beside it has to appear as
        // ${CMAKE_CURRENT_LIST_DIR}/main.cpp.
        for (const QString& source : filesBelow(folder)) {
            if (!source.endsWith(QLatin1String(".cpp")))
                continue;
            QVERIFY2(text.contains(QStringLiteral("${CMAKE_CURRENT_LIST_DIR}/") + source),
                     qPrintable(one + QLatin1Char(' ') + source));
            ++listed;
        }
    }
    QVERIFY2(listed > 0, "no source was copied next to a build file");

    // The scripts name the engine configuration the job copied from the template.
    QVERIFY(QFileInfo(Fs::join(car.path, QStringLiteral("data/corvane.cfg"))).isFile());
    QVERIFY(fileContents(Fs::join(car.path, QStringLiteral("launch_release.sh")))
                .contains("-engine_config ../data/corvane.cfg"));

    // Engine archives (core, scripts, editor2): packed once each and cached in the SDK.
    QCOMPARE(FixtureSdk::packerCalls(counter_), 3);
    QVERIFY(fileContents(Fs::join(car.path, QStringLiteral("data/core.cvp")))
                .startsWith("packed core"));
    // The cache path is computed from the SDK, the archive name and the source folders, by the
    // same function the program offers, so the test doesn't repeat the naming scheme.
    QVERIFY(
        QFileInfo(Pr::Private::cvpCacheFile(sdk58_, QStringLiteral("core"),
                                            { Fs::join(sdk58_.path, QStringLiteral("data/core")) }))
            .isFile());

    // Configure to a newer SDK with content and source migration; a file of the user's stays.
    const Pr::Sdk sdk59 = addSdk(QStringLiteral("sdk59"), QStringLiteral("2.22.0"), 59);
    QVERIFY(!sdk59.id.isEmpty());
    // The two extra files differ in one point: mine.txt is in no list, so it counts as the user's
    // and stays, while stale.so is tagged as a Linux binary below and so belongs to the program,
    // which may remove it.
    QVERIFY(writeFile(Fs::join(car.path, QStringLiteral("data/mine.txt")), "mine"));
    QVERIFY(writeFile(Fs::join(car.path, QStringLiteral("bin/stale.so")), "stale"));
    list.addTag(QStringLiteral("bin/stale.so"), QStringLiteral("binaries"));
    list.setOs(QStringLiteral("bin/stale.so"), Utils::Linux);
    // Both logs are emptied so that the exact comparisons below cover the second task only and the
    // signals of the creation don't mix in.
    log.lines.clear();
    lines.clear();
    Pr::Config again = config(QStringLiteral("p1"), sdk59);
    // A second template with another id is needed here. With the first one the planner would see
    // the same template and plan no upgrade, and template_migration.log would be missing from the
    // report.
    again.templateId = addTemplate(QStringLiteral("template2"), QStringLiteral("1.1.0"));
    QVERIFY(!again.templateId.isEmpty());
    // The list is passed from memory with the added stale.so entry; the project file on disk
    // doesn't know about it. Both flags are set, so content and source migrations run along with
    // the template upgrade.
    manager_->createConfigureProjectTask(again, file, project, list,
                                         Pr::MigrationFlags::Content | Pr::MigrationFlags::Source,
                                         false);
    wait(log, QStringLiteral("p1"));
    QCOMPARE(log.lines,
             QStringList(
                 { "migrationStarted|p1", "started|p1", "migrationFinished|p1", "finished|p1" }));
    QCOMPARE(log.reports.size(), 1);
    // Source, content and template upgrades each leave their log in the project.
    QStringList logs;
    for (const Pr::MigrationReport::Log& one : log.reports.first().logs)
        logs << Fs::fileName(one.path);
    // Sorted because the test checks which logs exist, not the order in which the steps wrote
    // them.
    logs.sort();
    QCOMPARE(
        logs,
        QStringList({ "content_migration.log", "source_migration.log", "template_migration.log" }));
    QVERIFY2(!log.reports.first().failed, qPrintable(log.reports.first().errors.join('\n')));
    QVERIFY(lines.texts(QStringLiteral("Project"), QtInfoMsg)
                .filter(QRegularExpression(QStringLiteral("^Project is reconfigured, name: Car, ")))
                .size()
            == 1);

    auto [updated, updatedList] = readProject(file);
    QCOMPARE(updated.osSdk(Utils::Linux).sdk.id, sdk59.id);
    QCOMPARE(updated.osSdk(Utils::Linux).sdk.internalVersion, quint16(59));
    QVERIFY(updated.osSdk(Utils::Linux).upToDate);
    QCOMPARE(fileContents(Fs::join(car.path, QStringLiteral("data/mine.txt"))), QByteArray("mine"));
    QVERIFY(!QFileInfo::exists(Fs::join(car.path, QStringLiteral("bin/stale.so"))));
    QVERIFY(updatedList.filesWithTag(QStringLiteral("launcher_console"))
                .contains(QStringLiteral("launch_release.sh")));
    QVERIFY(fileContents(Fs::join(car.path, QStringLiteral("data/core.cvp")))
                .startsWith("packed core"));
    // The SDK 59 archives were packed anew.
    QCOMPARE(FixtureSdk::packerCalls(counter_), 6);
}

void tst_Operations::secondCreateReusesTheCache()
{
    FixtureSdk::TaskSignals log(*manager_);
    TestSupport::LogCapture lines;
    create(config(QStringLiteral("p1"), sdk58_), log);
    QCOMPARE(FixtureSdk::packerCalls(counter_), 3);
    create(config(QStringLiteral("p2"), sdk58_), log);
    // The count stays at three although a second project was made, so its archives came from the
    // cache in the SDK. The next check makes sure that the archive did arrive in p2.
    QCOMPARE(FixtureSdk::packerCalls(counter_), 3);
    QVERIFY(
        fileContents(path(QStringLiteral("projects/p2/data/core.cvp"))).startsWith("packed core"));

    const QString coreFolder = Fs::join(sdk58_.path, QStringLiteral("data/core"));
    const QString oldCache
        = Pr::Private::cvpCacheFile(sdk58_, QStringLiteral("core"), { coreFolder });
    QVERIFY(QFileInfo(oldCache).isFile());
    QFile touched(Fs::join(coreFolder, QStringLiteral("a.txt")));
    // The file must be open for its time to be set. ReadWrite leaves the content as it is, so the
    // modification time is the only thing that changes.
    QVERIFY(touched.open(QIODevice::ReadWrite));
    // A full minute ahead, so the new time differs from the old one even on a file system that
    // stores times coarsely.
    QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                QFileDevice::FileModificationTime));
    touched.close();
    const QString newCache
        = Pr::Private::cvpCacheFile(sdk58_, QStringLiteral("core"), { coreFolder });
    QVERIFY(newCache != oldCache);
    create(config(QStringLiteral("p3"), sdk58_), log);
    // Only the core folder was touched, so only its archive is packed again: three calls become
    // four. The new archive also replaces the old one in the cache, so outdated files don't pile
    // up in the SDK.
    QCOMPARE(FixtureSdk::packerCalls(counter_), 4);
    QVERIFY(QFileInfo(newCache).isFile());
    QVERIFY(!QFileInfo::exists(oldCache));
}

void tst_Operations::demoBasedCreate()
{
    FixtureSdk::DemoOptions options;
    options.name = QStringLiteral("ROS_bridge");
    options.customApp = QStringLiteral("ros_app");
    options.command = QStringLiteral("world_load bridge");
    const auto id = FixtureSdk::buildDemo(path(QStringLiteral("demo")), options);
    QVERIFY(id);
    // The world is added before the demo is registered. It is the one named by the command
    // "world_load bridge", from which the default world of the project is expected to be read.
    QVERIFY(writeFile(path(QStringLiteral("demo/data/bridge.world")), "<world/>"));
    QVERIFY(registries_->demos->add(path(QStringLiteral("demo"))));
    const auto demo = registries_->provider->getDemo(QString::fromLatin1(*id));
    QVERIFY(demo);

    FixtureSdk::TaskSignals log(*manager_);
    TestSupport::LogCapture lines;
    Pr::Config car = config(QStringLiteral("p1"), sdk58_);
    // A project starts from a template or from a demo. config() fills in the template, so it is
    // cleared before the demo id is set.
    car.templateId.clear();
    car.demoId = *id;
    manager_->createNewProjectTask(car, Fs::join(car.path, QStringLiteral("Car.project")), *demo);
    wait(log, car.id);
    QCOMPARE(log.lines, QStringList({ "started|p1", "finished|p1" }));
    auto [project, list] = readProject(Fs::join(car.path, QStringLiteral("Car.project")));
    QCOMPARE(project.settings.defaultWorld, QStringLiteral("bridge"));
    QCOMPARE(project.settings.demoId, *id);
    QVERIFY(QFileInfo(Fs::join(car.path, QStringLiteral("data/bridge.world"))).isFile());
    QVERIFY(lines.texts(QStringLiteral("Project"), QtInfoMsg)
                .contains(QStringLiteral("Demo: name: %1, version: %2, path: %3")
                              .arg(demo->name, demo->version, demo->path)));
}

void tst_Operations::cancelCreateDuringSlowPacker()
{
    // A packer that notes each folder it is asked to pack and then holds on until the cancel ends
    // it: a packer let go after the cancel would race with the cancel.
    const QString started = path(QStringLiteral("packer.started"));
    const QString packer = Pr::Private::packerPath(sdk58_);
    QVERIFY(writeFile(packer,
                      QStringLiteral("#!/bin/sh\n"
                                     "echo \"$3\" >> '%1'\n"
                                     "while :; do sleep 0.05; done\n")
                          .arg(started)
                          .toUtf8()));
    QVERIFY(QFile::setPermissions(packer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    FixtureSdk::TaskSignals log(*manager_);
    TestSupport::LogCapture lines;
    const Pr::Config car = config(QStringLiteral("p1"), sdk58_);
    manager_->createNewProjectTask(car, Fs::join(car.path, QStringLiteral("Car.project")));
    // Waiting for the file means that the packer process is really running when the cancel comes,
    // not just queued.
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(started); }, 60000));
    const int progressBefore = log.progress.size();
    manager_->cancelProjectTask(car.id);
    // No event loop runs between the cancel and this check, so the reset to 0/100 has to be sent
    // from within the call itself. Taking only the entries after progressBefore keeps earlier
    // progress out of the comparison.
    QCOMPARE(log.progress.mid(progressBefore), QStringList({ "p1|0/100" }));
    wait(log, car.id);
    QCOMPARE(log.lines, QStringList({ "started|p1", "cancelled|p1" }));
    QCOMPARE(log.progress.last(), QStringLiteral("p1|0/100"));
    // The cancel ended the running packer; nothing after it ran: no other folder was packed and
    // the project file was not written.
    QCOMPARE(fileContents(started), QByteArray("core\n"));
    QVERIFY(!QFileInfo::exists(Fs::join(car.path, QStringLiteral("data/core.cvp"))));
    QVERIFY(!QFileInfo::exists(Fs::join(car.path, QStringLiteral("Car.project"))));
}

void tst_Operations::configureWhileRunningIsRefused()
{
    FixtureSdk::TaskSignals log(*manager_);
    TestSupport::LogCapture lines;
    const Pr::Config car = config(QStringLiteral("p1"), sdk58_);
    const QString file = Fs::join(car.path, QStringLiteral("Car.project"));
    create(car, log);
    auto [project, list] = readProject(file);
    const QStringList before = filesBelow(car.path);
    const QByteArray cmakeBefore
        = fileContents(Fs::join(car.path, QStringLiteral("CMakeLists.txt")));

    log.lines.clear();
    manager_->createRemoveProjectExceptDataTask(car.id, car.path, project, list);
    // The removal has been started but can't finish yet, because control hasn't gone back to the
    // event loop. The second request for the same project id is therefore refused at once, before
    // any waiting.
    manager_->createConfigureProjectTask(car, file, project, list, Pr::MigrationFlags::None, false);
    QCOMPARE(log.lines, QStringList({ "started|p1", "refused|p1" }));
    QCOMPARE(fileContents(Fs::join(car.path, QStringLiteral("CMakeLists.txt"))), cmakeBefore);
    wait(log, car.id);
    // The refusal must not disturb the running task, which still ends with its own finished
    // signal.
    QCOMPARE(log.lines, QStringList({ "started|p1", "refused|p1", "finished|p1" }));
    // Remove-except-data kept the project's own data and sources only.
    const QStringList after = filesBelow(car.path);
    QVERIFY(after.size() < before.size());
    // The tags come from the list read before the removal, so they say what each remaining file
    // was. The project file is let through by name, as it is neither data nor source.
    for (const QString& one : after) {
        if (one == QLatin1String("Car.project"))
            continue;
        QVERIFY2(list.filesWithTag(QStringLiteral("project_data")).contains(one)
                     || list.filesWithTag(QStringLiteral("project_sources")).contains(one),
                 qPrintable(one));
    }
    // Makes sure that the data really stayed: with an empty folder, the loop above would have
    // nothing to object to.
    QVERIFY(after.contains(QStringLiteral("data/Car.world")));
}

QTEST_GUILESS_MAIN(tst_Operations)
#include "tst_operations.moc"

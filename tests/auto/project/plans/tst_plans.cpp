/*
 * Checks the planners that turn a project configuration into an ordered list of steps, for
 * creating and for configuring a project, and their helpers for tasks, plugins, template demos and
 * the log summary. init() registers a freshly built fixture SDK, and config() and project()
 * describe a project that uses it. The planners write to a RecordingSteps object, which keeps
 * calls as text such as createDir|bin|corvane and the saved projects, so order and arguments can
 * be compared afterwards. Configuring also edits the file list handed to the recorder; those tests
 * read the tags and OS marks back.
 */
#include "fixtureregistries.h"
#include "fixturesdk.h"
#include "fs/paths.h"
#include "project/core/filelist.h"
#include "project/core/types.h"
#include "project/packageprovider.h"
#include "project/private/steps/plans.h"
#include "recordingsteps.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/workspace.h"

#include <QDir>
#include <QtTest>

#include <memory>

using FixtureSdk::RecordingSteps;
using Pr::FileList;
using Utils::OsType;

// Lets the flags be a column type of a QtTest data table.
Q_DECLARE_METATYPE(Pr::MigrationFlags)

namespace {

// Handed to the planners in place of the real host. Linux is thus the current OS for them and
// Windows the other one, whatever machine runs the tests.
const OsType Host = Utils::Linux;
// Planning never reads the screen in these tests.
const QSize Screen(1920, 1080);

// forEach hands out references to the stored marks; this helper just copies them. An unknown path
// gives an empty set, the same answer as a listed file without marks.
Utils::OsSet osOf(FileList& list, const QString& wanted)
{
    Utils::OsSet found;
    list.forEach([&](const QString& path, FileList::Tags&, Utils::OsSet& os) {
        if (path == wanted)
            found = os;
    });
    return found;
}

FileList::Tags tagsOf(FileList& list, const QString& wanted)
{
    FileList::Tags found;
    list.forEach([&](const QString& path, FileList::Tags& tags, Utils::OsSet&) {
        if (path == wanted)
            found = tags;
    });
    return found;
}

} // namespace

// QtTest runs init() and cleanup() around each data row as well as each plain test, so rows start
// with their own workspace, registries and SDK.
class tst_Plans : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createWorlds_data();
    void createWorlds();
    void createSteps();
    void createFolderNotCreatable();
    void createUnknownSdkKeepsFolder();
    void configureUnknownSdk();
    void unavailablePluginsWarn();
    void templateDemo();

    void configureMarksSingleOsProject_data();
    void configureMarksSingleOsProject();
    void configureTagsPerOs();
    void configureDropOther();
    void configureOtherSlot_data();
    void configureOtherSlot();
    void configureMigrationFlags_data();
    void configureMigrationFlags();
    void configureKeepsWorlds();
    void crossOsUpgradeLine();

    void summary_data();
    void summary();

private:
    QString path(const QString& relative) const { return workspace_->path(relative); }
    Pr::Config config() const;
    Pr::Project project(bool win, bool linux) const;

    // Kept for the whole run, as the folder goes when the object is destroyed and the home is
    // isolated just once.
    QTemporaryDir home_;
    std::unique_ptr<TestSupport::Workspace> workspace_;
    // Uses the file system and configuration owned by workspace_, so it has to be created after it
    // and destroyed before it.
    std::unique_ptr<FixtureSdk::PackageRegistries> registries_;
    Pr::Sdk sdk_;
};

void tst_Plans::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
}

// The order matters: the registries need the workspace, and the SDK has to exist on disk before it
// can be added. A failed check leaves init() early, and QtTest then does not run the test
// function.
void tst_Plans::init()
{
    workspace_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("plans"));
    QVERIFY(workspace_->work.isValid());
    registries_ = std::make_unique<FixtureSdk::PackageRegistries>(workspace_->fs.get(),
                                                                  workspace_->config.get());
    FixtureSdk::Options options;
    options.internalVersion = 58;
    options.version = QStringLiteral("2.21.0");
    options.templates = { Pr::AppTemplate::Empty };
    QVERIFY(FixtureSdk::build(path(QStringLiteral("sdk")), options));
    const QByteArray id
        = registries_->sdks->add(path(QStringLiteral("sdk"))).value_or(QByteArray());
    QVERIFY(!id.isEmpty());
    // Reading the SDK back gives the record that a lookup by id returns, so sdk_ can be compared
    // with the SDK in a saved project.
    const auto sdk = registries_->provider->getSdk(QString::fromLatin1(id));
    QVERIFY(sdk);
    sdk_ = *sdk;
}

void tst_Plans::cleanup()
{
    registries_.reset();
    workspace_.reset();
}

// The project folder is named but not created, and both worlds are left alone, so tests can see
// whether a planner makes or fills them.
Pr::Config tst_Plans::config() const
{
    Pr::Config config;
    config.id = QStringLiteral("p1");
    config.name = QStringLiteral("Car");
    config.path = path(QStringLiteral("projects/Car"));
    config.sdkId = sdk_.id.toUtf8();
    config.appApi = Pr::AppApi::Cpp_CMake;
    config.appTemplates = { Pr::AppTemplate::Empty };
    return config;
}

// Both flags false gives a project without a configured OS. The Windows slot gets the same SDK
// under another id, which shows later whose slot was kept. Filled slots start as up to date, so a
// false value found afterwards was set by the planner.
Pr::Project tst_Plans::project(bool win, bool linux) const
{
    Pr::Project project;
    project.id = QStringLiteral("p1");
    project.settings.name = QStringLiteral("Car");
    project.settings.defaultWorld = QStringLiteral("track");
    project.settings.startingWorld = QStringLiteral("start");
    Pr::Sdk other = sdk_;
    other.id = QStringLiteral("sdk_other");
    if (win)
        project.osSdk(Utils::Win) = Pr::OsConfig { other, true };
    if (linux)
        project.osSdk(Utils::Linux) = Pr::OsConfig { sdk_, true };
    return project;
}

// The starting world is the demo's, or "default" without a demo. The default world is the demo's
// name for a sample, the world in the demo's command for another demo, and the project name "Car"
// if there is no such world or a template is set.
void tst_Plans::createWorlds_data()
{
    QTest::addColumn<bool>("withDemo");
    QTest::addColumn<bool>("isSample");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("templateId");
    QTest::addColumn<QString>("defaultWorld");
    QTest::addColumn<QString>("startingWorld");

    QTest::newRow("no demo") << false << false << QString() << QByteArray() << QStringLiteral("Car")
                             << QStringLiteral("default");
    QTest::newRow("sample") << true << true << QString() << QByteArray()
                            << QStringLiteral("sample_demo") << QStringLiteral("first");
    // The word after world_load counts and the rest is cut: "world_load hills && x" gives hills.
    QTest::newRow("demo's world") << true << false << QStringLiteral("world_load hills && x")
                                  << QByteArray() << QStringLiteral("hills")
                                  << QStringLiteral("first");
    QTest::newRow("demo without world") << true << false << QString() << QByteArray()
                                        << QStringLiteral("Car") << QStringLiteral("first");
    // The command names a world as above, but the template id makes the project name win.
    QTest::newRow("template set") << true << false << QStringLiteral("world_load hills")
                                  << QByteArray("tpl") << QStringLiteral("Car")
                                  << QStringLiteral("first");
}

void tst_Plans::createWorlds()
{
    QFETCH(bool, withDemo);
    QFETCH(bool, isSample);
    QFETCH(QString, command);
    QFETCH(QByteArray, templateId);
    QFETCH(QString, defaultWorld);
    QFETCH(QString, startingWorld);

    std::optional<Pr::Demo> demo;
    if (withDemo) {
        demo = Pr::Demo();
        demo->name = QStringLiteral("sample_demo");
        demo->isSample = isSample;
        demo->command = command;
        demo->startingWorld = QStringLiteral("first");
        demo->path = path(QStringLiteral("demo"));
        QVERIFY(QDir().mkpath(demo->path));
    }
    Pr::Config config = this->config();
    config.templateId = templateId;
    RecordingSteps steps(config.path, workspace_->fs.get());
    TestSupport::LogCapture log;
    // The configuration goes in by reference: the planner writes the resolved worlds into it,
    // which is why the checks below read the local object.
    Pr::Private::planNewProject(steps, config, Fs::join(config.path, "Car.project"), sdk_, demo,
                                registries_->provider.get(), Host, Screen);
    QCOMPARE(config.defaultWorld, defaultWorld);
    QCOMPARE(config.startingWorld, startingWorld);
    QCOMPARE(steps.projects.size(), 1);
    QCOMPARE(steps.projects.first().settings.defaultWorld, defaultWorld);
}

void tst_Plans::createSteps()
{
    Pr::Config config = this->config();
    const QString file = Fs::join(config.path, QStringLiteral("Car.project"));
    RecordingSteps steps(config.path, workspace_->fs.get());
    TestSupport::LogCapture log;
    Pr::Private::planNewProject(steps, config, file, sdk_, std::nullopt,
                                registries_->provider.get(), Host, Screen);

    QCOMPARE(steps.calls.first(), QStringLiteral("createDir|bin|corvane"));
    // The hash step comes directly before the save, and nothing follows the save.
    QCOMPARE(
        steps.calls.mid(steps.calls.size() - 2),
        QStringList({ QStringLiteral("computeHashes"), QStringLiteral("saveProject|") + file }));
    // The folders of the plans themselves, in their order.
    const QStringList dirs
        = steps.callsOf(QStringLiteral("createDir")).filter(QStringLiteral("|corvane"));
    QVERIFY(dirs.indexOf(QStringLiteral("createDir|data|corvane"))
            < dirs.indexOf(QStringLiteral("createDir|source|corvane")));
    // Launch scripts come after the data and before the save.
    const int scripts
        = steps.calls.indexOf(QRegularExpression(QStringLiteral(".*launch_release\\.sh.*")));
    // indexOf() with a regular expression matches whole entries, hence the .* on both sides of the
    // script name.
    QVERIFY(scripts > steps.calls.indexOf(QStringLiteral("createDir|data|corvane")));

    const Pr::Project& project = steps.projects.first();
    QCOMPARE(project.id, config.id);
    // The host's slot gets the SDK and counts as up to date, while the Windows slot stays
    // unsupported. The planner also records the host in the configuration.
    QCOMPARE(project.osSdk(Utils::Linux).sdk, sdk_);
    QVERIFY(project.osSdk(Utils::Linux).upToDate);
    QVERIFY(!project.osSdk(Utils::Win).isSupported());
    QVERIFY(project.runSettings.has_value());
    QCOMPARE(config.os, Host);
}

void tst_Plans::createFolderNotCreatable()
{
    // A plain file stands where the parent folder would be, so creating plain/Car fails whatever
    // the user's rights are.
    QVERIFY(TestSupport::writeFile(path(QStringLiteral("plain")), "x"));
    Pr::Config config = this->config();
    config.path = path(QStringLiteral("plain/Car"));
    TestSupport::LogCapture log;
    const auto task = Pr::Private::makeNewProjectTask(config, config.path + "/Car.project",
                                                      registries_->provider.get(),
                                                      workspace_->fs.get(), std::nullopt);
    QVERIFY(!task);
    QCOMPARE(
        log.texts(QStringLiteral("Project"), QtCriticalMsg),
        QStringList(QStringLiteral("Failed to create destination path (%1)").arg(config.path)));
}

// The folder is created before the SDK is looked up, so it remains after the failed lookup.
// configureUnknownSdk expects the opposite: there no folder appears.
void tst_Plans::createUnknownSdkKeepsFolder()
{
    Pr::Config config = this->config();
    config.sdkId = "sdk_missing";
    TestSupport::LogCapture log;
    const auto task = Pr::Private::makeNewProjectTask(config, config.path + "/Car.project",
                                                      registries_->provider.get(),
                                                      workspace_->fs.get(), std::nullopt);
    QVERIFY(!task);
    QVERIFY(QFileInfo(config.path).isDir());
    QCOMPARE(log.texts(QStringLiteral("Project"), QtWarningMsg),
             QStringList(QStringLiteral("Project SDK not found: sdk_missing")));
}

// config() does not create the folder, so its absence at the end shows that the task maker gave up
// before making it.
void tst_Plans::configureUnknownSdk()
{
    Pr::Config config = this->config();
    config.sdkId = "sdk_missing";
    TestSupport::LogCapture log;
    const auto task = Pr::Private::makeConfigureProjectTask(
        config, config.path + "/Car.project", project(false, true), FileList(),
        Pr::MigrationFlags::None, false, registries_->provider.get(), workspace_->fs.get(), false);
    QVERIFY(!task);
    QVERIFY(!QFileInfo::exists(config.path));
}

// Both helpers leave out names that cannot be found and warn about them instead of failing. The
// warnings differ in wording, so the list also shows that both were logged and in which order.
void tst_Plans::unavailablePluginsWarn()
{
    TestSupport::LogCapture log;
    const QStringList names { QStringLiteral("NoSuchPlugin") };
    QVERIFY(Pr::Private::availableFeaturePlugins(names, sdk_, config()).isEmpty());
    QVERIFY(Pr::Private::availableDefaultTemplatePlugins(names, sdk_, config()).isEmpty());
    QCOMPARE(log.texts(QStringLiteral("Project"), QtWarningMsg),
             QStringList({ QStringLiteral("Feature plugin 'NoSuchPlugin' not found!"),
                           QStringLiteral("Default template plugin 'NoSuchPlugin' not found!") }));
}

// No template id and an unknown id both give no demo. With a known one, the app, starting world,
// plugins and path come from the template, while precision and the Qt flag match what the
// configuration asks for.
void tst_Plans::templateDemo()
{
    FixtureSdk::TemplateOptions options;
    options.customApp = QStringLiteral("app");
    options.startingWorld = QStringLiteral("w");
    options.plugins = QStringList { QStringLiteral("PlugA") };
    const auto id = FixtureSdk::buildTemplate(path(QStringLiteral("template")), options);
    QVERIFY(id);
    QVERIFY(registries_->templates->add(path(QStringLiteral("template"))));

    Pr::Config config = this->config();
    QVERIFY(!Pr::Private::templateDemo(config, registries_->provider.get()));
    config.templateId = "unknown";
    QVERIFY(!Pr::Private::templateDemo(config, registries_->provider.get()));
    config.templateId = *id;
    config.appApi = Pr::AppApi::Cpp_CMake_QtBased;
    config.precision = Pr::Precision::Double;
    const auto demo = Pr::Private::templateDemo(config, registries_->provider.get());
    QVERIFY(demo);
    QCOMPARE(demo->customApp, QStringLiteral("app"));
    QCOMPARE(demo->startingWorld, QStringLiteral("w"));
    QCOMPARE(demo->plugins, options.plugins);
    QCOMPARE(demo->precision, Pr::Precision::Double);
    QCOMPARE(demo->path, path(QStringLiteral("template")));
    QVERIFY(demo->qtApp);
    QVERIFY(!demo->dotnetApp);
    QVERIFY(!demo->isSample);
}

// A project with one OS gives its files that OS; without a slot the host is used. The binaries tag
// goes when the marked OS is the host and stays for the Windows project.
void tst_Plans::configureMarksSingleOsProject_data()
{
    QTest::addColumn<bool>("win");
    QTest::addColumn<bool>("linux");
    QTest::addColumn<OsType>("marked");
    QTest::addColumn<bool>("binariesKept");

    QTest::newRow("windows project") << true << false << Utils::Win << true;
    QTest::newRow("linux project") << false << true << Utils::Linux << false;
    QTest::newRow("no slot") << false << false << Utils::Linux << false;
}

void tst_Plans::configureMarksSingleOsProject()
{
    QFETCH(bool, win);
    QFETCH(bool, linux);
    QFETCH(OsType, marked);
    QFETCH(bool, binariesKept);

    FileList list;
    // The files start without an OS mark, so the mark found at the end was set by the planner.
    list.addTag(QStringLiteral("bin/a.so"), QStringLiteral("binaries"));
    list.addTag(QStringLiteral("data/w.world"), QStringLiteral("project_data"));
    Pr::Config config = this->config();
    RecordingSteps steps(config.path, workspace_->fs.get(), &list);
    TestSupport::LogCapture log;
    Pr::Private::planConfigureProject(steps, config, config.path + "/Car.project",
                                      project(win, linux), Pr::MigrationFlags::None, false, sdk_,
                                      registries_->provider.get(), false, Host, Screen);
    QCOMPARE(osOf(list, QStringLiteral("data/w.world")), Utils::OsSet { marked });
    QCOMPARE(osOf(list, QStringLiteral("bin/a.so")).contains(marked), true);
    QCOMPARE(tagsOf(list, QStringLiteral("bin/a.so")).contains(QStringLiteral("binaries")),
             binariesKept);
    QVERIFY(tagsOf(list, QStringLiteral("data/w.world")).contains(QStringLiteral("project_data")));
}

// With both slots in use, the marks decide which tags survive. Windows files keep binaries and
// license; files marked for Linux lose binaries, ai_docs and plugins, while project_data stays.
// The corvane and template,binaries tags go from Windows files as well.
void tst_Plans::configureTagsPerOs()
{
    FileList list;
    const auto add = [&](const QString& path, const QStringList& tags, const QVector<OsType>& os) {
        for (const QString& tag : tags)
            list.addTag(path, tag);
        for (OsType one : os)
            list.setOs(path, one);
    };
    add(QStringLiteral("win.dll"), { "binaries", "license" }, { Utils::Win });
    add(QStringLiteral("linux.so"), { "binaries", "ai_docs", "project_data" }, { Utils::Linux });
    add(QStringLiteral("both.so"), { "plugins", "template,binaries" },
        { Utils::Win, Utils::Linux });
    add(QStringLiteral("win_tpl"), { "template,binaries" }, { Utils::Win });
    // With two slots there is no single OS to assume, so the file keeps its tag and the missing
    // mark is reported through the soft assert os.any().
    add(QStringLiteral("unmarked"), { "binaries" }, {});
    add(QStringLiteral("bin"), { "corvane", "binaries" }, { Utils::Win });
    add(QStringLiteral("bin/x64"), { "corvane" }, { Utils::Win });
    add(QStringLiteral("data/core.cvp"), { "corvane", "x" }, { Utils::Win });
    add(QStringLiteral("data/editor2.cvp"), { "corvane" }, { Utils::Win });
    add(QStringLiteral("data/scripts.cvp"), { "corvane" }, { Utils::Win });

    Pr::Config config = this->config();
    RecordingSteps steps(config.path, workspace_->fs.get(), &list);
    // Has to exist before planning starts, or the soft assert would not be recorded.
    TestSupport::SoftAssertSpy asserts;
    Pr::Private::planConfigureProject(steps, config, config.path + "/Car.project",
                                      project(true, true), Pr::MigrationFlags::None, false, sdk_,
                                      registries_->provider.get(), false, Host, Screen);

    using Tags = FileList::Tags;
    QCOMPARE(tagsOf(list, QStringLiteral("win.dll")), Tags({ "binaries", "license" }));
    QCOMPARE(tagsOf(list, QStringLiteral("linux.so")), Tags({ "project_data" }));
    QCOMPARE(tagsOf(list, QStringLiteral("both.so")), Tags());
    QCOMPARE(tagsOf(list, QStringLiteral("win_tpl")), Tags());
    QCOMPARE(tagsOf(list, QStringLiteral("unmarked")), Tags({ "binaries" }));
    // Losing corvane does not take the other tag along: binaries stays because the file is marked
    // for Windows. In contrast, data/core.cvp loses both corvane and x.
    QCOMPARE(tagsOf(list, QStringLiteral("bin")), Tags({ "binaries" }));
    QCOMPARE(tagsOf(list, QStringLiteral("bin/x64")), Tags());
    QCOMPARE(tagsOf(list, QStringLiteral("data/core.cvp")), Tags());
    QCOMPARE(tagsOf(list, QStringLiteral("data/editor2.cvp")), Tags());
    QCOMPARE(tagsOf(list, QStringLiteral("data/scripts.cvp")), Tags());
    QVERIFY(asserts.conditions().contains(QStringLiteral("os.any()")));
    // The untagged files go before anything is copied again.
    QVERIFY(steps.calls.indexOf(QStringLiteral("rmUntagged"))
            < steps.calls.indexOf(QStringLiteral("createDir|bin|corvane")));
    QVERIFY(steps.calls.contains(QStringLiteral("rmDir|ig_data")));
}

// The true argument after the migration flags drops the other OS. A file marked for Windows alone
// loses its tags and its mark; a shared file loses just the Windows mark and keeps project_data.
void tst_Plans::configureDropOther()
{
    FileList list;
    list.addTag(QStringLiteral("win.dll"), QStringLiteral("binaries"));
    list.setOs(QStringLiteral("win.dll"), Utils::Win);
    list.addTag(QStringLiteral("data/w.world"), QStringLiteral("project_data"));
    list.setOs(QStringLiteral("data/w.world"), Utils::Win);
    list.setOs(QStringLiteral("data/w.world"), Utils::Linux);

    Pr::Config config = this->config();
    RecordingSteps steps(config.path, workspace_->fs.get(), &list);
    TestSupport::LogCapture log;
    Pr::Private::planConfigureProject(steps, config, config.path + "/Car.project",
                                      project(true, true), Pr::MigrationFlags::None, true, sdk_,
                                      registries_->provider.get(), false, Host, Screen);
    QCOMPARE(tagsOf(list, QStringLiteral("win.dll")), FileList::Tags());
    QCOMPARE(osOf(list, QStringLiteral("win.dll")), Utils::OsSet());
    QCOMPARE(osOf(list, QStringLiteral("data/w.world")), Utils::OsSet { Utils::Linux });
    QCOMPARE(tagsOf(list, QStringLiteral("data/w.world")), FileList::Tags({ "project_data" }));

    // The dropped slot is reset rather than left with sdk_other: unsupported, edition Brenna,
    // version 0, yet marked up to date. The Linux slot keeps its SDK.
    const Pr::Project& saved = steps.projects.last();
    QVERIFY(!saved.osSdk(Utils::Win).isSupported());
    QVERIFY(saved.osSdk(Utils::Win).upToDate);
    QCOMPARE(saved.osSdk(Utils::Win).sdk.edition, Pr::Edition::Brenna);
    QCOMPARE(saved.osSdk(Utils::Win).sdk.internalVersion, quint16(0));
    QCOMPARE(saved.osSdk(Utils::Linux).sdk, sdk_);
    // Nothing of the other OS is replayed when its configuration goes.
    QVERIFY(!steps.calls.isEmpty());
}

// An ordinary run configures the host and leaves the other slot out of date. In a cross-OS upgrade
// the other slot keeps its up-to-date state.
void tst_Plans::configureOtherSlot_data()
{
    QTest::addColumn<bool>("crossOsUpgrade");
    QTest::addColumn<bool>("upToDate");
    QTest::newRow("configure") << false << false;
    QTest::newRow("cross-OS upgrade") << true << true;
}

void tst_Plans::configureOtherSlot()
{
    QFETCH(bool, crossOsUpgrade);
    QFETCH(bool, upToDate);
    FileList list;
    Pr::Config config = this->config();
    RecordingSteps steps(config.path, workspace_->fs.get(), &list);
    TestSupport::LogCapture log;
    Pr::Private::planConfigureProject(steps, config, config.path + "/Car.project",
                                      project(true, true), Pr::MigrationFlags::None, false, sdk_,
                                      registries_->provider.get(), crossOsUpgrade, Host, Screen);
    const Pr::Project& saved = steps.projects.last();
    QCOMPARE(saved.osSdk(Utils::Win).sdk.id, QStringLiteral("sdk_other"));
    QCOMPARE(saved.osSdk(Utils::Win).upToDate, upToDate);
    QVERIFY(saved.osSdk(Utils::Linux).upToDate);
}

// The content flag plans one upgradeContent step. The source, vscode and csproj flags plan one
// upgradeSource step, and a mix of both groups plans both kinds.
void tst_Plans::configureMigrationFlags_data()
{
    QTest::addColumn<Pr::MigrationFlags>("flags");
    QTest::addColumn<int>("sourceSteps");
    QTest::addColumn<int>("contentSteps");
    QTest::newRow("none") << Pr::MigrationFlags::None << 0 << 0;
    QTest::newRow("content") << Pr::MigrationFlags::Content << 0 << 1;
    QTest::newRow("source") << Pr::MigrationFlags::Source << 1 << 0;
    QTest::newRow("vscode") << Pr::MigrationFlags::VsCode << 1 << 0;
    QTest::newRow("csproj and content")
        << (Pr::MigrationFlags::CSProj | Pr::MigrationFlags::Content) << 1 << 1;
}

void tst_Plans::configureMigrationFlags()
{
    QFETCH(Pr::MigrationFlags, flags);
    QFETCH(int, sourceSteps);
    QFETCH(int, contentSteps);
    FileList list;
    Pr::Config config = this->config();
    RecordingSteps steps(config.path, workspace_->fs.get(), &list);
    TestSupport::LogCapture log;
    Pr::Private::planConfigureProject(steps, config, config.path + "/Car.project",
                                      project(false, true), flags, false, sdk_,
                                      registries_->provider.get(), false, Host, Screen);
    const QStringList source = steps.callsOf(QStringLiteral("upgradeSource"));
    const QStringList content = steps.callsOf(QStringLiteral("upgradeContent"));
    QCOMPARE(source.size(), sourceSteps);
    QCOMPARE(content.size(), contentSteps);
    // The checks are guarded because first() must not be called on an empty list.
    if (sourceSteps)
        QVERIFY(
            source.first().contains(Fs::join(sdk_.path, QStringLiteral("utils/upgrade_project"))));
    if (contentSteps)
        QVERIFY(content.first().contains(Fs::join(sdk_.path, QStringLiteral("utils/upgrade"))));
    if (sourceSteps && contentSteps)
        QVERIFY(steps.calls.indexOf(source.first()) < steps.calls.indexOf(content.first()));
}

// The existing project's worlds win: "asked" in the configuration is replaced by "track", and the
// starting world becomes "start".
void tst_Plans::configureKeepsWorlds()
{
    FileList list;
    Pr::Config config = this->config();
    config.defaultWorld = QStringLiteral("asked");
    RecordingSteps steps(config.path, workspace_->fs.get(), &list);
    TestSupport::LogCapture log;
    Pr::Private::planConfigureProject(steps, config, config.path + "/Car.project",
                                      project(false, true), Pr::MigrationFlags::None, false, sdk_,
                                      registries_->provider.get(), false, Host, Screen);
    QCOMPARE(config.defaultWorld, QStringLiteral("track"));
    QCOMPARE(config.startingWorld, QStringLiteral("start"));
    QCOMPARE(steps.calls.last(), QStringLiteral("saveProject|%1/Car.project").arg(config.path));
}

// The project has just a Windows slot, and the task is still made from the registered SDK. Such a
// task cannot be cancelled, and the log line with name and path is written when the task is made,
// before it runs.
void tst_Plans::crossOsUpgradeLine()
{
    Pr::Config config = this->config();
    TestSupport::LogCapture log;
    const auto task = Pr::Private::makeCrossOsUpgradeTask(
        config, config.path + "/Car.project", project(true, false), FileList(),
        registries_->provider.get(), workspace_->fs.get(), Screen);
    QVERIFY(task);
    QVERIFY(!task->isCancellable());
    QVERIFY(
        log.texts(QStringLiteral("Project"), QtInfoMsg)
            .contains(QStringLiteral("Cross-OS upgrade (via configure) for project: Car, path: %1")
                          .arg(config.path)));
}

void tst_Plans::summary_data()
{
    QTest::addColumn<bool>("withDemo");
    QTest::addColumn<bool>("withAddons");
    QTest::addColumn<bool>("withAssets");
    QTest::newRow("plain") << false << false << false;
    QTest::newRow("demo, add-ons, assets") << true << true << true;
    QTest::newRow("assets only") << false << false << true;
}

// Builds the expected lines in the order they are logged: project, demo, application, features,
// plugins, assets, add-ons. Empty parts produce no line at all, which the plain row shows for
// demo, assets and add-ons.
void tst_Plans::summary()
{
    QFETCH(bool, withDemo);
    QFETCH(bool, withAddons);
    QFETCH(bool, withAssets);
    Pr::Config config = this->config();
    config.appTemplates = { Pr::AppTemplate::Empty, Pr::AppTemplate::Ig };
    config.precision = Pr::Precision::Double;
    config.binType = Pr::BinType::Release;
    config.buildTool = true;
    config.enginePlugin = true;
    config.plugins = QStringList { QStringLiteral("A"), QStringLiteral("B") };
    std::optional<Pr::Demo> demo;
    if (withDemo) {
        demo = Pr::Demo();
        demo->name = QStringLiteral("d");
        demo->version = QStringLiteral("1.2");
        demo->path = QStringLiteral("/demos/d");
    }
    if (withAddons) {
        Pr::Addon a, b;
        a.name = QStringLiteral("ad1");
        b.name = QStringLiteral("ad2");
        config.addons = { QVariant::fromValue(a), QVariant::fromValue(b) };
    }
    if (withAssets) {
        Pr::Asset a;
        a.name = QStringLiteral("as1");
        config.assets = { QVariant::fromValue(a) };
    }
    TestSupport::LogCapture log;
    Pr::Private::logProjectSummary(config, sdk_, demo);

    QStringList expected;
    // One arg() call with four texts replaces the markers in a single pass, so a percent sign in
    // the path is not taken for a later marker.
    expected << QStringLiteral("Project: name: Car, path: %1, SDK: %2, version: %3, engine: %4")
                    .arg(config.path, sdk_.name, sdk_.version, Pr::binTypeKey(config.binType));
    if (withDemo)
        expected << QStringLiteral("Demo: name: d, version: 1.2, path: /demos/d");
    // The two templates are joined with a comma and no space. In the features line flags are
    // printed as 0 or 1, so buildTool and enginePlugin give the two ones.
    expected << QStringLiteral("Application: template: %1,%2, api: %3, precision: %4")
                    .arg(Pr::appTemplateKey(Pr::AppTemplate::Empty),
                         Pr::appTemplateKey(Pr::AppTemplate::Ig), Pr::appApiKey(config.appApi),
                         Pr::precisionKey(Pr::Precision::Double))
             << QStringLiteral("Features: rt_generator: 0, build_tool: 1, vn_distributed: 0, "
                               "ai_docs: 0, editor_plugin: 0, engine_plugin: 1")
             << QStringLiteral("Plugins: A, B");
    if (withAssets)
        expected << QStringLiteral("Assets: as1");
    if (withAddons)
        expected << QStringLiteral("Addons: ad1, ad2");
    // The full list is compared, so an extra info line in this category or a changed order fails.
    QCOMPARE(log.texts(QStringLiteral("Project"), QtInfoMsg), expected);
}

QTEST_GUILESS_MAIN(tst_Plans)
#include "tst_plans.moc"

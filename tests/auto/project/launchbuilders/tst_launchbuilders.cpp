/*
 * Checks how projects, demos and samples become LaunchParameters, and how video, run and edit
 * settings then change those parameters. Most tests write a small fixture folder or SDK below one
 * shared temporary directory, or fill a plain record in memory, call a Pr function and compare the
 * fields it set. Table-driven tests pair a _data method with a test of the same name: the first
 * declares columns and rows, the second fetches the inputs, and QTEST looks up the expected value
 * by column name. A counter shared by the tests keeps numbered folders apart, so files written for
 * one row can't influence the lookup in another.
 */
#include "fixturefolders.h"
#include "fixturesdk.h"
#include "fs/paths.h"
#include "project/core/types.h"
#include "project/launchbuilders.h"
#include "project/samples.h"
#include "testsupport/logcapture.h"
#include "utils/utils.h"

#include <QDir>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

using Pr::LaunchParameters;
using AppKind = Pr::LaunchParameters::AppKind;
using TestSupport::SoftAssertSpy;

// Test tables keep their cells as QVariant, so the enum and the options struct have to be known to
// the meta-type system before addColumn and QFETCH can carry them. The macro specialises a global
// template and therefore has to stay outside the anonymous namespace.
Q_DECLARE_METATYPE(Pr::LaunchParameters::AppKind)
Q_DECLARE_METATYPE(FixtureSdk::DemoFolderOptions)

namespace {

// Goes into both the project record and the folder on disk. The expected strings Game_x64,
// ../data/Game/corvane.cfg and Game/corvane.cpp spell it out, so a new value has to be carried
// into the tables as well.
const QString projectName = QStringLiteral("Game");

// Index into settings.osApis: 0 for Windows and 1 for whatever else is passed, so Linux gives 1.
int slotOf(Utils::OsType os)
{
    return os == Utils::Win ? 0 : 1;
}

// An SDK that exists as a record only; no test writes files for it. It suits checks that depend on
// version, edition and path, while tests that need plugins to be found use buildSdk. The two
// version values are independent: sdkRecord(48) still says 2.20.0 unless the caller passes a
// matching string.
Pr::Sdk sdkRecord(quint16 internalVersion, Pr::Edition edition = Pr::Edition::Brenna,
                  const QString& version = QStringLiteral("2.20.0"))
{
    Pr::Sdk sdk;
    sdk.id = QStringLiteral("sdk_fixture");
    sdk.version = version;
    sdk.path = QStringLiteral("/sdks/fixture");
    sdk.internalVersion = internalVersion;
    sdk.edition = edition;
    return sdk;
}

// Builds a project that is set up for one host only. Passing a host other than the running one
// lets programNames check Windows names on Linux and the reverse.
Pr::Project projectWith(const Pr::Sdk& sdk, Utils::OsType host = Utils::Host::osType())
{
    Pr::Project project;
    project.id = QStringLiteral("project-1");
    project.settings.name = projectName;
    project.settings.defaultWorld = QStringLiteral("Main");
    project.settings.precision = Pr::Precision::Float;
    // API and SDK are both stored per system and must be set for the same host. A builder asked
    // for a host whose SDK is empty raises a soft assertion and reports internal version 0, as
    // withoutHostSdk shows.
    project.settings.osApis[slotOf(host)] = Pr::AppApi::Cpp_CMake;
    project.osSdk(host) = Pr::OsConfig { sdk, true };
    return project;
}

// The folder takes the same name as the project record, because the project's own configuration
// and system script are looked up under that name. Callers then switch on just the files their
// case needs.
FixtureSdk::ProjectFolderOptions folderOptions()
{
    FixtureSdk::ProjectFolderOptions options;
    options.name = projectName;
    return options;
}

} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase before the others; a slot
// ending in _data is not a test itself but fills the table for its namesake. A new test therefore
// has to be declared among the private slots to run at all.
class tst_LaunchBuilders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void runParameters_data();
    void runParameters();
    void runPlugins();
    void editorParameters_data();
    void editorParameters();
    void withoutHostSdk();
    void configParametersLookInTheConfigFolder();

    void demoParameters_data();
    void demoParameters();
    void demoRecordFields();
    void demoEngineConfig_data();
    void demoEngineConfig();
    void demoWorldName_data();
    void demoWorldName();

    void sampleParameters_data();
    void sampleParameters();
    void sampleEditorParameters();

    void programNames_data();
    void programNames();

    void videoApp_data();
    void videoApp();
    void resolutionPresets();
    void systemPreset();
    void fullscreenAndOutputModes_data();
    void fullscreenAndOutputModes();

    void runSettings_data();
    void runSettings();
    void editSettings();

private:
    // An SDK folder with the given import plugins as editor libraries and engine plugins.
    Pr::Sdk buildSdk(const QString& name, quint16 internalVersion, const QStringList& editorPlugins,
                     const QStringList& plugins = {},
                     const QString& version = QStringLiteral("2.20.0"));

    // Parent of the fixture folders. It is deleted with its contents when the test object goes, so
    // single tests don't clean up after themselves.
    QTemporaryDir dir_;
    // Raised before each use to number a folder. Different tests share it, so numbers within one
    // prefix may have gaps; only uniqueness matters.
    int counter_ = 0;
};

// Writes an SDK folder called name below the temporary directory and returns its record. Nothing
// here ties version to internalVersion, so a caller that wants an older SDK gives both, as
// runPlugins does with 53 and 2.16.0.
Pr::Sdk tst_LaunchBuilders::buildSdk(const QString& name, quint16 internalVersion,
                                     const QStringList& editorPlugins, const QStringList& plugins,
                                     const QString& version)
{
    FixtureSdk::Options options;
    options.version = version;
    options.internalVersion = internalVersion;
    options.editorPlugins = editorPlugins;
    options.plugins = plugins;
    const std::optional<Pr::Sdk> sdk = FixtureSdk::build(dir_.filePath(name), options);
    // QVERIFY leaves the function with a plain return and can't be used where a value is returned.
    // qFatal ends the whole run instead, so the dereference below only happens with a filled
    // optional.
    if (!sdk)
        qFatal("fixture SDK %s could not be written", qPrintable(name));
    return *sdk;
}

void tst_LaunchBuilders::initTestCase()
{
    // A failure in initTestCase makes Qt Test skip the test functions, which gives one clear
    // message instead of a failure in each test that writes a folder.
    QVERIFY(dir_.isValid());
}

// The first eight columns are inputs, the last six the expected parameters. Values are matched to
// columns by position, so a new column needs a value at the same place in each row. A plain ""
// literal is stored as a QString and fits the text columns.
void tst_LaunchBuilders::runParameters_data()
{
    QTest::addColumn<QVector<Pr::AppTemplate>>("appTemplates");
    QTest::addColumn<QString>("startingWorld");
    QTest::addColumn<Pr::AppApi>("api");
    QTest::addColumn<Pr::Precision>("precision");
    QTest::addColumn<bool>("ownConfig");
    QTest::addColumn<bool>("dataConfig");
    QTest::addColumn<bool>("script");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("engineConfig");
    QTest::addColumn<QString>("world");
    QTest::addColumn<bool>("readOnlyConfig");
    QTest::addColumn<QString>("systemScript");
    QTest::addColumn<AppKind>("appKind");

    using T = Pr::AppTemplate;
    const QVector<T> empty { T::Empty };
    const auto F = Pr::Precision::Float;
    const auto cpp = Pr::AppApi::Cpp_CMake;
    QTest::newRow("plain project")
        << empty << "" << cpp << F << false << false << false << false << "Game_x64"
        << ""
        << "Main" << true << "" << AppKind::Native;
    // Both files exist in this row and the one below data/Game wins. The result is a path as seen
    // from bin, hence the leading ../ although binPath itself is absolute.
    QTest::newRow("own configuration before the data folder's")
        << empty << "" << cpp << F << true << true << false << false << "Game_x64"
        << "../data/Game/corvane.cfg"
        << "Main" << true << "" << AppKind::Native;
    QTest::newRow("the data folder's configuration")
        << empty << "" << cpp << F << false << true << false << false << "Game_x64"
        << "../data/corvane.cfg"
        << "Main" << true << "" << AppKind::Native;
    // The script is reported as Game/corvane.cpp, without the ../data/ prefix that a configuration
    // path carries.
    QTest::newRow("system script")
        << empty << "" << cpp << F << false << false << true << false << "Game_x64"
        << ""
        << "Main" << true << "Game/corvane.cpp" << AppKind::Native;
    // Only the exact word none clears the world. An empty value and the word default both fall
    // back to the project's default world, Main.
    QTest::newRow("starting world none: no world, read-only")
        << empty << "none" << cpp << F << false << false << false << false << "Game_x64"
        << ""
        << "" << true << "" << AppKind::Native;
    QTest::newRow("starting world default")
        << empty << "default" << cpp << F << false << false << false << false << "Game_x64"
        << ""
        << "Main" << true << "" << AppKind::Native;
    QTest::newRow("a named starting world")
        << empty << "Arena" << cpp << F << false << false << false << false << "Game_x64"
        << ""
        << "Arena" << true << "" << AppKind::Native;
    // None with a capital letter is not the keyword, so it is taken as the name of a world and
    // passed on as it stands.
    QTest::newRow("the keywords compare exactly")
        << empty << "None" << cpp << F << false << false << false << false << "Game_x64"
        << ""
        << "None" << true << "" << AppKind::Native;
    // The named world Arena is dropped here, although the same value is used in the row for a
    // named starting world. This is also the one row of the table where readOnlyConfig is false.
    QTest::newRow("IG: no world, a configuration the engine may save")
        << QVector<T> { T::Ig } << "Arena" << cpp << F << false << false << false << false
        << "Game_x64"
        << ""
        << "" << false << "" << AppKind::Native;
    // IgVr is a template value of its own; by itself it triggers neither of the IG effects, so the
    // default world and the read-only configuration remain.
    QTest::newRow("IG with VR is not IG") << QVector<T> { T::IgVr } << "" << cpp << F << false
                                          << false << false << false << "Game_x64"
                                          << ""
                                          << "Main" << true << "" << AppKind::Native;
    QTest::newRow("debug binary") << empty << "" << cpp << F << false << false << false << true
                                  << "Game_x64d"
                                  << ""
                                  << "Main" << true << "" << AppKind::Native;
    // The run program never gets a _double part: precision Double with debug still gives
    // Game_x64d. The editor differs, see editorParameters_data, where the same pair gives
    // Editor_double_x64d.
    QTest::newRow("double precision runs the same binary")
        << empty << "" << cpp << Pr::Precision::Double << false << false << false << true
        << "Game_x64d"
        << ""
        << "Main" << true << "" << AppKind::Native;
    // The program name is the same as for a C++ project; the API shows only in appKind, which
    // tells the two .NET kinds apart.
    QTest::newRow(".NET project") << empty << "" << Pr::AppApi::Cs_Dnc << F << false << false
                                  << false << false << "Game_x64"
                                  << ""
                                  << "Main" << true << "" << AppKind::DotNet;
    QTest::newRow(".NET Framework project")
        << empty << "" << Pr::AppApi::Cs_Vs << F << false << false << false << false << "Game_x64"
        << ""
        << "Main" << true << "" << AppKind::DotNetFramework;
}

void tst_LaunchBuilders::runParameters()
{
    QFETCH(QVector<Pr::AppTemplate>, appTemplates);
    QFETCH(QString, startingWorld);
    QFETCH(Pr::AppApi, api);
    QFETCH(Pr::Precision, precision);
    QFETCH(bool, ownConfig);
    QFETCH(bool, dataConfig);
    QFETCH(bool, script);
    QFETCH(bool, debug);

    // A fresh folder for each row, because the builder decides by which files exist. A
    // configuration left by an earlier row would turn an expected empty engineConfig into a path.
    const QString folder = dir_.filePath(QStringLiteral("run-%1").arg(++counter_));
    FixtureSdk::ProjectFolderOptions options = folderOptions();
    options.ownEngineConfig = ownConfig;
    options.dataEngineConfig = dataConfig;
    options.systemScript = script;
    QVERIFY(FixtureSdk::buildProjectFolder(folder, options));

    Pr::Project project = projectWith(sdkRecord(57));
    project.settings.appTemplates = appTemplates;
    project.settings.startingWorld = startingWorld;
    project.settings.osApis[slotOf(Utils::Host::osType())] = api;
    project.settings.precision = precision;

    const LaunchParameters p = Pr::runParameters(project, folder, debug);
    // The table holds names without a platform suffix. Utils::exeName adds it here, which is why
    // this check uses QCOMPARE and not QTEST.
    QFETCH(QString, program);
    QCOMPARE(p.program, Utils::exeName(program));
    QTEST(p.engineConfig, "engineConfig");
    QTEST(p.world, "world");
    QTEST(p.readOnlyConfig, "readOnlyConfig");
    QTEST(p.systemScript, "systemScript");
    QTEST(p.appKind, "appKind");
    // runParameters gives absolute folders, while projectRunParameters gives plain bin for the
    // same layout. The debug argument only affects the program name; the debug field stays false
    // until RunSettings::applyTo sets it.
    QCOMPARE(p.binPath, Fs::join(folder, "bin"));
    QCOMPARE(p.pathDirs, QStringList { Fs::join(folder, "bin") });
    QCOMPARE(p.internalVersion, quint16(57));
    QCOMPARE(p.dataPath, QStringLiteral("../data/"));
    QVERIFY2(!p.debug, "the builder leaves the debug switch to the run settings");
}

void tst_LaunchBuilders::runPlugins()
{
    // These two names are import plugins found in the SDK; Geodetics below lies in the project
    // folder and has to come after them in the result.
    const Pr::Sdk sdk = buildSdk("plugins-sdk", 57, { "FbxImporter", "GltfImporter" });
    const QString folder = dir_.filePath("plugins-project");
    FixtureSdk::ProjectFolderOptions options = folderOptions();
    options.plugins = QStringList { "Geodetics" };
    QVERIFY(FixtureSdk::buildProjectFolder(folder, options));

    Pr::Project project = projectWith(sdk);
    // The Ig template brings Network and IgHost. Vr adds no entry to the expected list.
    project.settings.appTemplates = { Pr::AppTemplate::Ig, Pr::AppTemplate::Vr };
    Pr::Addon withPlugin;
    withPlugin.extern_plugin = "AddonPlugin";
    Pr::Addon withoutPlugin;
    Pr::Addon vendorNamed;
    vendorNamed.extern_plugin = "CorvaneVendorNamed";
    // Three cases in one list: a bare name gets the vendor word in front, an add-on without a
    // plugin leaves no gap, and CorvaneVendorNamed, which already starts with the word, does not
    // get it twice.
    project.settings.addons = { withPlugin, withoutPlugin, vendorNamed };
    Pr::Asset asset;
    asset.extern_plugin = "AssetPlugin";
    project.settings.assets = { asset };
    // The engine plugin's name is its vendor joined to its name, Acme and Tools giving AcmeTools.
    // It gets no Corvane prefix and comes last.
    project.settings.enginePlugin = true;
    project.settings.enginePluginVendor = "Acme";
    project.settings.enginePluginName = "Tools";

    // Import plugins (the SDK's, then the project's own), the IG template's start-up plugins,
    // the add-ons' plugins, all vendor-named; the engine plugin after them as it is.
    const QStringList expected
        = { "CorvaneFbxImporter", "CorvaneGltfImporter", "CorvaneGeodetics",   "CorvaneNetwork",
            "CorvaneIgHost",      "CorvaneAddonPlugin",  "CorvaneVendorNamed", "AcmeTools" };
    QCOMPARE(Pr::runParameters(project, folder, false).externPlugins, expected);

    // importPluginsFor returns the bare names; the vendor word is added later in runParameters.
    // This keeps the search for plugins checkable apart from the naming rule.
    QCOMPARE(Pr::Private::importPluginsFor(project, folder),
             (QStringList { "FbxImporter", "GltfImporter", "Geodetics" }));

    // Below internal version 54 plugin names carry no vendor word.
    const Pr::Sdk oldSdk = buildSdk("plugins-sdk-53", 53, { "FbxImporter" }, {}, "2.16.0");
    Pr::Project oldProject = projectWith(oldSdk);
    oldProject.settings.appTemplates = { Pr::AppTemplate::Ig };
    // The project folder doesn't exist here. The builder still returns a list, made of the SDK's
    // import plugin and the two from the Ig template, with nothing from the project.
    QCOMPARE(Pr::runParameters(oldProject, dir_.filePath("nowhere"), false).externPlugins,
             (QStringList { "FbxImporter", "Network", "IgHost" }));
}

// Covers how the editor differs from the run program: precision shows in the file name, and a
// world is expected in each row.
void tst_LaunchBuilders::editorParameters_data()
{
    QTest::addColumn<Pr::Precision>("precision");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<QString>("startingWorld");
    QTest::addColumn<QVector<Pr::AppTemplate>>("appTemplates");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("world");

    using T = Pr::AppTemplate;
    QTest::newRow("float") << Pr::Precision::Float << false << "" << QVector<T> { T::Empty }
                           << "Editor_x64"
                           << "Main";
    // The parts of the name come in a fixed order: _double, then _x64, then d for debug, giving
    // Editor_double_x64d. The named world is opened as given.
    QTest::newRow("double, debug") << Pr::Precision::Double << true << "Arena"
                                   << QVector<T> { T::Empty } << "Editor_double_x64d"
                                   << "Arena";
    QTest::newRow("both precisions run the float editor")
        << Pr::Precision::Both << false << "" << QVector<T> { T::Empty } << "Editor_x64"
        << "Main";
    // For a run, none leads to an empty world. The editor falls back to the default world Main
    // instead, and does the same for IG in the next row even though Arena is named.
    QTest::newRow("starting world none opens the default world")
        << Pr::Precision::Float << false << "none" << QVector<T> { T::Empty } << "Editor_x64"
        << "Main";
    QTest::newRow("IG opens the default world")
        << Pr::Precision::Float << false << "Arena" << QVector<T> { T::Ig } << "Editor_x64"
        << "Main";
}

void tst_LaunchBuilders::editorParameters()
{
    QFETCH(Pr::Precision, precision);
    QFETCH(bool, debug);
    QFETCH(QString, startingWorld);
    QFETCH(QVector<Pr::AppTemplate>, appTemplates);

    // The counter is raised for the SDK and read again unchanged for the project folder, so both
    // carry the same number. Swapping the two statements would break that pairing.
    const Pr::Sdk sdk
        = buildSdk(QStringLiteral("editor-sdk-%1").arg(++counter_), 57, { "CadImporter" });
    const QString folder = dir_.filePath(QStringLiteral("editor-%1").arg(counter_));
    FixtureSdk::ProjectFolderOptions options = folderOptions();
    options.dataEngineConfig = true;
    options.systemScript = true;
    QVERIFY(FixtureSdk::buildProjectFolder(folder, options));

    Pr::Project project = projectWith(sdk);
    project.settings.precision = precision;
    project.settings.startingWorld = startingWorld;
    project.settings.appTemplates = appTemplates;
    // A .NET API is chosen on purpose: runParameters would report a .NET kind for it, while the
    // editor has to stay Native.
    project.settings.osApis[slotOf(Utils::Host::osType())] = Pr::AppApi::Cs_Dnc;
    // This add-on must not turn up in the result. The editor gets the import plugins and the
    // engine plugin, but not the add-on plugins that runParameters includes.
    Pr::Addon addon;
    addon.extern_plugin = "AddonPlugin";
    project.settings.addons = { addon };
    project.settings.enginePlugin = true;
    project.settings.enginePluginVendor = "Acme";
    project.settings.enginePluginName = "Tools";

    LaunchParameters p = Pr::editorParameters(project, folder, debug);
    QFETCH(QString, program);
    QCOMPARE(p.program, Utils::exeName(program));
    QTEST(p.world, "world");
    QCOMPARE(p.appKind, AppKind::Native);
    QCOMPARE(p.internalVersion, quint16(57));
    QCOMPARE(p.externPlugins, (QStringList { "CorvaneCadImporter", "AcmeTools" }));
    QCOMPARE(p.stereoMode, Pr::StereoMode::Disabled);
    QCOMPARE(p.monitorMode, Pr::MonitorMode::Single);
    QCOMPARE(p.fullscreen, qint8(0));
    // runParameters gives true for this project unless the IG template is set; the editor
    // parameters carry false in each row.
    QCOMPARE(p.readOnlyConfig, false);
    // What the project's start found stays.
    QCOMPARE(p.binPath, Fs::join(folder, "bin"));
    QCOMPARE(p.pathDirs, QStringList { Fs::join(folder, "bin") });
    QCOMPARE(p.engineConfig, QStringLiteral("../data/corvane.cfg"));
    QCOMPARE(p.systemScript, QStringLiteral("Game/corvane.cpp"));
}

// Without an SDK for the host the builders complain through a soft assertion and carry on: the
// program name is still formed from project name and precision, and only the internal version
// drops to 0.
void tst_LaunchBuilders::withoutHostSdk()
{
    Pr::Project project = projectWith(sdkRecord(57));
    project.osSdk(Utils::Host::osType()) = Pr::OsConfig {};

    // Collects failed soft assertions instead of letting them pass unseen. conditions() holds the
    // text of the asserted expression, so the strings compared below have to change along with
    // that expression in the builder.
    SoftAssertSpy spy;
    const LaunchParameters run = Pr::runParameters(project, dir_.filePath("no-sdk"), false);
    QVERIFY(spy.conditions().contains("host.isSupported()"));
    QCOMPARE(run.internalVersion, quint16(0));
    QCOMPARE(run.program, Utils::exeName(u"Game_x64"));
    // Internal version 0 selects the old option forms.
    QVERIFY(Pr::buildCommandLine(run).contains("-video_mode"));

    // Emptied so that the next check proves the editor call raised the assertion itself; otherwise
    // the entry left by the run call would satisfy it.
    spy.clear();
    const LaunchParameters editor = Pr::editorParameters(project, dir_.filePath("no-sdk"), false);
    QVERIFY(spy.conditions().contains("host.isSupported()"));
    QCOMPARE(editor.internalVersion, quint16(0));
    QCOMPARE(editor.program, Utils::exeName(u"Editor_x64"));
}

// projectRunParameters and projectEditorParameters report bin as a relative path, so a lookup that
// used such paths directly would search the current directory. The test makes that mistake visible
// by moving the process to a folder with different files.
void tst_LaunchBuilders::configParametersLookInTheConfigFolder()
{
    const Pr::Sdk sdk = buildSdk("config-sdk", 57, {});
    const QString folder = dir_.filePath("config-project");
    FixtureSdk::ProjectFolderOptions options = folderOptions();
    options.ownEngineConfig = true;
    options.systemScript = true;
    options.plugins = QStringList { "FbxImporter" };
    QVERIFY(FixtureSdk::buildProjectFolder(folder, options));

    // A working directory that holds a configuration of its own, which must not count.
    const QString elsewhere = dir_.filePath("working-directory");
    // If the decoy were read, the results would show ../data/corvane.cfg and CorvaneCadImporter in
    // place of the values expected below.
    FixtureSdk::ProjectFolderOptions decoy = folderOptions();
    decoy.dataEngineConfig = true;
    decoy.plugins = QStringList { "CadImporter" };
    QVERIFY(FixtureSdk::buildProjectFolder(elsewhere, decoy));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere));
    // The current directory belongs to the whole process, and a failing QCOMPARE returns early.
    // The guard restores the directory on each way out, so later tests don't start in the decoy
    // folder.
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

    Pr::Config config;
    config.name = projectName;
    config.path = folder;
    config.defaultWorld = "Main";
    config.precision = Pr::Precision::Float;
    config.appApi = Pr::AppApi::Cpp_CMake;

    // The SDK was built without import plugins, so CorvaneFbxImporter in the result can only come
    // from the folder named by config.path. The last argument asks for the debug binary, hence
    // Game_x64d.
    const LaunchParameters run = Pr::projectRunParameters(config, sdk, true);
    QCOMPARE(run.binPath, QStringLiteral("bin"));
    QCOMPARE(run.pathDirs, QStringList { "bin" });
    QCOMPARE(run.program, Utils::exeName(u"Game_x64d"));
    QCOMPARE(run.engineConfig, QStringLiteral("../data/Game/corvane.cfg"));
    QCOMPARE(run.systemScript, QStringLiteral("Game/corvane.cpp"));
    QCOMPARE(run.externPlugins, QStringList { "CorvaneFbxImporter" });
    QCOMPARE(run.internalVersion, quint16(57));

    const LaunchParameters editor = Pr::projectEditorParameters(config, sdk, false);
    QCOMPARE(editor.binPath, QStringLiteral("bin"));
    QCOMPARE(editor.program, Utils::exeName(u"Editor_x64"));
    QCOMPARE(editor.engineConfig, QStringLiteral("../data/Game/corvane.cfg"));
    QCOMPARE(editor.externPlugins, QStringList { "CorvaneFbxImporter" });

    // The same configuration in a folder without those files gets none of them.
    config.path = dir_.filePath("config-empty");
    QVERIFY(FixtureSdk::buildProjectFolder(config.path, folderOptions()));
    // The process is still in the decoy folder at this point, so three empty results also show
    // that nothing falls back to the current directory when config.path has no such files.
    const LaunchParameters bare = Pr::projectRunParameters(config, sdk, false);
    QVERIFY(bare.engineConfig.isEmpty());
    QVERIFY(bare.systemScript.isEmpty());
    QVERIFY(bare.externPlugins.isEmpty());
}

// Follows one rule per row: which folder the program comes from, how precision changes its name,
// and where the internal version switches the form. Option sets are copied from one another, so a
// change to custom or dotnet reaches the rows built from them.
void tst_LaunchBuilders::demoParameters_data()
{
    QTest::addColumn<FixtureSdk::DemoFolderOptions>("options");
    QTest::addColumn<quint16>("internalVersion");
    QTest::addColumn<Pr::Edition>("edition");
    QTest::addColumn<QString>("binPath"); // "sdk/…" or "demo/…"
    QTest::addColumn<QString>("program");
    QTest::addColumn<AppKind>("appKind");

    using Options = FixtureSdk::DemoFolderOptions;
    const auto B = Pr::Edition::Brenna;
    Options custom;
    custom.customApp = "Viewer";
    QTest::newRow("custom application") << custom << quint16(57) << B << "demo/bin"
                                        << Utils::exeName(u"Viewer_x64") << AppKind::Native;
    // With no custom application the program is main from the SDK's bin, not from the demo's
    // folder.
    Options own;
    QTest::newRow("no custom application runs the SDK's main")
        << own << quint16(57) << B << "sdk/bin" << Utils::exeName(u"main_x64") << AppKind::Native;
    // The same options are used at 52 and at 57. At 52 double isn't offered, so the float program
    // is taken from bin/float under its plain name; at 57 the double program in bin is chosen and
    // marked by its name, and the float folder plays no part.
    Options both = custom;
    both.precision = Pr::Precision::Both;
    both.floatBin = true;
    QTest::newRow("both precisions without double: bin/float")
        << both << quint16(52) << B << "demo/bin/float" << Utils::exeName(u"Viewer_x64")
        << AppKind::Native;
    QTest::newRow("both precisions with double")
        << both << quint16(57) << B << "demo/bin" << Utils::exeName(u"Viewer_double_x64")
        << AppKind::Native;
    // When double alone is asked for but not offered, the program falls back to the plain name and
    // stays in bin.
    Options doubleOnly = custom;
    doubleOnly.precision = Pr::Precision::Double;
    QTest::newRow("double dropped below 54")
        << doubleOnly << quint16(53) << Pr::Edition::Velmor << "demo/bin"
        << Utils::exeName(u"Viewer_x64") << AppKind::Native;
    // A .NET demo disregards customApp, so Ignored must not appear in a program name. Below 54 the
    // assembly is main_x64.dll, from 54 to 56 it carries the demo's name, and at 57 the executable
    // of that name is started. The .dll names are the same on each platform and don't go through
    // exeName.
    Options dotnet;
    dotnet.dotnetApp = true;
    dotnet.customApp = "Ignored";
    QTest::newRow(".NET below 54 runs main") << dotnet << quint16(53) << B << "demo/bin"
                                             << "main_x64.dll" << AppKind::DotNet;
    QTest::newRow(".NET from 54 runs its name") << dotnet << quint16(54) << B << "demo/bin"
                                                << "fixture_demo_x64.dll" << AppKind::DotNet;
    Options dotnetDouble = dotnet;
    dotnetDouble.precision = Pr::Precision::Double;
    QTest::newRow(".NET double at 56") << dotnetDouble << quint16(56) << B << "demo/bin"
                                       << "fixture_demo_double_x64.dll" << AppKind::DotNet;
    QTest::newRow(".NET from 57 through its app host")
        << dotnet << quint16(57) << B << "demo/bin" << Utils::exeName(u"fixture_demo_x64")
        << AppKind::DotNet;
}

void tst_LaunchBuilders::demoParameters()
{
    QFETCH(FixtureSdk::DemoFolderOptions, options);
    QFETCH(quint16, internalVersion);
    QFETCH(Pr::Edition, edition);
    QFETCH(QString, binPath);

    const QString folder = dir_.filePath(QStringLiteral("demo-%1").arg(++counter_));
    const std::optional<Pr::Demo> demo = FixtureSdk::buildDemoFolder(folder, options);
    QVERIFY(demo);
    const Pr::Sdk sdk = sdkRecord(internalVersion, edition);

    const LaunchParameters p = Pr::demoRunParameters(*demo, sdk);
    // The first part of the column picks the root and the rest is the path below it:
    // demo/bin/float gives the demo's path plus bin/float. Real paths can't stand in the table
    // because the demo folder is only created here.
    const QString root = binPath.startsWith("sdk/") ? sdk.path : demo->path;
    QCOMPARE(p.binPath, Fs::join(root, binPath.mid(binPath.indexOf('/') + 1)));
    QTEST(p.program, "program");
    QTEST(p.appKind, "appKind");
    QCOMPARE(p.internalVersion, internalVersion);
}

// Each text field of a demo record is treated in its own way, and this test fixes which ones are
// split and which ones are passed on whole.
void tst_LaunchBuilders::demoRecordFields()
{
    FixtureSdk::DemoFolderOptions options;
    options.customApp = "Viewer";
    // Relative entries are resolved against the demo folder and follow the SDK's bin in pathDirs,
    // in the order given.
    options.envPaths = QStringList { "lib", "tools/x64" };
    // Split at the comma and trimmed: the name gl gets a dash and the value 1 stays bare, so the
    // result is -gl and 1.
    options.args = "gl, 1";
    // Stays one console command, && included. The world_load in it does not fill the world field
    // either; finding that name is left to demoWorldName.
    options.command = "world_load a && b";
    options.defines = "A,B";
    const std::optional<Pr::Demo> demo
        = FixtureSdk::buildDemoFolder(dir_.filePath("demo-fields"), options);
    QVERIFY(demo);
    const Pr::Sdk sdk = sdkRecord(57);

    const LaunchParameters p = Pr::demoRunParameters(*demo, sdk);
    QCOMPARE(p.dataPath, Fs::join(demo->path, "data"));
    QCOMPARE(p.pathDirs,
             (QStringList { Fs::join(sdk.path, "bin"), Fs::join(demo->path, "lib"),
                            Fs::join(demo->path, "tools/x64") }));
    QCOMPARE(p.extraArgs, (QStringList { "-gl", "1" }));
    QCOMPARE(p.consoleCommands, QStringList { "world_load a && b" });
    QCOMPARE(p.externDefines, QStringList { "A,B" });
    QCOMPARE(p.readOnlyConfig, true);
    QVERIFY(p.world.isEmpty());

    const LaunchParameters bare
        = Pr::demoRunParameters(*FixtureSdk::buildDemoFolder(dir_.filePath("demo-bare"), {}), sdk);
    // Unset fields must give empty lists and not a list with one empty string in it.
    QVERIFY(bare.extraArgs.isEmpty());
    QVERIFY(bare.consoleCommands.isEmpty());
    QVERIFY(bare.externDefines.isEmpty());
}

void tst_LaunchBuilders::demoEngineConfig_data()
{
    QTest::addColumn<bool>("topConfig");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected"); // relative to the demo folder

    // Both candidates exist here and corvane.cfg at the top of the demo folder wins over the one
    // in a subfolder.
    QTest::newRow("corvane.cfg in the demo folder")
        << true << QStringList { "configs/other.cfg" } << "corvane.cfg";
    // The search descends into subfolders and ignores the case of the suffix, so app.CFG is found.
    // World files are matched more strictly, see demoWorldName_data.
    QTest::newRow("else the first cfg file, any case")
        << false << QStringList { "configs/app.CFG" } << "configs/app.CFG";
    QTest::newRow("none") << false << QStringList { "data/notes.txt" } << "";
}

void tst_LaunchBuilders::demoEngineConfig()
{
    QFETCH(bool, topConfig);
    QFETCH(QStringList, files);
    QFETCH(QString, expected);

    FixtureSdk::DemoFolderOptions options;
    options.engineConfig = topConfig;
    options.files = files;
    const std::optional<Pr::Demo> demo = FixtureSdk::buildDemoFolder(
        dir_.filePath(QStringLiteral("demo-config-%1").arg(++counter_)), options);
    QVERIFY(demo);
    const LaunchParameters p = Pr::demoRunParameters(*demo, sdkRecord(57));
    // Demos get an absolute configuration path, while projects get one relative to bin. An
    // expected empty result is compared as empty, not joined to the demo folder.
    QCOMPARE(p.engineConfig, expected.isEmpty() ? QString() : Fs::join(demo->path, expected));
}

void tst_LaunchBuilders::demoWorldName_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("world");
    QTest::addColumn<int>("error"); // -1: none

    // The command is cut at && and the first part starting with world_load is used. Cutting off
    // the prefix and the blanks around the rest leaves maps/arena. The world file on disk is not
    // consulted because the command already gave an answer.
    QTest::newRow("command") << "world_load  maps/arena  && render_ssao 1"
                             << QStringList { "data/other.world" } << "maps/arena" << -1;
    QTest::newRow("a later command") << "render_ssao 1&&world_load b" << QStringList() << "b" << -1;
    // Cutting gives an empty part, a part with one blank and then world_load c. The first two
    // don't match and the search goes on; the third is trimmed before its prefix is compared.
    QTest::newRow("empty parts are kept and skipped")
        << "&& &&  world_load c" << QStringList() << "c" << -1;
    // A world_load without a name is a successful result with an empty text, which callers have to
    // tell apart from the WorldNotFound error.
    QTest::newRow("the world may be empty") << "world_load" << QStringList() << "" << -1;
    QTest::newRow("the prefix is all that counts") << "world_loadx" << QStringList() << "x" << -1;
    // World_load doesn't match, so the search moves on to files. It reaches subfolders and returns
    // the bare file name: data/levels/level.world becomes level.
    QTest::newRow("case-sensitive command, then a world file")
        << "World_load z" << QStringList { "data/levels/level.world" } << "level" << -1;
    QTest::newRow("world file suffix is case-sensitive")
        << "" << QStringList { "data/level.WORLD" } << "" << int(Pr::Error::WorldNotFound);
    QTest::newRow("no world") << "render_ssao 1" << QStringList { "data/readme.txt" } << ""
                              << int(Pr::Error::WorldNotFound);
}

void tst_LaunchBuilders::demoWorldName()
{
    QFETCH(QString, command);
    QFETCH(QStringList, files);
    QFETCH(QString, world);
    QFETCH(int, error);

    FixtureSdk::DemoFolderOptions options;
    options.command = command;
    options.files = files;
    const std::optional<Pr::Demo> demo = FixtureSdk::buildDemoFolder(
        dir_.filePath(QStringLiteral("demo-world-%1").arg(++counter_)), options);
    QVERIFY(demo);

    const tl::expected<QString, Pr::Error> result = Pr::demoWorldName(*demo);
    // -1 marks rows that expect a world, so any value from 0 upwards is read as an error code. In
    // the error branch the world column is not looked at.
    if (error >= 0) {
        QVERIFY(!result);
        QCOMPARE(int(result.error()), error);
    } else {
        QVERIFY(result);
        QCOMPARE(*result, world);
    }
}

void tst_LaunchBuilders::sampleParameters_data()
{
    QTest::addColumn<Pr::Sample::Type>("type");
    QTest::addColumn<quint16>("internalVersion");
    QTest::addColumn<QString>("binPath"); // relative to the SDK
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("dataPath");
    QTest::addColumn<QString>("world");
    QTest::addColumn<AppKind>("appKind");

    QTest::newRow("C++") << Pr::Sample::Type::Cpp << quint16(57) << "source/samples/lights"
                         << Utils::exeName(u"lights") << "../../data/"
                         << "" << AppKind::Native;
    // The .exe name is expected on each platform, because the program is started through the .NET
    // runner and not directly; it must not go through exeName. From 49 on the project file takes
    // its place.
    QTest::newRow("C# below 49 runs its program")
        << Pr::Sample::Type::CSharp << quint16(48) << "source/samples/lights"
        << "lights.exe"
        << "../../data/"
        << "" << AppKind::DotNetRun;
    QTest::newRow("C# from 49 runs its project")
        << Pr::Sample::Type::CSharp << quint16(49) << "source/samples/lights"
        << "lights.csproj"
        << "../../data/"
        << "" << AppKind::DotNetRun;
    // A script has no program of its own: main from the SDK's bin is started and the sample's path
    // is handed over as the world. The data path then becomes ../data/, seen from bin, and the
    // sample's own ../../data/ is not used.
    QTest::newRow("script") << Pr::Sample::Type::Script << quint16(57) << "bin"
                            << Utils::exeName(u"main_x64") << "../data/"
                            << "source/samples/lights" << AppKind::Native;
}

void tst_LaunchBuilders::sampleParameters()
{
    QFETCH(Pr::Sample::Type, type);
    QFETCH(quint16, internalVersion);
    QFETCH(QString, binPath);

    Pr::Sample sample;
    sample.type = type;
    sample.path = "source/samples/lights";
    // For C# the record holds the project file. Below 49 its suffix is exchanged, so lights.csproj
    // leads to lights.exe.
    sample.project = type == Pr::Sample::Type::CSharp ? "lights.csproj" : "lights";
    sample.dataPath = "../../data/";
    sample.args = "materials, 0";
    sample.command = "render_ssao 0";
    const Pr::Sdk sdk = sdkRecord(internalVersion);

    const LaunchParameters p = Pr::sampleRunParameters(sample, sdk);
    QCOMPARE(p.binPath, Fs::join(sdk.path, binPath));
    QTEST(p.program, "program");
    QTEST(p.dataPath, "dataPath");
    QTEST(p.world, "world");
    QTEST(p.appKind, "appKind");
    QCOMPARE(p.internalVersion, internalVersion);
    // The SDK's bin is on the search path even when the program lies in the sample's folder and
    // binPath points there.
    QCOMPARE(p.pathDirs, QStringList { Fs::join(sdk.path, "bin") });
    QCOMPARE(p.extraArgs, (QStringList { "-materials", "0" }));
    QCOMPARE(p.consoleCommands, QStringList { "render_ssao 0" });
    QCOMPARE(p.readOnlyConfig, true);
    QCOMPARE(p.materialsLoadingMode, qint8(1));
}

void tst_LaunchBuilders::sampleEditorParameters()
{
    // The names are given in the opposite order to the one expected below, so a result that simply
    // repeated the input would fail.
    const Pr::Sdk sdk = buildSdk("sample-editor-sdk", 57, { "GltfImporter", "FbxImporter" });
    Pr::Sample sample;
    sample.type = Pr::Sample::Type::Cpp;
    sample.path = "source/samples/lights";
    sample.project = "lights";
    sample.dataPath = "../../data/";

    const LaunchParameters p = Pr::sampleEditorParameters(sample, sdk);
    QCOMPARE(p.program, Utils::exeName(u"Editor_x64"));
    QCOMPARE(p.world, sample.path);
    QCOMPARE(p.appKind, AppKind::Native);
    QCOMPARE(p.internalVersion, quint16(57));
    // Available import plugins in the SDK's order, vendor-named.
    QCOMPARE(p.externPlugins, (QStringList { "CorvaneFbxImporter", "CorvaneGltfImporter" }));
    // As with running a C++ sample, binPath is the sample's folder, although the program is the
    // SDK's editor.
    QCOMPARE(p.binPath, Fs::join(sdk.path, sample.path));
    QCOMPARE(p.materialsLoadingMode, qint8(1));
}

// Writes the names out in full instead of using Utils::exeName, so the suffix rule itself is under
// test for both systems on whichever machine runs it. Three columns are equal in both rows: the
// .NET assembly, the old C# sample and the C# project.
void tst_LaunchBuilders::programNames_data()
{
    QTest::addColumn<Utils::OsType>("host");
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("debugEditor");
    QTest::addColumn<QString>("demo");
    QTest::addColumn<QString>("sdkDemo");
    QTest::addColumn<QString>("dotnetAssembly");
    QTest::addColumn<QString>("dotnetAppHost");
    QTest::addColumn<QString>("cppSample");
    QTest::addColumn<QString>("oldCsSample");
    QTest::addColumn<QString>("csSample");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("sampleEditor");

    QTest::newRow("linux") << Utils::Linux << "Game_x64d"
                           << "Editor_double_x64d"
                           << "Viewer_x64"
                           << "main_x64"
                           << "fixture_demo_x64.dll"
                           << "fixture_demo_x64"
                           << "lights"
                           << "lights.exe"
                           << "lights.csproj"
                           << "main_x64"
                           << "Editor_x64";
    QTest::newRow("windows") << Utils::Win << "Game_x64d.exe"
                             << "Editor_double_x64d.exe"
                             << "Viewer_x64.exe"
                             << "main_x64.exe"
                             << "fixture_demo_x64.dll"
                             << "fixture_demo_x64.exe"
                             << "lights.exe"
                             << "lights.exe"
                             << "lights.csproj"
                             << "main_x64.exe"
                             << "Editor_x64.exe";
}

void tst_LaunchBuilders::programNames()
{
    QFETCH(Utils::OsType, host);

    const Pr::Sdk sdk = sdkRecord(57);
    // The record has to be filled for the row's host and not for the running system, or the
    // builders would find an empty slot and raise their soft assertion. The spy below checks that
    // this didn't happen.
    Pr::Project project = projectWith(sdk, host);
    project.settings.precision = Pr::Precision::Double;
    const QString folder = dir_.filePath("names");
    SoftAssertSpy spy;
    QTEST(Pr::runParameters(project, folder, true, host).program, "run");
    QTEST(Pr::editorParameters(project, folder, true, host).program, "debugEditor");
    QVERIFY2(spy.lines().isEmpty(), "the project's slot for the host was not used");

    Pr::Demo demo;
    demo.name = "fixture_demo";
    demo.path = dir_.filePath("names-demo");
    demo.precision = Pr::Precision::Float;
    demo.customApp = "Viewer";
    QTEST(Pr::demoRunParameters(demo, sdk, host).program, "demo");
    // The same demo is altered step by step from here, so the order of the calls matters: first
    // the SDK's main without a custom application, then .NET at 56 for the assembly and at 57 for
    // the app host.
    demo.customApp.clear();
    QTEST(Pr::demoRunParameters(demo, sdk, host).program, "sdkDemo");
    demo.dotnetApp = true;
    QTEST(Pr::demoRunParameters(demo, sdkRecord(56), host).program, "dotnetAssembly");
    QTEST(Pr::demoRunParameters(demo, sdk, host).program, "dotnetAppHost");

    // The type is left as it is by default, and such a sample is run like a C++ one.
    Pr::Sample sample;
    sample.path = "source/samples/lights";
    sample.project = "lights";
    QTEST(Pr::sampleRunParameters(sample, sdk, host).program, "cppSample");
    QTEST(Pr::sampleEditorParameters(sample, sdk, host).program, "sampleEditor");
    sample.type = Pr::Sample::Type::CSharp;
    sample.project = "lights.csproj";
    QTEST(Pr::sampleRunParameters(sample, sdkRecord(48), host).program, "oldCsSample");
    QTEST(Pr::sampleRunParameters(sample, sdk, host).program, "csSample");
    // The project field still holds lights.csproj, which shows that a script takes its program
    // from the SDK and not from that field.
    sample.type = Pr::Sample::Type::Script;
    QTEST(Pr::sampleRunParameters(sample, sdk, host).program, "script");
}

// A graphics choice that the SDK doesn't offer falls back to VideoAuto. The rows sit on both sides
// of each limit, so moving one by a single version makes a row fail.
void tst_LaunchBuilders::videoApp_data()
{
    QTest::addColumn<Pr::VideoApp>("chosen");
    QTest::addColumn<quint16>("internalVersion");
    QTest::addColumn<Pr::Edition>("edition");
    QTest::addColumn<QString>("version");
    QTest::addColumn<Pr::VideoApp>("expected");

    using V = Pr::VideoApp;
    const auto B = Pr::Edition::Brenna;
    const auto Ve = Pr::Edition::Velmor;
    // Version and internal version are the same as in the next row; only the edition differs, so
    // the edition alone decides here.
    QTest::newRow("OpenGL on Brenna") << V::OpenGL << quint16(55) << B << "2.18.0" << V::VideoAuto;
    QTest::newRow("OpenGL where offered")
        << V::OpenGL << quint16(55) << Ve << "2.18.0" << V::OpenGL;
    QTest::newRow("OpenGL after 2.18.1")
        << V::OpenGL << quint16(56) << Ve << "2.19.0" << V::VideoAuto;
    // DirectX 12 and Vulkan are both refused at 52. DirectX 12 is accepted at 53 in the next row,
    // and Vulkan is checked again at 57.
    QTest::newRow("DirectX 12 at 52")
        << V::DirectX12 << quint16(52) << Ve << "2.15.0" << V::VideoAuto;
    QTest::newRow("DirectX 12 at 53")
        << V::DirectX12 << quint16(53) << Ve << "2.16.0" << V::DirectX12;
    QTest::newRow("Vulkan at 52") << V::Vulkan << quint16(52) << Ve << "2.15.0" << V::VideoAuto;
    QTest::newRow("Vulkan at 57") << V::Vulkan << quint16(57) << B << "2.20.0" << V::Vulkan;
    // DirectX 11 works the other way round: it is offered up to 56 and gone at 57.
    QTest::newRow("DirectX 11 at 56")
        << V::DirectX11 << quint16(56) << B << "2.19.0" << V::DirectX11;
    QTest::newRow("DirectX 11 at 57")
        << V::DirectX11 << quint16(57) << B << "2.20.0" << V::VideoAuto;
    QTest::newRow("null stays") << V::VideoNull << quint16(57) << B << "2.20.0" << V::VideoNull;
}

void tst_LaunchBuilders::videoApp()
{
    QFETCH(Pr::VideoApp, chosen);
    QFETCH(quint16, internalVersion);
    QFETCH(Pr::Edition, edition);
    QFETCH(QString, version);

    Pr::VideoSettings video;
    video.videoApp = chosen;
    // A fixed preset supplies the size itself. The System preset would make applyVideoSettings
    // read the primary screen, which has no bearing on this test.
    video.resolutionPreset = Pr::ResolutionPreset::_1280x720;
    LaunchParameters p;
    Pr::applyVideoSettings(p, sdkRecord(internalVersion, edition, version), video);
    QTEST(p.videoApp, "expected");
}

void tst_LaunchBuilders::resolutionPresets()
{
    // One expected result per preset. The mode numbers are written out because they are not
    // consecutive: 8 is followed by 10 and 16 by 18.
    struct Row
    {
        Pr::ResolutionPreset preset;
        int mode;
        int width;
        int height;
    };
    using R = Pr::ResolutionPreset;
    const Row rows[] = {
        { R::_960x540, 1, 960, 540 },      { R::_1024x576, 2, 1024, 576 },
        { R::_1280x720, 3, 1280, 720 },    { R::_1366x768, 4, 1366, 768 },
        { R::_1600x900, 5, 1600, 900 },    { R::_1920x1080, 6, 1920, 1080 },
        { R::_2560x1440, 7, 2560, 1440 },  { R::_3840x2160, 8, 3840, 2160 },
        { R::_960x600, 10, 960, 600 },     { R::_1024x640, 11, 1024, 640 },
        { R::_1280x800, 12, 1280, 800 },   { R::_1440x900, 13, 1440, 900 },
        { R::_1680x1050, 14, 1680, 1050 }, { R::_1920x1200, 15, 1920, 1200 },
        { R::_2560x1600, 16, 2560, 1600 }, { R::_800x600, 18, 800, 600 },
        { R::_1024x768, 19, 1024, 768 },   { R::_1280x960, 20, 1280, 960 },
        { R::_1280x1024, 21, 1280, 1024 }, { R::_1600x1200, 22, 1600, 1200 },
        { R::_2048x1536, 23, 2048, 1536 }, { R::_2560x2048, 24, 2560, 2048 },
    };
    const Pr::Sdk sdk = sdkRecord(57);
    for (const Row& row : rows) {
        Pr::VideoSettings video;
        video.resolutionPreset = row.preset;
        video.resolution = QSize(1, 1); // the custom size plays no part
        LaunchParameters p;
        // The last argument stands for the screen size. Like the custom size above it is too small
        // to match a row, so if either were used by mistake the check would fail.
        Pr::applyVideoSettings(p, sdk, video, QSize(3, 3));
        // A loop has no row names, so the preset's key serves as the failure message and tells
        // which entry was wrong.
        const QByteArray key = Pr::resolutionPresetKey(row.preset).toUtf8();
        QVERIFY2(p.videoMode == row.mode, key);
        QVERIFY2(p.width == row.width && p.height == row.height, key);
    }

    // Custom gives mode -1 and takes the size from the settings, 1000 by 700; the screen size
    // passed along is again left out.
    Pr::VideoSettings custom;
    custom.resolutionPreset = R::Custom;
    custom.resolution = QSize(1000, 700);
    LaunchParameters p;
    Pr::applyVideoSettings(p, sdk, custom, QSize(3, 3));
    QCOMPARE(p.videoMode, qint8(-1));
    QCOMPARE(p.width, qint16(1000));
    QCOMPARE(p.height, qint16(700));

    Pr::VideoSettings unknown;
    // A value outside the table must leave mode, width and height alone. They are set beforehand
    // to a combination that no preset produces, so an unwanted write would show.
    unknown.resolutionPreset = R(99);
    LaunchParameters untouched;
    untouched.videoMode = 5;
    untouched.width = 11;
    untouched.height = 12;
    Pr::applyVideoSettings(untouched, sdk, unknown);
    QCOMPARE(untouched.videoMode, qint8(5));
    QCOMPARE(untouched.width, qint16(11));
    QCOMPARE(untouched.height, qint16(12));
}

void tst_LaunchBuilders::systemPreset()
{
    const Pr::Sdk sdk = sdkRecord(57);
    Pr::VideoSettings video;
    video.resolutionPreset = Pr::ResolutionPreset::System;
    video.resolution = QSize(1000, 700);

    LaunchParameters given;
    // A size passed in stands for the screen and wins over the custom size of 1000 by 700 in the
    // settings. With mode -1 the size itself has to reach the command line, hence the search for
    // 2560 below.
    Pr::applyVideoSettings(given, sdk, video, QSize(2560, 1440));
    QCOMPARE(given.videoMode, qint8(-1));
    QCOMPARE(given.width, qint16(2560));
    QCOMPARE(given.height, qint16(1440));
    QVERIFY(Pr::buildCommandLine(given).contains("2560"));

    const QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    SoftAssertSpy spy;
    LaunchParameters read;
    // Without a size argument the primary screen is read. The empty spy shows that the check for
    // the GUI thread passes here, which gives the worker case below something to be compared with.
    Pr::applyVideoSettings(read, sdk, video);
    QCOMPARE(spy.lines(), QStringList());
    QCOMPARE(read.videoMode, qint8(-1));
    QCOMPARE(QSize(read.width, read.height), screen->size());

    // Screens may only be read on the GUI thread; elsewhere the size stays as it was.
    LaunchParameters elsewhere;
    const std::unique_ptr<QThread> worker(
        QThread::create([&] { Pr::applyVideoSettings(elsewhere, sdk, video); }));
    worker->start();
    // The lambda works on elsewhere by reference, so the thread must have ended before the fields
    // are read. The wait is limited to 30 seconds so that a hang fails the test instead of
    // blocking the run.
    QVERIFY(worker->wait(30000));
    QCOMPARE(spy.conditions(), QStringList { "app && QThread::currentThread() == app->thread()" });
    QCOMPARE(elsewhere.videoMode, qint8(-1));
    // 960 by 540 is what a new LaunchParameters holds. The mode was still set to -1, so only the
    // size is left out when the screen can't be read.
    QCOMPARE(elsewhere.width, qint16(960));
    QCOMPARE(elsewhere.height, qint16(540));
}

// The expected fullscreen value has three steps: 0 for a window, 1 for plain fullscreen and 2 when
// an output device takes over the picture. A mode the SDK can't serve is also reset, to Single or
// Disabled.
void tst_LaunchBuilders::fullscreenAndOutputModes_data()
{
    QTest::addColumn<bool>("fullscreen");
    QTest::addColumn<Pr::MonitorMode>("monitor");
    QTest::addColumn<Pr::StereoMode>("stereo");
    QTest::addColumn<QStringList>("sdkPlugins");
    QTest::addColumn<int>("expectedFullscreen");
    QTest::addColumn<Pr::MonitorMode>("expectedMonitor");
    QTest::addColumn<Pr::StereoMode>("expectedStereo");

    using M = Pr::MonitorMode;
    using S = Pr::StereoMode;
    const QStringList all = { "Projection", "OpenVR", "Wall" };
    // In a window the value stays 0 even with a projection and a headset chosen, yet both modes
    // are kept.
    QTest::newRow("window") << false << M::Projection << S::Oculus << all << 0 << M::Projection
                            << S::Oculus;
    QTest::newRow("fullscreen") << true << M::Single << S::Disabled << all << 1 << M::Single
                                << S::Disabled;
    QTest::newRow("projection") << true << M::Projection << S::Disabled << all << 2 << M::Projection
                                << S::Disabled;
    // The projection needs a plugin in the SDK. Without it the monitor mode goes back to Single,
    // and fullscreen drops from 2 to 1 because no output device is left.
    QTest::newRow("projection without its plugin")
        << true << M::Projection << S::Disabled << QStringList() << 1 << M::Single << S::Disabled;
    QTest::newRow("a wall is not an output device")
        << true << M::Wall_2x2 << S::Disabled << all << 1 << M::Wall_2x2 << S::Disabled;
    QTest::newRow("headset") << true << M::Single << S::Oculus << all << 2 << M::Single
                             << S::Oculus;
    QTest::newRow("second headset")
        << true << M::Single << S::Vive << all << 2 << M::Single << S::Vive;
    QTest::newRow("headset without its plugin")
        << true << M::Single << S::Oculus << QStringList() << 1 << M::Single << S::Disabled;
    // Horizontal needs no plugin and is kept with an empty SDK, but it does not count as a device,
    // so fullscreen stays at 1.
    QTest::newRow("stereo without a device")
        << true << M::Single << S::Horizontal << QStringList() << 1 << M::Single << S::Horizontal;
    QTest::newRow("a stereo mode the SDK does not have")
        << true << M::Single << S::Anaglyph << all << 1 << M::Single << S::Disabled;
}

void tst_LaunchBuilders::fullscreenAndOutputModes()
{
    QFETCH(bool, fullscreen);
    QFETCH(Pr::MonitorMode, monitor);
    QFETCH(Pr::StereoMode, stereo);
    QFETCH(QStringList, sdkPlugins);

    // The plugins are written as engine plugins and the list of editor libraries stays empty,
    // since the choice of output modes depends on the former.
    const Pr::Sdk sdk
        = buildSdk(QStringLiteral("video-sdk-%1").arg(++counter_), 57, {}, sdkPlugins);
    Pr::VideoSettings video;
    video.fullscreen = fullscreen;
    video.monitorMode = monitor;
    video.stereoMode = stereo;
    video.videoDebug = true;
    video.offscreen = true;
    video.resolutionPreset = Pr::ResolutionPreset::_1920x1080;

    LaunchParameters p;
    Pr::applyVideoSettings(p, sdk, video);
    QTEST(int(p.fullscreen), "expectedFullscreen");
    QTEST(p.monitorMode, "expectedMonitor");
    QTEST(p.stereoMode, "expectedStereo");
    QCOMPARE(p.videoDebug, qint8(1));
    QCOMPARE(p.offscreen, qint8(1));
}

// Shows what RunSettings may change in parameters a builder has already filled. Each row starts
// from the program Game_x64, the plugin Base and a microprofile value of -1.
void tst_LaunchBuilders::runSettings_data()
{
    QTest::addColumn<Pr::BinType>("binType");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("expectedDebug");
    QTest::addColumn<int>("microprofile");
    QTest::addColumn<QStringList>("externPlugins");

    const auto Dev = Pr::BinType::Dev;
    const auto Release = Pr::BinType::Release;
    // Only the debug field is switched on. The name stays Game_x64 without the d, because applyTo
    // does not choose the debug binary; the builder does that through its own argument.
    QTest::newRow("default program, debug") << Dev << false << true << ""
                                            << "Game_x64" << true << 1 << QStringList { "Base" };
    QTest::newRow("custom program: its debug flag is ignored")
        << Dev << true << true << ""
        << "launcher.sh" << false << 1 << QStringList { "Base" };
    // The setting asks for the profiler in each row, but it is written for development binaries
    // only. -1 here means the starting value was left as it was.
    QTest::newRow("release binaries keep the profiler switch")
        << Release << false << false << ""
        << "Game_x64" << false << -1 << QStringList { "Base" };
    // Options in the free text are read into their own fields. Extra,Base is cut at the comma;
    // Base is already in the list and isn't added again, so Extra follows it. -video_debug 1 ends
    // up in videoDebug.
    QTest::newRow("arguments folded in")
        << Release << false << false << "-extern_plugin \"Extra,Base\" -video_debug 1"
        << "Game_x64" << false << -1 << QStringList { "Base", "Extra" };
}

void tst_LaunchBuilders::runSettings()
{
    QFETCH(Pr::BinType, binType);
    QFETCH(bool, custom);
    QFETCH(bool, debug);
    QFETCH(QString, args);

    Pr::RunSettings settings;
    settings.app = custom ? Pr::RunSettings::AppType::Custom : Pr::RunSettings::AppType::Default;
    settings.filename = "launcher.sh";
    settings.debug = debug;
    settings.microprofile = true;
    settings.args = args;
    // Relative entries are resolved against the folder passed to applyTo and put after the
    // existing ones: with /work/Game, lib becomes /work/Game/lib and ../shared becomes
    // /work/shared.
    settings.rpath = QStringList { "lib", "../shared" };

    LaunchParameters p;
    p.program = "Game_x64";
    p.microprofile = -1;
    p.pathDirs = QStringList { "/work/Game/bin" };
    p.externPlugins = QStringList { "Base" };
    settings.applyTo(binType, p, "/work/Game");

    QTEST(p.program, "program");
    QTEST(p.debug, "expectedDebug");
    QTEST(int(p.microprofile), "microprofile");
    QTEST(p.externPlugins, "externPlugins");
    QCOMPARE(p.pathDirs, (QStringList { "/work/Game/bin", "/work/Game/lib", "/work/shared" }));
    QCOMPARE(p.videoDebug, qint8(args.contains("-video_debug") ? 1 : 0));
    // Each option used in the table is recognised, so nothing may be left over as a plain extra
    // argument.
    QVERIFY(p.extraArgs.isEmpty());
}

void tst_LaunchBuilders::editSettings()
{
    Pr::EditSettings settings;
    settings.debug = true;
    settings.microprofile = true;
    // The quoted value is cut at &&, giving the two commands a and b, unlike a demo's command,
    // which stays whole. The word tail belongs to no option and goes to extraArgs.
    settings.args = "-console_command \"a&&b\" tail";

    LaunchParameters dev;
    dev.microprofile = -1;
    settings.applyTo(Pr::BinType::Dev, dev);
    QCOMPARE(dev.debug, true);
    QCOMPARE(dev.microprofile, qint8(1));
    QCOMPARE(dev.consoleCommands, (QStringList { "a", "b" }));
    QCOMPARE(dev.extraArgs, QStringList { "tail" });

    // The same settings on release binaries: debug is still applied, while the profiler value
    // stays at -1. With the arguments cleared, neither commands nor extra arguments may appear.
    LaunchParameters release;
    release.microprofile = -1;
    settings.args.clear();
    settings.applyTo(Pr::BinType::Release, release);
    QCOMPARE(release.debug, true);
    QCOMPARE(release.microprofile, qint8(-1));
    QVERIFY(release.consoleCommands.isEmpty());
    QVERIFY(release.extraArgs.isEmpty());
}

// Creates a GUI application before running the tests; systemPreset needs one for the primary
// screen and for the GUI thread check. The class is defined in this source file, so the moc output
// has to be included after it.
QTEST_MAIN(tst_LaunchBuilders)
#include "tst_launchbuilders.moc"

/*
 * Builds SDK, project, demo and samples pack folders with the fixture builder and hands them to
 * the code that normally reads such folders: the registries, the project rules, the project file
 * reader and the manifest parser. A fixture those readers would not accept therefore fails here,
 * before other tests build on it. The earlier tests call the builder in this process;
 * commandLine() and samplesPacks() run it as a program and look at its exit code first. The tests
 * write into temporary folders of their own and share just the isolated home folder, which
 * initTestCase() sets up before them.
 */
#include "config/configfile.h"
#include "fixturefolders.h"
#include "fixturesdk.h"
#include "fs/filesystem.h"
#include "package/manifest.h"
#include "package/registry.h"
#include "project/core/projectfile.h"
#include "project/private/knownnames.h"
#include "project/private/sdklayout.h"
#include "project/rules.h"
#include "testsupport/home.h"
#include "utils/utils.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class tst_FixtureSdk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void registryTakesIt_data();
    void registryTakesIt();
    void versionTwoProjectReadsAsLinux();
    void librariesInHostForm_data();
    void librariesInHostForm();
    void requestedFolders();
    void projectAndDemoFolders();
    void commandLine();
    void samplesPacks();

private:
    // A member, so that the folder lasts as long as the test object; QTemporaryDir deletes its
    // folder when it is destroyed.
    QTemporaryDir home_;
};

void tst_FixtureSdk::initTestCase()
{
    // If this fails, Qt Test runs none of the test functions, so no registry or config file is
    // made without the isolated home.
    QVERIFY(TestSupport::isolateHome(home_));
}

void tst_FixtureSdk::registryTakesIt_data()
{
    QTest::addColumn<Pr::Edition>("edition");
    QTest::addColumn<Pr::SdkType>("type");
    // An int column that registryTakesIt() narrows to quint16, so values must stay between 0 and
    // 65535.
    QTest::addColumn<int>("internalVersion");
    // The rows vary edition, type and internal version together, so that each of the three has to
    // survive the way through the folder and back.
    QTest::newRow("brenna bin 57") << Pr::Edition::Brenna << Pr::SdkType::Bin << 57;
    QTest::newRow("velmor src 53") << Pr::Edition::Velmor << Pr::SdkType::Src << 53;
    QTest::newRow("caldrin bin_pro 44") << Pr::Edition::Caldrin << Pr::SdkType::BinPro << 44;
}

void tst_FixtureSdk::registryTakesIt()
{
    QFETCH(Pr::Edition, edition);
    QFETCH(Pr::SdkType, type);
    QFETCH(int, internalVersion);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    FixtureSdk::Options options;
    options.version = "2.21.3";
    options.internalVersion = quint16(internalVersion);
    options.edition = edition;
    options.type = type;
    // The "sdk" subfolder does not exist yet in the fresh temporary folder; the builder has to
    // make it.
    const std::optional<Pr::Sdk> sdk = FixtureSdk::build(temp.path() + "/sdk", options);
    QVERIFY(sdk);
    QVERIFY(sdk->id.contains(QLatin1String("linux")));

    // The file system works on the config and the registry on both, through plain pointers.
    // Declared in this order, they are destroyed in reverse, so nothing outlives what it points
    // to.
    std::unique_ptr<Cf::ConfigFile> config = TestSupport::freshConfigFile("fixturesdk");
    Fs::FileSystem fs(config.get());
    Pk::SdkRegistry registry(&fs, config.get(), QStringLiteral("sdk/installed"));
    // The registry gets nothing but the path and has to work out the id from the folder's
    // contents. It must arrive at the same id as the builder reported.
    const Pk::Result<QByteArray> id = registry.add(sdk->path);
    QVERIFY2(id.has_value(), "the registry refused the fixture SDK");
    QCOMPARE(QString::fromUtf8(*id), sdk->id);
    // Looked up by the id just returned, so this has to come after the check that adding
    // succeeded. The record is compared field by field with the options that went into the build.
    const Pk::Sdk record = registry.find(*id).package;
    QCOMPARE(record.edition, edition);
    QCOMPARE(record.type, type);
    QCOMPARE(int(record.internalVersion), internalVersion);
    QCOMPARE(QString::fromUtf8(record.version), options.version);
    QCOMPARE(record.osType, Utils::Linux);
}

void tst_FixtureSdk::versionTwoProjectReadsAsLinux()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    // Default options are enough here, since the test is about the project file and needs just an
    // SDK with a valid id.
    const std::optional<Pr::Sdk> sdk = FixtureSdk::build(temp.path(), {});
    QVERIFY(sdk);
    Pr::Project project;
    project.id = "p";
    project.settings.name = "Demo";
    project.osSdk(Utils::Linux).sdk = *sdk;
    project.settings.osApis[1] = Pr::AppApi::Cpp_CMake;
    // Written with Linux as the host. The version is checked first, because the rest of the test
    // is about how that form is read back.
    const QJsonObject json = Pr::toJson(project, {}, Utils::Linux);
    QCOMPARE(json.value("version").toString(), QStringLiteral("2"));
    const auto read = Pr::fromJson(json);
    QVERIFY(read);
    QCOMPARE(read->osSdk(Utils::Linux).sdk.id, sdk->id);
    // Only the Linux side was given an SDK, so reading must not come up with a Windows side.
    QVERIFY(!read->osSdk(Utils::Win).isSupported());
}

void tst_FixtureSdk::librariesInHostForm_data()
{
    QTest::addColumn<int>("internalVersion");
    QTest::addColumn<QString>("pluginFolder");
    // 53 and 54 stand on the two sides of a change in layout: up to 53 the plugin libraries lie
    // directly in "bin", from 54 on they have a folder of their own under "bin/plugins".
    QTest::newRow("53") << 53 << "bin";
    QTest::newRow("54") << 54 << "bin/plugins/Corvane/Wall";
}

void tst_FixtureSdk::librariesInHostForm()
{
    QFETCH(int, internalVersion);
    QFETCH(QString, pluginFolder);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    FixtureSdk::Options options;
    options.internalVersion = quint16(internalVersion);
    options.engineLibraries = true;
    options.plugins = QStringList { "Wall" };
    const std::optional<Pr::Sdk> sdk = FixtureSdk::build(temp.path(), options);
    QVERIFY(sdk);
    // The file name changes at the same version as the folder. For 54 the base name is
    // "CorvaneWall_plugin", for 53 plain "Wall"; binaryNames() then derives the names for a
    // precision from it.
    const QString suffix = internalVersion >= 54 ? "_plugin" : "";
    const QString vendor = internalVersion >= 54 ? "Corvane" : "";
    // Both precisions are looked for although the options name none, so the builder has to lay
    // down both sets.
    for (Pr::Precision precision : { Pr::Precision::Float, Pr::Precision::Double }) {
        for (const QString& name : Pr::Private::binaryNames(vendor + "Wall" + suffix, precision)) {
            // dllName() gives the name the form of the host platform, so the expected files are
            // right wherever the test runs.
            const QString file = temp.path() + "/" + pluginFolder + "/" + Utils::dllName(name);
            QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        }
        // Unlike the plugins, the engine and editor libraries are expected in "bin" for both
        // versions.
        for (const char* base :
             { Pr::Private::KnownNames::EngineLibrary, Pr::Private::KnownNames::EditorLibrary }) {
            for (const QString& name : Pr::Private::binaryNames(QLatin1String(base), precision)) {
                QVERIFY(QFileInfo::exists(temp.path() + "/bin/" + Utils::dllName(name)));
            }
        }
    }
    QVERIFY(QFileInfo::exists(temp.path() + "/bin/" + Utils::exeName(u"Editor_x64")));
}

void tst_FixtureSdk::requestedFolders()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    FixtureSdk::Options options;
    options.lib = true;
    // Each request has a folder in the list checked below: the two templates give "default" and
    // "csharp_vr", and the GNU make API gives "ide/GNUmake".
    options.templates = { Pr::AppTemplate::Empty, Pr::AppTemplate::VrDnc };
    options.ideFolders = { Pr::AppApi::Cpp_GnuMake };
    options.qtMainSources = true;
    // An empty text asks for the folder alone, a filled one also for its meta.xml. The two
    // versions cover both cases: 2.21.0 must have no such file and 2.22.0 must have one.
    options.upgradeFolders = { { "2.21.0", QByteArray() }, { "2.22.0", "<meta/>" } };
    // The builder itself says which metadata paths exist, and the same list is used for the check,
    // so a path added there is covered here without a change.
    for (const QString& path : FixtureSdk::samplesMetaPaths())
        options.samplesMeta.insert(path, "<samples/>");
    const std::optional<Pr::Sdk> sdk = FixtureSdk::build(temp.path(), options);
    QVERIFY(sdk);
    for (const char* folder :
         { "lib", "utils/project/template/default", "utils/project/template/csharp_vr",
           "utils/project/ide/GNUmake", "source/apps/main_qt", "utils/upgrade_project/2.21.0" })
        QVERIFY2(QFileInfo(temp.path() + "/" + folder).isDir(), folder);
    QVERIFY(!QFileInfo::exists(temp.path() + "/utils/upgrade_project/2.21.0/meta.xml"));
    QVERIFY(QFileInfo::exists(temp.path() + "/utils/upgrade_project/2.22.0/meta.xml"));
    for (const QString& path : FixtureSdk::samplesMetaPaths())
        QVERIFY(QFileInfo::exists(temp.path() + "/" + path));
    // The folders being there is not enough: the rules that decide what is on offer must also find
    // the API and the template in this SDK.
    QVERIFY(Pr::isAppApiAvailable(*sdk, Pr::AppApi::Cpp_GnuMake));
    QVERIFY(Pr::isAppTemplateAvailable(*sdk, Pr::AppTemplate::VrDnc));
}

void tst_FixtureSdk::projectAndDemoFolders()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    FixtureSdk::ProjectFolderOptions project;
    project.name = "Game";
    project.precision = Pr::Precision::Double;
    // These three switches account for the three files looked up below; two of them are configs of
    // the same name at different depths, so both paths have to be checked.
    project.ownEngineConfig = true;
    project.dataEngineConfig = true;
    project.systemScript = true;
    project.plugins = QStringList { "Geodetics" };
    const QString projectFolder = temp.filePath("project");
    QVERIFY(FixtureSdk::buildProjectFolder(projectFolder, project));
    for (const char* file :
         { "data/Game/corvane.cfg", "data/corvane.cfg", "data/Game/corvane.cpp" })
        QVERIFY2(QFileInfo(projectFolder + "/" + file).isFile(), file);
    QVERIFY(QFileInfo(projectFolder + "/bin").isDir());
    // The rules find the plugin where a project keeps it, in the project's precision.
    Pr::Project record;
    record.settings.precision = Pr::Precision::Double;
    Pr::Sdk sdk;
    sdk.id = "sdk";
    // Taken from the options the folder was built with, because the place and name of a plugin
    // depend on the internal version. A different number here could send the rule to another
    // folder.
    sdk.internalVersion = project.internalVersion;
    record.setHostSdk(sdk);
    QVERIFY(Pr::isProjectPluginAvailable("Geodetics", record, projectFolder));
    // A plugin that was not asked for must be reported as missing, which shows that the check
    // above does not simply accept every name.
    QVERIFY(!Pr::isProjectPluginAvailable("CadImporter", record, projectFolder));

    FixtureSdk::DemoFolderOptions demo;
    demo.customApp = "Viewer";
    demo.floatBin = true;
    demo.engineConfig = true;
    demo.files = QStringList { "data/level.world" };
    demo.envPaths = QStringList { "lib" };
    // The returned record is what the later checks go by: its path must be absolute, and the files
    // are looked for below that path and not below the one passed in.
    const std::optional<Pr::Demo> demoRecord
        = FixtureSdk::buildDemoFolder(temp.filePath("demo"), demo);
    QVERIFY(demoRecord);
    QCOMPARE(demoRecord->path, QDir(temp.filePath("demo")).absolutePath());
    QCOMPARE(demoRecord->customApp, QStringLiteral("Viewer"));
    QCOMPARE(demoRecord->envPaths, QStringList { "lib" });
    for (const char* file : { "corvane.cfg", "data/level.world" })
        QVERIFY2(QFileInfo(demoRecord->path + "/" + file).isFile(), file);
    // floatBin adds a "float" folder inside "bin".
    QVERIFY(QFileInfo(demoRecord->path + "/bin/float").isDir());
}

void tst_FixtureSdk::commandLine()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QProcess program;
    // FIXTURESDK_PROGRAM has to be defined by the build as a string literal holding the path of
    // the program.
    program.start(QStringLiteral(FIXTURESDK_PROGRAM),
                  { temp.path() + "/sdk", "--version", "2.22.1", "--internal-version", "59",
                    "--edition", "ostra", "--plugin", "Wall", "--binaries" });
    // False when the program did not start or took longer than 60 seconds. The exit code means
    // something only after this has succeeded.
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    // Filled in by hand, because a separate program gives back no record. The internal version
    // must be the one passed on the command line, or the plugin would be looked for under the
    // wrong rules.
    Pr::Sdk sdk;
    sdk.path = temp.path() + "/sdk";
    sdk.internalVersion = 59;
    QVERIFY(Pr::isPluginAvailable("Wall", sdk, Pr::Precision::Double));
    std::unique_ptr<Cf::ConfigFile> config = TestSupport::freshConfigFile("fixturesdk-cli");
    Fs::FileSystem fs(config.get());
    Pk::SdkRegistry registry(&fs, config.get(), QStringLiteral("sdk/installed"));
    const Pk::Result<QByteArray> id = registry.add(sdk.path);
    QVERIFY(id);
    // Edition, OS and version in the id come from the folder. No type was given on the command
    // line, and "bin" shows what the program uses then.
    QCOMPARE(*id, QByteArray("sdk_ostra_bin_linux-2.22.1"));

    // An unknown edition must end in exit code 2. The same QProcess can be started again because
    // the first run has finished.
    program.start(QStringLiteral(FIXTURESDK_PROGRAM), { temp.path() + "/bad", "--edition", "x" });
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 2);
}

// The builder's samples packs as the stand-in serves them: the SDK's metadata files, the folder
// of a downloaded pack (taken by the registry under the catalogue's id) and a local pack folder.
void tst_FixtureSdk::samplesPacks()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QProcess program;
    // A pack is given as name and OS with a colon between them. One is for Linux and the other for
    // cross, so that the OS in the metadata can be told from a fixed value.
    program.start(QStringLiteral(FIXTURESDK_PROGRAM),
                  { temp.path() + "/sdk", "--version", "2.20.1", "--edition", "caldrin",
                    "--samples-meta-path", "samples/packs", "--samples-pack", "starter_kit:linux",
                    "--samples-pack", "field_kit:cross" });
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    std::unique_ptr<Cf::ConfigFile> config = TestSupport::freshConfigFile("fixturesdk-packs");
    Fs::FileSystem fs(config.get());
    Pk::SdkRegistry sdks(&fs, config.get(), QStringLiteral("sdk/installed"));
    const Pk::Result<QByteArray> sdkId = sdks.add(temp.path() + "/sdk");
    QVERIFY(sdkId);
    // The folder given with --samples-meta-path must come back from the registry's record, since
    // that record is how a reader learns where the metadata lies.
    QCOMPARE(sdks.find(*sdkId).package.samplesMetaPath, QStringLiteral("samples/packs"));
    // The pack metadata follows the chosen folder, while the images and sources stay at places of
    // their own in the SDK.
    for (const char* file : { "samples/packs/starter_kit.sample", "samples/packs/field_kit.sample",
                              "samples/images/starter_kit_card.png",
                              "samples/images/field_kit_weather.png", "source/lights/sun/sun.cpp" })
        QVERIFY2(QFileInfo(temp.path() + "/sdk/" + file).isFile(), file);
    QFile meta(temp.path() + "/sdk/samples/packs/field_kit.sample");
    QVERIFY(meta.open(QIODevice::ReadOnly));
    const QByteArray metaText = meta.readAll();
    // The OS comes from the pack's argument, but the version is the one given for the SDK.
    QVERIFY(metaText.contains("<samples_pack name=\"field_kit\">"));
    QVERIFY(metaText.contains("<os>cross</os>"));
    QVERIFY(metaText.contains("<version>2.20.1</version>"));

    // With --samples-pack-folder the program builds the folder of a single pack instead of an SDK.
    program.start(QStringLiteral(FIXTURESDK_PROGRAM),
                  { temp.path() + "/pack", "--version", "2.20.1", "--samples-pack-folder",
                    "starter_kit:linux" });
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    // A second registry on the same file system and config, with an installed list of its own, so
    // packs and SDKs do not mix.
    Pk::SamplesPackRegistry packs(&fs, config.get(), QStringLiteral("samples_pack/installed"));
    const Pk::Result<QByteArray> packId = packs.add(temp.path() + "/pack");
    QVERIFY(packId);
    // Packs before 2.21 are named without a separator after "samples_pack".
    QCOMPARE(*packId, QByteArray("samples_packstarter_kit2.20.1linux"));
    // None of these values was passed on the command line except the pack's name, so they are what
    // the builder writes for a downloaded pack.
    const Pk::SamplesPack pack = packs.find(*packId).package;
    QCOMPARE(pack.custom_app, QStringLiteral("starter_kit"));
    QCOMPARE(pack.api, QStringLiteral("cmakecpp"));
    QCOMPARE(pack.bin_type, QStringLiteral("development"));
    QCOMPARE(pack.precision, QStringLiteral("double"));
    QCOMPARE(pack.project_template, QStringLiteral("empty"));
    for (const char* file : { "starter_kit.sample", "data/starter_kit/lights/sun/sun.world",
                              "data/starter_kit/weather/rain/storm.world" })
        QVERIFY2(QFileInfo(temp.path() + "/pack/" + file).isFile(), file);
    // Two programs are expected, the second with a "d" at the end of its name. They must carry the
    // executable permission as well as exist.
    for (const char* name : { "starter_kit_double_x64", "starter_kit_double_x64d" }) {
        const QFileInfo info(temp.path() + "/pack/bin/"
                             + Utils::exeName(QString::fromLatin1(name)));
        QVERIFY2(info.isFile() && info.isExecutable(), name);
    }

    program.start(
        QStringLiteral(FIXTURESDK_PROGRAM),
        { temp.path() + "/local", "--version", "2.20.1", "--local-samples-pack", "field_kit" });
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    pugi::xml_document manifest;
    // The manifest is parsed directly here, without a registry. encodeName() turns the path into
    // the bytes the file system uses, which the parser's char path needs.
    QVERIFY(manifest.load_file(QFile::encodeName(temp.path() + "/local/manifest").constData()));
    const tl::expected<Pk::SamplesPack, Pk::Error> local = Pk::Private::toSamplesPack(manifest);
    QVERIFY(local);
    // No OS was given for the local pack, and its id ends in "cross".
    QCOMPARE(local->id, QByteArray("samples_packfield_kit2.20.1cross"));
    QCOMPARE(local->custom_app, QStringLiteral("field_kit"));
    // A local pack names its programs after the version, with the dots turned into underscores:
    // 2.20.1 becomes "2_20_1". The precision is not part of the name, unlike in the downloaded
    // pack.
    for (const char* name : { "field_kit_2_20_1_x64", "field_kit_2_20_1_x64d" }) {
        const QFileInfo info(temp.path() + "/local/bin/"
                             + Utils::exeName(QString::fromLatin1(name)));
        QVERIFY2(info.isFile() && info.isExecutable(), name);
    }
}

QTEST_GUILESS_MAIN(tst_FixtureSdk)
#include "tst_fixturesdk.moc"

/*
 * Checks the helpers that turn an SDK, an API or a template into folder and file names, and the
 * helpers that rewrite text inside a file. Path tests use folders such as "/s" that nothing
 * creates, while demoBinPath and part of smallHelpers work in a temporary folder because their
 * answers depend on the disk. Tests of unsupported input hold a SoftAssertSpy, so they see both
 * the empty result and the text of the failed condition. The rewrite tests write a file, run one
 * replace function and compare the bytes left behind, and the failing cases also compare the
 * logged warnings. Each test builds its own data, so their order does not matter.
 */
#include "project/core/types.h"
#include "project/private/knownnames.h"
#include "project/private/sdklayout.h"
#include "project/sdkmeta.h"
#include "testsupport/files.h"
#include "testsupport/logcapture.h"
#include "testsupport/tinyvolume.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Pr::Private;
using TestSupport::LogCapture;
using TestSupport::SoftAssertSpy;

namespace {

// Sets just the three fields these tests vary. The internal version picks the side of a layout
// threshold; the version string is passed explicitly by editorImportPlugins alone, and the other
// callers take the default.
Pr::Sdk sdkAt(const QString& path, quint16 internalVersion, const QString& version = "2.20.0")
{
    Pr::Sdk sdk;
    sdk.path = path;
    sdk.internalVersion = internalVersion;
    sdk.version = version;
    return sdk;
}

// Creates the missing parent folders first, then replaces the file's content. The result is true
// only if the file opened and took all the bytes, so callers wrap it in QVERIFY to stop before
// testing against a half-made file.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed open ends the expression before write is tried. The file is closed when the local
    // object goes at return, so the caller can read the path straight away.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Both the category and the severity must match, so unrelated output from Qt or from other
// categories cannot disturb the exact list comparisons made on log.texts().
LogCapture::Filter projectWarnings()
{
    return [](const LogCapture::Line& line) {
        return line.category == QLatin1String("Project") && line.type == QtWarningMsg;
    };
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it supplies the rows for the slot of the same name, which then runs once for each row.
class tst_SdkLayout : public QObject
{
    Q_OBJECT

private slots:
    void sdkFolders();
    void ideTemplates_data();
    void ideTemplates();
    void sources_data();
    void sources();
    void appTemplateDirs();
    void pluginThresholds_data();
    void pluginThresholds();
    void templatePluginBinPath_data();
    void templatePluginBinPath();
    void editorImportPlugins_data();
    void editorImportPlugins();
    void binaryNames();
    void demoBinPath();
    void smallHelpers();
    void replaceShorter();
    void replaceList();
    void replaceRegExpNonAscii();
    void missingFileIsNotCreated_data();
    void missingFileIsNotCreated();
    void runBitKept();
    void diskFullKeepsOldFile();
};

void tst_SdkLayout::sdkFolders()
{
    // The trailing slash is deliberate: the expected paths hold a single slash after "one", so the
    // helpers must not simply append "/bin" to the path as given.
    const Pr::Sdk sdk = sdkAt("/sdks/one/", 57);
    QCOMPARE(sdkBinPath(sdk), QStringLiteral("/sdks/one/bin"));
    QCOMPARE(sdkDataPath(sdk), QStringLiteral("/sdks/one/data"));
    QCOMPARE(sdkExternPath(sdk), QStringLiteral("/sdks/one/extern"));
    QCOMPARE(sdkIncludePath(sdk), QStringLiteral("/sdks/one/include"));
    QCOMPARE(sdkLibPath(sdk), QStringLiteral("/sdks/one/lib"));
    QCOMPARE(sdkUtilsPath(sdk), QStringLiteral("/sdks/one/utils"));
    QCOMPARE(projectUtilsPath(sdk), QStringLiteral("/sdks/one/utils/project"));
    QCOMPARE(upgradeScriptsPath(sdk), QStringLiteral("/sdks/one/utils/upgrade"));
    QCOMPARE(upgradeProjectScriptsPath(sdk), QStringLiteral("/sdks/one/utils/upgrade_project"));
    QCOMPARE(featuresSourcePath(sdk), QStringLiteral("/sdks/one/source/apps/features"));
    // The tools are named as the host names programs.
    QCOMPARE(scriptToolPath(sdk), QStringLiteral("/sdks/one/bin/cvn_x64"));
    QCOMPARE(packerPath(sdk), QStringLiteral("/sdks/one/bin/cvp_x64"));

    Pr::Config config;
    config.binType = Pr::BinType::Dev;
    QCOMPARE(engineBinPath(sdk, config), QStringLiteral("/sdks/one/bin/development"));
    config.binType = Pr::BinType::Release;
    QCOMPARE(engineBinPath(sdk, config), QStringLiteral("/sdks/one/bin"));

    // The spy has to exist before the failing call. It reports the condition as its source text,
    // so rewording the check in the helper changes what is expected here, even if its meaning
    // stays the same.
    SoftAssertSpy spy;
    QCOMPARE(projectUtilsPath(Pr::Sdk()), QString());
    QCOMPARE(spy.conditions(), QStringList { "!sdk.path.isEmpty()" });
}

void tst_SdkLayout::ideTemplates_data()
{
    QTest::addColumn<Pr::AppApi>("api");
    QTest::addColumn<QString>("folder");
    QTest::newRow("script") << Pr::AppApi::CvScript << "template/default/data";
    QTest::newRow("vs2015") << Pr::AppApi::Cpp_Vs2015 << "ide/VSCpp";
    QTest::newRow("vs2013") << Pr::AppApi::Cpp_Vs2013 << "ide/VSCpp";
    QTest::newRow("sdl") << Pr::AppApi::Cpp_Sdl_Vs << "ide/VSSDL";
    QTest::newRow("make") << Pr::AppApi::Cpp_GnuMake << "ide/GNUmake";
    QTest::newRow("qmake") << Pr::AppApi::Cpp_QMake << "ide/QMakeCpp";
    QTest::newRow("cmake") << Pr::AppApi::Cpp_CMake << "ide/CMake";
    QTest::newRow("cmake qt") << Pr::AppApi::Cpp_CMake_QtBased << "ide/CMake";
    QTest::newRow("dotnet") << Pr::AppApi::Cs_Dnc << "ide/VSCSharpCore";
    QTest::newRow("framework") << Pr::AppApi::Cs_Vs << "ide/VSCSharp";
    // A mask joins several APIs, so no single folder fits it. The empty folder in this row tells
    // the test to expect an empty path and a failed soft assert.
    QTest::newRow("mask") << Pr::AppApi::CPP_APIS << "";
}

void tst_SdkLayout::ideTemplates()
{
    QFETCH(Pr::AppApi, api);
    QFETCH(QString, folder);
    SoftAssertSpy spy;
    const QString path = ideTemplatePath(sdkAt("/s", 57), api);
    if (folder.isEmpty()) {
        QCOMPARE(path, QString());
        QCOMPARE(spy.conditions(), QStringList { "false" });
    } else {
        // The rows hold the part below utils/project. For "make" the whole path is
        // "/s/utils/project/ide/GNUmake".
        QCOMPARE(path, "/s/utils/project/" + folder);
        // A supported API must also pass silently: a right path along with a failed assert still
        // counts as an error.
        QVERIFY(spy.conditions().isEmpty());
    }
}

void tst_SdkLayout::sources_data()
{
    QTest::addColumn<Pr::AppApi>("api");
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("common");
    QTest::newRow("vs2015") << Pr::AppApi::Cpp_Vs2015 << "source/apps/main"
                            << "source/apps/common";
    QTest::newRow("make") << Pr::AppApi::Cpp_GnuMake << "source/apps/main"
                          << "source/apps/common";
    QTest::newRow("cmake") << Pr::AppApi::Cpp_CMake << "source/apps/main"
                           << "source/apps/common";
    QTest::newRow("sdl") << Pr::AppApi::Cpp_Sdl_Vs << "source/apps/main_sdl"
                         << "source/apps/common";
    QTest::newRow("qmake") << Pr::AppApi::Cpp_QMake << "source/apps/main_qt"
                           << "source/apps/common";
    QTest::newRow("cmake qt") << Pr::AppApi::Cpp_CMake_QtBased << "source/apps/main_qt"
                              << "source/apps/common";
    // The C# APIs have one folder for both kinds of source, so main and common are equal in these
    // two rows.
    QTest::newRow("dotnet") << Pr::AppApi::Cs_Dnc << "source/csharp/apps/main"
                            << "source/csharp/apps/main";
    QTest::newRow("framework") << Pr::AppApi::Cs_Vs << "source/csharp/apps/main"
                               << "source/csharp/apps/main";
    QTest::newRow("script has none") << Pr::AppApi::CvScript << ""
                                     << "";
}

void tst_SdkLayout::sources()
{
    QFETCH(Pr::AppApi, api);
    QFETCH(QString, main);
    QFETCH(QString, common);
    SoftAssertSpy spy;
    const Pr::Sdk sdk = sdkAt("/s", 57);
    QCOMPARE(mainSourcePath(sdk, api), main.isEmpty() ? QString() : "/s/" + main);
    QCOMPARE(commonSourcePath(sdk, api), common.isEmpty() ? QString() : "/s/" + common);
    // The spy covers both calls above. An API without sources fails one assert in each of them,
    // which makes 2; a supported API fails none.
    QCOMPARE(spy.conditions().size(), main.isEmpty() ? 2 : 0);
}

void tst_SdkLayout::appTemplateDirs()
{
    QCOMPARE(appTemplateDir(Pr::AppTemplate::Empty), QStringLiteral("template/default"));
    QCOMPARE(appTemplateDir(Pr::AppTemplate::EmptyDnc), QStringLiteral("template/csharp_default"));
    QCOMPARE(appTemplateDir(Pr::AppTemplate::Ig), QStringLiteral("template/ig"));
    QCOMPARE(appTemplateDir(Pr::AppTemplate::Vr), QStringLiteral("template/vr"));
    QCOMPARE(appTemplateDir(Pr::AppTemplate::VrDnc), QStringLiteral("template/csharp_vr"));
    SoftAssertSpy spy;
    // The combined template has no folder of its own, so the helper fails its assert and returns
    // an empty string instead of choosing one of the two parts.
    QCOMPARE(appTemplateDir(Pr::AppTemplate::IgVr), QString());
    QCOMPARE(spy.conditions(), QStringList { "false" });
}

void tst_SdkLayout::pluginThresholds_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("binDir");
    QTest::addColumn<QString>("engineSuffix");
    QTest::addColumn<QString>("editorSuffix");
    QTest::addColumn<QString>("vendorName");
    QTest::addColumn<QString>("vendoredStays");
    QTest::addColumn<QString>("editorFolder");
    // The two rows sit on either side of the layout change. At 53 plugins lie directly in bin,
    // without suffix or vendor word; from 54 on each has its own folder, its libraries carry a
    // suffix, and there is no editor folder.
    QTest::newRow("53") << 53 << "bin"
                        << ""
                        << ""
                        << "Wall"
                        << "CorvaneWall"
                        << "editor";
    QTest::newRow("54") << 54 << "bin/plugins/Corvane/Wall"
                        << "_plugin"
                        << "_editorplugin"
                        << "CorvaneWall"
                        << "CorvaneWall"
                        << "";
}

void tst_SdkLayout::pluginThresholds()
{
    QFETCH(int, version);
    QFETCH(QString, binDir);
    QFETCH(QString, engineSuffix);
    QFETCH(QString, editorSuffix);
    QFETCH(QString, vendorName);
    QFETCH(QString, vendoredStays);
    QFETCH(QString, editorFolder);
    const quint16 v = quint16(version);
    QCOMPARE(pluginBinDir(v, "Wall"), binDir);
    QCOMPARE(sdkPluginBinPath(sdkAt("/s", v), "Wall"), "/s/" + binDir);
    QCOMPARE(pluginLibrarySuffix(v, false), engineSuffix);
    QCOMPARE(pluginLibrarySuffix(v, true), editorSuffix);
    QCOMPARE(vendorPluginName(v, "Wall"), vendorName);
    // A name that already starts with the vendor word must not get it twice, so "CorvaneWall"
    // comes back unchanged on both sides of the threshold.
    QCOMPARE(vendorPluginName(v, "CorvaneWall"), vendoredStays);
    // The vendor word is matched with its case.
    QCOMPARE(vendorPluginName(v, "corvaneWall"), v >= 54 ? "CorvanecorvaneWall" : "corvaneWall");
    QCOMPARE(editorFolderName(sdkAt("/s", v), false), editorFolder);
    // The flag picks the debug variant of the folder, but only where an editor folder exists: at
    // 53 it gives "editor_debug", at 54 the name stays empty.
    QCOMPARE(editorFolderName(sdkAt("/s", v), true),
             editorFolder.isEmpty() ? QString() : QStringLiteral("editor_debug"));
    // These two take no version, so the same result is expected in both rows.
    QCOMPARE(pluginDataDir("Wall"), QStringLiteral("data/plugins/Corvane/Wall"));
    QCOMPARE(pluginSourceDir("Wall"), QStringLiteral("source/plugins/Corvane/Wall"));
}

void tst_SdkLayout::templatePluginBinPath_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<Pr::AppTemplate>("appTemplate");
    QTest::addColumn<QString>("path");
    QTest::newRow("ig at 50: the SDK's") << 50 << Pr::AppTemplate::Ig << "/s/bin";
    // Two thresholds meet in these rows. From 51 on the "ig" template brings its own bin folder,
    // and from 54 on the plugin's subfolder is added below whichever bin was chosen.
    QTest::newRow("ig at 51: the template's")
        << 51 << Pr::AppTemplate::Ig << "/s/utils/project/template/ig/bin";
    QTest::newRow("ig at 54") << 54 << Pr::AppTemplate::Ig
                              << "/s/utils/project/template/ig/bin/plugins/Corvane/P";
    QTest::newRow("vr at 44") << 44 << Pr::AppTemplate::Vr << "/s/utils/project/template/vr/bin";
    // The C# variant shares the bin folder of "vr", although appTemplateDir gives it the separate
    // folder "template/csharp_vr".
    QTest::newRow("vr-dnc") << 54 << Pr::AppTemplate::VrDnc
                            << "/s/utils/project/template/vr/bin/plugins/Corvane/P";
    QTest::newRow("ig+vr: the SDK's") << 57 << Pr::AppTemplate::IgVr << "/s/bin/plugins/Corvane/P";
    QTest::newRow("empty") << 53 << Pr::AppTemplate::Empty << "/s/bin";
}

void tst_SdkLayout::templatePluginBinPath()
{
    QFETCH(int, version);
    QFETCH(Pr::AppTemplate, appTemplate);
    QFETCH(QString, path);
    // The qualification is needed: inside the class the plain name finds the test slot, which
    // hides the free function. The same holds for editorImportPlugins, binaryNames and
    // demoBinPath.
    QCOMPARE(Pr::Private::templatePluginBinPath(sdkAt("/s", quint16(version)), appTemplate, "P"),
             path);
}

void tst_SdkLayout::editorImportPlugins_data()
{
    using namespace KnownNames;
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("internalVersion");
    QTest::addColumn<QStringList>("plugins");
    // The lists are compared in order. The newest and the middle one differ only in their last
    // entry, UsdExchange against UsdExporter.
    const QStringList importers = { FbxImporter, CadImporter, GltfImporter };
    const QStringList newest = importers + QStringList { FbxExporter, Geodetics, UsdExchange };
    const QStringList middle = importers + QStringList { FbxExporter, Geodetics, UsdExporter };
    // The version string is judged first: 2.19.1 or later gives the newest list even at internal
    // version 40. Only an older or unreadable string leaves the choice to the internal version,
    // with the step at 48.
    QTest::newRow("2.19.1 whatever the internal version") << "2.19.1" << 40 << newest;
    QTest::newRow("2.20.0") << "2.20.0" << 57 << newest;
    // A pre-release sorts before its release, so 2.19.1-beta falls short of 2.19.1 and internal
    // version 56 then selects the middle list.
    QTest::newRow("2.19.1 beta is older") << "2.19.1-beta" << 56 << middle;
    QTest::newRow("2.19.0 at 48") << "2.19.0" << 48 << middle;
    QTest::newRow("2.19.0 at 47") << "2.19.0" << 47 << importers;
    QTest::newRow("unparsable at 48") << "nightly" << 48 << middle;
    QTest::newRow("unparsable at 47") << "nightly" << 47 << importers;
}

void tst_SdkLayout::editorImportPlugins()
{
    QFETCH(QString, version);
    QFETCH(int, internalVersion);
    QFETCH(QStringList, plugins);
    QCOMPARE(Pr::Private::editorImportPlugins(sdkAt("/s", quint16(internalVersion), version)),
             plugins);
}

void tst_SdkLayout::binaryNames()
{
    // Only Double adds a part to the name; Both and Float are written alike. The flag appends "d"
    // after the architecture, which gives "_double_x64d" when the two come together.
    QCOMPARE(binaryName("Corvane", Pr::Precision::Both, false), QStringLiteral("Corvane_x64"));
    QCOMPARE(binaryName("Corvane", Pr::Precision::Float, true), QStringLiteral("Corvane_x64d"));
    QCOMPARE(binaryName("Corvane", Pr::Precision::Double, true),
             QStringLiteral("Corvane_double_x64d"));
    QCOMPARE(Pr::Private::binaryNames("Editor", Pr::Precision::Double),
             QStringList({ "Editor_double_x64", "Editor_double_x64d" }));
    Pr::Config config;
    config.precision = Pr::Precision::Double;
    QCOMPARE(precisionSuffix(config), QByteArray("_double"));
    config.precision = Pr::Precision::Both;
    QCOMPARE(precisionSuffix(config), QByteArray());
}

void tst_SdkLayout::demoBinPath()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    Pr::Demo demo;
    demo.path = temp.path();
    const QString bin = temp.path() + "/bin";
    // The float folder is chosen only if three things hold: the version is below 54, the flag is
    // set and the folder exists. This first call must come before mkpath, while the folder is
    // still missing; the later ones drop one of the other two conditions at a time.
    QCOMPARE(Pr::Private::demoBinPath(demo, 53, true), bin); // no float folder
    QVERIFY(QDir().mkpath(bin + "/float"));
    QCOMPARE(Pr::Private::demoBinPath(demo, 53, true), bin + "/float");
    QCOMPARE(Pr::Private::demoBinPath(demo, 53, false), bin);
    QCOMPARE(Pr::Private::demoBinPath(demo, 54, true), bin);
}

void tst_SdkLayout::smallHelpers()
{
    QCOMPARE(withGuidPrefix(QByteArray()), QByteArray());
    QCOMPARE(withGuidPrefix("abc"), QByteArray("guid://abc"));
    QCOMPARE(withGuidPrefix("guid://abc"), QByteArray("guid://abc"));
    QCOMPARE(withGuidPrefix("GUID://abc"), QByteArray("guid://GUID://abc"));

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QVERIFY(pathExists(temp.path()));
    // Despite its name, fileExists accepts a folder too.
    QVERIFY(fileExists(temp.path()));
    QVERIFY(!pathExists(temp.path() + "/none"));

    // "Feature" goes because of the explicit list and "Wall" because the SDK data knows it. "wall"
    // stays since names are matched with their case, and the remaining names keep their order.
    QStringList plugins = { "Hand", "Wall", "Feature", "Other", "wall" };
    removeKnownPlugins(plugins, QStringList { "Feature" },
                       Pr::SdkMeta::plugins(57, Pr::Edition::Brenna));
    QCOMPARE(plugins, QStringList({ "Hand", "Other", "wall" }));
}

void tst_SdkLayout::replaceShorter()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = temp.path() + "/file.txt";
    // Each 15-byte placeholder shrinks to one byte, so the new content is 28 bytes shorter.
    // Without truncation the old tail would remain at the end. The "$(" must also be taken
    // literally, not as a pattern.
    QVERIFY(writeBytes(path, "name=$(PROJECT_NAME); again $(PROJECT_NAME)\n"));
    QVERIFY(replaceInFile(path, "$(PROJECT_NAME)", "x"));
    QCOMPARE(TestSupport::fileContents(path), QByteArray("name=x; again x\n"));
}

void tst_SdkLayout::replaceList()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = temp.path() + "/file.txt";
    // Traced through the pairs: "A B C" becomes "B B C", the empty pair changes nothing, and the
    // last pair then replaces both letters, giving "done done C".
    QVERIFY(writeBytes(path, "A B C"));
    // In order: the second pair sees the result of the first; an empty "from" is skipped.
    QVERIFY(replaceInFile(path, Replacements { { "A", "B" }, { "", "Z" }, { "B", "done" } }));
    QCOMPARE(TestSupport::fileContents(path), QByteArray("done done C"));
}

void tst_SdkLayout::replaceRegExpNonAscii()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = temp.path() + "/file.txt";
    const QString original = QStringLiteral("Проект: «старый» 名前=old;\nend");
    QVERIFY(writeBytes(path, original.toUtf8()));
    // The pattern, the replacement and the text around the match all hold characters of several
    // bytes in UTF-8, so a wrong decoding or a length counted in characters would show. "\\1" puts
    // back the captured "old", since \w+ stops at the semicolon.
    QVERIFY(
        replaceRegExpInFile(path, QStringLiteral("名前=(\\w+)"), QStringLiteral("名=\\1_новый")));
    const QByteArray expected = QStringLiteral("Проект: «старый» 名=old_новый;\nend").toUtf8();
    QCOMPARE(TestSupport::fileContents(path), expected);
    QCOMPARE(QFileInfo(path).size(), qint64(expected.size()));
}

void tst_SdkLayout::missingFileIsNotCreated_data()
{
    QTest::addColumn<int>("form");
    // The number selects the overload or function called in the test; the three must behave alike
    // on a missing file.
    QTest::newRow("single") << 0;
    QTest::newRow("list") << 1;
    QTest::newRow("regexp") << 2;
}

void tst_SdkLayout::missingFileIsNotCreated()
{
    QFETCH(int, form);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = temp.path() + "/missing.txt";
    LogCapture log(projectWarnings());
    bool result = true;
    if (form == 0)
        result = replaceInFile(path, "a", "b");
    else if (form == 1)
        result = replaceInFile(path, Replacements { { "a", "b" } });
    else
        result = replaceRegExpInFile(path, "a", "b");
    QVERIFY(!result);
    // Opening a file for writing would create it, so a failed rewrite must leave no empty file
    // behind.
    QVERIFY2(!QFileInfo::exists(path), "the rewrite created the file");
    QCOMPARE(log.texts(), QStringList { "Can't open file (" + path + ")" });
}

void tst_SdkLayout::runBitKept()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = temp.path() + "/run.sh";
    QVERIFY(writeBytes(path, "#!/bin/sh\nexec $(BINARY)\n"));
    // This is rwxr-xr-x. A rewrite that puts a new file in place of the old one has to carry these
    // bits over, or the script could no longer be run.
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(path, permissions));
    QVERIFY(replaceInFile(path, "$(BINARY)", "./main_x64"));
    QCOMPARE(TestSupport::fileContents(path), QByteArray("#!/bin/sh\nexec ./main_x64\n"));
    // The User flags describe the rights of whoever runs the test, not the stored mode, and were
    // not set above. They are masked out so that only owner, group and other are compared.
    QCOMPARE(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             permissions & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser));
}

void tst_SdkLayout::diskFullKeepsOldFile()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString volume = temp.path() + "/volume";
    // Declared after the temporary folder and so destroyed before it, which matters because the
    // volume is mounted inside that folder.
    TestSupport::TinyVolume tiny(volume);
    if (!tiny.isMounted())
        QSKIP("cannot mount a small tmpfs here (needs root and mount rights)");
    const QString path = volume + "/project.txt";
    // The old file is 20 KiB plus the 7-byte placeholder and has to fit on the volume. With 60 KiB
    // in place of the placeholder the result is 80 KiB, which has to be too much for it.
    const QByteArray old = QByteArray(20 * 1024, 'a') + "$(GROW)";
    QVERIFY(writeBytes(path, old));
    LogCapture log(projectWarnings());
    QVERIFY(!replaceInFile(path, "$(GROW)", QByteArray(60 * 1024, 'b')));
    QCOMPARE(TestSupport::fileContents(path), old);
    QCOMPARE(log.texts(), QStringList { "File writing error(" + path + ")" });
    // Hidden entries are listed as well, so a temporary file left over from the failed write would
    // be noticed.
    QCOMPARE(QDir(volume).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList { "project.txt" });
}

// Supplies a main with a QCoreApplication and no GUI, so no display is needed. The moc include
// after it is required because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_SdkLayout)
#include "tst_sdklayout.moc"

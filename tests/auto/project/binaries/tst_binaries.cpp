/*
 * Runs the planner functions of Pr::Private that choose which SDK, template and demo binaries go
 * into a project, and compares the steps they record with literal lists. A test takes a project
 * from config() and an SDK from paperSdk(), fixtureSdk() or FixtureSdk::build(), hands both to a
 * planner along with a RecordingSteps, and reads the calls back as strings. Such a string is the
 * step's name and its arguments joined by bars. In the tables S stands for the SDK folder and D
 * for the demo folder until FixtureSdk::withFolders puts in the real paths. Lists are compared
 * whole in most tests, so the order of steps counts as much as their content. The workspace made
 * by init() must exist before anything is written to disk.
 */
#include "fixturecontent.h"
#include "fixturefolders.h"
#include "fixturesdk.h"
#include "fs/paths.h"
#include "project/core/types.h"
#include "project/private/planners/binaries.h"
#include "project/sdkmeta.h"
#include "project/tasks.h"
#include "recordingsteps.h"
#include "testsupport/logcapture.h"
#include "testsupport/workspace.h"
#include "utils/utils.h"

#include <QtTest>

#include <memory>

using FixtureSdk::RecordingSteps;
using Pr::AppApi;
using Pr::AppTemplate;
using Pr::Precision;
using TestSupport::LogCapture;

// QTest::addColumn and QFETCH carry cells through Qt's metatype system, which has to know this
// type. The macro must stand outside any namespace and ahead of the first use, in the
// sdkDependency table.
Q_DECLARE_METATYPE(std::optional<Pr::AppApi>)

namespace {

// Short forms for the data tables. QTest checks the type of a cell against its column, so these
// are typed as Utils::OsType and fit the "os" columns.
const Utils::OsType Win = Utils::Win;
const Utils::OsType Linux = Utils::Linux;

// Fills in just the fields that the tests here vary, with a float release build for Windows as the
// default. The name "Tank" matters: user programs are renamed to it, as in bin/Tank_x64d.exe. The
// single Empty template is a placeholder that tests on templates overwrite after the call.
Pr::Config config(AppApi api, Precision precision = Precision::Float, Utils::OsType os = Utils::Win,
                  Pr::BinType binType = Pr::BinType::Release)
{
    Pr::Config c;
    c.name = QStringLiteral("Tank");
    c.appApi = api;
    c.precision = precision;
    c.os = os;
    c.binType = binType;
    c.appTemplates = { AppTemplate::Empty };
    return c;
}

// An SDK record for planners that look at nothing on disk.
Pr::Sdk paperSdk(quint16 internalVersion)
{
    // The folder /sdk need not exist, as it only turns up in the recorded source paths. A planner
    // that looks for files before it plans them needs fixtureSdk() instead.
    Pr::Sdk sdk;
    sdk.id = QStringLiteral("sdk");
    sdk.path = QStringLiteral("/sdk");
    sdk.internalVersion = internalVersion;
    return sdk;
}

// Narrows the captured log to warnings under "Project", so that messages of other categories or
// levels cannot upset a comparison of warning lists.
QStringList projectWarnings(const LogCapture& log)
{
    return log.texts(QStringLiteral("Project"), QtWarningMsg);
}

} // namespace

// QtTest runs the private slots. One whose name ends in _data fills a table, and the slot with the
// same name less that ending then runs once for each row. init() is not a test but runs ahead of
// each of those runs.
class tst_Binaries : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void engineBinaries_data();
    void engineBinaries();
    void groupOrder();
    void runtimeLibraryLookup_data();
    void runtimeLibraryLookup();
    void editorBinaries_data();
    void editorBinaries();
    void applicationLauncher_data();
    void applicationLauncher();
    void qtRuntime_data();
    void qtRuntime();
    void gdalRuntime_data();
    void gdalRuntime();
    void visualisersFollowTheSourceLayout_data();
    void visualisersFollowTheSourceLayout();
    void dotNetBinaries_data();
    void dotNetBinaries();
    void editorPlugin_data();
    void editorPlugin();
    void templateEditorPluginNames();
    void igTemplateBinaries_data();
    void igTemplateBinaries();
    void userBinaries_data();
    void userBinaries();
    void demoUserBinaries_data();
    void demoUserBinaries();
    void featureAndScriptTools_data();
    void featureAndScriptTools();
    void sdkDependency_data();
    void sdkDependency();

private:
    // A fixture SDK with the project binaries of its version and edition.
    Pr::Sdk fixtureSdk(quint16 internalVersion, Pr::Edition edition = Pr::Edition::Brenna,
                       Utils::OsType os = Utils::Win);

    // Owns the folder that the SDKs and demos of the current row are written to. init() replaces
    // it, so fixed names such as "demo" can be used again by the next row.
    std::unique_ptr<TestSupport::Workspace> work_;
    // Goes into the folder name of an SDK and is raised before use, giving sdk1, sdk2 and so on.
    // init() does not reset it, so two SDKs made by fixtureSdk() never share a folder name.
    int sdks_ = 0;
};

// Runs before each test function and each data row. The new workspace is built before the
// assignment destroys the old one. If the check fails, QtTest does not go on to the test itself.
void tst_Binaries::init()
{
    work_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("binaries"));
    QVERIFY(work_->work.isValid());
}

// Writes an SDK folder of the given version, edition and system, then adds the project binaries to
// it. A failure is logged and answered with a default Sdk, because QVERIFY returns without a value
// and cannot be used in a function that has a result. The callers do not test for this case.
Pr::Sdk tst_Binaries::fixtureSdk(quint16 internalVersion, Pr::Edition edition, Utils::OsType os)
{
    FixtureSdk::Options options;
    options.internalVersion = internalVersion;
    options.edition = edition;
    options.os = os;
    const auto sdk = FixtureSdk::build(work_->path(QStringLiteral("sdk%1").arg(++sdks_)), options);
    // The order matters: the second call dereferences sdk and is reached only when the build gave
    // a result.
    if (!sdk || !FixtureSdk::writeProjectBinaries(*sdk, os)) {
        qWarning("fixture SDK not written");
        return {};
    }
    return *sdk;
}

// Rows pair a project with the complete step list for SDK version 57. They cover the file names of
// both systems, the release and development folders, and the extra steps or omissions that depend
// on the project's api.
void tst_Binaries::engineBinaries_data()
{
    QTest::addColumn<AppApi>("api");
    QTest::addColumn<Precision>("precision");
    QTest::addColumn<Pr::BinType>("binType");
    QTest::addColumn<Utils::OsType>("os");
    QTest::addColumn<QStringList>("expected");

    // A library is followed directly by its debug form, marked by the closing d. The utils folder
    // is planned before natvis is copied into it. The last field of copyBinaryFile is a tag such
    // as "binaries"; copyDir has one more field after the tag, which is false throughout these
    // tables.
    QTest::newRow("float release windows")
        << AppApi::Cpp_Vs2015 << Precision::Float << Pr::BinType::Release << Win
        << QStringList {
               "copyBinaryFile|S/bin/Corvane_x64.dll|bin/Corvane_x64.dll|binaries",
               "copyBinaryFile|S/bin/Corvane_x64d.dll|bin/Corvane_x64d.dll|binaries",
               "copyBinaryFile|S/lib/Corvane_x64.lib|lib/Corvane_x64.lib|binaries",
               "copyBinaryFile|S/lib/Corvane_x64d.lib|lib/Corvane_x64d.lib|binaries",
               "copyBinaryFile|S/lib/EditorCore_x64.lib|lib/EditorCore_x64.lib|binaries",
               "copyBinaryFile|S/lib/EditorCore_x64d.lib|lib/EditorCore_x64d.lib|binaries",
               "createDir|utils|corvane_utils",
               "copyDir|S/utils/natvis|utils/natvis|corvane_utils|false",
           };
    // A Dev build changes only where the non-debug library comes from:
    // bin/development/libCorvane_double_x64.so still lands in bin under the same name, while its
    // debug form is taken from bin. On Linux the lib folder holds .so files where Windows has .lib
    // files. CMake projects get no natvis steps.
    QTest::newRow("double dev linux cmake")
        << AppApi::Cpp_CMake << Precision::Double << Pr::BinType::Dev << Linux
        << QStringList {
               "copyBinaryFile|S/bin/development/libCorvane_double_x64.so|bin/"
               "libCorvane_double_x64.so|binaries",
               "copyBinaryFile|S/bin/libCorvane_double_x64d.so|bin/"
               "libCorvane_double_x64d.so|binaries",
               "copyBinaryFile|S/lib/libCorvane_double_x64.so|lib/"
               "libCorvane_double_x64.so|binaries",
               "copyBinaryFile|S/lib/libCorvane_double_x64d.so|lib/"
               "libCorvane_double_x64d.so|binaries",
               "copyBinaryFile|S/lib/libEditorCore_double_x64.so|lib/"
               "libEditorCore_double_x64.so|binaries",
               "copyBinaryFile|S/lib/libEditorCore_double_x64d.so|lib/"
               "libEditorCore_double_x64d.so|binaries",
           };
    // A .NET project before 58 builds no sources: no import libraries.
    QTest::newRow("dotnet")
        << AppApi::Cs_Dnc << Precision::Float << Pr::BinType::Dev << Win
        << QStringList {
               "copyBinaryFile|S/bin/development/Corvane_x64.dll|bin/Corvane_x64.dll|binaries",
               "copyBinaryFile|S/bin/Corvane_x64d.dll|bin/Corvane_x64d.dll|binaries",
               "createDir|utils|corvane_utils",
               "copyDir|S/utils/natvis|utils/natvis|corvane_utils|false",
           };
    // Precision::Both yields the float names here, without "_double". The SDL2 steps come after
    // the usual ones, and each target folder is created before the copy into it. SDL2.lib is
    // planned with copyFile, unlike the engine's own libraries.
    QTest::newRow("sdl")
        << AppApi::Cpp_Sdl_Vs << Precision::Both << Pr::BinType::Release << Win
        << QStringList {
               "copyBinaryFile|S/bin/Corvane_x64.dll|bin/Corvane_x64.dll|binaries",
               "copyBinaryFile|S/bin/Corvane_x64d.dll|bin/Corvane_x64d.dll|binaries",
               "copyBinaryFile|S/lib/Corvane_x64.lib|lib/Corvane_x64.lib|binaries",
               "copyBinaryFile|S/lib/Corvane_x64d.lib|lib/Corvane_x64d.lib|binaries",
               "copyBinaryFile|S/lib/EditorCore_x64.lib|lib/EditorCore_x64.lib|binaries",
               "copyBinaryFile|S/lib/EditorCore_x64d.lib|lib/EditorCore_x64d.lib|binaries",
               "createDir|utils|corvane_utils",
               "copyDir|S/utils/natvis|utils/natvis|corvane_utils|false",
               "createDir|extern/include|corvane_includes",
               "copyDir|S/extern/include/SDL2|extern/include/SDL2|corvane_includes|false",
               "createDir|extern/lib/windows/x64|binaries",
               "copyFile|S/extern/lib/windows/x64/SDL2.lib|extern/lib/windows/x64/"
               "SDL2.lib|binaries",
           };
}

// A paper SDK is enough, since the planner is expected to list its files without looking for them
// on disk. Before the comparison S/bin/Corvane_x64.dll becomes /sdk/bin/Corvane_x64.dll.
void tst_Binaries::engineBinaries()
{
    QFETCH(AppApi, api);
    QFETCH(Precision, precision);
    QFETCH(Pr::BinType, binType);
    QFETCH(Utils::OsType, os);
    QFETCH(QStringList, expected);

    RecordingSteps steps;
    const Pr::Sdk sdk = paperSdk(57);
    Pr::Private::addEngineBinaries(steps, config(api, precision, os, binType), sdk);
    QCOMPARE(steps.calls, FixtureSdk::withFolders(expected, sdk.path));
}

// Checks the order in which addSdkBinaries() runs the single planners. The SDK has to be on disk,
// because several of them plan only what they find. The Velmor edition is needed for the GDAL
// markers: the gdalRuntime table shows that Brenna and Caldrin get no such steps.
void tst_Binaries::groupOrder()
{
    const Pr::Sdk sdk = fixtureSdk(57, Pr::Edition::Velmor, Linux);
    RecordingSteps steps;
    Pr::Private::addSdkBinaries(steps, config(AppApi::Cpp_GnuMake, Precision::Float, Linux), sdk);

    // Both target folders have to be planned before any file that goes into them, so they are
    // pinned to the first two places.
    QCOMPARE(steps.calls.mid(0, 2),
             (QStringList { "createDir|bin|corvane", "createDir|lib|corvane" }));
    // One destination of each planner, in the order the group runs them.
    const QStringList markers = {
        "|bin/libCorvane_x64.so|",
        "|utils/natvis|",
        "|bin/imageformats|",
        "|bin/libQt5Core.so|",
        "|bin/Editor_x64|",
        "|bin/libEditorCore_x64.so|",
        "|bin/gdaldata|",
        "|bin/gdalplugins/gdal_ECW_JP2ECW.dll|",
        "|include|",
        "|bin/msvcp140.dll|",
        "|bin/openal32.dll|",
        "|bin/d3dcompiler_47.dll|",
        "|bin/libVarjoLib.so|",
    };
    // Holds the index of the previous marker's first call. It starts at -1 so that the first
    // marker may be found at any index from 0 up.
    int last = -1;
    for (const QString& marker : markers) {
        int found = -1;
        for (int i = 0; i < steps.calls.size() && found < 0; ++i) {
            // The bars around a marker make it match a whole field. "|bin/Editor_x64|" does not
            // hit bin/Editor_x64d, and a source path does not match because it begins with the SDK
            // folder. The loop stops at the first hit.
            if (steps.calls.at(i).contains(marker))
                found = i;
        }
        // One comparison covers two failures. A marker that is absent leaves found at -1, which is
        // never above last. A marker that comes too early also fails: with first calls at 2, 9 and
        // 7, the third gives 7 > 9.
        QVERIFY2(found > last, qPrintable(marker));
        last = found;
    }
    // The SDL, .NET and Windows-only Qt files are not part of a Linux make project.
    for (const QString& call : steps.calls) {
        QVERIFY2(!call.contains(QLatin1String("SDL2")), qPrintable(call));
        QVERIFY2(!call.contains(QLatin1String("CorvaneWrapper")), qPrintable(call));
    }
}

void tst_Binaries::runtimeLibraryLookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("lib/x64 before bin")
        << "msvcp140.dll"
        << QStringList { "copyFile|S/lib/x64/msvcp140.dll|bin/msvcp140.dll|binaries" };
    QTest::newRow("bin/x64")
        << "vcruntime140.dll"
        << QStringList { "copyFile|S/bin/x64/vcruntime140.dll|bin/vcruntime140.dll|binaries" };
    QTest::newRow("lib") << "openal32.dll"
                         << QStringList { "copyFile|S/lib/openal32.dll|bin/openal32.dll|binaries" };
    QTest::newRow("bin") << "d3dcompiler_47.dll"
                         << QStringList {
                                "copyFile|S/bin/d3dcompiler_47.dll|bin/d3dcompiler_47.dll|binaries"
                            };
    // A name may carry a folder of its own. It is appended as it stands to the folder searched and
    // to the target, so gdalplugins is kept on both sides.
    QTest::newRow("in a subfolder")
        << "gdalplugins/gdal_ECW_JP2ECW.dll"
        << QStringList { "copyFile|S/bin/gdalplugins/gdal_ECW_JP2ECW.dll|bin/gdalplugins/"
                         "gdal_ECW_JP2ECW.dll|binaries" };
    // A library found in none of the folders gives no step. The test also requires an empty log,
    // so such a library has to be passed over in silence, unlike a missing plugin or dependency.
    QTest::newRow("nowhere") << "msvcr120.dll" << QStringList {};
}

void tst_Binaries::runtimeLibraryLookup()
{
    QFETCH(QString, name);
    QFETCH(QStringList, expected);

    const Pr::Sdk sdk = fixtureSdk(57, Pr::Edition::Velmor);
    // Created after the fixture is written, so that messages from that work are not counted. The
    // check below reads the log without a category filter.
    LogCapture log;
    RecordingSteps steps;
    Pr::Private::addRuntimeLibrary(steps, name, sdk, QStringLiteral("binaries"));
    QCOMPARE(steps.calls, FixtureSdk::withFolders(expected, sdk.path));
    QVERIFY(log.texts().isEmpty());
}

// The version column is an int because the rows hold plain literals such as 44, and a cell must
// have its column's type. The test narrows it to quint16 for the SDK. The same holds for the other
// tables with a version.
void tst_Binaries::editorBinaries_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<Utils::OsType>("os");
    QTest::addColumn<QStringList>("expected");

    // 44 and 45 lie on either side of a change: the older SDK gives just the two editor programs,
    // the newer one also the EditorCore library in both forms.
    QTest::newRow("44: no editor library")
        << 44 << Win
        << QStringList { "copyBinaryFile|S/bin/Editor_x64.exe|bin/Editor_x64.exe|binaries",
                         "copyBinaryFile|S/bin/Editor_x64d.exe|bin/Editor_x64d.exe|binaries" };
    // The fixture ships the editor library's debug form only in "lib".
    QTest::newRow("45: debug library from lib")
        << 45 << Win
        << QStringList {
               "copyBinaryFile|S/bin/Editor_x64.exe|bin/Editor_x64.exe|binaries",
               "copyBinaryFile|S/bin/Editor_x64d.exe|bin/Editor_x64d.exe|binaries",
               "copyBinaryFile|S/bin/EditorCore_x64.dll|bin/EditorCore_x64.dll|binaries",
               "copyBinaryFile|S/lib/EditorCore_x64d.dll|bin/EditorCore_x64d.dll|binaries"
           };
    // Programs lose the .exe ending, and the library gains the lib prefix and the .so ending. The
    // debug library is again taken from lib but placed in bin, next to the release one.
    QTest::newRow("linux names")
        << 57 << Linux
        << QStringList {
               "copyBinaryFile|S/bin/Editor_x64|bin/Editor_x64|binaries",
               "copyBinaryFile|S/bin/Editor_x64d|bin/Editor_x64d|binaries",
               "copyBinaryFile|S/bin/libEditorCore_x64.so|bin/libEditorCore_x64.so|binaries",
               "copyBinaryFile|S/lib/libEditorCore_x64d.so|bin/libEditorCore_x64d.so|binaries"
           };
}

// Needs an SDK on disk, because where the debug library is taken from depends on which folder
// holds it. The fixture must be written for the row's system, or the planner would look for names
// that are not there.
void tst_Binaries::editorBinaries()
{
    QFETCH(int, version);
    QFETCH(Utils::OsType, os);
    QFETCH(QStringList, expected);

    const Pr::Sdk sdk = fixtureSdk(quint16(version), Pr::Edition::Brenna, os);
    RecordingSteps steps;
    Pr::Private::addEditorBinaries(steps, config(AppApi::Cpp_Vs2015, Precision::Float, os), sdk);
    QCOMPARE(steps.calls, FixtureSdk::withFolders(expected, sdk.path));
}

// The launcher first appears between 44 and 45. Both forms are planned with copyFile, not with
// copyBinaryFile as the editor programs are.
void tst_Binaries::applicationLauncher_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<Utils::OsType>("os");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("44") << 44 << Win << QStringList {};
    QTest::newRow("45 windows") << 45 << Win
                                << QStringList { "copyFile|S/bin/ApplicationLauncher_x64.exe|bin/"
                                                 "ApplicationLauncher_x64.exe|binaries",
                                                 "copyFile|S/bin/ApplicationLauncher_x64d.exe|bin/"
                                                 "ApplicationLauncher_x64d.exe|binaries" };
    QTest::newRow("58 linux")
        << 58 << Linux
        << QStringList {
               "copyFile|S/bin/ApplicationLauncher_x64|bin/ApplicationLauncher_x64|binaries",
               "copyFile|S/bin/ApplicationLauncher_x64d|bin/ApplicationLauncher_x64d|binaries"
           };
}

// The project is a double one, yet the expected names have no "_double". This pins down that the
// launcher's name does not follow the precision. No files are looked up, so a paper SDK will do.
void tst_Binaries::applicationLauncher()
{
    QFETCH(int, version);
    QFETCH(Utils::OsType, os);
    QFETCH(QStringList, expected);

    RecordingSteps steps;
    const Pr::Sdk sdk = paperSdk(quint16(version));
    Pr::Private::addApplicationLauncher(steps, config(AppApi::Cpp_Vs2015, Precision::Double, os),
                                        sdk);
    QCOMPARE(steps.calls, FixtureSdk::withFolders(expected, sdk.path));
}

// The lists hold only what the fixture contains, which shows that absent folders and libraries are
// left out and not planned blindly. Folders come first, then the libraries, then qt.conf.
void tst_Binaries::qtRuntime_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<Utils::OsType>("os");
    QTest::addColumn<QStringList>("expected");

    // The fixture has no "styles" folder and only part of each library list.
    QTest::newRow("57: Qt 5, no tls")
        << 57 << Win
        << QStringList { "copyDir|S/bin/imageformats|bin/imageformats|binaries|false",
                         "copyDir|S/bin/platforms|bin/platforms|binaries|false",
                         "copyFile|S/bin/Qt5Core.dll|bin/Qt5Core.dll|binaries",
                         "copyFile|S/bin/Qt5Gui.dll|bin/Qt5Gui.dll|binaries",
                         "copyFile|S/bin/qt.conf|bin/qt.conf|binaries" };
    // Two things change at 58: the library names go from Qt5 to Qt6, and the tls folder joins the
    // other plugin folders.
    QTest::newRow("58: Qt 6 and tls")
        << 58 << Win
        << QStringList { "copyDir|S/bin/imageformats|bin/imageformats|binaries|false",
                         "copyDir|S/bin/platforms|bin/platforms|binaries|false",
                         "copyDir|S/bin/tls|bin/tls|binaries|false",
                         "copyFile|S/bin/Qt6Core.dll|bin/Qt6Core.dll|binaries",
                         "copyFile|S/bin/Qt6Gui.dll|bin/Qt6Gui.dll|binaries",
                         "copyFile|S/bin/qt.conf|bin/qt.conf|binaries" };
    QTest::newRow("58 linux") << 58 << Linux
                              << QStringList {
                                     "copyDir|S/bin/imageformats|bin/imageformats|binaries|false",
                                     "copyDir|S/bin/platforms|bin/platforms|binaries|false",
                                     "copyDir|S/bin/tls|bin/tls|binaries|false",
                                     "copyFile|S/bin/libQt6Core.so|bin/libQt6Core.so|binaries",
                                     "copyFile|S/bin/libQt6Gui.so|bin/libQt6Gui.so|binaries",
                                     "copyFile|S/bin/qt.conf|bin/qt.conf|binaries"
                                 };
}

// The SDK is written for the row's system, as the planner picks by what it finds: Qt6Core.dll for
// Windows is libQt6Core.so in a Linux SDK.
void tst_Binaries::qtRuntime()
{
    QFETCH(int, version);
    QFETCH(Utils::OsType, os);
    QFETCH(QStringList, expected);

    const Pr::Sdk sdk = fixtureSdk(quint16(version), Pr::Edition::Brenna, os);
    RecordingSteps steps;
    Pr::Private::addQtRuntime(steps, config(AppApi::Cpp_QMake, Precision::Float, os), sdk);
    QCOMPARE(steps.calls, FixtureSdk::withFolders(expected, sdk.path));
}

// GDAL files depend on edition, version and system. Brenna and Caldrin get none of them, Velmor
// and Tamsel do. The lists are put together from shared pieces because the version's own folders
// go between the common folders and the libraries, and its own library goes last.
void tst_Binaries::gdalRuntime_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<Pr::Edition>("edition");
    QTest::addColumn<Utils::OsType>("os");
    QTest::addColumn<QStringList>("expected");

    // bin/gdalplugins is created here, ahead of the ECW plugin that the library list copies into
    // it.
    const QStringList common = {
        "copyDir|S/bin/gdaldata|bin/gdaldata|binaries|false",
        "createDir|bin/gdalplugins|binaries",
    };
    const QStringList libraries = {
        "copyFile|S/lib/NCSEcw.dll|bin/NCSEcw.dll|binaries",
        "copyFile|S/bin/gdal.dll|bin/gdal.dll|binaries",
        "copyFile|S/bin/gdalplugins/gdal_ECW_JP2ECW.dll|bin/gdalplugins/"
        "gdal_ECW_JP2ECW.dll|binaries",
    };
    QTest::newRow("brenna") << 57 << Pr::Edition::Brenna << Win << QStringList {};
    QTest::newRow("caldrin") << 57 << Pr::Edition::Caldrin << Win << QStringList {};
    QTest::newRow("velmor 47") << 47 << Pr::Edition::Velmor << Win << common + libraries;
    // At 48 a second GDAL set with the ending _vn joins the plain one: a data folder before the
    // libraries and gdal_vn.dll after them.
    QTest::newRow("velmor 48") << 48 << Pr::Edition::Velmor << Win
                               << common
            + QStringList { "copyDir|S/bin/gdaldata_vn|bin/gdaldata_vn|binaries|false" } + libraries
            + QStringList { "copyFile|S/bin/gdal_vn.dll|bin/gdal_vn.dll|binaries" };
    // At 49 the _vn set gives way to the gdal3 set, which has a data folder, a plugin folder and a
    // library. The plain GDAL files stay.
    QTest::newRow("velmor 49") << 49 << Pr::Edition::Velmor << Win
                               << common
            + QStringList { "copyDir|S/bin/gdal3data|bin/gdal3data|binaries|false",
                            "copyDir|S/bin/gdal3plugins|bin/gdal3plugins|binaries|false" }
            + libraries + QStringList { "copyFile|S/bin/gdal3.dll|bin/gdal3.dll|binaries" };
    // The shared library list cannot be used here because it holds Windows names: NCSEcw.dll is
    // libNCSEcw.so on Linux, and gdal.dll is libgdal.so. The folder steps are the same on both
    // systems.
    QTest::newRow("tamsel 57 linux") << 57 << Pr::Edition::Tamsel << Linux
                                     << common
            + QStringList { "copyDir|S/bin/gdal3data|bin/gdal3data|binaries|false",
                            "copyDir|S/bin/gdal3plugins|bin/gdal3plugins|binaries|false",
                            "copyFile|S/lib/libNCSEcw.so|bin/libNCSEcw.so|binaries",
                            "copyFile|S/bin/libgdal.so|bin/libgdal.so|binaries",
                            "copyFile|S/bin/gdalplugins/gdal_ECW_JP2ECW.dll|bin/gdalplugins/"
                            "gdal_ECW_JP2ECW.dll|binaries",
                            "copyFile|S/bin/libgdal3.so|bin/libgdal3.so|binaries" };
}

// The project is a double one while the expected names carry no "_double", so the choice of GDAL
// files must not depend on the precision.
void tst_Binaries::gdalRuntime()
{
    QFETCH(int, version);
    QFETCH(Pr::Edition, edition);
    QFETCH(Utils::OsType, os);
    QFETCH(QStringList, expected);

    const Pr::Sdk sdk = fixtureSdk(quint16(version), edition, os);
    RecordingSteps steps;
    Pr::Private::addGdalRuntime(steps, config(AppApi::Cpp_Vs2015, Precision::Double, os), sdk);
    QCOMPARE(steps.calls, FixtureSdk::withFolders(expected, sdk.path));
}

// Splits the api values by whether natvis is planned at SDK 57. In this table the two CMake kinds
// and the script kind go without, and the rest get it.
void tst_Binaries::visualisersFollowTheSourceLayout_data()
{
    QTest::addColumn<AppApi>("api");
    QTest::addColumn<bool>("visualisers");

    QTest::newRow("vs2015") << AppApi::Cpp_Vs2015 << true;
    QTest::newRow("vs2013") << AppApi::Cpp_Vs2013 << true;
    QTest::newRow("sdl") << AppApi::Cpp_Sdl_Vs << true;
    QTest::newRow("gnu make") << AppApi::Cpp_GnuMake << true;
    QTest::newRow("qmake") << AppApi::Cpp_QMake << true;
    QTest::newRow("dotnet") << AppApi::Cs_Dnc << true;
    QTest::newRow("csharp") << AppApi::Cs_Vs << true;
    QTest::newRow("cmake") << AppApi::Cpp_CMake << false;
    QTest::newRow("qt cmake") << AppApi::Cpp_CMake_QtBased << false;
    QTest::newRow("script") << AppApi::CvScript << false;
}

// Looks for one exact step and ignores the others. The line is written with /sdk already in it
// because withFolders is not used here. Comparing the result with a bool tests for absence as well
// as presence.
void tst_Binaries::visualisersFollowTheSourceLayout()
{
    QFETCH(AppApi, api);
    QFETCH(bool, visualisers);

    RecordingSteps steps;
    Pr::Private::addEngineBinaries(steps, config(api), paperSdk(57));
    QCOMPARE(steps.calls.contains(
                 QStringLiteral("copyDir|/sdk/utils/natvis|utils/natvis|corvane_utils|false")),
             visualisers);
}

// Covers both .NET planners with one table. The project is a Dev build in each row, which is why
// the release assemblies are expected from bin/development and the debug ones from bin.
void tst_Binaries::dotNetBinaries_data()
{
    QTest::addColumn<AppApi>("api");
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("expected");

    // Builds the steps for one managed assembly: its dll, pdb and deps.json, plus
    // runtimeconfig.json when runtime is set. The source folder varies but the target is always
    // bin. For example files("bin", "cspropgen_x64", true) gives four lines, the first being
    // copyFile|S/bin/cspropgen_x64.dll|bin/cspropgen_x64.dll|binaries.
    auto files = [](const QString& folder, const QString& name, bool runtime) {
        QStringList lines;
        QStringList extensions
            = { QStringLiteral("dll"), QStringLiteral("pdb"), QStringLiteral("deps.json") };
        if (runtime)
            extensions << QStringLiteral("runtimeconfig.json");
        for (const QString& extension : extensions) {
            lines << QStringLiteral("copyFile|S/%1/%2.%3|bin/%2.%3|binaries")
                         .arg(folder, name, extension);
        }
        return lines;
    };
    // Expected for both kinds of .NET project, ahead of the managed assemblies. These two are
    // taken from lib even in a Dev build and use copyBinaryFile.
    const QStringList wrapper = {
        "copyBinaryFile|S/lib/CorvaneWrapper_x64.dll|bin/CorvaneWrapper_x64.dll|binaries",
        "copyBinaryFile|S/lib/CorvaneWrapper_x64d.dll|bin/CorvaneWrapper_x64d.dll|binaries",
    };
    // At 48 the names still hold "Core". For the assembly the release form comes first, for
    // cspropgen the debug form does, and the comparison depends on that order.
    QTest::newRow("48: core assembly")
        << AppApi::Cs_Dnc << 48
        << wrapper + files("bin/development", "CorvaneSharpCore_x64", false)
            + files("bin", "CorvaneSharpCore_x64d", false)
            + files("bin", "cspropgen_core_x64d", true) + files("bin", "cspropgen_core_x64", true);
    // At 49 the names lose that part: CorvaneSharpCore_x64 becomes CorvaneSharp_x64, and
    // cspropgen_core_x64 becomes cspropgen_x64. Folders and order are the same as at 48.
    QTest::newRow("49") << AppApi::Cs_Dnc << 49
                        << wrapper + files("bin/development", "CorvaneSharp_x64", false)
            + files("bin", "CorvaneSharp_x64d", false) + files("bin", "cspropgen_x64d", true)
            + files("bin", "cspropgen_x64", true);
    // Only the debug assembly is in the fixture; the release one would be in bin/development.
    QTest::newRow("framework") << AppApi::Cs_Vs << 57
                               << wrapper
            + QStringList {
                  "copyBinaryFile|S/bin/CorvaneSharp_x64d.dll|bin/CorvaneSharp_x64d.dll|binaries"
              };
    // Neither planner may add anything to a C++ project, not even the wrapper.
    QTest::newRow("c++") << AppApi::Cpp_Vs2015 << 57 << QStringList {};
}

// Runs both planners on one recorder, though a project is of one kind only. The planner for the
// other kind must stay idle: if both acted, the wrapper steps would appear twice and the lists
// would differ.
void tst_Binaries::dotNetBinaries()
{
    QFETCH(AppApi, api);
    QFETCH(int, version);
    QFETCH(QStringList, expected);

    const Pr::Sdk sdk = fixtureSdk(quint16(version));
    const Pr::Config c = config(api, Precision::Float, Win, Pr::BinType::Dev);
    RecordingSteps steps;
    Pr::Private::addDotNetFrameworkBinaries(steps, c, sdk);
    Pr::Private::addDotNetBinaries(steps, c, sdk);
    QCOMPARE(steps.calls, FixtureSdk::withFolders(expected, sdk.path));
}

// Covers two folder layouts, the plugin name that goes with each, and the warnings for a plugin
// that is not there. The debug form is handled before the release form, both in the steps and in
// the warnings.
void tst_Binaries::editorPlugin_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("name");
    QTest::addColumn<AppTemplate>("appTemplate");
    QTest::addColumn<Precision>("precision");
    QTest::addColumn<Utils::OsType>("os");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("warnings");

    const QString vr = "S/utils/project/template/vr/bin/plugins/Corvane/VR/";
    // At 54 the name VREditorPlugin turns into CorvaneVR_editorplugin in the folder
    // bin/plugins/Corvane/VR. Each form plans the folder for itself, so the same createDir is
    // expected twice.
    QTest::newRow("54 vr")
        << 54 << "VREditorPlugin" << AppTemplate::Vr << Precision::Float << Win
        << QStringList {
               "createDir|bin/plugins/Corvane/VR|template_binaries",
               "copyBinaryFile|" + vr + "CorvaneVR_editorplugin_x64d.dll|bin/plugins/Corvane/VR/CorvaneVR_editorplugin_x64d.dll|template_binaries",
               "createDir|bin/plugins/Corvane/VR|template_binaries",
               "copyBinaryFile|" + vr + "CorvaneVR_editorplugin_x64.dll|bin/plugins/Corvane/VR/CorvaneVR_editorplugin_x64.dll|template_binaries",
           }
        << QStringList {};
    // The .NET form of the template reads from the same vr folder as the C++ one. The precision
    // goes before the architecture in the name, as in libCorvaneVR_editorplugin_double_x64.so.
    QTest::newRow("57 vr double linux")
        << 57 << "VREditorPlugin" << AppTemplate::VrDnc << Precision::Double << Linux
        << QStringList {
               "createDir|bin/plugins/Corvane/VR|template_binaries",
               "copyBinaryFile|" + vr + "libCorvaneVR_editorplugin_double_x64d.so|bin/plugins/Corvane/VR/libCorvaneVR_editorplugin_double_x64d.so|template_binaries",
               "createDir|bin/plugins/Corvane/VR|template_binaries",
               "copyBinaryFile|" + vr + "libCorvaneVR_editorplugin_double_x64.so|bin/plugins/Corvane/VR/libCorvaneVR_editorplugin_double_x64.so|template_binaries",
           }
        << QStringList {};
    // In the older layout the plugin keeps its given name and the two forms live in separate
    // folders, bin/editor_debug and bin/editor. bin itself is planned first for each form.
    QTest::newRow("52 ig")
        << 52 << "IGEditorPlugin" << AppTemplate::Ig << Precision::Float << Win
        << QStringList {
               "createDir|bin|template_binaries",
               "createDir|bin/editor_debug|template_binaries",
               "copyBinaryFile|S/utils/project/template/ig/bin/editor_debug/IGEditorPlugin_x64d.dll|bin/editor_debug/IGEditorPlugin_x64d.dll|template_binaries",
               "createDir|bin|template_binaries",
               "createDir|bin/editor|template_binaries",
               "copyBinaryFile|S/utils/project/template/ig/bin/editor/IGEditorPlugin_x64.dll|bin/editor/IGEditorPlugin_x64.dll|template_binaries",
           }
        << QStringList {};
    // When neither form exists there are two warnings and no steps at all, not even a createDir.
    // In the newer naming the ending "EditorPlugin" is cut off, so the message speaks of 'Empty'.
    QTest::newRow("missing both forms")
        << 57 << "EmptyEditorPlugin" << AppTemplate::Empty << Precision::Float << Win
        << QStringList {}
        << QStringList { "Editor debug plugin 'Empty' not found.",
                         "Editor release plugin 'Empty' not found." };
    QTest::newRow("53 keeps the name")
        << 53 << "EmptyEditorPlugin" << AppTemplate::Empty << Precision::Float << Win
        << QStringList {}
        << QStringList { "Editor debug plugin 'EmptyEditorPlugin' not found.",
                         "Editor release plugin 'EmptyEditorPlugin' not found." };
}

// The planner takes precision and system as arguments of its own and not from a project record.
// The log is captured after the fixture is written. Rows that find their plugin compare against an
// empty warning list, so they also prove that a successful plan is silent.
void tst_Binaries::editorPlugin()
{
    QFETCH(int, version);
    QFETCH(QString, name);
    QFETCH(AppTemplate, appTemplate);
    QFETCH(Precision, precision);
    QFETCH(Utils::OsType, os);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, warnings);

    const Pr::Sdk sdk = fixtureSdk(quint16(version), Pr::Edition::Brenna, os);
    LogCapture log;
    RecordingSteps steps;
    Pr::Private::addEditorPlugin(steps, name, appTemplate, precision, sdk,
                                 QStringLiteral("template_binaries"), os);
    QCOMPARE(steps.calls, FixtureSdk::withFolders(expected, sdk.path));
    QCOMPARE(projectWarnings(log), warnings);
}

void tst_Binaries::templateEditorPluginNames()
{
    // Names come from the untranslated texts; no SDK holds these, so each is warned about.
    const Pr::Sdk sdk = fixtureSdk(53);
    Pr::Config c = config(AppApi::Cpp_Vs2015);
    // Empty and EmptyDnc lead to the same plugin name, and repeats are not merged. Three templates
    // with two forms each therefore give six warnings, in the order of this list.
    c.appTemplates = { AppTemplate::Empty, AppTemplate::EmptyDnc, AppTemplate::IgVr };
    LogCapture log;
    RecordingSteps steps;
    Pr::Private::addTemplateBinaries(steps, c, sdk, std::nullopt);
    // A plugin that is not found must leave no trace in the plan, including folders made for it in
    // advance.
    QVERIFY(steps.calls.isEmpty());
    QCOMPARE(projectWarnings(log),
             (QStringList { "Editor debug plugin 'EmptyEditorPlugin' not found.",
                            "Editor release plugin 'EmptyEditorPlugin' not found.",
                            "Editor debug plugin 'EmptyEditorPlugin' not found.",
                            "Editor release plugin 'EmptyEditorPlugin' not found.",
                            "Editor debug plugin 'IG + VREditorPlugin' not found.",
                            "Editor release plugin 'IG + VREditorPlugin' not found." }));

    // The VR template's plugin is found under its display text.
    c.appTemplates = { AppTemplate::Vr };
    // A fresh recorder makes the indexes below count from the start of this run. At 53 the older
    // layout applies, so the first step is for bin and the form's own folder follows at index 1.
    RecordingSteps vrSteps;
    Pr::Private::addTemplateBinaries(vrSteps, c, sdk, std::nullopt);
    // Two copies, one per form. The debug form is planned first, so first() is the one that goes
    // to bin/editor_debug.
    QCOMPARE(vrSteps.callsOf(QStringLiteral("copyBinaryFile")).size(), 2);
    QVERIFY(vrSteps.callsOf(QStringLiteral("copyBinaryFile"))
                .first()
                .endsWith(
                    QLatin1String("|bin/editor_debug/VREditorPlugin_x64d.dll|template_binaries")));
    // The form's folder is made before the copy into it.
    QCOMPARE(vrSteps.calls.at(1), QStringLiteral("createDir|bin/editor_debug|template_binaries"));
}

// The IG template's files change with the version and with the presence of a demo. Without a demo,
// 50 brings host and console libraries while 51 brings only the editor plugin. With a demo, the
// host program comes from the demo folder and the plugin still comes from the SDK.
void tst_Binaries::igTemplateBinaries_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<Precision>("precision");
    QTest::addColumn<bool>("withDemo");
    QTest::addColumn<QStringList>("expected");

    const QString ig = "S/utils/project/template/ig/bin/";
    // HLA.dll is taken from the SDK's own bin, the others from the template's folder. The last
    // three carry the tag "plugins" and not "template_binaries". No editor plugin is expected in
    // this version.
    QTest::newRow("50 without demo")
        << 50 << Precision::Float << false
        << QStringList {
               "copyBinaryFile|" + ig + "IgHost_x64.dll|bin/IgHost_x64.dll|template_binaries",
               "copyBinaryFile|" + ig + "IgHost_x64d.dll|bin/IgHost_x64d.dll|template_binaries",
               "copyBinaryFile|" + ig + "IgConsole_x64.dll|bin/IgConsole_x64.dll|template_binaries",
               "copyBinaryFile|" + ig
                   + "IgConsole_x64d.dll|bin/IgConsole_x64d.dll|template_binaries",
               "copyFile|S/bin/HLA.dll|bin/HLA.dll|plugins",
               "copyFile|" + ig + "kdis.dll|bin/kdis.dll|plugins",
               "copyFile|" + ig + "kdisd.dll|bin/kdisd.dll|plugins",
           };
    // From 51 the IG template brings its editor plugin in its own folder.
    QTest::newRow("51 without demo")
        << 51 << Precision::Float << false
        << QStringList {
               "createDir|bin/editor|template_binaries",
               "createDir|bin/editor_debug|template_binaries",
               "createDir|bin|template_binaries",
               "createDir|bin/editor_debug|template_binaries",
               "copyBinaryFile|" + ig
                   + "editor_debug/IGEditorPlugin_x64d.dll|bin/editor_debug/"
                     "IGEditorPlugin_x64d.dll|template_binaries",
               "createDir|bin|template_binaries",
               "createDir|bin/editor|template_binaries",
               "copyBinaryFile|" + ig
                   + "editor/IGEditorPlugin_x64.dll|bin/editor/"
                     "IGEditorPlugin_x64.dll|template_binaries",
           };
    // The IG host is the float one up to 53, whatever the project's precision.
    QTest::newRow("52 double with demo")
        << 52 << Precision::Double << true
        << QStringList {
               "copyBinaryFile|D/bin/ig_host_x64.exe|bin/ig_host_x64.exe|template_binaries",
               "copyFile|D/bin/ig_host_x64.exe.pdb|bin/ig_host_x64.exe.pdb|template_binaries",
               "copyBinaryFile|D/bin/ig_host_x64d.exe|bin/ig_host_x64d.exe|template_binaries",
               "createDir|bin/editor|template_binaries",
               "createDir|bin/editor_debug|template_binaries",
               "createDir|bin|template_binaries",
               "createDir|bin/editor_debug|template_binaries",
               "copyBinaryFile|" + ig
                   + "editor_debug/IGEditorPlugin_double_x64d.dll|bin/editor_debug/"
                     "IGEditorPlugin_double_x64d.dll|template_binaries",
               "createDir|bin|template_binaries",
               "createDir|bin/editor|template_binaries",
               "copyBinaryFile|" + ig
                   + "editor/IGEditorPlugin_double_x64.dll|bin/editor/"
                     "IGEditorPlugin_double_x64.dll|template_binaries",
           };
    // At 54 the host is the double one although the project is float, while the plugin names
    // follow the project and have no "_double". The two createDir|bin steps stand where the
    // earlier rows have bin/editor and bin/editor_debug. After them the plugin planner adds its
    // own folder steps.
    QTest::newRow("54 float with demo")
        << 54 << Precision::Float << true
        << QStringList {
               "copyBinaryFile|D/bin/ig_host_double_x64.exe|bin/"
               "ig_host_double_x64.exe|template_binaries",
               "copyBinaryFile|D/bin/ig_host_double_x64d.exe|bin/"
               "ig_host_double_x64d.exe|template_binaries",
               "copyFile|D/bin/ig_host_double_x64d.exe.pdb|bin/"
               "ig_host_double_x64d.exe.pdb|template_binaries",
               "createDir|bin|template_binaries",
               "createDir|bin|template_binaries",
               "createDir|bin/plugins/Corvane/IG|template_binaries",
               "copyBinaryFile|" + ig
                   + "plugins/Corvane/IG/CorvaneIG_editorplugin_x64d.dll|bin/plugins/Corvane/IG/"
                     "CorvaneIG_editorplugin_x64d.dll|template_binaries",
               "createDir|bin/plugins/Corvane/IG|template_binaries",
               "copyBinaryFile|" + ig
                   + "plugins/Corvane/IG/CorvaneIG_editorplugin_x64.dll|bin/plugins/Corvane/IG/"
                     "CorvaneIG_editorplugin_x64.dll|template_binaries",
           };
}

// Hands the planner an optional demo, which stays empty unless the row asks for one. The SDK is on
// disk because the template's plugin is looked up there.
void tst_Binaries::igTemplateBinaries()
{
    QFETCH(int, version);
    QFETCH(Precision, precision);
    QFETCH(bool, withDemo);
    QFETCH(QStringList, expected);

    const Pr::Sdk sdk = fixtureSdk(quint16(version));
    std::optional<Pr::Demo> demo;
    if (withDemo) {
        FixtureSdk::DemoFolderOptions options;
        options.name = QStringLiteral("ig_demo");
        options.floatBin = true;
        // The demo holds hosts of both precisions, so the row's result shows which one was chosen.
        // Each precision has one pdb only, for the float release and the double debug host. The
        // planned steps thus show that a pdb is copied just where it exists.
        options.files
            = QStringList { "bin/ig_host_x64.exe",         "bin/ig_host_x64d.exe",
                            "bin/ig_host_x64.exe.pdb",     "bin/ig_host_double_x64.exe",
                            "bin/ig_host_double_x64d.exe", "bin/ig_host_double_x64d.exe.pdb" };
        demo = FixtureSdk::buildDemoFolder(work_->path(QStringLiteral("demo")), options);
        QVERIFY(demo);
    }
    Pr::Config c = config(AppApi::Cpp_Vs2015, precision);
    c.appTemplates = { AppTemplate::Ig };
    RecordingSteps steps;
    Pr::Private::addTemplateBinaries(steps, c, sdk, demo);
    // Rows without a demo have no D/ lines, so there is nothing for the demo folder to replace in
    // them.
    QCOMPARE(steps.calls,
             FixtureSdk::withFolders(expected, sdk.path, demo ? demo->path : QString()));
}

// A ready-made main program is copied under the project's name. The rows vary what decides its
// source name: precision, api and template. The debug form comes first in each pair.
void tst_Binaries::userBinaries_data()
{
    QTest::addColumn<AppApi>("api");
    QTest::addColumn<QVector<AppTemplate>>("templates");
    QTest::addColumn<Precision>("precision");
    QTest::addColumn<Utils::OsType>("os");
    QTest::addColumn<QStringList>("expected");

    // The precision shows in the source name only: main_double_x64d.exe becomes Tank_x64d.exe. The
    // closing d of the debug form is kept, so the two targets differ.
    QTest::newRow("double main keeps the plain project name")
        << AppApi::Cpp_Vs2015 << QVector<AppTemplate> { AppTemplate::Empty } << Precision::Double
        << Win
        << QStringList {
               "copyBinaryFile|S/bin/main_double_x64d.exe|bin/Tank_x64d.exe|user_binaries",
               "copyBinaryFile|S/bin/main_double_x64.exe|bin/Tank_x64.exe|user_binaries"
           };
    QTest::newRow("sdl")
        << AppApi::Cpp_Sdl_Vs << QVector<AppTemplate> { AppTemplate::Empty } << Precision::Float
        << Win
        << QStringList { "copyBinaryFile|S/bin/main_sdl_x64d.exe|bin/Tank_x64d.exe|user_binaries",
                         "copyBinaryFile|S/bin/main_sdl_x64.exe|bin/Tank_x64.exe|user_binaries" };
    // The project has the Vr template, yet its program is main_csharp from the SDK's bin and not
    // main_vr from the template folder. For this api the language decides ahead of the template.
    QTest::newRow("csharp")
        << AppApi::Cs_Vs << QVector<AppTemplate> { AppTemplate::Vr } << Precision::Float << Win
        << QStringList {
               "copyBinaryFile|S/bin/main_csharp_x64d.exe|bin/Tank_x64d.exe|user_binaries",
               "copyBinaryFile|S/bin/main_csharp_x64.exe|bin/Tank_x64.exe|user_binaries"
           };
    QTest::newRow("qt cmake linux")
        << AppApi::Cpp_CMake_QtBased << QVector<AppTemplate> { AppTemplate::Empty }
        << Precision::Float << Linux
        << QStringList { "copyBinaryFile|S/bin/main_qt_x64d|bin/Tank_x64d|user_binaries",
                         "copyBinaryFile|S/bin/main_qt_x64|bin/Tank_x64|user_binaries" };
    // With two templates each plans its own pair from its own folder, in the order of the
    // project's list. The target names come from the project and are the same for both.
    QTest::newRow("ig and vr templates")
        << AppApi::Cpp_Vs2015 << QVector<AppTemplate> { AppTemplate::Ig, AppTemplate::Vr }
        << Precision::Float << Win
        << QStringList { "copyBinaryFile|S/utils/project/template/ig/bin/main_ig_x64d.exe|bin/"
                         "Tank_x64d.exe|user_binaries",
                         "copyBinaryFile|S/utils/project/template/ig/bin/main_ig_x64.exe|bin/"
                         "Tank_x64.exe|user_binaries",
                         "copyBinaryFile|S/utils/project/template/vr/bin/main_vr_x64d.exe|bin/"
                         "Tank_x64d.exe|user_binaries",
                         "copyBinaryFile|S/utils/project/template/vr/bin/main_vr_x64.exe|bin/"
                         "Tank_x64.exe|user_binaries" };
    QTest::newRow("dotnet: none") << AppApi::Cs_Dnc
                                  << QVector<AppTemplate> { AppTemplate::EmptyDnc }
                                  << Precision::Float << Win << QStringList {};
}

// The row's templates replace the Empty one set by config(). The sources are planned without a
// look at the disk, so a paper SDK is enough.
void tst_Binaries::userBinaries()
{
    QFETCH(AppApi, api);
    QFETCH(QVector<AppTemplate>, templates);
    QFETCH(Precision, precision);
    QFETCH(Utils::OsType, os);
    QFETCH(QStringList, expected);

    Pr::Config c = config(api, precision, os);
    c.appTemplates = templates;
    const Pr::Sdk sdk = paperSdk(57);
    RecordingSteps steps;
    Pr::Private::addUserBinaries(steps, c, sdk);
    QCOMPARE(steps.calls, FixtureSdk::withFolders(expected, sdk.path));
}

// The demo's program is copied under the project's name. The rows show how version, precision and
// the files present decide between the bin and bin/float folders and between plain and double
// names.
void tst_Binaries::demoUserBinaries_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<Precision>("precision");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("expected");

    // Holds a program for every choice the planner has. The two cfg files have different names on
    // purpose, so that the copied one reveals which folder was used.
    const QStringList all = { "bin/harbour_x64.exe",        "bin/harbour_x64d.exe",
                              "bin/harbour_double_x64.exe", "bin/harbour_double_x64d.exe",
                              "bin/float/harbour_x64.exe",  "bin/float/harbour_x64d.exe",
                              "bin/corvane_editor.cfg",     "bin/float/corvane_editor2.cfg" };
    QTest::newRow("53 float from bin/float")
        << 53 << Precision::Float << all
        << QStringList {
               "copyFile|D/bin/float/harbour_x64.exe|bin/Tank_x64.exe|user_binaries",
               "copyFile|D/bin/float/harbour_x64d.exe|bin/Tank_x64d.exe|user_binaries",
               "copyFile|D/bin/float/corvane_editor2.cfg|bin/corvane_editor2.cfg|user_binaries"
           };
    // At 53 a double project takes its program from bin under the plain name, even though
    // harbour_double_x64.exe is there too.
    QTest::newRow("53 double: float names from bin")
        << 53 << Precision::Double << all
        << QStringList { "copyFile|D/bin/harbour_x64.exe|bin/Tank_x64.exe|user_binaries",
                         "copyFile|D/bin/harbour_x64d.exe|bin/Tank_x64d.exe|user_binaries",
                         "copyFile|D/bin/corvane_editor.cfg|bin/corvane_editor.cfg|user_binaries" };
    // bin/float is preferred only where it exists; otherwise bin is used. With no cfg file in the
    // demo, no step is planned for one.
    QTest::newRow("53 float without bin/float")
        << 53 << Precision::Float << QStringList { "bin/harbour_x64.exe", "bin/harbour_x64d.exe" }
        << QStringList { "copyFile|D/bin/harbour_x64.exe|bin/Tank_x64.exe|user_binaries",
                         "copyFile|D/bin/harbour_x64d.exe|bin/Tank_x64d.exe|user_binaries" };
    // From the same files as at 53 the double names are now chosen. The target loses "_double"
    // again, giving Tank_x64.exe.
    QTest::newRow("54 double names")
        << 54 << Precision::Double << all
        << QStringList { "copyFile|D/bin/harbour_double_x64.exe|bin/Tank_x64.exe|user_binaries",
                         "copyFile|D/bin/harbour_double_x64d.exe|bin/Tank_x64d.exe|user_binaries",
                         "copyFile|D/bin/corvane_editor.cfg|bin/corvane_editor.cfg|user_binaries" };
    // Each form is looked up separately. The missing release program gives no step and does not
    // stop the debug one from being planned.
    QTest::newRow("missing program")
        << 54 << Precision::Float << QStringList { "bin/harbour_x64d.exe" }
        << QStringList { "copyFile|D/bin/harbour_x64d.exe|bin/Tank_x64d.exe|user_binaries" };
}

// The demo has to be on disk because its files are looked up, but the SDK serves only for its
// version number. The customApp value is the base name of the demo's program, the part that "Tank"
// replaces.
void tst_Binaries::demoUserBinaries()
{
    QFETCH(int, version);
    QFETCH(Precision, precision);
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);

    FixtureSdk::DemoFolderOptions options;
    options.name = QStringLiteral("harbour_demo");
    options.customApp = QStringLiteral("harbour");
    options.files = files;
    const auto demo = FixtureSdk::buildDemoFolder(work_->path(QStringLiteral("demo")), options);
    QVERIFY(demo);
    const Pr::Sdk sdk = paperSdk(quint16(version));
    RecordingSteps steps;
    Pr::Private::addDemoUserBinaries(steps, config(AppApi::Cpp_Vs2015, precision), *demo, sdk);
    QCOMPARE(steps.calls, FixtureSdk::withFolders(expected, sdk.path, demo->path));
}

// The tools of the two project options are expected in both rows, and the script tool only at 56.
// Here the release form precedes the debug form, unlike for user binaries.
void tst_Binaries::featureAndScriptTools_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<Utils::OsType>("os");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("55 windows") << 55 << Win
                                << QStringList {
                                       "copyBinaryFile|S/bin/BuildTool_double_x64.exe|bin/"
                                       "BuildTool_double_x64.exe|binaries",
                                       "copyBinaryFile|S/bin/BuildTool_double_x64d.exe|bin/"
                                       "BuildTool_double_x64d.exe|binaries",
                                       "copyBinaryFile|S/bin/VarnockNode_double_x64.exe|bin/"
                                       "VarnockNode_double_x64.exe|binaries",
                                       "copyBinaryFile|S/bin/VarnockNode_double_x64d.exe|bin/"
                                       "VarnockNode_double_x64d.exe|binaries"
                                   };
    // The script tool's name is made with Utils::exeName(), which is not told the row's system.
    // The expected text uses the same call, so the row does not depend on the machine that runs
    // the test.
    QTest::newRow("56 linux")
        << 56 << Linux
        << QStringList {
               "copyBinaryFile|S/bin/BuildTool_double_x64|bin/BuildTool_double_x64|binaries",
               "copyBinaryFile|S/bin/BuildTool_double_x64d|bin/BuildTool_double_x64d|binaries",
               "copyBinaryFile|S/bin/VarnockNode_double_x64|bin/VarnockNode_double_x64|binaries",
               "copyBinaryFile|S/bin/VarnockNode_double_x64d|bin/VarnockNode_double_x64d|binaries",
               "copyFile|S/bin/" + Utils::exeName(u"cvn_x64") + "|bin/" + Utils::exeName(u"cvn_x64")
                   + "|binaries"
           };
}

// Both options are switched on so that each tool is planned. addScriptTool() gets no project at
// all, only the SDK, and it runs last because the expected list has its step at the end.
void tst_Binaries::featureAndScriptTools()
{
    QFETCH(int, version);
    QFETCH(Utils::OsType, os);
    QFETCH(QStringList, expected);

    Pr::Config c = config(AppApi::Cpp_Vs2015, Precision::Double, os);
    c.buildTool = true;
    c.varnockDistributed = true;
    const Pr::Sdk sdk = paperSdk(quint16(version));
    RecordingSteps steps;
    Pr::Private::addFeatureTools(steps, c, sdk);
    Pr::Private::addScriptTool(steps, sdk);
    QCOMPARE(steps.calls, FixtureSdk::withFolders(expected, sdk.path));
}

// A dependency can be limited to a system, a precision and an api. The test's project is a float
// C++ one for Windows with the Cpp_Vs2015 api, so the rows are matches or mismatches against that.
void tst_Binaries::sdkDependency_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Utils::OsType>("os");
    QTest::addColumn<Precision>("precision");
    QTest::addColumn<std::optional<AppApi>>("api");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("warnings");

    // An empty value means that the dependency has no limit on the api. It is a typed variable
    // because std::nullopt has a type of its own and would not fit the column.
    const std::optional<AppApi> any;
    QTest::newRow("file for any")
        << "bin/extra.txt" << Utils::Cross << Precision::Both << any
        << QStringList { "copyFile|S/bin/extra.txt|bin/extra.txt|binaries" } << QStringList {};
    // The limits equal the project's own values, so the dependency applies. The path is a folder,
    // which turns the step into copyDir.
    QTest::newRow("folder for windows")
        << "bin/extra" << Win << Precision::Float << std::optional<AppApi>(AppApi::Cpp_Vs2015)
        << QStringList { "copyDir|S/bin/extra|bin/extra|binaries|false" } << QStringList {};
    // The rows for another system, precision or api name a file that does not exist. Their empty
    // warning list therefore shows that the limits are checked before the file is looked for.
    QTest::newRow("other os") << "bin/missing.txt" << Linux << Precision::Both << any
                              << QStringList {} << QStringList {};
    QTest::newRow("other precision") << "bin/missing.txt" << Utils::Cross << Precision::Double
                                     << any << QStringList {} << QStringList {};
    QTest::newRow("other api") << "bin/missing.txt" << Utils::Cross << Precision::Both
                               << std::optional<AppApi>(AppApi::Cs_Dnc) << QStringList {}
                               << QStringList {};
    // The same absent file with no limits passes the checks, so the lookup takes place, fails and
    // gives one warning and no step.
    QTest::newRow("missing") << "bin/missing.txt" << Utils::Cross << Precision::Both << any
                             << QStringList {}
                             << QStringList { "Dependency is not found: bin/missing.txt" };
}

// Uses FixtureSdk::build() directly, since the project binaries that fixtureSdk() adds play no
// part here. The file and the folder named by the rows are made by hand.
void tst_Binaries::sdkDependency()
{
    QFETCH(QString, path);
    QFETCH(Utils::OsType, os);
    QFETCH(Precision, precision);
    QFETCH(std::optional<AppApi>, api);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, warnings);

    FixtureSdk::Options options;
    const auto sdk = FixtureSdk::build(work_->path(QStringLiteral("sdk")), options);
    QVERIFY(sdk);
    // Creates bin as well if it is absent, so this must come before extra.txt is opened in that
    // folder.
    QVERIFY(QDir().mkpath(Fs::join(sdk->path, QStringLiteral("bin/extra"))));
    QFile file(Fs::join(sdk->path, QStringLiteral("bin/extra.txt")));
    // Opening for writing creates the file. It stays empty, as only its existence and its being no
    // folder matter to the planner's choice of copyFile.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    Pr::SdkMeta::Dependency dependency;
    dependency.path = path;
    dependency.os = os;
    dependency.precision = precision;
    dependency.api = api;
    LogCapture log;
    // The recorder gets a plain pointer to the workspace's file system, which work_ goes on
    // owning, so it must not be used after the workspace is replaced.
    RecordingSteps steps(QStringLiteral("/project"), work_->fs.get());
    Pr::Private::addSdkDependency(steps, config(AppApi::Cpp_Vs2015, Precision::Float, Win), *sdk,
                                  dependency);
    QCOMPARE(steps.calls, FixtureSdk::withFolders(expected, sdk->path));
    QCOMPARE(projectWarnings(log), warnings);
}

// Starts the tests under a QCoreApplication, so no display is needed. The include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_Binaries)
#include "tst_binaries.moc"

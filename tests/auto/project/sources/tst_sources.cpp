/*
 * Checks which copy, replace and action steps the source planners queue for a new project or a
 * configure. Each planner test builds a config and an SDK, on disk or as a bare path, plus a demo
 * where needed, runs one planner against a RecordingSteps and compares the recorded calls as text.
 * A recorded copy reads as kind, source, target and component separated by bars. In the expected
 * rows S and D stand for the SDK and demo folders, and withFolders puts in the real paths before
 * comparing. Filters and replacements are recorded beside the calls and checked separately,
 * because the text lines don't show them.
 */
#include "fixturecontent.h"
#include "fixturefolders.h"
#include "fixturesdk.h"
#include "fs/paths.h"
#include "project/core/types.h"
#include "project/private/planners/sources.h"
#include "project/private/sdklayout.h"
#include "project/rules.h"
#include "project/tasks.h"
#include "recordingsteps.h"
#include "testsupport/logcapture.h"
#include "testsupport/workspace.h"

#include <QtTest>

#include <algorithm>
#include <memory>

using FixtureSdk::RecordingSteps;
using Pr::AppApi;
using Pr::AppTemplate;
using Pr::Precision;
using TestSupport::SoftAssertSpy;

namespace {

// The fixed name Tank is what turns up in the expected targets, such as source/Tank.vcxproj or
// Tank.csproj. Fields not set here keep their defaults; tests that depend on componentSystem,
// editorPlugin or templateId set them on the returned config.
Pr::Config config(AppApi api, QVector<AppTemplate> templates = { AppTemplate::Empty },
                  Precision precision = Precision::Float)
{
    Pr::Config c;
    c.name = QStringLiteral("Tank");
    c.appApi = api;
    c.appTemplates = std::move(templates);
    c.precision = precision;
    return c;
}

// Takes the list by value, so the caller's list keeps its recorded order while the returned copy
// is sorted.
QStringList sorted(QStringList lines)
{
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace

// Qt Test pairs each test slot with the slot of the same name ending in _data and runs it once per
// row. It calls init() before every row, so rows share no files, but they do share this one object
// and its members.
class tst_Sources : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void templateSourcesInTemplateOrder_data();
    void templateSourcesInTemplateOrder();
    void templateSourceFolder_data();
    void templateSourceFolder();
    void dotNetIgFilter();
    void mainSources_data();
    void mainSources();
    void qtMainSourcesFilter();
    void componentSystem_data();
    void componentSystem();
    void xmlDocs_data();
    void xmlDocs();

    void usesDemoSources_data();
    void usesDemoSources();
    void demoSkippedNames();
    void demoVisualStudioSources_data();
    void demoVisualStudioSources();
    void demoWithoutIdeProjectFallsBack_data();
    void demoWithoutIdeProjectFallsBack();
    void demoDotNet_data();
    void demoDotNet();
    void demoQtCMake_data();
    void demoQtCMake();
    void demoIdeProjectOfOtherApis_data();
    void demoIdeProjectOfOtherApis();

private:
    Pr::Sdk sdk(quint16 internalVersion);
    Pr::Demo demo(const QString& name, const QString& customApp, const QStringList& files);

    // Owns the folder that sdk() and demo() build in and the file system handed to RecordingSteps.
    // It is valid only after init(), and paths taken from it must not be kept from one row to the
    // next.
    std::unique_ptr<TestSupport::Workspace> work_;
    // Shared by sdk() and demo() and raised before each use, so no two fixtures get the same
    // folder: the first SDK of a run is sdk1, and a demo built right after it is demo2. It keeps
    // counting across rows.
    int folders_ = 0;
};

void tst_Sources::init()
{
    // The new workspace is built before the assignment destroys the one from the previous row.
    work_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("sources"));
    // A failure here makes Qt Test skip the test function for this row, so the tests can use work_
    // without checking it again.
    QVERIFY(work_->work.isValid());
}

// Builds a fixture SDK on disk with the project sources the planners look for. Tests that only
// need a path and a version fill in a Pr::Sdk by hand instead.
Pr::Sdk tst_Sources::sdk(quint16 internalVersion)
{
    FixtureSdk::Options options;
    options.internalVersion = internalVersion;
    const auto built
        = FixtureSdk::build(work_->path(QStringLiteral("sdk%1").arg(++folders_)), options);
    if (!built || !FixtureSdk::writeProjectSources(*built)) {
        // QVERIFY can't be used here, since it expands to a plain return and this function has a
        // value to return. The failure is logged and a default Sdk goes back, leaving the caller's
        // comparisons to fail.
        qWarning("fixture SDK not written");
        return {};
    }
    return *built;
}

// Builds a demo folder holding the given files, with paths relative to the demo, and reports
// failure as sdk() does. The name and the custom application are separate, so tests can tell which
// of the two a planner uses.
Pr::Demo tst_Sources::demo(const QString& name, const QString& customApp, const QStringList& files)
{
    FixtureSdk::DemoFolderOptions options;
    options.name = name;
    options.customApp = customApp;
    options.files = files;
    const auto built = FixtureSdk::buildDemoFolder(
        work_->path(QStringLiteral("demo%1").arg(++folders_)), options);
    if (!built) {
        qWarning("fixture demo not written");
        return {};
    }
    Pr::Demo result = *built;
    // The id is set to the name on the copy, because planners can decide by it; demoQtCMake()
    // varies nothing else.
    result.id = name;
    return result;
}

void tst_Sources::templateSourcesInTemplateOrder_data()
{
    QTest::addColumn<AppApi>("api");
    QTest::addColumn<QVector<AppTemplate>>("templates");
    QTest::addColumn<QStringList>("expected");
    // How many times the main source file must be copied. It equals the number of templates in
    // each row, as every template brings the main sources along.
    QTest::addColumn<int>("mainCopies");

    // The main sources' own copies are left out here (their order is the folder's); the IDE
    // project and its generator come last.
    QTest::newRow("c++ empty")
        << AppApi::Cpp_Vs2015 << QVector<AppTemplate> { AppTemplate::Empty }
        << QStringList { "copyDir|S/source/apps/common|source|project_sources|false",
                         "copyDir|S/utils/project/xmldocs/include/"
                         "float|include|corvane_utils|false",
                         "copyFile|S/utils/project/ide/VSCpp/CorvaneApp.vcxproj|source/"
                         "Tank.vcxproj|project_sources",
                         "addAction" }
        << 1;
    // GNU make gets no include documentation, unlike the Visual Studio row above. Each template
    // adds its own folders in list order: ig has only a source folder in the expected calls, while
    // vr adds its include folder and then its source folder.
    QTest::newRow("c++ ig and vr")
        << AppApi::Cpp_GnuMake << QVector<AppTemplate> { AppTemplate::Ig, AppTemplate::Vr }
        << QStringList { "copyDir|S/utils/project/template/ig/source|source|project_sources|false",
                         "copyDir|S/utils/project/template/vr/include|source/"
                         "include|template_includes|false",
                         "copyDir|S/utils/project/template/vr/source|source|project_sources|false",
                         "copyFile|S/utils/project/ide/GNUmake/Makefile|source/"
                         "Makefile|project_sources",
                         "addAction" }
        << 2;
    // No include folders for C#; the .NET Empty template copies only the main files.
    QTest::newRow("dotnet empty")
        << AppApi::Cs_Dnc << QVector<AppTemplate> { AppTemplate::EmptyDnc }
        << QStringList { "copyFile|S/utils/project/xmldocs/bin/CorvaneSharp_x64d.xml|bin/"
                         "CorvaneSharp_x64.xml|corvane_utils",
                         "copyFile|S/utils/project/xmldocs/bin/CorvaneSharp_x64d.xml|bin/"
                         "CorvaneSharp_x64d.xml|corvane_utils",
                         "copyFile|S/utils/project/ide/VSCSharpCore/"
                         "main.csproj|Tank.csproj|project_sources",
                         "copyDir|S/utils/project/ide/VSCSharpCore/"
                         ".vscode|.vscode|project_sources|false",
                         "copyFile|S/utils/project/ide/VSCSharpCore/"
                         "main.sln|Tank.sln|project_sources",
                         "copyDir|S/utils/project/ide/VSCSharpCore/"
                         "Properties|Properties|project_sources|false",
                         "addAction" }
        << 1;
    // With an empty template list neither template folders nor main sources are copied, which
    // leaves the IDE project, renamed after the project, and the generator action.
    QTest::newRow("no templates") << AppApi::Cpp_QMake << QVector<AppTemplate> {}
                                  << QStringList { "copyFile|S/utils/project/ide/QMakeCpp/"
                                                   "CorvaneApp.pro|source/Tank.pro|project_sources",
                                                   "addAction" }
                                  << 0;
}

void tst_Sources::templateSourcesInTemplateOrder()
{
    QFETCH(AppApi, api);
    QFETCH(QVector<AppTemplate>, templates);
    QFETCH(QStringList, expected);
    QFETCH(int, mainCopies);

    const Pr::Sdk s = sdk(57);
    RecordingSteps steps(work_->path(QStringLiteral("project")), work_->fs.get());
    Pr::Private::addTemplateSources(steps, config(api, templates), s);
    // Each template copies the main sources again; the later copy replaces the earlier one.
    const QString main = Pr::Private::mainSourcePath(s, api);
    const QString mainFile
        = Pr::isCppApi(api) ? QStringLiteral("main.cpp") : QStringLiteral("Program.cs");
    // The two-argument arg() fills in both %2 places at once, so for C++ the searched line ends in
    // main.cpp|source/main.cpp|project_sources. The count is checked before these lines are
    // filtered out below.
    QCOMPARE(steps.calls.count(
                 QStringLiteral("copyFile|%1/%2|source/%2|project_sources").arg(main, mainFile)),
             mainCopies);
    QStringList calls;
    const QString mainFolders = s.path + QStringLiteral("/source/");
    for (const QString& call : steps.calls) {
        // Drops single files copied from the SDK's source folder and the AppQt and AppSDL folders.
        // The copy of source/apps/common stays in, because it is a copyDir and the prefix matches
        // copyFile only.
        const bool mainSource = call.startsWith(QStringLiteral("copyFile|") + mainFolders)
            || call.contains(QLatin1String("/AppQt|")) || call.contains(QLatin1String("/AppSDL|"));
        if (!mainSource)
            calls.append(call);
    }
    QCOMPARE(calls, FixtureSdk::withFolders(expected, s.path));
}

void tst_Sources::templateSourceFolder_data()
{
    QTest::addColumn<AppApi>("api");
    QTest::addColumn<AppTemplate>("appTemplate");
    QTest::addColumn<QStringList>("expected");

    // The Empty template has no folder of its own here; its sources come from apps/common,
    // whatever the IDE.
    QTest::newRow("empty: common sources")
        << AppApi::Cpp_Sdl_Vs << AppTemplate::Empty
        << QStringList { "copyDir|S/source/apps/common|source|project_sources|false" };
    QTest::newRow("vr")
        << AppApi::Cpp_Vs2015 << AppTemplate::Vr
        << QStringList {
               "copyDir|S/utils/project/template/vr/source|source|project_sources|false"
           };
    // The same Ig template takes source_csharp instead of source when the API is .NET, but the
    // target folder is still source.
    QTest::newRow("dotnet ig")
        << AppApi::Cs_Dnc << AppTemplate::Ig
        << QStringList {
               "copyDir|S/utils/project/template/ig/source_csharp|source|project_sources|false"
           };
    // An empty list means that the planner must add no step at all, rather than a copy of a folder
    // that doesn't exist.
    QTest::newRow("dotnet vr") << AppApi::Cs_Dnc << AppTemplate::VrDnc << QStringList {};
    QTest::newRow("framework c#") << AppApi::Cs_Vs << AppTemplate::Vr << QStringList {};
    // The fixture has no "source" in the .NET VR template's folder.
    QTest::newRow("missing folder") << AppApi::Cpp_Vs2015 << AppTemplate::VrDnc << QStringList {};
}

// Calls the single-template step directly, so main sources, documentation and the IDE project
// don't show up and the recorded calls can be compared without filtering.
void tst_Sources::templateSourceFolder()
{
    QFETCH(AppApi, api);
    QFETCH(AppTemplate, appTemplate);
    QFETCH(QStringList, expected);

    const Pr::Sdk s = sdk(57);
    RecordingSteps steps;
    Pr::Private::addTemplateSourceFolder(steps, appTemplate, config(api, { appTemplate }), s);
    QCOMPARE(steps.calls, FixtureSdk::withFolders(expected, s.path));
}

// The filter receives the full path of an entry and returns true to have it copied. It decides by
// the last path component alone and needs an exact match: launchSettings.json is refused in a
// subfolder too, while launchSettings.json.bak goes through.
void tst_Sources::dotNetIgFilter()
{
    const Pr::Sdk s = sdk(57);
    RecordingSteps steps;
    Pr::Private::addTemplateSourceFolder(steps, AppTemplate::Ig,
                                         config(AppApi::Cs_Dnc, { AppTemplate::Ig }), s);
    // QCOMPARE wants the same type on both sides, hence the cast of the container's size to int.
    QCOMPARE(int(steps.filters.size()), 1);
    const auto& filter = steps.filters.front();
    // An empty filter means no filtering, so it has to be ruled out before the calls below.
    QVERIFY(filter);
    const QString folder = s.path + QStringLiteral("/utils/project/template/ig/source_csharp/");
    QVERIFY(filter(QString(folder + "Ig.cs")));
    QVERIFY(!filter(QString(folder + "Properties")));
    QVERIFY(!filter(QString(folder + "launchSettings.json")));
    QVERIFY(!filter(QString(folder + "sub/launchSettings.json")));
    QVERIFY(filter(QString(folder + "launchSettings.json.bak")));

    // Other templates copy everything.
    RecordingSteps vr;
    Pr::Private::addTemplateSourceFolder(vr, AppTemplate::Vr,
                                         config(AppApi::Cpp_Vs2015, { AppTemplate::Vr }), s);
    // A copy without a filter still records an entry, so the list has one element and that element
    // is empty.
    QCOMPARE(int(vr.filters.size()), 1);
    QVERIFY(!vr.filters.front());
}

void tst_Sources::mainSources_data()
{
    QTest::addColumn<AppApi>("api");
    QTest::addColumn<AppTemplate>("appTemplate");
    QTest::addColumn<QStringList>("files");
    // Folder copies expected besides the single files; only the Qt and SDL rows have one.
    QTest::addColumn<QStringList>("folders");

    // Headers are exactly "h" or "hpp"; sources "cpp" in any case; nothing from subfolders.
    QTest::newRow("c++") << AppApi::Cpp_Vs2015 << AppTemplate::Empty
                         << QStringList { "MAIN.CPP", "app.h", "app.hpp", "main.cpp" }
                         << QStringList {};
    // The same files as in the row above: for C++ the choice of template doesn't change the main
    // sources.
    QTest::newRow("gnu make vr") << AppApi::Cpp_GnuMake << AppTemplate::Vr
                                 << QStringList { "MAIN.CPP", "app.h", "app.hpp", "main.cpp" }
                                 << QStringList {};
    // The main_qt folder also brings its form, both cpp files and the AppQt subfolder, which is
    // copied as a whole because the single-file copies don't go into subfolders.
    QTest::newRow("qmake: forms and AppQt")
        << AppApi::Cpp_QMake << AppTemplate::Empty
        << QStringList { "form.ui", "main.cpp", "main_qt.cpp", "window.h" }
        << QStringList { "copyDir|S/source/apps/main_qt/AppQt|source/AppQt|project_sources|false" };
    QTest::newRow("sdl: AppSDL")
        << AppApi::Cpp_Sdl_Vs << AppTemplate::Empty << QStringList { "main.cpp" }
        << QStringList {
               "copyDir|S/source/apps/main_sdl/AppSDL|source/AppSDL|project_sources|false"
           };
    QTest::newRow("c#") << AppApi::Cs_Vs << AppTemplate::Vr << QStringList { "Program.cs" }
                        << QStringList {};
    // Together with the next row this shows that for .NET the template decides: EmptyDnc takes
    // Program.cs, Ig takes no main file.
    QTest::newRow("dotnet empty") << AppApi::Cs_Dnc << AppTemplate::EmptyDnc
                                  << QStringList { "Program.cs" } << QStringList {};
    QTest::newRow("dotnet ig: none")
        << AppApi::Cs_Dnc << AppTemplate::Ig << QStringList {} << QStringList {};
}

// Compares files and folders separately. The file copies are sorted on both sides, so a failure
// means a wrong set of files and not a different order.
void tst_Sources::mainSources()
{
    QFETCH(AppApi, api);
    QFETCH(AppTemplate, appTemplate);
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);

    const Pr::Sdk s = sdk(57);
    RecordingSteps steps;
    Pr::Private::addMainSources(steps, appTemplate, config(api, { appTemplate }), s);

    const QString main = Pr::Private::mainSourcePath(s, api);
    QStringList expected;
    for (const QString& file : files) {
        expected << QStringLiteral("copyFile|%1/%2|source/%2|project_sources").arg(main, file);
    }
    QStringList copies = steps.callsOf(QStringLiteral("copyFile"));
    // The forms come after the sources; both in the folder's order.
    QCOMPARE(sorted(copies), sorted(expected));
    QCOMPARE(steps.callsOf(QStringLiteral("copyDir")), FixtureSdk::withFolders(folders, s.path));
    // The App folder must come after all single files. Rows without a folder skip this, as the
    // .NET Ig row records no calls and last() needs at least one.
    if (!folders.isEmpty())
        QVERIFY(steps.calls.last().startsWith(QLatin1String("copyDir|")));
}

// For Qt-based CMake the main_qt folder goes over as one copyDir with a filter, not file by file.
// The filter holds back main_qt.cpp, the form and the AppQt folder, all of which the qmake row of
// mainSources() does copy.
void tst_Sources::qtMainSourcesFilter()
{
    const Pr::Sdk s = sdk(57);
    RecordingSteps steps;
    Pr::Private::addQtMainSources(steps, config(AppApi::Cpp_CMake_QtBased), s);
    QCOMPARE(steps.calls,
             FixtureSdk::withFolders(
                 { "copyDir|S/source/apps/main_qt|source|project_sources|false" }, s.path));
    // QCOMPARE returns from the test when the calls differ, so at this point one copyDir was
    // recorded and front() has an entry.
    const auto& filter = steps.filters.front();
    const QString main = s.path + QStringLiteral("/source/apps/main_qt/");
    QVERIFY(filter(QString(main + "main.cpp")));
    QVERIFY(filter(QString(main + "window.h")));
    QVERIFY(!filter(QString(main + "main_qt.cpp")));
    QVERIFY(!filter(QString(main + "form.ui")));
    QVERIFY(!filter(QString(main + "AppQt")));
}

void tst_Sources::componentSystem_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("componentSystem");
    QTest::addColumn<bool>("copied");

    // The rows sit on both sides of the version limit: 47 still copies the folder, 48 doesn't even
    // when the option is chosen.
    QTest::newRow("47") << 47 << true << true;
    QTest::newRow("48") << 48 << true << false;
    QTest::newRow("not chosen") << 47 << false << false;
}

void tst_Sources::componentSystem()
{
    QFETCH(int, version);
    QFETCH(bool, componentSystem);
    QFETCH(bool, copied);

    // No SDK is built. The planner is expected to add the copy from the path and version alone,
    // although /sdk holds no fixture.
    Pr::Sdk s;
    s.path = QStringLiteral("/sdk");
    // The column is an int so that rows can use plain numbers; the SDK stores a quint16.
    s.internalVersion = quint16(version);
    Pr::Config c = config(AppApi::Cpp_Vs2015);
    c.componentSystem = componentSystem;
    RecordingSteps steps;
    Pr::Private::addComponentSystem(steps, c, s);
    const QStringList expected = { "copyDir|/sdk/source/apps/features/ComponentSystem|source/"
                                   "ComponentSystem|feature_component_system|false" };
    // Both branches need the same type, so the empty case is spelled out as a QStringList.
    QCOMPARE(steps.calls, copied ? expected : QStringList {});
}

void tst_Sources::xmlDocs_data()
{
    QTest::addColumn<AppApi>("api");
    QTest::addColumn<int>("version");
    QTest::addColumn<Precision>("precision");
    QTest::addColumn<bool>("editorPlugin");
    QTest::addColumn<QStringList>("expected");

    // These rows hold the full path under /sdk instead of the S placeholder, because the test sets
    // that path itself.
    const QString docs = "/sdk/utils/project/xmldocs/";
    QTest::newRow("46: none") << AppApi::Cs_Dnc << 46 << Precision::Float << false
                              << QStringList {};
    // Version 48 alone among these rows uses CorvaneSharpCore in the target names. The source file
    // is the same as for 49, so only the name in bin changes.
    QTest::newRow("dotnet 48: core names")
        << AppApi::Cs_Dnc << 48 << Precision::Float << false
        << QStringList {
               "copyFile|" + docs
                   + "bin/CorvaneSharp_x64d.xml|bin/CorvaneSharpCore_x64.xml|corvane_utils",
               "copyFile|" + docs
                   + "bin/CorvaneSharp_x64d.xml|bin/CorvaneSharpCore_x64d.xml|corvane_utils"
           };
    QTest::newRow("dotnet 49")
        << AppApi::Cs_Dnc << 49 << Precision::Float << false
        << QStringList {
               "copyFile|" + docs
                   + "bin/CorvaneSharp_x64d.xml|bin/CorvaneSharp_x64.xml|corvane_utils",
               "copyFile|" + docs
                   + "bin/CorvaneSharp_x64d.xml|bin/CorvaneSharp_x64d.xml|corvane_utils"
           };
    // One x64d file serves both targets, the x64 and the x64d name. With double precision, _double
    // appears in the source and in both targets.
    QTest::newRow("framework 47 double")
        << AppApi::Cs_Vs << 47 << Precision::Double << false
        << QStringList { "copyFile|" + docs
                             + "bin/CorvaneSharp_double_x64d.xml|bin/"
                               "CorvaneSharp_double_x64.xml|corvane_utils",
                         "copyFile|" + docs
                             + "bin/CorvaneSharp_double_x64d.xml|bin/"
                               "CorvaneSharp_double_x64d.xml|corvane_utils" };
    QTest::newRow("vs2015 float") << AppApi::Cpp_Vs2015 << 47 << Precision::Float << false
                                  << QStringList { "copyDir|" + docs
                                                   + "include/float|include|corvane_utils|false" };
    // There is one include target, so a project built for both precisions has to settle on one
    // set, and that is the double one.
    QTest::newRow("cmake both: double")
        << AppApi::Cpp_CMake << 57 << Precision::Both << false
        << QStringList { "copyDir|" + docs + "include/double|include|corvane_utils|false" };
    QTest::newRow("qt cmake double")
        << AppApi::Cpp_CMake_QtBased << 57 << Precision::Double << false
        << QStringList { "copyDir|" + docs + "include/double|include|corvane_utils|false" };
    // GNU make gets no include documentation by itself; the next row shows that the editor plugin
    // brings it in.
    QTest::newRow("gnu make") << AppApi::Cpp_GnuMake << 57 << Precision::Float << false
                              << QStringList {};
    QTest::newRow("gnu make with editor plugin")
        << AppApi::Cpp_GnuMake << 57 << Precision::Float << true
        << QStringList { "copyDir|" + docs + "include/float|include|corvane_utils|false" };
    // The two kinds add up: a .NET project with the plugin gets the bin files first and then the
    // include folder, each in the project's precision.
    QTest::newRow("dotnet with editor plugin")
        << AppApi::Cs_Dnc << 57 << Precision::Double << true
        << QStringList { "copyFile|" + docs
                             + "bin/CorvaneSharp_double_x64d.xml|bin/"
                               "CorvaneSharp_double_x64.xml|corvane_utils",
                         "copyFile|" + docs
                             + "bin/CorvaneSharp_double_x64d.xml|bin/"
                               "CorvaneSharp_double_x64d.xml|corvane_utils",
                         "copyDir|" + docs + "include/double|include|corvane_utils|false" };
}

// Compares the complete list in order, so an extra or swapped documentation copy fails the row as
// well.
void tst_Sources::xmlDocs()
{
    QFETCH(AppApi, api);
    QFETCH(int, version);
    QFETCH(Precision, precision);
    QFETCH(bool, editorPlugin);
    QFETCH(QStringList, expected);

    Pr::Sdk s;
    s.path = QStringLiteral("/sdk");
    s.internalVersion = quint16(version);
    Pr::Config c = config(api, { AppTemplate::Empty }, precision);
    c.editorPlugin = editorPlugin;
    RecordingSteps steps;
    Pr::Private::addXmlDocs(steps, c, s);
    QCOMPARE(steps.calls, expected);
}

void tst_Sources::usesDemoSources_data()
{
    QTest::addColumn<AppApi>("api");
    QTest::addColumn<QString>("customApp");
    QTest::addColumn<QByteArray>("templateId");
    QTest::addColumn<bool>("uses");

    // Any one of three things is enough: a custom application, the .NET API or a template id. Each
    // of the first three rows sets just one of them. The plain literals end up as QString, which
    // is how Qt Test stores a const char pointer.
    QTest::newRow("custom application") << AppApi::Cpp_Vs2015 << "harbour" << QByteArray() << true;
    QTest::newRow("dotnet") << AppApi::Cs_Dnc << "" << QByteArray() << true;
    QTest::newRow("template id") << AppApi::Cpp_Vs2015 << "" << QByteArray("t1") << true;
    // With none of the three set, the demo's own sources aren't used.
    QTest::newRow("plain demo") << AppApi::Cpp_Vs2015 << "" << QByteArray() << false;
}

void tst_Sources::usesDemoSources()
{
    QFETCH(AppApi, api);
    QFETCH(QString, customApp);
    QFETCH(QByteArray, templateId);
    QFETCH(bool, uses);

    Pr::Config c = config(api);
    c.templateId = templateId;
    Pr::Demo d;
    d.customApp = customApp;
    QCOMPARE(Pr::Private::usesDemoSources(c, d), uses);
}

// These are the names a copy of the demo's source folder leaves out. Four are built from the
// argument, so Demo gives Demo.vcxproj, Demo.vcxproj.filters, Demo.csproj and Demo.pro; the other
// three are fixed. Comparing sets makes the order irrelevant.
void tst_Sources::demoSkippedNames()
{
    // The expected set stands in parentheses because the preprocessor would otherwise split it at
    // its commas into several macro arguments.
    QCOMPARE(Pr::Private::demoSkippedNames(QStringLiteral("Demo")),
             (QSet<QString> { "CMakeLists.txt", "cmake", "Makefile", "Demo.vcxproj",
                              "Demo.vcxproj.filters", "Demo.csproj", "Demo.pro" }));
}

void tst_Sources::demoVisualStudioSources_data()
{
    QTest::addColumn<bool>("configure");
    QTest::addColumn<QStringList>("expected");

    // The project file goes first and is renamed from the demo's application to Tank. The folder
    // copy, when there is one, goes between it and the filters file.
    const QStringList project
        = { "copyFile|D/source/Demo.vcxproj|source/Tank.vcxproj|project_sources" };
    const QStringList extras
        = { "copyFile|D/source/Demo.vcxproj.filters|source/Tank.vcxproj.filters|project_sources",
            "addAction" };
    // The plus signs bind tighter than the stream operator, so the three lists are joined before
    // the row takes them as one value.
    QTest::newRow("create") << false
                            << project
            + QStringList { "copyDir|D/source|source|project_sources|false" } + extras;
    // A configure takes the demo's IDE project again, not its other sources.
    QTest::newRow("configure") << true << project + extras;
}

void tst_Sources::demoVisualStudioSources()
{
    QFETCH(bool, configure);
    QFETCH(QStringList, expected);

    const Pr::Sdk s = sdk(57);
    // The application is Demo while the id is harbour_demo, so finding Demo.vcxproj proves that
    // the project file is looked up by application name. The CMake files are there to be skipped.
    const Pr::Demo d = demo(QStringLiteral("harbour_demo"), QStringLiteral("Demo"),
                            { "source/Demo.vcxproj", "source/Demo.vcxproj.filters",
                              "source/CMakeLists.txt", "source/cmake/x.cmake", "source/main.cpp" });
    RecordingSteps steps(work_->path(QStringLiteral("project")), work_->fs.get());
    Pr::Private::addDemoSources(steps, config(AppApi::Cpp_Vs2015), s, d, configure);
    QCOMPARE(steps.calls, FixtureSdk::withFolders(expected, s.path, d.path));
    // A configure records no folder copy, so it has no filter to look at.
    if (!configure) {
        const auto& filter = steps.filters.front();
        const QString source = d.path + QStringLiteral("/source/");
        // The name is passed to QVERIFY2 as its message, so a failure tells which entry got
        // through.
        for (const char* name :
             { "Demo.vcxproj", "Demo.vcxproj.filters", "CMakeLists.txt", "cmake" })
            QVERIFY2(!filter(QString(source + QLatin1String(name))), name);
        QVERIFY(filter(QString(source + "main.cpp")));
        // Only the project named after the demo's application is skipped; another project file in
        // the same folder counts as an ordinary source.
        QVERIFY(filter(QString(source + "Other.vcxproj")));
    }
}

void tst_Sources::demoWithoutIdeProjectFallsBack_data()
{
    QTest::addColumn<AppApi>("api");
    QTest::addColumn<bool>("configure");
    QTest::addColumn<QStringList>("expected");

    // The demo has just source/main.cpp and no Makefile, so a new project is planned as if from
    // the Empty template.
    QTest::newRow("create: template sources")
        << AppApi::Cpp_GnuMake << false
        << QStringList {
               "copyDir|S/source/apps/common|source|project_sources|false",
               "copyFile|S/utils/project/ide/GNUmake/Makefile|source/Makefile|project_sources",
               "addAction"
           };
    // A configure without a demo project takes the SDK's Makefile and leaves the sources alone, in
    // line with the Visual Studio configure row.
    QTest::newRow("configure: IDE project")
        << AppApi::Cpp_GnuMake << true
        << QStringList {
               "copyFile|S/utils/project/ide/GNUmake/Makefile|source/Makefile|project_sources",
               "addAction"
           };
    // The demo has a "source" folder, but no IDE project is looked for with this API.
    QTest::newRow("sdl: template sources")
        << AppApi::Cpp_Sdl_Vs << false
        << QStringList {
               "copyDir|S/source/apps/common|source|project_sources|false",
               "copyFile|S/source/apps/main_sdl/main.cpp|source/main.cpp|project_sources",
               "copyDir|S/source/apps/main_sdl/AppSDL|source/AppSDL|project_sources|false",
               "copyFile|S/utils/project/ide/VSSDL/CorvaneApp.vcxproj|source/"
               "Tank.vcxproj|project_sources",
               "addAction"
           };
}

// Runs the demo planner on a demo without a usable IDE project and expects the SDK's template
// steps in its place, with no copy from the demo folder.
void tst_Sources::demoWithoutIdeProjectFallsBack()
{
    QFETCH(AppApi, api);
    QFETCH(bool, configure);
    QFETCH(QStringList, expected);

    const Pr::Sdk s = sdk(57);
    const Pr::Demo d
        = demo(QStringLiteral("harbour_demo"), QStringLiteral("harbour"), { "source/main.cpp" });
    RecordingSteps steps(work_->path(QStringLiteral("project")), work_->fs.get());
    Pr::Private::addDemoSources(steps, config(api), s, d, configure);
    QStringList calls;
    for (const QString& call : steps.calls) {
        // Leaves out the plain C++ main sources, which mainSources() covers. The slash after main
        // matters: files from main_sdl don't match the prefix, which is why the SDL row lists its
        // main.cpp.
        if (!call.startsWith(QStringLiteral("copyFile|") + s.path
                             + QStringLiteral("/source/apps/main/")))
            calls.append(call);
    }
    QCOMPARE(calls, FixtureSdk::withFolders(expected, s.path, d.path));
}

void tst_Sources::demoDotNet_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("expected");
    // The project file's name without its extension, from which the demo's old binary names are
    // formed.
    QTest::addColumn<QByteArray>("binaryName");

    const QString ide = "S/utils/project/ide/VSCSharpCore/";
    // At 46 the project file is called main.csproj and there is no Properties copy; the row for 53
    // keeps the name and adds Properties.
    QTest::newRow("46") << 46 << QStringList { "main.csproj", "source/Program.cs" }
                        << QStringList { "copyFile|D/main.csproj|Tank.csproj|project_sources",
                                         "copyDir|D/source|source|project_sources|false",
                                         "copyDir|" + ide + ".vscode|.vscode|project_sources|false",
                                         "replaceInFile|Tank.csproj", "addAction" }
                        << QByteArray("main");
    QTest::newRow("53") << 53 << QStringList { "main.csproj", "source/Program.cs" }
                        << QStringList { "copyFile|D/main.csproj|Tank.csproj|project_sources",
                                         "copyDir|D/source|source|project_sources|false",
                                         "copyDir|" + ide
                                             + "Properties|Properties|project_sources|false",
                                         "copyDir|" + ide + ".vscode|.vscode|project_sources|false",
                                         "replaceInFile|Tank.csproj",
                                         "addAction" }
                        << QByteArray("main");
    // From 53 to 54 the planned steps stay the same, but the project file is found under the
    // demo's name instead of main.
    QTest::newRow("54: named after the demo")
        << 54 << QStringList { "dnc_demo.csproj", "source/Program.cs" }
        << QStringList { "copyFile|D/dnc_demo.csproj|Tank.csproj|project_sources",
                         "copyDir|D/source|source|project_sources|false",
                         "copyDir|" + ide + "Properties|Properties|project_sources|false",
                         "copyDir|" + ide + ".vscode|.vscode|project_sources|false",
                         "replaceInFile|Tank.csproj",
                         "addAction" }
        << QByteArray("dnc_demo");
    // Version 58 adds the SDK's solution, copied between Properties and .vscode and renamed to
    // Tank.sln.
    QTest::newRow("58: solution")
        << 58 << QStringList { "dnc_demo.csproj", "source/Program.cs" }
        << QStringList { "copyFile|D/dnc_demo.csproj|Tank.csproj|project_sources",
                         "copyDir|D/source|source|project_sources|false",
                         "copyDir|" + ide + "Properties|Properties|project_sources|false",
                         "copyFile|" + ide + "main.sln|Tank.sln|project_sources",
                         "copyDir|" + ide + ".vscode|.vscode|project_sources|false",
                         "replaceInFile|Tank.csproj",
                         "addAction" }
        << QByteArray("dnc_demo");
}

void tst_Sources::demoDotNet()
{
    QFETCH(int, version);
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);
    QFETCH(QByteArray, binaryName);

    const Pr::Sdk s = sdk(quint16(version));
    // The custom application is empty here. The demo's sources are used all the same, because the
    // .NET API is enough for that.
    const Pr::Demo d = demo(QStringLiteral("dnc_demo"), QString(), files);
    RecordingSteps steps(work_->path(QStringLiteral("project")), work_->fs.get());
    Pr::Private::addDemoSources(steps, config(AppApi::Cs_Dnc, { AppTemplate::EmptyDnc }), s, d,
                                false);
    QCOMPARE(steps.calls, FixtureSdk::withFolders(expected, s.path, d.path));
    QCOMPARE(steps.replacements.size(), 1);
    // The copied project file still names the demo's binaries, so they are replaced by Tank's. For
    // main, both main_x64 and main_double_x64 become Tank_x64: the config asks for float, so
    // _double disappears from the new names.
    const Pr::Private::Replacements pairs = {
        { binaryName + "_x64", "Tank_x64" },
        { binaryName + "_x64d", "Tank_x64d" },
        { binaryName + "_double_x64", "Tank_x64" },
        { binaryName + "_double_x64d", "Tank_x64d" },
    };
    QCOMPARE(steps.replacements.front(), pairs);
}

void tst_Sources::demoQtCMake_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("qtMainSources");

    // Both rows use the same files and the same application, so the id alone decides whether the
    // Qt main sources are added.
    QTest::newRow("viewer") << "viewer" << false;
    QTest::newRow("other demo") << "harbour_demo" << true;
}

void tst_Sources::demoQtCMake()
{
    QFETCH(QString, id);
    QFETCH(bool, qtMainSources);

    const Pr::Sdk s = sdk(57);
    const Pr::Demo d = demo(id, QStringLiteral("harbour"),
                            { "source/CMakeLists.txt", "source/cmake/demo.cmake" });
    RecordingSteps steps(work_->path(QStringLiteral("project")), work_->fs.get());
    Pr::Private::addDemoSources(steps, config(AppApi::Cpp_CMake_QtBased), s, d, false);
    // The demo's CMakeLists.txt has its own step because the folder copy skips that name; the same
    // goes for the cmake folder further down.
    QStringList expected
        = { "copyFile|D/source/CMakeLists.txt|source/CMakeLists.txt|project_sources",
            "copyDir|D/source|source|project_sources|false" };
    if (qtMainSources)
        expected << "copyDir|S/source/apps/main_qt|source|project_sources|false";
    // The SDK's variables file follows the demo's cmake folder into the same target folder, so a
    // file of that name from the demo would be handled before it.
    expected << "copyDir|D/source/cmake|source/cmake|project_sources|false"
             << "copyFile|S/utils/project/ide/CMake/cmake/CorvaneCMakeVariables.cmake|source/cmake/"
                "CorvaneCMakeVariables.cmake|project_sources"
             << "addAction";
    QCOMPARE(steps.calls, FixtureSdk::withFolders(expected, s.path, d.path));
}

void tst_Sources::demoIdeProjectOfOtherApis_data()
{
    QTest::addColumn<AppApi>("api");
    // The target is relative to the project and named after Tank, while the source is a bare file
    // name based on the demo's application. Makefile and CMakeLists.txt are fixed names, so both
    // columns agree for those.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("source");

    QTest::newRow("vs2013") << AppApi::Cpp_Vs2013 << "source/Tank.vcxproj"
                            << "harbour.vcxproj";
    QTest::newRow("gnu make") << AppApi::Cpp_GnuMake << "source/Makefile"
                              << "Makefile";
    QTest::newRow("qmake") << AppApi::Cpp_QMake << "source/Tank.pro"
                           << "harbour.pro";
    QTest::newRow("cmake") << AppApi::Cpp_CMake << "source/CMakeLists.txt"
                           << "CMakeLists.txt";
    // These take the template path: the demo's project is never looked for.
    QTest::newRow("sdl") << AppApi::Cpp_Sdl_Vs << ""
                         << "";
    QTest::newRow("framework c#") << AppApi::Cs_Vs << ""
                                  << "";
}

// Checks the two lookup helpers without a disk: one gives the target path, the other the file name
// to look for. APIs that don't support the lookup must return empty strings and report a soft
// assert.
void tst_Sources::demoIdeProjectOfOtherApis()
{
    QFETCH(AppApi, api);
    QFETCH(QString, path);
    QFETCH(QString, source);

    Pr::Demo d;
    d.id = QStringLiteral("harbour_demo");
    d.customApp = QStringLiteral("harbour");
    // The spy has to exist before the two calls, since it records only what is logged while it is
    // installed.
    SoftAssertSpy asserts;
    QCOMPARE(Pr::Private::demoIdeProjectPath(config(api)), path);
    // A default Sdk will do, because the expected names depend on the API and the demo's
    // application.
    QCOMPARE(Pr::Private::demoIdeProjectSource(config(api), Pr::Sdk(), d), source);
    const QStringList conditions
        = path.isEmpty() ? QStringList { "false", "false" } : QStringList {};
    QCOMPARE(asserts.conditions(), conditions);
}

// Starts the tests with a QCoreApplication, so they run without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_Sources)
#include "tst_sources.moc"

/*
 * Checks how IDE project files are planned and filled in: which steps come out for an app API, a
 * template set and an SDK version, and what the generator writes afterwards. Most tests hand the
 * planner a RecordingSteps, so a plan can be read back as strings in calls, as pairs in
 * replacements and as deferred callables in actions, which a test runs itself when it wants the
 * generated text. One test drives a real ProjectProcessingTask over a fixture SDK, and the last
 * one wraps the recorder in a TagOsOnlyTask. The tests share only the workspace that init()
 * replaces, so files must be written within the test that needs them.
 */
#include "fixturecontent.h"
#include "fixtureidetemplates.h"
#include "fixturesdk.h"
#include "fs/paths.h"
#include "project/core/filelist.h"
#include "project/core/types.h"
#include "project/private/planners/ideprojects.h"
#include "project/private/planners/sources.h"
#include "project/private/sdklayout.h"
#include "project/private/steps/projectprocessingtask.h"
#include "project/private/steps/tagosonlytask.h"
#include "project/tasks.h"
#include "recordingsteps.h"
#include "testsupport/logcapture.h"
#include "testsupport/workspace.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using FixtureSdk::RecordingSteps;
using Pr::AppApi;
using Pr::AppTemplate;
using TestSupport::SoftAssertSpy;

namespace {

Pr::Config config(AppApi api, QVector<AppTemplate> templates = { AppTemplate::Empty })
{
    Pr::Config c;
    c.name = QStringLiteral("Tank");
    c.appApi = api;
    c.appTemplates = std::move(templates);
    c.precision = Pr::Precision::Float;
    return c;
}

// Fills in values only and creates nothing at path, so it suits tests that look at planned source
// paths rather than copied files. The version goes into the id as well: 57 gives "sdk-57".
Pr::Sdk paperSdk(quint16 internalVersion, const QString& path = QStringLiteral("/sdk"))
{
    Pr::Sdk sdk;
    sdk.id = QStringLiteral("sdk-%1").arg(internalVersion);
    sdk.path = path;
    sdk.internalVersion = internalVersion;
    return sdk;
}

// Gives an empty array for a file that cannot be opened as well as for an empty one. A check that
// some text is absent therefore needs a separate check for content if the file has to exist.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Replaces earlier content, because WriteOnly truncates. The file is closed and flushed when the
// local QFile goes out of scope, so the bytes can be read back as soon as this returns.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    // QFile::open does not create missing directories, and init() makes only the project root, so
    // "source" comes into being here.
    if (!QDir().mkpath(Fs::parentPath(path)))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Qt Test calls the private slots as tests, and a slot with the suffix _data supplies the rows for
// the slot of the same name. Helpers such as projectPath() stay outside the slots section so that
// they are not run as tests.
class tst_IdeProjects : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row. The row
    // "neither" of hasProjectFile depends on that, since the row before it writes the very file
    // that must be absent.
    void init();

    void ideProjectPath_data();
    void ideProjectPath();
    void addIdeProject_data();
    void addIdeProject();
    void scriptProjectHasNone();
    void hasProjectFile_data();
    void hasProjectFile();
    void reconfigureSources_data();
    void reconfigureSources();
    void updateReplacesBothPathForms();
    void updateRunsTheGeneratorWhilePlanning();
    void updateOfScriptProjectAsserts();
    void generatorActionOwnsItsCopies();
    void extraIdeProjects();
    void extraIdeProjectsByFileName();
    void templateSourcesRunThroughTheTask_data();
    void templateSourcesRunThroughTheTask();
    void secondOsPassOnlyMarksFiles();

private:
    // Dereferences work_, so it can be used only once init() has run. The _data slots run before
    // init() and must not call it.
    QString projectPath() const { return work_->path(QStringLiteral("project")); }

    // Recorders and tasks receive the raw pointer work_->fs.get(), so they must not outlive this
    // workspace. They are locals of the test functions and are gone before init() replaces it.
    std::unique_ptr<TestSupport::Workspace> work_;
};

void tst_IdeProjects::init()
{
    work_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("ideprojects"));
    // A failed check in init() makes Qt Test skip the test body, so the tests can take a valid
    // workspace for granted.
    QVERIFY(work_->work.isValid());
    QVERIFY(QDir().mkpath(projectPath()));
}

// Paths are relative to the project root: C++ projects live in source, C# projects in the root
// itself. The Makefile and CMakeLists.txt keep their fixed names, while the other project files
// take the configured name.
void tst_IdeProjects::ideProjectPath_data()
{
    QTest::addColumn<AppApi>("api");
    QTest::addColumn<QString>("path");

    QTest::newRow("vs2015") << AppApi::Cpp_Vs2015 << "source/Tank.vcxproj";
    QTest::newRow("vs2013") << AppApi::Cpp_Vs2013 << "source/Tank.vcxproj";
    QTest::newRow("sdl") << AppApi::Cpp_Sdl_Vs << "source/Tank.vcxproj";
    QTest::newRow("gnu make") << AppApi::Cpp_GnuMake << "source/Makefile";
    QTest::newRow("qmake") << AppApi::Cpp_QMake << "source/Tank.pro";
    QTest::newRow("cmake") << AppApi::Cpp_CMake << "source/CMakeLists.txt";
    QTest::newRow("qt cmake") << AppApi::Cpp_CMake_QtBased << "source/CMakeLists.txt";
    QTest::newRow("dotnet") << AppApi::Cs_Dnc << "Tank.csproj";
    QTest::newRow("c#") << AppApi::Cs_Vs << "Tank.csproj";
    // An empty path means that the API has no project file. updateIdeProject asserts on exactly
    // this condition.
    QTest::newRow("script") << AppApi::CvScript << "";
}

void tst_IdeProjects::ideProjectPath()
{
    QFETCH(AppApi, api);
    QFETCH(QString, path);
    QCOMPARE(Pr::Private::ideProjectPath(config(api)), path);
}

// An expected entry reads step|source|destination|tag, and copyDir adds a flag at the end. The
// generator's "addAction" closes each list because it works on the file that the copies before it
// bring.
void tst_IdeProjects::addIdeProject_data()
{
    QTest::addColumn<AppApi>("api");
    QTest::addColumn<QVector<AppTemplate>>("templates");
    // Declared as int because the rows stream plain int literals and Qt Test requires the streamed
    // type to match the column. The test narrows it to quint16 for the SDK.
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("expected");

    // Starts with "/sdk", the default path of paperSdk(), so the two have to change together.
    const QString ide = "/sdk/utils/project/ide/";
    const QVector<AppTemplate> empty = { AppTemplate::Empty };
    QTest::newRow("vs2015")
        << AppApi::Cpp_Vs2015 << empty << 57
        << QStringList { "copyFile|" + ide
                             + "VSCpp/CorvaneApp.vcxproj|source/Tank.vcxproj|project_sources",
                         "addAction" };
    QTest::newRow("sdl")
        << AppApi::Cpp_Sdl_Vs << empty << 57
        << QStringList { "copyFile|" + ide
                             + "VSSDL/CorvaneApp.vcxproj|source/Tank.vcxproj|project_sources",
                         "addAction" };
    QTest::newRow("gnu make")
        << AppApi::Cpp_GnuMake << empty << 57
        << QStringList { "copyFile|" + ide + "GNUmake/Makefile|source/Makefile|project_sources",
                         "addAction" };
    QTest::newRow("qmake") << AppApi::Cpp_QMake << empty << 57
                           << QStringList {
                                  "copyFile|" + ide
                                      + "QMakeCpp/CorvaneApp.pro|source/Tank.pro|project_sources",
                                  "addAction"
                              };
    QTest::newRow("cmake") << AppApi::Cpp_CMake << empty << 57
                           << QStringList { "copyDir|" + ide + "CMake|source|project_sources|false",
                                            "addAction" };
    // Both directories are copied into source, and the order is part of the comparison: main_qt
    // has to be planned before the CMake directory.
    QTest::newRow("qt cmake: main sources first")
        << AppApi::Cpp_CMake_QtBased << empty << 57
        << QStringList { "copyDir|/sdk/source/apps/main_qt|source|project_sources|false",
                         "copyDir|" + ide + "CMake|source|project_sources|false", "addAction" };
    QTest::newRow("c#") << AppApi::Cs_Vs << empty << 57
                        << QStringList {
                               "copyFile|" + ide
                                   + "VSCSharp/CorvaneApp.csproj|Tank.csproj|project_sources",
                               "addAction"
                           };
    // Versions 46 and 47 lie on either side of a limit: 46 plans the project file and .vscode, 47
    // adds Tank.sln and Properties.
    QTest::newRow("dotnet 46: .vscode only")
        << AppApi::Cs_Dnc << QVector<AppTemplate> { AppTemplate::EmptyDnc } << 46
        << QStringList { "copyFile|" + ide + "VSCSharpCore/main.csproj|Tank.csproj|project_sources",
                         "copyDir|" + ide + "VSCSharpCore/.vscode|.vscode|project_sources|false",
                         "addAction" };
    QTest::newRow("dotnet 47")
        << AppApi::Cs_Dnc << QVector<AppTemplate> { AppTemplate::EmptyDnc } << 47
        << QStringList { "copyFile|" + ide + "VSCSharpCore/main.csproj|Tank.csproj|project_sources",
                         "copyDir|" + ide + "VSCSharpCore/.vscode|.vscode|project_sources|false",
                         "copyFile|" + ide + "VSCSharpCore/main.sln|Tank.sln|project_sources",
                         "copyDir|" + ide
                             + "VSCSharpCore/Properties|Properties|project_sources|false",
                         "addAction" };
    // Properties is still copied once, but from the ig template instead of VSCSharpCore. The ig
    // template stands second in the list, so the planner must look beyond the first one.
    QTest::newRow("dotnet ig: Properties of the ig template")
        << AppApi::Cs_Dnc << QVector<AppTemplate> { AppTemplate::VrDnc, AppTemplate::Ig } << 57
        << QStringList { "copyFile|" + ide + "VSCSharpCore/main.csproj|Tank.csproj|project_sources",
                         "copyDir|" + ide + "VSCSharpCore/.vscode|.vscode|project_sources|false",
                         "copyFile|" + ide + "VSCSharpCore/main.sln|Tank.sln|project_sources",
                         "copyDir|/sdk/utils/project/template/ig/source_csharp/"
                         "Properties|Properties|project_sources|false",
                         "addAction" };
}

void tst_IdeProjects::addIdeProject()
{
    QFETCH(AppApi, api);
    QFETCH(QVector<AppTemplate>, templates);
    QFETCH(int, version);
    QFETCH(QStringList, expected);

    // No project path, file system or file list is needed here, since the plan is only recorded
    // and the generator action is not run.
    RecordingSteps steps;
    Pr::Private::addIdeProject(steps, config(api, templates), paperSdk(quint16(version)));
    QCOMPARE(steps.calls, expected);
}

// The two entry points, planning and direct generation, each have to report one soft assert for a
// script project and leave nothing behind.
void tst_IdeProjects::scriptProjectHasNone()
{
    SoftAssertSpy asserts;
    RecordingSteps steps;
    Pr::Private::addIdeProject(steps, config(AppApi::CvScript), paperSdk(57));
    QVERIFY(steps.calls.isEmpty());
    QCOMPARE(asserts.conditions(), QStringList { "false" });

    // Without this the second comparison would see the condition of the first call too, giving two
    // "false" entries instead of one.
    asserts.clear();
    Pr::Private::generateIdeProject(Fs::join(projectPath(), QStringLiteral("x")),
                                    config(AppApi::CvScript), paperSdk(57), work_->fs.get());
    QCOMPARE(asserts.conditions(), QStringList { "false" });
    QVERIFY(!QFile::exists(Fs::join(projectPath(), QStringLiteral("x"))));
}

void tst_IdeProjects::hasProjectFile_data()
{
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("onDisk");

    QTest::newRow("listed only") << true << false;
    QTest::newRow("on disk only") << false << true;
    QTest::newRow("neither") << false << false;
}

void tst_IdeProjects::hasProjectFile()
{
    QFETCH(bool, listed);
    QFETCH(bool, onDisk);

    Pr::FileList files;
    // Keeps the list from being empty in the unlisted rows, so the answer must come from the path
    // asked for and not from the mere presence of entries.
    files.addTag(QStringLiteral("source/other.txt"), QStringLiteral("project_sources"));
    if (listed)
        files.addTag(QStringLiteral("source/Tank.vcxproj"), QStringLiteral("project_sources"));
    if (onDisk)
        QVERIFY(writeAll(Fs::join(projectPath(), QStringLiteral("source/Tank.vcxproj")), "x"));
    RecordingSteps steps(projectPath(), work_->fs.get(), &files);
    QCOMPARE(Pr::Private::hasProjectFile(steps, QStringLiteral("source/Tank.vcxproj")),
             listed || onDisk);
}

// Covers the order of precedence: regenerate beats an existing file, an existing file beats the
// demo's application, and the demo beats the plain SDK template. The column "first" holds the
// first step expected for the choice.
void tst_IdeProjects::reconfigureSources_data()
{
    QTest::addColumn<bool>("regenerate");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("customApp");
    QTest::addColumn<QString>("first");

    const QString fresh = "copyFile|/sdk/utils/project/ide/VSCpp/CorvaneApp.vcxproj|source/"
                          "Tank.vcxproj|project_sources";
    const QString update = "replaceInFile|source/Tank.vcxproj";
    QTest::newRow("existing on disk: update") << false << true << "" << update;
    QTest::newRow("none: fresh copy") << false << false << "" << fresh;
    QTest::newRow("regenerate wins") << true << true << "" << fresh;
    // "D" stands for the demo directory. Its real path belongs to the workspace, which init()
    // creates after these rows are built, so the test fills it in.
    QTest::newRow("demo with its application")
        << false << false << "harbour"
        << "copyFile|D/source/harbour.vcxproj|source/Tank.vcxproj|project_sources";
    QTest::newRow("existing wins over the demo") << false << true << "harbour" << update;
}

void tst_IdeProjects::reconfigureSources()
{
    QFETCH(bool, regenerate);
    QFETCH(bool, existing);
    QFETCH(QString, customApp);
    QFETCH(QString, first);

    if (existing)
        QVERIFY(
            writeAll(Fs::join(projectPath(), QStringLiteral("source/Tank.vcxproj")), "<Project/>"));
    std::optional<Pr::Demo> demo;
    // An empty customApp leaves demo without a value, which is the case of a project that was not
    // made from a demo.
    if (!customApp.isEmpty()) {
        demo = Pr::Demo();
        demo->id = QStringLiteral("harbour_demo");
        demo->customApp = customApp;
        demo->path = work_->path(QStringLiteral("demo"));
        QVERIFY(
            writeAll(Fs::join(demo->path, QStringLiteral("source/harbour.vcxproj")), "<Project/>"));
        // The bars and slash in the pattern limit the match to the start of a field:
        // "copyFile|D/source/harbour.vcxproj" gets the demo path in place of "D". The update
        // string has no such field and stays as it is.
        first.replace(QLatin1String("|D/"), QLatin1Char('|') + demo->path + QLatin1Char('/'));
    }
    Pr::Project project;
    // The old SDK path differs from the "/sdk" of the new one, so the update has a path to
    // replace.
    project.setHostSdk(paperSdk(50, QStringLiteral("/old/sdk")));
    Pr::FileList files;
    RecordingSteps steps(projectPath(), work_->fs.get(), &files);
    Pr::Private::reconfigureSources(steps, config(AppApi::Cpp_Vs2015), paperSdk(57), project, demo,
                                    regenerate);
    // Must precede the next check, because first() may not be called on an empty list.
    QVERIFY(!steps.calls.isEmpty());
    QCOMPARE(steps.calls.first(), first);
    // Every path ends with the generator, except the update, which runs it at once.
    QCOMPARE(steps.callsOf(QStringLiteral("addAction")).size(),
             first == "replaceInFile|source/Tank.vcxproj" ? 0 : 1);
}

void tst_IdeProjects::updateReplacesBothPathForms()
{
    QVERIFY(writeAll(Fs::join(projectPath(), QStringLiteral("source/Makefile")), "all:\n"));
    Pr::Project project;
    project.setHostSdk(paperSdk(50, QStringLiteral("/old/sdks/2.20")));
    RecordingSteps steps(projectPath(), work_->fs.get());
    Pr::Private::updateIdeProject(steps, config(AppApi::Cpp_GnuMake),
                                  paperSdk(57, QStringLiteral("/new/sdks/2.21")), project);
    QCOMPARE(steps.calls, QStringList { "replaceInFile|source/Makefile" });
    // Each pair is search text and replacement. The old path is searched with slashes and with
    // backslashes, and both forms turn into the new path with forward slashes.
    const Pr::Private::Replacements expected = {
        { "/old/sdks/2.20", "/new/sdks/2.21" },
        { "\\old\\sdks\\2.20", "/new/sdks/2.21" },
    };
    QCOMPARE(steps.replacements.front(), expected);

    // A .NET project also gets the migration pairs, after the two path pairs.
    QVERIFY(writeAll(Fs::join(projectPath(), QStringLiteral("Tank.csproj")), "<Project/>"));
    // A second recorder starts with empty calls and replacements, so front() below refers to the
    // .NET update and not to the Makefile one.
    RecordingSteps dotnet(projectPath(), work_->fs.get());
    // Only the version changes, from 50 to 46. The path stays the same so that the expected path
    // pairs can be used again.
    project.setHostSdk(paperSdk(46, QStringLiteral("/old/sdks/2.20")));
    Pr::Private::updateIdeProject(dotnet, config(AppApi::Cs_Dnc, { AppTemplate::EmptyDnc }),
                                  paperSdk(53, QStringLiteral("/new/sdks/2.21")), project);
    QCOMPARE(dotnet.calls, QStringList { "replaceInFile|Tank.csproj" });
    // The migration pairs are checked for presence only; their content is not compared here.
    QVERIFY(dotnet.replacements.front().size() > 2);
    QCOMPARE(dotnet.replacements.front().mid(0, 2), expected);
}

void tst_IdeProjects::updateRunsTheGeneratorWhilePlanning()
{
    // The user kept a placeholder in the Makefile: the plan itself fills it.
    const QString makefile = Fs::join(projectPath(), QStringLiteral("source/Makefile"));
    QVERIFY(writeAll(makefile, "TARGET = $(PROJECT_NAME)\n"));
    Pr::Project project;
    project.setHostSdk(paperSdk(50, QStringLiteral("/old/sdk")));
    RecordingSteps steps(projectPath(), work_->fs.get());
    Pr::Private::updateIdeProject(steps, config(AppApi::Cpp_GnuMake), paperSdk(57), project);
    QCOMPARE(readAll(makefile), QByteArray("TARGET = Tank\n"));
    // Nothing is left for later: the placeholder was already filled when updateIdeProject
    // returned, without the test running an action.
    QVERIFY(steps.actions.empty());
}

// The default-constructed Project is enough, as the empty project path is reported and no step is
// recorded.
void tst_IdeProjects::updateOfScriptProjectAsserts()
{
    SoftAssertSpy asserts;
    RecordingSteps steps(projectPath(), work_->fs.get());
    Pr::Private::updateIdeProject(steps, config(AppApi::CvScript), paperSdk(57), Pr::Project());
    QVERIFY(steps.calls.isEmpty());
    QCOMPARE(asserts.conditions(), QStringList { "!proj_filepath.isEmpty()" });
}

// An action runs long after planning, when the caller's config and SDK may have changed or gone.
// It must therefore hold copies, which the inner block tests by altering the config and then
// ending the life of both objects.
void tst_IdeProjects::generatorActionOwnsItsCopies()
{
    const QString makefile = Fs::join(projectPath(), QStringLiteral("source/Makefile"));
    QVERIFY(writeAll(makefile, "TARGET = $(PROJECT_NAME)\n"));
    RecordingSteps steps(projectPath(), work_->fs.get());
    {
        Pr::Config c = config(AppApi::Cpp_GnuMake);
        Pr::Sdk sdk = paperSdk(57);
        Pr::Private::addGeneratorAction(steps, makefile, c, sdk);
        // An action that referred to the caller's object could not give "TARGET = Tank" below: the
        // name is different now, and the object is destroyed at the end of the block.
        c.name = QStringLiteral("Changed");
        c.appApi = Pr::AppApi::Cpp_CMake;
    }
    // The untouched placeholder shows that addGeneratorAction only queues the work.
    QCOMPARE(readAll(makefile), QByteArray("TARGET = $(PROJECT_NAME)\n"));
    QCOMPARE(int(steps.actions.size()), 1);
    steps.actions.front()();
    QCOMPARE(readAll(makefile), QByteArray("TARGET = Tank\n"));
}

void tst_IdeProjects::extraIdeProjects()
{
    // A samples-pack project: its own project and a second Visual Studio project.
    QVERIFY(FixtureSdk::writeSamplesPackSources(projectPath(), QStringLiteral("Tank")));
    RecordingSteps steps(projectPath(), work_->fs.get());
    Pr::Private::addExtraIdeProjects(steps, config(AppApi::Cpp_Vs2015), paperSdk(57));
    // One "addAction" for two project files: the main project, Tank.vcxproj, is left out. The
    // utils directory and the natvis copy are planned because a Visual Studio project is present.
    QCOMPARE(steps.calls,
             (QStringList { "addAction", "createDir|utils|corvane_utils",
                            "copyDir|/sdk/utils/natvis|utils/natvis|corvane_utils|false" }));

    const QString source = Fs::join(projectPath(), QStringLiteral("source"));
    // Taken before the action runs, so that the last check can prove the action for Other.vcxproj
    // leaves the main project alone.
    const QByteArray before = readAll(Fs::join(source, QStringLiteral("Tank.vcxproj")));
    steps.actions.front()();
    QVERIFY(
        !readAll(Fs::join(source, QStringLiteral("Other.vcxproj"))).contains("$(PROJECT_NAME)"));
    QCOMPARE(readAll(Fs::join(source, QStringLiteral("Tank.vcxproj"))), before);
}

void tst_IdeProjects::extraIdeProjectsByFileName()
{
    // Without a Visual Studio project there are no visualisers; unknown files are skipped. The
    // main project here is the CMake list, so only the Makefile and the qmake project count.
    const QString source = Fs::join(projectPath(), QStringLiteral("source"));
    QVERIFY(writeAll(Fs::join(source, QStringLiteral("CMakeLists.txt")), "$(PROJECT_NAME)\n"));
    QVERIFY(writeAll(Fs::join(source, QStringLiteral("Makefile")), "TARGET = $(PROJECT_NAME)\n"));
    // The upper-case extension still counts as a qmake project, whereas the lower-case "makefile"
    // in the next line is not taken for a Makefile.
    QVERIFY(writeAll(Fs::join(source, QStringLiteral("Extra.PRO")), "TARGET = $(PROJECT_NAME)\n"));
    QVERIFY(writeAll(Fs::join(source, QStringLiteral("makefile")), "$(PROJECT_NAME)\n"));
    QVERIFY(writeAll(Fs::join(source, QStringLiteral("notes.txt")), "$(PROJECT_NAME)\n"));
    RecordingSteps steps(projectPath(), work_->fs.get());
    Pr::Private::addExtraIdeProjects(steps, config(AppApi::Cpp_CMake), paperSdk(57));
    QCOMPARE(steps.calls, (QStringList { "addAction", "addAction" }));
    // Both actions are run before anything is checked, so the test does not depend on the order in
    // which the files were found.
    for (const auto& action : steps.actions)
        action();
    QCOMPARE(readAll(Fs::join(source, QStringLiteral("Makefile"))), QByteArray("TARGET = Tank\n"));
    QVERIFY(!readAll(Fs::join(source, QStringLiteral("Extra.PRO"))).contains("$(PROJECT_NAME)"));
    QCOMPARE(readAll(Fs::join(source, QStringLiteral("CMakeLists.txt"))),
             QByteArray("$(PROJECT_NAME)\n"));
    QCOMPARE(readAll(Fs::join(source, QStringLiteral("makefile"))),
             QByteArray("$(PROJECT_NAME)\n"));
}

// "listed" holds text that must appear in the generated file, "unlisted" text that must not. The
// Visual Studio row shows that MAIN.CPP is accepted despite its case while x.H is not, and that
// sources and headers get different elements. The line ends in the CMake row make sure that a path
// ends right there.
void tst_IdeProjects::templateSourcesRunThroughTheTask_data()
{
    QTest::addColumn<AppApi>("api");
    QTest::addColumn<QVector<AppTemplate>>("templates");
    QTest::addColumn<QString>("projectFile");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("unlisted");

    QTest::newRow("visual studio")
        << AppApi::Cpp_Vs2015 << QVector<AppTemplate> { AppTemplate::Empty }
        << "source/Tank.vcxproj"
        << QStringList { "<ClCompile Include=\"main.cpp\" />", "<ClCompile Include=\"MAIN.CPP\" />",
                         "<ClCompile Include=\"common.cpp\" />", "<ClInclude Include=\"app.h\" />",
                         "<ClInclude Include=\"app.hpp\" />" }
        << QStringList { "x.H", "notes.txt", "deep.cpp" };
    QTest::newRow("cmake with the vr template")
        << AppApi::Cpp_CMake << QVector<AppTemplate> { AppTemplate::Vr } << "source/CMakeLists.txt"
        << QStringList { "${CMAKE_CURRENT_LIST_DIR}/main.cpp\n",
                         "${CMAKE_CURRENT_LIST_DIR}/vr.cpp\n",
                         "${CMAKE_CURRENT_LIST_DIR}/include/vr.h\n" }
        << QStringList { "notes.txt", "x.H" };
}

// The plan's copies run before its generator, which then lists what they brought.
void tst_IdeProjects::templateSourcesRunThroughTheTask()
{
    QFETCH(AppApi, api);
    QFETCH(QVector<AppTemplate>, templates);
    QFETCH(QString, projectFile);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, unlisted);

    FixtureSdk::Options options;
    const auto sdk = FixtureSdk::build(work_->path(QStringLiteral("sdk")), options);
    // The result is dereferenced from here on, so a fixture that could not be built has to stop
    // the test first.
    QVERIFY(sdk);
    QVERIFY(FixtureSdk::writeProjectSources(*sdk));
    QVERIFY(FixtureSdk::writeIdeTemplate(*sdk, api));

    Pr::Private::ProjectProcessingTask task(projectPath(), std::make_unique<Pr::FileList>(),
                                            work_->fs.get(), Utils::Host::osType(), false);
    Pr::Private::addTemplateSources(task, config(api, templates), *sdk);
    // Connected before run(), otherwise a signal emitted during run() would be missed.
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    task.run();
    // Looks at the count first because wait() waits for a further signal: if the task finished
    // inside run(), waiting alone would time out. The limit is 10000 milliseconds.
    QVERIFY(finished.count() > 0 || finished.wait(10000));

    const QString generated = QString::fromUtf8(readAll(Fs::join(projectPath(), projectFile)));
    // An unreadable or empty file would pass all the "unlisted" checks below, so it is ruled out
    // here.
    QVERIFY(!generated.isEmpty());
    for (const QString& text : listed)
        QVERIFY2(generated.contains(text), qPrintable(text + QLatin1Char('\n') + generated));
    for (const QString& text : unlisted)
        QVERIFY2(!generated.contains(text), qPrintable(text + QLatin1Char('\n') + generated));
    QVERIFY2(!generated.contains(QLatin1String("$(SOURCE_LIST)")), qPrintable(generated));
    // The generated project file must also be recorded in the task's file list as a project
    // source, not just exist on disk.
    QVERIFY(task.fileList()->filesWithTag(QStringLiteral("project_sources")).contains(projectFile));
}

// For the other OS of a cross-OS project the same planners only mark the files they would bring,
// through their filters, and nothing is generated.
void tst_IdeProjects::secondOsPassOnlyMarksFiles()
{
    FixtureSdk::Options options;
    const auto sdk = FixtureSdk::build(work_->path(QStringLiteral("sdk")), options);
    QVERIFY(sdk);
    QVERIFY(FixtureSdk::writeProjectSources(*sdk));
    QVERIFY(FixtureSdk::writeIdeTemplate(*sdk, AppApi::Cs_Dnc));

    // These entries exist before the pass, as if the first OS had brought them. Nothing is written
    // to disk for them.
    const QStringList listed = { "Tank.csproj",
                                 "Tank.sln",
                                 "Properties",
                                 "Properties/launchSettings.json",
                                 "source",
                                 "source/Ig.cs",
                                 "source/launchSettings.json",
                                 "source/Program.cs" };
    Pr::FileList files;
    for (const QString& path : listed)
        files.addTag(path, QStringLiteral("project_sources"));
    RecordingSteps inner(projectPath(), work_->fs.get(), &files);
    // Wraps the recorder, so a step that was passed on instead of being turned into a mark would
    // show up in inner.calls.
    Pr::Private::TagOsOnlyTask otherOs(&inner, Utils::Linux);
    Pr::Private::addTemplateSources(otherOs, config(AppApi::Cs_Dnc, { AppTemplate::Ig }), *sdk);

    QVERIFY(inner.calls.isEmpty());
    QStringList marked;
    files.forEach([&](const QString& path, Pr::FileList::Tags&, Utils::OsSet& os) {
        if (os.contains(Utils::Linux))
            marked.append(path);
    });
    // Sorted to match the expected list whatever order forEach visits the entries in.
    marked.sort();
    // Six of the eight entries are marked. source/launchSettings.json and source/Program.cs stay
    // unmarked because the copy filters leave them out, while the launchSettings.json under
    // Properties is marked.
    QCOMPARE(marked,
             (QStringList { "Properties", "Properties/launchSettings.json", "Tank.csproj",
                            "Tank.sln", "source", "source/Ig.cs" }));
}

// Creates a QCoreApplication, so no display is needed, yet QSignalSpy::wait() has an event loop to
// run. The moc output is included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_IdeProjects)
#include "tst_ideprojects.moc"

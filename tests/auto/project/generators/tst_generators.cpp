/*
 * Runs the IDE project generators on a small fixture SDK and project in a temporary workspace,
 * then checks the files they write. A typical test builds an SDK at a chosen internal version,
 * copies that API's templates into the project, adds source files and calls a generator, which
 * fills in the templates in place. The result is compared with stored expected files, parsed as
 * XML or JSON, or handed to the real make and cmake. The templates must be in place before a
 * generator runs, because it opens existing files and only warns when one is missing. Workspace
 * and cached SDKs belong to one test row and are replaced before the next.
 */
#include "fixtureidetemplates.h"
#include "fixturesdk.h"
#include "fs/paths.h"
#include "project/core/filelist.h"
#include "project/core/types.h"
#include "project/private/generators/generators.h"
#include "project/private/generators/placeholders.h"
#include "project/private/planners/ideprojects.h"
#include "project/private/steps/projectprocessingtask.h"
#include "testsupport/files.h"
#include "testsupport/logcapture.h"
#include "testsupport/workspace.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

using namespace Pr::Private;
using Pr::AppApi;
using TestSupport::fileContents;
using TestSupport::LogCapture;
using TestSupport::writeFile;

namespace {

// Serves both as the list of IDE folders the fixture SDK gets and as the rows of
// missingProjectFile, so an API added here is covered by both.
const QVector<AppApi> AllApis { AppApi::Cpp_Vs2015,        AppApi::Cpp_Vs2013, AppApi::Cpp_Sdl_Vs,
                                AppApi::Cpp_GnuMake,       AppApi::Cpp_QMake,  AppApi::Cpp_CMake,
                                AppApi::Cpp_CMake_QtBased, AppApi::Cs_Dnc,     AppApi::Cs_Vs };

// Every placeholder the fixture templates carry.
const char* const Placeholders[] = {
    "$(PROJECT_GUID)",     "$(PROJECT_NAME)",  "$(WORLD_NAME)",       "$(SDK_PATH)",
    "$(EXTRA_DEFINES)",    "$(DOUBLE)",        "$(DOUBLE_PRECISION)", "$(MOC_DOUBLE)",
    "$(DEBUG_COMMAND)",    "$(INCLUDE_LIST)",  "$(HEADER_LIST)",      "$(SOURCE_LIST)",
    "$(FORM_LIST)",        "$(EXTRA_SOURCES)", "$(FIND_QT)",          "$(LINK_QT)",
    "$(DEFAULT_PLATFORM)",
};

// Decides where a project is rooted: C# files are kept and listed from the project folder itself,
// those of the C++ APIs from its "source" subfolder.
bool isCSharp(AppApi api)
{
    return api == AppApi::Cs_Dnc || api == AppApi::Cs_Vs;
}

// Template file -> where the project keeps it, relative to the project folder.
QString projectFileFor(AppApi api, const QString& templateFile, const QString& name)
{
    // Templates named after the sample application take the project's name: "CorvaneApp.vcxproj"
    // for "Tank" becomes "source/Tank.vcxproj".
    if (templateFile == QLatin1String("CorvaneApp.vcxproj"))
        return QStringLiteral("source/%1.vcxproj").arg(name);
    if (templateFile == QLatin1String("CorvaneApp.pro"))
        return QStringLiteral("source/%1.pro").arg(name);
    // Both C# templates end up as the same kind of file in the project root, so "main.csproj" and
    // "CorvaneApp.csproj" each give "Tank.csproj".
    if (templateFile == QLatin1String("main.csproj")
        || templateFile == QLatin1String("CorvaneApp.csproj"))
        return QStringLiteral("%1.csproj").arg(name);
    if (templateFile == QLatin1String("main.sln"))
        return QStringLiteral("%1.sln").arg(name);
    // Other templates keep their name and subfolder. A Makefile goes to "source/Makefile", while
    // ".vscode/tasks.json" of a C# project stays directly under the project folder.
    return isCSharp(api) ? templateFile : QStringLiteral("source/") + templateFile;
}

// The generator the API's IDE project uses, as a configure picks it.
void generate(AppApi api, const QString& path, const Pr::Config& config, const Pr::Sdk& sdk,
              Fs::IFileSystem* fs)
{
    // The api argument wins over whatever the config carries. The change is made on a copy, so the
    // caller's config stays as it was.
    Pr::Config forApi = config;
    forApi.appApi = api;
    Pr::Private::generateIdeProject(path, forApi, sdk, fs);
}

// The smallest config the generators need. The default world shares the project's name, and no
// engine plugin is set; withRadar adds one where a test wants it.
Pr::Config configFor(AppApi api, Pr::Precision precision, const QString& name)
{
    Pr::Config config;
    config.name = name;
    config.defaultWorld = name;
    config.startingWorld = QStringLiteral("default");
    config.appApi = api;
    config.precision = precision;
    return config;
}

// Takes the config by value and returns the changed copy, so it can wrap configFor in one
// expression. Vendor "Acme" and name "Radar" together give the plugin name "AcmeRadar" that
// launchSettingsDecode expects.
Pr::Config withRadar(Pr::Config config)
{
    config.enginePlugin = true;
    config.enginePluginVendor = QStringLiteral("Acme");
    config.enginePluginName = QStringLiteral("Radar");
    return config;
}

// GUIDs differ on every run; the expected files hold "{GUID}" in their place.
QByteArray withoutGuids(QByteArray text)
{
    // Static, so the pattern is compiled once for the whole run. It matches uppercase hex digits
    // only; a GUID written in lowercase stays in the text and makes the comparison fail. The last
    // group may have anything from no digits to 12.
    static const QRegularExpression guid(
        QStringLiteral("\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{0,12}\\}"));
    return QString::fromUtf8(text).replace(guid, QStringLiteral("{GUID}")).toUtf8();
}

// The Include attributes of the elements named `kind`; empty with a failure note when the file
// is not well-formed XML.
QStringList includesOf(const QByteArray& xml, const QString& kind, QString* error = nullptr)
{
    // Elements read before a syntax error remain in the result, so a short list alone doesn't
    // prove the file is broken. Callers that care pass `error` and compare it with an empty
    // string.
    QStringList result;
    QXmlStreamReader reader(xml);
    // atEnd() also turns true once the reader has met an error, so malformed XML ends the loop
    // instead of spinning in it.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == kind
            && reader.attributes().hasAttribute(QStringLiteral("Include")))
            result << reader.attributes().value(QStringLiteral("Include")).toString();
    }
    if (reader.hasError() && error)
        *error = reader.errorString();
    return result;
}

// Lets tests compare lists without depending on the order in which files were found. The sort is
// by character code, so uppercase comes before lowercase: "MAIN.CPP" precedes
// "deep\\er\\Mover.cpp". Expected lists have to be written in that order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The lines of a list written as "<prefix><path><suffix>", in file order.
QStringList listedPaths(const QByteArray& text, const QString& prefix, const QString& suffix)
{
    // Prefix and suffix are escaped because they hold characters such as "$", "{" and "." that
    // would otherwise act as pattern syntax. MultilineOption makes ^ and $ match at each line;
    // with an empty suffix the capture runs to the end of the line.
    QStringList result;
    const QRegularExpression line(
        QStringLiteral("^%1(.*)%2$")
            .arg(QRegularExpression::escape(prefix), QRegularExpression::escape(suffix)),
        QRegularExpression::MultilineOption);
    auto it = line.globalMatch(QString::fromUtf8(text));
    while (it.hasNext())
        result << it.next().captured(1);
    return result;
}

} // namespace

// Each test function with a matching _data function runs once per row of it. Rows share nothing:
// QtTest calls init before and cleanup after each one, so a test can write into the project folder
// without clearing up.
class tst_Generators : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // The golden rows compare whole files. The later tests each pin one rule, such as which
    // extensions are listed or how paths are escaped, so a failure there points at its cause.
    void golden_data();
    void golden();
    void itemGroup_data();
    void itemGroup();
    void headersAndSources_data();
    void headersAndSources();
    void escapedPathsParse_data();
    void escapedPathsParse();
    void makefileListsSourcesOnly();
    void qmakeLists_data();
    void qmakeLists();
    void qmakeAssignment_data();
    void qmakeAssignment();
    void cmakeLists_data();
    void cmakeLists();
    void csharpListsEveryFile_data();
    void csharpListsEveryFile();
    void launchSettingsDecode_data();
    void launchSettingsDecode();
    void dotNetFilesEachOnTheirOwn();
    void missingProjectFile_data();
    void missingProjectFile();
    void migration_data();
    void migration();
    void realBuildTools_data();
    void realBuildTools();

private:
    QString path(const QString& relative) const { return work_->path(relative); }
    // A fixture SDK at the internal version, with every API's templates and the Qt main sources.
    Pr::Sdk sdkAt(quint16 internalVersion);
    // Copies the API's templates into the project as the plans do; returns the project file.
    QString copyTemplates(AppApi api, const Pr::Config& config, const Pr::Sdk& sdk);
    QString projectFolder() const { return path(QStringLiteral("project")); }
    // The folder the generators scan for this API, and so the place where a test has to write its
    // source files.
    QString sourceFolder(AppApi api) const
    {
        return isCSharp(api) ? projectFolder() : path(QStringLiteral("project/source"));
    }

    // Owns the temporary folder and the file system object handed to the generators. Raw pointers
    // taken from it, such as the one in realBuildTools, are good only until cleanup.
    std::unique_ptr<TestSupport::Workspace> work_;
    // SDKs already built in the current workspace, keyed by internal version. They refer to
    // folders inside that workspace, so they must not outlive it.
    std::map<quint16, Pr::Sdk> sdks_;
};

// Gives each row a fresh workspace. A failed check here makes QtTest skip the test itself, so the
// tests can rely on "project/source" being there.
void tst_Generators::init()
{
    work_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("generators"));
    QVERIFY(work_->work.isValid());
    QVERIFY(QDir().mkpath(path(QStringLiteral("project/source"))));
    // The cached SDKs point into the previous row's workspace. If they were kept, sdkAt would hand
    // out paths to folders that are gone.
    sdks_.clear();
}

// QtTest calls this after a failed row too, so the workspace is released whatever the outcome.
void tst_Generators::cleanup()
{
    work_.reset();
}

Pr::Sdk tst_Generators::sdkAt(quint16 internalVersion)
{
    // A test that asks for the same version twice gets the SDK already on disk instead of building
    // it over the existing folder.
    auto it = sdks_.find(internalVersion);
    if (it != sdks_.end())
        return it->second;
    FixtureSdk::Options options;
    options.internalVersion = internalVersion;
    options.ideFolders = AllApis;
    options.ideTemplateFiles = true;
    options.qtMainSources = true;
    const std::optional<Pr::Sdk> sdk
        = FixtureSdk::build(path(QStringLiteral("sdk%1").arg(internalVersion)), options);
    // On failure the returned SDK is default-constructed and not cached. golden detects that by
    // its empty path.
    if (!sdk) {
        qWarning("fixture SDK not written");
        return {};
    }
    // Each version has its own folder, "sdk46" or "sdk55" for example, so several can exist side
    // by side in one workspace.
    sdks_[internalVersion] = *sdk;
    return *sdk;
}

// The first entry of ideTemplateFiles is taken as the project file, so the order of that list
// matters: for Cs_Dnc it has to be the .csproj, not the solution. Returns an empty string as soon
// as one copy fails, which may leave earlier files in place.
QString tst_Generators::copyTemplates(AppApi api, const Pr::Config& config, const Pr::Sdk& sdk)
{
    QString projectFile;
    for (const QString& file : FixtureSdk::ideTemplateFiles(api)) {
        const QString destination
            = Fs::join(projectFolder(), projectFileFor(api, file, config.name));
        // QFile::copy neither creates folders nor overwrites a file. The parent folder is
        // therefore made first, which ".vscode" and "Properties" need, and an existing destination
        // is removed.
        QDir().mkpath(Fs::parentPath(destination));
        QFile::remove(destination);
        if (!QFile::copy(Fs::join(ideTemplatePath(sdk, api), file), destination))
            return {};
        if (projectFile.isEmpty())
            projectFile = destination;
    }
    return projectFile;
}

// `outputs` and `expected` are read in step: entry i of one is compared with entry i of the other,
// so both lists need the same length.
void tst_Generators::golden_data()
{
    QTest::addColumn<Pr::Config>("config");
    QTest::addColumn<quint16>("internalVersion");
    // Relative to the folder the project file lies in; a name ending in "/" is an empty folder.
    QTest::addColumn<QStringList>("files");
    // Generated file (relative to the project) -> expected file.
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QStringList>("expected");

    using Pr::Precision;
    // The Visual Studio rows vary the year, the precision and the internal version on either side
    // of the step from 46 to 47, each with its own expected file.
    const Pr::Config tankVs = withRadar(configFor(AppApi::Cpp_Vs2015, Precision::Float, "Tank"));
    QTest::newRow("vcxproj 46") << tankVs << quint16(46)
                                << QStringList { "main.cpp", "Game.h", "notes.txt" }
                                << QStringList { "source/Tank.vcxproj" }
                                << QStringList { "vcxproj_tank_46.vcxproj" };
    QTest::newRow("vcxproj double 47")
        << withRadar(configFor(AppApi::Cpp_Vs2013, Precision::Double, "Tank")) << quint16(47)
        << QStringList { "main.cpp", "Game.hpp" } << QStringList { "source/Tank.vcxproj" }
        << QStringList { "vcxproj_tank_double_47.vcxproj" };
    QTest::newRow("sdl") << configFor(AppApi::Cpp_Sdl_Vs, Precision::Float, "Tank") << quint16(55)
                         << QStringList { "include/", "AppSDL/Window.h", "main.cpp" }
                         << QStringList { "source/Tank.vcxproj" }
                         << QStringList { "vcxproj_sdl.vcxproj" };
    // The space in "My Game" checks quoting as well as the name itself: the output path stays
    // "source/Makefile", and the name appears only inside the file.
    QTest::newRow("makefile my game")
        << configFor(AppApi::Cpp_GnuMake, Precision::Double, "My Game") << quint16(55)
        << QStringList { "main.cpp", "Game.h" } << QStringList { "source/Makefile" }
        << QStringList { "makefile_my_game.mk" };
    // "D3D11/Renderer.cpp" is there to be left out; qmakeLists covers that rule on its own.
    QTest::newRow("qmake") << configFor(AppApi::Cpp_QMake, Precision::Double, "Tank") << quint16(55)
                           << QStringList { "main.cpp", "AppQt/MainWindow.h", "AppQt/MainWindow.ui",
                                            "D3D11/Renderer.cpp" }
                           << QStringList { "source/Tank.pro" } << QStringList { "qmake_tank.pro" };
    QTest::newRow("cmake my game")
        << configFor(AppApi::Cpp_CMake, Precision::Double, "My Game") << quint16(55)
        << QStringList { "main.cpp" } << QStringList { "source/CMakeLists.txt" }
        << QStringList { "cmake_my_game.cmake" };
    QTest::newRow("qt cmake") << configFor(AppApi::Cpp_CMake_QtBased, Precision::Float, "Tank")
                              << quint16(55) << QStringList { "main.cpp" }
                              << QStringList { "source/CMakeLists.txt" }
                              << QStringList { "cmake_qt.cmake" };
    QTest::newRow("csharp") << configFor(AppApi::Cs_Vs, Precision::Double, "Tank") << quint16(48)
                            << QStringList { "Program.cs" } << QStringList { "Tank.csproj" }
                            << QStringList { "csproj_vs.csproj" };
    // The two .NET rows share the expected solution and tasks.json, which states that those do not
    // change between 46 and 47. The project file, launch.json and launchSettings.json have one
    // version each.
    const QStringList dotNetOutputs { "Tank.csproj", "Tank.sln", ".vscode/launch.json",
                                      ".vscode/tasks.json", "Properties/launchSettings.json" };
    const Pr::Config tankDotNet = withRadar(configFor(AppApi::Cs_Dnc, Precision::Float, "Tank"));
    QTest::newRow("dotnet 46") << tankDotNet << quint16(46) << QStringList { "Program.cs" }
                               << dotNetOutputs
                               << QStringList { "dotnet_46.csproj", "dotnet.sln",
                                                "dotnet_46_launch.json", "dotnet_tasks.json",
                                                "dotnet_46_launchSettings.json" };
    QTest::newRow("dotnet 47") << tankDotNet << quint16(47) << QStringList { "Program.cs" }
                               << dotNetOutputs
                               << QStringList { "dotnet_47.csproj", "dotnet.sln",
                                                "dotnet_47_launch.json", "dotnet_tasks.json",
                                                "dotnet_47_launchSettings.json" };
}

void tst_Generators::golden()
{
    QFETCH(Pr::Config, config);
    QFETCH(quint16, internalVersion);
    QFETCH(QStringList, files);
    QFETCH(QStringList, outputs);
    QFETCH(QStringList, expected);

    const Pr::Sdk sdk = sdkAt(internalVersion);
    QVERIFY(!sdk.path.isEmpty());
    const QString projectFile = copyTemplates(config.appApi, config, sdk);
    QVERIFY(!projectFile.isEmpty());
    // For the C++ APIs this is "project/source", for the C# ones "project". The row's files are
    // created next to the project file in both cases.
    const QString folder = Fs::parentPath(projectFile);
    for (const QString& file : files) {
        if (file.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkpath(Fs::join(folder, file)));
        else
            QVERIFY(writeFile(Fs::join(folder, file), "// " + file.toUtf8() + '\n'));
    }

    // Capturing starts after the setup, so only messages logged from the generator call onwards
    // count. The check comes before the loop, because the loop itself logs a warning on a
    // mismatch.
    LogCapture warnings(&LogCapture::isWarningOrCritical);
    generate(config.appApi, projectFile, config, sdk, work_->fs.get());
    QCOMPARE(warnings.texts(), QStringList());

    // With QUILLANE_GOLDEN_DIR set, the test writes the generated text there under the expected
    // file's name and skips the comparison. GUIDs are already replaced at that point, so the
    // result can be used as an expected file directly. Where rows share a name, the last one run
    // is kept.
    const QString updateFolder = qEnvironmentVariable("QUILLANE_GOLDEN_DIR");
    for (int i = 0; i < outputs.size(); ++i) {
        const QByteArray actual = withoutGuids(fileContents(Fs::join(projectFolder(), outputs[i])));
        if (!updateFolder.isEmpty()) {
            QVERIFY(writeFile(Fs::join(updateFolder, expected[i]), actual));
            continue;
        }
        const QByteArray wanted = fileContents(QStringLiteral(":/golden/") + expected[i]);
        // Stops with the expected file's name when nothing was read for it, for instance when a
        // new file was not added to the test's resources.
        QVERIFY2(!wanted.isEmpty(), qPrintable(expected[i]));
        // QCOMPARE prints only a short piece of a long byte array, so the whole generated text is
        // logged first.
        if (actual != wanted)
            qWarning().noquote() << outputs[i] << "generated as:\n" << actual;
        QCOMPARE(actual, wanted);
        // Every placeholder was filled (make and MSBuild keep their own "$(...)").
        for (const char* placeholder : Placeholders)
            QVERIFY2(!actual.contains(placeholder), qPrintable(outputs[i] + ": " + placeholder));
    }
}

// The expected bytes include the indentation and have no line feed after the closing tag; whatever
// surrounds the group has to come from the template.
void tst_Generators::itemGroup_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QByteArray>("group");

    // An empty list still gives an opening and a closing tag, which keeps the project file
    // well-formed.
    QTest::newRow("empty") << QStringList() << QByteArray("  <ItemGroup>\n  </ItemGroup>");
    QTest::newRow("two") << QStringList { "main.cpp", "AppSDL\\Window.cpp" }
                         << QByteArray("  <ItemGroup>\n"
                                       "    <ClCompile Include=\"main.cpp\" />\n"
                                       "    <ClCompile Include=\"AppSDL\\Window.cpp\" />\n"
                                       "  </ItemGroup>");
    // Attribute values need &, <, > and the double quote escaped: "R&D.cpp" has to appear as
    // "R&amp;D.cpp".
    QTest::newRow("markup characters")
        << QStringList { "R&D.cpp", "a<b>\"c\".cpp" }
        << QByteArray("  <ItemGroup>\n"
                      "    <ClCompile Include=\"R&amp;D.cpp\" />\n"
                      "    <ClCompile Include=\"a&lt;b&gt;&quot;c&quot;.cpp\" />\n"
                      "  </ItemGroup>");
    // Characters outside ASCII are written as plain UTF-8, not as numeric character references.
    QTest::newRow("not ASCII") << QStringList { QString::fromUtf8("Игра.cpp") }
                               << QByteArray("  <ItemGroup>\n    <ClCompile Include=\"")
            + QString::fromUtf8("Игра.cpp").toUtf8() + QByteArray("\" />\n  </ItemGroup>");
}

void tst_Generators::itemGroup()
{
    QFETCH(QStringList, paths);
    QFETCH(QByteArray, group);
    QCOMPARE(Pr::Private::itemGroup(QStringLiteral("ClCompile"), paths), group);
}

void tst_Generators::headersAndSources_data()
{
    QTest::addColumn<AppApi>("api");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("sources");

    // The mix shows that the two kinds treat case differently. Headers count only with a lowercase
    // ".h" or ".hpp", so "x.H" and "y.HPP" drop out. Sources match ".cpp" in any case, so
    // "MAIN.CPP" and "Game.Cpp" stay. The .c, .inl, .hxx and .rc files belong to neither list.
    const QStringList mixed { "x.H",
                              "y.HPP",
                              "MAIN.CPP",
                              "a.hpp",
                              "b.h",
                              "c.c",
                              "d.inl",
                              "e.hxx",
                              "Game.Cpp",
                              "D3D11/Renderer.h",
                              "deep/er/Mover.cpp",
                              "resource.rc" };
    // Folder separators become backslashes in the project file, while the case of the name is
    // kept: "deep/er/Mover.cpp" is expected as "deep\\er\\Mover.cpp".
    const QStringList headers { "D3D11\\Renderer.h", "a.hpp", "b.h" };
    const QStringList sources { "Game.Cpp", "MAIN.CPP", "deep\\er\\Mover.cpp" };
    QTest::newRow("vs2015") << AppApi::Cpp_Vs2015 << mixed << headers << sources;
    QTest::newRow("sdl") << AppApi::Cpp_Sdl_Vs
                         << QStringList { "AppSDL/Window.h", "AppSDL/Window.cpp", "main.cpp" }
                         << QStringList { "AppSDL\\Window.h" }
                         << QStringList { "AppSDL\\Window.cpp", "main.cpp" };
}

void tst_Generators::headersAndSources()
{
    QFETCH(AppApi, api);
    QFETCH(QStringList, files);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, sources);

    const Pr::Config config = configFor(api, Pr::Precision::Float, "Tank");
    const Pr::Sdk sdk = sdkAt(55);
    const QString projectFile = copyTemplates(api, config, sdk);
    for (const QString& file : files)
        QVERIFY(writeFile(Fs::join(sourceFolder(api), file), "x"));
    // Calls the generator directly instead of going through generate(), so this test covers the
    // file lists and not the choice of generator.
    generateVcxproj(projectFile, config, sdk);

    const QByteArray xml = fileContents(projectFile);
    QString error;
    QCOMPARE(sorted(includesOf(xml, QStringLiteral("ClInclude"), &error)), headers);
    QCOMPARE(error, QString());
    // No error argument here: the call above has already read the same bytes to the end and
    // reported any syntax error.
    QCOMPARE(sorted(includesOf(xml, QStringLiteral("ClCompile"))), sources);
}

void tst_Generators::escapedPathsParse_data()
{
    // `file` uses forward slashes, as on disk. The names with quotes or angle brackets need a file
    // system that accepts them, which those of Windows do not.
    QTest::addColumn<AppApi>("api");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");

    QTest::newRow("vcxproj") << AppApi::Cpp_Vs2015 << "ClCompile"
                             << "R&D.cpp";
    QTest::newRow("vcxproj header") << AppApi::Cpp_Sdl_Vs << "ClInclude"
                                    << "Q&A/\"Quoted\".h";
    QTest::newRow("dotnet") << AppApi::Cs_Dnc << "Compile"
                            << "R&D.cs";
    QTest::newRow("csharp") << AppApi::Cs_Vs << "Compile"
                            << "Scripts/<Tools>.cs";
}

// A legal file name with markup characters still gives a project file that XML readers load.
void tst_Generators::escapedPathsParse()
{
    QFETCH(AppApi, api);
    QFETCH(QString, kind);
    QFETCH(QString, file);

    const Pr::Config config = configFor(api, Pr::Precision::Float, "Tank");
    const Pr::Sdk sdk = sdkAt(55);
    const QString projectFile = copyTemplates(api, config, sdk);
    QVERIFY(writeFile(Fs::join(sourceFolder(api), file), "x"));
    generate(api, projectFile, config, sdk, work_->fs.get());

    QString error;
    const QStringList listed = includesOf(fileContents(projectFile), kind, &error);
    QCOMPARE(error, QString());
    // The reader has already undone the XML escaping, so the value must equal the original name,
    // apart from the backslashes. Comparing the whole list also proves that nothing else of this
    // kind is listed. replace() changes its string, hence the copy.
    QCOMPARE(listed, QStringList { QString(file).replace(QLatin1Char('/'), QLatin1Char('\\')) });
}

void tst_Generators::makefileListsSourcesOnly()
{
    const Pr::Config config = configFor(AppApi::Cpp_GnuMake, Pr::Precision::Float, "Tank");
    const Pr::Sdk sdk = sdkAt(55);
    const QString projectFile = copyTemplates(AppApi::Cpp_GnuMake, config, sdk);
    // Only the .cpp files may be listed, in any case and at any depth. The two headers and "x.c"
    // are there to be left out.
    for (const char* file : { "main.cpp", "Game.h", "Game.hpp", "sub/deep/Mover.CPP", "x.c" })
        QVERIFY(writeFile(Fs::join(sourceFolder(AppApi::Cpp_GnuMake), file), "x"));
    generateMakefile(projectFile, config, sdk);

    // "SRCS =", then a backslash, a line feed, a tab and the path per source.
    const QString text = QString::fromUtf8(fileContents(projectFile));
    // The marker begins with a line feed so that it matches a line starting with SRCS, not a
    // longer name ending in it. It is 10 characters long: a line feed, "SRCS =" with 6, a
    // backslash, a line feed and a tab. `start + 10` is therefore the first character of the first
    // path.
    const int start = text.indexOf(QStringLiteral("\nSRCS =\\\n\t"));
    QVERIFY2(start >= 0, qPrintable(text));
    // The list ends at the first blank line. Between paths stands a backslash, a line feed and a
    // tab, so splitting on those three leaves the bare paths.
    const int end = text.indexOf(QStringLiteral("\n\n"), start + 1);
    const int first = start + 10;
    const QStringList listed = text.mid(first, end - first).split(QStringLiteral("\\\n\t"));
    QCOMPARE(sorted(listed), (QStringList { "main.cpp", "sub/deep/Mover.CPP" }));
    QVERIFY(text.contains(QStringLiteral("TARGET = Tank\n")));
}

void tst_Generators::qmakeLists_data()
{
    QTest::addColumn<QString>("projectFolder");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("sources");

    // "x.H" is missing from the headers because only lowercase header extensions count. The two
    // files named "D3D11Device" drop out because their path contains "D3D11".
    QTest::newRow("plain folder") << "project" << QStringList { "AppQt/MainWindow.h", "Game.hpp" }
                                  << QStringList { "AppQt/MainWindow.cpp", "MAIN.CPP" };
    // The test looks at the whole path, the project folder's own name included.
    QTest::newRow("D3D11 in the project folder") << "D3D11Game" << QStringList() << QStringList();
}

void tst_Generators::qmakeLists()
{
    QFETCH(QString, projectFolder);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, sources);

    const Pr::Config config = configFor(AppApi::Cpp_QMake, Pr::Precision::Float, "Tank");
    const Pr::Sdk sdk = sdkAt(55);
    // `projectFolder` is the fetched column here and hides the member function of that name.
    // copyTemplates writes to the fixed "project" folder, so this test places its template itself.
    const QString source = path(projectFolder + QStringLiteral("/source"));
    for (const char* file : { "MAIN.CPP", "Game.hpp", "x.H", "AppQt/MainWindow.h",
                              "AppQt/MainWindow.cpp", "AppQt/MainWindow.ui", "AppQt/About.UI",
                              "Render/D3D11Device.h", "Render/D3D11Device.cpp" })
        QVERIFY(writeFile(Fs::join(source, file), "x"));
    const QString projectFile = Fs::join(source, QStringLiteral("Tank.pro"));
    // Has to come after the source files are written: QFile::copy makes no folders, and init
    // creates "source" only under "project", not under "D3D11Game".
    QVERIFY(QFile::copy(
        Fs::join(ideTemplatePath(sdk, AppApi::Cpp_QMake), QStringLiteral("CorvaneApp.pro")),
        projectFile));
    generateQmakeProject(projectFile, config, sdk);

    const QString text = QString::fromUtf8(fileContents(projectFile));
    const auto block = [&text](const QString& variable) {
        QStringList paths;
        const int start = text.indexOf(variable + QStringLiteral(" += "));
        if (start < 0)
            return QStringList { QStringLiteral("<no %1>").arg(variable) };
        const QStringList lines = text.mid(start).split(QLatin1Char('\n'));
        for (int i = 1; i < lines.size() && lines[i].startsWith(QLatin1Char('\t')); ++i)
            paths << lines[i].mid(1).remove(QStringLiteral(" \\"));
        return paths;
    };
    QCOMPARE(sorted(block(QStringLiteral("HEADERS"))), headers);
    QCOMPARE(sorted(block(QStringLiteral("SOURCES"))), sources);
    // Forms are listed with ".ui" in any case. Both rows expect the same two, so the D3D11 rule
    // covers headers and sources but not forms.
    QCOMPARE(sorted(block(QStringLiteral("FORMS"))),
             (QStringList { "AppQt/About.UI", "AppQt/MainWindow.ui" }));
    // Not sorted, because the order matters here: the project's own folder has to come before the
    // SDK's. "Render" holds only skipped files and gets no entry.
    QCOMPARE(block(QStringLiteral("INCLUDEPATH")),
             (QStringList { "AppQt", "$$CORVNE_SDK_PATH/include" }));
}

void tst_Generators::qmakeAssignment_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QByteArray>("assignment");

    // The trailing space is part of the result, and qmakeLists relies on it when it searches for
    // the variable followed by " += ".
    QTest::newRow("empty") << QStringList() << QByteArray("SOURCES += ");
    // Absolute paths are made relative to the given folder, so "/work/source/AppQt/Window.cpp"
    // becomes "AppQt/Window.cpp"; entries that are already relative or start with a qmake variable
    // pass through unchanged. Each path is preceded by a space, a backslash, a line feed and a
    // tab, which explains the two spaces after "+=" and the absence of a continuation after the
    // last path.
    QTest::newRow("inside and relative")
        << QStringList { "/work/source/main.cpp", "/work/source/AppQt/Window.cpp", "AppQt",
                         "$$CORVNE_SDK_PATH/include" }
        << QByteArray("SOURCES +=  \\\n\tmain.cpp \\\n\tAppQt/Window.cpp \\\n\tAppQt"
                      " \\\n\t$$CORVNE_SDK_PATH/include");
}

void tst_Generators::qmakeAssignment()
{
    QFETCH(QStringList, paths);
    QFETCH(QByteArray, assignment);
    // The folder need not exist; only its path is used to shorten the others.
    QCOMPARE(Pr::Private::qmakeAssignment(QDir(QStringLiteral("/work/source")),
                                          QStringLiteral("SOURCES"), paths),
             assignment);
}

void tst_Generators::cmakeLists_data()
{
    QTest::addColumn<AppApi>("api");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("no sources") << AppApi::Cpp_CMake << QStringList { "readme.txt" }
                                << QStringList();
    // Headers and sources share one list here, unlike in the Visual Studio and qmake projects.
    // "x.H" and "y.c" are left out, "sub/Mover.CPP" stays.
    QTest::newRow("headers and sources")
        << AppApi::Cpp_CMake
        << QStringList { "main.cpp", "Game.h", "x.H", "sub/Mover.CPP", "sub/Mover.hpp", "y.c" }
        << QStringList { "Game.h", "main.cpp", "sub/Mover.CPP", "sub/Mover.hpp" };
    // The Qt main sources are the project's once copied: each file the project has, once, and
    // nothing of the SDK's folder that no step copied (its "AppQt" subfolder).
    QTest::newRow("qt") << AppApi::Cpp_CMake_QtBased << QStringList { "main.cpp", "window.h" }
                        << QStringList { "main.cpp", "window.h" };
}

void tst_Generators::cmakeLists()
{
    QFETCH(AppApi, api);
    QFETCH(QStringList, files);
    QFETCH(QStringList, listed);

    const Pr::Config config = configFor(api, Pr::Precision::Float, "Tank");
    const Pr::Sdk sdk = sdkAt(55);
    const QString projectFile = copyTemplates(api, config, sdk);
    for (const QString& file : files)
        QVERIFY(writeFile(Fs::join(sourceFolder(api), file), "x"));
    generate(api, projectFile, config, sdk, work_->fs.get());

    const QByteArray text = fileContents(projectFile);
    // Paths are written from ${CMAKE_CURRENT_LIST_DIR}, one per line behind two tabs. Nothing
    // follows the path, hence the empty suffix; a stray character at the end of a line would show
    // up as part of the name.
    const QStringList lines
        = listedPaths(text, QStringLiteral("\t\t${CMAKE_CURRENT_LIST_DIR}/"), QString());
    QCOMPARE(sorted(lines), listed);
    // Without sources the command is still closed properly. An empty `lines` alone would not tell
    // this from a list that is missing altogether.
    if (listed.isEmpty())
        QVERIFY2(text.contains("set(PROJECT_SOURCES\n)"), text.constData());
    // Checks both directions: the Qt package must be looked up for the Qt-based API and must not
    // appear in a plain CMake project.
    QCOMPARE(text.contains("find_package(Qt6"), api == AppApi::Cpp_CMake_QtBased);
}

void tst_Generators::csharpListsEveryFile_data()
{
    QTest::addColumn<AppApi>("api");
    QTest::newRow("dotnet") << AppApi::Cs_Dnc;
    QTest::newRow("framework") << AppApi::Cs_Vs;
}

void tst_Generators::csharpListsEveryFile()
{
    QFETCH(AppApi, api);

    const Pr::Config config = configFor(api, Pr::Precision::Float, "Tank");
    const Pr::Sdk sdk = sdkAt(55);
    const QString projectFile = copyTemplates(api, config, sdk);
    // C# files are collected from the whole project folder, "data" and "Properties" included, and
    // not just from "source". The extension may be in any case, so "Mover.CS" counts, but
    // "Game.csx" does not.
    for (const char* file : { "Program.cs", "data/Tank/Scripts/Mover.CS", "source/Game.cs",
                              "source/Game.csx", "Properties/AssemblyInfo.cs" })
        QVERIFY(writeFile(Fs::join(projectFolder(), file), "x"));
    generate(api, projectFile, config, sdk, work_->fs.get());

    QString error;
    QCOMPARE(sorted(includesOf(fileContents(projectFile), QStringLiteral("Compile"), &error)),
             (QStringList { "Program.cs", "Properties\\AssemblyInfo.cs",
                            "data\\Tank\\Scripts\\Mover.CS", "source\\Game.cs" }));
    QCOMPARE(error, QString());
}

void tst_Generators::launchSettingsDecode_data()
{
    QTest::addColumn<QString>("startingWorld");
    QTest::addColumn<quint16>("internalVersion");

    QTest::newRow("default world, 46") << "default" << quint16(46);
    // As a plain string the world is called Big "Desert"\North. Quotes and backslashes have to be
    // escaped for the command line and again for JSON, so a missing or doubled layer shows up
    // after decoding.
    QTest::newRow("named world, 55") << "Big \"Desert\"\\North" << quint16(55);
    QTest::newRow("no world") << "none" << quint16(55);
}

// The JSON string decodes to the very command line the other IDE projects carry.
void tst_Generators::launchSettingsDecode()
{
    QFETCH(QString, startingWorld);
    QFETCH(quint16, internalVersion);

    Pr::Config config = withRadar(configFor(AppApi::Cs_Dnc, Pr::Precision::Double, "Tank"));
    config.startingWorld = startingWorld;
    const Pr::Sdk sdk = sdkAt(internalVersion);
    const QString projectFile = copyTemplates(AppApi::Cs_Dnc, config, sdk);
    generateDotNetProject(projectFile, config, sdk);

    QJsonParseError error;
    const QJsonDocument settings = QJsonDocument::fromJson(
        fileContents(path(QStringLiteral("project/Properties/launchSettings.json"))), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // A missing key reads as an empty object or string here, not as an error, so a wrong structure
    // surfaces only in the comparison below.
    const QJsonObject profile
        = settings.object().value("profiles").toObject().value("CorvaneApp").toObject();
    // The expected value comes from debugCommandLine itself. The test thus checks the JSON
    // encoding around the command line, not the command line's own content.
    QCOMPARE(profile.value("commandLineArgs").toString(),
             debugCommandLine(config, sdk, { QStringLiteral("AcmeRadar") }));
}

// A project made for an older SDK lacks the solution and the launch settings; the other files
// are still rewritten.
void tst_Generators::dotNetFilesEachOnTheirOwn()
{
    const Pr::Config config = configFor(AppApi::Cs_Dnc, Pr::Precision::Float, "Tank");
    const Pr::Sdk sdk = sdkAt(46);
    const QString projectFile = copyTemplates(AppApi::Cs_Dnc, config, sdk);
    // The checks on both removals also confirm that the templates had put these files there;
    // otherwise the warnings below would prove nothing.
    QVERIFY(QFile::remove(path(QStringLiteral("project/Tank.sln"))));
    QVERIFY(QDir(path(QStringLiteral("project/Properties"))).removeRecursively());

    LogCapture warnings(&LogCapture::isWarningOrCritical);
    generateDotNetProject(projectFile, config, sdk);
    // Compares the complete list, so there must be exactly one warning per missing file, the
    // solution's before that of the launch settings, and none for the files that are present.
    QCOMPARE(
        warnings.texts(QStringLiteral("Project"), QtWarningMsg),
        (QStringList {
            QStringLiteral("Can't open file (%1)").arg(path(QStringLiteral("project/Tank.sln"))),
            QStringLiteral("Can't open file (%1)")
                .arg(path(QStringLiteral("project/Properties/launchSettings.json"))) }));
    for (const char* file : { "Tank.csproj", ".vscode/launch.json", ".vscode/tasks.json" }) {
        const QByteArray text = fileContents(Fs::join(projectFolder(), file));
        QVERIFY2(!text.isEmpty(), file);
        for (const char* placeholder : Placeholders)
            QVERIFY2(!text.contains(placeholder), file);
    }
    // A missing solution is reported but not created.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("project/Tank.sln"))));
}

void tst_Generators::missingProjectFile_data()
{
    QTest::addColumn<AppApi>("api");
    // Row names come from the enum's own keys, so a failure names the API.
    for (AppApi api : AllApis)
        QTest::newRow(QMetaEnum::fromType<AppApi>().valueToKey(int(api))) << api;
}

void tst_Generators::missingProjectFile()
{
    QFETCH(AppApi, api);

    const Pr::Config config = configFor(api, Pr::Precision::Float, "Tank");
    // The file is never written, but its folder exists for each API thanks to init, so the missing
    // file itself is what the generator runs into.
    const QString projectFile = Fs::join(sourceFolder(api), QStringLiteral("Missing.file"));
    LogCapture warnings(&LogCapture::isWarningOrCritical);
    generate(api, projectFile, config, sdkAt(55), work_->fs.get());
    // Searches the list instead of comparing it whole, since a .NET project also warns about its
    // other files, none of which were copied here.
    QVERIFY(warnings.texts().contains(QStringLiteral("Can't open file (%1)").arg(projectFile)));
    QVERIFY(!QFileInfo::exists(projectFile));
}

void tst_Generators::migration_data()
{
    // `pairs` counts the replacements added for the step, `migrated` is the text after applying
    // them. Checking both catches a pair that is added but matches nothing.
    QTest::addColumn<AppApi>("api");
    QTest::addColumn<quint16>("from");
    QTest::addColumn<quint16>("to");
    QTest::addColumn<QByteArray>("project");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<QByteArray>("migrated");

    const QByteArray old = "<TargetFramework>netcoreapp2.2</TargetFramework>"
                           "<Reference Include=\"System\"/><Reference Include=\"System.Core\"/>"
                           "<Reference Include=\"System.Drawing\"/>"
                           "<Reference Include=\"System.Xml\"/>"
                           "CorvaneSharpCore cspropgen_core";
    const QByteArray net5 = "<TargetFramework>net5.0</TargetFramework>CorvaneSharp";
    const QByteArray net6 = "<TargetFramework>net6.0</TargetFramework>CorvaneSharp";
    // Four pairs: the target framework goes from netcoreapp2.2 to netcoreapp3.1, and the
    // references to System, System.Core and System.Drawing are removed. System.Xml has to survive
    // although its name also starts with "System".
    QTest::newRow("46 to 47") << AppApi::Cs_Dnc << quint16(46) << quint16(47) << old << 4
                              << QByteArray("<TargetFramework>netcoreapp3.1</TargetFramework>"
                                            "<Reference Include=\"System.Xml\"/>"
                                            "CorvaneSharpCore cspropgen_core");
    // Each group works on what the ones before it left.
    QTest::newRow("46 to 53") << AppApi::Cs_Dnc << quint16(46) << quint16(53) << old << 8
                              << QByteArray("<TargetFramework>net6.0</TargetFramework>"
                                            "<Reference Include=\"System.Xml\"/>"
                                            "CorvaneSharp cspropgen");
    // Three pairs: the framework, the library name without "Core" and the generator name without
    // "_core".
    QTest::newRow("48 to 49") << AppApi::Cs_Dnc << quint16(48) << quint16(49)
                              << QByteArray("<TargetFramework>netcoreapp3.1</TargetFramework>"
                                            "CorvaneSharpCore cspropgen_core")
                              << 3
                              << QByteArray("<TargetFramework>net5.0</TargetFramework>"
                                            "CorvaneSharp cspropgen");
    // 49 and 52 give the same single pair, so the change to net6.0 belongs to reaching 53,
    // wherever in that range the project starts.
    QTest::newRow("49 to 53") << AppApi::Cs_Dnc << quint16(49) << quint16(53) << net5 << 1 << net6;
    QTest::newRow("52 to 53") << AppApi::Cs_Dnc << quint16(52) << quint16(53) << net5 << 1 << net6;
    // The versions decide, not the text: the project still says net5.0, yet going from 53 to 58
    // adds nothing.
    QTest::newRow("53 to 58") << AppApi::Cs_Dnc << quint16(53) << quint16(58) << net5 << 0 << net5;
    QTest::newRow("downgrade") << AppApi::Cs_Dnc << quint16(53) << quint16(46) << net6 << 0 << net6;
    QTest::newRow("same version") << AppApi::Cs_Dnc << quint16(46) << quint16(46) << old << 0
                                  << old;
    QTest::newRow("framework project")
        << AppApi::Cs_Vs << quint16(46) << quint16(53) << old << 0 << old;
}

void tst_Generators::migration()
{
    QFETCH(AppApi, api);
    QFETCH(quint16, from);
    QFETCH(quint16, to);
    QFETCH(QByteArray, project);
    QFETCH(int, pairs);
    QFETCH(QByteArray, migrated);

    Pr::Project registered;
    Pr::Sdk old;
    old.id = QStringLiteral("old");
    old.path = QStringLiteral("/sdk/old");
    old.internalVersion = from;
    registered.setHostSdk(old);
    // Id and path stay the same and only the internal version differs, so the replacements can
    // depend on nothing but `from` and `to`. Neither SDK exists on disk.
    Pr::Sdk newSdk = old;
    newSdk.internalVersion = to;

    // Pairs already in the list stay first.
    Replacements list { { "old", "new" } };
    dotNetMigrationReplacements(configFor(api, Pr::Precision::Float, "Tank"), newSdk, registered,
                                list);
    QCOMPARE(list.size(), 1 + pairs);
    QCOMPARE(list.first(), qMakePair(QByteArray("old"), QByteArray("new")));

    const QString file = path(QStringLiteral("project/Tank.csproj"));
    QVERIFY(writeFile(file, project));
    // Applies the pairs to a real file, because the count alone would not show whether a later
    // pair still finds the text that an earlier one produced.
    QVERIFY(replaceInFile(file, list));
    QCOMPARE(fileContents(file), migrated);
}

void tst_Generators::realBuildTools_data()
{
    QTest::addColumn<AppApi>("api");
    QTest::addColumn<QString>("name");

    QTest::newRow("make") << AppApi::Cpp_GnuMake << "Tank";
    // The space needs quoting in the link command, and the make branch of realBuildTools looks for
    // the quoted name.
    QTest::newRow("make, name with a space") << AppApi::Cpp_GnuMake << "My Game";
    QTest::newRow("cmake") << AppApi::Cpp_CMake << "Tank";
    QTest::newRow("cmake, name with a space") << AppApi::Cpp_CMake << "My Game";
}

// The generated files run through the processing task as a plan would have them, then go to the
// real tools.
void tst_Generators::realBuildTools()
{
    QFETCH(AppApi, api);
    QFETCH(QString, name);

    const QString tool
        = api == AppApi::Cpp_GnuMake ? QStringLiteral("make") : QStringLiteral("cmake");
    const QString program = QStandardPaths::findExecutable(tool);
    // A missing tool fails the test instead of skipping it, so a badly set up machine can't pass
    // unnoticed.
    QVERIFY2(!program.isEmpty(),
             qPrintable(tool + QStringLiteral(" is installed by scripts/deps")));

    const Pr::Config withDouble = configFor(api, Pr::Precision::Double, name);
    const Pr::Config config = withRadar(withDouble);
    const Pr::Sdk sdk = sdkAt(55);
    // Five files, three of them to be compiled. CMake's list holds all five, while make gets only
    // the .cpp files; the checks at the end rely on both numbers.
    const QStringList sources { "main.cpp", "Game.h", "Game.cpp", "AppParts/Radar.cpp",
                                "AppParts/Radar.h" };
    for (const QString& file : sources)
        QVERIFY(writeFile(Fs::join(path(QStringLiteral("project/source")), file), "// x\n"));

    const QString templateFile = FixtureSdk::ideTemplateFiles(api).first();
    const QString relative = projectFileFor(api, templateFile, name);
    Pr::Private::ProjectProcessingTask task(projectFolder(), std::make_unique<Pr::FileList>(),
                                            work_->fs.get(), Utils::Linux, false);
    task.copyFile(Fs::join(ideTemplatePath(sdk, api), templateFile), relative,
                  QStringLiteral("project_sources"));
    const QString projectFile = Fs::join(projectFolder(), relative);
    Fs::IFileSystem* fs = work_->fs.get();
    // The action is added after the copy because the generator needs the template in place. The
    // lambda holds copies of its values; the `fs` pointer stays valid because the workspace
    // outlives the local task.
    task.addAction(
        [api, projectFile, config, sdk, fs] { generate(api, projectFile, config, sdk, fs); });
    // The spy is connected before run(), so a task that finishes within the call is counted as
    // well. Calling wait() alone would then miss the signal and time out, hence the check of
    // count() first.
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    task.run();
    QVERIFY(finished.count() > 0 || finished.wait(10000));

    QProcess process;
    // Error output is merged in so that a failed run shows the tool's own message in the test log.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(path(QStringLiteral("project/source")));
    if (api == AppApi::Cpp_GnuMake)
        process.start(program, { QStringLiteral("-n") });
    else
        process.start(program,
                      { QStringLiteral("-S"), QStringLiteral("."), QStringLiteral("-B"),
                        path(QStringLiteral("build")) });
    QVERIFY(process.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(process.readAll());
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             qPrintable(output));

    if (api == AppApi::Cpp_GnuMake) {
        // One compile per source, with the include folder and the precision's define, then the
        // link under the project's name.
        for (const char* source : { "main.cpp", "Game.cpp", "AppParts/Radar.cpp" }) {
            // For "AppParts/Radar.cpp" this looks for "-c -o AppParts/Radar.o AppParts/Radar.cpp":
            // the object file keeps the subfolder.
            QVERIFY2(
                output.contains(
                    QStringLiteral("-c -o %1 %2").arg(Fs::replaceExtension(source, u"o"), source)),
                qPrintable(output));
        }
        // The spacing is part of the match, including the two spaces before the define and the one
        // after it.
        QVERIFY2(output.contains(QStringLiteral("-I\"../include\"  -DCORVANE_DOUBLE ")),
                 qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("-o \"%1\" ").arg(name)), qPrintable(output));
    } else {
        // The count comes from the generated script's output and includes the two headers, so 5
        // and not 3.
        QVERIFY2(output.contains(QStringLiteral("Sources: 5")), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("Build files have been written")),
                 qPrintable(output));
    }
}

// The tests need an event loop for the processing task's signal but no windows, so the variant
// without a GUI also runs on machines without a display.
QTEST_GUILESS_MAIN(tst_Generators)
#include "tst_generators.moc"

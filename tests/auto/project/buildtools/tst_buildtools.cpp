// The build files a whole create writes, read by the tools that build them: for every project
// flavour of Linux, a fixture SDK with the IDE templates of every API and the Qt main sources, the
// create through the task manager, then cmake (configure), make -n, qmake, xmllint --noout,
// sh -n and bash -n on what landed in the project, and the solution's project GUIDs against its
// projects. Names carry blanks, hyphens and letters beyond ASCII.

#include "fixtureregistries.h"
#include "fixturesdk.h"
#include "fs/paths.h"
#include "project/core/types.h"
#include "project/packageprovider.h"
#include "project/projecttaskmanager.h"
#include "tasksignals.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/workspace.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

using Pr::AppApi;
using TestSupport::fileContents;
using TestSupport::writeFile;

namespace {

// Sorting gives the callers the same order on each machine, since the iterator promises none.
// Hidden files count too, and the paths keep the folder as their prefix, so they can be passed
// straight to a tool.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// Runs a tool; its exit code and output, or -1 when it could not start.
int runTool(const QString& program, const QStringList& arguments, const QString& folder,
            QByteArray* output)
{
    // The program and its arguments go to QProcess as a list, without a shell, so blanks and
    // letters beyond ASCII in a path need no quoting.
    QProcess process;
    process.setWorkingDirectory(folder);
    // Errors arrive in the same buffer as normal output, so a failed check can print what the tool
    // complained about. The mode must be set before the start.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return -1;
    process.waitForFinished(120000);
    *output = process.readAll();
    // A crash is folded into -1 as well, because exitCode() means nothing after one. Callers only
    // compare with 0.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The "{GUID}" after the project's file in each "Project(...) = name, file, {GUID}" line.
QMap<QString, QString> solutionProjects(const QByteArray& solution)
{
    // MultilineOption lets ^ match at the start of each line; without it only a project on the
    // first line would be found. Capture 1 is the project file, capture 2 its GUID with the
    // braces.
    static const QRegularExpression line(
        QStringLiteral("^Project\\(\"\\{[0-9A-Fa-f-]+\\}\"\\) = \"[^\"]*\", \"([^\"]+)\", "
                       "\"(\\{[0-9A-Fa-f-]+\\})\""),
        QRegularExpression::MultilineOption);
    QMap<QString, QString> projects;
    auto it = line.globalMatch(QString::fromUtf8(solution));
    while (it.hasNext()) {
        const auto match = it.next();
        // The key is the path as the solution spells it, backslashes included, and the GUID is
        // raised to upper case so letter case cannot make two equal GUIDs differ.
        // "source\Car.csproj", "{1b-2c}" becomes source\Car.csproj -> {1B-2C}. A file listed twice
        // keeps the later GUID.
        projects.insert(match.captured(1), match.captured(2).toUpper());
    }
    return projects;
}

} // namespace

// Each data row gets its own workspace, registries and manager from init() and loses them in
// cleanup(), so no created project is seen by the next row. The registries work on raw pointers
// into the workspace, and the manager on raw pointers into both, which fixes the order they are
// built and dropped in.
class tst_BuildTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void createdFilesPassTheTools_data();
    void createdFilesPassTheTools();
    void pluginTemplatesAreRealBuildFiles();

private:
    // Usable only between init() and cleanup(), while workspace_ is set.
    QString path(const QString& relative) const { return workspace_->path(relative); }

    // Held by the test object rather than by a row, so the isolated home lasts for the whole run.
    QTemporaryDir home_;
    std::unique_ptr<TestSupport::Workspace> workspace_;
    std::unique_ptr<FixtureSdk::PackageRegistries> registries_;
    std::unique_ptr<Pr::ProjectTaskManager> manager_;
    Pr::Sdk sdk_;
    // Id of the project template registered in init(); the create looks the template up by it.
    QByteArray template_;
};

void tst_BuildTools::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
}

// Builds the fixture from the bottom up: workspace, registries, SDK, project template, manager. A
// failed QVERIFY here keeps the row's test function from running, so the tests can rely on sdk_,
// template_ and manager_ being filled.
void tst_BuildTools::init()
{
    workspace_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("buildtools"));
    QVERIFY(workspace_->work.isValid());
    registries_ = std::make_unique<FixtureSdk::PackageRegistries>(workspace_->fs.get(),
                                                                  workspace_->config.get());
    FixtureSdk::Options options;
    options.internalVersion = 58;
    options.version = QStringLiteral("2.21.0");
    options.internalId = QStringLiteral("sdk_brenna_58_bin_linux");
    options.engineLibraries = true;
    options.templates = { Pr::AppTemplate::Empty };
    // These are the flavours the rows use apart from CvScript. A new row with another flavour
    // needs its folder added here.
    options.ideFolders = { AppApi::Cpp_GnuMake, AppApi::Cpp_QMake, AppApi::Cpp_CMake,
                           AppApi::Cpp_CMake_QtBased, AppApi::Cs_Dnc };
    options.ideTemplateFiles = true;
    options.qtMainSources = true;
    options.pluginTemplates = true;
    // The blank in the folder name is deliberate: the SDK's path can end up in build files, where
    // a missing quote would split it.
    const QString root = path(QStringLiteral("SDK Ordner"));
    const std::optional<Pr::Sdk> built = FixtureSdk::build(root, options);
    QVERIFY(built);
    // A failed add turns into an empty id, so the next line reports it instead of an empty
    // optional being read.
    const QByteArray id = registries_->sdks->add(root).value_or(QByteArray());
    QVERIFY(!id.isEmpty());
    // The SDK is read back through the provider the manager also uses, so the tests work with the
    // registered record and not with the one the builder returned.
    sdk_ = registries_->provider->getSdk(QString::fromLatin1(id)).value_or(Pr::Sdk());
    QVERIFY(!sdk_.id.isEmpty());

    FixtureSdk::TemplateOptions templateOptions;
    const QString templateRoot = path(QStringLiteral("template"));
    const auto templateId = FixtureSdk::buildTemplate(templateRoot, templateOptions);
    QVERIFY(templateId);
    // The template gets a source and a world file of its own, so a create has content to bring
    // along besides the build files.
    QVERIFY(writeFile(templateRoot + "/source/main.cpp", "int main() { return 0; }\n"));
    QVERIFY(writeFile(templateRoot + "/data/project.world", "<world/>\n"));
    QVERIFY(registries_->templates->add(templateRoot));
    template_ = *templateId;

    manager_ = std::make_unique<Pr::ProjectTaskManager>(workspace_->fs.get(),
                                                        registries_->provider.get());
    // The test runs without a GUI application and so has no screen to ask; a fixed size stands in
    // for it.
    manager_->setSystemScreenSize(QSize(1920, 1080));
}

void tst_BuildTools::cleanup()
{
    // Reverse of the order in init(): the manager goes before the registries it points into, and
    // those before the workspace.
    manager_.reset();
    registries_.reset();
    workspace_.reset();
}

void tst_BuildTools::createdFilesPassTheTools_data()
{
    QTest::addColumn<AppApi>("api");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plugins");

    // cmake probes the compiler at each configure (Qt's packages need C++): the CMake flavours
    // run once each, with the harder name, to keep the test quick.
    const QList<QPair<AppApi, const char*>> apis = {
        { AppApi::CvScript, "script" },
        { AppApi::Cpp_GnuMake, "make" },
        { AppApi::Cpp_QMake, "qmake" },
        { AppApi::Cs_Dnc, "dotnet" },
    };
    // Four flavours by two names give eight rows; the three added below make eleven. The second
    // name has a blank, a hyphen and a non-ASCII letter, the first has none of them, so a failure
    // in only one row points at quoting or encoding.
    for (const auto& api : apis) {
        for (const char* name : { "Car", "Mein Prøjekt-2" })
            QTest::newRow(qPrintable(
                QStringLiteral("%1: %2").arg(QLatin1String(api.second), QString::fromUtf8(name))))
                << api.first << QString::fromUtf8(name) << false;
    }
    QTest::newRow("qt cmake") << AppApi::Cpp_CMake_QtBased << QStringLiteral("Mein Prøjekt-2")
                              << false;
    // An editor and an engine plugin of their own, from the SDK's plugin templates.
    QTest::newRow("cmake with plugins")
        << AppApi::Cpp_CMake << QStringLiteral("Mein Prøjekt-2") << true;
    // Plugins with the plain name: a failure here but not in "make: Car" comes from the plugin
    // files.
    QTest::newRow("make with plugins") << AppApi::Cpp_GnuMake << QStringLiteral("Car") << true;
}

// Creates one project, then walks its files and picks a tool by file name or suffix. Files of
// other kinds are passed over.
void tst_BuildTools::createdFilesPassTheTools()
{
    QFETCH(AppApi, api);
    QFETCH(QString, name);
    QFETCH(bool, plugins);

    Pr::Config config;
    // The id comes back in the task's signals, hence the "p" in the lines expected below.
    config.id = QStringLiteral("p");
    config.name = name;
    // The parent folder carries a blank and a non-ASCII letter too, so even the project named
    // "Car" has a difficult path.
    config.path = path(QStringLiteral("Prøjekt Ordner/") + name);
    config.sdkId = sdk_.id.toUtf8();
    config.appApi = api;
    config.appTemplates = { Pr::AppTemplate::Empty };
    config.templateId = template_;
    config.videoSettings = Pr::VideoSettings();
    if (plugins) {
        config.editorPlugin = true;
        config.editorPluginName = QStringLiteral("Radar");
        config.editorPluginVendor = QStringLiteral("Acme");
        config.enginePlugin = true;
        config.enginePluginName = QStringLiteral("Sonar");
        config.enginePluginVendor = QStringLiteral("Acme");
    }

    // Must exist before the create is requested, or the "started" signal could be missed.
    FixtureSdk::TaskSignals log(*manager_);
    manager_->createNewProjectTask(
        config, Fs::join(config.path, Fs::fileNameWithExtension(name, QStringLiteral("project"))));
    QVERIFY(QTest::qWaitFor([&] { return log.ended(config.id); }, 60000));
    // The whole log is compared, so a second start, a failure or any other recorded signal fails
    // the row even if the project was written.
    QCOMPARE(log.lines, QStringList({ "started|p", "finished|p" }));

    const QStringList files = filesBelow(config.path);
    // Counts the tool runs and solutions examined. It also names the cmake build folders and
    // decides at the end whether the row proved anything.
    int checked = 0;
    QStringList missingTools;
    // A missing tool is noted and is no failure. QVERIFY2 returns only from this lambda, not from
    // the test, so callers must ask currentTestFailed() before they go on.
    const auto check = [&](const QString& tool, const QStringList& arguments, const QString& folder,
                           const QString& file) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            missingTools << tool;
            return;
        }
        QByteArray output;
        const int code = runTool(tool, arguments, folder, &output);
        ++checked;
        QVERIFY2(code == 0,
                 qPrintable(QStringLiteral("%1 %2 on %3 (exit %4):\n%5")
                                .arg(tool, arguments.join(QLatin1Char(' ')), file)
                                .arg(code)
                                .arg(QString::fromUtf8(output))));
    };
    // Whatever cmake and qmake generate goes here, which keeps the project folder as the create
    // left it.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    for (const QString& file : files) {
        const QFileInfo info(file);
        const QString folder = info.absolutePath();
        const QString suffix = info.suffix().toLower();
        if (info.fileName() == QLatin1String("CMakeLists.txt")) {
            // Each configure raises the count, so the next CMakeLists.txt gets a fresh folder, say
            // 0 and then 1. A shared one would fail, because cmake refuses a cache made for
            // another source folder.
            const QString build = scratch.filePath(QString::number(checked));
            check(QStringLiteral("cmake"),
                  { QStringLiteral("-S"), folder, QStringLiteral("-B"), build }, folder, file);
            if (QTest::currentTestFailed())
                return;
            // Every listed file exists, and none is listed twice.
            const QString text = QString::fromUtf8(fileContents(file));
            QStringList listed;
            for (const QString& line : text.split(QLatin1Char('\n'))) {
                const QString trimmed = line.trimmed();
                // The rest of the line is taken as the path: "${CMAKE_CURRENT_LIST_DIR}/a/b.cpp"
                // gives "a/b.cpp". This part needs no tool and runs even where cmake is absent.
                if (trimmed.startsWith(QLatin1String("${CMAKE_CURRENT_LIST_DIR}/")))
                    listed << trimmed.mid(int(qstrlen("${CMAKE_CURRENT_LIST_DIR}/")));
            }
            QStringList unique = listed;
            unique.removeDuplicates();
            QCOMPARE(listed.size(), unique.size());
            for (const QString& relative : listed)
                QVERIFY2(QFileInfo::exists(Fs::join(folder, relative)), qPrintable(relative));
        } else if (info.fileName() == QLatin1String("Makefile")) {
            // With -n make parses the file and prints the commands without running them, so
            // nothing is compiled.
            check(QStringLiteral("make"), { QStringLiteral("-n"), QStringLiteral("-f"), file },
                  folder, file);
        } else if (suffix == QLatin1String("pro")) {
            check(QStringLiteral("qmake"),
                  { file, QStringLiteral("-o"), scratch.filePath(QStringLiteral("qmake.mk")) },
                  folder, file);
        } else if (suffix == QLatin1String("csproj") || suffix == QLatin1String("vcxproj")
                   || suffix == QLatin1String("props") || suffix == QLatin1String("filters")) {
            // This proves only that the XML is well formed, not that a build tool accepts its
            // content.
            check(QStringLiteral("xmllint"), { QStringLiteral("--noout"), file }, folder, file);
        } else if (suffix == QLatin1String("sh")) {
            // Both shells parse the script without running it; sh is not bash on each system, so
            // one can reject what the other takes.
            check(QStringLiteral("sh"), { QStringLiteral("-n"), file }, folder, file);
            check(QStringLiteral("bash"), { QStringLiteral("-n"), file }, folder, file);
        } else if (suffix == QLatin1String("sln")) {
            const QMap<QString, QString> projects = solutionProjects(fileContents(file));
            QVERIFY2(!projects.isEmpty(), qPrintable(file));
            for (auto it = projects.cbegin(); it != projects.cend(); ++it) {
                // Solutions separate folders with backslashes: "source\Car.csproj" is looked up as
                // source/Car.csproj beside the solution.
                const QString project = Fs::join(folder, QString(it.key()).replace('\\', '/'));
                QVERIFY2(QFileInfo::exists(project), qPrintable(project));
                const QString text = QString::fromUtf8(fileContents(project));
                const QRegularExpression guid(QStringLiteral("<ProjectGuid>([^<]*)</ProjectGuid>"));
                const auto match = guid.match(text);
                // A project that names its GUID names the solution's.
                if (match.hasMatch())
                    QCOMPARE(match.captured(1).toUpper(), it.value());
            }
            // Counted by hand, as no outside tool runs for a solution.
            ++checked;
        }
        // Ends the test at the first file whose check failed inside the lambda.
        if (QTest::currentTestFailed())
            return;
    }
    if (!missingTools.isEmpty())
        qInfo().noquote() << "Not on this machine, not checked:" << missingTools.join(", ");
    // Only the script flavour may end without a check. On a machine that lacks the tools for a
    // row's files, the row fails here rather than passing unproved.
    QVERIFY2(checked > 0 || api == AppApi::CvScript, "no build file was checked");
}

// The SDK's plugin templates as they ship, before any placeholder is filled: the Visual Studio
// layout's project, filters and property sheet are XML (the CMake layout is configured through
// the projects above).
void tst_BuildTools::pluginTemplatesAreRealBuildFiles()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
        QSKIP("xmllint is not on this machine");
    int checked = 0;
    // Reads the fixture SDK itself, so no project is created for this test.
    for (const QString& file : filesBelow(sdk_.path)) {
        const QString suffix = QFileInfo(file).suffix().toLower();
        if (!file.contains(QLatin1String("plugin/template"))
            || (suffix != QLatin1String("vcxproj") && suffix != QLatin1String("filters")
                && suffix != QLatin1String("props")))
            continue;
        QByteArray output;
        const int code = runTool(QStringLiteral("xmllint"), { QStringLiteral("--noout"), file },
                                 QFileInfo(file).absolutePath(), &output);
        QVERIFY2(code == 0, qPrintable(file + QLatin1Char('\n') + QString::fromUtf8(output)));
        ++checked;
    }
    // Without a lower bound, a moved or empty template folder would leave the loop with nothing to
    // check and the test would pass.
    QVERIFY(checked >= 6);
}

QTEST_GUILESS_MAIN(tst_BuildTools)
#include "tst_buildtools.moc"

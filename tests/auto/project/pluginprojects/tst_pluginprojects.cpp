/*
 * Checks how the plugin projects of a new or reconfigured project are planned, and what the plan
 * leaves on disk. Plan tests pass a RecordingSteps to the planner and compare the recorded calls,
 * replacement pairs and copy filters, while the last two tests run the same plan through a
 * ProjectProcessingTask and read the files. Nearly all of them work on a fixture SDK built inside
 * the workspace that init() creates anew for each test. The two flags given to addPluginProjects
 * tell whether the project already had an editor or an engine plugin, which decides between a full
 * copy and restoring build files.
 */
#include "fixturecontent.h"
#include "fixturesdk.h"
#include "fs/paths.h"
#include "project/core/filelist.h"
#include "project/core/types.h"
#include "project/private/planners/pluginprojects.h"
#include "project/private/planners/sources.h"
#include "project/private/steps/projectprocessingtask.h"
#include "project/tasks.h"
#include "recordingsteps.h"
#include "testsupport/files.h"
#include "testsupport/logcapture.h"
#include "testsupport/workspace.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using FixtureSdk::RecordingSteps;
using TestSupport::fileContents;
using TestSupport::writeFile;

// Lets QVariant carry the type, which the data tables below need for their "api" columns. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Pr::AppApi)

namespace {

// Whether a plugin build file (the fixture's MSBuild project or CMake list) names the template
// and, where given, the filled plugin, vendor and precision, with no placeholder left.
bool namesPlugin(const QByteArray& text, const char* name, const char* plugin = nullptr,
                 const char* vendor = nullptr, const char* precision = nullptr)
{
    // The first bytes decide the format: text with an XML declaration is read as an MSBuild
    // project, anything else as a CMake list.
    const bool xml = text.startsWith("<?xml");
    const auto has = [&](const char* element, const char* variable, const char* value) {
        // A null value means the caller doesn't care about this variable, so it counts as found.
        if (!value)
            return true;
        // For the vendor "Acme" this accepts <CorvaneVendor>Acme</CorvaneVendor> in a project, and
        // set(CORVANE_VENDOR Acme) in a CMake list, with or without quotes around the value.
        // Spacing and letter case must match exactly.
        return xml ? text.contains(QByteArray("<") + element + ">" + value + "</" + element + ">")
                   : text.contains(QByteArray("set(") + variable + " " + value + ")")
                || text.contains(QByteArray("set(") + variable + " \"" + value + "\")");
    };
    // The last condition rejects any "$(" at all, so a fixture template that used an MSBuild
    // property of its own would fail here as well.
    return has("CorvanePluginTemplate", "CORVANE_PLUGIN_TEMPLATE", name)
        && has("CorvanePlugin", "CORVANE_PLUGIN", plugin)
        && has("CorvaneVendor", "CORVANE_VENDOR", vendor)
        && has("CorvaneDoublePrecision", "CORVANE_DOUBLE_PRECISION", precision)
        && !text.contains("$(");
}

// The tag expected on planned folders and copies; it is part of most recorded calls below and also
// marks entries in the file list.
const QString tag = QStringLiteral("project_sources");
// Listed in the order in which the plan handles them, since the expected calls are built by
// looping over this list.
const QStringList editorSamples54 { "MaterialInspector", "SceneStatistics", "WorldValidator" };

// Float precision is what the plans turn into $(DOUBLE_PRECISION)=0; engineConfig() below uses
// double to cover the 1.
Pr::Config editorConfig(Pr::AppApi api)
{
    Pr::Config config;
    config.name = QStringLiteral("Game");
    config.appApi = api;
    config.precision = Pr::Precision::Float;
    config.editorPlugin = true;
    config.editorPluginName = QStringLiteral("Radar");
    config.editorPluginVendor = QStringLiteral("Acme");
    return config;
}

Pr::Config engineConfig(Pr::AppApi api)
{
    Pr::Config config;
    config.name = QStringLiteral("Game");
    config.appApi = api;
    config.precision = Pr::Precision::Double;
    config.enginePlugin = true;
    config.enginePluginName = QStringLiteral("Radar");
    config.enginePluginVendor = QStringLiteral("Acme");
    return config;
}

// Joins the parts as RecordingSteps writes a call, for example "createDir|source|project_sources".
// Calls are compared as whole strings, so every argument and its position count.
QString call(const QStringList& parts)
{
    return parts.join(QLatin1Char('|'));
}

// The value a pair list gives a placeholder; null when it has none.
QByteArray valueOf(const Pr::Private::Replacements& pairs, const QByteArray& placeholder)
{
    // The first match wins when a placeholder occurs twice.
    for (const auto& pair : pairs) {
        if (pair.first == placeholder)
            return pair.second;
    }
    return {};
}

// Gives up to count pairs as "key=value" in list order. A count above the expected length also
// proves that nothing follows: asked for 9, a list of two pairs gives two entries, and a third
// pair would break the comparison.
QStringList firstKeys(const Pr::Private::Replacements& pairs, int count)
{
    QStringList keys;
    for (int i = 0; i < count && i < pairs.size(); ++i)
        keys.append(QString::fromUtf8(pairs[i].first + '=' + pairs[i].second));
    return keys;
}

} // namespace

class tst_PluginProjects : public QObject
{
    Q_OBJECT

private:
    // Both helpers go through work_, so they are usable only between init() and cleanup().
    QString path(const QString& relative) const { return work_->path(relative); }
    QString project() const { return path(QStringLiteral("project")); }

    // Builds an SDK in a folder named after its version, such as "sdk54". On failure it returns a
    // default Sdk, which callers detect by its empty path.
    Pr::Sdk buildSdk(quint16 internalVersion)
    {
        FixtureSdk::Options options;
        options.internalVersion = internalVersion;
        options.pluginTemplates = true;
        options.ideFolders = { Pr::AppApi::Cpp_CMake };
        options.ideTemplateFiles = true;
        const std::optional<Pr::Sdk> sdk
            = FixtureSdk::build(path(QStringLiteral("sdk%1").arg(internalVersion)), options);
        // The include documentation a script project's source folder receives.
        if (!sdk || !FixtureSdk::writeProjectSources(*sdk))
            return {};
        return *sdk;
    }

    // Runs the plan on the project folder for real; the file list it leaves.
    std::unique_ptr<Pr::FileList> run(const Pr::Config& config, const Pr::Sdk& sdk, bool hadEditor,
                                      bool hadEngine, const Pr::FileList& files = {})
    {
        // The task gets its own copy of the file list, so the caller's list stays as it was.
        auto task = std::make_unique<Pr::Private::ProjectProcessingTask>(
            project(), std::make_unique<Pr::FileList>(files), work_->fs.get(), Utils::Linux, false);
        Pr::Private::addPluginProjects(*task, config, sdk, hadEditor, hadEngine);
        // The spy has to be connected before run(). wait() counts only signals that arrive while
        // it waits, so this relies on the task finishing later, through the event loop.
        QSignalSpy finished(task.get(), &Pr::AsyncTask::finished);
        task->run();
        // Null after 20 seconds without the signal. Otherwise the list is copied, because the task
        // that owns it is destroyed on return.
        if (!finished.wait(20000))
            return nullptr;
        return std::make_unique<Pr::FileList>(*task->fileList());
    }

    // Holds the test's folders and the file system object that tasks and recorders borrow as a raw
    // pointer, so it must outlive them.
    std::unique_ptr<TestSupport::Workspace> work_;

private slots:
    // Qt Test calls this before each test function and each data row, so files written by one row
    // are never seen by the next. A failed check here skips the test itself.
    void init()
    {
        work_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("pluginprojects"));
        QVERIFY(work_->work.isValid());
        QVERIFY(QDir().mkpath(project()));
    }

    void cleanup() { work_.reset(); }

    void ideFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("ide");

        // The CMake list is matched by its exact name, while the project suffixes below match in
        // any letter case.
        QTest::newRow("CMakeLists.txt") << "/t/CMake/CMakeLists.txt" << true;
        QTest::newRow("other letter case") << "/t/CMake/cmakelists.txt" << false;
        QTest::newRow("vcxproj") << "/t/VSCpp/Radar.vcxproj" << true;
        QTest::newRow("VCXPROJ") << "/t/VSCpp/Radar.VCXPROJ" << true;
        QTest::newRow("filters") << "/t/VSCpp/Radar.vcxproj.Filters" << true;
        // User settings don't count as a build file although their name contains ".vcxproj".
        QTest::newRow("user settings") << "/t/VSCpp/Radar.vcxproj.user" << false;
        // "props" is the name of a folder here. Without a dot before it, it must not pass for a
        // file suffix.
        QTest::newRow("a folder's name") << "/t/VSCpp/props" << false;
        QTest::newRow("text") << "/t/VSCpp/readme.txt" << false;
    }

    void ideFiles()
    {
        QFETCH(QString, path);
        QFETCH(bool, ide);
        QCOMPARE(Pr::Private::isPluginIdeFile(path), ide);
    }

    void ideProjectName_data()
    {
        QTest::addColumn<Pr::AppApi>("api");
        QTest::addColumn<QString>("name");

        // The project API picks the file: script and CMake projects share one fixed name, the
        // others get a project file named after the plugin.
        QTest::newRow("Visual Studio") << Pr::AppApi::Cpp_Vs2015 << "Radar.vcxproj";
        QTest::newRow("script") << Pr::AppApi::CvScript << "CMakeLists.txt";
        QTest::newRow("CMake") << Pr::AppApi::Cpp_CMake << "CMakeLists.txt";
        QTest::newRow("Qt CMake") << Pr::AppApi::Cpp_CMake_QtBased << "CMakeLists.txt";
        QTest::newRow("make") << Pr::AppApi::Cpp_GnuMake << "Radar.vcxproj";
    }

    void ideProjectName()
    {
        QFETCH(Pr::AppApi, api);
        QFETCH(QString, name);
        QCOMPARE(Pr::Private::pluginIdeProjectName(editorConfig(api), QStringLiteral("Radar")),
                 name);
    }

    // Radar of Acme at 54 with a Visual Studio layout: the plugin, then the SDK's samples.
    void newEditorPluginPlan()
    {
        const Pr::Sdk sdk = buildSdk(54);
        QVERIFY(!sdk.path.isEmpty());
        RecordingSteps steps(project(), work_->fs.get());
        // Neither plugin existed before, so the whole plugin is planned and not only its build
        // file.
        Pr::Private::addPluginProjects(steps, editorConfig(Pr::AppApi::Cpp_Vs2015), sdk, false,
                                       false);

        const QString templates = sdk.path + "/utils/editor_plugin/template";
        const QString t = templates + "/DefaultPlugin";
        const QString f = "source/plugins/Acme/Radar";
        // The order matters to the real task: the folder has to exist before files are copied into
        // it, and a file has to be copied before its text is replaced. The template's own file
        // names are changed on the way, Plugin.cpp to Radar.cpp for example.
        QStringList expected {
            call({ "createDir", f, tag }),
            call({ "copyFile", t + "/VSCpp/DefaultPlugin.vcxproj", f + "/Radar.vcxproj", tag }),
            call({ "replaceInFile", f + "/Radar.vcxproj" }),
            call({ "copyFile", t + "/source/Plugin.cpp", f + "/Radar.cpp", tag }),
            call({ "copyFile", t + "/source/Plugin.h", f + "/Radar.h", tag }),
            call({ "copyFile", t + "/VSCpp/DefaultPlugin.json", f + "/Radar.json", tag }),
            call({ "replaceInFile", f + "/Radar.cpp" }),
            call({ "replaceInFile", f + "/Radar.h" }),
            call({ "replaceInFile", f + "/Radar.json" }),
        };
        // Samples keep their names and are copied as folders, first the sources and then the build
        // files. Only the build file gets replacements.
        for (const QString& sample : editorSamples54) {
            const QString folder = "source/plugins/Corvane/" + sample;
            expected
                << call({ "createDir", folder, tag })
                << call({ "copyDir", templates + '/' + sample + "/source", folder, tag, "false" })
                << call({ "copyDir", templates + '/' + sample + "/VSCpp", folder, tag, "false" })
                << call({ "replaceInFile", folder + '/' + sample + ".vcxproj" });
        }
        QCOMPARE(steps.calls, expected);

        // The template's name goes before the placeholders; the sources get the class and the
        // metadata file's name.
        QCOMPARE(firstKeys(steps.replacements[0], 4),
                 (QStringList { "DefaultPlugin=Radar", "$(PLUGIN_NAME)=Radar",
                                "$(VENDOR_NAME)=Acme", "$(DOUBLE_PRECISION)=0" }));
        // More pairs follow the four compared above; their values aren't fixed here.
        QVERIFY(steps.replacements[0].size() > 4);
        const QStringList sourcePairs { "@PLUGIN_CLASS_AND_FILE_NAME@=Radar",
                                        "@PLUGIN_METADATA_JSON_FILENAME@=Radar.json" };
        QCOMPARE(firstKeys(steps.replacements[1], 9), sourcePairs);
        QCOMPARE(firstKeys(steps.replacements[2], 9), sourcePairs);
        QCOMPARE(
            firstKeys(steps.replacements[3], 9),
            (QStringList { "DefaultPlugin=Radar", "$(PLUGIN_NAME)=Radar", "$(VENDOR_NAME)=Acme" }));
        // Entries 0 to 3 belong to Radar's build file, two sources and metadata, so 4 is the first
        // sample. It carries its own name and the SDK's vendor, not those of the project's plugin.
        QCOMPARE(firstKeys(steps.replacements[4], 3),
                 (QStringList { "$(PLUGIN_NAME)=MaterialInspector", "$(VENDOR_NAME)=Corvane",
                                "$(DOUBLE_PRECISION)=0" }));
        // Every sample filter is empty: the whole template goes.
        for (const auto& filter : steps.filters)
            QVERIFY(!filter);
    }

    // A script project with an engine plugin gets a CMake source folder: the include docs, the
    // CMake template without its build file, and the plugin built with CMake.
    void newEnginePluginOnScriptProjectPlan()
    {
        const Pr::Sdk sdk = buildSdk(58);
        QVERIFY(!sdk.path.isEmpty());
        const Pr::Config config = engineConfig(Pr::AppApi::CvScript);
        RecordingSteps steps(project(), work_->fs.get());
        Pr::Private::addPluginProjects(steps, config, sdk, false, false);

        // A second recorder runs the documentation step alone. Its calls go into the expected list
        // and its counts give the offsets used below, so this test needn't know what that step
        // plans.
        RecordingSteps docs(project(), work_->fs.get());
        Pr::Private::addXmlDocs(docs, config, sdk);
        const QString templates = sdk.path + "/utils/plugin/template";
        const QString t = templates + "/DefaultPlugin";
        const QString f = "source/plugins/Acme/Radar";
        const QString sampleFolder = "source/plugins/Corvane/CustomComponent";
        QStringList expected { call({ "createDir", "source", tag }) };
        expected << docs.calls;
        // The support files come before the plugin folder, and an engine plugin has no metadata
        // file to copy, unlike an editor plugin.
        expected
            << call({ "copyDir", sdk.path + "/utils/project/ide/CMake", "source", tag, "false" })
            << call({ "createDir", f, tag })
            << call({ "copyFile", t + "/CMake/CMakeLists.txt", f + "/CMakeLists.txt", tag })
            << call({ "replaceInFile", f + "/CMakeLists.txt" })
            << call({ "copyFile", t + "/source/Plugin.cpp", f + "/Radar.cpp", tag })
            << call({ "copyFile", t + "/source/Plugin.h", f + "/Radar.h", tag })
            << call({ "replaceInFile", f + "/Radar.cpp" })
            << call({ "replaceInFile", f + "/Radar.h" }) << call({ "createDir", sampleFolder, tag })
            << call(
                   { "copyDir", templates + "/CustomComponent/source", sampleFolder, tag, "false" })
            << call({ "copyDir", templates + "/CustomComponent/CMake", sampleFolder, tag, "false" })
            << call({ "replaceInFile", sampleFolder + "/CMakeLists.txt" });
        QCOMPARE(steps.calls, expected);

        // Replacements made for the documentation come first. After them follow the plugin's build
        // file, its source, its header and the sample's build file, at first + 0 to first + 3.
        const int first = docs.replacements.size();
        QCOMPARE(firstKeys(steps.replacements[first], 4),
                 (QStringList { "DefaultPlugin=Radar", "$(PLUGIN_NAME)=Radar",
                                "$(VENDOR_NAME)=Acme", "$(DOUBLE_PRECISION)=1" }));
        // The engine plugin's sources take the single pair.
        QCOMPARE(firstKeys(steps.replacements[first + 1], 9),
                 QStringList { "@PLUGIN_CLASS_AND_FILE_NAME@=Radar" });
        QCOMPARE(firstKeys(steps.replacements[first + 2], 9),
                 QStringList { "@PLUGIN_CLASS_AND_FILE_NAME@=Radar" });
        // The sample's debug start loads the sample, not the project's own plugin.
        const QByteArray debug = valueOf(steps.replacements[first + 3], "$(DEBUG_COMMAND)");
        QVERIFY2(debug.contains("-extern_plugin \"CorvaneCustomComponent\""), debug.constData());
        QVERIFY2(!debug.contains("AcmeRadar"), debug.constData());
        // The plugin's own build file does the opposite and names vendor and plugin joined as
        // "AcmeRadar".
        QVERIFY(valueOf(steps.replacements[first], "$(DEBUG_COMMAND)").contains("AcmeRadar"));

        // The script CMake copy keeps everything but the application's build file.
        const auto& filter = steps.filters[docs.filters.size()];
        QVERIFY(filter);
        // The filter gets full source paths. It has to accept the "cmake" folder as well as the
        // file below it, and refuse only the list at the top.
        QVERIFY(!filter(QString(sdk.path + "/utils/project/ide/CMake/CMakeLists.txt")));
        QVERIFY(filter(QString(sdk.path + "/utils/project/ide/CMake/cmake")));
        QVERIFY(filter(
            QString(sdk.path + "/utils/project/ide/CMake/cmake/CorvaneCMakeVariables.cmake")));
    }

    // A configure of a project that keeps its plugins plans nothing, unless a build file is gone.
    void configurePlans_data()
    {
        QTest::addColumn<QStringList>("onDisk");
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<bool>("regenerated");

        const QString f = QStringLiteral("source/plugins/Acme/Radar");
        // The four rows separate the conditions: something is planned only where the plugin's
        // folder is there and its build file is not. With the folder gone nothing is restored, and
        // neither is a plugin without a vendor.
        QTest::newRow("build file present")
            << QStringList { f + "/Radar.vcxproj", f + "/Radar.cpp" } << "Acme" << false;
        QTest::newRow("build file gone") << QStringList { f + "/Radar.cpp" } << "Acme" << true;
        QTest::newRow("folder gone") << QStringList {} << "Acme" << false;
        QTest::newRow("no vendor")
            << QStringList { "source/plugins/Radar/Radar.cpp" } << "" << false;
    }

    void configurePlans()
    {
        QFETCH(QStringList, onDisk);
        QFETCH(QString, vendor);
        QFETCH(bool, regenerated);
        const Pr::Sdk sdk = buildSdk(54);
        // Writing the files also brings the plugin folder into being; the "folder gone" row writes
        // none.
        for (const QString& file : onDisk)
            QVERIFY(writeFile(Fs::join(project(), file), "user's\n"));
        Pr::Config config = editorConfig(Pr::AppApi::Cpp_Vs2015);
        config.editorPluginVendor = vendor;
        RecordingSteps steps(project(), work_->fs.get());
        // The first flag says the project already had its editor plugin, which makes this a
        // configure and not a creation.
        Pr::Private::addPluginProjects(steps, config, sdk, true, false);
        if (!regenerated) {
            QCOMPARE(steps.calls, QStringList());
            return;
        }
        // Only the build file comes back; no sample is in the (empty) file list.
        const QString f = QStringLiteral("source/plugins/Acme/Radar");
        // Sources and metadata are left out, since by now they may hold the user's own work.
        QCOMPARE(steps.calls,
                 (QStringList { call({ "createDir", f, tag }),
                                call({ "copyFile",
                                       sdk.path
                                           + "/utils/editor_plugin/template/DefaultPlugin/VSCpp/"
                                             "DefaultPlugin.vcxproj",
                                       f + "/Radar.vcxproj", tag }),
                                call({ "replaceInFile", f + "/Radar.vcxproj" }) }));
    }

    // With the build file gone, listed samples get their build files back; a sample the file
    // list does not hold is left out.
    void regenerateListedSamples()
    {
        const Pr::Sdk sdk = buildSdk(54);
        Pr::FileList files;
        // SceneStatistics is the one sample missing from the list. The planner sees the list
        // through the recorder, which holds a pointer to it.
        files.addTag(QStringLiteral("source/plugins/Acme/Radar"), tag);
        files.addTag(QStringLiteral("source/plugins/Corvane/MaterialInspector"), tag);
        files.addTag(QStringLiteral("source/plugins/Corvane/WorldValidator"), tag);
        RecordingSteps steps(project(), work_->fs.get(), &files);
        // The final true asks for build files only, so no copy of a "source" folder is expected
        // below.
        Pr::Private::addEditorPluginSampleProjects(steps, editorConfig(Pr::AppApi::Cpp_Vs2015), sdk,
                                                   true);
        const QString templates = sdk.path + "/utils/editor_plugin/template";
        QStringList expected;
        for (const QString sample : { "MaterialInspector", "WorldValidator" }) {
            const QString folder = "source/plugins/Corvane/" + sample;
            expected << call({ "createDir", folder, tag })
                     << call({ "copyDir", templates + '/' + sample + "/VSCpp", folder, tag,
                               "false" })
                     << call({ "replaceInFile", folder + '/' + sample + ".vcxproj" });
        }
        QCOMPARE(steps.calls, expected);
        const QString vs = templates + "/MaterialInspector/VSCpp";
        // The copy still names the whole VSCpp folder, so it is the filter that limits it to build
        // files. It refuses the readme and the "props" folder, which a full copy would bring
        // along.
        for (const auto& filter : steps.filters) {
            QVERIFY(filter);
            QVERIFY(filter(QString(vs + "/MaterialInspector.vcxproj")));
            QVERIFY(filter(QString(vs + "/MaterialInspector.vcxproj.filters")));
            QVERIFY(!filter(QString(vs + "/readme.txt")));
            QVERIFY(!filter(QString(vs + "/props")));
        }
    }

    void scriptCMakeOnlyForScriptProjects_data()
    {
        QTest::addColumn<Pr::AppApi>("api");
        QTest::addColumn<bool>("plugin");
        QTest::addColumn<bool>("copied");

        // Both conditions are needed: the project must be a script project and have a plugin. The
        // CMake and Visual Studio rows have a plugin and still get nothing from this step.
        QTest::newRow("script with a plugin") << Pr::AppApi::CvScript << true << true;
        QTest::newRow("script without") << Pr::AppApi::CvScript << false << false;
        QTest::newRow("CMake") << Pr::AppApi::Cpp_CMake << true << false;
        QTest::newRow("Qt CMake") << Pr::AppApi::Cpp_CMake_QtBased << true << false;
        QTest::newRow("Visual Studio") << Pr::AppApi::Cpp_Vs2015 << true << false;
    }

    void scriptCMakeOnlyForScriptProjects()
    {
        QFETCH(Pr::AppApi, api);
        QFETCH(bool, plugin);
        QFETCH(bool, copied);
        Pr::Config config = editorConfig(api);
        config.editorPlugin = plugin;
        // No fixture is built here; a path and a version are enough, because only the number of
        // planned calls is compared.
        Pr::Sdk sdk;
        sdk.path = QStringLiteral("/sdk");
        sdk.internalVersion = 58;
        RecordingSteps steps(project());
        Pr::Private::addScriptPluginCMake(steps, config, sdk);
        QCOMPARE(steps.calls.size(), copied ? 1 : 0);
    }

    // A script project's engine plugin for real: CMake support files without the application's
    // build file, and a plugin built with CMake whose sample loads itself.
    void scriptProjectRun()
    {
        const Pr::Sdk sdk = buildSdk(58);
        QVERIFY(!sdk.path.isEmpty());
        // Capturing starts after the SDK is built, so only warnings from the run itself count.
        TestSupport::LogCapture log(&TestSupport::LogCapture::isWarningOrCritical);
        QVERIFY(run(engineConfig(Pr::AppApi::CvScript), sdk, false, false));
        QCOMPARE(log.texts(), QStringList());

        const QString source = project() + "/source";
        // The application's build file must stay out, while the support file next to it has to
        // arrive unchanged.
        QVERIFY(!QFile::exists(source + "/CMakeLists.txt"));
        QCOMPARE(fileContents(source + "/cmake/CorvaneCMakeVariables.cmake"),
                 QByteArray("set(CORVANE_VARIABLES TRUE)\n"));
        QCOMPARE(TestSupport::treeEntries(source + "/plugins/Acme/Radar"),
                 (QStringList { "CMakeLists.txt", "Radar.cpp", "Radar.h" }));
        // The final "1" comes from the double precision of engineConfig().
        QVERIFY(namesPlugin(fileContents(source + "/plugins/Acme/Radar/CMakeLists.txt"), "Radar",
                            "Radar", "Acme", "1"));
        // The engine plugin's sources have no metadata file to name.
        QCOMPARE(
            fileContents(source + "/plugins/Acme/Radar/Radar.cpp"),
            QByteArray("#include \"Radar.h\"\n// metadata: @PLUGIN_METADATA_JSON_FILENAME@\n"));
        // Read from disk to confirm that the sample's start command, checked above on the plan,
        // really reaches its build file.
        const QByteArray sample
            = fileContents(source + "/plugins/Corvane/CustomComponent/CMakeLists.txt");
        QVERIFY2(sample.contains("-extern_plugin \"CorvaneCustomComponent\""), sample.constData());
    }

    // Create for real on a fixture SDK, then configure after the build file was deleted.
    void createThenRegenerate()
    {
        const Pr::Sdk sdk = buildSdk(54);
        QVERIFY(!sdk.path.isEmpty());
        const Pr::Config config = editorConfig(Pr::AppApi::Cpp_Vs2015);
        TestSupport::LogCapture log(&TestSupport::LogCapture::isWarningOrCritical);
        // The returned list stands for the one a project would keep, and the second run below
        // starts from it.
        std::unique_ptr<Pr::FileList> files = run(config, sdk, false, false);
        QVERIFY(files);
        QCOMPARE(log.texts(), QStringList());

        const QString f = project() + "/source/plugins/Acme/Radar";
        const QByteArray build = fileContents(f + "/Radar.vcxproj");
        QVERIFY2(namesPlugin(build, "Radar", "Radar", "Acme", "0"), build.constData());
        QVERIFY(!build.contains("$("));
        // Unlike in the engine plugin's source, the metadata placeholder is filled here, because
        // an editor plugin has such a file.
        QCOMPARE(fileContents(f + "/Radar.cpp"),
                 QByteArray("#include \"Radar.h\"\n// metadata: Radar.json\n"));
        QCOMPARE(fileContents(f + "/Radar.h"), QByteArray("class Radar;\n"));
        QCOMPARE(
            fileContents(f + "/Radar.json"),
            QByteArray("{ \"name\": \"Radar\", \"plugin\": \"Radar\", \"vendor\": \"Acme\" }\n"));
        const QString sample = project() + "/source/plugins/Corvane/SceneStatistics";
        // A new sample gets everything from its template, including the readme and the "props"
        // folder that a later configure leaves alone.
        QCOMPARE(TestSupport::treeEntries(sample),
                 (QStringList { "SceneStatistics.cpp", "SceneStatistics.h",
                                "SceneStatistics.vcxproj", "SceneStatistics.vcxproj.filters",
                                "props", "props/common.props", "readme.txt" }));
        QVERIFY(namesPlugin(fileContents(sample + "/SceneStatistics.vcxproj"), "SceneStatistics",
                            "SceneStatistics", "Corvane"));
        // The list holds single files and not just the copied folders.
        QCOMPARE(
            files->filesWithTag(tag).contains(QStringLiteral("source/plugins/Acme/Radar/Radar.h")),
            true);

        // The user works on the plugin and deletes its build file and a sample's, which the
        // project's file list then no longer holds; the configure brings back only build files.
        QVERIFY(writeFile(f + "/Radar.cpp", "user's code\n"));
        QVERIFY(QFile::remove(f + "/Radar.vcxproj"));
        QVERIFY(QFile::remove(sample + "/SceneStatistics.vcxproj"));
        QVERIFY(QFile::remove(sample + "/readme.txt"));
        QVERIFY(writeFile(sample + "/SceneStatistics.vcxproj.filters", "user's filters\n"));
        // Deleting a file on disk doesn't touch the list in memory, so both entries are cleared by
        // hand to keep the two in step.
        files->clearTags(QStringLiteral("source/plugins/Acme/Radar/Radar.vcxproj"));
        files->clearTags(
            QStringLiteral("source/plugins/Corvane/SceneStatistics/SceneStatistics.vcxproj"));
        // Goes through JSON and back, so the configure works on what would survive saving, not on
        // the live object.
        const auto saved = Pr::FileList::fromJson(files->toJson());
        QVERIFY(saved);
        // The flag for an existing editor plugin is now set, so the same configuration leads to
        // restoring instead of creating.
        QVERIFY(run(config, sdk, true, false, *saved));
        QCOMPARE(log.texts(), QStringList());
        QVERIFY(namesPlugin(fileContents(f + "/Radar.vcxproj"), "Radar", "Radar"));
        QCOMPARE(fileContents(f + "/Radar.cpp"), QByteArray("user's code\n"));
        // Without the further arguments only the template name and the absence of placeholders are
        // checked.
        QVERIFY(namesPlugin(fileContents(sample + "/SceneStatistics.vcxproj"), "SceneStatistics"));
        // The template's filters come back over the user's.
        QVERIFY(fileContents(sample + "/SceneStatistics.vcxproj.filters")
                    .contains("<Filter Include=\"Source Files\" />"));
        // A readme is no build file, so the filter kept it out of the second copy.
        QVERIFY(!QFile::exists(sample + "/readme.txt"));
    }
};

QTEST_GUILESS_MAIN(tst_PluginProjects)
#include "tst_pluginprojects.moc"

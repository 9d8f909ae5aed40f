#include "config/configfile.h"
#include "config/settings.h"
#include "fixturefolders.h"
#include "fixtureprograms.h"
#include "fixtureregistries.h"
#include "fixturesdk.h"
#include "fs/filesystem.h"
#include "fs/paths.h"
#include "package/registry.h"
#include "project/core/projectfile.h"
#include "project/fileassociations.h"
#include "project/iappsettings.h"
#include "project/launchbuilders.h"
#include "project/packageprovider.h"
#include "project/projectmanager.h"
#include "project/projectrunner.h"
#include "project/rules.h"
#include "project/samples.h"
#include "project/startapplication.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <memory>

using FixtureSdk::StandInRecord;
using Pr::RunErrorType;

namespace {

// Serves as project name, default world, folder name and base name of the project file, so the
// tests can expect binaries called Fixture_x64 and Fixture_x64d.
const QString projectName = QStringLiteral("Fixture");

// Hands out two plain public fields, so a test can set the user's video options or Qt folder
// directly. The runner holds a pointer to this object, so the fixture has to keep it alive as long
// as the runner.
class FakeAppSettings : public Cf::IAppSettings
{
public:
    Pr::VideoSettings videoSettings() const override { return video; }
    QString qtPath() const override { return qt; }

    Pr::VideoSettings video;
    QString qt;
};

// Answers association queries from a table and writes down what was asked and opened.
class RecordingAssociations : public Pr::IFileAssociations
{
public:
    std::optional<QString> associatedProgram(const QString& extension) const override
    {
        // Logged before answering, so a test can also prove that no question was asked.
        queries.append(extension);
        // An empty optional, the state after init(), plays the failed query.
        return program;
    }
    // Nothing is really opened, so the tests need no desktop and can compare the list of paths.
    void openWithSystemHandler(const QString& path) override { opened.append(path); }

    std::optional<QString> program;
    // Mutable because the interface makes the query const, while the recording has to change this
    // list.
    mutable QStringList queries;
    QStringList opened;
};

bool writeFile(const QString& path, const QByteArray& bytes = "x")
{
    return TestSupport::writeFile(path, bytes);
}

// Gives the typed payload of a failed run, or null when the run succeeded, carries no error
// object, or failed in another way. The pointer refers into the result, so the result must outlive
// it.
template<typename Payload> const Payload* payloadAs(const Pr::RunResult& result)
{
    if (result || !result.error() || result.error()->type() != Payload::kTag)
        return nullptr;
    // The tag comparison above is what makes this downcast valid, since no dynamic_cast checks it
    // again.
    return static_cast<const Payload*>(result.error().get());
}

// The commands of the engine's "-console_command" option.
QStringList consoleCommands(const QStringList& arguments)
{
    // The option and its value are two separate arguments, the value being one string of joined
    // commands. For example "-console_command", "a && world_load x" yields the list "a",
    // "world_load x".
    const int option = arguments.indexOf(QStringLiteral("-console_command"));
    // A missing option and an option without a value both give an empty list, so at(option + 1)
    // stays in range.
    if (option < 0 || option + 1 >= arguments.size())
        return {};
    return arguments.at(option + 1).split(QStringLiteral(" && "));
}

// Success has no error to read, so it is mapped to -1. A comparison with an expected error then
// fails with a message instead of reading an error that does not exist.
RunErrorType errorType(const Pr::RunResult& result)
{
    return result ? RunErrorType(-1) : result.error()->type();
}

} // namespace

// Qt Test calls the private slots by name: initTestCase() once, then init() and cleanup() around
// each test and each row of its data. A slot ending in _data fills the table for the test of the
// same name. The helpers below are not slots, so they are not run as tests.
class tst_ProjectRunner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void projectStartsInItsBinFolder();
    void installedSdkBeforeStoredOne_data();
    void installedSdkBeforeStoredOne();
    void startIsLoggedWhenInfoIsOn_data();
    void startIsLoggedWhenInfoIsOn();
    void qtFolderOnlyForQMake_data();
    void qtFolderOnlyForQMake();
    void configurationMismatch_data();
    void configurationMismatch();
    void missingBinariesStayApplicationNotFound();
    void customApplicationNotFound_data();
    void customApplicationNotFound();
    void customApplicationRuns();
    void launchFailedWithoutExecBit();
    void startFailureReasonsAreTheSystems();
    void editorStartsWindowed();
    void editorNotFound();
    void editorConfigurationMismatch();
    void unknownProject();
    void demoCustomApplicationUnderItsName();
    void cppSampleUnderItsName();
    void csharpSampleThroughDotnet();
    void dotnetNotFound();
    void dotnetAppHostStartsDirectly();
    void customIdeReplacesEveryPlaceholder();
    void defaultIde_data();
    void defaultIde();
    void findVsCode_data();
    void findVsCode();
    void vsCodeAssociation_data();
    void vsCodeAssociation();
    void sampleIdeProjectFile_data();
    void sampleIdeProjectFile();

private:
    // The temporary folder is replaced in init(), so a path taken in one row means nothing in the
    // next.
    QString path(const QString& relative) const { return work_->filePath(relative); }
    QString projectFolder() const { return path(projectName); }
    // An empty name gives the bin folder with a trailing slash, which some tests use as a PATH
    // entry or working folder.
    QString bin(const QString& name) const
    {
        return projectFolder() + QStringLiteral("/bin/") + name;
    }
    // A registered Linux project of the given API, with an SDK record stored for the host.
    Pr::Project addProject(Pr::AppApi api);
    // A fresh record file for the next start, named in this process's environment.
    QString nextRecord();
    std::optional<StandInRecord> waitForRecord(const QString& file);
    std::unique_ptr<Pr::ProjectRunner> makeRunner();

    // Lives as long as the test object, unlike work_, because the isolated home is set up once for
    // all tests.
    QTemporaryDir home_;
    QByteArray originalPath_;
    // This member and the five after it build on one another: the later ones hold raw pointers to
    // earlier ones. Creation follows this order and cleanup() releases them backwards.
    std::unique_ptr<QTemporaryDir> work_;
    std::unique_ptr<Cf::ConfigFile> config_;
    std::unique_ptr<Fs::FileSystem> fs_;
    std::unique_ptr<Cf::Settings> settings_;
    std::unique_ptr<FixtureSdk::PackageRegistries> registries_;
    std::unique_ptr<Pr::ProjectManager> manager_;
    FakeAppSettings appSettings_;
    RecordingAssociations associations_;
    // Copied into the project by addProject(), so a test that wants another id or version has to
    // change it before that call.
    Pr::Sdk sdk_;
    QString tools_; // the stand-ins of "dotnet" and "code"
    // Not reset by init(), so record names keep counting up over the whole run.
    int records_ = 0;
};

// The home folder is redirected before any settings object exists, so the user's own configuration
// is neither read nor changed. PATH is saved here because init() overwrites it for each row.
void tst_ProjectRunner::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
    originalPath_ = qgetenv("PATH");
}

// Builds a fresh world for each row: new folder, new configuration, new service objects and
// default answers. Nothing that one row registered or recorded can then influence the next.
void tst_ProjectRunner::init()
{
    work_ = std::make_unique<QTemporaryDir>();
    QVERIFY(work_->isValid());
    config_ = TestSupport::freshConfigFile(QStringLiteral("projectrunner"));
    fs_ = std::make_unique<Fs::FileSystem>(config_.get());
    settings_ = std::make_unique<Cf::Settings>(config_.get());
    registries_ = std::make_unique<FixtureSdk::PackageRegistries>(fs_.get(), config_.get());
    manager_ = Pr::createProjectManager(fs_.get(), settings_.get());

    // Assigning a new object clears whatever the previous row set, including the Qt folder and the
    // fullscreen flag.
    appSettings_ = FakeAppSettings();
    appSettings_.video.resolutionPreset = Pr::ResolutionPreset::Custom;
    appSettings_.video.resolution = QSize(800, 600);
    associations_ = RecordingAssociations();

    sdk_ = Pr::Sdk();
    sdk_.id = QStringLiteral("sdk_fixture_linux");
    sdk_.name = QStringLiteral("Fixture SDK");
    sdk_.version = QStringLiteral("2.20.0");
    sdk_.path = path(QStringLiteral("sdk"));
    // Differs from the 52 of the SDK built in installedSdkBeforeStoredOne(), which lets that test
    // tell which of two records with one id was used.
    sdk_.internalVersion = 57;
    QVERIFY(QDir().mkpath(Fs::join(sdk_.path, QStringLiteral("bin"))));

    tools_ = path(QStringLiteral("tools"));
    QVERIFY(FixtureSdk::writeStandInProgram(tools_ + QStringLiteral("/dotnet")));
    QVERIFY(FixtureSdk::writeStandInProgram(tools_ + QStringLiteral("/code")));
    // The stand-ins need nothing from PATH; the real programs must not be found.
    qputenv("PATH", QFile::encodeName(tools_));
}

// Qt Test runs this after a failed test as well, so PATH and the record variable do not leak into
// later rows.
void tst_ProjectRunner::cleanup()
{
    qputenv("PATH", originalPath_);
    qunsetenv(FixtureSdk::recordVariable().constData());
    // Users go before what they use: the manager holds pointers to the file system and settings,
    // and those two hold the configuration. The folder goes last, because the objects above work
    // with paths inside it.
    manager_.reset();
    registries_.reset();
    settings_.reset();
    fs_.reset();
    config_.reset();
    work_.reset();
}

// Writes the project to disk, registers its file in the settings and lets the manager load it. On
// failure it returns a default project with an empty id, because QVERIFY leaves its function with
// a plain return and cannot be used in one that returns a value.
Pr::Project tst_ProjectRunner::addProject(Pr::AppApi api)
{
    Pr::Project project;
    project.id = QStringLiteral("p1");
    project.settings.name = projectName;
    // Both world settings get a value of their own, so a test that passes a world to the runner
    // shows that the passed one replaces them.
    project.settings.defaultWorld = projectName;
    project.settings.startingWorld = QStringLiteral("none");
    project.settings.precision = Pr::Precision::Float;
    project.settings.osApis[Utils::Linux] = api;
    // The record is stored inside the project, so the runner has an SDK to fall back on when none
    // with this id is installed.
    project.osSdk(Utils::Linux).sdk = sdk_;

    // Gives Fixture/Fixture.project below the work folder; the project's bin folder is made beside
    // that file.
    const QString file = Fs::join(projectFolder(), projectName + QStringLiteral(".project"));
    const QByteArray bytes = QJsonDocument(Pr::toJson(project, {}, Utils::Linux)).toJson();
    // The bin folder is made even when a test builds nothing, so the missing-binary tests fail on
    // the file and not on its folder.
    if (!writeFile(file, bytes) || !QDir().mkpath(Fs::join(projectFolder(), QStringLiteral("bin"))))
        return {};
    // Entered before init(), so the manager finds the project already listed when it starts.
    settings_->addProject(Cf::Project { project.id, file });
    if (!manager_->init())
        return {};
    return project;
}

// Has to be called right before a start: the child inherits the variable at that moment. The first
// call gives record-1.txt, and a new name per call keeps an old record from being taken for a new
// one.
QString tst_ProjectRunner::nextRecord()
{
    const QString file = path(QStringLiteral("record-%1.txt").arg(++records_));
    qputenv(FixtureSdk::recordVariable().constData(), QFile::encodeName(file));
    return file;
}

// A detached start returns before the child has done its work, so the file has to be polled. The
// result is an empty optional after 20 seconds without a record, and the caller reports that in
// its own words.
std::optional<StandInRecord> tst_ProjectRunner::waitForRecord(const QString& file)
{
    std::optional<StandInRecord> record;
    const bool written = QTest::qWaitFor(
        [&] { return (record = FixtureSdk::readStandInRecord(file)).has_value(); }, 20000);
    return written ? record : std::nullopt;
}

// The runner gets raw pointers to the fixture's objects. Tests keep it in a local variable, which
// is gone before cleanup() releases them.
std::unique_ptr<Pr::ProjectRunner> tst_ProjectRunner::makeRunner()
{
    return std::make_unique<Pr::ProjectRunner>(
        fs_.get(), manager_.get(), registries_->provider.get(), &appSettings_, &associations_);
}

// Covers the plain path: no run settings, which means the release binary, and a world chosen by
// the caller.
void tst_ProjectRunner::projectStartsInItsBinFolder()
{
    const Pr::Project project = addProject(Pr::AppApi::Cpp_CMake);
    QVERIFY(!project.id.isEmpty());
    QVERIFY(FixtureSdk::writeStandInProgram(bin(QStringLiteral("Fixture_x64"))));
    auto runner = makeRunner();
    // Connected before the run, because a spy sees nothing that was emitted earlier.
    QSignalSpy runned(runner.get(), &Pr::ProjectRunner::projectRunned);

    const QString record = nextRecord();
    const Pr::RunResult result
        = runner->runProject(project.id, project, std::nullopt, QStringLiteral("level_one"));
    QVERIFY2(result, "the project's release binary did not start");
    QCOMPARE(runned.count(), 1);
    QCOMPARE(runned.first().first().value<Pr::Project>().id, project.id);

    const std::optional<StandInRecord> started = waitForRecord(record);
    QVERIFY2(started, "the stand-in wrote no record");
    QCOMPARE(started->program, bin(QStringLiteral("Fixture_x64")));
    // The child reports its real directory, while the temporary path may contain a symbolic link.
    // Both sides are compared in canonical form.
    QCOMPARE(started->workingDirectory,
             QDir(projectFolder() + QStringLiteral("/bin")).canonicalPath());
    // The colon belongs to the check: it proves that the first entry is exactly the bin folder and
    // that further entries follow.
    QVERIFY2(started->path.startsWith(projectFolder() + QStringLiteral("/bin:")),
             qPrintable(started->path));
    const QStringList commands = consoleCommands(started->arguments);
    QVERIFY2(commands.contains(QStringLiteral("world_load level_one")),
             qPrintable(started->arguments.join(QLatin1Char('|'))));
    // The project's own world settings must not add a load command beside level_one, so exactly
    // one command may mention world_load.
    QVERIFY2(commands.filter(QStringLiteral("world_load")).size() == 1,
             "a second world command was added");
}

void tst_ProjectRunner::installedSdkBeforeStoredOne_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("videoApp");
    // The stored record offers Vulkan; the installed SDK of the same id is too old for it.
    QTest::newRow("installed") << true << Pr::videoAppKey(Pr::VideoApp::VideoAuto);
    QTest::newRow("not installed") << false << Pr::videoAppKey(Pr::VideoApp::Vulkan);
}

// Makes the stored record and an installed SDK share one id but differ in version, then reads the
// video option to see which was consulted. With the SDK installed, the Vulkan wish falls back to
// the automatic choice; without it, the stored record lets Vulkan through.
void tst_ProjectRunner::installedSdkBeforeStoredOne()
{
    QFETCH(bool, installed);
    QFETCH(QString, videoApp);
    FixtureSdk::Options options;
    options.internalVersion = 52;
    QVERIFY(FixtureSdk::build(path(QStringLiteral("installed_sdk")), options));
    // A failed add becomes an empty id and is caught by the next check, so the test cannot go on
    // with an id that matches nothing.
    const QByteArray id
        = registries_->sdks->add(path(QStringLiteral("installed_sdk"))).value_or(QByteArray());
    QVERIFY(!id.isEmpty());
    // Set before addProject(), which copies the record. Otherwise the project would carry the
    // fixture's id and the installed SDK would not match it.
    sdk_.id = QString::fromLatin1(id);
    // Adding and then removing gives both rows the same id and the same files on disk;
    // registration is the sole difference.
    if (!installed)
        QVERIFY(registries_->sdks->remove(id));
    appSettings_.video.videoApp = Pr::VideoApp::Vulkan;
    const Pr::Project project = addProject(Pr::AppApi::Cpp_CMake);
    QVERIFY(FixtureSdk::writeStandInProgram(bin(QStringLiteral("Fixture_x64"))));
    auto runner = makeRunner();

    const QString record = nextRecord();
    QVERIFY(runner->runProject(project.id, project, std::nullopt, {}));
    const std::optional<StandInRecord> started = waitForRecord(record);
    QVERIFY(started);
    // Name and value are neighbouring arguments, so the value is read at the next index after a
    // range check.
    const int option = started->arguments.indexOf(QStringLiteral("-video_app"));
    QVERIFY2(option >= 0 && option + 1 < started->arguments.size(), "no video option");
    QCOMPARE(started->arguments.at(option + 1), videoApp);
}

void tst_ProjectRunner::startIsLoggedWhenInfoIsOn_data()
{
    QTest::addColumn<bool>("info");
    QTest::newRow("info on") << true;
    QTest::newRow("info off") << false;
}

// Calls the tool start directly and compares the captured log with the exact line, or with nothing
// when the category is turned off.
void tst_ProjectRunner::startIsLoggedWhenInfoIsOn()
{
    QFETCH(bool, info);
    // Filter rules are global to the process, so they are set before the start and cleared again
    // after it.
    QLoggingCategory::setFilterRules(info ? QStringLiteral("Project.info=true")
                                          : QStringLiteral("Project.info=false"));
    TestSupport::LogCapture log;
    const QString program = path(QStringLiteral("tools/code"));
    const QString record = nextRecord();
    QVERIFY(Pr::Private::startTool(program, { QStringLiteral("a"), QStringLiteral("b c") },
                                   path(QStringLiteral("tools"))));
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(waitForRecord(record));

    // The log joins arguments with single spaces, so "a" and "b c" read as "a b c" and the
    // boundary between them is not visible. The two-argument arg() fills both marks in one pass,
    // so a percent sign in the first path is not taken for a mark.
    const QString line = QStringLiteral("Command: %1; Args: a b c, Cwd: %2")
                             .arg(program, path(QStringLiteral("tools")));
    const QStringList lines = log.texts(QStringLiteral("Project"), QtInfoMsg);
    if (info)
        QCOMPARE(lines, QStringList { line });
    else
        QVERIFY2(lines.isEmpty(), "the start was logged with info off");
}

void tst_ProjectRunner::qtFolderOnlyForQMake_data()
{
    QTest::addColumn<Pr::AppApi>("api");
    QTest::addColumn<bool>("qtInPath");
    QTest::newRow("qmake") << Pr::AppApi::Cpp_QMake << true;
    QTest::newRow("cmake") << Pr::AppApi::Cpp_CMake << false;
}

// Runs the same project with two APIs and looks for the configured Qt folder in the child's PATH.
void tst_ProjectRunner::qtFolderOnlyForQMake()
{
    QFETCH(Pr::AppApi, api);
    QFETCH(bool, qtInPath);
    // The folder is not created, so the result depends on the setting and the API alone.
    appSettings_.qt = path(QStringLiteral("qt/bin"));
    const Pr::Project project = addProject(api);
    QVERIFY(!project.id.isEmpty());
    QVERIFY(FixtureSdk::writeStandInProgram(bin(QStringLiteral("Fixture_x64"))));
    auto runner = makeRunner();

    const QString record = nextRecord();
    QVERIFY(runner->runProject(project.id, project, std::nullopt, {}));
    const std::optional<StandInRecord> started = waitForRecord(record);
    QVERIFY(started);
    // Split into entries so that a longer path which merely starts with the Qt folder does not
    // count as a match.
    const QStringList folders = started->path.split(QLatin1Char(':'));
    QCOMPARE(folders.contains(appSettings_.qt), qtInPath);
    // The project's own bin folder has to stay in front even when the Qt folder is added.
    QCOMPARE(folders.first(), projectFolder() + QStringLiteral("/bin"));
}

// The suffix d marks a debug binary. One binary is present in each row, and it is the one that was
// not asked for.
void tst_ProjectRunner::configurationMismatch_data()
{
    QTest::addColumn<bool>("debug");
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("missing");
    QTest::newRow("debug asked, release built") << true << "Fixture_x64"
                                                << "Fixture_x64d";
    QTest::newRow("release asked, debug built") << false << "Fixture_x64d"
                                                << "Fixture_x64";
}

// When the wanted binary is missing but its counterpart exists, the error names both. In the first
// row debug is asked, so path ends in Fixture_x64d and otherPath in Fixture_x64.
void tst_ProjectRunner::configurationMismatch()
{
    QFETCH(bool, debug);
    QFETCH(QString, present);
    QFETCH(QString, missing);
    const Pr::Project project = addProject(Pr::AppApi::Cpp_CMake);
    QVERIFY(FixtureSdk::writeStandInProgram(bin(present)));
    auto runner = makeRunner();
    QSignalSpy runned(runner.get(), &Pr::ProjectRunner::projectRunned);

    Pr::RunSettings settings;
    settings.debug = debug;
    const Pr::RunResult result = runner->runProject(project.id, project, settings, {});
    const auto* mismatch = payloadAs<Pr::ConfigurationMismatchPayload>(result);
    QVERIFY2(mismatch, "no configuration mismatch");
    QCOMPARE(mismatch->path, bin(missing));
    QCOMPARE(mismatch->otherPath, bin(present));
    QCOMPARE(mismatch->debug, debug);
    // The signal reports a successful start, so a failed one must leave the count at zero.
    QCOMPARE(runned.count(), 0);
}

// With neither configuration built there is no counterpart to offer, so the plain error is
// expected. Its path is the release binary, because no run settings were given.
void tst_ProjectRunner::missingBinariesStayApplicationNotFound()
{
    const Pr::Project project = addProject(Pr::AppApi::Cpp_CMake);
    auto runner = makeRunner();
    const Pr::RunResult result = runner->runProject(project.id, project, std::nullopt, {});
    const auto* missing = payloadAs<Pr::ApplicationNotFoundPayload>(result);
    QVERIFY2(missing, "a missing binary gave another payload");
    QCOMPARE(missing->path, bin(QStringLiteral("Fixture_x64")));
}

void tst_ProjectRunner::customApplicationNotFound_data()
{
    QTest::addColumn<bool>("debug");
    QTest::newRow("release") << false;
    QTest::newRow("debug") << true;
}

// A custom program has an error of its own, even though usable project binaries lie in the same
// folder.
void tst_ProjectRunner::customApplicationNotFound()
{
    QFETCH(bool, debug);
    const Pr::Project project = addProject(Pr::AppApi::Cpp_CMake);
    // Both configurations are built: only the custom program is missing.
    QVERIFY(FixtureSdk::writeStandInProgram(bin(QStringLiteral("Fixture_x64"))));
    QVERIFY(FixtureSdk::writeStandInProgram(bin(QStringLiteral("Fixture_x64d"))));
    auto runner = makeRunner();

    Pr::RunSettings settings;
    settings.app = Pr::RunSettings::AppType::Custom;
    // The name is used as written: the debug row expects my_launcher too, without a d at the end.
    settings.filename = QStringLiteral("my_launcher");
    settings.debug = debug;
    const Pr::RunResult result = runner->runProject(project.id, project, settings, {});
    const auto* custom = payloadAs<Pr::CustomApplicationNotFoundPayload>(result);
    QVERIFY2(custom, "a missing custom program gave another payload");
    QCOMPARE(custom->application, QStringLiteral("my_launcher"));
    QCOMPARE(custom->path, bin(QStringLiteral("my_launcher")));
}

void tst_ProjectRunner::customApplicationRuns()
{
    const Pr::Project project = addProject(Pr::AppApi::Cpp_CMake);
    QVERIFY(FixtureSdk::writeStandInProgram(bin(QStringLiteral("my_launcher"))));
    // Writing a file is a short way to create the libs folder, which is then named below as an
    // extra search folder.
    QVERIFY(writeFile(projectFolder() + QStringLiteral("/libs/.keep")));
    auto runner = makeRunner();

    Pr::RunSettings settings;
    settings.app = Pr::RunSettings::AppType::Custom;
    settings.filename = QStringLiteral("my_launcher");
    // Given relative to the project folder: "libs" has to appear in the child's PATH as the full
    // path of Fixture/libs.
    settings.rpath = QStringList { QStringLiteral("libs") };
    const QString record = nextRecord();
    QVERIFY(runner->runProject(project.id, project, settings, {}));
    const std::optional<StandInRecord> started = waitForRecord(record);
    QVERIFY(started);
    QCOMPARE(started->program, bin(QStringLiteral("my_launcher")));
    QVERIFY2(
        started->path.split(QLatin1Char(':')).contains(projectFolder() + QStringLiteral("/libs")),
        qPrintable(started->path));
}

// The file exists, so the search for the binary succeeds and the failure comes from the start
// itself. That separates this error from the not-found ones.
void tst_ProjectRunner::launchFailedWithoutExecBit()
{
    const Pr::Project project = addProject(Pr::AppApi::Cpp_CMake);
    // Even for root, exec needs one execute bit.
    QVERIFY(FixtureSdk::writeStandInProgram(bin(QStringLiteral("Fixture_x64")), false));
    auto runner = makeRunner();
    QSignalSpy runned(runner.get(), &Pr::ProjectRunner::projectRunned);

    const Pr::RunResult result = runner->runProject(project.id, project, std::nullopt, {});
    const auto* failed = payloadAs<Pr::LaunchFailedPayload>(result);
    QVERIFY2(failed, "a program that cannot be executed gave another payload");
    QCOMPARE(failed->path, bin(QStringLiteral("Fixture_x64")));
    QVERIFY2(!failed->error.isEmpty(), "the process error text is missing");
    // The system's reason, not Qt's "Unknown error" of a detached start.
    QVERIFY2(failed->error.contains(QString::fromLocal8Bit(std::strerror(EACCES))),
             qPrintable(failed->error));
    QCOMPARE(runned.count(), 0);
}

// Checks the text that explains a failed start. The third argument is the generic text such a
// start comes with; where the system's own reason can be found, that reason is expected in its
// place.
void tst_ProjectRunner::startFailureReasonsAreTheSystems()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString missing = bin(QStringLiteral("missing_program"));
    QCOMPARE(Pr::Private::startFailureReason(missing, environment, QStringLiteral("Unknown error")),
             missing + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(ENOENT)));
    // A folder normally has execute permission, so a test of that bit alone would not explain why
    // it cannot be run. The expected reason is that it is a directory.
    QVERIFY(QDir().mkpath(bin(QStringLiteral("a_folder"))));
    QCOMPARE(Pr::Private::startFailureReason(bin(QStringLiteral("a_folder")), environment,
                                             QStringLiteral("Unknown error")),
             bin(QStringLiteral("a_folder")) + QStringLiteral(": ")
                 + QString::fromLocal8Bit(std::strerror(EISDIR)));
    // A name without a folder is looked up in PATH, so the environment is cut down to one folder
    // that does not hold the tool.
    QProcessEnvironment empty;
    empty.insert(QStringLiteral("PATH"), bin(QString()));
    QVERIFY(Pr::Private::startFailureReason(QStringLiteral("no_such_tool"), empty, QString())
                .contains(QLatin1String("not found in any folder of PATH")));
    // A start that really fails through the detached path gives the same reason.
    const auto started = Pr::Private::startDetached(missing, {}, bin(QString()), environment);
    QVERIFY(!started);
    QVERIFY2(started.error().contains(QString::fromLocal8Bit(std::strerror(ENOENT))),
             qPrintable(started.error()));
}

// The user's fullscreen choice is turned on first, so the 0 in the arguments shows that the editor
// overrides it and does not merely inherit a default. The editor reports its start through the
// same signal as the project.
void tst_ProjectRunner::editorStartsWindowed()
{
    appSettings_.video.fullscreen = true;
    const Pr::Project project = addProject(Pr::AppApi::Cpp_CMake);
    QVERIFY(FixtureSdk::writeStandInProgram(bin(QStringLiteral("Editor_x64"))));
    auto runner = makeRunner();
    QSignalSpy runned(runner.get(), &Pr::ProjectRunner::projectRunned);

    const QString record = nextRecord();
    QVERIFY(runner->runEditor(project.id, project, std::nullopt, QStringLiteral("level_two")));
    QCOMPARE(runned.count(), 1);
    const std::optional<StandInRecord> started = waitForRecord(record);
    QVERIFY(started);
    QCOMPARE(started->program, bin(QStringLiteral("Editor_x64")));
    const int option = started->arguments.indexOf(QStringLiteral("-main_window_fullscreen"));
    QVERIFY2(option >= 0 && option + 1 < started->arguments.size(), "no fullscreen option");
    // The value travels as text, so it is compared with the string "0".
    QCOMPARE(started->arguments.at(option + 1), QStringLiteral("0"));
    QVERIFY(consoleCommands(started->arguments).contains(QStringLiteral("world_load level_two")));
}

// Asks for the debug editor while none is built. The expected path therefore ends in Editor_x64d,
// and the payload type differs from that of a missing project binary.
void tst_ProjectRunner::editorNotFound()
{
    const Pr::Project project = addProject(Pr::AppApi::Cpp_CMake);
    auto runner = makeRunner();
    QSignalSpy runned(runner.get(), &Pr::ProjectRunner::projectRunned);
    Pr::EditSettings settings;
    settings.debug = true;
    const Pr::RunResult result = runner->runEditor(project.id, project, settings, {});
    const auto* missing = payloadAs<Pr::EditorNotFoundPayload>(result);
    QVERIFY2(missing, "a missing editor gave another payload");
    QCOMPARE(missing->path, bin(QStringLiteral("Editor_x64d")));
    QCOMPARE(runned.count(), 0);
}

// The editor follows the same mismatch rule as the project: debug is asked, release is there, and
// the error names both.
void tst_ProjectRunner::editorConfigurationMismatch()
{
    const Pr::Project project = addProject(Pr::AppApi::Cpp_CMake);
    QVERIFY(FixtureSdk::writeStandInProgram(bin(QStringLiteral("Editor_x64"))));
    auto runner = makeRunner();
    Pr::EditSettings settings;
    settings.debug = true;
    const Pr::RunResult result = runner->runEditor(project.id, project, settings, {});
    const auto* mismatch = payloadAs<Pr::ConfigurationMismatchPayload>(result);
    QVERIFY2(mismatch, "no configuration mismatch for the editor");
    QCOMPARE(mismatch->path, bin(QStringLiteral("Editor_x64d")));
    QCOMPARE(mismatch->otherPath, bin(QStringLiteral("Editor_x64")));
    QCOMPARE(mismatch->debug, true);
}

// One project is registered, but another id is asked for, so the lookup has to fail by id and not
// because the list is empty. The valid project passed beside it must not be used instead.
void tst_ProjectRunner::unknownProject()
{
    const Pr::Project project = addProject(Pr::AppApi::Cpp_CMake);
    auto runner = makeRunner();
    QSignalSpy runned(runner.get(), &Pr::ProjectRunner::projectRunned);
    {
        // Collects the soft assertions raised inside this block, so they can be compared here. Two
        // calls are expected to raise the same condition once each.
        TestSupport::SoftAssertSpy asserts;
        QCOMPARE(errorType(runner->runProject(QStringLiteral("nope"), project, {}, {})),
                 RunErrorType::UnknownError);
        QCOMPARE(errorType(runner->runEditor(QStringLiteral("nope"), project, {}, {})),
                 RunErrorType::UnknownError);
        QCOMPARE(asserts.conditions(),
                 (QStringList { QStringLiteral("path"), QStringLiteral("path") }));
    }
    // Starting an IDE returns nothing, so its failure shows through what does not happen: no
    // signal, no association query, no file opened. Both the custom and the default route are
    // tried.
    Pr::IdeSettings custom;
    custom.tool = Pr::IdeSettings::Tool::Custom;
    custom.appName = path(QStringLiteral("tools/code"));
    runner->runIde(QStringLiteral("nope"), project, custom);
    runner->runIde(QStringLiteral("nope"), project, std::nullopt);
    QCOMPARE(runned.count(), 0);
    QVERIFY(associations_.opened.isEmpty());
    QVERIFY(associations_.queries.isEmpty());
}

// Starts a demo from its launch parameters, without the project runner. The demo names demo_app,
// and the program expected on disk is demo_app_x64.
void tst_ProjectRunner::demoCustomApplicationUnderItsName()
{
    FixtureSdk::DemoFolderOptions options;
    options.customApp = QStringLiteral("demo_app");
    options.envPaths = QStringList { QStringLiteral("libs") };
    const std::optional<Pr::Demo> demo = FixtureSdk::buildDemoFolder(path("demo"), options);
    QVERIFY(demo);
    const Pr::LaunchParameters parameters = Pr::demoRunParameters(*demo, sdk_);
    QCOMPARE(parameters.program, QStringLiteral("demo_app_x64"));
    // Written where the parameters point, while the record below is compared with a path spelled
    // out by hand. A wrong bin folder would therefore still be noticed.
    QVERIFY(FixtureSdk::writeStandInProgram(Fs::join(parameters.binPath, parameters.program)));

    const QString record = nextRecord();
    QVERIFY(Pr::startApplication(parameters, fs_.get()));
    const std::optional<StandInRecord> started = waitForRecord(record);
    QVERIFY(started);
    QCOMPARE(started->program, path("demo/bin/demo_app_x64"));
    QCOMPARE(started->workingDirectory, QDir(path("demo/bin")).canonicalPath());
    // Fixes the order of the search path: the SDK's bin folder first, then the demo's own libs
    // folder, given relative to the demo, then the rest.
    QVERIFY2(started->path.startsWith(sdk_.path + QStringLiteral("/bin:") + path("demo/libs")
                                      + QLatin1Char(':')),
             qPrintable(started->path));
}

// A C++ sample is named after its project with no _x64 added, and lies in its own folder below the
// SDK.
void tst_ProjectRunner::cppSampleUnderItsName()
{
    Pr::Sample sample;
    sample.type = Pr::Sample::Type::Cpp;
    sample.path = QStringLiteral("samples/cpp/hello");
    sample.project = QStringLiteral("hello");
    const Pr::LaunchParameters parameters = Pr::sampleRunParameters(sample, sdk_);
    const QString program = sdk_.path + QStringLiteral("/samples/cpp/hello/hello");
    QVERIFY(FixtureSdk::writeStandInProgram(program));

    const QString record = nextRecord();
    QVERIFY(Pr::startApplication(parameters, fs_.get()));
    const std::optional<StandInRecord> started = waitForRecord(record);
    QVERIFY(started);
    QCOMPARE(started->program, program);
    // For a file, canonicalPath() gives the real path of the folder that holds it, which is where
    // the sample has to run.
    QCOMPARE(started->workingDirectory, QFileInfo(program).canonicalPath());
}

// A C# sample is run from its project file: hello.exe turns into hello.csproj, and the dotnet tool
// found on PATH gets "run" and that file in front of the engine's options.
void tst_ProjectRunner::csharpSampleThroughDotnet()
{
    Pr::Sample sample;
    sample.type = Pr::Sample::Type::CSharp;
    sample.path = QStringLiteral("samples/csharp/hello");
    sample.project = QStringLiteral("hello.exe");
    const Pr::LaunchParameters parameters = Pr::sampleRunParameters(sample, sdk_);
    const QString project = sdk_.path + QStringLiteral("/samples/csharp/hello/hello.csproj");
    QVERIFY(writeFile(project));

    const QString record = nextRecord();
    QVERIFY(Pr::startApplication(parameters, fs_.get()));
    const std::optional<StandInRecord> started = waitForRecord(record);
    QVERIFY(started);
    QCOMPARE(started->program, tools_ + QStringLiteral("/dotnet"));
    QCOMPARE(started->arguments.mid(0, 2), (QStringList { QStringLiteral("run"), project }));
    // Compared with the command line builder itself, so this test checks that the options are
    // passed on whole and in order, not what they are.
    QCOMPARE(started->arguments.mid(2), Pr::buildCommandLine(parameters));
    QCOMPARE(started->workingDirectory, QFileInfo(project).canonicalPath());
}

void tst_ProjectRunner::dotnetNotFound()
{
    // The folder is not created, so no tool can be found there. cleanup() puts the original PATH
    // back.
    qputenv("PATH", QFile::encodeName(path(QStringLiteral("empty"))));
    Pr::Sample sample;
    sample.type = Pr::Sample::Type::CSharp;
    sample.path = QStringLiteral("samples/csharp/hello");
    sample.project = QStringLiteral("hello.exe");
    // The project file exists, which leaves the missing dotnet tool as the reason for the error.
    QVERIFY(writeFile(sdk_.path + QStringLiteral("/samples/csharp/hello/hello.csproj")));
    const Pr::RunResult result
        = Pr::startApplication(Pr::sampleRunParameters(sample, sdk_), fs_.get());
    QCOMPARE(errorType(result), RunErrorType::DotnetNotFound);
}

void tst_ProjectRunner::dotnetAppHostStartsDirectly()
{
    // A .NET program that is not an assembly runs on its own, kind or not.
    Pr::LaunchParameters parameters;
    parameters.binPath = path(QStringLiteral("app"));
    parameters.program = QStringLiteral("host");
    parameters.appKind = Pr::LaunchParameters::AppKind::DotNet;
    QVERIFY(FixtureSdk::writeStandInProgram(path(QStringLiteral("app/host"))));
    const QString record = nextRecord();
    QVERIFY(Pr::startApplication(parameters, fs_.get()));
    const std::optional<StandInRecord> started = waitForRecord(record);
    QVERIFY(started);
    QCOMPARE(started->program, path(QStringLiteral("app/host")));
}

// Traces the argument template: splitting gives five arguments, the quotes around the first folder
// vanish, $(Folder) is replaced both alone and inside "$(Folder)/extra", and $(File) becomes the
// project's CMakeLists.txt.
void tst_ProjectRunner::customIdeReplacesEveryPlaceholder()
{
    const Pr::Project project = addProject(Pr::AppApi::Cpp_CMake);
    auto runner = makeRunner();
    QSignalSpy runned(runner.get(), &Pr::ProjectRunner::projectRunned);

    // The space in the name checks that the tool's path is taken as one program and not split like
    // the argument text.
    const QString tool = path(QStringLiteral("ide/my ide"));
    QVERIFY(FixtureSdk::writeStandInProgram(tool));
    Pr::IdeSettings settings;
    settings.tool = Pr::IdeSettings::Tool::Custom;
    settings.appName = tool;
    settings.args = QStringLiteral("--root \"$(Folder)\" -f $(File) $(Folder)/extra");
    const QString record = nextRecord();
    runner->runIde(project.id, project, settings);
    // A custom tool counts as a started project and emits the signal, unlike the default route in
    // defaultIde().
    QCOMPARE(runned.count(), 1);

    const std::optional<StandInRecord> started = waitForRecord(record);
    QVERIFY(started);
    const QString file = projectFolder() + QStringLiteral("/source/CMakeLists.txt");
    QCOMPARE(started->arguments,
             (QStringList { QStringLiteral("--root"), projectFolder(), QStringLiteral("-f"), file,
                            projectFolder() + QStringLiteral("/extra") }));
    QCOMPARE(started->workingDirectory, QDir(projectFolder()).canonicalPath());
    QVERIFY(associations_.opened.isEmpty());
}

// Each row gives the project kind, the system's answer and whether the code tool can be found,
// then the expected outcome. For csproj files alone the association is asked first, and another
// program there wins over VS Code.
void tst_ProjectRunner::defaultIde_data()
{
    QTest::addColumn<Pr::AppApi>("api");
    QTest::addColumn<bool>("custom"); // IDE settings with the Default tool, else none
    QTest::addColumn<QString>("association"); // null: the query fails
    QTest::addColumn<bool>("codeOnPath");
    QTest::addColumn<bool>("vsCodeStarts");
    QTest::addColumn<QStringList>("queries");

    const QString none;
    // An association with another program is set on purpose: were it consulted for CMake, VS Code
    // would not start.
    QTest::newRow("CMakeLists.txt, never asked")
        << Pr::AppApi::Cpp_CMake << false << "rider.desktop" << true << true << QStringList();
    QTest::newRow("Makefile, default tool")
        << Pr::AppApi::Cpp_GnuMake << true << none << true << true << QStringList();
    QTest::newRow("csproj without association")
        << Pr::AppApi::Cs_Dnc << false << none << true << true << QStringList { ".csproj" };
    QTest::newRow("csproj with another program") << Pr::AppApi::Cs_Dnc << false << "rider.desktop"
                                                 << true << false << QStringList { ".csproj" };
    QTest::newRow("csproj with VS Code itself") << Pr::AppApi::Cs_Dnc << false << "code-oss.desktop"
                                                << true << true << QStringList { ".csproj" };
    // Without the tool the file goes to the system handler, again without a query.
    QTest::newRow("no VS Code on PATH")
        << Pr::AppApi::Cpp_CMake << false << none << false << false << QStringList();
}

// Runs the default choice and checks both ends of it: either VS Code starts and nothing is handed
// to the system, or the file is handed over and no record appears.
void tst_ProjectRunner::defaultIde()
{
    QFETCH(Pr::AppApi, api);
    QFETCH(bool, custom);
    QFETCH(QString, association);
    QFETCH(bool, codeOnPath);
    QFETCH(bool, vsCodeStarts);
    QFETCH(QStringList, queries);
    // Null and empty strings differ here: a null one leaves the answer unset, which the fake
    // reports as a failed query.
    if (!association.isNull())
        associations_.program = association;
    if (!codeOnPath)
        qputenv("PATH", QFile::encodeName(path(QStringLiteral("empty"))));
    const Pr::Project project = addProject(api);
    auto runner = makeRunner();
    QSignalSpy runned(runner.get(), &Pr::ProjectRunner::projectRunned);

    std::optional<Pr::IdeSettings> settings;
    if (custom)
        settings = Pr::IdeSettings();
    // Taken from the project's own rule, so this test concerns who opens the file and not which
    // file it is.
    const QString file = Pr::ideProjectFile(project, projectFolder());
    const QString record = nextRecord();
    runner->runIde(project.id, project, settings);

    QCOMPARE(associations_.queries, queries);
    QCOMPARE(runned.count(), 0);
    if (vsCodeStarts) {
        QVERIFY(associations_.opened.isEmpty());
        const std::optional<StandInRecord> started = waitForRecord(record);
        QVERIFY2(started, "VS Code did not start");
        QCOMPARE(started->program, tools_ + QStringLiteral("/code"));
        // VS Code gets the folder as well as the file, in that order.
        QCOMPARE(started->arguments, (QStringList { projectFolder(), file }));
    } else {
        QCOMPARE(associations_.opened, QStringList { file });
        QVERIFY2(!QFileInfo::exists(record), "VS Code started as well");
    }
}

void tst_ProjectRunner::findVsCode_data()
{
    QTest::addColumn<Utils::OsType>("os");
    QTest::addColumn<QString>("pathList"); // folders below the work folder; "." stays empty
    QTest::addColumn<QString>("pathExt"); // null: unset
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("found");

    const QString unset;
    // The folder order outranks the names: a/vscode is found although b holds plain code.
    QTest::newRow("first folder wins")
        << Utils::Linux << "a:b" << unset << QStringList { "a/vscode", "b/code" } << "a/vscode";
    QTest::newRow("name order inside a folder")
        << Utils::Linux << "a" << unset << QStringList { "a/code-oss", "a/code" } << "a/code";
    // "::b" splits into two empty entries and b. They must not stop the search before it reaches
    // b.
    QTest::newRow("empty entries kept")
        << Utils::Linux << "::b" << unset << QStringList { "b/visual-studio-code-oss" }
        << "b/visual-studio-code-oss";
    QTest::newRow("PATHEXT suffixes")
        << Utils::Win << "a;b"
        << ".EXE;.CMD" << QStringList { "b/code.CMD" } << "b/code.CMD";
    // With PATHEXT set to .EXE, a file named just code is no program for Windows, so nothing is
    // found.
    QTest::newRow("PATHEXT without empty suffix")
        << Utils::Win << "a"
        << ".EXE" << QStringList { "a/code" } << QString();
    QTest::newRow("none") << Utils::Linux << "a:b" << unset << QStringList { "a/codium" }
                          << QString();
}

// Builds an environment by hand, so both systems' lookup rules can be checked on one machine with
// ordinary files.
void tst_ProjectRunner::findVsCode()
{
    QFETCH(Utils::OsType, os);
    QFETCH(QString, pathList);
    QFETCH(QString, pathExt);
    QFETCH(QStringList, files);
    QFETCH(QString, found);
    for (const QString& file : files)
        QVERIFY(writeFile(path(file)));
    // Chosen by the system under test, not the one the test runs on.
    const QChar separator = os == Utils::Win ? QLatin1Char(';') : QLatin1Char(':');
    QStringList folders = pathList.split(separator);
    for (QString& folder : folders) {
        // An empty entry is left alone, since giving it the work folder's path would remove the
        // case the row is about.
        if (!folder.isEmpty())
            folder = path(folder);
    }
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), folders.join(separator));
    // Leaving the variable out and setting it to an empty text are different inputs; null selects
    // the first.
    if (!pathExt.isNull())
        environment.insert(QStringLiteral("PATHEXT"), pathExt);

    const std::optional<QString> result = Pr::Private::findVsCode(environment, os);
    if (found.isEmpty())
        QVERIFY2(!result, qPrintable(result.value_or(QString())));
    else
        QCOMPARE(result.value_or(QString()), path(found));
}

// A row counts as an association when the tool succeeds, prints a name and the extension has a
// known type. The other rows take away one of these conditions each.
void tst_ProjectRunner::vsCodeAssociation_data()
{
    QTest::addColumn<QString>("script"); // the xdg-mime stand-in's body; null: none on PATH
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("program"); // null: no association

    const QString none;
    QTest::newRow("desktop entry") << "echo rider.desktop"
                                   << ".txt"
                                   << "rider.desktop";
    QTest::newRow("query fails") << "exit 3"
                                 << ".txt" << none;
    QTest::newRow("nothing set") << "exit 0"
                                 << ".txt" << none;
    QTest::newRow("no xdg-mime") << none << ".txt" << none;
    // The script would answer, so the missing result has to come from the unknown file type.
    QTest::newRow("unknown extension") << "echo rider.desktop"
                                       << ".nosuchtype42" << none;
}

// The desktop's own query, with a stand-in of xdg-mime.
void tst_ProjectRunner::vsCodeAssociation()
{
    QFETCH(QString, script);
    QFETCH(QString, extension);
    QFETCH(QString, program);
    if (!script.isNull()) {
        // The interpreter has an absolute path, and echo and exit are built into the shell, so the
        // script works although PATH holds nothing but the tools folder.
        const QByteArray bytes = "#!/bin/sh\n" + script.toUtf8() + "\n";
        const QString xdgMime = tools_ + QStringLiteral("/xdg-mime");
        QVERIFY(writeFile(xdgMime, bytes));
        // A newly written file is not executable, so the permission is added to let the lookup and
        // the start accept it.
        QVERIFY(QFile::setPermissions(xdgMime,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                          | QFile::ExeGroup | QFile::ExeOther));
    }
    // The real implementation is used here, not the recording one, because its query is what is
    // being tested.
    Pr::SystemFileAssociations associations;
    const std::optional<QString> result = associations.associatedProgram(extension);
    if (program.isNull())
        QVERIFY2(!result, qPrintable(result.value_or(QString())));
    else
        QCOMPARE(result.value_or(QString()), program);
    // None of the programs in the table is VS Code, so "associated with another" is true exactly
    // when there is an association. A failed query must give false.
    QCOMPARE(Pr::Private::isAssociatedWithOtherThanVsCode(associations, extension),
             !program.isNull());
}

// The rows state the order of preference for C++ samples: the two vcxproj forms, then
// CMakeLists.txt, then the pro file, then the Makefile. The error column is read only where no
// file is expected.
void tst_ProjectRunner::sampleIdeProjectFile_data()
{
    QTest::addColumn<Pr::Sample::Type>("type");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("found"); // empty: the error below
    QTest::addColumn<Pr::Error>("error");

    using T = Pr::Sample::Type;
    QTest::newRow("vs2015 before CMake")
        << T::Cpp << QStringList { "hello_vs2015.vcxproj", "CMakeLists.txt" }
        << "hello_vs2015.vcxproj" << Pr::Error::ReadFailed;
    QTest::newRow("vcxproj before CMake")
        << T::Cpp << QStringList { "CMakeLists.txt", "hello.vcxproj" } << "hello.vcxproj"
        << Pr::Error::ReadFailed;
    // The less preferred file is written first, so picking whichever was created first would fail
    // this row.
    QTest::newRow("CMake before pro") << T::Cpp << QStringList { "hello.pro", "CMakeLists.txt" }
                                      << "CMakeLists.txt" << Pr::Error::ReadFailed;
    QTest::newRow("pro before Makefile") << T::Cpp << QStringList { "Makefile", "hello.pro" }
                                         << "hello.pro" << Pr::Error::ReadFailed;
    QTest::newRow("Makefile") << T::Cpp << QStringList { "Makefile" } << "Makefile"
                              << Pr::Error::ReadFailed;
    QTest::newRow("cpp without project")
        << T::Cpp << QStringList { "main.cpp" } << QString() << Pr::Error::ReadFailed;
    QTest::newRow("csharp") << T::CSharp << QStringList { "hello.csproj" } << "hello.csproj"
                            << Pr::Error::ReadFailed;
    QTest::newRow("csharp without project")
        << T::CSharp << QStringList() << QString() << Pr::Error::ReadFailed;
    // A CMakeLists.txt is present, yet the answer is that the type is not supported: the type is
    // decided before any file counts.
    QTest::newRow("script") << T::Script << QStringList { "CMakeLists.txt" } << QString()
                            << Pr::Error::Unsupported;
}

// Places the listed files in one sample folder below the SDK and asks which of them an IDE should
// open.
void tst_ProjectRunner::sampleIdeProjectFile()
{
    QFETCH(Pr::Sample::Type, type);
    QFETCH(QStringList, files);
    QFETCH(QString, found);
    QFETCH(Pr::Error, error);
    const QString folder = sdk_.path + QStringLiteral("/samples/one");
    for (const QString& file : files)
        QVERIFY(writeFile(folder + QLatin1Char('/') + file));
    Pr::Sample sample;
    sample.type = type;
    sample.path = QStringLiteral("samples/one");
    // A C# sample names its built program, so hello.exe has to lead to hello.csproj; a C++ sample
    // has the bare name.
    sample.project
        = type == Pr::Sample::Type::CSharp ? QStringLiteral("hello.exe") : QStringLiteral("hello");

    const tl::expected<QString, Pr::Error> result = Pr::sampleIdeProjectFile(sample, sdk_);
    if (found.isEmpty()) {
        // Should a file be found against expectation, its path is printed as the failure message.
        QVERIFY2(!result, qPrintable(result.value_or(QString())));
        QCOMPARE(result.error(), error);
    } else {
        QCOMPARE(result.value_or(QString()), folder + QLatin1Char('/') + found);
    }
}

// Supplies main() with an application object, which the waits and signals need. The moc output is
// included after it because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_MAIN(tst_ProjectRunner)
#include "tst_projectrunner.moc"

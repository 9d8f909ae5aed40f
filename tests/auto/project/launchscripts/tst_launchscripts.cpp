#include "fixtureprograms.h"
#include "fixturesdk.h"
#include "project/core/filelist.h"
#include "project/core/types.h"
#include "project/launchbuilders.h"
#include "project/launchparameters.h"
#include "project/private/planners/launchscripts.h"
#include "project/private/steps/projectprocessingtask.h"
#include "project/rules.h"
#include "project/sdkmeta.h"
#include "recordingsteps.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/workspace.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using Pr::Private::joinCommandLine;

namespace {

// Script templates as an SDK for Linux ships them: the project name quoted, since it may hold
// blanks, the command line left to the builder.
const char* const RunTemplate = "#!/bin/sh\n"
                                "# $(RUNNER)\n"
                                "cd \"$(dirname \"$0\")/bin\" || exit 1\n"
                                "exec \"./$(PROJECT_NAME)$(DOUBLE)_$(ARCH)%1$(EXT)\" "
                                "$(COMMAND_LINE)\n";

// Fills %1 alone, which puts the suffix between the architecture and the extension: "d" gives
// "_$(ARCH)d$(EXT)", "" gives "_$(ARCH)$(EXT)". The $(...) placeholders pass through untouched for
// addLaunchScripts to fill.
QByteArray runTemplate(const char* debugSuffix)
{
    return QString::fromLatin1(RunTemplate).arg(QLatin1String(debugSuffix)).toUtf8();
}

} // namespace

// Qt Test calls init() and cleanup() around each test function, and around each row of a
// data-driven one. The _data functions run before init(), so they must not call path() or anything
// else that uses the workspace.
class tst_LaunchScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void joinsForTheShell_data();
    void joinsForTheShell();
    void joinsForCmd_data();
    void joinsForCmd();
    void shellLineGivesTheArgumentsBack_data();
    void shellLineGivesTheArgumentsBack();

    void scriptsRunTheProjectWithItsCommandLine();
    void windowsScriptsTakeTheWindowsNames();
    void missingVideoSettingsAddNoVideoOptions();

    void initialRunSettings_data();
    void initialRunSettings();
    void igTemplateStartsWithItsPlugins();

private:
    // Dereferences work_, so it may be called only between init() and cleanup().
    QString path(const QString& relative) const { return work_->path(relative); }
    Pr::Sdk fixtureSdk(quint16 internalVersion);
    Pr::Config config(Utils::OsType os) const;

    // Lives as long as the test object, so the isolated home outlasts the individual workspaces.
    QTemporaryDir home_;
    // Null until init() and again after cleanup(); a fresh one per test keeps files from one test
    // out of the next.
    std::unique_ptr<TestSupport::Workspace> work_;
};

void tst_LaunchScripts::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
}

void tst_LaunchScripts::init()
{
    work_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("launchscripts"));
    QVERIFY(work_->work.isValid());
    // config() names this directory as the project path, and the tests put or expect their scripts
    // in it.
    QVERIFY(QDir().mkpath(path("Car")));
}

void tst_LaunchScripts::cleanup()
{
    work_.reset();
}

// Builds an SDK in the workspace and adds the Linux script templates to it. On failure it returns
// a default Sdk, which a caller can detect by its empty path; QVERIFY is no option here because it
// leaves with a plain return, and this function has a result.
Pr::Sdk tst_LaunchScripts::fixtureSdk(quint16 internalVersion)
{
    FixtureSdk::Options options;
    options.internalVersion = internalVersion;
    options.engineLibraries = true;
    const std::optional<Pr::Sdk> sdk = FixtureSdk::build(path("sdk"), options);
    if (!sdk)
        return {};
    const QString folder = Pr::Private::projectUtilsPath(*sdk);
    TestSupport::writeFile(folder + QStringLiteral("/launch_release.sh"), runTemplate(""));
    TestSupport::writeFile(folder + QStringLiteral("/launch_debug.sh"), runTemplate("d"));
    // The comment line in this template makes the filled name and precision visible in the
    // generated file, as "# Car_double". Its exec line is never run by the tests, only parsed.
    TestSupport::writeFile(folder + QStringLiteral("/launch_editor_app.sh"),
                           "#!/bin/sh\n# $(PROJECT_NAME)$(DOUBLE)\nexec editor $(COMMAND_LINE)\n");
    // The templates need the execute bit because the generated scripts are later required to be
    // executable, and the run scripts are started directly rather than through sh.
    for (const char* name : { "launch_release.sh", "launch_debug.sh", "launch_editor_app.sh" })
        QFile::setPermissions(folder + QLatin1Char('/') + QLatin1String(name),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                  | QFile::ReadGroup | QFile::ExeGroup);
    return *sdk;
}

// The common project of the script tests. Double precision makes "_double" appear in file names,
// and the blank in the starting world forces the command line to be quoted. The video settings are
// optional, and one test removes them.
Pr::Config tst_LaunchScripts::config(Utils::OsType os) const
{
    Pr::Config c;
    c.name = QStringLiteral("Car");
    c.path = path("Car");
    c.precision = Pr::Precision::Double;
    c.appApi = Pr::AppApi::Cpp_CMake;
    c.os = os;
    c.defaultWorld = QStringLiteral("Car");
    c.startingWorld = QStringLiteral("big world");
    Pr::VideoSettings video;
    video.resolutionPreset = Pr::ResolutionPreset::_1024x576;
    c.videoSettings = video;
    return c;
}

void tst_LaunchScripts::joinsForTheShell_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("line");

    // None of these characters is special to sh in these positions, so the words must come out
    // without quotes.
    QTest::newRow("plain words stay") << QStringList { "-data_path", "../", "-x=1,2", "a@b%c+d:e" }
                                      << QByteArray("-data_path ../ -x=1,2 a@b%c+d:e");
    QTest::newRow("a space") << QStringList { "-console_command", "world_load \"my world\"" }
                             << QByteArray("-console_command 'world_load \"my world\"'");
    QTest::newRow("x & y") << QStringList { "x & y" } << QByteArray("'x & y'");
    // A percent sign means nothing to sh and stays bare. A dollar sign or a backtick would start
    // an expansion, which single quotes prevent.
    QTest::newRow("variables are text")
        << QStringList { "%PATH%", "$HOME", "`id`" } << QByteArray("%PATH% '$HOME' '`id`'");
    // Without the quotes the shell would see two words instead of three, and the later arguments
    // would move up by one.
    QTest::newRow("an empty argument") << QStringList { "a", "", "b" } << QByteArray("a '' b");
    // Nothing can be escaped inside single quotes, so the quoting is closed, an escaped quote is
    // added, and quoting is opened again: 'it' then \' then 's'.
    QTest::newRow("a single quote") << QStringList { "it's" } << QByteArray("'it'\\''s'");
    QTest::newRow("a quote without a space") << QStringList { "a\"b" } << QByteArray("'a\"b'");
    QTest::newRow("non-ASCII letters") << QStringList { "Wörld" } << QByteArray("'Wörld'");
}

void tst_LaunchScripts::joinsForTheShell()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, line);
    QCOMPARE(joinCommandLine(arguments, Utils::Linux), line);
}

void tst_LaunchScripts::joinsForCmd_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("plain words stay")
        << QStringList { "-data_path", "../" } << QByteArray("-data_path ../");
    // The blank makes the whole argument go into double quotes, so the quotes it already contains
    // get a backslash to keep them from ending it early.
    QTest::newRow("a space") << QStringList { "-console_command", "world_load \"my world\"" }
                             << QByteArray("-console_command \"world_load \\\"my world\\\"\"");
    QTest::newRow("x & y, quoted") << QStringList { "x & y" } << QByteArray("\"x & y\"");
    // Outside quotes an ampersand separates commands, hence the caret. In the quoted row above it
    // is plain text and a caret would become part of the argument.
    QTest::newRow("x&y, bare") << QStringList { "x&y" } << QByteArray("x^&y");
    // In a batch file a doubled percent sign stands for a single one, so the program gets the text
    // %PATH% and not the variable's value.
    QTest::newRow("%PATH%") << QStringList { "%PATH%" } << QByteArray("%%PATH%%");
    QTest::newRow("an empty argument") << QStringList { "a", "", "b" } << QByteArray("a  b");
    QTest::newRow("a single quote") << QStringList { "it's" } << QByteArray("it's");
    QTest::newRow("a quote without a space") << QStringList { "a\"b" } << QByteArray("a\"b");
    // The quote in the first argument is still open when the second begins, so the interpreter
    // takes the pipe as text and no caret is added. The quoting state thus has to carry over from
    // one argument to the next.
    QTest::newRow("operators after a quote")
        << QStringList { "a\"b", "c|d" } << QByteArray("a\"b c|d");
    QTest::newRow("console commands joined with &&")
        << QStringList { "-console_command", "world_load x && render_x 1" }
        << QByteArray("-console_command \"world_load x && render_x 1\"");
}

void tst_LaunchScripts::joinsForCmd()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, line);
    QCOMPARE(joinCommandLine(arguments, Utils::Win), line);
}

void tst_LaunchScripts::shellLineGivesTheArgumentsBack_data()
{
    QTest::addColumn<QStringList>("arguments");
    // All arguments share one row, so comparing the whole list also reveals an argument that was
    // dropped, split at a blank, expanded as a pattern or merged with its neighbour.
    QTest::newRow("hostile") << QStringList { "a b", "",   "it's", "$(id)", "`id`",  "x;y",
                                              "*",   "\\", "\"",   "Wörld", "%PATH%" };
}

// Whatever an argument holds, the shell hands the program exactly that argument.
void tst_LaunchScripts::shellLineGivesTheArgumentsBack()
{
    QFETCH(QStringList, arguments);
    const QString program = path("standin");
    QVERIFY(FixtureSdk::writeStandInProgram(program));
    const QString record = path("record");
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(FixtureSdk::recordVariable()), record);
    shell.setProcessEnvironment(environment);
    // The word after the -c text becomes $0, so the program's path needs no quoting of its own.
    // The joined line is pasted into the text itself, which makes the shell parse it just as it
    // would in a script.
    shell.start(
        QStringLiteral("sh"),
        { QStringLiteral("-c"),
          QStringLiteral("\"$0\" ") + QString::fromUtf8(joinCommandLine(arguments, Utils::Linux)),
          program });
    QVERIFY(shell.waitForFinished(10000));
    QCOMPARE(shell.exitCode(), 0);
    const std::optional<FixtureSdk::StandInRecord> started = FixtureSdk::readStandInRecord(record);
    QVERIFY(started);
    QCOMPARE(started->arguments, arguments);
}

void tst_LaunchScripts::scriptsRunTheProjectWithItsCommandLine()
{
    const Pr::Sdk sdk = fixtureSdk(58);
    QVERIFY(!sdk.path.isEmpty());
    const Pr::Config car = config(Utils::Linux);

    Pr::Private::ProjectProcessingTask task(path("Car"), std::make_unique<Pr::FileList>(),
                                            work_->fs.get(), Utils::Linux, true);
    Pr::Private::addLaunchScripts(task, car, sdk, QSize(1920, 1080));
    // The spy must exist before run(), since the task may finish inside that call. In that case
    // count() is already above zero, and wait() would wait for a second signal until it timed out.
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    task.run();
    QVERIFY((finished.count() > 0 || finished.wait(60000)));
    QVERIFY(!task.report().failed);

    // The editor script is looked up by its new name; its template is called launch_editor_app.sh.
    for (const char* name : { "launch_release.sh", "launch_debug.sh", "launch_editor.sh" }) {
        const QString script = path("Car/") + QLatin1String(name);
        const QByteArray text = TestSupport::fileContents(script);
        QVERIFY2(!text.isEmpty(), name);
        // Matches upper-case placeholders such as $(ARCH) but not the shell's own $(dirname "$0"),
        // which has to remain in the run scripts.
        QVERIFY2(!QString::fromUtf8(text).contains(
                     QRegularExpression(QStringLiteral("\\$\\([A-Z_]+\\)"))),
                 "a placeholder was left");
        QVERIFY2(QFileInfo(script).isExecutable(), "the script lost its mode");
        QProcess check;
        // With -n the shell parses the script without executing it, so syntax can be checked
        // before any binary exists.
        check.start(QStringLiteral("sh"), QStringList { QStringLiteral("-n"), script });
        QVERIFY(check.waitForFinished(10000));
        QVERIFY2(check.exitCode() == 0, check.readAllStandardError().constData());
        QVERIFY(task.fileList()
                    ->filesWithTag(QStringLiteral("launcher_console"))
                    .contains(QString::fromLatin1(name)));
    }
    QVERIFY(!QFileInfo::exists(path("Car/launch_editor_app.sh")));
    QVERIFY(TestSupport::fileContents(path("Car/launch_editor.sh")).contains("# Car_double\n"));

    // Each run script starts the project's binary with the command line of its launch parameters.
    for (const bool debug : { false, true }) {
        const QString binary = path("Car/bin/")
            + Pr::Private::binaryName(QStringLiteral("Car"), car.precision, debug);
        QVERIFY(FixtureSdk::writeStandInProgram(binary));
        // Separate records keep the debug pass from succeeding on what the release pass left
        // behind.
        const QString record = path(debug ? "debug.record" : "release.record");
        QProcess script;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(FixtureSdk::recordVariable()), record);
        script.setProcessEnvironment(environment);
        script.start(path(debug ? "Car/launch_debug.sh" : "Car/launch_release.sh"), QStringList());
        QVERIFY(script.waitForFinished(10000));
        QCOMPARE(script.exitCode(), 0);
        const std::optional<FixtureSdk::StandInRecord> started
            = FixtureSdk::readStandInRecord(record);
        QVERIFY(started);

        // Rebuilds the expected arguments in the order parameters first, video settings second,
        // with the same screen size that was given to addLaunchScripts. They are compared after
        // the shell has removed the quoting.
        Pr::LaunchParameters expected = Pr::projectRunParameters(car, sdk, debug, Utils::Linux);
        Pr::applyVideoSettings(expected, sdk, *car.videoSettings, QSize(1920, 1080));
        QCOMPARE(started->arguments, Pr::buildCommandLine(expected));
        // The comparison above would also hold if both sides lacked the option, so its presence is
        // checked separately.
        QVERIFY2(started->arguments.contains(QStringLiteral("-console_command")),
                 "the starting world is not in the command line");
        // The script changes into bin before it starts the program. The canonical path is used
        // because a temporary directory may be reached through a symbolic link.
        QCOMPARE(started->workingDirectory, QFileInfo(path("Car/bin")).canonicalFilePath());
    }
}

void tst_LaunchScripts::windowsScriptsTakeTheWindowsNames()
{
    const Pr::Sdk sdk = fixtureSdk(58);
    const Pr::Config car = config(Utils::Win);
    // Recording the steps instead of performing them lets the Windows names be checked on any
    // platform, and without .bat templates in the fixture SDK.
    FixtureSdk::RecordingSteps steps(path("Car"));
    Pr::Private::addLaunchScripts(steps, car, sdk, QSize(1920, 1080));

    const QString templates = Pr::Private::projectUtilsPath(sdk);
    // Each entry reads step, source, target and tag. The order matters too: release, debug, then
    // the editor, whose target drops "_app".
    QCOMPARE(
        steps.callsOf(QStringLiteral("copyFile")),
        (QStringList {
            "copyFile|" + templates + "/launch_release.bat|launch_release.bat|launcher_console",
            "copyFile|" + templates + "/launch_debug.bat|launch_debug.bat|launcher_console",
            "copyFile|" + templates
                + "/launch_editor_app.bat|launch_editor.bat|launcher_console" }));
    QCOMPARE(int(steps.actions.size()), 3);

    // The actions fill what the copies put there.
    const QByteArray all = "$(RUNNER)|$(PROJECT_NAME)|$(DOUBLE)|$(ARCH)|$(EXT)|$(COMMAND_LINE)";
    // Stands in for the copies, which were recorded but not carried out. A file holding just the
    // placeholders shows the value of each one between the bars.
    for (const char* name : { "launch_release.bat", "launch_debug.bat", "launch_editor.bat" })
        TestSupport::writeFile(path("Car/") + QLatin1String(name), all);
    for (const auto& action : steps.actions)
        action();
    const QByteArray release = TestSupport::fileContents(path("Car/launch_release.bat"));
    // The runner is empty here, which leaves the leading bar; then come Car, _double, x64 and
    // .exe.
    QVERIFY2(release.startsWith("|Car|_double|x64|.exe|-video_app "), release.constData());
    Pr::LaunchParameters expected = Pr::projectRunParameters(car, sdk, false, Utils::Win);
    Pr::applyVideoSettings(expected, sdk, *car.videoSettings, QSize(1920, 1080));
    // The command line is the last placeholder and nothing follows it, so the rest of the file
    // from its first option on is exactly the joined line.
    QCOMPARE(release.mid(release.indexOf("-video_app")),
             joinCommandLine(Pr::buildCommandLine(expected), Utils::Win));
    // The world is loaded by a console command chained to an earlier one. Its name keeps escaped
    // quotes, and the final bare quote closes the whole argument.
    QVERIFY2(release.contains("&& world_load \\\"big world\\\"\""), release.constData());
    Pr::LaunchParameters debug = Pr::projectRunParameters(car, sdk, true, Utils::Win);
    Pr::applyVideoSettings(debug, sdk, *car.videoSettings, QSize(1920, 1080));
    const QByteArray debugScript = TestSupport::fileContents(path("Car/launch_debug.bat"));
    QCOMPARE(debugScript.mid(debugScript.indexOf("-video_app")),
             joinCommandLine(Pr::buildCommandLine(debug), Utils::Win));
}

void tst_LaunchScripts::missingVideoSettingsAddNoVideoOptions()
{
    const Pr::Sdk sdk = fixtureSdk(58);
    Pr::Config car = config(Utils::Linux);
    car.videoSettings.reset();
    FixtureSdk::RecordingSteps steps(path("Car"));
    Pr::Private::addLaunchScripts(steps, car, sdk);
    TestSupport::writeFile(path("Car/launch_release.sh"), "$(COMMAND_LINE)");
    // The first action belongs to the release script, the one file written here; the other actions
    // are left alone.
    steps.actions.front()();
    const QByteArray line = TestSupport::fileContents(path("Car/launch_release.sh"));
    // The expectation leaves out applyVideoSettings(), so any video option added by default would
    // show up as a difference.
    QCOMPARE(line,
             joinCommandLine(
                 Pr::buildCommandLine(Pr::projectRunParameters(car, sdk, false, Utils::Linux)),
                 Utils::Linux));
}

void tst_LaunchScripts::initialRunSettings_data()
{
    QTest::addColumn<quint16>("internalVersion");
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("defines");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("envPaths");
    QTest::addColumn<QString>("runArgs");

    // The demo's arguments gain a leading dash and its command is wrapped in quotes after
    // -console_command. Without defines, no -extern_define appears.
    QTest::newRow("demo without defines, 58")
        << quint16(58) << "video_app opengl" << QString() << "world_load x"
        << QStringList { "bin", "lib/x" } << "-video_app opengl -console_command \"world_load x\"";
    QTest::newRow("demo with everything, 59")
        << quint16(59) << "a"
        << "FOO"
        << "world_load y" << QStringList()
        << "-a -extern_define \"FOO\" -console_command \"world_load y\"";
    // With nothing to add, the result must be empty, without a stray dash or an option lacking its
    // value.
    QTest::newRow("empty demo") << quint16(59) << QString() << QString() << QString()
                                << QStringList() << QString();
}

void tst_LaunchScripts::initialRunSettings()
{
    QFETCH(quint16, internalVersion);
    QFETCH(QString, args);
    QFETCH(QString, defines);
    QFETCH(QString, command);
    QFETCH(QStringList, envPaths);
    QFETCH(QString, runArgs);

    Pr::Sdk sdk;
    sdk.internalVersion = internalVersion;
    Pr::Demo demo;
    demo.args = args;
    demo.defines = defines;
    demo.command = command;
    demo.envPaths = envPaths;

    Pr::Config c = config(Utils::Linux);
    // Every field starts with a value other than the expected one, so the checks below prove that
    // old settings are replaced and not merged.
    Pr::RunSettings old;
    old.args = QStringLiteral("old");
    old.debug = true;
    old.filename = QStringLiteral("custom");
    old.app = Pr::RunSettings::AppType::Custom;
    c.runSettings = old;
    Pr::Private::setInitialRunSettings(c, sdk, demo);

    // Both are optionals and must hold a value before they are dereferenced. config() sets no edit
    // settings, so these come from setInitialRunSettings().
    QVERIFY(c.runSettings && c.editSettings);
    QCOMPARE(c.runSettings->args, runArgs);
    QCOMPARE(c.runSettings->rpath, envPaths);
    QCOMPARE(c.runSettings->app, Pr::RunSettings::AppType::Default);
    QVERIFY(c.runSettings->filename.isEmpty());
    QVERIFY(!c.runSettings->debug);
    // The rows lie on both sides of the boundary: false for 58, true for 59.
    QCOMPARE(c.runSettings->microprofile, internalVersion >= 59);
    QVERIFY(c.editSettings->args.isEmpty());
    QVERIFY(!c.editSettings->debug);
    QCOMPARE(c.editSettings->microprofile, internalVersion >= 59);
}

void tst_LaunchScripts::igTemplateStartsWithItsPlugins()
{
    Pr::Sdk sdk;
    sdk.internalVersion = 58;
    QStringList plugins = Pr::SdkMeta::templatePlugins(sdk, Pr::AppTemplate::Ig).startupPlugins;
    QVERIFY2(!plugins.isEmpty(), "the metadata names no start-up plugin for IG");
    // Changes the list in place to the names that fit this SDK version, so the expectation follows
    // the metadata instead of a fixed list.
    Pr::vendorPluginNames(sdk.internalVersion, plugins);

    Pr::Config c = config(Utils::Linux);
    c.appTemplates = { Pr::AppTemplate::Empty, Pr::AppTemplate::Ig };
    Pr::Private::setInitialRunSettings(c, sdk, std::nullopt);
    // All plugins share one option, separated by commas; the Empty template beside IG contributes
    // nothing.
    QCOMPARE(c.runSettings->args, QStringLiteral("-extern_plugin ") + plugins.join(','));
    QVERIFY(c.runSettings->rpath.isEmpty());

    // The config still holds the plugin arguments from the first call, so an empty result shows
    // that the second call started afresh.
    c.appTemplates = { Pr::AppTemplate::Empty };
    Pr::Private::setInitialRunSettings(c, sdk, std::nullopt);
    QVERIFY(c.runSettings->args.isEmpty());
}

// Creates a core application without a GUI, so the tests need no display while processes and
// signals still have an event loop. The moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(tst_LaunchScripts)
#include "tst_launchscripts.moc"

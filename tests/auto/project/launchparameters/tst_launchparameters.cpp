/*
 * Checks how a launch record turns into an engine command line and how typed arguments turn back
 * into a record. The inputs are built from a default record plus a small change, then passed to
 * Pr::buildCommandLine, Pr::splitArguments or Pr::parseEngineArguments, and the result is compared
 * with a hand-written list. Expected lines start from one of two default token lists, an old style
 * and a new one, which rows edit by fixed index. Adding or moving a token in either list therefore
 * shifts the indexes used further down. The last test runs split, parse and build in that order on
 * one record.
 */
#include "project/launchparameters.h"

#include <QtTest>

#include <functional>

using Pr::LaunchParameters;

// The macro lets QTest::addColumn and QFETCH carry whole records in a data table. It specialises a
// Qt template, so it has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Pr::LaunchParameters)

namespace {

using Change = std::function<void(LaunchParameters&)>;

// Builds a test record from the defaults: the version is set first, then the change runs, so a row
// states just the fields that differ. Because the change runs last, it could also overwrite the
// version.
LaunchParameters record(quint16 internalVersion, const Change& change = {})
{
    LaunchParameters p;
    p.internalVersion = internalVersion;
    // Without a change the std::function is empty, and calling an empty one throws
    // std::bad_function_call.
    if (change)
        change(p);
    return p;
}

// Every field as "name=value", so two records compare with a readable difference.
QStringList describe(const LaunchParameters& p)
{
    // Joins a list into one text with a bar between the parts. Empty parts stay visible this way:
    // "C", "", "D" reads as "C||D", which the plugin rows of the parse test rely on.
    const auto list = [](const QStringList& l) { return l.join(QLatin1Char('|')); };
    // A field added to LaunchParameters needs a line here as well, or the parse test will not
    // notice when its value changes. Enumerations are cast to int, so a difference shows up as a
    // number.
    return {
        "binPath=" + p.binPath,
        "program=" + p.program,
        "pathDirs=" + list(p.pathDirs),
        QStringLiteral("internalVersion=%1").arg(p.internalVersion),
        QStringLiteral("appKind=%1").arg(int(p.appKind)),
        QStringLiteral("debug=%1").arg(p.debug),
        QStringLiteral("videoApp=%1").arg(int(p.videoApp)),
        QStringLiteral("vsync=%1").arg(p.vsync),
        QStringLiteral("refresh=%1").arg(p.refresh),
        QStringLiteral("multisample=%1").arg(p.multisample),
        QStringLiteral("videoDebug=%1").arg(p.videoDebug),
        QStringLiteral("gamma=%1").arg(double(p.gamma)),
        QStringLiteral("videoMode=%1").arg(p.videoMode),
        QStringLiteral("width=%1").arg(p.width),
        QStringLiteral("height=%1").arg(p.height),
        QStringLiteral("resizable=%1").arg(p.resizable),
        QStringLiteral("fullscreen=%1").arg(p.fullscreen),
        QStringLiteral("offscreen=%1").arg(p.offscreen),
        QStringLiteral("soundApp=%1").arg(int(p.soundApp)),
        "dataPath=" + p.dataPath,
        "externPackages=" + list(p.externPackages),
        "extraDataPaths=" + list(p.extraDataPaths),
        "pluginPaths=" + list(p.pluginPaths),
        "cachePath=" + p.cachePath,
        "engineConfig=" + p.engineConfig,
        "engineLog=" + p.engineLog,
        "systemScript=" + p.systemScript,
        "editorScript=" + p.editorScript,
        "guiPath=" + p.guiPath,
        "projectName=" + p.projectName,
        QStringLiteral("stereoMode=%1").arg(int(p.stereoMode)),
        QStringLiteral("monitorMode=%1").arg(int(p.monitorMode)),
        QStringLiteral("render=%1 %2 %3 %4 %5 %6 %7 %8 %9")
            .arg(p.textureQuality)
            .arg(p.anisotropy)
            .arg(p.filter)
            .arg(p.shaderQuality)
            .arg(p.depthOfField)
            .arg(p.motionBlur)
            .arg(p.reflection)
            .arg(p.refraction)
            .arg(p.parallax),
        QStringLiteral("render2=%1 %2 %3 %4 %5 %6")
            .arg(p.shadowShafts)
            .arg(p.ssao)
            .arg(p.shadows)
            .arg(p.taa)
            .arg(p.fxaa)
            .arg(p.antialiasing),
        QStringLiteral("materialsLoadingMode=%1").arg(p.materialsLoadingMode),
        QStringLiteral("microprofile=%1").arg(p.microprofile),
        QStringLiteral("readOnlyConfig=%1").arg(p.readOnlyConfig),
        "world=" + p.world,
        "extraArgs=" + list(p.extraArgs),
        "consoleCommands=" + list(p.consoleCommands),
        "externPlugins=" + list(p.externPlugins),
        "externDefines=" + list(p.externDefines),
    };
}

// The list the default record gives at internal version 0, with `at` replaced by `with`.
QStringList oldDefaultWith(int at, int count, const QStringList& with)
{
    // Tokens sit at fixed indexes that the callers use: 3 is the refresh value, 7 the video mode,
    // 18 the console option and 19 its value. The list has 20 tokens.
    QStringList line = { "-video_app",       "auto",     "-video_refresh",    "0",
                         "-video_debug",     "0",        "-video_mode",       "1",
                         "-video_resizable", "1",        "-video_fullscreen", "0",
                         "-video_vsync",     "0",        "-sound_app",        "auto",
                         "-data_path",       "../data/", "-console_command",  "config_readonly 1" };
    // Removing at the same index again and again works because the later tokens move down by one
    // after each removal. The caller must keep at + count within the 20 tokens. A count of 0
    // removes nothing.
    for (int i = 0; i < count; ++i)
        line.removeAt(at);
    // The index grows with i so that the new tokens keep their order. For example, (3, 1, { "-5"
    // }) takes out the refresh value "0" and puts "-5" in its place, with the tokens after it back
    // at their old indexes.
    for (int i = 0; i < with.size(); ++i)
        line.insert(at + i, with.at(i));
    return line;
}

// The full line of a default record from internal version 53 on, 25 tokens long. Rows address it
// by index: 1 is the video application, 7 and 8 the window size, 12 the fullscreen value, 21 and
// 22 the profiler pair, and 23 and 24 the console pair. Keep these in step when the list changes.
const QStringList newDefault = { "-video_app",
                                 "auto",
                                 "-video_refresh",
                                 "0",
                                 "-video_debug",
                                 "0",
                                 "-main_window_size",
                                 "960",
                                 "540",
                                 "-main_window_resizable",
                                 "1",
                                 "-main_window_fullscreen",
                                 "0",
                                 "-render_vsync",
                                 "0",
                                 "-video_offscreen",
                                 "0",
                                 "-sound_app",
                                 "auto",
                                 "-data_path",
                                 "../data/",
                                 "-microprofile_enabled",
                                 "0",
                                 "-console_command",
                                 "config_autosave 0" };

// The value of the option in the line; a null text when it is not there.
QString valueOf(const QStringList& line, const QString& option)
{
    // Finds the first match, so for an option given more than once this returns the first value.
    const int at = line.indexOf(option);
    // The size check covers an option that is the last token and has no value after it.
    return at >= 0 && at + 1 < line.size() ? line.at(at + 1) : QString();
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them as tests. A slot named
// like a test with "_data" added is not a test itself: it fills the table first, and the test then
// runs once for each row. Renaming one half of such a pair breaks the link without a compile
// error.
class tst_LaunchParameters : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void commandLine_data();
    void commandLine();
    void consoleCommands_data();
    void consoleCommands();
    void outputOptions_data();
    void outputOptions();
    void splitArguments_data();
    void splitArguments();
    void parseEngineArguments_data();
    void parseEngineArguments();
    void userArgumentsOnTheCommandLine_data();
    void userArgumentsOnTheCommandLine();
};

// Pins the value of each field in a fresh record. The other tests lean on these values, since
// their expected lines and records spell out just the differences from the defaults.
void tst_LaunchParameters::defaults()
{
    const LaunchParameters p;
    QVERIFY(p.binPath.isEmpty());
    QVERIFY(p.program.isEmpty());
    QVERIFY(p.pathDirs.isEmpty());
    QCOMPARE(p.internalVersion, quint16(0));
    QCOMPARE(p.appKind, LaunchParameters::AppKind::Native);
    QCOMPARE(p.debug, false);
    QCOMPARE(p.videoApp, Pr::VideoApp::VideoAuto);
    QCOMPARE(p.vsync, qint8(0));
    QCOMPARE(p.refresh, qint8(0));
    // For this field and the render settings below, -1 means not set, and the option is then left
    // off the line. The value 0 is a real setting that gets passed.
    QCOMPARE(p.multisample, qint8(-1));
    QCOMPARE(p.videoDebug, qint8(0));
    QCOMPARE(p.gamma, 1.0f);
    QCOMPARE(p.videoMode, qint8(1));
    QCOMPARE(p.width, qint16(960));
    QCOMPARE(p.height, qint16(540));
    QCOMPARE(p.resizable, qint8(1));
    QCOMPARE(p.fullscreen, qint8(0));
    QCOMPARE(p.offscreen, qint8(0));
    QCOMPARE(p.soundApp, Pr::SoundApp::SoundAuto);
    QCOMPARE(p.dataPath, QStringLiteral("../data/"));
    QVERIFY(p.externPackages.isEmpty());
    QVERIFY(p.extraDataPaths.isEmpty());
    QVERIFY(p.pluginPaths.isEmpty());
    // Goes through pointers, so the fields are tested in place instead of being copied into the
    // list.
    for (const QString* text : { &p.cachePath, &p.engineConfig, &p.engineLog, &p.systemScript,
                                 &p.editorScript, &p.guiPath, &p.projectName, &p.world })
        QVERIFY(text->isEmpty());
    QCOMPARE(p.stereoMode, Pr::StereoMode::Disabled);
    QCOMPARE(p.monitorMode, Pr::MonitorMode::Single);
    for (qint8 setting : { p.textureQuality, p.anisotropy, p.filter, p.shaderQuality,
                           p.depthOfField, p.motionBlur, p.reflection, p.refraction, p.parallax,
                           p.shadowShafts, p.ssao, p.shadows, p.taa, p.fxaa, p.antialiasing })
        QCOMPARE(setting, qint8(-1));
    QCOMPARE(p.materialsLoadingMode, qint8(-1));
    QCOMPARE(p.microprofile, qint8(0));
    // This default is what puts "config_readonly 1" or, from internal version 47, "config_autosave
    // 0" into the default lines. The two commands have opposite senses, so true becomes 1 in the
    // first and 0 in the second.
    QCOMPARE(p.readOnlyConfig, true);
    QVERIFY(p.extraArgs.isEmpty());
    QVERIFY(p.consoleCommands.isEmpty());
    QVERIFY(p.externPlugins.isEmpty());
    QVERIFY(p.externDefines.isEmpty());
}

// Rows for the complete line: first the default record around the versions where the output
// changes, then single settings, then a record with many options set, which fixes their order. The
// comparison covers the whole list, so an extra or misplaced token fails the row too.
void tst_LaunchParameters::commandLine_data()
{
    QTest::addColumn<LaunchParameters>("parameters");
    QTest::addColumn<QStringList>("expected");

    // With a count of 0 and nothing to insert, the helper returns the old list untouched.
    QTest::newRow("default record, internal version 0") << record(0) << oldDefaultWith(0, 0, {});
    QTest::newRow("default record, internal version 55") << record(55) << newDefault;

    // The gates 47 and 53, each on both sides.
    QTest::newRow("46: read-only switch, no profiler")
        << record(46) << oldDefaultWith(19, 1, { "config_readonly 1" });
    // From 47 on, the console value at index 19 changes to the autosave command. The profiler pair
    // then goes in at 18 and 19, which pushes the console option to 20 and its value to 21.
    QStringList at47 = oldDefaultWith(19, 1, { "config_autosave 0" });
    at47.insert(18, "-microprofile_enabled");
    at47.insert(19, "0");
    QTest::newRow("47: autosave switch and profiler") << record(47) << at47;
    // Nothing changes between 47 and 52, so the same list is expected on the last version before
    // the main-window options.
    QStringList at52 = at47;
    QTest::newRow("52: video-mode group") << record(52) << at52;
    QTest::newRow("53: main-window group") << record(53) << newDefault;

    // A video mode of -1 stands for a custom size here. With another mode, such as the default 1,
    // the old style leaves width and height off the line.
    QTest::newRow("custom size below 53 passes width and height")
        << record(52,
                  [](LaunchParameters& p) {
                      p.videoMode = -1;
                      p.width = 1280;
                      p.height = 720;
                  })
        << [&] {
               // Works on a copy of the 47 list, where index 7 holds the video mode. The four size
               // tokens go in from index 8, directly after the mode and before "-video_resizable".
               QStringList line = at47;
               line.replace(7, "-1");
               line.insert(8, "-video_width");
               line.insert(9, "1280");
               line.insert(10, "-video_height");
               line.insert(11, "720");
               return line;
           }();
    // The same change as in the row before, one version later. The mode -1 leaves no trace on the
    // line, and the size replaces 960 and 540 at indexes 7 and 8.
    QTest::newRow("from 53 the size always goes through the window size")
        << record(53,
                  [](LaunchParameters& p) {
                      p.videoMode = -1;
                      p.width = 1280;
                      p.height = 720;
                  })
        << [] {
               QStringList line = newDefault;
               line.replace(7, "1280");
               line.replace(8, "720");
               return line;
           }();

    QTest::newRow("no profiler for debug binaries")
        << record(55, [](LaunchParameters& p) { p.debug = true; }) << [] {
               QStringList line = newDefault;
               // Index 21 is removed twice on purpose: the first call takes
               // "-microprofile_enabled", after which its value has moved down to 21.
               line.removeAt(21);
               line.removeAt(21);
               return line;
           }();
    // The value -1 drops the option together with its value, while the default 0 is passed as "0".
    // The result equals that of the debug row above.
    QTest::newRow("profiler -1 is not passed")
        << record(55, [](LaunchParameters& p) { p.microprofile = -1; }) << [] {
               QStringList line = newDefault;
               line.removeAt(21);
               line.removeAt(21);
               return line;
           }();

    // Fixes the order of the options at 55. Packages repeat their option for each entry, whereas
    // plugins and defines are joined with commas behind a single option. The extra data path
    // follows the packages, well apart from the main one, and the extra arguments close the line
    // after the console commands.
    QTest::newRow("every option in its step")
        << record(55,
                  [](LaunchParameters& p) {
                      p.videoApp = Pr::VideoApp::Vulkan;
                      p.refresh = 60;
                      p.multisample = 4;
                      p.videoDebug = 1;
                      p.fullscreen = 1;
                      p.vsync = 1;
                      p.offscreen = 1;
                      p.resizable = 0;
                      p.soundApp = Pr::SoundApp::OpenAL;
                      // An empty main data path is still passed, as "-data_path" followed by an
                      // empty token. Leaving it out would turn the extra path "d2" into the first
                      // data path on the line.
                      p.dataPath.clear();
                      p.externPackages = QStringList { "pk1", "pk2" };
                      p.extraDataPaths = QStringList { "d2" };
                      p.pluginPaths = QStringList { "plugins" };
                      p.microprofile = 1;
                      p.cachePath = "cache";
                      p.engineConfig = "../data/corvane.cfg";
                      p.engineLog = "log.txt";
                      p.systemScript = "Game/corvane.cpp";
                      p.editorScript = "editor.cpp";
                      p.guiPath = "gui";
                      p.projectName = "Game";
                      p.externPlugins = QStringList { "Alpha", "Beta" };
                      p.externDefines = QStringList { "A", "B=1" };
                      p.materialsLoadingMode = 1;
                      // Expected as "config_autosave 1", because the autosave command has the
                      // opposite sense of this field.
                      p.readOnlyConfig = false;
                      p.extraArgs = QStringList { "-x", "y" };
                  })
        << QStringList { "-video_app",
                         "vk",
                         "-video_refresh",
                         "60",
                         "-video_multisample",
                         "4",
                         "-video_debug",
                         "1",
                         "-main_window_size",
                         "960",
                         "540",
                         "-main_window_resizable",
                         "0",
                         "-main_window_fullscreen",
                         "1",
                         "-render_vsync",
                         "1",
                         "-video_offscreen",
                         "1",
                         "-sound_app",
                         "openal",
                         "-data_path",
                         "",
                         "-extern_package",
                         "pk1",
                         "-extern_package",
                         "pk2",
                         "-data_path",
                         "d2",
                         "-plugin_path",
                         "plugins",
                         "-microprofile_enabled",
                         "1",
                         "-cache_path",
                         "cache",
                         "-engine_config",
                         "../data/corvane.cfg",
                         "-engine_log",
                         "log.txt",
                         "-system_script",
                         "Game/corvane.cpp",
                         "-editor_script",
                         "editor.cpp",
                         "-gui_path",
                         "gui",
                         "-project_name",
                         "Game",
                         "-extern_plugin",
                         "Alpha,Beta",
                         "-extern_define",
                         "A,B=1",
                         "-materials_loading_mode",
                         "1",
                         "-console_command",
                         "config_autosave 1",
                         "-x",
                         "y" };

    // The field is set, yet the expected line is the plain old default: the option first appears
    // at 47, like the profiler.
    QTest::newRow("materials mode below 47 is not passed")
        << record(46, [](LaunchParameters& p) { p.materialsLoadingMode = 1; })
        << oldDefaultWith(0, 0, {});
    // Index 3 is the refresh value. The token "-5" starts with a dash like an option name, but
    // goes out unchanged as a number.
    QTest::newRow("negative numbers keep their sign")
        << record(0, [](LaunchParameters& p) { p.refresh = -5; }) << oldDefaultWith(3, 1, { "-5" });
    // Below 47 the field maps straight to the command, so false gives "config_readonly 0", in
    // contrast to "config_autosave 1" from 47 on.
    QTest::newRow("read-write configuration below 47")
        << record(46, [](LaunchParameters& p) { p.readOnlyConfig = false; })
        << oldDefaultWith(19, 1, { "config_readonly 0" });
}

// The names and types given to QFETCH must match the columns of the data slot. Qt Test checks them
// while running, not when compiling.
void tst_LaunchParameters::commandLine()
{
    QFETCH(LaunchParameters, parameters);
    QFETCH(QStringList, expected);
    QCOMPARE(Pr::buildCommandLine(parameters), expected);
}

// Rows for the single value behind "-console_command". Its parts are joined with " && " in a fixed
// order: the configuration switch, the world, the record's own commands, the render settings and
// last the command of the stereo option.
void tst_LaunchParameters::consoleCommands_data()
{
    QTest::addColumn<LaunchParameters>("parameters");
    QTest::addColumn<QString>("expected");

    QTest::newRow("commands and a world at 47") << record(47, [](LaunchParameters& p) {
        p.world = "w";
        p.consoleCommands = QStringList { "a", "b" };
    }) << "config_autosave 0 && world_load \"w\" && a && b";
    // The commands are searched for the text "world_load" at any position, not for a whole word.
    // Here "world_loader" in the second command contains it, so no load command for "w" is added.
    QTest::newRow("a command that loads a world keeps the world out") << record(
        47, [](LaunchParameters& p) {
            p.world = "w";
            p.consoleCommands = QStringList { "a", "echo; world_loader x" };
        }) << "config_autosave 0 && a && echo; world_loader x";
    // Upper case "WORLD_LOAD" does not count as a match, so the world is still loaded ahead of the
    // user's command.
    QTest::newRow("the world test is case-sensitive") << record(47, [](LaunchParameters& p) {
        p.world = "w";
        p.consoleCommands = QStringList { "WORLD_LOAD x" };
    }) << "config_autosave 0 && world_load \"w\" && WORLD_LOAD x";
    // The settings are assigned here in the reverse of the expected order and with a different
    // number each. A swapped pair or a wrong field therefore shows up in the text.
    QTest::newRow("render settings in the engine's order")
        << record(47,
                  [](LaunchParameters& p) {
                      p.consoleCommands = QStringList { "c" };
                      p.antialiasing = 0;
                      p.fxaa = 1;
                      p.taa = 2;
                      p.shadows = 3;
                      p.ssao = 4;
                      p.shadowShafts = 5;
                      p.parallax = 6;
                      p.refraction = 7;
                      p.reflection = 8;
                      p.motionBlur = 9;
                      p.depthOfField = 10;
                      p.shaderQuality = 11;
                      p.filter = 12;
                      p.anisotropy = 13;
                      p.textureQuality = 14;
                  })
        << "config_autosave 0 && c && render_textures_quality 14 && render_anisotropy 13 && "
           "render_filter 12 && render_shaders_quality 11 && render_dof 10 && "
           "render_motion_blur 9 && render_reflection 8 && render_refraction 7 && "
           "render_parallax 6 && render_shadow_shafts 5 && render_ssao 4 && render_shadows 3 && "
           "render_taa 2 && render_fxaa 1 && render_antialiasing 0";
    // Shows that 0 is passed as a value while the other settings, still at -1, add nothing.
    QTest::newRow("render settings left at -1 are not passed")
        << record(47, [](LaunchParameters& p) { p.ssao = 0; })
        << "config_autosave 0 && render_ssao 0";
    // Even with a world, a user command and a render setting present, the stereo command stays at
    // the end.
    QTest::newRow("the stereo option's command comes last")
        << record(55,
                  [](LaunchParameters& p) {
                      p.world = "w";
                      p.stereoMode = Pr::StereoMode::Separate;
                      p.consoleCommands = QStringList { "a" };
                      p.shadows = 0;
                  })
        << "config_autosave 0 && world_load \"w\" && a && render_shadows 0 && "
           "render_stereo_separate 1";
}

// The count is checked first because valueOf looks at the first match and would not notice a
// second console option.
void tst_LaunchParameters::consoleCommands()
{
    QFETCH(LaunchParameters, parameters);
    QFETCH(QString, expected);
    const QStringList line = Pr::buildCommandLine(parameters);
    QCOMPARE(line.count("-console_command"), 1);
    QCOMPARE(valueOf(line, "-console_command"), expected);
    // Nothing but the extra arguments follows the console commands.
    QCOMPARE(line.indexOf("-console_command"), line.size() - 2);
}

// Rows for the stereo and monitor options and for the effect of plugins on fullscreen. These add
// arguments and plugins between the profiler pair and the console pair.
void tst_LaunchParameters::outputOptions_data()
{
    QTest::addColumn<LaunchParameters>("parameters");
    QTest::addColumn<QStringList>("expected");

    // 2.18 (internal version 55) switches both headsets with "-vr_app openvr" and the OpenVR
    // plugin.
    const QStringList before = newDefault.mid(0, newDefault.size() - 2);
    const QStringList console = { "-console_command", "config_autosave 0" };

    // With OpenGL the "-vr_app openvr" pair is gone from the line, and a plugin for the headset
    // follows CorvaneOpenVR. Index 1 is the value of "-video_app", which changes from "auto" to
    // "gl".
    QTest::newRow("Oculus with OpenGL at 55") << record(55,
                                                        [](LaunchParameters& p) {
                                                            p.videoApp = Pr::VideoApp::OpenGL;
                                                            p.stereoMode = Pr::StereoMode::Oculus;
                                                        })
                                              <<
        [&] {
            QStringList line = before;
            line.replace(1, "gl");
            return line + QStringList { "-extern_plugin", "CorvaneOpenVR,CorvaneOculus" } + console;
        }();
    // For this headset the added plugin has the same name as the one already there, so
    // CorvaneOpenVR is expected twice. Duplicates in the plugin list are not merged.
    QTest::newRow("Vive with OpenGL at 55") << record(55,
                                                      [](LaunchParameters& p) {
                                                          p.videoApp = Pr::VideoApp::OpenGL;
                                                          p.stereoMode = Pr::StereoMode::Vive;
                                                      })
                                            <<
        [&] {
            QStringList line = before;
            line.replace(1, "gl");
            return line + QStringList { "-extern_plugin", "CorvaneOpenVR,CorvaneOpenVR" } + console;
        }();
    // The video application stays at "auto" here, so the switch pair remains and no second plugin
    // is added.
    QTest::newRow("Oculus with another API keeps the VR switch")
        << record(55, [](LaunchParameters& p) { p.stereoMode = Pr::StereoMode::Oculus; })
        << before + QStringList { "-vr_app", "openvr", "-extern_plugin", "CorvaneOpenVR" }
            + console;
    // The project name has the same text as the switch. One "-vr_app" token must be left after the
    // removal, so that "-project_name" still has its value. Taking out each match instead of one
    // would lose it.
    QTest::newRow("the removal takes the first entries, wherever they came from")
        << record(55,
                  [](LaunchParameters& p) {
                      p.videoApp = Pr::VideoApp::OpenGL;
                      p.stereoMode = Pr::StereoMode::Oculus;
                      p.projectName = "-vr_app";
                  })
        << [&] {
               QStringList line = before;
               line.replace(1, "gl");
               return line
                   + QStringList { "-project_name", "-vr_app", "-extern_plugin",
                                   "CorvaneOpenVR,CorvaneOculus" }
               + console;
           }();
    // The arguments of the option come before the plugin list, and its plugin is appended behind
    // the user's own, giving "User,CorvaneWall".
    QTest::newRow("a monitor option's arguments and plugin")
        << record(55,
                  [](LaunchParameters& p) {
                      p.monitorMode = Pr::MonitorMode::Surround_3x1;
                      p.externPlugins = QStringList { "User" };
                  })
        << before + QStringList { "-video_surround", "1", "-extern_plugin", "User,CorvaneWall" }
            + console;
    // Index 12 holds the fullscreen value: the record says 1, but 2 is expected on the line.
    // VideoCapture causes this from second place, so an unknown plugin in front of it does not end
    // the search.
    QTest::newRow("fullscreen 1 with a plugin that cannot run full screen")
        << record(55,
                  [](LaunchParameters& p) {
                      p.fullscreen = 1;
                      p.externPlugins = QStringList { "Unknown", "VideoCapture" };
                  })
        << [&] {
               QStringList line = before;
               line.replace(12, "2");
               return line + QStringList { "-extern_plugin", "Unknown,VideoCapture" } + console;
           }();
    // The counterpart of the row above: with just the unknown plugin in the list, the 1 goes
    // through unchanged.
    QTest::newRow("unknown plugins run full screen")
        << record(55,
                  [](LaunchParameters& p) {
                      p.fullscreen = 1;
                      p.externPlugins = QStringList { "Unknown" };
                  })
        << [&] {
               QStringList line = before;
               line.replace(12, "1");
               return line + QStringList { "-extern_plugin", "Unknown" } + console;
           }();
}

void tst_LaunchParameters::outputOptions()
{
    QFETCH(LaunchParameters, parameters);
    QFETCH(QStringList, expected);
    QCOMPARE(Pr::buildCommandLine(parameters), expected);
}

// Rows for cutting typed text into tokens. Spaces, tabs and line breaks separate tokens, and a
// quoted part stays together without its quotes.
void tst_LaunchParameters::splitArguments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("white space only") << " \t\n " << QStringList();
    QTest::newRow("words") << "  -a\tb   c " << QStringList { "-a", "b", "c" };
    // The quotes keep "a && b" in one token, which is how several console commands can reach the
    // parser as a single value.
    QTest::newRow("quoted value") << "-console_command \"a && b\" x"
                                  << QStringList { "-console_command", "a && b", "x" };
    // An escaped quote does not end the quoted part, and its backslash stays in the token: the
    // result is say \"hi\" with both backslashes.
    QTest::newRow("escaped quotes stay")
        << R"(-d "say \"hi\"")" << QStringList { "-d", R"(say \"hi\")" };
    // A lone quote parts the text like white space and is dropped itself, which gives "a" and "b".
    QTest::newRow("quote inside a word splits it") << "a\"b" << QStringList { "a", "b" };
    // Without a closing quote the space still separates, so the rest of the text does not become
    // one token.
    QTest::newRow("unclosed quote") << "\"a b" << QStringList { "a", "b" };
    QTest::newRow("empty quotes are no token") << "a \"\" b" << QStringList { "a", "b" };
}

void tst_LaunchParameters::splitArguments()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(Pr::splitArguments(text), expected);
}

// Each row gives a record, the tokens to parse into it and the record expected afterwards. Many
// rows end with a plain "z", which must land in extraArgs: this shows that the option before it
// took exactly its own value and no more.
void tst_LaunchParameters::parseEngineArguments_data()
{
    QTest::addColumn<LaunchParameters>("before");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<LaunchParameters>("expected");

    const LaunchParameters none;
    QTest::newRow("nothing") << none << QStringList() << none;
    // The value " a &&&&b && " splits at "&&" into " a ", "", "b " and " ". Just the empty part is
    // dropped; the single space is not empty and stays. The old command is replaced, not extended.
    QTest::newRow("console commands split, not trimmed, empties dropped")
        << record(0, [](LaunchParameters& p) { p.consoleCommands = QStringList { "old" }; })
        << QStringList { "-console_command", " a &&&&b && ", "-x" }
        << record(0, [](LaunchParameters& p) {
               p.consoleCommands = QStringList { " a ", "b ", " " };
               p.extraArgs = QStringList { "-x" };
           });
    // The value after an unknown option is unknown too, so both tokens move to the extra arguments
    // in their order.
    QTest::newRow("quoted console value, unknown option and number")
        << none << Pr::splitArguments("-console_command \"a&&b\" -unknown 5")
        << record(0, [](LaunchParameters& p) {
               p.consoleCommands = QStringList { "a", "b" };
               p.extraArgs = QStringList { "-unknown", "5" };
           });
    // "A,,B=1," splits into "A", "", "B=1" and "", of which the two empty parts are dropped. In
    // contrast to plugins, the new defines replace the old ones.
    QTest::newRow("defines replaced, empties dropped")
        << record(0, [](LaunchParameters& p) { p.externDefines = QStringList { "OLD" }; })
        << QStringList { "-extern_define", "A,,B=1,", "z" } << record(0, [](LaunchParameters& p) {
               p.externDefines = QStringList { "A", "B=1" };
               p.extraArgs = QStringList { "z" };
           });
    // Whether a plugin is already there is decided against the list as it was before this option.
    // Neither "A" is in it, so both are appended behind "B".
    QTest::newRow("plugin A,A appends twice when A is missing")
        << record(0, [](LaunchParameters& p) { p.externPlugins = QStringList { "B" }; })
        << QStringList { "-extern_plugin", "A,A", "z" } << record(0, [](LaunchParameters& p) {
               p.externPlugins = QStringList { "B", "A", "A" };
               p.extraArgs = QStringList { "z" };
           });
    // The other side of the same rule: "A" is in the list from the start, so both parts are
    // skipped.
    QTest::newRow("plugin A,A appends nothing when A is there")
        << record(0, [](LaunchParameters& p) { p.externPlugins = QStringList { "A" }; })
        << QStringList { "-extern_plugin", "A,A", "z" } << record(0, [](LaunchParameters& p) {
               p.externPlugins = QStringList { "A" };
               p.extraArgs = QStringList { "z" };
           });
    // Unlike console commands and defines, plugins keep the empty part between two commas.
    QTest::newRow("plugin parts keep empties")
        << none << QStringList { "-extern_plugin", "C,,D", "z" }
        << record(0, [](LaunchParameters& p) {
               p.externPlugins = QStringList { "C", "", "D" };
               p.extraArgs = QStringList { "z" };
           });
    // The first "-data_path" sets the main path. The "-extern_path" value and the second
    // "-data_path" go to the extra paths in the order they come, behind the entry that was there
    // before.
    QTest::newRow("data paths: the first is the main one, the others are appended")
        << record(0, [](LaunchParameters& p) { p.extraDataPaths = QStringList { "kept" }; })
        << QStringList { "-data_path", "d1", "-extern_path", "d2", "-data_path", "d3", "z" }
        << record(0, [](LaunchParameters& p) {
               p.dataPath = "d1";
               p.extraDataPaths = QStringList { "kept", "d2", "d3" };
               p.extraArgs = QStringList { "z" };
           });
    // The old entries go away, but values within one call add up, so "p1" and "p2" both stay
    // although another option stands between them.
    QTest::newRow("plugin paths and packages replace the lists")
        << record(0,
                  [](LaunchParameters& p) {
                      p.pluginPaths = QStringList { "old" };
                      p.externPackages = QStringList { "old" };
                  })
        << QStringList { "-plugin_path", "p1", "-extern_package", "k1", "-plugin_path", "p2", "z" }
        << record(0, [](LaunchParameters& p) {
               p.pluginPaths = QStringList { "p1", "p2" };
               p.externPackages = QStringList { "k1" };
               p.extraArgs = QStringList { "z" };
           });
    QTest::newRow("texts") << none
                           << QStringList { "-gui_path",
                                            "g",
                                            "-engine_config",
                                            "c",
                                            "-engine_log",
                                            "l",
                                            "-project_name",
                                            "n",
                                            "-system_script",
                                            "s",
                                            "-editor_script",
                                            "e",
                                            "z" }
                           << record(0, [](LaunchParameters& p) {
                                  p.guiPath = "g";
                                  p.engineConfig = "c";
                                  p.engineLog = "l";
                                  p.projectName = "n";
                                  p.systemScript = "s";
                                  p.editorScript = "e";
                                  p.extraArgs = QStringList { "z" };
                              });
    // Old and new option names may be mixed in one call, as they write the same fields. The
    // refresh value "-3" also shows that a value may start with a dash.
    QTest::newRow("numbers, both spellings") << none
                                             << QStringList { "-video_debug",
                                                              "1",
                                                              "-video_mode",
                                                              "7",
                                                              "-main_window_resizable",
                                                              "0",
                                                              "-video_fullscreen",
                                                              "2",
                                                              "-video_offscreen",
                                                              "1",
                                                              "-render_vsync",
                                                              "1",
                                                              "-video_width",
                                                              "1280",
                                                              "-video_height",
                                                              "720",
                                                              "-video_refresh",
                                                              "-3",
                                                              "-microprofile_enabled",
                                                              "1",
                                                              "-video_gamma",
                                                              "2.5",
                                                              "z" }
                                             << record(0, [](LaunchParameters& p) {
                                                    p.videoDebug = 1;
                                                    p.videoMode = 7;
                                                    p.resizable = 0;
                                                    p.fullscreen = 2;
                                                    p.offscreen = 1;
                                                    p.vsync = 1;
                                                    p.width = 1280;
                                                    p.height = 720;
                                                    p.refresh = -3;
                                                    p.microprofile = 1;
                                                    p.gamma = 2.5f;
                                                    p.extraArgs = QStringList { "z" };
                                                });
    QTest::newRow("other spellings") << none << QStringList { "-video_resizable",
                                                              "0",
                                                              "-main_window_fullscreen",
                                                              "1",
                                                              "-video_vsync",
                                                              "1",
                                                              "z" }
                                     << record(0, [](LaunchParameters& p) {
                                            p.resizable = 0;
                                            p.fullscreen = 1;
                                            p.vsync = 1;
                                            p.extraArgs = QStringList { "z" };
                                        });
    // The defaults are 1 for the mode and 960 for the width, so the expected 0 proves that a
    // failed conversion overwrites the field. "0x10" fails as well, since numbers are read as
    // decimal.
    QTest::newRow("a number that does not convert is 0")
        << none << QStringList { "-video_mode", "high", "-video_width", "0x10", "z" }
        << record(0, [](LaunchParameters& p) {
               p.videoMode = 0;
               p.width = 0;
               p.extraArgs = QStringList { "z" };
           });
    QTest::newRow("main window size with two values")
        << none << QStringList { "-main_window_size", "1920", "1080" }
        << record(0, [](LaunchParameters& p) {
               p.width = 1920;
               p.height = 1080;
           });
    // The size needs two values after it. With one, width and height keep their defaults, and both
    // tokens are handed on as extra arguments.
    QTest::newRow("main window size with one value is two extra tokens")
        << none << QStringList { "-main_window_size", "1920" }
        << record(0, [](LaunchParameters& p) {
               p.extraArgs = QStringList { "-main_window_size", "1920" };
           });
    // A known option without a value is kept as an extra argument, so nothing the user typed gets
    // lost.
    QTest::newRow("a trailing option changes nothing")
        << none << QStringList { "-x", "-video_debug" } << record(0, [](LaunchParameters& p) {
               p.extraArgs = QStringList { "-x", "-video_debug" };
           });
    // The token after an option is taken as its value without a look at its text. That leaves "1"
    // with no option in front of it, so it becomes an extra argument.
    QTest::newRow("a value that is an option name is still the value")
        << none << QStringList { "-engine_log", "-video_debug", "1" }
        << record(0, [](LaunchParameters& p) {
               p.engineLog = "-video_debug";
               p.extraArgs = QStringList { "1" };
           });
    QTest::newRow("options are case-sensitive")
        << none << QStringList { "-VIDEO_DEBUG", "1" } << record(0, [](LaunchParameters& p) {
               p.extraArgs = QStringList { "-VIDEO_DEBUG", "1" };
           });
    // The bogus name is skipped together with its option and does not reach the extra arguments.
    // Parsing goes on, so the later "gl" still replaces DirectX12.
    QTest::newRow("video and sound applications, known and unknown")
        << record(0,
                  [](LaunchParameters& p) {
                      p.videoApp = Pr::VideoApp::DirectX12;
                      p.soundApp = Pr::SoundApp::SoundNull;
                  })
        << QStringList { "-video_app", "bogus", "-sound_app", "openal", "-video_app", "gl", "z" }
        << record(0, [](LaunchParameters& p) {
               p.videoApp = Pr::VideoApp::OpenGL;
               p.soundApp = Pr::SoundApp::OpenAL;
               p.extraArgs = QStringList { "z" };
           });
    // Starts from DirectX12, not the default, to tell a field left alone from one that was reset.
    QTest::newRow("an unknown video application leaves the field")
        << record(0, [](LaunchParameters& p) { p.videoApp = Pr::VideoApp::DirectX12; })
        << QStringList { "-video_app", "bogus", "z" } << record(0, [](LaunchParameters& p) {
               p.videoApp = Pr::VideoApp::DirectX12;
               p.extraArgs = QStringList { "z" };
           });
    // Known options are taken out from between the unknown tokens. The remaining ones keep their
    // order and follow "-first".
    QTest::newRow("extra tokens are appended to the record's")
        << record(0, [](LaunchParameters& p) { p.extraArgs = QStringList { "-first" }; })
        << QStringList { "-second", "-video_debug", "1", "third" }
        << record(0, [](LaunchParameters& p) {
               p.videoDebug = 1;
               p.extraArgs = QStringList { "-first", "-second", "third" };
           });
}

// Parses into a copy of the starting record, because the parser changes the record it is given.
void tst_LaunchParameters::parseEngineArguments()
{
    QFETCH(LaunchParameters, before);
    QFETCH(QStringList, arguments);
    QFETCH(LaunchParameters, expected);
    LaunchParameters parameters = before;
    Pr::parseEngineArguments(arguments, parameters);
    // Comparing the described lists checks the untouched fields as well, and a failure names the
    // field that differs.
    QCOMPARE(describe(parameters), describe(expected));
}

// Rows for the whole way from typed text to the finished line. Just the end of the line is listed,
// as the options in front of it do not depend on the text.
void tst_LaunchParameters::userArgumentsOnTheCommandLine_data()
{
    QTest::addColumn<QString>("userArguments");
    QTest::addColumn<QStringList>("expectedTail");

    QTest::newRow("console value with unknown option and number at the very end")
        << "-console_command \"a&&b\" -unknown 5"
        << QStringList { "-console_command", "config_autosave 0 && a && b", "-unknown", "5" };
    // The two data paths are typed side by side but end up apart: "mine" replaces the default main
    // path, and "more" follows the package as an extra path. The loose "x" comes after the console
    // commands.
    QTest::newRow("user data paths: main path once, the second after the packages")
        << "-data_path mine -data_path more -extern_package pk x"
        << QStringList { "-data_path", "mine", "-extern_package",  "pk",
                         "-data_path", "more", "-console_command", "config_autosave 0",
                         "x" };
}

void tst_LaunchParameters::userArgumentsOnTheCommandLine()
{
    QFETCH(QString, userArguments);
    QFETCH(QStringList, expectedTail);
    LaunchParameters parameters = record(47);
    // Leaves out the profiler pair, which would otherwise stand between the last data path and the
    // console option and break up the expected tail.
    parameters.microprofile = -1;
    Pr::parseEngineArguments(Pr::splitArguments(userArguments), parameters);
    const QStringList line = Pr::buildCommandLine(parameters);
    // One "-data_path" for the main path plus one for each extra path, so the second row expects
    // two in all.
    QCOMPARE(line.count("-data_path"), parameters.extraDataPaths.size() + 1);
    // Takes as many tokens from the end as the row lists, so the tail must also finish exactly
    // where the line does.
    QCOMPARE(line.mid(line.size() - expectedTail.size()), expectedTail);
}

// Creates a main function with a QCoreApplication, so the tests run without a display. The moc
// include after it is needed because the Q_OBJECT class is declared in a source file, not in a
// header.
QTEST_GUILESS_MAIN(tst_LaunchParameters)
#include "tst_launchparameters.moc"

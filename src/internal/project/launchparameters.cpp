/*
 * Translates between engine command-line text and LaunchParameters, in both directions. Text is
 * first cut into tokens, then known options are moved into fields and everything else is kept, in
 * order, as extra arguments; the builder later turns the fields back into an argument list. The
 * parser accepts old and new spellings alike, while the builder picks the spelling from
 * internalVersion, so that field must be set before building. Monitor, stereo and plugin choices
 * come from SdkMeta and are merged with the user's own plugins, defines and console commands. The
 * data path order matters both ways: the first one is the main path.
 */
#include "project/launchparameters.h"

#include "project/private/sdklayout.h"
#include "project/sdkmeta.h"

#include <QHash>
#include <QRegularExpression>

#include <optional>

namespace Pr {

namespace {

// The option forms change at these internal versions.
constexpr quint16 AutosaveVersion = 47; // config_autosave, profiler and materials options
constexpr quint16 MainWindowVersion = 53; // -main_window_* instead of -video_*
constexpr quint16 OpenGlVrVersion = 55; // OpenGL headsets use their own plugins

QString number(int value)
{
    return QString::number(value);
}

// The options that take one value, and what the value sets.
enum class Option {
    DataPath,
    PluginPath,
    ExternPackage,
    GuiPath,
    EngineConfig,
    EngineLog,
    ProjectName,
    SystemScript,
    EditorScript,
    VideoApp,
    SoundApp,
    VideoDebug,
    VideoMode,
    Resizable,
    Fullscreen,
    Offscreen,
    Vsync,
    Width,
    Height,
    Refresh,
    Gamma,
    ConsoleCommand,
    ExternDefine,
    ExternPlugin,
    Microprofile,
};

// Built on the first call and shared afterwards. Several spellings lead to one Option, for example
// -video_vsync and -render_vsync, so applyOption needs no version check. Matching is exact and
// case-sensitive. -main_window_size is not here because it takes two values; parseEngineArguments
// handles it itself.
const QHash<QString, Option>& singleValueOptions()
{
    static const QHash<QString, Option> options = {
        { QStringLiteral("-data_path"), Option::DataPath },
        { QStringLiteral("-extern_path"), Option::DataPath },
        { QStringLiteral("-plugin_path"), Option::PluginPath },
        { QStringLiteral("-extern_package"), Option::ExternPackage },
        { QStringLiteral("-gui_path"), Option::GuiPath },
        { QStringLiteral("-engine_config"), Option::EngineConfig },
        { QStringLiteral("-engine_log"), Option::EngineLog },
        { QStringLiteral("-project_name"), Option::ProjectName },
        { QStringLiteral("-system_script"), Option::SystemScript },
        { QStringLiteral("-editor_script"), Option::EditorScript },
        { QStringLiteral("-video_app"), Option::VideoApp },
        { QStringLiteral("-sound_app"), Option::SoundApp },
        { QStringLiteral("-video_debug"), Option::VideoDebug },
        { QStringLiteral("-video_mode"), Option::VideoMode },
        { QStringLiteral("-video_resizable"), Option::Resizable },
        { QStringLiteral("-main_window_resizable"), Option::Resizable },
        { QStringLiteral("-video_fullscreen"), Option::Fullscreen },
        { QStringLiteral("-main_window_fullscreen"), Option::Fullscreen },
        { QStringLiteral("-video_offscreen"), Option::Offscreen },
        { QStringLiteral("-video_vsync"), Option::Vsync },
        { QStringLiteral("-render_vsync"), Option::Vsync },
        { QStringLiteral("-video_width"), Option::Width },
        { QStringLiteral("-video_height"), Option::Height },
        { QStringLiteral("-video_refresh"), Option::Refresh },
        { QStringLiteral("-video_gamma"), Option::Gamma },
        { QStringLiteral("-console_command"), Option::ConsoleCommand },
        { QStringLiteral("-extern_define"), Option::ExternDefine },
        { QStringLiteral("-extern_plugin"), Option::ExternPlugin },
        { QStringLiteral("-microprofile_enabled"), Option::Microprofile },
    };
    return options;
}

// Base-10; a text that does not convert gives 0.
int toNumber(const QString& text)
{
    return text.toInt(nullptr, 10);
}

// Options that may be repeated gather here during parsing. Only after the last token does
// parseEngineArguments decide how they combine with what the parameters already hold.
struct Collected
{
    QStringList dataPaths;
    QStringList pluginPaths;
    QStringList packages;
};

// Stores one value in the matching field. Single fields are overwritten, so the last occurrence on
// the line wins; paths and packages only go to `collected`, which keeps their order.
void applyOption(Option option, const QString& value, LaunchParameters& p, Collected& collected)
{
    switch (option) {
    case Option::DataPath:
        collected.dataPaths.append(value);
        break;
    case Option::PluginPath:
        collected.pluginPaths.append(value);
        break;
    case Option::ExternPackage:
        collected.packages.append(value);
        break;
    case Option::GuiPath:
        p.guiPath = value;
        break;
    case Option::EngineConfig:
        p.engineConfig = value;
        break;
    case Option::EngineLog:
        p.engineLog = value;
        break;
    case Option::ProjectName:
        p.projectName = value;
        break;
    case Option::SystemScript:
        p.systemScript = value;
        break;
    case Option::EditorScript:
        p.editorScript = value;
        break;
    case Option::VideoApp:
        // A name that parseVideoApp does not recognise leaves the field as it was.
        if (const std::optional<VideoApp> app = parseVideoApp(value))
            p.videoApp = *app;
        break;
    case Option::SoundApp:
        if (const std::optional<SoundApp> app = parseSoundApp(value))
            p.soundApp = *app;
        break;
    case Option::VideoDebug:
        p.videoDebug = qint8(toNumber(value));
        break;
    case Option::VideoMode:
        p.videoMode = qint8(toNumber(value));
        break;
    case Option::Resizable:
        p.resizable = qint8(toNumber(value));
        break;
    case Option::Fullscreen:
        p.fullscreen = qint8(toNumber(value));
        break;
    case Option::Offscreen:
        p.offscreen = qint8(toNumber(value));
        break;
    case Option::Vsync:
        p.vsync = qint8(toNumber(value));
        break;
    case Option::Width:
        p.width = qint16(toNumber(value));
        break;
    case Option::Height:
        p.height = qint16(toNumber(value));
        break;
    case Option::Refresh:
        p.refresh = qint8(toNumber(value));
        break;
    case Option::Gamma:
        p.gamma = value.toFloat();
        break;
    case Option::ConsoleCommand:
        // Replaces the whole list, and empty parts are dropped. Spaces around the separator stay
        // in the parts: "a && b" gives "a " and " b".
        p.consoleCommands = value.split(QStringLiteral("&&"), Qt::SkipEmptyParts);
        break;
    case Option::ExternDefine:
        // Also replaces the list: "A,,B" gives A and B.
        p.externDefines = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
        break;
    case Option::ExternPlugin:
        // Unlike the defines, plugins are added to the list, so those set before parsing stay and
        // a repeated option adds to the earlier one.
        Private::appendMissing(p.externPlugins, value.split(QLatin1Char(',')));
        break;
    case Option::Microprofile:
        p.microprofile = qint8(toNumber(value));
        break;
    }
}

// Console commands for the render settings that are passed, in the engine's order.
void appendRenderCommands(const LaunchParameters& p, QStringList& commands)
{
    const std::pair<qint8, const char*> settings[] = {
        { p.textureQuality, "render_textures_quality %1" },
        { p.anisotropy, "render_anisotropy %1" },
        { p.filter, "render_filter %1" },
        { p.shaderQuality, "render_shaders_quality %1" },
        { p.depthOfField, "render_dof %1" },
        { p.motionBlur, "render_motion_blur %1" },
        { p.reflection, "render_reflection %1" },
        { p.refraction, "render_refraction %1" },
        { p.parallax, "render_parallax %1" },
        { p.shadowShafts, "render_shadow_shafts %1" },
        { p.ssao, "render_ssao %1" },
        { p.shadows, "render_shadows %1" },
        { p.taa, "render_taa %1" },
        { p.fxaa, "render_fxaa %1" },
        { p.antialiasing, "render_antialiasing %1" },
    };
    for (const auto& [value, format] : settings) {
        // -1 means the setting is not passed. 0 is a real value: shadows at 0 gives
        // "render_shadows 0".
        if (value != -1)
            commands.append(QString::fromLatin1(format).arg(number(value)));
    }
}

// Collects the console commands in a fixed order: configuration mode, world, the user's own
// commands, render settings, then what the monitor and stereo modes need. The result is never
// empty, because the configuration command is there for each version.
QStringList consoleList(const LaunchParameters& p,
                        const std::optional<SdkMeta::OutputOption>& monitor,
                        const SdkMeta::OutputOption& stereo)
{
    QStringList commands;
    // The two commands have opposite senses, hence the swapped numbers: a read-only configuration
    // gives "config_autosave 0" from 47 on and "config_readonly 1" before.
    if (p.internalVersion >= AutosaveVersion)
        commands.append(QStringLiteral("config_autosave %1").arg(p.readOnlyConfig ? 0 : 1));
    else
        commands.append(QStringLiteral("config_readonly %1").arg(p.readOnlyConfig ? 1 : 0));

    // A user command that loads a world takes precedence over p.world. The test looks for the text
    // anywhere in a command, so it is also found in a longer command.
    bool worldCommand = false;
    for (const QString& command : p.consoleCommands)
        worldCommand = worldCommand || command.contains(QLatin1String("world_load"));
    if (!p.world.isEmpty() && !worldCommand)
        commands.append(QStringLiteral("world_load \"%1\"").arg(p.world));

    commands += p.consoleCommands;
    appendRenderCommands(p, commands);
    if (monitor && !monitor->command.isEmpty())
        commands.append(monitor->command);
    if (!stereo.command.isEmpty())
        commands.append(stereo.command);
    return commands;
}

// A plugin that cannot run full screen moves the window to the output device instead.
qint8 fullscreenValue(const LaunchParameters& p)
{
    // Only 1 is ever changed; other values pass through. One plugin without support is enough:
    // with two plugins, one of them lacking it, the result is 2.
    if (p.fullscreen != 1)
        return p.fullscreen;
    for (const QString& plugin : p.externPlugins) {
        if (!SdkMeta::plugin(p.internalVersion, plugin).supportsFullscreen)
            return 2;
    }
    return p.fullscreen;
}

// Removes at most one exact match; an absent entry changes nothing.
void removeFirst(QStringList& list, const QString& entry)
{
    const int index = list.indexOf(entry);
    if (index >= 0)
        list.removeAt(index);
}

} // namespace

namespace Private {

void appendMissing(QStringList& list, const QStringList& parts)
{
    // Parts are compared with the list as it was before the call, not with those just added: [A]
    // with parts A, B, B becomes [A, B, B].
    const QStringList before = list;
    for (const QString& part : parts) {
        if (!before.contains(part))
            list.append(part);
    }
}

} // namespace Private

QStringList splitArguments(const QString& text)
{
    // Matches either a quoted stretch of at least one character, in which \" does not end the
    // quote, or a run without spaces and quotes. So -data_path "my data" gives two tokens,
    // -data_path and my data. The pattern is compiled once.
    static const QRegularExpression pattern(
        QString::fromLatin1(R"re(((?<!\\)"(?:[^"]|(?:\\"))+(?<!\\)"|[^\s"]+))re"));
    QStringList tokens;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        QString token = it.next().captured(1);
        // Bare words cannot contain quotes, so only the outer pair of a quoted token is removed
        // here. Inner \" keep their backslash: "a \"b\" c" becomes a \"b\" c.
        if (token.startsWith(QLatin1Char('"')))
            token.remove(0, 1);
        if (token.endsWith(QLatin1Char('"')))
            token.chop(1);
        tokens.append(token);
    }
    return tokens;
}

// Lays the arguments over `parameters`: fields whose options do not appear keep their values, so
// defaults can be set beforehand.
void parseEngineArguments(const QStringList& arguments, LaunchParameters& parameters)
{
    const QHash<QString, Option>& options = singleValueOptions();
    static const QString mainWindowSize = QStringLiteral("-main_window_size");

    Collected collected;
    QStringList extra;
    const int count = arguments.size();
    int i = 0;
    while (i < count) {
        const QString& token = arguments.at(i);
        // Options need a value after them: the last token never is one.
        if (i + 1 < count) {
            const auto option = options.constFind(token);
            if (option != options.constEnd()) {
                // The next token is taken as the value whatever it looks like, which lets values
                // begin with a dash, as in -video_mode -1.
                applyOption(*option, arguments.at(i + 1), parameters, collected);
                i += 2;
                continue;
            }
            // Needs both numbers after it; with only one left, the option and that number go to
            // the extra arguments.
            if (token == mainWindowSize && i + 2 < count) {
                parameters.width = qint16(toNumber(arguments.at(i + 1)));
                parameters.height = qint16(toNumber(arguments.at(i + 2)));
                i += 3;
                continue;
            }
        }
        // An unknown option and its value arrive here one after the other, so they stay adjacent
        // and in order.
        extra.append(token);
        ++i;
    }

    // With paths a, b and c, a becomes dataPath while b and c are added behind the extra paths
    // already present.
    if (!collected.dataPaths.isEmpty()) {
        parameters.dataPath = collected.dataPaths.takeFirst();
        parameters.extraDataPaths += collected.dataPaths;
    }
    // Plugin paths, and packages below, replace the earlier list as a whole, but only when the
    // line names at least one.
    if (!collected.pluginPaths.isEmpty())
        parameters.pluginPaths = collected.pluginPaths;
    if (!collected.packages.isEmpty())
        parameters.externPackages = collected.packages;
    parameters.extraArgs += extra;
}

// Returns separate arguments without the program name and without quoting; a path with spaces
// remains one element.
QStringList buildCommandLine(const LaunchParameters& p)
{
    const quint16 iv = p.internalVersion;
    const std::optional<SdkMeta::OutputOption> monitor = SdkMeta::monitorOption(iv, p.monitorMode);
    const SdkMeta::OutputOption stereo = SdkMeta::stereoOption(iv, p.stereoMode);
    // Worked out once, since both version branches below write it under different names.
    const qint8 fullscreen = fullscreenValue(p);

    QStringList args;
    args << QStringLiteral("-video_app") << videoAppKey(p.videoApp);
    args << QStringLiteral("-video_refresh") << number(p.refresh);
    // A negative value leaves the option out; 0 is passed.
    if (p.multisample >= 0)
        args << QStringLiteral("-video_multisample") << number(p.multisample);
    args << QStringLiteral("-video_debug") << number(p.videoDebug);
    if (iv >= MainWindowVersion) {
        args << QStringLiteral("-main_window_size") << number(p.width) << number(p.height);
        args << QStringLiteral("-main_window_resizable") << number(p.resizable);
        args << QStringLiteral("-main_window_fullscreen") << number(fullscreen);
        args << QStringLiteral("-render_vsync") << number(p.vsync);
        args << QStringLiteral("-video_offscreen") << number(p.offscreen);
    } else {
        args << QStringLiteral("-video_mode") << number(p.videoMode);
        // Width and height are written only for mode -1; with any other mode the size fields have
        // no effect here.
        if (p.videoMode == -1) {
            args << QStringLiteral("-video_width") << number(p.width);
            args << QStringLiteral("-video_height") << number(p.height);
        }
        args << QStringLiteral("-video_resizable") << number(p.resizable);
        args << QStringLiteral("-video_fullscreen") << number(fullscreen);
        args << QStringLiteral("-video_vsync") << number(p.vsync);
    }
    args << QStringLiteral("-sound_app") << soundAppKey(p.soundApp);
    // Must precede the extra data paths, because parseEngineArguments takes the first one as the
    // main path.
    args << QStringLiteral("-data_path") << p.dataPath;
    for (const QString& package : p.externPackages)
        args << QStringLiteral("-extern_package") << package;
    for (const QString& path : p.extraDataPaths)
        args << QStringLiteral("-data_path") << path;
    for (const QString& path : p.pluginPaths)
        args << QStringLiteral("-plugin_path") << path;
    // Passed only from 47 on, when set, and never for a debug start.
    if (iv >= AutosaveVersion && p.microprofile != -1 && !p.debug)
        args << QStringLiteral("-microprofile_enabled") << number(p.microprofile);

    const std::pair<const char*, const QString*> texts[] = {
        { "-cache_path", &p.cachePath },       { "-engine_config", &p.engineConfig },
        { "-engine_log", &p.engineLog },       { "-system_script", &p.systemScript },
        { "-editor_script", &p.editorScript }, { "-gui_path", &p.guiPath },
        { "-project_name", &p.projectName },
    };
    for (const auto& [option, text] : texts) {
        // Name and value are left out together: a name alone would take the following option as
        // its value when parsed.
        if (!text->isEmpty())
            args << QLatin1String(option) << *text;
    }

    if (monitor)
        args += monitor->args;
    args += stereo.args;

    // A copy, because the monitor and stereo plugins are added for this command line only and p
    // must stay unchanged.
    QStringList plugins = p.externPlugins;
    if (monitor && !monitor->plugin.isEmpty())
        plugins.append(Private::vendorPluginName(iv, monitor->plugin));
    if (!stereo.plugin.isEmpty())
        plugins.append(Private::vendorPluginName(iv, stereo.plugin));
    // From this version OpenGL headsets run through the vendor's own plugin rather than the
    // generic VR switch the stereo option brings.
    if (iv >= OpenGlVrVersion && p.videoApp == VideoApp::OpenGL) {
        // Switch and value are separate elements, so both must go. This has to run after the
        // stereo arguments are added and before extraArgs, so that a -vr_app of the user's own
        // there survives.
        removeFirst(args, QStringLiteral("-vr_app"));
        removeFirst(args, QStringLiteral("openvr"));
        if (p.stereoMode == StereoMode::Oculus)
            plugins.append(Private::vendorPluginName(iv, QStringLiteral("Oculus")));
        else if (p.stereoMode == StereoMode::Vive)
            plugins.append(Private::vendorPluginName(iv, QStringLiteral("OpenVR")));
    }
    // All plugins share one option, joined by commas, the form applyOption splits again.
    if (!plugins.isEmpty())
        args << QStringLiteral("-extern_plugin") << plugins.join(QLatin1Char(','));

    QStringList defines = p.externDefines;
    if (monitor && !monitor->defines.isEmpty())
        defines.append(monitor->defines);
    if (!stereo.defines.isEmpty())
        defines.append(stereo.defines);
    if (!defines.isEmpty())
        args << QStringLiteral("-extern_define") << defines.join(QLatin1Char(','));

    if (p.materialsLoadingMode != -1 && iv >= AutosaveVersion)
        args << QStringLiteral("-materials_loading_mode") << number(p.materialsLoadingMode);

    // All commands form a single argument. At version 53 with a read-only configuration, world "a"
    // and nothing else set, it is: config_autosave 0 && world_load "a".
    args << QStringLiteral("-console_command")
         << consoleList(p, monitor, stereo).join(QStringLiteral(" && "));
    args += p.extraArgs;
    return args;
}

} // namespace Pr

/*
 * Turns projects, configurations, demos and samples into LaunchParameters records; nothing is
 * started here. A project's run record comes from projectRun, and projectEditor takes that same
 * record and overrides what differs for the editor. A configuration is first made into a Project
 * and then takes the same path, with an empty folder for its recorded paths. Demos and samples
 * fill their records on their own. The user's video, run and edit settings are applied to a
 * finished record afterwards, because they overwrite fields the builders have set.
 */
#include "project/launchbuilders.h"

#include "base/softassert.h"
#include "fs/paths.h"
#include "project/core/types.h"
#include "project/private/knownnames.h"
#include "project/private/sdklayout.h"
#include "project/rules.h"
#include "project/samples.h"
#include "project/sdkmeta.h"
#include "utils/utils.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

namespace Pr {

namespace {

// Gates of the SDK's internal version.
constexpr quint16 DotNetNamedProgramVersion = 54; // .NET demos run "<name>", not "main"
constexpr quint16 DemoDoubleProgramVersion = 54; // other demos may run "_double" programs
constexpr quint16 DotNetAppHostVersion = 57; // .NET demos start through their app host
constexpr quint16 DotNetRunSampleVersion = 49; // C# samples run as projects through "dotnet run"
constexpr quint16 NewVideoAppsVersion = 53; // DirectX 12 and Vulkan
// From this version on, a DirectX 11 choice falls back to VideoAuto.
constexpr quint16 NoDirectX11Version = 57;

const QString& engineConfigName()
{
    static const QString name = QStringLiteral("corvane.cfg");
    return name;
}

QString binFolder(const QString& folder)
{
    return Fs::join(folder, QStringLiteral("bin"));
}

// Private::binaryName works the precision and debug choice into the base name first;
// Utils::exeName then fits the result to the host.
QString programName(const QString& base, Precision precision, bool debug, Utils::OsType host)
{
    return Utils::exeName(Private::binaryName(base, precision, debug), host);
}

// Vendor and name are joined without a separator: "Acme" and "Tools" give "AcmeTools". Callers
// append it after vendorPluginNames, so the project's own plugin does not pass through that step.
void appendProjectEnginePlugin(const Settings& settings, QStringList& plugins)
{
    if (settings.enginePlugin)
        plugins.append(settings.enginePluginVendor + settings.enginePluginName);
}

// `folder` is what the record's paths are built on, `lookIn` where files are looked for; the two
// differ only for a project that is still a configuration.
LaunchParameters projectRun(const Project& project, const QString& folder, const QString& lookIn,
                            bool debug, Utils::OsType host)
{
    const Sdk sdk = project.hostSdk(host);
    const Settings& settings = project.settings;

    LaunchParameters p;
    p.pathDirs.append(binFolder(folder));
    p.binPath = binFolder(folder);
    // Only the two C# kinds are set here; with any other API the record keeps its default kind.
    const AppApi api = settings.leadingApi(host);
    if (api == AppApi::Cs_Dnc)
        p.appKind = LaunchParameters::AppKind::DotNet;
    else if (api == AppApi::Cs_Vs)
        p.appKind = LaunchParameters::AppKind::DotNetFramework;
    p.internalVersion = sdk.internalVersion;
    // One binary serves both precisions; the name never says "_double".
    p.program = programName(settings.name, Precision::Float, debug, host);

    // The project's own configuration wins over the shared one. For a project "ship",
    // data/ship/corvane.cfg is tried first, then data/corvane.cfg. The file is looked for below
    // `lookIn` but recorded as "../data/ship/corvane.cfg", which is relative to the bin folder.
    // When neither exists, engineConfig stays unset.
    QString config = Fs::joinParts({ QStringLiteral("data"), settings.name, engineConfigName() });
    if (!Private::pathExists(Fs::join(lookIn, config)))
        config = Fs::join(QStringLiteral("data"), engineConfigName());
    if (Private::pathExists(Fs::join(lookIn, config)))
        p.engineConfig = Fs::join(QStringLiteral(".."), config);

    // The order of the cases matters: the IG template wins over any starting world, and "none"
    // deliberately leaves the world empty. An empty text or "default" takes the default world; any
    // other text is the world itself.
    if (settings.appTemplates.contains(AppTemplate::Ig)) {
        // The IG template keeps its own configuration and picks the world itself.
        p.readOnlyConfig = false;
    } else if (settings.startingWorld == QLatin1String("none")) {
    } else if (settings.startingWorld.isEmpty()
               || settings.startingWorld == QLatin1String("default")) {
        p.world = settings.defaultWorld;
    } else {
        p.world = settings.startingWorld;
    }

    // Recorded without the leading "data", though the check includes it: for "ship",
    // "ship/corvane.cpp" is recorded when data/ship/corvane.cpp exists.
    const QString script = Fs::join(settings.name, QStringLiteral("corvane.cpp"));
    if (Private::pathExists(Fs::joinParts({ lookIn, QStringLiteral("data"), script })))
        p.systemScript = script;

    // The list is gathered in a fixed order: importers, the templates' startup plugins, the
    // add-ons' plugins and last the project's engine plugin.
    QStringList plugins = Private::importPluginsFor(project, lookIn, host);
    for (AppTemplate appTemplate : settings.appTemplates)
        plugins += SdkMeta::templatePlugins(sdk, appTemplate).startupPlugins;
    for (const Addon& addon : settings.addons) {
        if (!addon.extern_plugin.isEmpty())
            plugins.append(addon.extern_plugin);
    }
    // Has to run once the SDK's and add-ons' names are all in the list and before the project's
    // own plugin is added.
    vendorPluginNames(sdk.internalVersion, plugins);
    appendProjectEnginePlugin(settings, plugins);
    p.externPlugins += plugins;
    return p;
}

// Starts from the run record, so the paths, engine configuration and system script are the same as
// in a run; the fields below are then replaced.
LaunchParameters projectEditor(const Project& project, const QString& folder, const QString& lookIn,
                               bool debug, Utils::OsType host)
{
    LaunchParameters p = projectRun(project, folder, lookIn, debug, host);
    const Sdk sdk = project.hostSdk(host);
    const Settings& settings = project.settings;

    // Unlike the project's binary, the editor is chosen by the project's precision.
    p.program = programName(QLatin1String(Private::KnownNames::EditorProgram), settings.precision,
                            debug, host);
    // projectRun may have set a .NET kind from the project's API; the editor is a native program
    // even for a C# project.
    p.appKind = LaunchParameters::AppKind::Native;
    p.internalVersion = sdk.internalVersion;
    // projectRun leaves the world empty for "none" and for the IG template; the editor then opens
    // the default world.
    if (p.world.isEmpty())
        p.world = settings.defaultWorld;

    // Built anew and assigned, not appended: the startup plugins of templates and the add-ons'
    // plugins from the run record must not reach the editor.
    QStringList plugins = Private::importPluginsFor(project, lookIn, host);
    vendorPluginNames(sdk.internalVersion, plugins);
    appendProjectEnginePlugin(settings, plugins);
    p.externPlugins = plugins;

    // Plain windowed defaults. A later applyVideoSettings overwrites the stereo, monitor and
    // fullscreen fields, but not readOnlyConfig.
    p.stereoMode = StereoMode::Disabled;
    p.monitorMode = MonitorMode::Single;
    p.fullscreen = 0;
    p.readOnlyConfig = false;
    return p;
}

// A demo marked Both counts as double when the SDK offers it. Without that support even a demo
// marked Double is started as float.
bool usesDoublePrecision(const Demo& demo, const Sdk& sdk)
{
    return demo.precision != Precision::Float
        && isDoublePrecisionAvailable(sdk.edition, sdk.internalVersion);
}

// A fixed resolution preset: the engine's video mode number and the size.
struct PresetMode
{
    // The key that applyVideoSettings searches for; a preset without a row leaves the video mode
    // and size as they were.
    ResolutionPreset preset;
    qint8 videoMode;
    qint16 width;
    qint16 height;
};

// The engine has no modes 9 and 17.
constexpr PresetMode presetModes[] = {
    { ResolutionPreset::_960x540, 1, 960, 540 },
    { ResolutionPreset::_1024x576, 2, 1024, 576 },
    { ResolutionPreset::_1280x720, 3, 1280, 720 },
    { ResolutionPreset::_1366x768, 4, 1366, 768 },
    { ResolutionPreset::_1600x900, 5, 1600, 900 },
    { ResolutionPreset::_1920x1080, 6, 1920, 1080 },
    { ResolutionPreset::_2560x1440, 7, 2560, 1440 },
    { ResolutionPreset::_3840x2160, 8, 3840, 2160 },
    { ResolutionPreset::_960x600, 10, 960, 600 },
    { ResolutionPreset::_1024x640, 11, 1024, 640 },
    { ResolutionPreset::_1280x800, 12, 1280, 800 },
    { ResolutionPreset::_1440x900, 13, 1440, 900 },
    { ResolutionPreset::_1680x1050, 14, 1680, 1050 },
    { ResolutionPreset::_1920x1200, 15, 1920, 1200 },
    { ResolutionPreset::_2560x1600, 16, 2560, 1600 },
    { ResolutionPreset::_800x600, 18, 800, 600 },
    { ResolutionPreset::_1024x768, 19, 1024, 768 },
    { ResolutionPreset::_1280x960, 20, 1280, 960 },
    { ResolutionPreset::_1280x1024, 21, 1280, 1024 },
    { ResolutionPreset::_1600x1200, 22, 1600, 1200 },
    { ResolutionPreset::_2048x1536, 23, 2048, 1536 },
    { ResolutionPreset::_2560x2048, 24, 2560, 2048 },
};

// Gives back the user's choice when the SDK can run it, else VideoAuto, so a stored setting
// survives a change of SDK without stopping the start.
VideoApp fittedVideoApp(VideoApp app, const Sdk& sdk)
{
    if (app == VideoApp::OpenGL && sdk.edition == Edition::Brenna)
        return VideoApp::VideoAuto;
    // Internal version 52 turns Vulkan into VideoAuto, 53 keeps it. From 53 to 56 DirectX 11,
    // DirectX 12 and Vulkan are all accepted.
    if ((app == VideoApp::DirectX12 || app == VideoApp::Vulkan)
        && sdk.internalVersion < NewVideoAppsVersion)
        return VideoApp::VideoAuto;
    if (app == VideoApp::OpenGL && !isOpenGlAvailable(sdk.version, sdk.edition))
        return VideoApp::VideoAuto;
    if (app == VideoApp::DirectX11 && sdk.internalVersion >= NoDirectX11Version)
        return VideoApp::VideoAuto;
    return app;
}

// Decides between fullscreen 1 and 2 in applyVideoSettings. A new headset mode has to be added
// here, or it is treated like an ordinary screen.
bool isHeadset(StereoMode mode)
{
    return mode == StereoMode::Oculus || mode == StereoMode::Vive || mode == StereoMode::Varjo;
}

// Text that splits into no tokens leaves the record untouched; otherwise the parser writes into
// the record it is given.
void foldArguments(const QString& text, LaunchParameters& parameters)
{
    const QStringList tokens = splitArguments(text);
    if (!tokens.isEmpty())
        parseEngineArguments(tokens, parameters);
}

} // namespace

namespace Private {

// Keeps an importer when either the SDK or the project itself provides it, in the order
// editorImportPlugins lists them; one found in neither place is dropped.
QStringList importPluginsFor(const Project& project, const QString& projectFolder,
                             Utils::OsType host)
{
    const Sdk sdk = project.hostSdk(host);
    QStringList plugins;
    for (const QString& plugin : editorImportPlugins(sdk)) {
        if (isPluginAvailable(plugin, sdk, Precision::Float)
            || isProjectPluginAvailable(plugin, project, projectFolder, host))
            plugins.append(plugin);
    }
    return plugins;
}

// Tests dotnetApp, then customApp, in the same order as demoProgram. The two have to agree, or the
// program is looked for in the wrong folder. A demo without a program of its own runs the SDK's
// main program, hence the SDK's bin folder.
QString demoBinPath(const Demo& demo, const Sdk& sdk, bool doublePrecision)
{
    if (demo.dotnetApp)
        return binFolder(demo.path);
    if (demo.customApp.isEmpty())
        return binFolder(sdk.path);
    // A demo that ships both builds keeps the double one in bin and the float one in bin/float. A
    // demo with a single build has it in bin, whatever its precision.
    if (demo.precision == Precision::Both && !doublePrecision)
        return Fs::join(demo.path, QStringLiteral("bin/float"));
    return binFolder(demo.path);
}

QString demoProgram(const Demo& demo, quint16 internalVersion, bool doublePrecision,
                    Utils::OsType host)
{
    if (demo.dotnetApp) {
        // For a float demo "ship", version 53 gives "main.dll", 54 to 56 give "ship.dll", and from
        // 57 on it is the host's program name for "ship".
        const QString base
            = internalVersion < DotNetNamedProgramVersion ? QStringLiteral("main") : demo.name;
        const QString name
            = binaryName(base, doublePrecision ? Precision::Double : Precision::Float, false);
        // The assembly keeps its name on every OS; the app host is a program like any other.
        if (internalVersion < DotNetAppHostVersion)
            return name + QStringLiteral(".dll");
        return Utils::exeName(name, host);
    }
    const QString base = demo.customApp.isEmpty() ? QStringLiteral("main") : demo.customApp;
    // Below version 54 a double demo still starts the program without the double mark; only the
    // name depends on this, not the folder from demoBinPath.
    const bool doubleProgram = doublePrecision && internalVersion >= DemoDoubleProgramVersion;
    return programName(base, doubleProgram ? Precision::Double : Precision::Float, false, host);
}

} // namespace Private

// The project exists on disk, so one folder serves both for the recorded paths and for looking up
// files.
LaunchParameters runParameters(const Project& project, const QString& projectFolder, bool debug,
                               Utils::OsType host)
{
    return projectRun(project, projectFolder, projectFolder, debug, host);
}

LaunchParameters editorParameters(const Project& project, const QString& projectFolder, bool debug,
                                  Utils::OsType host)
{
    return projectEditor(project, projectFolder, projectFolder, debug, host);
}

// The empty folder keeps the project's location out of the recorded paths, while files are still
// looked for in config.path.
LaunchParameters projectRunParameters(const Config& config, const Sdk& sdk, bool debug,
                                      Utils::OsType host)
{
    return projectRun(projectFromConfig(config, sdk, host), QString(), config.path, debug, host);
}

LaunchParameters projectEditorParameters(const Config& config, const Sdk& sdk, bool debug,
                                         Utils::OsType host)
{
    return projectEditor(projectFromConfig(config, sdk, host), QString(), config.path, debug, host);
}

LaunchParameters demoRunParameters(const Demo& demo, const Sdk& sdk, Utils::OsType host)
{
    LaunchParameters p;
    const bool doublePrecision = usesDoublePrecision(demo, sdk);
    p.binPath = Private::demoBinPath(demo, sdk, doublePrecision);
    p.program = Private::demoProgram(demo, sdk.internalVersion, doublePrecision, host);
    p.appKind
        = demo.dotnetApp ? LaunchParameters::AppKind::DotNet : LaunchParameters::AppKind::Native;
    p.internalVersion = sdk.internalVersion;
    p.dataPath = Fs::join(demo.path, QStringLiteral("data"));
    // The SDK's bin folder is listed even when the demo has its own program, and comes before the
    // demo's own folders.
    p.pathDirs.append(binFolder(sdk.path));
    for (const QString& envPath : demo.envPaths)
        p.pathDirs.append(Fs::join(demo.path, envPath));

    // A corvane.cfg directly in the demo's folder wins; otherwise the first .cfg file the
    // recursive search gives is used. These paths start with the demo's folder, not with ".." as
    // for projects.
    const QString config = Fs::join(demo.path, engineConfigName());
    if (Private::pathExists(config)) {
        p.engineConfig = config;
    } else {
        const std::optional<QString> found = Fs::findFileRecursive(
            demo.path, [](const QString& path) { return Fs::hasExtension(path, u"cfg"); });
        if (found)
            p.engineConfig = *found;
    }
    p.readOnlyConfig = true;

    if (!demo.args.isEmpty())
        p.extraArgs += argumentsFromText(demo.args);
    // Stays a single entry even when it chains several commands with "&&"; only demoWorldName
    // takes it apart.
    if (!demo.command.isEmpty())
        p.consoleCommands.append(demo.command);
    if (!demo.defines.isEmpty())
        p.externDefines.append(demo.defines);
    return p;
}

// The demo's command has priority: "fps 1 && world_load ship/dock" gives "ship/dock". Only without
// a world_load is the folder searched for a .world file, and only that search can fail.
tl::expected<QString, Error> demoWorldName(const Demo& demo)
{
    static const QLatin1String worldLoad("world_load");
    const QStringList commands = demo.command.split(QStringLiteral("&&"));
    for (const QString& command : commands) {
        const QString part = command.trimmed();
        if (part.startsWith(worldLoad))
            return part.mid(worldLoad.size()).trimmed();
    }

    static const QLatin1String worldSuffix(".world");
    const std::optional<QString> world = Fs::findFileRecursive(
        demo.path, [](const QString& path) { return Fs::fileName(path).endsWith(worldSuffix); });
    if (!world)
        return tl::make_unexpected(Error::WorldNotFound);
    // The folder is dropped with the suffix: "data/port.world" gives "port", the first 4 of 10
    // characters.
    const QString name = Fs::fileName(*world);
    return name.left(name.size() - worldSuffix.size());
}

LaunchParameters sampleRunParameters(const Sample& sample, const Sdk& sdk, Utils::OsType host)
{
    LaunchParameters p;
    p.pathDirs.append(binFolder(sdk.path));
    p.internalVersion = sdk.internalVersion;
    if (!sample.args.isEmpty())
        p.extraArgs += argumentsFromText(sample.args);
    if (!sample.command.isEmpty())
        p.consoleCommands.append(sample.command);
    p.readOnlyConfig = true;
    p.materialsLoadingMode = 1;

    switch (sample.type) {
    case Sample::Type::Cpp:
        p.binPath = Fs::join(sdk.path, sample.path);
        p.program = Utils::exeName(sample.project, host);
        p.dataPath = sample.dataPath;
        p.appKind = LaunchParameters::AppKind::Native;
        break;
    case Sample::Type::CSharp:
        // Older SDKs ship the samples built; newer ones as projects that "dotnet run" builds.
        p.binPath = Fs::join(sdk.path, sample.path);
        // At internal version 48 a sample "Foo" becomes "Foo.exe", at 49 "Foo.csproj".
        p.program = Fs::replaceExtension(sample.project,
                                         sdk.internalVersion < DotNetRunSampleVersion
                                             ? QStringView(u"exe")
                                             : QStringView(u"csproj"));
        p.dataPath = sample.dataPath;
        p.appKind = LaunchParameters::AppKind::DotNetRun;
        break;
    case Sample::Type::Script:
        // A script sample has no program of its own: the SDK's main program runs it, and
        // sample.path names the world instead of a folder.
        p.binPath = binFolder(sdk.path);
        p.program = programName(QStringLiteral("main"), Precision::Float, false, host);
        p.world = sample.path;
        p.appKind = LaunchParameters::AppKind::Native;
        break;
    }
    return p;
}

// Keeps the arguments, console command and search folders of the run record and replaces the
// program, world, kind and plugins.
LaunchParameters sampleEditorParameters(const Sample& sample, const Sdk& sdk, Utils::OsType host)
{
    LaunchParameters p = sampleRunParameters(sample, sdk, host);
    p.program = programName(QLatin1String(Private::KnownNames::EditorProgram), Precision::Float,
                            false, host);
    p.world = sample.path;
    p.appKind = LaunchParameters::AppKind::Native;
    p.internalVersion = sdk.internalVersion;
    QStringList plugins;
    // There is no project that could bring its own importers, so unlike in importPluginsFor only
    // the SDK is asked.
    for (const QString& plugin : Private::editorImportPlugins(sdk)) {
        if (isPluginAvailable(plugin, sdk, Precision::Float))
            plugins.append(plugin);
    }
    vendorPluginNames(sdk.internalVersion, plugins);
    p.externPlugins = plugins;
    return p;
}

std::optional<QSize> primaryScreenSize()
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // Qt's screen objects belong to the GUI thread, so the query is refused without a GUI
    // application or from another thread.
    SOFT_ASSERT(app && QThread::currentThread() == app->thread(), return std::nullopt);
    const QScreen* screen = QGuiApplication::primaryScreen();
    SOFT_ASSERT(screen, return std::nullopt);
    return screen->size();
}

void applyVideoSettings(LaunchParameters& parameters, const Sdk& sdk, const VideoSettings& video,
                        std::optional<QSize> systemScreenSize)
{
    parameters.videoApp = fittedVideoApp(video.videoApp, sdk);

    if (video.resolutionPreset == ResolutionPreset::System) {
        // A size passed by the caller is preferred and avoids the screen query, which works only
        // on the GUI thread. If neither gives a size, width and height keep their earlier values.
        const std::optional<QSize> size = systemScreenSize ? systemScreenSize : primaryScreenSize();
        parameters.videoMode = -1;
        if (size) {
            parameters.width = qint16(size->width());
            parameters.height = qint16(size->height());
        }
    } else if (video.resolutionPreset == ResolutionPreset::Custom) {
        parameters.videoMode = -1;
        parameters.width = qint16(video.resolution.width());
        parameters.height = qint16(video.resolution.height());
    } else {
        // 1920x1080, for example, sets mode 6 along with its width and height; System and Custom
        // use -1 and give only the size.
        for (const PresetMode& mode : presetModes) {
            if (mode.preset == video.resolutionPreset) {
                parameters.videoMode = mode.videoMode;
                parameters.width = mode.width;
                parameters.height = mode.height;
                break;
            }
        }
    }

    // 0 is a window, 1 ordinary fullscreen. A projector or headset mode the SDK lacks ends at 1,
    // in line with the fallbacks to Single and Disabled below.
    if (!video.fullscreen) {
        parameters.fullscreen = 0;
    } else if ((video.monitorMode == MonitorMode::Projection
                && isMonitorModeAvailable(video.monitorMode, sdk))
               || (isHeadset(video.stereoMode) && isStereoModeAvailable(video.stereoMode, sdk))) {
        // Projectors and headsets are output devices of their own.
        parameters.fullscreen = 2;
    } else {
        parameters.fullscreen = 1;
    }

    parameters.videoDebug = video.videoDebug ? 1 : 0;
    parameters.offscreen = video.offscreen ? 1 : 0;

    parameters.monitorMode
        = isMonitorModeAvailable(video.monitorMode, sdk) ? video.monitorMode : MonitorMode::Single;
    parameters.stereoMode
        = video.stereoMode != StereoMode::Disabled && isStereoModeAvailable(video.stereoMode, sdk)
        ? video.stereoMode
        : StereoMode::Disabled;
}

void EditSettings::applyTo(BinType binType, LaunchParameters& parameters) const
{
    // For other binaries the field is left as it was, not set to 0.
    if (binType == BinType::Dev)
        parameters.microprofile = microprofile ? 1 : 0;
    // Sets only the flag; the program's name was already chosen from the builder's own debug
    // argument.
    parameters.debug = debug;
    // Folded in last, so what the parser takes from the typed arguments lands on top of the
    // switches set above.
    foldArguments(args, parameters);
}

void RunSettings::applyTo(BinType binType, LaunchParameters& parameters,
                          const QString& projectFolder) const
{
    if (binType == BinType::Dev)
        parameters.microprofile = microprofile ? 1 : 0;
    // The user's own program has no debug twin to switch to.
    if (app == AppType::Custom)
        parameters.program = filename;
    else
        parameters.debug = debug;
    foldArguments(args, parameters);
    // Added behind the folders the builder listed, in the user's order, so the project's bin
    // folder stays ahead of them.
    for (const QString& folder : rpath)
        parameters.pathDirs.append(Fs::join(projectFolder, folder));
}

} // namespace Pr

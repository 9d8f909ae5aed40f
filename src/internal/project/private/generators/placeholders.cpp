/*
 * Builds the placeholder tables that the generators apply to their templates, along with the
 * command line for a debug run. That command exists in two forms, one string and a list of JSON
 * strings, and both take the world from startWorld and use the same version limit for the engine
 * configuration. A change to the arguments therefore usually concerns debugCommandLine and
 * launchJsonReplacements alike. Nothing here writes to a file.
 */
#include "project/private/generators/placeholders.h"

#include "base/softassert.h"
#include "fs/paths.h"
#include "project/core/types.h"
#include "project/private/steps/steps.h"

namespace Pr::Private {

namespace {

// From this internal version the engine finds its configuration without being told.
constexpr quint16 ImplicitEngineConfigVersion = 47;

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

bool isDouble(const Config& config)
{
    return config.precision == Precision::Double;
}

QByteArray extraDefines(const Config& config)
{
    if (!isDouble(config))
        return {};
    // The define carries the separator its target needs: a semicolon for MSBuild lists, a -D flag
    // with spaces around it for make, and the bare name for qmake.
    switch (config.appApi) {
    case AppApi::Cpp_Vs2015:
    case AppApi::Cpp_Vs2013:
    case AppApi::Cpp_Sdl_Vs:
    case AppApi::Cs_Dnc:
    case AppApi::Cs_Vs:
        return QByteArrayLiteral("CORVANE_DOUBLE;");
    case AppApi::Cpp_GnuMake:
        return QByteArrayLiteral(" -DCORVANE_DOUBLE ");
    case AppApi::Cpp_QMake:
        return QByteArrayLiteral("CORVANE_DOUBLE");
    // These get no define text; generateCMakeLists passes the precision as 1 or 0 instead.
    case AppApi::CvScript:
    case AppApi::Cpp_CMake:
    case AppApi::Cpp_CMake_QtBased:
        return {};
    default:
        break;
    }
    // Reached for a double-precision config whose API has no case above, so a new API needs one.
    SOFT_ASSERT(false, return {});
}

QString engineConfigPath(const Config& config)
{
    return Fs::joinParts({ QStringLiteral("../data"), config.name, QStringLiteral("corvane.cfg") });
}

// The console command's argument: the world name in escaped quotes, so it survives being put in
// a quoted command-line argument or a JSON string.
QString worldLoadCommand(const QString& world)
{
    return QStringLiteral("world_load \\\"%1\\\"").arg(world);
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// A new GUID is drawn on each call, so two tables hold different ones. Files that must share a
// GUID have to be filled from the same table.
Replacements commonReplacements(const Config& config, const Sdk& sdk,
                                const QStringList& externPlugins)
{
    const bool doublePrecision = isDouble(config);
    return {
        { QByteArrayLiteral("$(PROJECT_GUID)"), newProjectGuid().toUpper() },
        { QByteArrayLiteral("$(PROJECT_NAME)"), utf8(config.name) },
        { QByteArrayLiteral("$(WORLD_NAME)"),
          utf8(config.defaultWorld.isEmpty() ? config.name : config.defaultWorld) },
        { QByteArrayLiteral("$(SDK_PATH)"), QByteArrayLiteral("../") },
        { QByteArrayLiteral("$(EXTRA_DEFINES)"), extraDefines(config) },
        { QByteArrayLiteral("$(DOUBLE)"), precisionSuffix(config) },
        { QByteArrayLiteral("$(DOUBLE_PRECISION)"),
          doublePrecision ? QByteArrayLiteral("1") : QByteArrayLiteral("0") },
        { QByteArrayLiteral("$(MOC_DOUBLE)"),
          doublePrecision ? QByteArrayLiteral("-DCORVANE_DOUBLE") : QByteArray() },
        { QByteArrayLiteral("$(DEBUG_COMMAND)"),
          utf8(debugCommandLine(config, sdk, externPlugins)) },
    };
}

Replacements commonReplacements(const Config& config, const Sdk& sdk)
{
    return commonReplacements(config, sdk, configExternPlugins(config));
}

QStringList configExternPlugins(const Config& config)
{
    if (!config.enginePlugin)
        return {};
    // At most one entry, with vendor and name run together: "Ab" and "Cd" give "AbCd".
    return { config.enginePluginVendor + config.enginePluginName };
}

QString debugCommandLine(const Config& config, const Sdk& sdk, const QStringList& externPlugins)
{
    // For the world Demo and an SDK at version 47 without plugins, the line is: -data_path ../
    // -console_command "world_load \"Demo\"". At version 46 an -engine_config argument follows.
    QString line = QStringLiteral("-data_path ../");
    const QString world = startWorld(config);
    if (!world.isEmpty())
        line += QStringLiteral(" -console_command ") + quoted(worldLoadCommand(world));
    if (sdk.internalVersion < ImplicitEngineConfigVersion)
        line += QStringLiteral(" -engine_config ") + quoted(engineConfigPath(config));
    // Several plugins form one quoted argument, separated by commas.
    if (!externPlugins.isEmpty())
        line += QStringLiteral(" -extern_plugin ") + quoted(externPlugins.join(QLatin1Char(',')));
    return line;
}

Replacements launchJsonReplacements(const Config& config, const Sdk& sdk)
{
    QStringList items { QStringLiteral("-data_path"), QStringLiteral("../") };
    if (sdk.internalVersion < ImplicitEngineConfigVersion)
        items << QStringLiteral("-engine_config") << engineConfigPath(config);
    const QString world = startWorld(config);
    if (!world.isEmpty())
        items << QStringLiteral("-console_command") << worldLoadCommand(world);
    // The items become JSON strings by adding quotes alone. This works for the console command
    // because worldLoadCommand has already escaped its inner quotes, giving "world_load \"Demo\"".
    for (QString& item : items)
        item = quoted(item);
    return {
        { QByteArrayLiteral("$(PROJECT_NAME)"), utf8(config.name) },
        { QByteArrayLiteral("$(DEBUG_COMMAND)"), utf8(items.join(QStringLiteral(", "))) },
    };
}

QString startWorld(const Config& config)
{
    // An empty result tells both command builders to leave out the console command.
    if (config.startingWorld == QLatin1String("none"))
        return {};
    // An unset starting world means the same as "default": the default world or, if that is empty
    // too, a world named like the project.
    if (config.startingWorld.isEmpty() || config.startingWorld == QLatin1String("default"))
        return config.defaultWorld.isEmpty() ? config.name : config.defaultWorld;
    return config.startingWorld;
}

QByteArray newProjectGuid()
{
    // The slices need 32 hex digits: 0123456789abcdef0123456789abcdef gives
    // {01234567-89ab-cdef-0123-456789abcdef}. Letters keep their case here; commonReplacements
    // makes them upper case.
    const QByteArray hex = randomHexSuffix();
    return '{' + hex.mid(0, 8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' + hex.mid(16, 4)
        + '-' + hex.mid(20, 12) + '}';
}

} // namespace Pr::Private

/*
 * Converts a project between its in-memory form and the JSON project file, which has two layouts:
 * version 2 with one SDK and one API, version 3 with both given per OS. fromJson() checks the
 * version, fills the OS slots and then reads the settings; readFileList() reads the list of files
 * separately from the same document. toJson() picks the layout through fitsVersion2(), and
 * projectFileBytes() turns the result into indented text. The read and write helpers come in pairs
 * that share their JSON keys, so a key has to change on both sides.
 */
#include "project/core/projectfile.h"

#include "base/softassert.h"
#include "project/core/logging.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <optional>

namespace Pr {

namespace {

// These two words are the per-OS keys in version 3 files and also the words looked for in a
// version 2 SDK key, so changing one affects both layouts.
constexpr auto kWindows = "windows";
constexpr auto kLinux = "linux";
// Dropped from plugin names on reading.
constexpr auto kPluginPrefix = "Corvane";

QString text(const QJsonObject& object, const char* key)
{
    // A missing key and a value that is not a string both give an empty text, so callers cannot
    // tell them from a key holding "".
    return object.value(QLatin1String(key)).toString();
}

bool flag(const QJsonObject& object, const char* key)
{
    // Only a JSON boolean counts: the string "true" reads as false, and so does a missing key,
    // which lets files without a newer flag still load.
    return object.value(QLatin1String(key)).toBool(false);
}

QStringList texts(const QJsonValue& value)
{
    // A value that is not an array gives an empty list. An element that is not a string becomes an
    // empty text, so the count stays the same.
    QStringList result;
    for (const QJsonValue& element : value.toArray())
        result.append(element.toString());
    return result;
}

// A version 2 file has no OS of its own: its SDK key names it ("linux" wins over "windows").
std::optional<Utils::OsType> osFromSdkKey(const QString& key)
{
    // Linux has to be tested first: a key containing both words would otherwise end up in the
    // Windows slot.
    if (key.contains(QLatin1String(kLinux), Qt::CaseInsensitive))
        return Utils::Linux;
    if (key.contains(QLatin1String(kWindows), Qt::CaseInsensitive))
        return Utils::Win;
    return std::nullopt;
}

// Version 2 carries one SDK, up to date, in the slot its key names, and that slot's API. A project
// it cannot carry is written as version 3, or the next read would refuse it or read another one.
bool fitsVersion2(const Project& project)
{
    std::optional<Utils::OsType> used;
    for (const Utils::OsType os : { Utils::Win, Utils::Linux }) {
        // A slot equal to a default OsConfig counts as unused.
        if (project.osConfigs[int(os)] == OsConfig {})
            continue;
        if (used)
            return false;
        used = os;
    }
    // With no slot in use there is no SDK key to name an OS, and a version 2 file without one is
    // refused with UnknownOs.
    if (!used)
        return false;
    const OsConfig& config = project.osConfigs[int(*used)];
    // Each condition matches something the version 2 reader does: it sets upToDate to true, picks
    // the slot from the SDK key and requires an API key it can parse. A Windows slot whose SDK key
    // contains "linux", for example, would come back in the Linux slot, so it is written as
    // version 3.
    return config.isSupported() && config.upToDate && osFromSdkKey(config.sdk.id) == used
        && project.settings.api(*used).has_value();
}

quint16 readInternalVersion(const QJsonValue& value)
{
    // Both spellings are accepted, a string and a number; writeSdk() writes the number.
    if (value.isString()) {
        bool ok = false;
        const ushort number = value.toString().toUShort(&ok);
        // toUShort() fails on text that is not a number and on values above 65535, so "70000"
        // gives 0.
        return ok ? number : 0;
    }
    const int number = value.toInt(0);
    // The range is checked before the cast, which would otherwise wrap: 65536 would become 0 by
    // accident and 65537 would become 1. Both give 0 here.
    return number >= 0 && number <= 0xFFFF ? quint16(number) : 0;
}

Sdk readSdk(const QJsonObject& object)
{
    Sdk sdk;
    sdk.id = text(object, "key");
    sdk.name = text(object, "name");
    sdk.version = text(object, "version");
    sdk.path = text(object, "path");
    sdk.internalVersion = readInternalVersion(object.value(QLatin1String("internal_version")));
    // An unknown edition or type falls back to its default instead of failing the read, unlike the
    // precision, binaries and API keys in readSettings().
    sdk.edition = parseEdition(text(object, "edition").toUtf8()).value_or(Edition::DEFAULT_EDITION);
    sdk.type = parseSdkType(text(object, "type").toUtf8()).value_or(SdkType::DEFAULT_SDKTYPE);
    return sdk;
}

QJsonObject writeSdk(const Sdk& sdk)
{
    // The same object serves as the top-level "sdk" of version 2 and as the "sdk" inside each
    // version 3 OS entry.
    return {
        { QLatin1String("key"), sdk.id },
        { QLatin1String("name"), sdk.name },
        { QLatin1String("version"), sdk.version },
        { QLatin1String("path"), sdk.path },
        { QLatin1String("internal_version"), int(sdk.internalVersion) },
        { QLatin1String("edition"), editionKey(sdk.edition) },
        { QLatin1String("type"), sdkTypeKey(sdk.type) },
    };
}

// Used for both Addon and Asset, so T needs all the members set here. Nothing in a package makes
// the read fail: missing texts stay empty.
template<typename T> T readAddon(const QJsonObject& object)
{
    T addon;
    addon.id = text(object, "key");
    addon.version = text(object, "version");
    addon.name = text(object, "name");
    addon.title = text(object, "title");
    addon.description = text(object, "description");
    addon.extern_plugin = text(object, "extern_plugin");
    addon.thumb_url = QUrl(text(object, "thumb"), QUrl::TolerantMode);
    // The OS is stored as a name and parsed back; writeAddon() uses the matching osTypeToString().
    addon.os = Utils::osTypeFromString(text(object, "os").toUtf8());
    // Both has no meaning for one package: it reads as Float, like anything unknown.
    addon.precision = object.value(QLatin1String("precision")).toInt(-1) == 1 ? Precision::Double
                                                                              : Precision::Float;
    return addon;
}

template<typename T> QJsonObject writeAddon(const T& addon)
{
    // Precision is written as the enumerator's number, since readAddon() looks for a number and
    // not for a key.
    return {
        { QLatin1String("key"), addon.id },
        { QLatin1String("version"), addon.version },
        { QLatin1String("name"), addon.name },
        { QLatin1String("title"), addon.title },
        { QLatin1String("description"), addon.description },
        { QLatin1String("extern_plugin"), addon.extern_plugin },
        { QLatin1String("thumb"), addon.thumb_url.toString() },
        { QLatin1String("os"), QString::fromLatin1(Utils::osTypeToString(addon.os)) },
        { QLatin1String("precision"), int(addon.precision) },
    };
}

template<typename T> QVector<T> readAddons(const QJsonValue& value)
{
    // A missing or non-array value gives no packages. An element that is not an object still adds
    // one, with empty texts.
    QVector<T> result;
    for (const QJsonValue& element : value.toArray())
        result.append(readAddon<T>(element.toObject()));
    return result;
}

template<typename T> QJsonArray writeAddons(const QVector<T>& addons)
{
    QJsonArray result;
    for (const T& addon : addons)
        result.append(writeAddon(addon));
    return result;
}

std::optional<QVector<AppTemplate>> readAppTemplates(const QJsonValue& value)
{
    QVector<AppTemplate> result;
    // A missing key also takes this branch, as an empty text.
    if (!value.isArray()) {
        // Older files hold a single key instead of a list.
        const auto single = parseAppTemplate(value.toString());
        if (!single)
            return std::nullopt;
        result.append(*single);
        return result;
    }
    for (const QJsonValue& element : value.toArray()) {
        const auto appTemplate = parseAppTemplate(element.toString());
        // One unknown key rejects the whole list, and readSettings() then rejects the file. An
        // empty array is accepted and gives no templates.
        if (!appTemplate)
            return std::nullopt;
        result.append(*appTemplate);
    }
    return result;
}

bool readPerOsApis(const QJsonObject& perOs, Settings& settings)
{
    for (const Utils::OsType os : { Utils::Win, Utils::Linux }) {
        const QJsonValue entry = perOs.value(QLatin1String(os == Utils::Win ? kWindows : kLinux));
        // An OS without an entry keeps its API unset, which is valid. An entry that is present has
        // to carry an API key that parses.
        if (entry.isUndefined())
            continue;
        const auto api = parseAppApi(entry.toObject().value(QLatin1String("api")).toString());
        if (!api)
            return false;
        settings.osApis[int(os)] = *api;
    }
    return true;
}

tl::expected<Settings, Error> readSettings(const QJsonObject& object, int version,
                                           Utils::OsType fileOs)
{
    // Shared by all the failure returns below; each check leaves before its optional is
    // dereferenced.
    const auto invalid = tl::make_unexpected(Error::InvalidFormat);
    Settings settings;

    const QJsonValue precisionValue = object.value(QLatin1String("precision"));
    // Precision has to be a JSON number; the string "float" gives nullopt and the file is refused.
    // writeSettings() writes the number to match.
    const auto precision
        = precisionValue.isDouble() ? toPrecision(precisionValue.toInt(-1)) : std::nullopt;
    if (!precision)
        return invalid;
    settings.precision = *precision;

    const auto binType = parseBinType(text(object, "engine_binaries"));
    if (!binType)
        return invalid;
    settings.binType = *binType;

    // Version 2 has one "api" key and no OS next to it, so the value goes to the slot that
    // fromJson() derived from the SDK key. `fileOs` is used as an index only in this branch; for
    // version 3 it is still Other.
    if (version == 2) {
        const auto api = parseAppApi(text(object, "api"));
        if (!api)
            return invalid;
        settings.osApis[int(fileOs)] = *api;
    } else if (!readPerOsApis(object.value(QLatin1String("per_os")).toObject(), settings)) {
        return invalid;
    }

    const auto appTemplates = readAppTemplates(object.value(QLatin1String("project_template")));
    if (!appTemplates)
        return invalid;
    settings.appTemplates = *appTemplates;

    settings.name = text(object, "name");
    settings.displayName = text(object, "display_name");
    settings.defaultWorld = text(object, "default_world");
    settings.startingWorld = text(object, "starting_world");
    settings.editorPluginName = text(object, "plugin_name");
    settings.editorPluginVendor = text(object, "plugin_vendor");
    settings.enginePluginName = text(object, "engine_plugin_name");
    settings.enginePluginVendor = text(object, "engine_plugin_vendor");

    const QLatin1String prefix(kPluginPrefix);
    for (QString plugin : texts(object.value(QLatin1String("plugins")))) {
        // The prefix is removed once and with case respected: "CorvaneFoo" gives "Foo", while
        // "corvaneFoo" stays as it is.
        if (plugin.startsWith(prefix))
            plugin.remove(0, prefix.size());
        settings.plugins.append(plugin);
    }

    // The offending text itself is not logged: it may hold control characters.
    const QList<QPair<const char*, QString>> names = {
        { "name", settings.name },
        { "plugin_name", settings.editorPluginName },
        { "plugin_vendor", settings.editorPluginVendor },
        { "engine_plugin_name", settings.enginePluginName },
        { "engine_plugin_vendor", settings.enginePluginVendor },
    };
    // These names may be empty, as isPathSegment() accepts an empty text, so a project without
    // plugins still loads.
    for (const auto& [key, name] : names) {
        if (!isPathSegment(name)) {
            qCWarning(lcProject, "Project file rejected: %s is not a single path segment", key);
            return invalid;
        }
    }
    // The check runs on the names with the prefix already removed. "Corvane.." would pass as
    // written, but it has become ".." by now and is refused.
    for (const QString& plugin : qAsConst(settings.plugins)) {
        if (!isPathSegment(plugin)) {
            qCWarning(lcProject,
                      "Project file rejected: a plugin name is not a single path segment");
            return invalid;
        }
    }

    // From here on nothing can fail: missing values become empty texts, empty lists or false.
    settings.addons = readAddons<Addon>(object.value(QLatin1String("addons")));
    settings.assets = readAddons<Asset>(object.value(QLatin1String("assets")));
    // The ids are kept as Latin-1 bytes, and writeSettings() turns them back with fromLatin1().
    settings.demoId = text(object, "demo").toLatin1();
    settings.samplesPackId = text(object, "samples_pack").toLatin1();
    settings.templateId = text(object, "template_id").toLatin1();
    settings.templateName = text(object, "template_name");
    settings.templateVersion = text(object, "template_version");
    settings.componentSystem = flag(object, "component_system");
    settings.runtimeGenerator = flag(object, "rt_generator");
    settings.buildTool = flag(object, "build_tool");
    settings.varnockDistributed = flag(object, "vn_distributed");
    settings.aiDocs = flag(object, "ai_docs");
    settings.editorPlugin = flag(object, "editor_plugin");
    settings.enginePlugin = flag(object, "engine_plugin");
    return settings;
}

// Writes what readSettings() reads, except that the API goes under a different key per version.
// The "files" key is not set here; toJson() adds it.
QJsonObject writeSettings(const Settings& settings, bool version3, Utils::OsType host)
{
    QJsonArray appTemplates;
    for (AppTemplate appTemplate : settings.appTemplates)
        appTemplates.append(appTemplateKey(appTemplate));

    // The reader drops one leading prefix: a name that still begins with it gets it once more.
    QJsonArray plugins;
    // "Foo" is written as it is and read back as it is. "CorvaneFoo" is written as
    // "CorvaneCorvaneFoo", and dropping one prefix on reading restores "CorvaneFoo".
    for (const QString& plugin : settings.plugins) {
        plugins.append(plugin.startsWith(QLatin1String(kPluginPrefix))
                           ? QString(QLatin1String(kPluginPrefix) + plugin)
                           : plugin);
    }

    QJsonObject object {
        { QLatin1String("name"), settings.name },
        { QLatin1String("display_name"), settings.displayName },
        { QLatin1String("default_world"), settings.defaultWorld },
        { QLatin1String("starting_world"), settings.startingWorld },
        { QLatin1String("plugins"), plugins },
        { QLatin1String("plugin_name"), settings.editorPluginName },
        { QLatin1String("plugin_vendor"), settings.editorPluginVendor },
        { QLatin1String("engine_plugin_name"), settings.enginePluginName },
        { QLatin1String("engine_plugin_vendor"), settings.enginePluginVendor },
        { QLatin1String("addons"), writeAddons(settings.addons) },
        { QLatin1String("assets"), writeAddons(settings.assets) },
        { QLatin1String("demo"), QString::fromLatin1(settings.demoId) },
        { QLatin1String("samples_pack"), QString::fromLatin1(settings.samplesPackId) },
        { QLatin1String("template_id"), QString::fromLatin1(settings.templateId) },
        { QLatin1String("template_name"), settings.templateName },
        { QLatin1String("template_version"), settings.templateVersion },
        { QLatin1String("precision"), int(settings.precision) },
        { QLatin1String("engine_binaries"), binTypeKey(settings.binType) },
        { QLatin1String("project_template"), appTemplates },
        { QLatin1String("component_system"), settings.componentSystem },
        { QLatin1String("rt_generator"), settings.runtimeGenerator },
        { QLatin1String("build_tool"), settings.buildTool },
        { QLatin1String("vn_distributed"), settings.varnockDistributed },
        { QLatin1String("ai_docs"), settings.aiDocs },
        { QLatin1String("editor_plugin"), settings.editorPlugin },
        { QLatin1String("engine_plugin"), settings.enginePlugin },
    };

    if (version3) {
        QJsonObject perOs;
        for (const Utils::OsType os : { Utils::Win, Utils::Linux }) {
            // An OS without an API gets no entry at all, because readPerOsApis() refuses an entry
            // whose API does not parse.
            if (const auto api = settings.api(os)) {
                perOs.insert(QLatin1String(os == Utils::Win ? kWindows : kLinux),
                             QJsonObject { { QLatin1String("api"), appApiKey(*api) } });
            }
        }
        object.insert(QLatin1String("per_os"), perOs);
    } else {
        // Version 2 has room for one API, so the settings choose it with the help of `host`.
        object.insert(QLatin1String("api"), appApiKey(settings.leadingApi(host)));
    }
    return object;
}

std::optional<RunSettings> readRunSettings(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    // A missing section, a value that is not an object and an empty object all mean that there are
    // no run settings.
    if (object.isEmpty())
        return std::nullopt;
    const auto app_type = parseAppType(text(object, "application"));
    // An unknown application drops this section only; fromJson() carries on with the rest of the
    // project.
    SOFT_ASSERT(app_type.has_value(), return std::nullopt);

    RunSettings settings;
    // The cast goes by number, so both enums have to give the same number to the same application
    // type.
    settings.app = RunSettings::AppType(int(*app_type));
    settings.filename = text(object, "app_name");
    settings.args = text(object, "arguments");
    settings.rpath = texts(object.value(QLatin1String("rpath")));
    settings.microprofile = flag(object, "microprofile_enabled");
    settings.debug = flag(object, "debug");
    return settings;
}

QJsonObject writeRunSettings(const RunSettings& settings)
{
    // All keys are written even when the values are defaults, so the object is never empty and
    // reads back as present.
    return {
        { QLatin1String("application"),
          QLatin1String(settings.app == RunSettings::AppType::Custom ? "custom" : "default") },
        { QLatin1String("app_name"), settings.filename },
        { QLatin1String("arguments"), settings.args },
        { QLatin1String("rpath"), QJsonArray::fromStringList(settings.rpath) },
        { QLatin1String("microprofile_enabled"), settings.microprofile },
        { QLatin1String("debug"), settings.debug },
    };
}

std::optional<EditSettings> readEditSettings(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    // An empty object means no settings. writeEditSettings() always writes its three keys, so
    // default settings stay distinct from absent ones.
    if (object.isEmpty())
        return std::nullopt;
    EditSettings settings;
    settings.args = text(object, "arguments");
    settings.microprofile = flag(object, "microprofile_enabled");
    settings.debug = flag(object, "debug");
    return settings;
}

QJsonObject writeEditSettings(const EditSettings& settings)
{
    return {
        { QLatin1String("arguments"), settings.args },
        { QLatin1String("microprofile_enabled"), settings.microprofile },
        { QLatin1String("debug"), settings.debug },
    };
}

std::optional<IdeSettings> readIdeSettings(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const QString tool = text(object, "tool");
    // Here the tool decides whether the section exists: without it, the other keys are ignored.
    if (tool.isEmpty())
        return std::nullopt;
    IdeSettings settings;
    settings.tool
        = tool == QLatin1String("custom") ? IdeSettings::Tool::Custom : IdeSettings::Tool::Default;
    settings.appName = text(object, "app_name");
    settings.args = text(object, "arguments");
    settings.configVersion = object.value(QLatin1String("config_version")).toInt(0);
    return settings;
}

QJsonObject writeIdeSettings(const IdeSettings& settings)
{
    // "tool" is always written and never empty, which is what readIdeSettings() needs to see the
    // section as present.
    return {
        { QLatin1String("tool"),
          QLatin1String(settings.tool == IdeSettings::Tool::Custom ? "custom" : "default") },
        { QLatin1String("app_name"), settings.appName },
        { QLatin1String("arguments"), settings.args },
        { QLatin1String("config_version"), settings.configVersion },
    };
}

OsConfig readOsConfig(const QJsonObject& object)
{
    OsConfig config;
    config.sdk = readSdk(object.value(QLatin1String("sdk")).toObject());
    // An entry without the key counts as up to date.
    config.upToDate = object.value(QLatin1String("up_to_date")).toBool(true);
    return config;
}

} // namespace

bool isPathSegment(const QString& name)
{
    // Only the two exact names are refused here: "..." and "a..b" pass. An empty name passes as
    // well, so a caller that needs a name has to check for that itself.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        // Both slashes and the colon are refused on every OS, not just where they have a meaning,
        // so a project file is accepted or refused alike on Windows and Linux.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
            || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

tl::expected<Project, Error> fromJson(const QJsonObject& document)
{
    const QJsonValue versionValue = document.value(QLatin1String("version"));
    // The version has to be a string. The number 3 gives an empty text here and ends as
    // UnsupportedVersion.
    const QString versionText = versionValue.isString() ? versionValue.toString() : QString();
    int version = 0;
    if (versionText == QLatin1String("2"))
        version = 2;
    else if (versionText == QLatin1String("3"))
        version = 3;
    else
        return tl::make_unexpected(Error::UnsupportedVersion);

    Project project;
    // These three sections are optional and cannot fail the read; a section that is absent or not
    // usable leaves its optional empty.
    project.runSettings = readRunSettings(document.value(QLatin1String("run_settings")));
    project.editSettings = readEditSettings(document.value(QLatin1String("edit_settings")));
    project.ideSettings = readIdeSettings(document.value(QLatin1String("ide_settings")));
    project.id = text(document, "id");

    Utils::OsType fileOs = Utils::Other;
    if (version == 3) {
        const QJsonObject osConfigs = document.value(QLatin1String("os_configs")).toObject();
        // Only the two known OS keys are looked up, so other keys in "os_configs" are ignored. A
        // missing entry leaves the slot at its default, which toJson() treats as unused.
        for (const Utils::OsType os : { Utils::Win, Utils::Linux }) {
            const QJsonValue entry
                = osConfigs.value(QLatin1String(os == Utils::Win ? kWindows : kLinux));
            if (!entry.isUndefined())
                project.osConfigs[int(os)] = readOsConfig(entry.toObject());
        }
    } else {
        const Sdk sdk = readSdk(document.value(QLatin1String("sdk")).toObject());
        // This has to come before readSettings(), which needs the OS to know where the single API
        // belongs.
        const std::optional<Utils::OsType> sdkOs = osFromSdkKey(sdk.id);
        if (!sdkOs)
            return tl::make_unexpected(Error::UnknownOs);
        fileOs = *sdkOs;
        // Version 2 has no up-to-date mark, so the slot is set to true; fitsVersion2() requires
        // true for the same reason.
        project.osConfigs[int(fileOs)] = OsConfig { sdk, true };
    }

    auto settings = readSettings(document.value(QLatin1String("project_settings")).toObject(),
                                 version, fileOs);
    if (!settings)
        return tl::make_unexpected(settings.error());
    project.settings = std::move(*settings);
    return project;
}

tl::expected<FileList, Error> readFileList(const QJsonObject& document)
{
    const QJsonObject settings = document.value(QLatin1String("project_settings")).toObject();
    // A missing "files" key gives an empty list and no error. The version is not checked here, as
    // both layouts keep the list in the project settings.
    return FileList::fromJson(settings.value(QLatin1String("files")).toArray());
}

tl::expected<ImportInfo, Error> readImportInfo(const QJsonObject& document)
{
    const QJsonValue settingsValue = document.value(QLatin1String("project_settings"));
    const QJsonValue sdkValue = document.value(QLatin1String("sdk"));
    // Both objects have to be at the top level. toJson() writes a top-level "sdk" only for version
    // 2, so a version 3 document from it ends here with InvalidFormat.
    if (!settingsValue.isObject() || !sdkValue.isObject())
        return tl::make_unexpected(Error::InvalidFormat);
    const QJsonObject settings = settingsValue.toObject();
    const QJsonObject sdk = sdkValue.toObject();

    ImportInfo info;
    info.name = text(settings, "name");
    info.sdkName = text(sdk, "name");
    info.sdkVersion = text(sdk, "version");
    // Type and edition are kept as raw texts, so an unknown key reaches the caller unchanged
    // instead of being replaced by a default as in readSdk().
    info.sdkType = text(sdk, "type");
    info.sdkEdition = text(sdk, "edition");
    const QJsonValue precision = settings.value(QLatin1String("precision"));
    // -1 stands for a precision that is missing or not a number.
    info.precision = precision.isDouble() ? precision.toInt() : -1;
    return info;
}

QJsonObject toJson(const Project& project, const FileList& files, Utils::OsType host)
{
    // Decided once and used for the version key, the API layout and the SDK layout, which have to
    // agree for fromJson() to read the document.
    const bool version3 = !fitsVersion2(project);

    QJsonObject settings = writeSettings(project.settings, version3, host);
    settings.insert(QLatin1String("files"), files.toJson());

    QJsonObject document {
        { QLatin1String("id"), project.id },
        { QLatin1String("version"), QLatin1String(version3 ? "3" : "2") },
        { QLatin1String("project_settings"), settings },
    };
    if (!version3)
        document.insert(QLatin1String("sdk"), writeSdk(project.leadingSdk(host)));
    // Unset sections are left out, so they are read back as unset.
    if (project.runSettings)
        document.insert(QLatin1String("run_settings"), writeRunSettings(*project.runSettings));
    if (project.editSettings)
        document.insert(QLatin1String("edit_settings"), writeEditSettings(*project.editSettings));
    if (project.ideSettings)
        document.insert(QLatin1String("ide_settings"), writeIdeSettings(*project.ideSettings));
    if (version3) {
        QJsonObject osConfigs;
        for (const Utils::OsType os : { Utils::Win, Utils::Linux }) {
            const OsConfig& config = project.osConfigs[int(os)];
            // A slot read from an entry without an SDK key is kept as it was read.
            if (config == OsConfig {})
                continue;
            osConfigs.insert(QLatin1String(os == Utils::Win ? kWindows : kLinux),
                             QJsonObject { { QLatin1String("sdk"), writeSdk(config.sdk) },
                                           { QLatin1String("up_to_date"), config.upToDate } });
        }
        document.insert(QLatin1String("os_configs"), osConfigs);
    }
    return document;
}

QByteArray projectFileBytes(const Project& project, const FileList& files, Utils::OsType host)
{
    // The document is written with a stand-in text where the list goes, then the list in its
    // place. A stand-in met more than once (a setting holding that very text) leaves the whole
    // document to Qt.
    const QString standIn = QStringLiteral("\x01file list\x01");
    // The list is left empty here so that its JSON values are not built; that work is what this
    // function saves.
    QJsonObject document = toJson(project, FileList(), host);
    QJsonObject settings = document.value(QLatin1String("project_settings")).toObject();
    // Replaces the empty "files" array that toJson() put there.
    settings.insert(QLatin1String("files"), standIn);
    document.insert(QLatin1String("project_settings"), settings);
    const QByteArray text = QJsonDocument(document).toJson(QJsonDocument::Indented);
    // The text holds control characters, which Qt writes as escapes. The search therefore uses the
    // form Qt gives it, taken out of a one-element array by cutting off the brackets.
    const QByteArray quoted = QJsonDocument(QJsonArray { standIn }).toJson(QJsonDocument::Compact);
    const QByteArray written = quoted.mid(1, quoted.size() - 2);
    const int at = text.indexOf(written);
    // The second search starts one byte after the first match. With no match or with two, the
    // place of the list is uncertain, and the slower route gives the same document.
    if (at < 0 || text.indexOf(written, at + 1) >= 0)
        return QJsonDocument(toJson(project, files, host)).toJson(QJsonDocument::Indented);

    // The list is the value of a key of the project settings, two levels deep.
    QByteArray result = text.left(at);
    // Keys of the project settings are indented by 8 spaces, which is depth 2, so entries start at
    // 12 and the closing bracket at 8.
    files.writeIndentedJson(result, 2);
    // The rest begins right after the closing quote, so the comma or line break that Qt wrote
    // there now follows the list.
    result += text.mid(at + written.size());
    return result;
}

} // namespace Pr

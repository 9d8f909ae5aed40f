/*
 * Answers what an SDK can offer a project by combining fixed version thresholds, lookups in the
 * SDK's folders and the option tables of SdkMeta. Plugin questions end in one library lookup,
 * which the monitor and stereo modes reuse, and API group questions end in one bit mask test. The
 * later functions judge names and paths, work out which migrations an upgrade can bring, and turn
 * a project's stored settings back into a Config. A missing folder, unreadable file or unknown
 * value leads to a plain "no", zero or empty result, with exceptions noted where they occur.
 */
#include "project/rules.h"

#include "base/softassert.h"
#include "fs/paths.h"
#include "project/core/types.h"
#include "project/private/knownnames.h"
#include "project/private/sdklayout.h"
#include "project/sdkmeta.h"
#include "utils/utils.h"
#include "utils/version/version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <pugixml.hpp>

namespace Pr {

namespace {

// True when all bits of `api` lie in the mask, so a combined value has to fit completely: against
// 0110, 0010 passes and 1010 does not. Zero is refused first because it would count as contained
// in any mask.
bool hasApi(AppApi mask, AppApi api)
{
    return api != AppApi(0) && (quint16(mask) & quint16(api)) == quint16(api);
}

// The file name of a plugin's release library as `v` names it.
QString pluginLibraryName(const QString& plugin, quint16 v, Precision precision, bool editor)
{
    // Both the vendor form of the name and the suffix depend on the version, so `v` must be that
    // of the SDK whose libraries are searched.
    const QString base
        = Private::vendorPluginName(v, plugin) + Private::pluginLibrarySuffix(v, editor);
    return Utils::dllName(Private::binaryName(base, precision, false));
}

bool pluginLibraryExists(const QString& plugin, const Sdk& sdk, Precision precision, bool editor)
{
    const QString name = pluginLibraryName(plugin, sdk.internalVersion, precision, editor);
    return Private::pathExists(Fs::join(Private::sdkPluginBinPath(sdk, plugin), name))
        || Private::pathExists(Fs::join(Private::sdkLibPath(sdk), name));
}

// A mode that names no plugin needs none and passes. Otherwise the float library decides, whatever
// precision the project itself uses.
bool isOutputPluginAvailable(const QString& plugin, const Sdk& sdk)
{
    return plugin.isEmpty() || isPluginAvailable(plugin, sdk, Precision::Float);
}

// The migrations one upgrade folder declares in its meta.xml.
AvailableMigrations readMigrationMeta(const QString& path)
{
    AvailableMigrations declared;
    pugi::xml_document doc;
    QFile file(path);
    // A file that cannot be opened or parsed declares nothing, whereas availableMigrations treats
    // an absent one as declaring everything.
    if (!file.open(QIODevice::ReadOnly))
        return declared;
    const QByteArray bytes = file.readAll();
    if (!doc.load_buffer(bytes.constData(), size_t(bytes.size())))
        return declared;
    // pugixml hands out null nodes and empty strings for what is absent, so a document without
    // `meta` skips the loop and an entry without `type` matches no branch. Unknown types are
    // ignored.
    for (const pugi::xml_node& migration : doc.child("meta").children("migration")) {
        const QByteArray type(migration.attribute("type").value());
        if (type == "source")
            declared.source = true;
        else if (type == "vscode")
            declared.vsCode = true;
        else if (type == "csproj")
            declared.csProj = true;
    }
    return declared;
}

} // namespace

// Brenna and Caldrin tie at 200, Velmor and Tamsel at 300, so the rank alone cannot tell them
// apart. An edition outside the table gets 0, below the listed ones.
quint16 editionRank(Edition edition)
{
    static const QHash<int, quint16> ranks = {
        { int(Edition::Brenna), 200 }, { int(Edition::Caldrin), 200 },
        { int(Edition::Velmor), 300 }, { int(Edition::Tamsel), 300 },
        { int(Edition::Ostra), 400 },
    };
    return ranks.value(int(edition), 0);
}

// Source SDKs rank highest and evaluation ones lowest of those listed. Bin, BinChannel and
// BinEditor tie at 200, and an unlisted type gets 0.
quint16 sdkTypeRank(SdkType type)
{
    static const QHash<int, quint16> ranks = {
        { int(SdkType::Src), 300 },       { int(SdkType::BinPro), 250 },
        { int(SdkType::Bin), 200 },       { int(SdkType::BinChannel), 200 },
        { int(SdkType::BinEditor), 200 }, { int(SdkType::Evaluation), 100 },
    };
    return ranks.value(int(type), 0);
}

// Not symmetric: a wish for Brenna with BinPro is also met by Caldrin, but a wish for Caldrin is
// not met by Brenna. The argument order therefore matters.
bool isEditionMatch(Edition wanted, SdkType wantedType, Edition offered)
{
    return wanted == offered
        || (wanted == Edition::Brenna && wantedType == SdkType::BinPro
            && offered == Edition::Caldrin);
}

// The threshold depends on the edition: internal version 55 has double precision for Brenna, which
// starts at 53, but not for Caldrin, which starts at 58.
bool isDoublePrecisionAvailable(Edition edition, quint16 internalVersion)
{
    switch (edition) {
    case Edition::Brenna:
        return internalVersion >= 53;
    case Edition::Caldrin:
        return internalVersion >= 58;
    case Edition::Velmor:
    case Edition::Ostra:
    case Edition::Tamsel:
        return true;
    }
    return false;
}

bool isDirectX11Available(quint16 internalVersion)
{
    return internalVersion < 57;
}

bool isDotNetCoreAvailable(const Sdk& sdk)
{
    return sdk.internalVersion >= 44;
}

// Overlaps with isDotNetCoreAvailable: internal versions 44 to 48 offer both, older ones just the
// Framework, and 49 onwards just Core.
bool isDotNetFrameworkAvailable(const Sdk& sdk)
{
    return sdk.internalVersion < 49;
}

bool isOpenGlAvailable(const QString& sdkVersion, Edition edition)
{
    if (edition == Edition::Brenna)
        return false;
    // The order is negative when the first version is the older one, and empty when the texts
    // cannot be compared.
    const std::optional<int> order
        = Utils::compareVersions(sdkVersion, QStringLiteral("2.18.1"), true);
    return !order || *order <= 0;
}

bool isQtApiAvailable(const Sdk& sdk)
{
    const std::optional<int> order
        = Utils::compareVersions(sdk.version, QStringLiteral("2.18.1"), true);
    // Here a version that cannot be compared means "no", the opposite of isOpenGlAvailable. Both
    // tests include 2.18.1 itself, so that release can offer OpenGL and Qt together. The version
    // is not enough: the SDK must also contain the Qt application's sources.
    return order && *order >= 0
        && QFileInfo(Fs::join(sdk.path, QStringLiteral("source/apps/main_qt"))).isDir();
}

bool isAppApiAvailable(const Sdk& sdk, AppApi api)
{
    const QString path = Private::ideTemplatePath(sdk, api);
    // An API without a template has an empty path, which must be ruled out before the disk is
    // asked.
    return !path.isEmpty() && Private::pathExists(path);
}

bool isAppTemplateAvailable(const Sdk& sdk, AppTemplate appTemplate)
{
    const QString utils = Private::projectUtilsPath(sdk);
    // This template is put together from the Vr and Ig folders, so both must exist; one alone is
    // not enough.
    if (appTemplate == AppTemplate::IgVr) {
        return sdk.internalVersion >= 54
            && Private::pathExists(Fs::join(utils, Private::appTemplateDir(AppTemplate::Vr)))
            && Private::pathExists(Fs::join(utils, Private::appTemplateDir(AppTemplate::Ig)));
    }
    const QString folder = Private::appTemplateDir(appTemplate);
    // Without the empty check, a template that has no folder could be taken for the utils folder
    // itself and pass.
    return !folder.isEmpty() && Private::pathExists(Fs::join(utils, folder));
}

bool isEditorPluginAvailable(const QString& plugin, const Sdk& sdk, Precision precision)
{
    return pluginLibraryExists(plugin, sdk, precision, true);
}

// A plugin that has just an editor library counts as available too; the editor lookup runs when
// the engine library is not found.
bool isPluginAvailable(const QString& plugin, const Sdk& sdk, Precision precision)
{
    return pluginLibraryExists(plugin, sdk, precision, false)
        || isEditorPluginAvailable(plugin, sdk, precision);
}

// The engine library must lie in the project's own plugin folder; a copy in the SDK does not
// count. The editor library is looked up in the SDK instead. Version and precision come from the
// project, so the names match what it was set up with.
bool isProjectPluginAvailable(const QString& plugin, const Project& project,
                              const QString& projectFolder, Utils::OsType host)
{
    const Sdk sdk = project.hostSdk(host);
    const Precision precision = project.settings.precision;
    const QString name = pluginLibraryName(plugin, sdk.internalVersion, precision, false);
    const QString folder
        = Fs::join(projectFolder, Private::pluginBinDir(sdk.internalVersion, plugin));
    return Private::pathExists(Fs::join(folder, name))
        || isEditorPluginAvailable(plugin, sdk, precision);
}

bool isMonitorModeAvailable(MonitorMode mode, const Sdk& sdk)
{
    const std::optional<SdkMeta::OutputOption> option
        = SdkMeta::monitorOption(sdk.internalVersion, mode);
    return option && isOutputPluginAvailable(option->plugin, sdk);
}

bool isStereoModeAvailable(StereoMode mode, const Sdk& sdk)
{
    // The option is tested first, so a mode the SDK does not list is refused before its plugin is
    // asked for; an empty plugin name would otherwise let it pass.
    return SdkMeta::hasStereoOption(sdk, mode)
        && isOutputPluginAvailable(SdkMeta::stereoOptionPlugin(sdk, mode), sdk);
}

bool hasVsCodeFolder(const QString& projectFolder)
{
    return QFileInfo(Fs::join(projectFolder, QStringLiteral(".vscode"))).isDir();
}

bool isCppApi(AppApi api)
{
    return hasApi(AppApi::CPP_APIS, api);
}

bool isWindowsApi(AppApi api)
{
    return hasApi(AppApi::WIN_APIS, api);
}

AppApis windowsApiSet()
{
    return AppApis(int(AppApi::WIN_APIS));
}

AppApis hostApis(AppApis apis, Utils::OsType host)
{
    // Any host other than Linux gets the Windows mask.
    const AppApi mask = host == Utils::Linux ? AppApi::LINUX_APIS : AppApi::WIN_APIS;
    return AppApis(int(apis) & int(mask));
}

// Folds the APIs into two source layouts. Whatever is not listed, the C# ones included, falls to
// the Visual Studio layout, so a new API that shares the CMake layout needs its own case here.
AppApi sourceLayoutApi(AppApi api)
{
    switch (api) {
    case AppApi::CvScript:
    case AppApi::Cpp_CMake:
    case AppApi::Cpp_CMake_QtBased:
        return AppApi::Cpp_CMake;
    default:
        return AppApi::Cpp_Vs2015;
    }
}

bool isVrSample(const QString& sampleName)
{
    return sampleName == QLatin1String("vr_sample");
}

// The order of the tests decides. An empty SDK slot for the host wins over everything else, and
// `upToDate` matters for cross-OS projects alone, so a single-OS project may run even with that
// flag unset.
CrossOsState crossOsState(const Project& project, Utils::OsType host)
{
    const OsConfig& slot = project.osSdk(host);
    if (slot.sdk.id.isEmpty())
        return CrossOsState::HostUnsupported;
    if (!project.crossOs())
        return CrossOsState::SingleOs;
    return slot.upToDate ? CrossOsState::UpToDate : CrossOsState::NeedsUpgrade;
}

bool isRunAllowed(CrossOsState state)
{
    return state == CrossOsState::SingleOs || state == CrossOsState::UpToDate;
}

// The vendor folder level exists from internal version 54: 53 gives just the plugin's name and
// ignores `vendor`, 54 puts the plugin below the vendor's folder.
QString pluginFolderName(const QString& plugin, const QString& vendor, quint16 internalVersion)
{
    if (internalVersion < 54)
        return plugin;
    return Fs::join(vendor, plugin);
}

void vendorPluginNames(quint16 internalVersion, QStringList& plugins)
{
    for (QString& plugin : plugins)
        plugin = Private::vendorPluginName(internalVersion, plugin);
}

// Removes the prefix once and just at the start; a name without it stays as it is, and a name
// equal to it becomes empty.
void stripVendorPrefix(QString& plugin)
{
    const QLatin1String vendor(Private::KnownNames::Vendor);
    if (plugin.startsWith(vendor))
        plugin.remove(0, vendor.size());
}

QString editorPluginSourcePath(const QString& relativePath, quint16 internalVersion)
{
    return Fs::join(SdkMeta::editorPluginsSourcesPath(internalVersion), relativePath);
}

QString enginePluginSourcePath(const QString& relativePath, quint16 internalVersion)
{
    return Fs::join(SdkMeta::enginePluginsSourcesPath(internalVersion), relativePath);
}

ProjectNameFault projectNameFault(const QString& name)
{
    if (name.isEmpty())
        return ProjectNameFault::None;
    if (name.size() > MaxProjectNameLength)
        return ProjectNameFault::TooLong;
    // Categories are asked per code point, since a letter beyond U+FFFF would otherwise arrive as
    // two surrogates and be refused. The length above still counts units: 33 such letters make 66
    // and are too long. The name is not empty here, so first() and last() are valid.
    const QVector<uint> characters = name.toUcs4();
    const uint first = characters.first();
    if (first == '-' || first == ' ')
        return ProjectNameFault::BadStart;
    // Covers the decimal digits of all scripts, not just 0 to 9.
    if (QChar::category(first) == QChar::Number_DecimalDigit)
        return ProjectNameFault::LeadingDigit;
    if (characters.last() == ' ')
        return ProjectNameFault::BadEnd;
    for (int i = 0; i < characters.size(); ++i) {
        const uint c = characters.at(i);
        if (c == ' ' || c == '_' || c == '-')
            continue;
        switch (QChar::category(c)) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Number_DecimalDigit:
            continue;
        // Many scripts write a letter with marks; a mark stands after what it marks.
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
            if (i > 0)
                continue;
            return ProjectNameFault::BadCharacter;
        // Tabs, line breaks, dots, slashes and blanks other than U+0020, such as the no-break
        // space, end here.
        default:
            return ProjectNameFault::BadCharacter;
        }
    }
    return ProjectNameFault::None;
}

tl::expected<void, Error> validateProjectName(const QString& name)
{
    static const QStringList reserved = {
        QStringLiteral("CON"),  QStringLiteral("PRN"),  QStringLiteral("AUX"),
        QStringLiteral("NUL"),  QStringLiteral("COM1"), QStringLiteral("COM2"),
        QStringLiteral("COM3"), QStringLiteral("COM4"), QStringLiteral("COM5"),
        QStringLiteral("COM6"), QStringLiteral("COM7"), QStringLiteral("COM8"),
        QStringLiteral("COM9"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
        QStringLiteral("LPT3"), QStringLiteral("LPT4"), QStringLiteral("LPT5"),
        QStringLiteral("LPT6"), QStringLiteral("LPT7"), QStringLiteral("LPT8"),
        QStringLiteral("LPT9"), QStringLiteral("main"), QStringLiteral("editor"),
    };
    // Has to come before the form check, which reports no fault for an empty name.
    if (name.isEmpty())
        return tl::make_unexpected(Error::Empty);
    // All faults of form, excess length included, become one error; a caller that wants to name
    // the exact fault asks projectNameFault.
    if (projectNameFault(name) != ProjectNameFault::None)
        return tl::make_unexpected(Error::InvalidCharacters);
    if (reserved.contains(name, Qt::CaseSensitive))
        return tl::make_unexpected(Error::ReservedName);
    return {};
}

tl::expected<void, Error> validateProjectPath(const QString& path, Utils::OsType os)
{
    // Blanks, not any white space: a line break or a tab in a path would end up in build files
    // and scripts. "\z", since "$" also matches before a closing line break.
    static const QRegularExpression windowsPath(
        QStringLiteral("^[A-Za-z]:([\\\\/]+[-./\\\\\\w ]*)?\\z"),
        QRegularExpression::UseUnicodePropertiesOption);
    // The same characters without drive and backslash, under the root.
    static const QRegularExpression unixPath(QStringLiteral("^/[-./\\w ]*\\z"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    if (path.isEmpty())
        return tl::make_unexpected(Error::Empty);
    // Any OS other than Windows uses the root-based form. On Windows "C:\work/my app" passes,
    // while "C:work" lacks the separator after the drive and a path starting with two backslashes
    // lacks the drive. "\w" takes letters of all scripts because of the Unicode option.
    const QRegularExpression& pattern = os == Utils::Win ? windowsPath : unixPath;
    if (!pattern.match(path).hasMatch())
        return tl::make_unexpected(Error::InvalidCharacters);
    return {};
}

QString projectFilePath(const Config& config)
{
    return Fs::join(config.path, config.name + QStringLiteral(".project"));
}

QString ideProjectFile(const Project& project, const QString& projectFolder)
{
    const QString& name = project.settings.name;
    const QString source = QStringLiteral("source");
    switch (project.settings.api()) {
    case AppApi::Cpp_Vs2015:
    case AppApi::Cpp_Vs2013:
    case AppApi::Cpp_Sdl_Vs:
        return Fs::joinParts({ projectFolder, source, name + QStringLiteral(".vcxproj") });
    case AppApi::Cpp_GnuMake:
        return Fs::joinParts({ projectFolder, source, QStringLiteral("Makefile") });
    case AppApi::Cpp_QMake:
    case AppApi::Cpp_CMake:
    case AppApi::Cpp_CMake_QtBased:
        return Fs::joinParts({ projectFolder, source, QStringLiteral("CMakeLists.txt") });
    // The one project file that lies in the project folder itself and not under "source".
    case AppApi::Cs_Dnc:
        return Fs::joinParts({ projectFolder, name + QStringLiteral(".csproj") });
    case AppApi::Cs_Vs:
        return Fs::joinParts({ projectFolder, source, name + QStringLiteral(".csproj") });
    default:
        break;
    }
    // An API without a case above, such as CvScript, has no project file to open; asking for one
    // is a caller's error and gives an empty path.
    SOFT_ASSERT(false, return {});
    return {};
}

// Collects what the upgrade folders newer than the project's version declare, then narrows that to
// what the project has. With the project at 2.16 and folders 2.15, 2.16, 2.17 and 2.18, the last
// two count. The union makes the folder order irrelevant, hence the unsorted listing.
AvailableMigrations availableMigrations(const Sdk& targetSdk, const QString& currentSdkVersion,
                                        const QString& projectFolder, const Settings& settings)
{
    AvailableMigrations result;
    const QString upgradeRoot = Private::upgradeProjectScriptsPath(targetSdk);
    const QDir root(upgradeRoot);
    if (!root.exists())
        return result;
    const QStringList folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString& folder : folders) {
        const std::optional<int> order = Utils::compareVersions(folder, currentSdkVersion, false);
        // Folders whose names are not versions are skipped. If the project's own version cannot be
        // compared, that applies to all of them and no migration is offered.
        if (!order || *order <= 0)
            continue;
        const QString meta = Fs::joinParts({ upgradeRoot, folder, QStringLiteral("meta.xml") });
        AvailableMigrations declared;
        if (Private::pathExists(meta)) {
            declared = readMigrationMeta(meta);
        } else {
            // A folder that says nothing may touch everything.
            declared = { true, true, true };
        }
        result.source = result.source || declared.source;
        result.vsCode = result.vsCode || declared.vsCode;
        result.csProj = result.csProj || declared.csProj;
    }
    // Narrowing comes after the union: a declared C# migration is dropped for a C++ project, and
    // the editor settings migration is dropped when the project has no ".vscode" folder.
    const AppApi api = settings.api();
    result.source = result.source && hasApi(AppApi::CPP_APIS, api);
    result.csProj = result.csProj && hasApi(AppApi::CS_APIS, api);
    result.vsCode = result.vsCode && hasVsCodeFolder(projectFolder);
    return result;
}

// Turns the choice around: the flags say what to migrate, the tool is told what to leave alone.
// Source alone gives "--skip_vscode_paths" and "--skip_csproj_path", None gives all three, and a
// full set gives an empty list.
QStringList upgradeToolSkipFlags(MigrationFlags flags)
{
    QStringList result;
    if ((flags & MigrationFlags::Source) == MigrationFlags::None)
        result.append(QStringLiteral("--skip_source_paths"));
    if ((flags & MigrationFlags::VsCode) == MigrationFlags::None)
        result.append(QStringLiteral("--skip_vscode_paths"));
    if ((flags & MigrationFlags::CSProj) == MigrationFlags::None)
        result.append(QStringLiteral("--skip_csproj_path"));
    return result;
}

// Starts from a copy of `base`, so whatever is not assigned below, such as `name` and `path`,
// keeps the base's value.
Config configFromProject(const Config& base, const Project& project, Utils::OsType host)
{
    const Settings& settings = project.settings;
    Config config = base;
    config.displayName = settings.displayName;

    AppApi api = settings.leadingApi(host);
    const AppApi hostMask = host == Utils::Linux ? AppApi::LINUX_APIS : AppApi::WIN_APIS;
    // The leading API may still be one the host cannot build, so it moves to the portable one of
    // its language: Cpp_Vs2015 outside the host's mask becomes Cpp_CMake, a C# API becomes Cs_Dnc.
    // One that belongs to neither group is kept.
    if (!hasApi(hostMask, api)) {
        if (hasApi(AppApi::CS_APIS, api))
            api = AppApi::Cs_Dnc;
        else if (hasApi(AppApi::CPP_APIS, api))
            api = AppApi::Cpp_CMake;
    }
    config.appApi = api;

    config.precision = settings.precision;
    config.binType = settings.binType;
    config.appTemplates = settings.appTemplates;
    config.componentSystem = settings.componentSystem;
    config.runtimeGenerator = settings.runtimeGenerator;
    config.buildTool = settings.buildTool;
    config.varnockDistributed = settings.varnockDistributed;
    config.aiDocs = settings.aiDocs;
    config.editorPlugin = settings.editorPlugin;
    config.enginePlugin = settings.enginePlugin;
    config.editorPluginName = settings.editorPluginName;
    config.editorPluginVendor = settings.editorPluginVendor;
    config.enginePluginName = settings.enginePluginName;
    config.enginePluginVendor = settings.enginePluginVendor;
    config.plugins = settings.plugins;
    config.templateId = settings.templateId;
    config.templateName = settings.templateName;
    config.templateVersion = settings.templateVersion;
    config.samplesPackId = settings.samplesPackId;
    config.demoId = settings.demoId;
    // The lists are emptied first so that the project's entries replace those of `base` and do not
    // add to them. The entries are wrapped in QVariant, so a reader has to unpack them as Addon or
    // Asset.
    config.addons.clear();
    for (const Addon& addon : settings.addons)
        config.addons.append(QVariant::fromValue(addon));
    config.assets.clear();
    for (const Asset& asset : settings.assets)
        config.assets.append(QVariant::fromValue(asset));
    return config;
}

} // namespace Pr

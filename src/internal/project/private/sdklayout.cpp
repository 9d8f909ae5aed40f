/*
 * Turns an SDK's root path and internal version into the folders, binary names and plugin names
 * that project operations need, and rewrites files in place. The path builders only join strings
 * and do not check that the result exists, except demoBinPath, which looks at the disk. Version
 * thresholds decide between an older flat layout and one with a folder per plugin. API and
 * template choices go through switch tables whose "nothing" result becomes a soft assert and an
 * empty string in the public wrappers. Each rewriter reads the whole file, changes it in memory
 * and then saves it, stopping at the first failure.
 */
#include "project/private/sdklayout.h"

#include "base/softassert.h"
#include "fs/paths.h"
#include "fs/savefile.h"
#include "project/core/logging.h"
#include "project/core/types.h"
#include "project/private/knownnames.h"
#include "project/private/steps/steps.h"
#include "utils/utils.h"
#include "utils/version/version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace Pr::Private {

namespace {

// The layout changes at these internal versions.
constexpr quint16 ImportPluginsVersion = 48;
// Version 54 itself already has the new layout. The plugin folder, library suffix, vendor prefix,
// editor folder and float demo folder all switch on this one value, so they must move together.
constexpr quint16 PluginFoldersVersion = 54;

QString sdkSubPath(const Sdk& sdk, const char* sub)
{
    return Fs::join(sdk.path, QLatin1String(sub));
}

// "<top>/plugins/<vendor>/<plugin>": where a plugin's data, sources, headers, libraries and docs
// lie.
QString vendorPluginFolder(const char* top, const QString& plugin)
{
    // The three values are filled in by one arg() call, so a "%1" inside a plugin name is not
    // expanded again.
    return QStringLiteral("%1/plugins/%2/%3")
        .arg(QLatin1String(top), QLatin1String(KnownNames::Vendor), plugin);
}

} // namespace

QString sdkBinPath(const Sdk& sdk)
{
    return sdkSubPath(sdk, "bin");
}

QString sdkDataPath(const Sdk& sdk)
{
    return sdkSubPath(sdk, "data");
}

QString sdkExternPath(const Sdk& sdk)
{
    return sdkSubPath(sdk, "extern");
}

QString sdkIncludePath(const Sdk& sdk)
{
    return sdkSubPath(sdk, "include");
}

QString sdkLibPath(const Sdk& sdk)
{
    return sdkSubPath(sdk, "lib");
}

QString sdkUtilsPath(const Sdk& sdk)
{
    return sdkSubPath(sdk, "utils");
}

QString projectUtilsPath(const Sdk& sdk)
{
    // Among the SDK folder helpers only this one insists on a root path; the others join whatever
    // sdk.path holds.
    SOFT_ASSERT(!sdk.path.isEmpty(), return {});
    return sdkSubPath(sdk, "utils/project");
}

QString upgradeScriptsPath(const Sdk& sdk)
{
    return sdkSubPath(sdk, "utils/upgrade");
}

QString upgradeProjectScriptsPath(const Sdk& sdk)
{
    return sdkSubPath(sdk, "utils/upgrade_project");
}

QString featuresSourcePath(const Sdk& sdk)
{
    return sdkSubPath(sdk, "source/apps/features");
}

QString engineBinPath(const Sdk& sdk, const Config& config)
{
    // Only development binaries have a subfolder: an SDK at "/opt/sdk" gives
    // "/opt/sdk/bin/development" for Dev and "/opt/sdk/bin" for any other type.
    if (config.binType == BinType::Dev)
        return Fs::joinParts({ sdk.path, QStringLiteral("bin"), QStringLiteral("development") });
    return sdkBinPath(sdk);
}

QString scriptToolPath(const Sdk& sdk)
{
    return Fs::join(sdkBinPath(sdk), Utils::exeName(u"cvn_x64"));
}

QString packerPath(const Sdk& sdk)
{
    return Fs::join(sdkBinPath(sdk), Utils::exeName(u"cvp_x64"));
}

namespace {

// The result is relative to projectUtilsPath. Because of the default branch the compiler will not
// point out a new AppApi value missing here, so add it by hand, and to sourceFolders too if it has
// sources.
const char* ideTemplateFolder(AppApi api)
{
    switch (api) {
    case AppApi::CvScript:
        return "template/default/data";
    case AppApi::Cpp_Vs2015:
    case AppApi::Cpp_Vs2013:
        return "ide/VSCpp";
    case AppApi::Cpp_Sdl_Vs:
        return "ide/VSSDL";
    case AppApi::Cpp_GnuMake:
        return "ide/GNUmake";
    case AppApi::Cpp_QMake:
        return "ide/QMakeCpp";
    case AppApi::Cpp_CMake:
    case AppApi::Cpp_CMake_QtBased:
        return "ide/CMake";
    case AppApi::Cs_Dnc:
        return "ide/VSCSharpCore";
    case AppApi::Cs_Vs:
        return "ide/VSCSharp";
    default:
        return nullptr;
    }
}

// Main and common source folders of an API; nothing for an API without sources.
std::optional<QPair<const char*, const char*>> sourceFolders(AppApi api)
{
    switch (api) {
    case AppApi::Cpp_Vs2015:
    case AppApi::Cpp_Vs2013:
    case AppApi::Cpp_GnuMake:
    case AppApi::Cpp_CMake:
        return QPair<const char*, const char*>("source/apps/main", "source/apps/common");
    case AppApi::Cpp_Sdl_Vs:
        return QPair<const char*, const char*>("source/apps/main_sdl", "source/apps/common");
    // The Qt-based CMake API shares its sources with QMake, although ideTemplateFolder groups it
    // with plain CMake: build files and sources are chosen separately.
    case AppApi::Cpp_QMake:
    case AppApi::Cpp_CMake_QtBased:
        return QPair<const char*, const char*>("source/apps/main_qt", "source/apps/common");
    case AppApi::Cs_Dnc:
    case AppApi::Cs_Vs:
        // C# has no separate common folder, so mainSourcePath and commonSourcePath give the same
        // path for these APIs.
        return QPair<const char*, const char*>("source/csharp/apps/main",
                                               "source/csharp/apps/main");
    default:
        return std::nullopt;
    }
}

const char* appTemplateFolder(AppTemplate appTemplate)
{
    switch (appTemplate) {
    case AppTemplate::Empty:
        return "template/default";
    case AppTemplate::EmptyDnc:
        return "template/csharp_default";
    case AppTemplate::Ig:
        return "template/ig";
    case AppTemplate::Vr:
        return "template/vr";
    case AppTemplate::VrDnc:
        return "template/csharp_vr";
    default:
        return nullptr;
    }
}

} // namespace

QString ideTemplatePath(const Sdk& sdk, AppApi api)
{
    const char* folder = ideTemplateFolder(api);
    if (!folder) {
        SOFT_ASSERT(false, return {});
    }
    return Fs::join(projectUtilsPath(sdk), QLatin1String(folder));
}

QString mainSourcePath(const Sdk& sdk, AppApi api)
{
    const auto folders = sourceFolders(api);
    if (!folders) {
        SOFT_ASSERT(false, return {});
    }
    return sdkSubPath(sdk, folders->first);
}

QString commonSourcePath(const Sdk& sdk, AppApi api)
{
    const auto folders = sourceFolders(api);
    if (!folders) {
        SOFT_ASSERT(false, return {});
    }
    return sdkSubPath(sdk, folders->second);
}

QString appTemplateDir(AppTemplate appTemplate)
{
    const char* folder = appTemplateFolder(appTemplate);
    if (!folder) {
        SOFT_ASSERT(false, return {});
    }
    return QLatin1String(folder);
}

// The result is relative, so the same folder can be put under an SDK root or a template's root.
// Version 54 gives "bin/plugins/<vendor>/<plugin>"; version 53 gives plain "bin" and ignores the
// plugin name.
QString pluginBinDir(quint16 internalVersion, const QString& plugin)
{
    if (internalVersion >= PluginFoldersVersion)
        return QStringLiteral("bin/plugins/%1/%2").arg(QLatin1String(KnownNames::Vendor), plugin);
    return QStringLiteral("bin");
}

QString sdkPluginBinPath(const Sdk& sdk, const QString& plugin)
{
    return Fs::join(sdk.path, pluginBinDir(sdk.internalVersion, plugin));
}

QString pluginDataDir(const QString& plugin)
{
    return vendorPluginFolder("data", plugin);
}

QString pluginSourceDir(const QString& plugin)
{
    return vendorPluginFolder("source", plugin);
}

QString pluginIncludeDir(const QString& plugin)
{
    return vendorPluginFolder("include", plugin);
}

QString pluginLibDir(const QString& plugin)
{
    return vendorPluginFolder("lib", plugin);
}

QString pluginDocsDir(const QString& plugin)
{
    return vendorPluginFolder("docs", plugin);
}

QString pluginLibrarySuffix(quint16 internalVersion, bool editor)
{
    if (internalVersion < PluginFoldersVersion)
        return {};
    return editor ? QStringLiteral("_editorplugin") : QStringLiteral("_plugin");
}

QString vendorPluginName(quint16 internalVersion, const QString& name)
{
    const QLatin1String vendor(KnownNames::Vendor);
    // The prefix test makes repeated calls harmless: a name that already starts with the vendor
    // comes back unchanged. The comparison is case-sensitive.
    if (internalVersion < PluginFoldersVersion || name.startsWith(vendor))
        return name;
    return vendor + name;
}

QString templatePluginBinPath(const Sdk& sdk, AppTemplate appTemplate, const QString& plugin)
{
    const QString binDir = pluginBinDir(sdk.internalVersion, plugin);
    // The bound is exclusive: at 50 an Ig project still takes its plugins from the SDK itself.
    // From 51 to 53 the path ends in "template/ig/bin", and from 54 on the plugin's own folder
    // follows.
    if (appTemplate == AppTemplate::Ig && sdk.internalVersion > IgTemplatePluginsAbove)
        return Fs::joinParts({ projectUtilsPath(sdk), QStringLiteral("template/ig"), binDir });
    // Both Vr templates share "template/vr" at every version, although appTemplateFolder gives
    // VrDnc a folder of its own.
    if (appTemplate == AppTemplate::Vr || appTemplate == AppTemplate::VrDnc)
        return Fs::joinParts({ projectUtilsPath(sdk), QStringLiteral("template/vr"), binDir });
    return Fs::join(sdk.path, binDir);
}

QString editorFolderName(const Sdk& sdk, bool debug)
{
    if (sdk.internalVersion >= PluginFoldersVersion)
        return {};
    return debug ? QStringLiteral("editor_debug") : QStringLiteral("editor");
}

QString demoBinPath(const Demo& demo, quint16 internalVersion, bool floatPrecision)
{
    const QString bin = Fs::join(demo.path, QStringLiteral("bin"));
    // The "float" folder is optional even in the old layout, so a demo without it falls back to
    // "bin".
    if (floatPrecision && internalVersion < PluginFoldersVersion) {
        const QString floatBin = Fs::join(bin, QStringLiteral("float"));
        if (QFileInfo(floatBin).isDir())
            return floatBin;
    }
    return bin;
}

QStringList editorImportPlugins(const Sdk& sdk)
{
    using namespace KnownNames;
    const QStringList importers
        = { QLatin1String(FbxImporter), QLatin1String(CadImporter), QLatin1String(GltfImporter) };
    const std::optional<int> order
        = Utils::compareVersions(sdk.version, QStringLiteral("2.19.1"), true);
    // This test must come before the one on the internal version, which would otherwise give such
    // an SDK UsdExporter instead of UsdExchange. When the comparison yields no order, the internal
    // version decides: 47 gets the three importers alone, 48 gets the exporters and Geodetics as
    // well.
    if (order && *order >= 0) {
        return importers
            + QStringList { QLatin1String(FbxExporter), QLatin1String(Geodetics),
                            QLatin1String(UsdExchange) };
    }
    if (sdk.internalVersion < ImportPluginsVersion)
        return importers;
    return importers
        + QStringList { QLatin1String(FbxExporter), QLatin1String(Geodetics),
                        QLatin1String(UsdExporter) };
}

QString binaryName(const QString& name, Precision precision, bool debug)
{
    // Precision goes before "_x64" and the debug mark after it: "Engine" in double precision and
    // debug becomes "Engine_double_x64d", in float release "Engine_x64".
    return QStringLiteral("%1%2_x64%3")
        .arg(name, precision == Precision::Double ? QStringLiteral("_double") : QString(),
             debug ? QStringLiteral("d") : QString());
}

QStringList binaryNames(const QString& name, Precision precision)
{
    return { binaryName(name, precision, false), binaryName(name, precision, true) };
}

// Must stay the same mark that binaryName puts into file names.
QByteArray precisionSuffix(const Config& config)
{
    return config.precision == Precision::Double ? QByteArrayLiteral("_double") : QByteArray();
}

bool pathExists(const QString& path)
{
    // A link counts by its target, so a dangling link is reported as absent.
    return QFileInfo::exists(path);
}

bool fileExists(const QString& path)
{
    return QFile::exists(path);
}

QByteArray withGuidPrefix(const QByteArray& value)
{
    static const QByteArray prefix = QByteArrayLiteral("guid://");
    if (value.isEmpty() || value.startsWith(prefix))
        return value;
    return prefix + value;
}

std::optional<QByteArray> readForRewrite(const QString& path)
{
    QFile file(path);
    // Asking for write access makes a read-only file fail here, before any work is done. Without
    // ExistingOnly, ReadWrite would create a missing file. Text mode is not set, so line endings
    // pass through unchanged. The handle closes on return, before the save replaces the file.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        failStep(QT_TRANSLATE_NOOP("Pr::StepFailure", "Can't open file (%1)"), path);
        return std::nullopt;
    }
    return file.readAll();
}

bool writeRewritten(const QString& path, const QByteArray& bytes)
{
    if (!Fs::saveFile(path, bytes)) {
        failStep(QT_TRANSLATE_NOOP("Pr::StepFailure", "File writing error(%1)"), path);
        return false;
    }
    return true;
}

bool replaceInFile(const QString& path, const Replacements& replacements)
{
    std::optional<QByteArray> bytes = readForRewrite(path);
    if (!bytes)
        return false;
    // Pairs apply in order, each to the result of the one before: with A to B and then B to C, an
    // A ends up as C. An empty search text matches at every position and would scatter its
    // replacement through the file, so it is skipped.
    for (const auto& pair : replacements) {
        if (!pair.first.isEmpty())
            bytes->replace(pair.first, pair.second);
    }
    return writeRewritten(path, *bytes);
}

// True means that the file was written, not that `from` was found; a file without a match is saved
// again with the same bytes.
bool replaceInFile(const QString& path, const QByteArray& from, const QByteArray& to)
{
    std::optional<QByteArray> bytes = readForRewrite(path);
    if (!bytes)
        return false;
    bytes->replace(from, to);
    return writeRewritten(path, *bytes);
}

bool replaceRegExpInFile(const QString& path, const QString& pattern, const QString& replacement)
{
    const std::optional<QByteArray> bytes = readForRewrite(path);
    if (!bytes)
        return false;
    // The file has to be UTF-8: bytes that do not decode become replacement characters and would
    // be saved that way.
    QString text = QString::fromUtf8(*bytes);
    // Every match is replaced, and "\1" in the replacement stands for the first capture. "^" and
    // "$" match only at the ends of the whole text unless the pattern itself turns on multiline
    // mode. An invalid pattern leaves the text as it was.
    text.replace(QRegularExpression(pattern), replacement);
    return writeRewritten(path, text.toUtf8());
}

} // namespace Pr::Private

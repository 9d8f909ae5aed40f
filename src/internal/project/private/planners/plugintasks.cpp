/*
 * Works out which files each plugin of a project consists of and asks the task to copy them.
 * addPluginFiles is the entry: makePluginStructure picks a layout by the SDK's internal version,
 * projectPluginNames supplies the names, and the layout answers each name with pairs of source and
 * destination. The layouts only look at the file system; changes go through the task. A pair whose
 * source is neither a folder nor a file is passed over, so a layout may return a library path it
 * has not checked. Layouts hold bare pointers, so the configuration, SDK, demo, file system and
 * metadata must outlive them.
 */
#include "project/private/planners/plugintasks.h"

#include "base/softassert.h"
#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "project/core/logging.h"
#include "project/core/projectfile.h"
#include "project/core/types.h"
#include "project/private/knownnames.h"
#include "project/private/sdklayout.h"
#include "project/private/steps/iprojectprocessingtask.h"
#include "project/rules.h"
#include "utils/utils.h"

#include <QDir>
#include <QSet>

namespace Pr::Private {

namespace {

const QString PluginsTag = QStringLiteral("plugins");

// The layouts change at these internal versions.
constexpr quint16 LastSharedBinVersion = 53;
constexpr quint16 PackedDataVersion = 59;

// One row of the outside products a plugin uses in the shared "bin".
struct OutsideProductRow
{
    // Alternative names for the same row; one match is enough to select it.
    QStringList keys;
    // Holds for all keys of the row, so names that need different case rules need separate rows.
    Qt::CaseSensitivity keyCase;
    // Written as the file is named on every OS.
    QStringList files;
    // Library base names, spelled as the operation's OS spells a library.
    QStringList libraries;
};

// The table is built on the first call and does not change afterwards, which is why
// outsideProductRow can hand out pointers into it.
const QVector<OutsideProductRow>& outsideProductRows()
{
    using namespace KnownNames;
    auto keys = [](std::initializer_list<const char*> names) {
        QStringList result;
        for (const char* name : names)
            result.append(QLatin1String(name));
        return result;
    };
    // Tried in this order; the first row with a matching key wins.
    static const QVector<OutsideProductRow> rows = {
        { keys({ StorePlatform }),
          Qt::CaseInsensitive,
          { QStringLiteral("steam_appid.txt"), QStringLiteral("steam_api64.dll"),
            QStringLiteral("sdkencryptedappticket64.dll") },
          {} },
        { keys({ HandTracking }), Qt::CaseInsensitive, { QStringLiteral("Leap.dll") }, {} },
        { keys({ DepthSensor }), Qt::CaseSensitive, { QStringLiteral("Kinect20.Face.dll") }, {} },
        { keys({ HeadsetTemplate, Headset, OpenVR }),
          Qt::CaseSensitive,
          {},
          { QStringLiteral("openvr_api") } },
        { keys({ VarjoTemplate, Varjo }),
          Qt::CaseSensitive,
          {},
          { QStringLiteral("openvr_api"), QStringLiteral("VarjoLib") } },
        { keys({ HapticSuit }), Qt::CaseInsensitive, { QStringLiteral("teslasuit.api.dll") }, {} },
        { keys({ EdgeBlendTemplate, EdgeBlend }),
          Qt::CaseSensitive,
          { QStringLiteral("mplEasyBlendSDK.dll"), QStringLiteral("mplEasyBlendSDK64.dll"),
            QStringLiteral("mplEasyBlendSDKDX1164.dll") },
          {} },
        { keys({ DisNetwork }),
          Qt::CaseSensitive,
          { QStringLiteral("kdis.dll"), QStringLiteral("kdisd.dll") },
          {} },
        { keys({ HlaConnector }),
          Qt::CaseSensitive,
          {},
          { QStringLiteral("HLA"), QStringLiteral("FedTime"), QStringLiteral("CERTI"),
            QStringLiteral("RTI-NG") } },
        { keys({ HlaClient }),
          Qt::CaseInsensitive,
          { QStringLiteral("CERTI.dll"), QStringLiteral("RTI-NG.dll"),
            QStringLiteral("FedTime.dll"), QStringLiteral("HLA.dll"), QStringLiteral("CERTId.dll"),
            QStringLiteral("RTI-NGd.dll"), QStringLiteral("FedTimed.dll"),
            QStringLiteral("HLAd.dll") },
          {} },
        { keys({ StudioAudio }),
          Qt::CaseInsensitive,
          { QStringLiteral("fmod.dll"), QStringLiteral("fmodL.dll"),
            QStringLiteral("fmodstudio.dll"), QStringLiteral("fmodstudioL.dll"),
            QStringLiteral("fsbank.dll"), QStringLiteral("libfsbvorbis64.dll"),
            QStringLiteral("opus.dll") },
          {} },
        { keys({ HandTrackingC }), Qt::CaseInsensitive, { QStringLiteral("LeapC.dll") }, {} },
    };
    return rows;
}

const OutsideProductRow* outsideProductRow(QStringView plugin)
{
    for (const OutsideProductRow& row : outsideProductRows()) {
        for (const QString& key : row.keys) {
            // The whole name has to match, so a plugin whose name merely begins with a key does
            // not pick up that row's files.
            if (plugin.compare(key, row.keyCase) == 0)
                return &row;
        }
    }
    return nullptr;
}

// The editor flag changes the suffix only. The result is not yet a file name: binaryNames makes
// the release and debug names from it, and Utils::dllName then spells them for the OS.
QString libraryBase(quint16 internalVersion, const QString& name, bool editor)
{
    return vendorPluginName(internalVersion, name) + pluginLibrarySuffix(internalVersion, editor);
}

// Precision named by a wheel's file name part, e.g. "double" in "mylib-1.0-double-cp310-...".
Precision precisionOfWheelPart(const QString& part)
{
    // "float" is tested first, so a part that names both counts as Float. A part that names
    // neither gives Both, which binFiles accepts for every configuration.
    if (part.contains(QLatin1String("float"), Qt::CaseInsensitive))
        return Precision::Float;
    if (part.contains(QLatin1String("double"), Qt::CaseInsensitive))
        return Precision::Double;
    return Precision::Both;
}

} // namespace

SdkMeta::PluginInfo PluginMetaProvider::plugin(quint16 internalVersion, QStringView name) const
{
    return SdkMeta::plugin(internalVersion, name.toString());
}

// --- Folder layouts ---------------------------------------------------------------------------

FolderPluginStructure::FolderPluginStructure(const Config* config, const Sdk* sdk, const Demo* demo,
                                             Fs::IFileSystem* fs, const IPluginMetaProvider* meta)
    : config_(config)
    , sdk_(sdk)
    , demo_(demo)
    , fs_(fs)
    , meta_(meta)
{
}

PluginCopyPairs FolderPluginStructure::files(QStringView name) const
{
    // dataFiles is virtual, so the packed layout changes that one part and shares the rest. The
    // order of the sum is the order in which addPluginFiles requests the copies.
    return binFiles(name) + dataFiles(name) + developmentFolders(name) + dependencyFiles(name);
}

QString FolderPluginStructure::resolvePluginPath(const QString& relativePath) const
{
    if (demo_) {
        const QString inDemo = Fs::join(demo_->path, relativePath);
        if (fs_->isFile(inDemo))
            return inDemo;
    }
    return Fs::join(sdk_->path, relativePath);
}

// Pairs the files of the plugin's binary folder one by one, because those made for the other
// precision have to be left out. A plugin without such a folder gives an empty list, not an error.
PluginCopyPairs FolderPluginStructure::binFiles(QStringView name) const
{
    const QString binDir = pluginBinDir(sdk_->internalVersion, name.toString());
    const QString base = resolvePluginPath(binDir);
    if (!fs_->isDir(base))
        return {};

    const Precision precision = config_->precision;
    // Worked out once, before the listing, as the filter below consults it for each entry. For a
    // project in both precisions the list is empty and no library is dropped.
    const QStringList otherPrecision
        = otherPrecisionFileNames(name.toString(), precision, sdk_->internalVersion, config_->os);
    // A wheel is dropped only when it and the configuration each name one definite precision and
    // the two differ. In a Double project "mylib-1.0-float-cp310-cp310-win_amd64.whl" goes, while
    // "mylib-1.0-cp310-cp310-win_amd64.whl" stays.
    const auto keep = [&](QStringView path) {
        const std::optional<Precision> wheel = wheelPrecision(path);
        if (wheel && *wheel != Precision::Both && precision != Precision::Both
            && *wheel != precision) {
            return false;
        }
        // Only the file name counts, not the folder the file lies in, and letter case matters.
        return !otherPrecision.contains(Fs::fileName(path));
    };

    // The listing gives absolute paths; the part below the folder is what goes into the project.
    const QString absoluteBase = QDir(base).absolutePath();
    PluginCopyPairs pairs;
    for (const QFileInfo& entry : fs_->entries(base, keep)) {
        // Folders need no pair of their own, since addPluginFiles requests the parent folder of
        // each file. An empty folder is therefore not carried over.
        if (entry.isDir())
            continue;
        const QString path = entry.absoluteFilePath();
        // With the base "/sdk/p", a binDir of "p" and the file "/sdk/p/sub/a.dll", the destination
        // becomes "p/sub/a.dll", so subfolders are kept.
        pairs.append({ path, Fs::join(binDir, Fs::relativePath(path, absoluteBase)) });
    }
    return pairs;
}

PluginCopyPairs FolderPluginStructure::dataFiles(QStringView name) const
{
    const QString dataDir = pluginDataDir(name.toString());
    const QString base = resolvePluginPath(dataDir);
    if (!fs_->isDir(base))
        return {};
    // The folder is one pair; addPluginFiles recognises it as a folder and requests a single
    // folder copy.
    return { { base, dataDir } };
}

PluginCopyPairs FolderPluginStructure::developmentFolders(QStringView name) const
{
    const QString plugin = name.toString();
    PluginCopyPairs pairs;
    // Each folder is tested on its own, so a plugin that has only some of them still gets those.
    for (const QString& relative : { pluginSourceDir(plugin), pluginIncludeDir(plugin),
                                     pluginLibDir(plugin), pluginDocsDir(plugin) }) {
        const QString base = resolvePluginPath(relative);
        if (fs_->isDir(base))
            pairs.append({ base, relative });
    }
    return pairs;
}

PluginCopyPairs FolderPluginStructure::dependencyFiles(QStringView name) const
{
    PluginCopyPairs pairs;
    // A plugin unknown to the metadata has an empty record, so the loop does not run and no pairs
    // come back.
    const SdkMeta::PluginInfo info = meta_->plugin(sdk_->internalVersion, name);
    for (const SdkMeta::Dependency& dependency : info.dependencies) {
        // Each of the three tests has a value that fits everything: Cross for the OS, Both for the
        // precision and an unset API. A dependency has to pass all three to be copied.
        const bool osApplies = dependency.os == Utils::Cross || dependency.os == config_->os;
        const bool precisionApplies
            = dependency.precision == Precision::Both || dependency.precision == config_->precision;
        const bool apiApplies = !dependency.api || *dependency.api == config_->appApi;
        if (!osApplies || !precisionApplies || !apiApplies)
            continue;
        // Dependencies always come from the SDK, even when a demo has its own plugin copy.
        const QString source = Fs::join(sdk_->path, dependency.path);
        // The dependency's path serves twice, below the SDK as the source and below the project as
        // the destination, so the file keeps its relative place.
        if (fs_->isFile(source))
            pairs.append({ source, dependency.path });
    }
    return pairs;
}

PluginCopyPairs CvpFolderPluginStructure::dataFiles(QStringView name) const
{
    // The archive lies beside the data folder under the same name, so data in "d/x" is looked for
    // packed as "d/x.cvp". Archive and folder do not exclude each other: when both exist both are
    // returned, the archive first.
    const QString packed
        = Fs::fileNameWithExtension(pluginDataDir(name.toString()), QStringLiteral("cvp"));
    const QString source = resolvePluginPath(packed);
    PluginCopyPairs pairs;
    if (fs_->isFile(source))
        pairs.append({ source, packed });
    return pairs + FolderPluginStructure::dataFiles(name);
}

// --- Shared bin ---------------------------------------------------------------------------------

SharedBinPluginStructure::SharedBinPluginStructure(const Config* config, const Sdk* sdk,
                                                   Fs::IFileSystem* fs)
    : config_(config)
    , sdk_(sdk)
    , fs_(fs)
{
}

void SharedBinPluginStructure::addWithSymbols(PluginCopyPairs& pairs, const QString& source,
                                              const QString& destination) const
{
    // The symbols are checked here because many libraries come without them. The library itself is
    // added unchecked; addPluginFiles passes over it if it does not exist.
    const QString symbols = Fs::replaceExtension(source, u"pdb");
    if (fs_->isFile(symbols))
        pairs.append({ symbols, Fs::replaceExtension(destination, u"pdb") });
    pairs.append({ source, destination });
}

void SharedBinPluginStructure::addLibraries(PluginCopyPairs& pairs, const QString& plugin,
                                            const QString& base) const
{
    const QString binDir = pluginBinDir(sdk_->internalVersion, plugin);
    const QString sdkBin = sdkPluginBinPath(*sdk_, plugin);
    // The names cover the release and debug builds of the configured precision, so libraries of
    // another precision are never asked for.
    for (const QString& binary : binaryNames(base, config_->precision)) {
        const QString library = Utils::dllName(binary, config_->os);
        QString source = Fs::join(sdkBin, library);
        // The SDK's library folder is the second choice, taken without a further check. The
        // destination is the plugin's binary folder in either case.
        if (!fs_->isFile(source))
            source = Fs::join(sdkLibPath(*sdk_), library);
        addWithSymbols(pairs, source, Fs::join(binDir, library));
    }
}

PluginCopyPairs SharedBinPluginStructure::files(QStringView name) const
{
    const quint16 v = sdk_->internalVersion;
    const QString plugin = name.toString();
    const QString binDir = pluginBinDir(v, plugin);
    const QString sdkBin = sdkPluginBinPath(*sdk_, plugin);

    PluginCopyPairs pairs;
    addLibraries(pairs, plugin, libraryBase(v, plugin, false));
    // The editor library is asked for only when the SDK has one for this precision, as not every
    // plugin comes with an editor part.
    if (isEditorPluginAvailable(plugin, *sdk_, config_->precision))
        addLibraries(pairs, plugin, libraryBase(v, plugin, true));

    const QString sdkLib = sdkLibPath(*sdk_);
    // The order decides which copy is used when a file lies in several of these folders. Whichever
    // is found, the destination is directly in the plugin's binary folder, without "x64".
    const QStringList places = { sdkBin, Fs::join(sdkLib, QStringLiteral("x64")),
                                 Fs::join(sdkBin, QStringLiteral("x64")), sdkLib };
    for (const QString& file : outsideProductFiles(name, config_->os)) {
        for (const QString& place : places) {
            const QString source = Fs::join(place, file);
            if (fs_->isFile(source)) {
                addWithSymbols(pairs, source, Fs::join(binDir, file));
                // Stops at the first hit; going on would add a second pair with the same
                // destination.
                break;
            }
        }
    }

    // This product also needs a folder, which the table cannot express because it lists files
    // only. Asking the row instead of comparing the name again keeps the row's own case rule in
    // force.
    const OutsideProductRow* row = outsideProductRow(name);
    if (row && row->keys.contains(QLatin1String(KnownNames::DepthSensor))) {
        const QString database = QStringLiteral("NuiDatabase");
        if (fs_->isDir(Fs::join(sdkBin, database)))
            pairs.append({ Fs::join(sdkBin, database), Fs::join(binDir, database) });
    }
    return pairs;
}

// --- Free functions -----------------------------------------------------------------------------

QStringList projectPluginNames(const Config& config, const std::optional<Demo>& demo)
{
    if (!demo)
        return config.plugins;

    QStringList names = config.plugins;
    for (const QString& plugin : demo->plugins) {
        // The name comes from the demo's manifest and is joined to the SDK, demo and project
        // folders; the text itself may hold control characters, so it is not logged.
        if (!isPathSegment(plugin)) {
            qCWarning(lcProject).noquote()
                << QStringLiteral("Demo %1: a plugins entry is not a single path segment; skipped")
                       .arg(demo->id);
            continue;
        }
        names.append(plugin);
    }
    // The first occurrence is kept, so a plugin named by both the configuration and the demo stays
    // at its place in the configuration.
    names.removeDuplicates();
    return names;
}

std::unique_ptr<IPluginStructure> makePluginStructure(const Config& config, const Sdk& sdk,
                                                      const Demo* demo, Fs::IFileSystem* fs,
                                                      const IPluginMetaProvider* meta)
{
    // The two bounds are tested differently: 53 itself still uses the shared "bin", while 59
    // itself already uses the packed layout.
    if (sdk.internalVersion <= LastSharedBinVersion)
        return std::make_unique<SharedBinPluginStructure>(&config, &sdk, fs);
    if (sdk.internalVersion < PackedDataVersion)
        return std::make_unique<FolderPluginStructure>(&config, &sdk, demo, fs, meta);
    return std::make_unique<CvpFolderPluginStructure>(&config, &sdk, demo, fs, meta);
}

void addPluginFiles(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                    const std::optional<Demo>& demo)
{
    Fs::IFileSystem* fs = task.fs();
    SOFT_ASSERT(fs, return );
    // Declared before the layout, which keeps a pointer to it; locals are destroyed in reverse
    // order, so the metadata outlive the layout.
    const PluginMetaProvider meta;
    const std::unique_ptr<IPluginStructure> layout
        = makePluginStructure(config, sdk, demo ? &*demo : nullptr, fs, &meta);

    // Several plugins share folders; each is created once per run.
    QSet<QString> createdFolders;
    for (const QString& plugin_name : projectPluginNames(config, demo)) {
        SOFT_ASSERT(!plugin_name.isEmpty(), continue);
        for (const auto& pair : layout->files(plugin_name)) {
            const QString& source = pair.first;
            const QString& destination = pair.second;
            // The kind of source is decided now, while planning, so the SDK's and the demo's files
            // have to be in place before this function is called.
            if (fs->isDir(source)) {
                task.copyDir(source, destination, PluginsTag, {}, false);
            } else if (fs->isFile(source)) {
                // A destination without a slash lies in the project's root and needs no folder
                // step.
                if (destination.contains(QLatin1Char('/'))) {
                    const QString folder = Fs::parentPath(destination);
                    // The folder is requested ahead of its first file. Two libraries bound for
                    // "bin" give one createDir and two copyFile requests.
                    if (!folder.isEmpty() && !createdFolders.contains(folder)) {
                        task.createDir(folder, PluginsTag);
                        createdFolders.insert(folder);
                    }
                }
                task.copyFile(source, destination, PluginsTag);
            }
        }
    }
}

std::optional<Precision> wheelPrecision(QStringView path)
{
    if (!Fs::hasExtension(path, u"whl"))
        return std::nullopt;
    const QStringList parts = Fs::fileName(path).split(QLatin1Char('-'), Qt::KeepEmptyParts);
    // A wheel's name has five parts, or six with the optional build tag in third place, which is
    // where the precision is looked for. "mylib-1.0-double-cp310-cp310-win_amd64.whl" has six
    // parts and gives Double; without "-double" five remain and the answer is Both.
    if (parts.size() > 5)
        return precisionOfWheelPart(parts.at(2));
    return Precision::Both;
}

QStringList pluginBinaryNames(const QString& name, Precision precision, quint16 internalVersion)
{
    // The names are computed, not looked up, so the editor names appear even for a plugin that has
    // no editor library. For the exclusion list built from them, surplus names do no harm.
    return binaryNames(libraryBase(internalVersion, name, false), precision)
        + binaryNames(libraryBase(internalVersion, name, true), precision);
}

QStringList otherPrecisionFileNames(const QString& name, Precision precision,
                                    quint16 internalVersion, Utils::OsType os)
{
    QStringList names;
    switch (precision) {
    case Precision::Double:
        names = pluginBinaryNames(name, Precision::Float, internalVersion);
        break;
    case Precision::Float:
        names = pluginBinaryNames(name, Precision::Double, internalVersion);
        break;
    case Precision::Both:
        // A project in both precisions has no other precision, so nothing is to be left out.
        return {};
    default:
        SOFT_ASSERT(false, return {});
    }
    // The count is fixed before the loop because the loop appends to the list it reads; testing
    // against the growing size would never end.
    const int bases = names.size();
    for (int i = 0; i < bases; ++i)
        names.append(Utils::dllName(names.at(i), os));
    // Counted again so that the symbols are derived from the bare names and the library names
    // alike. Four names grow to eight with the libraries and to sixteen with the symbols; repeated
    // entries do not matter for a lookup.
    const int withLibraries = names.size();
    for (int i = 0; i < withLibraries; ++i)
        names.append(Fs::replaceExtension(names.at(i), u"pdb"));
    return names;
}

QStringList outsideProductFiles(QStringView plugin, Utils::OsType os)
{
    const OutsideProductRow* row = outsideProductRow(plugin);
    if (!row)
        return {};
    // A copy, because the row belongs to the shared table and must not grow with each call.
    QStringList files = row->files;
    for (const QString& library : row->libraries)
        files.append(Utils::dllName(library, os));
    return files;
}

} // namespace Pr::Private

/*
 * Plans how installed add-ons and assets are merged into a project by handing folder and file
 * copies to the task. The public functions are thin calls into templates that serve both record
 * types, with Family supplying the type check, the install folder look-up and the tag.
 * forEachPackage turns a list into record, absolute path and tag; addBinaries and addFiles pass
 * these on to addLibraries, addData and further copies. Copying does not weed out duplicates, so
 * keepNewestAddons or keepNewestAssets has to run first where a list may name a package twice.
 */
#include "project/private/planners/addons.h"

#include "base/softassert.h"
#include "fs/paths.h"
#include "project/core/logging.h"
#include "project/core/projectfile.h"
#include "project/packageprovider.h"
#include "project/private/sdklayout.h"
#include "utils/utils.h"
#include "utils/version/version.h"

#include <QDir>
#include <QHash>

namespace Pr::Private {

namespace {

// What tells the two package families apart.
template<typename Record> struct Family;

// The primary template has no body, so a record type without a specialization fails to compile. A
// new package family has to supply holds, installFolder, tag and kind.
template<> struct Family<Addon>
{
    static bool holds(const QVariant& data)
    {
        // Checked before value<Record>() is called: on a mismatch that call would give a
        // default-constructed record instead of an error.
        SOFT_ASSERT(data.canConvert<Pr::Addon>(), return false);
        return true;
    }
    static tl::expected<QString, Error> installFolder(const PackageProvider* provider,
                                                      const QString& id)
    {
        return provider->getAddonPath(id);
    }
    // Built from the id, not the name, so packages that share a name but not an id keep separate
    // tags.
    static QString tag(const QString& id) { return QStringLiteral("addon_") + id; }
    static const char* kind() { return "Add-on"; }
};

template<> struct Family<Asset>
{
    static bool holds(const QVariant& data)
    {
        SOFT_ASSERT(data.canConvert<Pr::Asset>(), return false);
        return true;
    }
    static tl::expected<QString, Error> installFolder(const PackageProvider* provider,
                                                      const QString& id)
    {
        return provider->getAssetPath(id);
    }
    static QString tag(const QString& id) { return QStringLiteral("asset_") + id; }
    static const char* kind() { return "Asset"; }
};

// The package's "data" folder, the one package whose "fps" samples stay out of non-.NET projects.
const QString DataFolder = QStringLiteral("data");
const QString SampleContentPackage = QStringLiteral("docs_sample_content");
const QString FloatFolder = QStringLiteral("float");

// Calls work(record, install folder, tag) for each listed package that is installed.
template<typename Record, typename Work>
void forEachPackage(const QVariantList& list, const PackageProvider* provider, Work work)
{
    // Without a provider no install folder can be found, so nothing is planned at all. A single
    // package whose look-up fails is left out further down, and the loop goes on with the next
    // one.
    SOFT_ASSERT(provider, return );
    for (const QVariant& data : list) {
        if (!Family<Record>::holds(data))
            continue;
        const Record record = data.value<Record>();
        const tl::expected<QString, Error> path
            = Family<Record>::installFolder(provider, record.id);
        SOFT_ASSERT(path.has_value(), continue);
        // Absolute, so the entry filters can compare it with the absolute paths of the copy.
        work(record, QDir(*path).absolutePath(), Family<Record>::tag(record.id));
    }
}

// Takes the libraries from the package's "lib" folder or, where that is missing, from "bin"; with
// neither, nothing is copied. A float project moves on to the "float" subfolder if there is one.
// So a float project reads lib/float when it exists, and plain lib when it does not.
template<typename Record>
void addLibraries(IProjectProcessingTask& task, const Config& config, const Record& record,
                  const QString& path, const QString& tag)
{
    QString binaries = Fs::join(path, QStringLiteral("lib"));
    if (!pathExists(binaries))
        binaries = Fs::join(path, QStringLiteral("bin"));
    if (!pathExists(binaries))
        return;

    const QString floatBinaries = Fs::join(binaries, FloatFolder);
    const bool useFloat = config.precision == Precision::Float && pathExists(floatBinaries);
    if (useFloat)
        binaries = floatBinaries;

    const QString& plugin = record.extern_plugin;
    if (!plugin.isEmpty() && !isPathSegment(plugin)) {
        // The name comes from the package's manifest and is joined to its install folder and to
        // the project's "bin"; the text may hold control characters, so it is not logged.
        qCWarning(lcProject).noquote()
            << QStringLiteral("%1 %2: extern_plugin is not a single path segment; its libraries "
                              "are skipped")
                   .arg(QLatin1String(Family<Record>::kind()), record.id);
    } else if (!plugin.isEmpty()) {
        for (const QString& binary : binaryNames(plugin, config.precision)) {
            const QString library = Utils::dllName(binary, config.os);
            task.copyBinaryFile(Fs::join(path, library), QStringLiteral("bin/") + library, tag);
        }
    }

    EntryFilter filter;
    // With useFloat the filter must stay empty: the source is then the "float" folder itself, and
    // this filter would refuse each file directly inside it.
    if (!useFloat) {
        // The other precision's libraries wait in "float"; the folder itself is still made.
        filter
            = [](QStringView entry) { return Fs::fileName(Fs::parentPath(entry)) != FloatFolder; };
    }
    task.copyDir(binaries, QStringLiteral("bin"), tag, std::move(filter), false);
}

// Refuses entries whose path below "data" starts with "fps", but just for the sample content
// package and for APIs other than Cs_Dnc, so Cs_Vs is filtered too. There data/fps/a.node gives
// "fps/a.node" and is refused, while data/maps/fps.png gives "maps/fps.png" and passes.
template<typename Record>
EntryFilter dataFilter(const Config& config, const Record& record, const QString& path)
{
    if (config.appApi != AppApi::Cs_Dnc && record.name == SampleContentPackage) {
        const QString data = Fs::join(path, DataFolder);
        // The folder is captured by value, because the filter is used after this function has
        // returned.
        return [data](QStringView entry) {
            return !Fs::relativePath(entry, data).startsWith(QLatin1String("fps"));
        };
    }
    return [](QStringView) { return true; };
}

// A package without a "data" folder adds nothing. guids.db is left out at whatever depth it is
// met, since just the file name is compared, and an empty filter lets everything else through.
void addData(IProjectProcessingTask& task, const QString& path, const EntryFilter& filter,
             const QString& tag)
{
    const QString data = Fs::join(path, DataFolder);
    if (!pathExists(data))
        return;
    task.copyDir(
        data, DataFolder, tag,
        [filter](QStringView entry) {
            return Fs::fileName(entry) != QLatin1String("guids.db") && (!filter || filter(entry));
        },
        false);
}

// Plans "data" through its own filter, then "source", then the rest of the package root. The last
// copy starts at the root again, so it has to refuse what the first two cover; otherwise entries
// that addData holds back, such as guids.db, would come in by this second route.
template<typename Record>
void addFiles(IProjectProcessingTask& task, const Config& config, const QVariantList& list,
              const PackageProvider* provider)
{
    forEachPackage<Record>(list, provider,
                           [&](const Record& record, const QString& path, const QString& tag) {
                               addData(task, path, dataFilter(config, record, path), tag);
                               const QString source = Fs::join(path, QStringLiteral("source"));
                               if (pathExists(source))
                                   task.copyDir(source, QStringLiteral("source"), tag, {}, false);
                               task.copyDir(
                                   path, QStringLiteral("."), tag,
                                   [path](QStringView entry) {
                                       // Handled above, or the package's own bookkeeping.
                                       static const QStringList prefixes
                                           = { QStringLiteral("manifest"), QStringLiteral("source"),
                                               DataFolder, QStringLiteral(".meta") };
                                       // The prefixes are matched against the path below the
                                       // package root, so "manifest" also refuses manifest.json. A
                                       // folder further down, such as docs/source, starts with
                                       // "docs" and is kept.
                                       const QString relative = Fs::relativePath(entry, path);
                                       for (const QString& prefix : prefixes) {
                                           if (relative.startsWith(prefix))
                                               return false;
                                       }
                                       return true;
                                   },
                                   false);
                           });
}

template<typename Record>
void addBinaries(IProjectProcessingTask& task, const Config& config, const QVariantList& list,
                 const PackageProvider* provider)
{
    forEachPackage<Record>(list, provider,
                           [&](const Record& record, const QString& path, const QString& tag) {
                               addLibraries(task, config, record, path, tag);
                           });
}

// Entries of another type are dropped from the result. For a 1.0, b 2.0, a 1.2 the names are a, b
// and the result is a 1.2, b 2.0: the newer record takes over the place of the older one.
template<typename Record> QVariantList keepNewest(const QVariantList& list)
{
    // Ordered by first appearance, so the project's plugin load order stays the same run to run.
    QStringList names;
    QHash<QString, Record> newest;
    for (const QVariant& data : list) {
        if (!Family<Record>::holds(data))
            continue;
        const Record record = data.value<Record>();
        const auto kept = newest.find(record.name);
        if (kept == newest.end()) {
            names.append(record.name);
            newest.insert(record.name, record);
            continue;
        }
        // A negative order means that the kept version is the older one. With equal versions, or
        // when the comparison gives no result, the record that came first stays.
        const std::optional<int> order
            = Utils::compareVersions(kept->version, record.version, true);
        if (order && *order < 0)
            *kept = record;
    }
    QVariantList result;
    for (const QString& name : qAsConst(names))
        result.append(QVariant::fromValue(newest.value(name)));
    return result;
}

} // namespace

// Each pass does its own look-up, so a package that is not installed is skipped in both.
void addAddons(IProjectProcessingTask& task, const Config& config, const QVariantList& addons,
               const PackageProvider* provider)
{
    addBinaries<Addon>(task, config, addons, provider);
    addFiles<Addon>(task, config, addons, provider);
}

void addAddonBinaries(IProjectProcessingTask& task, const Config& config,
                      const QVariantList& addons, const PackageProvider* provider)
{
    addBinaries<Addon>(task, config, addons, provider);
}

void addAddonFiles(IProjectProcessingTask& task, const Config& config, const QVariantList& addons,
                   const PackageProvider* provider)
{
    addFiles<Addon>(task, config, addons, provider);
}

// Folder and tag come from the caller, without a provider look-up. Pass the "addon_<id>" form if
// the files are to form one group with those of addAddons.
void addAddonLibraries(IProjectProcessingTask& task, const Config& config, const Addon& addon,
                       const QString& path, const QString& tag)
{
    addLibraries(task, config, addon, path, tag);
}

// Pass the result of addonDataFilter to get the same selection as addAddons; an empty filter lets
// the "fps" samples in as well.
void addAddonData(IProjectProcessingTask& task, const QString& path, const EntryFilter& filter,
                  const QString& tag)
{
    addData(task, path, filter, tag);
}

// The path has to be written the way the copy reports its entries, that is absolute, or the
// comparison below "data" does not fit.
EntryFilter addonDataFilter(const Config& config, const Addon& addon, const QString& path)
{
    return dataFilter(config, addon, path);
}

// Replaces the list in place, so it has to run before the list is handed to addAddons.
void keepNewestAddons(Config& config)
{
    config.addons = keepNewest<Addon>(config.addons);
}

// Same two passes as addAddons, but the "asset_" tag keeps an asset apart from an add-on with an
// equal id.
void addAssets(IProjectProcessingTask& task, const Config& config, const QVariantList& assets,
               const PackageProvider* provider)
{
    addBinaries<Asset>(task, config, assets, provider);
    addFiles<Asset>(task, config, assets, provider);
}

void addAssetBinaries(IProjectProcessingTask& task, const Config& config,
                      const QVariantList& assets, const PackageProvider* provider)
{
    addBinaries<Asset>(task, config, assets, provider);
}

void addAssetFiles(IProjectProcessingTask& task, const Config& config, const QVariantList& assets,
                   const PackageProvider* provider)
{
    addFiles<Asset>(task, config, assets, provider);
}

// As in addAddonLibraries, the caller supplies the install folder and the tag.
void addAssetLibraries(IProjectProcessingTask& task, const Config& config, const Asset& asset,
                       const QString& path, const QString& tag)
{
    addLibraries(task, config, asset, path, tag);
}

void addAssetData(IProjectProcessingTask& task, const QString& path, const EntryFilter& filter,
                  const QString& tag)
{
    addData(task, path, filter, tag);
}

EntryFilter assetDataFilter(const Config& config, const Asset& asset, const QString& path)
{
    return dataFilter(config, asset, path);
}

// Looks at config.assets alone, so an add-on and an asset of the same name do not compete.
void keepNewestAssets(Config& config)
{
    config.assets = keepNewest<Asset>(config.assets);
}

} // namespace Pr::Private

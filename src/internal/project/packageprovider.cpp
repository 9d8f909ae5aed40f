/*
 * Turns registry entries into the project side's plain records and relays the registries' notices.
 * A lookup by id goes through findEntry and maps the found entry with a converter; for an absent
 * key the converter is not run and the error of that package kind comes back. The list getters use
 * the same converters. Records are built anew on each call, so one that a caller keeps does not
 * follow later registry changes. Notices arrive with byte ids and leave with text ids, except
 * those for templates, which stay bytes.
 */
#include "project/packageprovider.h"

#include "fs/paths.h"

#include <QUrl>

namespace Pr {

namespace Private {

// The id is read as Latin-1, the reverse of registryId, so the id in the record finds the same
// entry again; the version is read as UTF-8.
Sdk sdkFromPackage(const Pk::SdkRegistry::Entry& entry)
{
    Sdk sdk;
    sdk.id = QString::fromLatin1(entry.package.id);
    sdk.name = entry.package.name;
    sdk.version = QString::fromUtf8(entry.package.version);
    sdk.path = entry.path;
    sdk.internalVersion = entry.package.internalVersion;
    sdk.edition = entry.package.edition;
    sdk.type = entry.package.type;
    return sdk;
}

} // namespace Private

namespace {

// Registries file their packages under the Latin-1 bytes of the id.
QByteArray registryId(const QString& id)
{
    return id.toLatin1();
}

// The entry filed under `key`, or `missing` when the registry has none.
template<typename Registry>
tl::expected<typename Registry::Entry, Error> findEntry(const Registry& registry,
                                                        const QByteArray& key, Error missing)
{
    // Asked first because find does not report a miss: it hands back a default entry, which would
    // pass for a real package.
    if (!registry.contains(key))
        return tl::make_unexpected(missing);
    return registry.find(key);
}

// Add-ons and assets share one manifest layout and one record layout.
template<typename Record, typename Entry> Record addonLikeFromEntry(const Entry& entry)
{
    const QString& folder = entry.path;
    const auto& package = entry.package;
    Record record;
    record.id = QString::fromLatin1(package.id);
    record.version = package.versionText();
    record.name = package.name;
    record.title = package.title;
    record.description = package.description;
    record.extern_plugin = package.externPluginText();
    // The manifest names the card image by its file name below the package's images folder;
    // without one the URL names that folder.
    record.thumb_url = QUrl::fromLocalFile(
        Fs::joinParts({ folder, QStringLiteral(".meta/images"), package.cardImage.toString() }));
    record.os = package.os;
    // The same for every add-on and asset; no precision is read from the manifest.
    record.precision = Precision::Float;
    return record;
}

// What the add-on and asset lookups hand out of an entry.
constexpr auto dependenciesOf = [](const auto& entry) { return entry.package.dependencies; };
// Like dependenciesOf, this returns by value: the entry sits in findEntry's temporary result, so a
// reference into it would dangle once the lookup's statement ends. Both are generic so that each
// serves add-on and asset entries alike.
constexpr auto pathOf = [](const auto& entry) { return entry.path; };

Demo demoFromPackage(const Pk::DemoRegistry::Entry& entry)
{
    const Pk::Demo& package = entry.package;
    Demo demo;
    demo.id = QString::fromLatin1(package.id);
    demo.version = QString::fromUtf8(package.version);
    demo.name = package.name;
    demo.customApp = QString::fromUtf8(package.custom_app);
    demo.startingWorld = package.starting_world;
    demo.command = QString::fromUtf8(package.command);
    demo.args = QString::fromUtf8(package.args);
    demo.defines = QString::fromUtf8(package.defines);
    demo.path = entry.path;
    demo.dependencies = package.dependencies;
    demo.plugins = package.plugins;
    demo.product_ids = package.products;
    demo.envPaths = package.env_paths;
    // A precision or template text that does not parse does not fail the lookup: it falls back to
    // Both here and to Empty on the next line.
    demo.precision = parsePrecision(QString::fromUtf8(package.precision)).value_or(Precision::Both);
    demo.project_template = parseAppTemplate(package.project_template).value_or(AppTemplate::Empty);
    // Each key that parses adds its flag to the set and an unknown key is passed over; a list with
    // no known key leaves apis at the record's default.
    for (const QString& key : package.api) {
        if (const std::optional<AppApi> api = parseAppApi(key))
            demo.apis |= *api;
    }
    // The comparison is exact, so any other workflow, an empty one included, leaves both flags
    // false.
    demo.dotnetApp = package.run_workflow == "dotnet";
    demo.qtApp = package.run_workflow == "qt";
    demo.isSample = false;
    return demo;
}

Template templateFromPackage(const Pk::TemplateRegistry::Entry& entry)
{
    // The entry's package is a pair, and only its second half, the version record, is read.
    const Pk::TemplateVersion& version = entry.package.second;
    Template result;
    result.id = QString::fromLatin1(version.id);
    result.name = version.name;
    result.version = version.version;
    result.customApp = version.customApp;
    result.startingWorld = version.startingWorld;
    result.args = QString::fromUtf8(version.args);
    result.path = entry.path;
    result.plugins = version.plugins;
    return result;
}

} // namespace

PackageProvider::PackageProvider(Pk::SdkRegistry* sdks, Pk::AddonRegistry* addons,
                                 Pk::DemoRegistry* demos, Pk::AssetRegistry* assets,
                                 Pk::SamplesPackRegistry* samplesPacks,
                                 Pk::TemplateRegistry* templates, QObject* parent)
    : QObject(parent)
    , sdks_(sdks)
    , addons_(addons)
    , demos_(demos)
    , assets_(assets)
    , samplesPacks_(samplesPacks)
    , templates_(templates)
{
    // Each connection below has `this` as its context or receiver, so the notices stop when the
    // provider is destroyed. SDK notices go through slots that check the type, while the others
    // are passed straight on; demos and samples packs are not connected.
    Q_UNUSED(samplesPacks_)
    connect(sdks_, &Pk::SdkRegistry::added, this,
            [this](const QByteArray& id) { onSdkAdded(QString::fromLatin1(id)); });
    connect(sdks_, &Pk::SdkRegistry::removed, this,
            [this](const QByteArray& id) { onSdkRemoved(QString::fromLatin1(id)); });
    connect(addons_, &Pk::AddonRegistry::added, this,
            [this](const QByteArray& id) { emit addonAdded(QString::fromLatin1(id)); });
    connect(addons_, &Pk::AddonRegistry::removed, this,
            [this](const QByteArray& id) { emit addonRemoved(QString::fromLatin1(id)); });
    connect(assets_, &Pk::AssetRegistry::added, this,
            [this](const QByteArray& id) { emit assetAdded(QString::fromLatin1(id)); });
    connect(assets_, &Pk::AssetRegistry::removed, this,
            [this](const QByteArray& id) { emit assetRemoved(QString::fromLatin1(id)); });
    connect(templates_, &Pk::TemplateRegistry::added, this, &PackageProvider::templateAdded);
    connect(templates_, &Pk::TemplateRegistry::removed, this, &PackageProvider::templateRemoved);
}

tl::expected<Sdk, Error> PackageProvider::getSdk(const QString& id) const
{
    // Finds an editor-only SDK as well; the type is checked in getSdks and in the notice slots,
    // not here.
    return findEntry(*sdks_, registryId(id), Error::SdkNotFound).map(Private::sdkFromPackage);
}

QVector<Sdk> PackageProvider::getSdks() const
{
    QVector<Sdk> result;
    for (const Pk::SdkRegistry::Entry& entry : sdks_->entries()) {
        if (entry.package.type != SdkType::BinEditor)
            result.append(Private::sdkFromPackage(entry));
    }
    return result;
}

tl::expected<Addon, Error> PackageProvider::getAddon(const QString& id) const
{
    // map takes any callable, so both template arguments must be spelled out; in getAddons the
    // second is deduced from the argument.
    return findEntry(*addons_, registryId(id), Error::AddonNotFound)
        .map(addonLikeFromEntry<Addon, Pk::AddonRegistry::Entry>);
}

QVector<Addon> PackageProvider::getAddons() const
{
    QVector<Addon> result;
    for (const Pk::AddonRegistry::Entry& entry : addons_->entries())
        result.append(addonLikeFromEntry<Addon>(entry));
    return result;
}

tl::expected<QStringList, Error> PackageProvider::getAddonDependencies(const QString& id) const
{
    return findEntry(*addons_, registryId(id), Error::AddonNotFound).map(dependenciesOf);
}

tl::expected<QString, Error> PackageProvider::getAddonPath(const QString& id) const
{
    return findEntry(*addons_, registryId(id), Error::AddonNotFound).map(pathOf);
}

tl::expected<Asset, Error> PackageProvider::getAsset(const QString& id) const
{
    return findEntry(*assets_, registryId(id), Error::AssetNotFound)
        .map(addonLikeFromEntry<Asset, Pk::AssetRegistry::Entry>);
}

QVector<Asset> PackageProvider::getAssets() const
{
    QVector<Asset> result;
    for (const Pk::AssetRegistry::Entry& entry : assets_->entries())
        result.append(addonLikeFromEntry<Asset>(entry));
    return result;
}

tl::expected<QStringList, Error> PackageProvider::getAssetDependencies(const QString& id) const
{
    return findEntry(*assets_, registryId(id), Error::AssetNotFound).map(dependenciesOf);
}

tl::expected<QString, Error> PackageProvider::getAssetPath(const QString& id) const
{
    return findEntry(*assets_, registryId(id), Error::AssetNotFound).map(pathOf);
}

tl::expected<Demo, Error> PackageProvider::getDemo(const QString& id) const
{
    return findEntry(*demos_, registryId(id), Error::DemoNotFound).map(demoFromPackage);
}

tl::expected<Template, Error> PackageProvider::getTemplate(const QByteArray& id) const
{
    // The id is already the registry's key, so it skips registryId.
    return findEntry(*templates_, id, Error::TemplateNotFound).map(templateFromPackage);
}

void PackageProvider::onSdkAdded(QString id)
{
    // The entry must be in the registry by the time the notice comes: for an id not yet filed, the
    // default record's type would let an editor-only SDK through.
    if (sdks_->find(registryId(id)).package.type != SdkType::BinEditor)
        emit sdkAdded(id);
}

// The registry reports a removal after the entry is gone, so the lookup finds a default record
// (type Bin) and every removal is passed on, an editor-only SDK's too.
void PackageProvider::onSdkRemoved(QString id)
{
    // A receiver can therefore get sdkRemoved for an id that sdkAdded never announced.
    if (sdks_->find(registryId(id)).package.type != SdkType::BinEditor)
        emit sdkRemoved(id);
}

} // namespace Pr

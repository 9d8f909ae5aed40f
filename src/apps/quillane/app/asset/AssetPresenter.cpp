#include "AssetPresenter.h"

#include "PkAssetModel.h"
#include "app/models/installedform.h"
#include "navigation/inavigationservice.h"
#include "notify/inotifyservice.h"
#include "package/packageservice.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "package/task.h"
#include "project/packageprovider.h"
#include "qtextras/timer.h"
#include "utils/utils.h"
#include "utils/version/version.h"

namespace App {

namespace Private {

bool sdkShowsAssetPages(const QString& sdk_version)
{
    const std::optional<int> order
        = Utils::compareVersions(sdk_version, QStringLiteral("2.15.1"), true);
    return order && *order >= 0;
}

} // namespace Private

AssetPresenter::AssetPresenter(Pk::AssetService* service, Pk::AssetRegistry* registry,
                               Pr::PackageProvider* packages, Utils::INotifyService* notifier,
                               Nav::INavigationService* navigation, QObject* parent)
    : QObject(parent)
    , service_(service)
    , registry_(registry)
    , packages_(packages)
    , notifier_(notifier)
    , navigation_(navigation)
    , model_(std::make_unique<Private::PkAssetModel>())
    , refreshTimer_(std::make_unique<QtExtras::Timer>())
{
    connect(navigation_, &Nav::INavigationService::showAssetRequested, this,
            &AssetPresenter::onShowAssetRequested);
    connect(service_, &Pk::PackageService::installed, this, &AssetPresenter::onPackageInstalled);
    connect(service_, &Pk::PackageService::uninstalled, this,
            &AssetPresenter::onPackageUninstalled);
    connect(service_, &Pk::PackageService::enqueued, this, &AssetPresenter::onServiceTaskEnqueued);
    connect(service_, &Pk::PackageService::dequeued, this, &AssetPresenter::onServiceTaskDequeued);
    connect(registry_, &Pk::Private::RegistrySignals::added, this, &AssetPresenter::onPackageAdded);
    connect(registry_, &Pk::Private::RegistrySignals::removed, this,
            &AssetPresenter::onPackageRemoved);
    refreshTimer_->setCallback([this] { fetchAssets(); });
}

AssetPresenter::~AssetPresenter() = default;

QAbstractItemModel* AssetPresenter::packageModel() const
{
    return model_.get();
}

void AssetPresenter::setProvider(Pk::AssetProvider* provider)
{
    active_ = true;
    provider_.reset(provider);
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        if (!catalogue_.contains(it.key()))
            addCard(Private::installedForm(it->package, it->path), true);
    }
    service_->restoreQueue();
}

AssetPresenter::FetchFuture AssetPresenter::fetchAssets()
{
    if (!provider_) {
        auto failed = std::make_shared<Base::Future<Pk::Result<QVector<Pk::Asset>>>>();
        Base::Promise<Pk::Result<QVector<Pk::Asset>>>(failed).setValue(
            tl::make_unexpected(Pk::Error::RemoteError));
        return failed;
    }
    FetchFuture answer = provider_->fetch();
    answer->then(this, &AssetPresenter::onAssetResponseReceived);
    answer->then(this, [this](const Pk::Result<QVector<Pk::Asset>>&) { restartRefresh(); });
    return answer;
}

void AssetPresenter::restartRefresh()
{
    // An answer that arrives after sign-out starts nothing.
    if (active_)
        refreshTimer_->startSingleShot(refreshInterval_);
}

void AssetPresenter::reset()
{
    active_ = false;
    service_->saveQueue();
    model_->clear();
    catalogue_.clear();
    catalogueOrder_.clear();
    provider_.reset();
    refreshTimer_->stop();
}

void AssetPresenter::onAssetResponseReceived(Pk::Result<QVector<Pk::Asset>> re)
{
    model_->removeNotInstalled();
    if (!re)
        return;
    for (const Pk::Asset& asset : *re) {
        if (catalogue_.contains(asset.id))
            continue;
        catalogue_.insert(asset.id, asset);
        catalogueOrder_.append(asset.id);
        refreshCardImage(asset.id);
        addCard(asset, false);
    }
}

void AssetPresenter::addCard(const Pk::Asset& asset, bool installed)
{
    model_->addAsset(asset, installed);
    // A download restored before the catalogue came, or running through a change of mirror,
    // keeps its card blocked.
    if (service_->isQueued(asset.id))
        model_->setBlocked(asset.id, true);
}

void AssetPresenter::onPackageAdded(QByteArray id)
{
    model_->setInstalled(id, true);
    refreshCardImage(id);
    emit installed(id);
}

void AssetPresenter::onPackageRemoved(QByteArray id)
{
    const auto it = catalogue_.constFind(id);
    if (it == catalogue_.cend()) {
        model_->removeById(id);
    } else {
        model_->setUncompressedSize(id, it->uncompressedSize);
        model_->setInstalled(id, false);
    }
    emit uninstalled(id);
}

void AssetPresenter::onPackageInstalled(QByteArray, QString path)
{
    registry_->add(path);
}

void AssetPresenter::onPackageUninstalled(QByteArray, QString path)
{
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        if (it->path == path) {
            registry_->remove(it.key());
            return;
        }
    }
}

void AssetPresenter::onServiceTaskEnqueued(const Pk::Task* task)
{
    model_->setBlocked(task->id(), true);
    emit blocked(task->id());
}

void AssetPresenter::onServiceTaskDequeued(const Pk::Task* task)
{
    model_->setBlocked(task->id(), false);
    emit unblocked(task->id());
}

void AssetPresenter::selectSdk(const QByteArray& id)
{
    const auto sdk = packages_->getSdk(QString::fromUtf8(id));
    if (sdk)
        selectedSdkVersion_ = sdk->version;
    else
        selectedSdkVersion_.reset();
}

void AssetPresenter::install(const QVariant& asset_id)
{
    // An asset the catalogue does not list (an installed one, since removed) has nothing to
    // download.
    const auto it = catalogue_.constFind(asset_id.toByteArray());
    if (it == catalogue_.cend())
        return;
    const Pk::Result<void> result = service_->install(*it);
    if (!result) {
        notifier_->showWarning(
            tr("Asset install error"),
            Pk::installErrorText(result.error(),
                                 Pk::requiredDiskSpace(it->size + it->uncompressedSize)));
    }
}

void AssetPresenter::uninstall(const QVariant& asset_id)
{
    const QByteArray id = asset_id.toByteArray();
    if (!registry_->contains(id))
        return;
    const Pk::AssetRegistry::Entry entry = registry_->find(id);
    service_->uninstall(entry.package, entry.path);
}

void AssetPresenter::openFolderById(const QVariant& asset_id)
{
    const QByteArray id = asset_id.toByteArray();
    if (!registry_->contains(id))
        return;
    Utils::openUrl(registry_->find(id).path);
}

bool AssetPresenter::isInstalled(const QVariant& asset_id) const
{
    return registry_->contains(asset_id.toByteArray());
}

bool AssetPresenter::isBlocked(const QVariant& asset_id) const
{
    return service_->isQueued(asset_id.toByteArray());
}

QVariant AssetPresenter::findById(const QByteArray& asset_id) const
{
    if (registry_->contains(asset_id))
        return QVariant::fromValue(registry_->find(asset_id).package);
    const auto it = catalogue_.constFind(asset_id);
    if (it != catalogue_.cend())
        return QVariant::fromValue(*it);
    return {};
}

void AssetPresenter::refreshCardImage(const QByteArray& id)
{
    const auto asset = catalogue_.constFind(id);
    if (asset == catalogue_.cend() || !registry_->contains(id))
        return;
    const Pk::AssetRegistry::Entry entry = registry_->find(id);
    Private::refreshInstalledCardImage(*service_, asset->cardImage, entry.path,
                                       entry.package.cardImage);
}

void AssetPresenter::onShowAssetRequested(QString asset_name)
{
    if (!selectedSdkVersion_ || !Private::sdkShowsAssetPages(*selectedSdkVersion_)) {
        notifier_->showInfo(tr("Sdk warning"),
                            tr("Set SDK 2.15.1+ as the default SDK to view this asset."));
        return;
    }
    if (showAssetByName(asset_name))
        return;
    // Perhaps the catalogue has it by now: one more look once the answer is in.
    FetchFuture answer = fetchAssets();
    answer->then(this, [this, asset_name](const Pk::Result<QVector<Pk::Asset>>&) {
        showAssetByName(asset_name);
    });
}

bool AssetPresenter::showAssetByName(const QString& name)
{
    QVector<Pk::Asset> candidates;
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it)
        candidates.append(it->package);
    for (const QByteArray& id : qAsConst(catalogueOrder_))
        candidates.append(catalogue_.value(id));

    std::optional<QByteArray> otherVersion;
    for (const Pk::Asset& asset : qAsConst(candidates)) {
        if (asset.name != name)
            continue;
        if (selectedSdkVersion_ && asset.versionText() == *selectedSdkVersion_) {
            emit navigation_->showAsset(asset.id);
            return true;
        }
        otherVersion = asset.id;
    }
    if (!otherVersion)
        return false;
    notifier_->showInfo(tr("Sdk warning"), tr("This asset is not supported by the default SDK."));
    emit navigation_->showAsset(*otherVersion);
    return true;
}

} // namespace App

/*
 * Keeps the asset cards up to date and opens asset pages on request. Signing in through
 * setProvider() lists the installed assets; each fetch that gets under way re-arms a single-shot
 * timer once its answer is in, and the timer fetches again until reset() ends the cycle. A request
 * for a page goes through the chosen SDK version first, then a search by name, then one fetch and
 * a second search.
 */
#include "AssetPresenter.h"

#include "PkAssetModel.h"
#include "app/models/installedform.h"
#include "navigation/inavigationservice.h"
#include "notify/inotifyservice.h"
#include "project/packageprovider.h"
#include "qtextras/timer.h"
#include "utils/utils.h"
#include "utils/version/version.h"

namespace App {

namespace Private {

bool sdkShowsAssetPages(const QString& sdk_version)
{
    // With "2.15.1" the order is 0 and passes; "2.14.0" gives a negative order and fails.
    const std::optional<int> order
        = Utils::compareVersions(sdk_version, QStringLiteral("2.15.1"), true);
    return order && *order >= 0;
}

void CatalogueParts<Pk::AssetKind>::addCard(Model& model, const Pk::Asset& asset, bool installed)
{
    model.addAsset(asset, installed);
}

void CatalogueParts<Pk::AssetKind>::provided(Catalogue& catalogue)
{
    for (const auto& [folder, asset] : catalogue.installed()) {
        if (!catalogue.find(asset.id))
            catalogue.addCard(installedForm(asset, folder), true);
    }
}

void CatalogueParts<Pk::AssetKind>::answer(Catalogue& catalogue, const Answer& answer)
{
    catalogue.model().removeNotInstalled();
    if (!answer)
        return;
    // An id already held keeps its first record, so a later answer does not update it. An
    // installed asset listed by provided() already has a row, which addAsset() leaves alone, so
    // passing false below does not turn it into a not installed one.
    for (const Pk::Asset& asset : *answer) {
        if (catalogue.find(asset.id))
            continue;
        catalogue.records().append(asset);
        catalogue.refreshCardImage(asset.id);
        catalogue.addCard(asset, false);
    }
}

} // namespace Private

AssetPresenter::AssetPresenter(Pk::AssetService* service, Pk::AssetRegistry* registry,
                               Pr::PackageProvider* packages, Utils::INotifyService* notifier,
                               Nav::INavigationService* navigation, QObject* parent)
    : KindPresenter(service, registry, notifier, parent)
    , packages_(packages)
    , notifier_(notifier)
    , navigation_(navigation)
    , refreshTimer_(std::make_unique<QtExtras::Timer>())
{
    connect(navigation_, &Nav::INavigationService::showAssetRequested, this,
            &AssetPresenter::onShowAssetRequested);
    refreshTimer_->setCallback([this] { fetchAssets(); });
}

AssetPresenter::~AssetPresenter() = default;

void AssetPresenter::setProvider(Pk::AssetProvider* provider)
{
    active_ = true;
    KindPresenter::setProvider(provider);
}

AssetPresenter::FetchFuture AssetPresenter::fetchAssets()
{
    FetchFuture answer = catalogue_.fetchAnswer();
    // Without a future from the catalogue, callers get one that already holds RemoteError, so they
    // can chain then() with no null check, as onShowAssetRequested() does.
    if (!answer) {
        auto failed = std::make_shared<Base::Future<Pk::Result<QVector<Pk::Asset>>>>();
        Base::Promise<Pk::Result<QVector<Pk::Asset>>>(failed).setValue(
            tl::make_unexpected(Pk::Error::RemoteError));
        return failed;
    }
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
    // The flag turns away answers still on their way, and stopping the timer drops a fetch already
    // scheduled. Both are needed to keep the cycle from going on after sign-out.
    active_ = false;
    KindPresenter::reset();
    refreshTimer_->stop();
}

void AssetPresenter::onAssetResponseReceived(Pk::Result<QVector<Pk::Asset>> re)
{
    catalogue_.take(re);
}

void AssetPresenter::selectSdk(const QByteArray& id)
{
    const auto sdk = packages_->getSdk(QString::fromUtf8(id));
    // An id the provider does not know clears the choice, and page requests then end in the SDK
    // notice.
    if (sdk)
        selectedSdkVersion_ = sdk->version;
    else
        selectedSdkVersion_.reset();
}

QString AssetPresenter::installErrorTitle() const
{
    return tr("Asset install error");
}

QVariant AssetPresenter::findById(const QByteArray& asset_id) const
{
    // The registry goes first, so an installed asset is answered with its installed package even
    // when the catalogue holds the same id.
    if (catalogue_.registry().contains(asset_id))
        return QVariant::fromValue(catalogue_.registry().find(asset_id).package);
    if (const Pk::Asset* asset = catalogue_.find(asset_id))
        return QVariant::fromValue(*asset);
    return {};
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
    for (const auto& entry : catalogue_.installed())
        candidates.append(entry.second);
    candidates += catalogue_.records();

    // An exact version match returns at once; otherwise the last candidate of that name is kept.
    // With 2.15.1 chosen and the name present as 2.14.0, then 2.16.0, the page of 2.16.0 opens
    // after the notice.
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
    // False means that no candidate has the name, which is what makes the caller fetch; a mere
    // version mismatch counts as shown.
    if (!otherVersion)
        return false;
    notifier_->showInfo(tr("Sdk warning"), tr("This asset is not supported by the default SDK."));
    emit navigation_->showAsset(*otherVersion);
    return true;
}

} // namespace App

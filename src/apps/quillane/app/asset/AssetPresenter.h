#pragma once

#include "app/models/KindCatalogue.h"
#include "app/models/KindPresenter.h"
#include "base/future.h"
#include "package/error.h"
#include "package/kinds.h"
#include "package/records.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

#include <chrono>
#include <memory>
#include <optional>

namespace Nav {
class INavigationService;
}
namespace Pr {
class PackageProvider;
}
namespace QtExtras {
class Timer;
}

namespace App {

namespace Private {
class PkAssetModel;

// Deep links need an SDK from 2.15.1 on; an unreadable version does not pass.
bool sdkShowsAssetPages(const QString& sdk_version);

// The asset catalogue only grows during a session: an answer adds the ids it does not hold yet,
// and the installed assets are listed from sign-in on.
template<>
struct CatalogueParts<Pk::AssetKind>
    : CatalogueRules<Pk::AssetKind, Pk::AssetService, Pk::AssetRegistry, Pk::AssetProvider,
                     PkAssetModel>
{
    static void addCard(Model& model, const Pk::Asset& asset, bool installed);
    static void provided(Catalogue& catalogue);
    static void answer(Catalogue& catalogue, const Answer& answer);
};
} // namespace Private

// The assets (singleton "Asset"): the catalogue, which only grows during a session and is
// fetched again a minute after every answer, the installed assets, and the asset pages that
// deep links ask for.
class AssetPresenter : public Private::KindPresenter<Pk::AssetKind>
{
    Q_OBJECT

public:
    using FetchFuture = std::shared_ptr<Base::Future<Pk::Result<QVector<Pk::Asset>>>>;

    static constexpr std::chrono::milliseconds defaultRefreshInterval { 60000 };

    AssetPresenter(Pk::AssetService* service, Pk::AssetRegistry* registry,
                   Pr::PackageProvider* packages, Utils::INotifyService* notifier,
                   Nav::INavigationService* navigation, QObject* parent = nullptr);
    ~AssetPresenter() override;

    // Takes ownership; lists the installed assets the catalogue lacks, then restores the queue.
    void setProvider(Pk::AssetProvider* provider);
    // The provider's own future; the next fetch follows the answer by the refresh interval.
    FetchFuture fetchAssets();
    // Sign-out, the fetches stopped too.
    void reset() override;

    // Tests shorten the wait between fetches.
    void setRefreshInterval(std::chrono::milliseconds interval) { refreshInterval_ = interval; }

    // Looks the name up in the installed assets, then in the catalogue; true when a page was
    // asked for.
    bool showAssetByName(const QString& name);

    Q_INVOKABLE void selectSdk(const QByteArray& id);
    Q_INVOKABLE QVariant findById(const QByteArray& asset_id) const;

public slots:
    void onShowAssetRequested(QString asset_name);
    void onAssetResponseReceived(Pk::Result<QVector<Pk::Asset>> re);

private:
    QString installErrorTitle() const override;
    void restartRefresh();

    Pr::PackageProvider* packages_;
    Utils::INotifyService* notifier_;
    Nav::INavigationService* navigation_;
    std::unique_ptr<QtExtras::Timer> refreshTimer_;
    std::chrono::milliseconds refreshInterval_ = defaultRefreshInterval;
    std::optional<QString> selectedSdkVersion_;
    bool active_ = false;
};

} // namespace App

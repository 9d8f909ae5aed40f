#pragma once

#include "base/future.h"
#include "package/error.h"
#include "package/records.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QHash>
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
namespace Pk {
class AssetProvider;
class AssetService;
class AssetRegistry;
class Task;
} // namespace Pk
namespace Pr {
class PackageProvider;
}
namespace QtExtras {
class Timer;
}
namespace Utils {
class INotifyService;
}

namespace App {

namespace Private {
class PkAssetModel;
}

// The assets (singleton "Asset"): the catalogue, which only grows during a session and is
// fetched again a minute after every answer, the installed assets, and the asset pages that
// deep links ask for.
class AssetPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* packageModel READ packageModel CONSTANT)

public:
    using FetchFuture = std::shared_ptr<Base::Future<Pk::Result<QVector<Pk::Asset>>>>;

    static constexpr std::chrono::milliseconds defaultRefreshInterval { 60000 };

    AssetPresenter(Pk::AssetService* service, Pk::AssetRegistry* registry,
                   Pr::PackageProvider* packages, Utils::INotifyService* notifier,
                   Nav::INavigationService* navigation, QObject* parent = nullptr);
    ~AssetPresenter() override;

    QAbstractItemModel* packageModel() const;

    // Takes ownership; lists the installed assets the catalogue lacks, then restores the queue.
    void setProvider(Pk::AssetProvider* provider);
    // The provider's own future; the next fetch follows the answer by the refresh interval.
    FetchFuture fetchAssets();
    void reset();

    // Tests shorten the wait between fetches.
    void setRefreshInterval(std::chrono::milliseconds interval) { refreshInterval_ = interval; }

    // Looks the name up in the installed assets, then in the catalogue; true when a page was
    // asked for.
    bool showAssetByName(const QString& name);

    Q_INVOKABLE void selectSdk(const QByteArray& id);
    Q_INVOKABLE void install(const QVariant& asset_id);
    Q_INVOKABLE void uninstall(const QVariant& asset_id);
    Q_INVOKABLE void openFolderById(const QVariant& asset_id);
    Q_INVOKABLE bool isInstalled(const QVariant& asset_id) const;
    Q_INVOKABLE bool isBlocked(const QVariant& asset_id) const;
    Q_INVOKABLE QVariant findById(const QByteArray& asset_id) const;

signals:
    void installed(QByteArray id);
    void uninstalled(QByteArray id);
    void blocked(QByteArray id);
    void unblocked(QByteArray id);

public slots:
    void onShowAssetRequested(QString asset_name);
    void onAssetResponseReceived(Pk::Result<QVector<Pk::Asset>> re);
    void onPackageAdded(QByteArray id);
    void onPackageRemoved(QByteArray id);
    void onPackageInstalled(QByteArray id, QString path);
    void onPackageUninstalled(QByteArray id, QString path);
    void onServiceTaskEnqueued(const Pk::Task* task);
    void onServiceTaskDequeued(const Pk::Task* task);

private:
    void addCard(const Pk::Asset& asset, bool installed);
    void refreshCardImage(const QByteArray& id);
    void restartRefresh();

    Pk::AssetService* service_;
    Pk::AssetRegistry* registry_;
    Pr::PackageProvider* packages_;
    Utils::INotifyService* notifier_;
    Nav::INavigationService* navigation_;
    std::unique_ptr<Pk::AssetProvider> provider_;
    QHash<QByteArray, Pk::Asset> catalogue_;
    // The catalogue's ids in the order the answers brought them.
    QVector<QByteArray> catalogueOrder_;
    std::unique_ptr<Private::PkAssetModel> model_;
    std::unique_ptr<QtExtras::Timer> refreshTimer_;
    std::chrono::milliseconds refreshInterval_ = defaultRefreshInterval;
    std::optional<QString> selectedSdkVersion_;
    bool active_ = false;
};

namespace Private {

// Deep links need an SDK from 2.15.1 on; an unreadable version does not pass.
bool sdkShowsAssetPages(const QString& sdk_version);

} // namespace Private

} // namespace App

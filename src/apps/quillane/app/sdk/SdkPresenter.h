/*
 * Gives the views one object with properties to bind, methods to call and signals to answer, while
 * the member parts hold most of the state. The fetches are plain C++ methods that return futures
 * and fill those parts. The private slots follow the service and the registry, and the two cached
 * view values follow the default SDK. Member order matters, since the cards keep pointers to the
 * model, the catalogue and the upgrades declared above them.
 */
#pragma once

#include "DefaultSdk.h"
#include "NewSdkAnnouncement.h"
#include "SdkCards.h"
#include "SdkCatalogue.h"
#include "SdkUpgrades.h"
#include "base/future.h"
#include "package/error.h"
#include "package/records.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVector>

#include <memory>

namespace Cf {
class IConfigFile;
}
namespace Pk {
class SdkProvider;
class SdkService;
class SdkRegistry;
class Task;
} // namespace Pk
namespace Utils {
class INotifyService;
}

namespace App {

namespace Private {
class PkSdkModel;
}

// The engine SDKs as the views see them (singleton "Sdk", one per signed-in session): the
// developer service's catalogue, the installed SDKs as cards, the default SDK and the views it
// allows, the package operations on SDKs and the announcement of a new SDK version. The rules
// live in plain parts: DefaultSdk, SdkCatalogue, SdkCards, SdkUpgrades and NewSdkAnnouncement.
class SdkPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* packageModel READ packageModel CONSTANT)
    Q_PROPERTY(QVariant defaultSdk READ getDefaultSdk NOTIFY defaultSdkChanged)
    Q_PROPERTY(AssetView assetView READ getSupportedAssetView NOTIFY assetViewChanged)
    Q_PROPERTY(NavigationView navigationView READ getNavigationView NOTIFY navigationViewChanged)
    Q_PROPERTY(QString newSdkVersion READ newSdkVersion NOTIFY newSdkChanged)
    Q_PROPERTY(bool newSdkHotfix READ newSdkHotfix NOTIFY newSdkChanged)
    Q_PROPERTY(bool newSdkAnnouncementPending READ newSdkAnnouncementPending NOTIFY newSdkChanged)

public:
    enum AssetView {
        Addon = 0,
        Asset = 1,
        // The starting value, and the answer while the default SDK is not registered.
        NotSupported = 2,
    };
    Q_ENUM(AssetView)

    enum NavigationView {
        None = 0,
        DemosNestedInSamples = 1,
        DemosSeparatedFromSamples = 2,
    };
    Q_ENUM(NavigationView)

    // Scoped, so that the views can write SdkPresenter.Component.Demos; an OR of values written
    // in QML arrives as Components.
    enum class Component {
        // Single bits, so that they combine as flags: Demos with Docs is 3. The source file
        // asserts that they equal the parts in SdkUpgrades.
        Demos = 1,
        Docs = 2,
        SamplesPacks = 4,
    };
    Q_ENUM(Component)
    Q_DECLARE_FLAGS(Components, Component)
    Q_FLAG(Components)

    using FetchFuture = std::shared_ptr<Base::Future<Pk::Result<void>>>;

    // The provider, service, registry and notifier are borrowed and used for the presenter's whole
    // life, so they must outlive it.
    SdkPresenter(Cf::IConfigFile* config, Pk::SdkProvider* provider, Pk::SdkService* service,
                 Pk::SdkRegistry* registry, Utils::INotifyService* notifier,
                 QObject* parent = nullptr);
    // Defined in the source file, because deleting the model through unique_ptr needs the complete
    // PkSdkModel, which is only declared here.
    ~SdkPresenter() override;

    // install() and upgrade() take their records from the catalogue this fills, so it has to have
    // answered before either is of use.
    FetchFuture fetchSdks();
    FetchFuture fetchRevokedSdks();
    FetchFuture fetchLatestSdk();

    void acquireSdkUse(const QByteArray& id);
    void releaseSdkUse(const QByteArray& id);

    QAbstractItemModel* packageModel() const;
    QString newSdkVersion() const { return announcement_.version(); }
    bool newSdkHotfix() const;
    bool newSdkAnnouncementPending() const { return announcement_.pending(); }

    // Opened when the latest-SDK answer names no news address of its own.
    static QString defaultNewsUrl(Cf::IConfigFile* config);

    // False for every id until fetchRevokedSdks() has succeeded once.
    Q_INVOKABLE bool isRevoked(const QByteArray& sdk_id) const;
    Q_INVOKABLE QVariant getRevokedReplacement(const QByteArray& sdk_id) const;
    Q_INVOKABLE QAbstractItemModel* createEditionModel() const;
    Q_INVOKABLE QAbstractItemModel* createSdkVersionModel(const QVariant& edition_id) const;
    Q_INVOKABLE int getIndexEqualOrLastSdkVersion(const QVariant& version,
                                                  const QVariant& edition_id) const;
    Q_INVOKABLE qulonglong getDownloadSizeOfUninstalledSdk(const QByteArray& id) const;
    Q_INVOKABLE qulonglong getDiskSizeOfUninstalledSdk(const QByteArray& id) const;
    Q_INVOKABLE bool isSdkInstalled(const QVariant& id) const;
    Q_INVOKABLE QString toShortName(const QString& sdk_name) const;
    Q_INVOKABLE QVariant findLatestSdkByEdition(const QByteArray& edition_id) const;
    Q_INVOKABLE void import(const QString& directory);
    Q_INVOKABLE void install(const QVariant& sdk_id, const QString& installation_path);
    // Starts the upgrade; the components are removed only after the source SDK has been
    // uninstalled. The flag type is written with its full scope because moc records type names as
    // they are spelled.
    Q_INVOKABLE void upgrade(const QVariant& sdk_id, const QVariant& target_sdk_id,
                             App::SdkPresenter::Components components);
    // Same as passing no components: demos, docs and samples stay.
    Q_INVOKABLE void upgrade(const QVariant& sdk_id, const QVariant& target_sdk_id);
    Q_INVOKABLE void uninstall(const QVariant& sdk_id, App::SdkPresenter::Components components);
    Q_INVOKABLE void uninstall(const QVariant& sdk_id);
    Q_INVOKABLE void cancelInstall(const QVariant& sdk_id);
    Q_INVOKABLE void openFolder(const QVariant& sdk_id);
    Q_INVOKABLE bool setDefaultSdk(const QVariant& sdk_id);
    Q_INVOKABLE void resetDefaultSdk();
    Q_INVOKABLE QVariant getDefaultSdk() const;
    Q_INVOKABLE QByteArray getDefaultSdkVersion() const;
    Q_INVOKABLE App::SdkPresenter::AssetView getSupportedAssetView() const;
    Q_INVOKABLE App::SdkPresenter::AssetView getSupportedAssetsBySdk(const QVariant& sdk_id) const;
    Q_INVOKABLE App::SdkPresenter::NavigationView getNavigationView() const;
    Q_INVOKABLE int versionCompare(const QString& v1, const QString& v2) const;
    Q_INVOKABLE bool isSdkSupported(const QVariant& sdk_id) const;
    Q_INVOKABLE bool isSdkVersionSupported(const QString& sdk_version) const;
    Q_INVOKABLE bool isLastSdkOfVersion(const QByteArray& sdk_id) const;
    // Neither upgrade() nor uninstall() in this class asks this or isSdkBlocked(), so a caller
    // that wants to show the matching message asks first.
    Q_INVOKABLE bool isSdkBeingUsed(const QByteArray& sdk_id) const;
    Q_INVOKABLE void showSdkIsBeingUsedMessage();
    Q_INVOKABLE bool isSdkBlocked(const QByteArray& sdk_id) const;
    Q_INVOKABLE void showSdkIsBlockedMessage();
    Q_INVOKABLE void markLatestSdkAsSeen();
    Q_INVOKABLE void markNewSdkAsAnnounced();
    Q_INVOKABLE void installLatestSdk();
    Q_INVOKABLE void openNewSdkWhatsNew();

signals:
    void defaultSdkChanged(QByteArray id);
    void assetViewChanged();
    void navigationViewChanged();
    // The three removal requests are passed on from SdkUpgrades once the uninstall of the SDK is
    // reported, one for each part chosen.
    void requestDemosRemoval(QString sdk_version);
    void requestDocsRemoval(QString sdk_version);
    // Carries the SDK's id, where the demos and docs requests carry its version.
    void requestSamplesRemoval(QString sdk_id);
    void newSdkChanged();
    // Holds the record to offer, or is invalid when no offered SDK of the announced version is
    // left to install.
    void showAddSdkPopup(QVariant sdk);

private slots:
    void onPackageAdded(QByteArray id);
    void onPackageRemoved(QByteArray id);
    void onPackageInstalled(QByteArray id, QString path);
    void onPackageUninstalled(QByteArray id, QString path);
    void onPackageUpgraded(QByteArray id, QByteArray target_id);
    void onPackageEnqueued(const Pk::Task* task);
    void onPackageDequeued(const Pk::Task* task);

private:
    void updateSupportedViews(const QByteArray& id);

    // First, so that it outlives the parts that write it.
    std::unique_ptr<Private::PkSdkModel> model_;
    Pk::SdkProvider* provider_;
    Pk::SdkService* service_;
    Pk::SdkRegistry* registry_;
    Utils::INotifyService* notifier_;
    NewSdkAnnouncement announcement_;
    SdkUpgrades upgrades_;
    // Declared before cards_, as upgrades_ is, because cards_ keeps pointers to both and is
    // destroyed before them.
    SdkCatalogue catalogue_;
    DefaultSdk defaultSdk_;
    SdkCards cards_;
    // Kept so that a change signal goes out only when the value differs; starting without a
    // default SDK therefore sends none.
    AssetView assetView_ = NotSupported;
    NavigationView navigationView_ = None;
};

} // namespace App

// A scoped enum has no | of its own; this lets C++ code combine two Component values into
// Components.
Q_DECLARE_OPERATORS_FOR_FLAGS(App::SdkPresenter::Components)

/*
 * Turns the views' calls and the package events into changes of the SDK cards, the default SDK,
 * the upgrade links and the announcement. A request goes to the service or the registry, and the
 * outcome comes back through their signals to the onPackage slots, which change the model. A
 * finished install is handed to the registry, whose added signal brings the installed card. An
 * upgrade links target to source before the service starts, and uninstalls the source only once
 * the target is registered. The fetches fill the catalogue and the announcement through the same
 * parts.
 */
#include "SdkPresenter.h"

#include "PkSdkModel.h"
#include "app/models/installedform.h"
#include "base/softassert.h"
#include "config/iconfigfile.h"
#include "logging.h"
#include "notify/inotifyservice.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "qtextras/modelview/keyvaluemodel.h"
#include "sdkorder.h"
#include "sdkviews.h"
#include "utils/utils.h"
#include "utils/version/version.h"

#include <algorithm>

namespace App {

namespace {

// partsOf() carries the bits across with a plain cast, so both enums must agree on each value:
// Demos with SamplesPacks is 1 | 4 = 5 on either side.
static_assert(int(SdkPresenter::Component::Demos) == SdkUpgrades::Demos
                  && int(SdkPresenter::Component::Docs) == SdkUpgrades::Docs
                  && int(SdkPresenter::Component::SamplesPacks) == SdkUpgrades::SamplesPacks,
              "the views' components are the parts an upgrade removes");

SdkUpgrades::Parts partsOf(SdkPresenter::Components components)
{
    return SdkUpgrades::Parts(int(components));
}

QString latin1(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes);
}

QByteArray idOf(const QVariant& value)
{
    return value.toByteArray();
}

} // namespace

// Members are built in the order the header declares them, not in the order of this list, so
// upgrades_ and catalogue_ already exist when cards_ takes their addresses. The signals are
// connected first, then the model is filled, then the default SDK is restored.
SdkPresenter::SdkPresenter(Cf::IConfigFile* config, Pk::SdkProvider* provider,
                           Pk::SdkService* service, Pk::SdkRegistry* registry,
                           Utils::INotifyService* notifier, QObject* parent)
    : QObject(parent)
    , model_(std::make_unique<Private::PkSdkModel>())
    , provider_(provider)
    , service_(service)
    , registry_(registry)
    , notifier_(notifier)
    , announcement_(config)
    , catalogue_(registry, service)
    , defaultSdk_(config, registry, model_.get())
    , cards_(model_.get(), &catalogue_, &upgrades_, service, registry)
{
    connect(&announcement_, &NewSdkAnnouncement::changed, this, &SdkPresenter::newSdkChanged);
    connect(&upgrades_, &SdkUpgrades::requestDemosRemoval, this,
            &SdkPresenter::requestDemosRemoval);
    connect(&upgrades_, &SdkUpgrades::requestDocsRemoval, this, &SdkPresenter::requestDocsRemoval);
    connect(&upgrades_, &SdkUpgrades::requestSamplesRemoval, this,
            &SdkPresenter::requestSamplesRemoval);
    // Direct connections: the cards follow inside the emissions.
    connect(service_, &Pk::SdkService::installed, this, &SdkPresenter::onPackageInstalled);
    connect(service_, &Pk::SdkService::uninstalled, this, &SdkPresenter::onPackageUninstalled);
    connect(service_, &Pk::SdkService::upgraded, this, &SdkPresenter::onPackageUpgraded);
    connect(service_, &Pk::SdkService::enqueued, this, &SdkPresenter::onPackageEnqueued);
    connect(service_, &Pk::SdkService::dequeued, this, &SdkPresenter::onPackageDequeued);
    connect(registry_, &Pk::SdkRegistry::added, this, &SdkPresenter::onPackageAdded);
    connect(registry_, &Pk::SdkRegistry::removed, this, &SdkPresenter::onPackageRemoved);
    connect(&defaultSdk_, &DefaultSdk::changed, this, &SdkPresenter::defaultSdkChanged);
    // Connected before any caller can reach this object, so on a direct emission the asset and
    // navigation views are brought up to date before the handlers that views connect later.
    connect(this, &SdkPresenter::defaultSdkChanged, this, &SdkPresenter::updateSupportedViews);

    // SDKs registered before this object connected send it no added signal, so their cards are
    // made here.
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it)
        model_->addSdk(it->package);

    // Comes after the connections, so that a change announced by the restore reaches
    // updateSupportedViews(), and after the cards, since DefaultSdk works with the same model.
    defaultSdk_.restore();

    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it)
        announcement_.rememberSeen(it->package);
}

SdkPresenter::~SdkPresenter() = default;

SdkPresenter::FetchFuture SdkPresenter::fetchSdks()
{
    return Private::fetchCatalogue(provider_, this,
                                   [this](const Pk::Result<QVector<Pk::Sdk>>& answer) {
                                       // A failed fetch empties the catalogue instead of keeping
                                       // the earlier records. The records must be in place before
                                       // the next two calls, because restored tasks and upgrade
                                       // marks are both worked out from them.
                                       catalogue_.setRecords(answer ? *answer : QVector<Pk::Sdk>());
                                       cards_.addForRestoredTasks();
                                       cards_.refreshUpgradable();
                                   });
}

// Returns a future of its own, fulfilled only after the table is stored, so whoever waits on it
// already sees the new revocations. On failure the error is passed on and the earlier table stays,
// unlike in fetchSdks().
SdkPresenter::FetchFuture SdkPresenter::fetchRevokedSdks()
{
    auto done = std::make_shared<Base::Future<Pk::Result<void>>>();
    Base::Promise<Pk::Result<void>> promise(done);
    provider_->fetchRevoked()->then(
        this, [this, promise](const Pk::Result<QHash<QByteArray, QByteArray>>& answer) mutable {
            if (!answer) {
                promise.setValue(tl::make_unexpected(answer.error()));
                return;
            }
            catalogue_.setRevoked(*answer);
            promise.setValue(Pk::Result<void>());
        });
    return done;
}

SdkPresenter::FetchFuture SdkPresenter::fetchLatestSdk()
{
    auto done = std::make_shared<Base::Future<Pk::Result<void>>>();
    Base::Promise<Pk::Result<void>> promise(done);
    provider_->fetchLatest()->then(
        this, [this, promise](const Pk::Result<Pk::LatestSdk>& answer) mutable {
            if (!answer) {
                promise.setValue(tl::make_unexpected(answer.error()));
                return;
            }
            // Stored before the promise is fulfilled, so a continuation of the returned future
            // reads the new version. A failed answer leaves the announcement as it was.
            announcement_.setLatest(answer->version, answer->devlogUrl);
            promise.setValue(Pk::Result<void>());
        });
    return done;
}

void SdkPresenter::acquireSdkUse(const QByteArray& id)
{
    model_->acquireUse(id);
}

void SdkPresenter::releaseSdkUse(const QByteArray& id)
{
    model_->releaseUse(id);
}

QAbstractItemModel* SdkPresenter::packageModel() const
{
    return model_.get();
}

bool SdkPresenter::newSdkHotfix() const
{
    return announcement_.hotfix();
}

QString SdkPresenter::defaultNewsUrl(Cf::IConfigFile* config)
{
    return NewSdkAnnouncement::defaultNewsUrl(config);
}

// The result is true for every id; a caller learns of a real change from defaultSdkChanged.
bool SdkPresenter::setDefaultSdk(const QVariant& sdk_id)
{
    defaultSdk_.set(sdk_id);
    return true;
}

void SdkPresenter::resetDefaultSdk()
{
    defaultSdk_.reset();
}

QVariant SdkPresenter::getDefaultSdk() const
{
    return defaultSdk_.sdk();
}

QByteArray SdkPresenter::getDefaultSdkVersion() const
{
    return defaultSdk_.version();
}

// Works out both views from the registered record of the default SDK. An id that is not
// registered, such as that of no SDK at all, leaves NotSupported and None. Each member is set
// before its signal goes out, so a handler reads the new value, and an unchanged value sends no
// signal.
void SdkPresenter::updateSupportedViews(const QByteArray& id)
{
    AssetView asset = NotSupported;
    NavigationView navigation = None;
    if (registry_->contains(id)) {
        const Pk::Sdk sdk = registry_->find(id).package;
        asset = Private::assetViewOf(sdk);
        navigation = Private::navigationViewOf(sdk);
    }
    if (asset != assetView_) {
        assetView_ = asset;
        emit assetViewChanged();
    }
    if (navigation != navigationView_) {
        navigationView_ = navigation;
        emit navigationViewChanged();
    }
}

SdkPresenter::AssetView SdkPresenter::getSupportedAssetView() const
{
    return assetView_;
}

SdkPresenter::AssetView SdkPresenter::getSupportedAssetsBySdk(const QVariant& sdk_id) const
{
    return Private::assetViewOf(registry_->find(idOf(sdk_id)).package);
}

SdkPresenter::NavigationView SdkPresenter::getNavigationView() const
{
    return navigationView_;
}

int SdkPresenter::versionCompare(const QString& v1, const QString& v2) const
{
    // Versions that cannot be compared give 0, the same answer as equal ones.
    return Utils::compareVersions(v1, v2).value_or(0);
}

bool SdkPresenter::isSdkVersionSupported(const QString& sdk_version) const
{
    return Private::isSupportedSdkVersion(sdk_version);
}

// The registered record wins over the offered one. An id found in neither place trips the soft
// assertion and counts as not supported.
bool SdkPresenter::isSdkSupported(const QVariant& sdk_id) const
{
    const QByteArray id = idOf(sdk_id);
    if (registry_->contains(id))
        return isSdkVersionSupported(latin1(registry_->find(id).package.version));
    const Pk::Sdk sdk = catalogue_.find(id);
    const int index = sdk.id.isEmpty() ? -1 : 0;
    SOFT_ASSERT(index >= 0, return false);
    return isSdkVersionSupported(latin1(sdk.version));
}

bool SdkPresenter::isRevoked(const QByteArray& sdk_id) const
{
    return catalogue_.isRevoked(sdk_id);
}

QVariant SdkPresenter::getRevokedReplacement(const QByteArray& sdk_id) const
{
    const Pk::Sdk sdk = catalogue_.revokedReplacement(sdk_id);
    // A miss gives an invalid QVariant, which a view can test directly; findLatestSdkByEdition()
    // instead wraps an empty record, so there the id has to be tested.
    return sdk.id.isEmpty() ? QVariant() : QVariant::fromValue(sdk);
}

// Lists the editions of the records held at this moment; a later fetch does not change a model
// already handed out. It is created without a parent, so the caller takes it over.
QAbstractItemModel* SdkPresenter::createEditionModel() const
{
    std::vector<std::pair<QByteArray, QString>> pairs;
    for (const auto& choice : Private::editionChoices(catalogue_.records()))
        pairs.emplace_back(choice.first, choice.second);
    return new QtExtras::KeyValueModel<QByteArray, QString>(pairs);
}

// The rows follow installableVersions(), the same list that getIndexEqualOrLastSdkVersion() counts
// in, so its index fits this model as long as nothing is fetched, queued or installed between the
// two calls.
QAbstractItemModel* SdkPresenter::createSdkVersionModel(const QVariant& edition_id) const
{
    std::vector<std::pair<QByteArray, QString>> pairs;
    for (const Pk::Sdk& sdk : catalogue_.installableVersions(idOf(edition_id)))
        pairs.emplace_back(sdk.id, latin1(sdk.version));
    return new QtExtras::KeyValueModel<QByteArray, QString>(pairs);
}

int SdkPresenter::getIndexEqualOrLastSdkVersion(const QVariant& version,
                                                const QVariant& edition_id) const
{
    return catalogue_.indexEqualOrLast(version.toString(), idOf(edition_id));
}

qulonglong SdkPresenter::getDownloadSizeOfUninstalledSdk(const QByteArray& id) const
{
    return catalogue_.find(id).size;
}

qulonglong SdkPresenter::getDiskSizeOfUninstalledSdk(const QByteArray& id) const
{
    return catalogue_.find(id).uncompressed_size;
}

bool SdkPresenter::isSdkInstalled(const QVariant& id) const
{
    return registry_->contains(idOf(id));
}

QString SdkPresenter::toShortName(const QString& sdk_name) const
{
    return Pk::shortSdkName(sdk_name);
}

QVariant SdkPresenter::findLatestSdkByEdition(const QByteArray& edition_id) const
{
    return QVariant::fromValue(catalogue_.latestOfEdition(edition_id));
}

// Tells whether no other installed SDK shares this one's version. With two ordinary SDKs of one
// version the answer is false for both, and true for the one left after the other is removed.
// Editor SDKs are not counted as others: an ordinary SDK beside an editor SDK of its version is
// the last, while asking for that editor SDK finds the ordinary one and gives false. An SDK that
// is not installed, or has no version, is never the last.
bool SdkPresenter::isLastSdkOfVersion(const QByteArray& sdk_id) const
{
    if (!registry_->contains(sdk_id))
        return false;
    const QString version = latin1(registry_->find(sdk_id).package.version);
    if (version.isEmpty())
        return false;
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        if (it.key() == sdk_id || Pk::isEditorSdk(it->package))
            continue;
        if (Utils::compareVersions(latin1(it->package.version), version, false) == 0)
            return false;
    }
    return true;
}

bool SdkPresenter::isSdkBeingUsed(const QByteArray& sdk_id) const
{
    return model_->isBeingUsed(sdk_id);
}

bool SdkPresenter::isSdkBlocked(const QByteArray& sdk_id) const
{
    return model_->isBlocked(sdk_id);
}

void SdkPresenter::showSdkIsBeingUsedMessage()
{
    notifier_->showInfo(tr("SDK"),
                        tr("The SDK is currently in use by one or more projects and cannot be "
                           "upgraded or uninstalled."));
}

void SdkPresenter::showSdkIsBlockedMessage()
{
    notifier_->showInfo(tr("SDK"),
                        tr("The SDK is currently being installed, upgraded or uninstalled. Please "
                           "wait until the operation finishes."));
}

void SdkPresenter::openFolder(const QVariant& sdk_id)
{
    const auto it = registry_->entries().constFind(idOf(sdk_id));
    SOFT_ASSERT(it != registry_->entries().end(), return );
    Utils::openUrl(it->path);
}

// Only starts the work: the cards follow from the service's signals, and a refusal is shown as a
// warning.
void SdkPresenter::install(const QVariant& sdk_id, const QString& installation_path)
{
    const Pk::Sdk sdk = catalogue_.find(idOf(sdk_id));
    const Pk::Result<void> result = service_->install(sdk, installation_path);
    if (!result) {
        notifier_->showWarning(
            tr("SDK install error"),
            Pk::installErrorText(result.error(),
                                 Pk::requiredDiskSpace(sdk.uncompressed_size + sdk.size)));
    }
}

void SdkPresenter::upgrade(const QVariant& sdk_id, const QVariant& target_sdk_id,
                           Components components)
{
    const QByteArray source = idOf(sdk_id);
    const Pk::Sdk target = catalogue_.find(idOf(target_sdk_id));
    // The service announces the target's tasks inside the call: they must find the link.
    upgrades_.link(target.id, source);
    const Pk::Result<void> result = service_->upgrade(source, target);
    if (!result) {
        // Uses unlink() and not abandon(), which would also drop a removal already scheduled for
        // the source.
        upgrades_.unlink(target.id);
        notifier_->showWarning(
            tr("SDK install error"),
            Pk::installErrorText(result.error(),
                                 Pk::requiredDiskSpace(target.uncompressed_size + target.size)));
        return;
    }
    // The chosen parts are stored only once the service has accepted the upgrade. They wait under
    // the source's id, with its version, until the source's own uninstall is reported.
    upgrades_.scheduleRemoval(source, partsOf(components),
                              latin1(registry_->find(source).package.version));
}

void SdkPresenter::upgrade(const QVariant& sdk_id, const QVariant& target_sdk_id)
{
    upgrade(sdk_id, target_sdk_id, {});
}

void SdkPresenter::uninstall(const QVariant& sdk_id, Components components)
{
    const QByteArray id = idOf(sdk_id);
    if (!registry_->contains(id)) {
        // An SDK that is gone, or whose uninstall is refused below, must not leave a removal
        // behind, or a later uninstall of the same id would remove parts nobody chose then.
        upgrades_.dropRemoval(id);
        return;
    }
    // A copy, so the version is still at hand after the call, whatever happens to the registry's
    // entry meanwhile.
    const Pk::SdkRegistry::Entry entry = registry_->find(id);
    if (!service_->uninstall(entry.package, entry.path)) {
        upgrades_.dropRemoval(id);
        return;
    }
    // With no components this stores nothing and leaves an earlier entry alone, which is how the
    // parts chosen in upgrade() survive the uninstall made by onPackageUpgraded().
    upgrades_.scheduleRemoval(id, partsOf(components), latin1(entry.package.version));
}

void SdkPresenter::uninstall(const QVariant& sdk_id)
{
    uninstall(sdk_id, {});
}

// Adds no card itself: a successful add is announced by the registry and onPackageAdded() makes
// the card.
void SdkPresenter::import(const QString& directory)
{
    const Pk::Result<QByteArray> result = registry_->add(directory);
    if (!result)
        notifier_->showError(tr("Import SDK"), Private::sdkImportErrorText(result.error()));
}

void SdkPresenter::cancelInstall(const QVariant& sdk_id)
{
    service_->cancel(idOf(sdk_id));
}

void SdkPresenter::onPackageEnqueued(const Pk::Task* task)
{
    cards_.onEnqueued(task);
}

void SdkPresenter::onPackageDequeued(const Pk::Task* task)
{
    cards_.onDequeued(task);
}

void SdkPresenter::onPackageInstalled(QByteArray id, QString path)
{
    // The install card goes first, because adding the folder to the registry leads to
    // onPackageAdded(), which puts in the installed card under the same id. If the add fails, no
    // card is left and only the error is shown.
    model_->removeSdk(id);
    const Pk::Result<QByteArray> result = registry_->add(path);
    if (!result)
        notifier_->showError(tr("Install SDK"), Private::sdkImportErrorText(result.error()));
}

void SdkPresenter::onPackageAdded(QByteArray id)
{
    const Pk::Sdk sdk = registry_->find(id).package;
    announcement_.rememberSeen(sdk);
    // Takes the link out of the table, so it serves one addition only. For an upgrade the source's
    // card is turned into the target's; any other SDK gets a new card. The card must be settled
    // before the default SDK and the upgrade marks are worked out below.
    const QByteArray source = upgrades_.takeSource(id);
    if (!source.isEmpty())
        model_->updateSdk(source, sdk);
    else
        model_->addSdk(sdk);
    defaultSdk_.onAdded(id);
    cards_.refreshUpgradable();
    announcement_.refresh();
}

void SdkPresenter::onPackageRemoved(QByteArray id)
{
    model_->removeSdk(id);
    defaultSdk_.onRemoved(id);
    cards_.refreshUpgradable();
}

// The SDK is found by its folder, not by the given id, and the registry's key is used from there
// on. A folder that is not registered needs no further work.
void SdkPresenter::onPackageUninstalled(QByteArray id, QString path)
{
    Q_UNUSED(id)
    QByteArray sdkId;
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        if (it->path == path) {
            sdkId = it.key();
            break;
        }
    }
    if (sdkId.isEmpty())
        return;
    // Comes before the registry drops the entry, so that a handler of the removal requests can
    // still look the SDK up; isLastSdkOfVersion(), for one, answers false for an id no longer
    // registered.
    upgrades_.uninstalled(sdkId);
    registry_->remove(sdkId);
}

void SdkPresenter::onPackageUpgraded(QByteArray id, QByteArray target_id)
{
    // When the target did not make it into the registry, the source is kept and the removal of its
    // parts is called off.
    if (!registry_->contains(target_id)) {
        upgrades_.dropRemoval(id);
        return;
    }
    uninstall(id, {});
}

void SdkPresenter::markLatestSdkAsSeen()
{
    announcement_.markLatestSeen();
}

void SdkPresenter::markNewSdkAsAnnounced()
{
    announcement_.markAnnounced();
}

// Installs nothing itself but asks the views to open the add-SDK popup. The record is copied into
// the QVariant, so the popup does not depend on the catalogue's storage; with nothing to offer the
// QVariant is invalid.
void SdkPresenter::installLatestSdk()
{
    const Pk::Sdk* picked = catalogue_.latestToInstall(announcement_.latestVersion());
    emit showAddSdkPopup(picked ? QVariant::fromValue(*picked) : QVariant());
}

void SdkPresenter::openNewSdkWhatsNew()
{
    Utils::openUrl(announcement_.whatsNewAddress());
}

} // namespace App

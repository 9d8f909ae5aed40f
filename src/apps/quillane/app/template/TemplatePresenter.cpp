/*
 * Connects the QML views to the template catalogue, the installed-package registries and the
 * package service. Queries are answered mostly from the catalogue's merged records, or through the
 * SDK options helper; install and uninstall go out through the service, and its signals come back
 * to handlers that update the registry. Registry signals in turn update the catalogue, whose
 * models the views read directly or through proxies. initialize() opens a session by connecting
 * those signals and replaying what is already registered, and reset() closes it by cutting them
 * and clearing the catalogue. Templates found in an SDK's own folder come and go with that SDK.
 */
#include "app/template/TemplatePresenter.h"

#include "app/models/SdkModel.h"
#include "app/models/installedform.h"
#include "app/template/Pipeline.h"
#include "app/template/TemplateModels.h"
#include "app/template/templateversion.h"
#include "base/softassert.h"
#include "fs/paths.h"
#include "package/packageservice.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "project/sdkmeta.h"
#include "utils/richtext.h"
#include "utils/version/version.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QSortFilterProxyModel>

#include <algorithm>

Q_LOGGING_CATEGORY(lcTemplate, "quillane.template")

namespace App {

namespace Private {

// Plain case-sensitive prefix test on the text of both paths; nothing is looked up on disk. The
// folder itself, given without a trailing separator, does not count as inside.
bool isInsideSdkFolder(const QString& path, const QString& folder)
{
    // Without this, an empty folder would become the prefix "/", and every absolute Unix path
    // would count as inside it.
    if (folder.isEmpty())
        return false;
    QString prefix = folder;
    if (!prefix.endsWith(QLatin1Char('/')) && !prefix.endsWith(QLatin1Char('\\')))
        prefix += QLatin1Char('/');
    QString candidate = path;
    // Folders recorded on Windows may use either separator.
    candidate.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Both sides end up with forward slashes. Folder "C:\Sdk\5.1" becomes "C:/Sdk/5.1/", which
    // matches "C:/Sdk/5.1/templates/A" but not "C:/Sdk/5.10/templates/A".
    prefix.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return candidate.startsWith(prefix);
}

} // namespace Private

// The provider, service and registries are kept as plain pointers and must outlive the presenter.
// catalogue_ is declared before options_, which holds its address, so it is built first and
// destroyed last; keep that order in the class.
TemplatePresenter::TemplatePresenter(Pk::TemplateProvider* provider, Pk::TemplateService* service,
                                     Pk::TemplateRegistry* registry, Pk::SdkProvider* sdkProvider,
                                     Pk::SdkRegistry* sdkRegistry, QObject* parent)
    : QObject(parent)
    , provider_(provider)
    , service_(service)
    , registry_(registry)
    , sdkProvider_(sdkProvider)
    , sdkRegistry_(sdkRegistry)
    , catalogue_(provider, registry)
    , options_(&catalogue_, registry, sdkProvider, sdkRegistry)
{
    // The catalogue's signals are passed straight on as the presenter's own. These connections
    // belong to the presenter's lifetime, not to a session: reset() leaves them in place and
    // initialize() does not make them again.
    connect(&catalogue_, &TemplateCatalogue::hasMoreVersionsChanged, this,
            &TemplatePresenter::hasMoreVersionsChanged);
    connect(&catalogue_, &TemplateCatalogue::isLoadingVersionsChanged, this,
            &TemplatePresenter::isLoadingVersionsChanged);
    connect(&catalogue_, &TemplateCatalogue::sdkModelChanged, this,
            &TemplatePresenter::sdkModelChanged);
}

TemplatePresenter::~TemplatePresenter() = default;

// Signals are connected before the existing entries are replayed, so templates registered along
// the way, for instance by the SDK imports below, can already reach onPackageAdded.
void TemplatePresenter::initialize()
{
    // Unique: a second sign-in without a sign-out between must not double every reaction.
    const auto unique = Qt::UniqueConnection;
    connect(service_, &Pk::PackageService::installed, this, &TemplatePresenter::onPackageInstalled,
            unique);
    connect(service_, &Pk::PackageService::uninstalled, this,
            &TemplatePresenter::onPackageUninstalled, unique);
    connect(registry_, &Pk::TemplateRegistry::added, this, &TemplatePresenter::onPackageAdded,
            unique);
    connect(registry_, &Pk::TemplateRegistry::removed, this, &TemplatePresenter::onPackageRemoved,
            unique);
    // keys() returns a separate list, so the loop holds no iterator into the registry while
    // handlers run.
    const QList<QByteArray> templateIds = registry_->entries().keys();
    for (const QByteArray& id : templateIds)
        onPackageAdded(id);
    connect(sdkRegistry_, &Pk::SdkRegistry::added, this, &TemplatePresenter::onSdkAdded, unique);
    connect(sdkRegistry_, &Pk::SdkRegistry::aboutToBeRemoved, this,
            &TemplatePresenter::onSdkAboutToBeRemoved, unique);
    const QList<QByteArray> sdkIds = sdkRegistry_->entries().keys();
    // Each registered SDK gets its templates folder imported; those already registered come back
    // as AlreadyExists, which import() ignores.
    for (const QByteArray& id : sdkIds)
        onSdkAdded(id);
    service_->restoreQueue();
}

TemplatePresenter::FetchFuture TemplatePresenter::fetchTemplates()
{
    return Private::fetchCatalogue(provider_, this,
                                   &TemplatePresenter::onTemplatesResponseReceived);
}

// Ends the session in order: save the queue, drop the running pipelines, cut the signals, then
// empty the catalogue. With the registries disconnected first, their signals cannot put rows back
// into the cleared models.
void TemplatePresenter::reset()
{
    service_->saveQueue();
    // The session's installs are saved with the queue; nobody follows them any more.
    for (Private::Pipeline* pipeline :
         findChildren<Private::Pipeline*>(QString(), Qt::FindDirectChildrenOnly))
        pipeline->deleteLater();
    // Removes every connection from this sender to the presenter, so a handler newly connected in
    // initialize() needs no matching line here.
    disconnect(service_, nullptr, this, nullptr);
    disconnect(registry_, nullptr, this, nullptr);
    disconnect(sdkRegistry_, nullptr, this, nullptr);
    catalogue_.clear();
}

// Reads the records received from the service, not the merged view, so templates known only from
// an installation are left out. The callback runs at most once per template, however many of its
// versions match, and not at all for a template without versions.
void TemplatePresenter::forEachTemplateImage(const QString& sdkVersion,
                                             const std::function<void(const QUrl&)>& fn) const
{
    SOFT_ASSERT(fn, return );
    for (const Pk::Template& value : catalogue_.received()) {
        const bool supported = std::any_of(
            value.versions.cbegin(), value.versions.cend(), [&](const Pk::TemplateVersion& v) {
                return Template::containsVersion(v.dependencies, sdkVersion);
            });
        if (supported)
            fn(QUrl(value.cardImage));
    }
}

// ---- catalogue --------------------------------------------------------------------------------

void TemplatePresenter::onTemplatesResponseReceived(const Pk::Result<QVector<Pk::Template>>& result)
{
    catalogue_.takeTemplates(result);
}

Pk::Template TemplatePresenter::findTemplate(const QString& name)
{
    return catalogue_.findTemplate(name);
}

Pk::TemplateVersion TemplatePresenter::findVersion(const QByteArray& id) const
{
    return catalogue_.findVersion(id);
}

// ---- paging -----------------------------------------------------------------------------------

void TemplatePresenter::loadMoreVersions(const QString& name)
{
    catalogue_.loadMoreVersions(name);
}

void TemplatePresenter::onVersionsResponseReceived(
    const Pk::Result<QVector<Pk::TemplateVersion>>& result, const QString& name)
{
    catalogue_.takeVersions(result, name);
}

bool TemplatePresenter::hasMoreVersions(const QString& name) const
{
    return catalogue_.hasMoreVersions(name);
}

bool TemplatePresenter::isLoadingVersions(const QString& name) const
{
    return catalogue_.isLoadingVersions(name);
}

// ---- models and queries -----------------------------------------------------------------------

QAbstractItemModel* TemplatePresenter::getCategoryModel()
{
    // A new proxy for each call, without a parent: the QML engine owns it and collects it once
    // unused. The source model stays with the catalogue.
    auto* model = new Models::CategorySortModel;
    model->setSourceModel(catalogue_.categoryModel());
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return model;
}

QAbstractItemModel* TemplatePresenter::getTemplateModel()
{
    // This model is shared by all callers. The QML engine would otherwise take ownership of a
    // parentless object returned from an invokable and could delete it under the catalogue.
    QQmlEngine::setObjectOwnership(catalogue_.templateModel(), QQmlEngine::CppOwnership);
    return catalogue_.templateModel();
}

QAbstractItemModel* TemplatePresenter::getVersionModel(const QString& template_name)
{
    auto* model = new QSortFilterProxyModel;
    model->setSourceModel(catalogue_.versionModel());
    model->setFilterRole(Models::VersionModel::TemplateNameRole);
    // Anchored and escaped so that only the exact name passes: "App" does not let "App 2" through,
    // and the brackets in "App (2D)" are matched literally.
    model->setFilterRegularExpression(
        QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(template_name))));
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return model;
}

// Collects the distinct dependencies of all the template's versions in the order first met.
// Versions depending on {5.1, 5.0} and {5.0, 4.9} give 5.1, 5.0, 4.9.
QStringList TemplatePresenter::getVersionList(const QString& template_name)
{
    QStringList list;
    QSet<QString> seen;
    for (const Pk::TemplateVersion& version : findTemplate(template_name).versions) {
        for (const QString& dependency : version.dependencies) {
            if (!seen.contains(dependency)) {
                seen.insert(dependency);
                list.append(dependency);
            }
        }
    }
    return list;
}

// A template without versions gives an empty text even if its record has a description. The
// description is passed through the rich text sanitizer before it reaches the view.
QString TemplatePresenter::getTemplateDescription(const QString& template_name)
{
    const Pk::Template value = findTemplate(template_name);
    return value.versions.isEmpty() ? QString() : Utils::sanitizeRichText(value.description);
}

// Lists the SDKs a template can be used with, both offered and installed, narrowed by the
// template's products and then by its versions. An unknown template gives an empty model rather
// than null.
QAbstractItemModel* TemplatePresenter::getSdkModel(const QByteArray& template_name)
{
    const Pk::Template value = findTemplate(QString::fromUtf8(template_name));
    auto* model = new Models::SdkModel;
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    if (value.name.isEmpty())
        return model;
    // Catalogue records go in first and installed ones after them; the duplicate removal below
    // depends on this order.
    QVector<Pk::Sdk> sdks = sdkProvider_ ? sdkProvider_->catalogue() : QVector<Pk::Sdk>();
    for (auto it = sdkRegistry_->entries().cbegin(); it != sdkRegistry_->entries().cend(); ++it)
        sdks.append(it->package);
    // The sort must be stable: for an SDK in both sources the catalogue's record stays ahead of
    // the installed one, and unique() keeps the first. Catalogue A, B and installed B, C become A,
    // B, B, C and then A, B, C, with B from the catalogue.
    std::stable_sort(sdks.begin(), sdks.end(),
                     [](const Pk::Sdk& a, const Pk::Sdk& b) { return a.id < b.id; });
    sdks.erase(std::unique(sdks.begin(), sdks.end(),
                           [](const Pk::Sdk& a, const Pk::Sdk& b) { return a.id == b.id; }),
               sdks.end());
    sdks = Template::filterSdksByProducts(sdks, value.products);
    sdks = Template::filterSdksByVersions(sdks, value.versions);
    // Installed state is asked of the registry, because the record that was kept may be the
    // catalogue's.
    for (const Pk::Sdk& sdk : qAsConst(sdks))
        model->addSdk(sdk, sdkRegistry_->contains(sdk.id));
    return model;
}

bool TemplatePresenter::isSdkInstalled(const QByteArray& sdk_id) const
{
    return !sdk_id.isEmpty() && sdkRegistry_->contains(sdk_id);
}

qulonglong TemplatePresenter::getSdkSize(const QByteArray& sdk_id) const
{
    // An empty id means no SDK is chosen and quietly gives 0; an id that is set but not found
    // trips the assertion.
    if (sdk_id.isEmpty())
        return 0;
    const std::optional<Pk::Sdk> sdk = options_.findSdk(sdk_id);
    SOFT_ASSERT(sdk, return 0);
    return sdk->size;
}

bool TemplatePresenter::isTemplateInstalled(const QByteArray& id) const
{
    return registry_->contains(id);
}

qulonglong TemplatePresenter::getTemplateSize(const QByteArray& id) const
{
    return findVersion(id).size;
}

bool TemplatePresenter::isTemplateEmpty(const QString& name)
{
    return !name.isEmpty() && findTemplate(name).isEmptyTemplate;
}

QString TemplatePresenter::getSdkVersion(const QByteArray& sdk_id) const
{
    if (sdk_id.isEmpty())
        return QString();
    const std::optional<Pk::Sdk> sdk = options_.findSdk(sdk_id);
    SOFT_ASSERT(sdk, return QString());
    const QString version = QString::fromUtf8(sdk->version);
    // Cuts the version at the first underscore: "5.1.0_42" gives "5.1.0". Without an underscore
    // indexOf() returns -1, and left() with a negative length returns the whole string.
    return version.left(version.indexOf(QLatin1Char('_')));
}

// The first version that supports the SDK version wins, so the order of the template's versions
// decides; an empty string means none does.
QString TemplatePresenter::getTemplateId(const QString& name, const QString& sdk_version)
{
    for (const Pk::TemplateVersion& version : findTemplate(name).versions) {
        if (Template::containsVersion(version.dependencies, sdk_version))
            return QString::fromUtf8(version.id);
    }
    return QString();
}

QString TemplatePresenter::getTemplateVersion(const QByteArray& template_id) const
{
    return findVersion(template_id).version;
}

// Goes from the version id to the template's name, and from there to its title, which is what is
// returned.
QString TemplatePresenter::getTemplateName(const QByteArray& template_id)
{
    return findTemplate(findVersion(template_id).name).title;
}

// Uses are counted on the version's item, so each call needs its own unblockTemplate(); two
// projects made from one version keep it in use until both have released it.
void TemplatePresenter::blockTemplate(const QByteArray& id)
{
    catalogue_.versionModel()->acquireUse(id);
}

void TemplatePresenter::unblockTemplate(const QByteArray& id)
{
    catalogue_.versionModel()->releaseUse(id);
}

// ---- install, uninstall, import ---------------------------------------------------------------

void TemplatePresenter::install(const QByteArray& template_id, const QString& installation_path)
{
    if (registry_->contains(template_id))
        return;
    const Pk::TemplateVersion version = findVersion(template_id);
    const Pk::Template value = findTemplate(version.name);
    auto* pipeline = new Private::TemplatePipeline(provider_, service_, registry_, version.id,
                                                   value.title, installation_path);
    // Owned here until it ends, so that one whose install never ends (cancelled after the
    // session that started it) goes with the session.
    pipeline->setParent(this);
    // Both endings are connected before run(), so a pipeline that ends during that call is still
    // deleted. deleteLater() lets it finish emitting its signal first.
    connect(pipeline, &Private::TemplatePipeline::failed, pipeline, &QObject::deleteLater);
    connect(pipeline, &Private::TemplatePipeline::finished, pipeline, &QObject::deleteLater);
    pipeline->run();
}

void TemplatePresenter::uninstall(const QByteArray& template_id)
{
    if (!registry_->contains(template_id))
        return;
    // Held as a copy, so the path and record stay valid even if the registry entry is removed
    // while the service works.
    const Pk::TemplateRegistry::Entry entry = registry_->find(template_id);
    service_->uninstall(entry.package.second, entry.path);
}

// Takes either a single template's folder or a folder holding several. The path is first tried as
// one template, and only if it has no manifest is it scanned for others.
void TemplatePresenter::import(const QString& path)
{
    if (path.isEmpty())
        return;
    const Pk::Result<QByteArray> added = registry_->add(path);
    if (added)
        return;
    const QString kindWord = tr("template");
    switch (added.error()) {
    // Already registered is the wanted outcome, so it is not reported; the imports repeated for
    // each SDK rely on this.
    case Pk::Error::AlreadyExists:
        return;
    case Pk::Error::ManifestUnavailable: {
        // Failures within a scanned folder are only logged, so one bad template does not raise a
        // dialog. Errors for a path that is itself a template go to errorOccurred.
        const QVector<Pk::Result<QByteArray>> results = registry_->scan(path);
        for (const Pk::Result<QByteArray>& result : results) {
            if (!result && result.error() != Pk::Error::AlreadyExists) {
                qCWarning(lcTemplate).noquote()
                    << QStringLiteral("Error (%1) occurred during importing template")
                           .arg(Pk::registryErrorText(result.error(), kindWord));
            }
        }
        return;
    }
    default:
        emit errorOccurred(tr("Import Template"), Pk::registryErrorText(added.error(), kindWord));
    }
}

// ---- service and registry events --------------------------------------------------------------

void TemplatePresenter::onPackageInstalled(const QByteArray& id, const QString& path)
{
    // Skips the import when the package has been registered by another route in the meantime.
    if (!registry_->contains(id))
        import(path);
}

void TemplatePresenter::onPackageUninstalled(const QByteArray& id, const QString& /*path*/)
{
    // The merged records are forgotten before the registry entry goes, so that reactions to the
    // removal do not start from them. onSdkAboutToBeRemoved keeps the same order.
    catalogue_.forgetMerged();
    if (registry_->contains(id))
        registry_->remove(id);
}

void TemplatePresenter::onPackageAdded(const QByteArray& id)
{
    catalogue_.installedAdded(id);
}

void TemplatePresenter::onPackageRemoved(const QByteArray& id)
{
    catalogue_.installedRemoved(id);
}

// Imports the "templates" folder inside the SDK's own folder. An SDK without a recorded path is
// skipped, since the joined path would then not point into any SDK.
void TemplatePresenter::onSdkAdded(const QByteArray& sdk_id)
{
    const QString folder = sdkRegistry_->find(sdk_id).path;
    if (folder.isEmpty())
        return;
    import(Fs::join(folder, QStringLiteral("templates")));
}

// Runs while the SDK is still registered, because its path and version are read from the entry.
// Templates lying in its folder are unregistered, and another SDK of the same version is then
// given the chance to supply them.
void TemplatePresenter::onSdkAboutToBeRemoved(const QByteArray& sdk_id)
{
    if (sdk_id.isEmpty() || !sdkRegistry_->contains(sdk_id))
        return;
    const Pk::SdkRegistry::Entry sdk = sdkRegistry_->find(sdk_id);
    if (!Pr::SdkMeta::templatesSupported(sdk.package.internalVersion))
        return;
    // Ids are gathered first and removed afterwards, since removing entries during the walk would
    // invalidate the iterator.
    QVector<QByteArray> carried;
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        if (Private::isInsideSdkFolder(it->path, sdk.path))
            carried.append(it.key());
    }
    for (const QByteArray& id : qAsConst(carried)) {
        catalogue_.forgetMerged();
        registry_->remove(id);
    }
    // If the SDK carried no templates, nothing was lost and no replacement is needed.
    if (carried.isEmpty())
        return;
    const QString version = QString::fromUtf8(sdk.package.version);
    for (auto it = sdkRegistry_->entries().cbegin(); it != sdkRegistry_->entries().cend(); ++it) {
        // The SDK being removed is still in the registry and equals its own version; without this
        // check its templates could be imported again from the folder about to go.
        if (it.key() == sdk_id)
            continue;
        // Versions that cannot be compared give an empty optional, which differs from 0, so they
        // do not count as equal.
        if (Utils::compareVersions(QString::fromUtf8(it->package.version), version)
            == std::optional<int>(0)) {
            // Only the first SDK of equal version is imported. Its copies may have been refused
            // earlier as AlreadyExists while the removed SDK's were registered.
            const QByteArray other = it.key();
            onSdkAdded(other);
            break;
        }
    }
}

} // namespace App

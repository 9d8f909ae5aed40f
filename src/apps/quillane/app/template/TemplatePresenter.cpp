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
#include "project/models/pluginmodel.h"
#include "project/rules.h"
#include "project/sdkmeta.h"
#include "qtextras/modelview/KeyValueModel.h"
#include "utils/richtext.h"
#include "utils/version/version.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QUuid>

#include <algorithm>

Q_LOGGING_CATEGORY(lcTemplate, "quillane.template")

namespace App {

namespace Private {

namespace {

bool isHostApi(Pr::AppApi api, Utils::OsType host)
{
    return Pr::hostApis(Pr::AppApis(api), host) != Pr::AppApis();
}

// A precision or binary type's English name as the user reads it: the project dialogs' choice
// models translate the same names in this context.
QString shownChoice(const QString& name)
{
    return QCoreApplication::translate("QtExtras::TreeModel", name.toUtf8().constData());
}

} // namespace

QString templateApiText(const QStringList& apiKeys, Utils::OsType host)
{
    QStringList names;
    for (const QString& key : apiKeys) {
        const std::optional<Pr::AppApi> api = Pr::parseAppApi(key);
        if (api && isHostApi(*api, host))
            names.append(Pr::appApiDisplayName(*api));
    }
    return names.join(QStringLiteral(", "));
}

std::vector<std::pair<Pr::AppApi, QString>> templateApiChoices(const QStringList& apiKeys,
                                                               Utils::OsType host)
{
    std::vector<std::pair<Pr::AppApi, QString>> rows;
    for (const QString& key : apiKeys) {
        const Pr::AppApi api = Pr::parseAppApi(key).value_or(Pr::AppApi::Cs_Dnc);
        if (isHostApi(api, host))
            rows.emplace_back(api, Pr::appApiDisplayName(api));
    }
    return rows;
}

bool isInsideSdkFolder(const QString& path, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    QString prefix = folder;
    if (!prefix.endsWith(QLatin1Char('/')) && !prefix.endsWith(QLatin1Char('\\')))
        prefix += QLatin1Char('/');
    QString candidate = path;
    // Folders recorded on Windows may use either separator.
    candidate.replace(QLatin1Char('\\'), QLatin1Char('/'));
    prefix.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return candidate.startsWith(prefix);
}

} // namespace Private

TemplatePresenter::TemplatePresenter(Pk::TemplateProvider* provider, Pk::TemplateService* service,
                                     Pk::TemplateRegistry* registry, Pk::SdkProvider* sdkProvider,
                                     Pk::SdkRegistry* sdkRegistry, QObject* parent)
    : QObject(parent)
    , provider_(provider)
    , service_(service)
    , registry_(registry)
    , sdkProvider_(sdkProvider)
    , sdkRegistry_(sdkRegistry)
    , categoryModel_(new Models::CategoryModel)
    , templateModel_(new Models::TemplateModel)
    , versionModel_(new Models::VersionModel)
{
}

TemplatePresenter::~TemplatePresenter()
{
    delete versionModel_;
    delete templateModel_;
    delete categoryModel_;
}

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
    const QList<QByteArray> templateIds = registry_->entries().keys();
    for (const QByteArray& id : templateIds)
        onPackageAdded(id);
    connect(sdkRegistry_, &Pk::SdkRegistry::added, this, &TemplatePresenter::onSdkAdded, unique);
    connect(sdkRegistry_, &Pk::SdkRegistry::aboutToBeRemoved, this,
            &TemplatePresenter::onSdkAboutToBeRemoved, unique);
    const QList<QByteArray> sdkIds = sdkRegistry_->entries().keys();
    for (const QByteArray& id : sdkIds)
        onSdkAdded(id);
    service_->restoreQueue();
}

TemplatePresenter::FetchFuture TemplatePresenter::fetchTemplates()
{
    return Private::fetchCatalogue(provider_, this,
                                   &TemplatePresenter::onTemplatesResponseReceived);
}

void TemplatePresenter::reset()
{
    service_->saveQueue();
    // The session's installs are saved with the queue; nobody follows them any more.
    for (Private::Pipeline* pipeline :
         findChildren<Private::Pipeline*>(QString(), Qt::FindDirectChildrenOnly))
        pipeline->deleteLater();
    disconnect(service_, nullptr, this, nullptr);
    disconnect(registry_, nullptr, this, nullptr);
    disconnect(sdkRegistry_, nullptr, this, nullptr);
    versionModel_->clear();
    versionRowIds_.clear();
    templateModel_->clear();
    categoryModel_->clear();
    clearTemplateCache();
    loadingVersions_.clear();
    ++generation_;
}

void TemplatePresenter::forEachTemplateImage(const QString& sdkVersion,
                                             const std::function<void(const QUrl&)>& fn) const
{
    SOFT_ASSERT(fn, return );
    for (const Pk::Template& value : templates_) {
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
    templates_ = result ? *result : QVector<Pk::Template>();
    templateIndex_.clear();
    for (int i = 0; i < templates_.size(); ++i) {
        if (!templateIndex_.contains(templates_[i].name))
            templateIndex_.insert(templates_[i].name, i);
    }
    clearTemplateCache();
    for (const Pk::Template& value : qAsConst(templates_)) {
        SOFT_ASSERT(!value.versions.isEmpty(), continue);
        if (!categoryModel_->contains(value.topic))
            categoryModel_->addCategory(value.topic);
        addTemplateRow(value, value.versions.first());
        for (const Pk::TemplateVersion& version : value.versions)
            addVersionRow(version);
    }
}

void TemplatePresenter::clearTemplateCache()
{
    cachedTemplate_ = Pk::Template();
}

Pk::Template TemplatePresenter::findTemplate(const QString& name)
{
    if (!cachedTemplate_.name.isEmpty() && cachedTemplate_.name == name)
        return cachedTemplate_;
    Pk::Template record;
    const auto found = templateIndex_.constFind(name);
    if (found != templateIndex_.cend())
        record = templates_.at(*found);
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        const Pk::Template& installed = it->package.first;
        if (installed.name != name)
            continue;
        if (record.name.isEmpty()) {
            record = installed;
            continue;
        }
        for (const Pk::TemplateVersion& version : installed.versions) {
            const bool known = std::any_of(
                record.versions.cbegin(), record.versions.cend(),
                [&](const Pk::TemplateVersion& held) { return held.id == version.id; });
            if (!known)
                record.versions.append(version);
        }
    }
    if (record.name.isEmpty())
        return Pk::Template();
    cachedTemplate_ = record;
    return record;
}

Pk::TemplateVersion TemplatePresenter::findVersion(const QByteArray& id) const
{
    for (const Pk::Template& value : templates_) {
        for (const Pk::TemplateVersion& version : value.versions) {
            if (version.id == id)
                return version;
        }
    }
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        for (const Pk::TemplateVersion& version : it->package.first.versions) {
            if (version.id == id)
                return version;
        }
        if (it->package.second.id == id)
            return it->package.second;
    }
    return Pk::TemplateVersion();
}

void TemplatePresenter::addTemplateRow(const Pk::Template& value,
                                       const Pk::TemplateVersion& version)
{
    if (templateModel_->contains(value.name))
        return;
    templateModel_->addTemplate(value.topic, value.name, value.title, value.cardImage,
                                Utils::sanitizeRichText(value.description),
                                Private::templateApiText(version.api, host_),
                                value.isEmptyTemplate);
}

void TemplatePresenter::addVersionRow(const Pk::TemplateVersion& version)
{
    if (versionRowIds_.contains(version.id))
        return;
    versionRowIds_.insert(version.id);
    versionModel_->addVersion(version.id, version.name, version.version, version.dependencies,
                              Utils::sanitizeRichText(version.features), version.uncompressedSize,
                              registry_->contains(version.id));
}

// ---- paging -----------------------------------------------------------------------------------

void TemplatePresenter::loadMoreVersions(const QString& name)
{
    loadingVersions_.insert(name, true);
    emit isLoadingVersionsChanged(name, true);
    const quint64 generation = generation_;
    provider_->loadMoreVersions(name)->then(
        this, [this, name, generation](const Pk::Result<QVector<Pk::TemplateVersion>>& result) {
            if (generation != generation_)
                return;
            onVersionsResponseReceived(result, name);
        });
}

void TemplatePresenter::onVersionsResponseReceived(
    const Pk::Result<QVector<Pk::TemplateVersion>>& result, const QString& name)
{
    if (result && !result->isEmpty()) {
        clearTemplateCache();
        QVector<Pk::TemplateVersion> added;
        const auto found = templateIndex_.constFind(name);
        if (found != templateIndex_.cend()) {
            Pk::Template& value = templates_[*found];
            QSet<QByteArray> known;
            for (const Pk::TemplateVersion& held : qAsConst(value.versions))
                known.insert(held.id);
            for (const Pk::TemplateVersion& version : *result) {
                if (known.contains(version.id))
                    continue;
                known.insert(version.id);
                value.versions.append(version);
                added.append(version);
            }
        }
        for (const Pk::TemplateVersion& version : qAsConst(added))
            addVersionRow(version);
        if (!hasMoreVersions(name))
            emit hasMoreVersionsChanged(name, false);
        emit sdkModelChanged(name);
    } else if (result && !hasMoreVersions(name)) {
        // A last page of the other system's versions brings nothing for this one, but it is the
        // last page all the same.
        emit hasMoreVersionsChanged(name, false);
    }
    loadingVersions_.insert(name, false);
    emit isLoadingVersionsChanged(name, false);
}

int TemplatePresenter::receivedVersions(const Pk::Template& value) const
{
    return provider_ ? provider_->receivedVersions(value.name) : value.versions.size();
}

bool TemplatePresenter::hasMoreVersions(const QString& name) const
{
    const auto found = templateIndex_.constFind(name);
    if (found != templateIndex_.cend()) {
        const Pk::Template& value = templates_.at(*found);
        if (receivedVersions(value) < value.versionsCount)
            return true;
    }
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        const Pk::Template& installed = it->package.first;
        if (installed.name == name && installed.versions.size() < installed.versionsCount)
            return true;
    }
    return false;
}

bool TemplatePresenter::isLoadingVersions(const QString& name) const
{
    return loadingVersions_.value(name, false);
}

// ---- models and queries -----------------------------------------------------------------------

QAbstractItemModel* TemplatePresenter::getCategoryModel()
{
    auto* model = new Models::CategorySortModel;
    model->setSourceModel(categoryModel_);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return model;
}

QAbstractItemModel* TemplatePresenter::getTemplateModel()
{
    QQmlEngine::setObjectOwnership(templateModel_, QQmlEngine::CppOwnership);
    return templateModel_;
}

QAbstractItemModel* TemplatePresenter::getVersionModel(const QString& template_name)
{
    auto* model = new QSortFilterProxyModel;
    model->setSourceModel(versionModel_);
    model->setFilterRole(Models::VersionModel::TemplateNameRole);
    model->setFilterRegularExpression(
        QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(template_name))));
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return model;
}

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

QString TemplatePresenter::getTemplateDescription(const QString& template_name)
{
    const Pk::Template value = findTemplate(template_name);
    return value.versions.isEmpty() ? QString() : Utils::sanitizeRichText(value.description);
}

QAbstractItemModel* TemplatePresenter::getSdkModel(const QByteArray& template_name)
{
    const Pk::Template value = findTemplate(QString::fromUtf8(template_name));
    auto* model = new Models::SdkModel;
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    if (value.name.isEmpty())
        return model;
    QVector<Pk::Sdk> sdks = sdkProvider_ ? sdkProvider_->catalogue() : QVector<Pk::Sdk>();
    for (auto it = sdkRegistry_->entries().cbegin(); it != sdkRegistry_->entries().cend(); ++it)
        sdks.append(it->package);
    std::stable_sort(sdks.begin(), sdks.end(),
                     [](const Pk::Sdk& a, const Pk::Sdk& b) { return a.id < b.id; });
    sdks.erase(std::unique(sdks.begin(), sdks.end(),
                           [](const Pk::Sdk& a, const Pk::Sdk& b) { return a.id == b.id; }),
               sdks.end());
    sdks = Template::filterSdksByProducts(sdks, value.products);
    sdks = Template::filterSdksByVersions(sdks, value.versions);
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
    if (sdk_id.isEmpty())
        return 0;
    const std::optional<Pk::Sdk> sdk = findSdk(sdk_id);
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
    const std::optional<Pk::Sdk> sdk = findSdk(sdk_id);
    SOFT_ASSERT(sdk, return QString());
    const QString version = QString::fromUtf8(sdk->version);
    return version.left(version.indexOf(QLatin1Char('_')));
}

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

QString TemplatePresenter::getTemplateName(const QByteArray& template_id)
{
    return findTemplate(findVersion(template_id).name).title;
}

std::optional<Pk::Sdk> TemplatePresenter::findSdk(const QByteArray& sdk_id) const
{
    if (sdkRegistry_->contains(sdk_id))
        return sdkRegistry_->find(sdk_id).package;
    return sdkProvider_ ? sdkProvider_->find(sdk_id) : std::nullopt;
}

void TemplatePresenter::blockTemplate(const QByteArray& id)
{
    versionModel_->acquireUse(id);
}

void TemplatePresenter::unblockTemplate(const QByteArray& id)
{
    versionModel_->releaseUse(id);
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
    connect(pipeline, &Private::TemplatePipeline::failed, pipeline, &QObject::deleteLater);
    connect(pipeline, &Private::TemplatePipeline::finished, pipeline, &QObject::deleteLater);
    pipeline->run();
}

void TemplatePresenter::uninstall(const QByteArray& template_id)
{
    if (!registry_->contains(template_id))
        return;
    const Pk::TemplateRegistry::Entry entry = registry_->find(template_id);
    service_->uninstall(entry.package.second, entry.path);
}

void TemplatePresenter::import(const QString& path)
{
    if (path.isEmpty())
        return;
    const Pk::Result<QByteArray> added = registry_->add(path);
    if (added)
        return;
    const QString kindWord = tr("template");
    switch (added.error()) {
    case Pk::Error::AlreadyExists:
        return;
    case Pk::Error::ManifestUnavailable: {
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
    if (!registry_->contains(id))
        import(path);
}

void TemplatePresenter::onPackageUninstalled(const QByteArray& id, const QString& /*path*/)
{
    clearTemplateCache();
    if (registry_->contains(id))
        registry_->remove(id);
}

void TemplatePresenter::onPackageAdded(const QByteArray& id)
{
    clearTemplateCache();
    const Pk::TemplateRegistry::Entry entry = registry_->find(id);
    const Pk::Template& value = entry.package.first;
    const Pk::TemplateVersion& version = entry.package.second;
    if (versionRowIds_.contains(id)) {
        versionModel_->setInstalled(id, true);
    } else {
        if (!categoryModel_->contains(value.topic))
            categoryModel_->addCategory(value.topic);
        addTemplateRow(value, version);
        addVersionRow(version);
    }
    refreshThumbnail(value.name);
    emit sdkModelChanged(value.name);
}

void TemplatePresenter::onPackageRemoved(const QByteArray& id)
{
    clearTemplateCache();
    const Pk::TemplateVersion version = findVersion(id);
    if (!version.name.isEmpty()) {
        versionModel_->setInstalled(id, false);
        refreshThumbnail(version.name);
        emit sdkModelChanged(version.name);
        return;
    }
    const QString name = versionModel_->templateNameOf(id);
    versionModel_->removeVersion(id);
    versionRowIds_.remove(id);
    if (!findTemplate(name).name.isEmpty()) {
        refreshThumbnail(name);
        emit sdkModelChanged(name);
        return;
    }
    const QString category = templateModel_->categoryOf(name);
    templateModel_->removeTemplate(name);
    if (!templateModel_->containsCategory(category))
        categoryModel_->removeCategory(category);
    emit sdkModelChanged(name);
}

void TemplatePresenter::onSdkAdded(const QByteArray& sdk_id)
{
    const QString folder = sdkRegistry_->find(sdk_id).path;
    if (folder.isEmpty())
        return;
    import(Fs::join(folder, QStringLiteral("templates")));
}

void TemplatePresenter::onSdkAboutToBeRemoved(const QByteArray& sdk_id)
{
    if (sdk_id.isEmpty() || !sdkRegistry_->contains(sdk_id))
        return;
    const Pk::SdkRegistry::Entry sdk = sdkRegistry_->find(sdk_id);
    if (!Pr::SdkMeta::templatesSupported(sdk.package.internalVersion))
        return;
    QVector<QByteArray> carried;
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        if (Private::isInsideSdkFolder(it->path, sdk.path))
            carried.append(it.key());
    }
    for (const QByteArray& id : qAsConst(carried)) {
        clearTemplateCache();
        registry_->remove(id);
    }
    if (carried.isEmpty())
        return;
    const QString version = QString::fromUtf8(sdk.package.version);
    for (auto it = sdkRegistry_->entries().cbegin(); it != sdkRegistry_->entries().cend(); ++it) {
        if (it.key() == sdk_id)
            continue;
        if (Utils::compareVersions(QString::fromUtf8(it->package.version), version)
            == std::optional<int>(0)) {
            const QByteArray other = it.key();
            onSdkAdded(other);
            break;
        }
    }
}

void TemplatePresenter::refreshThumbnail(const QString& name)
{
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        const Pk::Template& installed = it->package.first;
        // A template whose manifest names no card picture has no file to show: the address would
        // be the pictures folder itself.
        if (installed.name != name || installed.cardImage.isEmpty())
            continue;
        const QString file = Fs::joinParts(
            { it->path, QStringLiteral(".meta"), QStringLiteral("images"), installed.cardImage });
        templateModel_->setThumbnail(name, QUrl::fromLocalFile(file).toString());
        return;
    }
    const auto found = templateIndex_.constFind(name);
    templateModel_->setThumbnail(
        name, found != templateIndex_.cend() ? templates_.at(*found).cardImage : QString());
}

// ---- project configuration --------------------------------------------------------------------

Pr::Config TemplatePresenter::createConfig(const QByteArray& template_id, const QByteArray& sdk_id)
{
    const Pk::TemplateVersion version = findVersion(template_id);
    const std::optional<Pk::Sdk> sdk = findSdk(sdk_id);
    Pr::Config config;
    config.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (sdk) {
        config.sdkId = sdk->id;
        config.sdkName = sdk->name;
        config.sdkVersion = QString::fromUtf8(sdk->version);
    }
    config.templateId = version.id;
    config.templateName = version.name;
    config.templateVersion = version.version;
    config.plugins = version.plugins;
    return config;
}

Pr::AppTemplate TemplatePresenter::toAppTemplate(Pr::AppApi api) const
{
    return api == Pr::AppApi::Cs_Dnc || api == Pr::AppApi::Cs_Vs ? Pr::AppTemplate::EmptyDnc
                                                                 : Pr::AppTemplate::Empty;
}

quint16 TemplatePresenter::installedInternalVersion(const QByteArray& sdk_id) const
{
    return sdkRegistry_->find(sdk_id).package.internalVersion;
}

bool TemplatePresenter::areTemplatesSupported(const QByteArray& sdk_id) const
{
    return !sdk_id.isEmpty() && Pr::SdkMeta::templatesSupported(installedInternalVersion(sdk_id));
}

QAbstractItemModel* TemplatePresenter::getBinariesTypeModel(const QByteArray& template_id)
{
    std::vector<std::pair<Pr::BinType, QString>> rows;
    for (const QString& key : findVersion(template_id).binaryTypes) {
        const Pr::BinType type = Pr::parseBinType(key).value_or(Pr::BinType::Dev);
        rows.emplace_back(type, Private::shownChoice(Pr::binTypeDisplayName(type)));
    }
    auto* model = new QtExtras::KeyValueModel<Pr::BinType>(rows);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return model;
}

QAbstractItemModel* TemplatePresenter::getApiModel(const QByteArray& template_id)
{
    auto* model = new QtExtras::KeyValueModel<Pr::AppApi>(
        Private::templateApiChoices(findVersion(template_id).api, host_));
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return model;
}

QAbstractItemModel* TemplatePresenter::getPrecisionModel(const QByteArray& template_id)
{
    const Pr::Precision precision
        = Pr::parsePrecision(findVersion(template_id).precision).value_or(Pr::Precision::Double);
    std::vector<std::pair<Pr::Precision, QString>> rows;
    if (precision == Pr::Precision::Both) {
        for (Pr::Precision p : { Pr::Precision::Float, Pr::Precision::Double })
            rows.emplace_back(p, Private::shownChoice(Pr::precisionDisplayName(p)));
    } else {
        rows.emplace_back(precision, Private::shownChoice(Pr::precisionDisplayName(precision)));
    }
    auto* model = new QtExtras::KeyValueModel<Pr::Precision>(rows);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return model;
}

QAbstractItemModel* TemplatePresenter::getPluginModel(const QByteArray& template_id,
                                                      const QByteArray& sdk_id,
                                                      const QStringList& selected)
{
    if (sdk_id.isEmpty())
        return nullptr;
    const std::optional<Pk::Sdk> sdk = findSdk(sdk_id);
    SOFT_ASSERT(sdk, return nullptr);
    QStringList checked = findVersion(template_id).plugins + selected;
    checked.removeDuplicates();
    auto* plugins = new Pr::Models::PluginModel(sdk->internalVersion, sdk->edition, checked);
    auto* proxy = new Pr::Models::PluginSortProxyModel;
    plugins->setParent(proxy);
    proxy->setSourceModel(plugins);
    proxy->sort(0, Qt::AscendingOrder);
    QQmlEngine::setObjectOwnership(proxy, QQmlEngine::JavaScriptOwnership);
    return proxy;
}

int TemplatePresenter::getFeatures(const QByteArray& sdk_id, Pr::AppApi api) const
{
    if (sdk_id.isEmpty())
        return 0;
    const std::optional<Pk::Sdk> sdk = findSdk(sdk_id);
    SOFT_ASSERT(sdk, return 0);
    Pr::Features features;
    for (const Pr::SdkMeta::FeatureInfo& info :
         Pr::SdkMeta::featuresForEdition(sdk->internalVersion, sdk->edition)) {
        if (info.apis.testFlag(api))
            features |= info.feature;
    }
    return int(features);
}

QStringList TemplatePresenter::getTemplatePlugins(const QByteArray& template_id,
                                                  const QByteArray& sdk_ids)
{
    if (template_id.isEmpty() || sdk_ids.isEmpty())
        return {};
    const std::optional<Pk::Sdk> sdk = findSdk(sdk_ids);
    SOFT_ASSERT(sdk, return {});
    QSet<QString> known;
    for (const Pr::SdkMeta::PluginInfo& info :
         Pr::SdkMeta::plugins(sdk->internalVersion, sdk->edition))
        known.insert(info.name);
    QStringList plugins;
    for (const QString& plugin : findVersion(template_id).plugins) {
        if (known.contains(plugin))
            plugins.append(plugin);
    }
    return plugins;
}

bool TemplatePresenter::isTemplatePlugin(const QString& plugin_vendor, const QString& plugin_name,
                                         const QByteArray& sdk_id) const
{
    std::optional<Pk::Sdk> sdk = sdkProvider_ ? sdkProvider_->find(sdk_id) : std::nullopt;
    if (!sdk && sdkRegistry_->contains(sdk_id))
        sdk = sdkRegistry_->find(sdk_id).package;
    const quint16 sdk_internal_version = sdk ? sdk->internalVersion : 0;
    SOFT_ASSERT(sdk_internal_version != 0, return false);
    const auto matches = [&](const QVector<Pr::SdkMeta::PluginSample>& samples) {
        return std::any_of(samples.cbegin(), samples.cend(), [&](const auto& sample) {
            return sample.name.compare(plugin_name, Qt::CaseInsensitive) == 0
                && sample.vendor.compare(plugin_vendor, Qt::CaseInsensitive) == 0;
        });
    };
    return matches(Pr::SdkMeta::editorPluginSamples(sdk_internal_version))
        || matches(Pr::SdkMeta::enginePluginSamples(sdk_internal_version));
}

Pr::AppTemplate
TemplatePresenter::chooseAppTemplate(const QVector<Pr::AppTemplate>& app_templates) const
{
    return app_templates.size() == 2 ? Pr::AppTemplate::IgVr : app_templates.first();
}

QString TemplatePresenter::getTemplateName(const QByteArray& sdk_id,
                                           const QVector<Pr::AppTemplate>& app_templates,
                                           Pr::AppApi api) const
{
    SOFT_ASSERT(!app_templates.isEmpty() && !sdk_id.isEmpty(), return QString());
    const std::optional<Pr::SdkMeta::TemplateMapping> mapping = Pr::SdkMeta::defaultTemplate(
        installedInternalVersion(sdk_id), chooseAppTemplate(app_templates), api);
    return mapping ? mapping->title : QString();
}

QString TemplatePresenter::getTemplateName(const Pr::Project& project, const Pr::Sdk& sdk)
{
    const QString recorded = project.settings.templateName;
    if (!recorded.isEmpty()) {
        const QString title = findTemplate(recorded).title;
        if (!title.isEmpty())
            return title;
    }
    return getTemplateName(sdk.id.toUtf8(), project.settings.appTemplates, project.settings.api());
}

QByteArray TemplatePresenter::findTemplateIdToUpgradeOn(const QString& template_name,
                                                        const QString& old_version,
                                                        const QString& sdk_version)
{
    QVector<Pk::TemplateVersion> candidates;
    const auto consider = [&](const Pk::TemplateVersion& version) {
        if (version.version == old_version
            || (Template::containsVersion(version.dependencies, sdk_version)
                && Template::isGreater(version.version, old_version)))
            candidates.append(version);
    };
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        if (it->package.second.name == template_name)
            consider(it->package.second);
    }
    for (const Pk::TemplateVersion& version : findTemplate(template_name).versions)
        consider(version);
    if (candidates.isEmpty())
        return QByteArray();
    const Pk::TemplateVersion* best = &candidates.first();
    for (const Pk::TemplateVersion& candidate : qAsConst(candidates)) {
        if (Template::isGreater(candidate.version, best->version))
            best = &candidate;
    }
    return best->id;
}

QByteArray TemplatePresenter::findTemplateIdToUpgradeOn(
    const QByteArray& sdk_id, const QVector<Pr::AppTemplate>& app_templates, Pr::AppApi api)
{
    SOFT_ASSERT(!app_templates.isEmpty() && !sdk_id.isEmpty(), return QByteArray());
    const std::optional<Pr::SdkMeta::TemplateMapping> mapping = Pr::SdkMeta::defaultTemplate(
        installedInternalVersion(sdk_id), chooseAppTemplate(app_templates), api);
    const QString name = mapping ? mapping->templateName : QString();
    const std::optional<Pk::Sdk> sdk = findSdk(sdk_id);
    const QString sdkVersion = sdk ? QString::fromUtf8(sdk->version) : QString();
    if (const std::optional<QByteArray> id = bestInstalledVersion(name, sdkVersion))
        return *id;
    if (const std::optional<QByteArray> id = bestKnownVersion(name, sdkVersion))
        return *id;
    return QByteArray();
}

QByteArray TemplatePresenter::findTemplateIdToUpgradeOn(const Pr::Project& project,
                                                        const Pr::Sdk& sdk)
{
    if (!project.settings.templateId.isEmpty())
        return findTemplateIdToUpgradeOn(project.settings.templateName,
                                         project.settings.templateVersion, sdk.version);
    return findTemplateIdToUpgradeOn(sdk.id.toUtf8(), project.settings.appTemplates,
                                     project.settings.api());
}

namespace {

std::optional<QByteArray> bestOf(const QVector<Pk::TemplateVersion>& versions,
                                 const QString& sdkVersion)
{
    const Pk::TemplateVersion* best = nullptr;
    for (const Pk::TemplateVersion& version : versions) {
        if (!Template::containsVersion(version.dependencies, sdkVersion))
            continue;
        if (!best || Template::isGreater(version.version, best->version))
            best = &version;
    }
    return best ? std::optional<QByteArray>(best->id) : std::nullopt;
}

} // namespace

std::optional<QByteArray> TemplatePresenter::bestInstalledVersion(const QString& name,
                                                                  const QString& sdkVersion) const
{
    if (name.isEmpty())
        return std::nullopt;
    QVector<Pk::TemplateVersion> installed;
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        if (it->package.second.name == name)
            installed.append(it->package.second);
    }
    return bestOf(installed, sdkVersion);
}

std::optional<QByteArray> TemplatePresenter::bestKnownVersion(const QString& name,
                                                              const QString& sdkVersion)
{
    return bestOf(findTemplate(name).versions, sdkVersion);
}

} // namespace App

/*
 * Works out what a template and an SDK allow together. Ids are looked up afresh on each request,
 * templates through catalogue_ and registry_, SDKs through the installed registry and the optional
 * provider, so nothing is cached between calls. The choice models are built new for the caller and
 * given to QML. For a default template, the application templates are reduced to one, SdkMeta maps
 * it with the SDK and API to a template name, and the best fitting version of that name is sought
 * among the installed templates and then in the catalogue.
 */
#include "app/template/TemplateProjectOptions.h"

#include "app/template/TemplateCatalogue.h"
#include "app/template/templateversion.h"
#include "base/softassert.h"
#include "package/providers.h"
#include "package/registry.h"
#include "project/models/pluginmodel.h"
#include "project/rules.h"
#include "project/sdkmeta.h"
#include "qtextras/modelview/keyvaluemodel.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QSet>
#include <QUuid>

#include <algorithm>

namespace App {

namespace Private {

namespace {

// Passes the API as a set of one flag; a non-empty answer means the host builds it.
bool isHostApi(Pr::AppApi api, Utils::OsType host)
{
    return Pr::hostApis(Pr::AppApis(api), host) != Pr::AppApis();
}

// A precision or binary type's English name as the user reads it: the project dialogs' choice
// models translate the same names in this context.
QString shownChoice(const QString& name)
{
    // The context and the English source text together form the translation key. With no matching
    // entry, Qt returns the English name.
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
        // The fallback still passes the host check, so an unknown key adds a row only where the
        // host builds Cs_Dnc. templateApiText skips such keys instead.
        const Pr::AppApi api = Pr::parseAppApi(key).value_or(Pr::AppApi::Cs_Dnc);
        if (isHostApi(api, host))
            rows.emplace_back(api, Pr::appApiDisplayName(api));
    }
    return rows;
}

} // namespace Private

// The pointers are stored, not owned. All but sdkProvider are used without a null check, so they
// must be valid and outlive this object.
TemplateProjectOptions::TemplateProjectOptions(TemplateCatalogue* catalogue,
                                               Pk::TemplateRegistry* registry,
                                               Pk::SdkProvider* sdkProvider,
                                               Pk::SdkRegistry* sdkRegistry)
    : catalogue_(catalogue)
    , registry_(registry)
    , sdkProvider_(sdkProvider)
    , sdkRegistry_(sdkRegistry)
{
}

Pr::Config TemplateProjectOptions::createConfig(const QByteArray& template_id,
                                                const QByteArray& sdk_id)
{
    const Pk::TemplateVersion version = catalogue_->findVersion(template_id);
    const std::optional<Pk::Sdk> sdk = findSdk(sdk_id);
    Pr::Config config;
    // A fresh id on each call keeps two projects made from the same template and SDK apart.
    config.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // An SDK that cannot be found is not an error here: the SDK fields keep their initial values
    // and the template fields are still filled.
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

Pr::AppTemplate TemplateProjectOptions::toAppTemplate(Pr::AppApi api) const
{
    return api == Pr::AppApi::Cs_Dnc || api == Pr::AppApi::Cs_Vs ? Pr::AppTemplate::EmptyDnc
                                                                 : Pr::AppTemplate::Empty;
}

// Reads the installed registry alone. Unlike findSdk, it does not turn to sdkProvider_ for an SDK
// that is not installed.
quint16 TemplateProjectOptions::installedInternalVersion(const QByteArray& sdk_id) const
{
    return sdkRegistry_->find(sdk_id).package.internalVersion;
}

bool TemplateProjectOptions::areTemplatesSupported(const QByteArray& sdk_id) const
{
    return !sdk_id.isEmpty() && Pr::SdkMeta::templatesSupported(installedInternalVersion(sdk_id));
}

QAbstractItemModel* TemplateProjectOptions::getBinariesTypeModel(const QByteArray& template_id)
{
    std::vector<std::pair<Pr::BinType, QString>> rows;
    for (const QString& key : catalogue_->findVersion(template_id).binaryTypes) {
        // A key that does not parse still yields a row, shown as Dev.
        const Pr::BinType type = Pr::parseBinType(key).value_or(Pr::BinType::Dev);
        rows.emplace_back(type, Private::shownChoice(Pr::binTypeDisplayName(type)));
    }
    auto* model = new QtExtras::KeyValueModel<Pr::BinType>(rows);
    // The model has no parent, so JavaScript ownership leaves its deletion to the QML engine; C++
    // code should not hold on to the pointer.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return model;
}

QAbstractItemModel* TemplateProjectOptions::getApiModel(const QByteArray& template_id)
{
    auto* model = new QtExtras::KeyValueModel<Pr::AppApi>(Private::templateApiChoices(
        catalogue_->findVersion(template_id).api, catalogue_->hostOs()));
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return model;
}

QAbstractItemModel* TemplateProjectOptions::getPrecisionModel(const QByteArray& template_id)
{
    // A text that does not parse counts as Double, so the model has at least one row. Both becomes
    // two rows, Float and then Double, while a single precision gives one.
    const Pr::Precision precision
        = Pr::parsePrecision(catalogue_->findVersion(template_id).precision)
              .value_or(Pr::Precision::Double);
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

QAbstractItemModel* TemplateProjectOptions::getPluginModel(const QByteArray& template_id,
                                                           const QByteArray& sdk_id,
                                                           const QStringList& selected)
{
    // An empty id means no SDK is chosen yet and returns quietly; a non-empty id that cannot be
    // found trips the assertion below.
    if (sdk_id.isEmpty())
        return nullptr;
    const std::optional<Pk::Sdk> sdk = findSdk(sdk_id);
    SOFT_ASSERT(sdk, return nullptr);
    // The template's own plugins come first and duplicates keep their first place: A, B from the
    // template with B, C selected gives A, B, C.
    QStringList checked = catalogue_->findVersion(template_id).plugins + selected;
    checked.removeDuplicates();
    auto* plugins = new Pr::Models::PluginModel(sdk->internalVersion, sdk->edition, checked);
    auto* proxy = new Pr::Models::PluginSortProxyModel;
    // QML owns just the proxy, and setSourceModel does not take ownership. Parenting the source to
    // the proxy makes both go together; without it the source would leak.
    plugins->setParent(proxy);
    proxy->setSourceModel(plugins);
    proxy->sort(0, Qt::AscendingOrder);
    QQmlEngine::setObjectOwnership(proxy, QQmlEngine::JavaScriptOwnership);
    return proxy;
}

int TemplateProjectOptions::getFeatures(const QByteArray& sdk_id, Pr::AppApi api) const
{
    if (sdk_id.isEmpty())
        return 0;
    const std::optional<Pk::Sdk> sdk = findSdk(sdk_id);
    SOFT_ASSERT(sdk, return 0);
    Pr::Features features;
    // Unites the flags of the edition's features that support the API. A feature listed for other
    // APIs adds nothing.
    for (const Pr::SdkMeta::FeatureInfo& info :
         Pr::SdkMeta::featuresForEdition(sdk->internalVersion, sdk->edition)) {
        if (info.apis.testFlag(api))
            features |= info.feature;
    }
    return int(features);
}

// Despite its plural name, sdk_ids is looked up as one id. The result is the template's plugins
// that the SDK also knows, in the template's order: A, B, C against an SDK with C and A gives A,
// C.
QStringList TemplateProjectOptions::getTemplatePlugins(const QByteArray& template_id,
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
    for (const QString& plugin : catalogue_->findVersion(template_id).plugins) {
        if (known.contains(plugin))
            plugins.append(plugin);
    }
    return plugins;
}

bool TemplateProjectOptions::isTemplatePlugin(const QString& plugin_vendor,
                                              const QString& plugin_name,
                                              const QByteArray& sdk_id) const
{
    // The provider is asked before the installed registry, the reverse of findSdk, so its record
    // wins when both know the SDK.
    std::optional<Pk::Sdk> sdk = sdkProvider_ ? sdkProvider_->find(sdk_id) : std::nullopt;
    if (!sdk && sdkRegistry_->contains(sdk_id))
        sdk = sdkRegistry_->find(sdk_id).package;
    // 0 stands for an unknown SDK, so a record whose internal version is 0 is refused as well.
    const quint16 sdk_internal_version = sdk ? sdk->internalVersion : 0;
    SOFT_ASSERT(sdk_internal_version != 0, return false);
    // Name and vendor must match on the same sample, both ignoring case; a name from one sample
    // and a vendor from another do not count.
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
TemplateProjectOptions::chooseAppTemplate(const QVector<Pr::AppTemplate>& app_templates) const
{
    // Exactly two entries mean IgVr, whatever they are; with one, or three or more, the first is
    // taken. The list must not be empty, which both callers assert beforehand.
    return app_templates.size() == 2 ? Pr::AppTemplate::IgVr : app_templates.first();
}

QString TemplateProjectOptions::getTemplateName(const QByteArray& sdk_id,
                                                const QVector<Pr::AppTemplate>& app_templates,
                                                Pr::AppApi api) const
{
    SOFT_ASSERT(!app_templates.isEmpty() && !sdk_id.isEmpty(), return QString());
    const std::optional<Pr::SdkMeta::TemplateMapping> mapping = Pr::SdkMeta::defaultTemplate(
        installedInternalVersion(sdk_id), chooseAppTemplate(app_templates), api);
    return mapping ? mapping->title : QString();
}

QByteArray TemplateProjectOptions::findTemplateIdToUpgradeOn(
    const QByteArray& sdk_id, const QVector<Pr::AppTemplate>& app_templates, Pr::AppApi api)
{
    SOFT_ASSERT(!app_templates.isEmpty() && !sdk_id.isEmpty(), return QByteArray());
    const std::optional<Pr::SdkMeta::TemplateMapping> mapping = Pr::SdkMeta::defaultTemplate(
        installedInternalVersion(sdk_id), chooseAppTemplate(app_templates), api);
    const QString name = mapping ? mapping->templateName : QString();
    const std::optional<Pk::Sdk> sdk = findSdk(sdk_id);
    const QString sdkVersion = sdk ? QString::fromUtf8(sdk->version) : QString();
    // An installed version that supports the SDK wins even over a newer one in the catalogue: with
    // _3 installed and _5 known for the same engine version, the id of _3 is returned. The
    // catalogue is asked when no installed version fits.
    if (const std::optional<QByteArray> id = bestInstalledVersion(name, sdkVersion))
        return *id;
    if (const std::optional<QByteArray> id = bestKnownVersion(name, sdkVersion))
        return *id;
    return QByteArray();
}

namespace {

std::optional<QByteArray> bestOf(const QVector<Pk::TemplateVersion>& versions,
                                 const QString& sdkVersion)
{
    const Pk::TemplateVersion* best = nullptr;
    for (const Pk::TemplateVersion& version : versions) {
        if (!Template::containsVersion(version.dependencies, sdkVersion))
            continue;
        // The first supported version starts as best and is replaced just by a strictly greater
        // one, so equal versions keep the earlier. The pointer refers into `versions`; the id is
        // copied out on return.
        if (!best || Template::isGreater(version.version, best->version))
            best = &version;
    }
    return best ? std::optional<QByteArray>(best->id) : std::nullopt;
}

} // namespace

std::optional<QByteArray>
TemplateProjectOptions::bestInstalledVersion(const QString& name, const QString& sdkVersion) const
{
    // With no default template there is no name to match, so entries with an empty name are not
    // picked up by accident.
    if (name.isEmpty())
        return std::nullopt;
    QVector<Pk::TemplateVersion> installed;
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        if (it->package.second.name == name)
            installed.append(it->package.second);
    }
    return bestOf(installed, sdkVersion);
}

std::optional<QByteArray> TemplateProjectOptions::bestKnownVersion(const QString& name,
                                                                   const QString& sdkVersion)
{
    return bestOf(catalogue_->findTemplate(name).versions, sdkVersion);
}

std::optional<Pk::Sdk> TemplateProjectOptions::findSdk(const QByteArray& sdk_id) const
{
    // find returns a plain record rather than an optional, so contains is what tells an installed
    // SDK from an absent one.
    if (sdkRegistry_->contains(sdk_id))
        return sdkRegistry_->find(sdk_id).package;
    return sdkProvider_ ? sdkProvider_->find(sdk_id) : std::nullopt;
}

} // namespace App

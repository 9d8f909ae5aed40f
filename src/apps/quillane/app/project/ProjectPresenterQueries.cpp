// Importing project files, the read-only queries of the project views and dialogs, and the
// starts, which ProjectRuns makes.

#include "ProjectPresenter.h"

#include "ProjectOperations.h"
#include "ProjectPresenterHelpers.h"
#include "ProjectRuns.h"
#include "base/softassert.h"
#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "notify/inotifyservice.h"
#include "package/providers.h"
#include "project/core/projectfile.h"
#include "project/models/pluginmodel.h"
#include "project/packageprovider.h"
#include "project/private/sdklayout.h"
#include "project/projectmanager.h"
#include "project/rules.h"
#include "project/sdkmeta.h"
#include "utils/utils.h"

#include <QDir>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>

#include <algorithm>

namespace App {

// The six starts below return nothing: runs_ loads the project, checks that it may run here and
// shows the message when a project or editor start fails.
void ProjectPresenter::runProject(const QString& project_id)
{
    runs_->runProject(project_id);
}

void ProjectPresenter::runProject(const QString& project_id, const Pr::RunSettings& settings,
                                  bool remember)
{
    runs_->runProject(project_id, settings, remember);
}

void ProjectPresenter::runEditor(const QString& project_id)
{
    runs_->runEditor(project_id);
}

void ProjectPresenter::runEditor(const QString& project_id, const Pr::EditSettings& settings,
                                 bool remember)
{
    runs_->runEditor(project_id, settings, remember);
}

void ProjectPresenter::runIde(const QString& project_id)
{
    runs_->runIde(project_id);
}

void ProjectPresenter::runIde(const QString& project_id, const QVariant& ide_settings,
                              bool remember)
{
    runs_->runIde(project_id, ide_settings, remember);
}

// Keeps a copy of the SDK record, not its id, so later changes to the installed SDK are not seen
// until it is selected again. An id that is not found clears the selection.
void ProjectPresenter::selectSdk(const QByteArray& sdk_id)
{
    const auto sdk = packages_->getSdk(QString::fromUtf8(sdk_id));
    selected_sdk_ = sdk ? std::optional<Pr::Sdk>(*sdk) : std::nullopt;
}

// Needs an earlier selectSdk that found its SDK. Without a selection, or with an unknown demo id,
// the call does nothing and shows no message.
void ProjectPresenter::runDemo(const QString& project_id)
{
    const auto demo = packages_->getDemo(project_id);
    if (demo && selected_sdk_)
        runs_->runDemo(*demo, *selected_sdk_);
}

// A URL that is not a local file turns into an empty path, which the overload below treats like
// any other path.
void ProjectPresenter::import(const QUrl& file_url)
{
    import(file_url.toLocalFile());
}

void ProjectPresenter::import(const QString& filepath)
{
    // Brings different spellings of one path into one form before it is handed over:
    // /p/x/../a.project becomes /p/a.project.
    const QString path = QDir::cleanPath(filepath);
    const tl::expected<QString, Pr::Error> id = projects_->add(path);
    if (!id) {
        messages_->showError(tr("Project Import Failed"),
                             Private::importFailureText(path, id.error()));
        return;
    }
    // The project is read back by its new id because the signals about its OS carry that id; they
    // can therefore go out only after the add has succeeded.
    const auto project = projects_->get(*id);
    if (project)
        announceCrossOsState(*id, *project);
}

// Shared by import and showCrossOsDialogIfNeeded. At most one signal is emitted, and the states
// not listed here stay silent.
void ProjectPresenter::announceCrossOsState(const QString& project_id, const Pr::Project& project)
{
    switch (Pr::crossOsState(project)) {
    case Pr::CrossOsState::HostUnsupported:
        // The signal names the OS found in the project's slots: with an SDK only in the Linux
        // slot, a project opened on Windows reports Linux.
        emit foreignOsDetected(
            project_id, QString::fromLatin1(Utils::osTypeToString(Private::foreignOs(project))));
        break;
    case Pr::CrossOsState::NeedsUpgrade:
        emit crossOsNeedsUpgrade(project_id);
        break;
    default:
        break;
    }
}

// Only reads the file and adds nothing to the project list. An unreadable file, text that is not a
// JSON object and an object that readImportInfo rejects all end in the same default record, so the
// caller cannot tell these cases apart.
Pr::ImportInfo ProjectPresenter::projectFromFile(const QString& filepath) const
{
    const auto bytes = fs_->readFile(filepath);
    if (!bytes)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    // Also catches text that does not parse, for which fromJson returns a null document.
    if (!document.isObject())
        return {};
    return Pr::readImportInfo(document.object()).value_or(Pr::ImportInfo());
}

// The map has exactly one key: "file" with the full path when the folder holds a single project
// file, otherwise "error" with a translated text to show.
QVariantMap ProjectPresenter::projectFileInFolder(const QString& folder) const
{
    if (!fs_->isDir(folder))
        return { { QStringLiteral("error"), tr("The folder does not exist.") } };
    // Folders whose names end in .project are left out. The entries are bare names, which is why
    // the folder is joined on again below.
    const QStringList files
        = QDir(folder).entryList({ QStringLiteral("*.project") }, QDir::Files, QDir::Name);
    if (files.isEmpty())
        return { { QStringLiteral("error"),
                   tr("The folder holds no project file (*.project). Choose the folder of a "
                      "project or its project file.") } };
    if (files.size() > 1)
        return { { QStringLiteral("error"),
                   tr("The folder holds more than one project file: choose one of them.") } };
    return { { QStringLiteral("file"), Fs::join(folder, files.first()) } };
}

QStringList ProjectPresenter::projectsUsingSdk(const QString& sdk_id) const
{
    QStringList names;
    const auto projects = projects_->getProjects();
    if (!projects)
        return names;
    for (const auto& entry : *projects) {
        const Pr::Project& project = entry.second;
        // Only the leading SDK counts; a project that has this one merely in another slot is not
        // listed.
        if (project.leadingSdk().id != sdk_id)
            continue;
        // Both branches name strings inside the project, so the reference copies nothing and stays
        // valid for this pass of the loop.
        const QString& shown = project.settings.displayName.isEmpty()
            ? project.settings.name
            : project.settings.displayName;
        names << shown;
    }
    // Sorts by the names as shown, ignoring case, so that alpha comes before Beta.
    names.sort(Qt::CaseInsensitive);
    return names;
}

void ProjectPresenter::openProjectFolder(const QString& project_id) const
{
    const auto path = projects_->getProjectPath(project_id);
    // The id must belong to a known project; otherwise the macro's second argument returns before
    // anything is opened.
    SOFT_ASSERT(path, return );
    Utils::openUrl(*path);
}

// An unknown id is tolerated here and simply emits nothing, unlike in the queries that assert on
// it.
void ProjectPresenter::showCrossOsDialogIfNeeded(const QString& project_id)
{
    const auto project = projects_->get(project_id);
    if (project)
        announceCrossOsState(project_id, *project);
}

// Describes the SDK a project would need for its cross-OS upgrade. An installed SDK is preferred
// over one offered by sdk_provider_, and `found` stays at its initial value only on the asserted
// failures.
Pr::CrossOsSdkInfo ProjectPresenter::crossOsUpgradeSdkInfo(const QString& project_id) const
{
    const auto project = projects_->get(project_id);
    SOFT_ASSERT(project, return {});
    // The id is derived from the project's newest SDK; an empty one means there is nothing to look
    // up.
    const QString sdk_id = operations_->crossOsSdkId(project->newestSdk());
    SOFT_ASSERT(!sdk_id.isEmpty(), return {});

    Pr::CrossOsSdkInfo info;
    // The size is not filled in for an installed SDK. For one that is merely available it is, and
    // there `installed` keeps its initial value.
    if (const auto installed = packages_->getSdk(sdk_id)) {
        info.found = true;
        info.installed = true;
        info.name = installed->name;
        info.version = installed->version;
        return info;
    }
    // The provider works with UTF-8 bytes where packages_ takes a QString, hence the conversion of
    // the id here and of the version below.
    const std::optional<Pk::Sdk> available = sdk_provider_->find(sdk_id.toUtf8());
    SOFT_ASSERT(available, return {});
    info.found = true;
    info.name = available->name;
    info.version = QString::fromUtf8(available->version);
    info.size = available->size;
    return info;
}

// True only if the project is cross-OS, its slot for this OS names an SDK and that SDK is
// installed, so that the project still has something to run with afterwards.
bool ProjectPresenter::canDropCrossOs(const QString& project_id) const
{
    const auto project = projects_->get(project_id);
    SOFT_ASSERT(project, return false);
    if (!project->crossOs())
        return false;
    const QString host = project->osSdk(Utils::Host::osType()).sdk.id;
    return !host.isEmpty() && packages_->getSdk(host).has_value();
}

QString ProjectPresenter::hostSdkId(const QString& project_id) const
{
    const auto project = projects_->get(project_id);
    SOFT_ASSERT(project, return {});
    // Checked before hostSdk() is called, so that it is asked only when this OS's slot holds an
    // SDK.
    SOFT_ASSERT(project->osSdk(Utils::Host::osType()).isSupported(), return {});
    return project->hostSdk().id;
}

// This getter and the path, SDK and demo getters below answer an unknown id with an empty or
// default-constructed value instead of asserting, so callers have to check the content.
Pr::Project ProjectPresenter::getProject(const QString& project_id) const
{
    return projects_->get(project_id).value_or(Pr::Project());
}

QString ProjectPresenter::getProjectPath(const QString& project_id) const
{
    if (project_id.isEmpty())
        return {};
    return projects_->getProjectPath(project_id).value_or(QString());
}

Pr::Sdk ProjectPresenter::getSdkById(const QString& sdk_id) const
{
    return packages_->getSdk(sdk_id).value_or(Pr::Sdk());
}

Pr::Demo ProjectPresenter::getDemoById(const QString& demo_id) const
{
    return packages_->getDemo(demo_id).value_or(Pr::Demo());
}

QVariant ProjectPresenter::findAddon(const QString& addon_id) const
{
    const auto addon = packages_->getAddon(addon_id);
    // An unknown id gives an invalid QVariant, which QML sees as undefined; a script can tell it
    // from a real addon without looking at the fields.
    return addon ? QVariant::fromValue(*addon) : QVariant();
}

QVariantList ProjectPresenter::getProjectAddons(const Pr::Project& project) const
{
    QVariantList addons;
    for (const Pr::Addon& addon : project.settings.addons)
        addons << QVariant::fromValue(addon);
    return addons;
}

QVariantList ProjectPresenter::getProjectAssets(const Pr::Project& project) const
{
    QVariantList assets;
    for (const Pr::Asset& asset : project.settings.assets)
        assets << QVariant::fromValue(asset);
    return assets;
}

// Returns null when the SDK is unknown. Otherwise each call builds a new model with its own
// sorting proxy.
QAbstractItemModel* ProjectPresenter::pluginModel(const QString& sdk_id,
                                                  Pr::AppTemplate app_template,
                                                  const QStringList& selected) const
{
    const auto sdk = packages_->getSdk(sdk_id);
    SOFT_ASSERT(sdk, return nullptr);
    auto* proxy = new Pr::Models::PluginSortProxyModel();
    // The proxy owns its source, and the view that asked owns the proxy.
    Pr::Models::PluginModel* source = Pr::Models::PluginModel::create(*sdk, app_template, selected);
    source->setParent(proxy);
    proxy->setSourceModel(source);
    // Sorts the proxy's view of column 0; the source model keeps its own order.
    proxy->sort(0, Qt::AscendingOrder);
    // The proxy has no parent, so the QML engine may delete it once no script refers to it, and
    // its child, the source model, goes with it.
    QQmlEngine::setObjectOwnership(proxy, QQmlEngine::JavaScriptOwnership);
    return proxy;
}

int ProjectPresenter::getAvailableFeatures(const QString& sdk_id, Pr::AppApi api) const
{
    // An empty id gives no features without tripping the assert below, which is for ids that
    // should be known.
    if (sdk_id.isEmpty())
        return 0;
    const auto sdk = packages_->getSdk(sdk_id);
    SOFT_ASSERT(sdk, return 0);
    int features = 0;
    for (const Pr::SdkMeta::FeatureInfo& feature :
         Pr::SdkMeta::featuresForEdition(sdk->internalVersion, sdk->edition)) {
        // Each feature is a bit in the result. If features with the values 1 and 4 support the API
        // and one with the value 2 does not, the result is 5.
        if (feature.apis.testFlag(api))
            features |= int(feature.feature);
    }
    return features;
}

QStringList ProjectPresenter::getDemoPlugins(const Pr::Demo& demo, const Pr::Sdk& sdk) const
{
    // IgVr is split into its two templates, so the defaults cover both; any other template is
    // passed on alone.
    const QVector<Pr::AppTemplate> templates = demo.project_template == Pr::AppTemplate::IgVr
        ? QVector<Pr::AppTemplate> { Pr::AppTemplate::Ig, Pr::AppTemplate::Vr }
        : QVector<Pr::AppTemplate> { demo.project_template };
    QStringList plugins = defaultPlugins(sdk.id, templates);
    for (const QString& plugin : demo.plugins) {
        // The demo's own plugins follow the defaults, and those the SDK does not offer at Float
        // precision are dropped.
        if (Pr::isPluginAvailable(plugin, sdk, Pr::Precision::Float))
            plugins << plugin;
    }
    return plugins;
}

// Keeps the plugins that the SDK knows and that are not among its editor import plugins. The order
// and any repeats of the input are kept.
QStringList ProjectPresenter::getFilteredPlugins(const QStringList& plugins,
                                                 const Pr::Sdk& sdk) const
{
    QSet<QString> known;
    for (const Pr::SdkMeta::PluginInfo& plugin : Pr::SdkMeta::pluginsFor(sdk))
        known.insert(plugin.name);
    const QStringList imports = Pr::Private::editorImportPlugins(sdk);
    QStringList result;
    for (const QString& plugin : plugins) {
        if (known.contains(plugin) && !imports.contains(plugin))
            result << plugin;
    }
    return result;
}

// Translates names into those the SDK uses now. If B lists A as a deprecated name, both A and B
// come out as B, and a name the SDK does not know at all is dropped.
QStringList ProjectPresenter::replaceDeprecatedPlugins(const QStringList& plugins,
                                                       const Pr::Sdk& sdk) const
{
    QHash<QString, QString> current;
    for (const Pr::SdkMeta::PluginInfo& plugin : Pr::SdkMeta::pluginsFor(sdk)) {
        // The current name maps to itself, so that one lookup serves both current and old names.
        current.insert(plugin.name, plugin.name);
        for (const QString& old : plugin.deprecatedNames)
            current.insert(old, plugin.name);
    }
    QStringList result;
    // Iterates by value because stripVendorPrefix changes the string in place; the table holds
    // names without a prefix, so the stripping must come before the lookup.
    for (QString plugin : plugins) {
        Pr::stripVendorPrefix(plugin);
        const auto found = current.constFind(plugin);
        if (found != current.constEnd())
            result << *found;
    }
    return result;
}

// Vendor and name must match within the same sample, ignoring case; a name from one sample with
// the vendor of another does not count. The engine samples are searched only when no editor sample
// matches.
bool ProjectPresenter::isTemplatePlugin(const QString& plugin_vendor, const QString& plugin_name,
                                        const Pr::Sdk& sdk) const
{
    const auto matches = [&](const QVector<Pr::SdkMeta::PluginSample>& samples) {
        return std::any_of(samples.begin(), samples.end(), [&](const auto& sample) {
            return sample.name.compare(plugin_name, Qt::CaseInsensitive) == 0
                && sample.vendor.compare(plugin_vendor, Qt::CaseInsensitive) == 0;
        });
    };
    return matches(Pr::SdkMeta::editorPluginSamples(sdk.internalVersion))
        || matches(Pr::SdkMeta::enginePluginSamples(sdk.internalVersion));
}

} // namespace App

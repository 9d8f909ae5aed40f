/*
 * Supplies the starting values of a project dialog and checks what was entered, drawing on the
 * settings, the config file, the installed packages and the file system. Checking a project works
 * on the config as prepareConfig cleans it up, so errors concern the name and path in their final
 * form. Vendors and the location saved by rememberDefaults come back as the defaults of the next
 * dialog. Several const methods still write: asking for a missing default stores it, and
 * validating a project can create its folder.
 */
#include "ProjectDialogDefaults.h"

#include "ProjectPresenterHelpers.h"
#include "app/project/projecttexts.h"
#include "app/settings/SettingsPresenter.h"
#include "base/softassert.h"
#include "config/iconfigfile.h"
#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "project/packageprovider.h"
#include "project/projectmanager.h"
#include "project/rules.h"
#include "project/sdkmeta.h"
#include "qtextras/modelview/keyvaluemodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>

#include <utility>
#include <vector>

namespace App {

namespace {

// rememberDefaults spells out the same two keys, so a key changed here must be changed there too,
// or saved vendors are no longer read back.
const QString editorVendorKey = QStringLiteral("project/default_plugin_vendor");
const QString engineVendorKey = QStringLiteral("project/default_engine_plugin_vendor");

QString storedVendor(Cf::IConfigFile* config, const QString& key)
{
    QString vendor = config->value(key, QVariant()).toString();
    // A missing key and a stored empty string are treated alike: both are replaced by the
    // fallback, which is written back at once.
    if (vendor.isEmpty()) {
        vendor = QStringLiteral("Local");
        config->setValue(key, vendor);
    }
    return vendor;
}

// A plugin of that name and vendor already has sources in the project.
bool pluginSourcesExist(Fs::IFileSystem* fs, const QString& projectFolder, const QString& name,
                        const QString& vendor, const Pr::Sdk& sdk, bool editor)
{
    // The folder name depends on the SDK's internal version as well, so the same plugin name and
    // vendor can lead to different folders under different SDKs.
    const QString relative = Pr::pluginFolderName(name, vendor, sdk.internalVersion);
    const QString sources = editor ? Pr::editorPluginSourcePath(relative, sdk.internalVersion)
                                   : Pr::enginePluginSourcePath(relative, sdk.internalVersion);
    const QString folder = Fs::joinParts({ projectFolder, sources });
    // An empty folder left behind does not count as a plugin.
    return fs->isDir(folder) && !fs->isDirEmpty(folder);
}

} // namespace

// The pointers are kept as given and must stay valid as long as this object is used. The
// beingCreated callback answers for creations that may not have a folder on disk yet.
ProjectDialogDefaults::ProjectDialogDefaults(Pr::ProjectManager* projects,
                                             Pr::PackageProvider* packages, Fs::IFileSystem* fs,
                                             Cf::IConfigFile* config, SettingsPresenter* settings,
                                             BeingCreated beingCreated)
    : projects_(projects)
    , packages_(packages)
    , fs_(fs)
    , config_(config)
    , settings_(settings)
    , beingCreated_(std::move(beingCreated))
{
}

QString ProjectDialogDefaults::defaultProjectPath() const
{
    QString path = settings_->getDefaultProjectPath();
    if (path.isEmpty()) {
        // Only proposed: the folder is made when a project goes into it.
        path = Fs::join(fs_->documentsPath(), QStringLiteral("Corvane Projects"));
        settings_->setDefaultProjectPath(path);
    }
    return path;
}

QString ProjectDialogDefaults::makeUniqueProjectName(const QString& dst_path,
                                                     const QString& name) const
{
    const QDir folder(dst_path);
    // A candidate is taken if anything of that name, file or folder, lies in the destination, or
    // if a creation of that name is under way there. The second test keeps two creations started
    // in quick succession from getting the same name.
    return Private::uniqueProjectName(name, [&](const QString& candidate) {
        return folder.exists(candidate) || beingCreated_(candidate, dst_path);
    });
}

// Returns an empty string when the project can be created, otherwise the text to show. The checks
// run from the name to the location to a clash with another project, and only then is the disk
// touched, so a rejected name leaves no folder behind.
QString ProjectDialogDefaults::validateProject(const Pr::Config& config) const
{
    const Pr::Config prepared = prepareConfig(config);
    const QString& name = prepared.name;
    const QString& path = prepared.path;

    if (const auto valid = Pr::validateProjectName(name); !valid)
        return projectNameErrorText(valid.error(), name);
    if (const auto valid = Pr::validateProjectPath(path); !valid)
        return projectLocationErrorText(valid.error());

    const QString folder = Fs::join(path, name);
    if (projects_->findByPath(folder) || beingCreated_(name, path))
        return QCoreApplication::translate("App::ProjectPresenter",
                                           "You already have project %1 in this location")
            .arg(name);
    // A folder that already exists is accepted whatever it holds. Otherwise it is created here,
    // and it stays even if the dialog is then abandoned.
    if (fs_->isDir(folder) || fs_->mkpath(folder))
        return {};
    // Why, as far as the nearest part of the path that exists tells.
    QFileInfo existing(folder);
    // Climbs to the nearest existing parent: for /a/b/c with only /a present it stops at /a. A
    // broken link reports that it does not exist, so it is tested separately to stop there and not
    // skip past it. The root is its own parent, which ends the loop.
    while (!existing.exists() && !existing.isSymLink()
           && existing.absolutePath() != existing.absoluteFilePath())
        existing = QFileInfo(existing.absolutePath());
    const QString shown = QDir::toNativeSeparators(existing.absoluteFilePath());
    if (existing.exists() && !existing.isDir())
        return QCoreApplication::translate(
                   "App::ProjectPresenter",
                   "Target project location is unavailable: %1 is a file, not a folder.")
            .arg(shown);
    if (existing.isDir() && !existing.isWritable())
        return QCoreApplication::translate(
                   "App::ProjectPresenter",
                   "Target project location is unavailable: you can't create folders in %1.")
            .arg(shown);
    // Reached when the cause can't be told, for example at a broken link or when the nearest
    // folder looks writable but creating the path failed.
    return QCoreApplication::translate("App::ProjectPresenter",
                                       "Target project location is unavailable.");
}

// The two flags say that the project already has the plugin. Its sources are then expected to be
// there, so that plugin is not checked. An empty result means there is no clash.
QString ProjectDialogDefaults::validateConfigurePluginTemplates(const Pr::Config& config,
                                                                bool does_editor_plugin_exist,
                                                                bool does_engine_plugin_exist) const
{
    const auto sdk = packages_->getSdk(QString::fromUtf8(config.sdkId));
    // Without the SDK there is no telling where the sources would go.
    if (!sdk)
        return {};
    const QString taken = QCoreApplication::translate(
        "App::ProjectPresenter", "A plugin with the name and vendor you provided already exists.");
    // config.path is taken as the project folder itself here, whereas validateProject appends the
    // name to it.
    if (!does_editor_plugin_exist && config.editorPlugin
        && pluginSourcesExist(fs_, config.path, config.editorPluginName, config.editorPluginVendor,
                              *sdk, true))
        return taken;
    if (!does_engine_plugin_exist && config.enginePlugin
        && pluginSourcesExist(fs_, config.path, config.enginePluginName, config.enginePluginVendor,
                              *sdk, false))
        return taken;
    return {};
}

QStringList
ProjectDialogDefaults::defaultPlugins(const QString& sdk_id,
                                      const QVector<Pr::AppTemplate>& app_templates) const
{
    const auto sdk = packages_->getSdk(sdk_id);
    SOFT_ASSERT(sdk, return {});
    QStringList plugins;
    // Gathers the plugins of all chosen templates, leaving out those the SDK does not offer for
    // float precision.
    for (const Pr::AppTemplate app_template : app_templates) {
        for (const QString& plugin : Pr::SdkMeta::templatePlugins(*sdk, app_template).plugins) {
            if (Pr::isPluginAvailable(plugin, *sdk, Pr::Precision::Float))
                plugins << plugin;
        }
    }
    // Templates can share plugins, so repeated names are dropped, and the first occurrence keeps
    // its place.
    plugins.removeDuplicates();
    Pr::vendorPluginNames(sdk->internalVersion, plugins);
    return plugins;
}

QString ProjectDialogDefaults::defaultEditorPluginVendor() const
{
    return storedVendor(config_, editorVendorKey);
}

QString ProjectDialogDefaults::defaultEnginePluginVendor() const
{
    return storedVendor(config_, engineVendorKey);
}

// The limit is exclusive: 56 gives false, 57 gives true.
bool ProjectDialogDefaults::isSourceMigrationAvailable(ushort sdk_internal_version) const
{
    // Source migration tools ship from this SDK version on.
    return sdk_internal_version > 56;
}

QAbstractItemModel* ProjectDialogDefaults::migrationFlagsModel(const QString& sdk_id,
                                                               const QString& project_id) const
{
    std::vector<std::pair<Pr::MigrationFlags, QString>> rows;
    const auto project = projects_->get(project_id);
    // An empty id stands for no path and is not looked up. The rows are filled only if project,
    // folder and SDK are all found; otherwise the caller gets an empty model, not null.
    const auto folder = project_id.isEmpty() ? tl::expected<QString, Pr::Error>(QString())
                                             : projects_->getProjectPath(project_id);
    const auto target = packages_->getSdk(sdk_id);
    if (project && folder && target) {
        const Pr::AvailableMigrations available = Pr::availableMigrations(
            *target, project->leadingSdk().version, *folder, project->settings);
        if (available.source)
            rows.emplace_back(Pr::MigrationFlags::Source,
                              QCoreApplication::translate("App::ProjectPresenter", "C++ Files"));
        if (available.vsCode)
            rows.emplace_back(
                Pr::MigrationFlags::VsCode,
                QCoreApplication::translate("App::ProjectPresenter", "VS Code Files"));
        if (available.csProj)
            rows.emplace_back(
                Pr::MigrationFlags::CSProj,
                QCoreApplication::translate("App::ProjectPresenter", ".csproj Files"));
    }
    auto* model = new QtExtras::KeyValueModel<Pr::MigrationFlags, QString>(rows);
    // The model has no parent, so the QML engine is made its owner and frees it once no script
    // refers to it. C++ code must not hold on to the pointer.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return model;
}

Pr::Config ProjectDialogDefaults::prepareConfig(Pr::Config config) const
{
    config.name = config.name.trimmed();
    // Must come after the trim and before spaces are replaced: " My Game " gives the display name
    // "My Game" and the name "My_Game".
    if (config.displayName.isEmpty())
        config.displayName = config.name;
    const QString trimmedPath = config.path.trimmed();
    // A folder's name may really begin or end with a space, so the path is left alone if it exists
    // as entered.
    if (config.path != trimmedPath && !fs_->isDir(config.path))
        config.path = trimmedPath;
    config.name.replace(QLatin1Char(' '), QLatin1Char('_'));
    for (QString& plugin : config.plugins)
        Pr::stripVendorPrefix(plugin);
    return config;
}

void ProjectDialogDefaults::applyVideoSettings(Pr::Config& config) const
{
    config.videoSettings = settings_->toVideoSettings();
}

// Expects config.path to be the project's own folder: /p/Game stores /p as the next default
// location. A vendor is saved only if its plugin was asked for, so an unused field does not
// replace the earlier choice.
void ProjectDialogDefaults::rememberDefaults(const Pr::Config& config) const
{
    settings_->setDefaultProjectPath(Fs::parentPath(config.path));
    if (config.editorPlugin)
        config_->setValue(QStringLiteral("project/default_plugin_vendor"),
                          config.editorPluginVendor);
    if (config.enginePlugin)
        config_->setValue(QStringLiteral("project/default_engine_plugin_vendor"),
                          config.enginePluginVendor);
}

} // namespace App

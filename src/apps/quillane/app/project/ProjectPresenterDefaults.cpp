// What the project dialogs propose (folder, name, plugins, vendors, IDE settings, migrations) and
// how they check the user's input before an operation starts.

#include "ProjectPresenter.h"

#include "ProjectCreator.h"
#include "ProjectPresenterHelpers.h"
#include "app/project/projecttexts.h"
#include "app/settings/settingspresenter.h"
#include "base/softassert.h"
#include "config/iconfigfile.h"
#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "project/packageprovider.h"
#include "project/projectmanager.h"
#include "project/rules.h"
#include "project/sdkmeta.h"
#include "qtextras/modelview/KeyValueModel.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>

#include <utility>
#include <vector>

namespace App {

namespace {

const QString editorVendorKey = QStringLiteral("project/default_plugin_vendor");
const QString engineVendorKey = QStringLiteral("project/default_engine_plugin_vendor");

QString storedVendor(Cf::IConfigFile* config, const QString& key)
{
    QString vendor = config->value(key, QVariant()).toString();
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
    const QString relative = Pr::pluginFolderName(name, vendor, sdk.internalVersion);
    const QString sources = editor ? Pr::editorPluginSourcePath(relative, sdk.internalVersion)
                                   : Pr::enginePluginSourcePath(relative, sdk.internalVersion);
    const QString folder = Fs::joinParts({ projectFolder, sources });
    return fs->isDir(folder) && !fs->isDirEmpty(folder);
}

} // namespace

Pr::Config ProjectPresenter::createConfig() const
{
    return Pr::Config();
}

QString ProjectPresenter::defaultProjectPath() const
{
    QString path = settings_->getDefaultProjectPath();
    if (path.isEmpty()) {
        // Only proposed: the folder is made when a project goes into it.
        path = Fs::join(fs_->documentsPath(), QStringLiteral("Corvane Projects"));
        settings_->setDefaultProjectPath(path);
    }
    return path;
}

QString ProjectPresenter::makeUniqueProjectName(const QString& dst_path, const QString& name) const
{
    const QDir folder(dst_path);
    return Private::uniqueProjectName(name, [&](const QString& candidate) {
        return folder.exists(candidate) || creator_->isBeingCreated(candidate, dst_path);
    });
}

QString ProjectPresenter::validateProject(const Pr::Config& config) const
{
    const Pr::Config prepared = prepareConfig(config);
    const QString& name = prepared.name;
    const QString& path = prepared.path;

    if (const auto valid = Pr::validateProjectName(name); !valid)
        return projectNameErrorText(valid.error(), name);
    if (const auto valid = Pr::validateProjectPath(path); !valid)
        return projectLocationErrorText(valid.error());

    const QString folder = Fs::join(path, name);
    if (projects_->findByPath(folder) || creator_->isBeingCreated(name, path))
        return tr("You already have project %1 in this location").arg(name);
    if (fs_->isDir(folder) || fs_->mkpath(folder))
        return {};
    // Why, as far as the nearest part of the path that exists tells.
    QFileInfo existing(folder);
    while (!existing.exists() && !existing.isSymLink()
           && existing.absolutePath() != existing.absoluteFilePath())
        existing = QFileInfo(existing.absolutePath());
    const QString shown = QDir::toNativeSeparators(existing.absoluteFilePath());
    if (existing.exists() && !existing.isDir())
        return tr("Target project location is unavailable: %1 is a file, not a folder.").arg(shown);
    if (existing.isDir() && !existing.isWritable())
        return tr("Target project location is unavailable: you can't create folders in %1.")
            .arg(shown);
    return tr("Target project location is unavailable.");
}

QString ProjectPresenter::validateConfigurePluginTemplates(const Pr::Config& config,
                                                           bool does_editor_plugin_exist,
                                                           bool does_engine_plugin_exist) const
{
    const auto sdk = packages_->getSdk(QString::fromUtf8(config.sdkId));
    // Without the SDK there is no telling where the sources would go.
    if (!sdk)
        return {};
    const QString taken = tr("A plugin with the name and vendor you provided already exists.");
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

QStringList ProjectPresenter::defaultPlugins(const QString& sdk_id,
                                             const QVector<Pr::AppTemplate>& app_templates) const
{
    const auto sdk = packages_->getSdk(sdk_id);
    SOFT_ASSERT(sdk, return {});
    QStringList plugins;
    for (const Pr::AppTemplate app_template : app_templates) {
        for (const QString& plugin : Pr::SdkMeta::templatePlugins(*sdk, app_template).plugins) {
            if (Pr::isPluginAvailable(plugin, *sdk, Pr::Precision::Float))
                plugins << plugin;
        }
    }
    plugins.removeDuplicates();
    Pr::vendorPluginNames(sdk->internalVersion, plugins);
    return plugins;
}

QString ProjectPresenter::defaultEditorPluginVendor() const
{
    return storedVendor(config_, editorVendorKey);
}

QString ProjectPresenter::defaultEnginePluginVendor() const
{
    return storedVendor(config_, engineVendorKey);
}

Pr::IdeSettings ProjectPresenter::defaultIdeSettings() const
{
    return Pr::IdeSettings();
}

bool ProjectPresenter::isSourceMigrationAvailable(ushort sdk_internal_version) const
{
    // Source migration tools ship from this SDK version on.
    return sdk_internal_version > 56;
}

QAbstractItemModel* ProjectPresenter::migrationFlagsModel(const QString& sdk_id,
                                                          const QString& project_id) const
{
    std::vector<std::pair<Pr::MigrationFlags, QString>> rows;
    const auto project = projects_->get(project_id);
    const auto folder = project_id.isEmpty() ? tl::expected<QString, Pr::Error>(QString())
                                             : projects_->getProjectPath(project_id);
    const auto target = packages_->getSdk(sdk_id);
    if (project && folder && target) {
        const Pr::AvailableMigrations available = Pr::availableMigrations(
            *target, project->leadingSdk().version, *folder, project->settings);
        if (available.source)
            rows.emplace_back(Pr::MigrationFlags::Source, tr("C++ Files"));
        if (available.vsCode)
            rows.emplace_back(Pr::MigrationFlags::VsCode, tr("VS Code Files"));
        if (available.csProj)
            rows.emplace_back(Pr::MigrationFlags::CSProj, tr(".csproj Files"));
    }
    auto* model = new QtExtras::KeyValueModel<Pr::MigrationFlags, QString>(rows);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return model;
}

} // namespace App

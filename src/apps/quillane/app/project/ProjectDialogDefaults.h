#pragma once

#include "project/core/types.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QAbstractItemModel;

namespace Cf {
class IConfigFile;
}
namespace Fs {
class IFileSystem;
}
namespace Pr {
class PackageProvider;
class ProjectManager;
} // namespace Pr

namespace App {

class SettingsPresenter;

// What the project dialogs propose (folder, name, plugins, vendors, migrations), how they check
// the user's input before an operation starts, and what every requested configuration goes
// through: the trimming and vendor rules, the user's video options, and the folder and vendors
// the next dialog proposes.
class ProjectDialogDefaults
{
public:
    // Whether a project of that name is being created in that folder.
    using BeingCreated = std::function<bool(const QString& name, const QString& folder)>;

    // None of the given objects is owned.
    ProjectDialogDefaults(Pr::ProjectManager* projects, Pr::PackageProvider* packages,
                          Fs::IFileSystem* fs, Cf::IConfigFile* config, SettingsPresenter* settings,
                          BeingCreated beingCreated);

    QString defaultProjectPath() const;
    QString makeUniqueProjectName(const QString& dst_path, const QString& name) const;
    QString validateProject(const Pr::Config& config) const;
    QString validateConfigurePluginTemplates(const Pr::Config& config,
                                             bool does_editor_plugin_exist,
                                             bool does_engine_plugin_exist) const;
    QStringList defaultPlugins(const QString& sdk_id,
                               const QVector<Pr::AppTemplate>& app_templates) const;
    QString defaultEditorPluginVendor() const;
    QString defaultEnginePluginVendor() const;
    bool isSourceMigrationAvailable(ushort sdk_internal_version) const;
    QAbstractItemModel* migrationFlagsModel(const QString& sdk_id, const QString& project_id) const;

    // The trimming, underscore and vendor rules every configuration goes through before it is
    // checked or handed on.
    Pr::Config prepareConfig(Pr::Config config) const;
    // The user's current video options go into every configuration handed to the creator.
    void applyVideoSettings(Pr::Config& config) const;
    // The next dialog proposes the folder and plugin vendors of the project just requested.
    void rememberDefaults(const Pr::Config& config) const;

private:
    Pr::ProjectManager* projects_;
    Pr::PackageProvider* packages_;
    Fs::IFileSystem* fs_;
    Cf::IConfigFile* config_;
    SettingsPresenter* settings_;
    BeingCreated beingCreated_;
};

} // namespace App

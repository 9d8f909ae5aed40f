// What the project dialogs propose and how they check the user's input: ProjectDialogDefaults.

#include "ProjectPresenter.h"

#include "ProjectDialogDefaults.h"

namespace App {

Pr::Config ProjectPresenter::createConfig() const
{
    // A default-constructed record, made without asking defaults_, so whatever goes beyond the
    // type's own initial values has to come from the caller or from prepareConfig.
    return Pr::Config();
}

QString ProjectPresenter::defaultProjectPath() const
{
    return defaults_->defaultProjectPath();
}

QString ProjectPresenter::makeUniqueProjectName(const QString& dst_path, const QString& name) const
{
    return defaults_->makeUniqueProjectName(dst_path, name);
}

QString ProjectPresenter::validateProject(const Pr::Config& config) const
{
    return defaults_->validateProject(config);
}

// Both flags are plain bools and travel in the same order, editor before engine; swapping them
// would still compile.
QString ProjectPresenter::validateConfigurePluginTemplates(const Pr::Config& config,
                                                           bool does_editor_plugin_exist,
                                                           bool does_engine_plugin_exist) const
{
    return defaults_->validateConfigurePluginTemplates(config, does_editor_plugin_exist,
                                                       does_engine_plugin_exist);
}

// Takes a list of templates because one project can need several: getDemoPlugins passes Ig and Vr
// together for an IgVr demo.
QStringList ProjectPresenter::defaultPlugins(const QString& sdk_id,
                                             const QVector<Pr::AppTemplate>& app_templates) const
{
    return defaults_->defaultPlugins(sdk_id, app_templates);
}

QString ProjectPresenter::defaultEditorPluginVendor() const
{
    return defaults_->defaultEditorPluginVendor();
}

QString ProjectPresenter::defaultEnginePluginVendor() const
{
    return defaults_->defaultEnginePluginVendor();
}

// Made without defaults_ too. ProjectRuns::runIde falls back to the same default-constructed
// record when it cannot read the settings it is given.
Pr::IdeSettings ProjectPresenter::defaultIdeSettings() const
{
    return Pr::IdeSettings();
}

bool ProjectPresenter::isSourceMigrationAvailable(ushort sdk_internal_version) const
{
    return defaults_->isSourceMigrationAvailable(sdk_internal_version);
}

QAbstractItemModel* ProjectPresenter::migrationFlagsModel(const QString& sdk_id,
                                                          const QString& project_id) const
{
    return defaults_->migrationFlagsModel(sdk_id, project_id);
}

// The record comes in by value and is moved on, so a caller's own copy stays as it was and only
// the returned one is prepared.
Pr::Config ProjectPresenter::prepareConfig(Pr::Config config) const
{
    return defaults_->prepareConfig(std::move(config));
}

} // namespace App

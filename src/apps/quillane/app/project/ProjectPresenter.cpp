#include "ProjectPresenter.h"

#include "app/project/private/Models.h"
#include "app/project/private/PackageModels.h"
#include "app/project/private/ProjectModel.h"

namespace App {

ProjectPresenter::ProjectPresenter(Pr::ProjectManager* projects, Pr::PackageProvider* packages,
                                   Pk::SdkProvider* sdk_provider, Pr::ProjectTaskManager* tasks,
                                   ProjectCreator* creator, Pr::ProjectRunner* runner,
                                   Fs::IFileSystem* fs, Cf::IConfigFile* config,
                                   SettingsPresenter* settings, Utils::INotifyService* messages,
                                   Private::ProjectModel* project_model, QObject* parent)
    : QObject(parent)
    , projects_(projects)
    , packages_(packages)
    , sdk_provider_(sdk_provider)
    , tasks_(tasks)
    , creator_(creator)
    , runner_(runner)
    , fs_(fs)
    , config_(config)
    , settings_(settings)
    , messages_(messages)
    , project_model_(project_model)
    , sdk_model_(std::make_unique<Private::SdkModel>())
    , addon_model_(std::make_unique<Private::PrAddonModel>())
    , asset_model_(std::make_unique<Private::PrAssetModel>())
{
}

ProjectPresenter::~ProjectPresenter()
{
    selected_sdk_.reset();
}

QAbstractItemModel* ProjectPresenter::projectModel() const { return project_model_; }
QAbstractItemModel* ProjectPresenter::sdkModel() const { return sdk_model_.get(); }
QAbstractItemModel* ProjectPresenter::addonModel() const { return addon_model_.get(); }
QAbstractItemModel* ProjectPresenter::assetModel() const { return asset_model_.get(); }

void ProjectPresenter::createNewProjectTask(Pr::Config) {}
void ProjectPresenter::createConfigureProjectTask(const QString&, Pr::Config, bool,
                                                  Pr::MigrationFlags, bool)
{
}
void ProjectPresenter::createCrossOsUpgradeTask(const QString&, Pr::Config) {}
void ProjectPresenter::createDropCrossOsTask(const QString&) {}
void ProjectPresenter::createCopyDemoTask(Pr::Config) {}
void ProjectPresenter::createBackupProjectTask(const QString&, Pr::Config, bool,
                                               Pr::MigrationFlags, const QString&, bool)
{
}
void ProjectPresenter::createRemoveProjectTask(const QString&) {}
void ProjectPresenter::createRemoveProjectExceptDataTask(const QString&) {}
void ProjectPresenter::renameProject(const QString&, const QString&) {}
void ProjectPresenter::removeSamplePacksForSdk(const QString&) {}
void ProjectPresenter::cancelProjectTask(const QString&) {}

Pr::Config ProjectPresenter::prepareConfig(Pr::Config config) const { return config; }

void ProjectPresenter::onCreationStarted(QString, Pr::Config, bool, Pr::TaskType) {}
void ProjectPresenter::onCreationProgressChanged(QString, int, int) {}
void ProjectPresenter::onCreationFinished(QString, Pr::ProjectTaskData) {}
void ProjectPresenter::onCreationFailed(QString) {}
void ProjectPresenter::onCreationCancelled(QString, Pr::ProjectTaskData) {}

void ProjectPresenter::on_state_changed() {}
void ProjectPresenter::on_project_added(QString) {}
void ProjectPresenter::on_project_updated(QString) {}
void ProjectPresenter::on_project_removed(QString) {}
void ProjectPresenter::on_sdk_added(QString) {}
void ProjectPresenter::on_sdk_removed(QString) {}
void ProjectPresenter::on_addon_added(QString) {}
void ProjectPresenter::on_addon_removed(QString) {}
void ProjectPresenter::on_asset_added(QString) {}
void ProjectPresenter::on_asset_removed(QString) {}
void ProjectPresenter::on_task_started(QString, Pr::ProjectTaskData) {}
void ProjectPresenter::on_task_finished(QString, Pr::ProjectTaskData) {}
void ProjectPresenter::on_task_cancelled(QString, Pr::ProjectTaskData) {}
void ProjectPresenter::on_task_progress_changed(QString, Pr::ProjectTaskData, uint, uint) {}
void ProjectPresenter::on_migration_finished(QString, Pr::MigrationReport) {}
void ProjectPresenter::on_task_refused(QString, Pr::ProjectTaskData) {}
void ProjectPresenter::on_backup_failed(QString, Pr::ProjectTaskData) {}

bool ProjectPresenter::refuseWhileTask(const QString&, const char*) const { return false; }
void ProjectPresenter::applyVideoSettings(Pr::Config&) const {}
void ProjectPresenter::rememberDefaults(const Pr::Config&) const {}
QString ProjectPresenter::crossOsSdkId(const Pr::Sdk&) const { return {}; }
void ProjectPresenter::fillModels() {}
void ProjectPresenter::clearModels() {}
bool ProjectPresenter::hasBinaries(const QString&) const { return false; }

} // namespace App

/*
 * Keeps the project cards and the SDK, add-on and asset models in step with the project registry
 * and the package provider, and turns the views' requests into tasks. A Ready registry triggers a
 * full fill; after that single events add, change or remove rows. Removals go straight to the task
 * manager and come back through its signals, while the other operations pass through the creator
 * and reach the cards through the results object. The project model's task card is the shared
 * lock: an operation that asks for it does not start while the card shows a task. The set of
 * removing ids decides which removals show progress, and a fill counter keeps late worker answers
 * away from newer cards.
 */
#include "ProjectPresenter.h"

#include "app/project/ProjectCreator.h"
#include "app/project/ProjectDialogDefaults.h"
#include "app/project/ProjectOperationResults.h"
#include "app/project/ProjectOperations.h"
#include "app/project/ProjectRuns.h"
#include "app/project/private/Models.h"
#include "app/project/private/PackageModels.h"
#include "app/project/private/ProjectModel.h"
#include "base/softassert.h"
#include "config/iconfigfile.h"
#include "fs/ifilesystem.h"
#include "logging.h"
#include "notify/inotifyservice.h"
#include "package/providers.h"
#include "project/packageprovider.h"
#include "project/projectmanager.h"

#include <QDir>
#include <QUrl>

namespace App {

// The helpers are built from the constructor's arguments, in the order the header declares them.
// defaults_ has to stay declared before operations_, because operations_ is given defaults_.get()
// and would otherwise receive the pointer before it is set.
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
    , defaults_(std::make_unique<ProjectDialogDefaults>(
          projects, packages, fs, config, settings,
          [creator](const QString& name, const QString& folder) {
              // Asks the creator about projects that are still being made. It captures the creator
              // pointer and not the presenter, so it does not depend on members that are not yet
              // initialised.
              return creator->isBeingCreated(name, folder);
          }))
    , runs_(std::make_unique<ProjectRuns>(projects, runner, fs, settings, messages))
    , operations_(std::make_unique<ProjectOperations>(projects, packages, sdk_provider, creator,
                                                      defaults_.get(), messages))
    , results_(std::make_unique<ProjectOperationResults>(
          projects, project_model, creator, tasks, messages,
          [this](const QString& file_path) { import(file_path); },
          [this](const QString& project_id) { return hasBinaries(project_id); }))
{
    // Direct connections run the slot inside the emitting call and on the emitting thread, so
    // cards and models have changed when the emit returns. The slots take no lock, so these
    // signals have to come on the thread that uses the models.
    connect(projects_, &Pr::ProjectManager::stateChanged, this, &ProjectPresenter::on_state_changed,
            Qt::DirectConnection);
    connect(projects_, &Pr::ProjectManager::added, this, &ProjectPresenter::on_project_added,
            Qt::DirectConnection);
    connect(projects_, &Pr::ProjectManager::updated, this, &ProjectPresenter::on_project_updated,
            Qt::DirectConnection);
    connect(projects_, &Pr::ProjectManager::removed, this, &ProjectPresenter::on_project_removed,
            Qt::DirectConnection);

    connect(packages_, &Pr::PackageProvider::sdkAdded, this, &ProjectPresenter::on_sdk_added,
            Qt::DirectConnection);
    connect(packages_, &Pr::PackageProvider::sdkRemoved, this, &ProjectPresenter::on_sdk_removed,
            Qt::DirectConnection);
    connect(packages_, &Pr::PackageProvider::addonAdded, this, &ProjectPresenter::on_addon_added,
            Qt::DirectConnection);
    connect(packages_, &Pr::PackageProvider::addonRemoved, this,
            &ProjectPresenter::on_addon_removed, Qt::DirectConnection);
    connect(packages_, &Pr::PackageProvider::assetAdded, this, &ProjectPresenter::on_asset_added,
            Qt::DirectConnection);
    connect(packages_, &Pr::PackageProvider::assetRemoved, this,
            &ProjectPresenter::on_asset_removed, Qt::DirectConnection);

    // Only removals are handled here; the other operations reach the cards through the creator.
    connect(
        tasks_, &Pr::ProjectTaskManager::taskStarted, this,
        [this](const QString& project_id, const Pr::ProjectTaskData& data) {
            // The card is switched before the signal is passed on, so a listener already finds a
            // task card for a removal. The signal itself is passed on for every task type, unlike
            // the finish and the cancellation below.
            if (data.type == Pr::TaskType::Remove)
                on_task_started(project_id, data);
            emit taskStarted(project_id, data);
        },
        Qt::DirectConnection);
    connect(
        tasks_, &Pr::ProjectTaskManager::taskFinished, this,
        [this](const QString& project_id, const Pr::ProjectTaskData& data) {
            // Other task types are left out here because their finish is announced by results_,
            // whose taskFinished is connected further down. Passing them on here too would
            // announce them twice.
            if (data.type == Pr::TaskType::Remove)
                on_task_finished(project_id, data);
        },
        Qt::DirectConnection);
    connect(
        tasks_, &Pr::ProjectTaskManager::taskCancelled, this,
        [this](const QString& project_id, const Pr::ProjectTaskData& data) {
            if (data.type == Pr::TaskType::Remove)
                on_task_cancelled(project_id, data);
        },
        Qt::DirectConnection);
    connect(
        tasks_, &Pr::ProjectTaskManager::taskProgressChanged, this,
        [this](const QString& project_id, const Pr::ProjectTaskData& data, uint current,
               uint total) {
            if (data.type == Pr::TaskType::Remove)
                on_task_progress_changed(project_id, data, current, total);
        },
        Qt::DirectConnection);
    connect(tasks_, &Pr::ProjectTaskManager::migrationStarted, this,
            &ProjectPresenter::migrationStarted, Qt::DirectConnection);
    connect(tasks_, &Pr::ProjectTaskManager::migrationFinished, this,
            &ProjectPresenter::on_migration_finished, Qt::DirectConnection);
    // No type filter at the connection: the slot itself returns early for anything but a removal.
    connect(tasks_, &Pr::ProjectTaskManager::taskRefused, this, &ProjectPresenter::on_task_refused,
            Qt::DirectConnection);
    connect(tasks_, &Pr::ProjectTaskManager::backupFailed, this,
            &ProjectPresenter::on_backup_failed, Qt::DirectConnection);

    // What the outcomes of the creator's operations announce is the presenter's to say.
    connect(results_.get(), &ProjectOperationResults::taskFinished, this,
            &ProjectPresenter::taskFinished, Qt::DirectConnection);
    connect(results_.get(), &ProjectOperationResults::taskCancelled, this,
            &ProjectPresenter::taskCancelled, Qt::DirectConnection);
    connect(results_.get(), &ProjectOperationResults::taskFailed, this,
            &ProjectPresenter::taskFailed, Qt::DirectConnection);
    connect(results_.get(), &ProjectOperationResults::crossOsOtherOsStale, this,
            &ProjectPresenter::crossOsOtherOsStale, Qt::DirectConnection);
    connect(results_.get(), &ProjectOperationResults::migrationProblemsFound, this,
            &ProjectPresenter::migrationProblemsFound, Qt::DirectConnection);
}

ProjectPresenter::~ProjectPresenter()
{
    selected_sdk_.reset();
}

// The model pointers behind these CONSTANT properties stay the same for the presenter's life; a
// change of state empties and refills the models in place. This model belongs to someone else, the
// other three to the presenter.
QAbstractItemModel* ProjectPresenter::projectModel() const
{
    return project_model_;
}

QAbstractItemModel* ProjectPresenter::sdkModel() const
{
    return sdk_model_.get();
}

QAbstractItemModel* ProjectPresenter::addonModel() const
{
    return addon_model_.get();
}

QAbstractItemModel* ProjectPresenter::assetModel() const
{
    return asset_model_.get();
}

// --- state and events ---------------------------------------------------------------------

void ProjectPresenter::on_state_changed()
{
    // Every state other than Ready empties the models, so no rows outlive the registry they were
    // read from.
    if (projects_->getState() == Pr::ProjectManager::State::Ready)
        fillModels();
    else
        clearModels();
}

// Rebuilds all four models from scratch: cards first, shown as whole, then the packages. The
// binaries checks are answered later in applyBinariesChecks.
void ProjectPresenter::fillModels()
{
    // Packages registered while nobody was signed in are part of the lists below: no row twice.
    clearModels();
    const auto projects = projects_->getProjects();
    // Without a project list the function stops after the clearing, so the package models stay
    // empty as well.
    SOFT_ASSERT(projects, return );
    // A card counts as whole until its check, which reads every binaries file, says otherwise:
    // those reads take long for many projects and are made on a worker.
    QStringList ids;
    for (const auto& [id, project] : *projects) {
        const QString folder = projects_->getProjectPath(id).value_or(QString());
        project_model_->addProject(id, project, folder, true);
        ids.append(id);
    }
    // The pending ids and the fill number are set before the checks are requested, because the
    // answer is judged by both. The lambda keeps its own number: if fill 1 answers after fill 2
    // has begun, 1 differs from 2 and the answer is dropped.
    binaries_pending_ = QSet<QString>(ids.begin(), ids.end());
    const quint64 fill = ++fill_count_;
    projects_->checkBinaries(ids)->then(this, [this, fill](const QHash<QString, bool>& present) {
        applyBinariesChecks(fill, present);
    });

    const QVector<Pr::Sdk> sdks = packages_->getSdks();
    sdk_model_->setSdks(sdks);
    // The cards need the SDK list as well as the dialog model, so both are set from the same
    // snapshot. The SDK slots below keep the two together in the same way.
    project_model_->setSdks(sdks);

    // A package whose dependencies cannot be read still gets its row, with an empty dependency
    // list.
    for (const Pr::Addon& addon : packages_->getAddons())
        addon_model_->add(addon, packages_->getAddonDependencies(addon.id).value_or(QStringList()));
    for (const Pr::Asset& asset : packages_->getAssets())
        asset_model_->add(asset, packages_->getAssetDependencies(asset.id).value_or(QStringList()));
}

void ProjectPresenter::clearModels()
{
    // Clearing does not raise the fill number, so an answer that arrives after a clear with no new
    // fill still matches it. The empty set is what makes applyBinariesChecks ignore every id in
    // that answer.
    binaries_pending_.clear();
    project_model_->clear();
    sdk_model_->clear();
    addon_model_->clear();
    asset_model_->clear();
}

bool ProjectPresenter::hasBinaries(const QString& project_id)
{
    // Taking the id out first makes this fresh result win: when the worker's answer for the same
    // project arrives, its id is no longer pending and is skipped.
    binaries_pending_.remove(project_id);
    // A project the registry cannot answer for counts as having no binaries.
    return projects_->hasBinaries(project_id).value_or(false);
}

// Applies one fill's answers to the cards that still wait for them. With A, B and C pending and B
// updated in the meantime, only A and C can still be changed by the answer.
void ProjectPresenter::applyBinariesChecks(quint64 fill, const QHash<QString, bool>& present)
{
    if (fill != fill_count_)
        return;
    for (auto it = present.cbegin(); it != present.cend(); ++it) {
        // Removed, checked again since, or turned into a task card meanwhile: nothing to say.
        if (!binaries_pending_.remove(it.key()) || !project_model_->getIndex(it.key()).isValid()
            || project_model_->isTask(it.key()))
            continue;
        // Only a negative answer is written, since the fill has already shown the card as whole.
        if (!it.value())
            project_model_->updateProjectIntegrity(it.key(), false);
    }
    // Ids the answer did not mention stop waiting too; this fill brings no second answer.
    binaries_pending_.clear();
}

// Turns the task card of a finished operation into a project card, or adds a new card when there
// is none to turn. Both ways end with a binaries check made at once, not on the worker as in a
// fill.
void ProjectPresenter::on_project_added(QString project_id)
{
    // An import or a creation without a task card adds the project's first card here.
    if (project_model_->getIndex(project_id).isValid() && project_model_->isTask(project_id)) {
        const auto project = projects_->get(project_id);
        SOFT_ASSERT(project.has_value(), return );
        const auto path = projects_->getProjectPath(project_id);
        SOFT_ASSERT(path.has_value(), return );
        project_model_->replaceTaskWithProject(project_id, *project, *path);
    } else {
        const auto project = projects_->get(project_id);
        if (!project)
            return;
        // Added as whole only for a moment: the integrity update below sets the real value before
        // the function returns.
        project_model_->addProject(project_id, *project,
                                   projects_->getProjectPath(project_id).value_or(QString()), true);
    }
    project_model_->updateProjectIntegrity(project_id, hasBinaries(project_id));
}

void ProjectPresenter::on_project_updated(QString project_id)
{
    const auto project = projects_->get(project_id);
    if (!project)
        return;
    // An update may have changed the files, so the binaries are checked again together with the
    // new data. This also voids a fill answer still on its way for the project.
    project_model_->updateProject(project_id, *project, hasBinaries(project_id));
}

void ProjectPresenter::on_project_removed(QString project_id)
{
    project_model_->erase(project_id);
}

void ProjectPresenter::on_sdk_added(QString sdk_id)
{
    const auto sdk = packages_->getSdk(sdk_id);
    // An id the provider cannot resolve leaves both the dialog model and the cards as they were.
    SOFT_ASSERT(sdk, return );
    sdk_model_->addSdk(*sdk);
    project_model_->setSdks(packages_->getSdks());
}

void ProjectPresenter::on_sdk_removed(QString sdk_id)
{
    sdk_model_->removeSdk(sdk_id);
    // The cards get the whole list again, not just the removed id, so the provider must already
    // have dropped the SDK when it emits the signal.
    project_model_->setSdks(packages_->getSdks());
}

void ProjectPresenter::on_addon_added(QString addon_id)
{
    const auto addon = packages_->getAddon(addon_id);
    SOFT_ASSERT(addon, return );
    addon_model_->add(*addon, packages_->getAddonDependencies(addon_id).value_or(QStringList()));
}

void ProjectPresenter::on_addon_removed(QString addon_id)
{
    addon_model_->remove(addon_id);
}

void ProjectPresenter::on_asset_added(QString asset_id)
{
    const auto asset = packages_->getAsset(asset_id);
    SOFT_ASSERT(asset, return );
    asset_model_->add(*asset, packages_->getAssetDependencies(asset_id).value_or(QStringList()));
}

void ProjectPresenter::on_asset_removed(QString asset_id)
{
    asset_model_->remove(asset_id);
}

// Reached for removals only. The card is already a task card when the removal cleans up after
// another operation on the same id; otherwise the project's own card is replaced.
void ProjectPresenter::on_task_started(QString project_id, Pr::ProjectTaskData data)
{
    if (project_model_->isTask(project_id))
        project_model_->replaceTaskWithTask(project_id, data.cancellable, Pr::TaskType::Remove);
    else
        project_model_->replaceProjectWithTask(project_id, data.cancellable, Pr::TaskType::Remove);
}

void ProjectPresenter::on_task_progress_changed(QString project_id, Pr::ProjectTaskData,
                                                uint current, uint total)
{
    // Progress is shown only for ids that were put into the set when the removal was requested or
    // a demo copy was handed over. Any other removal keeps its task card without moving progress.
    if (removing_ids_.contains(project_id))
        project_model_->taskProgressChanged(project_id, current, total);
}

// Finishes a removal: the card goes first, then the registry entry, and the signal comes last, so
// listeners no longer find the task card.
void ProjectPresenter::on_task_finished(QString project_id, Pr::ProjectTaskData data)
{
    removing_ids_.remove(project_id);
    if (project_model_->isTask(project_id))
        project_model_->erase(project_id);
    // A creation that never registered its project has nothing to forget.
    projects_->remove(project_id);
    emit taskFinished(project_id, data);
}

void ProjectPresenter::on_task_cancelled(QString project_id, Pr::ProjectTaskData data)
{
    project_model_->cancelTask(project_id);
    emit taskCancelled(project_id, data);
    SOFT_ASSERT(data.config.has_value(), return );
    tasks_->createRemoveProjectTask(project_id, data.config->name, data.config->path);
}

void ProjectPresenter::on_task_refused(QString project_id, Pr::ProjectTaskData data)
{
    // Refusals of what the creator handed over come back as its taskFailed.
    if (data.type != Pr::TaskType::Remove)
        return;
    // The refused removal will not report a finish, which is the other place where the id is taken
    // out, so it is dropped here.
    removing_ids_.remove(project_id);
    // The clean-up of a cancelled creation that will not run leaves no card behind; a registered
    // project keeps its card.
    if (project_model_->isTask(project_id) && !projects_->get(project_id))
        project_model_->erase(project_id);
    // A task without a name is reported by its id. The name is escaped below because the message
    // is rich text: a project called "a<b" would otherwise be read as markup.
    const QString name = data.name.isEmpty() ? project_id : data.name;
    messages_->showWarning(
        tr("Project Operation Failed"),
        tr("The operation on project <b>%1</b> could not be completed.").arg(name.toHtmlEscaped()));
}

void ProjectPresenter::on_backup_failed(QString project_id, Pr::ProjectTaskData data)
{
    results_->backupFailed(project_id, data);
}

void ProjectPresenter::on_migration_finished(QString project_id, Pr::MigrationReport report)
{
    results_->migrationFinished(project_id, report);
}

// --- operations through the creator -------------------------------------------------------

void ProjectPresenter::onCreationStarted(QString project_id, Pr::Config config, bool cancellable,
                                         Pr::TaskType type)
{
    // This and the next four slots hand the creator's signals to results_, which works on the
    // cards and emits the outcomes that the constructor connects to the presenter's own signals.
    results_->started(project_id, config, cancellable, type);
}

void ProjectPresenter::onCreationProgressChanged(QString project_id, int current, int total)
{
    results_->progressChanged(project_id, current, total);
}

void ProjectPresenter::onCreationFinished(QString project_id, Pr::ProjectTaskData data)
{
    results_->finished(project_id, data);
}

void ProjectPresenter::onCreationFailed(QString project_id)
{
    results_->failed(project_id);
}

void ProjectPresenter::onCreationCancelled(QString project_id, Pr::ProjectTaskData data)
{
    results_->cancelled(project_id, data);
}

// --- operations -----------------------------------------------------------------------------

bool ProjectPresenter::refuseWhileTask(const QString& project_id, const char* operation) const
{
    // The card is the only thing asked, so whatever puts up a task card also blocks the guarded
    // operations until the card changes back. The operation's name serves the debug line alone;
    // the user is not told.
    if (!project_model_->isTask(project_id))
        return false;
    qCDebug(lcQuillane) << "Refused" << operation << "of project" << project_id
                        << "while another operation runs for it";
    return true;
}

void ProjectPresenter::createNewProjectTask(Pr::Config config)
{
    // A new project has no card yet, so there is nothing to check for a running task.
    operations_->createNewProject(std::move(config));
}

void ProjectPresenter::createCopyDemoTask(Pr::Config config)
{
    // The clean-up of a cancelled copy shows its progress on the card.
    const QString id = operations_->copyDemo(std::move(config));
    // An empty id means the copy was not handed to the creator, so there will be no clean-up to
    // follow.
    if (!id.isEmpty())
        removing_ids_.insert(id);
}

void ProjectPresenter::createConfigureProjectTask(const QString& project_id, Pr::Config config,
                                                  bool migrate_content,
                                                  Pr::MigrationFlags migration_flags,
                                                  bool drop_cross_os)
{
    // Checked before the config is moved on, so a refused call leaves registry, cards and creator
    // untouched.
    if (refuseWhileTask(project_id, "configuration"))
        return;
    operations_->configure(project_id, std::move(config), migrate_content, migration_flags,
                           drop_cross_os);
}

void ProjectPresenter::createBackupProjectTask(const QString& project_id, Pr::Config config,
                                               bool migrate_content,
                                               Pr::MigrationFlags migration_flags,
                                               const QString& backup_path, bool drop_cross_os)
{
    if (refuseWhileTask(project_id, "backup"))
        return;
    operations_->backUpAndConfigure(project_id, std::move(config), migrate_content, migration_flags,
                                    backup_path, drop_cross_os);
}

void ProjectPresenter::createCrossOsUpgradeTask(const QString& project_id, Pr::Config config)
{
    if (refuseWhileTask(project_id, "cross-OS upgrade"))
        return;
    operations_->upgradeCrossOs(project_id, std::move(config));
}

void ProjectPresenter::createDropCrossOsTask(const QString& project_id)
{
    if (refuseWhileTask(project_id, "cross-OS removal"))
        return;
    operations_->dropCrossOs(project_id);
}

void ProjectPresenter::createRemoveProjectTask(const QString& project_id)
{
    if (refuseWhileTask(project_id, "removal"))
        return;
    // Both are read before the id is marked, so an unknown project leaves nothing behind in the
    // set.
    const auto folder = projects_->getProjectPath(project_id);
    const auto project = projects_->get(project_id);
    if (!folder || !project)
        return;
    // Marked before the task is created: task signals arrive through direct connections, so
    // progress could come during the call and would be ignored for an unmarked id.
    removing_ids_.insert(project_id);
    tasks_->createRemoveProjectTask(project_id, project->settings.name, *folder);
}

// Differs from the full removal in what the task receives: the whole project and the list of its
// registered files, instead of just its name and folder. Without that list no task is created.
void ProjectPresenter::createRemoveProjectExceptDataTask(const QString& project_id)
{
    if (refuseWhileTask(project_id, "removal"))
        return;
    const auto folder = projects_->getProjectPath(project_id);
    const auto project = projects_->get(project_id);
    auto files = projects_->getFiles(project_id);
    SOFT_ASSERT(files, return );
    if (!folder || !project)
        return;
    removing_ids_.insert(project_id);
    // The file list is moved into the task and must not be used here afterwards.
    tasks_->createRemoveProjectExceptDataTask(project_id, *folder, *project, std::move(*files));
}

// Requests one removal for each registered sample pack whose leading SDK is the given one;
// ordinary projects have an empty samplesPackId and are passed over.
void ProjectPresenter::removeSamplePacksForSdk(const QString& sdk_id)
{
    const auto projects = projects_->getProjects();
    SOFT_ASSERT(projects, return );
    for (const auto& [id, project] : *projects) {
        if (project.settings.samplesPackId.isEmpty() || project.leadingSdk().id != sdk_id)
            continue;
        // A busy pack is skipped without stopping the loop: of three packs with one in a task, the
        // other two are still removed.
        if (refuseWhileTask(id, "removal"))
            continue;
        const auto folder = projects_->getProjectPath(id);
        if (!folder)
            continue;
        removing_ids_.insert(id);
        tasks_->createRemoveProjectTask(id, project.settings.name, *folder);
    }
}

// Asks the creator first, since a waiting creation is not yet a task of the manager. A true answer
// means the creator has dealt with it, and the manager must not be asked as well.
void ProjectPresenter::cancelProjectTask(const QString& project_id)
{
    // A creation still waiting for its packages is the creator's; a running one the manager's.
    if (creator_->cancelWaiting(project_id))
        return;
    tasks_->cancelProjectTask(project_id);
}

void ProjectPresenter::renameProject(const QString& project_id, const QString& display_name)
{
    operations_->rename(project_id, display_name);
}

} // namespace App

/*
 * Runs file operations on projects, at most one at a time for each project id, and reports their
 * course by signals. A create method first refuses an id that is busy, then has a plan built, lets
 * start enter the task in tasks_ and lets startTask connect and run it. The table entry serves as
 * the lock: it stays until onFinished or onCancelled removes it and releases the task. The
 * ProjectTaskData made at the beginning is captured by the connections, so the task signals of one
 * operation carry the same description.
 */
#include "project/projecttaskmanager.h"

#include "base/softassert.h"
#include "project/core/logging.h"
#include "project/packageprovider.h"
#include "project/private/steps/foldertasks.h"
#include "project/private/steps/plans.h"
#include "utils/version/version.h"

namespace Pr {

ProjectTaskManager::ProjectTaskManager(Fs::IFileSystem* fs, PackageProvider* packages,
                                       QObject* parent)
    : QObject(parent)
    , fs_(fs)
    , packages_(packages)
{
}

// Tasks left in the table are children of the manager and go with it.
ProjectTaskManager::~ProjectTaskManager() = default;

void ProjectTaskManager::createNewProjectTask(Config config, const QString& path,
                                              std::optional<Demo> demo)
{
    // The id and the data are copied out first, because config is moved into the plan below.
    const QString id = config.id;
    const ProjectTaskData data { config.name, config, true, TaskType::Create, path };
    // Checked before planning: a plan already changes files (the project folder).
    if (refuseRunning(id, data))
        return;
    // The two flags say no migration, but timed, which makes onFinished write a log line about the
    // outcome.
    if (AsyncTask* task = start(id,
                                Private::makeNewProjectTask(std::move(config), path, packages_, fs_,
                                                            std::move(demo), screenSize_),
                                data, false, true))
        startTask(task, id, data);
}

void ProjectTaskManager::createConfigureProjectTask(Config config, const QString& path,
                                                    const Project& project, FileList fileList,
                                                    MigrationFlags flags, bool dropOtherOs)
{
    const QString id = config.id;
    const ProjectTaskData data { config.name, config, false, TaskType::Configure, QString() };
    // Checked before planning: the plan updates an existing IDE project at once, which the
    // running operation may be writing too.
    if (refuseRunning(id, data))
        return;
    // A second copy for emitMigrationStarted, which runs after config has been moved away.
    const Config asked = config;
    if (AsyncTask* task = start(id,
                                Private::makeConfigureProjectTask(
                                    std::move(config), path, project, std::move(fileList), flags,
                                    dropOtherOs, packages_, fs_, false, screenSize_),
                                data, true, true)) {
        // Announced only once the plan was accepted, and before the task runs: a task that ended
        // at once would otherwise send migrationFinished first.
        emitMigrationStarted(asked, project);
        startTask(task, id, data);
    }
}

void ProjectTaskManager::createCrossOsUpgradeTask(Config config, const QString& path,
                                                  const Project& project, FileList fileList)
{
    const QString id = config.id;
    const ProjectTaskData data { config.name, config, false, TaskType::CrossOsUpgrade, QString() };
    if (refuseRunning(id, data))
        return;
    // A migration but not timed: its report is sent at the end, no log line is written, and
    // migrationStarted is not emitted on this path.
    if (AsyncTask* task
        = start(id,
                Private::makeCrossOsUpgradeTask(std::move(config), path, project,
                                                std::move(fileList), packages_, fs_, screenSize_),
                data, true, false))
        startTask(task, id, data);
}

void ProjectTaskManager::createBackupProjectTask(const QString& project_id, const Config& config,
                                                 const QString& backupPath)
{
    // The lock is taken on project_id, not on config.id; config supplies the name and the folder
    // to copy.
    const ProjectTaskData data { config.name, config, false, TaskType::Backup, QString() };
    if (refuseRunning(project_id, data))
        return;
    if (AsyncTask* task
        = start(project_id, Private::makeBackupProjectTask(config.path, backupPath, fs_), data,
                false, false))
        startTask(task, project_id, data);
}

void ProjectTaskManager::createRemoveProjectExceptDataTask(const QString& project_id,
                                                           const QString& folder,
                                                           const Project& project,
                                                           FileList fileList)
{
    // A removal has no config. It must therefore stay untimed, since the logging in onFinished
    // asserts that there is one.
    const ProjectTaskData data { project.settings.name, std::nullopt, false, TaskType::Remove,
                                 QString() };
    if (refuseRunning(project_id, data))
        return;
    if (AsyncTask* task = start(
            project_id, Private::makeRemoveProjectExceptDataTask(folder, std::move(fileList), fs_),
            data, false, false))
        startTask(task, project_id, data);
}

void ProjectTaskManager::createRemoveProjectTask(const QString& project_id, const QString& name,
                                                 const QString& folder)
{
    // No config here either, so the same rule holds: start gets false for timed.
    const ProjectTaskData data { name, std::nullopt, false, TaskType::Remove, QString() };
    if (refuseRunning(project_id, data))
        return;
    if (AsyncTask* task
        = start(project_id, Private::makeRemoveProjectTask(folder, fs_), data, false, false))
        startTask(task, project_id, data);
}

// Only asks the task to stop. The entry stays until the task reports its end, and new operations
// on the project are refused until then. An id without a task is ignored.
void ProjectTaskManager::cancelProjectTask(const QString& project_id)
{
    const auto it = tasks_.constFind(project_id);
    if (it != tasks_.constEnd() && it->task)
        it->task->cancel();
}

// The kind of operation does not matter: a running backup also blocks a removal of the same
// project, while other projects are free. On true the refusal has been announced and the caller
// must stop.
bool ProjectTaskManager::refuseRunning(const QString& project_id, const ProjectTaskData& data)
{
    if (!tasks_.contains(project_id))
        return false;
    emit taskRefused(project_id, data);
    return true;
}

// Enters the task in the table but does not run it; that is left to startTask, so the caller can
// emit signals in between. Callers must have passed refuseRunning, as insert would replace an
// existing entry.
AsyncTask* ProjectTaskManager::start(const QString& project_id, std::unique_ptr<AsyncTask> task,
                                     const ProjectTaskData& data, bool migration, bool timed)
{
    // A plan that could not be made is announced just like a busy project.
    if (!task) {
        emit taskRefused(project_id, data);
        return nullptr;
    }
    Entry entry;
    // Ownership passes from the unique_ptr to the manager as QObject parent; from here on the task
    // is freed by deleteLater or together with the manager.
    entry.task = task.release();
    entry.task->setParent(this);
    // Points to the same object as entry.task, or is null when the plan is not a MigrationTask, in
    // which case no report is sent.
    if (migration)
        entry.migration = qobject_cast<MigrationTask*>(entry.task);
    // An unstarted timer stays invalid, and onFinished takes that as the sign of an untimed task.
    if (timed)
        entry.timer.start();
    tasks_.insert(project_id, entry);
    return entry.task;
}

void ProjectTaskManager::startTask(AsyncTask* task, const QString& project_id,
                                   const ProjectTaskData& data)
{
    connect(task, &AsyncTask::finished, this,
            [this, project_id, data] { onFinished(project_id, data); });
    connect(task, &AsyncTask::cancelled, this,
            [this, project_id, data] { onCancelled(project_id, data); });
    connect(
        task, &AsyncTask::progressChanged, task,
        [this, project_id, data] { onProgress(project_id, data); }, Qt::DirectConnection);
    // The connections are made and the start is announced before run, so even a task that ends
    // inside run is noticed, and its end comes after taskStarted.
    emit taskStarted(project_id, data);
    task->run();
}

void ProjectTaskManager::onFinished(const QString& project_id, const ProjectTaskData& data)
{
    // No entry means the operation was already closed, so a second end signal does nothing.
    const auto it = tasks_.constFind(project_id);
    if (it == tasks_.constEnd())
        return;
    // Entry, write error and failed steps are copied now, because the table entry is removed
    // before most of the signals go out.
    const Entry entry = *it;
    const std::optional<Fs::Error> writeError = entry.task->writeError();
    const QStringList failedSteps = entry.task->failedSteps();
    const auto logFinish = [&] {
        // The return leaves only this lambda; the clean-up and the signals below still happen.
        SOFT_ASSERT(data.config, return );
        const bool creation = data.type == TaskType::Create;
        // A write error takes precedence over failed steps. With three failed steps and no write
        // error the log says that 3 steps failed and names the first; with a write error it gives
        // that error's message alone.
        if (!writeError && !failedSteps.isEmpty()) {
            qCCritical(lcProject).noquote()
                << QStringLiteral("Project could not be %1, name: %2, path: %3: %4 of its steps "
                                  "failed, the first: %5")
                       .arg(creation ? QStringLiteral("created") : QStringLiteral("reconfigured"),
                            data.name, data.config->path, QString::number(failedSteps.size()),
                            failedSteps.first());
            return;
        }
        if (writeError) {
            qCCritical(lcProject).noquote()
                << QStringLiteral("Project could not be %1, name: %2, path: %3: %4")
                       .arg(creation ? QStringLiteral("created") : QStringLiteral("reconfigured"),
                            data.name, data.config->path, Fs::errorMessage(*writeError));
            return;
        }
        qCInfo(lcProject).noquote()
            << QStringLiteral("Project is %1, name: %2, path: %3, took %4 ms")
                   .arg(creation ? QStringLiteral("created") : QStringLiteral("reconfigured"),
                        data.name, data.config->path, QString::number(entry.timer.elapsed()));
    };
    if (entry.timer.isValid())
        logFinish();
    // Sent while the entry is still in the table, so a slot that asks for another operation on
    // this project is refused. The report goes out after failures too.
    if (entry.migration)
        emit migrationFinished(project_id, entry.migration->report());
    // A copy that stopped early also arrives here as finished, and only isComplete tells the
    // difference. It has to be asked while the task is alive.
    const auto* backup = qobject_cast<Private::CopyDirAsyncTask*>(entry.task);
    const bool backupStopped = data.type == TaskType::Backup && backup && !backup->isComplete();
    // Removed before the remaining signals, so their slots may start the next operation on this
    // project.
    tasks_.remove(project_id);
    // Released after its own signal has been delivered.
    entry.task->deleteLater();
    if (backupStopped)
        emit backupFailed(project_id, data);
    // At most one of these two is sent, the write error first. taskFinished follows in either
    // case, so it marks the end of the operation and not its success.
    if (writeError)
        emit writeFailed(project_id, data, *writeError);
    else if (!failedSteps.isEmpty())
        emit stepsFailed(project_id, data, failedSteps);
    emit taskFinished(project_id, data);
}

void ProjectTaskManager::onCancelled(const QString& project_id, const ProjectTaskData& data)
{
    const auto it = tasks_.constFind(project_id);
    if (it == tasks_.constEnd())
        return;
    // Taken out before the removal, which makes the iterator invalid. Deletion is deferred because
    // the task may still be emitting the signal that led here. A cancelled migration sends no
    // report.
    AsyncTask* task = it->task;
    tasks_.remove(project_id);
    task->deleteLater();
    emit taskCancelled(project_id, data);
}

void ProjectTaskManager::onProgress(const QString& project_id, const ProjectTaskData& data)
{
    const auto it = tasks_.constFind(project_id);
    if (it == tasks_.constEnd() || !it->task)
        return;
    emit taskProgressChanged(project_id, data, it->task->progress(), it->task->total());
}

void ProjectTaskManager::emitMigrationStarted(const Config& config, const Project& project)
{
    // A manager without a package provider is treated as if the SDK were not found.
    const auto find_result = packages_
        ? packages_->getSdk(QString::fromUtf8(config.sdkId))
        : tl::expected<Sdk, Error>(tl::unexpected(Error::SdkNotFound));
    // An unknown target SDK only drops the announcement; the caller goes on to start the task.
    SOFT_ASSERT(find_result, return );
    const Sdk from = project.hostSdk();
    const std::optional<int> order
        = Utils::compareVersions(find_result->version, from.version, true);
    // Sent for a move in either direction: from 2.1 to 2.2 and from 2.2 to 2.1, but not from 2.2
    // to 2.2. When the comparison gives no value, nothing is sent.
    if (order && *order != 0)
        emit migrationStarted(config, from.id);
}

} // namespace Pr

/*
 * Presents package tasks and project operations as uniform queue entries. Two source adapters
 * listen to the package service and to the project task manager, create an entry when work starts,
 * announce it, and drop it when the work ends. Entries mirror progress and state towards the
 * views; a stop request travels back as cancelClicked, which the source adapter turns into a
 * cancel call on its service or manager. The source adapters own their entries and delete ended
 * ones through the event loop.
 */
#include "QueueAdapters.h"

#include "base/softassert.h"
#include "package/packageservice.h"

#include <QByteArray>

#include <algorithm>
#include <utility>

namespace App {

// ---- package entries ---------------------------------------------------------------------------

PackageTaskAdapter::PackageTaskAdapter(Pk::Task* task, QObject* parent)
    : ITaskAdapter(parent)
    , task_(task)
    , name_(task->name())
    , type_(task->type())
    , taskState_(task->state())
{
    // The raw task pointer in the lambda is sound because the connection ends with the task, its
    // sender, and also with this entry.
    connect(task, &Pk::Task::progressChanged, this,
            [this, task] { setProgress(task->current(), task->total()); });
    connect(task, &Pk::Task::stateChanged, this, &PackageTaskAdapter::onTaskStateChanged);

    // The task may already be under way when the entry is made, so its present values are copied
    // once; later changes arrive through the signals.
    setProgress(task->current(), task->total());
    setState(mappedState(task->state()));
    setError(task->noSpace() ? NoDiskSpace : None);
    setErrorText(task->errorText());
    setDiskSpaceUsage(qint64(task->diskSpaceUsage()));
}

PackageTaskAdapter::~PackageTaskAdapter() = default;

void PackageTaskAdapter::onTaskStateChanged()
{
    // Only reached while the task lives: its signals go with it.
    taskState_ = task_->state();
    // This announces the state before the error and its text are updated, so a receiver of
    // stateChanged still reads the earlier ones; errorChanged follows if they differ.
    setState(mappedState(taskState_));
    // The flag and the reason are set and cleared together with a change of state.
    setError(task_->noSpace() ? NoDiskSpace : None);
    setErrorText(task_->errorText());
}

int PackageTaskAdapter::mappedState(Pk::Task::State state)
{
    // The numbers are what state() hands to the views, so they must stay stable even if the task's
    // enum is reordered. Interrupted and Paused share 2.
    switch (state) {
    case Pk::Task::Queued:
        return 0;
    case Pk::Task::Running:
        return 1;
    case Pk::Task::Interrupted:
    case Pk::Task::Paused:
        return 2;
    case Pk::Task::Cancelled:
        return 3;
    case Pk::Task::Finished:
        return 4;
    case Pk::Task::Failed:
        return 5;
    case Pk::Task::Suspended:
        return 6;
    }
    // Reached just for a value outside the enum, which then shows as queued. With no default label
    // above, a compiler can warn about a forgotten enumerator.
    return 0;
}

ITaskAdapter::Actions PackageTaskAdapter::actionsFor(Pk::Task::Type type, Pk::Task::State state)
{
    // The two sets differ in one flag: held is Resume and Stop, 2 + 4 = 6, and running is Pause
    // and Stop, 1 + 4 = 5.
    const Actions held = Actions(Resume) | Stop;
    const Actions running = Actions(Pause) | Stop;
    switch (type) {
    case Pk::Task::Download:
        switch (state) {
        case Pk::Task::Queued:
        case Pk::Task::Interrupted:
        case Pk::Task::Paused:
        case Pk::Task::Suspended:
            return held;
        case Pk::Task::Running:
            return running;
        default:
            return {};
        }
    case Pk::Task::Unzip:
        // Unlike a download, an unpacking task that is queued or interrupted offers no action at
        // all.
        switch (state) {
        case Pk::Task::Running:
            return running;
        case Pk::Task::Paused:
        case Pk::Task::Suspended:
            return held;
        default:
            return {};
        }
    default:
        return {};
    }
}

QString PackageTaskAdapter::name() const
{
    // Copied at construction, so the name stays available after the task has gone.
    return name_;
}

ITaskAdapter::Category PackageTaskAdapter::category() const
{
    switch (type_) {
    case Pk::Task::Download:
        return Download;
    case Pk::Task::Unzip:
        return Install;
    // The service adapter lets in just downloads, unzips and uninstalls, so for its entries this
    // branch means an uninstall.
    default:
        return Uninstall;
    }
}

ITaskAdapter::Actions PackageTaskAdapter::actions() const
{
    // A living task is asked directly; once task_ is null, the last state recorded by
    // onTaskStateChanged stands in.
    return actionsFor(type_, task_ ? task_->state() : taskState_);
}

void PackageTaskAdapter::pause()
{
    // An entry can outlast its task, in which case the request is dropped.
    if (task_)
        task_->pause();
}

void PackageTaskAdapter::resume()
{
    if (task_)
        task_->resume();
}

void PackageTaskAdapter::stop()
{
    // The entry doesn't cancel by itself, as it doesn't know the service. Whoever created it
    // connects this signal to the actual cancel call.
    emit cancelClicked();
}

// ---- project entries ---------------------------------------------------------------------------

namespace {

ITaskAdapter::Category projectCategory(Pr::TaskType type)
{
    switch (type) {
    case Pr::TaskType::Create:
        return ITaskAdapter::CreateProject;
    case Pr::TaskType::Remove:
        return ITaskAdapter::RemoveProject;
    // Any operation other than creating or removing counts as configuring. Backup would land here
    // too, but the queue adapter filters it out before making an entry.
    default:
        return ITaskAdapter::ConfigureProject;
    }
}

} // namespace

ProjectTaskAdapter::ProjectTaskAdapter(QString name, Pr::TaskType type, QObject* parent)
    : ITaskAdapter(parent)
    , name_(std::move(name))
    , category_(projectCategory(type))
{
}

ProjectTaskAdapter::~ProjectTaskAdapter() = default;

ITaskAdapter::Actions ProjectTaskAdapter::actions() const
{
    // Only a creation can be stopped.
    return category_ == CreateProject ? Actions(Stop) : Actions();
}

void ProjectTaskAdapter::stop()
{
    emit cancelClicked();
}

// ---- package services --------------------------------------------------------------------------

PkServiceAdapter::PkServiceAdapter(Pk::PackageService* service, QObject* parent)
    : IQueueAdapter(parent)
    , service_(service)
{
    connect(service, &Pk::PackageService::enqueued, this, &PkServiceAdapter::onEnqueued);
    connect(service, &Pk::PackageService::dequeued, this, &PkServiceAdapter::onDequeued);
}

PkServiceAdapter::~PkServiceAdapter()
{
    // The list is emptied before the entries are deleted, so code reached during deletion finds no
    // dangling pointers. Dequeued entries still waiting for deleteLater are children of this
    // object and go with the QObject base.
    qDeleteAll(std::exchange(tasks_, {}));
}

void PkServiceAdapter::onEnqueued(Pk::Task* task)
{
    const Pk::Task::Type type = task->type();
    // Upgrades only wait for their install, which shows on its own.
    if (type != Pk::Task::Download && type != Pk::Task::Unzip && type != Pk::Task::Uninstall)
        return;
    auto* entry = new PackageTaskAdapter(task, this);
    // Service pointer and id are copied into the lambda, so a late click doesn't touch the task,
    // which may be gone by then.
    Pk::PackageService* service = service_;
    const QByteArray id = task->id();
    connect(entry, &PackageTaskAdapter::cancelClicked, this,
            [service, id] { service->cancel(id); });
    // Listed before it is announced, so a dequeue triggered by a receiver already finds the entry.
    tasks_.append(entry);
    emit enqueued(entry);
}

void PkServiceAdapter::onDequeued(const Pk::Task* task)
{
    // The entry is found by comparing addresses; the task itself is not read.
    const auto it
        = std::find_if(tasks_.begin(), tasks_.end(),
                       [task](const PackageTaskAdapter* entry) { return entry->task() == task; });
    // Normal for a task of a kind that onEnqueued skipped.
    if (it == tasks_.end())
        return;
    // Saved first, because erasing invalidates the iterator.
    PackageTaskAdapter* entry = *it;
    tasks_.erase(it);
    // The receivers still see a live entry; it goes once control is back in the event loop.
    entry->deleteLater();
    emit dequeued(entry);
}

// ---- project operations ------------------------------------------------------------------------

ProjectTaskQueueAdapter::ProjectTaskQueueAdapter(Pr::ProjectTaskManager* manager, QObject* parent)
    : IQueueAdapter(parent)
    , manager_(manager)
{
    connect(manager, &Pr::ProjectTaskManager::taskStarted, this,
            &ProjectTaskQueueAdapter::onTaskStarted);
    connect(manager, &Pr::ProjectTaskManager::taskFinished, this,
            &ProjectTaskQueueAdapter::onTaskFinished);
    // A cancelled operation leaves the queue the same way as a finished one, hence the shared
    // slot.
    connect(manager, &Pr::ProjectTaskManager::taskCancelled, this,
            &ProjectTaskQueueAdapter::onTaskFinished);
    connect(manager, &Pr::ProjectTaskManager::taskProgressChanged, this,
            &ProjectTaskQueueAdapter::onTaskProgressChanged);
}

ProjectTaskQueueAdapter::~ProjectTaskQueueAdapter()
{
    std::map<QString, ProjectTaskAdapter*> entries = std::exchange(id2task_, {});
    for (const auto& entry : entries)
        delete entry.second;
}

ProjectTaskAdapter* ProjectTaskQueueAdapter::entry(const QString& project_id) const
{
    // Gives null for an id without a running entry. The adapter keeps ownership of what it
    // returns.
    const auto it = id2task_.find(project_id);
    return it != id2task_.end() ? it->second : nullptr;
}

void ProjectTaskQueueAdapter::onTaskStarted(QString project_id, Pr::ProjectTaskData data)
{
    // Backup copies run inside other operations and are not shown.
    if (data.type == Pr::TaskType::Backup)
        return;
    // There is at most one entry per project; a second start under the same id keeps the first
    // entry and announces nothing.
    if (id2task_.count(project_id))
        return;
    auto* entry = new ProjectTaskAdapter(data.name, data.type, this);
    Pr::ProjectTaskManager* manager = manager_;
    // The click just asks the manager to cancel. The entry stays until the manager reports the end
    // through its own signal.
    connect(entry, &ProjectTaskAdapter::cancelClicked, this,
            [manager, project_id] { manager->cancelProjectTask(project_id); });
    id2task_.emplace(project_id, entry);
    emit enqueued(entry);
}

void ProjectTaskQueueAdapter::onTaskFinished(QString project_id, Pr::ProjectTaskData data)
{
    if (data.type == Pr::TaskType::Backup)
        return;
    const auto it = id2task_.find(project_id);
    if (it == id2task_.end())
        return;
    ProjectTaskAdapter* entry = it->second;
    // Removed before the announcement, so a receiver that looks up the id gets null and a new
    // operation on the project can add its own entry. Deletion is requested after the signal and
    // happens later, so receivers can still read the entry.
    id2task_.erase(it);
    emit dequeued(entry);
    entry->deleteLater();
}

void ProjectTaskQueueAdapter::onTaskProgressChanged(QString project_id, Pr::ProjectTaskData data,
                                                    uint current, uint total)
{
    // Has to come before the lookup: a backup has no entry of its own, so its progress would trip
    // the assertion or overwrite that of another operation on the same project.
    if (data.type == Pr::TaskType::Backup)
        return;
    const auto it = id2task_.find(project_id);
    // Progress is expected only between start and end, so a missing entry is asserted here, while
    // onTaskFinished passes over it quietly. The return keeps the end iterator from being
    // dereferenced.
    SOFT_ASSERT(it != id2task_.end(), return );
    // Both uint values widen to qint64 without loss.
    it->second->setProgress(current, total);
}

} // namespace App

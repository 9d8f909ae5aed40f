/*
 * Runs project creations, configurations and cross-OS upgrades, one at a time per project. An
 * accepted request becomes an Entry in entries_, keyed by project id; start then runs its pipeline
 * for the packages, and runProjectTask hands the entry to the task manager, whose signals come
 * back here by project id. Along the way the SDK and template are blocked by signal, and end
 * removes the entry and asks for the unblocks. Pipelines and the task manager can answer inside
 * the call that starts them, so that call comes last and handlers look the entry up again by id.
 */
#include "ProjectCreator.h"
#include "ProjectCreatorEntry.h"

#include "app/template/ParallelPipeline.h"
#include "app/template/Pipeline.h"
#include "app/template/PipelineFactory.h"
#include "base/softassert.h"
#include "fs/paths.h"
#include "logging.h"

#include <algorithm>
#include <vector>

namespace App {

namespace {

// Pipelines are released outside their own signal handlers: the emitting code still runs.
void release(std::unique_ptr<Private::Pipeline> pipeline, QObject* receiver)
{
    // Empty for an entry that needed no pipeline, and for one whose pipeline cancelWaiting has
    // already let go.
    if (!pipeline)
        return;
    // Cut first because the object lives on until the event loop deletes it, and a signal sent in
    // between would still reach the receiver.
    pipeline->disconnect(receiver);
    pipeline.release()->deleteLater();
}

} // namespace

ProjectCreator::ProjectCreator(Pr::ProjectTaskManager* task_manager,
                               Private::PipelineFactory* factory, QObject* parent)
    : QObject(parent)
    , taskManager_(task_manager)
    , factory_(factory)
{
    connect(taskManager_, &Pr::ProjectTaskManager::taskFinished, this,
            &ProjectCreator::onTaskFinished);
    connect(taskManager_, &Pr::ProjectTaskManager::taskCancelled, this,
            &ProjectCreator::onTaskCancelled);
    connect(taskManager_, &Pr::ProjectTaskManager::taskProgressChanged, this,
            [this](const QString& id, const Pr::ProjectTaskData&, uint current, uint total) {
                onTaskProgress(id, current, total);
            });
    connect(taskManager_, &Pr::ProjectTaskManager::taskRefused, this,
            &ProjectCreator::onTaskRefused);
    connect(taskManager_, &Pr::ProjectTaskManager::backupFailed, this,
            [this](const QString& id) { onBackupFailed(id); });
    connect(taskManager_, &Pr::ProjectTaskManager::writeFailed, this,
            &ProjectCreator::onWriteFailed);
    connect(taskManager_, &Pr::ProjectTaskManager::stepsFailed, this,
            &ProjectCreator::onStepsFailed);
}

ProjectCreator::~ProjectCreator()
{
    // Not inside a pipeline handler here, so the pipelines go at once.
    for (const std::shared_ptr<Entry>& entry : std::as_const(entries_)) {
        // Without this, a signal sent while the pipeline is being destroyed would run a handler on
        // a creator that is itself going away. No unblocks are requested on this path.
        if (entry->pipeline)
            entry->pipeline->disconnect(this);
    }
    entries_.clear();
}

ProjectCreator::Entry* ProjectCreator::entry(const QString& project_id) const
{
    const auto it = entries_.constFind(project_id);
    return it == entries_.constEnd() ? nullptr : it->get();
}

void ProjectCreator::create(CreateRequest request)
{
    const QString id = request.config.id;
    // A second request for the same id is dropped without a signal, and the one in work stays as
    // it is.
    if (isBeingCreated(id)) {
        qCDebug(lcQuillane) << "Project" << id << "is already being worked on; request dropped";
        return;
    }
    std::vector<std::unique_ptr<Private::Pipeline>> pipelines;
    pipelines.push_back(sdkPipeline(id, request.config.sdkId));
    if (!request.config.templateId.isEmpty())
        pipelines.push_back(templatePipeline(id, request.config.templateId,
                                             request.config.templateInstallationPath));

    auto entry = std::make_unique<Entry>();
    // Copied, not moved: taskStarted below still sends request.config.
    entry->config = request.config;
    entry->projectFilePath = std::move(request.projectFilePath);
    entry->demo = std::move(request.demo);
    entry->pipeline = std::make_unique<Private::ParallelPipeline>(std::move(pipelines));
    entry->kind = Create;
    // The entry has to be in the map before taskStarted and start: receivers may ask for it by id,
    // and the pipeline handlers find it that way.
    insert(id, std::move(entry));

    emit taskStarted(id, request.config, true, Pr::TaskType::Create);
    start(id);
}

void ProjectCreator::configure(ConfigureRequest request)
{
    const QString id = request.config.id;
    if (isBeingCreated(id)) {
        qCDebug(lcQuillane) << "Project" << id << "is already being worked on; request dropped";
        return;
    }
    auto entry = std::make_unique<Entry>();
    // No SDK pipeline here, unlike in create. Without a template the pipeline stays null and start
    // goes straight to the project task.
    if (!request.config.templateId.isEmpty())
        entry->pipeline = templatePipeline(id, request.config.templateId,
                                           request.config.templateInstallationPath);
    entry->config = request.config;
    entry->projectFilePath = std::move(request.projectFilePath);
    entry->project = std::move(request.project);
    entry->files = std::move(request.files);
    entry->migrationFlags = request.migrationFlags;
    entry->dropCrossOs = request.dropCrossOs;
    entry->backupPath = request.backupPath;
    entry->kind = Configure;
    // Still valid after the insert, because the map holds a pointer to the entry and the entry
    // itself does not move.
    Entry& inserted = *entry;
    insert(id, std::move(entry));

    // There is no SDK pipeline whose finish would block the SDK, so it is blocked at once, ahead
    // of a backup as well.
    blockSdk(inserted);
    if (request.backupPath) {
        // While the backup runs, the pipeline waits unstarted, as start is not called on this
        // path.
        inserted.state = BackingUp;
        emit taskStarted(id, request.config, false, Pr::TaskType::Backup);
        // The last step: a refusal arrives inside this call and ends the entry.
        taskManager_->createBackupProjectTask(id, request.config, *request.backupPath);
        return;
    }
    emit taskStarted(id, request.config, false, Pr::TaskType::Configure);
    start(id);
}

void ProjectCreator::upgradeCrossOs(CrossOsRequest request)
{
    const QString id = request.config.id;
    if (isBeingCreated(id)) {
        qCDebug(lcQuillane) << "Project" << id << "is already being worked on; request dropped";
        return;
    }
    // The project's own template replaces the one in the request; it must be read before
    // request.project is moved into the entry.
    request.config.templateId = request.project.settings.templateId;

    std::vector<std::unique_ptr<Private::Pipeline>> pipelines;
    pipelines.push_back(sdkPipeline(id, request.config.sdkId));
    if (!request.config.templateId.isEmpty())
        pipelines.push_back(templatePipeline(id, request.config.templateId, QString()));

    auto entry = std::make_unique<Entry>();
    entry->config = request.config;
    entry->projectFilePath = std::move(request.projectFilePath);
    entry->project = std::move(request.project);
    entry->files = std::move(request.files);
    entry->pipeline = std::make_unique<Private::ParallelPipeline>(std::move(pipelines));
    entry->kind = CrossOs;
    insert(id, std::move(entry));

    emit taskStarted(id, request.config, false, Pr::TaskType::CrossOsUpgrade);
    start(id);
}

bool ProjectCreator::isBeingCreated(const QString& project_id) const
{
    return entries_.contains(project_id);
}

// Compares the whole folder, name included, whatever the kind of the entry: for "Demo" in "/work"
// an entry matches when its config has that name and the path "/work/Demo".
bool ProjectCreator::isBeingCreated(const QString& name, const QString& location) const
{
    const QString folder = Fs::join(location, name);
    return std::any_of(entries_.cbegin(), entries_.cend(), [&](const std::shared_ptr<Entry>& e) {
        return e->config.name == name && e->config.path == folder;
    });
}

std::optional<QString> ProjectCreator::backupPath(const QString& project_id) const
{
    if (const Entry* e = entry(project_id))
        return e->backupPath;
    return std::nullopt;
}

std::optional<ProjectCreator::WriteFailure>
ProjectCreator::writeFailure(const QString& project_id) const
{
    if (const Entry* e = entry(project_id))
        return e->writeFailure;
    return std::nullopt;
}

std::optional<ProjectCreator::StepFailure>
ProjectCreator::stepFailure(const QString& project_id) const
{
    if (const Entry* e = entry(project_id))
        return e->stepFailure;
    return std::nullopt;
}

QString ProjectCreator::packageFailure(const QString& project_id) const
{
    if (const Entry* e = entry(project_id))
        return e->packageFailure;
    return {};
}

std::optional<Pr::Config> ProjectCreator::config(const QString& project_id) const
{
    if (const Entry* e = entry(project_id))
        return e->config;
    return std::nullopt;
}

bool ProjectCreator::cancelWaiting(const QString& project_id)
{
    Entry* e = entry(project_id);
    // Once the creation has left the package stage, or for the other two kinds, nothing is
    // cancelled here and false is returned.
    if (!e || e->kind != Create || e->state != WaitingForPackages)
        return false;
    Pr::ProjectTaskData data;
    data.name = e->config.displayName.isEmpty() ? e->config.name : e->config.displayName;
    data.config = e->config;
    data.cancellable = true;
    data.type = Pr::TaskType::Create;
    data.path = e->projectFilePath;
    // The pipeline is let go first: nothing it still reports reaches the cancelled entry.
    release(std::move(e->pipeline), this);
    emit taskCancelled(project_id, data);
    // After the signal, so that receivers can still ask for the project's config; end then also
    // requests the unblocks.
    end(project_id);
    return true;
}

QList<ProjectCreator::CreateRequest> ProjectCreator::pendingCreateRequests() const
{
    QList<CreateRequest> requests;
    // The state is not looked at, so creations already running are listed too.
    for (const std::shared_ptr<Entry>& e : entries_) {
        if (e->kind == Create)
            requests.append({ e->config, e->projectFilePath, e->demo });
    }
    return requests;
}

QList<ProjectCreator::ConfigureRequest> ProjectCreator::pendingConfigureRequests() const
{
    QList<ConfigureRequest> requests;
    for (const std::shared_ptr<Entry>& e : entries_) {
        if (e->kind != Configure)
            continue;
        // files stays empty: runProjectTask may have moved the list away already, and
        // resolvePendingRequests reads it again from the project.
        ConfigureRequest request;
        request.config = e->config;
        request.projectFilePath = e->projectFilePath;
        request.project = e->project;
        request.migrationFlags = e->migrationFlags;
        request.dropCrossOs = e->dropCrossOs;
        request.backupPath = e->backupPath;
        requests.append(std::move(request));
    }
    return requests;
}

QList<ProjectCreator::CrossOsRequest> ProjectCreator::pendingCrossOsRequests() const
{
    QList<CrossOsRequest> requests;
    for (const std::shared_ptr<Entry>& e : entries_) {
        if (e->kind == CrossOs)
            requests.append({ e->config, e->projectFilePath, e->project, {} });
    }
    return requests;
}

void ProjectCreator::sdkPresenterConnected()
{
    // The count serves as the presenter's number. Deletion clears the flag but not the count, so
    // the next presenter gets a different number.
    ++sdkPresenter_;
    sdkPresenterAlive_ = true;
}

void ProjectCreator::sdkPresenterDeleted()
{
    sdkPresenterAlive_ = false;
}

std::unique_ptr<Private::Pipeline> ProjectCreator::sdkPipeline(const QString& project_id,
                                                               const QByteArray& sdk_id)
{
    std::unique_ptr<Private::Pipeline> pipeline = factory_->createSdkPipeline(sdk_id);
    // Connected before anything else: the package is blocked as soon as it is installed.
    connect(pipeline.get(), &Private::Pipeline::finished, this, [this, project_id] {
        // Looked up when the signal arrives, as the pipeline is created before the entry exists.
        Entry* e = entry(project_id);
        SOFT_ASSERT(e, return );
        blockSdk(*e);
    });
    return pipeline;
}

std::unique_ptr<Private::Pipeline>
ProjectCreator::templatePipeline(const QString& project_id, const QByteArray& template_id,
                                 const QString& installation_path)
{
    std::unique_ptr<Private::Pipeline> pipeline
        = factory_->createTemplatePipeline(template_id, installation_path);
    // Connected here, ahead of the handlers that start adds. When this pipeline is the entry's
    // own, as in configure, slots run in connection order, so the template is blocked before
    // onPipelineFinished runs.
    connect(pipeline.get(), &Private::Pipeline::finished, this, [this, project_id, template_id] {
        Entry* e = entry(project_id);
        SOFT_ASSERT(e, return );
        if (e->templateBlocked)
            return;
        e->templateBlocked = true;
        emit requestBlockTemplate(template_id);
    });
    return pipeline;
}

void ProjectCreator::insert(const QString& project_id, std::unique_ptr<Entry> entry)
{
    entries_.insert(project_id, std::shared_ptr<Entry>(std::move(entry)));
    emit pendingChanged();
}

void ProjectCreator::blockSdk(Entry& entry)
{
    if (entry.sdkBlocked)
        return;
    // Set before the signal, so a receiver that leads back here does not cause a second request.
    entry.sdkBlocked = true;
    // 0 stands for a block made while no presenter was alive; end then requests no unblock.
    entry.sdkBlockedAt = sdkPresenterAlive_ ? sdkPresenter_ : 0;
    emit requestBlockSdk(entry.config.sdkId);
}

void ProjectCreator::start(const QString& project_id)
{
    Entry* e = entry(project_id);
    SOFT_ASSERT(e, return );
    // Nothing to wait for: the package share of the progress is zero and the project task is
    // created at once.
    if (!e->pipeline) {
        e->pipelineCurrent = 0;
        e->pipelineTotal = 0;
        runProjectTask(project_id);
        return;
    }
    e->state = WaitingForPackages;
    Private::Pipeline* pipeline = e->pipeline.get();
    connect(pipeline, &Private::Pipeline::progressChanged, this,
            [this, project_id](uint current, uint total) {
                onPipelineProgress(project_id, current, total);
            });
    connect(pipeline, &Private::Pipeline::finished, this,
            [this, project_id] { onPipelineFinished(project_id); });
    connect(pipeline, &Private::Pipeline::failed, this,
            [this, project_id] { onPipelineFailed(project_id); });
    // The pipeline may finish or fail inside run: nothing may touch the entry after it.
    pipeline->run();
}

void ProjectCreator::runProjectTask(const QString& project_id)
{
    Entry* e = entry(project_id);
    SOFT_ASSERT(e, return );
    e->state = Running;
    // Each call is the last step: a refusal arrives inside it and ends the entry.
    switch (e->kind) {
    case Create:
        taskManager_->createNewProjectTask(e->config, e->projectFilePath, e->demo);
        break;
    case Configure:
        // The file list is moved out of the entry here and for the cross-OS upgrade, so the task
        // can be created from an entry just once.
        taskManager_->createConfigureProjectTask(
            e->config, e->projectFilePath, e->project, std::move(e->files),
            Pr::MigrationFlags(e->migrationFlags), e->dropCrossOs);
        break;
    case CrossOs:
        taskManager_->createCrossOsUpgradeTask(e->config, e->projectFilePath, e->project,
                                               std::move(e->files));
        break;
    default:
        SOFT_ASSERT(false, break);
    }
}

void ProjectCreator::end(const QString& project_id)
{
    const auto it = entries_.find(project_id);
    if (it == entries_.end())
        return;
    // Out of the map first: a receiver of the unblocks may ask about the project again.
    const std::shared_ptr<Entry> e = *it;
    entries_.erase(it);
    emit pendingChanged();
    release(std::move(e->pipeline), this);
    // An unblock is requested just while the presenter that took the block is alive: an SDK
    // blocked under presenter 1 gets none once presenter 2 has connected, because 1 differs from
    // 2.
    if (e->sdkBlocked && e->sdkBlockedAt != 0 && sdkPresenterAlive_
        && e->sdkBlockedAt == sdkPresenter_)
        emit requestUnblockSdk(e->config.sdkId);
    // Template blocks are not tied to a presenter, so the flag alone decides.
    if (e->templateBlocked)
        emit requestUnblockTemplate(e->config.templateId);
}

} // namespace App

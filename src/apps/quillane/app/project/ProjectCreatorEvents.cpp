/*
 * Turns the reports of the package pipelines and the project task manager into the creator's own
 * signals, and moves an operation on to its next stage. What a report means depends on the state
 * kept in the project's entry: finished packages lead to the project task, a finished backup leads
 * to configuring, and any other finish ends the operation. Failure reports for a backup, a write
 * or a step only leave a mark in the entry, which the finish report that follows reads. Closing
 * signals go out before the entry is ended.
 */
#include "ProjectCreator.h"
#include "ProjectCreatorEntry.h"

#include "base/softassert.h"

#include <algorithm>

// What the creator does as its pipelines and project operations report.

namespace App {

namespace Private {

int installPercent(uint current, uint total)
{
    // The 64-bit product cannot wrap, and the added 100 keeps the divisor above zero even when
    // total is 0. With 200 of 200 done this gives 20000 / 300 = 66.
    const quint64 percent = quint64(current) * 100 / (quint64(total) + 100);
    return int(std::min<quint64>(percent, 100));
}

int projectTaskPercent(int pipeline_total, uint current, uint total)
{
    // Carries on where installPercent stopped: after a pipeline of 200, a task at 0 of 100 gives
    // 66 and one at 50 of 100 gives 25000 / 300 = 83.
    const qint64 divisor = qint64(pipeline_total) + qint64(total);
    if (divisor <= 0)
        return 0;
    const qint64 percent = (qint64(pipeline_total) + qint64(current)) * 100 / divisor;
    return int(std::clamp<qint64>(percent, 0, 100));
}

} // namespace Private

void ProjectCreator::onPipelineProgress(const QString& project_id, uint current, uint total)
{
    Entry* e = entry(project_id);
    SOFT_ASSERT(e, return );
    e->pipelineCurrent = int(current);
    // Kept beyond the pipeline's end, because onTaskProgress needs it to place the project task on
    // the same bar.
    e->pipelineTotal = int(total);
    emit taskProgressChanged(project_id, Private::installPercent(current, total), 100);
}

void ProjectCreator::onPipelineFinished(const QString& project_id)
{
    SOFT_ASSERT(isBeingCreated(project_id), return );
    runProjectTask(project_id);
}

void ProjectCreator::onPipelineFailed(const QString& project_id)
{
    Entry* e = entry(project_id);
    SOFT_ASSERT(e, return );
    // The entry stays until the receivers have asked for the reason.
    if (e->pipeline)
        e->packageFailure = e->pipeline->failureReason();
    emit taskFailed(project_id);
    end(project_id);
}

void ProjectCreator::onTaskFinished(const QString& project_id, const Pr::ProjectTaskData& data)
{
    Entry* e = entry(project_id);
    if (!e)
        return;
    if (e->state == Running && (e->writeFailure || e->stepFailure)) {
        // The entry stays until the receivers have asked for the reason.
        emit taskFailed(project_id);
        end(project_id);
        return;
    }
    if (e->state == BackingUp && !e->backupFailed) {
        // Copied because a receiver of the signals below may end the operation and take the entry
        // with it. For the same reason e is not touched after the first emit, and the entry is
        // looked up anew after each one.
        const Pr::Config config = e->config;
        emit taskFinished(project_id, data);
        if (!isBeingCreated(project_id))
            return;
        emit taskStarted(project_id, config, false, Pr::TaskType::Configure);
        if (!isBeingCreated(project_id))
            return;
        start(project_id);
        return;
    }
    // A backup that stopped early also ends here, so configuring never starts for it.
    emit taskFinished(project_id, data);
    end(project_id);
}

void ProjectCreator::onTaskCancelled(const QString& project_id, const Pr::ProjectTaskData& data)
{
    if (!isBeingCreated(project_id))
        return;
    emit taskCancelled(project_id, data);
    end(project_id);
}

void ProjectCreator::onTaskProgress(const QString& project_id, uint current, uint total)
{
    Entry* e = entry(project_id);
    if (!e)
        return;
    // A backup, or a task that had no packages to install, reports its own numbers unscaled.
    if (e->state == Running && e->pipelineTotal > 0) {
        emit taskProgressChanged(
            project_id, Private::projectTaskPercent(e->pipelineTotal, current, total), 100);
        return;
    }
    emit taskProgressChanged(project_id, int(current), int(total));
}

void ProjectCreator::onTaskRefused(const QString& project_id, const Pr::ProjectTaskData& data)
{
    const Entry* e = entry(project_id);
    if (!e)
        return;
    // Only the operation the entry asked for; a refused removal of the same project (refused
    // because ours runs) must not end the entry.
    Pr::TaskType asked = Pr::TaskType::Backup;
    // While packages are awaited the entry has asked for no task yet, so a refusal then concerns
    // some other operation.
    if (e->state == Running)
        asked = e->kind == Create  ? Pr::TaskType::Create
            : e->kind == Configure ? Pr::TaskType::Configure
                                   : Pr::TaskType::CrossOsUpgrade;
    else if (e->state != BackingUp)
        return;
    if (data.type != asked)
        return;
    emit taskFailed(project_id);
    end(project_id);
}

void ProjectCreator::onBackupFailed(const QString& project_id)
{
    Entry* e = entry(project_id);
    if (!e || e->state != BackingUp)
        return;
    e->backupFailed = true;
}

void ProjectCreator::onWriteFailed(const QString& project_id, const Pr::ProjectTaskData& data,
                                   Fs::Error reason)
{
    Entry* e = entry(project_id);
    if (!e || e->state != Running)
        return;
    e->writeFailure = WriteFailure { reason, data };
}

void ProjectCreator::onStepsFailed(const QString& project_id, const Pr::ProjectTaskData& data,
                                   const QStringList& reasons)
{
    Entry* e = entry(project_id);
    if (!e || e->state != Running)
        return;
    e->stepFailure = StepFailure { reasons, data };
}

} // namespace App

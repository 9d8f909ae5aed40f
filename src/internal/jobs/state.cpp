/*
 * Passes queue operations on to the scheduler's _locked methods and decides per state what a
 * worker asking for a job gets. The scheduler calls the forwarding methods with its mutex held,
 * except shutDown, waitForAvailableJob and applyForWork, which lead to code that locks it.
 */
#include "jobs/state.h"

#include "jobs/scheduler.h"

#include <QMutexLocker>

namespace Tbb {

SchedulerImplState::SchedulerImplState(Scheduler* scheduler)
    : scheduler_(scheduler)
{
}

State* SchedulerImplState::state()
{
    return this;
}

void SchedulerImplState::shutDown()
{
    scheduler_->shutdown_locked();
}

void SchedulerImplState::setMaximumNumberOfThreads(int count)
{
    scheduler_->setMaximumNumberOfThreads_locked(count);
}

int SchedulerImplState::maximumNumberOfThreads()
{
    return scheduler_->maximumNumberOfThreads_locked();
}

int SchedulerImplState::currentNumberOfThreads()
{
    return scheduler_->currentNumberOfThreads_locked();
}

void SchedulerImplState::enqueue(const QVector<JobPtr>& jobs)
{
    scheduler_->enqueue_locked(jobs);
}

bool SchedulerImplState::dequeue(const JobPtr& job)
{
    return scheduler_->dequeue_locked(job);
}

void SchedulerImplState::dequeue()
{
    scheduler_->dequeue_locked();
}

void SchedulerImplState::finish()
{
    scheduler_->finish_locked();
}

bool SchedulerImplState::isEmpty()
{
    return scheduler_->isEmpty_locked();
}

bool SchedulerImplState::isIdle()
{
    return scheduler_->isIdle_locked();
}

int SchedulerImplState::queueLength()
{
    return scheduler_->queueLength_locked();
}

// Scheduler::reschedule wakes the workers itself and does not come here.
void SchedulerImplState::reschedule() { }

void SchedulerImplState::waitForAvailableJob(Thread*)
{
    QMutexLocker lock(&scheduler_->mutex_);
    scheduler_->jobAvailable_.wait(&scheduler_->mutex_);
}

void SchedulerImplState::activated() { }

JobPtr ConstructionState::applyForWork(Thread* thread, bool wasBusy)
{
    // Sleeps only while this state is still current; the call below then reaches whichever state
    // has replaced it.
    if (scheduler()->state()->stateId() == Construction)
        scheduler()->waitForAvailableJob(thread);
    return scheduler()->applyForWork(thread, wasBusy);
}

JobPtr WorkingState::applyForWork(Thread* thread, bool wasBusy)
{
    return scheduler()->takeFirstAvailableJobOrWait(thread, wasBusy);
}

JobPtr ShuttingDownState::applyForWork(Thread*, bool wasBusy)
{
    // The active count is corrected first; the empty answer then makes Thread::run leave its loop.
    scheduler()->jobEndedWhileStopping(wasBusy);
    return {};
}

} // namespace Tbb

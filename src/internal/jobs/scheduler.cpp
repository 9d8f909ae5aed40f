/*
 * Runs queued jobs on worker threads whose number grows with demand and shrinks after the maximum
 * is lowered. Operations such as enqueue lock the mutex and go through the current state, which
 * forwards to the matching _locked method until shutdown is over. Workers ask through
 * applyForWork: an empty pointer tells them to exit, while the shared NOP job means ask again.
 * Queue and active count together decide when finish returns; shutdown drains, joins the workers
 * and drops what is left.
 */
#include "jobs/scheduler.h"

#include "jobs/job.h"
#include "jobs/state.h"
#include "jobs/thread.h"

#include <QMutexLocker>

#include <algorithm>
#include <thread>

namespace Tbb {

int Scheduler::hardwareThreadCount()
{
    return static_cast<int>(std::thread::hardware_concurrency());
}

// Zero or a negative count still gives 4; 3 hardware threads give 6 and 16 give 8.
int Scheduler::maximumForHardwareThreads(int hardwareThreads)
{
    return std::clamp(2 * std::max(hardwareThreads, 0), 4, 8);
}

Scheduler::Scheduler(int hardwareThreads)
    : maximum_(maximumForHardwareThreads(hardwareThreads))
    , nop_(std::make_shared<NOPJob>())
{
    // The order must match State::Id, since setState_locked uses the id as index into this array.
    states_
        = { std::make_shared<ConstructionState>(this), std::make_shared<WorkingState>(this),
            std::make_shared<ShuttingDownState>(this), std::make_shared<DestructedState>(this) };
    QMutexLocker lock(&mutex_);
    setState_locked(State::Construction);
    // Workers are started only when the first job arrives.
    setState_locked(State::Working);
}

Scheduler::~Scheduler()
{
    // shutDown is called before the mutex is taken, because shutdown_locked locks it itself.
    if (state()->stateId() != State::Destructed)
        shutDown();
    QMutexLocker lock(&mutex_);
    joinExpired_locked();
}

State* Scheduler::state()
{
    return state_.load();
}

void Scheduler::shutDown()
{
    state()->shutDown();
}

void Scheduler::setMaximumNumberOfThreads(int count)
{
    QMutexLocker lock(&mutex_);
    state()->setMaximumNumberOfThreads(count);
}

int Scheduler::maximumNumberOfThreads()
{
    QMutexLocker lock(&mutex_);
    return state()->maximumNumberOfThreads();
}

int Scheduler::currentNumberOfThreads()
{
    QMutexLocker lock(&mutex_);
    return state()->currentNumberOfThreads();
}

void Scheduler::enqueue(const QVector<JobPtr>& jobs)
{
    QMutexLocker lock(&mutex_);
    state()->enqueue(jobs);
}

bool Scheduler::dequeue(const JobPtr& job)
{
    QMutexLocker lock(&mutex_);
    return state()->dequeue(job);
}

void Scheduler::dequeue()
{
    QMutexLocker lock(&mutex_);
    state()->dequeue();
}

void Scheduler::finish()
{
    QMutexLocker lock(&mutex_);
    finish_locked();
}

bool Scheduler::isEmpty()
{
    QMutexLocker lock(&mutex_);
    return state()->isEmpty();
}

bool Scheduler::isIdle()
{
    QMutexLocker lock(&mutex_);
    return state()->isIdle();
}

int Scheduler::queueLength()
{
    QMutexLocker lock(&mutex_);
    return state()->queueLength();
}

// Sends waiting workers round their loop again, so the policies of queued jobs are asked anew.
void Scheduler::reschedule()
{
    jobAvailable_.wakeAll();
}

// The state is read afresh on each round, so a worker woken by a shutdown is answered by the new
// state. The NOP job never leaves this loop.
JobPtr Scheduler::applyForWork(Thread* thread, bool wasBusy)
{
    for (;;) {
        JobPtr job = state()->applyForWork(thread, wasBusy);
        // The finished job has been accounted for by the first attempt.
        wasBusy = false;
        if (job != nop_)
            return job;
    }
}

void Scheduler::waitForAvailableJob(Thread* thread)
{
    state()->waitForAvailableJob(thread);
}

// Despite the name, call this without the mutex: it locks in short steps so that workers can take
// the mutex, finish and leave.
void Scheduler::shutdown_locked()
{
    qDebug("Tbb::Scheduler::shutdown_locked: destroying.");
    {
        QMutexLocker lock(&mutex_);
        finish_locked();
    }
    {
        // A job can slip in between the two locks. If a worker took it, jobEndedWhileStopping
        // counts it out; if still queued, it is dropped below.
        QMutexLocker lock(&mutex_);
        setState_locked(State::ShuttingDown);
    }
    jobAvailable_.wakeAll();
    jobFinished_.wakeAll();

    for (;;) {
        Thread* thread = nullptr;
        {
            QMutexLocker lock(&mutex_);
            if (inventory_.isEmpty())
                break;
            thread = inventory_.takeFirst();
        }
        // Waits without the mutex, which the worker may need in order to leave. The wake-up is
        // repeated every 100 ms, and a long job just keeps the loop going.
        for (;;) {
            jobAvailable_.wakeAll();
            if (thread->wait(100))
                break;
            qDebug("Tbb::Scheduler::shutdown_locked: thread %d did not exit as expected. Retrying.",
                   thread->id());
        }
        delete thread;
    }

    std::list<JobPtr> dropped;
    {
        QMutexLocker lock(&mutex_);
        dropped.swap(queue_);
        joinExpired_locked();
    }
    // Outside the lock: destroying a job may run arbitrary code.
    dropped.clear();
    qDebug("Tbb::Scheduler::shutdown_locked: done.");
    QMutexLocker lock(&mutex_);
    setState_locked(State::Destructed);
}

// Workers above a lowered maximum are not stopped here; the surplus retires as workers next ask
// for work.
void Scheduler::setMaximumNumberOfThreads_locked(int count)
{
    maximum_ = count;
}

int Scheduler::maximumNumberOfThreads_locked()
{
    return maximum_;
}

int Scheduler::currentNumberOfThreads_locked()
{
    return inventory_.size();
}

void Scheduler::enqueue_locked(const QVector<JobPtr>& jobs)
{
    if (jobs.isEmpty())
        return;
    for (const JobPtr& job : jobs) {
        if (!job)
            continue;
        job->aboutToBeQueued(this);
        // Behind every job of higher or equal priority: first in, first out for equal ones.
        auto pos = queue_.end();
        // With priorities 5, 3, 3, 1 queued, a new 3 steps over the 1 and stops behind the last 3.
        while (pos != queue_.begin()) {
            const auto before = std::prev(pos);
            if ((*before)->priority() >= job->priority())
                break;
            pos = before;
        }
        queue_.insert(pos, job);
        job->setStatus(JobInterface::Queued);
    }
    topUpWorkers_locked(jobs.size());
    jobAvailable_.wakeAll();
}

// Finds only waiting jobs: a running one has left the list and gives false, as does a null job.
bool Scheduler::dequeue_locked(const JobPtr& job)
{
    const auto it = std::find(queue_.begin(), queue_.end(), job);
    if (!job || it == queue_.end())
        return false;
    job->aboutToBeDequeued(this);
    job->setStatus(JobInterface::New);
    queue_.erase(it);
    jobFinished_.wakeAll();
    return true;
}

void Scheduler::dequeue_locked()
{
    qDebug("Tbb::Scheduler::dequeue_locked: dequeueing all jobs.");
    queue_.clear();
}

// Needs the mutex held; wait() releases it while asleep, and both conditions are tested again
// after each wake-up. The timeout also wakes the workers, so jobs refused by a policy get another
// try.
void Scheduler::finish_locked()
{
    while (!queue_.empty() || active_ != 0) {
        qDebug("Tbb::Scheduler::finish_locked: not done, waiting.");
        if (!jobFinished_.wait(&mutex_, 50)) {
            qDebug("Tbb::Scheduler::finish_locked: wait timed out, %d jobs left, waking threads.",
                   static_cast<int>(queue_.size()));
            jobAvailable_.wakeAll();
        }
    }
    qDebug("Scheduler::finish_locked: done.");
}

bool Scheduler::isEmpty_locked()
{
    return queue_.empty();
}

bool Scheduler::isIdle_locked()
{
    return queue_.empty() && active_ == 0;
}

int Scheduler::queueLength_locked()
{
    return static_cast<int>(queue_.size());
}

void Scheduler::setState_locked(State::Id id)
{
    State* next = states_[id].get();
    State* previous = state_.exchange(next);
    if (previous && previous->stateId() == id)
        return;
    next->activated();
    emit stateChanged(next);
}

void Scheduler::topUpWorkers_locked(int newJobs)
{
    // Only a working scheduler starts workers: a job queued while shutting down is dropped, and
    // a worker started then would outlive the shutdown.
    if (state()->stateId() != State::Working)
        return;
    const int room = maximum_ - inventory_.size();
    if (room <= 0)
        return;
    // With maximum 8, 3 workers of which 2 are active, and 4 new jobs, room is 5 and idle is 1, so
    // 3 start. Enough idle workers make the count zero or negative and none starts.
    const int idle = inventory_.size() - active_;
    const int count = std::min(newJobs - idle, room);
    for (int i = 0; i < count; ++i) {
        auto* thread = new Thread(this);
        thread->moveToThread(thread);
        inventory_.append(thread);
        thread->start();
    }
}

// finished() can only follow a decrease, since an increase leaves at least one job active.
void Scheduler::changeActive_locked(int delta)
{
    active_ += delta;
    if (delta < 0)
        jobFinished_.wakeAll();
    if (queue_.empty() && active_ == 0)
        emit finished();
}

// Every policy must agree. If the third refuses, the first two are released again and the third is
// not. A job without policies is admitted.
bool Scheduler::admit_locked(const JobPtr& job)
{
    const QVector<QueuePolicy*> policies = job->queuePolicies();
    for (int i = 0; i < policies.size(); ++i) {
        if (!policies.at(i)->canRun(job)) {
            for (int j = 0; j < i; ++j)
                policies.at(j)->release(job);
            return false;
        }
    }
    return true;
}

// Can wait with the mutex held, because an expired worker already has its empty answer and does
// not lock it again.
void Scheduler::joinExpired_locked()
{
    for (Thread* thread : qAsConst(expired_)) {
        thread->wait();
        delete thread;
    }
    expired_.clear();
}

JobPtr Scheduler::takeFirstAvailableJobOrWait(Thread* thread, bool wasBusy)
{
    QMutexLocker lock(&mutex_);
    joinExpired_locked();
    // A worker coming back while every worker is busy starts one more, within the maximum.
    topUpWorkers_locked(1);
    // Comes after the top-up, which must still count this worker as busy: with 3 of 3 active, idle
    // is 0 and one more starts; counted out first, idle would be 1 and none would.
    if (wasBusy)
        changeActive_locked(-1);
    if (state()->stateId() != State::Working)
        return nop_;
    if (inventory_.size() > maximum_) {
        // Above a lowered maximum: retire; a later call joins this thread.
        inventory_.removeOne(thread);
        expired_.append(thread);
        return {};
    }
    // A refused job stays in place and the next is tried, so a job of lower priority can run
    // first.
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        if (!admit_locked(*it))
            continue;
        JobPtr job = *it;
        queue_.erase(it);
        changeActive_locked(+1);
        if (wasBusy && !queue_.empty() && maximum_ > active_) {
            topUpWorkers_locked(static_cast<int>(queue_.size()));
            jobAvailable_.wakeAll();
        }
        return job;
    }
    // Returning NOP instead of searching on makes applyForWork look at the state again after the
    // wake-up.
    jobAvailable_.wait(&mutex_);
    return nop_;
}

void Scheduler::jobEndedWhileStopping(bool wasBusy)
{
    // Keeps the active count right for a job taken just before the shutdown began.
    if (!wasBusy)
        return;
    QMutexLocker lock(&mutex_);
    --active_;
    jobFinished_.wakeAll();
}

} // namespace Tbb

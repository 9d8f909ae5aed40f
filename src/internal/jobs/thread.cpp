/*
 * Runs one worker: fetch a job, publish it for currentJob, execute it, drop it and ask again,
 * until the scheduler answers with an empty pointer.
 */
#include "jobs/thread.h"

#include "jobs/queueinterface.h"

#include <QMutexLocker>

#include <atomic>

namespace Tbb {

namespace {
std::atomic<int> threadCounter { 1 };
} // namespace

Thread::Thread(SchedulerInterface* scheduler)
    : scheduler_(scheduler)
    , id_(threadCounter.fetch_add(1))
{
}

JobPtr Thread::currentJob() const
{
    QMutexLocker lock(&mutex_);
    return job_;
}

void Thread::run()
{
    JobPtr job = scheduler_->applyForWork(this, false);
    while (job) {
        {
            QMutexLocker lock(&mutex_);
            job_ = job;
        }
        job->execute(job, this);
        JobPtr last;
        {
            QMutexLocker lock(&mutex_);
            last.swap(job_);
        }
        // Destroying a job may run arbitrary code: never under our mutex.
        job.reset();
        // Both references go before the next request, which may sleep for long and would keep the
        // job alive.
        last.reset();
        job = scheduler_->applyForWork(this, true);
    }
}

} // namespace Tbb

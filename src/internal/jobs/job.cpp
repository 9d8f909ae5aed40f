/*
 * Carries a job through its run on a worker thread. Job::execute() drives the executor; the
 * default one calls back into the job's defaultBegin(), run() and defaultEnd(), so a subclass can
 * change a phase without its own executor. Status lives in an atomic, while the policy list is
 * guarded by the job's mutex. QJob adds signals around the same two default hooks.
 */
#include "jobs/job.h"

#include "jobs/queueinterface.h"

#include <QMutexLocker>

#include <mutex>

namespace Tbb {

void registerMetaTypes()
{
    static std::once_flag once;
    // Queued connections look up argument types by name, so both spellings of the pointer type are
    // registered.
    std::call_once(once, [] {
        qRegisterMetaType<Tbb::JobPtr>("Tbb::JobPtr");
        qRegisterMetaType<Tbb::JobPtr>("tbb::JobPtr");
        qRegisterMetaType<Tbb::State*>("Tbb::State*");
    });
}

DefaultExecutor* DefaultExecutor::instance()
{
    static DefaultExecutor executor;
    return &executor;
}

void DefaultExecutor::begin(const JobPtr& job, Thread* thread)
{
    job->defaultBegin(job, thread);
}

void DefaultExecutor::end(const JobPtr& job, Thread* thread)
{
    job->defaultEnd(job, thread);
}

void DefaultExecutor::execute(const JobPtr& job, Thread* thread)
{
    job->run(job, thread);
}

void DefaultExecutor::cleanup(const JobPtr&, Thread*) { }

Job::Job()
    : executor_(DefaultExecutor::instance())
{
}

Job::~Job()
{
    for (QueuePolicy* policy : qAsConst(policies_))
        policy->destructed(this);
}

void Job::execute(const JobPtr& self, Thread* thread)
{
    // Loaded once, so a setExecutor() during the run cannot split begin and end between two
    // executors.
    Executor* exec = executor_.load();
    exec->begin(self, thread);
    setStatus(Running);
    try {
        exec->execute(self, thread);
    } catch (...) {
        // An exception must not end the worker thread (and with it the process): the job failed.
        setStatus(Failed);
    }
    // Only a status still at Running becomes Success; if run() set Aborted, that stays. This must
    // come before end(), where QJob picks its signal from the final status.
    if (status() == Running)
        setStatus(Success);
    exec->end(self, thread);
    exec->cleanup(self, thread);
}

Executor* Job::setExecutor(Executor* executor)
{
    return executor_.exchange(executor ? executor : DefaultExecutor::instance());
}

Executor* Job::executor() const
{
    return executor_.load();
}

void Job::aboutToBeQueued(QueueAPI* api)
{
    QMutexLocker lock(&mutex_);
    aboutToBeQueued_locked(api);
}

void Job::aboutToBeDequeued(QueueAPI* api)
{
    QMutexLocker lock(&mutex_);
    aboutToBeDequeued_locked(api);
}

void Job::aboutToBeQueued_locked(QueueAPI*) { }

void Job::aboutToBeDequeued_locked(QueueAPI*) { }

void Job::defaultBegin(const JobPtr&, Thread*) { }

void Job::defaultEnd(const JobPtr& self, Thread*)
{
    QVector<QueuePolicy*> policies;
    {
        QMutexLocker lock(&mutex_);
        // Swapping empties the list, so the destructor will not report these policies again.
        // free() is then called without the mutex, because a policy that calls removeQueuePolicy()
        // from there would otherwise deadlock.
        policies.swap(policies_);
    }
    for (QueuePolicy* policy : qAsConst(policies))
        policy->free(self);
}

void Job::assignQueuePolicy(QueuePolicy* policy)
{
    QMutexLocker lock(&mutex_);
    if (!policies_.contains(policy))
        policies_.append(policy);
}

void Job::removeQueuePolicy(QueuePolicy* policy)
{
    QMutexLocker lock(&mutex_);
    policies_.removeAll(policy);
}

QVector<QueuePolicy*> Job::queuePolicies() const
{
    QMutexLocker lock(&mutex_);
    return policies_;
}

int Job::priority() const
{
    return 0;
}

JobInterface::Status Job::status() const
{
    return static_cast<Status>(status_.load());
}

void Job::setStatus(Status status)
{
    status_.store(status);
}

bool Job::isFinished() const
{
    const Status s = status();
    return s == Success || s == Failed || s == Aborted;
}

bool Job::success() const
{
    return status() == Success;
}

QMutex* Job::mutex() const
{
    return &mutex_;
}

QJob::QJob(QObject* parent)
    : QObject(parent)
{
    // Receivers on the GUI thread get the signals queued, which needs the registered type.
    registerMetaTypes();
}

void QJob::defaultBegin(const JobPtr& self, Thread* thread)
{
    emit started(self);
    Job::defaultBegin(self, thread);
}

void QJob::defaultEnd(const JobPtr& self, Thread* thread)
{
    // Policies are freed before any signal goes out. Aborted also ends in failed(), and done()
    // comes last in either case.
    Job::defaultEnd(self, thread);
    if (success())
        emit succeed(self);
    else
        emit failed(self);
    emit done(self);
}

} // namespace Tbb

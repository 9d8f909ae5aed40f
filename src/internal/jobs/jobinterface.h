#pragma once

#include <QMetaType>
#include <QVector>

#include <memory>

class QMutex;

namespace Tbb {

class Executor;
class JobInterface;
class QueueAPI;
class QueuePolicy;
class Thread;

using JobPtr = std::shared_ptr<JobInterface>;

// A unit of work for the job queue. Jobs travel as shared pointers; the queue and the worker that
// runs a job each hold a reference, so a submitter may drop its own at any time.
class JobInterface
{
public:
    enum Status {
        None = 0,
        New = 1,
        Queued = 2,
        Running = 3,
        Success = 4,
        Failed = 5,
        Aborted = 6
    };

    virtual ~JobInterface() = default;

    virtual void execute(const JobPtr& self, Thread* thread) = 0;
    // Atomic exchange; nullptr installs the default executor. Returns the previous one.
    virtual Executor* setExecutor(Executor* executor) = 0;
    virtual Executor* executor() const = 0;
    virtual void aboutToBeQueued(QueueAPI* api) = 0;
    virtual void aboutToBeDequeued(QueueAPI* api) = 0;
    virtual void defaultBegin(const JobPtr& self, Thread* thread) = 0;
    virtual void defaultEnd(const JobPtr& self, Thread* thread) = 0;
    virtual void assignQueuePolicy(QueuePolicy* policy) = 0;
    virtual void removeQueuePolicy(QueuePolicy* policy) = 0;
    virtual QVector<QueuePolicy*> queuePolicies() const = 0;
    virtual int priority() const = 0;
    virtual Status status() const = 0;
    virtual void setStatus(Status status) = 0;
    virtual bool isFinished() const = 0;
    virtual bool success() const = 0;
    virtual QMutex* mutex() const = 0;
    // The work itself. A job reports failure by setting Failed or Aborted here.
    virtual void run(const JobPtr& self, Thread* thread) = 0;
};

// Admission control for jobs. Nothing in the program defines a policy; the hook stays so a job
// without policies is admitted at once.
class QueuePolicy
{
public:
    virtual ~QueuePolicy() = default;
    virtual bool canRun(const JobPtr& job) = 0;
    virtual void free(const JobPtr& job) = 0;
    virtual void release(const JobPtr& job) = 0;
    virtual void destructed(JobInterface* job) = 0;
};

// Wraps the run of a job: begin, execute, end, cleanup.
class Executor
{
public:
    virtual ~Executor() = default;
    virtual void begin(const JobPtr& job, Thread* thread) = 0;
    virtual void end(const JobPtr& job, Thread* thread) = 0;
    virtual void execute(const JobPtr& job, Thread* thread) = 0;
    virtual void cleanup(const JobPtr& job, Thread* thread) = 0;
};

class DefaultExecutor final : public Executor
{
public:
    static DefaultExecutor* instance();

    void begin(const JobPtr& job, Thread* thread) override;
    void end(const JobPtr& job, Thread* thread) override;
    void execute(const JobPtr& job, Thread* thread) override;
    void cleanup(const JobPtr& job, Thread* thread) override;
};

// Registers Tbb::JobPtr (with its alias tbb::JobPtr) and Tbb::State* for queued signals; safe to
// call repeatedly.
void registerMetaTypes();

} // namespace Tbb

Q_DECLARE_METATYPE(Tbb::JobPtr)

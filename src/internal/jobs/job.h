/*
 * Keeps the state that a job shares between its submitter, the queue and the worker: status,
 * executor and assigned policies. A concrete job derives from Job, or from QJob if it needs
 * signals, and supplies run(); execute() wraps that call and settles the final status. NOPJob
 * implements the same interface with no state at all, so its setters have no effect.
 */
#pragma once

#include "jobs/jobinterface.h"

#include <QMutex>
#include <QObject>

#include <atomic>

namespace Tbb {

// The base of every job of the program.
class Job : public JobInterface
{
public:
    Job();
    ~Job() override;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    void execute(const JobPtr& self, Thread* thread) override;
    Executor* setExecutor(Executor* executor) override;
    Executor* executor() const override;
    void aboutToBeQueued(QueueAPI* api) override;
    void aboutToBeDequeued(QueueAPI* api) override;
    void defaultBegin(const JobPtr& self, Thread* thread) override;
    void defaultEnd(const JobPtr& self, Thread* thread) override;
    void assignQueuePolicy(QueuePolicy* policy) override;
    void removeQueuePolicy(QueuePolicy* policy) override;
    QVector<QueuePolicy*> queuePolicies() const override;
    int priority() const override;
    Status status() const override;
    void setStatus(Status status) override;
    bool isFinished() const override;
    bool success() const override;
    // The same mutex the policy methods lock. It is not recursive, so a caller holding it must not
    // call assignQueuePolicy(), removeQueuePolicy() or queuePolicies().
    QMutex* mutex() const override;

    // Called with the job's mutex held.
    virtual void aboutToBeQueued_locked(QueueAPI* api);
    // An override must not call this job's policy methods, which would lock the held mutex again.
    virtual void aboutToBeDequeued_locked(QueueAPI* api);

private:
    // Mutable because const methods lock it or hand it out.
    mutable QMutex mutex_;
    std::atomic<int> status_ { New };
    // Not owned: an installed executor must outlive its use by the job. Never null, since
    // setExecutor() swaps nullptr for the default.
    std::atomic<Executor*> executor_;
    // Guarded by mutex_ and free of duplicates; the pointers are not owned.
    QVector<QueuePolicy*> policies_;
};

// A job that reports its start and end through signals. They are emitted on the worker thread:
// receivers on other threads get them queued.
class QJob : public QObject, public Job
{
    Q_OBJECT

public:
    explicit QJob(QObject* parent = nullptr);

    void defaultBegin(const JobPtr& self, Thread* thread) override;
    void defaultEnd(const JobPtr& self, Thread* thread) override;

signals:
    // The argument type is written with its namespace so that its name matches the registered one.
    void started(Tbb::JobPtr self);
    void done(Tbb::JobPtr self);
    void succeed(Tbb::JobPtr self);
    void failed(Tbb::JobPtr self);
};

// The scheduler's answer "ask again"; never run.
class NOPJob final : public JobInterface
{
public:
    void execute(const JobPtr&, Thread*) override { }
    Executor* setExecutor(Executor*) override { return nullptr; }
    Executor* executor() const override { return nullptr; }
    void aboutToBeQueued(QueueAPI*) override { }
    void aboutToBeDequeued(QueueAPI*) override { }
    void defaultBegin(const JobPtr&, Thread*) override { }
    void defaultEnd(const JobPtr&, Thread*) override { }
    void assignQueuePolicy(QueuePolicy*) override { }
    void removeQueuePolicy(QueuePolicy*) override { }
    QVector<QueuePolicy*> queuePolicies() const override { return {}; }
    int priority() const override { return 0; }
    // None is not a finished status, in line with isFinished() below.
    Status status() const override { return None; }
    void setStatus(Status) override { }
    bool isFinished() const override { return false; }
    bool success() const override { return false; }
    // There is no mutex here, so code that locks a job's mutex must allow for null.
    QMutex* mutex() const override { return nullptr; }
    void run(const JobPtr&, Thread*) override { }
};

} // namespace Tbb

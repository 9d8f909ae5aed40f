#pragma once

#include "jobs/state.h"

#include <QMutex>
#include <QWaitCondition>

#include <array>
#include <atomic>
#include <list>

namespace Tbb {

class NOPJob;

// Keeps the queued jobs in one ordered list and runs them on worker threads that it creates on
// demand, up to a maximum. One mutex guards everything; idle workers wait on job-available and
// finish() waits on job-finished.
class Scheduler final : public QueueAPI
{
    Q_OBJECT

public:
    // Number of hardware threads the platform reports, 0 when it cannot tell.
    static int hardwareThreadCount();
    // clamp(2 x hardware threads, 4, 8).
    static int maximumForHardwareThreads(int hardwareThreads);

    explicit Scheduler(int hardwareThreads = hardwareThreadCount());
    ~Scheduler() override;

    // QueueInterface
    State* state() override;
    void shutDown() override;
    void setMaximumNumberOfThreads(int count) override;
    int maximumNumberOfThreads() override;
    int currentNumberOfThreads() override;
    void enqueue(const QVector<JobPtr>& jobs) override;
    bool dequeue(const JobPtr& job) override;
    void dequeue() override;
    void finish() override;
    bool isEmpty() override;
    bool isIdle() override;
    int queueLength() override;
    void reschedule() override;

    // SchedulerInterface
    JobPtr applyForWork(Thread* thread, bool wasBusy) override;
    void waitForAvailableJob(Thread* thread) override;

    // QueueAPI
    void shutdown_locked() override;
    void setMaximumNumberOfThreads_locked(int count) override;
    int maximumNumberOfThreads_locked() override;
    int currentNumberOfThreads_locked() override;
    bool dequeue_locked(const JobPtr& job) override;
    void dequeue_locked() override;
    void finish_locked() override;
    bool isEmpty_locked() override;
    bool isIdle_locked() override;
    int queueLength_locked() override;

    void enqueue_locked(const QVector<JobPtr>& jobs);

private:
    friend class SchedulerImplState;
    friend class WorkingState;
    friend class ShuttingDownState;

    void setState_locked(State::Id id);
    void topUpWorkers_locked(int newJobs);
    void changeActive_locked(int delta);
    bool admit_locked(const JobPtr& job);
    void joinExpired_locked();
    // The Working state's answer to a worker: the first admitted job, or NOP after a wait.
    JobPtr takeFirstAvailableJobOrWait(Thread* thread, bool wasBusy);
    // A worker that finished its job after the scheduler stopped working.
    void jobEndedWhileStopping(bool wasBusy);

    QMutex mutex_;
    QWaitCondition jobAvailable_;
    QWaitCondition jobFinished_;
    std::atomic<State*> state_ { nullptr };
    std::array<std::shared_ptr<State>, 4> states_;
    QVector<Thread*> inventory_;
    QVector<Thread*> expired_;
    int active_ = 0;
    int maximum_ = 4;
    std::list<JobPtr> queue_;
    JobPtr nop_;
};

} // namespace Tbb

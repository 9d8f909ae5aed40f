/*
 * Declares the scheduler's states, which answer the same queue and worker calls in different ways.
 * The scheduler keeps one object per state and swaps the current pointer, so behaviour changes
 * without tests in the caller. SchedulerImplState supplies forwarding defaults and the final
 * classes override what differs: working hands out jobs, shutting down sends workers home, and
 * destructed answers like an empty queue.
 */
#pragma once

#include "jobs/queueinterface.h"

namespace Tbb {

class Scheduler;

// One state of the scheduler; decides how each queue operation behaves.
class State : public QueueInterface, public SchedulerInterface
{
public:
    // The values index the scheduler's array of states, so number and position must agree.
    enum Id { Construction = 0, Working = 1, ShuttingDown = 2, Destructed = 3 };

    // Called with the scheduler's mutex held, after the state has become current and before
    // stateChanged.
    virtual void activated() = 0;
    virtual int stateId() const = 0;
};

// Forwards every queue operation to the scheduler's implementation of the same name.
class SchedulerImplState : public State
{
public:
    explicit SchedulerImplState(Scheduler* scheduler);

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
    void waitForAvailableJob(Thread* thread) override;
    void activated() override;

protected:
    Scheduler* scheduler() const { return scheduler_; }

private:
    // Not owned: the scheduler owns its states.
    Scheduler* scheduler_;
};

class ConstructionState final : public SchedulerImplState
{
public:
    using SchedulerImplState::SchedulerImplState;
    int stateId() const override { return Construction; }
    JobPtr applyForWork(Thread* thread, bool wasBusy) override;
};

class WorkingState final : public SchedulerImplState
{
public:
    using SchedulerImplState::SchedulerImplState;
    int stateId() const override { return Working; }
    JobPtr applyForWork(Thread* thread, bool wasBusy) override;
};

class ShuttingDownState final : public SchedulerImplState
{
public:
    using SchedulerImplState::SchedulerImplState;
    int stateId() const override { return ShuttingDown; }
    // A second call returns at once, without waiting for the shutdown under way.
    void shutDown() override { }
    JobPtr applyForWork(Thread* thread, bool wasBusy) override;
    // A worker must not fall asleep here, or shutdown would have to wake it again.
    void waitForAvailableJob(Thread*) override { }
};

// After shutdown the queue ignores everything.
class DestructedState final : public SchedulerImplState
{
public:
    using SchedulerImplState::SchedulerImplState;
    int stateId() const override { return Destructed; }
    void shutDown() override { }
    void setMaximumNumberOfThreads(int) override { }
    // The stored maximum is no longer reported.
    int maximumNumberOfThreads() override { return 0; }
    int currentNumberOfThreads() override { return 0; }
    void enqueue(const QVector<JobPtr>&) override { }
    bool dequeue(const JobPtr&) override { return false; }
    void dequeue() override { }
    bool isEmpty() override { return true; }
    bool isIdle() override { return true; }
    int queueLength() override { return 0; }
    JobPtr applyForWork(Thread*, bool) override { return {}; }
    void waitForAvailableJob(Thread*) override { }
};

} // namespace Tbb

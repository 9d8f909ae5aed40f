#pragma once

#include "jobs/jobinterface.h"

#include <QObject>

namespace Tbb {

class State;

// The operations of the job queue, shared by the queue, its scheduler and the scheduler's states.
class QueueInterface
{
public:
    virtual ~QueueInterface() = default;

    virtual State* state() = 0;
    virtual void shutDown() = 0;
    virtual void setMaximumNumberOfThreads(int count) = 0;
    virtual int maximumNumberOfThreads() = 0;
    virtual int currentNumberOfThreads() = 0;
    virtual void enqueue(const QVector<JobPtr>& jobs) = 0;
    virtual bool dequeue(const JobPtr& job) = 0;
    virtual void dequeue() = 0;
    virtual void finish() = 0;
    virtual bool isEmpty() = 0;
    virtual bool isIdle() = 0;
    virtual int queueLength() = 0;
    virtual void reschedule() = 0;
};

// What a worker thread asks of the scheduler.
class SchedulerInterface
{
public:
    virtual ~SchedulerInterface() = default;
    virtual JobPtr applyForWork(Thread* thread, bool wasBusy) = 0;
    virtual void waitForAvailableJob(Thread* thread) = 0;
};

class QueueSignals : public QObject, public QueueInterface
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // The queue is empty and no job runs any more. Emitted on a worker thread while the
    // scheduler's mutex is held: connect with Qt::QueuedConnection.
    void finished();
    // Emitted on the thread that changes the state, with the scheduler's mutex held.
    void stateChanged(Tbb::State* state);
};

// The scheduler's implementation operations. All but shutdown_locked and state expect the
// scheduler's mutex to be held by the caller.
class QueueAPI : public QueueSignals, public SchedulerInterface
{
    Q_OBJECT

public:
    using QueueSignals::QueueSignals;

    virtual void shutdown_locked() = 0;
    State* state() override = 0;
    virtual void setMaximumNumberOfThreads_locked(int count) = 0;
    virtual int maximumNumberOfThreads_locked() = 0;
    virtual int currentNumberOfThreads_locked() = 0;
    virtual bool dequeue_locked(const JobPtr& job) = 0;
    virtual void dequeue_locked() = 0;
    virtual void finish_locked() = 0;
    virtual bool isEmpty_locked() = 0;
    virtual bool isIdle_locked() = 0;
    virtual int queueLength_locked() = 0;
};

} // namespace Tbb

Q_DECLARE_OPAQUE_POINTER(Tbb::State*)
Q_DECLARE_METATYPE(Tbb::State*)

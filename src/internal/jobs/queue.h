#pragma once

#include "jobs/queueinterface.h"

namespace Tbb {

class Scheduler;

// The process-wide background job queue: first in, first out, on at most
// clamp(2 x hardware threads, 4, 8) worker threads.
//
// finished() and stateChanged() are emitted on the scheduler's threads with its mutex held: connect
// to them with Qt::QueuedConnection.
class Queue final : public QueueSignals
{
    Q_OBJECT

public:
    explicit Queue(QObject* parent = nullptr);
    // For a chosen number of hardware threads (0: the platform cannot tell).
    Queue(int hardwareThreads, QObject* parent);
    // Drains the queue first when it was not shut down.
    ~Queue() override;

    // Created on the first call, as a child of the application object; safe from any thread.
    static Queue* instance();

    void enqueue(const JobPtr& job);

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

private:
    Scheduler* scheduler_;
};

} // namespace Tbb

#include "jobs/queue.h"

#include "jobs/scheduler.h"
#include "jobs/state.h"

#include <QCoreApplication>
#include <QPointer>

#include <mutex>

namespace Tbb {

Queue::Queue(QObject* parent)
    : Queue(Scheduler::hardwareThreadCount(), parent)
{
}

Queue::Queue(int hardwareThreads, QObject* parent)
    : QueueSignals(parent)
    , scheduler_(new Scheduler(hardwareThreads))
{
    // Receivers connect queued (the signals come with the scheduler's mutex held).
    registerMetaTypes();
    // Direct: the queue's signals are emitted where the scheduler's are.
    connect(scheduler_, &QueueSignals::finished, this, &QueueSignals::finished,
            Qt::DirectConnection);
    connect(scheduler_, &QueueSignals::stateChanged, this, &QueueSignals::stateChanged,
            Qt::DirectConnection);
}

Queue::~Queue()
{
    if (scheduler_->state()->stateId() != State::Destructed)
        shutDown();
    delete scheduler_;
}

Queue* Queue::instance()
{
    // Made again when the application object that owned the last one is gone (a second
    // application object in the same process), so that nobody gets a freed queue.
    static std::mutex mutex;
    static QPointer<Queue> queue;
    std::lock_guard<std::mutex> lock(mutex);
    if (!queue) {
        auto* created = new Queue();
        created->setObjectName(QStringLiteral("Tbb::Queue::instance_"));
        if (QCoreApplication* app = QCoreApplication::instance()) {
            // The queue belongs to the application object, whichever thread asked first.
            if (created->thread() != app->thread())
                created->moveToThread(app->thread());
            created->setParent(app);
        }
        queue = created;
    }
    return queue.data();
}

void Queue::enqueue(const JobPtr& job)
{
    enqueue(QVector<JobPtr> { job });
}

State* Queue::state()
{
    return scheduler_->state();
}

void Queue::shutDown()
{
    scheduler_->shutDown();
}

void Queue::setMaximumNumberOfThreads(int count)
{
    scheduler_->setMaximumNumberOfThreads(count);
}

int Queue::maximumNumberOfThreads()
{
    return scheduler_->maximumNumberOfThreads();
}

int Queue::currentNumberOfThreads()
{
    return scheduler_->currentNumberOfThreads();
}

void Queue::enqueue(const QVector<JobPtr>& jobs)
{
    scheduler_->enqueue(jobs);
}

bool Queue::dequeue(const JobPtr& job)
{
    return scheduler_->dequeue(job);
}

void Queue::dequeue()
{
    scheduler_->dequeue();
}

void Queue::finish()
{
    scheduler_->finish();
}

bool Queue::isEmpty()
{
    return scheduler_->isEmpty();
}

bool Queue::isIdle()
{
    return scheduler_->isIdle();
}

int Queue::queueLength()
{
    return scheduler_->queueLength();
}

void Queue::reschedule()
{
    scheduler_->reschedule();
}

} // namespace Tbb

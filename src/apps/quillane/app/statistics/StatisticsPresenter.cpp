/*
 * Runs two timed chains of jobs: one reads the current file, merges fresh data into it and writes
 * it back, the other reads a waiting file, finalizes it and sends it. Their storage and collector
 * calls go through whileAlive, so a job that comes after the destructor gets an empty value
 * instead of touching either object. collect_task_ and send_task_ mark a timed run in flight and
 * hold back the next tick of their kind until it completes.
 */
#include "StatisticsPresenter.h"

#include "jobs/callablejob.h"
#include "jobs/futurejob.h"
#include "rest/irestservice.h"
#include "statistics/collectors/compoundcollector.h"
#include "statistics/error.h"
#include "statistics/istorage.h"
#include "statistics/jsonserializer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <mutex>
#include <utility>

namespace App {

namespace {

using VariantPair = std::pair<QVariant, QVariant>;
using WriteResult = tl::expected<void, Statistics::Error>;

// Runs work() while the presenter lives, under the shared lock; fallback otherwise.
template<typename Liveness, typename Work, typename Fallback>
auto whileAlive(Liveness& liveness, Work work, Fallback fallback) -> decltype(work())
{
    // The lock must come before the look at the flag. The other way round, the destructor could
    // clear the flag and free the collector between the look and the call to work().
    std::shared_lock<std::shared_mutex> lock(liveness.mutex);
    if (!liveness.alive.load())
        return fallback();
    return work();
}

} // namespace

StatisticsPresenter::StatisticsPresenter(Statistics::IStorage* storage, Rest::IRestService* rest,
                                         std::unique_ptr<Statistics::RootCollector> collector,
                                         QObject* parent)
    : QObject(parent)
    , storage_(storage)
    , rest_(rest)
    , collector_(std::move(collector))
    , alive_(std::make_shared<Liveness>())
{
    const QString current = storage_->currentFileName();
    const QVector<QString> names = storage_->archivedFiles();
    for (const QString& name : names) {
        // The current file is still rewritten by each collection, so only the other files wait to
        // be sent.
        if (name != current)
            pending_files_.append(name);
    }
    connect(&collect_timer_, &QTimer::timeout, this, &StatisticsPresenter::onCollectTick);
    collect_timer_.setInterval(defaultCollectIntervalMs);
    collect_timer_.start();
    connect(&send_timer_, &QTimer::timeout, this, &StatisticsPresenter::onSendTick);
    send_timer_.setInterval(defaultSendIntervalMs);
    send_timer_.start();
}

StatisticsPresenter::~StatisticsPresenter()
{
    collect_timer_.stop();
    send_timer_.stop();
    // Gives a running collection time to finish its read, merge and write before the last
    // collection below reads the same file. With the timers stopped, no tick starts another run
    // meanwhile.
    waitFor(collect_task_);
    waitFor(send_task_);
    // Brings the events since the last tick into the current file.
    waitFor(runCollectTask());
    // Blocks until the jobs inside whileAlive have released their shared locks. Jobs that get the
    // lock later see the cleared flag. The members, the collector among them, are destroyed only
    // after this body ends.
    std::unique_lock<std::shared_mutex> lock(alive_->mutex);
    alive_->alive.exchange(false);
}

void StatisticsPresenter::setIntervals(int collectMs, int sendMs)
{
    collect_timer_.start(collectMs);
    send_timer_.start(sendMs);
}

void StatisticsPresenter::waitFor(const Task& future)
{
    // The copy is needed because the argument refers to collect_task_ or send_task_, and the calls
    // delivered in the loop reset those members. Without it, the next isReady() would go through a
    // null pointer.
    const Task task = future;
    if (!task || task->isReady())
        return;
    QElapsedTimer elapsed;
    elapsed.start();
    while (!task->isReady() && elapsed.elapsed() < waitTimeoutMs) {
        QThread::msleep(waitStepMs);
        // Only queued calls: the hops between the jobs, the send and the reply handling.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    SOFT_ASSERT(task->isReady(), return );
}

void StatisticsPresenter::onCollectTick()
{
    // A tick while a collection runs is dropped, not deferred.
    if (collect_task_)
        return;
    collect_task_ = runCollectTask();
    collect_task_->then(this, [this] { collect_task_.reset(); });
}

void StatisticsPresenter::onSendTick()
{
    if (send_task_ || pending_files_.isEmpty())
        return;
    // The name leaves the list for the time of the send. With a, b, c waiting, a is taken; if the
    // send fails, the list becomes b, c, a.
    const QString name = pending_files_.takeFirst();
    const Task task = runSendTask(name);
    // A reply that came at once (the offline service) has been handled already.
    if (!task->isReady())
        send_task_ = task;
}

StatisticsPresenter::Task StatisticsPresenter::runCollectTask()
{
    auto done = std::make_shared<Base::Future<void>>();
    // The jobs capture this shared flag and plain pointers instead of the presenter's members, so
    // the flag can still be read after the presenter has gone.
    const std::shared_ptr<Liveness> alive = alive_;
    Statistics::IStorage* storage = storage_;
    Statistics::RootCollector* collector = collector_.get();

    auto bytes = Tbb::async([alive, storage] {
        return whileAlive(
            *alive, [storage] { return storage->readCurrent(); }, [] { return QByteArray(); });
    });
    auto stored = bytes->thenOnQueue(this, [](const QByteArray& data) {
        return Statistics::JsonSerializer().deserialize(data);
    });
    auto both = stored->thenOnQueue(this, [alive, collector](const QVariant& tree) {
        return whileAlive(
            *alive, [&] { return VariantPair(tree, collector->collect()); },
            [] { return VariantPair(); });
    });
    auto merged = both->thenOnQueue(this, [alive, collector](const VariantPair& trees) {
        return whileAlive(
            *alive, [&] { return collector->merge(trees.first, trees.second); },
            [] { return QVariant(); });
    });
    auto json = merged->thenOnQueue(
        this, [](const QVariant& tree) { return Statistics::JsonSerializer().serialize(tree); });
    // The flag is never set again once cleared. If an earlier step fell back to an empty value,
    // this write is skipped too, so that value cannot replace the file.
    auto written = json->thenOnQueue(this, [alive, storage](const QByteArray& data) {
        // What the storage makes of the write is not examined.
        whileAlive(
            *alive, [&] { storage->writeCurrent(data); }, [] {});
        return WriteResult();
    });
    written->then(this, [promise = Base::Promise<void>(done)](const WriteResult&) mutable {
        promise.setValue();
    });
    return done;
}

StatisticsPresenter::Task StatisticsPresenter::runSendTask(const QString& name)
{
    // Before the reply can be handled, also when it comes at once: a failed send puts the name
    // back at the end.
    pending_files_.removeAll(name);
    auto done = std::make_shared<Base::Future<void>>();
    const std::shared_ptr<Liveness> alive = alive_;
    Statistics::IStorage* storage = storage_;
    Statistics::RootCollector* collector = collector_.get();

    auto bytes = Tbb::async([alive, storage, name] {
        return whileAlive(
            *alive, [&] { return storage->read(name); }, [] { return QByteArray(); });
    });
    auto tree = bytes->thenOnQueue(this, [](const QByteArray& data) {
        return Statistics::JsonSerializer().deserialize(data);
    });
    auto finalized = tree->thenOnQueue(this, [alive, collector](const QVariant& stored) {
        return whileAlive(
            *alive, [&] { return collector->finalize(stored); }, [] { return QVariant(); });
    });
    auto json = finalized->thenOnQueue(
        this, [](const QVariant& data) { return Statistics::JsonSerializer().serialize(data); });
    // The service returns a future itself; reply completes with the service's answer, not when the
    // call returns.
    auto reply
        = json->then(this, [this](const QByteArray& body) { return rest_->sendStatistics(body); });
    using Reply = Rest::IRestService::VoidFuture::element_type::ValueType;
    reply->then(this, [this, alive, name](const Reply& result) {
        if (!alive->alive.load())
            return;
        send_task_.reset();
        // Success is tested first because error() may only be read when there is no value.
        // FormatError and ApiValidationFailed also count as taken, so such a file is deleted, not
        // sent again; other errors keep it for a later try.
        const bool taken = result || result.error().code == Rest::Error::FormatError
            || result.error().code == Rest::Error::ApiValidationFailed;
        if (taken)
            storage_->remove(name);
        else
            pending_files_.append(name); // the other waiting files go first
    });
    // Completes the task for a failed reply as well, so waitFor does not depend on the outcome.
    reply->then(
        this, [promise = Base::Promise<void>(done)](const Reply&) mutable { promise.setValue(); });
    return done;
}

} // namespace App

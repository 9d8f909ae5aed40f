/*
 * Tests Tbb::Queue: how many workers it starts, the order in which jobs begin, which signals and
 * log lines it gives, and how it drains on shutdown. Jobs here are callables wrapped in FnJob or
 * FnQJob; many report their start and end to a Tracker shared by the workers. Semaphores hold jobs
 * inside run() so that the number of running and waiting jobs is known while the test looks at it.
 * Because jobs refer to a tracker and gates on the test's stack, a test has to let its jobs end
 * before it returns.
 */
#include "jobs/job.h"
#include "jobs/queue.h"
#include "jobs/state.h"
#include "jobs/thread.h"
#include "testsupport/logcapture.h"

#include <QMutex>
#include <QSemaphore>
#include <QSet>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>

using TestSupport::LogCapture;

namespace {

// A job whose work is a callable.
class FnJob : public Tbb::Job
{
public:
    explicit FnJob(std::function<void(FnJob&)> fn)
        : fn_(std::move(fn))
    {
    }
    void run(const Tbb::JobPtr&, Tbb::Thread*) override { fn_(*this); }

private:
    std::function<void(FnJob&)> fn_;
};

// Like FnJob, but with the signals of QJob. The callable gets the job itself, so it can set a
// status that decides between succeed and failed.
class FnQJob : public Tbb::QJob
{
public:
    explicit FnQJob(std::function<void(FnQJob&)> fn)
        : fn_(std::move(fn))
    {
    }
    void run(const Tbb::JobPtr&, Tbb::Thread*) override { fn_(*this); }

private:
    std::function<void(FnQJob&)> fn_;
};

// Which jobs started, in order, and how many ran at once.
struct Tracker
{
    // Guards started; the counters are atomics and are changed without it.
    QMutex mutex;
    QVector<int> started;
    std::atomic<int> running { 0 };
    std::atomic<int> maxRunning { 0 };
    std::atomic<int> finished { 0 };

    void begin(int index)
    {
        {
            QMutexLocker lock(&mutex);
            started.append(index);
        }
        // The start is recorded before running goes up, so a test that sees running == 4 also
        // finds four entries in started.
        const int now = ++running;
        int seen = maxRunning.load();
        // Raises maxRunning to now unless a larger value is there. A failed exchange reloads seen:
        // if one thread stores 4 first, the one holding 3 reads 4 and stops, so the maximum cannot
        // fall back.
        while (now > seen && !maxRunning.compare_exchange_weak(seen, now)) { }
    }
    void end()
    {
        --running;
        ++finished;
    }
    QVector<int> order()
    {
        QMutexLocker lock(&mutex);
        return started;
    }
    int startedCount()
    {
        QMutexLocker lock(&mutex);
        return started.size();
    }
};

// A job that records its start and then blocks until the gate lets it through.
Tbb::JobPtr gatedJob(Tracker& tracker, QSemaphore& gate, int index)
{
    // With a gate that has no permits, the job holds its worker until the test releases one.
    // tracker and gate are captured by reference and must outlive the job.
    return std::make_shared<FnJob>([&tracker, &gate, index](FnJob&) {
        tracker.begin(index);
        gate.acquire();
        tracker.end();
    });
}

Tbb::JobPtr countingJob(Tracker& tracker, int index)
{
    return std::make_shared<FnJob>([&tracker, index](FnJob&) {
        tracker.begin(index);
        tracker.end();
    });
}

} // namespace

class tst_Queue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void workerCap_data();
    void workerCap();
    void firstJobStartsOneWorker();
    void fifoWithOneFreeWorkerAtATime();
    void fifoUnderLoad();
    void nullEntriesSkipped();
    void dequeue();
    void idleWhileRunning();
    void finishedOncePerDrain();
    void qjobSignals_data();
    void qjobSignals();
    void oneFinalSignalPerJobUnderLoad();
    void metaTypes();
    void instance();
    void shutDownDrainsPendingJobs();
    void destroyingQueueDrains();
    void nothingRunsAfterShutdown();
    void dequeueAllLogs();
};

void tst_Queue::initTestCase()
{
    // The queue registers what its queued receivers need.
    Tbb::Queue queue(0, nullptr);
    // stateChanged carries a Tbb::State*, and a queued connection can copy an argument only if its
    // type is registered.
    QVERIFY(QMetaType::type("Tbb::State*") != QMetaType::UnknownType);
}

void tst_Queue::workerCap_data()
{
    QTest::addColumn<int>("hardwareThreads");
    QTest::addColumn<int>("workers");

    // The maximum is twice the hardware threads, held between 4 and 8: 0 gives 4, 3 gives 6, and
    // 16 would give 32 but stops at 8.
    QTest::newRow("platform cannot tell") << 0 << 4;
    QTest::newRow("one hardware thread") << 1 << 4;
    QTest::newRow("two hardware threads") << 2 << 4;
    QTest::newRow("three hardware threads") << 3 << 6;
    QTest::newRow("four hardware threads") << 4 << 8;
    QTest::newRow("sixteen hardware threads") << 16 << 8;
}

void tst_Queue::workerCap()
{
    QFETCH(int, hardwareThreads);
    QFETCH(int, workers);

    Tbb::Queue queue(hardwareThreads, nullptr);
    QCOMPARE(queue.maximumNumberOfThreads(), workers);

    // More blocked jobs than workers: exactly the maximum runs at once, the rest waits.
    Tracker tracker;
    QSemaphore gate;
    QVector<Tbb::JobPtr> jobs;
    // Twelve is more than the largest maximum, 8, so in each row some jobs have to wait.
    for (int i = 0; i < 12; ++i)
        jobs << gatedJob(tracker, gate, i);
    queue.enqueue(jobs);
    QCOMPARE(queue.currentNumberOfThreads(), workers);
    QVERIFY(QTest::qWaitFor([&] { return tracker.running == workers; }));
    // Jobs taken by a worker no longer count: with 4 workers, 8 are left.
    QCOMPARE(queue.queueLength(), 12 - workers);

    gate.release(12);
    queue.finish();
    QCOMPARE(tracker.finished.load(), 12);
    QCOMPARE(tracker.maxRunning.load(), workers);
    QVERIFY2(queue.currentNumberOfThreads() <= workers, "more workers than the maximum");
}

void tst_Queue::firstJobStartsOneWorker()
{
    Tbb::Queue queue(0, nullptr);
    QCOMPARE(queue.currentNumberOfThreads(), 0);

    int finishedCount = 0;
    // Queued, because finished comes from a worker thread; the counter is then changed on the
    // test's thread alone.
    connect(
        &queue, &Tbb::Queue::finished, this, [&] { ++finishedCount; }, Qt::QueuedConnection);

    Tracker tracker;
    QSemaphore gate;
    queue.enqueue(gatedJob(tracker, gate, 0));
    QCOMPARE(queue.currentNumberOfThreads(), 1);

    gate.release();
    QVERIFY(QTest::qWaitFor([&] { return finishedCount == 1; }));
    // The worker coming back from its job starts a second one although nothing is queued.
    QCOMPARE(queue.currentNumberOfThreads(), 2);
}

void tst_Queue::fifoWithOneFreeWorkerAtATime()
{
    Tbb::Queue queue(0, nullptr); // four workers
    Tracker tracker;
    QVector<QSemaphore*> gates;
    QVector<Tbb::JobPtr> jobs;
    for (int i = 0; i < 10; ++i) {
        gates << new QSemaphore;
        jobs << gatedJob(tracker, *gates.last(), i);
    }
    queue.enqueue(jobs);
    QCOMPARE(queue.currentNumberOfThreads(), 4);
    QVERIFY(QTest::qWaitFor([&] { return tracker.startedCount() == 4; }));
    auto first = tracker.order();
    // The first four start at the same time on different workers, so their order among themselves
    // is open; just the set is fixed.
    std::sort(first.begin(), first.end());
    QCOMPARE(first, (QVector<int> { 0, 1, 2, 3 }));

    // Freeing one worker at a time: it must take the oldest queued job.
    for (int next = 4; next < 10; ++next) {
        // next = 4 frees job 0 and job 4 must start, next = 5 frees job 1 and job 5 must start,
        // and so on.
        gates[next - 4]->release();
        QVERIFY(QTest::qWaitFor([&] { return tracker.startedCount() == next + 1; }));
        QCOMPARE(tracker.order().last(), next);
    }
    // Jobs 6 to 9 are still blocked here. Gates 0 to 5 get a second permit that nobody takes.
    for (QSemaphore* gate : qAsConst(gates))
        gate->release();
    queue.finish();
    QCOMPARE(tracker.finished.load(), 10);
    qDeleteAll(gates);
}

void tst_Queue::fifoUnderLoad()
{
    Tbb::Queue queue(0, nullptr);
    // With one worker the order of starts is the order in which jobs leave the queue. It is set
    // before the first enqueue(), so no second worker exists.
    queue.setMaximumNumberOfThreads(1);

    // Batches keep arriving while the worker is busy with the earlier ones.
    Tracker tracker;
    int index = 0;
    for (int batch = 1; batch <= 30; ++batch) {
        QVector<Tbb::JobPtr> jobs;
        for (int i = 0; i < batch; ++i)
            jobs << countingJob(tracker, index++);
        queue.enqueue(jobs);
    }
    queue.finish();

    // The batches hold 1 to 30 jobs, 465 in total, numbered across the batches, so the expected
    // order is 0 to 464.
    QVector<int> expected(index);
    std::iota(expected.begin(), expected.end(), 0);
    QCOMPARE(tracker.order(), expected);
    QCOMPARE(queue.currentNumberOfThreads(), 1);
}

void tst_Queue::nullEntriesSkipped()
{
    Tbb::Queue queue(0, nullptr);
    queue.setMaximumNumberOfThreads(1);
    Tracker tracker;
    QSemaphore gate;
    queue.enqueue(gatedJob(tracker, gate, 0));
    // Job 0 keeps the one worker busy, so queueLength() below shows exactly what was accepted: two
    // entries out of three.
    QVERIFY(QTest::qWaitFor([&] { return tracker.running == 1; }));

    queue.enqueue({ countingJob(tracker, 1), nullptr, countingJob(tracker, 2) });
    QCOMPARE(queue.queueLength(), 2);
    gate.release();
    queue.finish();
    QCOMPARE(tracker.order(), (QVector<int> { 0, 1, 2 }));
}

void tst_Queue::dequeue()
{
    Tbb::Queue queue(0, nullptr);
    queue.setMaximumNumberOfThreads(1);
    Tracker tracker;
    QSemaphore gate;
    const Tbb::JobPtr running = gatedJob(tracker, gate, 0);
    const Tbb::JobPtr waiting = countingJob(tracker, 1);
    const Tbb::JobPtr neverQueued = countingJob(tracker, 2);
    queue.enqueue({ running, waiting });
    // Until job 0 has started it could still be dequeued, and the next checks would depend on
    // timing.
    QVERIFY(QTest::qWaitFor([&] { return tracker.running == 1; }));
    QCOMPARE(waiting->status(), Tbb::JobInterface::Queued);

    QVERIFY2(!queue.dequeue(running), "a job already taken by a worker was dequeued");
    QCOMPARE(running->status(), Tbb::JobInterface::Running);
    QVERIFY(!queue.dequeue(neverQueued));
    QVERIFY(queue.dequeue(waiting));
    QCOMPARE(waiting->status(), Tbb::JobInterface::New);
    QVERIFY(!queue.dequeue(waiting));
    QCOMPARE(queue.queueLength(), 0);

    gate.release();
    queue.finish();
    QCOMPARE(tracker.order(), QVector<int> { 0 });
    QCOMPARE(running->status(), Tbb::JobInterface::Success);
}

void tst_Queue::idleWhileRunning()
{
    Tbb::Queue queue(0, nullptr);
    QVERIFY(queue.isIdle());
    Tracker tracker;
    QSemaphore gate;
    queue.enqueue(gatedJob(tracker, gate, 0));
    QVERIFY(QTest::qWaitFor([&] { return tracker.running == 1; }));
    // isEmpty() looks at waiting jobs; isIdle() also takes those in run() into account.
    QVERIFY(queue.isEmpty());
    QVERIFY2(!queue.isIdle(), "idle while a job runs");
    gate.release();
    QVERIFY(QTest::qWaitFor([&] { return queue.isIdle(); }));
}

void tst_Queue::finishedOncePerDrain()
{
    Tbb::Queue queue(0, nullptr);
    int finishedCount = 0;
    QThread* emittedOn = nullptr;
    connect(
        &queue, &Tbb::Queue::finished, this, [&] { ++finishedCount; }, Qt::QueuedConnection);
    // A direct connection runs the lambda on the emitting thread, which is what is recorded here.
    // The queued one above counts on the test's thread.
    connect(
        &queue, &Tbb::Queue::finished, &queue, [&] { emittedOn = QThread::currentThread(); },
        Qt::DirectConnection);

    Tracker tracker;
    for (int round = 1; round <= 3; ++round) {
        QVector<Tbb::JobPtr> jobs;
        for (int i = 0; i < 20; ++i)
            jobs << countingJob(tracker, i);
        queue.enqueue(jobs);
        QVERIFY(QTest::qWaitFor([&] { return queue.isIdle(); }));
        // Once idle, every emission of this drain has been posted.
        QCoreApplication::processEvents();
        // Twenty jobs on several workers must give one signal per round, neither one per job nor
        // one per worker.
        QCOMPARE(finishedCount, round);
    }
    QVERIFY(emittedOn);
    QVERIFY2(emittedOn != QThread::currentThread(), "finished is emitted on a worker thread");
}

void tst_Queue::qjobSignals_data()
{
    QTest::addColumn<int>("setStatus"); // -1: leave it, -2: throw
    QTest::addColumn<QStringList>("signalsSeen");
    QTest::addColumn<int>("finalStatus");

    QTest::newRow("job that succeeds")
        << -1 << QStringList { "started", "succeed", "done" } << int(Tbb::JobInterface::Success);
    QTest::newRow("job that sets Failed")
        << int(Tbb::JobInterface::Failed) << QStringList { "started", "failed", "done" }
        << int(Tbb::JobInterface::Failed);
    // Aborted is reported through the same failed signal, but the status stays Aborted.
    QTest::newRow("job that sets Aborted")
        << int(Tbb::JobInterface::Aborted) << QStringList { "started", "failed", "done" }
        << int(Tbb::JobInterface::Aborted);
    // The exception must not leave the worker: it is turned into the status Failed.
    QTest::newRow("job that throws")
        << -2 << QStringList { "started", "failed", "done" } << int(Tbb::JobInterface::Failed);
}

void tst_Queue::qjobSignals()
{
    QFETCH(int, setStatus);
    QFETCH(QStringList, signalsSeen);
    QFETCH(int, finalStatus);

    Tbb::Queue queue(0, nullptr);
    QThread* runThread = nullptr;
    auto job = std::make_shared<FnQJob>([&](FnQJob& self) {
        runThread = QThread::currentThread();
        if (setStatus == -2)
            throw std::runtime_error("broken job");
        if (setStatus >= 0)
            self.setStatus(static_cast<Tbb::JobInterface::Status>(setStatus));
    });
    QStringList seen;
    QVector<Tbb::JobPtr> carried;
    QSet<QThread*> emitThreads;
    QMutex emitMutex;
    auto record = [&](const char* name) {
        // name is copied because the parameter is gone when the slot runs; seen and carried are
        // references to the test's variables.
        return [&, name](Tbb::JobPtr self) {
            seen << QString::fromLatin1(name);
            carried << self;
        };
    };
    // All four go to the same receiver thread as queued events, which arrive in the order of
    // emission, so seen shows the real sequence.
    connect(job.get(), &Tbb::QJob::started, this, record("started"), Qt::QueuedConnection);
    connect(job.get(), &Tbb::QJob::succeed, this, record("succeed"), Qt::QueuedConnection);
    connect(job.get(), &Tbb::QJob::failed, this, record("failed"), Qt::QueuedConnection);
    connect(job.get(), &Tbb::QJob::done, this, record("done"), Qt::QueuedConnection);
    connect(
        job.get(), &Tbb::QJob::done, job.get(),
        [&](Tbb::JobPtr) {
            QMutexLocker lock(&emitMutex);
            emitThreads << QThread::currentThread();
        },
        Qt::DirectConnection);

    queue.enqueue(job);
    QVERIFY(QTest::qWaitFor([&] { return seen.contains(QStringLiteral("done")); }));
    // done was seen, but a surplus signal might still be on its way; finish() and processEvents()
    // let it arrive before the lists are compared.
    queue.finish();
    QCoreApplication::processEvents();

    QCOMPARE(seen, signalsSeen);
    for (const Tbb::JobPtr& p : qAsConst(carried))
        QVERIFY2(p == job, "a signal carried another job");
    QCOMPARE(int(job->status()), finalStatus);
    QVERIFY(job->isFinished());
    QCOMPARE(emitThreads, QSet<QThread*> { runThread });
    QVERIFY(runThread != QThread::currentThread());
}

void tst_Queue::oneFinalSignalPerJobUnderLoad()
{
    Tbb::Queue queue(4, nullptr); // eight workers
    const int count = 200;
    QVector<int> done(count), succeed(count), failed(count);
    QVector<Tbb::JobPtr> jobs;
    for (int i = 0; i < count; ++i) {
        auto job = std::make_shared<FnQJob>([i](FnQJob& self) {
            // Jobs 0, 3, 6 up to 198 fail, which makes 67 failures and 133 successes.
            if (i % 3 == 0)
                self.setStatus(Tbb::JobInterface::Failed);
        });
        connect(
            job.get(), &Tbb::QJob::done, this, [&done, i] { ++done[i]; }, Qt::QueuedConnection);
        connect(
            job.get(), &Tbb::QJob::succeed, this,
            [&succeed, &done, i] {
                // done has to be the last signal. The macro returns from this lambda alone, but
                // still marks the test as failed.
                QVERIFY2(done[i] == 0, "succeed after done");
                ++succeed[i];
            },
            Qt::QueuedConnection);
        connect(
            job.get(), &Tbb::QJob::failed, this,
            [&failed, &done, i] {
                QVERIFY2(done[i] == 0, "failed after done");
                ++failed[i];
            },
            Qt::QueuedConnection);
        jobs << job;
    }
    queue.enqueue(jobs);
    jobs.clear(); // the queue and the signals keep them alive
    QVERIFY(QTest::qWaitFor([&] { return std::accumulate(done.begin(), done.end(), 0) == count; }));
    queue.finish();
    QCoreApplication::processEvents();
    for (int i = 0; i < count; ++i) {
        // The sum of 200 could hide a job with two signals and another with none, so the jobs are
        // checked one by one.
        QCOMPARE(done[i], 1);
        QCOMPARE(succeed[i], i % 3 == 0 ? 0 : 1);
        QCOMPARE(failed[i], i % 3 == 0 ? 1 : 0);
    }
}

void tst_Queue::metaTypes()
{
    FnQJob job([](FnQJob&) {});
    const int id = QMetaType::type("Tbb::JobPtr");
    QVERIFY(id != QMetaType::UnknownType);
    QCOMPARE(QMetaType::type("tbb::JobPtr"), id);
    QCOMPARE(id, qMetaTypeId<Tbb::JobPtr>());
}

void tst_Queue::instance()
{
    Tbb::Queue* queue = Tbb::Queue::instance();
    QVERIFY(queue);
    // As a child of the application object, the queue is deleted together with it.
    QCOMPARE(queue->parent(), QCoreApplication::instance());
    QCOMPARE(queue->objectName(), QStringLiteral("Tbb::Queue::instance_"));
    QCOMPARE(queue->maximumNumberOfThreads(),
             qBound(4, 2 * int(std::thread::hardware_concurrency()), 8));

    Tbb::Queue* fromOtherThread = nullptr;
    std::thread other([&] { fromOtherThread = Tbb::Queue::instance(); });
    other.join();
    QCOMPARE(fromOtherThread, queue);
}

void tst_Queue::shutDownDrainsPendingJobs()
{
    Tbb::Queue queue(0, nullptr); // four workers
    Tracker tracker;
    QSemaphore gate;
    QVector<Tbb::JobPtr> jobs;
    // Four blocked jobs occupy the workers, so the six after them stay queued; this is the 6 in
    // the log line below.
    for (int i = 0; i < 4; ++i)
        jobs << gatedJob(tracker, gate, i);
    for (int i = 4; i < 10; ++i)
        jobs << countingJob(tracker, i);
    queue.enqueue(jobs);
    QVERIFY(QTest::qWaitFor([&] { return tracker.running == 4; }));

    QVector<int> states;
    QMutex statesMutex;
    // Direct, so that the states are recorded during shutDown() without an event loop. The id is
    // stored rather than the pointer.
    connect(
        &queue, &Tbb::Queue::stateChanged, &queue,
        [&](Tbb::State* state) {
            QMutexLocker lock(&statesMutex);
            states << state->stateId();
        },
        Qt::DirectConnection);

    LogCapture capture;
    // shutDown() blocks until the drain is over, and this thread has to open the gate meanwhile;
    // called here it would wait forever.
    std::thread stopper([&] { queue.shutDown(); });
    // The drain waits for the blocked jobs and reports the queued ones it still holds.
    const QString timedOut = QStringLiteral(
        "Tbb::Scheduler::finish_locked: wait timed out, 6 jobs left, waking threads.");
    // The result is checked after join(), because leaving the function with a joinable std::thread
    // ends the program.
    const bool sawTimeOut = QTest::qWaitFor([&] { return capture.texts().contains(timedOut); });
    gate.release(4);
    stopper.join();
    QVERIFY2(sawTimeOut, qPrintable(capture.texts().join(QLatin1Char('\n'))));

    // A shutdown runs the waiting jobs instead of dropping them.
    QCOMPARE(tracker.finished.load(), 10);
    QCOMPARE(queue.state()->stateId(), int(Tbb::State::Destructed));
    QCOMPARE(states, (QVector<int> { Tbb::State::ShuttingDown, Tbb::State::Destructed }));

    const QVector<LogCapture::Line> lines = capture.lines();
    const QStringList texts = capture.texts();
    QVERIFY(!lines.isEmpty());
    for (const LogCapture::Line& line : lines) {
        QCOMPARE(line.type, QtDebugMsg);
        QCOMPARE(line.category, QStringLiteral("default"));
    }
    QCOMPARE(texts.first(), QStringLiteral("Tbb::Scheduler::shutdown_locked: destroying."));
    QCOMPARE(texts.at(1), QStringLiteral("Tbb::Scheduler::finish_locked: not done, waiting."));
    QCOMPARE(texts.last(), QStringLiteral("Tbb::Scheduler::shutdown_locked: done."));
    QCOMPARE(texts.at(texts.size() - 2), QStringLiteral("Scheduler::finish_locked: done."));
    // In between, the waiting line can appear again and timeouts can report from 6 down to 0 jobs,
    // depending on when the workers wake up.
    QStringList allowed {
        QStringLiteral("Tbb::Scheduler::finish_locked: not done, waiting."),
        QStringLiteral(
            "Tbb::Scheduler::finish_locked: wait timed out, %1 jobs left, waking threads.")
            .arg(6)
    };
    for (int n = 0; n < 6; ++n)
        allowed
            << QStringLiteral(
                   "Tbb::Scheduler::finish_locked: wait timed out, %1 jobs left, waking threads.")
                   .arg(n);
    for (int i = 1; i < texts.size() - 2; ++i)
        QVERIFY2(allowed.contains(texts.at(i)), qPrintable(texts.at(i)));
}

void tst_Queue::destroyingQueueDrains()
{
    Tracker tracker;
    {
        LogCapture capture;
        // On the heap, so that delete is the moment under test: the destructor must run what is
        // still queued before it returns.
        auto* queue = new Tbb::Queue(0, nullptr);
        QVector<Tbb::JobPtr> jobs;
        for (int i = 0; i < 50; ++i)
            jobs << countingJob(tracker, i);
        queue->enqueue(jobs);
        delete queue;
        QCOMPARE(tracker.finished.load(), 50);
        QVERIFY(capture.texts().contains(QStringLiteral("Tbb::Scheduler::shutdown_locked: done.")));
    }
}

void tst_Queue::nothingRunsAfterShutdown()
{
    Tbb::Queue queue(0, nullptr);
    Tracker tracker;
    queue.enqueue(countingJob(tracker, 0));
    QSignalSpy stateSpy(&queue, &Tbb::Queue::stateChanged);
    queue.shutDown();
    QCOMPARE(tracker.finished.load(), 1);
    QCOMPARE(stateSpy.count(), 2);

    // Refused without an error: the status stays New and a later dequeue() does not find it.
    const Tbb::JobPtr late = countingJob(tracker, 1);
    queue.enqueue(late);
    QCOMPARE(late->status(), Tbb::JobInterface::New);
    QCOMPARE(late.use_count(), 1L); // the queue did not keep it
    QVERIFY(queue.isEmpty());
    QVERIFY(queue.isIdle());
    QCOMPARE(queue.queueLength(), 0);
    QCOMPARE(queue.currentNumberOfThreads(), 0);
    QCOMPARE(queue.maximumNumberOfThreads(), 0);
    QVERIFY(!queue.dequeue(late));

    // A second shutdown and a finish are no-ops.
    queue.shutDown();
    queue.finish();
    QCOMPARE(stateSpy.count(), 2);
    QCOMPARE(tracker.finished.load(), 1);
}

void tst_Queue::dequeueAllLogs()
{
    Tbb::Queue queue(0, nullptr);
    queue.setMaximumNumberOfThreads(1);
    Tracker tracker;
    QSemaphore gate;
    const Tbb::JobPtr waiting = countingJob(tracker, 1);
    queue.enqueue({ gatedJob(tracker, gate, 0), waiting });
    QVERIFY(QTest::qWaitFor([&] { return tracker.running == 1; }));
    {
        // Alive around this one call, so that the exact list of lines can be compared.
        LogCapture capture;
        queue.dequeue();
        QCOMPARE(
            capture.texts(),
            QStringList { QStringLiteral("Tbb::Scheduler::dequeue_locked: dequeueing all jobs.") });
    }
    QCOMPARE(queue.queueLength(), 0);
    // The dropped job is not told.
    QCOMPARE(waiting->status(), Tbb::JobInterface::Queued);
    gate.release();
    queue.finish();
    QCOMPARE(tracker.order(), QVector<int> { 0 });
}

QTEST_MAIN(tst_Queue)
#include "tst_queue.moc"

/*
 * Tests the adapters that present package tasks and project operations as entries of one queue
 * interface. Package entries are checked first alone, over a task whose state is set by hand, and
 * then behind real package services that talk to a developer service; project entries are driven
 * by emitting a task manager's signals directly. Queue tests build the service or manager, then
 * the adapter, then a log connected to it, and only then start work, because an entry can be
 * announced inside the starting call. The log copies what an entry shows at each signal, since a
 * dequeued entry is soon deleted.
 */
#include "app/queue/QueueAdapters.h"
#include "app/queue/queueshell.h"
#include "notify/messagenotifyservice.h"
#include "package/packageservice.h"
#include "package/providers.h"
#include "package/services.h"
#include "project/projecttaskmanager.h"
#include "rest/error.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/packageservices.h"
#include "testsupport/restclient.h"
#include "testsupport/tinyvolume.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>

using App::ITaskAdapter;
using App::PackageTaskAdapter;
using App::PkServiceAdapter;
using App::ProjectTaskAdapter;
using App::ProjectTaskQueueAdapter;
using TestSupport::Installation;

namespace {

// Action masks are compared whole, as ints, so an action offered too many fails a test just like
// one that is missing.
constexpr int none = 0;
// The two masks share only the Stop bit, 5 & 6 = 4, so pausing and resuming swap Pause (1) for
// Resume (2) and leave Stop in place.
constexpr int running = ITaskAdapter::Pause | ITaskAdapter::Stop; // 5
constexpr int held = ITaskAdapter::Resume | ITaskAdapter::Stop; // 6
// Upper limit for one wait on real transfers. The waits end as soon as their condition holds, so a
// large value costs time only when a test fails.
constexpr int waitMs = 30000;

// A task whose state the test sets, for what each type and state shows.
class StateTask : public Pk::Task
{
public:
    // Id and title are the same for each instance; the tests compare an entry's name with "Table
    // task".
    explicit StateTask(Type type)
        : Task("table-task", QStringLiteral("Table task"))
        , type_(type)
    {
    }
    using Task::setNoSpace;
    using Task::setProgress;
    using Task::setState;
    // Fixed at construction, so a table row picks the type once and then moves only the state. The
    // using declarations above let tests call the base class's setters directly, with no service
    // or download behind the task.
    Type type() const override { return type_; }

private:
    Type type_;
};

// What one entry announced.
struct EntryWatch
{
    // The actions at each stateChanged.
    QVector<int> actions;
    // The error at each errorChanged.
    QVector<int> errors;
    // Counts the progressChanged signals only; the values are read from the entry itself.
    int progress = 0;
};

// Records into a watch owned by the caller. The connections keep its bare address, so the watch
// must stay in place for as long as the entry may signal. With the entry as context object, they
// end when the entry is deleted.
void watchEntry(ITaskAdapter* entry, EntryWatch* watch)
{
    // The actions are read inside the signal, so the recorded value is right only if the entry
    // updates itself before it announces the change.
    QObject::connect(entry, &ITaskAdapter::stateChanged, entry,
                     [entry, watch] { watch->actions << int(entry->actions()); });
    QObject::connect(entry, &ITaskAdapter::errorChanged, entry,
                     [entry, watch] { watch->errors << int(entry->error()); });
    QObject::connect(entry, &ITaskAdapter::progressChanged, entry, [watch] { ++watch->progress; });
}

// What a queue adapter announced, and what each entry showed at that moment.
class QueueLog : public QObject
{
public:
    // Hears only what is announced after it is built; entries the adapter already holds are not
    // picked up. The log therefore has to exist before a test starts any work.
    explicit QueueLog(App::IQueueAdapter* adapter)
    {
        // The four lists filled here grow together, so one index addresses the same entry in
        // enqueued, guards, actionsAtEnqueue and usageAtEnqueue.
        connect(adapter, &App::IQueueAdapter::enqueued, this, [this](ITaskAdapter* entry) {
            enqueued.append(entry);
            guards.append(entry);
            actionsAtEnqueue.append(int(entry->actions()));
            usageAtEnqueue.append(entry->diskSpaceUsage());
            // Watching starts after the snapshot above. A download that is announced queued and
            // then started thus gives 6 in actionsAtEnqueue and 5 as the first recorded change.
            watchEntry(entry, &watches[entry]);
        });
        connect(adapter, &App::IQueueAdapter::dequeued, this, [this](ITaskAdapter* entry) {
            dequeued.append(entry);
            // Looks the entry up by address to reach its guard. An entry that was never announced
            // gives -1 and is recorded as not alive.
            const int index = enqueued.indexOf(entry);
            aliveAtDequeue.append(index >= 0 && guards.at(index));
            // Reads through the bare pointer, which relies on the adapter keeping the entry alive
            // while dequeued is being emitted.
            actionsAtDequeue.append(int(entry->actions()));
        });
    }

    // Finds the newest living entry of a category, or null when there is none. Deleted entries are
    // passed over through their guards, so the result can be used at once, but it should not be
    // kept across the event loop without care for its deletion.
    ITaskAdapter* entryOf(ITaskAdapter::Category category) const
    {
        for (int i = enqueued.size() - 1; i >= 0; --i) {
            if (guards.at(i) && guards.at(i)->category() == category)
                return guards.at(i);
        }
        return nullptr;
    }
    // Looks up by address alone, so it also works for an entry that has been deleted. An entry
    // that was never watched gets an empty record on the spot, which is why the method is not
    // const.
    const EntryWatch& watchOf(ITaskAdapter* entry) { return watches[entry]; }
    // Also true when nothing was ever enqueued, so it proves a deletion only in a test that has
    // seen an entry arrive.
    bool allGone() const
    {
        return std::all_of(guards.cbegin(), guards.cend(),
                           [](const QPointer<ITaskAdapter>& guard) { return guard.isNull(); });
    }

    // Plain addresses, kept for comparing and as keys into watches even after the entries are
    // gone. Follow one only while its guard is not null.
    QVector<ITaskAdapter*> enqueued;
    // Each guard turns null by itself when its entry is deleted, which is how the tests tell a
    // living entry from a deleted one.
    QVector<QPointer<ITaskAdapter>> guards;
    QVector<int> actionsAtEnqueue;
    // An entry is deleted soon after it leaves the queue: what a test reads later is kept here.
    QVector<qint64> usageAtEnqueue;
    QVector<ITaskAdapter*> dequeued;
    // In step with dequeued and actionsAtDequeue, one element for each dequeued signal.
    QVector<bool> aliveAtDequeue;
    QVector<int> actionsAtDequeue;
    // A std::map keeps its values at fixed addresses while others are inserted. watchEntry holds
    // pointers to these values, so a container that moves its elements would leave those pointers
    // dangling.
    std::map<const ITaskAdapter*, EntryWatch> watches;
};

// Fills only the name and the type. The project id is not part of the data here; it travels as a
// separate argument of the manager's signals.
Pr::ProjectTaskData operation(const QString& name, Pr::TaskType type)
{
    Pr::ProjectTaskData data;
    data.name = name;
    data.type = type;
    return data;
}

} // namespace

// Needed to carry the type through a test data column, which stores its values as QVariant. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Pr::TaskType)

class tst_QueueAdapters : public QObject
{
    Q_OBJECT

private:
    // Held by the test object, so the directory outlasts the individual tests and is removed at
    // the end.
    QTemporaryDir home_;
    // No ban: a test that drops a connection on purpose must not lose its only host.
    TestSupport::RestClient client_ { QUrl(), TestSupport::RestClient::NoBan };
    // Stays false when the developer service is missing or the add-on's record could not be read;
    // tests that need the service then skip.
    bool serviceUp_ = false;
    // The record that was read last: initTestCase loads it and padAddon replaces it when the
    // archive size changes.
    Pk::Addon addon_;
    // Raised for each Installation, so no two of them in one run get the same number.
    int counter_ = 0;

    Rest::IRestService* rest() { return client_.rest(); }
    TestSupport::DevService& standIn() { return client_.service(); }

    // Runs the event loop until the state is reached, and returns false on a timeout. The task is
    // read again and again, so use this only for states in which it stays in the queue, such as
    // Interrupted or Suspended. A finished download is let go by its service and may be deleted
    // during the wait.
    static bool waitForState(const Pk::Task* task, Pk::Task::State state)
    {
        return QTest::qWaitFor([&] { return task->state() == state; }, waitMs);
    }

    // Pads the add-on's archive and reads its record again, with the size the catalogue now
    // gives.
    void padAddon(qint64 size)
    {
        // The size has to be set before the record is read; in the other order addon_ would carry
        // the old size into the install.
        standIn().setArchiveSize(QString::fromLatin1(addon_.id), size);
        addon_ = TestSupport::recordOf<Pk::AddonProvider>(rest(), "terrain_tools1.0.0linux");
        QVERIFY(!addon_.id.isEmpty());
    }

private slots:
    // A missing developer service is not a failure: the method returns early and leaves serviceUp_
    // false, so the table tests and the project tests still run.
    void initTestCase()
    {
        // Comes before the client starts, so whatever the tests store under the home directory
        // goes to the temporary one.
        QVERIFY(TestSupport::isolateHome(home_));
        if (!TestSupport::devServiceAvailable() || !client_.start())
            return;
        addon_ = TestSupport::recordOf<Pk::AddonProvider>(rest(), "terrain_tools1.0.0linux");
        serviceUp_ = !addon_.id.isEmpty();
    }

    // Qt Test calls init and cleanup around each data row as well, so a fault set for one row does
    // not reach the next.
    void init()
    {
        if (serviceUp_)
            standIn().reset();
    }

    void cleanup()
    {
        // A held connection ends once its fault is lifted.
        if (serviceUp_)
            standIn().reset();
    }

    // ---- what a package entry shows ----------------------------------------------------------

    void packageEntryFollowsItsTask_data()
    {
        // The first three columns describe the task before the entry is built, the next two the
        // change made under the entry's eyes, and the rest what the entry must then show and
        // announce.
        QTest::addColumn<Pk::Task::Type>("type");
        QTest::addColumn<Pk::Task::State>("from");
        QTest::addColumn<bool>("noSpaceBefore");
        QTest::addColumn<Pk::Task::State>("to");
        QTest::addColumn<bool>("noSpaceAfter");
        QTest::addColumn<int>("actions");
        // The entry's own state number. The rows fix it as 0 queued, 1 running, 2 paused or
        // interrupted, 3 cancelled, 4 finished, 5 failed and 6 suspended.
        QTest::addColumn<int>("state");
        // Kept apart from the state column because some task changes alter nothing that the entry
        // shows and must then stay silent.
        QTest::addColumn<bool>("stateAnnounced");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("errorAnnounced");

        using T = Pk::Task;
        const int noError = ITaskAdapter::None;
        const int noSpace = ITaskAdapter::NoDiskSpace;
        // clang-format off
        QTest::newRow("download made queued")
            << T::Download << T::Queued << false << T::Queued << false << held << 0 << false << noError << false;
        QTest::newRow("download queued to running")
            << T::Download << T::Queued << false << T::Running << false << running << 1 << true << noError << false;
        QTest::newRow("download running to interrupted")
            << T::Download << T::Running << false << T::Interrupted << false << held << 2 << true << noError << false;
        // Both task states give state 2 and mask 6, so there is nothing new to show and no signal
        // is expected.
        QTest::newRow("download interrupted to paused looks the same")
            << T::Download << T::Interrupted << false << T::Paused << false << held << 2 << false << noError << false;
        QTest::newRow("download paused to interrupted looks the same")
            << T::Download << T::Paused << false << T::Interrupted << false << held << 2 << false << noError << false;
        QTest::newRow("download running to paused")
            << T::Download << T::Running << false << T::Paused << false << held << 2 << true << noError << false;
        QTest::newRow("download paused to running")
            << T::Download << T::Paused << false << T::Running << false << running << 1 << true << noError << false;
        // The only kind of change here that sets an error: the task is suspended and its no-space
        // flag is on, so state and error are each announced once.
        QTest::newRow("download running to suspended without space")
            << T::Download << T::Running << false << T::Suspended << true << held << 6 << true << noSpace << true;
        // Going back to None is a change of the error too, so errorChanged is expected although no
        // error is left.
        QTest::newRow("download suspended to running clears the error")
            << T::Download << T::Suspended << true << T::Running << false << running << 1 << true << noError << true;
        QTest::newRow("download running to finished")
            << T::Download << T::Running << false << T::Finished << false << none << 4 << true << noError << false;
        QTest::newRow("download running to failed")
            << T::Download << T::Running << false << T::Failed << false << none << 5 << true << noError << false;
        QTest::newRow("download paused to cancelled")
            << T::Download << T::Paused << false << T::Cancelled << false << none << 3 << true << noError << false;
        // Unlike a download, an extraction still waiting in the queue offers no action; it gets
        // Pause and Stop once it runs.
        QTest::newRow("unzip made queued")
            << T::Unzip << T::Queued << false << T::Queued << false << none << 0 << false << noError << false;
        QTest::newRow("unzip queued to running")
            << T::Unzip << T::Queued << false << T::Running << false << running << 1 << true << noError << false;
        QTest::newRow("unzip running to paused")
            << T::Unzip << T::Running << false << T::Paused << false << held << 2 << true << noError << false;
        QTest::newRow("unzip running to suspended without space")
            << T::Unzip << T::Running << false << T::Suspended << true << held << 6 << true << noSpace << true;
        // Shows state 2 just like a paused extraction, but offers nothing, while the paused one
        // can be resumed or stopped. State and actions must therefore be derived separately.
        QTest::newRow("unzip running to interrupted")
            << T::Unzip << T::Running << false << T::Interrupted << false << none << 2 << true << noError << false;
        QTest::newRow("unzip running to finished")
            << T::Unzip << T::Running << false << T::Finished << false << none << 4 << true << noError << false;
        // The actions are 0 before and after, yet the change is announced because the state number
        // goes from 0 to 1.
        QTest::newRow("uninstall queued to running")
            << T::Uninstall << T::Queued << false << T::Running << false << none << 1 << true << noError << false;
        QTest::newRow("uninstall running to failed")
            << T::Uninstall << T::Running << false << T::Failed << false << none << 5 << true << noError << false;
        QTest::newRow("upgrade queued to running")
            << T::Upgrade << T::Queued << false << T::Running << false << none << 1 << true << noError << false;
        // clang-format on
    }

    void packageEntryFollowsItsTask()
    {
        QFETCH(Pk::Task::Type, type);
        QFETCH(Pk::Task::State, from);
        QFETCH(bool, noSpaceBefore);
        QFETCH(Pk::Task::State, to);
        QFETCH(bool, noSpaceAfter);
        QFETCH(int, actions);
        QFETCH(int, state);
        QFETCH(bool, stateAnnounced);
        QFETCH(int, error);
        QFETCH(bool, errorAnnounced);

        StateTask task(type);
        // The starting state is set before the entry exists, so the entry begins from it and the
        // watch counts none of the preparation.
        task.setState(from);
        task.setNoSpace(noSpaceBefore);
        PackageTaskAdapter entry(&task);
        EntryWatch watch;
        watchEntry(&entry, &watch);

        // The flag goes first so that it is already in place when the state change reaches the
        // entry. For a running download that is suspended without space, the entry then shows mask
        // 6, state 6 and NoDiskSpace, with one signal for the state and one for the error.
        task.setNoSpace(noSpaceAfter);
        task.setState(to);
        QCOMPARE(int(entry.actions()), actions);
        QCOMPARE(entry.state(), state);
        // Compares the number of signals, so a change that is announced twice fails as well as one
        // that is not announced.
        QCOMPARE(watch.actions.size(), stateAnnounced ? 1 : 0);
        QCOMPARE(int(entry.error()), error);
        QCOMPARE(watch.errors.size(), errorAnnounced ? 1 : 0);
        // A change of state must not be passed on as progress.
        QCOMPARE(watch.progress, 0);
    }

    void packageCategories_data()
    {
        QTest::addColumn<Pk::Task::Type>("type");
        QTest::addColumn<int>("category");
        QTest::newRow("download") << Pk::Task::Download << int(ITaskAdapter::Download);
        QTest::newRow("unzip") << Pk::Task::Unzip << int(ITaskAdapter::Install);
        QTest::newRow("uninstall") << Pk::Task::Uninstall << int(ITaskAdapter::Uninstall);
        // An upgrade shares the uninstall category, so the category alone does not tell the two
        // apart.
        QTest::newRow("upgrade") << Pk::Task::Upgrade << int(ITaskAdapter::Uninstall);
    }

    void packageCategories()
    {
        QFETCH(Pk::Task::Type, type);
        QFETCH(int, category);
        StateTask task(type);
        PackageTaskAdapter entry(&task);
        QCOMPARE(int(entry.category()), category);
        QCOMPARE(entry.name(), QStringLiteral("Table task"));
    }

    void progressFollowsDiskSpaceIsReadOnce()
    {
        StateTask task(Pk::Task::Download);
        // Set before the entry is built: the first checks show that it takes over values the task
        // already has, without waiting for a signal.
        task.setProgress(10, 100);
        task.setDiskSpaceUsage(5000);
        PackageTaskAdapter entry(&task);
        EntryWatch watch;
        watchEntry(&entry, &watch);
        QCOMPARE(entry.current(), qint64(10));
        QCOMPARE(entry.total(), qint64(100));
        QCOMPARE(entry.diskSpaceUsage(), qint64(5000));

        task.setProgress(40, 100);
        QCOMPARE(watch.progress, 1);
        QCOMPARE(entry.current(), qint64(40));
        // The entry keeps the 5000 it read at the start although the task now says 9000. The state
        // change on the next line gives it an occasion to read again, which it must not use.
        task.setDiskSpaceUsage(9000);
        task.setState(Pk::Task::Running);
        QCOMPARE(entry.diskSpaceUsage(), qint64(5000));
    }

    void entryKeepsWhatItShowsWhenTheTaskIsGone()
    {
        // Held by pointer so that the task can be deleted while the entry on the stack lives on.
        auto task = std::make_unique<StateTask>(Pk::Task::Download);
        task->setState(Pk::Task::Running);
        PackageTaskAdapter entry(task.get());
        task.reset();
        QVERIFY(!entry.task());
        QCOMPARE(entry.name(), QStringLiteral("Table task"));
        QCOMPARE(int(entry.category()), int(ITaskAdapter::Download));
        QCOMPARE(int(entry.actions()), running);
        // With no task left, both calls must do nothing: the entry stays in state 1, the last one
        // it saw, instead of following a dead pointer.
        entry.pause();
        entry.resume();
        QCOMPARE(entry.state(), 1);
    }

    // ---- package entries over the stand-in ---------------------------------------------------

    void downloadQueuedRunningPausedResumedFinished()
    {
        if (!serviceUp_)
            QSKIP("the developer-service stand-in is not there");
        Installation inst(++counter_);
        // Slow enough to pause in the middle.
        padAddon(3 * 1024 * 1024);
        // Takes effect from the install on, as the record has been read by now. The rate of 524288
        // is a sixth of the archive's 3145728 bytes, which leaves room for a pause before the end.
        standIn().fault(QJsonObject { { QStringLiteral("rate"), 512 * 1024 } });
        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        PkServiceAdapter adapter(&service);
        QueueLog log(&adapter);

        // No event loop runs between this call and the checks below, so install itself must have
        // announced the entry and started the download.
        QVERIFY(service.install(addon_));
        QCOMPARE(log.enqueued.size(), 1);
        ITaskAdapter* entry = log.enqueued.first();
        // A bare pointer to a task the service owns. It is last used before the wait for the
        // dequeue, after which the task may be gone.
        const Pk::Task* task = service.queue().first();
        QCOMPARE(int(entry->category()), int(ITaskAdapter::Download));
        QCOMPARE(entry->name(), addon_.title);
        QCOMPARE(entry->diskSpaceUsage(), qint64(task->diskSpaceUsage()));
        QVERIFY(entry->diskSpaceUsage() > 0);
        QCOMPARE(adapter.entries().size(), 1);
        // Announced while still queued, then started.
        QCOMPARE(log.actionsAtEnqueue.first(), held);
        QCOMPARE(int(entry->actions()), running);
        QCOMPARE(log.watchOf(entry).actions, QVector<int> { running });

        // Progress arrives through the event loop, so the test has to wait for it. The comparison
        // with the task afterwards runs without the loop, and neither side can move on in between.
        QVERIFY2(QTest::qWaitFor([&] { return entry->current() > 0; }, waitMs),
                 "no progress reached the entry");
        QCOMPARE(entry->current(), task->current());
        QCOMPARE(entry->total(), task->total());

        // The pause must show on task and entry before the call returns; nothing here waits for
        // it.
        entry->pause();
        QCOMPARE(task->state(), Pk::Task::Paused);
        QCOMPARE(int(entry->actions()), held);
        // Lifts the slow rate while the download is paused, so the remainder comes at full speed
        // after the resume.
        standIn().reset();
        entry->resume();
        QCOMPARE(task->state(), Pk::Task::Running);
        QCOMPARE(int(entry->actions()), running);

        // Finished: the service lets the download go and queues its extraction.
        QVERIFY(QTest::qWaitFor([&] { return !log.dequeued.isEmpty(); }, waitMs));
        // From here on the entry may already be deleted. Its address is only compared and used as
        // a key; what it showed comes from the log.
        QCOMPARE(log.dequeued.first(), entry);
        QVERIFY2(log.aliveAtDequeue.first(), "the entry was gone when it was dequeued");
        QCOMPARE(log.actionsAtDequeue.first(), none);
        // The whole life after the enqueue: started (5), paused (6), resumed (5), finished (0). A
        // further or a missing announcement would change the list.
        QCOMPARE(log.watchOf(entry).actions, (QVector<int> { running, held, running, none }));
        QCOMPARE(log.watchOf(entry).errors, QVector<int>());
        QCOMPARE(log.enqueued.size(), 2);
        QCOMPARE(int(log.enqueued.at(1)->category()), int(ITaskAdapter::Install));
        // The extraction is announced while it is queued, and a queued extraction offers nothing.
        QCOMPARE(log.actionsAtEnqueue.at(1), none);

        QVERIFY(QTest::qWaitFor([&] { return log.dequeued.size() == 2; }, waitMs));
        QCOMPARE(log.actionsAtDequeue.at(1), none);
        QVERIFY(adapter.entries().isEmpty());
        // A dequeued entry is deleted from the event loop, so this has to keep the loop running
        // instead of checking once.
        QTRY_VERIFY2(log.allGone(), "a dequeued entry was never deleted");
        // Looks at the disk as well, so that signals alone cannot make the test pass.
        QVERIFY(QFileInfo::exists(inst.data(QStringLiteral("addons"))));
    }

    void extractionRunningPausedResumed()
    {
        if (!serviceUp_)
            QSKIP("the developer-service stand-in is not there");
        Installation inst(++counter_);
        // Long enough to extract that the pause lands before the job's end is reported.
        padAddon(32 * 1024 * 1024);
        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        // Created before the install, so that the spy is connected for the whole run.
        QSignalSpy installed(&service, &Pk::PackageService::installed);
        PkServiceAdapter adapter(&service);
        QueueLog log(&adapter);
        // Lets the pause be asked for once only. The resume below brings the entry back to
        // running, and without this flag the handler would pause it again.
        bool pauseAsked = false;
        connect(&adapter, &App::IQueueAdapter::enqueued, this, [&](ITaskAdapter* entry) {
            if (entry->category() != ITaskAdapter::Install)
                return;
            connect(entry, &ITaskAdapter::stateChanged, entry, [&pauseAsked, entry] {
                // An extraction cannot be paused while it waits in the queue, so the handler holds
                // back until the entry offers Pause and Stop.
                if (pauseAsked || int(entry->actions()) != running)
                    return;
                pauseAsked = true;
                // Queued, so that the pause comes after the change to running has been fully
                // announced and not from inside that signal. With the entry as context, the call
                // is dropped if the entry is deleted first.
                QMetaObject::invokeMethod(
                    entry, [entry] { entry->pause(); }, Qt::QueuedConnection);
            });
        });

        QVERIFY(service.install(addon_));
        QVERIFY(QTest::qWaitFor(
            [&] {
                // The extraction's entry does not exist until the download has finished, so it is
                // looked up afresh on each pass. State 2 here means that the pause has arrived.
                ITaskAdapter* unzip = log.entryOf(ITaskAdapter::Install);
                return unzip && unzip->state() == 2;
            },
            waitMs));
        ITaskAdapter* entry = log.entryOf(ITaskAdapter::Install);
        // The finished download has left the service's queue, so the first task is the extraction.
        QCOMPARE(service.queue().size(), 1);
        const Pk::Task* task = service.queue().first();
        QCOMPARE(task->type(), Pk::Task::Unzip);
        QCOMPARE(task->state(), Pk::Task::Paused);
        QCOMPARE(int(entry->actions()), held);
        QCOMPARE(entry->name(), addon_.title);
        // The extraction needs what its download was asked to leave free.
        QCOMPARE(entry->diskSpaceUsage(), log.usageAtEnqueue.first());

        entry->resume();
        QCOMPARE(task->state(), Pk::Task::Running);
        QCOMPARE(int(entry->actions()), running);
        // Only signals emitted from here on count for wait. The checks since the resume do not run
        // the event loop, so an end reported through the loop is not missed.
        QVERIFY(installed.wait(waitMs));
        // The dequeue need not have happened yet when installed is seen, so it gets its own wait.
        QTRY_COMPARE(log.dequeued.size(), 2);
        QCOMPARE(log.dequeued.at(1), entry);
        QCOMPARE(log.actionsAtDequeue.at(1), none);
        QCOMPARE(log.actionsAtEnqueue.at(1), none);
        QCOMPARE(log.watchOf(entry).actions, (QVector<int> { running, held, running, none }));
    }

    void interruptedDownload()
    {
        if (!serviceUp_)
            QSKIP("the developer-service stand-in is not there");
        Installation inst(++counter_);
        padAddon(3 * 1024 * 1024);
        // Well inside the body of 3145728 bytes, so the entry has some progress to show when the
        // connection drops.
        standIn().fault(QJsonObject { { QStringLiteral("closeAfter"), 200000 } });
        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        PkServiceAdapter adapter(&service);
        QueueLog log(&adapter);

        QVERIFY(service.install(addon_));
        ITaskAdapter* entry = log.enqueued.first();
        const Pk::Task* task = service.queue().first();
        QVERIFY(waitForState(task, Pk::Task::Interrupted));
        QCOMPARE(entry->state(), 2);
        QCOMPARE(int(entry->actions()), held);
        // An interruption is not an error kind of its own. The cause is told by errorText, and
        // error stays None.
        QCOMPARE(int(entry->error()), int(ITaskAdapter::None));
        QCOMPARE(log.watchOf(entry).actions, (QVector<int> { running, held }));
        QVERIFY(entry->current() > 0);

        // Stopping takes an interrupted task out of the queue within the call, so the checks below
        // need no wait.
        entry->stop();
        QCOMPARE(log.dequeued, QVector<ITaskAdapter*> { entry });
        QCOMPARE(log.actionsAtDequeue.first(), none);
        QVERIFY(service.queue().isEmpty());
    }

    // A download waiting for its retry says why on its entry; one that failed leaves the queue and
    // the user is told why.
    void entryShowsWhyItStoppedOrFailed_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<int>("finalState");
        // Built with the same function that words download errors, so the rows fix which error is
        // reported and not the exact text.
        QTest::addColumn<QString>("reason");
        QTest::newRow("connection dropped mid-body")
            << QJsonObject { { QStringLiteral("closeAfter"), 200000 } }
            << int(Pk::Task::Interrupted)
            << Pk::downloadErrorText(Rest::Error(Rest::Error::NetworkError, QString()));
        // A refused request ends as Failed, while a connection dropped on the way ends as
        // Interrupted and stays in the queue.
        QTest::newRow("503") << QJsonObject { { QStringLiteral("status"), 503 } }
                             << int(Pk::Task::Failed)
                             << Pk::downloadErrorText(
                                    Rest::Error(Rest::Error::HttpError, QString(), 503));
        QTest::newRow("web page as the archive")
            << QJsonObject { { QStringLiteral("htmlBody"), true } } << int(Pk::Task::Failed)
            << Pk::downloadErrorText(Rest::Error(Rest::Error::UnexpectedContent, QString()));
    }

    void entryShowsWhyItStoppedOrFailed()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(int, finalState);
        QFETCH(QString, reason);
        if (!serviceUp_)
            QSKIP("the developer-service stand-in is not there");
        Installation inst(++counter_);
        padAddon(3 * 1024 * 1024);
        standIn().fault(fault);
        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        PkServiceAdapter adapter(&service);
        QueueLog log(&adapter);
        Utils::MessageNotifyService messages;
        QSignalSpy shown(messages.attached(), &Utils::Private::MessageNotifyAttached::showMessage);
        // Connected before the install, so that a failure is reported however early it comes.
        App::Private::reportFailedInstalls({ &service }, &messages);
        QVERIFY(service.install(addon_));
        ITaskAdapter* entry = log.enqueued.first();
        // A download that has just started has no reason to show; the text appears only with the
        // interruption.
        QVERIFY(entry->errorText().isEmpty());
        // An interrupted download stays in the queue and explains itself on its entry, so the user
        // must get no message. The other rows wait for the entry to leave the queue and expect
        // exactly one.
        if (finalState == Pk::Task::Interrupted) {
            QVERIFY(waitForState(service.queue().first(), Pk::Task::Interrupted));
            QCOMPARE(entry->errorText(), reason);
            QCOMPARE(int(entry->actions()), held);
            QCOMPARE(shown.count(), 0);
            entry->stop();
            return;
        }
        QVERIFY(QTest::qWaitFor([&] { return !log.dequeued.isEmpty(); }, waitMs));
        QCOMPARE(shown.count(), 1);
        // The third argument of showMessage carries the text, made of the add-on's display name
        // and the same reason as in the data row.
        QCOMPARE(shown[0][2].toString(),
                 QStringLiteral("%1 could not be installed. %2")
                     .arg(Pk::AddonKind::displayName(addon_), reason));
    }

    void suspendedOnAFullDisk()
    {
        if (!serviceUp_)
            QSKIP("the developer-service stand-in is not there");
        if (!TestSupport::isRoot())
            QSKIP("mounting the tiny volume needs root");
        Installation inst(++counter_);
        const QString root = inst.path(QStringLiteral("tiny"));
        // Declared before the service and after the installation, so on every way out of the test
        // the service is destroyed first, then the volume, then the installation that contains its
        // path.
        TestSupport::TinyVolume volume(root);
        QVERIFY(volume.isMounted());
        // The archive really has 1048576 bytes, while the install below is told 100. A size check
        // made beforehand sees the small number, and the shortage shows only while writing.
        padAddon(1024 * 1024);
        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        PkServiceAdapter adapter(&service);
        QueueLog log(&adapter);

        // Said to be small, so that the install is accepted and the disk fills for real.
        QVERIFY(service.install(addon_.id, QStringLiteral("tiny_addon"), addon_.title, 100, root));
        ITaskAdapter* entry = log.enqueued.first();
        const Pk::Task* task = service.queue().first();
        // A suspended task stays in the queue, so the pointer remains good for the wait.
        QVERIFY(waitForState(task, Pk::Task::Suspended));
        QCOMPARE(int(entry->error()), int(ITaskAdapter::NoDiskSpace));
        // Read inside errorChanged, so this shows both that the error was announced once and that
        // it was already set at that moment.
        QCOMPARE(log.watchOf(entry).errors, QVector<int> { int(ITaskAdapter::NoDiskSpace) });
        QCOMPARE(int(entry->actions()), held);
        // This 6 is the state number for suspended. The mask held is 6 as well, but the two have
        // nothing to do with each other.
        QCOMPARE(entry->state(), 6);
        QCOMPARE(log.watchOf(entry).actions, (QVector<int> { running, held }));

        entry->stop();
        QCOMPARE(log.dequeued, QVector<ITaskAdapter*> { entry });
        QVERIFY(service.queue().isEmpty());
    }

    void uninstallOffersNothing()
    {
        if (!serviceUp_)
            QSKIP("the developer-service stand-in is not there");
        Installation inst(++counter_);
        const QString folder = inst.data(QStringLiteral("addons/old_addon"));
        // Builds three subfolders with a file in each, so the uninstall has a tree to remove and
        // not just an empty folder. Each file is closed at the end of its pass, before the
        // uninstall begins.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub%1").arg(i)));
            QFile file(folder + QStringLiteral("/sub%1/file").arg(i));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("installed bytes");
        }
        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        PkServiceAdapter adapter(&service);
        QueueLog log(&adapter);
        QSignalSpy uninstalled(&service, &Pk::PackageService::uninstalled);

        QVERIFY(service.uninstall(addon_.id, QStringLiteral("Old add-on"), folder));
        QCOMPARE(log.enqueued.size(), 1);
        ITaskAdapter* entry = log.enqueued.first();
        QCOMPARE(int(entry->category()), int(ITaskAdapter::Uninstall));
        QCOMPARE(entry->name(), QStringLiteral("Old add-on"));
        QCOMPARE(log.actionsAtEnqueue.first(), none);
        QCOMPARE(int(entry->actions()), none);
        QVERIFY(uninstalled.wait(waitMs));
        QTRY_COMPARE(log.dequeued.size(), 1);
        QCOMPARE(log.actionsAtDequeue.first(), none);
        // Without this check the loop below would also pass if the entry had announced nothing at
        // all.
        QVERIFY(!log.watchOf(entry).actions.isEmpty());
        for (int actions : log.watchOf(entry).actions)
            QCOMPARE(actions, none);
        QVERIFY(!QFileInfo::exists(folder));
    }

    void sdkUpgradeGetsNoEntry()
    {
        if (!serviceUp_)
            QSKIP("the developer-service stand-in is not there");
        Installation inst(++counter_);
        const Pk::Sdk target = TestSupport::sdkById(rest(), "sdk_caldrin_bin_linux-2.21.0");
        QVERIFY(!target.id.isEmpty());
        // Holds the download, so that both tasks are still in the queue while they are counted.
        standIn().fault(QJsonObject { { QStringLiteral("stall"), true } });
        Pk::SdkService service(inst.fs.get(), inst.config.get(), rest());
        PkServiceAdapter adapter(&service);
        QueueLog log(&adapter);

        QVERIFY(service.upgrade("sdk_brenna_bin_linux-2.20.0", target));
        // The service queues the download and the upgrade that waits for it, but the adapter makes
        // an entry only for the first. Entries and tasks therefore do not match one to one, and an
        // index into one list must not be used for the other.
        QCOMPARE(service.queue().size(), 2);
        QCOMPARE(log.enqueued.size(), 1);
        QCOMPARE(int(log.enqueued.first()->category()), int(ITaskAdapter::Download));
        QCOMPARE(adapter.entries().size(), 1);
        QCOMPARE(adapter.entries().first()->task(), service.queue().first());

        // Stopping the install drops the waiting upgrade as well; only the entry goes.
        log.enqueued.first()->stop();
        QVERIFY(service.queue().isEmpty());
        QCOMPARE(log.dequeued.size(), 1);
        QCOMPARE(log.dequeued.first(), log.enqueued.first());
    }

    void stopRemovesTheEntryOnceDequeued()
    {
        if (!serviceUp_)
            QSKIP("the developer-service stand-in is not there");
        Installation inst(++counter_);
        // Keeps the download from finishing by itself, so the only thing that can end it is the
        // stop below.
        standIn().fault(QJsonObject { { QStringLiteral("stall"), true } });
        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        PkServiceAdapter adapter(&service);
        QueueLog log(&adapter);
        QSignalSpy serviceDequeued(&service, &Pk::PackageService::dequeued);

        QVERIFY(service.install(addon_));
        // The log stores the interface type, but cancelClicked is a signal of the package entry.
        // The cast holds because this adapter makes entries of that class.
        auto* entry = static_cast<PackageTaskAdapter*>(log.enqueued.first());
        QSignalSpy cancelClicked(entry, &PackageTaskAdapter::cancelClicked);
        // Guards the task, so that the test can see when it is deleted.
        QPointer<Pk::Task> task = service.queue().first();

        // Everything up to the first QTRY check must have happened when this returns: the click is
        // announced, the service has dropped the task and the adapter has let go of the entry.
        entry->stop();
        QCOMPARE(cancelClicked.count(), 1);
        QCOMPARE(serviceDequeued.count(), 1);
        QVERIFY(!service.isQueued(addon_.id));
        QCOMPARE(log.dequeued, QVector<ITaskAdapter*> { entry });
        QVERIFY2(log.aliveAtDequeue.first(), "the entry was gone when it was dequeued");
        QCOMPARE(log.actionsAtDequeue.first(), none);
        QVERIFY(adapter.entries().isEmpty());
        // The entry is out of the adapter's list but still alive. The stop call runs on the entry
        // itself, so deleting it at once would pull the object out from under its own method.
        QVERIFY2(log.guards.first(), "the entry was deleted before control went back to the loop");
        QTRY_VERIFY2(log.allGone(), "the dequeued entry was never deleted");
        QTRY_VERIFY(task.isNull());
    }

    void deletedAdapterDeletesItsEntriesAtOnce()
    {
        if (!serviceUp_)
            QSKIP("the developer-service stand-in is not there");
        Installation inst(++counter_);
        standIn().fault(QJsonObject { { QStringLiteral("stall"), true } });
        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        auto adapter = std::make_unique<PkServiceAdapter>(&service);
        QueueLog log(adapter.get());
        QVERIFY(service.install(addon_));
        QCOMPARE(log.enqueued.size(), 1);

        // Unlike a dequeue, which leaves the deletion to the event loop, destroying the adapter
        // must delete its entries before the call returns.
        adapter.reset();
        QVERIFY2(log.allGone(), "the entry outlived its adapter");
        // The service still has the task and must be able to drop it with no adapter listening.
        service.cancel(addon_.id);
        QVERIFY(service.queue().isEmpty());
        // Neither the adapter's destruction nor the later cancel counts as a dequeue, so the log
        // has heard none.
        QCOMPARE(log.dequeued.size(), 0);
    }

    void entryOutlivesItsService()
    {
        if (!serviceUp_)
            QSKIP("the developer-service stand-in is not there");
        Installation inst(++counter_);
        standIn().fault(QJsonObject { { QStringLiteral("stall"), true } });
        // Held by pointer so that the service can go before the adapter, which is declared after
        // it.
        auto service = std::make_unique<Pk::AddonService>(inst.fs.get(), inst.config.get(), rest());
        PkServiceAdapter adapter(service.get());
        QueueLog log(&adapter);
        QVERIFY(service->install(addon_));
        auto* entry = static_cast<PackageTaskAdapter*>(log.enqueued.first());

        // The service deletes its tasks with it, without letting them go first.
        service.reset();
        QVERIFY(!entry->task());
        QCOMPARE(entry->name(), addon_.title);
        // The entry hears of no final state, so it keeps showing the last one, running, and its
        // actions stay on offer.
        QCOMPARE(int(entry->actions()), running);
        // The offered actions no longer have a task to act on, so both calls must leave the state
        // at 1.
        entry->pause();
        entry->resume();
        QCOMPARE(entry->state(), 1);
    }

    // ---- project entries -----------------------------------------------------------------------

    void projectCategories_data()
    {
        QTest::addColumn<Pr::TaskType>("type");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("actions");
        // Only a creation can be stopped, and no project operation offers Pause or Resume.
        QTest::newRow("create") << Pr::TaskType::Create << int(ITaskAdapter::CreateProject)
                                << int(ITaskAdapter::Stop);
        QTest::newRow("configure")
            << Pr::TaskType::Configure << int(ITaskAdapter::ConfigureProject) << none;
        QTest::newRow("remove") << Pr::TaskType::Remove << int(ITaskAdapter::RemoveProject) << none;
        // Shown under the same category as a configuration; there is no separate one for this
        // kind.
        QTest::newRow("cross-OS upgrade")
            << Pr::TaskType::CrossOsUpgrade << int(ITaskAdapter::ConfigureProject) << none;
    }

    void projectCategories()
    {
        QFETCH(Pr::TaskType, type);
        QFETCH(int, category);
        QFETCH(int, actions);

        // Serves only as a source of signals. The tests emit them by hand, so no real operation
        // runs and the manager needs neither of its two arguments.
        Pr::ProjectTaskManager manager(nullptr, nullptr);
        ProjectTaskQueueAdapter adapter(&manager);
        QueueLog log(&adapter);
        const Pr::ProjectTaskData data = operation(QStringLiteral("Alpha"), type);
        emit manager.taskStarted(QStringLiteral("p1"), data);
        QCOMPARE(log.enqueued.size(), 1);
        auto* entry = static_cast<ProjectTaskAdapter*>(log.enqueued.first());
        QCOMPARE(adapter.entry(QStringLiteral("p1")), entry);
        QCOMPARE(entry->name(), QStringLiteral("Alpha"));
        QCOMPARE(int(entry->category()), category);
        QCOMPARE(int(entry->actions()), actions);
        QCOMPARE(int(entry->error()), int(ITaskAdapter::None));
        QCOMPARE(entry->diskSpaceUsage(), qint64(0));
        // Project entries do not follow states as package entries do: the operation has started,
        // and the number is still 0.
        QCOMPARE(entry->state(), 0);

        // One signal gives one announcement and both values, 30 of 120, matched to the entry by
        // the project id.
        emit manager.taskProgressChanged(QStringLiteral("p1"), data, 30, 120);
        QCOMPARE(entry->current(), qint64(30));
        QCOMPARE(entry->total(), qint64(120));
        QCOMPARE(log.watchOf(entry).progress, 1);

        // Nothing to hold; stop is asked for whatever the kind (only a creation offers it).
        QSignalSpy cancelClicked(entry, &ProjectTaskAdapter::cancelClicked);
        entry->pause();
        entry->resume();
        QCOMPARE(log.watchOf(entry).actions.size(), 0);
        QCOMPARE(cancelClicked.count(), 0);
        entry->stop();
        QCOMPARE(cancelClicked.count(), 1);
    }

    void operationEndRemovesTheEntry_data()
    {
        QTest::addColumn<bool>("cancelled");
        // Both ways of ending must leave the same result, so the rows differ only in the signal
        // that is sent.
        QTest::newRow("finished") << false;
        QTest::newRow("cancelled") << true;
    }

    void operationEndRemovesTheEntry()
    {
        QFETCH(bool, cancelled);
        Pr::ProjectTaskManager manager(nullptr, nullptr);
        ProjectTaskQueueAdapter adapter(&manager);
        QueueLog log(&adapter);
        const Pr::ProjectTaskData data = operation(QStringLiteral("Alpha"), Pr::TaskType::Create);
        emit manager.taskStarted(QStringLiteral("p1"), data);
        // A second project shows that an end removes only the entry with the matching id.
        emit manager.taskStarted(QStringLiteral("p2"), data);
        QCOMPARE(log.enqueued.size(), 2);

        if (cancelled)
            emit manager.taskCancelled(QStringLiteral("p1"), data);
        else
            emit manager.taskFinished(QStringLiteral("p1"), data);
        QCOMPARE(log.dequeued, QVector<ITaskAdapter*> { log.enqueued.first() });
        QVERIFY2(log.aliveAtDequeue.first(), "the entry was gone when it was dequeued");
        QVERIFY(!adapter.entry(QStringLiteral("p1")));
        QCOMPARE(adapter.entryCount(), 1);
        // Deletion again waits for the event loop. The entry of p2 must still be there afterwards.
        QTRY_VERIFY2(!log.guards.first(), "the ended entry was never deleted");
        QVERIFY(log.guards.at(1));

        // An end for a project without an entry changes nothing.
        TestSupport::SoftAssertSpy softAsserts;
        // The id p1 has already ended and "nobody" never started. Both must pass silently, whereas
        // progress for an unknown id raises a soft assert.
        emit manager.taskFinished(QStringLiteral("p1"), data);
        emit manager.taskCancelled(QStringLiteral("nobody"), data);
        QCOMPARE(log.dequeued.size(), 1);
        QVERIFY(softAsserts.lines().isEmpty());
    }

    void backupIsNotShown()
    {
        Pr::ProjectTaskManager manager(nullptr, nullptr);
        ProjectTaskQueueAdapter adapter(&manager);
        QueueLog log(&adapter);
        // In place before the first signal, so that any soft assert raised by a backup is caught.
        TestSupport::SoftAssertSpy softAsserts;
        const Pr::ProjectTaskData backup = operation(QStringLiteral("Alpha"), Pr::TaskType::Backup);
        emit manager.taskStarted(QStringLiteral("p1"), backup);
        // There is no entry for p1, and progress without an entry is normally reported. The
        // adapter must therefore sort out backups by their type before it looks for the entry.
        emit manager.taskProgressChanged(QStringLiteral("p1"), backup, 1, 2);
        emit manager.taskFinished(QStringLiteral("p1"), backup);
        QCOMPARE(log.enqueued.size(), 0);
        QCOMPARE(adapter.entryCount(), 0);

        // A creation that copies a backup of its project keeps its own entry and progress.
        const Pr::ProjectTaskData create = operation(QStringLiteral("Alpha"), Pr::TaskType::Create);
        emit manager.taskStarted(QStringLiteral("p1"), create);
        emit manager.taskProgressChanged(QStringLiteral("p1"), create, 5, 10);
        emit manager.taskStarted(QStringLiteral("p1"), backup);
        // Same project id as the running creation. If the type were not checked, 9 of 9 would
        // overwrite the creation's 5 of 10.
        emit manager.taskProgressChanged(QStringLiteral("p1"), backup, 9, 9);
        // The end of the backup must not be taken for the end of the creation, although both use
        // the id p1.
        emit manager.taskFinished(QStringLiteral("p1"), backup);
        QCOMPARE(log.enqueued.size(), 1);
        QCOMPARE(log.dequeued.size(), 0);
        ProjectTaskAdapter* entry = adapter.entry(QStringLiteral("p1"));
        QVERIFY(entry);
        QCOMPARE(entry->current(), qint64(5));
        QCOMPARE(entry->total(), qint64(10));
        QVERIFY2(softAsserts.lines().isEmpty(),
                 qPrintable(softAsserts.lines().join(QLatin1Char('\n'))));
    }

    void secondStartIsIgnored()
    {
        Pr::ProjectTaskManager manager(nullptr, nullptr);
        ProjectTaskQueueAdapter adapter(&manager);
        QueueLog log(&adapter);
        emit manager.taskStarted(QStringLiteral("p1"),
                                 operation(QStringLiteral("Alpha"), Pr::TaskType::Create));
        // Differs from the first operation in name and type, so the checks can tell which of the
        // two the entry shows.
        const Pr::ProjectTaskData second
            = operation(QStringLiteral("Beta"), Pr::TaskType::Configure);
        emit manager.taskStarted(QStringLiteral("p1"), second);
        QCOMPARE(log.enqueued.size(), 1);
        ProjectTaskAdapter* entry = adapter.entry(QStringLiteral("p1"));
        QCOMPARE(entry, log.enqueued.first());
        QCOMPARE(entry->name(), QStringLiteral("Alpha"));
        QCOMPARE(int(entry->category()), int(ITaskAdapter::CreateProject));

        // The project's progress still reaches the entry that stayed.
        emit manager.taskProgressChanged(QStringLiteral("p1"), second, 7, 8);
        QCOMPARE(entry->current(), qint64(7));
        QCOMPARE(entry->total(), qint64(8));
    }

    void progressWithoutEntryIsReported()
    {
        Pr::ProjectTaskManager manager(nullptr, nullptr);
        ProjectTaskQueueAdapter adapter(&manager);
        QueueLog log(&adapter);
        TestSupport::SoftAssertSpy softAsserts;
        emit manager.taskProgressChanged(QStringLiteral("nobody"),
                                         operation(QStringLiteral("Alpha"), Pr::TaskType::Create),
                                         1, 2);
        // Compares the source text of the failed condition, so renaming id2task_ or rewording the
        // check in the adapter means changing this line too.
        QCOMPARE(softAsserts.conditions(), QStringList { QStringLiteral("it != id2task_.end()") });
        QVERIFY(softAsserts.lines().first().contains(QLatin1String("QueueAdapters")));
        // Progress for an unknown project must not create an entry on the way.
        QCOMPARE(log.enqueued.size(), 0);
        QCOMPARE(adapter.entryCount(), 0);
    }

    void stopAsksTheManagerToCancel()
    {
        Pr::ProjectTaskManager manager(nullptr, nullptr);
        ProjectTaskQueueAdapter adapter(&manager);
        QueueLog log(&adapter);
        // Listens to the manager itself, to tell a request to cancel from a cancellation that has
        // really been reported.
        QSignalSpy cancelledByManager(&manager, &Pr::ProjectTaskManager::taskCancelled);
        emit manager.taskStarted(QStringLiteral("p1"),
                                 operation(QStringLiteral("Alpha"), Pr::TaskType::Create));
        auto* entry = static_cast<ProjectTaskAdapter*>(log.enqueued.first());
        QSignalSpy cancelClicked(entry, &ProjectTaskAdapter::cancelClicked);

        // Only asks. A package entry is dequeued within its stop call, but a project entry leaves
        // when the manager reports the end.
        entry->stop();
        QCOMPARE(cancelClicked.count(), 1);
        // No operation runs that the manager could stop: the entry stays until the manager
        // reports the operation's end.
        QCOMPARE(cancelledByManager.count(), 0);
        QCOMPARE(adapter.entry(QStringLiteral("p1")), entry);
        QCOMPARE(log.dequeued.size(), 0);
        QVERIFY(log.guards.first());
    }

    void deletedProjectAdapterDeletesItsEntriesAtOnce()
    {
        Pr::ProjectTaskManager manager(nullptr, nullptr);
        // Held by pointer so that the adapter can be destroyed while the manager and the log live
        // on.
        auto adapter = std::make_unique<ProjectTaskQueueAdapter>(&manager);
        QueueLog log(adapter.get());
        emit manager.taskStarted(QStringLiteral("p1"),
                                 operation(QStringLiteral("Alpha"), Pr::TaskType::Create));
        emit manager.taskStarted(QStringLiteral("p2"),
                                 operation(QStringLiteral("Beta"), Pr::TaskType::Remove));
        QCOMPARE(log.enqueued.size(), 2);
        // Both entries must be gone when this returns, with no turn of the event loop, so that
        // none is left pointing back to the deleted adapter.
        adapter.reset();
        QVERIFY2(log.allGone(), "an entry outlived its adapter");
        // The manager's signals reach nobody now.
        emit manager.taskProgressChanged(
            QStringLiteral("p1"), operation(QStringLiteral("Alpha"), Pr::TaskType::Create), 1, 2);
    }
};

// Runs the tests with a QCoreApplication: there is an event loop for the waits and deferred
// deletions, but no display is needed. The .moc file is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_GUILESS_MAIN(tst_QueueAdapters)
#include "tst_queueadapters.moc"

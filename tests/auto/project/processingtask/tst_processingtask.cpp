/*
 * Runs project operations on their worker thread inside a temporary workspace, then checks the
 * signals, the progress values, the files on disk and the tags in the file list. A typical test
 * builds a task with makeTask(), queues steps, attaches its spies and calls runToEnd(), which
 * starts the task and waits for finished(). Probe steps stand in for real work where only order,
 * size or timing matters, and a gate can hold one of them so that a cancel arrives while it runs.
 * The last tests send the same calls through a decorator that marks entries with an operating
 * system instead of queuing work.
 */
#include "project/core/filelist.h"
#include "project/private/steps/projectprocessingtask.h"
#include "project/private/steps/tagosonlytask.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/workspace.h"

#include <QMutex>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using TestSupport::fileContents;
using TestSupport::LogCapture;
using TestSupport::SoftAssertSpy;
using TestSupport::writeFile;

namespace {

// What the steps of one test ran, in order, written from the worker thread.
class RunLog
{
public:
    // Called from run() on the worker, while the test may read from its own thread, so the list is
    // touched only under the lock.
    void append(int id)
    {
        QMutexLocker lock(&mutex_);
        ids_.append(id);
    }
    // Returns a copy made under the lock, so the caller can compare it while the worker goes on
    // appending.
    QList<int> ids() const
    {
        QMutexLocker lock(&mutex_);
        return ids_;
    }

private:
    // Mutable because the const ids() has to lock it too.
    mutable QMutex mutex_;
    QList<int> ids_;
};

// Lets a test hold a step while it runs: the step says it has started, then waits until the test
// releases it.
struct Gate
{
    // Starts at zero and keeps a release until it is taken, so the test does not miss a step that
    // started before it began to wait.
    QSemaphore entered;
    // The step waits here without a timeout: a test that passes a gate must release it, or the
    // worker never gets past that step.
    QSemaphore release;
};

// A step without effect on disk. It notes its id, claims a chosen size and can stop at a gate. The
// log and the gate are borrowed, so they must outlive the task that owns the step; the tests
// declare them before the task for that reason.
class ProbeStep : public Pr::Task
{
public:
    ProbeStep(int id, RunLog* log, qlonglong size = 0, Gate* gate = nullptr)
        : id_(id)
        , log_(log)
        , size_(size)
        , gate_(gate)
    {
    }

    // The id is logged before the gate, so a held step counts as run even when the cancel comes
    // while it waits.
    void run() override
    {
        log_->append(id_);
        if (gate_) {
            gate_->entered.release();
            gate_->release.acquire();
        }
    }
    // The size is whatever the test gave, which lets a test add up exact sums without files.
    qlonglong discSpaceUsage() override { return size_; }

private:
    int id_;
    RunLog* log_;
    qlonglong size_;
    Gate* gate_;
};

// Progress values as the task reports them, read when progressChanged() arrives.
class ProgressRecorder
{
public:
    // The task is also the context object, so the lambda runs in the task's thread and the
    // connection ends with the task. The lambda keeps this recorder's address, so no progress may
    // arrive once the recorder is gone. Values sent before it was made are not in the list.
    explicit ProgressRecorder(Pr::AsyncTask* task)
    {
        QObject::connect(task, &Pr::AsyncTask::progressChanged, task,
                         [this, task] { values.append(task->progress()); });
    }
    QList<uint> values;
};

// The count is looked at first because wait() returns only for a new emission: a signal that had
// already arrived would otherwise cost the full ten seconds and count as missing.
bool waitFor(QSignalSpy& spy)
{
    return spy.count() > 0 || spy.wait(10000);
}

// The result is empty both for an entry without tags and for a path that is not listed. Where the
// difference matters, the test asks osOf() as well.
QSet<QString> tagsOf(Pr::FileList* files, const QString& path)
{
    QSet<QString> result;
    files->forEach([&](const QString& entry, Pr::FileList::Tags& tags, Utils::OsSet&) {
        if (entry == path)
            result = tags;
    });
    return result;
}

// Null when the list has no such entry.
std::optional<Utils::OsSet> osOf(Pr::FileList* files, const QString& path)
{
    // An entry that is listed but not marked gives an empty set, which is not equal to null.
    // Comparing with an empty set therefore also proves that the entry exists.
    std::optional<Utils::OsSet> result;
    files->forEach([&](const QString& entry, Pr::FileList::Tags&, Utils::OsSet& os) {
        if (entry == path)
            result = os;
    });
    return result;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in declaration order. A
// slot ending in _data fills the rows for the test of the same name, and init() and cleanup()
// surround each row, so no row sees the files of another.
class tst_ProcessingTask : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaults();
    void progressRisesWithSteps_data();
    void progressRisesWithSteps();
    void progressWithManySteps();
    void noStepsOnlyFinishes();
    void cancelWhileStepRuns_data();
    void cancelWhileStepRuns();
    void cancelBeforeRunDoesNothing();
    void discSpaceUsageIsCached();
    void discSpaceUsageAfterRunWithoutEstimate();

    void stepListOperations();
    void failedStepsAreCollected();
    void replaceInFileSkipsEmptyFrom();
    void outsidePathsRefused_data();
    void outsidePathsRefused();
    void projectFolderItselfAccepted();
    void xmlFileOutsideRefused();
    void saveProjectWithoutPath();
    void actionWithoutFunction();

    void tagOsOnlyMarks();
    void tagOsOnlyDiscardsSteps();
    void tagOsOnlyWithoutFileList();

private:
    QString path(const QString& relative) const { return work_->path(relative); }
    std::unique_ptr<Pr::Private::ProjectProcessingTask> makeTask(bool cancellable = true,
                                                                 Pr::FileList files = {});
    // Runs the task to its end; false when no end came.
    bool runToEnd(Pr::Private::ProjectProcessingTask& task);

    // Lives as long as the test object, so the isolated home serves all tests, unlike the
    // workspace.
    QTemporaryDir home_;
    // Tasks borrow the file system object from here, so a task must be gone before cleanup()
    // resets it. The tests keep their tasks as locals, which end before that.
    std::unique_ptr<TestSupport::Workspace> work_;
};

// Runs once before the first test. If isolating the home fails here, Qt Test skips the tests
// rather than running them in the real one.
void tst_ProcessingTask::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
}

void tst_ProcessingTask::init()
{
    // The project folder is made inside the workspace, and tests put their input in "source"
    // beside it. A path such as "../outside" therefore leaves the project but still lands in the
    // workspace, where a test can look for it.
    work_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("processingtask"));
    QVERIFY(work_->work.isValid());
    QVERIFY(QDir().mkpath(path("project")));
}

void tst_ProcessingTask::cleanup()
{
    work_.reset();
}

// The task takes ownership of the list but only borrows the file system. The list is moved in, so
// a test that wants to see it later must go through fileList(). Linux is the system that newly
// made entries are marked with, as stepListOperations() checks.
std::unique_ptr<Pr::Private::ProjectProcessingTask> tst_ProcessingTask::makeTask(bool cancellable,
                                                                                 Pr::FileList files)
{
    return std::make_unique<Pr::Private::ProjectProcessingTask>(
        path("project"), std::make_unique<Pr::FileList>(std::move(files)), work_->fs.get(),
        Utils::Linux, cancellable);
}

// The spy is attached before run(), so even a very quick end is seen. run() itself does not wait
// for the steps. A cancelled task sends cancelled() instead of finished(), so this would time out
// and return false for it.
bool tst_ProcessingTask::runToEnd(Pr::Private::ProjectProcessingTask& task)
{
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    task.run();
    return waitFor(finished);
}

void tst_ProcessingTask::defaults()
{
    auto cancellable = makeTask(true);
    QCOMPARE(cancellable->total(), 100u);
    QCOMPARE(cancellable->progress(), 0u);
    QVERIFY(cancellable->isCancellable());
    QVERIFY(!cancellable->isCancelled());
    QCOMPARE(cancellable->projectPath(), path("project"));
    QCOMPARE(cancellable->fs(), work_->fs.get());
    QVERIFY(cancellable->fileList());
    QVERIFY(cancellable->report().errors.isEmpty());
    QVERIFY(cancellable->report().logs.isEmpty());
    QVERIFY(!cancellable->report().failed);
    // Reads the same value through the meta-object, which fails if the property is missing or has
    // another name.
    QCOMPARE(cancellable->property("total").toUInt(), 100u);

    auto fixed = makeTask(false);
    QVERIFY(!fixed->isCancellable());
}

// Progress is the whole part of done * 100 / steps, sent after a step is done. With three steps,
// two done give 200 / 3 = 66; with six, five done give 500 / 6 = 83. There is no leading 0, and
// the last value is exactly 100.
void tst_ProcessingTask::progressRisesWithSteps_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<QList<uint>>("expected");

    QTest::newRow("one") << 1 << QList<uint> { 100 };
    QTest::newRow("three") << 3 << QList<uint> { 33, 66, 100 };
    QTest::newRow("six") << 6 << QList<uint> { 16, 33, 50, 66, 83, 100 };
}

void tst_ProcessingTask::progressRisesWithSteps()
{
    QFETCH(int, steps);
    QFETCH(QList<uint>, expected);

    RunLog log;
    auto task = makeTask();
    for (int i = 0; i < steps; ++i)
        task->addTask(std::make_unique<ProbeStep>(i, &log));
    // Attached before the run, because the test compares the complete list of values.
    ProgressRecorder progress(task.get());
    QSignalSpy cancelled(task.get(), &Pr::AsyncTask::cancelled);

    QVERIFY(runToEnd(*task));

    QCOMPARE(progress.values, expected);
    QCOMPARE(log.ids().size(), steps);
    QCOMPARE(cancelled.count(), 0);
    QVERIFY(!task->isCancelled());
}

// With 250 steps each one is worth 0.4 percent, so several share a whole number: steps 1 and 2
// both give 0, and step 3 gives the first 1. Those repeats must not be sent.
void tst_ProcessingTask::progressWithManySteps()
{
    RunLog log;
    auto task = makeTask();
    for (int i = 0; i < 250; ++i)
        task->addTask(std::make_unique<ProbeStep>(i, &log));
    ProgressRecorder progress(task.get());

    QVERIFY(runToEnd(*task));

    // Only rises are sent, so an operation never sends more than 100.
    QVERIFY(progress.values.size() <= 100);
    // Strictly greater, so a repeated value fails just as a falling one does.
    for (int i = 1; i < progress.values.size(); ++i)
        QVERIFY2(progress.values.at(i) > progress.values.at(i - 1), "progress did not rise");
    QCOMPARE(progress.values.last(), 100u);
}

// An empty task still has to report its end, but it does so without a progress value, not even
// 100.
void tst_ProcessingTask::noStepsOnlyFinishes()
{
    auto task = makeTask();
    QSignalSpy progress(task.get(), &Pr::AsyncTask::progressChanged);
    QSignalSpy cancelled(task.get(), &Pr::AsyncTask::cancelled);
    QVERIFY(runToEnd(*task));
    QCOMPARE(progress.count(), 0);
    QCOMPARE(cancelled.count(), 0);
}

// Steps count from 1 here, and progressBefore covers only the steps done before the held one.
// Holding step 2 of 5 leaves one done, 100 / 5 = 20; holding step 3 of 3 leaves two done, 200 / 3
// = 66.
void tst_ProcessingTask::cancelWhileStepRuns_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("held");
    QTest::addColumn<uint>("progressBefore");

    QTest::newRow("step 2 of 5") << 5 << 2 << 20u;
    // The loop has nothing left to skip, yet the task still ends as cancelled.
    QTest::newRow("last of 3") << 3 << 3 << 66u;
}

void tst_ProcessingTask::cancelWhileStepRuns()
{
    QFETCH(int, steps);
    QFETCH(int, held);
    QFETCH(uint, progressBefore);

    RunLog log;
    Gate gate;
    auto task = makeTask();
    for (int i = 1; i <= steps; ++i)
        task->addTask(std::make_unique<ProbeStep>(i, &log, 0, i == held ? &gate : nullptr));
    QSignalSpy finished(task.get(), &Pr::AsyncTask::finished);
    QSignalSpy cancelled(task.get(), &Pr::AsyncTask::cancelled);

    task->run();
    // Makes sure that the worker is inside the held step. Without this the cancel could come
    // during an earlier step and the expected ids would be wrong.
    QVERIFY2(gate.entered.tryAcquire(1, 10000), "the held step never started");
    // Progress may reach the task a little after the step has started, so the comparison is
    // retried while events are handled.
    QTRY_COMPARE(task->progress(), progressBefore);

    // Made only now, so the earlier rises are left out and the 0 sent by cancel() is the only
    // value expected.
    ProgressRecorder progress(task.get());
    task->cancel();
    // At once, in this thread, before the running step is done.
    QCOMPARE(progress.values, QList<uint> { 0 });
    QVERIFY(task->isCancelled());

    // A cancel does not interrupt a running step; the task can end only once this one returns.
    gate.release.release();
    QVERIFY(waitFor(cancelled));
    // A task ends with one of the two signals, not both.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(cancelled.count(), 1);

    // The held step is part of the list because it had started; those after it are skipped. For
    // "step 2 of 5" the ids are 1 and 2.
    QList<int> expected;
    for (int i = 1; i <= held; ++i)
        expected.append(i);
    QCOMPARE(log.ids(), expected);
    // The held step completed after the cancel, yet it must not lift progress again from 0.
    QCOMPARE(progress.values, QList<uint> { 0 });
    QCOMPARE(task->progress(), 0u);
}

// A cancel before run() is neither reported nor remembered: the later run does its step and ends
// as finished.
void tst_ProcessingTask::cancelBeforeRunDoesNothing()
{
    RunLog log;
    auto task = makeTask();
    task->addTask(std::make_unique<ProbeStep>(1, &log));
    QSignalSpy progress(task.get(), &Pr::AsyncTask::progressChanged);
    task->cancel();
    QCOMPARE(progress.count(), 0);
    QVERIFY(!task->isCancelled());

    QSignalSpy cancelled(task.get(), &Pr::AsyncTask::cancelled);
    QVERIFY(runToEnd(*task));
    QCOMPARE(cancelled.count(), 0);
    QCOMPARE(log.ids(), QList<int> { 1 });
}

// The sum takes 10 and 20 from the probes and 5 from the copy, which counts the bytes of its
// source file: 35 in all. Adding a step of 7 makes it 42.
void tst_ProcessingTask::discSpaceUsageIsCached()
{
    QVERIFY(writeFile(path("source/five.bin"), "12345"));
    RunLog log;
    auto task = makeTask();
    task->addTask(std::make_unique<ProbeStep>(1, &log, 10));
    task->copyFile(path("source/five.bin"), QStringLiteral("five.bin"), QStringLiteral("t"));
    task->addTask(std::make_unique<ProbeStep>(2, &log, 20));
    QCOMPARE(task->discSpaceUsage(), qlonglong(35));
    QCOMPARE(task->property("discSpaceUsage").toLongLong(), qlonglong(35));

    // A step added later counts: the sum is made again.
    task->addTask(std::make_unique<ProbeStep>(3, &log, 7));
    QCOMPARE(task->discSpaceUsage(), qlonglong(42));

    QVERIFY(runToEnd(*task));
    // The steps are no longer with the task after the run, so this answer comes from the sum kept
    // by the call before it.
    QCOMPARE(task->discSpaceUsage(), qlonglong(42));
    QCOMPARE(fileContents(path("project/five.bin")), QByteArray("12345"));
}

// The counterpart of discSpaceUsageIsCached(): whoever needs the size must ask before run(), since
// afterwards there is no kept sum to fall back on.
void tst_ProcessingTask::discSpaceUsageAfterRunWithoutEstimate()
{
    RunLog log;
    auto task = makeTask();
    task->addTask(std::make_unique<ProbeStep>(1, &log, 10));
    QVERIFY(runToEnd(*task));
    // The steps went to the job: nothing is left to measure.
    QCOMPARE(task->discSpaceUsage(), qlonglong(0));
}

// Steps that fail are told to the operation, in order, besides the log: a copy whose source is
// missing, a file to rewrite that is not there, a folder blocked by a file. Steps that do their
// work add nothing, and the project file is still written.
void tst_ProcessingTask::failedStepsAreCollected()
{
    QVERIFY(writeFile(path("source/file.txt"), "file"));
    // A plain file takes the name of the parent folder, so "blocked/sub" can't be made.
    QVERIFY(writeFile(path("project/blocked"), "a file where a folder must go"));
    auto task = makeTask();
    task->copyFile(path("source/missing.txt"), QStringLiteral("a.txt"), QStringLiteral("binaries"));
    task->copyFile(path("source/file.txt"), QStringLiteral("b.txt"), QStringLiteral("binaries"));
    task->replaceInFile(QStringLiteral("source/CMakeLists.txt"), QByteArray("a"), QByteArray("b"));
    task->createDir(QStringLiteral("blocked/sub"), QStringLiteral("corvane"));
    task->copyDir(path("source/nothing"), QStringLiteral("tree"), QStringLiteral("corvane"), {},
                  false);
    Pr::Project project;
    project.id = QStringLiteral("p");
    project.settings.name = QStringLiteral("p");
    task->saveProject(project, path("project/p.project"));
    // Queuing does not look at the sources. The failures become known only when the steps run.
    QVERIFY(task->failedSteps().isEmpty());
    LogCapture log(&LogCapture::isWarningOrCritical);
    QVERIFY(runToEnd(*task));

    const QStringList failed = task->failedSteps();
    // Six steps are queued. The copy to b.txt and the save succeed, which leaves four reasons, and
    // one failure does not stop the steps after it.
    QCOMPARE(failed.size(), 4);
    // Only the start of the text and the source path are compared here, while the other three
    // reasons must match in full.
    QVERIFY2(failed.at(0).startsWith(QStringLiteral("Copying failed: "))
                 && failed.at(0).contains(path("source/missing.txt")),
             qPrintable(failed.at(0)));
    QCOMPARE(failed.at(1),
             QStringLiteral("Can't open file (%1)").arg(path("project/source/CMakeLists.txt")));
    QCOMPARE(failed.at(2),
             QStringLiteral("Folder could not be made (%1)").arg(path("project/blocked/sub")));
    QCOMPARE(failed.at(3),
             QStringLiteral("Source directory isn't found (%1)").arg(path("source/nothing")));
    // Every one is in the log as well.
    for (const QString& reason : failed)
        QVERIFY2(log.texts().contains(reason), qPrintable(reason));
    QCOMPARE(fileContents(path("project/b.txt")), QByteArray("file"));
    // Failed steps alone do not set the write error, so a caller has to look at both.
    QVERIFY(!task->writeError());
    QVERIFY(QFileInfo(path("project/p.project")).isFile());
}

// Puts many kinds of operation in one queue, where later steps build on earlier ones: the second
// replacement needs the result of the first, and the project is saved last so that it includes
// what the copies listed.
void tst_ProcessingTask::stepListOperations()
{
    QVERIFY(writeFile(path("source/file.txt"), "file"));
    QVERIFY(writeFile(path("source/keep.txt"), "source keep"));
    QVERIFY(writeFile(path("source/tool.dll"), "binary"));
    QVERIFY(writeFile(path("source/tool.pdb"), "symbols"));
    QVERIFY(writeFile(path("source/tree/a.txt"), "a"));
    QVERIFY(writeFile(path("source/tree/skip/b.txt"), "b"));
    QVERIFY(writeFile(path("source/flat/c.txt"), "c"));
    // The target exists with other content, so the copy without replacing must leave "mine" in
    // place and still tag the entry.
    QVERIFY(writeFile(path("project/keep.txt"), "mine"));
    QVERIFY(writeFile(path("project/text.txt"), "one two"));
    QVERIFY(writeFile(path("project/old/x.txt"), "x"));
    QVERIFY(writeFile(path("project/app.xml"), "<app version=\"1\"/>"));

    auto task = makeTask();
    Pr::FileList* files = task->fileList();
    int actions = 0;
    task->createDir(QStringLiteral("made/deep"), QStringLiteral("corvane"));
    task->copyFile(path("source/file.txt"), QStringLiteral("made/file.txt"),
                   QStringLiteral("binaries"));
    task->copyFileNoReplace(path("source/keep.txt"), QStringLiteral("keep.txt"),
                            QStringLiteral("project_data"));
    // Only the .dll is named, but the .pdb of the same name beside it is expected to come along.
    task->copyBinaryFile(path("source/tool.dll"), QStringLiteral("made/tool.dll"),
                         QStringLiteral("plugins"));
    // The filter returns false for the folder "skip", which leaves out the folder together with
    // b.txt inside it. The final false copies the tree as a folder of its own.
    task->copyDir(
        path("source/tree"), QStringLiteral("copied/tree"), QStringLiteral("corvane_utils"),
        [](QStringView entry) { return !entry.endsWith(u"/skip"); }, false);
    // The final true means contents only: c.txt is listed, but the destination folder "flat" gets
    // no entry.
    task->copyDir(path("source/flat"), QStringLiteral("flat"), QStringLiteral("ig_data"), {}, true);
    // The two calls work on the same file in turn: "one two" becomes "1 two", then the pairs turn
    // "two" into "2" and the space into "_", giving "1_2".
    task->replaceInFile(QStringLiteral("text.txt"), QByteArray("one"), QByteArray("1"));
    task->replaceInFile(QStringLiteral("text.txt"),
                        Pr::Private::Replacements { { "two", "2" }, { " ", "_" } });
    task->addAction([&actions] { ++actions; });
    task->rmDir(QStringLiteral("old"));
    task->setXmlAttribute(path("project/app.xml"), QStringLiteral("/app/@version"),
                          QStringLiteral("2"));
    task->computeHashes();
    task->rmTag(QStringLiteral("plugins"));
    Pr::Project project;
    project.id = QStringLiteral("p");
    project.settings.name = QStringLiteral("p");
    task->saveProject(project, path("project/p.project"));

    QVERIFY(runToEnd(*task));
    QCOMPARE(task->failedSteps(), QStringList());

    QVERIFY(QFileInfo(path("project/made/deep")).isDir());
    QCOMPARE(tagsOf(files, "made/deep"), QSet<QString> { "corvane" });
    QCOMPARE(osOf(files, "made/deep"), Utils::OsSet { Utils::Linux });
    QCOMPARE(fileContents(path("project/made/file.txt")), QByteArray("file"));
    QCOMPARE(tagsOf(files, "made/file.txt"), QSet<QString> { "binaries" });
    QCOMPARE(fileContents(path("project/keep.txt")), QByteArray("mine"));
    QCOMPARE(tagsOf(files, "keep.txt"), QSet<QString> { "project_data" });
    QCOMPARE(fileContents(path("project/made/tool.dll")), QByteArray("binary"));
    QCOMPARE(fileContents(path("project/made/tool.pdb")), QByteArray("symbols"));
    // rmTag ran after the copies: the entries stay, without the tag.
    QVERIFY(osOf(files, "made/tool.pdb"));
    QCOMPARE(tagsOf(files, "made/tool.pdb"), QSet<QString>());
    QCOMPARE(fileContents(path("project/copied/tree/a.txt")), QByteArray("a"));
    QVERIFY2(!QFileInfo::exists(path("project/copied/tree/skip")), "the filter was not applied");
    // The parent folder made on the way to "copied/tree" is listed too, with the same tag.
    QCOMPARE(tagsOf(files, "copied"), QSet<QString> { "corvane_utils" });
    QCOMPARE(tagsOf(files, "copied/tree/a.txt"), QSet<QString> { "corvane_utils" });
    QCOMPARE(fileContents(path("project/flat/c.txt")), QByteArray("c"));
    QVERIFY2(!osOf(files, "flat"), "contents only tagged the destination folder");
    QCOMPARE(tagsOf(files, "flat/c.txt"), QSet<QString> { "ig_data" });
    QCOMPARE(fileContents(path("project/text.txt")), QByteArray("1_2"));
    QCOMPARE(actions, 1);
    QVERIFY(!QFileInfo::exists(path("project/old")));
    QVERIFY(fileContents(path("project/app.xml")).contains("version=\"2\""));
    QVERIFY(QFileInfo(path("project/p.project")).isFile());
    // The file list is written into the project file, so a path added by an earlier copy can be
    // found in its text.
    QVERIFY(fileContents(path("project/p.project")).contains("made/file.txt"));
}

// A pair whose search text is empty is passed over, whether it is an empty or a null byte array,
// and the pairs around it still apply: only "b" changes, and no X or Y appears.
void tst_ProcessingTask::replaceInFileSkipsEmptyFrom()
{
    QVERIFY(writeFile(path("project/text.txt"), "abc"));
    auto task = makeTask();
    task->replaceInFile(
        QStringLiteral("text.txt"),
        Pr::Private::Replacements { { "", "X" }, { "b", "B" }, { QByteArray(), "Y" } });
    QVERIFY(runToEnd(*task));
    QCOMPARE(fileContents(path("project/text.txt")), QByteArray("aBc"));
}

void tst_ProcessingTask::outsidePathsRefused_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("relative");

    // Every form of leaving for one operation; the others share the check.
    const QStringList paths {
        "../outside",     "sub/../../outside", "..\\outside", "sub\\..\\..\\outside",
        "C:/outside",     "C:outside",         "c:\\outside", "/tmp/outside",
        "//server/share", "\\\\server\\share", ".."
    };
    // In "sub/../../outside" the first ".." only cancels "sub" and the second one leaves the
    // project. Backslashes, drive letters and server paths are in the list without a platform
    // condition, so they must be refused on every system the test runs on.
    for (const QString& relative : paths)
        QTest::addRow("createDir %s", qPrintable(relative)) << "createDir" << relative;
    const QStringList operations { "copyFile",     "copyFileNoReplace", "copyBinaryFile", "copyDir",
                                   "compressFile", "replaceInFile",     "replacements",   "rmDir" };
    // Three typical paths for each of the eight operations give 24 rows, besides the eleven above.
    for (const QString& operation : operations) {
        for (const char* relative : { "../outside", "C:/outside", "/tmp/outside" })
            QTest::addRow("%s %s", qPrintable(operation), relative) << operation << relative;
    }
}

void tst_ProcessingTask::outsidePathsRefused()
{
    QFETCH(QString, operation);
    QFETCH(QString, relative);

    QVERIFY(writeFile(path("source/file.txt"), "file"));
    QVERIFY(writeFile(path("source/tree/a.txt"), "a"));
    // This is the very file "../outside" points to from the project folder, so a step that slipped
    // through would change or replace it.
    QVERIFY(writeFile(path("outside"), "outside"));
    // A snapshot of the workspace's top folder, to notice anything created or removed beside the
    // project.
    const QStringList before = QDir(path(".")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    auto task = makeTask();
    // Started before the call, because the refusal is logged while the step is being queued.
    LogCapture log(&LogCapture::isWarningOrCritical);
    if (operation == QLatin1String("createDir"))
        task->createDir(relative, QStringLiteral("t"));
    else if (operation == QLatin1String("copyFile"))
        task->copyFile(path("source/file.txt"), relative, QStringLiteral("t"));
    else if (operation == QLatin1String("copyFileNoReplace"))
        task->copyFileNoReplace(path("source/file.txt"), relative, QStringLiteral("t"));
    else if (operation == QLatin1String("copyBinaryFile"))
        task->copyBinaryFile(path("source/file.txt"), relative, QStringLiteral("t"));
    else if (operation == QLatin1String("copyDir"))
        task->copyDir(path("source/tree"), relative, QStringLiteral("t"), {}, false);
    else if (operation == QLatin1String("compressFile"))
        task->compressFile(path("no-packer"), path("source/tree"), relative, QStringLiteral("t"),
                           {});
    else if (operation == QLatin1String("replaceInFile"))
        task->replaceInFile(relative, QByteArray("outside"), QByteArray("changed"));
    else if (operation == QLatin1String("replacements"))
        task->replaceInFile(relative, Pr::Private::Replacements { { "outside", "changed" } });
    else if (operation == QLatin1String("rmDir"))
        task->rmDir(relative);
    else
        QFAIL("unknown operation");

    // Checked before the run: exactly one warning, which quotes the path as it was given and not a
    // resolved form.
    QCOMPARE(log.texts(QStringLiteral("Project"), QtWarningMsg),
             QStringList { "Path outside the project folder refused: " + relative });

    QSignalSpy progress(task.get(), &Pr::AsyncTask::progressChanged);
    QVERIFY(runToEnd(*task));
    // No progress means that no step was queued. A refused call leaves the task empty, and it
    // still finishes normally.
    QCOMPARE(progress.count(), 0);
    QCOMPARE(task->discSpaceUsage(), qlonglong(0));
    QCOMPARE(fileContents(path("outside")), QByteArray("outside"));
    QCOMPARE(QDir(path(".")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(QFileInfo::exists(path("source/tree/a.txt")));
}

// What counts is where a path ends up, not whether it contains "..": "." is the project folder and
// "sub/./inner/.." is "sub", so both are accepted without a warning.
void tst_ProcessingTask::projectFolderItselfAccepted()
{
    QVERIFY(writeFile(path("source/tree/a.txt"), "a"));
    QVERIFY(writeFile(path("source/tree/sub/b.txt"), "b"));
    auto task = makeTask();
    LogCapture log(&LogCapture::isWarningOrCritical);
    task->copyDir(path("source/tree"), QStringLiteral("."), QStringLiteral("addon_x"), {}, true);
    task->createDir(QStringLiteral("sub/./inner/.."), QStringLiteral("t"));
    QVERIFY(runToEnd(*task));
    QCOMPARE(log.texts(), QStringList());
    QCOMPARE(fileContents(path("project/a.txt")), QByteArray("a"));
    QCOMPARE(fileContents(path("project/sub/b.txt")), QByteArray("b"));
    // The entry is "a.txt" and not "./a.txt", so the "." of the destination does not get into the
    // list.
    QCOMPARE(tagsOf(task->fileList(), "a.txt"), QSet<QString> { "addon_x" });
}

// This operation takes a full path instead of one relative to the project. The given path starts
// with the project folder and leaves it through "..", so comparing the beginning of the text would
// not be enough.
void tst_ProcessingTask::xmlFileOutsideRefused()
{
    const QByteArray xml = "<app version=\"1\"/>";
    QVERIFY(writeFile(path("outside.xml"), xml));
    auto task = makeTask();
    task->setXmlAttribute(path("project/../outside.xml"), QStringLiteral("/app/@version"),
                          QStringLiteral("2"));
    // Started after the call, so the expected warning comes from the running step, unlike in
    // outsidePathsRefused().
    LogCapture log(&LogCapture::isWarningOrCritical);
    QVERIFY(runToEnd(*task));
    QCOMPARE(log.texts(QStringLiteral("Project"), QtWarningMsg),
             QStringList { "Path outside the project folder refused: "
                           + path("project/../outside.xml") });
    QCOMPARE(fileContents(path("outside.xml")), xml);
}

// An empty path trips the soft assert during the call itself, and no step is queued, as the
// missing progress shows.
void tst_ProcessingTask::saveProjectWithoutPath()
{
    auto task = makeTask();
    SoftAssertSpy spy;
    task->saveProject(Pr::Project(), QString());
    QCOMPARE(spy.conditions(), QStringList { "!filepath.isEmpty()" });
    QSignalSpy progress(task.get(), &Pr::AsyncTask::progressChanged);
    QVERIFY(runToEnd(*task));
    QCOMPARE(progress.count(), 0);
}

// An action without a function is still queued, and the soft assert comes only when it runs. It
// counts as a step, so progress is 50 and then 100, and the step after it runs as usual.
void tst_ProcessingTask::actionWithoutFunction()
{
    RunLog log;
    auto task = makeTask();
    task->addAction({});
    task->addTask(std::make_unique<ProbeStep>(1, &log));
    ProgressRecorder progress(task.get());
    SoftAssertSpy spy;
    QVERIFY(runToEnd(*task));
    QCOMPARE(spy.conditions(), QStringList { "action_" });
    QCOMPARE(progress.values, (QList<uint> { 50, 100 }));
    QCOMPARE(log.ids(), QList<int> { 1 });
}

// The decorator marks entries during each call, so this test never starts the task. It covers
// which entries receive the mark, which stay as they were, and that neither tags nor files change.
void tst_ProcessingTask::tagOsOnlyMarks()
{
    QVERIFY(writeFile(path("source/tree/a.txt"), "a"));
    QVERIFY(writeFile(path("source/tree/skip/b.txt"), "b"));
    QVERIFY(writeFile(path("source/tree/.hidden"), "h"));

    Pr::FileList files;
    const QStringList entries {
        "bin",  "bin/x.dll", "bin/x.pdb",   "bin/y.dll",     "bin/y.pdb",        "lib",
        "dst",  "dst/t",     "dst/t/a.txt", "dst/t/skip",    "dst/t/skip/b.txt", "dst/t/.hidden",
        "flat", "data.cvp",  "made",        "untouched.txt", "keep.txt"
    };
    // Adding a tag creates the entry. Each one begins with this single tag and without a system,
    // so a later mark stands out.
    for (const QString& entry : entries)
        files.addTag(entry, QStringLiteral("binaries"));
    auto inner = makeTask(false, std::move(files));
    Pr::FileList* list = inner->fileList();

    Pr::Private::TagOsOnlyTask decorator(inner.get(), Utils::Win);
    QCOMPARE(decorator.projectPath(), inner->projectPath());
    QCOMPARE(decorator.fs(), inner->fs());
    QCOMPARE(decorator.fileList(), list);

    decorator.createDir(QStringLiteral("made"), QStringLiteral("corvane"));
    // A plain copy marks its target and the parent folder only: "bin/y.pdb" stays unmarked, while
    // copyBinaryFile() below also marks "bin/x.pdb". Neither source file exists on disk, so
    // marking does not depend on them.
    decorator.copyFile(path("source/file.txt"), QStringLiteral("bin/y.dll"), QStringLiteral("b"));
    decorator.copyFileNoReplace(path("source/file.txt"), QStringLiteral("keep.txt"),
                                QStringLiteral("b"));
    decorator.copyBinaryFile(path("source/x.dll"), QStringLiteral("bin/x.dll"),
                             QStringLiteral("b"));
    // Here the source tree on disk decides what is marked, which is why the test writes it first.
    // Hidden files are included, and the filter keeps "skip" and its content unmarked.
    decorator.copyDir(
        path("source/tree"), QStringLiteral("dst/t"), QStringLiteral("b"),
        [](QStringView entry) { return !entry.endsWith(u"/skip"); }, false);
    // With contents only, the destination folder itself stays unmarked.
    decorator.copyDir(path("source/tree"), QStringLiteral("flat"), QStringLiteral("b"), {}, true);
    decorator.compressFile(path("packer"), path("source/tree"), QStringLiteral("data.cvp"),
                           QStringLiteral("b"), {});
    // These mark nothing.
    decorator.upgradeContent(path("runner"), path("scripts"));
    decorator.upgradeSource(path("runner"), path("scripts"), Pr::MigrationFlags::Source);
    decorator.upgradeTemplate(path("runner"), QStringLiteral("s"), path("t"), QStringLiteral("1"));
    decorator.replaceInFile(QStringLiteral("untouched.txt"), QByteArray("a"), QByteArray("b"));
    decorator.replaceInFile(QStringLiteral("untouched.txt"), Pr::Private::Replacements {});
    decorator.rmTag(QStringLiteral("binaries"));
    decorator.rmUntagged();
    decorator.rmDir(QStringLiteral("untouched.txt"));
    decorator.computeHashes();
    decorator.saveProject(Pr::Project(), path("project/p.project"));
    decorator.setXmlAttribute(path("project/untouched.txt"), QStringLiteral("/a/@b"),
                              QStringLiteral("c"));

    // "bin" and "dst" are here although no call names them: they are parents of marked paths.
    // "lib" is not, since nothing was placed in it.
    const QStringList marked { "made",        "bin",           "bin/y.dll", "keep.txt",
                               "bin/x.dll",   "bin/x.pdb",     "dst",       "dst/t",
                               "dst/t/a.txt", "dst/t/.hidden", "data.cvp" };
    for (const QString& entry : entries) {
        const Utils::OsSet expected
            = marked.contains(entry) ? Utils::OsSet { Utils::Win } : Utils::OsSet {};
        QVERIFY2(osOf(list, entry) == expected, qPrintable(entry));
        // The calls passed the tag "b", but the decorator sets only the system, so the old tag
        // must still be the only one.
        QCOMPARE(tagsOf(list, entry), QSet<QString> { "binaries" });
    }
    QVERIFY2(!QFileInfo::exists(path("project/made")), "the decorator changed files");
}

// Steps and actions handed to the decorator are dropped and do not reach the inner task, whose
// size stays 0 despite the probe's 100.
void tst_ProcessingTask::tagOsOnlyDiscardsSteps()
{
    RunLog log;
    int actions = 0;
    auto inner = makeTask();
    {
        // The inner scope destroys the decorator before the task runs, which also shows that its
        // end does not pass on anything it was given.
        Pr::Private::TagOsOnlyTask decorator(inner.get(), Utils::Win);
        decorator.addAction([&actions] { ++actions; });
        decorator.addTask(std::make_unique<ProbeStep>(1, &log, 100));
        decorator.createDir(QStringLiteral("made"), QStringLiteral("t"));
    }
    QCOMPARE(inner->discSpaceUsage(), qlonglong(0));
    QSignalSpy progress(inner.get(), &Pr::AsyncTask::progressChanged);
    QVERIFY(runToEnd(*inner));
    QCOMPARE(progress.count(), 0);
    QCOMPARE(actions, 0);
    QVERIFY(log.ids().isEmpty());
    QVERIFY(!QFileInfo::exists(path("project/made")));
}

void tst_ProcessingTask::tagOsOnlyWithoutFileList()
{
    QVERIFY(writeFile(path("source/tree/a.txt"), "a"));
    // Built directly because makeTask() always supplies a list, and this test needs a task whose
    // list is null.
    Pr::Private::ProjectProcessingTask inner(path("project"), nullptr, work_->fs.get(),
                                             Utils::Linux, false);
    Pr::Private::TagOsOnlyTask decorator(&inner, Utils::Win);
    SoftAssertSpy spy;
    decorator.createDir(QStringLiteral("made"), QStringLiteral("t"));
    decorator.copyBinaryFile(path("source/x.dll"), QStringLiteral("x.dll"), QStringLiteral("t"));
    decorator.copyDir(path("source/tree"), QStringLiteral("t"), QStringLiteral("t"), {}, true);
    // Marks nothing even when there is a list, so it does not report the missing one: four calls
    // give three reports.
    decorator.rmUntagged();
    // One report per marking operation, however many paths it would mark.
    QCOMPARE(spy.conditions(), (QStringList { "registry", "registry", "registry" }));
}

// The tests need an event loop for signals from the worker but no windows, so the main function
// creates a core application and runs without a display.
QTEST_GUILESS_MAIN(tst_ProcessingTask)
#include "tst_processingtask.moc"

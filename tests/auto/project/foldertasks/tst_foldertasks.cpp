/*
 * Runs the folder tasks on real files: copying a project to a backup, removing the files a list
 * holds without tags, and removing a whole folder. A test writes its files, makes the task, puts a
 * signal spy on finished, calls run() and waits, then compares the tree on disk, and where it
 * matters isComplete() and the logged warnings, with what is expected. finished also comes after a
 * failure, so success has to be asked for separately. init() gives every test a new workspace and
 * cleanup() drops it; path() and fs() work only between the two.
 */
#include "fs/links.h"
#include "project/core/filelist.h"
#include "project/private/steps/foldertasks.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/workspace.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using TestSupport::fileContents;
using TestSupport::LogCapture;
using TestSupport::writeFile;

namespace {

// The signal may already have come during run(). QSignalSpy::wait() waits for a further one and
// would then sit out its 10 seconds and fail, so the count is looked at first.
bool waitFor(QSignalSpy& spy)
{
    return spy.count() > 0 || spy.wait(10000);
}

} // namespace

class tst_FolderTasks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void backupCopiesHiddenEntries();
    void backupReplacesAndKeeps();
    void backupIntoItsOwnFolder();
    void backupStopsEarly_data();
    void backupStopsEarly();
    void backupRedoesAHalfOne();
    void backupDefaults();
    void backupCopiesLinksAsLinks_data();
    void backupCopiesLinksAsLinks();
    void backupDoesNotWriteThroughLinksOfTheDestination();

    void removeExceptDataReportsProgress();
    void removeExceptDataKeepsFoldersInUse();
    void removeExceptDataSkipsOutside();
    void removeExceptDataWithNothingUntagged();
    void removeExceptDataThroughLinks();

    void removeProjectFolder();
    void removeMissingFolder();

private:
    // Both helpers go through work_ without a check, so they must not be called before init() or
    // after cleanup().
    QString path(const QString& relative) const { return work_->path(relative); }
    Fs::IFileSystem* fs() const { return work_->fs.get(); }

    QTemporaryDir home_;
    // Renewed for each test. Tasks get a plain pointer to its file system; they are local to the
    // test functions, so they are gone before cleanup() destroys it.
    std::unique_ptr<TestSupport::Workspace> work_;
};

void tst_FolderTasks::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
}

void tst_FolderTasks::init()
{
    work_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("foldertasks"));
    // Failing here skips the test function, so no test goes on to write files without a valid work
    // folder.
    QVERIFY(work_->work.isValid());
}

void tst_FolderTasks::cleanup()
{
    work_.reset();
}

void tst_FolderTasks::backupCopiesHiddenEntries()
{
    QVERIFY(writeFile(path("project/a.txt"), "aaaa"));
    QVERIFY(writeFile(path("project/.hidden"), "hidden"));
    QVERIFY(writeFile(path("project/sub/b.txt"), "bb"));
    QVERIFY(writeFile(path("project/sub/.hid2"), "h2"));
    QVERIFY(writeFile(path("project/.settings/conf"), "conf"));
    QVERIFY(QDir().mkpath(path("project/empty")));
    // Far in the past, so that a copy which took over the source's time could not be mistaken for
    // one made just now.
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6));
    QVERIFY(fs()->setLastModified(path("project/a.txt"), old));

    Pr::Private::CopyDirAsyncTask task(path("project"), path("backup/copy"), fs());
    // Hidden files are copied but not counted in the estimate.
    QCOMPARE(task.discSpaceUsage(), qlonglong(6));
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    // Two seconds early, which leaves room for file systems that store times coarsely.
    const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
    task.run();
    QVERIFY(waitFor(finished));

    QVERIFY(task.isComplete());
    // The project's entries and the mark that says the folder is a backup.
    QStringList expected = TestSupport::treeEntries(path("project"));
    // unused
    expected << QString::fromLatin1(Pr::Private::BackupMarkName);
    expected.sort();
    QStringList copied = TestSupport::treeEntries(path("backup/copy"));
    copied.sort();
    QCOMPARE(copied, expected);
    // The source is read back from the mark inside the copy; this is how a later run can tell
    // whose backup a folder is.
    QCOMPARE(Pr::Private::backupSource(path("backup/copy")), path("project"));
    QVERIFY2(!QFileInfo::exists(path("backup/copy.incomplete")), "the temporary folder stayed");
    QCOMPARE(fileContents(path("backup/copy/.hidden")), QByteArray("hidden"));
    QCOMPARE(fileContents(path("backup/copy/sub/.hid2")), QByteArray("h2"));
    QCOMPARE(fileContents(path("backup/copy/.settings/conf")), QByteArray("conf"));
    QVERIFY2(QFileInfo(path("backup/copy/a.txt")).lastModified() >= started,
             "the copy kept the source's modification time");
    // The estimate does not change once the copy has been made.
    QCOMPARE(task.discSpaceUsage(), qlonglong(6));
}

void tst_FolderTasks::backupReplacesAndKeeps()
{
    QVERIFY(writeFile(path("project/a.txt"), "new"));
    // An empty folder is taken; a whole backup of the same project is kept as it is (the request
    // came again after a crash); a folder with other things is left alone and the backup fails.
    QVERIFY(QDir().mkpath(path("empty")));
    {
        // The scopes end each task, spy and log capture before the next run starts on the same
        // files.
        Pr::Private::CopyDirAsyncTask task(path("project"), path("empty"), fs());
        QSignalSpy finished(&task, &Pr::AsyncTask::finished);
        task.run();
        QVERIFY(waitFor(finished));
        QVERIFY(task.isComplete());
        QCOMPARE(fileContents(path("empty/a.txt")), QByteArray("new"));
    }
    QVERIFY(writeFile(path("project/a.txt"), "changed since"));
    {
        // The same source and destination again, with a changed source. The task reports success
        // yet the old content stays, so isComplete() means that a whole backup is there, not that
        // it holds the latest files.
        Pr::Private::CopyDirAsyncTask task(path("project"), path("empty"), fs());
        QSignalSpy finished(&task, &Pr::AsyncTask::finished);
        task.run();
        QVERIFY(waitFor(finished));
        QVERIFY(task.isComplete());
        QCOMPARE(fileContents(path("empty/a.txt")), QByteArray("new"));
    }
    QVERIFY(writeFile(path("other/keep.txt"), "keep"));
    {
        Pr::Private::CopyDirAsyncTask task(path("project"), path("other"), fs());
        QSignalSpy finished(&task, &Pr::AsyncTask::finished);
        // Must be in place before run(), or a warning given during the call would be missed.
        LogCapture log(&LogCapture::isWarningOrCritical);
        task.run();
        QVERIFY(waitFor(finished));
        QVERIFY(!task.isComplete());
        QCOMPARE(TestSupport::treeEntries(path("other")), QStringList { "keep.txt" });
        QCOMPARE(log.texts(QStringLiteral("Project"), QtWarningMsg),
                 QStringList { "Backup refused: the folder " + path("other") + " is not empty" });
    }
}

// Backups kept inside the project, whole or half, are not copied into the next one.
void tst_FolderTasks::backupIntoItsOwnFolder()
{
    QVERIFY(writeFile(path("project/a.txt"), "a"));
    QVERIFY(writeFile(path("project/sub/b.txt"), "b"));

    // The path is given unclean on purpose: the comparison is made on cleaned absolute paths.
    for (const char* destination : { "project/sub/../backup/", "project/backup_2" }) {
        // The second pass starts with the first backup already lying inside the project, so it
        // shows that a finished backup is skipped as well as the destination itself.
        Pr::Private::CopyDirAsyncTask task(path("project"), path(destination), fs());
        QSignalSpy finished(&task, &Pr::AsyncTask::finished);
        task.run();
        QVERIFY(waitFor(finished));
        QVERIFY(task.isComplete());
    }
    const QString mark = QString::fromLatin1(Pr::Private::BackupMarkName);
    QStringList expected { "a.txt", "sub", "sub/b.txt", mark };
    expected.sort();
    for (const char* backup : { "project/backup", "project/backup_2" }) {
        QStringList entries = TestSupport::treeEntries(path(backup));
        entries.sort();
        QCOMPARE(entries, expected);
    }

    // A half backup a kill left, and the mark of a project that is itself a backup brought back.
    QVERIFY(writeFile(path("project/backup_3.incomplete/a.txt"), "half"));
    QVERIFY(writeFile(path("project/backup_3.incomplete/" + mark), "{}"));
    QVERIFY(writeFile(path("project/" + mark), "{\"source\": \"/elsewhere\"}"));
    Pr::Private::CopyDirAsyncTask task(path("project"), path("project/backup_4"), fs());
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    task.run();
    QVERIFY(waitFor(finished));
    QVERIFY(task.isComplete());
    QStringList entries = TestSupport::treeEntries(path("project/backup_4"));
    entries.sort();
    QCOMPARE(entries, expected);
    // The new backup names this project as its source, not "/elsewhere" from the mark lying in the
    // project.
    QCOMPARE(Pr::Private::backupSource(path("project/backup_4")), path("project"));
}

void tst_FolderTasks::backupStopsEarly_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("blocker");
    // The %1 in these texts stands for the work folder, which is not known until the test runs.
    QTest::addColumn<QString>("warning");

    // A regular file where a folder must go stops the copy, for root too.
    QTest::newRow("destination below a regular file")
        << "file/backup"
        << "file"
        << "Destination directory isn't available (%1/file/backup.incomplete)";
    QTest::newRow("a file where the backup goes")
        << "backup"
        << "backup"
        << "Backup refused: %1/backup is there and is not a folder";
    QTest::newRow("a folder of other things")
        << "backup"
        << "backup/sub"
        << "Backup refused: the folder %1/backup is not empty";
    // The folder has the name of a half backup but no mark, so it is refused and not cleared. With
    // a mark it is redone, as backupRedoesAHalfOne() shows.
    QTest::newRow("a temporary folder that is not a backup")
        << "backup"
        << "backup.incomplete/x"
        << "Backup refused: %1/backup.incomplete is in the way";
}

void tst_FolderTasks::backupStopsEarly()
{
    QFETCH(QString, destination);
    QFETCH(QString, blocker);
    QFETCH(QString, warning);

    QVERIFY(writeFile(path("project/a.txt"), "a"));
    QVERIFY(writeFile(path("project/sub/b.txt"), "b"));
    // The blocker is written after the project's files and lies outside the project, so the source
    // itself is in order and only the destination can stop the copy.
    QVERIFY(writeFile(path(blocker), "in the way"));

    Pr::Private::CopyDirAsyncTask task(path("project"), path(destination), fs());
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    LogCapture log(&LogCapture::isWarningOrCritical);
    task.run();
    QVERIFY(waitFor(finished));

    QVERIFY2(!task.isComplete(), "a copy that stopped early was recorded as complete");
    const QString base = work_->work.path();
    // Compares the whole list of warnings, so a second message would fail the row as well as a
    // wrong one.
    QCOMPARE(log.texts(QStringLiteral("Project"), QtWarningMsg),
             QStringList { QString(warning).replace("%1", base) });
    // Whatever was in the way must still have its content; a refusal may not delete or overwrite.
    QCOMPARE(fileContents(path(blocker)), QByteArray("in the way"));
}

// A half backup of an earlier run (killed) is made again from the start, and only the whole one
// takes the destination's name.
void tst_FolderTasks::backupRedoesAHalfOne()
{
    QVERIFY(writeFile(path("project/a.txt"), "a"));
    QVERIFY(writeFile(path("project/sub/b.txt"), "b"));
    const QString mark = QString::fromLatin1(Pr::Private::BackupMarkName);
    // Without this mark the folder would be refused as being in the way. With it the folder counts
    // as a half backup and may be made anew.
    QVERIFY(writeFile(path("backup.incomplete/" + mark), "{}"));
    QVERIFY(writeFile(path("backup.incomplete/a.txt"), "trunc"));
    // Not in the project any more. It must be missing from the result, which shows that the half
    // backup is cleared and not merely filled up.
    QVERIFY(writeFile(path("backup.incomplete/gone.txt"), "no longer in the project"));
    // A slash at the end of the destination must not change the name of the temporary folder, or
    // the half backup of an earlier run would not be found.
    QCOMPARE(Pr::Private::incompleteBackupPath(path("backup/")), path("backup.incomplete"));

    Pr::Private::CopyDirAsyncTask task(path("project"), path("backup"), fs());
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    task.run();
    QVERIFY(waitFor(finished));
    QVERIFY(task.isComplete());
    QVERIFY(!QFileInfo::exists(path("backup.incomplete")));
    QStringList entries = TestSupport::treeEntries(path("backup"));
    entries.sort();
    QStringList expected { "a.txt", "sub", "sub/b.txt", mark };
    expected.sort();
    QCOMPARE(entries, expected);
    // The cut-off text "trunc" must have been replaced by the project's own content.
    QCOMPARE(fileContents(path("backup/a.txt")), QByteArray("a"));
}

void tst_FolderTasks::backupDefaults()
{
    // The source does not exist. Making the task does not fail on that; the error comes with
    // run().
    Pr::Private::CopyDirAsyncTask task(path("missing"), path("backup"), fs());
    QVERIFY(!task.isCancellable());
    QCOMPARE(task.progress(), 0u);
    QCOMPARE(task.total(), 0u);
    QVERIFY(!task.isComplete());

    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    LogCapture log(&LogCapture::isWarningOrCritical);
    task.run();
    // finished arrives although nothing was copied, so a caller waiting for it does not hang.
    QVERIFY(waitFor(finished));
    QVERIFY(!task.isComplete());
    QCOMPARE(log.texts(QStringLiteral("Project"), QtWarningMsg),
             QStringList { "Source directory isn't found (" + path("missing") + ")" });
    QVERIFY2(!QFileInfo::exists(path("backup")), "a failed backup made its destination");
    QVERIFY2(!QFileInfo::exists(path("backup.incomplete")), "a failed backup made a folder");
}

void tst_FolderTasks::removeExceptDataReportsProgress()
{
    QVERIFY(writeFile(path("project/d/sub/f.txt"), "f"));
    QVERIFY(writeFile(path("project/g.txt"), "g"));
    QVERIFY(writeFile(path("project/data/keep.txt"), "keep"));
    Pr::FileList files;
    for (const char* entry : { "d", "d/sub", "d/sub/f.txt", "g.txt" })
        files.addTag(QString::fromLatin1(entry), QStringLiteral("binaries"));
    // Taking the tag away leaves the four entries listed without tags, which is what marks them
    // for removal. The file to keep is added afterwards with another tag.
    files.removeTag(QStringLiteral("binaries"));
    files.addTag(QStringLiteral("data/keep.txt"), QStringLiteral("project_data"));

    // The list is moved into the task, so files must not be used after this line.
    Pr::Private::RmUntaggedAsyncTask task(path("project"), std::move(files), fs());
    QCOMPARE(task.total(), 100u);
    QCOMPARE(task.progress(), 0u);
    QList<uint> reported;
    // Notes the progress at the moment of each signal, which gives the whole sequence and not just
    // the last value.
    connect(&task, &Pr::AsyncTask::progressChanged, this,
            [&] { reported.append(task.progress()); });
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    task.run();
    QVERIFY(waitFor(finished));

    // Four untagged entries out of a total of 100 give steps of 25. The value is reported as an
    // entry begins, starting at 0, so 100 does not appear.
    QCOMPARE(reported, (QList<uint> { 0, 25, 50, 75 }));
    // "d" and "d/sub" are gone too. A folder can go only when it is empty, so the contents have to
    // be removed before their folders.
    QCOMPARE(TestSupport::treeEntries(path("project")), (QStringList { "data", "data/keep.txt" }));
}

void tst_FolderTasks::removeExceptDataKeepsFoldersInUse()
{
    QVERIFY(writeFile(path("project/d/sub/f.txt"), "f"));
    QVERIFY(writeFile(path("project/d/tagged.txt"), "t"));
    Pr::FileList files;
    for (const char* entry : { "d", "d/sub", "d/sub/f.txt" })
        files.addTag(QString::fromLatin1(entry), QStringLiteral("binaries"));
    files.removeTag(QStringLiteral("binaries"));
    // Lies in "d", which itself has no tag. The file must keep its folder alive.
    files.addTag(QStringLiteral("d/tagged.txt"), QStringLiteral("project_sources"));

    Pr::Private::RmUntaggedAsyncTask task(path("project"), std::move(files), fs());
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    task.run();
    QVERIFY(waitFor(finished));

    // "d/sub" was emptied and is gone, while "d" is untagged as well but stays because it still
    // holds a file.
    QCOMPARE(TestSupport::treeEntries(path("project")), (QStringList { "d", "d/tagged.txt" }));
}

void tst_FolderTasks::removeExceptDataSkipsOutside()
{
    QVERIFY(writeFile(path("project/inside.txt"), "in"));
    QVERIFY(writeFile(path("outside.txt"), "out"));
    QVERIFY(writeFile(path("elsewhere/abs.txt"), "abs"));
    // An empty folder would be easy to remove by mistake, as nothing inside it stands in the way.
    QVERIFY(QDir().mkpath(path("elsewhere/empty")));
    Pr::FileList files;
    // One entry inside and four that lead out: by climbing, by an absolute path to a file and to a
    // folder, and by "sub/../../elsewhere", which looks as if it began inside but comes out as
    // "../elsewhere".
    const QStringList entries { "inside.txt", "../outside.txt", path("elsewhere/abs.txt"),
                                path("elsewhere/empty"), "sub/../../elsewhere" };
    for (const QString& entry : entries)
        files.addTag(entry, QStringLiteral("binaries"));
    files.removeTag(QStringLiteral("binaries"));

    Pr::Private::RmUntaggedAsyncTask task(path("project"), std::move(files), fs());
    QList<uint> reported;
    connect(&task, &Pr::AsyncTask::progressChanged, this,
            [&] { reported.append(task.progress()); });
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    task.run();
    QVERIFY(waitFor(finished));

    QVERIFY(!QFileInfo::exists(path("project/inside.txt")));
    QVERIFY2(QFileInfo::exists(path("outside.txt")), "a climbing entry was deleted");
    QVERIFY2(QFileInfo::exists(path("elsewhere/abs.txt")), "an absolute entry was deleted");
    QVERIFY2(QFileInfo::exists(path("elsewhere/empty")), "an absolute folder was deleted");
    // Entries outside still count for the progress.
    QCOMPARE(reported, (QList<uint> { 0, 20, 40, 60, 80 }));
}

void tst_FolderTasks::removeExceptDataWithNothingUntagged()
{
    QVERIFY(writeFile(path("project/a.txt"), "a"));
    Pr::FileList files;
    files.addTag(QStringLiteral("a.txt"), QStringLiteral("project_data"));

    Pr::Private::RmUntaggedAsyncTask task(path("project"), std::move(files), fs());
    QSignalSpy progress(&task, &Pr::AsyncTask::progressChanged);
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    task.run();
    QVERIFY(waitFor(finished));
    // With no untagged entry there is no step to report, yet finished still comes.
    QCOMPARE(progress.count(), 0);
    QVERIFY(QFileInfo::exists(path("project/a.txt")));
}

void tst_FolderTasks::removeProjectFolder()
{
    // A hidden file left behind would keep the folder from being removed, so its presence tests
    // that hidden entries go too.
    QVERIFY(writeFile(path("project/.hidden"), "h"));
    QVERIFY(writeFile(path("project/sub/b.txt"), "b"));

    Pr::Private::RmDirAsyncTask task(path("project"), fs());
    // A total of 0 means that this task does not know how much there is to do, unlike the removal
    // of untagged files with its 100.
    QCOMPARE(task.total(), 0u);
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    task.run();
    QVERIFY(waitFor(finished));
    QVERIFY(!QFileInfo::exists(path("project")));
}

void tst_FolderTasks::removeMissingFolder()
{
    Pr::Private::RmDirAsyncTask task(path("missing"), fs());
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    LogCapture log;
    task.run();
    QVERIFY(waitFor(finished));
    // A folder that is already gone is no reason to stay silent or to report twice: finished comes
    // exactly once.
    QCOMPARE(finished.count(), 1);
}

// A link of the project is copied as a link with the same text: never the content of what it
// leads to (a key file outside), never an empty folder in place of a linked one.
void tst_FolderTasks::backupCopiesLinksAsLinks_data()
{
    QTest::addColumn<QString>("link"); // below the project
    QTest::addColumn<QString>("text"); // <work> for the work folder

    QTest::newRow("absolute link to an outside file") << "key"
                                                      << "<work>/outside/secret.txt";
    // Read from project/sub, two steps up lead to the work folder. The backup lies at the same
    // depth, so the unchanged text still leads to the same file.
    QTest::newRow("relative link to an outside file") << "sub/key"
                                                      << "../../outside/secret.txt";
    QTest::newRow("link to an outside folder") << "shared"
                                               << "../outside";
    QTest::newRow("link to a file of the project") << "sub/rel"
                                                   << "../a.txt";
    // Leads back to the project folder itself. A copy that followed it would go round in circles.
    QTest::newRow("link to a folder of the project") << "self"
                                                     << ".";
    // A link whose target is missing counts as not existing for QFileInfo::exists(), so the copy
    // has to look at the link itself to notice it.
    QTest::newRow("link to nothing") << "ghost"
                                     << "missing.txt";
}

void tst_FolderTasks::backupCopiesLinksAsLinks()
{
    QFETCH(QString, link);
    QFETCH(QString, text);
    text.replace(QLatin1String("<work>"), work_->work.path());
    QVERIFY(writeFile(path("outside/secret.txt"), "secret key"));
    QVERIFY(writeFile(path("project/a.txt"), "a"));
    QVERIFY(QDir().mkpath(path("project/sub")));
    QVERIFY(QFile::link(text, path("project/") + link));
    // Taken after the setup and before the run, so that any later difference must come from the
    // task.
    const auto outside = TestSupport::treeState(path("outside"));

    Pr::Private::CopyDirAsyncTask task(path("project"), path("backup"), fs());
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    task.run();
    QVERIFY(waitFor(finished));

    QVERIFY(task.isComplete());
    const QString copy = path("backup/") + link;
    QVERIFY2(QFileInfo(copy).isSymLink(), "the link was not copied as a link");
    // The stored text is compared, not the resolved target: a relative link must stay relative.
    QCOMPARE(Fs::readLink(copy), text);
    QStringList expected = TestSupport::treeEntries(path("project"));
    expected << QString::fromLatin1(Pr::Private::BackupMarkName);
    expected.sort();
    QStringList entries = TestSupport::treeEntries(path("backup"));
    entries.sort();
    QCOMPARE(entries, expected);
    QVERIFY2(TestSupport::treeState(path("outside")) == outside, "something outside changed");
}

void tst_FolderTasks::backupDoesNotWriteThroughLinksOfTheDestination()
{
    QVERIFY(writeFile(path("project/sub/b.txt"), "b"));
    QVERIFY(writeFile(path("outside/keep.txt"), "keep"));
    // A half backup whose folder was replaced by a link leading out, and a destination with one.
    QVERIFY(writeFile(path("backup.incomplete/") + QString::fromLatin1(Pr::Private::BackupMarkName),
                      "{}"));
    QVERIFY(QFile::link(QStringLiteral("../outside"), path("backup.incomplete/sub")));
    QVERIFY(QDir().mkpath(path("other")));
    // "other" holds nothing but a link and has no mark. The link alone must make it count as not
    // empty.
    QVERIFY(QFile::link(QStringLiteral("../outside"), path("other/sub")));
#ifndef Q_OS_WIN
    // A pipe in the project would hold the copy for ever: it is left out.
    QVERIFY(::mkfifo(QFile::encodeName(path("project/pipe")).constData(), 0600) == 0);
#endif
    const auto outside = TestSupport::treeState(path("outside"));

    {
        // Run first and expected to stop, in its own scope, so that the second run starts with a
        // fresh task and spy.
        Pr::Private::CopyDirAsyncTask task(path("project"), path("other"), fs());
        QSignalSpy finished(&task, &Pr::AsyncTask::finished);
        task.run();
        QVERIFY(waitFor(finished));
        QVERIFY2(!task.isComplete(), "a backup into a folder of other things went on");
    }
    Pr::Private::CopyDirAsyncTask task(path("project"), path("backup"), fs());
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    task.run();
    QVERIFY(waitFor(finished));

    QVERIFY(task.isComplete());
    QVERIFY2(TestSupport::treeState(path("outside")) == outside, "something outside changed");
    QVERIFY(!QFileInfo::exists(path("outside/b.txt")));
    // The file is in a real folder now, which together with the check on the link shows that the
    // half backup was made again from the start.
    QCOMPARE(fileContents(path("backup/sub/b.txt")), QByteArray("b"));
    QVERIFY2(!QFileInfo(path("backup/sub")).isSymLink(), "the link of the half backup stayed");
    QVERIFY2(!QFileInfo::exists(path("backup/pipe")), "a pipe was copied");
}

// The clean-up before a configure deletes nothing outside through a link of the project; a
// link goes as a link.
void tst_FolderTasks::removeExceptDataThroughLinks()
{
    QVERIFY(writeFile(path("outside/keep.txt"), "keep"));
    QVERIFY(writeFile(path("outside/dir/inner.txt"), "inner"));
    QVERIFY(QDir().mkpath(path("project")));
    QVERIFY(QFile::link(QStringLiteral("../outside"), path("project/shared")));
    QVERIFY(QFile::link(QStringLiteral("../outside/dir"), path("project/linked")));
    Pr::FileList files;
    // The first three lead through the "shared" link to things outside, and must be refused.
    // "linked" is a link itself, so removing it takes away the link and leaves its target alone.
    for (const char* entry : { "shared/keep.txt", "shared/dir/inner.txt", "shared/dir", "linked" })
        files.addTag(QString::fromLatin1(entry), QStringLiteral("binaries"));
    files.removeTag(QStringLiteral("binaries"));
    const auto outside = TestSupport::treeState(path("outside"));

    Pr::Private::RmUntaggedAsyncTask task(path("project"), std::move(files), fs());
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    LogCapture log(&LogCapture::isWarningOrCritical);
    task.run();
    QVERIFY(waitFor(finished));

    QVERIFY2(TestSupport::treeState(path("outside")) == outside, "something outside changed");
    QVERIFY2(!QFileInfo(path("project/linked")).isSymLink(), "the link stayed");
    // "shared" was not in the list by itself, just paths through it, so the link stays.
    QVERIFY(QFileInfo(path("project/shared")).isSymLink());
    QStringList refused = log.texts(QStringLiteral("Project"), QtWarningMsg);
    // Sorted because the order in which the entries are handled is not part of this test. "linked"
    // gives no warning, as its removal is allowed.
    refused.sort();
    QCOMPARE(refused,
             (QStringList {
                 "Path outside the project folder refused: " + path("project/shared/dir"),
                 "Path outside the project folder refused: " + path("project/shared/dir/inner.txt"),
                 "Path outside the project folder refused: " + path("project/shared/keep.txt") }));
}

// A core application without a GUI is enough, since the tasks need no more than signals and an
// event loop to wait in.
QTEST_GUILESS_MAIN(tst_FolderTasks)
#include "tst_foldertasks.moc"

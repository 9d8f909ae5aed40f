/*
 * Runs UnzipJob on the real job queue against archives built on the spot and checks the job's
 * status, its count of entries, its log lines and the files it leaves. Before each data row,
 * init() lays out a new sandbox with a canary file beside the future destination. A test then
 * writes its archive, records the surroundings where they matter, runs the job and compares. The
 * archive's top folder "pkg/" stands for the destination itself, so "pkg/a.txt" is expected at the
 * destination's "a.txt". Signals have to be connected and the environment set before a job is
 * queued, because it starts working from then on.
 */
#include "jobs/queue.h"
#include "package/private/unzipjob.h"
#include "testsupport/archivewriter.h"
#include "testsupport/files.h"
#include "testsupport/logcapture.h"

#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <memory>

#include <sys/stat.h>

using Pk::Private::UnzipJob;
using TestSupport::dirEntry;
using TestSupport::Entry;
using TestSupport::fileEntry;
using TestSupport::hardlinkEntry;
using TestSupport::LogCapture;
using TestSupport::nodeEntry;
using TestSupport::randomBytes;
using TestSupport::symlinkEntry;
using TestSupport::withMode;

// Lets test rows carry a list of entries through addColumn and QFETCH. The macro specializes a Qt
// template, so it has to stand at global scope and not in the unnamed namespace below.
Q_DECLARE_METATYPE(QVector<Entry>)

namespace {

// Every path below root, with the content of files, so that a run can prove that nothing
// changed outside the destination.
QMap<QString, QByteArray> snapshot(const QString& root, const QString& except)
{
    // A QMap is sorted by key, so two snapshots compare equal whatever order the file system lists
    // its folders in.
    QMap<QString, QByteArray> result;
    // Hidden and System bring in dot files, dangling links and special files, which a plain
    // listing leaves out. Links are listed but not entered, as FollowSymlinks is not given.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The slash keeps the exclusion to the folder itself: with "/s/root" excepted,
        // "/s/root/.tmp" is skipped while a neighbour "/s/root2" is still recorded.
        if (path == except || path.startsWith(except + QLatin1Char('/')))
            continue;
        QFile f(path);
        // Links are tested first so that nothing is read through them. Links, folders and files
        // that cannot be opened get an empty value, so for those a comparison sees only whether
        // they appear or vanish.
        result.insert(path,
                      !it.fileInfo().isSymLink() && f.open(QIODevice::ReadOnly) ? f.readAll()
                                                                                : QByteArray());
    }
    return result;
}

// The permission bits and kind as the file system has them, without following a link.
mode_t modeOf(const QString& path)
{
    // Zero stands for "no such path". It can't be mistaken for an existing one, since the kind
    // bits of a real file, folder or link are never all zero.
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

// The marker keeps a missing file apart from an empty one, and shows up as such in the output of a
// failed comparison.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The state of every path below `folder`, named relative to it. Folders that no entry made keep
// the time they were made at, which no two runs share: it is left out.
QMap<QString, QString> relativeTree(const QString& folder)
{
    // Matches folder values only and captures the mode, so "folder mode X time 123" shrinks to
    // "folder mode X". Values of files and links do not match and keep all they hold.
    static const QRegularExpression madeNow(QStringLiteral("^folder (mode \\S+) time \\d+$"));
    QMap<QString, QString> tree;
    const QMap<QString, QString> state = TestSupport::treeState(folder);
    for (auto it = state.cbegin(); it != state.cend(); ++it) {
        QString value = it.value();
        // Link targets hold the absolute destination, which differs between runs. With the
        // placeholder, a link into root1 and the same link into root2 give the same text.
        value.replace(folder, QStringLiteral("<folder>"));
        // The test archives' time, 1600000000 seconds, appears here in milliseconds. A folder that
        // carries it had its time restored from an entry, so the time stays in the comparison.
        if (!value.contains(QStringLiteral(" time 1600000000000")))
            value.replace(madeNow, QStringLiteral("folder \\1"));
        // Cutting off the folder's length leaves the leading slash, so keys look like "/d0/link".
        tree.insert(it.key().mid(folder.size()), value);
    }
    return tree;
}

// Sets the number of threads the extraction program writes zip archives with, for one scope.
class ZipThreads
{
public:
    // The variable belongs to the whole process, so the object has to be made before the job is
    // queued and has to outlive the wait for it.
    explicit ZipThreads(int threads)
    {
        qputenv("QUILLANE_UNPACK_THREADS", QByteArray::number(threads));
    }
    // Removes the variable instead of putting an earlier value back, so two of these objects must
    // not be nested: the inner one would end the setting of the outer one.
    ~ZipThreads() { qunsetenv("QUILLANE_UNPACK_THREADS"); }
    ZipThreads(const ZipThreads&) = delete;
    ZipThreads& operator=(const ZipThreads&) = delete;
};

} // namespace

// Qt Test calls the private slots by name: initTestCase() once, then for each test its "_data"
// slot, then init() and the test itself for every row. The "_data" slots thus run before init()
// has set the paths of the row, which is why rows use placeholders such as "@OUTSIDE@" instead of
// real paths.
class tst_UnzipJob : public QObject
{
    Q_OBJECT

private:
    // Runs the job on the job queue and waits for its end.
    std::shared_ptr<UnzipJob> runJob(const QString& archive, const QString& destination,
                                     qint64 done = 0)
    {
        // `done` is the number of leading entries to treat as already extracted. The result of the
        // wait is not passed on; callers judge the run by the job's status. The returned pointer
        // keeps the job alive for these questions.
        auto job = std::make_shared<UnzipJob>(archive, destination, done);
        enqueueAndWait(job);
        return job;
    }

    // The end arrives queued on this thread, so a job that ends before the wait starts is seen.
    static bool enqueueAndWait(const std::shared_ptr<UnzipJob>& job)
    {
        // `ended` is declared before `context` and so outlives it. If the wait times out,
        // destroying `context` drops the connection and any queued call, and the lambda can't
        // write to a variable that is gone.
        bool ended = false;
        QObject context;
        connect(
            job.get(), &UnzipJob::done, &context, [&ended] { ended = true; }, Qt::QueuedConnection);
        // Comes after the connect: a job that finished before the connection was made would never
        // be noticed, and the wait would run its full time.
        Tbb::Queue::instance()->enqueue(job);
        // Processes events while waiting, which is what delivers the queued lambda. Gives false if
        // the job has not ended after 60 seconds.
        return QTest::qWaitFor([&ended] { return ended; }, 60000);
    }

    // Holds the sandboxes of all rows and removes them when the test object is destroyed.
    QTemporaryDir tmp_;
    // Folder of the current row; archives are written directly into it.
    QString sandbox_;
    // Neighbour of the extraction tree that no job may touch; holds secret.txt.
    QString outside_;
    // Lies three levels below the sandbox (root, .tmp, pkg), so "../../../outside" seen from here
    // leads to outside_. The depth of the dot-dot paths in the rows depends on it.
    QString destination_;

private slots:
    // Runs once the application object exists. The constructor of that object takes the locale
    // from the environment on Unix, so a locale set earlier would be replaced.
    void initTestCase()
    {
        // The job must not depend on the process's locale for non-ASCII names.
        std::setlocale(LC_ALL, "C");
    }

    // Gives each row its own folders, so leftovers of one run can't make another pass or fail. The
    // destination is left unmade; failsOnNonArchive() relies on that.
    void init()
    {
        // Static, so the number keeps rising over all tests and rows: case1, case2 and so on.
        static int run = 0;
        sandbox_ = tmp_.filePath(QStringLiteral("case%1").arg(++run));
        outside_ = sandbox_ + QStringLiteral("/outside");
        destination_ = sandbox_ + QStringLiteral("/root/.tmp/pkg");
        QVERIFY(QDir().mkpath(outside_));
        // The file is closed, and its content written out, when `canary` goes out of scope at the
        // end of this function, before the test body starts.
        QFile canary(outside_ + QStringLiteral("/secret.txt"));
        QVERIFY(canary.open(QIODevice::WriteOnly));
        canary.write("untouched\n");
    }

    void extractsBelowDestination_data()
    {
        // The same seven entries go through each archive format.
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("zip") << QByteArray("zip");
        QTest::newRow("tar.gz") << QByteArray("tar.gz");
        QTest::newRow("tar.xz") << QByteArray("tar.xz");
        QTest::newRow("plain tar") << QByteArray("tar");
    }

    void extractsBelowDestination()
    {
        QFETCH(QByteArray, format);
        const QString archive = sandbox_ + QStringLiteral("/pkg.") + QString::fromLatin1(format);
        const QByteArray big = randomBytes(300000, 7);
        // Seven entries: two folders, four files and a link. The folder with the non-ASCII name
        // has no entry of its own, so the job has to make it for the file inside, and it does not
        // add to the count.
        QVERIFY(TestSupport::writeArchive(
            archive, format,
            { dirEntry("pkg/"), fileEntry("pkg/a.txt", "alpha\n"), dirEntry("pkg/sub/"),
              fileEntry("pkg/sub/b.txt", "beta\n"), fileEntry("pkg/Ünïcødé/данные.txt", "utf8\n"),
              fileEntry("pkg/big.bin", big), symlinkEntry("pkg/sub/link.txt", "../a.txt") }));

        QList<qlonglong> progress;
        auto job = std::make_shared<UnzipJob>(archive, destination_, 0);
        // A direct connection runs the lambda in the thread that emits the signal. The list is
        // therefore read only after enqueueAndWait() has returned. The job is built here and not
        // by runJob() because the connection has to exist before it is queued.
        connect(
            job.get(), &UnzipJob::progressChanged, this,
            [&progress](qlonglong cur) { progress.append(cur); }, Qt::DirectConnection);
        QVERIFY(enqueueAndWait(job));

        QCOMPARE(job->status(), Tbb::JobInterface::Success);
        // Folders and links count as entries just like files.
        QCOMPARE(job->extractedEntries(), qint64(7));
        QCOMPARE(readAll(destination_ + QStringLiteral("/a.txt")), QByteArray("alpha\n"));
        QCOMPARE(readAll(destination_ + QStringLiteral("/sub/b.txt")), QByteArray("beta\n"));
        QCOMPARE(readAll(destination_ + QStringLiteral("/Ünïcødé/данные.txt")),
                 QByteArray("utf8\n"));
        QCOMPARE(readAll(destination_ + QStringLiteral("/big.bin")), big);
        // symLinkTarget() gives an absolute path: "../a.txt" seen from the folder "sub" becomes
        // "a.txt" directly below the destination.
        QCOMPARE(QFileInfo(destination_ + QStringLiteral("/sub/link.txt")).symLinkTarget(),
                 destination_ + QStringLiteral("/a.txt"));
        // Times are restored.
        QCOMPARE(
            QFileInfo(destination_ + QStringLiteral("/a.txt")).lastModified().toSecsSinceEpoch(),
            qint64(1600000000));

        // Also guards the call of last() further down, which must not be made on an empty list.
        QVERIFY2(!progress.isEmpty(), "no progress reported");
        // Equal neighbours are accepted; only a step back fails.
        for (int i = 1; i < progress.size(); ++i)
            QVERIFY2(progress.at(i) >= progress.at(i - 1), "progress went back");
        // Progress is measured against the size of the archive file, not against the unpacked
        // size.
        QVERIFY2(progress.last() <= QFileInfo(archive).size(), "progress beyond the archive");
    }

    void refusesEntriesLeavingTheFolder_data()
    {
        // `escapeTarget` is relative to the sandbox and names where the entry would land if it got
        // out. It is empty for rows that have no such new path; these rest on the status and the
        // snapshot.
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QVector<Entry>>("entries");
        QTest::addColumn<QString>("escapeTarget");

        const QByteArray outsideAbs = QByteArray(); // filled in the test for absolute paths
        QTest::newRow("dot-dot entry")
            << QByteArray("tar.gz")
            << QVector<Entry> { dirEntry("pkg/"), fileEntry("pkg/../../../x.txt") }
            << QStringLiteral("root/x.txt");
        // With "pkg/" as the destination, the first ".." only undoes "a"; the next three climb
        // over pkg, .tmp and root to the sandbox, and the path ends at outside/y.txt.
        QTest::newRow("dot-dot entry in zip")
            << QByteArray("zip") << QVector<Entry> { fileEntry("pkg/a/../../../../outside/y.txt") }
            << QStringLiteral("outside/y.txt");
        QTest::newRow("absolute entry")
            << QByteArray("tar.gz") << QVector<Entry> { fileEntry("@OUTSIDE@/abs.txt") }
            << QStringLiteral("outside/abs.txt");
        // An entry without a folder above it has no place inside the package folder and must be
        // refused, even though its name does not climb anywhere.
        QTest::newRow("top-level file")
            << QByteArray("tar.gz") << QVector<Entry> { fileEntry("toplevel.txt") } << QString();
        // The order matters: the link has to come first, so that the file after it has a link to
        // pass through. Neither name contains a dot-dot, so a check of the entry names alone would
        // let both pass.
        QTest::newRow("symlink out, then an entry through it")
            << QByteArray("tar.gz")
            << QVector<Entry> { dirEntry("pkg/"), symlinkEntry("pkg/link", "@OUTSIDE@"),
                                fileEntry("pkg/link/through.txt") }
            << QStringLiteral("outside/through.txt");
        // The link's text counts from the folder that holds it, the destination: three steps up
        // reach the sandbox, and from there "outside" is the canary's folder.
        QTest::newRow("relative symlink out, then an entry through it")
            << QByteArray("zip")
            << QVector<Entry> { dirEntry("pkg/"), symlinkEntry("pkg/up", "../../../outside"),
                                fileEntry("pkg/up/through.txt") }
            << QStringLiteral("outside/through.txt");
        // A hard link would give the canary a second name inside the package, through which later
        // writes would change it. No new path appears outside, hence no target to look for.
        QTest::newRow("hard link to an outside file (absolute)")
            << QByteArray("tar.gz")
            << QVector<Entry> { dirEntry("pkg/"), hardlinkEntry("pkg/h", "@OUTSIDE@/secret.txt") }
            << QString();
        // Three steps up from the destination reach the sandbox, so this names the same canary by
        // a relative path.
        QTest::newRow("hard link to an outside file (dot-dot)")
            << QByteArray("tar.gz")
            << QVector<Entry> { dirEntry("pkg/"),
                                hardlinkEntry("pkg/h", "pkg/../../../outside/secret.txt") }
            << QString();
    }

    void refusesEntriesLeavingTheFolder()
    {
        QFETCH(QByteArray, format);
        QFETCH(QVector<Entry>, entries);
        QFETCH(QString, escapeTarget);

        // outside_ has its value for this row only now, after init(). QFETCH made a local copy, so
        // replacing the placeholders does not alter the stored row.
        for (Entry& entry : entries) {
            entry.path.replace("@OUTSIDE@", outside_.toUtf8());
            entry.link.replace("@OUTSIDE@", outside_.toUtf8());
        }
        const QString archive = sandbox_ + QStringLiteral("/evil.") + QString::fromLatin1(format);
        QVERIFY(TestSupport::writeArchive(archive, format, entries));
        // The destination's parents may be created before an entry is refused.
        const QString root = sandbox_ + QStringLiteral("/root");
        // Taken after the archive is written, since that file lies in the sandbox too and would
        // otherwise count as a change.
        const auto before = snapshot(sandbox_, root);

        const auto job = runJob(archive, destination_);

        QCOMPARE(job->status(), Tbb::JobInterface::Failed);
        QVERIFY2(snapshot(sandbox_, root) == before, "something changed outside the folder");
        // A parent folder that was never made gives an empty list, so both "nothing made" and
        // "only the destination made" pass.
        const QStringList rootEntries = QDir(root + QStringLiteral("/.tmp"))
                                            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QVERIFY2(rootEntries.isEmpty() || rootEntries == QStringList { QStringLiteral("pkg") },
                 "something was written next to the destination");
        if (!escapeTarget.isEmpty())
            QVERIFY2(!QFileInfo::exists(sandbox_ + QLatin1Char('/') + escapeTarget),
                     "traversing entry was extracted");
        QCOMPARE(readAll(outside_ + QStringLiteral("/secret.txt")), QByteArray("untouched\n"));
    }

    void keepsHardLinksInsideTheFolder()
    {
        const QString archive = sandbox_ + QStringLiteral("/links.tar.gz");
        // The hard link names its target by its path in the archive, "pkg/a.txt". The job has to
        // map that to the destination the same way as an entry's own path, or the link would find
        // no file.
        QVERIFY(TestSupport::writeArchive(archive, "tar.gz",
                                          { dirEntry("pkg/"), fileEntry("pkg/a.txt", "shared\n"),
                                            hardlinkEntry("pkg/b.txt", "pkg/a.txt") }));

        const auto job = runJob(archive, destination_);

        QCOMPARE(job->status(), Tbb::JobInterface::Success);
        QCOMPARE(readAll(destination_ + QStringLiteral("/b.txt")), QByteArray("shared\n"));
    }

    void failsOnBrokenArchives()
    {
        // Truncated: the second half of a compressed tar is gone.
        const QString truncated = sandbox_ + QStringLiteral("/truncated.tar.gz");
        QVERIFY(TestSupport::writeArchive(truncated, "tar.gz",
                                          { dirEntry("pkg/"),
                                            fileEntry("pkg/a.bin", randomBytes(200000, 1)),
                                            fileEntry("pkg/b.bin", randomBytes(200000, 2)) }));
        QFile f(truncated);
        // The file is not open, so resize() cuts it by name. Half of the compressed data remains,
        // with the start of the archive still readable, so the failure has to be noticed during
        // extraction and not when opening.
        QVERIFY(f.resize(QFileInfo(truncated).size() / 2));

        const auto job = runJob(truncated, destination_);
        QCOMPARE(job->status(), Tbb::JobInterface::Failed);
    }

    void failsOnNonArchive()
    {
        const QString notArchive = sandbox_ + QStringLiteral("/plain.zip");
        QFile f(notArchive);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("this is not an archive at all\n");
        // Brings the text to disk before the job reads the file.
        f.close();

        // Has to be set up before the job runs. It takes exactly one matching message, and the
        // test fails if none arrives, so this also checks the log line. The path is escaped
        // because its dots would otherwise match any character.
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(QStringLiteral("^Archive opening failed \\( ")
                                                + QRegularExpression::escape(notArchive)
                                                + QStringLiteral(" \\): .+")));
        const auto job = runJob(notArchive, destination_);
        QCOMPARE(job->status(), Tbb::JobInterface::Failed);
        // The archive has to be opened successfully before the job creates any folder.
        QVERIFY2(!QFileInfo::exists(destination_), "destination created for a non-archive");
    }

    void skipsFinishedEntries()
    {
        const QString archive = sandbox_ + QStringLiteral("/resume.zip");
        QVERIFY(TestSupport::writeArchive(archive, "zip",
                                          { dirEntry("pkg/"), fileEntry("pkg/1.txt"),
                                            fileEntry("pkg/2.txt"), fileEntry("pkg/3.txt") }));

        // Two entries count as done: the folder "pkg/" and 1.txt. The destination must still come
        // into being although its own folder entry is skipped.
        const auto job = runJob(archive, destination_, 2);

        QCOMPARE(job->status(), Tbb::JobInterface::Success);
        // The count starts at the number of skipped entries: 2 skipped and 2 extracted make 4,
        // which is the position in the archive and not the work of this run.
        QCOMPARE(job->extractedEntries(), qint64(4));
        // The sandbox is new, so 1.txt can exist only if this run wrote it.
        QVERIFY2(!QFileInfo::exists(destination_ + QStringLiteral("/1.txt")),
                 "a finished entry was written again");
        QVERIFY(QFileInfo::exists(destination_ + QStringLiteral("/2.txt")));
        QVERIFY(QFileInfo::exists(destination_ + QStringLiteral("/3.txt")));
    }

    void stopsAfterTheEntryInProgress()
    {
        const QString archive = sandbox_ + QStringLiteral("/stop.tar.gz");
        QVector<Entry> entries;
        // There is no folder entry here, so the entry count and the file numbers agree: a count of
        // 2 means that 1.bin and 2.bin are finished and 3.bin is next.
        for (int i = 1; i <= 5; ++i)
            entries.append(
                fileEntry("pkg/" + QByteArray::number(i) + ".bin", randomBytes(400000, i)));
        QVERIFY(TestSupport::writeArchive(archive, "tar.gz", entries));

        auto job = std::make_shared<UnzipJob>(archive, destination_, 0);
        // The lambda holds a plain pointer. A shared pointer stored in a connection of the job
        // itself would keep the job alive through its own connection.
        UnzipJob* raw = job.get();
        // Asked while the third entry is being written.
        connect(
            raw, &UnzipJob::progressChanged, this,
            [raw](qlonglong) {
                // The direct connection makes this run in the middle of the job's work, while the
                // count stands at 2. Through a queued connection the request could arrive some
                // entries later. It may be made several times, once for each progress report
                // during the third entry.
                if (raw->extractedEntries() == 2)
                    raw->requestStop();
            },
            Qt::DirectConnection);
        QVERIFY(enqueueAndWait(job));

        QCOMPARE(job->status(), Tbb::JobInterface::Aborted);
        // The entry in progress when the stop was asked for is finished and counted, so 2 becomes
        // 3, and the next two checks find 3.bin whole and 4.bin absent.
        QCOMPARE(job->extractedEntries(), qint64(3));
        // A full disk ends a job with Aborted as well; this flag is what tells the two apart.
        QVERIFY(!job->diskFull());
        QCOMPARE(QFileInfo(destination_ + QStringLiteral("/3.bin")).size(), qint64(400000));
        QVERIFY(!QFileInfo::exists(destination_ + QStringLiteral("/4.bin")));
    }

    void stopsOnFullDisk_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("threads");
        QTest::newRow("tar.gz") << QByteArray("tar.gz") << 1;
        QTest::newRow("zip on one thread") << QByteArray("zip") << 1;
        QTest::newRow("zip on two threads") << QByteArray("zip") << 2;
    }

    void stopsOnFullDisk()
    {
        QFETCH(QByteArray, format);
        QFETCH(int, threads);
        // Lives to the end of the test, so the setting holds while the job runs.
        const ZipThreads zipThreads(threads);
        const QString mountPoint = sandbox_ + QStringLiteral("/small");
        QVERIFY(QDir().mkpath(mountPoint));
        QProcess mount;
        // A tmpfs of 1 MiB, 1048576 bytes, serves as the disk to fill. Mounting usually needs root
        // rights; without them the test is skipped.
        mount.start(QStringLiteral("mount"),
                    { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                      QStringLiteral("size=1m"), QStringLiteral("tmpfs"), mountPoint });
        // waitForFinished() also returns false when the program can't be started at all, so a
        // system without it skips too.
        if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit
            || mount.exitCode() != 0)
            QSKIP("a small tmpfs cannot be mounted here");
        // Made only after the mount succeeded, so a skipped test does not unmount anything. It
        // runs on every way out, a failed check included, and frees the folder for the removal of
        // tmp_.
        auto unmount
            = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), { mountPoint }); });

        // The archive lies in the sandbox and not on the small disk, so it takes none of the space
        // there.
        const QString archive = sandbox_ + QStringLiteral("/full.") + QString::fromLatin1(format);
        // The folder has index 0, so the file "i.bin" is entry i of the list; the content check at
        // the end relies on that.
        QVector<Entry> entries { dirEntry("pkg/") };
        for (int i = 1; i <= 3; ++i)
            entries.append(
                fileEntry("pkg/" + QByteArray::number(i) + ".bin", randomBytes(200000, i)));
        // The sixth entry does not fit at all; the folder before it makes the entries before
        // it finished before it starts, on two threads too, which write the last entry beside
        // it.
        entries.append(dirEntry("pkg/more/"));
        // The three files before it take 600000 of 1048576 bytes and fit. These 1200000 bytes
        // exceed even the empty disk, so the space always runs out at this entry and not sooner.
        entries.append(fileEntry("pkg/more/big.bin", randomBytes(1200000, 4)));
        // Ten bytes might still find room, yet this entry must not be counted: it comes after the
        // one that failed.
        entries.append(fileEntry("pkg/more/small.bin", randomBytes(10, 5)));
        QVERIFY(TestSupport::writeArchive(archive, format, entries));

        const QString destination = mountPoint + QStringLiteral("/.tmp/pkg");
        const auto job = runJob(archive, destination);

        QCOMPARE(job->status(), Tbb::JobInterface::Aborted);
        QVERIFY(job->diskFull());
        // Every entry before the one that found the disk full is counted, whole; nothing after.
        QCOMPARE(job->extractedEntries(), qint64(5));
        for (int i = 1; i <= 3; ++i)
            QVERIFY2(readAll(destination + QStringLiteral("/%1.bin").arg(i)) == entries.at(i).data,
                     "an entry counted as done was not written whole");
    }

    // Zip archives are written by two threads where two processors are there: the tree, the
    // count of entries and the refusals are those of one thread.
    void zipOnTwoThreadsLeavesTheSameTree_data()
    {
        QTest::addColumn<QVector<Entry>>("entries");
        QTest::addColumn<bool>("succeeds");

        // Comes to 245 entries: the top folder and four folders with 60 files each.
        QVector<Entry> many { dirEntry("pkg/") };
        const int modes[] = { 0644, 0755, 0600, 0664 };
        for (int d = 0; d < 4; ++d) {
            const QByteArray folder = "pkg/d" + QByteArray::number(d) + '/';
            many.append(dirEntry(folder));
            // Sizes spread between 100 and 20099 bytes: file 0 has 100, file 20 has 19640 and file
            // 21 wraps around to 617. Small and large files next to each other finish at different
            // times on two threads. The modes repeat every four files, so f1 gets 0755.
            for (int f = 0; f < 60; ++f)
                many.append(withMode(fileEntry(folder + 'f' + QByteArray::number(f),
                                               randomBytes(100 + (977 * f) % 20000, d * 100 + f)),
                                     modes[f % 4]));
        }
        QVector<Entry> mixed = many;
        // The text counts from the link's own folder, so it leads to d0/f1.
        mixed.append(symlinkEntry("pkg/d0/link", "f1"));
        // d1/f2 is already among the earlier entries. The second copy has to win on two threads
        // too, whichever of them finishes first, and both copies count as entries.
        mixed.append(fileEntry("pkg/d1/f2", "the later copy wins\n"));
        // Neither "loose" nor "deeper" has an entry, so they are made along the way. They add
        // nothing to the count, and relativeTree() leaves out their time.
        mixed.append(fileEntry("pkg/loose/deeper/file.txt", "no folder entry above\n"));
        // Names a folder a second time, after its files, with another mode; the last mode stated
        // has to be the one that stays.
        mixed.append(withMode(dirEntry("pkg/d3/"), 0700));
        mixed.append(fileEntry("pkg/d2/after.txt", "after the link\n"));
        QTest::newRow("files, folders, a link, a name twice") << mixed << true;

        // The first 40 entries are the top folder, d0 and its files f0 to f37.
        QVector<Entry> through = many.mid(0, 40);
        // The link stays inside the package and is harmless by itself; the refusal has to come
        // from the next entry, which would be written through it to d0/through.txt.
        through.append(symlinkEntry("pkg/up", "d0"));
        through.append(fileEntry("pkg/up/through.txt"));
        // Continues with f38 and runs into d1, so there is still work after the refused entry,
        // which a second thread could have in hand.
        through += many.mid(40, 40);
        QTest::newRow("a file through a link inside: refused") << through << false;

        QVector<Entry> escaping = many.mid(0, 40);
        escaping.append(fileEntry("pkg/a/../../../../outside/y.txt"));
        escaping += many.mid(40, 40);
        QTest::newRow("an entry leaving the folder: refused") << escaping << false;
    }

    void zipOnTwoThreadsLeavesTheSameTree()
    {
        QFETCH(QVector<Entry>, entries);
        QFETCH(bool, succeeds);
        const QString archive = sandbox_ + QStringLiteral("/threads.zip");
        QVERIFY(TestSupport::writeArchive(archive, "zip", entries));

        // Index 0 is the tree of one thread, index 1 that of two.
        QMap<QString, QString> trees[2];
        for (int threads : { 1, 2 }) {
            // Made anew in each round and gone at its end, so the two settings never overlap.
            const ZipThreads zipThreads(threads);
            // Each round has its own destination, root1 and root2, so the second can't pass on
            // files left by the first.
            const QString destination = sandbox_ + QStringLiteral("/root%1/.tmp/pkg").arg(threads);
            // Stands before the job so that its messages are caught from the start.
            LogCapture log;
            const auto job = runJob(archive, destination);

            QCOMPARE(job->status(),
                     succeeds ? Tbb::JobInterface::Success : Tbb::JobInterface::Failed);
            if (succeeds)
                QCOMPARE(job->extractedEntries(), qint64(entries.size()));
            else
                QVERIFY2(!log.texts(QtCriticalMsg).isEmpty(), "the refusal was not logged");
            QVERIFY2(!QFileInfo::exists(outside_ + QStringLiteral("/y.txt")),
                     "traversing entry was extracted");
            // This is where "pkg/up/through.txt" ends up if the link "up" is followed.
            QVERIFY2(!QFileInfo::exists(destination + QStringLiteral("/d0/through.txt")),
                     "an entry was written through a link");
            QCOMPARE(readAll(outside_ + QStringLiteral("/secret.txt")), QByteArray("untouched\n"));
            trees[threads - 1] = relativeTree(destination);
        }
        // A refused archive has been checked by status, log and surroundings; what it left below
        // the destination is not compared between the two rounds.
        if (!succeeds)
            return;
        // Equality alone would also hold if both runs were wrong in the same way, so the checks
        // after it test single results in the tree of two threads against fixed values.
        QCOMPARE(trees[1], trees[0]);
        const QMap<QString, QString>& tree = trees[1];
        QCOMPARE(tree.value(QStringLiteral("/d0/link")), QStringLiteral("link to <folder>/d0/f1"));
        QCOMPARE(readAll(sandbox_ + QStringLiteral("/root2/.tmp/pkg/d1/f2")),
                 QByteArray("the later copy wins\n"));
        // f1 is the second file of its folder and so has the second mode, 0755. Octal text makes a
        // failure readable, as "100755" against "100644".
        QCOMPARE(QString::number(modeOf(sandbox_ + QStringLiteral("/root2/.tmp/pkg/d0/f1")), 8),
                 QString::number(S_IFREG | 0755, 8));
        // The mode comes from the second entry for d3, not from the first.
        QCOMPARE(QString::number(modeOf(sandbox_ + QStringLiteral("/root2/.tmp/pkg/d3")), 8),
                 QString::number(S_IFDIR | 0700, 8));
        QCOMPARE(QFileInfo(sandbox_ + QStringLiteral("/root2/.tmp/pkg/d2/f7"))
                     .lastModified()
                     .toSecsSinceEpoch(),
                 qint64(1600000000));
    }

    // Modes as the archive states them lose write for group and others and the set-user and
    // set-group bits; the rest lands, on the entry inside the package and nowhere else, whatever
    // folder the extraction program was started in.
    void modesAreMaskedInsideThePackage_data()
    {
        QTest::addColumn<QVector<Entry>>("entries");
        QTest::addColumn<QString>("checked"); // below the destination; empty: the folder itself
        QTest::addColumn<int>("expected"); // kind and permission bits

        // The entry is named "outside" like the canary's folder. Since the test works in the
        // sandbox, a mode applied to a path relative to the working folder would hit that
        // neighbour.
        const auto file = [](int mode) {
            return QVector<Entry> { dirEntry("pkg/"), withMode(fileEntry("pkg/outside"), mode) };
        };
        // The file follows its folder in the archive. Writing it changes the folder's time, so the
        // folder's own time has to be set after its content for the later check to hold.
        const auto folder = [](int mode) {
            return QVector<Entry> { dirEntry("pkg/"), withMode(dirEntry("pkg/outside/"), mode),
                                    fileEntry("pkg/outside/in.txt") };
        };
        QTest::newRow("file 0644 stays") << file(0644) << "outside" << int(S_IFREG | 0644);
        QTest::newRow("private file 0600 stays") << file(0600) << "outside" << int(S_IFREG | 0600);
        QTest::newRow("program 0755 stays") << file(0755) << "outside" << int(S_IFREG | 0755);
        // 0666 without the write bits for group and others, 0022, is 0644.
        QTest::newRow("world-writable file 0666") << file(0666) << "outside" << int(S_IFREG | 0644);
        QTest::newRow("group-writable file 0664") << file(0664) << "outside" << int(S_IFREG | 0644);
        // 04777 loses the set-user bit, which leaves 0777, and then the write bits 0022, which
        // leaves 0755.
        QTest::newRow("set-user program 04777") << file(04777) << "outside" << int(S_IFREG | 0755);
        QTest::newRow("set-group program 02755") << file(02755) << "outside" << int(S_IFREG | 0755);
        QTest::newRow("private folder 0700 stays")
            << folder(0700) << "outside" << int(S_IFDIR | 0700);
        QTest::newRow("world-writable folder 0777")
            << folder(0777) << "outside" << int(S_IFDIR | 0755);
        QTest::newRow("set-group folder 02775")
            << folder(02775) << "outside" << int(S_IFDIR | 0755);
        // The sticky bit is not among the bits removed: 01777 without 0022 is 01755.
        QTest::newRow("sticky folder 01777 keeps the sticky bit")
            << folder(01777) << "outside" << int(S_IFDIR | 01755);
        // An empty path makes the test look at the destination itself, which takes its mode from
        // the entry "pkg/".
        QTest::newRow("world-writable top folder")
            << QVector<Entry> { withMode(dirEntry("pkg/"), 0777), fileEntry("pkg/a.txt") } << ""
            << int(S_IFDIR | 0755);
    }

    void modesAreMaskedInsideThePackage()
    {
        QFETCH(QVector<Entry>, entries);
        QFETCH(QString, checked);
        QFETCH(int, expected);

        const QString archive = sandbox_ + QStringLiteral("/modes.tar.gz");
        QVERIFY(TestSupport::writeArchive(archive, "tar.gz", entries));
        // The program starts where this process works: beside it lies a folder of the same name
        // as the package's, which the folder modes and times must not reach.
        QVERIFY(QFile::setPermissions(
            outside_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const QString root = sandbox_ + QStringLiteral("/root");
        // Taken after the rights are set and the archive is written, as both change the sandbox.
        const auto before = TestSupport::treeState(sandbox_, root);
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(sandbox_));
        // The working folder belongs to the whole process. The guard puts it back even when a
        // check returns early; otherwise later tests would start in this sandbox.
        auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

        const auto job = runJob(archive, destination_);

        QCOMPARE(job->status(), Tbb::JobInterface::Success);
        QVERIFY2(TestSupport::treeState(sandbox_, root) == before,
                 "something changed outside the package");
        const QString path
            = checked.isEmpty() ? destination_ : destination_ + QLatin1Char('/') + checked;
        // The mode includes the kind, so a link or a file in place of a folder fails here as well.
        QCOMPARE(QString::number(modeOf(path), 8), QString::number(expected, 8));
        // The times land on the entry too (the top folder exists before: its time is the
        // extraction's).
        if (!checked.isEmpty())
            QCOMPARE(QFileInfo(path).lastModified().toSecsSinceEpoch(), qint64(1600000000));
    }

    // Links whose text or whose resolution leads out of the package fail the extraction, and
    // the log names the link.
    void linksLeavingThePackageAreRefused_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QVector<Entry>>("entries");
        QTest::addColumn<QString>("named"); // the link the log line names

        QTest::newRow("absolute link out")
            << QByteArray("tar.gz")
            << QVector<Entry> { dirEntry("pkg/"), symlinkEntry("pkg/ln", "@OUTSIDE@/secret.txt") }
            << "pkg/ln";
        QTest::newRow("absolute link to the system")
            << QByteArray("zip")
            << QVector<Entry> { dirEntry("pkg/"), symlinkEntry("pkg/etc", "/etc") } << "pkg/etc";
        // An absolute text is refused for what it is, even where it leads back into the package.
        QTest::newRow("absolute link into the package itself")
            << QByteArray("tar.gz")
            << QVector<Entry> { dirEntry("pkg/"), fileEntry("pkg/a.txt"),
                                symlinkEntry("pkg/ln", "@DESTINATION@/a.txt") }
            << "pkg/ln";
        // From pkg/sub the first ".." only reaches the destination; the next three climb over .tmp
        // and root to the sandbox.
        QTest::newRow("relative link climbing out")
            << QByteArray("tar.gz")
            << QVector<Entry> { dirEntry("pkg/"), dirEntry("pkg/sub/"),
                                symlinkEntry("pkg/sub/up", "../../../../outside/secret.txt") }
            << "pkg/sub/up";
        // The nearest way out: ".." from the destination is .tmp. A single "." is still inside, as
        // linksInsideThePackageAreKept() shows.
        QTest::newRow("link one level above the package")
            << QByteArray("tar")
            << QVector<Entry> { dirEntry("pkg/"), symlinkEntry("pkg/up", "..") } << "pkg/up";
        // On Unix a backslash is an ordinary character and this text is one odd file name, but it
        // is refused as if the backslashes were slashes.
        QTest::newRow("backslashes climbing out")
            << QByteArray("tar.gz")
            << QVector<Entry> { dirEntry("pkg/"), symlinkEntry("pkg/ln", "..\\..\\..\\outside") }
            << "pkg/ln";
        // Shortened as text, "a/top/.." is just "a" and looks harmless. Followed on disk, a/top
        // leads to the destination and the ".." after it to .tmp. The check therefore has to
        // resolve links and not only read their text.
        QTest::newRow("dot-dot behind a link")
            << QByteArray("tar.gz")
            << QVector<Entry> { dirEntry("pkg/"), dirEntry("pkg/a/"),
                                symlinkEntry("pkg/a/top", ".."),
                                symlinkEntry("pkg/out", "a/top/..") }
            << "/out";
        // A hard link to a link shares its text but sits in another folder. "../../x.txt" leads
        // from pkg/a/b to the package's x.txt, but from the destination it climbs to root/x.txt,
        // outside.
        QTest::newRow("hard link to a link of another folder")
            << QByteArray("tar.gz")
            << QVector<Entry> { dirEntry("pkg/"),
                                dirEntry("pkg/a/"),
                                dirEntry("pkg/a/b/"),
                                fileEntry("pkg/x.txt"),
                                symlinkEntry("pkg/a/b/l", "../../x.txt"),
                                hardlinkEntry("pkg/h", "pkg/a/b/l") }
            << "/h";
    }

    void linksLeavingThePackageAreRefused()
    {
        QFETCH(QByteArray, format);
        QFETCH(QVector<Entry>, entries);
        QFETCH(QString, named);

        // Only link texts carry placeholders in these rows. The real paths are known here and not
        // yet when the rows are made.
        for (Entry& entry : entries) {
            entry.link.replace("@OUTSIDE@", outside_.toUtf8());
            entry.link.replace("@DESTINATION@", destination_.toUtf8());
        }
        const QString archive = sandbox_ + QStringLiteral("/links.") + QString::fromLatin1(format);
        QVERIFY(TestSupport::writeArchive(archive, format, entries));
        const QString root = sandbox_ + QStringLiteral("/root");
        const auto before = TestSupport::treeState(sandbox_, root);

        LogCapture log;
        const auto job = runJob(archive, destination_);

        QCOMPARE(job->status(), Tbb::JobInterface::Failed);
        QVERIFY2(TestSupport::treeState(sandbox_, root) == before,
                 "something changed outside the package");
        const QStringList lines = log.texts(QtCriticalMsg);
        // One refusal gives one critical line. This check also returns before first() is called on
        // an empty list.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QStringLiteral("symbolic link"))
                     && lines.first().contains(named)
                     && lines.first().contains(QStringLiteral("outside the destination folder")),
                 qPrintable(lines.first()));
    }

    void linksInsideThePackageAreKept_data()
    {
        // The link is placed in the top folder as "ln", so its text counts from the destination.
        QTest::addColumn<QByteArray>("link");
        QTest::addColumn<QString>("leadsTo"); // below the destination
        QTest::newRow("beside") << QByteArray("a.txt") << "a.txt";
        // A dot-dot is allowed as long as the path never leaves the package.
        QTest::newRow("down and up") << QByteArray("sub/../a.txt") << "a.txt";
        QTest::newRow("the top folder") << QByteArray(".") << "";
        // The target does not exist. The link is kept all the same, since only the place it leads
        // to matters.
        QTest::newRow("nowhere yet, inside") << QByteArray("later/file.txt") << "later/file.txt";
    }

    void linksInsideThePackageAreKept()
    {
        QFETCH(QByteArray, link);
        QFETCH(QString, leadsTo);
        const QString archive = sandbox_ + QStringLiteral("/inside.tar.gz");
        QVERIFY(TestSupport::writeArchive(archive, "tar.gz",
                                          { dirEntry("pkg/"), fileEntry("pkg/a.txt"),
                                            dirEntry("pkg/sub/"), symlinkEntry("pkg/ln", link) }));

        const auto job = runJob(archive, destination_);

        QCOMPARE(job->status(), Tbb::JobInterface::Success);
        const QString ln = destination_ + QStringLiteral("/ln");
        // True for a link whose target is missing too, where exists() would say false.
        QVERIFY(QFileInfo(ln).isSymLink());
        // The target is reported as an absolute path, so the text "." becomes the destination and
        // "sub/../a.txt" becomes its a.txt.
        QCOMPARE(QFile::symLinkTarget(ln),
                 QDir::cleanPath(leadsTo.isEmpty() ? destination_
                                                   : destination_ + QLatin1Char('/') + leadsTo));
    }

    // Pipes, devices and sockets are left out with a log line naming them; the rest of the
    // package is written and the count of entries goes on.
    void nodesThatAreNoFilesAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("format");
        // Carried as a plain number, as the enumeration is not registered as a metatype; the test
        // casts it back.
        QTest::addColumn<int>("kind");
        QTest::newRow("pipe") << QByteArray("tar.gz") << int(Entry::Fifo);
        QTest::newRow("character device") << QByteArray("tar.gz") << int(Entry::CharDevice);
        QTest::newRow("block device") << QByteArray("tar") << int(Entry::BlockDevice);
        // The tar format has no entry type for sockets; cpio has one.
        QTest::newRow("socket") << QByteArray("cpio") << int(Entry::Socket);
        QTest::newRow("pipe in cpio") << QByteArray("cpio") << int(Entry::Fifo);
    }

    void nodesThatAreNoFilesAreLeftOut()
    {
        QFETCH(QByteArray, format);
        QFETCH(int, kind);
        const QString archive = sandbox_ + QStringLiteral("/nodes.") + QString::fromLatin1(format);
        // The node stands between two files, so after.txt proves that the job goes on after
        // leaving it out.
        QVERIFY(TestSupport::writeArchive(archive, format,
                                          { dirEntry("pkg/"), fileEntry("pkg/before.txt", "b"),
                                            nodeEntry("pkg/node", Entry::Kind(kind)),
                                            fileEntry("pkg/after.txt", "a") }));

        LogCapture log;
        const auto job = runJob(archive, destination_);

        QCOMPARE(job->status(), Tbb::JobInterface::Success);
        // The skipped node is counted too: the number is a position in the archive, and a run
        // resumed from it must not be off by one.
        QCOMPARE(job->extractedEntries(), qint64(4));
        QVERIFY2(modeOf(destination_ + QStringLiteral("/node")) == 0, "the node was made");
        QCOMPARE(readAll(destination_ + QStringLiteral("/before.txt")), QByteArray("b"));
        QCOMPARE(readAll(destination_ + QStringLiteral("/after.txt")), QByteArray("a"));
        // Comparing the whole list also rules out further critical lines.
        QCOMPARE(log.texts(QtCriticalMsg),
                 QStringList { QStringLiteral(
                     "Archive entry skipped: not a file, folder or link (pkg/node)") });
    }

    // Names with control characters or line breaks are left out, with the name escaped in the
    // log line; hard links to them go too.
    void namesWithControlCharactersAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("name");
        // The name as the log shows it: each refused character becomes a backslash, "u" and four
        // lowercase hex digits.
        QTest::addColumn<QString>("shown");
        QTest::newRow("line feed") << QByteArray("pkg/a\nb.txt") << "pkg/a\\u000ab.txt";
        QTest::newRow("carriage return") << QByteArray("pkg/Icon\r") << "pkg/Icon\\u000d";
        QTest::newRow("tab") << QByteArray("pkg/a\tb") << "pkg/a\\u0009b";
        // A hex escape in C++ takes in all hex digits that follow. It ends here because "[" is
        // none; a new row needs the same care.
        QTest::newRow("escape") << QByteArray("pkg/\x1b[31mred") << "pkg/\\u001b[31mred";
        QTest::newRow("delete") << QByteArray("pkg/a\x7f") << "pkg/a\\u007f";
        // Three bytes of UTF-8 form one character here, so the check has to look at decoded
        // characters and not at single bytes.
        QTest::newRow("line separator") << QByteArray("pkg/a\xe2\x80\xa8z") << "pkg/a\\u2028z";
        // The file's own name is plain; the line feed in the folder above it is enough to leave
        // the file out.
        QTest::newRow("in a folder name") << QByteArray("pkg/d\n/f.txt") << "pkg/d\\u000a/f.txt";
    }

    void namesWithControlCharactersAreLeftOut()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        const QString archive = sandbox_ + QStringLiteral("/names.tar.gz");
        QVERIFY(TestSupport::writeArchive(
            archive, "tar.gz",
            { dirEntry("pkg/"), fileEntry(name, "bad"), fileEntry("pkg/plain.txt", "good") }));

        LogCapture log;
        const auto job = runJob(archive, destination_);

        QCOMPARE(job->status(), Tbb::JobInterface::Success);
        // The entry left out still counts: the folder, the bad name and plain.txt make 3.
        QCOMPARE(job->extractedEntries(), qint64(3));
        // Lists hidden and special entries too, so a remnant under any name shows up. In the row
        // with the bad folder name, this proves that the folder was not made either.
        QCOMPARE(
            QDir(destination_)
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList { QStringLiteral("plain.txt") });
        QCOMPARE(log.texts(QtCriticalMsg),
                 QStringList { QStringLiteral(
                                   "Archive entry skipped: its name holds a control character (%1)")
                                   .arg(shown) });
    }

    // A link above the destination belongs to the user's own layout and not to the archive, so it
    // has to be followed, unlike links met inside the package.
    void followsALinkedDataFolder()
    {
        const QString real = sandbox_ + QStringLiteral("/real-data");
        const QString linked = sandbox_ + QStringLiteral("/linked-data");
        QVERIFY(QDir().mkpath(real));
        QVERIFY(QFile::link(real, linked));
        const QString archive = sandbox_ + QStringLiteral("/linked.zip");
        QVERIFY(TestSupport::writeArchive(
            archive, "zip",
            { dirEntry("pkg/"), dirEntry("pkg/sub/"), fileEntry("pkg/sub/f.txt", "x") }));

        const auto job = runJob(archive, linked + QStringLiteral("/.tmp/pkg"));

        QCOMPARE(job->status(), Tbb::JobInterface::Success);
        // Read through the real folder, which proves that the link was followed and not replaced
        // by a new folder.
        QCOMPARE(readAll(real + QStringLiteral("/.tmp/pkg/sub/f.txt")), QByteArray("x"));
    }
};

// Makes a main() with a QCoreApplication, which the event processing in enqueueAndWait() needs,
// and requires no display. The include after it brings in the meta-object code for the Q_OBJECT
// class defined in this source file; without it the program does not link.
QTEST_GUILESS_MAIN(tst_UnzipJob)
#include "tst_unzipjob.moc"

#include "jobs/queue.h"
#include "package/private/unzipjob.h"
#include "testsupport/archivewriter.h"
#include "testsupport/files.h"

#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <memory>

using Pk::Private::UnzipJob;
using TestSupport::dirEntry;
using TestSupport::Entry;
using TestSupport::fileEntry;
using TestSupport::hardlinkEntry;
using TestSupport::randomBytes;
using TestSupport::symlinkEntry;

Q_DECLARE_METATYPE(QVector<Entry>)

namespace {

// Every path below root, with the content of files, so that a run can prove that nothing
// changed outside the destination.
QMap<QString, QByteArray> snapshot(const QString& root, const QString& except)
{
    QMap<QString, QByteArray> result;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path == except || path.startsWith(except + QLatin1Char('/')))
            continue;
        QFile f(path);
        result.insert(path,
                      !it.fileInfo().isSymLink() && f.open(QIODevice::ReadOnly) ? f.readAll()
                                                                                : QByteArray());
    }
    return result;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class tst_UnzipJob : public QObject
{
    Q_OBJECT

private:
    // Runs the job on the job queue and waits for its end.
    std::shared_ptr<UnzipJob> runJob(const QString& archive, const QString& destination,
                                     qint64 done = 0)
    {
        auto job = std::make_shared<UnzipJob>(archive, destination, done);
        enqueueAndWait(job);
        return job;
    }

    // The end arrives queued on this thread, so a job that ends before the wait starts is seen.
    static bool enqueueAndWait(const std::shared_ptr<UnzipJob>& job)
    {
        bool ended = false;
        QObject context;
        connect(
            job.get(), &UnzipJob::done, &context, [&ended] { ended = true; }, Qt::QueuedConnection);
        Tbb::Queue::instance()->enqueue(job);
        return QTest::qWaitFor([&ended] { return ended; }, 60000);
    }

    QTemporaryDir tmp_;
    QString sandbox_;
    QString outside_;
    QString destination_;

private slots:
    void initTestCase()
    {
        // The job must not depend on the process's locale for non-ASCII names.
        std::setlocale(LC_ALL, "C");
    }

    void init()
    {
        static int run = 0;
        sandbox_ = tmp_.filePath(QStringLiteral("case%1").arg(++run));
        outside_ = sandbox_ + QStringLiteral("/outside");
        destination_ = sandbox_ + QStringLiteral("/root/.tmp/pkg");
        QVERIFY(QDir().mkpath(outside_));
        QFile canary(outside_ + QStringLiteral("/secret.txt"));
        QVERIFY(canary.open(QIODevice::WriteOnly));
        canary.write("untouched\n");
    }

    void extractsBelowDestination_data()
    {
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
        QVERIFY(TestSupport::writeArchive(
            archive, format,
            { dirEntry("pkg/"), fileEntry("pkg/a.txt", "alpha\n"), dirEntry("pkg/sub/"),
              fileEntry("pkg/sub/b.txt", "beta\n"), fileEntry("pkg/Ünïcødé/данные.txt", "utf8\n"),
              fileEntry("pkg/big.bin", big), symlinkEntry("pkg/sub/link.txt", "../a.txt") }));

        QList<qlonglong> progress;
        auto job = std::make_shared<UnzipJob>(archive, destination_, 0);
        connect(
            job.get(), &UnzipJob::progressChanged, this,
            [&progress](qlonglong cur) { progress.append(cur); }, Qt::DirectConnection);
        QVERIFY(enqueueAndWait(job));

        QCOMPARE(job->status(), Tbb::JobInterface::Success);
        QCOMPARE(job->extractedEntries(), qint64(7));
        QCOMPARE(readAll(destination_ + QStringLiteral("/a.txt")), QByteArray("alpha\n"));
        QCOMPARE(readAll(destination_ + QStringLiteral("/sub/b.txt")), QByteArray("beta\n"));
        QCOMPARE(readAll(destination_ + QStringLiteral("/Ünïcødé/данные.txt")),
                 QByteArray("utf8\n"));
        QCOMPARE(readAll(destination_ + QStringLiteral("/big.bin")), big);
        QCOMPARE(QFileInfo(destination_ + QStringLiteral("/sub/link.txt")).symLinkTarget(),
                 destination_ + QStringLiteral("/a.txt"));
        // Times are restored.
        QCOMPARE(
            QFileInfo(destination_ + QStringLiteral("/a.txt")).lastModified().toSecsSinceEpoch(),
            qint64(1600000000));

        QVERIFY2(!progress.isEmpty(), "no progress reported");
        for (int i = 1; i < progress.size(); ++i)
            QVERIFY2(progress.at(i) >= progress.at(i - 1), "progress went back");
        QVERIFY2(progress.last() <= QFileInfo(archive).size(), "progress beyond the archive");
    }

    void refusesEntriesLeavingTheFolder_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QVector<Entry>>("entries");
        QTest::addColumn<QString>("escapeTarget");

        const QByteArray outsideAbs = QByteArray(); // filled in the test for absolute paths
        QTest::newRow("dot-dot entry")
            << QByteArray("tar.gz")
            << QVector<Entry> { dirEntry("pkg/"), fileEntry("pkg/../../../x.txt") }
            << QStringLiteral("root/x.txt");
        QTest::newRow("dot-dot entry in zip")
            << QByteArray("zip") << QVector<Entry> { fileEntry("pkg/a/../../../../outside/y.txt") }
            << QStringLiteral("outside/y.txt");
        QTest::newRow("absolute entry")
            << QByteArray("tar.gz") << QVector<Entry> { fileEntry("@OUTSIDE@/abs.txt") }
            << QStringLiteral("outside/abs.txt");
        QTest::newRow("top-level file")
            << QByteArray("tar.gz") << QVector<Entry> { fileEntry("toplevel.txt") } << QString();
        QTest::newRow("symlink out, then an entry through it")
            << QByteArray("tar.gz")
            << QVector<Entry> { dirEntry("pkg/"), symlinkEntry("pkg/link", "@OUTSIDE@"),
                                fileEntry("pkg/link/through.txt") }
            << QStringLiteral("outside/through.txt");
        QTest::newRow("relative symlink out, then an entry through it")
            << QByteArray("zip")
            << QVector<Entry> { dirEntry("pkg/"), symlinkEntry("pkg/up", "../../../outside"),
                                fileEntry("pkg/up/through.txt") }
            << QStringLiteral("outside/through.txt");
        QTest::newRow("hard link to an outside file (absolute)")
            << QByteArray("tar.gz")
            << QVector<Entry> { dirEntry("pkg/"), hardlinkEntry("pkg/h", "@OUTSIDE@/secret.txt") }
            << QString();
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

        for (Entry& entry : entries) {
            entry.path.replace("@OUTSIDE@", outside_.toUtf8());
            entry.link.replace("@OUTSIDE@", outside_.toUtf8());
        }
        const QString archive = sandbox_ + QStringLiteral("/evil.") + QString::fromLatin1(format);
        QVERIFY(TestSupport::writeArchive(archive, format, entries));
        // The destination's parents may be created before an entry is refused.
        const QString root = sandbox_ + QStringLiteral("/root");
        const auto before = snapshot(sandbox_, root);

        const auto job = runJob(archive, destination_);

        QCOMPARE(job->status(), Tbb::JobInterface::Failed);
        QVERIFY2(snapshot(sandbox_, root) == before, "something changed outside the folder");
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
        f.close();

        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(QStringLiteral("^Archive opening failed \\( ")
                                                + QRegularExpression::escape(notArchive)
                                                + QStringLiteral(" \\): .+")));
        const auto job = runJob(notArchive, destination_);
        QCOMPARE(job->status(), Tbb::JobInterface::Failed);
        QVERIFY2(!QFileInfo::exists(destination_), "destination created for a non-archive");
    }

    void skipsFinishedEntries()
    {
        const QString archive = sandbox_ + QStringLiteral("/resume.zip");
        QVERIFY(TestSupport::writeArchive(archive, "zip",
                                          { dirEntry("pkg/"), fileEntry("pkg/1.txt"),
                                            fileEntry("pkg/2.txt"), fileEntry("pkg/3.txt") }));

        const auto job = runJob(archive, destination_, 2);

        QCOMPARE(job->status(), Tbb::JobInterface::Success);
        QCOMPARE(job->extractedEntries(), qint64(4));
        QVERIFY2(!QFileInfo::exists(destination_ + QStringLiteral("/1.txt")),
                 "a finished entry was written again");
        QVERIFY(QFileInfo::exists(destination_ + QStringLiteral("/2.txt")));
        QVERIFY(QFileInfo::exists(destination_ + QStringLiteral("/3.txt")));
    }

    void stopsAfterTheEntryInProgress()
    {
        const QString archive = sandbox_ + QStringLiteral("/stop.tar.gz");
        QVector<Entry> entries;
        for (int i = 1; i <= 5; ++i)
            entries.append(
                fileEntry("pkg/" + QByteArray::number(i) + ".bin", randomBytes(400000, i)));
        QVERIFY(TestSupport::writeArchive(archive, "tar.gz", entries));

        auto job = std::make_shared<UnzipJob>(archive, destination_, 0);
        UnzipJob* raw = job.get();
        // Asked while the third entry is being written.
        connect(
            raw, &UnzipJob::progressChanged, this,
            [raw](qlonglong) {
                if (raw->extractedEntries() == 2)
                    raw->requestStop();
            },
            Qt::DirectConnection);
        QVERIFY(enqueueAndWait(job));

        QCOMPARE(job->status(), Tbb::JobInterface::Aborted);
        QCOMPARE(job->extractedEntries(), qint64(3));
        QVERIFY(!job->diskFull());
        QCOMPARE(QFileInfo(destination_ + QStringLiteral("/3.bin")).size(), qint64(400000));
        QVERIFY(!QFileInfo::exists(destination_ + QStringLiteral("/4.bin")));
    }

    void stopsOnFullDisk()
    {
        const QString mountPoint = sandbox_ + QStringLiteral("/small");
        QVERIFY(QDir().mkpath(mountPoint));
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                      QStringLiteral("size=1m"), QStringLiteral("tmpfs"), mountPoint });
        if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit
            || mount.exitCode() != 0)
            QSKIP("a small tmpfs cannot be mounted here");
        auto unmount
            = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), { mountPoint }); });

        const QString archive = sandbox_ + QStringLiteral("/full.tar.gz");
        QVector<Entry> entries { dirEntry("pkg/") };
        for (int i = 1; i <= 3; ++i)
            entries.append(
                fileEntry("pkg/" + QByteArray::number(i) + ".bin", randomBytes(200000, i)));
        // The fifth entry does not fit any more.
        entries.append(fileEntry("pkg/4.bin", randomBytes(600000, 4)));
        entries.append(fileEntry("pkg/5.bin", randomBytes(10, 5)));
        QVERIFY(TestSupport::writeArchive(archive, "tar.gz", entries));

        const QString destination = mountPoint + QStringLiteral("/.tmp/pkg");
        const auto job = runJob(archive, destination);

        QCOMPARE(job->status(), Tbb::JobInterface::Aborted);
        QVERIFY(job->diskFull());
        QCOMPARE(job->extractedEntries(), qint64(4));
    }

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
        QCOMPARE(readAll(real + QStringLiteral("/.tmp/pkg/sub/f.txt")), QByteArray("x"));
    }
};

QTEST_GUILESS_MAIN(tst_UnzipJob)
#include "tst_unzipjob.moc"

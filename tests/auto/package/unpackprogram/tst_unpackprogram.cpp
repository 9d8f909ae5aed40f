// The extraction program under its limits: archives that make libarchive stall, eat memory or
// crash fail their task and leave this process running; pause and cancel cut an entry off.

#include "jobs/queue.h"
#include "package/extractionlimits.h"
#include "package/private/tasks.h"
#include "package/private/unzipjob.h"
#include "testsupport/archivewriter.h"
#include "testsupport/files.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Pk::Task;
using Pk::Private::UnzipJob;
using Pk::Private::UnzipTask;

namespace {

constexpr int StallTimeoutMs = 1500;

QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(generator.bounded(256));
    return data;
}

bool waitFinal(Task* task, int timeoutMs = 30000)
{
    return QTest::qWaitFor(
        [task] {
            return task->state() == Task::Finished || task->state() == Task::Failed
                || task->state() == Task::Cancelled;
        },
        timeoutMs);
}

quint32 crc32(const char* data, int size)
{
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 0; i < size; ++i) {
        crc ^= quint8(data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Rewrites the LZMA2 dictionary size in the first block header of an .xz stream (and the
// header's CRC32). The decoder allocates the whole dictionary before it reads a byte.
bool setXzDictionary(const QString& path, quint8 sizeCode)
{
    QByteArray xz = TestSupport::fileContents(path);
    constexpr int blockStart = 12; // after the stream header
    if (xz.size() < blockStart + 8)
        return false;
    const int headerSize = (quint8(xz.at(blockStart)) + 1) * 4;
    // Filter flags of LZMA2: id 0x21, one byte of properties.
    const int filter = xz.indexOf(QByteArray("\x21\x01", 2), blockStart + 2);
    if (filter < 0 || filter + 2 >= blockStart + headerSize - 4)
        return false;
    xz[filter + 2] = char(sizeCode);
    const quint32 crc = crc32(xz.constData() + blockStart, headerSize - 4);
    for (int i = 0; i < 4; ++i)
        xz[blockStart + headerSize - 4 + i] = char((crc >> (8 * i)) & 0xFF);
    return TestSupport::writeFile(path, xz);
}

// A named pipe in place of the archive: the program reads `prefix` and then waits inside
// libarchive for data that never comes, as it does inside a looping or stuck read.
class StalledArchive
{
public:
    StalledArchive(const QString& path, QByteArray prefix)
        : path_(path)
    {
        if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            return;
        made_ = true;
        writer_ = std::thread([this, prefix = std::move(prefix)] {
            int fd = -1;
            // Non-blocking until a reader is there, so that the test can always end.
            while (!done_.load()
                   && (fd = ::open(QFile::encodeName(path_).constData(),
                                   O_WRONLY | O_NONBLOCK | O_CLOEXEC))
                       < 0)
                usleep(10000);
            if (fd < 0)
                return;
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            const char* data = prefix.constData();
            qint64 left = prefix.size();
            while (left > 0 && !done_.load()) {
                const ssize_t n = ::write(fd, data, size_t(std::min<qint64>(left, 65536)));
                if (n <= 0)
                    break;
                data += n;
                left -= n;
            }
            while (!done_.load())
                usleep(10000);
            ::close(fd);
        });
    }
    ~StalledArchive()
    {
        done_.store(true);
        if (writer_.joinable())
            writer_.join();
    }
    bool isValid() const { return made_; }

private:
    QString path_;
    bool made_ = false;
    std::atomic<bool> done_ { false };
    std::thread writer_;
};

// The extraction program this process started, if it runs.
pid_t extractionProgram()
{
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString dir = it.next();
        bool number = false;
        const pid_t pid = pid_t(it.fileName().toInt(&number));
        if (!number)
            continue;
        const QByteArray stat = TestSupport::fileContents(dir + QStringLiteral("/stat"));
        const int close = stat.lastIndexOf(')');
        if (close < 0 || !stat.mid(0, close).contains("(QuillaneUnpack"))
            continue;
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toInt() == getpid())
            return pid;
    }
    return -1;
}

} // namespace

class tst_UnpackProgram : public QObject
{
    Q_OBJECT

private:
    QString root() const { return dir_->filePath(QStringLiteral("root")); }
    QString archivePath(const QString& name) const
    {
        return root() + QStringLiteral("/.tmp/") + name;
    }
    QString destination() const { return root() + QStringLiteral("/addons/pkg"); }

    // An uncompressed archive whose second entry is large; the first `prefixSize` bytes are
    // handed over by a pipe that then stalls.
    QByteArray largeEntryArchive(const QByteArray& data)
    {
        const QString path = dir_->filePath(QStringLiteral("large.tar"));
        if (!TestSupport::writeArchive(path, "tar",
                                       { TestSupport::dirEntry("pkg/"),
                                         TestSupport::fileEntry("pkg/large.bin", data),
                                         TestSupport::fileEntry("pkg/after.txt", "after") }))
            return {};
        return TestSupport::fileContents(path);
    }

    std::unique_ptr<QTemporaryDir> dir_;

private slots:
    void initTestCase()
    {
        Pk::ExtractionLimits limits;
        limits.memoryBytes = qint64(128) << 20;
        limits.stallTimeoutMs = StallTimeoutMs;
        Pk::setExtractionLimits(limits);
    }

    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(root() + QStringLiteral("/.tmp")));
    }

    void findsTheProgramOfTheBuild()
    {
        QVERIFY2(QFileInfo(UnzipJob::programPath()).isExecutable(),
                 qPrintable(UnzipJob::programPath()));
    }

    void stalledArchiveFailsTheTask()
    {
        const QByteArray tar = largeEntryArchive(randomBytes(4 << 20, 1));
        const QString zip = archivePath(QStringLiteral("pkg.tar"));
        StalledArchive archive(zip, tar.left(1 << 20));
        QVERIFY(archive.isValid());
        UnzipTask task("id", QStringLiteral("name"), zip, destination(), 0);
        QTest::ignoreMessage(QtCriticalMsg,
                             "Archive extraction stopped: the archive could not be read "
                             "(no progress)");
        QElapsedTimer clock;
        clock.start();
        task.start();

        QVERIFY(waitFinal(&task));
        QCOMPARE(task.state(), Task::Failed);
        QVERIFY2(clock.elapsed() < StallTimeoutMs + 10000, "the watchdog came late");
        QVERIFY2(!QFileInfo::exists(task.extractionFolder()), "the extraction folder stayed");
        QVERIFY(!QFileInfo::exists(destination()));
        // Nothing holds a quit back.
        QVERIFY(QTest::qWaitFor([] { return Tbb::Queue::instance()->isIdle(); }, 1000));
        QCOMPARE(extractionProgram(), pid_t(-1));
    }

    void memoryCapFailsTheTask_data()
    {
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<bool>("fits");
        QTest::newRow("1 GiB dictionary under a 128 MiB cap") << (qint64(128) << 20) << false;
        QTest::newRow("1 GiB dictionary under the default cap") << qint64(0) << true;
    }

    void memoryCapFailsTheTask()
    {
        QFETCH(qint64, cap);
        QFETCH(bool, fits);
        const QString zip = archivePath(QStringLiteral("pkg.tar.xz"));
        QVERIFY(TestSupport::writeArchive(
            zip, "tar.xz",
            { TestSupport::dirEntry("pkg/"), TestSupport::fileEntry("pkg/a.txt", "a") }));
        QVERIFY(setXzDictionary(zip, 36));

        Pk::ExtractionLimits limits = Pk::extractionLimits();
        const Pk::ExtractionLimits saved = limits;
        if (cap > 0)
            limits.memoryBytes = cap;
        else
            limits.memoryBytes = Pk::ExtractionLimits().memoryBytes;
        Pk::setExtractionLimits(limits);
        auto restore = qScopeGuard([&] { Pk::setExtractionLimits(saved); });

        UnzipTask task("id", QStringLiteral("name"), zip, destination(), 0);
        if (!fits)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("memory")));
        task.start();
        QVERIFY(waitFinal(&task));
        QCOMPARE(task.state(), fits ? Task::Finished : Task::Failed);
        if (fits)
            QCOMPARE(TestSupport::fileContents(destination() + QStringLiteral("/a.txt")),
                     QByteArray("a"));
        else
            QVERIFY(!QFileInfo::exists(task.extractionFolder()));
    }

    void crashedProgramFailsTheTask()
    {
        const QByteArray tar = largeEntryArchive(randomBytes(4 << 20, 2));
        const QString zip = archivePath(QStringLiteral("pkg.tar"));
        StalledArchive archive(zip, tar.left(1 << 20));
        QVERIFY(archive.isValid());
        UnzipTask task("id", QStringLiteral("name"), zip, destination(), 0);
        task.start();
        QVERIFY(QTest::qWaitFor([&] { return task.current() > 0; }, 10000));
        const pid_t program = extractionProgram();
        QVERIFY(program > 0);
        QTest::ignoreMessage(QtCriticalMsg,
                             "Archive extraction stopped: the archive could not be read "
                             "(crashed)");
        QCOMPARE(::kill(program, SIGSEGV), 0);

        QVERIFY(waitFinal(&task));
        QCOMPARE(task.state(), Task::Failed);
        QVERIFY(!QFileInfo::exists(task.extractionFolder()));
        QCOMPARE(extractionProgram(), pid_t(-1));
    }

    void pauseCutsALargeEntryOff()
    {
        const QByteArray data = randomBytes(8 << 20, 3);
        const QByteArray tar = largeEntryArchive(data);
        QVERIFY(!tar.isEmpty());
        const QString zip = archivePath(QStringLiteral("pkg.tar"));
        {
            StalledArchive archive(zip, tar.left(2 << 20));
            QVERIFY(archive.isValid());
            UnzipTask task("id", QStringLiteral("name"), zip, destination(), 0);
            task.start();
            // Inside the large entry: its data is being written.
            QVERIFY(QTest::qWaitFor([&] { return task.current() > (1 << 20); }, 10000));

            QElapsedTimer clock;
            clock.start();
            task.pause();
            QVERIFY2(clock.elapsed() < 5000, "the pause waited for the entry");
            QCOMPARE(task.state(), Task::Paused);
            // Only the top folder is done; the large entry was cut off in the middle.
            QCOMPARE(task.extractedEntries(), qint64(1));
            const qint64 written
                = QFileInfo(task.extractionFolder() + QStringLiteral("/large.bin")).size();
            QVERIFY2(written < data.size(), "the large entry was finished");
            QCOMPARE(extractionProgram(), pid_t(-1));

            // The whole archive arrives; the resumed run writes the entry again, in full.
            QVERIFY(QFile::remove(zip));
            QVERIFY(TestSupport::writeFile(zip, tar));
            task.resume();
            QVERIFY(waitFinal(&task));
            QCOMPARE(task.state(), Task::Finished);
        }
        QVERIFY2(TestSupport::fileContents(destination() + QStringLiteral("/large.bin")) == data,
                 "the resumed entry differs");
        QCOMPARE(TestSupport::fileContents(destination() + QStringLiteral("/after.txt")),
                 QByteArray("after"));
    }

    void cancelCutsALargeEntryOff()
    {
        const QByteArray tar = largeEntryArchive(randomBytes(8 << 20, 4));
        const QString zip = archivePath(QStringLiteral("pkg.tar"));
        StalledArchive archive(zip, tar.left(2 << 20));
        QVERIFY(archive.isValid());
        UnzipTask task("id", QStringLiteral("name"), zip, destination(), 0);
        task.start();
        QVERIFY(QTest::qWaitFor([&] { return task.current() > (1 << 20); }, 10000));

        QElapsedTimer clock;
        clock.start();
        task.cancel();
        QVERIFY2(clock.elapsed() < 5000, "the cancel waited for the entry");
        QCOMPARE(task.state(), Task::Cancelled);
        QVERIFY2(!QFileInfo::exists(task.extractionFolder()), "the extraction folder stayed");
        QVERIFY(!QFileInfo::exists(destination()));
        QCOMPARE(extractionProgram(), pid_t(-1));
    }
};

QTEST_GUILESS_MAIN(tst_UnpackProgram)
#include "tst_unpackprogram.moc"

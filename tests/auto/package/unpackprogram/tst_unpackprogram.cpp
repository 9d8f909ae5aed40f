// The extraction program under its limits: archives that make libarchive stall, eat memory or
// crash fail their task and leave this process running; pause and cancel cut an entry off.

#include "jobs/queue.h"
#include "package/extractionlimits.h"
#include "package/private/childprocess.h"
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
using TestSupport::randomBytes;

namespace {

constexpr int StallTimeoutMs = 1500;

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

void putBoth32(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
        bytes[at + 7 - i] = char((value >> (8 * i)) & 0xFF);
    }
}

// A directory record of the root folder ("." or "..") and what follows the name.
QByteArray rootRecord(char name, const QByteArray& systemUse = {})
{
    QByteArray record(34, '\0');
    putBoth32(record, 2, 20); // extent: sector 20
    putBoth32(record, 10, 2048); // size: one sector
    record[25] = 2; // a folder
    record[28] = 1; // volume sequence number 1, both byte orders
    record[31] = 1;
    record[32] = 1; // name length
    record[33] = name;
    record += systemUse;
    record[0] = char(record.size());
    return record;
}

// A 24-sector ISO 9660 image with Rock Ridge whose root folder continues its system-use entries
// ("CE") in sector 21, and sector 21 holds `continuations` entries that each continue in sector
// 21 again. One makes libarchive loop for ever without moving; two make its queue of pending
// continuations double without end.
QByteArray loopingRockRidgeIso(int continuations)
{
    constexpr int block = 2048;
    QByteArray image(24 * block, '\0');
    const auto sector = [&](int n) { return n * block; };
    // Primary volume descriptor.
    const int pvd = sector(16);
    image[pvd] = 1;
    image.replace(pvd + 1, 5, "CD001");
    image[pvd + 6] = 1;
    putBoth32(image, pvd + 80, 24); // volume space size
    image[pvd + 128] = char(block & 0xFF); // logical block size, both byte orders
    image[pvd + 129] = char(block >> 8);
    image[pvd + 130] = char(block >> 8);
    image[pvd + 131] = char(block & 0xFF);
    image[pvd + 140] = 19; // type L path table (little endian)
    image[pvd + 151] = 19; // type M path table (big endian)
    image.replace(pvd + 156, 34, rootRecord('\0').left(34));
    image[pvd + 881] = 1; // file structure version
    // Volume descriptor set terminator.
    image[sector(17)] = char(255);
    image.replace(sector(17) + 1, 5, "CD001");
    image[sector(17) + 6] = 1;

    QByteArray continuation("CE\x1c\x01", 4);
    continuation += QByteArray(24, '\0');
    putBoth32(continuation, 4, 21); // sector
    putBoth32(continuation, 12, 0); // offset
    putBoth32(continuation, 20, quint32(28 * continuations)); // length
    const QByteArray susp = QByteArray("SP\x07\x01\xbe\xef\x00", 7) + continuation;
    const QByteArray root = rootRecord('\0', susp) + rootRecord('\1');
    image.replace(sector(20), root.size(), root);
    const QByteArray loop = continuation.repeated(continuations);
    image.replace(sector(21), loop.size(), loop);
    return image;
}

void putBigEndian(QByteArray& bytes, quint64 value, int size)
{
    for (int i = size - 1; i >= 0; --i)
        bytes += char((value >> (8 * i)) & 0xFF);
}

// Bits of a deflate stream: fields go least significant bit first, Huffman codes most
// significant bit first.
class DeflateBits
{
public:
    void field(quint32 value, int bits)
    {
        for (int i = 0; i < bits; ++i) {
            pending_ |= ((value >> i) & 1u) << used_;
            if (++used_ == 8) {
                bytes_ += char(pending_);
                pending_ = 0;
                used_ = 0;
            }
        }
    }
    void code(quint32 value, int bits)
    {
        for (int i = bits - 1; i >= 0; --i)
            field((value >> i) & 1u, 1);
    }
    QByteArray finish()
    {
        if (used_ > 0)
            bytes_ += char(pending_);
        return bytes_;
    }

private:
    QByteArray bytes_;
    quint32 pending_ = 0;
    int used_ = 0;
};

QByteArray gzipMember(const QByteArray& deflated, quint32 crc, quint32 size, char flags = 0)
{
    QByteArray member("\x1f\x8b\x08", 3);
    member += flags;
    member += QByteArray("\0\0\0\0\0\x03", 6);
    member += deflated;
    for (const quint32 value : { crc, size })
        for (int i = 0; i < 4; ++i)
            member += char((value >> (8 * i)) & 0xFF);
    return member;
}

QByteArray gzipped(const QByteArray& data)
{
    // qCompress: four bytes of size, two of zlib header, the deflate stream, four of Adler-32.
    const QByteArray zlib = qCompress(data, 9);
    return gzipMember(zlib.mid(6, zlib.size() - 10), crc32(data.constData(), data.size()),
                      quint32(data.size()));
}

// Three gzip files, one inside the other. The innermost holds the start of a fourth one whose
// file name runs on for half a gigabyte: libarchive, looking for the end of the name to decide
// whether that is a gzip file too, keeps all it has read in memory. A few hundred bytes.
QByteArray nestedGzip()
{
    constexpr int copies = 2'000'000; // of 258 bytes each
    DeflateBits bits;
    bits.field(1, 1); // the last block
    bits.field(1, 2); // fixed Huffman codes
    // Literals 0-143 have the 8-bit codes 0x30 + value.
    for (const char byte : QByteArray("\x1f\x8b\x08\x08\0\0\0\0\0\x03"
                                      "A",
                                      11))
        bits.code(0x30 + quint8(byte), 8);
    for (int i = 0; i < copies; ++i) {
        bits.code(0xC5, 8); // length 258 (code 285)
        bits.code(0, 5); // distance 1
    }
    bits.code(0, 7); // end of block
    // Its end is never reached, so its checksum is never read.
    const QByteArray innermost = gzipMember(bits.finish(), 0, quint32(11 + 258 * copies));
    return gzipped(gzipped(innermost));
}

// An XAR archive whose only file is made an original of hard links twice: libarchive's list
// of originals then leads back to itself, and going through it never ends.
QByteArray doublyLinkedXar()
{
    const QByteArray toc("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<xar><toc><file id=\"1\"><name>a</name>"
                         "<type link=\"original\">file</type><type link=\"original\">file</type>"
                         "</file></toc></xar>\n");
    const QByteArray compressed = qCompress(toc, 9).mid(4); // a zlib stream
    QByteArray xar("xar!");
    putBigEndian(xar, 28, 2); // header size
    putBigEndian(xar, 1, 2); // version
    putBigEndian(xar, quint64(compressed.size()), 8);
    putBigEndian(xar, quint64(toc.size()), 8);
    putBigEndian(xar, 0, 4); // no checksum
    return xar + compressed;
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
            // The program may be killed while this thread writes to it: the write then fails
            // instead of ending the test process.
            sigset_t pipeSignal;
            sigemptyset(&pipeSignal);
            sigaddset(&pipeSignal, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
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

    void hostileArchiveFailsTheTask_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("stallTimeoutMs");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Rock Ridge continuation loop: spins")
            << loopingRockRidgeIso(1) << QStringLiteral("pkg.iso") << StallTimeoutMs
            << QRegularExpression::escape(QStringLiteral("no progress"));
        // The watchdog waits longer here: the memory cap is what must stop it.
        QTest::newRow("Rock Ridge continuations doubling: eats memory")
            << loopingRockRidgeIso(2) << QStringLiteral("pkg.iso") << 60000
            << QRegularExpression::escape(QStringLiteral("out of memory"));
        QTest::newRow("XAR with a doubled link: spins")
            << doublyLinkedXar() << QStringLiteral("pkg.xar") << StallTimeoutMs
            << QRegularExpression::escape(QStringLiteral("no progress"));
        // libarchive mostly fails the allocation of its read-ahead buffer itself and says so.
        QTest::newRow("gzip in gzip with an endless name: eats memory")
            << nestedGzip() << QStringLiteral("pkg.tar.gz") << 60000
            << QStringLiteral("out of memory|Unable to allocate copy buffer");
    }

    void hostileArchiveFailsTheTask()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QString, name);
        QFETCH(int, stallTimeoutMs);
        QFETCH(QString, reason);
        if (QByteArray(QTest::currentDataTag()).contains("eats memory")
            && !Pk::Private::ChildProcess::capsMemory())
            QSKIP("no memory cap in a build with AddressSanitizer");
        const Pk::ExtractionLimits saved = Pk::extractionLimits();
        Pk::ExtractionLimits limits = saved;
        limits.stallTimeoutMs = stallTimeoutMs;
        Pk::setExtractionLimits(limits);
        auto restore = qScopeGuard([&] { Pk::setExtractionLimits(saved); });
        const QString zip = archivePath(name);
        QVERIFY(TestSupport::writeFile(zip, archive));
        UnzipTask task("id", QStringLiteral("name"), zip, destination(), 0);
        // The reason is the supervisor's, or libarchive's own when it gets to report the failed
        // allocation itself.
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(reason, QRegularExpression::CaseInsensitiveOption));
        QElapsedTimer clock;
        clock.start();
        task.start();

        QVERIFY(waitFinal(&task, 60000));
        QCOMPARE(task.state(), Task::Failed);
        QVERIFY2(clock.elapsed() < stallTimeoutMs + 10000, "the limits came late");
        QVERIFY2(!QFileInfo::exists(task.extractionFolder()), "the extraction folder stayed");
        // This process lives on, and nothing holds a quit back.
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
        if (!Pk::Private::ChildProcess::capsMemory())
            QSKIP("no memory cap in a build with AddressSanitizer");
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

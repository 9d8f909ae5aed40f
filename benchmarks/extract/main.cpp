// Extraction speed of the package extraction job against bsdtar on the same archives.
//
//   bench_extract [--work <folder>] [--runs <n>]
//
// Makes the archives (a few large files; 20,000 small files; each as tar.gz and zip), then
// extracts each one with the job and with `bsdtar -xf`, both in a child process started through
// /usr/bin/time, and prints the median wall time, the ratio and the peak resident memory (for the
// job, what it adds to the process it runs in, as it would to the window's process, and the
// extraction program it starts; their sum is what a user's run costs). The job's wall time includes
// the start of the child process that runs it; "job run s" is the job alone, from the moment it is
// queued to its end (the extraction program's start included), as a user's window runs it.
// `bench_extract --extract <archive> <folder>` is the child that runs one job.

#include "fs/filesystem.h"
#include "jobs/queue.h"
#include "package/private/unzipjob.h"
#include "package/utf8locale.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cstdio>

#include <memory>
#include <sys/resource.h>

namespace {

struct FileEntry
{
    QByteArray path;
    qint64 size;
};

// Half random, half text: compressible but not trivially so, like binaries and data of an SDK.
void fillChunk(QByteArray& chunk, QRandomGenerator& random)
{
    for (int i = 0; i < chunk.size(); ++i) {
        if ((i / 4096) % 2 == 0)
            chunk[i] = char(random.bounded(256));
        else
            chunk[i] = "abcdefgh ijklmnop\n"[random.bounded(18)];
    }
}

bool writeArchive(const QString& path, bool zip, const QVector<FileEntry>& files)
{
    const Pk::Private::ScopedUtf8Locale utf8;
    struct archive* a = archive_write_new();
    if (zip) {
        archive_write_set_format_zip(a);
    } else {
        archive_write_set_format_pax_restricted(a);
        archive_write_add_filter_gzip(a);
    }
    if (archive_write_open_filename(a, path.toUtf8().constData()) != ARCHIVE_OK)
        return false;
    QRandomGenerator random(42);
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    fillChunk(chunk, random);
    QSet<QByteArray> dirs;
    for (const FileEntry& entry : files) {
        // Folders first, as packers write them.
        QByteArray parent = entry.path.left(entry.path.lastIndexOf('/') + 1);
        if (!dirs.contains(parent)) {
            dirs.insert(parent);
            struct archive_entry* d = archive_entry_new();
            archive_entry_set_pathname(d, parent.constData());
            archive_entry_set_filetype(d, AE_IFDIR);
            archive_entry_set_perm(d, 0755);
            archive_write_header(a, d);
            archive_entry_free(d);
        }
        struct archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, entry.path.constData());
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        archive_entry_set_size(e, entry.size);
        archive_entry_set_mtime(e, 1600000000, 0);
        archive_write_header(a, e);
        qint64 left = entry.size;
        int offset = int(random.bounded(chunk.size() / 2));
        while (left > 0) {
            const qint64 n = std::min<qint64>(left, chunk.size() - offset);
            archive_write_data(a, chunk.constData() + offset, size_t(n));
            left -= n;
            offset = 0;
        }
        archive_entry_free(e);
    }
    const bool ok = archive_write_close(a) == ARCHIVE_OK;
    archive_write_free(a);
    return ok;
}

// The resident size now, in KiB, from /proc/self/status; 0 where it cannot be read.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

int extractChild(const QString& archive, const QString& folder)
{
    // In the program the job runs inside the window's process, which holds Qt already: what a
    // user's run costs is what the job adds to that process, not this process's whole peak.
    const long baselineKb = residentKb();
    // Likewise for time: the window has its job queue running long before an install, and this
    // process's own start (loading Qt and the package library) is no part of an extraction.
    Tbb::Queue* queue = Tbb::Queue::instance();
    QElapsedTimer clock;
    clock.start();
    auto job = std::make_shared<Pk::Private::UnzipJob>(archive, folder, 0);
    bool ended = false;
    QObject::connect(
        job.get(), &Pk::Private::UnzipJob::done, qApp,
        [&ended] {
            ended = true;
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
    queue->enqueue(job);
    if (!ended)
        QCoreApplication::exec();
    std::fprintf(stderr, "RUN %.3f\n", double(clock.nsecsElapsed()) / 1e9);
    // The job runs libarchive in a program of its own: its peak is reported apart from this
    // process's (which /usr/bin/time folds together).
    struct rusage self
    {
    };
    struct rusage children
    {
    };
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    std::fprintf(stderr, "PEAKS %ld %ld\n", std::max(self.ru_maxrss - baselineKb, 0L),
                 children.ru_maxrss);
    return job->status() == Tbb::JobInterface::Success ? 0 : 1;
}

struct Measure
{
    double seconds = 0;
    // The job alone, from its start to its end, without this benchmark's process around it; -1
    // when the child did not say.
    double runSeconds = -1;
    // User and system time, the programs it waited for included: what the wall time would be
    // on a quiet machine, give or take the waits.
    double cpuSeconds = 0;
    qint64 peakKb = 0;
    qint64 ownPeakKb = -1; // what the job added to its process; -1 when the child did not say
    qint64 helperPeakKb = 0; // the extraction program started by the job
    bool ok = false;
};

// Runs a command under /usr/bin/time and reads its wall time and peak resident size.
Measure timed(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QStringLiteral("/usr/bin/time"),
                  QStringList { QStringLiteral("-f"), QStringLiteral("BENCH %e %M %U %S"), program }
                      + arguments);
    process.waitForFinished(-1);
    Measure m;
    const QList<QByteArray> lines = process.readAllStandardError().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("BENCH ")) {
            const QList<QByteArray> parts = line.split(' ');
            m.seconds = parts.value(1).toDouble();
            m.peakKb = parts.value(2).toLongLong();
            m.cpuSeconds = parts.value(3).toDouble() + parts.value(4).toDouble();
        }
        if (line.startsWith("RUN "))
            m.runSeconds = line.mid(4).trimmed().toDouble();
        if (line.startsWith("PEAKS ")) {
            const QList<QByteArray> parts = line.split(' ');
            m.ownPeakKb = parts.value(1).toLongLong();
            m.helperPeakKb = parts.value(2).toLongLong();
        }
    }
    m.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return m;
}

// The first run finds no outputs to remove.
void removeIfThere(Fs::FileSystem& files, const QString& folder)
{
    if (QFileInfo::exists(folder))
        files.removeRecursively(folder);
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--extract"))
        return extractChild(args.at(2), args.at(3));

    QString work;
    int runs = 3;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--work"))
            work = args.at(i + 1);
        else if (args.at(i) == QLatin1String("--runs"))
            runs = std::max(1, args.at(i + 1).toInt());
    }
    // Every path below is made absolute: the clean-up refuses anything else.
    if (!work.isEmpty())
        work = QFileInfo(work).absoluteFilePath();
    QTemporaryDir tmp(work.isEmpty() ? QDir::tempPath() + QStringLiteral("/bench_extract-XXXXXX")
                                     : work + QStringLiteral("/bench_extract-XXXXXX"));
    // Without its folder every path below would be empty: the archives would go to standard
    // output and the clean-up would take the working folder.
    if (!tmp.isValid()) {
        QTextStream(stderr) << "cannot make a temporary folder in "
                            << (work.isEmpty() ? QDir::tempPath() : work) << ": "
                            << tmp.errorString() << Qt::endl;
        return 1;
    }
    QTextStream out(stdout);
    // The outputs are removed through the file layer, which refuses a path that is not absolute;
    // its line per removed file would bury the results.
    QLoggingCategory::setFilterRules(QStringLiteral("Fs.info=false"));
    Fs::FileSystem files(nullptr);

    QVector<FileEntry> large;
    for (int i = 0; i < 4; ++i)
        large.append({ "pkg/bin/large" + QByteArray::number(i) + ".bin", qint64(96) << 20 });
    QVector<FileEntry> small;
    for (int i = 0; i < 20000; ++i)
        small.append(
            { "pkg/data/d" + QByteArray::number(i / 100) + "/f" + QByteArray::number(i) + ".txt",
              qint64(512 + (i * 37) % 3584) });

    struct Case
    {
        QString name;
        QString archive;
    };
    QVector<Case> cases;
    for (const auto& set : { qMakePair(QStringLiteral("large"), &large),
                             qMakePair(QStringLiteral("small"), &small) }) {
        for (bool zip : { false, true }) {
            const QString name
                = set.first + (zip ? QStringLiteral(".zip") : QStringLiteral(".tar.gz"));
            const QString archive = tmp.filePath(name);
            out << "making " << name << "..." << Qt::endl;
            if (!writeArchive(archive, zip, *set.second)) {
                out << "cannot write " << archive << Qt::endl;
                return 1;
            }
            cases.append({ name, archive });
        }
    }

    out << Qt::endl
        << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
               .arg(QStringLiteral("archive"), -14)
               .arg(QStringLiteral("job s"), 9)
               .arg(QStringLiteral("bsdtar s"), 9)
               .arg(QStringLiteral("ratio"), 7)
               .arg(QStringLiteral("job +MiB"), 9)
               .arg(QStringLiteral("helper MiB"), 11)
               .arg(QStringLiteral("bsdtar MiB"), 11)
        << QStringLiteral(" %1 %2 %3")
               .arg(QStringLiteral("job cpu s"), 10)
               .arg(QStringLiteral("tar cpu s"), 10)
               .arg(QStringLiteral("ratio"), 7)
        << QStringLiteral(" %1 %2")
               .arg(QStringLiteral("job run s"), 10)
               .arg(QStringLiteral("run ratio"), 10)
        << Qt::endl;
    for (const Case& c : cases) {
        QVector<double> jobTimes;
        QVector<double> tarTimes;
        QVector<double> jobCpu;
        QVector<double> jobRun;
        QVector<double> tarCpu;
        qint64 jobPeak = 0;
        qint64 helperPeak = 0;
        qint64 tarPeak = 0;
        for (int run = 0; run < runs; ++run) {
            const QString jobDir = tmp.filePath(QStringLiteral("out-job"));
            const QString tarDir = tmp.filePath(QStringLiteral("out-tar"));
            removeIfThere(files, jobDir);
            removeIfThere(files, tarDir);
            QDir().mkpath(tarDir);
            const Measure job = timed(app.applicationFilePath(),
                                      { QStringLiteral("--extract"), c.archive, jobDir });
            const Measure tar
                = timed(QStringLiteral("bsdtar"),
                        { QStringLiteral("-xf"), c.archive, QStringLiteral("-C"), tarDir });
            if (!job.ok || !tar.ok) {
                out << c.name << ": extraction failed (job " << job.ok << ", bsdtar " << tar.ok
                    << ")" << Qt::endl;
                return 1;
            }
            jobTimes.append(job.seconds);
            tarTimes.append(tar.seconds);
            jobCpu.append(job.cpuSeconds);
            jobRun.append(job.runSeconds);
            tarCpu.append(tar.cpuSeconds);
            jobPeak = std::max(jobPeak, job.ownPeakKb >= 0 ? job.ownPeakKb : job.peakKb);
            helperPeak = std::max(helperPeak, job.helperPeakKb);
            tarPeak = std::max(tarPeak, tar.peakKb);
        }
        const double jobMedian = median(jobTimes);
        const double tarMedian = median(tarTimes);
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                   .arg(c.name, -14)
                   .arg(jobMedian, 9, 'f', 2)
                   .arg(tarMedian, 9, 'f', 2)
                   .arg(tarMedian > 0 ? jobMedian / tarMedian : 0.0, 7, 'f', 2)
                   .arg(jobPeak / 1024.0, 9, 'f', 1)
                   .arg(helperPeak / 1024.0, 11, 'f', 1)
                   .arg(tarPeak / 1024.0, 11, 'f', 1)
            << QStringLiteral(" %1 %2 %3")
                   .arg(median(jobCpu), 10, 'f', 2)
                   .arg(median(tarCpu), 10, 'f', 2)
                   .arg(median(tarCpu) > 0 ? median(jobCpu) / median(tarCpu) : 0.0, 7, 'f', 2)
            << QStringLiteral(" %1 %2")
                   .arg(median(jobRun), 10, 'f', 2)
                   .arg(tarMedian > 0 ? median(jobRun) / tarMedian : 0.0, 10, 'f', 2)
            << Qt::endl;
        removeIfThere(files, tmp.filePath(QStringLiteral("out-job")));
        removeIfThere(files, tmp.filePath(QStringLiteral("out-tar")));
    }
    return 0;
}

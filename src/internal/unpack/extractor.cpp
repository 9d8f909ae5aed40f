#include "unpack/extractor.h"

#include "fs/links.h"
#include "fs/paths.h"
#include "unpack/filewriter.h"
#include "unpack/threaddirectory.h"
#include "unpack/utf8locale.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <QtEndian>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Unpack {

namespace {

// Permissions and times only: owners, ACLs and file flags are nothing a package may set, and
// restoring them fails for a normal user. Names with ".." and writes through symbolic links are
// refused by the writer as well.
constexpr int ExtractOptions = ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_TIME
    | ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_SECURE_NODOTDOT;

constexpr size_t BlockSize = 10240;

// Nobody but the owner writes to an installed package, and nothing in it runs as another user or
// group: write for group and others and the set-user and set-group bits go. The rest (the owner's
// bits, execute bits) stays as the archive gives it.
constexpr int MaskedBits = 0022 | 04000 | 02000;

QString errorText(struct archive* a)
{
    return QString::fromUtf8(archive_error_string(a));
}

// The folder with every symbolic link resolved, so that the writer's symbolic-link check never
// trips over a link above it (a data folder reached through a link). Parts that do not exist yet
// are appended as they are.
QString canonicalFolder(const QString& folder)
{
    QString existing = QDir::cleanPath(QDir(folder).absolutePath());
    QStringList missing;
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            return QDir::cleanPath(folder);
        missing.prepend(QFileInfo(existing).fileName());
        existing = parent;
    }
    QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = existing;
    missing.prepend(canonical);
    return Fs::joinParts(missing);
}

bool isAbsoluteEntryPath(const QString& path)
{
    if (path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')))
        return true;
    // A drive letter means the same on the system where the archive is unpacked.
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter();
}

bool hasDotDot(const QString& path)
{
    int start = 0;
    for (int i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path.at(i) == QLatin1Char('/') || path.at(i) == QLatin1Char('\\')) {
            if (i - start == 2 && path.at(start) == QLatin1Char('.')
                && path.at(start + 1) == QLatin1Char('.'))
                return true;
            start = i + 1;
        }
    }
    return false;
}

// Control characters and line breaks in a name end up in listings, scripts and logs.
bool hasControlCharacter(const QString& path)
{
    for (const QChar c : path) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            return true;
    }
    return false;
}

// A name as a log line can show it: control characters written as escapes.
QString shownName(const QString& path)
{
    QString shown;
    for (const QChar c : path) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

bool isSameOrBelow(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// Whether a symbolic link written at `linkPath` (below `destination`) with the text `text` leads
// inside the folder as written: not absolute, no climb above the folder. "\" counts as a
// separator, as it does where the package may be copied to.
bool linkTextStaysInside(const QString& linkPath, const QString& text, const QString& destination)
{
    if (text.isEmpty() || isAbsoluteEntryPath(text))
        return false;
    QString relative = text;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return isSameOrBelow(QDir::cleanPath(Fs::parentPath(linkPath) + QLatin1Char('/') + relative),
                         destination);
}

// Whether a kind of entry may be written: files, folders and links, no pipes, devices or sockets.
bool isAllowedKind(struct archive_entry* entry)
{
    // A hard link takes the kind of the entry it names, which was checked itself.
    if (archive_entry_hardlink(entry))
        return true;
    switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
    case AE_IFDIR:
    case AE_IFLNK:
        return true;
    default:
        return false;
    }
}

// Where an entry path of the archive lands below `destination`: its first element dropped, the
// rest joined to the folder. Nothing when the entry would leave the folder.
std::optional<QString> targetPath(const QString& entryPath, const QString& destination)
{
    if (entryPath.isEmpty() || isAbsoluteEntryPath(entryPath) || hasDotDot(entryPath))
        return std::nullopt;
    const int slash = entryPath.indexOf(QLatin1Char('/'));
    const QString rest = slash < 0 ? QString() : entryPath.mid(slash + 1);
    const QString target = Fs::join(destination, rest);
    if (target != destination && !target.startsWith(destination + QLatin1Char('/')))
        return std::nullopt;
    return target;
}

// What the checks make of one entry before anything of it is written.
struct Verdict
{
    enum Kind { Write, Skip, Refuse };
    Kind kind = Write;
    QString target; // Write: where the entry lands
    QString linkTarget; // Write, hard links: where the entry it names landed
    QString line; // Skip and Refuse: the log line
};

Verdict checkEntry(struct archive_entry* entry, const QString& destination)
{
    Verdict verdict;
    const QString entryPath = QString::fromUtf8(archive_entry_pathname_utf8(entry));
    std::optional<QString> target = targetPath(entryPath, destination);
    // An entry that lands on the folder itself may only be the top folder.
    if (target && *target == destination && archive_entry_filetype(entry) != AE_IFDIR)
        target.reset();
    if (!target) {
        verdict.kind = Verdict::Refuse;
        verdict.line
            = QStringLiteral("Archive entry refused: it leaves the destination folder (%1)")
                  .arg(shownName(entryPath));
        return verdict;
    }

    const char* hardlink = archive_entry_hardlink_utf8(entry);
    const QString linkPath = hardlink ? QString::fromUtf8(hardlink) : QString();
    if (hasControlCharacter(entryPath) || hasControlCharacter(linkPath)) {
        verdict.kind = Verdict::Skip;
        verdict.line
            = QStringLiteral("Archive entry skipped: its name holds a control character (%1)")
                  .arg(shownName(hardlink ? entryPath + QStringLiteral(" -> ") + linkPath
                                          : entryPath));
        return verdict;
    }
    if (!isAllowedKind(entry)) {
        verdict.kind = Verdict::Skip;
        verdict.line = QStringLiteral("Archive entry skipped: not a file, folder or link (%1)")
                           .arg(entryPath);
        return verdict;
    }
    if (archive_entry_filetype(entry) == AE_IFLNK && !hardlink) {
        const QString text = QString::fromUtf8(archive_entry_symlink_utf8(entry));
        if (!linkTextStaysInside(*target, text, destination)) {
            verdict.kind = Verdict::Refuse;
            verdict.line = QStringLiteral("Archive entry refused: the symbolic link %1 (to %2) "
                                          "leads outside the destination folder")
                               .arg(entryPath, shownName(text));
            return verdict;
        }
    }
    // A hard link names another entry of the archive: it gets the same treatment.
    if (hardlink) {
        const std::optional<QString> linkTarget = targetPath(linkPath, destination);
        if (!linkTarget || *linkTarget == destination) {
            verdict.kind = Verdict::Refuse;
            verdict.line = QStringLiteral("Archive entry refused: its link leaves the "
                                          "destination folder (%1 -> %2)")
                               .arg(entryPath, linkPath);
            return verdict;
        }
        verdict.linkTarget = *linkTarget;
    }
    verdict.target = *target;
    return verdict;
}

bool isPlainFile(struct archive_entry* entry)
{
    return archive_entry_filetype(entry) == AE_IFREG && !archive_entry_hardlink(entry);
}

// Below this mean size of an entry's compressed data, a second thread costs more than it
// brings: each thread reads every header of the archive, and most entries are small files.
constexpr qint64 TwoThreadsEntrySize = qint64(1) << 20;

// How many threads write a zip archive of entries of `meanEntrySize` on average: two where two
// processors are there to run them and the entries are large. QUILLANE_UNPACK_THREADS sets the
// number (1 or 2) for tests, whatever the entries.
int zipThreads(qint64 meanEntrySize)
{
    bool set = false;
    const int asked = qEnvironmentVariableIntValue("QUILLANE_UNPACK_THREADS", &set);
    if (set)
        return asked >= 2 ? 2 : 1;
    return QThread::idealThreadCount() >= 2 && meanEntrySize >= TwoThreadsEntrySize ? 2 : 1;
}

// The mean size of an entry's compressed data in a zip archive, from its end record: where the
// central directory starts over the number of entries. -1 where the record is not the last 22
// bytes (a comment follows it) or has no plain numbers (zip64).
qint64 meanZipEntrySize(const QString& archivePath)
{
    constexpr int EndRecordSize = 22;
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly) || file.size() < EndRecordSize
        || !file.seek(file.size() - EndRecordSize))
        return -1;
    const QByteArray end = file.read(EndRecordSize);
    if (end.size() != EndRecordSize || qFromLittleEndian<quint32>(end.constData()) != 0x06054b50)
        return -1;
    const quint16 entries = qFromLittleEndian<quint16>(end.constData() + 10);
    const quint32 directory = qFromLittleEndian<quint32>(end.constData() + 16);
    if (entries == 0 || entries == 0xffff || directory == 0xffffffff)
        return -1;
    return qint64(directory) / entries;
}

// A reader of `archivePath`; `zipOnly` takes it as a zip archive read through its central
// directory, or not at all. Failures are logged to `reporter` where there is one.
struct archive* openReader(const QString& archivePath, bool zipOnly, Reporter* reporter)
{
    struct archive* reader = archive_read_new();
    // Each call that sets up what the reader reads; a failed one is logged by its name.
    const auto supports = [&](int result, const char* call) {
        if (result == ARCHIVE_OK)
            return true;
        if (reporter)
            reporter->log(QStringLiteral("`%1` call failed: ").arg(QLatin1String(call))
                          + errorText(reader));
        return false;
    };
    const bool ready = zipOnly
        ? archive_read_support_format_zip_seekable(reader) == ARCHIVE_OK
        : supports(archive_read_support_format_all(reader), "archive_read_support_format_all")
            && supports(archive_read_support_filter_all(reader), "archive_read_support_filter_all");
    if (!ready) {
        archive_read_free(reader);
        return nullptr;
    }
    if (archive_read_open_filename(reader, archivePath.toUtf8().constData(), BlockSize)
        != ARCHIVE_OK) {
        if (reporter)
            reporter->log(QStringLiteral("Archive opening failed ( %1 ): %2")
                              .arg(archivePath, errorText(reader)));
        archive_read_free(reader);
        return nullptr;
    }
    return reader;
}

struct archive* newWriter()
{
    struct archive* writer = archive_write_disk_new();
    archive_write_disk_set_standard_lookup(writer);
    archive_write_disk_set_options(writer, ExtractOptions);
    return writer;
}

// Whether the archive is read as a plain zip archive, and through its central directory.
bool isSeekableZip(const QString& archivePath)
{
    // Anything but a plain file (a pipe) is read once, by the one reader.
    if (!QFileInfo(archivePath).isFile())
        return false;
    struct archive_entry* entry = nullptr;
    struct archive* reader = openReader(archivePath, false, nullptr);
    if (!reader)
        return false;
    const bool zip = archive_read_next_header(reader, &entry) == ARCHIVE_OK
        && archive_filter_count(reader) == 1
        && (archive_format(reader) & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_ZIP;
    archive_read_free(reader);
    if (!zip)
        return false;
    reader = openReader(archivePath, true, nullptr);
    if (!reader)
        return false;
    const bool seekable = archive_read_next_header(reader, &entry) == ARCHIVE_OK;
    archive_read_free(reader);
    return seekable;
}

// Logs the first link under `destination` that the file system resolves to a place outside.
bool linksStayInside(const QString& destination, Reporter& reporter)
{
    // Each link's text was checked as written; through other links it may still lead out (a
    // ".." behind a link, a hard link to a link in another folder). What the file system
    // resolves is what every later reader of the package gets. Earlier runs' links included.
    QDirIterator it(destination,
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!it.fileInfo().isSymLink())
            continue;
        if (!Fs::isReallyInside(destination, path, true)) {
            reporter.log(QStringLiteral("Archive refused: the symbolic link %1 (to %2) leads "
                                        "outside the destination folder")
                             .arg(shownName(path), shownName(Fs::readLink(path))));
            return false;
        }
    }
    return true;
}

class Extraction
{
public:
    Extraction(struct archive* reader, Reporter& reporter)
        : reader_(reader)
        , reporter_(reporter)
    {
        archive_read_extract_set_progress_callback(reader, &Extraction::onArchiveProgress, this);
    }

    static void onArchiveProgress(void* data)
    {
        auto* self = static_cast<Extraction*>(data);
        const qint64 consumed = archive_filter_bytes(self->reader_, -1);
        // libarchive calls back for every block written; the position moves once per block read.
        if (consumed == self->lastProgress_)
            return;
        self->lastProgress_ = consumed;
        // Progress goes out per ProgressStep of the archive: the job answers each entry during
        // which it went out, and one answer per block would cost more than writing small files.
        // Moves in between still tell the job the extraction is alive.
        if (self->lastSent_ >= 0 && consumed - self->lastSent_ < ProgressStep) {
            self->reporter_.position(consumed);
            return;
        }
        self->sendProgress();
    }

    // Unpacks every entry after the first `alreadyDone` below `destination` (canonical, made).
    Status entries(struct archive* writer, const QString& destination, bool relative,
                   qint64 alreadyDone);

    // Writes an entry that passed the checks: plain files directly, anything else, and
    // whatever the direct way declines, through `writer` (under `writerLock` where given).
    // Logs a failure; reports a full disk.
    Status writeEntry(struct archive* writer, FileWriter& files, struct archive_entry* entry,
                      const Verdict& verdict, const QString& destination, bool relative,
                      std::mutex* writerLock = nullptr);

    void startEntry() { progressSent_ = false; }
    bool progressSent() const { return progressSent_; }
    void sendPosition() { reporter_.position(archive_filter_bytes(reader_, -1)); }
    // The last moves went out as positions only; the progress ends where the data did.
    void finishProgress()
    {
        if (lastProgress_ > lastSent_)
            sendProgress();
    }

private:
    static constexpr qint64 ProgressStep = 64 * 1024;

    void sendProgress()
    {
        lastSent_ = lastProgress_;
        progressSent_ = true;
        reporter_.progress(lastProgress_);
    }

    struct archive* reader_;
    Reporter& reporter_;
    qint64 lastProgress_ = -1;
    qint64 lastSent_ = -1;
    bool progressSent_ = false;
};

Status Extraction::writeEntry(struct archive* writer, FileWriter& files,
                              struct archive_entry* entry, const Verdict& verdict,
                              const QString& destination, bool relative, std::mutex* writerLock)
{
    const int prefix = destination.size() + 1;
    // The top folder itself keeps its absolute path: it has no name below the destination.
    const auto writtenPath = [&](const QString& target) {
        return relative && target != destination ? target.mid(prefix) : target;
    };
    archive_entry_set_pathname_utf8(entry, writtenPath(verdict.target).toUtf8().constData());
    archive_entry_set_perm(entry, archive_entry_perm(entry) & ~MaskedBits);
    if (archive_entry_hardlink(entry))
        archive_entry_set_hardlink_utf8(entry,
                                        writtenPath(verdict.linkTarget).toUtf8().constData());

    if (isPlainFile(entry) && verdict.target != destination) {
        const FileWriter::Result written = files.write(
            reader_, entry, verdict.target.mid(prefix).toUtf8(), &onArchiveProgress, this);
        switch (written) {
        case FileWriter::Result::Written:
            return Status::Success;
        case FileWriter::Result::DiskFull:
            reporter_.diskFull();
            return Status::Aborted;
        case FileWriter::Result::Failed:
            reporter_.log(files.errorText());
            return Status::Failed;
        case FileWriter::Result::Declined:
            break;
        }
    }

    // The writer may replace what is there: the folders opened for direct writes are looked
    // up again.
    files.forgetFolders();
    std::unique_lock<std::mutex> writing;
    if (writerLock)
        writing = std::unique_lock<std::mutex>(*writerLock);
    if (archive_read_extract2(reader_, entry, writer) != ARCHIVE_OK) {
        // The writer's error is handed to the reader before the entry is closed, which may
        // clear the writer's own.
        if (archive_errno(writer) == ENOSPC || archive_errno(reader_) == ENOSPC) {
            reporter_.diskFull();
            return Status::Aborted;
        }
        reporter_.log(errorText(reader_));
        reporter_.log(errorText(writer));
        return Status::Failed;
    }
    return Status::Success;
}

Status Extraction::entries(struct archive* writer, const QString& destination, bool relative,
                           qint64 alreadyDone)
{
    struct archive* reader = reader_;
    FileWriter files(destination);
    for (qint64 index = 0;; ++index) {
        startEntry();
        struct archive_entry* entry = nullptr;
        const int header = archive_read_next_header(reader, &entry);
        if (header == ARCHIVE_EOF) {
            finishProgress();
            return Status::Success;
        }
        if (header != ARCHIVE_OK) {
            const char* path = entry ? archive_entry_pathname_utf8(entry) : nullptr;
            reporter_.log(QStringLiteral("Next header fetching failed ( %1 ): %2")
                              .arg(QString::fromUtf8(path), errorText(reader)));
            return Status::Failed;
        }
        sendPosition();

        if (index < alreadyDone) {
            archive_read_data_skip(reader);
            sendPosition();
            continue;
        }

        const Verdict verdict = checkEntry(entry, destination);
        if (verdict.kind == Verdict::Refuse) {
            reporter_.log(verdict.line);
            return Status::Failed;
        }
        if (verdict.kind == Verdict::Skip) {
            // An entry that is not written still counts as done, so that a later run skips it
            // as well.
            reporter_.log(verdict.line);
            archive_read_data_skip(reader);
            sendPosition();
        } else {
            const Status status = writeEntry(writer, files, entry, verdict, destination, relative);
            if (status != Status::Success)
                return status;
        }
        if (!reporter_.entryFinished(progressSent_))
            return Status::Aborted;
    }
}

// Hands every call on to `reporter` under one lock, for several threads. Progress that would
// go back (another thread's reader is further on) goes out as a position.
class SharedReporter final : public Reporter
{
public:
    explicit SharedReporter(Reporter& reporter)
        : reporter_(reporter)
    {
    }

    void progress(qint64 consumed) override
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (consumed > lastProgress_) {
            lastProgress_ = consumed;
            reporter_.progress(consumed);
        } else {
            reporter_.position(consumed);
        }
    }
    void position(qint64 consumed) override
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        reporter_.position(consumed);
    }
    // Finished entries are reported in archive order by ParallelZip, under its own lock.
    bool entryFinished(bool progressSent) override
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return reporter_.entryFinished(progressSent);
    }
    void diskFull() override
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        reporter_.diskFull();
    }
    void log(const QString& line) override
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        reporter_.log(line);
    }

private:
    Reporter& reporter_;
    std::mutex mutex_;
    qint64 lastProgress_ = -1;
};

// A zip archive says where each entry starts, so two threads can each inflate and write
// entries, each with a reader of its own. The entries are checked in archive order on the
// calling thread and handed out in that order. What libarchive's writer writes goes through
// the one writer of the extraction, one entry at a time: it sets the modes and times of
// folders when it is closed, in the order it met them. A folder, a link, or a file whose name meets
// another one handed out since the last such entry (the same name, or a folder above the
// other) waits for every entry before it, and every entry after it waits for it: the tree
// comes out as one thread leaves it. Finished entries are reported in archive order, and a
// stop, a full disk or a failure ends both threads after the entries they are writing.
class ParallelZip
{
public:
    ParallelZip(const QString& archivePath, struct archive* writer, const QString& destination,
                bool relative, qint64 alreadyDone, Reporter& reporter)
        : archivePath_(archivePath)
        , writer_(writer)
        , destination_(destination)
        , relative_(relative)
        , alreadyDone_(alreadyDone)
        , reporter_(reporter)
    {
    }

    Status run(struct archive* reader, int threads);

private:
    struct Planned
    {
        Verdict verdict;
        QByteArray path; // the name in the archive, to find the same entry again
        qint64 waitFor = 0; // the entries before this one that have to be finished first
    };

    // Entries checked ahead of the writers, and names in one run, at most.
    static constexpr size_t MaxAhead = 256;
    static constexpr int MaxRun = 4096;

    void plan(struct archive* reader);
    void work(FileWriter& files);
    // Whether a worker is to stop; with the lock held.
    bool stopping() const { return stopAt_ != NoStop; }
    // Ends the extraction with `status` unless it ended already; with the lock held.
    // Ends the extraction with `status` (unless it ended already) before entry `index`: the
    // entries before it are still written and reported, as one thread would have; with the
    // lock held.
    void end(Status status, size_t index)
    {
        if (!stopping())
            status_ = status;
        stopAt_ = std::min(stopAt_, index);
        changed_.notify_all();
    }
    // Marks entry `index` finished and reports the ones now finished in archive order; with
    // the lock held.
    void finish(size_t index, bool progressSent);

    const QString archivePath_;
    struct archive* const writer_;
    std::mutex writerMutex_;
    const QString destination_;
    const bool relative_;
    const qint64 alreadyDone_;
    SharedReporter reporter_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Planned> planned_; // the entries not handed out yet, from nextIndex_ on
    bool planComplete_ = false;
    // What ends the plan early: a refused entry or an unreadable header, logged once the
    // entries before it are written.
    QString planEnd_;
    size_t nextIndex_ = 0;
    // Finished entries not reported yet (an earlier one is still being written), with whether
    // progress went out during each.
    std::map<size_t, bool> finishedAhead_;
    size_t reportedCount_ = 0;
    static constexpr size_t NoStop = std::numeric_limits<size_t>::max();
    Status status_ = Status::Success;
    size_t stopAt_ = NoStop; // the first entry not to be written or reported
};

Status ParallelZip::run(struct archive* reader, int threads)
{
    // Made here: each reads the umask, which the others' writers may change for a moment.
    std::vector<std::unique_ptr<FileWriter>> writers;
    for (int i = 0; i < threads; ++i)
        writers.push_back(std::make_unique<FileWriter>(destination_));
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i)
        workers.emplace_back([this, files = writers.at(size_t(i)).get()] { work(*files); });
    plan(reader);
    for (std::thread& worker : workers)
        worker.join();

    if (!stopping() && !planEnd_.isEmpty()) {
        reporter_.log(planEnd_);
        status_ = Status::Failed;
    }
    return status_;
}

void ParallelZip::plan(struct archive* reader)
{
    // The names of the current run of entries that may be written side by side: the files,
    // and the folders above them.
    QSet<QString> files;
    QSet<QString> folders;
    qint64 runStart = 0;
    const auto publish = [&](Planned planned) {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return stopping() || planned_.size() < MaxAhead; });
        planned_.push_back(std::move(planned));
        changed_.notify_all();
    };
    const auto complete = [&](const QString& end) {
        const std::lock_guard<std::mutex> lock(mutex_);
        planEnd_ = end;
        planComplete_ = true;
        changed_.notify_all();
    };

    for (qint64 index = 0;; ++index) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (stopping())
                break;
        }
        struct archive_entry* entry = nullptr;
        const int header = archive_read_next_header(reader, &entry);
        if (header == ARCHIVE_EOF)
            break;
        if (header != ARCHIVE_OK) {
            const char* path = entry ? archive_entry_pathname_utf8(entry) : nullptr;
            complete(QStringLiteral("Next header fetching failed ( %1 ): %2")
                         .arg(QString::fromUtf8(path), errorText(reader)));
            return;
        }
        if (index < alreadyDone_)
            continue;

        Planned planned;
        planned.verdict = checkEntry(entry, destination_);
        planned.path = QByteArray(archive_entry_pathname_utf8(entry));
        if (planned.verdict.kind == Verdict::Refuse) {
            complete(planned.verdict.line);
            return;
        }
        const qint64 position = index - alreadyDone_;
        if (planned.verdict.kind == Verdict::Write) {
            const QString& target = planned.verdict.target;
            bool alone = !isPlainFile(entry) || files.contains(target) || folders.contains(target)
                || files.size() >= MaxRun;
            QStringList above;
            for (QString folder = Fs::parentPath(target);
                 folder.size() > destination_.size() && folder != target;
                 folder = Fs::parentPath(folder)) {
                above.append(folder);
                alone = alone || files.contains(folder);
            }
            if (alone) {
                planned.waitFor = position;
                runStart = position + 1;
                files.clear();
                folders.clear();
            } else {
                planned.waitFor = runStart;
                files.insert(target);
                for (const QString& folder : qAsConst(above))
                    folders.insert(folder);
            }
        } else {
            planned.waitFor = runStart;
        }
        publish(std::move(planned));
    }
    complete(QString());
}

void ParallelZip::finish(size_t index, bool progressSent)
{
    finishedAhead_.emplace(index, progressSent);
    for (auto next = finishedAhead_.begin();
         next != finishedAhead_.end() && next->first == reportedCount_ && next->first < stopAt_;
         next = finishedAhead_.erase(next)) {
        // Entries after a stop are written but not reported: a later run writes them again.
        ++reportedCount_;
        if (!reporter_.entryFinished(next->second))
            end(Status::Aborted, reportedCount_);
    }
    changed_.notify_all();
}

void ParallelZip::work(FileWriter& files)
{
    const ScopedUtf8Locale utf8;
    struct archive* reader = openReader(archivePath_, true, nullptr);
    // The writer takes paths relative to the destination, as on the thread that made it.
    std::optional<ScopedThreadDirectory> workingFolder;
    if (relative_)
        workingFolder.emplace(destination_);
    // Without its own working folder the thread cannot take the paths the others use.
    const bool ready = reader && (!relative_ || workingFolder->isActive());
    std::optional<Extraction> extraction;
    if (reader)
        extraction.emplace(reader, reporter_);

    std::unique_lock<std::mutex> lock(mutex_);
    if (!ready) {
        reporter_.log(QStringLiteral("Archive opening failed ( %1 )").arg(archivePath_));
        end(Status::Failed, 0);
    }
    qint64 readerIndex = -1; // the entry the reader is at
    qint64 runStart = -1;
    for (;;) {
        changed_.wait(lock,
                      [&] { return nextIndex_ >= stopAt_ || !planned_.empty() || planComplete_; });
        if (nextIndex_ >= stopAt_ || planned_.empty())
            break;
        const size_t index = nextIndex_++;
        const Planned planned = std::move(planned_.front());
        planned_.pop_front();
        changed_.notify_all();
        lock.unlock();

        // The reader only reads the headers of the entries in between.
        struct archive_entry* entry = nullptr;
        bool found = true;
        while (found && readerIndex < alreadyDone_ + qint64(index)) {
            found = archive_read_next_header(reader, &entry) == ARCHIVE_OK;
            ++readerIndex;
        }
        found = found && entry && planned.path == archive_entry_pathname_utf8(entry);
        if (!found) {
            lock.lock();
            reporter_.log(QStringLiteral("Next header fetching failed ( %1 ): %2")
                              .arg(QString::fromUtf8(planned.path), errorText(reader)));
            end(Status::Failed, index);
            break;
        }
        extraction->sendPosition();
        // Folders opened before a folder or link was written may have been replaced since.
        if (planned.waitFor != runStart) {
            files.forgetFolders();
            runStart = planned.waitFor;
        }

        lock.lock();
        changed_.wait(
            lock, [&] { return index >= stopAt_ || reportedCount_ >= size_t(planned.waitFor); });
        if (index >= stopAt_)
            break;
        lock.unlock();

        extraction->startEntry();
        Status status = Status::Success;
        if (planned.verdict.kind == Verdict::Skip) {
            reporter_.log(planned.verdict.line);
            extraction->sendPosition();
        } else {
            status = extraction->writeEntry(writer_, files, entry, planned.verdict, destination_,
                                            relative_, &writerMutex_);
        }
        lock.lock();
        if (status != Status::Success)
            end(status, index);
        else
            finish(index, extraction->progressSent());
    }
    if (extraction && !stopping())
        extraction->finishProgress();
    lock.unlock();
    extraction.reset();
    if (reader)
        archive_read_free(reader);
}

} // namespace

Status extract(const QString& archiveFile, const QString& destinationFolder, qint64 skip,
               Reporter& reporter)
{
    const ScopedUtf8Locale utf8;

    // The threads that read the archive beside this one start in the destination folder.
    const QString archivePath = QFileInfo(archiveFile).absoluteFilePath();
    const int threads
        = QFileInfo(archivePath).isFile() ? zipThreads(meanZipEntrySize(archivePath)) : 1;
    const bool parallel = threads > 1 && isSeekableZip(archivePath);
    struct archive* reader = openReader(archivePath, parallel, &reporter);
    if (!reader)
        return Status::Failed;

    const QString destination = canonicalFolder(destinationFolder);
    Status status = Status::Success;
    {
        // Entries are written relative to the destination when the thread can work in it; see
        // ScopedThreadDirectory. The checks always use the absolute paths.
        std::optional<ScopedThreadDirectory> workingFolder;
        if (QDir().mkpath(destination))
            workingFolder.emplace(destination);
        const bool relative = workingFolder && workingFolder->isActive();
        struct archive* writer = newWriter();
        if (parallel) {
            status = ParallelZip(archivePath, writer, destination, relative, skip, reporter)
                         .run(reader, threads);
        } else {
            Extraction extraction(reader, reporter);
            status = extraction.entries(writer, destination, relative, skip);
        }
        // The writer sets the modes and times of folders only when it is closed, by the paths it
        // was given: that has to happen in the folder those paths are relative to, whatever the
        // outcome.
        const int closed = archive_write_close(writer);
        if (closed != ARCHIVE_OK && status == Status::Success) {
            reporter.log(errorText(writer));
            status = Status::Failed;
        }
        archive_write_free(writer);
    }
    archive_read_free(reader);
    if (status == Status::Success && !linksStayInside(destination, reporter))
        status = Status::Failed;
    return status;
}

} // namespace Unpack

#include "unpack/extractor.h"

#include "fs/links.h"
#include "fs/paths.h"
#include "unpack/filewriter.h"
#include "unpack/threaddirectory.h"
#include "unpack/utf8locale.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <optional>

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

class Extraction
{
public:
    Extraction(struct archive* reader, Reporter& reporter)
        : reader_(reader)
        , reporter_(reporter)
    {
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

    Status entries(struct archive* writer, const QString& destinationFolder, qint64 alreadyDone);

private:
    Status writeEntries(struct archive* writer, FileWriter& files, const QString& destination,
                        bool relative, qint64 alreadyDone);
    // Logs the first link under `destination` that the file system resolves to a place outside.
    bool linksStayInside(const QString& destination);

    static constexpr qint64 ProgressStep = 64 * 1024;

    void sendPosition() { reporter_.position(archive_filter_bytes(reader_, -1)); }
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

Status Extraction::entries(struct archive* writer, const QString& destinationFolder,
                           qint64 alreadyDone)
{
    const QString destination = canonicalFolder(destinationFolder);
    Status status = Status::Success;
    {
        // Entries are written relative to the destination when the thread can work in it; see
        // ScopedThreadDirectory. The checks below always use the absolute paths.
        std::optional<ScopedThreadDirectory> workingFolder;
        if (QDir().mkpath(destination))
            workingFolder.emplace(destination);
        const bool relative = workingFolder && workingFolder->isActive();
        FileWriter files(destination);
        status = writeEntries(writer, files, destination, relative, alreadyDone);
        // The writer sets the modes and times of folders only when it is closed, by the paths it
        // was given: that has to happen in the folder those paths are relative to, whatever the
        // outcome.
        const int closed = archive_write_close(writer);
        if (closed != ARCHIVE_OK && status == Status::Success) {
            reporter_.log(errorText(writer));
            status = Status::Failed;
        }
    }
    if (status == Status::Success && !linksStayInside(destination))
        status = Status::Failed;
    return status;
}

bool Extraction::linksStayInside(const QString& destination)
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
            reporter_.log(QStringLiteral("Archive refused: the symbolic link %1 (to %2) leads "
                                         "outside the destination folder")
                              .arg(shownName(path), shownName(Fs::readLink(path))));
            return false;
        }
    }
    return true;
}

Status Extraction::writeEntries(struct archive* writer, FileWriter& files,
                                const QString& destination, bool relative, qint64 alreadyDone)
{
    struct archive* reader = reader_;
    const int prefix = destination.size() + 1;
    // The top folder itself keeps its absolute path: it has no name below the destination.
    const auto writtenPath = [&](const QString& target) {
        return relative && target != destination ? target.mid(prefix) : target;
    };
    // An entry that is not written still counts as done, so that a later run skips it as well.
    const auto skipEntry = [&](const QString& line) {
        reporter_.log(line);
        archive_read_data_skip(reader);
        sendPosition();
        return reporter_.entryFinished(progressSent_);
    };

    for (qint64 index = 0;; ++index) {
        progressSent_ = false;
        struct archive_entry* entry = nullptr;
        const int header = archive_read_next_header(reader, &entry);
        if (header == ARCHIVE_EOF) {
            // The last moves went out as positions only; the progress ends where the data did.
            if (lastProgress_ > lastSent_)
                sendProgress();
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

        const QString entryPath = QString::fromUtf8(archive_entry_pathname_utf8(entry));
        std::optional<QString> target = targetPath(entryPath, destination);
        // An entry that lands on the folder itself may only be the top folder.
        if (target && *target == destination && archive_entry_filetype(entry) != AE_IFDIR)
            target.reset();
        if (!target) {
            reporter_.log(
                QStringLiteral("Archive entry refused: it leaves the destination folder (%1)")
                    .arg(shownName(entryPath)));
            return Status::Failed;
        }

        const char* hardlink = archive_entry_hardlink_utf8(entry);
        const QString linkPath = hardlink ? QString::fromUtf8(hardlink) : QString();
        if (hasControlCharacter(entryPath) || hasControlCharacter(linkPath)) {
            if (!skipEntry(
                    QStringLiteral("Archive entry skipped: its name holds a control "
                                   "character (%1)")
                        .arg(shownName(hardlink ? entryPath + QStringLiteral(" -> ") + linkPath
                                                : entryPath))))
                return Status::Aborted;
            continue;
        }
        if (!isAllowedKind(entry)) {
            if (!skipEntry(QStringLiteral("Archive entry skipped: not a file, folder or link (%1)")
                               .arg(entryPath)))
                return Status::Aborted;
            continue;
        }
        if (archive_entry_filetype(entry) == AE_IFLNK && !hardlink) {
            const QString text = QString::fromUtf8(archive_entry_symlink_utf8(entry));
            if (!linkTextStaysInside(*target, text, destination)) {
                reporter_.log(QStringLiteral("Archive entry refused: the symbolic link %1 (to %2) "
                                             "leads outside the destination folder")
                                  .arg(entryPath, shownName(text)));
                return Status::Failed;
            }
        }

        archive_entry_set_pathname_utf8(entry, writtenPath(*target).toUtf8().constData());
        archive_entry_set_perm(entry, archive_entry_perm(entry) & ~MaskedBits);

        // A hard link names another entry of the archive: it gets the same treatment.
        if (hardlink) {
            const std::optional<QString> linkTarget = targetPath(linkPath, destination);
            if (!linkTarget || *linkTarget == destination) {
                reporter_.log(QStringLiteral("Archive entry refused: its link leaves the "
                                             "destination folder (%1 -> %2)")
                                  .arg(entryPath, linkPath));
                return Status::Failed;
            }
            archive_entry_set_hardlink_utf8(entry, writtenPath(*linkTarget).toUtf8().constData());
        }

        // Plain files are written directly; anything else, and whatever the direct way
        // declines, by libarchive's writer.
        if (!hardlink && archive_entry_filetype(entry) == AE_IFREG && *target != destination) {
            const FileWriter::Result written = files.write(
                reader, entry, target->mid(prefix).toUtf8(), &Extraction::onArchiveProgress, this);
            if (written == FileWriter::Result::DiskFull) {
                reporter_.diskFull();
                return Status::Aborted;
            }
            if (written == FileWriter::Result::Failed) {
                reporter_.log(files.errorText());
                return Status::Failed;
            }
            if (written == FileWriter::Result::Written) {
                if (!reporter_.entryFinished(progressSent_))
                    return Status::Aborted;
                continue;
            }
        }

        // The writer may replace what is there: the folders opened for direct writes are
        // looked up again.
        files.forgetFolders();
        if (archive_read_extract2(reader, entry, writer) != ARCHIVE_OK) {
            // The writer's error is handed to the reader before the entry is closed, which may
            // clear the writer's own.
            if (archive_errno(writer) == ENOSPC || archive_errno(reader) == ENOSPC) {
                reporter_.diskFull();
                return Status::Aborted;
            }
            reporter_.log(errorText(reader));
            reporter_.log(errorText(writer));
            return Status::Failed;
        }

        if (!reporter_.entryFinished(progressSent_))
            return Status::Aborted;
    }
}

} // namespace

Status extract(const QString& archivePath, const QString& destination, qint64 skip,
               Reporter& reporter)
{
    const ScopedUtf8Locale utf8;

    struct archive* reader = archive_read_new();
    if (archive_read_support_format_all(reader) != ARCHIVE_OK) {
        reporter.log(QStringLiteral("`archive_read_support_format_all` call failed: ")
                     + errorText(reader));
        archive_read_free(reader);
        return Status::Failed;
    }
    if (archive_read_support_filter_all(reader) != ARCHIVE_OK) {
        reporter.log(QStringLiteral("`archive_read_support_filter_all` call failed: ")
                     + errorText(reader));
        archive_read_free(reader);
        return Status::Failed;
    }
    if (archive_read_open_filename(reader, archivePath.toUtf8().constData(), BlockSize)
        != ARCHIVE_OK) {
        reporter.log(QStringLiteral("Archive opening failed ( %1 ): %2")
                         .arg(archivePath, errorText(reader)));
        archive_read_free(reader);
        return Status::Failed;
    }

    struct archive* writer = archive_write_disk_new();
    archive_write_disk_set_standard_lookup(writer);
    archive_write_disk_set_options(writer, ExtractOptions);

    Extraction extraction(reader, reporter);
    archive_read_extract_set_progress_callback(reader, &Extraction::onArchiveProgress, &extraction);

    const Status status = extraction.entries(writer, destination, skip);

    archive_write_free(writer);
    archive_read_free(reader);
    return status;
}

} // namespace Unpack

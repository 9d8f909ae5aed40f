#include "unpack/filewriter.h"

#include <QFile>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Unpack {

namespace {

// More open folders than this are dropped and opened again when needed: an archive lists a
// folder's files together, and the limit on open files stays far away.
constexpr int MaxOpenFolders = 64;

// A name that stays where it is written: no separator, no step up, nothing empty.
bool isPlainName(const QByteArray& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/');
}

bool isDiskFull(int error)
{
    return error == ENOSPC;
}

QString systemError(const char* what, int error)
{
    return QStringLiteral("%1: %2").arg(QString::fromUtf8(what),
                                        QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

FileWriter::FileWriter(const QString& folder)
{
    root_ = ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    // The thread's own umask: files are created under it, as libarchive's writer creates them.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mask_ = mask;
}

FileWriter::~FileWriter()
{
    forgetFolders();
    if (root_ >= 0)
        ::close(root_);
}

void FileWriter::forgetFolders()
{
    for (const int fd : qAsConst(folders_))
        ::close(fd);
    folders_.clear();
}

int FileWriter::folder(const QByteArray& relativePath)
{
    if (relativePath.isEmpty())
        return root_;
    const auto known = folders_.constFind(relativePath);
    if (known != folders_.constEnd())
        return *known;
    if (folders_.size() >= MaxOpenFolders)
        forgetFolders();

    int fd = root_;
    for (const QByteArray& name : relativePath.split('/')) {
        const int next = isPlainName(name)
            ? ::openat(fd, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
            : -1;
        if (fd != root_)
            ::close(fd);
        if (next < 0)
            return -1;
        // O_NOFOLLOW with O_DIRECTORY already fails on a link; the kind is checked all the same.
        struct stat status;
        if (::fstat(next, &status) != 0 || !S_ISDIR(status.st_mode)) {
            ::close(next);
            return -1;
        }
        fd = next;
    }
    folders_.insert(relativePath, fd);
    return fd;
}

FileWriter::Result FileWriter::write(struct archive* reader, struct archive_entry* entry,
                                     const QByteArray& relativePath, void (*onBlock)(void*),
                                     void* data)
{
    if (root_ < 0 || archive_entry_filetype(entry) != AE_IFREG)
        return Result::Declined;
    const int slash = relativePath.lastIndexOf('/');
    const QByteArray name = relativePath.mid(slash + 1);
    if (!isPlainName(name))
        return Result::Declined;
    const int parent = folder(slash < 0 ? QByteArray() : relativePath.left(slash));
    if (parent < 0)
        return Result::Declined;

    // Created with the bits the umask leaves, set in full afterwards only where it took some.
    const mode_t mode = mode_t(archive_entry_perm(entry)) & 07777;
    const mode_t created = mode & 0777 & ~mode_t(mask_);
    // O_EXCL: a name already there (a file of an earlier run, a link, a folder) is never opened
    // and never followed.
    const int fd = ::openat(parent, name.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, created);
    if (fd < 0)
        return isDiskFull(errno) ? Result::DiskFull : Result::Declined;

    const auto fail = [&](const QString& text, int error) {
        ::close(fd);
        if (isDiskFull(error))
            return Result::DiskFull;
        error_ = text;
        return Result::Failed;
    };

    const qint64 size = archive_entry_size_is_set(entry) ? archive_entry_size(entry) : -1;
    qint64 end = 0;
    for (;;) {
        const void* block = nullptr;
        size_t length = 0;
        la_int64_t offset = 0;
        const int read = archive_read_data_block(reader, &block, &length, &offset);
        if (read == ARCHIVE_EOF)
            break;
        if (read != ARCHIVE_OK)
            return fail(QString::fromUtf8(archive_error_string(reader)), 0);
        // Data beyond the size the entry states is cut off and fails the entry.
        const bool tooMuch = size >= 0 && offset + qint64(length) > size;
        if (tooMuch)
            length = offset < size ? size_t(size - offset) : 0;
        const char* bytes = static_cast<const char*>(block);
        while (length > 0) {
            const ssize_t n = ::pwrite(fd, bytes, length, offset);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                const int error = n < 0 ? errno : EIO;
                return fail(systemError("Write failed", error), error);
            }
            bytes += n;
            length -= size_t(n);
            offset += n;
        }
        end = std::max<qint64>(end, offset);
        if (tooMuch)
            return fail(QStringLiteral("Too much data: Truncating file at %1 bytes").arg(size), 0);
        onBlock(data);
    }
    // A file that ends in a hole (sparse data) gets its full size.
    if (size > end && ::ftruncate(fd, size) != 0)
        return fail(systemError("Can't truncate", errno), errno);
    if (mode != created && ::fchmod(fd, mode) != 0)
        return fail(systemError("Can't set permissions", errno), 0);
    // What the entry does not state is the time of writing, as libarchive's writer does it.
    if (archive_entry_atime_is_set(entry) || archive_entry_mtime_is_set(entry)) {
        const time_t now = std::time(nullptr);
        struct timespec times[2] = { { now, 0 }, { now, 0 } };
        if (archive_entry_atime_is_set(entry))
            times[0] = { archive_entry_atime(entry), archive_entry_atime_nsec(entry) };
        if (archive_entry_mtime_is_set(entry))
            times[1] = { archive_entry_mtime(entry), archive_entry_mtime_nsec(entry) };
        if (::futimens(fd, times) != 0)
            return fail(systemError("Can't restore time", errno), 0);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        if (isDiskFull(error))
            return Result::DiskFull;
        error_ = systemError("Close failed", error);
        return Result::Failed;
    }
    return Result::Written;
}

} // namespace Unpack

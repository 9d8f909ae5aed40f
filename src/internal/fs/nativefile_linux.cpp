#include "fs/nativefile.h"

#include "fs/nativecalls.h"

#include "base/softassert.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <memory>

namespace Fs::Private {

namespace {

class Descriptor
{
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    void reset(int fd)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    bool isValid() const { return fd_ >= 0; }
    int get() const { return fd_; }
    // Closes now so that a late write error (network file systems) is seen; returns errno or 0.
    int close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_ = -1;
};

enum class Step { OpenSource, OpenDestination, Read, Write };

constexpr size_t BufferSize = 256 * 1024;

// The Windows copy reports its failures by these codes; errno is mapped to the same meanings.
Error copyError(int code, Step step)
{
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        if (step == Step::OpenSource)
            return SourceMissing;
        if (step == Step::OpenDestination)
            return DestinationDirMissing;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        return PermissionDenied;
    case ENOSPC:
    case EDQUOT:
        return DiskFull;
    case EIO:
        if (step == Step::Read)
            return ReadFailed;
        if (step == Step::Write)
            return WriteFailed;
        break;
    case EISDIR:
        // Windows refuses to copy onto a folder with "access denied" as well.
        if (step == Step::OpenDestination)
            return PermissionDenied;
        break;
    case ETXTBSY:
    case EBUSY:
        // A file in use, the sharing violation of Windows.
        return SourceOpenFailed;
    default:
        break;
    }
    SOFT_ASSERT(false, return Other);
    return Other;
}

int openFile(const QByteArray& path, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::open(path.constData(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool writeAll(int fd, const char* data, ssize_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

bool canWriteAttributes(const QString& path)
{
    const Descriptor file(openFile(QFile::encodeName(path), O_PATH));
    if (!file.isValid())
        return false;
    struct stat status;
    if (::fstat(file.get(), &status) != 0)
        return false;
    struct statvfs volume;
    if (::fstatvfs(file.get(), &volume) == 0 && (volume.f_flag & ST_RDONLY))
        return false;
    // Setting a file's times to a chosen value is left to its owner and to root.
    const uid_t user = ::geteuid();
    return user == 0 || user == status.st_uid;
}

tl::expected<void, Error> copyFile(const QString& from, const QString& to, CopiedTime time)
{
    const QByteArray sourcePath = QFile::encodeName(from);
    const QByteArray targetPath = QFile::encodeName(to);

    const Descriptor source(openFile(sourcePath, O_RDONLY));
    if (!source.isValid())
        return tl::make_unexpected(copyError(errno, Step::OpenSource));
    struct stat sourceStatus;
    if (::fstat(source.get(), &sourceStatus) != 0)
        return tl::make_unexpected(copyError(errno, Step::Read));
    if (S_ISDIR(sourceStatus.st_mode))
        return tl::make_unexpected(copyError(EISDIR, Step::OpenSource));

    // A new file is the common case: made exclusively, it can be neither the source nor a link,
    // and needs none of the checks of an existing target.
    Descriptor target(openFile(targetPath, O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR));
    const bool created = target.isValid();
    if (!created && errno == EEXIST) {
        // Truncating the target would wipe the source when both are the same file.
        struct stat targetStatus;
        if (::stat(targetPath.constData(), &targetStatus) == 0
            && targetStatus.st_dev == sourceStatus.st_dev
            && targetStatus.st_ino == sourceStatus.st_ino)
            return tl::make_unexpected(SourceOpenFailed);
        target.reset(openFile(targetPath, O_WRONLY | O_TRUNC));
    }
    if (!target.isValid())
        return tl::make_unexpected(copyError(errno, Step::OpenDestination));

    // Only what this call created is taken away again; an existing target may be a device.
    auto fail = [&](int code, Step step) {
        const Error error = copyError(code, step);
        if (created)
            ::unlink(targetPath.constData());
        return tl::make_unexpected(error);
    };

    // The kernel copies without passing the bytes through this process. Where it cannot (another
    // file system, an old kernel, files whose size it does not know) the reads below go on from
    // where it stopped.
    // A regular file the kernel copied to its end, as far as its size says, needs neither a
    // further call that finds the end nor a read.
    const auto isWhole = [&](qint64 copied) {
        return S_ISREG(sourceStatus.st_mode) && sourceStatus.st_size > 0
            && copied >= sourceStatus.st_size;
    };
    qint64 copied = 0;
    while (!isWhole(copied)) {
        const ssize_t size
            = ::copy_file_range(source.get(), nullptr, target.get(), nullptr, 1 << 30, 0);
        if (size < 0 && errno == EINTR)
            continue;
        if (size < 0 && errno == ENOSPC)
            return fail(errno, Step::Write);
        if (size <= 0)
            break;
        copied += size;
    }
    const bool whole = isWhole(copied);
    // The buffer is taken only when a read brings something: mostly nothing is left here, and a
    // large buffer per file costs more than the copy of a small one.
    std::unique_ptr<char[]> buffer;
    char first[4096];
    while (!whole) {
        char* const data = buffer ? buffer.get() : first;
        const ssize_t size = ::read(source.get(), data, buffer ? BufferSize : sizeof first);
        if (size < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno, Step::Read);
        }
        if (size == 0)
            break;
        if (!writeAll(target.get(), data, size))
            return fail(errno, Step::Write);
        copied += size;
        if (!buffer)
            buffer.reset(new char[BufferSize]);
    }

    // An existing target may be a device, whose mode and times are not the copy's to set.
    struct stat written;
    if (created || (::fstat(target.get(), &written) == 0 && S_ISREG(written.st_mode))) {
        if (::fchmod(target.get(), sourceStatus.st_mode & 07777) != 0)
            return tl::make_unexpected(copyError(errno, Step::Write));
        // Creating, truncating and writing the file have set its modification time to now
        // already; only an empty copy over an existing file is told.
        if (time == CopiedTime::Source || (!created && copied == 0)) {
            // One call sets either time: a second set by path costs a lookup per file.
            const struct timespec now
            {
                0, UTIME_NOW
            };
            const struct timespec times[2]
                = { { 0, UTIME_OMIT }, time == CopiedTime::Now ? now : sourceStatus.st_mtim };
            if (::futimens(target.get(), times) != 0)
                return tl::make_unexpected(copyError(errno, Step::Write));
        }
    }
    if (const int code = target.close())
        return fail(code, Step::Write);
    return {};
}

bool setLastModified(const QString& path, const QDateTime& value)
{
    const qint64 msecs = value.toMSecsSinceEpoch();
    qint64 seconds = msecs / 1000;
    qint64 rest = msecs % 1000;
    if (rest < 0) {
        --seconds;
        rest += 1000;
    }
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time_t(seconds);
    times[1].tv_nsec = long(rest * 1000000);
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

tl::expected<void, Error> writeAll(QFileDevice& file, const QByteArray& data)
{
    // Written here rather than through Qt: Qt reports a write that stops part way (a full disk)
    // as a short count without a reason.
    const int fd = file.handle();
    if (fd < 0)
        return tl::make_unexpected(WriteFailed);
    if (writeAll(fd, data.constData(), data.size()))
        return {};
    return tl::make_unexpected(errno == ENOSPC || errno == EDQUOT ? DiskFull : WriteFailed);
}

bool makeOwnerOnly(int handle)
{
    return handle >= 0 && ::fchmod(handle, S_IRUSR | S_IWUSR) == 0;
}

tl::expected<void, Error> syncFile(int handle)
{
    if (handle < 0)
        return tl::make_unexpected(WriteFailed);
    int result;
    do {
        result = ::fsync(handle);
    } while (result != 0 && errno == EINTR);
    if (result == 0)
        return {};
    // Some file systems place the blocks only now, so the disk may turn out full here.
    if (errno == ENOSPC || errno == EDQUOT)
        return tl::make_unexpected(DiskFull);
    // A file system without sync (a pipe or a special file) has nothing to push.
    if (errno == EINVAL || errno == EROFS)
        return {};
    return tl::make_unexpected(WriteFailed);
}

void syncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const Descriptor descriptor(openFile(folder, O_RDONLY | O_DIRECTORY));
    if (descriptor.isValid())
        ::fsync(descriptor.get());
}

} // namespace Fs::Private

namespace Fs {

std::optional<FileStamp> regularFileStamp(const QString& path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    FileStamp stamp;
    stamp.modifiedMsecs
        = qint64(status.st_mtim.tv_sec) * 1000 + qint64(status.st_mtim.tv_nsec) / 1000000;
    stamp.size = qint64(status.st_size);
    return stamp;
}

bool isSymbolicLink(const QString& path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

bool removeFileDetached(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // While a descriptor stays open the unlink only takes the name away; the last close frees
    // the blocks.
    const int fd = Private::openFile(native, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (::unlink(native.constData()) != 0) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    if (fd >= 0)
        QThreadPool::globalInstance()->start([fd] { ::close(fd); });
    return true;
}

} // namespace Fs

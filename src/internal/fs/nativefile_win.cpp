#include "fs/nativefile.h"

#include "fs/nativecalls.h"

#include "base/softassert.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QString>

#include <io.h>
#include <windows.h>

namespace Fs::Private {

namespace {

std::wstring nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

HANDLE openForAttributes(const QString& path)
{
    // FILE_FLAG_BACKUP_SEMANTICS lets the same call open folders.
    return ::CreateFileW(nativePath(path).c_str(), FILE_WRITE_ATTRIBUTES,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS,
                         nullptr);
}

} // namespace

bool canWriteAttributes(const QString& path)
{
    const HANDLE handle = openForAttributes(path);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(handle);
    return true;
}

tl::expected<void, Error> copyFile(const QString& from, const QString& to, CopiedTime time)
{
    if (::CopyFileW(nativePath(from).c_str(), nativePath(to).c_str(), FALSE)) {
        // CopyFile keeps the source's time; a failure to set "now" leaves it, as a copy.
        if (time == CopiedTime::Now)
            setLastModified(to, QDateTime::currentDateTimeUtc());
        return {};
    }
    switch (::GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
        return tl::make_unexpected(SourceMissing);
    case ERROR_PATH_NOT_FOUND:
        return tl::make_unexpected(DestinationDirMissing);
    case ERROR_ACCESS_DENIED:
        return tl::make_unexpected(PermissionDenied);
    case ERROR_WRITE_FAULT:
        return tl::make_unexpected(WriteFailed);
    case ERROR_READ_FAULT:
        return tl::make_unexpected(ReadFailed);
    case ERROR_SHARING_VIOLATION:
        return tl::make_unexpected(SourceOpenFailed);
    case ERROR_DISK_FULL:
        return tl::make_unexpected(DiskFull);
    default:
        break;
    }
    SOFT_ASSERT(false, return tl::make_unexpected(Other));
    return tl::make_unexpected(Other);
}

bool setLastModified(const QString& path, const QDateTime& value)
{
    const HANDLE handle = openForAttributes(path);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    // FILETIME counts 100-nanosecond steps from 1601-01-01 00:00:00 UTC.
    static const QDateTime epoch(QDate(1601, 1, 1), QTime(0, 0), Qt::UTC);
    const quint64 ticks = quint64(epoch.msecsTo(value)) * 10000;
    FILETIME lastWrite;
    lastWrite.dwLowDateTime = DWORD(ticks & 0xFFFFFFFFu);
    lastWrite.dwHighDateTime = DWORD(ticks >> 32);
    const bool set = ::SetFileTime(handle, nullptr, nullptr, &lastWrite);
    ::CloseHandle(handle);
    return set;
}

tl::expected<void, Error> writeAll(QFileDevice& file, const QByteArray& data)
{
    if (file.write(data) == data.size() && file.flush())
        return {};
    return tl::make_unexpected(file.error() == QFileDevice::ResourceError ? DiskFull : WriteFailed);
}

bool makeOwnerOnly(int)
{
    // A file below the user's profile is the user's alone already; Windows keeps no mode bits.
    return true;
}

tl::expected<void, Error> syncFile(int handle)
{
    // Without a C handle there is nothing to push through; the save still renames a whole file.
    const HANDLE native = handle < 0 ? INVALID_HANDLE_VALUE : HANDLE(::_get_osfhandle(handle));
    if (native == INVALID_HANDLE_VALUE)
        return {};
    if (::FlushFileBuffers(native))
        return {};
    return tl::make_unexpected(::GetLastError() == ERROR_DISK_FULL ? DiskFull : WriteFailed);
}

void syncFolderOf(const QString&)
{
    // The rename is written through by the file system itself.
}

} // namespace Fs::Private

namespace Fs {

std::optional<FileStamp> regularFileStamp(const QString& path)
{
    // GetFileAttributesEx reports a link itself; the file it leads to is read through a handle.
    const HANDLE handle = ::CreateFileW(Private::nativePath(path).c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info;
    const bool read = ::GetFileInformationByHandle(handle, &info) != 0
        && ::GetFileType(handle) == FILE_TYPE_DISK;
    ::CloseHandle(handle);
    if (!read || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    // FILETIME counts 100-nanosecond steps from 1601-01-01 00:00:00 UTC.
    constexpr qint64 epochTo1970 = 11644473600000LL;
    const quint64 ticks
        = (quint64(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime;
    FileStamp stamp;
    stamp.modifiedMsecs = qint64(ticks / 10000) - epochTo1970;
    stamp.size = qint64((quint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    return stamp;
}

bool isSymbolicLink(const QString& path)
{
    return QFileInfo(path).isSymLink();
}

bool removeFileDetached(const QString& path)
{
    // A file open elsewhere keeps its name on Windows until it is closed: removed here, at once.
    return QFile::remove(path);
}

} // namespace Fs

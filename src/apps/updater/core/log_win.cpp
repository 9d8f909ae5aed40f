#include "core/log.h"

#include <QDir>
#include <QFile>

#include <qt_windows.h>

#include <fcntl.h>
#include <io.h>

namespace Updater::Private {

bool openWithoutFollowingLinks(QFile& file, const QString& path)
{
    // Opening the reparse point itself keeps a planted link or junction from redirecting the write;
    // such a name is refused rather than overwritten.
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    HANDLE handle
        = ::CreateFileW(native.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info {};
    if (!::GetFileInformationByHandle(handle, &info)
        || (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))
        || !::SetEndOfFile(handle)) {
        ::CloseHandle(handle);
        return false;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        return false;
    }
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::_close(fd);
        return false;
    }
    return true;
}

} // namespace Updater::Private

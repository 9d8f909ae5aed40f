/*
 * Opens the log with O_NOFOLLOW, so a symbolic link as the last part of the path makes the open
 * fail.
 */
#include "core/log.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace Updater::Private {

bool openWithoutFollowingLinks(QFile& file, const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    // Once this succeeds the QFile closes the descriptor; until then it is closed here.
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace Updater::Private

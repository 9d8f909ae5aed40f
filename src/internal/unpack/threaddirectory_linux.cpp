#include "unpack/threaddirectory.h"

#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace Unpack {

namespace {

// A thread keeps its private working folder (and umask) once it has one.
bool ownWorkingFolder()
{
    thread_local bool own = unshare(CLONE_FS) == 0;
    return own;
}

} // namespace

ScopedThreadDirectory::ScopedThreadDirectory(const QString& folder)
{
    if (!ownWorkingFolder())
        return;
    const int previous = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (previous < 0)
        return;
    if (chdir(QFile::encodeName(folder).constData()) != 0) {
        close(previous);
        return;
    }
    previous_ = previous;
}

ScopedThreadDirectory::~ScopedThreadDirectory()
{
    if (previous_ < 0)
        return;
    [[maybe_unused]] const int restored = fchdir(previous_);
    close(previous_);
}

} // namespace Unpack

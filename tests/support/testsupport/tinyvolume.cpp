#include "testsupport/tinyvolume.h"

#include <QDir>
#include <QFile>

#include <sys/mount.h>
#include <unistd.h>

namespace TestSupport {

bool isRoot()
{
    return ::geteuid() == 0;
}

TinyVolume::TinyVolume(const QString& path)
    : path_(QFile::encodeName(path))
{
    QDir().mkpath(path);
    mounted_ = isRoot()
        && ::mount("tmpfs", path_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0;
}

TinyVolume::~TinyVolume()
{
    if (mounted_)
        ::umount2(path_.constData(), MNT_DETACH);
}

bool TinyVolume::makeReadOnly()
{
    return ::mount("tmpfs", path_.constData(), "tmpfs",
                   MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, "size=64k")
        == 0;
}

} // namespace TestSupport

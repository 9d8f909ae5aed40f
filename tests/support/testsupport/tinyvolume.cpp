/*
 * Mounts a size-limited tmpfs on a folder; the encoded path and size option kept from construction
 * serve the later remount, fill and unmount.
 */
#include "testsupport/tinyvolume.h"

#include <QDir>
#include <QFile>

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace TestSupport {

bool isRoot()
{
    return ::geteuid() == 0;
}

TinyVolume::TinyVolume(const QString& path, const QByteArray& size)
    : path_(QFile::encodeName(path))
    , size_("size=" + size)
{
    QDir().mkpath(path);
    // Without root no mount is tried, and mounted_ stays false so that the destructor unmounts
    // nothing.
    mounted_ = isRoot()
        && ::mount("tmpfs", path_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, size_.constData())
            == 0;
}

TinyVolume::~TinyVolume()
{
    if (mounted_)
        ::umount2(path_.constData(), MNT_DETACH);
}

bool TinyVolume::makeReadOnly()
{
    // A remount sets the flags anew, so nosuid and nodev are repeated to stay in force.
    return ::mount("tmpfs", path_.constData(), "tmpfs",
                   MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, size_.constData())
        == 0;
}

bool TinyVolume::fill(const QString& fileName)
{
    QFile filler(QFile::decodeName(path_) + QLatin1Char('/') + fileName);
    // Unbuffered, a full disk shows in the result of write() itself, which ends the loops below.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) { }
    // What no longer fits a block may still fit byte by byte.
    while (filler.write("f", 1) == 1) { }
    filler.close();
    struct statvfs volume;
    return ::statvfs(path_.constData(), &volume) == 0 && volume.f_bavail == 0;
}

} // namespace TestSupport

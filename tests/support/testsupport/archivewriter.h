#pragma once

// Writes test archives with libarchive, so that every case (hostile ones included) is made by
// the test itself.

#include <QByteArray>
#include <QString>
#include <QVector>

namespace TestSupport {

struct Entry
{
    enum Kind { File, Dir, Symlink, Hardlink, Fifo, CharDevice, BlockDevice, Socket };

    QByteArray path;
    Kind kind = File;
    QByteArray data;
    QByteArray link;
    // Permission bits as the archive states them; -1: the kind's usual ones.
    int mode = -1;
};

// An entry of any kind with the given permission bits.
inline Entry withMode(Entry entry, int mode)
{
    entry.mode = mode;
    return entry;
}

// A node that is neither file, folder nor link; sockets need the "cpio" format.
inline Entry nodeEntry(const QByteArray& path, Entry::Kind kind)
{
    return { path, kind, {}, {} };
}

inline Entry fileEntry(const QByteArray& path, const QByteArray& data = "data\n")
{
    return { path, Entry::File, data, {} };
}

inline Entry dirEntry(const QByteArray& path)
{
    return { path, Entry::Dir, {}, {} };
}

inline Entry symlinkEntry(const QByteArray& path, const QByteArray& target)
{
    return { path, Entry::Symlink, {}, target };
}

inline Entry hardlinkEntry(const QByteArray& path, const QByteArray& target)
{
    return { path, Entry::Hardlink, {}, target };
}

// format: "zip", "tar.gz", "tar.xz", "tar" or "cpio".
bool writeArchive(const QString& path, const QByteArray& format, const QVector<Entry>& entries);

} // namespace TestSupport

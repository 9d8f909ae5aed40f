#pragma once

// Writes test archives with libarchive, so that every case (hostile ones included) is made by
// the test itself.

#include <QByteArray>
#include <QString>
#include <QVector>

namespace TestSupport {

struct Entry
{
    enum Kind { File, Dir, Symlink, Hardlink };

    QByteArray path;
    Kind kind = File;
    QByteArray data;
    QByteArray link;
};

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

// format: "zip", "tar.gz", "tar.xz" or "tar".
bool writeArchive(const QString& path, const QByteArray& format, const QVector<Entry>& entries);

} // namespace TestSupport

#pragma once

#include <QtGlobal>

#include <optional>

class QString;

// File calls made straight to the OS where Qt's own cost too much in a loop over many files or
// hold up the GUI thread. One implementation per OS (nativefile_<os>.cpp).
namespace Fs {

// What tells a changed file from an unchanged one, read in one call.
struct FileStamp
{
    // Milliseconds since 1970-01-01 00:00 UTC, as QFileInfo::lastModified() gives them.
    qint64 modifiedMsecs = 0;
    qint64 size = 0;
};

// The stamp of the regular file at `path`, links followed; nullopt for anything else (missing,
// a folder, a device). QFileInfo::lastModified() reads the local time zone on every call.
std::optional<FileStamp> regularFileStamp(const QString& path);

// Whether the entry at `path` itself is a symbolic link, as QFileInfo::isSymLink() tells, without
// QFileInfo's cost per call.
bool isSymbolicLink(const QString& path);

// Removes the file at `path`: its name is gone when this returns, and the freeing of its blocks
// (long for a large file) is left to a worker thread where the OS allows it.
bool removeFileDetached(const QString& path);

} // namespace Fs

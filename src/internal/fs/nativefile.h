#pragma once

#include "fs/error.h"

#include <tl/expected.hpp>

class QByteArray;
class QDateTime;
class QFileDevice;
class QString;

// The few file calls Qt does not offer, one implementation per OS (nativefile_<os>.cpp).
namespace Fs::Private {

// Whether this process may set the times of the existing file or folder at `path`.
bool canWriteAttributes(const QString& path);
// Copies `from` over `to`, keeping the source's permissions and, unless `time` says Now, its
// modification time.
tl::expected<void, Error> copyFile(const QString& from, const QString& to, CopiedTime time);
// Sets the last-write time only; `value` must be valid.
bool setLastModified(const QString& path, const QDateTime& value);
// Writes every byte to the open, unbuffered file; a full disk gives DiskFull, other failures
// WriteFailed.
tl::expected<void, Error> writeAll(QFileDevice& file, const QByteArray& data);
// Lets only the owner read and write the open file `handle` (a QFileDevice handle).
bool makeOwnerOnly(int handle);
// Pushes the open file's bytes to the disk; a full disk gives DiskFull, other failures
// WriteFailed.
tl::expected<void, Error> syncFile(int handle);
// Pushes the folder entry of a file just renamed into place to the disk; best effort.
void syncFolderOf(const QString& path);

} // namespace Fs::Private

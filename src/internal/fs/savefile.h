#pragma once

#include "fs/error.h"

#include <QByteArray>
#include <QString>

#include <tl/expected.hpp>

namespace Fs {

// Who may read a file the program writes. Private is for files that hold what the user did
// (project paths, statistics, pending work): only the user may read them, whatever the umask.
enum class Access { Shared, Private };

// The one way the program writes a file of its own: the bytes go to a temporary file beside the
// target, are flushed and checked, synced to the disk, and only then renamed over the target, so
// the target is either the old file or the whole new one, also after a crash or a full disk.
// An existing file's permissions carry over (Private makes them owner-only).
// A file that cannot be opened gives DestinationOpenFailed, a full disk DiskFull, any other
// failed write or commit WriteFailed.
tl::expected<void, Error> saveFile(const QString& path, const QByteArray& data,
                                   Access access = Access::Shared);

} // namespace Fs

#pragma once

#include "fs/error.h"

#include <QByteArray>
#include <QString>

#include <tl/expected.hpp>

namespace Fs {

// Writes the bytes through a save file: the target is replaced only when every byte was written
// and the commit succeeded, so a failed write (a full disk included) leaves the old file as it
// was. An existing file's permissions carry over. A file that cannot be opened gives
// DestinationOpenFailed, a short write or a failed commit WriteFailed.
tl::expected<void, Error> saveFile(const QString& path, const QByteArray& data);

} // namespace Fs

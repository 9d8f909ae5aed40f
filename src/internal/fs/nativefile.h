#pragma once

#include "fs/error.h"

#include <tl/expected.hpp>

class QDateTime;
class QString;

// The few file calls Qt does not offer, one implementation per OS (nativefile_<os>.cpp).
namespace Fs::Private {

// Whether this process may set the times of the existing file or folder at `path`.
bool canWriteAttributes(const QString& path);
// Copies `from` over `to`, keeping the source's modification time and permissions.
tl::expected<void, Error> copyFile(const QString& from, const QString& to);
// Sets the last-write time only; `value` must be valid.
bool setLastModified(const QString& path, const QDateTime& value);

} // namespace Fs::Private

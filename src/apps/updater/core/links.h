#pragma once

#include <QString>

namespace Updater {

// The text stored in the symbolic link at path, as it was written (a relative target stays
// relative); empty when path is no link or cannot be read.
QString readLink(const QString& path);

} // namespace Updater

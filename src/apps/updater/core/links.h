#pragma once

#include "base/links.h"

#include <QString>

namespace Updater {

// The text stored in the symbolic link at path (Base::readLink).
using Base::readLink;

// Puts the entry at `from` in the place of `to` in one step, replacing what is there (a file or
// a link, never followed); false when the system refuses.
bool replaceEntry(const QString& from, const QString& to);

// Pushes what was written to the open file to the disk; false when the system reports a failure.
bool syncToDisk(int handle);

} // namespace Updater

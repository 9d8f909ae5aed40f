#pragma once

#include <QString>

namespace Base {

// The text stored in the symbolic link at `path`, as it was written (a relative target stays
// relative on Linux; Windows gives it made absolute, which leads to the same place); empty when
// `path` is no link or cannot be read. The file layer and the Updater both read links with it.
QString readLink(const QString& path);

} // namespace Base

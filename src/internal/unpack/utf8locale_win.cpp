#include "unpack/utf8locale.h"

namespace Unpack {

// libarchive keeps wide names on Windows and converts them itself; nothing to switch.
ScopedUtf8Locale::ScopedUtf8Locale() = default;

ScopedUtf8Locale::~ScopedUtf8Locale() = default;

bool ScopedUtf8Locale::isActive() const
{
    return true;
}

} // namespace Unpack

#include "package/utf8locale.h"

namespace Pk::Private {

// libarchive keeps wide names on Windows and converts them itself; nothing to switch.
ScopedUtf8Locale::ScopedUtf8Locale() = default;

ScopedUtf8Locale::~ScopedUtf8Locale() = default;

bool ScopedUtf8Locale::isActive() const
{
    return true;
}

} // namespace Pk::Private

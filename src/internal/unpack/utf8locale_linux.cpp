/*
 * Installs a UTF-8 character locale on the calling thread and puts the previous one back on
 * destruction, which therefore has to happen on the same thread.
 */
#include "unpack/utf8locale.h"

#include <locale.h>

namespace Unpack {

ScopedUtf8Locale::ScopedUtf8Locale()
{
    locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    if (!utf8)
        utf8 = newlocale(LC_CTYPE_MASK, "en_US.UTF-8", locale_t(nullptr));
    if (!utf8)
        return;
    locale_ = utf8;
    previous_ = uselocale(utf8);
}

ScopedUtf8Locale::~ScopedUtf8Locale()
{
    if (!locale_)
        return;
    // A locale must not be freed while in use, so the thread switches back first.
    uselocale(static_cast<locale_t>(previous_));
    freelocale(static_cast<locale_t>(locale_));
}

bool ScopedUtf8Locale::isActive() const
{
    return locale_ != nullptr;
}

} // namespace Unpack

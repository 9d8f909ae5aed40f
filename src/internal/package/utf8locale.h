#pragma once

#include "unpack/utf8locale.h"

namespace Pk::Private {

using Unpack::ScopedUtf8Locale;

} // namespace Pk::Private

#include "unpack/threaddirectory.h"

namespace Unpack {

// The working folder is shared by every thread of a process here: paths stay absolute.
ScopedThreadDirectory::ScopedThreadDirectory(const QString&) { }

ScopedThreadDirectory::~ScopedThreadDirectory() = default;

} // namespace Unpack

#pragma once

#include <QString>

namespace Unpack {

// Makes `folder` the working folder of the calling thread only, for the object's lifetime, so
// that libarchive can be handed paths relative to it: its symbolic-link check then walks only
// the components below the folder instead of the whole absolute path of every entry. The thread
// gets a working folder of its own first, so that the rest of the process is never affected.
class ScopedThreadDirectory
{
public:
    explicit ScopedThreadDirectory(const QString& folder);
    ~ScopedThreadDirectory();
    ScopedThreadDirectory(const ScopedThreadDirectory&) = delete;
    ScopedThreadDirectory& operator=(const ScopedThreadDirectory&) = delete;

    // False when the platform cannot give one thread its own working folder; paths must then
    // stay absolute.
    bool isActive() const { return previous_ >= 0; }

private:
    int previous_ = -1;
};

} // namespace Unpack

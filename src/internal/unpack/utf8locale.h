#pragma once

namespace Unpack {

// Switches the calling thread (only) to a UTF-8 character locale for its lifetime, so that
// libarchive converts entry names the same way whatever locale the process runs with. A worker
// thread must not change the process's locale, which the GUI thread reads at the same time.
class ScopedUtf8Locale
{
public:
    ScopedUtf8Locale();
    ~ScopedUtf8Locale();
    ScopedUtf8Locale(const ScopedUtf8Locale&) = delete;
    ScopedUtf8Locale& operator=(const ScopedUtf8Locale&) = delete;

    // False when no UTF-8 locale is available; the thread then keeps its locale.
    bool isActive() const;

private:
    void* locale_ = nullptr;
    void* previous_ = nullptr;
};

} // namespace Unpack

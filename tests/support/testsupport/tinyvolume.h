#pragma once

// A tiny tmpfs (64 KiB) mounted for the life of the object, to fill a disk for real. Only root
// can mount it; isMounted() tells whether the test can use it.

#include <QByteArray>
#include <QString>

namespace TestSupport {

class TinyVolume
{
public:
    explicit TinyVolume(const QString& path);
    TinyVolume(const TinyVolume&) = delete;
    TinyVolume& operator=(const TinyVolume&) = delete;
    ~TinyVolume();

    bool isMounted() const { return mounted_; }
    bool makeReadOnly();

private:
    QByteArray path_;
    bool mounted_ = false;
};

bool isRoot();

} // namespace TestSupport

#pragma once

// A tiny tmpfs (64 KiB unless told) mounted for the life of the object, to fill a disk for real.
// Only root can mount it; isMounted() tells whether the test can use it.

#include <QByteArray>
#include <QString>

namespace TestSupport {

class TinyVolume
{
public:
    explicit TinyVolume(const QString& path, const QByteArray& size = "64k");
    TinyVolume(const TinyVolume&) = delete;
    TinyVolume& operator=(const TinyVolume&) = delete;
    ~TinyVolume();

    bool isMounted() const { return mounted_; }
    bool makeReadOnly();
    // Writes a file that takes every byte left; false when the disk still has room after it.
    bool fill(const QString& fileName = QStringLiteral("filler"));

private:
    QByteArray path_;
    QByteArray size_;
    bool mounted_ = false;
};

bool isRoot();

} // namespace TestSupport

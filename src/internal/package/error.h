#pragma once

#include <QMetaType>
#include <QtGlobal>

#include <tl/expected.hpp>

namespace Pk {

// The errors of the package library. Values below 4 are never produced.
enum class Error : quint8 {
    NotFound = 4,
    AlreadyExists = 5,
    ManifestUnavailable = 6,
    InvalidPackage = 7,
    InvalidManifest = 8,
    WrongResource = 9,
    ParseFailed = 10,
    InvalidTaskRecord = 11,
    WrongOs = 12,
    RemoteError = 13,
    NoFreeSpace = 14,
    TargetUnavailable = 15,
    AlreadyQueued = 16,
};

template<typename T> using Result = tl::expected<T, Error>;

} // namespace Pk

Q_DECLARE_METATYPE(Pk::Error)

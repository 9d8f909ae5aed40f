#pragma once

#include <QObject>

namespace Rest {
Q_NAMESPACE

// The file error of an archive download.
enum IOError { NoDiskSpaceLeft = 0, Unknown = 1 };
Q_ENUM_NS(IOError)

} // namespace Rest

Q_DECLARE_METATYPE(Rest::IOError)

/*
 * Converts OsType values to lower-case names and back, ignoring case when reading.
 */
#include "base/ostype.h"

namespace Utils {

OsType osTypeFromString(const QByteArray& text)
{
    const QByteArray lower = text.toLower();
    if (lower == "linux")
        return Linux;
    if (lower == "windows")
        return Win;
    if (lower == "cross")
        return Cross;
    return Other;
}

QByteArray osTypeToString(OsType type)
{
    switch (type) {
    case Win:
        return QByteArrayLiteral("windows");
    case Linux:
        return QByteArrayLiteral("linux");
    case Cross:
        return QByteArrayLiteral("cross");
    default:
        // Other gives "other (3)"; a number outside the enum is kept in the text but reads back as
        // plain Other.
        return QByteArrayLiteral("other (") + QByteArray::number(int(type)) + ')';
    }
}

} // namespace Utils

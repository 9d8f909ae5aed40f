#pragma once

#include <QByteArray>
#include <QObject>
#include <QSet>

namespace Utils {
Q_NAMESPACE

// OS of an SDK or package, and the target OS of a project slot. Cross marks content for both.
enum OsType { Win = 0, Linux = 1, Cross = 2, Other = 3 };
Q_ENUM_NS(OsType)

using OsSet = QSet<OsType>;

// "linux", "windows", "cross" (any case); anything else is Other.
OsType osTypeFromString(const QByteArray& text);
// "windows", "linux", "cross", or "other (<n>)".
QByteArray osTypeToString(OsType type);

namespace Host {
// The OS this build runs on.
constexpr OsType osType()
{
#if defined(Q_OS_WIN)
    return Win;
#elif defined(Q_OS_LINUX)
    return Linux;
#else
    return Other;
#endif
}
} // namespace Host

} // namespace Utils

Q_DECLARE_METATYPE(Utils::OsType)

#include "utils/platform/wmi.h"

namespace Utils {

// There is no WMI here: the one query the program makes is answered from sysfs.
tl::expected<QStringList, int> queryWmi(const char* query, const QVector<const char*>& properties,
                                        const char* separator)
{
    return Private::queryVideoControllers(query, properties, separator, QStringLiteral("/"),
                                          Private::defaultPciIdsPath());
}

} // namespace Utils

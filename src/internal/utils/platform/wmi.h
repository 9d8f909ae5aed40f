#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <tl/expected.hpp>

namespace Utils {

// Error codes of queryWmi, one per step that can fail.
enum WmiError {
    WmiInitFailed = 102,
    WmiLocatorFailed = 103,
    WmiConnectFailed = 104,
    WmiSecurityFailed = 105,
    WmiQueryFailed = 106,
    WmiNextFailed = 107, // also: no next object within the wait bound
    WmiGetFailed = 108,
};

// Runs one WQL query in ROOT\CIMV2 and gives, per result object, the text values of `properties`
// joined by `separator` (n properties always give n - 1 separators). Synchronous; meant for a
// worker thread.
tl::expected<QStringList, int> queryWmi(const char* query, const QVector<const char*>& properties,
                                        const char* separator);

namespace Private {

// The Linux answer of queryWmi, read from the sysfs tree below `root` and the PCI ID database
// `pciIds` (a missing database leaves the names empty). Only the graphics-adapter query with the
// properties "Name" and "AdapterRAM" is known.
tl::expected<QStringList, int> queryVideoControllers(const char* query,
                                                     const QVector<const char*>& properties,
                                                     const char* separator, const QString& root,
                                                     const QString& pciIds);

// Where the PCI ID database is installed on this system; empty when it is not.
QString defaultPciIdsPath();

} // namespace Private

} // namespace Utils

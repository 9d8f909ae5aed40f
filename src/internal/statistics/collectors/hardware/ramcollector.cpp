/*
 * Reads the total memory from the given system information, or from the running machine without
 * one, and reports it in MiB.
 */
#include "statistics/collectors/hardware/ramcollector.h"

#include "utils/platform/systeminfo.h"

#include <QVariantMap>

namespace Statistics {

RAMCollector::RAMCollector(const Utils::ISystemInfo* info)
    : info_(info)
{
}

QVariant RAMCollector::collect()
{
    const Utils::SystemInfo host;
    const Utils::ISystemInfo& info = info_ ? *info_ : host;
    // Shifting by 20 bits divides by 1048576 and rounds down: 8589934592 bytes become 8192.
    const qulonglong mib = info.totalMemory() >> 20;
    return QVariantMap { { QStringLiteral("memory_mb"), mib } };
}

QVariant RAMCollector::merge(const QVariant&, const QVariant& new_data)
{
    return new_data;
}

QVariant RAMCollector::finalize(const QVariant& data)
{
    return data;
}

QString RAMCollector::name() const
{
    return QStringLiteral("ram");
}

} // namespace Statistics

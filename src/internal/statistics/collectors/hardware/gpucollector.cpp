/*
 * Asks for the name and memory of each video controller and turns every well-formed answer line
 * into a map. The query is a replaceable function, with the WMI one as the default. A failed query
 * gives a null value, while a successful one without lines gives an empty list, and merge() lets
 * either replace the stored value.
 */
#include "statistics/collectors/hardware/gpucollector.h"

#include "base/softassert.h"
#include "utils/platform/wmi.h"

#include <QVariantList>
#include <QVariantMap>

#include <utility>

namespace Statistics {

GPUCollector::GPUCollector(Query query)
    : query_(query ? std::move(query) : Query(&Utils::queryWmi))
{
}

QVariant GPUCollector::collect()
{
    const tl::expected<QStringList, int> lines
        = query_("SELECT * FROM Win32_VideoController", { "Name", "AdapterRAM" }, ":");
    if (!lines)
        return {};
    QVariantList adapters;
    for (const QString& line : *lines) {
        const QStringList gpu_info_fields = line.split(QLatin1Char(':'));
        // A name holding ":" cannot be told from the memory: the line is left out.
        SOFT_ASSERT(gpu_info_fields.size() == 2, continue);
        bool ok = false;
        // Memory that is not a number counts as 0 and the adapter stays listed. "Card:4293918720"
        // gives 4095, as the division drops any remainder.
        qint64 bytes = gpu_info_fields.at(1).toLongLong(&ok);
        if (!ok)
            bytes = 0;
        adapters.append(QVariantMap {
            { QStringLiteral("name"), gpu_info_fields.at(0) },
            { QStringLiteral("memory_mb"), qlonglong(bytes / 1024 / 1024) },
        });
    }
    return adapters;
}

QVariant GPUCollector::merge(const QVariant&, const QVariant& new_data)
{
    return new_data;
}

QVariant GPUCollector::finalize(const QVariant& data)
{
    return data;
}

QString GPUCollector::name() const
{
    return QStringLiteral("gpu");
}

} // namespace Statistics

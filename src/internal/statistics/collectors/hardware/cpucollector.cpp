/*
 * Builds one display string from the processor's brand and its count and wraps it in a one-element
 * list; merging keeps only the fresh value.
 */
#include "statistics/collectors/hardware/cpucollector.h"

#include "utils/platform/systeminfo.h"

#include <QVariantList>
#include <QVariantMap>

namespace Statistics {

CPUCollector::CPUCollector(const Utils::ISystemInfo* info)
    : info_(info)
{
}

QVariant CPUCollector::collect()
{
    // Made even when info_ is set, because the reference below needs an object that lives until
    // the end of the call.
    const Utils::SystemInfo host;
    const Utils::ISystemInfo& info = info_ ? *info_ : host;
    // The count is always added, also when the brand names cores itself.
    const QString text
        = info.processorBrand() + QStringLiteral(" %1-Core Processor").arg(info.processorCount());
    return QVariantList { QVariantMap { { QStringLiteral("name"), text } } };
}

QVariant CPUCollector::merge(const QVariant&, const QVariant& new_data)
{
    return new_data;
}

QVariant CPUCollector::finalize(const QVariant& data)
{
    return data;
}

QString CPUCollector::name() const
{
    return QStringLiteral("cpu");
}

} // namespace Statistics

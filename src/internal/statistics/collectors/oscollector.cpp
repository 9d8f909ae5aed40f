/*
 * Reports the product type and version that Qt gives for the running system; nothing is cached,
 * and a fresh value replaces the stored one.
 */
#include "statistics/collectors/oscollector.h"

#include <QSysInfo>
#include <QVariantMap>

namespace Statistics {

QVariant OSCollector::collect()
{
    return QVariantMap { { QStringLiteral("name"), QSysInfo::productType() },
                         { QStringLiteral("version"), QSysInfo::productVersion() } };
}

QVariant OSCollector::merge(const QVariant&, const QVariant& new_data)
{
    return new_data;
}

QVariant OSCollector::finalize(const QVariant& data)
{
    return data;
}

QString OSCollector::name() const
{
    return QStringLiteral("os");
}

} // namespace Statistics

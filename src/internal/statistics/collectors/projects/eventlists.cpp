/*
 * Shared helpers for the project collectors: joining event lists and describing an SDK.
 */
#include "statistics/collectors/projects/eventlists.h"

#include <QVariantList>
#include <QVariantMap>

namespace Statistics::Private {

namespace {
QVariantList asList(const QVariant& value)
{
    // The exact type is checked, so a stored map or string adds nothing. Two invalid values give
    // an empty list, not a null one.
    const int type = value.userType();
    if (type == QMetaType::QVariantList || type == QMetaType::QStringList)
        return value.toList();
    return {};
}
} // namespace

QVariant concatenate(const QVariant& old_data, const QVariant& new_data)
{
    return asList(old_data) + asList(new_data);
}

QVariant sdkObject(const Pk::Sdk& sdk)
{
    return QVariantMap { { QStringLiteral("product"), sdk.productId },
                         { QStringLiteral("version"), sdk.version } };
}

} // namespace Statistics::Private

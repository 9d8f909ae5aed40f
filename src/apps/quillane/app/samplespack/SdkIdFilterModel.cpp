/*
 * Narrows a list of samples packs to one SDK by the leading part of each row's internal id.
 */
#include "SdkIdFilterModel.h"

#include "base/softassert.h"

namespace App::SamplesPack {

SdkIdFilterModel::SdkIdFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void SdkIdFilterModel::setSdkId(const QByteArray& sdkId)
{
    sdkId_ = sdkId;
    // Without this, rows already filtered would keep the result for the old id.
    invalidateFilter();
}

bool SdkIdFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sdkId_.isEmpty())
        return false;
    const QVariant data = sourceModel()->index(sourceRow, 0, sourceParent).data(InternalIdRole);
    SOFT_ASSERT(data.isValid() && data.canConvert<QByteArray>(), return false);
    const QByteArray internalId = data.toByteArray();
    // "sdkA/pack1" is cut to "sdkA", and an id without a slash is compared whole. Comparing the
    // full part keeps "sdkAB/pack1" out.
    const int slash = internalId.indexOf('/');
    return (slash < 0 ? internalId : internalId.left(slash)) == sdkId_;
}

} // namespace App::SamplesPack

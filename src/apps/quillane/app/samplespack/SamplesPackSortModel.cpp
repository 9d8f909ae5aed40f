/*
 * Sorts rows by a case-sensitive comparison of their NameRole strings.
 */
#include "SamplesPackSortModel.h"

namespace App::SamplesPack {

SamplesPackSortModel::SamplesPackSortModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // Until sort() is given a column, the proxy keeps the source's order and lessThan() has no
    // effect.
    sort(0, Qt::AscendingOrder);
}

bool SamplesPackSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return QString::compare(left.data(NameRole).toString(), right.data(NameRole).toString(),
                            Qt::CaseSensitive)
        < 0;
}

} // namespace App::SamplesPack

#pragma once

#include <QModelIndex>
#include <QSortFilterProxyModel>

namespace App::Private {

// The last key of the sort proxies: rows equal in every other key keep their source order, in
// either direction. QSortFilterProxyModel is stable only when it sorts all rows; a row it moves
// after a change of its data would otherwise land in front of its equals.
inline bool sourceOrderLess(const QSortFilterProxyModel& proxy, const QModelIndex& left,
                            const QModelIndex& right)
{
    return proxy.sortOrder() == Qt::AscendingOrder ? left.row() < right.row()
                                                   : left.row() > right.row();
}

} // namespace App::Private

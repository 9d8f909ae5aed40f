/*
 * Filters and sorts a source model by where the filter text occurs in each row's display text.
 * setFilter computes the positions once into matches_, and filtering, sorting and getMatch then
 * only look them up there.
 */
#include "qtextras/modelview/searchproxymodel.h"

namespace QtExtras {

SearchProxyModel::SearchProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void SearchProxyModel::setFilter(const QString& filter)
{
    if (filter == filter_)
        return;
    filter_ = filter;
    // Must precede invalidate(), which makes the proxy filter and sort again from matches_.
    rebuildMatches();
    invalidate();
    sort(0, Qt::AscendingOrder);
    emit filterChanged();
}

QString SearchProxyModel::getSourceDataByProxyRow(int proxy_row) const
{
    const QModelIndex source = sourceIndexOfProxyRow(proxy_row);
    if (!source.isValid())
        return {};
    return sourceModel()->data(source, Qt::DisplayRole).toString();
}

int SearchProxyModel::getSourceRowByProxyRow(int proxy_row) const
{
    const QModelIndex source = sourceIndexOfProxyRow(proxy_row);
    return source.isValid() ? source.row() : -1;
}

QPoint SearchProxyModel::getMatch(int row) const
{
    const QModelIndex source = sourceIndexOfProxyRow(row);
    const auto it = matches_.constFind(QPersistentModelIndex(source));
    if (!source.isValid() || it == matches_.cend())
        return { -1, -1 };
    // The start and the end just past the match: "bar" in "Foobar" gives 3 and 6.
    return { it.value(), it.value() + static_cast<int>(filter_.size()) };
}

bool SearchProxyModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    if (filter_.isEmpty() || matches_.isEmpty())
        return true;
    const QModelIndex source = sourceModel()->index(source_row, 0, source_parent);
    const auto it = matches_.constFind(QPersistentModelIndex(source));
    // A row without an entry, such as one added since the positions were computed, is let through;
    // only a recorded -1 hides a row.
    return it == matches_.cend() || it.value() >= 0;
}

bool SearchProxyModel::lessThan(const QModelIndex& source_left,
                                const QModelIndex& source_right) const
{
    // With no row less than another, the stable sort leaves the source order as it is.
    if (filter_.isEmpty())
        return false;
    // Entries exist for column 0 only, hence the sibling. Earlier matches come first: for "an",
    // "Ananas" (0) precedes "Banana" (1).
    const int left = matches_.value(QPersistentModelIndex(source_left.siblingAtColumn(0)), 0);
    const int right = matches_.value(QPersistentModelIndex(source_right.siblingAtColumn(0)), 0);
    return left < right;
}

void SearchProxyModel::rebuildMatches()
{
    matches_.clear();
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return;
    for (int row = 0, rows = source->rowCount(); row < rows; ++row) {
        const QModelIndex index = source->index(row, 0);
        const QString text = source->data(index, Qt::DisplayRole).toString();
        // A miss is stored as -1 rather than left out, because a missing entry means accepted.
        matches_.insert(QPersistentModelIndex(index),
                        text.indexOf(filter_, 0, Qt::CaseInsensitive));
    }
}

QModelIndex SearchProxyModel::sourceIndexOfProxyRow(int proxy_row) const
{
    // Callers may pass any row, including -1 for no selection, and get an invalid index back.
    if (!sourceModel() || proxy_row < 0 || proxy_row >= rowCount())
        return {};
    return mapToSource(index(proxy_row, 0));
}

} // namespace QtExtras

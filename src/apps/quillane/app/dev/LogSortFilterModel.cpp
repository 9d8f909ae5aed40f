/*
 * Passes a log row when its severity bit is in the mask and its text contains the search string.
 */
#include "app/dev/LogSortFilterModel.h"

#include "app/dev/LogModel.h"

namespace App::Dev {

LogSortFilterModel::LogSortFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setFilterCaseSensitivity(Qt::CaseInsensitive);
}

void LogSortFilterModel::setSeverityMask(int mask)
{
    if (severityMask_ == mask)
        return;
    severityMask_ = mask;
    invalidateFilter();
}

void LogSortFilterModel::setSearchString(const QString& text)
{
    searchString_ = text;
    // filterAcceptsRow() reads searchString_, not this pattern. Setting the pattern makes the
    // proxy filter again, so searchString_ must be assigned before it.
    setFilterFixedString(text);
}

bool LogSortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const int severity = index.data(LogModel::SeverityRole).toInt();
    // With mask 12 (Warning 4 and Error 8), Error passes as 8 & 12 = 8 and Info drops out as 2 &
    // 12 = 0. The initial -1 has every bit set.
    if ((severity & severityMask_) == 0)
        return false;
    if (searchString_.isEmpty())
        return true;
    return index.data(Qt::DisplayRole).toString().contains(searchString_, Qt::CaseInsensitive);
}

} // namespace App::Dev

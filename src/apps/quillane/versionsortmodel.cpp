/*
 * Two proxy models that list rows by version, newest first, and differ only in the comparison they
 * use. Each constructor turns sorting on, after which the base class calls lessThan to place the
 * rows.
 */
#include "versionsortmodel.h"

#include "app/template/templateversion.h"
#include "appenums.h"
#include "utils/version/version.h"

namespace App {

namespace {

QString versionOf(const QModelIndex& index)
{
    return index.data(VersionRole).toString();
}

} // namespace

VersionSortModel::VersionSortModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    sort(0, Qt::DescendingOrder);
}

bool VersionSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const std::optional<int> order
        = Utils::compareVersions(versionOf(left), versionOf(right), true);
    // Versions without an order give false in both directions, so the sort treats the rows as
    // equal.
    return order && *order < 0;
}

TemplateVersionSortModel::TemplateVersionSortModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    sort(0, Qt::DescendingOrder);
}

bool TemplateVersionSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const std::optional<int> order = Template::compareVersions(versionOf(left), versionOf(right));
    return order && *order < 0;
}

} // namespace App

/*
 * Narrows a package list to one SDK version: setVersion stores the version and refilters, and
 * filterAcceptsRow tests a row's VersionRole text with matchesSdkVersion.
 */
#include "VersionFilterModel.h"

#include "appenums.h"
#include "base/softassert.h"

namespace App {

bool matchesSdkVersion(const QString& package_version, const QString& sdk_version)
{
    if (!sdk_version.startsWith(package_version, Qt::CaseSensitive))
        return false;
    // The prefix test makes sdk_version at least as long, so past the size check the index is in
    // range: for 2.18 against 2.18.1 it reads '.', a mismatch.
    return sdk_version.size() == package_version.size()
        || sdk_version.at(package_version.size()) == QLatin1Char('_');
}

VersionFilterModel::VersionFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void VersionFilterModel::setVersion(const QString& version)
{
    version_ = version;
    invalidateFilter();
}

bool VersionFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (version_.isEmpty())
        return false;
    const QVariant data = sourceModel()->index(sourceRow, 0, sourceParent).data(VersionRole);
    SOFT_ASSERT(data.isValid() && data.canConvert<QString>(), return false);
    return matchesSdkVersion(data.toString(), version_);
}

} // namespace App

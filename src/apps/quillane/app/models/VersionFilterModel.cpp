#include "VersionFilterModel.h"

#include "appenums.h"
#include "base/softassert.h"

namespace App {

namespace {

bool matches(const QString& packageVersion, const QString& sdkVersion)
{
    if (!sdkVersion.startsWith(packageVersion, Qt::CaseSensitive))
        return false;
    return sdkVersion.size() == packageVersion.size()
        || sdkVersion.at(packageVersion.size()) == QLatin1Char('_');
}

} // namespace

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
    return matches(data.toString(), version_);
}

} // namespace App

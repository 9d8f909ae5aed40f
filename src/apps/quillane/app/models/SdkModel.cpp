/*
 * Holds SDKs as items under a tree root, exposes them through named roles and orders them in a
 * separate proxy. addSdk() fills the model, and lessThan() reads the roles back through the items'
 * data(). It compares installed state, edition, version and type in that order, each consulted
 * only when the earlier ones tie.
 */
#include "SdkModel.h"

#include "app/models/sourceorder.h"
#include "utils/version/version.h"

namespace App::Models {

SdkItem::SdkItem(const Pk::Sdk& sdk, bool installed)
    : sdk_(sdk)
    , installed_(installed)
{
}

QVariant SdkItem::data(int /*column*/, int role) const
{
    switch (role) {
    case IdRole:
        return sdk_.id;
    case VersionRole:
        return sdk_.version;
    case EditionRole:
        return QVariant::fromValue(sdk_.edition);
    case SdkTypeRole:
        return QVariant::fromValue(sdk_.type);
    case SdkModel::NameRole:
        // Name "Kit" with version "1.2" reads "Kit (1.2)".
        return QStringLiteral("%1 (%2)").arg(sdk_.name, QString::fromUtf8(sdk_.version));
    case SdkModel::InstalledRole:
        return installed_;
    default:
        return {};
    }
}

SdkModel::SdkModel(QObject* parent)
    : QtExtras::TreeModel(parent)
{
}

QHash<int, QByteArray> SdkModel::roleNames() const
{
    return {
        { IdRole, QByteArrayLiteral("id") },
        { VersionRole, QByteArrayLiteral("version") },
        { EditionRole, QByteArrayLiteral("edition") },
        { SdkTypeRole, QByteArrayLiteral("type") },
        { NameRole, QByteArrayLiteral("name") },
        { InstalledRole, QByteArrayLiteral("isInstalled") },
    };
}

void SdkModel::addSdk(const Pk::Sdk& sdk, bool installed)
{
    root()->appendChild(new SdkItem(sdk, installed));
}

SdkSortModel::SdkSortModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // Descending order puts the greatest row first, so lessThan() has to rate the preferred row as
    // the greater.
    sort(0, Qt::DescendingOrder);
}

bool SdkSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const bool leftInstalled = left.data(SdkModel::InstalledRole).toBool();
    const bool rightInstalled = right.data(SdkModel::InstalledRole).toBool();
    // With only the left row installed this returns false, which places it above the right one.
    if (leftInstalled != rightInstalled)
        return !leftInstalled;

    const auto leftEdition = left.data(EditionRole).value<Pr::Edition>();
    const auto rightEdition = right.data(EditionRole).value<Pr::Edition>();
    if (leftEdition != rightEdition)
        return leftEdition < rightEdition;

    const std::optional<int> order = Utils::compareVersions(
        left.data(VersionRole).toString(), right.data(VersionRole).toString(), true);
    // A comparison without a result falls through to the type, just as equal versions do.
    if (order && *order != 0)
        return *order < 0;

    const auto leftType = left.data(SdkTypeRole).value<Pr::SdkType>();
    const auto rightType = right.data(SdkTypeRole).value<Pr::SdkType>();
    // Turned round against the edition test, so the lower type value comes first in descending
    // order.
    if (leftType != rightType)
        return leftType > rightType;
    return Private::sourceOrderLess(*this, left, right);
}

} // namespace App::Models

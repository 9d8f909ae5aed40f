#include "PkAddonModel.h"

#include "app/models/sourceorder.h"

namespace App::Private {

namespace {

class Item : public QtExtras::TreeItem
{
public:
    Item(const Pk::Addon& addon, bool installed)
        : addon_(addon)
        , installed_(installed)
    {
    }

    QVariant data(int column, int role) const override
    {
        if (column != 0)
            return {};
        switch (role) {
        case IdRole:
            return addon_.id;
        case VersionRole:
            return addon_.versionText();
        case PkAddonModel::AddonRole:
            return QVariant::fromValue(addon_);
        case Qt::DisplayRole:
        case PkAddonModel::TitleRole:
            return addon_.title;
        case PkAddonModel::DescriptionRole:
            return addon_.description;
        case PkAddonModel::FeaturesRole:
            return addon_.features;
        case PkAddonModel::RequirementsRole:
            return addon_.requirements;
        case PkAddonModel::CardImageRole:
            return addon_.cardImage;
        case PkAddonModel::UncompressedSizeRole:
            return QVariant::fromValue<quint64>(addon_.uncompressedSize);
        case PkAddonModel::InstalledRole:
            return installed_;
        case PkAddonModel::BlockedRole:
            return blocked_;
        default:
            return {};
        }
    }

    bool setData(int column, const QVariant& value, int role) override
    {
        if (column != 0)
            return false;
        switch (role) {
        case PkAddonModel::UncompressedSizeRole:
            addon_.uncompressedSize = value.value<quint64>();
            return true;
        case PkAddonModel::InstalledRole:
            installed_ = value.toBool();
            return true;
        case PkAddonModel::BlockedRole:
            blocked_ = value.toBool();
            return true;
        default:
            return false;
        }
    }

private:
    Pk::Addon addon_;
    bool installed_;
    bool blocked_ = false;
};

} // namespace

PkAddonModel::PkAddonModel(QObject* parent)
    : QtExtras::TreeModel(parent)
{
    qRegisterMetaType<Pk::Addon>("Pk::Addon");
}

QHash<int, QByteArray> PkAddonModel::roleNames() const
{
    return {
        { IdRole, QByteArrayLiteral("addonId") },
        { VersionRole, QByteArrayLiteral("version") },
        { AddonRole, QByteArrayLiteral("addon") },
        { TitleRole, QByteArrayLiteral("title") },
        { DescriptionRole, QByteArrayLiteral("description") },
        { FeaturesRole, QByteArrayLiteral("features") },
        { RequirementsRole, QByteArrayLiteral("requirements") },
        { CardImageRole, QByteArrayLiteral("cardImage") },
        { UncompressedSizeRole, QByteArrayLiteral("uncompressedSize") },
        { InstalledRole, QByteArrayLiteral("isInstalled") },
        { BlockedRole, QByteArrayLiteral("isBlocked") },
    };
}

void PkAddonModel::addAddon(const Pk::Addon& addon, bool installed)
{
    root()->appendChild(new Item(addon, installed));
}

void PkAddonModel::removeById(const QByteArray& id)
{
    const int row = rowOf(id);
    if (row >= 0)
        root()->removeChild(row);
}

void PkAddonModel::setBlocked(const QByteArray& id, bool blocked)
{
    write(id, blocked, BlockedRole);
}

void PkAddonModel::setInstalled(const QByteArray& id, bool installed)
{
    write(id, installed, InstalledRole);
}

void PkAddonModel::setUncompressedSize(const QByteArray& id, qulonglong size)
{
    write(id, QVariant::fromValue<quint64>(size), UncompressedSizeRole);
}

int PkAddonModel::rowOf(const QByteArray& id) const
{
    const QtExtras::TreeItem* rootItem = root();
    for (int row = 0; row < rootItem->childCount(); ++row) {
        if (rootItem->child(row)->data(0, IdRole).toByteArray() == id)
            return row;
    }
    return -1;
}

void PkAddonModel::write(const QByteArray& id, const QVariant& value, int role)
{
    const int row = rowOf(id);
    if (row >= 0)
        setData(index(row, 0), value, role);
}

AddonSortModel::AddonSortModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    sort(0, Qt::AscendingOrder);
}

bool AddonSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const bool leftInstalled = left.data(PkAddonModel::InstalledRole).toBool();
    const bool rightInstalled = right.data(PkAddonModel::InstalledRole).toBool();
    if (leftInstalled != rightInstalled)
        return leftInstalled;
    const QString leftTitle = left.data(PkAddonModel::TitleRole).toString();
    const QString rightTitle = right.data(PkAddonModel::TitleRole).toString();
    if (leftTitle != rightTitle)
        return leftTitle < rightTitle;
    return sourceOrderLess(*this, left, right);
}

} // namespace App::Private

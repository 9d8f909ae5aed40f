#include "PkAssetModel.h"

namespace App::Private {

namespace {

class Item : public QtExtras::TreeItem
{
public:
    Item(const Pk::Asset& asset, bool installed)
        : asset_(asset)
        , installed_(installed)
    {
    }

    QVariant data(int column, int role) const override
    {
        if (column != 0)
            return {};
        switch (role) {
        case IdRole:
            return asset_.id;
        case VersionRole:
            return asset_.versionText();
        case PkAssetModel::AssetRole:
            return QVariant::fromValue(asset_);
        case Qt::DisplayRole:
        case PkAssetModel::TitleRole:
            return asset_.title;
        case PkAssetModel::DescriptionRole:
            return asset_.description;
        case PkAssetModel::FeaturesRole:
            return asset_.features;
        case PkAssetModel::RequirementsRole:
            return asset_.requirements;
        case PkAssetModel::CardImageRole:
            return asset_.cardImage;
        case PkAssetModel::UncompressedSizeRole:
            return QVariant::fromValue<quint64>(asset_.uncompressedSize);
        case PkAssetModel::InstalledRole:
            return installed_;
        case PkAssetModel::BlockedRole:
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
        case PkAssetModel::UncompressedSizeRole:
            asset_.uncompressedSize = value.value<quint64>();
            return true;
        case PkAssetModel::InstalledRole:
            installed_ = value.toBool();
            return true;
        case PkAssetModel::BlockedRole:
            blocked_ = value.toBool();
            return true;
        default:
            return false;
        }
    }

private:
    Pk::Asset asset_;
    bool installed_;
    bool blocked_ = false;
};

} // namespace

PkAssetModel::PkAssetModel(QObject* parent)
    : QtExtras::TreeModel(parent)
{
    qRegisterMetaType<Pk::Asset>("Pk::Asset");
}

QHash<int, QByteArray> PkAssetModel::roleNames() const
{
    return {
        { IdRole, QByteArrayLiteral("assetId") },
        { VersionRole, QByteArrayLiteral("version") },
        { AssetRole, QByteArrayLiteral("asset") },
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

void PkAssetModel::addAsset(const Pk::Asset& asset, bool installed)
{
    if (itemsById_.contains(asset.id))
        return;
    auto* item = new Item(asset, installed);
    itemsById_.insert(asset.id, item);
    root()->appendChild(item);
}

void PkAssetModel::clear()
{
    itemsById_.clear();
    QtExtras::TreeModel::clear();
}

void PkAssetModel::removeNotInstalled() { }

void PkAssetModel::removeById(const QByteArray& id)
{
    if (QtExtras::TreeItem* item = itemsById_.take(id))
        root()->removeChild(item);
}

void PkAssetModel::setBlocked(const QByteArray& id, bool blocked)
{
    write(id, blocked, BlockedRole);
}

void PkAssetModel::setInstalled(const QByteArray& id, bool installed)
{
    write(id, installed, InstalledRole);
}

void PkAssetModel::setUncompressedSize(const QByteArray& id, qulonglong size)
{
    write(id, QVariant::fromValue<quint64>(size), UncompressedSizeRole);
}

void PkAssetModel::write(const QByteArray& id, const QVariant& value, int role)
{
    if (const QtExtras::TreeItem* item = itemsById_.value(id))
        setData(item->index(), value, role);
}

AssetFilterModel::AssetFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void AssetFilterModel::setInstalled(bool installed)
{
    if (installed == installed_)
        return;
    installed_ = installed;
    invalidateFilter();
}

bool AssetFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QVariant installed
        = sourceModel()->index(sourceRow, 0, sourceParent).data(PkAssetModel::InstalledRole);
    return installed.isValid() && installed.toBool() == installed_;
}

} // namespace App::Private

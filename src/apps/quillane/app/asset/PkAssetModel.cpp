/*
 * Holds the asset cards in a tree together with a hash from id to item, so that lookups by id need
 * no walk over the rows. Adding, clearing and forgetting must keep the two in step, since the hash
 * holds plain pointers into the tree. A filter proxy shows either the installed or the remaining
 * rows.
 */
#include "PkAssetModel.h"

namespace App::Private {

namespace {

using Item = DetailedCardItem<PkAssetModel, Pk::Asset, PkAssetModel::AssetRole>;

} // namespace

PkAssetModel::PkAssetModel(QObject* parent)
    : CardModel(InstalledRole, BlockedRole, parent)
{
    qRegisterMetaType<Pk::Asset>("Pk::Asset");
}

QHash<int, QByteArray> PkAssetModel::roleNames() const
{
    return detailedCardRoleNames<PkAssetModel>(QByteArrayLiteral("asset"), AssetRole);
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
    // The index is emptied too, or its pointers would outlive the items and addAsset() would
    // refuse their ids.
    itemsById_.clear();
    QtExtras::TreeModel::clear();
}

void PkAssetModel::removeNotInstalled() { }

void PkAssetModel::setUncompressedSize(const QByteArray& id, qulonglong size)
{
    write(id, QVariant::fromValue<quint64>(size), UncompressedSizeRole);
}

QtExtras::TreeItem* PkAssetModel::itemOf(const QByteArray& id) const
{
    // Null for an id without a row.
    return itemsById_.value(id);
}

void PkAssetModel::forget(const QByteArray& id)
{
    itemsById_.remove(id);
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
    // A row without an installed value is left out under both settings.
    return installed.isValid() && installed.toBool() == installed_;
}

} // namespace App::Private

#pragma once

#include "app/models/CardModel.h"

#include <QHash>

namespace App::Private {

// The asset cards. Unlike the add-on model it keeps an index by id, so an id has one row at most.
class PkAssetModel : public CardModel
{
    Q_OBJECT

public:
    enum Roles {
        AssetRole = App::UserRole + 1,
        TitleRole,
        DescriptionRole,
        FeaturesRole,
        RequirementsRole,
        CardImageRole,
        UncompressedSizeRole,
        InstalledRole,
        BlockedRole,
    };
    Q_ENUM(Roles)

    explicit PkAssetModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    // Nothing when the id already has a row.
    void addAsset(const Pk::Asset& asset, bool installed);
    void clear();
    // Keeps every row. The presenter offers again only the catalogue entries it does not hold
    // yet, so a row dropped here would not come back before sign-out.
    void removeNotInstalled();
    void setUncompressedSize(const QByteArray& id, qulonglong size);

protected:
    QtExtras::TreeItem* itemOf(const QByteArray& id) const override;
    void forget(const QByteArray& id) override;

private:
    // Points into the tree, which owns the items.
    QHash<QByteArray, QtExtras::TreeItem*> itemsById_;
};

// Installed or not installed assets, in the source's order.
class AssetFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool installed READ installed WRITE setInstalled)

public:
    explicit AssetFilterModel(QObject* parent = nullptr);

    bool installed() const { return installed_; }
    void setInstalled(bool installed);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool installed_ = false;
};

} // namespace App::Private

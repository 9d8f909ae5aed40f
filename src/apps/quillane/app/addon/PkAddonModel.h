#pragma once

#include "appenums.h"
#include "package/records.h"
#include "qtextras/modelview/TreeModel.h"

#include <QSortFilterProxyModel>

namespace App::Private {

// The add-on cards: one row per add-on the presenter knows, in the order it added them.
class PkAddonModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        AddonRole = App::UserRole + 1,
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

    explicit PkAddonModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    // Appends without looking for the id: keeping ids unique is the caller's task.
    void addAddon(const Pk::Addon& addon, bool installed);
    // The by-id operations act on the first row of the id and do nothing for an unknown id.
    void removeById(const QByteArray& id);
    void setBlocked(const QByteArray& id, bool blocked);
    void setInstalled(const QByteArray& id, bool installed);
    void setUncompressedSize(const QByteArray& id, qulonglong size);

private:
    int rowOf(const QByteArray& id) const;
    void write(const QByteArray& id, const QVariant& value, int role);
};

// Installed add-ons first, then by title (case-sensitive, so "Zebra" before "apple").
class AddonSortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit AddonSortModel(QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

} // namespace App::Private

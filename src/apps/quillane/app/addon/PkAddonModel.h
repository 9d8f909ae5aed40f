#pragma once

#include "app/models/CardModel.h"

namespace App::Private {

// The add-on cards: one row per add-on the presenter knows, in the order it added them.
class PkAddonModel : public CardModel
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

    // Appends without looking for the id: keeping ids unique is the caller's task. The by-id
    // operations act on the first row of the id.
    void addAddon(const Pk::Addon& addon, bool installed);
    void setUncompressedSize(const QByteArray& id, qulonglong size);
};

// Installed add-ons first, then by title (case-sensitive, so "Zebra" before "apple").
class AddonSortModel : public CardSortModel
{
    Q_OBJECT

public:
    explicit AddonSortModel(QObject* parent = nullptr);
};

} // namespace App::Private

#pragma once

#include "app/models/CardModel.h"

namespace App::Private {

// The demo cards: one row per demo the presenter knows, in the order it added them.
class PkDemoModel : public CardModel
{
    Q_OBJECT

public:
    enum Roles {
        DemoRole = App::UserRole + 1,
        TitleRole,
        CardImageRole,
        UncompressedSizeRole,
        InstalledRole,
        BlockedRole,
    };
    Q_ENUM(Roles)

    explicit PkDemoModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    // Appends without looking for the id: keeping ids unique is the caller's task. The by-id
    // operations act on the first row of the id.
    void addDemo(const Pk::Demo& demo, bool installed);
};

// Installed demos first, then by title (case-sensitive, so "Zebra" before "apple").
class DemoSortModel : public CardSortModel
{
    Q_OBJECT

public:
    explicit DemoSortModel(QObject* parent = nullptr);
};

} // namespace App::Private

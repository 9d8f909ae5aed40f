#pragma once

#include "appenums.h"
#include "package/records.h"
#include "qtextras/modelview/TreeModel.h"

#include <QSortFilterProxyModel>

namespace App::Private {

// The demo cards: one row per demo the presenter knows, in the order it added them.
class PkDemoModel : public QtExtras::TreeModel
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

    // Appends without looking for the id: keeping ids unique is the caller's task.
    void addDemo(const Pk::Demo& demo, bool installed);
    // The by-id operations act on the first row of the id and do nothing for an unknown id.
    void removeById(const QByteArray& id);
    void setBlocked(const QByteArray& id, bool blocked);
    void setInstalled(const QByteArray& id, bool installed);

private:
    int rowOf(const QByteArray& id) const;
    void write(const QByteArray& id, const QVariant& value, int role);
};

// Installed demos first, then by title (case-sensitive, so "Zebra" before "apple").
class DemoSortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit DemoSortModel(QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

} // namespace App::Private

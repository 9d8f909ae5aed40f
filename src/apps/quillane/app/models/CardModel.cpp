/*
 * Finds cards by id to flag or remove them, and orders them for display. The flag setters go
 * through write(), and both it and removeById() look the item up with the virtual itemOf(), so a
 * model that overrides it changes the lookup for all of them.
 */
#include "CardModel.h"

#include "app/models/sourceorder.h"

namespace App::Private {

int rowOfId(const QtExtras::TreeItem& parent, const QByteArray& id)
{
    for (int row = 0; row < parent.childCount(); ++row) {
        const QVariant value = parent.child(row)->data(0, IdRole);
        // An item without an id returns an invalid value, which converts to an empty array;
        // without the first test an empty id would match it.
        if (value.isValid() && value.toByteArray() == id)
            return row;
    }
    return -1;
}

CardModel::CardModel(int installedRole, int blockedRole, QObject* parent)
    : QtExtras::TreeModel(parent)
    , installedRole_(installedRole)
    , blockedRole_(blockedRole)
{
}

void CardModel::removeById(const QByteArray& id)
{
    if (QtExtras::TreeItem* item = itemOf(id)) {
        // Called while the item is still in the tree, so that an index can drop its entry before
        // the item goes.
        forget(id);
        root()->removeChild(item);
    }
}

void CardModel::setBlocked(const QByteArray& id, bool blocked)
{
    write(id, blocked, blockedRole_);
}

void CardModel::setInstalled(const QByteArray& id, bool installed)
{
    write(id, installed, installedRole_);
}

QtExtras::TreeItem* CardModel::itemOf(const QByteArray& id) const
{
    const int row = rowOfId(*root(), id);
    return row >= 0 ? root()->child(row) : nullptr;
}

void CardModel::forget(const QByteArray& /*id*/) { }

void CardModel::write(const QByteArray& id, const QVariant& value, int role)
{
    if (const QtExtras::TreeItem* item = itemOf(id))
        setData(item->index(), value, role);
}

CardSortModel::CardSortModel(int installedRole, int titleRole, QObject* parent)
    : QSortFilterProxyModel(parent)
    , installedRole_(installedRole)
    , titleRole_(titleRole)
{
    // The proxy keeps the source's order until sort() is called, so lessThan() would go unused
    // without this. Ascending matters: descending would put the installed cards last.
    sort(0, Qt::AscendingOrder);
}

bool CardSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const bool leftInstalled = left.data(installedRole_).toBool();
    const bool rightInstalled = right.data(installedRole_).toBool();
    // "Less" means nearer the top, so the installed side wins whatever the titles: an installed
    // "Zebra" comes before an "Apple" that is not.
    if (leftInstalled != rightInstalled)
        return leftInstalled;
    const QString leftTitle = left.data(titleRole_).toString();
    const QString rightTitle = right.data(titleRole_).toString();
    if (leftTitle != rightTitle)
        return leftTitle < rightTitle;
    return sourceOrderLess(*this, left, right);
}

} // namespace App::Private

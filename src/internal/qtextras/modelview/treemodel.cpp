/*
 * Implements a tree of owned nodes and the item model that shows it to views. A node that belongs
 * to a model wraps its own insertions and removals in the model's begin and end calls; a node
 * without one changes its child list silently, which allows a subtree to be built first and
 * attached later. Model indexes carry the node pointer, so the model finds a node directly, but a
 * node's row is searched for in its parent's list. The root is represented by the invalid index
 * and is never shown as a row.
 */
#include "qtextras/modelview/treemodel.h"

#include "base/softassert.h"

#include <algorithm>

namespace QtExtras {

TreeItem::TreeItem() = default;

TreeItem::~TreeItem()
{
    // An attached item must be taken out of its model before it goes; after a report we still
    // free the children, but without talking to a model that no longer knows this item.
    SOFT_ASSERT(nullptr == model_, model_ = nullptr);
    SOFT_ASSERT(nullptr == parent_, parent_ = nullptr);
    // With model_ cleared this takes the silent branch, and deleting each child repeats the same
    // steps one level down.
    removeAllChildren();
}

QVariant TreeItem::data(int /*column*/, int /*role*/) const
{
    return {};
}

bool TreeItem::setData(int /*column*/, const QVariant& /*value*/, int /*role*/)
{
    return false;
}

Qt::ItemFlags TreeItem::flags(int /*column*/) const
{
    // Selection is not included; a subclass that wants selectable rows has to add that flag.
    return Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool TreeItem::hasChildren() const
{
    return canFetchMore() || !children_.empty();
}

bool TreeItem::canFetchMore() const
{
    return false;
}

void TreeItem::fetchMore() { }

TreeItem* TreeItem::child(int row) const
{
    // A negative row is reported as a caller's mistake, while a row past the end is an ordinary
    // miss that gives null.
    SOFT_ASSERT(row >= 0, return nullptr);
    if (row >= childCount())
        return nullptr;
    return children_[static_cast<size_t>(row)];
}

int TreeItem::childCount() const
{
    return static_cast<int>(children_.size());
}

// Linear in the number of children, and so is everything that needs a node's row, such as index()
// and TreeModel::parent().
int TreeItem::indexOfChild(const TreeItem* item) const
{
    const auto it = std::find(children_.cbegin(), children_.cend(), item);
    return it == children_.cend() ? -1 : static_cast<int>(it - children_.cbegin());
}

void TreeItem::insertChild(int pos, TreeItem* item)
{
    SOFT_ASSERT(item, return );
    // The root of a model has no parent but does have a model, so this check keeps it from being
    // inserted elsewhere. The parent check below covers nodes in a tree that has no model yet.
    SOFT_ASSERT(!item->model(), return );
    SOFT_ASSERT(!item->parent(), return );
    SOFT_ASSERT(0 <= pos && pos <= childCount(), return );

    if (model_) {
        // Views must be told before the list changes, and index() must describe this node as the
        // parent of the new row. The position is where the item will stand: inserting at
        // childCount() appends.
        model_->beginInsertRows(index(), pos, pos);
        item->parent_ = this;
        // Passes the model down to the whole subtree, so that descendants built beforehand are
        // usable as soon as the views ask about the new row.
        item->setModel(model_);
        children_.insert(children_.begin() + pos, item);
        model_->endInsertRows();
    } else {
        item->parent_ = this;
        children_.insert(children_.begin() + pos, item);
    }
}

void TreeItem::appendChild(TreeItem* item)
{
    insertChild(childCount(), item);
}

void TreeItem::prependChild(TreeItem* item)
{
    insertChild(0, item);
}

void TreeItem::removeChild(int row)
{
    SOFT_ASSERT(0 <= row && row < childCount(), return );

    TreeItem* item = children_[static_cast<size_t>(row)];
    if (model_) {
        TreeModel* model = model_;
        // The row leaves the list and the item is deleted between the two calls, so the child
        // count is already lower when endRemoveRows() lets the views look again. Pointers to the
        // removed item are dead after this method.
        model->beginRemoveRows(index(), row, row);
        children_.erase(children_.begin() + row);
        detachAndDelete(item);
        model->endRemoveRows();
    } else {
        children_.erase(children_.begin() + row);
        detachAndDelete(item);
    }
}

void TreeItem::removeChild(TreeItem* item)
{
    const int row = indexOfChild(item);
    // An item that is not a direct child of this node is refused and not deleted.
    SOFT_ASSERT(row != -1, return );
    removeChild(row);
}

void TreeItem::removeAllChildren()
{
    // Without this return the range below would be 0 to -1, which beginRemoveRows() does not
    // accept.
    if (children_.empty())
        return;

    std::vector<TreeItem*> children;
    if (model_) {
        TreeModel* model = model_;
        model->beginRemoveRows(index(), 0, childCount() - 1);
        // Emptying the member first means this node already reports no children while the old ones
        // are being deleted. One notification covers the whole range, 0 to 4 for five children.
        children.swap(children_);
        for (TreeItem* item : children)
            detachAndDelete(item);
        model->endRemoveRows();
    } else {
        children.swap(children_);
        for (TreeItem* item : children)
            detachAndDelete(item);
    }
}

// Gives the index in column 0, and the invalid index for the root. Needs a node that is attached
// to a model.
QModelIndex TreeItem::index() const
{
    SOFT_ASSERT(model_, return {});
    if (model_->root_ == this)
        return {};
    const TreeItem* parent = parent_;
    SOFT_ASSERT(parent, return {});
    return model_->createIndex(parent->indexOfChild(this), 0, const_cast<TreeItem*>(this));
}

void TreeItem::setModel(TreeModel* model)
{
    SOFT_ASSERT(model, return );
    // A node can go from no model to one, but not from one model to another.
    SOFT_ASSERT((nullptr == model_) || (model_ == model), return );
    // Ends the descent early for a subtree that already has this model.
    if (model_ == model)
        return;
    model_ = model;
    for (TreeItem* item : children_)
        item->setModel(model);
}

// Clears both links before the delete because the destructor expects a node that is already
// detached. The item must be out of its parent's list by then, or the list would keep a dead
// pointer.
void TreeItem::detachAndDelete(TreeItem* item)
{
    item->model_ = nullptr;
    item->parent_ = nullptr;
    delete item;
}

TreeModel::TreeModel(QObject* parent)
    : TreeModel(new TreeItem, parent)
{
}

// Takes ownership of the root, which should be free; a null root is replaced by an empty node so
// that the other methods can use root_ unchecked.
TreeModel::TreeModel(TreeItem* root, QObject* parent)
    : QAbstractItemModel(parent)
    , root_(root)
{
    SOFT_ASSERT(root_, root_ = new TreeItem);
    root_->setModel(this);
}

TreeModel::~TreeModel()
{
    SOFT_ASSERT(root_, return );
    SOFT_ASSERT(root_->parent_ == nullptr, return );
    SOFT_ASSERT(root_->model_ == this, return );
    // The views are going away with the model: drop the tree without row notifications.
    root_->model_ = nullptr;
    delete root_;
}

void TreeModel::clear()
{
    root_->removeAllChildren();
}

// Maps the invalid index to the root, which lets callers treat top-level rows like any others.
// Otherwise the index must belong to a live item, since the model check reads through the stored
// pointer.
TreeItem* TreeModel::itemFromIndex(const QModelIndex& index) const
{
    if (!index.isValid())
        return root_;
    auto* item = static_cast<TreeItem*>(index.internalPointer());
    SOFT_ASSERT(item, return nullptr);
    SOFT_ASSERT(item->model_ == this, return nullptr);
    return item;
}

QModelIndex TreeModel::indexOf(const TreeItem* item) const
{
    SOFT_ASSERT(item, return {});
    return item->index();
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    const TreeItem* parentItem = itemFromIndex(parent);
    if (!parentItem || row >= parentItem->childCount())
        return {};
    // All columns of a row carry the same item pointer; only the column number in the index tells
    // the cells apart.
    return createIndex(row, column, parentItem->child(row));
}

QModelIndex TreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    const TreeItem* item = itemFromIndex(index);
    if (!item)
        return {};
    TreeItem* parentItem = item->parent_;
    // The parent of a top-level row is the root, which has no index of its own.
    if (!parentItem || parentItem == root_)
        return {};
    const TreeItem* grandParent = parentItem->parent_;
    if (!grandParent)
        return {};
    // A parent index is in column 0, matching rowCount(), which gives children to that column
    // only. Its row is the parent's position in the grandparent's list.
    return createIndex(grandParent->indexOfChild(parentItem), 0, parentItem);
}

// Goes straight from the item to its parent's list, without building a parent index and searching
// for its row. An invalid index resolves to the root, which has no parent, and gives an invalid
// result.
QModelIndex TreeModel::sibling(int row, int column, const QModelIndex& index) const
{
    const TreeItem* item = itemFromIndex(index);
    if (!item || !item->parent_ || column < 0 || column >= columnCount_)
        return {};
    if (row < 0 || row >= item->parent_->childCount())
        return {};
    return createIndex(row, column, item->parent_->child(row));
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return root_->childCount();
    if (parent.column() != 0)
        return 0;
    const TreeItem* item = itemFromIndex(parent);
    return item ? item->childCount() : 0;
}

int TreeModel::columnCount(const QModelIndex& parent) const
{
    if (!parent.isValid() || parent.column() == 0)
        return columnCount_;
    return 0;
}

bool TreeModel::hasChildren(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return false;
    const TreeItem* item = itemFromIndex(parent);
    return item && item->childCount() > 0;
}

QVariant TreeModel::data(const QModelIndex& index, int role) const
{
    const TreeItem* item = itemFromIndex(index);
    return item ? item->data(index.column(), role) : QVariant();
}

bool TreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    TreeItem* item = itemFromIndex(index);
    if (!item || !item->setData(index.column(), value, role))
        return false;
    // Sent only after the item accepted the value, and limited to this cell and role. An item that
    // changes itself in another way does not pass through here.
    emit dataChanged(index, index, { role });
    return true;
}

QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QStringList* texts = nullptr;
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
        texts = &header_;
    else if (role == Qt::ToolTipRole)
        texts = &headerToolTip_;
    // The label lists may be shorter than the column count; sections beyond them have no text.
    if (!texts || section < 0 || section >= texts->size())
        return {};
    return texts->at(section);
}

bool TreeModel::canFetchMore(const QModelIndex& parent) const
{
    // The root is not fetched on demand; its children have to be put there by other code.
    if (!parent.isValid())
        return false;
    const TreeItem* item = itemFromIndex(parent);
    return item && item->canFetchMore();
}

void TreeModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid())
        return;
    if (TreeItem* item = itemFromIndex(parent))
        item->fetchMore();
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const TreeItem* item = itemFromIndex(index);
    return item ? item->flags(index.column()) : Qt::NoItemFlags;
}

} // namespace QtExtras

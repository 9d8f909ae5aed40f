/*
 * Turns the entries of one category into model rows and keeps the list's size, active item and
 * error state announced. add() wraps an entry in an Item and wires two paths: the entry's signals
 * reach its row, which emits dataChanged for the affected roles, and its errorChanged also reaches
 * the model, which passes it on as hasErrorChanged. remove() and removeAll() cut the second path
 * by hand, because the model outlives the row. Values are read from the entry on demand, so the
 * rows cache nothing.
 */
#include "TaskModel.h"

#include "ITaskAdapter.h"

#include <QPointer>
#include <QVector>

namespace App::Private {

namespace {

// One row. It follows its entry's progress, state and error and announces them for its own row;
// the entry belongs to its queue adapter, so the row only refers to it.
class Item : public QObject, public QtExtras::TreeItem
{
    Q_OBJECT

public:
    explicit Item(ITaskAdapter* task)
        : task_(task)
    {
    }

    ITaskAdapter* task() const { return task_; }

    QVariant data(int /*column*/, int role) const override
    {
        // A view may ask for a row whose entry has just gone; it gets an empty value for every
        // role.
        if (!task_)
            return {};
        switch (role) {
        case TaskModel::ItemRole:
            return QVariant::fromValue(task_.data());
        case TaskModel::NameRole:
            return task_->name();
        case TaskModel::CategoryRole:
            return int(task_->category());
        case TaskModel::CurrentRole:
            return task_->current();
        case TaskModel::TotalRole:
            return task_->total();
        case TaskModel::ActionsRole:
            return int(task_->actions());
        case TaskModel::ErrorRole:
            return int(task_->error());
        case TaskModel::DiskSpaceUsageRole:
            return task_->diskSpaceUsage();
        case TaskModel::ErrorTextRole:
            return task_->errorText();
        default:
            return {};
        }
    }

    // The rows are read only.
    Qt::ItemFlags flags(int /*column*/) const override { return Qt::ItemIsEnabled; }

public slots:
    void onProgressChanged() { announce({ TaskModel::CurrentRole, TaskModel::TotalRole }); }
    void onStateChanged() { announce({ TaskModel::ActionsRole }); }
    void onErrorChanged() { announce({ TaskModel::ErrorRole, TaskModel::ErrorTextRole }); }

private:
    void announce(const QVector<int>& roles)
    {
        if (!model())
            return;
        const QModelIndex index = this->index();
        emit model()->dataChanged(index, index, roles);
    }

    // Guarded all the same: a row must never read an entry that is gone.
    QPointer<ITaskAdapter> task_;
};

Item* itemAt(const QtExtras::TreeItem* root, int row)
{
    // The cast is unchecked: it holds because add() puts Items under the root, and row must lie in
    // 0 to size() - 1.
    return static_cast<Item*>(root->child(row));
}

} // namespace

TaskModel::TaskModel(QObject* parent)
    : QtExtras::TreeModel(parent)
{
}

TaskModel::~TaskModel() = default;

QHash<int, QByteArray> TaskModel::roleNames() const
{
    return {
        { ItemRole, QByteArrayLiteral("item") },
        { NameRole, QByteArrayLiteral("name") },
        { CategoryRole, QByteArrayLiteral("category") },
        { CurrentRole, QByteArrayLiteral("current") },
        { TotalRole, QByteArrayLiteral("total") },
        { ActionsRole, QByteArrayLiteral("actions") },
        { ErrorRole, QByteArrayLiteral("error") },
        { DiskSpaceUsageRole, QByteArrayLiteral("diskSpaceUsage") },
        { ErrorTextRole, QByteArrayLiteral("errorText") },
    };
}

void TaskModel::add(ITaskAdapter* task)
{
    if (!task)
        return;
    const int before = size();
    auto* item = new Item(task);
    connect(task, &ITaskAdapter::progressChanged, item, &Item::onProgressChanged);
    connect(task, &ITaskAdapter::stateChanged, item, &Item::onStateChanged);
    connect(task, &ITaskAdapter::errorChanged, item, &Item::onErrorChanged);
    root()->appendChild(item);
    connect(task, &ITaskAdapter::errorChanged, this, &TaskModel::hasErrorChanged);
    // Sent after the append, so that a listener reading size or hasError sees the new row; the
    // entry may arrive with an error already set.
    emit sizeChanged();
    emit hasErrorChanged();
    // Going from 0 to 1 rows gives the list a new active item; from 1 to 2 the oldest stays first
    // and nothing changes.
    if (before == 0)
        emit activeItemChanged();
}

void TaskModel::remove(ITaskAdapter* task)
{
    for (int row = 0; row < size(); ++row) {
        if (itemAt(root(), row)->task() != task)
            continue;
        // The task pointer is used again after this, so the entry must stay alive until remove()
        // returns.
        root()->removeChild(row);
        // Its error no longer counts for the list.
        disconnect(task, &ITaskAdapter::errorChanged, this, &TaskModel::hasErrorChanged);
        break;
    }
    // The views re-read the active item by the size; the row that moved up is it now.
    emit sizeChanged();
    emit hasErrorChanged();
}

void TaskModel::removeAll()
{
    if (empty())
        return;
    // Done before the rows go, as they are the way to the entries; an entry living on would
    // otherwise keep triggering hasErrorChanged for a list it has left.
    for (int row = 0; row < size(); ++row) {
        if (ITaskAdapter* task = itemAt(root(), row)->task())
            disconnect(task, &ITaskAdapter::errorChanged, this, &TaskModel::hasErrorChanged);
    }
    clear();
    emit sizeChanged();
    emit hasErrorChanged();
}

int TaskModel::size() const
{
    return root()->childCount();
}

bool TaskModel::hasError() const
{
    for (int row = 0; row < size(); ++row) {
        if (itemAt(root(), row)->data(0, ErrorRole).toInt() != ITaskAdapter::None)
            return true;
    }
    return false;
}

} // namespace App::Private

#include "TaskModel.moc"

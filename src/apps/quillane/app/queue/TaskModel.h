#pragma once

#include "appenums.h"
#include "qtextras/modelview/treemodel.h"

#include <QHash>
#include <QObject>

namespace App {

class ITaskAdapter;

namespace Private {

// The entries of one category of the task queue, oldest first. The rows (class Item, in the source
// file) refer to entries that their queue adapters own; the first row is the list's active item.
class TaskModel : public QtExtras::TreeModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY sizeChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY sizeChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY hasErrorChanged)

public:
    enum Roles {
        ItemRole = App::UserRole + 1,
        NameRole,
        CategoryRole,
        CurrentRole,
        TotalRole,
        ActionsRole,
        ErrorRole,
        DiskSpaceUsageRole,
        ErrorTextRole,
    };
    Q_ENUM(Roles)

    explicit TaskModel(QObject* parent = nullptr);
    ~TaskModel() override;

    QHash<int, QByteArray> roleNames() const override;

    void add(ITaskAdapter* task);
    void remove(ITaskAdapter* task);
    // Drops every row, as at sign-out, before the adapters that own the entries go.
    void removeAll();

    int size() const;
    bool empty() const { return size() == 0; }
    bool hasError() const;

signals:
    void sizeChanged();
    void activeItemChanged();
    void hasErrorChanged();
};

} // namespace Private
} // namespace App

#pragma once

#include <QAbstractItemModel>
#include <QStringList>

#include <vector>

namespace QtExtras {

class TreeModel;

// One node of a TreeModel. Subclasses answer data() for their own roles; the item does the
// bookkeeping so that inserts and removals reach the views as proper begin/end notifications.
// A parent owns its children, the model owns its root.
class TreeItem
{
public:
    TreeItem();
    virtual ~TreeItem();

    TreeItem(const TreeItem&) = delete;
    TreeItem& operator=(const TreeItem&) = delete;

    virtual QVariant data(int column, int role) const;
    virtual bool setData(int column, const QVariant& value, int role);
    virtual Qt::ItemFlags flags(int column) const;
    virtual bool hasChildren() const;
    virtual bool canFetchMore() const;
    virtual void fetchMore();

    TreeItem* child(int row) const;
    int childCount() const;
    int indexOfChild(const TreeItem* item) const;
    TreeItem* parent() const { return parent_; }
    TreeModel* model() const { return model_; }

    // Takes ownership of a free item; a refused item stays with the caller.
    void insertChild(int pos, TreeItem* item);
    void appendChild(TreeItem* item);
    void prependChild(TreeItem* item);
    void removeChild(int row);
    void removeChild(TreeItem* item);
    void removeAllChildren();

    QModelIndex index() const;
    void setModel(TreeModel* model);

private:
    friend class TreeModel;

    void detachAndDelete(TreeItem* item);

    TreeModel* model_ = nullptr;
    TreeItem* parent_ = nullptr;
    std::vector<TreeItem*> children_;
};

// QAbstractItemModel over an owned tree of TreeItem objects. roleNames() is left to subclasses.
class TreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit TreeModel(QObject* parent = nullptr);
    explicit TreeModel(TreeItem* root, QObject* parent = nullptr);
    ~TreeModel() override;

    TreeItem* root() const { return root_; }
    void clear();

    TreeItem* itemFromIndex(const QModelIndex& index) const;
    QModelIndex indexOf(const TreeItem* item) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    void setHeader(const QStringList& labels) { header_ = labels; }
    void setHeaderToolTip(const QStringList& toolTips) { headerToolTip_ = toolTips; }
    void setColumnCount(int columnCount) { columnCount_ = columnCount; }

private:
    friend class TreeItem;

    TreeItem* root_ = nullptr;
    QStringList header_;
    QStringList headerToolTip_;
    int columnCount_ = 1;
};

} // namespace QtExtras

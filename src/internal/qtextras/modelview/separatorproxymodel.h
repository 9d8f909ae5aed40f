/*
 * Maps a flat source list to a longer flat list in which the separator rows have no source
 * counterpart. One table, rows_, has an entry for each proxy row and answers row counts, data and
 * both mapping directions, so these agree as long as the table changes only inside a model reset.
 * It is refilled by rebuild(), which runs when the key function or the source is set and after the
 * connected source signals. Without a source or a key function the table stays empty and the proxy
 * has no rows.
 */
#pragma once

#include <QAbstractProxyModel>
#include <QMetaObject>
#include <QVector>

#include <functional>
#include <utility>

namespace QtExtras {

// A flat proxy that puts a separator row between two neighbouring source rows whose keys differ,
// never before the first row or after the last. The source is flat (rows under its root only).
// Every change of the source rebuilds the whole row table inside a model reset: the lists it
// serves are short, and a reset keeps the views from ever seeing a stale separator.
template<typename Key> class SeparatorProxyModel : public QAbstractProxyModel
{
public:
    using KeyFunction = std::function<Key(const QModelIndex&)>;

    // 262 is the separator role the program's list models share.
    explicit SeparatorProxyModel(QObject* parent = nullptr, int separatorRole = Qt::UserRole + 6)
        : QAbstractProxyModel(parent)
        , separatorRole_(separatorRole)
    {
    }

    // May be called before or after setSourceModel(): both refill the table, and rows appear once
    // a source and a key function are present.
    void setKeyFunction(KeyFunction keyFunction)
    {
        beginResetModel();
        keyFunction_ = std::move(keyFunction);
        rebuild();
        endResetModel();
    }

    int separatorRole() const { return separatorRole_; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        if (parent.isValid() || row < 0 || row >= rows_.size() || column < 0
            || column >= columnCount())
            return {};
        return createIndex(row, column);
    }

    QModelIndex parent(const QModelIndex& /*child*/) const override { return {}; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : rows_.size();
    }

    int columnCount(const QModelIndex& parent = {}) const override
    {
        if (parent.isValid() || !sourceModel())
            return 0;
        return sourceModel()->columnCount();
    }

    bool hasChildren(const QModelIndex& parent = {}) const override
    {
        return !parent.isValid() && !rows_.isEmpty();
    }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid() || index.row() >= rows_.size())
            return {};
        // Answered from the table before any mapping, because a separator has no source index to
        // ask. For every other role a separator yields an empty value.
        if (role == separatorRole_)
            return rows_.at(index.row()).isSeparator != 0;
        const QModelIndex source = mapToSource(index);
        return source.isValid() ? source.data(role) : QVariant();
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names = QAbstractProxyModel::roleNames();
        names.insert(separatorRole_, QByteArrayLiteral("isSeparator"));
        return names;
    }

    void setSourceModel(QAbstractItemModel* source) override
    {
        beginResetModel();
        // Only the connections made here are cut, so that a replaced source can no longer trigger
        // a rebuild while the base class keeps its own connections.
        for (const QMetaObject::Connection& connection : std::as_const(connections_))
            QObject::disconnect(connection);
        connections_.clear();
        QAbstractProxyModel::setSourceModel(source);
        if (source) {
            const auto onChange = [this] {
                beginResetModel();
                rebuild();
                endResetModel();
            };
            connections_ = {
                connect(source, &QAbstractItemModel::modelReset, this, onChange),
                connect(source, &QAbstractItemModel::rowsInserted, this, onChange),
                connect(source, &QAbstractItemModel::rowsRemoved, this, onChange),
                connect(source, &QAbstractItemModel::dataChanged, this, onChange),
                connect(source, &QAbstractItemModel::layoutChanged, this, onChange),
            };
        }
        // Must follow the base call above, since rebuild() reads the source through sourceModel().
        rebuild();
        endResetModel();
    }

    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override
    {
        if (!proxyIndex.isValid() || !sourceModel() || proxyIndex.row() >= rows_.size())
            return {};
        const Row& row = rows_.at(proxyIndex.row());
        if (row.isSeparator)
            return {};
        return sourceModel()->index(row.sourceRow, proxyIndex.column());
    }

    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override
    {
        if (!sourceIndex.isValid())
            return {};
        // Separators shift the rows below them, so the proxy row has to be searched for. With keys
        // A, A, B the table is 0, 1, separator, 2, and source row 2 is found at proxy row 3.
        for (int i = 0; i < rows_.size(); ++i) {
            const Row& row = rows_.at(i);
            if (!row.isSeparator && row.sourceRow == sourceIndex.row())
                return index(i, sourceIndex.column());
        }
        return {};
    }

protected:
    struct Row
    {
        qint32 isSeparator;
        // Row in the source, or -1 for a separator.
        qint32 sourceRow;
        // For a separator, the key of the source row that follows it.
        Key key;
    };

    void rebuild()
    {
        rows_.clear();
        const QAbstractItemModel* source = sourceModel();
        if (!source || !keyFunction_)
            return;
        const int count = source->rowCount();
        // Upper bound: n rows with all neighbours different need n - 1 separators, 2n - 1 entries
        // in total.
        rows_.reserve(count * 2);
        for (int i = 0; i < count; ++i) {
            Key key = keyFunction_(source->index(i, 0));
            // Each pass ends by appending a source row, so the last entry here is the previous
            // source row and not a separator. The separator takes a copy of the key because the
            // line below moves it away.
            if (i > 0 && !(key == rows_.constLast().key))
                rows_.append(Row { 1, -1, key });
            rows_.append(Row { 0, i, std::move(key) });
        }
    }

private:
    QVector<Row> rows_;
    KeyFunction keyFunction_;
    int separatorRole_;
    QVector<QMetaObject::Connection> connections_;
};

} // namespace QtExtras

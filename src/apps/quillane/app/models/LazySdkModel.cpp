/*
 * Presents a flat source model with one more row after its last, computed on demand and never
 * stored. Row counts, data and index mapping all rest on sourceRows(), so they follow the source's
 * current size. The slots pass on the source's changes with the extra row counted in, and without
 * a source the model is empty.
 */
#include "LazySdkModel.h"

namespace App::Models {

LazySdkModel::LazySdkModel(QObject* parent)
    : QAbstractProxyModel(parent)
{
}

int LazySdkModel::sourceRows() const
{
    return sourceModel() ? sourceModel()->rowCount() : 0;
}

QModelIndex LazySdkModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || !sourceModel() || row < 0 || row >= rowCount() || column < 0
        || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex LazySdkModel::parent(const QModelIndex& /*child*/) const
{
    return {};
}

int LazySdkModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !sourceModel())
        return 0;
    const int n = sourceRows();
    // Three source rows give four here, 0 to 3, with row 3 the extra one.
    return n > 0 ? n + 1 : 0;
}

int LazySdkModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !sourceModel())
        return 0;
    return sourceModel()->columnCount();
}

bool LazySdkModel::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && rowCount() > 0;
}

QVariant LazySdkModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Answered before mapping, because the extra row has no source index to ask.
    if (role == MoreRole)
        return index.row() >= sourceRows();
    const QModelIndex source = mapToSource(index);
    return source.isValid() ? source.data(role) : QVariant();
}

QHash<int, QByteArray> LazySdkModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractProxyModel::roleNames();
    names.insert(MoreRole, QByteArrayLiteral("isMore"));
    return names;
}

void LazySdkModel::setSourceModel(QAbstractItemModel* source)
{
    beginResetModel();
    // Dropped before the swap, so that the previous source no longer reaches the slots.
    for (const QMetaObject::Connection& connection : std::as_const(connections_))
        disconnect(connection);
    connections_.clear();
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        connections_ = {
            connect(source, &QAbstractItemModel::dataChanged, this,
                    &LazySdkModel::on_source_data_changed),
            connect(source, &QAbstractItemModel::rowsInserted, this,
                    &LazySdkModel::on_source_rows_inserted),
            connect(source, &QAbstractItemModel::rowsRemoved, this,
                    &LazySdkModel::on_source_rows_removed),
            connect(source, &QAbstractItemModel::modelReset, this,
                    &LazySdkModel::on_source_model_reset),
        };
    }
    endResetModel();
}

QModelIndex LazySdkModel::mapToSource(const QModelIndex& proxyIndex) const
{
    // The extra row maps to an invalid index, which makes data() return an empty QVariant for
    // roles other than MoreRole.
    if (!proxyIndex.isValid() || !sourceModel() || proxyIndex.row() >= sourceRows())
        return {};
    return sourceModel()->index(proxyIndex.row(), proxyIndex.column());
}

QModelIndex LazySdkModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid())
        return {};
    return index(sourceIndex.row(), sourceIndex.column());
}

void LazySdkModel::on_source_data_changed(const QModelIndex& topLeft,
                                          const QModelIndex& bottomRight)
{
    // An empty role list tells views that any role may have changed.
    emit dataChanged(mapFromSource(topLeft), mapFromSource(bottomRight), {});
}

void LazySdkModel::on_source_rows_inserted(const QModelIndex& parent, int first, int last)
{
    // The extra row comes with the first source rows, so that a view never counts a row it was
    // not told about.
    const bool wasEmpty = sourceRows() == last - first + 1;
    // Three rows put into an empty source give first 0 and last 2; sourceRows() is already 3, so 0
    // to 3 is announced.
    beginInsertRows(mapFromSource(parent), first, wasEmpty ? last + 1 : last);
    endInsertRows();
}

void LazySdkModel::on_source_rows_removed(const QModelIndex& parent, int first, int last)
{
    // ... and goes with the last ones.
    const bool nowEmpty = sourceRows() == 0;
    // Removing all of three rows announces 0 to 3, as rowCount() goes from 4 to 0; while a source
    // row remains, the extra one stays.
    beginRemoveRows(mapFromSource(parent), first, nowEmpty ? last + 1 : last);
    endRemoveRows();
}

void LazySdkModel::on_source_model_reset()
{
    beginResetModel();
    endResetModel();
    emit modelReseted();
}

} // namespace App::Models

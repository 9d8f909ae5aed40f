#pragma once

#include <QAbstractProxyModel>
#include <QMetaObject>
#include <QVector>

namespace App::Models {

// Its source's rows plus one trailing row ("isMore") that the template dialogs show as "More",
// a spinner or nothing; an empty source gets no extra row. Changes are announced once the source
// made them.
class LazySdkModel : public QAbstractProxyModel
{
    Q_OBJECT

public:
    enum Roles { MoreRole = Qt::UserRole + 10 };
    Q_ENUM(Roles)

    explicit LazySdkModel(QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    void setSourceModel(QAbstractItemModel* source) override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;

signals:
    // After a reset of the source, not after a new source was set.
    void modelReseted();

private slots:
    void on_source_data_changed(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void on_source_rows_inserted(const QModelIndex& parent, int first, int last);
    void on_source_rows_removed(const QModelIndex& parent, int first, int last);
    void on_source_model_reset();

private:
    int sourceRows() const;

    QVector<QMetaObject::Connection> connections_;
};

} // namespace App::Models

#pragma once

#include <QHash>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QSortFilterProxyModel>

namespace QtExtras {

// Keeps the rows whose display text contains the filter (ignoring case) and orders them by where
// the match starts, so that the best matches come first. The match positions are computed when
// the filter changes, not when the source changes.
class SearchProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)

public:
    explicit SearchProxyModel(QObject* parent = nullptr);

    QString filter() const { return filter_; }
    void setFilter(const QString& filter);

    Q_INVOKABLE QString getSourceDataByProxyRow(int proxy_row) const;
    Q_INVOKABLE int getSourceRowByProxyRow(int proxy_row) const;
    // x: start of the match in the row's text, y: its end; (-1, -1) when unknown.
    Q_INVOKABLE QPoint getMatch(int row) const;

signals:
    void filterChanged();

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
    bool lessThan(const QModelIndex& source_left, const QModelIndex& source_right) const override;

private:
    void rebuildMatches();
    QModelIndex sourceIndexOfProxyRow(int proxy_row) const;

    QString filter_;
    QHash<QPersistentModelIndex, int> matches_;
};

} // namespace QtExtras

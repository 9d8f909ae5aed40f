#pragma once

#include <QSortFilterProxyModel>

namespace App {

// Newest version first, by the "version" role (App::VersionRole). Rows whose versions cannot be
// compared keep no particular order.
class VersionSortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit VersionSortModel(QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// The same for template versions ("2.16.0.0_3").
class TemplateVersionSortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TemplateVersionSortModel(QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

} // namespace App

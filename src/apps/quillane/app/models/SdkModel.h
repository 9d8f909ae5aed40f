#pragma once

#include "appenums.h"
#include "package/records.h"
#include "qtextras/modelview/treemodel.h"

#include <QSortFilterProxyModel>

namespace App::Models {

// One SDK choice of a template dialog: the record and whether it is installed. Read-only.
class SdkItem : public QtExtras::TreeItem
{
public:
    SdkItem(const Pk::Sdk& sdk, bool installed);

    QVariant data(int column, int role) const override;

private:
    Pk::Sdk sdk_;
    bool installed_;
};

// The SDK choices of a template dialog, in the order the template presenter added them. It only
// grows: to show another list the presenter hands the dialog another model.
class SdkModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        NameRole = App::UserRole + 1,
        InstalledRole,
    };
    Q_ENUM(Roles)

    explicit SdkModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    void addSdk(const Pk::Sdk& sdk, bool installed);
};

// Shown top to bottom: installed SDKs, then the rest; within each, editions from the largest enum
// value down, newest version first, equal versions by type in enum order. Stable.
class SdkSortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SdkSortModel(QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

} // namespace App::Models

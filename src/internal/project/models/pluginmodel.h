#pragma once

// The plugin checklist of the project and template dialogs: one row per plugin the SDK metadata
// lists for an SDK, checkable, sorted by section and name through the proxy.

#include "project/core/enums.h"
#include "project/sdkmeta.h"
#include "qtextras/modelview/treemodel.h"

#include <QSortFilterProxyModel>
#include <QStringList>

namespace Pr {

struct Sdk;

namespace Models {

class PluginModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        InfoRole,
        SectionNameRole,
        SectionOrderRole, // read by the sort proxy only
        CheckedRole,
        RequiredPluginsRole,
    };
    Q_ENUM(Roles)

    class Item : public QtExtras::TreeItem
    {
    public:
        Item(const SdkMeta::PluginInfo& plugin, bool checked);

        QVariant data(int column, int role) const override;
        bool setData(int column, const QVariant& value, int role) override;

        const SdkMeta::PluginInfo& plugin() const { return plugin_; }
        bool isChecked() const { return checked_; }

    private:
        SdkMeta::PluginInfo plugin_;
        bool checked_ = false;
    };

    // Every plugin of the version for the edition; names are matched exactly, nothing is filtered.
    PluginModel(ushort internalVersion, Edition edition, const QStringList& checked);

    // The plugins of an installed SDK that it ships a library of; vendor words are taken off the
    // selected names. The template does not change the list. The caller owns the model.
    static PluginModel* create(const Sdk& sdk, AppTemplate appTemplate,
                               const QStringList& selected);

    QHash<int, QByteArray> roleNames() const override;

private:
    explicit PluginModel(QtExtras::TreeItem* root);
};

class PluginSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

} // namespace Models

} // namespace Pr

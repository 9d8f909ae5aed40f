/*
 * Builds the checklist rows from the SDK metadata and orders them. Both ways of making a
 * PluginModel gather a plugin list and pass it through makeRoot, which sets the starting check
 * marks by name. After that each Item holds its own copy of the plugin and its check state, read
 * and written by role. PluginSortProxyModel compares rows through those same roles, so it needs no
 * access to the items.
 */
#include "project/models/pluginmodel.h"

#include "base/softassert.h"
#include "project/core/types.h"
#include "project/rules.h"

namespace Pr::Models {

namespace {

QtExtras::TreeItem* makeRoot(const QVector<SdkMeta::PluginInfo>& plugins,
                             const QStringList& checked)
{
    auto* root = new QtExtras::TreeItem;
    for (const SdkMeta::PluginInfo& plugin : plugins)
        root->appendChild(new PluginModel::Item(plugin, checked.contains(plugin.name)));
    return root;
}

} // namespace

PluginModel::Item::Item(const SdkMeta::PluginInfo& plugin, bool checked)
    : plugin_(plugin)
    , checked_(checked)
{
}

QVariant PluginModel::Item::data(int /*column*/, int role) const
{
    switch (role) {
    case IdRole:
        return plugin_.name;
    case InfoRole:
        return plugin_.link;
    case SectionNameRole:
        return plugin_.sectionName;
    case SectionOrderRole:
        return plugin_.section;
    case CheckedRole:
        return checked_;
    case RequiredPluginsRole:
        return plugin_.requiredPlugins;
    default:
        return {};
    }
}

bool PluginModel::Item::setData(int /*column*/, const QVariant& data, int role)
{
    SOFT_ASSERT(role == PluginModel::CheckedRole, return false);
    // This tests the type, not the content: a string converts too, and "false", "0" or an empty
    // one unchecks the row while other text checks it.
    SOFT_ASSERT(data.canConvert<bool>(), return false);
    checked_ = data.toBool();
    return true;
}

PluginModel::PluginModel(ushort internalVersion, Edition edition, const QStringList& checked)
    : PluginModel(makeRoot(SdkMeta::plugins(internalVersion, edition), checked))
{
}

PluginModel::PluginModel(QtExtras::TreeItem* root)
    : QtExtras::TreeModel(root, nullptr)
{
}

PluginModel* PluginModel::create(const Sdk& sdk, AppTemplate /*appTemplate*/,
                                 const QStringList& selected)
{
    // makeRoot matches names exactly, so a prefix left on a selected name would leave its row
    // unchecked.
    QStringList stripped = selected;
    for (QString& name : stripped)
        stripVendorPrefix(name);
    QVector<SdkMeta::PluginInfo> available;
    for (const SdkMeta::PluginInfo& plugin : SdkMeta::pluginsFor(sdk)) {
        if (isPluginAvailable(plugin.name, sdk, Precision::Float))
            available.append(plugin);
    }
    return new PluginModel(makeRoot(available, stripped));
}

QHash<int, QByteArray> PluginModel::roleNames() const
{
    // SectionOrderRole gets no name here, so QML cannot read it by name; the proxy asks for it by
    // number.
    return {
        { IdRole, "id" },
        { InfoRole, "info" },
        { SectionNameRole, "sectionName" },
        { CheckedRole, "checked" },
        { RequiredPluginsRole, "requiredPlugins" },
    };
}

bool PluginSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int leftOrder = left.data(PluginModel::SectionOrderRole).toInt();
    const int rightOrder = right.data(PluginModel::SectionOrderRole).toInt();
    if (leftOrder != rightOrder)
        return leftOrder < rightOrder;
    // Names within a section compare by character code, so "Zeta" comes before "alpha".
    return left.data(PluginModel::IdRole)
               .toString()
               .compare(right.data(PluginModel::IdRole).toString(), Qt::CaseSensitive)
        < 0;
}

} // namespace Pr::Models

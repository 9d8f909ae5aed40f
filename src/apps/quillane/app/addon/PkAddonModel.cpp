/*
 * Fills the card model for add-ons, with one detailed item per add-on appended under the root, and
 * sets up a sort proxy over its installed and title roles. Sizes arrive later and are written by
 * id.
 */
#include "PkAddonModel.h"

namespace App::Private {

namespace {

using Item = DetailedCardItem<PkAddonModel, Pk::Addon, PkAddonModel::AddonRole>;

} // namespace

PkAddonModel::PkAddonModel(QObject* parent)
    : CardModel(InstalledRole, BlockedRole, parent)
{
    qRegisterMetaType<Pk::Addon>("Pk::Addon");
}

QHash<int, QByteArray> PkAddonModel::roleNames() const
{
    return detailedCardRoleNames<PkAddonModel>(QByteArrayLiteral("addon"), AddonRole);
}

void PkAddonModel::addAddon(const Pk::Addon& addon, bool installed)
{
    // The tree owns the item from here on, so nothing else deletes it.
    root()->appendChild(new Item(addon, installed));
}

void PkAddonModel::setUncompressedSize(const QByteArray& id, qulonglong size)
{
    write(id, QVariant::fromValue<quint64>(size), UncompressedSizeRole);
}

AddonSortModel::AddonSortModel(QObject* parent)
    : CardSortModel(PkAddonModel::InstalledRole, PkAddonModel::TitleRole, parent)
{
}

} // namespace App::Private

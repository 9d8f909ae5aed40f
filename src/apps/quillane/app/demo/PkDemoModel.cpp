/*
 * Builds the demo cards from the shared CardItem and hands the role numbers of the flags and the
 * title to the base classes, which do the lookup, the writes and the sorting.
 */
#include "PkDemoModel.h"

namespace App::Private {

namespace {

using Item = CardItem<PkDemoModel, Pk::Demo, PkDemoModel::DemoRole>;

} // namespace

PkDemoModel::PkDemoModel(QObject* parent)
    : CardModel(InstalledRole, BlockedRole, parent)
{
    // Queued signals can carry a Pk::Demo only once its type is registered under this name.
    qRegisterMetaType<Pk::Demo>("Pk::Demo");
}

QHash<int, QByteArray> PkDemoModel::roleNames() const
{
    return cardRoleNames<PkDemoModel>(QByteArrayLiteral("demo"), DemoRole);
}

void PkDemoModel::addDemo(const Pk::Demo& demo, bool installed)
{
    root()->appendChild(new Item(demo, installed));
}

DemoSortModel::DemoSortModel(QObject* parent)
    : CardSortModel(PkDemoModel::InstalledRole, PkDemoModel::TitleRole, parent)
{
}

} // namespace App::Private

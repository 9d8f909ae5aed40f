/*
 * Adapts the shared catalogue code to add-ons: fetches and answers pass straight through to
 * catalogue_, while the card list, the model call that appends a card and the error title are
 * supplied here.
 */
#include "AddonPresenter.h"

#include "PkAddonModel.h"
#include "app/models/installedform.h"
#include "notify/inotifyservice.h"

namespace App {

namespace Private {

QVector<Pk::Addon> addonCards(const QVector<Pk::Addon>& catalogue,
                              const QVector<QPair<QString, Pk::Addon>>& installed)
{
    return catalogueCards(catalogue, installed);
}

void CatalogueParts<Pk::AddonKind>::addCard(Model& model, const Pk::Addon& addon, bool installed)
{
    model.addAddon(addon, installed);
}

} // namespace Private

AddonPresenter::FetchFuture AddonPresenter::fetchAddons()
{
    return catalogue_.fetch();
}

void AddonPresenter::onAddonsResponseReceived(Pk::Result<QVector<Pk::Addon>> re)
{
    catalogue_.take(re);
}

QString AddonPresenter::installErrorTitle() const
{
    return tr("Addon install error");
}

} // namespace App

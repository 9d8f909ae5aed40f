#include "AddonPresenter.h"

#include "PkAddonModel.h"
#include "app/models/installedform.h"
#include "notify/inotifyservice.h"
#include "package/packageservice.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "package/task.h"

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

AddonPresenter::AddonPresenter(Pk::AddonService* service, Pk::AddonRegistry* registry,
                               Utils::INotifyService* notifier, QObject* parent)
    : CataloguePresenter(parent)
    , catalogue_(this, service, registry, notifier, Private::signalsOf(this))
{
    serve(catalogue_);
}

AddonPresenter::~AddonPresenter() = default;

void AddonPresenter::setProvider(Pk::AddonProvider* provider)
{
    catalogue_.setProvider(provider);
}

AddonPresenter::FetchFuture AddonPresenter::fetchAddons()
{
    return catalogue_.fetch();
}

void AddonPresenter::onAddonsResponseReceived(Pk::Result<QVector<Pk::Addon>> re)
{
    catalogue_.take(re);
}

void AddonPresenter::openFolderById(const QVariant& addon_id)
{
    catalogue_.open(addon_id.toByteArray());
}

QString AddonPresenter::installErrorTitle() const
{
    return tr("Addon install error");
}

} // namespace App

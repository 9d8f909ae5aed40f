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
    : QObject(parent)
    , catalogue_(this, service, registry, notifier, Private::signalsOf(this))
{
}

AddonPresenter::~AddonPresenter() = default;

QAbstractItemModel* AddonPresenter::packageModel() const
{
    return &catalogue_.model();
}

void AddonPresenter::setProvider(Pk::AddonProvider* provider)
{
    catalogue_.setProvider(provider);
}

AddonPresenter::FetchFuture AddonPresenter::fetchAddons()
{
    return catalogue_.fetch();
}

void AddonPresenter::reset()
{
    catalogue_.reset();
}

void AddonPresenter::onAddonsResponseReceived(Pk::Result<QVector<Pk::Addon>> re)
{
    catalogue_.take(re);
}

void AddonPresenter::install(const QVariant& addon_id)
{
    catalogue_.install(addon_id.toByteArray(), tr("Addon install error"));
}

void AddonPresenter::uninstall(const QVariant& addon_id)
{
    catalogue_.uninstall(addon_id.toByteArray());
}

void AddonPresenter::openFolderById(const QVariant& addon_id)
{
    catalogue_.open(addon_id.toByteArray());
}

bool AddonPresenter::isInstalled(const QVariant& addon_id) const
{
    return catalogue_.isInstalled(addon_id.toByteArray());
}

bool AddonPresenter::isBlocked(const QVariant& addon_id) const
{
    return catalogue_.isBlocked(addon_id.toByteArray());
}

} // namespace App

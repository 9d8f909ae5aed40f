#include "AddonPresenter.h"

#include "PkAddonModel.h"
#include "app/models/installedform.h"
#include "notify/inotifyservice.h"
#include "package/packageservice.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "package/task.h"
#include "utils/utils.h"

#include <algorithm>

namespace App {

namespace Private {

QVector<Pk::Addon> addonCards(const QVector<Pk::Addon>& catalogue,
                              const QVector<QPair<QString, Pk::Addon>>& installed)
{
    QVector<Pk::Addon> all = catalogue;
    for (const auto& [folder, addon] : installed)
        all.append(installedForm(addon, folder));
    std::stable_sort(all.begin(), all.end(),
                     [](const Pk::Addon& a, const Pk::Addon& b) { return a.id < b.id; });
    QVector<Pk::Addon> cards;
    for (const Pk::Addon& addon : qAsConst(all)) {
        if (cards.isEmpty() || cards.constLast().id != addon.id)
            cards.append(addon);
    }
    return cards;
}

} // namespace Private

AddonPresenter::AddonPresenter(Pk::AddonService* service, Pk::AddonRegistry* registry,
                               Utils::INotifyService* notifier, QObject* parent)
    : QObject(parent)
    , service_(service)
    , registry_(registry)
    , notifier_(notifier)
    , model_(std::make_unique<Private::PkAddonModel>())
{
    connect(service_, &Pk::PackageService::installed, this, &AddonPresenter::onPackageInstalled);
    connect(service_, &Pk::PackageService::uninstalled, this,
            &AddonPresenter::onPackageUninstalled);
    connect(service_, &Pk::PackageService::enqueued, this, &AddonPresenter::onServiceTaskEnqueued);
    connect(service_, &Pk::PackageService::dequeued, this, &AddonPresenter::onServiceTaskDequeued);
    connect(registry_, &Pk::Private::RegistrySignals::added, this, &AddonPresenter::onPackageAdded);
    connect(registry_, &Pk::Private::RegistrySignals::removed, this,
            &AddonPresenter::onPackageRemoved);
}

AddonPresenter::~AddonPresenter() = default;

QAbstractItemModel* AddonPresenter::packageModel() const
{
    return model_.get();
}

void AddonPresenter::setProvider(Pk::AddonProvider* provider)
{
    provider_.reset(provider);
    service_->restoreQueue();
}

AddonPresenter::FetchFuture AddonPresenter::fetchAddons()
{
    auto result = std::make_shared<Base::Future<Pk::Result<void>>>();
    if (!provider_) {
        Base::Promise<Pk::Result<void>>(result).setValue(
            tl::make_unexpected(Pk::Error::RemoteError));
        return result;
    }
    auto answer = provider_->fetch();
    answer->then(this, &AddonPresenter::onAddonsResponseReceived);
    answer->then(this,
                 [promise = Base::Promise<Pk::Result<void>>(result)](
                     const Pk::Result<QVector<Pk::Addon>>& re) mutable {
                     if (re)
                         promise.setValue({});
                     else
                         promise.setValue(tl::make_unexpected(re.error()));
                 });
    return result;
}

void AddonPresenter::reset()
{
    service_->saveQueue();
    catalogue_.clear();
    model_->clear();
    provider_.reset();
}

void AddonPresenter::onAddonsResponseReceived(Pk::Result<QVector<Pk::Addon>> re)
{
    catalogue_ = re ? *re : QVector<Pk::Addon>();
    QVector<QPair<QString, Pk::Addon>> installed;
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        refreshCardImage(it.key());
        installed.append({ it->path, it->package });
    }
    model_->clear();
    for (const Pk::Addon& addon : Private::addonCards(catalogue_, installed)) {
        model_->addAddon(addon, registry_->contains(addon.id));
        // A download restored before this answer, or running through a change of mirror, keeps
        // its card blocked.
        if (service_->isQueued(addon.id))
            model_->setBlocked(addon.id, true);
    }
}

void AddonPresenter::onPackageAdded(QByteArray id)
{
    model_->setInstalled(id, true);
    refreshCardImage(id);
    emit installed(id);
}

void AddonPresenter::onPackageRemoved(QByteArray id)
{
    if (const Pk::Addon* addon = catalogueRecord(id)) {
        model_->setUncompressedSize(id, addon->uncompressedSize);
        model_->setInstalled(id, false);
    } else {
        model_->removeById(id);
    }
    emit uninstalled(id);
}

void AddonPresenter::onPackageInstalled(QByteArray, QString path)
{
    registry_->add(path);
}

void AddonPresenter::onPackageUninstalled(QByteArray, QString path)
{
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        if (it->path == path) {
            registry_->remove(it.key());
            return;
        }
    }
}

void AddonPresenter::onServiceTaskEnqueued(const Pk::Task* task)
{
    model_->setBlocked(task->id(), true);
    emit blocked(task->id());
}

void AddonPresenter::onServiceTaskDequeued(const Pk::Task* task)
{
    model_->setBlocked(task->id(), false);
    emit unblocked(task->id());
}

void AddonPresenter::install(const QVariant& addon_id)
{
    // An add-on the catalogue does not list (an installed one, since removed) has nothing to
    // download.
    const Pk::Addon* addon = catalogueRecord(addon_id.toByteArray());
    if (!addon)
        return;
    const Pk::Result<void> result = service_->install(*addon);
    if (!result) {
        notifier_->showWarning(
            tr("Addon install error"),
            Pk::installErrorText(result.error(),
                                 Pk::requiredDiskSpace(addon->size + addon->uncompressedSize)));
    }
}

void AddonPresenter::uninstall(const QVariant& addon_id)
{
    const QByteArray id = addon_id.toByteArray();
    if (!registry_->contains(id))
        return;
    const Pk::AddonRegistry::Entry entry = registry_->find(id);
    service_->uninstall(entry.package, entry.path);
}

void AddonPresenter::openFolderById(const QVariant& addon_id)
{
    const QByteArray id = addon_id.toByteArray();
    if (!registry_->contains(id))
        return;
    Utils::openUrl(registry_->find(id).path);
}

bool AddonPresenter::isInstalled(const QVariant& addon_id) const
{
    return registry_->contains(addon_id.toByteArray());
}

bool AddonPresenter::isBlocked(const QVariant& addon_id) const
{
    return service_->isQueued(addon_id.toByteArray());
}

const Pk::Addon* AddonPresenter::catalogueRecord(const QByteArray& id) const
{
    const auto it = std::find_if(catalogue_.cbegin(), catalogue_.cend(),
                                 [&id](const Pk::Addon& addon) { return addon.id == id; });
    return it == catalogue_.cend() ? nullptr : &*it;
}

void AddonPresenter::refreshCardImage(const QByteArray& id)
{
    const Pk::Addon* addon = catalogueRecord(id);
    if (!addon || !registry_->contains(id))
        return;
    const Pk::AddonRegistry::Entry entry = registry_->find(id);
    Private::refreshInstalledCardImage(*service_, addon->cardImage, entry.path,
                                       entry.package.cardImage);
}

} // namespace App

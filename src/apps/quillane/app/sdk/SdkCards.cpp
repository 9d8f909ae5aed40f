/*
 * Keeps the SDK cards in step with the service's task queue. onEnqueued() adds a card or ties an
 * existing one to the task, and onDequeued() undoes the blocking and removes the card of a
 * download that did not finish. The target of an upgrade gets no card of its own: SdkUpgrades
 * names the installed SDK whose card shows its progress. refreshUpgradable() works apart from the
 * queue, comparing the registry with the catalogue.
 */
#include "SdkCards.h"

#include "PkSdkModel.h"
#include "SdkCatalogue.h"
#include "SdkPresenter.h"
#include "SdkUpgrades.h"
#include "package/registry.h"
#include "package/services.h"
#include "sdkorder.h"

namespace App {

SdkCards::SdkCards(Private::PkSdkModel* model, const SdkCatalogue* catalogue, SdkUpgrades* upgrades,
                   Pk::SdkService* service, Pk::SdkRegistry* registry)
    : model_(model)
    , catalogue_(catalogue)
    , upgrades_(upgrades)
    , service_(service)
    , registry_(registry)
{
}

void SdkCards::addForRestoredTasks()
{
    for (const Pk::Task* task : service_->queue()) {
        if (task->type() != Pk::Task::Download && task->type() != Pk::Task::Unzip)
            continue;
        const QByteArray id = task->id();
        const Pk::Sdk sdk = catalogue_->find(id);
        // Upgrade links must be restored before this runs, or an upgrade's target would get a card
        // beside the installed one.
        if (sdk.id.isEmpty() || registry_->contains(id) || model_->indexOf(id) >= 0
            || upgrades_->isTarget(id))
            continue;
        model_->addInstallItem(sdk, task);
    }
}

void SdkCards::refreshUpgradable()
{
    // The loop below only raises marks, so old ones have to go first.
    model_->clearUpgradable();
    QVector<Pk::Sdk> installed;
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        if (!Pk::isEditorSdk(it->package))
            installed.append(it->package);
    }
    const QHash<QByteArray, QByteArray> newestInstalled = Private::latestSdkIdsByEdition(installed);
    const QHash<QByteArray, QByteArray> newestOffered
        = Private::latestSdkIdsByEdition(catalogue_->records());
    for (auto it = newestInstalled.cbegin(); it != newestInstalled.cend(); ++it) {
        const auto offered = newestOffered.constFind(it.key());
        if (offered == newestOffered.cend())
            continue;
        // Only the newest installed version of an edition counts: with 2.17 and 2.19 installed and
        // 2.19 offered, nothing is marked.
        if (Private::isOlderSdkVersion(registry_->find(it.value()).package.version,
                                       catalogue_->find(*offered).version))
            model_->markUpgradable(it.key());
    }
}

void SdkCards::onEnqueued(const Pk::Task* task)
{
    const QByteArray id = task->id();
    // An id in neither the catalogue nor the registry belongs to no SDK card.
    if (catalogue_->find(id).id.isEmpty() && !registry_->contains(id))
        return;
    // Comes before block(), so the target's task only moves the progress of the source card.
    if (upgrades_->isTarget(id)) {
        model_->setTask(upgrades_->sourceOf(id), task);
        return;
    }
    model_->block(id);
    switch (task->type()) {
    case Pk::Task::Download:
        model_->addInstallItem(catalogue_->find(id), task);
        break;
    case Pk::Task::Unzip:
        // The extraction carries on with the card the download made.
        model_->setTask(id, task);
        break;
    case Pk::Task::Upgrade: {
        const QByteArray target = Pk::upgradeTargetId(*task);
        // The target's own task must already be queued. Its separate card is removed, and the
        // installed card follows that task instead.
        for (const Pk::Task* queued : service_->queue()) {
            if (queued->id() != target)
                continue;
            upgrades_->link(target, id);
            model_->removeSdk(target);
            model_->setTask(id, queued);
            break;
        }
        break;
    }
    case Pk::Task::Uninstall:
        break;
    }
}

void SdkCards::onDequeued(const Pk::Task* task)
{
    const QByteArray id = task->id();
    // Done before the state is looked at, so the card is freed after success and failure alike.
    model_->unblock(id);
    if (task->state() == Pk::Task::Finished)
        return;
    switch (task->type()) {
    case Pk::Task::Uninstall:
        upgrades_->dropRemoval(id);
        break;
    case Pk::Task::Download:
    case Pk::Task::Unzip:
        // Finds no row when the id is an upgrade's target, whose card was never added or already
        // removed; abandon() then deals with the upgrade.
        model_->removeSdk(id);
        upgrades_->abandon(id);
        break;
    case Pk::Task::Upgrade:
        break;
    }
}

} // namespace App

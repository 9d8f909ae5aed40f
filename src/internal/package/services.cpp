/*
 * Turns the records of SDKs, samples packs and templates into installs, and ties a waiting upgrade
 * to the install of its target SDK. upgrade() starts the install first and then queues an upgrade
 * task; the target's id links the two. If the install leaves the queue unfinished, onDequeued()
 * drops the upgrade; once the SDK is installed, onInstalled() drops it and emits `upgraded`.
 */
#include "package/services.h"

#include "package/logging.h"
#include "package/private/tasks.h"

namespace Pk {

SdkService::SdkService(Fs::IFileSystem* fs, Cf::IConfigFile* config, Rest::IRestService* rest,
                       QObject* parent)
    : KindService(fs, config, rest, parent)
{
    // Direct, so the slot reads the task inside the emit, before the emitter goes on and may free
    // it.
    connect(this, &PackageService::dequeued, this, &SdkService::onDequeued, Qt::DirectConnection);
    // Runs after the extraction's task has left the queue: `upgraded` comes one turn later.
    connect(this, &PackageService::installed, this, &SdkService::onInstalled, Qt::QueuedConnection);
}

Result<void> SamplesPackService::install(const SamplesPack& pack, const QString& root)
{
    return installRecord(pack, SamplesPackKind::displayName(pack), root);
}

Result<void> TemplateService::install(const TemplateVersion& version, const QString& title,
                                      const QString& root)
{
    return installRecord(version, title, root);
}

// ---- SDKs -------------------------------------------------------------------------------------

Result<void> SdkService::install(const Sdk& sdk, const QString& root)
{
    return installRecord(sdk, SdkKind::displayName(sdk), root);
}

Result<void> SdkService::upgrade(const QByteArray& from_id, const Sdk& target)
{
    const Result<void> installing = install(target, QString());
    if (!installing)
        return installing;
    // Queued only once the install was accepted, so a refused install leaves no upgrade waiting.
    enqueue(std::make_unique<Private::UpgradeTask>(from_id, target.id, nullptr), false);
    return {};
}

Task* SdkService::findUpgradeTask(const QByteArray& target_id) const
{
    for (Task* task : queue()) {
        if (task->type() == Task::Upgrade
            && static_cast<const Private::UpgradeTask*>(task)->targetId() == target_id)
            return task;
    }
    return nullptr;
}

void SdkService::onDequeued(const Pk::Task* task)
{
    // A finished task keeps its upgrade in the queue, because onInstalled() still has to find it
    // there.
    if (task->state() == Task::Finished)
        return;
    // An upgrade never waits for itself.
    if (task->type() == Task::Upgrade)
        return;
    const Task* upgrade = findUpgradeTask(task->id());
    if (!upgrade)
        return;
    qCDebug(lcPk).noquote() << QStringLiteral(
                                   "Upgrade task dequeued due to installation abort. (from: %1, "
                                   "to: %2)")
                                   .arg(QString::fromLatin1(upgrade->id()),
                                        QString::fromLatin1(task->id()));
    dequeue(upgrade);
}

void SdkService::onInstalled(QByteArray id, QString path)
{
    Q_UNUSED(path)
    const Task* upgrade = findUpgradeTask(id);
    if (!upgrade)
        return;
    // Copied before dequeue(), after which the task is not to be touched.
    const QByteArray from = upgrade->id();
    dequeue(upgrade);
    emit upgraded(from, id);
}

} // namespace Pk

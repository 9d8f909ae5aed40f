#include "DocPresenter.h"

#include "DocModel.h"
#include "app/models/installedform.h"
#include "fs/paths.h"
#include "notify/inotifyservice.h"
#include "package/packageservice.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "package/task.h"
#include "utils/utils.h"

namespace App {

DocPresenter::DocPresenter(Pk::DocService* service, Pk::DocRegistry* registry,
                           Utils::INotifyService* notifier, QObject* parent)
    : QObject(parent)
    , service_(service)
    , registry_(registry)
    , notifier_(notifier)
    , model_(std::make_unique<Private::DocModel>())
{
    connect(service_, &Pk::PackageService::installed, this, &DocPresenter::onPackageInstalled);
    connect(service_, &Pk::PackageService::uninstalled, this, &DocPresenter::onPackageUninstalled);
    connect(service_, &Pk::PackageService::enqueued, this, &DocPresenter::onPackageEnqueued);
    connect(service_, &Pk::PackageService::dequeued, this, &DocPresenter::onPackageDequeued);
    connect(registry_, &Pk::Private::RegistrySignals::added, this, &DocPresenter::onPackageAdded);
    connect(registry_, &Pk::Private::RegistrySignals::removed, this,
            &DocPresenter::onPackageRemoved);
}

DocPresenter::~DocPresenter() = default;

QAbstractItemModel* DocPresenter::packageModel() const
{
    return model_.get();
}

void DocPresenter::setProvider(Pk::DocProvider* provider)
{
    provider_.reset(provider);
    service_->restoreQueue();
}

DocPresenter::FetchFuture DocPresenter::fetchDocs()
{
    return Private::fetchCatalogue(provider_.get(), this, &DocPresenter::onDocsResponseReceived);
}

void DocPresenter::reset()
{
    service_->saveQueue();
    catalogue_.clear();
    model_->clear();
    provider_.reset();
}

void DocPresenter::onDocsResponseReceived(Pk::Result<QVector<Pk::Doc>> docs)
{
    catalogue_ = docs ? *docs : QVector<Pk::Doc>();
    model_->clear();
    for (const Pk::Doc& doc : qAsConst(catalogue_))
        model_->addDoc(doc);
}

void DocPresenter::onPackageAdded(QByteArray id)
{
    emit installed(id);
}

void DocPresenter::onPackageRemoved(QByteArray id)
{
    emit uninstalled(id);
}

void DocPresenter::onPackageInstalled(QByteArray, QString path)
{
    registry_->add(path);
}

void DocPresenter::onPackageUninstalled(QByteArray, QString path)
{
    Private::removeEntryAt(*registry_, path);
}

void DocPresenter::onPackageEnqueued(const Pk::Task* task)
{
    emit blocked(task->id());
}

void DocPresenter::onPackageDequeued(const Pk::Task* task)
{
    emit unblocked(task->id());
}

void DocPresenter::install(const QVariant& doc_id)
{
    // The view offers catalogue ids only; any other id has nothing to download.
    const Pk::Doc* doc = Private::catalogueRecord(catalogue_, doc_id.toByteArray());
    if (!doc)
        return;
    const Pk::Result<void> result = service_->install(*doc);
    if (!result) {
        notifier_->showWarning(
            tr("Documentation install error"),
            Pk::installErrorText(result.error(),
                                 Pk::requiredDiskSpace(doc->size + doc->uncompressedSize)));
    }
}

void DocPresenter::uninstall(const QVariant& doc_id)
{
    uninstallById(doc_id.toByteArray());
}

void DocPresenter::uninstallById(const QByteArray& id)
{
    if (!registry_->contains(id))
        return;
    const Pk::DocRegistry::Entry entry = registry_->find(id);
    // Refused while a task of the id is queued; the card shows that already.
    service_->uninstall(entry.package, entry.path);
}

void DocPresenter::open(const QVariant& doc_id)
{
    const QByteArray id = doc_id.toByteArray();
    if (!registry_->contains(id))
        return;
    // The desktop picks the viewer of compiled help; a missing file is its to report.
    Utils::openUrl(Fs::join(registry_->find(id).path, QStringLiteral("CorvaneManual.chm")));
}

bool DocPresenter::isInstalled(const QVariant& doc_id) const
{
    return registry_->contains(doc_id.toByteArray());
}

bool DocPresenter::isBlocked(const QVariant& doc_id) const
{
    return service_->isQueued(doc_id.toByteArray());
}

void DocPresenter::removeAllDocsForVersion(const QString& sdk_version)
{
    const QList<QByteArray> ids = Private::entriesForSdkVersion(*registry_, sdk_version);
    for (const QByteArray& id : ids)
        uninstallById(id);
}

} // namespace App

#include "DemoPresenter.h"

#include "PkDemoModel.h"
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

namespace Private {

Pr::AppApi demoApi(const QStringList& files, Utils::OsType os)
{
    bool csproj = false;
    bool vcxproj = false;
    bool cmake = false;
    bool makefile = false;
    for (const QString& file : files) {
        csproj = csproj || Fs::hasExtension(file, u"csproj");
        vcxproj = vcxproj || Fs::hasExtension(file, u"vcxproj");
        const QString name = Fs::fileName(file);
        cmake = cmake || name == QLatin1String("CMakeLists.txt");
        makefile = makefile || name == QLatin1String("Makefile");
    }
    if (csproj)
        return Pr::AppApi::Cs_Dnc;
    if (os == Utils::Win && vcxproj)
        return Pr::AppApi::Cpp_Vs2015;
    if (cmake)
        return Pr::AppApi::Cpp_CMake;
    if (makefile)
        return Pr::AppApi::Cpp_GnuMake;
    return Pr::AppApi::CvScript;
}

} // namespace Private

DemoPresenter::DemoPresenter(Pk::DemoService* service, Pk::DemoRegistry* registry,
                             Utils::INotifyService* notifier, QObject* parent)
    : QObject(parent)
    , service_(service)
    , registry_(registry)
    , notifier_(notifier)
    , model_(std::make_unique<Private::PkDemoModel>())
{
    connect(service_, &Pk::PackageService::installed, this, &DemoPresenter::onPackageInstalled);
    connect(service_, &Pk::PackageService::uninstalled, this, &DemoPresenter::onPackageUninstalled);
    connect(service_, &Pk::PackageService::enqueued, this, &DemoPresenter::onServiceTaskEnqueued);
    connect(service_, &Pk::PackageService::dequeued, this, &DemoPresenter::onServiceTaskDequeued);
    connect(registry_, &Pk::Private::RegistrySignals::added, this, &DemoPresenter::onPackageAdded);
    connect(registry_, &Pk::Private::RegistrySignals::removed, this,
            &DemoPresenter::onPackageRemoved);
}

DemoPresenter::~DemoPresenter() = default;

QAbstractItemModel* DemoPresenter::packageModel() const
{
    return model_.get();
}

void DemoPresenter::setProvider(Pk::DemoProvider* provider)
{
    provider_.reset(provider);
    service_->restoreQueue();
}

DemoPresenter::FetchFuture DemoPresenter::fetchDemos()
{
    return Private::fetchCatalogue(provider_.get(), this, &DemoPresenter::onDemosResponseReceived);
}

void DemoPresenter::reset()
{
    service_->saveQueue();
    catalogue_.clear();
    model_->clear();
    provider_.reset();
}

void DemoPresenter::forEachDemoImage(const QString& sdk_version,
                                     const std::function<void(QUrl)>& function)
{
    for (const Pk::Demo& demo : qAsConst(catalogue_)) {
        if (matchesSdkVersion(QString::fromLatin1(demo.version), sdk_version))
            function(demo.cardImage);
    }
}

void DemoPresenter::onDemosResponseReceived(Pk::Result<QVector<Pk::Demo>> re)
{
    catalogue_ = re ? *re : QVector<Pk::Demo>();
    QVector<QPair<QString, Pk::Demo>> installed;
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        refreshCardImage(it.key());
        installed.append({ it->path, it->package });
    }
    model_->clear();
    for (const Pk::Demo& demo : Private::catalogueCards(catalogue_, installed)) {
        model_->addDemo(demo, registry_->contains(demo.id));
        // A download restored before this answer, or running through a change of mirror, keeps
        // its card blocked.
        if (service_->isQueued(demo.id))
            model_->setBlocked(demo.id, true);
    }
}

void DemoPresenter::onPackageAdded(QByteArray id)
{
    model_->setInstalled(id, true);
    refreshCardImage(id);
    emit installed(id);
}

void DemoPresenter::onPackageRemoved(QByteArray id)
{
    if (Private::catalogueRecord(catalogue_, id))
        model_->setInstalled(id, false);
    else
        model_->removeById(id);
    emit uninstalled(id);
}

void DemoPresenter::onPackageInstalled(QByteArray, QString path)
{
    registry_->add(path);
}

void DemoPresenter::onPackageUninstalled(QByteArray, QString path)
{
    Private::removeEntryAt(*registry_, path);
}

void DemoPresenter::onServiceTaskEnqueued(const Pk::Task* task)
{
    model_->setBlocked(task->id(), true);
    emit blocked(task->id());
}

void DemoPresenter::onServiceTaskDequeued(const Pk::Task* task)
{
    model_->setBlocked(task->id(), false);
    emit unblocked(task->id());
}

void DemoPresenter::install(const QVariant& demo_id)
{
    // A demo the catalogue does not list (an installed one, since removed) has nothing to
    // download.
    const Pk::Demo* demo = Private::catalogueRecord(catalogue_, demo_id.toByteArray());
    if (!demo)
        return;
    const Pk::Result<void> result = service_->install(*demo);
    if (!result) {
        notifier_->showWarning(
            tr("Demo install error"),
            Pk::installErrorText(result.error(),
                                 Pk::requiredDiskSpace(demo->size + demo->uncompressedSize)));
    }
}

void DemoPresenter::uninstall(const QVariant& demo_id)
{
    uninstallById(demo_id.toByteArray());
}

void DemoPresenter::uninstallById(const QByteArray& id)
{
    if (!registry_->contains(id))
        return;
    const Pk::DemoRegistry::Entry entry = registry_->find(id);
    // Refused while a task of the id is queued; the card shows that already.
    service_->Pk::PackageService::uninstall(entry.package.id, entry.package.title, entry.path);
}

void DemoPresenter::openFolderById(const QVariant& demo_id)
{
    const QByteArray id = demo_id.toByteArray();
    if (!registry_->contains(id))
        return;
    Utils::openUrl(registry_->find(id).path);
}

bool DemoPresenter::isInstalled(const QVariant& demo_id) const
{
    return registry_->contains(demo_id.toByteArray());
}

bool DemoPresenter::isBlocked(const QVariant& demo_id) const
{
    return service_->isQueued(demo_id.toByteArray());
}

void DemoPresenter::removeAllDemosForVersion(const QString& sdk_version)
{
    const QList<QByteArray> ids = Private::entriesForSdkVersion(*registry_, sdk_version);
    for (const QByteArray& id : ids)
        uninstallById(id);
}

int DemoPresenter::getDemoApi(const Pr::Demo& demo) const
{
    return int(Private::demoApi(Fs::filesRecursive(demo.path), Utils::Host::osType()));
}

int DemoPresenter::getDemoPrecision(const Pr::Demo& demo) const
{
    // A demo made for both precisions starts as double.
    return int(demo.precision == Pr::Precision::Both ? Pr::Precision::Double : demo.precision);
}

void DemoPresenter::refreshCardImage(const QByteArray& id)
{
    const Pk::Demo* demo = Private::catalogueRecord(catalogue_, id);
    if (!demo || !registry_->contains(id))
        return;
    const Pk::DemoRegistry::Entry entry = registry_->find(id);
    Private::refreshInstalledCardImage(*service_, demo->cardImage, entry.path,
                                       entry.package.cardImage);
}

} // namespace App

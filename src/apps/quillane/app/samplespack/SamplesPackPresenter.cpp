/*
 * Ties samples packs, installed SDKs and projects together for QML, which reads two models from
 * here and names an item by an internal id made of an SDK id and a resource id. setProvider()
 * starts a session: it loads the saved state, fills the models and only then connects to the
 * sources, and reset() saves and clears that state again. The fetched catalogue lands in
 * samples_packs_, which getSdkModel() matches against the installed SDKs. Running, editing and
 * opening go from the internal id through the model to a project id, and from there to the project
 * manager or the runner.
 */
#include "SamplesPackPresenter.h"

#include "app/models/installedform.h"
#include "app/project/ProjectCreator.h"
#include "app/samplespack/private/CategoryModel.h"
#include "app/samplespack/private/SamplesPackAvailableForDownloadModel.h"
#include "app/samplespack/private/SamplesPackModel.h"
#include "app/samplespack/private/samplespackids.h"
#include "app/settings/AppSettings.h"
#include "base/softassert.h"
#include "config/iconfigfile.h"
#include "fs/paths.h"
#include "navigation/inavigationservice.h"
#include "notify/inotifyservice.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "package/task.h"
#include "project/projectmanager.h"
#include "project/projectrunner.h"
#include "project/projecttaskmanager.h"
#include "qtextras/modelview/keyvaluemodel.h"
#include "utils/utils.h"

#include <QQmlEngine>

#include <algorithm>
#include <utility>
#include <vector>

namespace App {

using namespace SamplesPack::Private;

// Only stores the pointers and creates the two models; nothing is loaded or connected until
// setProvider(). The models get no parent, so the destructor has to delete them.
SamplesPackPresenter::SamplesPackPresenter(
    Pk::SamplesPackRegistry* registry, Pk::SamplesPackService* service,
    Pk::SdkRegistry* sdkRegistry, Pr::ProjectManager* projectManager, Pr::ProjectRunner* runner,
    Pr::ProjectTaskManager* taskManager, ProjectCreator* creator, Utils::INotifyService* notifier,
    Nav::INavigationService* navigation, Cf::AppSettings* appSettings, Cf::IConfigFile* config,
    Fs::IFileSystem* fs, QObject* parent)
    : QObject(parent)
    , registry_(registry)
    , service_(service)
    , sdkRegistry_(sdkRegistry)
    , projectManager_(projectManager)
    , runner_(runner)
    , taskManager_(taskManager)
    , creator_(creator)
    , notifier_(notifier)
    , navigation_(navigation)
    , appSettings_(appSettings)
    , config_(config)
    , fs_(fs)
    , model_(new SamplesPack::SamplesPackModel(nullptr))
    , availableModel_(new SamplesPack::SamplesPackAvailableForDownloadModel(nullptr))
{
    // QML must not take the models over when it reads them through the properties.
    QQmlEngine::setObjectOwnership(model_, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(availableModel_, QQmlEngine::CppOwnership);
}

SamplesPackPresenter::~SamplesPackPresenter()
{
    // Must come before the deletes: QObject's own destructor would drop the connections too, but
    // only after the models are gone and the slots could already have run against them.
    disconnectSources();
    delete model_;
    delete availableModel_;
}

QAbstractItemModel* SamplesPackPresenter::model() const
{
    return model_;
}

QAbstractItemModel* SamplesPackPresenter::availableForDownloadSamplesPacks() const
{
    return availableModel_;
}

// The order of the steps matters: saved requests and project ids first, then the items, then the
// existing projects, and the live signals last. Connections are appended to a list, so a second
// call needs a reset() in between, or every slot would run twice for one signal.
void SamplesPackPresenter::setProvider(Pk::SamplesPackProvider* provider)
{
    provider_.reset(provider);
    loadInstallData();

    // These ids decide which projects the loop further down picks up, so they must be in the set
    // before it runs. A value that is no list gives an empty one, and then no project is picked
    // up.
    const QVariantList projects = config_->value(projectsKey).toList();
    for (const QVariant& project : projects)
        projectIds_.insert(project.toString());

    // Passes on the changes of model_ only, not those of availableModel_. The handle goes into
    // connections_, so reset() cuts this link together with the others.
    connections_.append(
        connect(model_, &QAbstractItemModel::dataChanged, this, [this] { emit dataChanged(); }));

    for (const Pk::SdkRegistry::Entry& entry : sdkRegistry_->entries())
        importSdkSamplesPacks(entry.path, entry.package);

    // Projects the manager already holds will not be announced by a signal this object hears, so
    // they are passed to the slot by hand. For example, with projects A and B in the manager and
    // only B in projectIds_, just B is handed over.
    const auto projectList = projectManager_->getProjects();
    if (projectList) {
        for (const auto& entry : *projectList) {
            if (projectIds_.contains(entry.first))
                onProjectAdded(entry.first);
        }
    }

    // Connected before the queue is restored, so that an installed or dequeued signal sent during
    // the restore finds its slot.
    connectSources();
    service_->restoreQueue();
}

// Every handle is kept, because the slots that are lambdas can't be disconnected by naming them. A
// new source belongs in this list too, or it would stay connected after reset().
void SamplesPackPresenter::connectSources()
{
    connections_.append(connect(service_, &Pk::PackageService::installed, this,
                                &SamplesPackPresenter::onPackageInstalled));
    connections_.append(connect(service_, &Pk::PackageService::dequeued, this,
                                &SamplesPackPresenter::onPackageDequeued));
    connections_.append(connect(registry_, &Pk::Private::RegistrySignals::added, this,
                                &SamplesPackPresenter::onSamplesPackAdded));
    connections_.append(connect(projectManager_, &Pr::ProjectManager::added, this,
                                &SamplesPackPresenter::onProjectAdded));
    connections_.append(connect(projectManager_, &Pr::ProjectManager::removed, this,
                                &SamplesPackPresenter::onProjectRemoved));
    connections_.append(connect(creator_, &ProjectCreator::taskFinished, this,
                                [this](const QString& id) { onCreationFinished(id); }));
    connections_.append(connect(creator_, &ProjectCreator::taskCancelled, this,
                                [this](const QString& id) { onCreationCancelled(id); }));
    connections_.append(connect(sdkRegistry_, &Pk::Private::RegistrySignals::added, this,
                                &SamplesPackPresenter::onSdkAdded));
    connections_.append(connect(sdkRegistry_, &Pk::Private::RegistrySignals::removed, this,
                                &SamplesPackPresenter::onSdkRemoved));
}

// Drops exactly the connections made here and leaves those of other objects to the same senders
// alone. A second call, as when the destructor follows reset(), finds the list empty and does
// nothing.
void SamplesPackPresenter::disconnectSources()
{
    for (const QMetaObject::Connection& connection : qAsConst(connections_))
        disconnect(connection);
    connections_.clear();
}

// Passes the provider as a plain pointer while provider_ keeps the ownership; it is null before
// setProvider() and after reset(). The result arrives in onSamplesPacksResponseReceived().
SamplesPackPresenter::FetchFuture SamplesPackPresenter::fetchSamplesPacks()
{
    return Private::fetchCatalogue(provider_.get(), this,
                                   &SamplesPackPresenter::onSamplesPacksResponseReceived);
}

void SamplesPackPresenter::reset()
{
    service_->saveQueue();
    // From here on no signal of a project, an SDK or the model reaches this object, so nothing is
    // handled against half-cleared state.
    disconnectSources();
    linkedIds_.clear();
    model_->clear();
    // Clears the set in memory only. The list under projectsKey is left as it is, and the next
    // setProvider() reads it again.
    projectIds_.clear();
    // Has to run before pendingInstalls_ is cleared on the next line, since it writes from that
    // list.
    saveInstallData();
    pendingInstalls_.clear();
    availableModel_->clear();
    samples_packs_.clear();
    provider_.reset();
    pendingReinstalls_.clear();
    creations_.clear();
}

// Moves the saved requests from the config into pendingInstalls_. Each child group is named after
// a pack id and holds the SDK id and the target folder, the layout saveInstallData() writes.
void SamplesPackPresenter::loadInstallData()
{
    const QStringList packs = config_->childGroups(installDataKey);
    for (const QString& pack : packs) {
        const QString group = Fs::join(installDataKey, pack);
        pendingInstalls_.append(
            { pack.toUtf8(),
              config_->value(Fs::join(group, QStringLiteral("sdk_id"))).toByteArray(),
              config_->value(Fs::join(group, QStringLiteral("installation_path"))).toString() });
    }
    // Removed once read, because saveInstallData() only adds groups: a request finished in this
    // session would otherwise still be there at the next load.
    config_->remove(installDataKey);
}

void SamplesPackPresenter::saveInstallData()
{
    for (const InstallData& data : qAsConst(pendingInstalls_)) {
        const QString group = Fs::join(installDataKey, QString::fromUtf8(data.id));
        config_->setValue(Fs::join(group, QStringLiteral("sdk_id")), data.sdkId);
        config_->setValue(Fs::join(group, QStringLiteral("installation_path")),
                          data.installationPath);
    }
}

// Writes the set as a plain list, in no particular order. That does no harm, as setProvider() puts
// the entries back into a set.
void SamplesPackPresenter::saveProjectIds()
{
    QVariantList list;
    list.reserve(projectIds_.size());
    for (const QString& id : qAsConst(projectIds_))
        list.append(id);
    config_->setValue(projectsKey, list);
}

void SamplesPackPresenter::onSamplesPacksResponseReceived(
    const Pk::Result<QVector<Pk::SamplesPack>>& result)
{
    // A failed request is treated like an empty catalogue: the map ends up empty, getSdkModel()
    // then finds no pack, and the models are not touched.
    const QVector<Pk::SamplesPack> packs = result ? *result : QVector<Pk::SamplesPack>();
    samples_packs_.clear();
    samples_packs_.reserve(packs.size());
    // The map is filled completely before the models are told, so code that reacts to a model
    // change can already look up any pack of the response. If an id occurs twice, the later entry
    // replaces the earlier one.
    for (const Pk::SamplesPack& pack : packs)
        samples_packs_.insert(pack.id, pack);
    for (const Pk::SamplesPack& pack : packs) {
        model_->setAvailableForDownload(pack.id);
        availableModel_->addSamplesPack(pack.id, pack.versionText(), pack.name, pack.title,
                                        pack.description, pack.size, pack.uncompressedSize);
    }
}

// Lists the SDKs the pack can still be installed for: the version must fit, and the SDK must not
// already have this pack waiting, being created or linked to a project. With fitting SDKs A and B
// and a request pending for B, only A is offered. The caller gets a new model on each call; QML
// takes over a returned object without a parent, while a C++ caller has to delete it.
QAbstractItemModel* SamplesPackPresenter::getSdkModel(const QByteArray& samples_pack_id)
{
    QSet<QByteArray> excludedSdkIds;
    for (const InstallData& data : qAsConst(pendingInstalls_)) {
        if (data.id == samples_pack_id)
            excludedSdkIds.insert(data.sdkId);
    }
    // Compares the pack part first, so an SDK that is busy with a different pack is still offered.
    const auto exclude = [&](const QByteArray& internalId) {
        if (packPart(internalId) == samples_pack_id)
            excludedSdkIds.insert(sdkPart(internalId));
    };
    for (const QByteArray& internalId : qAsConst(creations_))
        exclude(internalId);
    for (const QByteArray& internalId : qAsConst(linkedIds_))
        exclude(internalId);

    const auto it = samples_packs_.constFind(samples_pack_id);
    // A pack that is not in the last fetched catalogue has no version to compare with, so there is
    // no model to return.
    SOFT_ASSERT(it != samples_packs_.end(), return nullptr);

    std::vector<Pk::Sdk> candidates;
    for (const Pk::SdkRegistry::Entry& entry : sdkRegistry_->entries()) {
        if (versionFits(entry.package.version, it->version)
            && !excludedSdkIds.contains(entry.package.id))
            candidates.push_back(entry.package);
    }
    // The stable sort keeps SDKs of the same edition in registry order. Editions with the values
    // 1, 0, 1 come out as 0, 1, 1, with the two 1s in their former order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Pk::Sdk& a, const Pk::Sdk& b) {
        return int(a.edition) < int(b.edition);
    });

    std::vector<std::pair<QByteArray, QString>> rows;
    rows.reserve(candidates.size());
    // The key is the SDK id and the text is its name and version, such as "Name (1.2)". Both texts
    // go into one arg() call, so a "%2" inside a name is not taken for a placeholder.
    for (const Pk::Sdk& sdk : candidates)
        rows.emplace_back(sdk.id,
                          QStringLiteral("%1 (%2)").arg(sdk.name, QString::fromUtf8(sdk.version)));
    return new QtExtras::KeyValueModel<QByteArray, QString>(rows);
}

// Shared by run() and edit(). An item whose project the manager can't find is ignored without a
// message.
void SamplesPackPresenter::runOrEdit(const QByteArray& internal_id, const QString& world,
                                     const QString& args, bool editor)
{
    const QString projectId = model_->getProjectId(internal_id);
    const auto project = projectManager_->get(projectId);
    if (!project)
        return;
    // The arguments are this start's only: the project file keeps its own.
    if (editor) {
        // A copy, so setting the arguments leaves the stored project unchanged. If the project has
        // no settings, the empty optional is passed on as it is.
        std::optional<Pr::EditSettings> settings = project->editSettings;
        if (settings)
            settings->args = args;
        runner_->runEditor(projectId, *project, settings, world);
    } else {
        std::optional<Pr::RunSettings> settings = project->runSettings;
        if (settings)
            settings->args = args;
        runner_->runProject(projectId, *project, settings, world);
    }
}

void SamplesPackPresenter::run(const QByteArray& internal_id, const QString& world,
                               const QString& args)
{
    runOrEdit(internal_id, world, args, false);
}

void SamplesPackPresenter::edit(const QByteArray& internal_id, const QString& world,
                                const QString& args)
{
    runOrEdit(internal_id, world, args, true);
}

// Returns an empty string when the manager knows no path for the item's project. Callers must
// check for that before joining anything to it.
QString SamplesPackPresenter::projectPath(const QByteArray& internal_id) const
{
    const auto project_path = projectManager_->getProjectPath(model_->getProjectId(internal_id));
    SOFT_ASSERT(project_path, return QString());
    return *project_path;
}

void SamplesPackPresenter::openContent(const QByteArray& internal_id, const QString& rel_path)
{
    const QString folder = projectPath(internal_id);
    if (!folder.isEmpty())
        Utils::openUrl(Fs::join(folder, rel_path));
}

// Opens a sample's folder below the project: with the project in "/p", category "c" and sample
// "s", that is "/p/source/c/s".
void SamplesPackPresenter::openSource(const QByteArray& internal_id, const QByteArray& category_id,
                                      const QByteArray& sample_id)
{
    const QString folder = projectPath(internal_id);
    if (!folder.isEmpty())
        Utils::openUrl(
            Fs::joinParts({ folder, QStringLiteral("source"), QString::fromUtf8(category_id),
                            QString::fromUtf8(sample_id) }));
}

void SamplesPackPresenter::showProject(const QByteArray& internal_id)
{
    navigation_->showProject(model_->getProjectId(internal_id));
}

// The SDK id comes first: "sdkA" and "pack1" give "sdkA/pack1". SdkIdFilterModel cuts at the first
// slash, so an SDK id must not contain one itself.
QByteArray SamplesPackPresenter::makeInternalId(const QByteArray& sdk_id,
                                                const QByteArray& resource_id) const
{
    return sdk_id + '/' + resource_id;
}

void SamplesPackPresenter::samplesPackOpened(const QByteArray& internal_id)
{
    model_->setOpened(internal_id);
}

QByteArray SamplesPackPresenter::getResourceId(const QByteArray& internal_id) const
{
    return model_->getResourceId(internal_id);
}

QString SamplesPackPresenter::getVersion(const QByteArray& internal_id) const
{
    return model_->getVersion(internal_id);
}

QString SamplesPackPresenter::getName(const QByteArray& internal_id) const
{
    return model_->getName(internal_id);
}

QString SamplesPackPresenter::getGithubUrl(const QByteArray& internal_id) const
{
    return model_->getGithubUrl(internal_id);
}

QAbstractItemModel* SamplesPackPresenter::getCategories(const QByteArray& internal_id) const
{
    return model_->getCategories(internal_id);
}

bool SamplesPackPresenter::isInstalled(const QByteArray& internal_id) const
{
    return model_->isInstalled(internal_id);
}

bool SamplesPackPresenter::isAvailableForDownload(const QByteArray& internal_id) const
{
    return model_->isAvailableForDownload(internal_id);
}

QByteArray SamplesPackPresenter::lookupSamplesPackInternalId(const QByteArray& sdk_id,
                                                             const QString& name) const
{
    return model_->lookupInternalId(sdk_id, name);
}

QString SamplesPackPresenter::loadDefaultInstallationPath() const
{
    return config_->value(defaultInstallationPathKey).toString();
}

} // namespace App

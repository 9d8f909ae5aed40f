/*
 * Takes a samples pack from an install request to a linked project and back. install() records the
 * request in pendingInstalls_ and starts a download if one is needed; once both the pack and its
 * SDK are registered, createSamplesPackProject() hands the work to the project creator and notes
 * it in creations_. When the project appears, onProjectAdded() links it to its model row and
 * removes the downloaded pack, unless another request or creation still needs it. Removal runs the
 * other way through detachProject(), and a reinstall is a removal followed by install().
 * linkedIds_ and projectIds_ must change together with the model's project ids, which
 * linkProject() and detachProject() take care of.
 */
#include "SamplesPackPresenter.h"

#include "app/project/ProjectCreator.h"
#include "app/samplespack/private/CategoryModel.h"
#include "app/samplespack/private/SamplesPackAvailableForDownloadModel.h"
#include "app/samplespack/private/SamplesPackModel.h"
#include "app/samplespack/private/samplespackids.h"
#include "app/settings/AppSettings.h"
#include "base/softassert.h"
#include "config/iconfigfile.h"
#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "notify/inotifyservice.h"
#include "package/packageservice.h"
#include "package/registry.h"
#include "package/services.h"
#include "package/task.h"
#include "project/core/projectfile.h"
#include "project/projectmanager.h"
#include "project/projecttaskmanager.h"
#include "project/rules.h"
#include "project/sdkmeta.h"
#include "utils/utils.h"

#include <QDebug>

namespace App {

using namespace SamplesPack::Private;

namespace {

// A queued download serves every request of its pack. The removal of an earlier downloaded copy
// serves none: a request recorded behind it would wait for a download that never comes.
bool downloadQueued(const Pk::PackageService& service, const QByteArray& id)
{
    // The first task with this id decides.
    for (const Pk::Task* task : service.queue()) {
        if (task->id() == id)
            return task->type() != Pk::Task::Uninstall;
    }
    return false;
}

} // namespace

// Tries the cheapest way first: a linked pack needs nothing, a registered one is used at once, a
// queued download is shared, and only then is a new download started. The request is recorded in
// the last three cases, but for a new download only after the service has accepted it, so a
// refused one leaves no request waiting.
void SamplesPackPresenter::install(const QByteArray& id, const QByteArray& sdk_id,
                                   const QString& installation_path)
{
    if (linkedIds_.contains(makeInternalId(sdk_id, id)))
        return;
    if (registry_->contains(id)) {
        recordPendingInstall(id, sdk_id, installation_path);
        // The pack is already registered, so the handler is called directly. If the SDK is not
        // registered yet, the request stays pending until onSdkAdded().
        onSamplesPackAdded(id);
        return;
    }
    if (downloadQueued(*service_, id)) {
        recordPendingInstall(id, sdk_id, installation_path);
        return;
    }
    const Pk::SamplesPack record = samples_packs_.value(id);
    const Pk::Result<void> result = service_->install(record, installation_path);
    if (result) {
        recordPendingInstall(id, sdk_id, installation_path);
        return;
    }
    // The disk space is worked out from the archive and its unpacked content together, since both
    // sizes are added: 2 GB packed and 5 GB unpacked ask for room for 7 GB.
    notifier_->showWarning(
        tr("Samples Installation Error"),
        Pk::installErrorText(result.error(),
                             Pk::requiredDiskSpace(record.size + record.uncompressedSize)));
}

// Also stores the folder in the configuration under the default installation path key, so the
// latest request sets that value.
void SamplesPackPresenter::recordPendingInstall(const QByteArray& id, const QByteArray& sdk_id,
                                                const QString& installation_path)
{
    pendingInstalls_.append({ id, sdk_id, installation_path });
    config_->setValue(defaultInstallationPathKey, installation_path);
}

void SamplesPackPresenter::onPackageInstalled(const QByteArray& /*id*/, const QString& folder)
{
    // Only a failure is handled here. Projects for the pack are created in onSamplesPackAdded().
    const Pk::Result<QByteArray> added = registry_->add(folder);
    if (!added)
        notifier_->showError(tr("Installing Samples"), errorText(added.error()));
}

// Serves the requests for this pack whose SDK is registered. The others stay in the list, and
// onSdkAdded() picks them up when their SDK arrives.
void SamplesPackPresenter::onSamplesPackAdded(const QByteArray& id)
{
    // From the last request to the first, so the latest request is served first.
    for (int i = pendingInstalls_.size() - 1; i >= 0; --i) {
        const InstallData data = pendingInstalls_.at(i);
        if (data.id != id || !sdkRegistry_->contains(data.sdkId))
            continue;
        const Pk::SamplesPackRegistry::Entry pack = registry_->find(id);
        const Pk::SdkRegistry::Entry sdk = sdkRegistry_->find(data.sdkId);
        createSamplesPackProject(pack.path, pack.package, sdk.package, data.installationPath);
        // Going down keeps the index valid: after removing entry 1 of 0, 1, 2, the old entry 2
        // moves to 1, which has already been visited.
        pendingInstalls_.remove(i);
    }
}

// The order matters: the import adds the model rows, then existing projects are linked to those
// rows, then waiting requests are served. Linking first would look for rows that are not there
// yet.
void SamplesPackPresenter::onSdkAdded(const QByteArray& sdk_id)
{
    const Pk::SdkRegistry::Entry entry = sdkRegistry_->find(sdk_id);
    importSdkSamplesPacks(entry.path, entry.package);

    const auto projects = projectManager_->getProjects();
    if (projects) {
        for (const auto& [id, project] : *projects) {
            // Only the project's leading SDK counts, because its id is the one used in the
            // internal id.
            if (project.leadingSdk().id.toLatin1() == sdk_id)
                onProjectAdded(id);
        }
    }

    // The counterpart of the loop in onSamplesPackAdded(): here the SDK has just arrived and the
    // pack may still be missing, in which case the request waits on.
    for (int i = pendingInstalls_.size() - 1; i >= 0; --i) {
        const InstallData data = pendingInstalls_.at(i);
        if (data.sdkId != sdk_id || !registry_->contains(data.id))
            continue;
        const Pk::SamplesPackRegistry::Entry pack = registry_->find(data.id);
        createSamplesPackProject(pack.path, pack.package, entry.package, data.installationPath);
        pendingInstalls_.remove(i);
    }
}

// Distinguishes the two binary types of one edition in project names: an edition key "abc" becomes
// "abc_pro" for BinPro and stays "abc" otherwise.
QString SamplesPackPresenter::editionText(const Pk::Sdk& sdk)
{
    const QString key = Pr::editionKey(sdk.edition);
    return sdk.type == Pr::SdkType::BinPro ? QStringLiteral("%1_pro").arg(key) : key;
}

// Returns before the project has been created: the creator is given a request, and the result
// comes back through onProjectAdded(), onCreationFinished() or onCreationCancelled().
void SamplesPackPresenter::createSamplesPackProject(const QString& packFolder,
                                                    const Pk::SamplesPack& pack, const Pk::Sdk& sdk,
                                                    const QString& installationFolder)
{
    Pr::Config config = makeProjectConfig(pack, sdk, editionText(sdk), installationFolder);
    // The pack's name comes from its manifest and becomes the project's folder: it must stay one
    // folder inside the installation folder.
    if (!Pr::isPathSegment(config.name)) {
        qWarning().noquote() << "Couldn't create a project of samples" << pack.id
                             << "because its name is not a folder name:" << config.name;
        return;
    }
    config.sdkName = sdk.name;
    config.sdkVersion = QString::fromUtf8(sdk.version);
    config.aiDocs = isAiDocsAvailable(sdk, config.appApi);

    const Pr::Demo demo = makeProjectDemo(config, sdk, pack, packFolder);
    // Recorded before create() is called, so that a handler called with this project id finds the
    // entry. While it is there, the pack counts as needed by other projects' handlers.
    creations_.insert(config.id, makeInternalId(sdk.id, pack.id));

    ProjectCreator::CreateRequest request;
    request.config = config;
    request.projectFilePath = Pr::projectFilePath(config);
    request.demo = demo;
    creator_->create(std::move(request));
}

// Shared by the download and the local import. The callers fill in the SDK's name and version and
// the AiDocs flag afterwards.
Pr::Config SamplesPackPresenter::makeProjectConfig(const Pk::SamplesPack& pack, const Pk::Sdk& sdk,
                                                   const QString& editionText,
                                                   const QString& installationFolder) const
{
    Pr::Config config;
    config.id = Pr::generateProjectId();
    config.sdkId = sdk.id;
    config.samplesPackId = pack.id;
    config.name = makeProjectName(pack, editionText, installationFolder);
    config.path = Fs::join(installationFolder, config.name);
    // A manifest value that cannot be parsed does not stop the creation; this field and the next
    // two fall back to a fixed default.
    config.appApi = Pr::parseAppApi(pack.api).value_or(Pr::AppApi::Cpp_CMake);
    config.binType = Pr::parseBinType(pack.bin_type).value_or(Pr::BinType::Dev);
    config.precision = Pr::parsePrecision(pack.precision).value_or(Pr::Precision::Double);
    config.appTemplates = parseAppTemplates(pack.project_template);
    config.plugins = pack.plugins;
    config.defaultWorld = pack.name;
    config.videoSettings = appSettings_->videoSettings();
    return config;
}

// Only looks for a free name and creates nothing, so the name is free just at the time of the
// call.
QString SamplesPackPresenter::makeProjectName(const Pk::SamplesPack& pack,
                                              const QString& editionText,
                                              const QString& folder) const
{
    QString base = QStringLiteral("%1_%2_%3").arg(pack.name, pack.versionText(), editionText);
    // Applies to the whole text, so dots in the pack's name are replaced too: "My.Pack", "2.19"
    // and "abc" give "My-Pack_2-19_abc".
    base.replace(QLatin1Char('.'), QLatin1Char('-'));
    // An empty folder is the working folder: the local import names its project that way.
    const QString dir = folder.isEmpty() ? QStringLiteral(".") : folder;
    QString name = base;
    // Numbering starts at 2 and is always added to the base: if "Pack" and "Pack_2" exist, the
    // result is "Pack_3", not "Pack_2_3". Files and folders both count as taken.
    for (int n = 2; fs_->isFile(Fs::join(dir, name)) || fs_->isDir(Fs::join(dir, name)); ++n)
        name = QStringLiteral("%1_%2").arg(base).arg(n);
    return name;
}

// Reads a comma-separated list. Parts that are not known templates are skipped, and the result is
// never empty: a text with no known part gives the single template Empty.
QVector<Pr::AppTemplate> SamplesPackPresenter::parseAppTemplates(const QString& text)
{
    QVector<Pr::AppTemplate> templates;
    const QStringList parts = text.split(QLatin1Char(','));
    for (const QString& part : parts) {
        if (const std::optional<Pr::AppTemplate> value = Pr::parseAppTemplate(part))
            templates.append(*value);
    }
    if (templates.isEmpty())
        templates.append(Pr::AppTemplate::Empty);
    return templates;
}

bool SamplesPackPresenter::isAiDocsAvailable(const Pk::Sdk& sdk, Pr::AppApi api) const
{
    const QVector<Pr::SdkMeta::FeatureInfo> features
        = Pr::SdkMeta::featuresForEdition(sdk.internalVersion, sdk.edition);
    // The feature has to be listed for the SDK's version and edition and also support the given
    // API; a listing for other APIs is not enough.
    return std::any_of(features.cbegin(), features.cend(),
                       [api](const Pr::SdkMeta::FeatureInfo& info) {
                           return info.feature == Pr::Feature::AiDocs && info.apis.testFlag(api);
                       });
}

// Describes the downloaded pack to the project creator as a demo to take the content from: the
// path is the pack's own folder, while the id is the new project's name.
Pr::Demo SamplesPackPresenter::makeProjectDemo(const Pr::Config& config, const Pk::Sdk& sdk,
                                               const Pk::SamplesPack& pack,
                                               const QString& packFolder)
{
    Pr::Demo demo;
    demo.id = config.name;
    demo.version = QString::fromUtf8(sdk.version);
    demo.name = pack.name;
    demo.customApp = pack.custom_app;
    demo.path = packFolder;
    demo.plugins = config.plugins;
    demo.precision = config.precision;
    // Fixed to Empty here, whatever templates the manifest lists; those are kept in
    // config.appTemplates.
    demo.project_template = Pr::AppTemplate::Empty;
    demo.dotnetApp = config.appApi == Pr::AppApi::Cs_Dnc;
    demo.qtApp
        = config.appApi == Pr::AppApi::Cpp_QMake || config.appApi == Pr::AppApi::Cpp_CMake_QtBased;
    demo.isSample = true;
    return demo;
}

// Called for projects in general, so one that names no samples pack is ignored.
void SamplesPackPresenter::onProjectAdded(const QString& project_id)
{
    const auto project = projectManager_->get(project_id);
    SOFT_ASSERT(project, return );
    const QByteArray packId = project->settings.samplesPackId;
    if (packId.isEmpty())
        return;
    linkProject(makeInternalId(project->leadingSdk().id.toLatin1(), packId), project_id);
    // The project's own entry may still be in creations_ at this point, so it is left out of the
    // question; otherwise the pack would seem needed by the very project that is done with it.
    if (!isPackStillNeeded(packId, project_id))
        uninstallDownloadedPack(packId);
}

// The one place that sets a link. The model, linkedIds_ and projectIds_ are updated together, and
// the project ids are saved right away.
void SamplesPackPresenter::linkProject(const QByteArray& internal_id, const QString& project_id)
{
    model_->setProjectId(internal_id, project_id);
    linkedIds_.insert(internal_id);
    projectIds_.insert(project_id);
    saveProjectIds();
}

// A pack is needed while a request for it is pending or another project is being created from it.
// Removing it earlier would take the source files away from that creation.
bool SamplesPackPresenter::isPackStillNeeded(const QByteArray& id,
                                             const QString& exceptProjectId) const
{
    if (pendingInstallIndex(id) >= 0)
        return true;
    for (auto it = creations_.cbegin(); it != creations_.cend(); ++it) {
        if (it.key() != exceptProjectId && packPart(it.value()) == id)
            return true;
    }
    return false;
}

// Gives the first request for the pack, whichever SDK it is for, or -1 if there is none.
int SamplesPackPresenter::pendingInstallIndex(const QByteArray& id) const
{
    for (int i = 0; i < pendingInstalls_.size(); ++i) {
        if (pendingInstalls_.at(i).id == id)
            return i;
    }
    return -1;
}

void SamplesPackPresenter::uninstallDownloadedPack(const QByteArray& id)
{
    if (!registry_->contains(id))
        return;
    // The entry is a copy taken before the removal, because the service still needs the package
    // and its path afterwards. A pack that is not registered is left alone.
    const Pk::SamplesPackRegistry::Entry entry = registry_->find(id);
    registry_->remove(id);
    service_->uninstall(entry.package, entry.path);
}

void SamplesPackPresenter::onCreationFinished(const QString& project_id)
{
    if (!creations_.isEmpty())
        creations_.remove(project_id);
}

// No project will come to trigger the clean-up in onProjectAdded(), so the pack is released here.
// An id that is not in creations_ belongs to a creation started elsewhere and is ignored.
void SamplesPackPresenter::onCreationCancelled(const QString& project_id)
{
    const auto it = creations_.constFind(project_id);
    if (it == creations_.cend())
        return;
    const QByteArray packId = model_->getResourceId(it.value());
    if (!isPackStillNeeded(packId, project_id))
        uninstallDownloadedPack(packId);
    // Removed last, because the pack id above is read through the iterator to this entry.
    creations_.remove(project_id);
}

void SamplesPackPresenter::onPackageDequeued(const Pk::Task* task)
{
    // A task that leaves the queue in another state keeps its request, since after a finished
    // download that request is still to be served.
    if (task->state() != Pk::Task::Cancelled)
        return;
    const int index = pendingInstallIndex(task->id());
    if (index >= 0)
        pendingInstalls_.remove(index);
}

// With save_project the project is only unlinked, not deleted, and the new install starts at once.
// Otherwise the request waits in pendingReinstalls_ while a task removes the project, and
// onProjectRemoved() continues it.
void SamplesPackPresenter::reinstall(const QByteArray& internal_id, const QByteArray& sdk_id,
                                     const QString& installation_path, bool save_project)
{
    const QByteArray id = model_->getResourceId(internal_id);
    const QString project_id = model_->getProjectId(internal_id);
    const auto project_path = projectManager_->getProjectPath(project_id);
    SOFT_ASSERT(project_path, return );

    if (save_project) {
        // Unlinks the project first: install() returns early for an id that is still in
        // linkedIds_.
        onProjectRemoved(project_id);
        install(id, sdk_id, installation_path);
        return;
    }

    // Stored before the removal task is created, so that onProjectRemoved() finds it.
    pendingReinstalls_.insert(project_id, { id, sdk_id, installation_path });
    SOFT_ASSERT(!project_id.isEmpty(), return );
    const auto project = projectManager_->get(project_id);
    SOFT_ASSERT(project, return );
    const auto path = projectManager_->getProjectPath(project_id);
    SOFT_ASSERT(path, return );
    taskManager_->createRemoveProjectTask(project_id, project->settings.name, *path);
}

void SamplesPackPresenter::onProjectRemoved(const QString& project_id)
{
    // Projects that are not linked to a samples pack are ignored.
    if (!projectIds_.contains(project_id))
        return;
    // Detached before the pending reinstall is looked at, because install() below would do nothing
    // while the id is linked.
    detachProject(model_->internalIdByProjectId(project_id), project_id);
    const auto it = pendingReinstalls_.find(project_id);
    if (it != pendingReinstalls_.end()) {
        // Copied, because erasing the entry ends the life of the value the iterator points to. It
        // is erased before install(), so the reinstall runs only once.
        const InstallData data = it.value();
        pendingReinstalls_.erase(it);
        install(data.id, data.sdkId, data.installationPath);
    }
}

void SamplesPackPresenter::detachProject(const QByteArray& internal_id, const QString& project_id)
{
    model_->setProjectId(internal_id, QString());
    linkedIds_.remove(internal_id);
    // Saved only if the set really changed.
    if (projectIds_.remove(project_id))
        saveProjectIds();
}

// Links are undone while the rows still exist, since the model is asked for the installed packs
// and told to drop their project ids. The projects themselves are not removed.
void SamplesPackPresenter::onSdkRemoved(const QByteArray& sdk_id)
{
    const auto installed = model_->installedSamplesPacks(sdk_id);
    for (const auto& [internalId, projectId] : installed)
        detachProject(internalId, projectId);
    model_->removeBySdkId(sdk_id);
}

// The size is used only for NoFreeSpace.
QString SamplesPackPresenter::errorText(Pk::Error error, quint64 size)
{
    switch (error) {
    case Pk::Error::NotFound:
        return tr("Couldn't uninstall samples.");
    case Pk::Error::AlreadyExists:
        return tr("A package with the same ID or filepath already exists.");
    case Pk::Error::ManifestUnavailable:
        return tr("Manifest file not found or is inaccessible. Please ensure the file exists and "
                  "that you have the necessary permissions to access it.");
    case Pk::Error::InvalidPackage:
    case Pk::Error::InvalidManifest:
    case Pk::Error::WrongResource:
    case Pk::Error::ParseFailed:
    case Pk::Error::InvalidTaskRecord:
        return tr("Invalid file format or the file is broken.");
    case Pk::Error::WrongOs:
        return tr("The samples folder is invalid. This samples pack is intended for other "
                  "Operating System.");
    case Pk::Error::RemoteError:
        return tr("An error occurred while downloading samples from the remote server.");
    case Pk::Error::NoFreeSpace: {
        const quint64 total_size = size;
        if (total_size > 0)
            return tr("At least %1 of free space is required.").arg(Utils::formatSize(total_size));
        // Reached only with a size of zero: callers that can meet this error are expected to pass
        // one, and the user still gets a general text.
        SOFT_ASSERT(total_size > 0, );
        return tr("Insufficient hard disk space.");
    }
    case Pk::Error::TargetUnavailable:
        return tr("The target installation folder is unavailable. Make sure the folder exists and "
                  "that you have sufficient permissions to access it.");
    case Pk::Error::AlreadyQueued:
        return tr("Samples are already installed.");
    }
    // The switch has no default, so a compiler can point out a new error without a text; at run
    // time such a value ends here with an empty string.
    SOFT_ASSERT(false, );
    return QString();
}

} // namespace App

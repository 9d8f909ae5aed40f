/*
 * Turns the user's requests on projects into complete requests for the creator, which carries them
 * out. A configuration passes through the rules of the dialog defaults and gets the video options;
 * for an existing project, its registered state, project file path and file list are collected as
 * well. A lookup that fails ends the method before the creator is called, so a request is handed
 * over whole or not at all. Renaming is the exception: it saves through the project manager at
 * once and reports its own failure.
 */
#include "ProjectOperations.h"

#include "ProjectPresenterHelpers.h"
#include "app/project/ProjectCreator.h"
#include "app/project/ProjectDialogDefaults.h"
#include "base/softassert.h"
#include "fs/paths.h"
#include "notify/inotifyservice.h"
#include "package/providers.h"
#include "project/packageprovider.h"
#include "project/projectmanager.h"
#include "project/rules.h"
#include "utils/utils.h"

#include <QCoreApplication>

namespace App {

namespace {

using Private::check_run_allowed;

// What every operation on a project that exists hands to the creator: the configuration, and the
// project as it is on disk.
template<typename Request>
Request projectRequest(Pr::Config config, const QString& projectFilePath,
                       const Pr::Project& project, Pr::FileList files)
{
    // Used for both ConfigureRequest and CrossOsRequest, which have to share these four members.
    // What belongs to one of them alone, such as migrationFlags, is set by the caller on the
    // returned object.
    Request request;
    request.config = std::move(config);
    request.projectFilePath = projectFilePath;
    request.project = project;
    request.files = std::move(files);
    return request;
}

// What a configuration (with or without a backup first) hands to the creator.
ProjectCreator::ConfigureRequest configureRequest(Pr::Config config, const QString& projectFilePath,
                                                  const Pr::Project& project, Pr::FileList files,
                                                  bool migrate_content,
                                                  Pr::MigrationFlags migration_flags,
                                                  bool drop_cross_os)
{
    // The separate switch can add content migration but not take it away: None with true gives
    // Content, while flags that already hold Content keep it when the switch is false.
    if (migrate_content)
        migration_flags = migration_flags | Pr::MigrationFlags::Content;
    auto request = projectRequest<ProjectCreator::ConfigureRequest>(
        std::move(config), projectFilePath, project, std::move(files));
    request.migrationFlags = int(migration_flags);
    request.dropCrossOs = drop_cross_os;
    return request;
}

} // namespace

ProjectOperations::ProjectOperations(Pr::ProjectManager* projects, Pr::PackageProvider* packages,
                                     Pk::SdkProvider* sdk_provider, ProjectCreator* creator,
                                     const ProjectDialogDefaults* defaults,
                                     Utils::INotifyService* messages)
    : projects_(projects)
    , packages_(packages)
    , sdk_provider_(sdk_provider)
    , creator_(creator)
    , defaults_(defaults)
    , messages_(messages)
{
}

void ProjectOperations::createNewProject(Pr::Config config)
{
    config = defaults_->prepareConfig(std::move(config));
    // Joined after prepareConfig(), so the folder is built from the trimmed name: D:/Work and Demo
    // become D:/Work/Demo. From here on path means the project's own folder, also for
    // rememberDefaults() and projectFilePath().
    config.path = Fs::join(config.path, config.name);
    config.plugins = Private::withoutDuplicates(config.plugins);
    defaults_->applyVideoSettings(config);
    if (config.id.isEmpty())
        config.id = Pr::generateProjectId();
    // Uses the prepared name, so this has to follow prepareConfig(). A world chosen by the caller
    // is kept, as is an id.
    if (config.defaultWorld.isEmpty())
        config.defaultWorld = config.name;
    // For this API two templates are swapped for their own variants, in place and in order: Empty
    // and Vr become EmptyDnc and VrDnc, and other entries stay as they are.
    if (config.appApi == Pr::AppApi::Cs_Dnc) {
        for (Pr::AppTemplate& app_template : config.appTemplates) {
            if (app_template == Pr::AppTemplate::Empty)
                app_template = Pr::AppTemplate::EmptyDnc;
            else if (app_template == Pr::AppTemplate::Vr)
                app_template = Pr::AppTemplate::VrDnc;
        }
    }
    defaults_->rememberDefaults(config);
    // Worked out before the call, because the braces move config first and a path computed inside
    // them would be read from a moved-from object.
    const QString file_path = Pr::projectFilePath(config);
    creator_->create({ std::move(config), file_path, std::nullopt });
}

QString ProjectOperations::copyDemo(Pr::Config config)
{
    config = defaults_->prepareConfig(std::move(config));
    config.id = Pr::generateProjectId();
    config.path = Fs::join(config.path, config.name);
    defaults_->applyVideoSettings(config);
    const auto demo = packages_->getDemo(QString::fromUtf8(config.demoId));
    // An unknown demo returns an empty id before the defaults are remembered, so a request that
    // goes nowhere does not change what the next dialog proposes.
    SOFT_ASSERT(demo, return {});
    defaults_->rememberDefaults(config);
    // Saved because config is moved away before the return.
    const QString id = config.id;
    const QString file_path = Pr::projectFilePath(config);
    creator_->create({ std::move(config), file_path, *demo });
    return id;
}

void ProjectOperations::configure(const QString& project_id, Pr::Config config,
                                  bool migrate_content, Pr::MigrationFlags migration_flags,
                                  bool drop_cross_os)
{
    config = defaults_->prepareConfig(std::move(config));
    config.id = project_id;
    defaults_->applyVideoSettings(config);
    const auto project = projects_->get(project_id);
    SOFT_ASSERT(project, return );
    SOFT_ASSERT(check_run_allowed(*project), return );
    auto files = projects_->getFiles(project_id);
    SOFT_ASSERT(files, return );
    const auto proj_filepath = projects_->getProjectFilePath(project_id);
    SOFT_ASSERT(proj_filepath, return );
    creator_->configure(configureRequest(std::move(config), *proj_filepath, *project,
                                         std::move(*files), migrate_content, migration_flags,
                                         drop_cross_os));
}

void ProjectOperations::backUpAndConfigure(const QString& project_id, Pr::Config config,
                                           bool migrate_content, Pr::MigrationFlags migration_flags,
                                           const QString& backup_path, bool drop_cross_os)
{
    config = defaults_->prepareConfig(std::move(config));
    config.id = project_id;
    defaults_->applyVideoSettings(config);
    const auto project = projects_->get(project_id);
    const auto proj_filepath = projects_->getProjectFilePath(project_id);
    SOFT_ASSERT(proj_filepath, return );
    if (!project)
        return;
    // The configuration after the backup saves this list as the project's: an empty one would
    // make the project forget every file the program put there.
    auto files = projects_->getFiles(project_id);
    SOFT_ASSERT(files, return );
    // The same request as in configure(), plus the backup folder: backup and configuration go to
    // the creator together rather than as two operations.
    ProjectCreator::ConfigureRequest request
        = configureRequest(std::move(config), *proj_filepath, *project, std::move(*files),
                           migrate_content, migration_flags, drop_cross_os);
    request.backupPath = backup_path;
    creator_->configure(std::move(request));
}

// Looks for the same version, edition and type, first among the SDKs the package provider lists,
// then in the catalogue limited to this OS. For version 4.1, a listed 4.1 of another edition is
// passed over and the catalogue decides. An empty result means there is no match, which the caller
// has to check.
QString ProjectOperations::crossOsSdkId(const Pr::Sdk& newest) const
{
    for (const Pr::Sdk& sdk : packages_->getSdks()) {
        if (sdk.version == newest.version && sdk.edition == newest.edition
            && sdk.type == newest.type)
            return sdk.id;
    }
    const QByteArray version = newest.version.toUtf8();
    for (const Pk::Sdk& sdk : sdk_provider_->catalogue()) {
        if (sdk.osType == Utils::Host::osType() && sdk.version == version
            && sdk.edition == newest.edition && sdk.type == newest.type)
            return QString::fromUtf8(sdk.id);
    }
    return {};
}

void ProjectOperations::upgradeCrossOs(const QString& project_id, Pr::Config config)
{
    config = defaults_->prepareConfig(std::move(config));
    config.id = project_id;
    defaults_->applyVideoSettings(config);
    const auto project = projects_->get(project_id);
    SOFT_ASSERT(project, return );
    const Pr::Sdk newest = project->newestSdk();
    const QString target = crossOsSdkId(newest);
    if (target.isEmpty()) {
        messages_->showWarning(
            QCoreApplication::translate("App::ProjectPresenter", "Cannot Upgrade to Cross-OS"),
            QCoreApplication::translate("App::ProjectPresenter",
                                        "No Corvane SDK %1 is available for this OS.")
                .arg(newest.version.toHtmlEscaped()));
        return;
    }
    const auto proj_path = projects_->getProjectPath(project_id);
    SOFT_ASSERT(proj_path, return );
    auto files = projects_->getFiles(project_id);
    SOFT_ASSERT(files, return );
    // The SDK found above replaces the one in the configuration, and name and path come from the
    // registered project: the upgrade works in place, so different values passed in for these are
    // dropped.
    config.sdkId = target.toUtf8();
    config.name = project->settings.name;
    config.path = *proj_path;
    const auto proj_filepath = projects_->getProjectFilePath(project_id);
    SOFT_ASSERT(proj_filepath, return );

    creator_->upgradeCrossOs(projectRequest<ProjectCreator::CrossOsRequest>(
        std::move(config), *proj_filepath, *project, std::move(*files)));
}

void ProjectOperations::dropCrossOs(const QString& project_id)
{
    const auto project = projects_->get(project_id);
    SOFT_ASSERT(project, return );
    SOFT_ASSERT(project->crossOs(), return );
    SOFT_ASSERT(check_run_allowed(*project), return );
    const Pr::Sdk host = project->hostSdk();
    // Checked early, since the project is about to be configured with its host SDK and that has to
    // be present.
    if (!packages_->getSdk(host.id)) {
        messages_->showWarning(
            QCoreApplication::translate("App::ProjectPresenter", "Cannot Remove Cross-OS Support"),
            QCoreApplication::translate(
                "App::ProjectPresenter",
                "The SDK this project was created with is not installed: %1.")
                .arg(QStringLiteral("%1 (%2)").arg(host.name.toHtmlEscaped(),
                                                   host.version.toHtmlEscaped())));
        return;
    }
    const auto proj_path = projects_->getProjectPath(project_id);
    SOFT_ASSERT(proj_path, return );
    auto files = projects_->getFiles(project_id);
    SOFT_ASSERT(files, return );

    // No configuration is passed in, so one is rebuilt from the project and then pointed at the
    // host SDK. prepareConfig() comes last here because name and path are set late and its rules
    // have to see the final values.
    Pr::Config config = Pr::configFromProject(Pr::Config(), *project);
    config.id = project_id;
    defaults_->applyVideoSettings(config);
    config.sdkId = host.id.toUtf8();
    config.sdkName = host.name;
    config.sdkVersion = host.version;
    config.name = project->settings.name;
    config.path = *proj_path;
    config = defaults_->prepareConfig(std::move(config));
    const auto proj_filepath = projects_->getProjectFilePath(project_id);
    SOFT_ASSERT(proj_filepath, return );

    // No migration is asked for; the last argument marks the request as dropping cross-OS support,
    // which sets it apart from a plain configuration.
    creator_->configure(configureRequest(std::move(config), *proj_filepath, *project,
                                         std::move(*files), false, Pr::MigrationFlags::None, true));
}

void ProjectOperations::rename(const QString& project_id, const QString& display_name)
{
    auto pr = projects_->get(project_id);
    SOFT_ASSERT(pr, return );
    // Changes the display name alone; settings.name and the folder stay as they are. A name made
    // of blanks is trimmed to an empty string and saved like that.
    pr->settings.displayName = display_name.trimmed();
    const auto saved = projects_->save(project_id, *pr);
    if (saved)
        return;
    if (saved.error() == Pr::Error::DiskFull)
        messages_->showWarning(
            QCoreApplication::translate("App::ProjectPresenter", "Rename failed"),
            QCoreApplication::translate("App::ProjectPresenter",
                                        "Failed to rename project: the disk is full"));
    else
        messages_->showWarning(
            QCoreApplication::translate("App::ProjectPresenter", "Rename failed"),
            QCoreApplication::translate("App::ProjectPresenter", "Failed to rename project"));
}

} // namespace App

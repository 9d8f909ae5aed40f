#include "ProjectPresenter.h"

#include "app/dev/Logger.h"
#include "app/project/ProjectCreator.h"
#include "app/project/ProjectDialogDefaults.h"
#include "app/project/ProjectPresenterHelpers.h"
#include "app/project/private/Models.h"
#include "app/project/private/PackageModels.h"
#include "app/project/private/ProjectModel.h"
#include "app/settings/SettingsPresenter.h"
#include "base/softassert.h"
#include "config/iconfigfile.h"
#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "logging.h"
#include "notify/inotifyservice.h"
#include "package/providers.h"
#include "project/packageprovider.h"
#include "project/projectmanager.h"
#include "project/rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace App {

using Private::check_run_allowed;

namespace {

// Keeps the first occurrence of every entry.
QStringList withoutDuplicates(const QStringList& list)
{
    QStringList result;
    for (const QString& entry : list) {
        if (!result.contains(entry))
            result.append(entry);
    }
    return result;
}

// Nothing of the user's can be lost by deleting such a folder; hidden entries count as content.
bool isMissingOrEmpty(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return true;
    return dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

QString migrationLogTitle(int kind)
{
    switch (kind) {
    case Pr::MigrationReport::ContentLog:
        return ProjectPresenter::tr("Content Migration Log");
    case Pr::MigrationReport::SourcesLog:
        return ProjectPresenter::tr("Source Migration Log");
    case Pr::MigrationReport::TemplateLog:
        return ProjectPresenter::tr("Template Migration Log");
    default:
        return {};
    }
}

constexpr int maxShownMigrationErrors = 50;

// What a configuration (with or without a backup first) hands to the creator.
ProjectCreator::ConfigureRequest configureRequest(Pr::Config config, const QString& projectFilePath,
                                                  const Pr::Project& project, Pr::FileList files,
                                                  bool migrate_content,
                                                  Pr::MigrationFlags migration_flags,
                                                  bool drop_cross_os)
{
    if (migrate_content)
        migration_flags = migration_flags | Pr::MigrationFlags::Content;
    ProjectCreator::ConfigureRequest request;
    request.config = std::move(config);
    request.projectFilePath = projectFilePath;
    request.project = project;
    request.files = std::move(files);
    request.migrationFlags = int(migration_flags);
    request.dropCrossOs = drop_cross_os;
    return request;
}

} // namespace

ProjectPresenter::ProjectPresenter(Pr::ProjectManager* projects, Pr::PackageProvider* packages,
                                   Pk::SdkProvider* sdk_provider, Pr::ProjectTaskManager* tasks,
                                   ProjectCreator* creator, Pr::ProjectRunner* runner,
                                   Fs::IFileSystem* fs, Cf::IConfigFile* config,
                                   SettingsPresenter* settings, Utils::INotifyService* messages,
                                   Private::ProjectModel* project_model, QObject* parent)
    : QObject(parent)
    , projects_(projects)
    , packages_(packages)
    , sdk_provider_(sdk_provider)
    , tasks_(tasks)
    , creator_(creator)
    , runner_(runner)
    , fs_(fs)
    , config_(config)
    , settings_(settings)
    , messages_(messages)
    , project_model_(project_model)
    , sdk_model_(std::make_unique<Private::SdkModel>())
    , addon_model_(std::make_unique<Private::PrAddonModel>())
    , asset_model_(std::make_unique<Private::PrAssetModel>())
    , defaults_(std::make_unique<ProjectDialogDefaults>(
          projects, packages, fs, config, settings,
          [creator](const QString& name, const QString& folder) {
              return creator->isBeingCreated(name, folder);
          }))
{
    connect(projects_, &Pr::ProjectManager::stateChanged, this, &ProjectPresenter::on_state_changed,
            Qt::DirectConnection);
    connect(projects_, &Pr::ProjectManager::added, this, &ProjectPresenter::on_project_added,
            Qt::DirectConnection);
    connect(projects_, &Pr::ProjectManager::updated, this, &ProjectPresenter::on_project_updated,
            Qt::DirectConnection);
    connect(projects_, &Pr::ProjectManager::removed, this, &ProjectPresenter::on_project_removed,
            Qt::DirectConnection);

    connect(packages_, &Pr::PackageProvider::sdkAdded, this, &ProjectPresenter::on_sdk_added,
            Qt::DirectConnection);
    connect(packages_, &Pr::PackageProvider::sdkRemoved, this, &ProjectPresenter::on_sdk_removed,
            Qt::DirectConnection);
    connect(packages_, &Pr::PackageProvider::addonAdded, this, &ProjectPresenter::on_addon_added,
            Qt::DirectConnection);
    connect(packages_, &Pr::PackageProvider::addonRemoved, this,
            &ProjectPresenter::on_addon_removed, Qt::DirectConnection);
    connect(packages_, &Pr::PackageProvider::assetAdded, this, &ProjectPresenter::on_asset_added,
            Qt::DirectConnection);
    connect(packages_, &Pr::PackageProvider::assetRemoved, this,
            &ProjectPresenter::on_asset_removed, Qt::DirectConnection);

    // Only removals are handled here; the other operations reach the cards through the creator.
    connect(
        tasks_, &Pr::ProjectTaskManager::taskStarted, this,
        [this](const QString& project_id, const Pr::ProjectTaskData& data) {
            if (data.type == Pr::TaskType::Remove)
                on_task_started(project_id, data);
            emit taskStarted(project_id, data);
        },
        Qt::DirectConnection);
    connect(
        tasks_, &Pr::ProjectTaskManager::taskFinished, this,
        [this](const QString& project_id, const Pr::ProjectTaskData& data) {
            if (data.type == Pr::TaskType::Remove)
                on_task_finished(project_id, data);
        },
        Qt::DirectConnection);
    connect(
        tasks_, &Pr::ProjectTaskManager::taskCancelled, this,
        [this](const QString& project_id, const Pr::ProjectTaskData& data) {
            if (data.type == Pr::TaskType::Remove)
                on_task_cancelled(project_id, data);
        },
        Qt::DirectConnection);
    connect(
        tasks_, &Pr::ProjectTaskManager::taskProgressChanged, this,
        [this](const QString& project_id, const Pr::ProjectTaskData& data, uint current,
               uint total) {
            if (data.type == Pr::TaskType::Remove)
                on_task_progress_changed(project_id, data, current, total);
        },
        Qt::DirectConnection);
    connect(tasks_, &Pr::ProjectTaskManager::migrationStarted, this,
            &ProjectPresenter::migrationStarted, Qt::DirectConnection);
    connect(tasks_, &Pr::ProjectTaskManager::migrationFinished, this,
            &ProjectPresenter::on_migration_finished, Qt::DirectConnection);
    connect(tasks_, &Pr::ProjectTaskManager::taskRefused, this, &ProjectPresenter::on_task_refused,
            Qt::DirectConnection);
    connect(tasks_, &Pr::ProjectTaskManager::backupFailed, this,
            &ProjectPresenter::on_backup_failed, Qt::DirectConnection);
}

ProjectPresenter::~ProjectPresenter()
{
    selected_sdk_.reset();
}

QAbstractItemModel* ProjectPresenter::projectModel() const
{
    return project_model_;
}

QAbstractItemModel* ProjectPresenter::sdkModel() const
{
    return sdk_model_.get();
}

QAbstractItemModel* ProjectPresenter::addonModel() const
{
    return addon_model_.get();
}

QAbstractItemModel* ProjectPresenter::assetModel() const
{
    return asset_model_.get();
}

// --- state and events ---------------------------------------------------------------------

void ProjectPresenter::on_state_changed()
{
    if (projects_->getState() == Pr::ProjectManager::State::Ready)
        fillModels();
    else
        clearModels();
}

void ProjectPresenter::fillModels()
{
    // Packages registered while nobody was signed in are part of the lists below: no row twice.
    clearModels();
    const auto projects = projects_->getProjects();
    SOFT_ASSERT(projects, return );
    // A card counts as whole until its check, which reads every binaries file, says otherwise:
    // those reads take long for many projects and are made on a worker.
    QStringList ids;
    for (const auto& [id, project] : *projects) {
        const QString folder = projects_->getProjectPath(id).value_or(QString());
        project_model_->addProject(id, project, folder, true);
        ids.append(id);
    }
    binaries_pending_ = QSet<QString>(ids.begin(), ids.end());
    const quint64 fill = ++fill_count_;
    projects_->checkBinaries(ids)->then(this, [this, fill](const QHash<QString, bool>& present) {
        applyBinariesChecks(fill, present);
    });

    const QVector<Pr::Sdk> sdks = packages_->getSdks();
    sdk_model_->setSdks(sdks);
    project_model_->setSdks(sdks);

    for (const Pr::Addon& addon : packages_->getAddons())
        addon_model_->add(addon, packages_->getAddonDependencies(addon.id).value_or(QStringList()));
    for (const Pr::Asset& asset : packages_->getAssets())
        asset_model_->add(asset, packages_->getAssetDependencies(asset.id).value_or(QStringList()));
}

void ProjectPresenter::clearModels()
{
    binaries_pending_.clear();
    project_model_->clear();
    sdk_model_->clear();
    addon_model_->clear();
    asset_model_->clear();
}

bool ProjectPresenter::hasBinaries(const QString& project_id)
{
    binaries_pending_.remove(project_id);
    return projects_->hasBinaries(project_id).value_or(false);
}

void ProjectPresenter::applyBinariesChecks(quint64 fill, const QHash<QString, bool>& present)
{
    if (fill != fill_count_)
        return;
    for (auto it = present.cbegin(); it != present.cend(); ++it) {
        // Removed, checked again since, or turned into a task card meanwhile: nothing to say.
        if (!binaries_pending_.remove(it.key()) || !project_model_->getIndex(it.key()).isValid()
            || project_model_->isTask(it.key()))
            continue;
        if (!it.value())
            project_model_->updateProjectIntegrity(it.key(), false);
    }
    binaries_pending_.clear();
}

void ProjectPresenter::on_project_added(QString project_id)
{
    // An import or a creation without a task card adds the project's first card here.
    if (project_model_->getIndex(project_id).isValid() && project_model_->isTask(project_id)) {
        const auto project = projects_->get(project_id);
        SOFT_ASSERT(project.has_value(), return );
        const auto path = projects_->getProjectPath(project_id);
        SOFT_ASSERT(path.has_value(), return );
        project_model_->replaceTaskWithProject(project_id, *project, *path);
    } else {
        const auto project = projects_->get(project_id);
        if (!project)
            return;
        project_model_->addProject(project_id, *project,
                                   projects_->getProjectPath(project_id).value_or(QString()), true);
    }
    project_model_->updateProjectIntegrity(project_id, hasBinaries(project_id));
}

void ProjectPresenter::on_project_updated(QString project_id)
{
    const auto project = projects_->get(project_id);
    if (!project)
        return;
    project_model_->updateProject(project_id, *project, hasBinaries(project_id));
}

void ProjectPresenter::on_project_removed(QString project_id)
{
    project_model_->erase(project_id);
}

void ProjectPresenter::on_sdk_added(QString sdk_id)
{
    const auto sdk = packages_->getSdk(sdk_id);
    SOFT_ASSERT(sdk, return );
    sdk_model_->addSdk(*sdk);
    project_model_->setSdks(packages_->getSdks());
}

void ProjectPresenter::on_sdk_removed(QString sdk_id)
{
    sdk_model_->removeSdk(sdk_id);
    project_model_->setSdks(packages_->getSdks());
}

void ProjectPresenter::on_addon_added(QString addon_id)
{
    const auto addon = packages_->getAddon(addon_id);
    SOFT_ASSERT(addon, return );
    addon_model_->add(*addon, packages_->getAddonDependencies(addon_id).value_or(QStringList()));
}

void ProjectPresenter::on_addon_removed(QString addon_id)
{
    addon_model_->remove(addon_id);
}

void ProjectPresenter::on_asset_added(QString asset_id)
{
    const auto asset = packages_->getAsset(asset_id);
    SOFT_ASSERT(asset, return );
    asset_model_->add(*asset, packages_->getAssetDependencies(asset_id).value_or(QStringList()));
}

void ProjectPresenter::on_asset_removed(QString asset_id)
{
    asset_model_->remove(asset_id);
}

void ProjectPresenter::on_task_started(QString project_id, Pr::ProjectTaskData data)
{
    if (project_model_->isTask(project_id))
        project_model_->replaceTaskWithTask(project_id, data.cancellable, Pr::TaskType::Remove);
    else
        project_model_->replaceProjectWithTask(project_id, data.cancellable, Pr::TaskType::Remove);
}

void ProjectPresenter::on_task_progress_changed(QString project_id, Pr::ProjectTaskData,
                                                uint current, uint total)
{
    if (removing_ids_.contains(project_id))
        project_model_->taskProgressChanged(project_id, current, total);
}

void ProjectPresenter::on_task_finished(QString project_id, Pr::ProjectTaskData data)
{
    removing_ids_.remove(project_id);
    if (project_model_->isTask(project_id))
        project_model_->erase(project_id);
    // A creation that never registered its project has nothing to forget.
    projects_->remove(project_id);
    emit taskFinished(project_id, data);
}

void ProjectPresenter::on_task_cancelled(QString project_id, Pr::ProjectTaskData data)
{
    project_model_->cancelTask(project_id);
    emit taskCancelled(project_id, data);
    SOFT_ASSERT(data.config.has_value(), return );
    tasks_->createRemoveProjectTask(project_id, data.config->name, data.config->path);
}

void ProjectPresenter::on_task_refused(QString project_id, Pr::ProjectTaskData data)
{
    // Refusals of what the creator handed over come back as its taskFailed.
    if (data.type != Pr::TaskType::Remove)
        return;
    removing_ids_.remove(project_id);
    // The clean-up of a cancelled creation that will not run leaves no card behind; a registered
    // project keeps its card.
    if (project_model_->isTask(project_id) && !projects_->get(project_id))
        project_model_->erase(project_id);
    const QString name = data.name.isEmpty() ? project_id : data.name;
    messages_->showWarning(
        tr("Project Operation Failed"),
        tr("The operation on project <b>%1</b> could not be completed.").arg(name.toHtmlEscaped()));
}

void ProjectPresenter::on_backup_failed(QString project_id, Pr::ProjectTaskData data)
{
    const QString name = data.name.isEmpty() ? project_id : data.name;
    QString folder = creator_->backupPath(project_id).value_or(QString());
    if (folder.isEmpty() && data.config)
        folder = data.config->path;
    messages_->showWarning(
        tr("Backup Failed"),
        tr("The backup of project <b>%1</b> into %2 failed. The project was not changed.")
            .arg(name.toHtmlEscaped(), QDir::toNativeSeparators(folder).toHtmlEscaped()));
}

void ProjectPresenter::on_migration_finished(QString project_id, Pr::MigrationReport report)
{
    if (!report.failed && report.errors.isEmpty())
        return;
    QStringList errors = withoutDuplicates(report.errors);
    const int omitted = qMax(0, errors.size() - maxShownMigrationErrors);
    errors = errors.mid(0, maxShownMigrationErrors);

    QVariantList logs;
    for (const Pr::MigrationReport::Log& log : qAsConst(report.logs)) {
        logs.append(
            QVariantMap { { QStringLiteral("title"), migrationLogTitle(log.kind) },
                          { QStringLiteral("url"), QUrl::fromLocalFile(log.path).toString() } });
    }

    QVariantMap backup;
    if (const std::optional<QString> folder = creator_->backupPath(project_id)) {
        backup.insert(QStringLiteral("path"), *folder);
        backup.insert(QStringLiteral("url"), QUrl::fromLocalFile(*folder).toString());
    }
    emit migrationProblemsFound(report.failed, errors, omitted, logs, backup);
}

// --- operations through the creator -------------------------------------------------------

void ProjectPresenter::onCreationStarted(QString project_id, Pr::Config config, bool cancellable,
                                         Pr::TaskType type)
{
    switch (type) {
    case Pr::TaskType::Create:
        // Only a folder that holds nothing yet may be deleted when the creation is cancelled.
        if (isMissingOrEmpty(config.path))
            disposable_folder_ids_.insert(project_id);
        else
            disposable_folder_ids_.remove(project_id);
        project_model_->addTask(config, config.sdkName, config.sdkVersion, cancellable,
                                Pr::TaskType::Create);
        break;
    case Pr::TaskType::Configure:
    case Pr::TaskType::Backup:
    case Pr::TaskType::CrossOsUpgrade:
        project_model_->replaceProjectWithTask(project_id, cancellable, type);
        break;
    default:
        break;
    }
}

void ProjectPresenter::onCreationProgressChanged(QString project_id, int current, int total)
{
    project_model_->taskProgressChanged(project_id, quint32(qMax(0, current)),
                                        quint32(qMax(0, total)));
}

void ProjectPresenter::onCreationFinished(QString project_id, Pr::ProjectTaskData data)
{
    SOFT_ASSERT(data.config.has_value(), return );
    switch (data.type) {
    case Pr::TaskType::Create:
        disposable_folder_ids_.remove(project_id);
        import(data.path);
        break;
    case Pr::TaskType::Configure:
    case Pr::TaskType::Backup:
    case Pr::TaskType::CrossOsUpgrade: {
        const auto project = projects_->get(project_id);
        const auto path = projects_->getProjectPath(project_id);
        // Nothing to turn back when the project went meanwhile, but the operation is over: what it
        // held back (quitting, updates, signing out) is let go.
        SOFT_ASSERT(project.has_value() && path.has_value(), {
            emit taskFinished(project_id, data);
            return;
        });
        project_model_->replaceTaskWithProject(project_id, *project, *path);
        if (data.type == Pr::TaskType::Backup)
            break;
        projects_->reload(project_id);
        if (data.type == Pr::TaskType::Configure) {
            const auto refreshed = projects_->get(project_id);
            SOFT_ASSERT(refreshed, break);
            for (const Pr::OsConfig& os : refreshed->osConfigs) {
                if (!os.upToDate) {
                    emit crossOsOtherOsStale(project_id);
                    break;
                }
            }
        }
        break;
    }
    default:
        break;
    }
    emit taskFinished(project_id, data);
}

void ProjectPresenter::onCreationFailed(QString project_id)
{
    const bool disposable = disposable_folder_ids_.contains(project_id);
    disposable_folder_ids_.remove(project_id);
    QString name = project_id;
    const QModelIndex index = project_model_->getIndex(project_id);
    if (index.isValid())
        name = index.data(Private::ProjectModel::DisplayNameRole).toString();
    const std::optional<ProjectCreator::WriteFailure> writeFailure
        = creator_->writeFailure(project_id);
    if (const std::optional<ProjectCreator::StepFailure> failure
        = creator_->stepFailure(project_id)) {
        reportFailedSteps(project_id, name, failure->reasons, failure->data, disposable);
        return;
    }

    // The packages it waited for could not be installed: the project task never ran.
    const QString packageFailure = creator_->packageFailure(project_id);
    if (!packageFailure.isEmpty()) {
        failForPackages(project_id, name, packageFailure, disposable);
        return;
    }

    // A registered project whose configuration failed keeps its card.
    keepCardAfterFailure(project_id);
    if (!writeFailure) {
        messages_->showWarning(tr("Project Operation Failed"),
                               tr("The operation on project <b>%1</b> could not be completed.")
                                   .arg(name.toHtmlEscaped()));
        return;
    }
    const Pr::ProjectTaskData& data = writeFailure->data;
    const QString folder
        = QDir::toNativeSeparators(data.config ? data.config->path : QString()).toHtmlEscaped();
    const QString reason = Private::writeFailureReason(writeFailure->reason);
    if (data.type == Pr::TaskType::Create)
        messages_->showWarning(
            tr("Project Operation Failed"),
            tr("Project <b>%1</b> could not be created: its project file could not be written "
               "(%2). What was made so far is in %3.")
                .arg(name.toHtmlEscaped(), reason, folder));
    else
        messages_->showWarning(
            tr("Project Operation Failed"),
            tr("Project <b>%1</b> could not be configured: its project file could not be "
               "written (%2). The project file was left as it was.")
                .arg(name.toHtmlEscaped(), reason));
    emit taskFailed(project_id, data);
}

void ProjectPresenter::reportFailedSteps(const QString& project_id, const QString& name,
                                         const QStringList& reasons,
                                         const Pr::ProjectTaskData& data, bool disposable)
{
    const bool creation = data.type == Pr::TaskType::Create;
    const QString folder = data.config ? data.config->path : QString();
    const auto native
        = [](const QString& path) { return QDir::toNativeSeparators(path).toHtmlEscaped(); };

    QString text = creation
        ? tr("Project <b>%1</b> could not be created: %2 of its steps failed. The first ones:")
              .arg(name.toHtmlEscaped(), QString::number(reasons.size()))
        : tr("Project <b>%1</b> could not be configured: %2 of its steps failed, so it may be "
             "only partly configured. The first ones:")
              .arg(name.toHtmlEscaped(), QString::number(reasons.size()));
    text += QStringLiteral("<ul>");
    for (const QString& reason : reasons.mid(0, 3))
        text += QStringLiteral("<li>%1</li>").arg(reason.toHtmlEscaped());
    text += QStringLiteral("</ul>");
    const QString log = Dev::currentLogFilePath();
    if (!log.isEmpty())
        text += tr("Every failed step is in the log file %1.").arg(native(log)) + QLatin1Char(' ');

    if (creation && disposable && !folder.isEmpty()) {
        // The folder held nothing before: the half-made project goes; its card turns into the
        // removal's and leaves with it.
        text += tr("The half-made project folder %1 was removed.").arg(native(folder));
        tasks_->createRemoveProjectTask(project_id, data.config->name, folder);
    } else {
        keepCardAfterFailure(project_id);
        text += tr("What was made so far is in %1.").arg(native(folder));
        if (const std::optional<QString> backup = creator_->backupPath(project_id))
            text += QLatin1Char(' ')
                + tr("The backup of the project as it was is in %1.").arg(native(*backup));
    }
    messages_->showWarning(tr("Project Operation Failed"), text);
    emit taskFailed(project_id, data);
}

void ProjectPresenter::keepCardAfterFailure(const QString& project_id)
{
    const auto project = projects_->get(project_id);
    const auto path = projects_->getProjectPath(project_id);
    if (project && path && project_model_->isTask(project_id)) {
        project_model_->replaceTaskWithProject(project_id, *project, *path);
        project_model_->updateProjectIntegrity(project_id, hasBinaries(project_id));
    } else if (!project) {
        project_model_->erase(project_id);
    }
}

void ProjectPresenter::failForPackages(const QString& project_id, const QString& name,
                                       const QString& reason, bool disposable)
{
    const std::optional<Pr::Config> config = creator_->config(project_id);
    const auto project = projects_->get(project_id);
    const auto path = projects_->getProjectPath(project_id);
    if (project && path) {
        // A registered project (configure, upgrade) keeps its card and its folder.
        if (project_model_->isTask(project_id)) {
            project_model_->replaceTaskWithProject(project_id, *project, *path);
            project_model_->updateProjectIntegrity(project_id, hasBinaries(project_id));
        }
        messages_->showWarning(tr("Project Operation Failed"),
                               tr("The operation on project <b>%1</b> could not be completed: %2")
                                   .arg(name.toHtmlEscaped(), reason.toHtmlEscaped()));
        return;
    }
    messages_->showWarning(tr("Project Operation Failed"),
                           tr("Project <b>%1</b> could not be created: %2")
                               .arg(name.toHtmlEscaped(), reason.toHtmlEscaped()));
    // A folder that was empty or missing when the creation began and holds something now (a
    // template installed into it, say) is taken away; the card goes with the removal.
    if (disposable && config && !config->path.isEmpty() && QFileInfo::exists(config->path)) {
        if (isMissingOrEmpty(config->path) && QDir().rmdir(config->path)) {
            project_model_->erase(project_id);
            return;
        }
        project_model_->cancelTask(project_id);
        tasks_->createRemoveProjectTask(project_id, config->name, config->path);
        return;
    }
    project_model_->erase(project_id);
}

void ProjectPresenter::onCreationCancelled(QString project_id, Pr::ProjectTaskData data)
{
    const bool disposable = disposable_folder_ids_.contains(project_id);
    disposable_folder_ids_.remove(project_id);
    project_model_->cancelTask(project_id);
    SOFT_ASSERT(data.config.has_value(), return );
    if (data.type == Pr::TaskType::Create && disposable && !QFileInfo::exists(data.config->path)) {
        // Cancelled while it waited for its packages: nothing was made, and no project task
        // ran, so there is no block of quitting, updating or signing out to release.
        project_model_->erase(project_id);
        return;
    }
    if (data.type == Pr::TaskType::Create && disposable) {
        tasks_->createRemoveProjectTask(project_id, data.config->name, data.config->path);
        emit taskCancelled(project_id, data);
        return;
    }

    // The folder held something before the creation began (or belongs to a registered
    // project): it stays, and so does a registered project's card.
    const auto project = projects_->get(project_id);
    const auto path = projects_->getProjectPath(project_id);
    if (project && path) {
        project_model_->replaceTaskWithProject(project_id, *project, *path);
        project_model_->updateProjectIntegrity(project_id, hasBinaries(project_id));
    } else {
        project_model_->erase(project_id);
    }
    emit taskCancelled(project_id, data);
    if (data.type == Pr::TaskType::Create) {
        messages_->showWarning(
            tr("Project Creation Cancelled"),
            tr("The folder %1 already held files before the project was created, so it was "
               "kept. Remove what you do not need by hand.")
                .arg(QDir::toNativeSeparators(data.config->path).toHtmlEscaped()));
    }
}

// --- operations -----------------------------------------------------------------------------

bool ProjectPresenter::refuseWhileTask(const QString& project_id, const char* operation) const
{
    if (!project_model_->isTask(project_id))
        return false;
    qCDebug(lcQuillane) << "Refused" << operation << "of project" << project_id
                        << "while another operation runs for it";
    return true;
}

void ProjectPresenter::createNewProjectTask(Pr::Config config)
{
    config = prepareConfig(std::move(config));
    config.path = Fs::join(config.path, config.name);
    config.plugins = withoutDuplicates(config.plugins);
    applyVideoSettings(config);
    if (config.id.isEmpty())
        config.id = Pr::generateProjectId();
    if (config.defaultWorld.isEmpty())
        config.defaultWorld = config.name;
    if (config.appApi == Pr::AppApi::Cs_Dnc) {
        for (Pr::AppTemplate& app_template : config.appTemplates) {
            if (app_template == Pr::AppTemplate::Empty)
                app_template = Pr::AppTemplate::EmptyDnc;
            else if (app_template == Pr::AppTemplate::Vr)
                app_template = Pr::AppTemplate::VrDnc;
        }
    }
    rememberDefaults(config);
    const QString file_path = Pr::projectFilePath(config);
    creator_->create({ std::move(config), file_path, std::nullopt });
}

void ProjectPresenter::createCopyDemoTask(Pr::Config config)
{
    config = prepareConfig(std::move(config));
    config.id = Pr::generateProjectId();
    config.path = Fs::join(config.path, config.name);
    applyVideoSettings(config);
    const auto demo = packages_->getDemo(QString::fromUtf8(config.demoId));
    SOFT_ASSERT(demo, return );
    rememberDefaults(config);
    removing_ids_.insert(config.id);
    const QString file_path = Pr::projectFilePath(config);
    creator_->create({ std::move(config), file_path, *demo });
}

void ProjectPresenter::createConfigureProjectTask(const QString& project_id, Pr::Config config,
                                                  bool migrate_content,
                                                  Pr::MigrationFlags migration_flags,
                                                  bool drop_cross_os)
{
    if (refuseWhileTask(project_id, "configuration"))
        return;
    config = prepareConfig(std::move(config));
    config.id = project_id;
    applyVideoSettings(config);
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

void ProjectPresenter::createBackupProjectTask(const QString& project_id, Pr::Config config,
                                               bool migrate_content,
                                               Pr::MigrationFlags migration_flags,
                                               const QString& backup_path, bool drop_cross_os)
{
    if (refuseWhileTask(project_id, "backup"))
        return;
    config = prepareConfig(std::move(config));
    config.id = project_id;
    applyVideoSettings(config);
    const auto project = projects_->get(project_id);
    const auto proj_filepath = projects_->getProjectFilePath(project_id);
    SOFT_ASSERT(proj_filepath, return );
    if (!project)
        return;
    // The configuration after the backup saves this list as the project's: an empty one would
    // make the project forget every file the program put there.
    auto files = projects_->getFiles(project_id);
    SOFT_ASSERT(files, return );
    ProjectCreator::ConfigureRequest request
        = configureRequest(std::move(config), *proj_filepath, *project, std::move(*files),
                           migrate_content, migration_flags, drop_cross_os);
    request.backupPath = backup_path;
    creator_->configure(std::move(request));
}

QString ProjectPresenter::crossOsSdkId(const Pr::Sdk& newest) const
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

void ProjectPresenter::createCrossOsUpgradeTask(const QString& project_id, Pr::Config config)
{
    if (refuseWhileTask(project_id, "cross-OS upgrade"))
        return;
    config = prepareConfig(std::move(config));
    config.id = project_id;
    applyVideoSettings(config);
    const auto project = projects_->get(project_id);
    SOFT_ASSERT(project, return );
    const Pr::Sdk newest = project->newestSdk();
    const QString target = crossOsSdkId(newest);
    if (target.isEmpty()) {
        messages_->showWarning(
            tr("Cannot Upgrade to Cross-OS"),
            tr("No Corvane SDK %1 is available for this OS.").arg(newest.version.toHtmlEscaped()));
        return;
    }
    const auto proj_path = projects_->getProjectPath(project_id);
    SOFT_ASSERT(proj_path, return );
    auto files = projects_->getFiles(project_id);
    SOFT_ASSERT(files, return );
    config.sdkId = target.toUtf8();
    config.name = project->settings.name;
    config.path = *proj_path;
    const auto proj_filepath = projects_->getProjectFilePath(project_id);
    SOFT_ASSERT(proj_filepath, return );

    ProjectCreator::CrossOsRequest request;
    request.config = std::move(config);
    request.projectFilePath = *proj_filepath;
    request.project = *project;
    request.files = std::move(*files);
    creator_->upgradeCrossOs(std::move(request));
}

void ProjectPresenter::createDropCrossOsTask(const QString& project_id)
{
    if (refuseWhileTask(project_id, "cross-OS removal"))
        return;
    const auto project = projects_->get(project_id);
    SOFT_ASSERT(project, return );
    SOFT_ASSERT(project->crossOs(), return );
    SOFT_ASSERT(check_run_allowed(*project), return );
    const Pr::Sdk host = project->hostSdk();
    if (!packages_->getSdk(host.id)) {
        messages_->showWarning(tr("Cannot Remove Cross-OS Support"),
                               tr("The SDK this project was created with is not installed: %1.")
                                   .arg(QStringLiteral("%1 (%2)").arg(
                                       host.name.toHtmlEscaped(), host.version.toHtmlEscaped())));
        return;
    }
    const auto proj_path = projects_->getProjectPath(project_id);
    SOFT_ASSERT(proj_path, return );
    auto files = projects_->getFiles(project_id);
    SOFT_ASSERT(files, return );

    Pr::Config config = Pr::configFromProject(Pr::Config(), *project);
    config.id = project_id;
    applyVideoSettings(config);
    config.sdkId = host.id.toUtf8();
    config.sdkName = host.name;
    config.sdkVersion = host.version;
    config.name = project->settings.name;
    config.path = *proj_path;
    config = prepareConfig(std::move(config));
    const auto proj_filepath = projects_->getProjectFilePath(project_id);
    SOFT_ASSERT(proj_filepath, return );

    ProjectCreator::ConfigureRequest request;
    request.config = std::move(config);
    request.projectFilePath = *proj_filepath;
    request.project = *project;
    request.files = std::move(*files);
    request.migrationFlags = int(Pr::MigrationFlags::None);
    request.dropCrossOs = true;
    creator_->configure(std::move(request));
}

void ProjectPresenter::createRemoveProjectTask(const QString& project_id)
{
    if (refuseWhileTask(project_id, "removal"))
        return;
    const auto folder = projects_->getProjectPath(project_id);
    const auto project = projects_->get(project_id);
    if (!folder || !project)
        return;
    removing_ids_.insert(project_id);
    tasks_->createRemoveProjectTask(project_id, project->settings.name, *folder);
}

void ProjectPresenter::createRemoveProjectExceptDataTask(const QString& project_id)
{
    if (refuseWhileTask(project_id, "removal"))
        return;
    const auto folder = projects_->getProjectPath(project_id);
    const auto project = projects_->get(project_id);
    auto files = projects_->getFiles(project_id);
    SOFT_ASSERT(files, return );
    if (!folder || !project)
        return;
    removing_ids_.insert(project_id);
    tasks_->createRemoveProjectExceptDataTask(project_id, *folder, *project, std::move(*files));
}

void ProjectPresenter::removeSamplePacksForSdk(const QString& sdk_id)
{
    const auto projects = projects_->getProjects();
    SOFT_ASSERT(projects, return );
    for (const auto& [id, project] : *projects) {
        if (project.settings.samplesPackId.isEmpty() || project.leadingSdk().id != sdk_id)
            continue;
        if (refuseWhileTask(id, "removal"))
            continue;
        const auto folder = projects_->getProjectPath(id);
        if (!folder)
            continue;
        removing_ids_.insert(id);
        tasks_->createRemoveProjectTask(id, project.settings.name, *folder);
    }
}

void ProjectPresenter::cancelProjectTask(const QString& project_id)
{
    // A creation still waiting for its packages is the creator's; a running one the manager's.
    if (creator_->cancelWaiting(project_id))
        return;
    tasks_->cancelProjectTask(project_id);
}

void ProjectPresenter::renameProject(const QString& project_id, const QString& display_name)
{
    auto pr = projects_->get(project_id);
    SOFT_ASSERT(pr, return );
    pr->settings.displayName = display_name.trimmed();
    const auto saved = projects_->save(project_id, *pr);
    if (saved)
        return;
    if (saved.error() == Pr::Error::DiskFull)
        messages_->showWarning(tr("Rename failed"),
                               tr("Failed to rename project: the disk is full"));
    else
        messages_->showWarning(tr("Rename failed"), tr("Failed to rename project"));
}

} // namespace App

/*
 * Turns what the creator reports about an operation into the state of the project's card, messages
 * to the user and cleanup on disk. started() puts a task card into the model and, for a creation,
 * notes whether the target folder was missing or empty. finished(), failed() or cancelled() then
 * uses up that note, replaces or drops the card, and decides whether the folder may be deleted.
 * The project manager decides what counts as registered: a project it knows can get its normal
 * card back, an unknown one loses its card. backupFailed() and migrationFinished() report a
 * problem and leave the cards alone.
 */
#include "ProjectOperationResults.h"

#include "ProjectPresenterHelpers.h"
#include "app/dev/Logger.h"
#include "app/project/ProjectCreator.h"
#include "app/project/private/ProjectModel.h"
#include "base/softassert.h"
#include "notify/inotifyservice.h"
#include "project/projectmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace App {

namespace {

// Nothing of the user's can be lost by deleting such a folder; hidden entries count as content.
bool isMissingOrEmpty(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return true;
    // Without Hidden and System, a folder holding just a dot file on Unix would pass as empty;
    // without NoDotAndDotDot, the entries . and .. would make an empty folder look occupied.
    return dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// The strings are looked up under the context App::ProjectPresenter, spelled out because a free
// function has no tr(); with another context the untranslated text would appear. An unknown kind
// gives an empty title, and its log is still listed with its link.
QString migrationLogTitle(int kind)
{
    switch (kind) {
    case Pr::MigrationReport::ContentLog:
        return QCoreApplication::translate("App::ProjectPresenter", "Content Migration Log");
    case Pr::MigrationReport::SourcesLog:
        return QCoreApplication::translate("App::ProjectPresenter", "Source Migration Log");
    case Pr::MigrationReport::TemplateLog:
        return QCoreApplication::translate("App::ProjectPresenter", "Template Migration Log");
    default:
        return {};
    }
}

constexpr int maxShownMigrationErrors = 50;

} // namespace

ProjectOperationResults::ProjectOperationResults(Pr::ProjectManager* projects,
                                                 Private::ProjectModel* model,
                                                 ProjectCreator* creator,
                                                 Pr::ProjectTaskManager* tasks,
                                                 Utils::INotifyService* messages, Import import,
                                                 HasBinaries has_binaries, QObject* parent)
    : QObject(parent)
    , projects_(projects)
    , model_(model)
    , creator_(creator)
    , tasks_(tasks)
    , messages_(messages)
    , import_(std::move(import))
    , hasBinaries_(std::move(has_binaries))
{
}

void ProjectOperationResults::migrationFinished(const QString& project_id,
                                                const Pr::MigrationReport& report)
{
    if (!report.failed && report.errors.isEmpty())
        return;
    QStringList errors = Private::withoutDuplicates(report.errors);
    // Duplicates go first, so they neither use up the limit nor count as omitted: 80 errors with
    // 63 distinct ones give 50 shown and 13 omitted. With 50 or fewer, qMax keeps the count at 0
    // instead of a negative number.
    const int omitted = qMax(0, errors.size() - maxShownMigrationErrors);
    errors = errors.mid(0, maxShownMigrationErrors);

    QVariantList logs;
    for (const Pr::MigrationReport::Log& log : qAsConst(report.logs)) {
        logs.append(
            QVariantMap { { QStringLiteral("title"), migrationLogTitle(log.kind) },
                          { QStringLiteral("url"), QUrl::fromLocalFile(log.path).toString() } });
    }

    // Stays empty when the creator knows no backup folder for this project, so a receiver has to
    // test for the keys before it offers a link.
    QVariantMap backup;
    if (const std::optional<QString> folder = creator_->backupPath(project_id)) {
        backup.insert(QStringLiteral("path"), *folder);
        backup.insert(QStringLiteral("url"), QUrl::fromLocalFile(*folder).toString());
    }
    emit migrationProblemsFound(report.failed, errors, omitted, logs, backup);
}

void ProjectOperationResults::started(const QString& project_id, const Pr::Config& config,
                                      bool cancellable, Pr::TaskType type)
{
    switch (type) {
    // The folder has to be judged now, because the creation's own files would later make it look
    // occupied. For an occupied folder the id is taken out, so that a mark left by an earlier run
    // under the same id cannot allow a deletion.
    case Pr::TaskType::Create:
        // Only a folder that holds nothing yet may be deleted when the creation is cancelled.
        if (isMissingOrEmpty(config.path))
            disposable_folder_ids_.insert(project_id);
        else
            disposable_folder_ids_.remove(project_id);
        model_->addTask(config, config.sdkName, config.sdkVersion, cancellable,
                        Pr::TaskType::Create);
        break;
    // These work on a registered project, whose card becomes a task card here. The end of the
    // operation has to swap it back through replaceTaskWithProject(), or the card would go on
    // showing a task that is over.
    case Pr::TaskType::Configure:
    case Pr::TaskType::Backup:
    case Pr::TaskType::CrossOsUpgrade:
        model_->replaceProjectWithTask(project_id, cancellable, type);
        break;
    default:
        break;
    }
}

void ProjectOperationResults::progressChanged(const QString& project_id, int current, int total)
{
    // The model is given unsigned counts: a current of -1 cast directly would become 4294967295,
    // so negative values are raised to 0 first.
    model_->taskProgressChanged(project_id, quint32(qMax(0, current)), quint32(qMax(0, total)));
}

// A creation registers its new project file through import_, while the other types look up the
// project they started from and give it back its card. taskFinished is sent after that work, so
// receivers do not run ahead of it.
void ProjectOperationResults::finished(const QString& project_id, const Pr::ProjectTaskData& data)
{
    SOFT_ASSERT(data.config.has_value(), return );
    switch (data.type) {
    case Pr::TaskType::Create:
        disposable_folder_ids_.remove(project_id);
        import_(data.path);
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
        model_->replaceTaskWithProject(project_id, *project, *path);
        if (data.type == Pr::TaskType::Backup)
            break;
        projects_->reload(project_id);
        if (data.type == Pr::TaskType::Configure) {
            // Read again because project was fetched before the reload. The loop stops at the
            // first outdated system: with two of three out of date, the signal still goes out
            // once.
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

void ProjectOperationResults::failed(const QString& project_id)
{
    // The mark is read and removed before the branches, so no way out of this function leaves it
    // behind for a later operation with the same id.
    const bool disposable = disposable_folder_ids_.contains(project_id);
    disposable_folder_ids_.remove(project_id);
    // The name is taken while the card still exists, since the steps below may erase it. Without a
    // card the id stands in.
    QString name = project_id;
    const QModelIndex index = model_->getIndex(project_id);
    if (index.isValid())
        name = index.data(Private::ProjectModel::DisplayNameRole).toString();
    const std::optional<ProjectCreator::WriteFailure> writeFailure
        = creator_->writeFailure(project_id);
    // Causes are tried in order: failed steps, then packages, then a project file that could not
    // be written, then a general message. The first match reports and returns, so a failure gives
    // one message.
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
        messages_->showWarning(
            QCoreApplication::translate("App::ProjectPresenter", "Project Operation Failed"),
            QCoreApplication::translate(
                "App::ProjectPresenter",
                "The operation on project <b>%1</b> could not be completed.")
                .arg(name.toHtmlEscaped()));
        return;
    }
    const Pr::ProjectTaskData& data = writeFailure->data;
    const QString folder
        = QDir::toNativeSeparators(data.config ? data.config->path : QString()).toHtmlEscaped();
    const QString reason = Private::writeFailureReason(writeFailure->reason);
    // A creation that fails here keeps its folder even if that was empty at the start; the message
    // says where to find it. The text is filled by one arg() call with several strings, which
    // replaces in a single pass: a project named A%2 keeps its name, where chained calls would put
    // the reason into it.
    if (data.type == Pr::TaskType::Create)
        messages_->showWarning(
            QCoreApplication::translate("App::ProjectPresenter", "Project Operation Failed"),
            QCoreApplication::translate(
                "App::ProjectPresenter",
                "Project <b>%1</b> could not be created: its project file could not be written "
                "(%2). What was made so far is in %3.")
                .arg(name.toHtmlEscaped(), reason, folder));
    else
        messages_->showWarning(
            QCoreApplication::translate("App::ProjectPresenter", "Project Operation Failed"),
            QCoreApplication::translate(
                "App::ProjectPresenter",
                "Project <b>%1</b> could not be configured: its project file could not be "
                "written (%2). The project file was left as it was.")
                .arg(name.toHtmlEscaped(), reason));
    emit taskFailed(project_id, data);
}

void ProjectOperationResults::reportFailedSteps(const QString& project_id, const QString& name,
                                                const QStringList& reasons,
                                                const Pr::ProjectTaskData& data, bool disposable)
{
    const bool creation = data.type == Pr::TaskType::Create;
    const QString folder = data.config ? data.config->path : QString();
    // The message is built with markup, so names, paths and reasons are escaped before they are
    // inserted; a folder called a<b> would otherwise lose part of its name on screen.
    const auto native
        = [](const QString& path) { return QDir::toNativeSeparators(path).toHtmlEscaped(); };

    QString text = creation
        ? QCoreApplication::translate(
              "App::ProjectPresenter",
              "Project <b>%1</b> could not be created: %2 of its steps failed. The first ones:")
              .arg(name.toHtmlEscaped(), QString::number(reasons.size()))
        : QCoreApplication::translate(
              "App::ProjectPresenter",
              "Project <b>%1</b> could not be configured: %2 of its steps failed, so it may be "
              "only partly configured. The first ones:")
              .arg(name.toHtmlEscaped(), QString::number(reasons.size()));
    text += QStringLiteral("<ul>");
    // The sentence above gives the full number, the list at most three: with 5 reasons it says 5
    // and shows the first 3. mid() copes with shorter lists.
    for (const QString& reason : reasons.mid(0, 3))
        text += QStringLiteral("<li>%1</li>").arg(reason.toHtmlEscaped());
    text += QStringLiteral("</ul>");
    const QString log = Dev::currentLogFilePath();
    if (!log.isEmpty())
        text += QCoreApplication::translate("App::ProjectPresenter",
                                            "Every failed step is in the log file %1.")
                    .arg(native(log))
            + QLatin1Char(' ');

    // A non-empty folder string also proves that data.config is set, which the use of
    // data.config->name below relies on. Configurations fail this test by their type, so a
    // registered project's folder is not deleted here.
    if (creation && disposable && !folder.isEmpty()) {
        // The folder held nothing before: the half-made project goes; its card turns into the
        // removal's and leaves with it.
        text += QCoreApplication::translate("App::ProjectPresenter",
                                            "The half-made project folder %1 was removed.")
                    .arg(native(folder));
        tasks_->createRemoveProjectTask(project_id, data.config->name, folder);
    } else {
        keepCardAfterFailure(project_id);
        text += QCoreApplication::translate("App::ProjectPresenter",
                                            "What was made so far is in %1.")
                    .arg(native(folder));
        if (const std::optional<QString> backup = creator_->backupPath(project_id))
            text += QLatin1Char(' ')
                + QCoreApplication::translate("App::ProjectPresenter",
                                              "The backup of the project as it was is in %1.")
                      .arg(native(*backup));
    }
    messages_->showWarning(
        QCoreApplication::translate("App::ProjectPresenter", "Project Operation Failed"), text);
    emit taskFailed(project_id, data);
}

// Three cases: a registered project on a task card gets its normal card back with a fresh check of
// its binaries; an unregistered one, such as a failed creation, loses its card; a registered one
// with no task card, or with no known path, is left as it is.
void ProjectOperationResults::keepCardAfterFailure(const QString& project_id)
{
    const auto project = projects_->get(project_id);
    const auto path = projects_->getProjectPath(project_id);
    if (project && path && model_->isTask(project_id)) {
        model_->replaceTaskWithProject(project_id, *project, *path);
        model_->updateProjectIntegrity(project_id, hasBinaries_(project_id));
    } else if (!project) {
        model_->erase(project_id);
    }
}

void ProjectOperationResults::failForPackages(const QString& project_id, const QString& name,
                                              const QString& reason, bool disposable)
{
    const std::optional<Pr::Config> config = creator_->config(project_id);
    const auto project = projects_->get(project_id);
    const auto path = projects_->getProjectPath(project_id);
    if (project && path) {
        // A registered project (configure, upgrade) keeps its card and its folder.
        if (model_->isTask(project_id)) {
            model_->replaceTaskWithProject(project_id, *project, *path);
            model_->updateProjectIntegrity(project_id, hasBinaries_(project_id));
        }
        messages_->showWarning(
            QCoreApplication::translate("App::ProjectPresenter", "Project Operation Failed"),
            QCoreApplication::translate(
                "App::ProjectPresenter",
                "The operation on project <b>%1</b> could not be completed: %2")
                .arg(name.toHtmlEscaped(), reason.toHtmlEscaped()));
        return;
    }
    messages_->showWarning(
        QCoreApplication::translate("App::ProjectPresenter", "Project Operation Failed"),
        QCoreApplication::translate("App::ProjectPresenter",
                                    "Project <b>%1</b> could not be created: %2")
            .arg(name.toHtmlEscaped(), reason.toHtmlEscaped()));
    // A folder that was empty or missing when the creation began and holds something now (a
    // template installed into it, say) is taken away; the card goes with the removal.
    if (disposable && config && !config->path.isEmpty() && QFileInfo::exists(config->path)) {
        // rmdir() removes an empty folder and nothing else, so this short way cannot take files
        // along. If something is inside, or the call fails, the removal task below does the work.
        if (isMissingOrEmpty(config->path) && QDir().rmdir(config->path)) {
            model_->erase(project_id);
            return;
        }
        model_->cancelTask(project_id);
        tasks_->createRemoveProjectTask(project_id, config->name, config->path);
        return;
    }
    // Reached when the folder is missing, when it held something at the start, or when no folder
    // is known: the card goes and the disk stays untouched.
    model_->erase(project_id);
}

void ProjectOperationResults::cancelled(const QString& project_id, const Pr::ProjectTaskData& data)
{
    const bool disposable = disposable_folder_ids_.contains(project_id);
    disposable_folder_ids_.remove(project_id);
    model_->cancelTask(project_id);
    SOFT_ASSERT(data.config.has_value(), return );
    if (data.type == Pr::TaskType::Create && disposable && !QFileInfo::exists(data.config->path)) {
        // Cancelled while it waited for its packages: nothing was made, and no project task
        // ran, so there is no block of quitting, updating or signing out to release.
        model_->erase(project_id);
        return;
    }
    // The folder exists here, as the branch above took the missing case. Even an empty one goes to
    // the removal task, unlike in failForPackages().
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
        model_->replaceTaskWithProject(project_id, *project, *path);
        model_->updateProjectIntegrity(project_id, hasBinaries_(project_id));
    } else {
        model_->erase(project_id);
    }
    emit taskCancelled(project_id, data);
    // Both disposable cases have returned by now, so a creation that gets this far started in an
    // occupied folder.
    if (data.type == Pr::TaskType::Create) {
        messages_->showWarning(
            QCoreApplication::translate("App::ProjectPresenter", "Project Creation Cancelled"),
            QCoreApplication::translate(
                "App::ProjectPresenter",
                "The folder %1 already held files before the project was created, so it was "
                "kept. Remove what you do not need by hand.")
                .arg(QDir::toNativeSeparators(data.config->path).toHtmlEscaped()));
    }
}

void ProjectOperationResults::backupFailed(const QString& project_id,
                                           const Pr::ProjectTaskData& data)
{
    const QString name = data.name.isEmpty() ? project_id : data.name;
    // The creator's backup folder comes first; if it is unknown or empty, the path in the task's
    // configuration is shown instead.
    QString folder = creator_->backupPath(project_id).value_or(QString());
    if (folder.isEmpty() && data.config)
        folder = data.config->path;
    messages_->showWarning(
        QCoreApplication::translate("App::ProjectPresenter", "Backup Failed"),
        QCoreApplication::translate(
            "App::ProjectPresenter",
            "The backup of project <b>%1</b> into %2 failed. The project was not changed.")
            .arg(name.toHtmlEscaped(), QDir::toNativeSeparators(folder).toHtmlEscaped()));
}

} // namespace App

#pragma once

#include "project/core/types.h"
#include "project/projecttaskmanager.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

namespace Pr {
class ProjectManager;
}
namespace Utils {
class INotifyService;
}

namespace App {

class ProjectCreator;

namespace Private {
class ProjectModel;
}

// What the project cards and the user see of an operation handed to the creator (a creation, a
// configuration, a backup, a cross-OS upgrade) while it runs and when it ends, fails or is
// cancelled: the task card and its way back, the message that says why, and the removal of a
// half-made project from a folder that held nothing before. GUI thread only.
class ProjectOperationResults : public QObject
{
    Q_OBJECT

public:
    // Registers the project file a creation wrote (the presenter's import).
    using Import = std::function<void(const QString& file_path)>;
    // Checks a project's binaries now, for its card.
    using HasBinaries = std::function<bool(const QString& project_id)>;

    // None of the given objects is owned.
    ProjectOperationResults(Pr::ProjectManager* projects, Private::ProjectModel* model,
                            ProjectCreator* creator, Pr::ProjectTaskManager* tasks,
                            Utils::INotifyService* messages, Import import,
                            HasBinaries has_binaries, QObject* parent = nullptr);

    // The creator's signals.
    void started(const QString& project_id, const Pr::Config& config, bool cancellable,
                 Pr::TaskType type);
    void progressChanged(const QString& project_id, int current, int total);
    void finished(const QString& project_id, const Pr::ProjectTaskData& data);
    void failed(const QString& project_id);
    void cancelled(const QString& project_id, const Pr::ProjectTaskData& data);
    // The task manager's: the backup before a configuration failed, and the project was left.
    void backupFailed(const QString& project_id, const Pr::ProjectTaskData& data);
    // The task manager's: a migration with errors, or one that failed, is shown to the user.
    void migrationFinished(const QString& project_id, const Pr::MigrationReport& report);

signals:
    void taskFinished(QString project_id, Pr::ProjectTaskData data);
    void taskCancelled(QString project_id, Pr::ProjectTaskData data);
    // A started operation ended without its result.
    void taskFailed(QString project_id, Pr::ProjectTaskData data);
    void crossOsOtherOsStale(QString project_id);
    void migrationProblemsFound(bool failed, QStringList errors, int omitted_error_count,
                                QVariantList logs, QVariantMap backup);

private:
    // A creation or configuration whose steps failed: the user is told the first reasons and
    // where the log is; a half-made project in a folder that held nothing before is removed.
    void reportFailedSteps(const QString& project_id, const QString& name,
                           const QStringList& reasons, const Pr::ProjectTaskData& data,
                           bool disposable);
    // A registered project turns its task card back into its card; an unregistered one leaves.
    void keepCardAfterFailure(const QString& project_id);
    // The packages an operation waited for could not be installed: the user is told why, and a
    // creation's folder that was empty or missing when it began is taken away.
    void failForPackages(const QString& project_id, const QString& name, const QString& reason,
                         bool disposable);

    Pr::ProjectManager* projects_;
    Private::ProjectModel* model_;
    ProjectCreator* creator_;
    Pr::ProjectTaskManager* tasks_;
    Utils::INotifyService* messages_;
    Import import_;
    HasBinaries hasBinaries_;
    // Creations whose folder was missing or empty when they started: only those folders are
    // deleted when the creation is cancelled, so a user's files are never lost.
    QSet<QString> disposable_folder_ids_;
};

} // namespace App

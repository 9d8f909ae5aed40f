#pragma once

#include "fs/error.h"
#include "project/core/filelist.h"
#include "project/core/types.h"
#include "project/tasks.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>

#include <optional>

namespace Fs {
class IFileSystem;
}

namespace Pr {

class PackageProvider;

enum class TaskType : quint8 {
    Create = 1,
    Configure = 2,
    Remove = 3,
    Backup = 4,
    CrossOsUpgrade = 5,
};

// Describes one project operation in every signal about it; made when the operation is created
// and never updated.
struct ProjectTaskData
{
    // Display name of the project the operation works on.
    QString name;
    // The configuration the operation was asked for, when it has one.
    std::optional<Config> config;
    bool cancellable = false;
    TaskType type = TaskType::Create;
    // The target project file; set for creations only.
    QString path;
};

// Runs the long operations on project folders, at most one per project id, and reports them
// through its signals.
class ProjectTaskManager : public QObject
{
    Q_OBJECT

public:
    // Neither service is owned.
    ProjectTaskManager(Fs::IFileSystem* fs, PackageProvider* packages, QObject* parent = nullptr);
    ~ProjectTaskManager() override;

    // Each operation runs at once, or is refused (taskRefused) when one already runs for the
    // project id or the operation cannot be planned.
    void createNewProjectTask(Config config, const QString& path,
                              std::optional<Demo> demo = std::nullopt);
    void createConfigureProjectTask(Config config, const QString& path, const Project& project,
                                    FileList fileList, MigrationFlags flags, bool dropOtherOs);
    void createCrossOsUpgradeTask(Config config, const QString& path, const Project& project,
                                  FileList fileList);
    void createBackupProjectTask(const QString& project_id, const Config& config,
                                 const QString& backupPath);
    void createRemoveProjectExceptDataTask(const QString& project_id, const QString& folder,
                                           const Project& project, FileList fileList);
    void createRemoveProjectTask(const QString& project_id, const QString& name,
                                 const QString& folder);

    // Asks the running operation of the project to stop after its current step; nothing
    // happens when the project has none.
    void cancelProjectTask(const QString& project_id);

    // What the System video preset of launch scripts uses; by default the primary screen's size,
    // read while an operation is planned.
    void setSystemScreenSize(std::optional<QSize> size) { screenSize_ = size; }

signals:
    void taskStarted(QString project_id, Pr::ProjectTaskData data);
    void taskFinished(QString project_id, Pr::ProjectTaskData data);
    void taskCancelled(QString project_id, Pr::ProjectTaskData data);
    void taskProgressChanged(QString project_id, Pr::ProjectTaskData data, uint current,
                             uint total);
    void migrationStarted(Pr::Config config, QString sdk_id_from);
    void migrationFinished(QString project_id, Pr::MigrationReport report);
    // The operation was not started: one already runs for the project, or it could not be
    // planned. No other signal follows for it.
    void taskRefused(QString project_id, Pr::ProjectTaskData data);
    // The backup stopped before every file was copied; taskFinished follows.
    void backupFailed(QString project_id, Pr::ProjectTaskData data);
    // The project file could not be written, so the operation did not happen (the old project
    // file, if any, is unchanged); taskFinished follows.
    void writeFailed(QString project_id, Pr::ProjectTaskData data, Fs::Error reason);
    // Steps of the operation failed (their reasons, in order; every one is in the log too), so
    // the project is not what was asked for; taskFinished follows. Not emitted with writeFailed.
    void stepsFailed(QString project_id, Pr::ProjectTaskData data, QStringList reasons);

private:
    struct Entry
    {
        AsyncTask* task = nullptr; // owned: a child of the manager
        MigrationTask* migration = nullptr;
        QElapsedTimer timer;
    };

    // Refuses the operation when the project already has one running.
    bool refuseRunning(const QString& project_id, const ProjectTaskData& data);
    // Registers the task, or refuses the operation when there is none.
    AsyncTask* start(const QString& project_id, std::unique_ptr<AsyncTask> task,
                     const ProjectTaskData& data, bool migration, bool timed);
    void startTask(AsyncTask* task, const QString& project_id, const ProjectTaskData& data);
    void onFinished(const QString& project_id, const ProjectTaskData& data);
    void onCancelled(const QString& project_id, const ProjectTaskData& data);
    void onProgress(const QString& project_id, const ProjectTaskData& data);
    void emitMigrationStarted(const Config& config, const Project& project);

    Fs::IFileSystem* fs_;
    PackageProvider* packages_;
    QHash<QString, Entry> tasks_;
    std::optional<QSize> screenSize_;
};

} // namespace Pr

Q_DECLARE_METATYPE(Pr::ProjectTaskData)

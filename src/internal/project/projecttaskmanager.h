#pragma once

#include "project/core/types.h"
#include "project/tasks.h"

#include <QObject>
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

    // Asks the running operation of the project to stop after its current step; nothing
    // happens when the project has none.
    void cancelProjectTask(const QString& project_id);

signals:
    void taskStarted(QString project_id, Pr::ProjectTaskData data);
    void taskFinished(QString project_id, Pr::ProjectTaskData data);
    void taskCancelled(QString project_id, Pr::ProjectTaskData data);
    void taskProgressChanged(QString project_id, Pr::ProjectTaskData data, uint current,
                             uint total);
    void migrationStarted(Pr::Config config, QString sdk_id_from);
    void migrationFinished(QString project_id, Pr::MigrationReport report);

private:
    Fs::IFileSystem* fs_;
    PackageProvider* packages_;
};

} // namespace Pr

Q_DECLARE_METATYPE(Pr::ProjectTaskData)

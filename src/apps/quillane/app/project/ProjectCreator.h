#pragma once

#include "fs/error.h"
#include "project/core/filelist.h"
#include "project/core/types.h"
#include "project/projecttaskmanager.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace App::Private {
class Pipeline;
struct PipelineFactory;

// The share of the install on one bar for packages and project task: the project task's 100 is
// added to the pipeline's total, so the bar stops short of 100 when the packages are in.
int installPercent(uint current, uint total);
// The project task's progress after a pipeline of `pipeline_total` on that bar.
int projectTaskPercent(int pipeline_total, uint current, uint total);
} // namespace App::Private

namespace App {

// Puts every project operation that needs packages behind one door: it installs the SDK and the
// template a project needs, then hands the operation to the project task manager, and speaks for
// the operation meanwhile (start, progress, end, failure, cancellation, package blocks).
// GUI thread only.
class ProjectCreator : public QObject
{
    Q_OBJECT

public:
    struct CreateRequest
    {
        Pr::Config config;
        QString projectFilePath;
        std::optional<Pr::Demo> demo;
    };

    struct ConfigureRequest
    {
        Pr::Config config;
        QString projectFilePath;
        Pr::Project project;
        Pr::FileList files;
        int migrationFlags = int(Pr::MigrationFlags::None);
        bool dropCrossOs = false;
        std::optional<QString> backupPath;
    };

    struct CrossOsRequest
    {
        Pr::Config config;
        QString projectFilePath;
        Pr::Project project;
        Pr::FileList files;
    };

    // Neither is owned; both outlive the creator.
    ProjectCreator(Pr::ProjectTaskManager* task_manager, Private::PipelineFactory* factory,
                   QObject* parent = nullptr);
    ~ProjectCreator() override;

    void create(CreateRequest request);
    void configure(ConfigureRequest request);
    void upgradeCrossOs(CrossOsRequest request);

    bool isBeingCreated(const QString& project_id) const;
    // A creation of that name whose folder is `location` joined with the name.
    bool isBeingCreated(const QString& name, const QString& location) const;
    std::optional<QString> backupPath(const QString& project_id) const;

    // Why the operation's project file could not be written, and the operation it was; known
    // while taskFailed is emitted for such an operation.
    struct WriteFailure
    {
        Fs::Error reason = Fs::WriteFailed;
        Pr::ProjectTaskData data;
    };
    std::optional<WriteFailure> writeFailure(const QString& project_id) const;
    // Why the packages the operation waited for could not be installed; known while taskFailed
    // is emitted for such an operation, empty otherwise.
    QString packageFailure(const QString& project_id) const;
    // The configuration of the operation being worked on for the project.
    std::optional<Pr::Config> config(const QString& project_id) const;

    // Cancels a creation that still waits for its packages: the wait stops (the package tasks
    // stay in the queue) and taskCancelled is emitted. False when the project has no creation
    // waiting; its running project task is then the project task manager's to cancel.
    bool cancelWaiting(const QString& project_id);

    // Why steps of the operation failed, and the operation it was; known while taskFailed is
    // emitted for such an operation.
    struct StepFailure
    {
        QStringList reasons;
        Pr::ProjectTaskData data;
    };
    std::optional<StepFailure> stepFailure(const QString& project_id) const;

    // What is still to do, for the pending-creations file; file lists are left empty.
    QList<CreateRequest> pendingCreateRequests() const;
    QList<ConfigureRequest> pendingConfigureRequests() const;
    QList<CrossOsRequest> pendingCrossOsRequests() const;

public slots:
    // The shell connected requestBlockSdk/requestUnblockSdk to a new SDK presenter, or deleted
    // the connected one. An SDK use is released only to the presenter that took it.
    void sdkPresenterConnected();
    void sdkPresenterDeleted();

signals:
    void taskStarted(QString project_id, Pr::Config config, bool cancellable, Pr::TaskType type);
    void taskProgressChanged(QString project_id, int current, int total);
    void taskFinished(QString project_id, Pr::ProjectTaskData data);
    void taskFailed(QString project_id);
    void taskCancelled(QString project_id, Pr::ProjectTaskData data);
    void requestBlockSdk(QByteArray sdk_id);
    void requestUnblockSdk(QByteArray sdk_id);
    void requestBlockTemplate(QByteArray template_id);
    void requestUnblockTemplate(QByteArray template_id);
    // An operation was accepted or ended: what pendingCreateRequests and its kin answer changed.
    void pendingChanged();

private:
    struct Entry;

    enum State { WaitingForPackages = 0, BackingUp = 1, Running = 2 };
    enum Kind { Create = 0, Configure = 1, CrossOs = 2 };

    Entry* entry(const QString& project_id) const;
    std::unique_ptr<Private::Pipeline> sdkPipeline(const QString& project_id,
                                                   const QByteArray& sdk_id);
    std::unique_ptr<Private::Pipeline> templatePipeline(const QString& project_id,
                                                        const QByteArray& template_id,
                                                        const QString& installation_path);
    void insert(const QString& project_id, std::unique_ptr<Entry> entry);
    void blockSdk(Entry& entry);
    void start(const QString& project_id);
    void runProjectTask(const QString& project_id);
    void end(const QString& project_id);

    void onPipelineProgress(const QString& project_id, uint current, uint total);
    void onPipelineFinished(const QString& project_id);
    void onPipelineFailed(const QString& project_id);
    void onTaskFinished(const QString& project_id, const Pr::ProjectTaskData& data);
    void onTaskCancelled(const QString& project_id, const Pr::ProjectTaskData& data);
    void onTaskProgress(const QString& project_id, uint current, uint total);
    void onTaskRefused(const QString& project_id, const Pr::ProjectTaskData& data);
    void onBackupFailed(const QString& project_id);
    void onWriteFailed(const QString& project_id, const Pr::ProjectTaskData& data,
                       Fs::Error reason);
    void onStepsFailed(const QString& project_id, const Pr::ProjectTaskData& data,
                       const QStringList& reasons);

    Pr::ProjectTaskManager* taskManager_;
    Private::PipelineFactory* factory_;
    QHash<QString, std::shared_ptr<Entry>> entries_;
    // Counts the SDK presenters connected so far; 0 while none is.
    int sdkPresenter_ = 0;
    bool sdkPresenterAlive_ = false;
};

} // namespace App

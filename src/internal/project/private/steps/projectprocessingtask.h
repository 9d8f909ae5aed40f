#pragma once

// The task behind create, configure and cross-OS upgrade: a plan fills its step list, run() hands
// the whole list to one job on the process-wide queue, and the job's progress, end and
// cancellation come back to the task's thread as signals.

#include "base/ostype.h"
#include "jobs/job.h"
#include "project/private/steps/iprojectprocessingtask.h"
#include "project/tasks.h"

#include <QString>

#include <atomic>
#include <memory>
#include <vector>

namespace Pr {

class FileList;

namespace Private {

class SaveProjectTask;

using Steps = std::vector<std::unique_ptr<Task>>;

// Runs the steps one after the other on a worker thread; a cancel takes effect after the running
// step.
class JobImpl : public Tbb::QJob
{
    Q_OBJECT

public:
    // `cancelled` is shared with the task that sets it and the steps that wait for a program.
    JobImpl(Steps steps, std::shared_ptr<std::atomic<bool>> cancelled);
    ~JobImpl() override;

    void run(const Tbb::JobPtr& self, Tbb::Thread* thread) override;

    // Why steps failed; read once the job is done.
    const QStringList& failures() const { return failures_; }

signals:
    // Whole percent; only rises while the job runs.
    void progressChanged(uint progress);

private:
    Steps steps_;
    QStringList failures_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
};

class ProjectProcessingTask : public MigrationTask, public IProjectProcessingTask
{
    Q_OBJECT

public:
    // The file list is taken over; the file system is not owned.
    ProjectProcessingTask(QString projectPath, std::unique_ptr<FileList> fileList,
                          Fs::IFileSystem* fs, Utils::OsType os, bool cancellable,
                          QObject* parent = nullptr);
    ~ProjectProcessingTask() override;

    // Task
    void run() override;
    qlonglong discSpaceUsage() override;

    // AsyncTask
    void cancel() override;
    bool isCancellable() override { return cancellable_; }
    bool isCancelled() override;
    uint progress() override { return progress_; }
    uint total() override { return 100; }
    std::optional<Fs::Error> writeError() const override;
    QStringList failedSteps() const override;

    // MigrationTask
    const MigrationReport& report() const override { return report_; }

    // IProjectProcessingTask
    QString projectPath() const override { return projectPath_; }
    Fs::IFileSystem* fs() const override { return fs_; }
    FileList* fileList() const override { return fileList_.get(); }
    void addAction(std::function<void()> action) override;
    void addTask(std::unique_ptr<Task> task) override;
    void createDir(QString relativePath, QString tag) override;
    void copyFile(QString source, QString relativeDestination, QString tag) override;
    void copyFileNoReplace(QString source, QString relativeDestination, QString tag) override;
    void copyBinaryFile(QString source, QString relativeDestination, QString tag) override;
    void copyDir(QString source, QString relativeDestination, QString tag, EntryFilter filter,
                 bool contentsOnly) override;
    void compressFile(QString program, QString source, QString relativeOutput, QString tag,
                      QString cacheFile) override;
    void upgradeContent(QString program, QString scriptFolder) override;
    void upgradeSource(QString program, QString scriptFolder, MigrationFlags flags) override;
    void upgradeTemplate(QString program, QString script, QString templateFolder,
                         QString fromVersion) override;
    void replaceInFile(QString relativePath, Replacements replacements) override;
    void replaceInFile(QString relativePath, QByteArray from, QByteArray to) override;
    void rmTag(QString tag) override;
    void rmUntagged() override;
    void rmDir(QString relativePath) override;
    void computeHashes() override;
    void saveProject(Project project, QString filePath) override;
    void setXmlAttribute(QString filePath, QString selector, QString value) override;

private:
    QString projectPath_;
    std::unique_ptr<FileList> fileList_;
    Fs::IFileSystem* fs_;
    Utils::OsType os_;
    std::shared_ptr<JobImpl> job_;
    // The job's cancel flag; made here so that the steps can be given it while the plan is built.
    std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
    Steps steps_;
    // The step that writes the project file; owned by steps_, then by the job.
    SaveProjectTask* save_ = nullptr;
    MigrationReport report_;
    qint64 discSpace_ = -1;
    uint progress_ = 0;
    bool cancellable_;
};

} // namespace Private
} // namespace Pr

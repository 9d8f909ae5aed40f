#pragma once

// Operations on a whole project folder that need no step list: the backup before a configure, the
// removal of a project and the removal of the files no tag holds any more. Each runs one job on the
// process-wide queue and emits finished() when that job is done.

#include "jobs/job.h"
#include "project/core/filelist.h"
#include "project/tasks.h"

#include <QString>

namespace Fs {
class IFileSystem;
}

namespace Pr {
namespace Private {

// The file that marks a folder as a backup the program made (whole or half); a JSON object with
// the project folder it copies ("source"), its destination and its start time.
inline constexpr char BackupMarkName[] = ".sdkquillane-backup";

// Where a backup into `destination` is made until it is complete: beside it, named
// "<destination>.incomplete"; a kill leaves it under that name.
QString incompleteBackupPath(const QString& destination);
// Whether the folder holds the backup mark.
bool isBackupFolder(const QString& folder);
// The project folder a backup copies, as its mark says; empty without a readable mark.
QString backupSource(const QString& folder);

// The backup of a project: the copy goes into incompleteBackupPath(destination), earlier backups
// inside the project left out, and is renamed to `destination` when every file is in. The
// destination may be missing, an empty folder or an earlier backup (replaced); anything else
// fails the backup.
class CopyDirAsyncTask : public AsyncTask
{
    Q_OBJECT

public:
    CopyDirAsyncTask(QString source, QString destination, Fs::IFileSystem* fs,
                     QObject* parent = nullptr);

    void run() override;
    // Files below the source that are neither hidden nor links; measured once.
    qlonglong discSpaceUsage() override;

    // Whether the copy went through to the end; false until finished() and after a copy that
    // stopped at a folder or file it could not make.
    bool isComplete() const { return complete_; }

private:
    QString source_;
    QString destination_;
    qint64 size_ = -1;
    Fs::IFileSystem* fs_;
    bool complete_ = false;
};

class RmDirAsyncTask : public AsyncTask
{
    Q_OBJECT

public:
    RmDirAsyncTask(QString folder, Fs::IFileSystem* fs, QObject* parent = nullptr);

    void run() override;

private:
    QString folder_;
    Fs::IFileSystem* fs_;
};

class RmUntaggedAsyncTask : public AsyncTask
{
    Q_OBJECT

public:
    RmUntaggedAsyncTask(QString projectPath, FileList fileList, Fs::IFileSystem* fs,
                        QObject* parent = nullptr);

    void run() override;
    // 0 to 99 while the job runs; the end is told by finished().
    uint progress() override { return progress_; }
    uint total() override { return 100; }

private:
    QString projectPath_;
    FileList fileList_;
    Fs::IFileSystem* fs_;
    quint8 progress_ = 0;
};

class RmDirJob : public Tbb::QJob
{
    Q_OBJECT

public:
    RmDirJob(QString folder, Fs::IFileSystem* fs);

    void run(const Tbb::JobPtr& self, Tbb::Thread* thread) override;

private:
    QString folder_;
    Fs::IFileSystem* fs_;
};

class RmUntaggedJob : public Tbb::QJob
{
    Q_OBJECT

public:
    RmUntaggedJob(QString projectPath, FileList fileList, Fs::IFileSystem* fs);

    void run(const Tbb::JobPtr& self, Tbb::Thread* thread) override;

signals:
    // Emitted on the worker thread after each entry: index × 100 / count.
    void progressChanged(uint value);

private:
    QString projectPath_;
    FileList fileList_;
    Fs::IFileSystem* fs_;
};

} // namespace Private
} // namespace Pr

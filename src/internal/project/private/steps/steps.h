#pragma once

// The steps of a project operation's step list and the file routines they share. Every step runs
// once, on the worker thread of its operation's job, logs what went wrong and never stops the list.
// Relative paths are relative to the project folder with "/" between their parts; they are the
// keys of the operation's file list.

#include "base/ostype.h"
#include "fs/error.h"
#include "project/core/enums.h"
#include "project/core/logging.h"
#include "project/core/types.h"
#include "project/tasks.h"

#include <QByteArray>
#include <QDateTime>
#include <QFileDevice>
#include <QString>
#include <QStringView>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace Fs {
class IFileSystem;
class InsideCheck;
} // namespace Fs

namespace Pr {

class FileList;

namespace Private {

// Read side of an operation's cancel flag, shared by the processing task, its job and the steps
// that wait for a program. Null: the operation cannot be cancelled.
using CancelFlag = std::shared_ptr<const std::atomic<bool>>;
// Takes an entry's absolute path; an empty filter takes everything.
using EntryFilter = std::function<bool(QStringView path)>;

// Whether `path` is `folder` itself or really lies below it: both are resolved as the file system
// resolves them (Fs::resolvedPath), so a path that reaches out through a link of the project does
// not pass. For what is read, written or copied to: the last element is followed too.
bool isInsideFolder(const QString& folder, const QString& path);
// The same for what is removed: the last element is taken as itself, since a removal unlinks a
// link and never follows it.
bool isEntryInsideFolder(const QString& folder, const QString& path);
// Whether a path meant relative to the project folder stays inside it: not absolute, no drive
// letter, no climb above the folder after cleaning, "\" counted as a separator. "." is inside.
bool isRelativeInside(const QString& relative);
// Warning "Path outside the project folder refused: %1" in "Project"; a failed step.
void warnOutsideProject(const QString& path);

// Counts `reason` as a failed step of the operation whose steps run on this thread (see
// StepFailureScope); the caller has logged it. Outside a step list it does nothing.
void noteStepFailure(const QString& reason);

// A failed step's text, marked with QT_TRANSLATE_NOOP("Pr::StepFailure", …), in the program's
// language: the message listing the failed steps shows it so; the log keeps the English text.
QString shownStepFailure(const char* text);

// A failed step, told twice: the English text to the log, the same text in the program's
// language to the message that lists the failed steps. text is marked with
// QT_TRANSLATE_NOOP("Pr::StepFailure", …); args fill its %1, %2, ….
template<class... Args> void failStep(const char* text, const Args&... args)
{
    qCWarning(lcProject).noquote() << QString::fromLatin1(text).arg(args...);
    noteStepFailure(shownStepFailure(text).arg(args...));
}

// While it lives, noteStepFailure() on this thread appends to `sink`.
class StepFailureScope
{
public:
    explicit StepFailureScope(QStringList* sink);
    ~StepFailureScope();
    StepFailureScope(const StepFailureScope&) = delete;
    StepFailureScope& operator=(const StepFailureScope&) = delete;

private:
    QStringList* previous_;
};
// Deletes one untagged entry of the file list (`path` absolute or relative to the working folder)
// when it really lies below the project folder: a file or a link (unlinked, never followed), or a
// folder that is empty. An entry reached through a link of the project is refused with a warning.
void removeUntaggedEntry(const QString& projectFolder, const QString& path, Fs::IFileSystem* fs);

// Copies one file into the project (replacing what is there), sets its modification time to now
// and tags it; a failure is logged and tags nothing. `inside`, when given, is the check of paths
// below the project folder that a copy of many files shares.
bool copyTaggedFile(const QString& source, const QString& projectFolder,
                    const QString& relativeDestination, FileList* files, const QString& tag,
                    Fs::IFileSystem* fs, Utils::OsType os, Fs::InsideCheck* inside = nullptr);
// An existing destination is only tagged; with neither destination nor source an empty file is
// made and tagged.
bool copyTaggedFileNoReplace(const QString& source, const QString& projectFolder,
                             const QString& relativeDestination, FileList* files,
                             const QString& tag, Fs::IFileSystem* fs, Utils::OsType os);
// Copies the folder's entries that `filter` takes, breadth first; stops at the first folder it
// cannot make, goes on after a failed file.
bool copyTaggedDir(const QString& sourceDir, const QString& projectFolder,
                   const QString& relativeDestination, FileList* files, const QString& tag,
                   Fs::IFileSystem* fs, const EntryFilter& filter, bool tagOnlyChildren,
                   Utils::OsType os);
// Keeps a packed file as `cacheFile` ("<stem>_<key>.cvp"), dropping the other keys of the stem
// and leftovers of interrupted stores first.
void storeInCvpCache(Fs::IFileSystem* fs, const QString& packedFile, const QString& cacheFile);
// 20 to 40 lowercase hex digits for temporary file names.
QByteArray randomHexSuffix();
// Creates a missing file (empty), then sets one of its times; failures are ignored.
void setFileTime(const QString& path, const QDateTime& time, QFileDevice::FileTime which);
// Bytes of the regular, non-hidden, non-link files below `folder`.
qint64 folderSize(const QString& folder);

// Creates a folder below the project folder with its parents; tags only the folder itself.
class CreateDirTask : public Task
{
    Q_OBJECT
public:
    CreateDirTask(QString projectFolder, QString relativePath, QString tag, FileList* files,
                  Utils::OsType os, QObject* parent = nullptr);
    void run() override;

private:
    QString projectFolder_;
    QString relativePath_;
    QString tag_;
    FileList* files_;
    Utils::OsType os_;
};

class CopyFileTask : public Task
{
    Q_OBJECT
public:
    CopyFileTask(QString source, QString projectFolder, QString relativeDestination,
                 FileList* files, QString tag, Fs::IFileSystem* fs, Utils::OsType os,
                 QObject* parent = nullptr);
    void run() override;
    // The source's size, measured once.
    qlonglong discSpaceUsage() override;

protected:
    QString source_;
    QString projectFolder_;
    QString relativeDestination_;
    FileList* files_;
    QString tag_;
    qint64 cachedSize_ = -1;
    Fs::IFileSystem* fs_;
    Utils::OsType os_;
};

class CopyFileNoReplaceTask : public CopyFileTask
{
    Q_OBJECT
public:
    using CopyFileTask::CopyFileTask;
    void run() override;
};

// A binary and, beside it under the same base name, its ".pdb" once the binary was copied.
class CopyBinaryFileTask : public CopyFileTask
{
    Q_OBJECT
public:
    using CopyFileTask::CopyFileTask;
    void run() override;
    qlonglong discSpaceUsage() override;
};

class CopyDirTask : public Task
{
    Q_OBJECT
public:
    CopyDirTask(QString sourceDir, QString projectFolder, QString relativeDestination,
                FileList* files, QString tag, Fs::IFileSystem* fs, EntryFilter filter,
                bool tagOnlyChildren, Utils::OsType os, QObject* parent = nullptr);
    void run() override;
    // Every file below the source folder, whatever the filter says.
    qlonglong discSpaceUsage() override;

private:
    QString sourceDir_;
    QString projectFolder_;
    QString relativeDestination_;
    FileList* files_;
    QString tag_;
    Fs::IFileSystem* fs_;
    EntryFilter filter_;
    qint64 cachedSize_ = -1;
    bool tagOnlyChildren_;
    Utils::OsType os_;
};

// Packs a folder with the SDK's packer into the project and, with a cache file, keeps the result
// in the SDK's packed-data cache. A cancelled operation ends a running packer; that run counts as
// crashed.
class CompressFileTask : public Task
{
    Q_OBJECT
public:
    CompressFileTask(QString program, QString inputDir, QString projectFolder,
                     QString relativeOutput, FileList* files, QString tag, Fs::IFileSystem* fs,
                     Utils::OsType os, QString cacheFile, CancelFlag cancel = {},
                     QObject* parent = nullptr);
    void run() override;
    qlonglong discSpaceUsage() override;

private:
    QString program_;
    QString inputDir_;
    QString projectFolder_;
    QString relativeOutput_;
    FileList* files_;
    QString tag_;
    Fs::IFileSystem* fs_;
    QString cacheFile_;
    qint64 cachedSize_ = -1;
    Utils::OsType os_;
    CancelFlag cancel_;
};

// Stores "<modification time in ms><size>" as the mark of every listed file that exists.
class ComputeHashesTask : public Task
{
    Q_OBJECT
public:
    ComputeHashesTask(QString projectFolder, FileList* files, QObject* parent = nullptr);
    void run() override;

private:
    QString projectFolder_;
    FileList* files_;
};

class RmTagTask : public AsyncTask
{
    Q_OBJECT
public:
    RmTagTask(QString tag, FileList* files, QObject* parent = nullptr);
    void run() override;

private:
    QString tag_;
    FileList* files_;
};

// Deletes the untagged entries inside the project folder, longest path first, so a folder's
// content goes before the folder; a folder that still holds something stays.
class RmUntaggedTask : public AsyncTask
{
    Q_OBJECT
public:
    RmUntaggedTask(QString projectFolder, FileList* files, Fs::IFileSystem* fs,
                   QObject* parent = nullptr);
    void run() override;

private:
    QString projectFolder_;
    FileList* files_;
    Fs::IFileSystem* fs_;
};

// Deletes a folder of the project with everything in it; links in it are unlinked, not entered.
// A folder reached through a link of the project is refused.
class RmDirTask : public AsyncTask
{
    Q_OBJECT
public:
    RmDirTask(QString projectFolder, QString absoluteDir, Fs::IFileSystem* fs,
              QObject* parent = nullptr);
    void run() override;

private:
    QString projectFolder_;
    QString absoluteDir_;
    Fs::IFileSystem* fs_;
};

// Writes the project file with the file list as it is when the step runs.
class SaveProjectTask : public Task
{
    Q_OBJECT
public:
    SaveProjectTask(Project project, QString filePath, FileList* files, QObject* parent = nullptr);
    void run() override;
    // Why the last run could not write the project file; empty when it did (or has not run).
    std::optional<Fs::Error> error() const { return error_; }

private:
    Project project_;
    QString filePath_;
    FileList* files_;
    std::optional<Fs::Error> error_;
};

// Sets the attribute an XPath query selects first and saves the file (tab indent, the file's own
// encoding); nothing changes when the query selects none. False, with pugixml's description,
// when the file cannot be read or parsed.
bool setXmlAttributeInFile(const QString& filePath, const QString& query, const QString& value,
                           QString* parseError = nullptr);

// Sets the attribute an XPath query selects first; does nothing when it selects none. A file
// outside the project folder is refused.
class SetXmlAttributeTask : public Task
{
    Q_OBJECT
public:
    SetXmlAttributeTask(QString projectFolder, QString filePath, QString query, QString value,
                        QObject* parent = nullptr);
    void run() override;

private:
    QString projectFolder_;
    QString filePath_;
    QString query_;
    QString value_;
};

// The SDK's upgrade scripts, run by its script runner with the output in a log file of the
// project folder and the outcome in the operation's report. A set cancel flag ends the runner;
// that run counts as failed.
class UpgradeContentTask : public Task
{
    Q_OBJECT
public:
    UpgradeContentTask(QString program, QString workingDir, QString projectFolder,
                       MigrationReport* report, CancelFlag cancel = {}, QObject* parent = nullptr);
    void run() override;

private:
    QString program_;
    QString workingDir_;
    QString projectFolder_;
    MigrationReport* report_;
    CancelFlag cancel_;
};

// Does nothing at all unless the flags hold Source, VsCode or CSProj.
class UpgradeSourceTask : public Task
{
    Q_OBJECT
public:
    UpgradeSourceTask(QString program, QString workingDir, QString projectFolder,
                      MigrationFlags flags, MigrationReport* report, CancelFlag cancel = {},
                      QObject* parent = nullptr);
    void run() override;

private:
    QString program_;
    QString workingDir_;
    QString projectFolder_;
    MigrationFlags flags_;
    MigrationReport* report_;
    CancelFlag cancel_;
};

// `script` is relative to the template folder; the runner works in the project folder.
class UpgradeTemplateTask : public Task
{
    Q_OBJECT
public:
    UpgradeTemplateTask(QString program, QString script, QString projectFolder,
                        QString templateFolder, QString fromVersion, MigrationReport* report,
                        CancelFlag cancel = {}, QObject* parent = nullptr);
    void run() override;

private:
    QString program_;
    QString script_;
    QString projectFolder_;
    QString templateFolder_;
    QString fromVersion_;
    MigrationReport* report_;
    CancelFlag cancel_;
};

} // namespace Private

} // namespace Pr

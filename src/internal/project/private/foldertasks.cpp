#include "project/private/foldertasks.h"

#include "base/softassert.h"
#include "fs/ifilesystem.h"
#include "fs/links.h"
#include "fs/paths.h"
#include "jobs/queue.h"
#include "project/core/logging.h"
#include "project/private/tasks.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace Pr {
namespace Private {

namespace {

// Runs one callable; a false result marks the job failed.
class ActionJob : public Tbb::QJob
{
public:
    explicit ActionJob(std::function<bool()> action)
        : action_(std::move(action))
    {
    }

    void run(const Tbb::JobPtr&, Tbb::Thread*) override
    {
        SOFT_ASSERT(action_, return );
        if (!action_())
            setStatus(Failed);
    }

private:
    std::function<bool()> action_;
};

// A link of the source made again at `target` with the same text, so that the copy holds what
// the folder holds: a link, not the content of whatever it leads to (a key file, a folder of
// the system).
bool copyLink(const QString& link, const QString& target, Fs::IFileSystem* fs)
{
    const QString text = Fs::readLink(link);
    const QFileInfo existing(target);
    if ((existing.exists() || existing.isSymLink())
        && (existing.isDir() && !existing.isSymLink() ? !fs->removeDir(target)
                                                      : !fs->removeFile(target)))
        return false;
    QFile file(text);
    if (text.isEmpty() || !file.link(target)) {
        qWarning().noquote() << QStringLiteral("Copying failed: %1 (%2 => %3)")
                                    .arg(file.errorString(), link, target);
        return false;
    }
    return true;
}

// Copies the folder's content, hidden entries included, into `destination`. A destination inside
// the source is left out of the walk: the backup would otherwise copy itself into itself. Links
// are copied as links and never entered.
bool copyFolder(const QString& source, const QString& destination, Fs::IFileSystem* fs)
{
    if (!fs->isDir(source)) {
        qCWarning(lcProject).noquote()
            << QStringLiteral("Source directory isn't found (%1)").arg(source);
        return false;
    }
    if (!fs->isDir(destination) && !fs->mkpath(destination)) {
        qCWarning(lcProject).noquote()
            << QStringLiteral("Destination directory isn't available (%1)")
                   .arg(QFileInfo(destination).absoluteFilePath());
        return false;
    }

    const bool destinationInside
        = isInsideFolder(source, destination) && !isInsideFolder(destination, source);

    // The iterator yields a folder before what is in it, so a file's folder is always made first.
    QDirIterator it(source, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        const QFileInfo info = it.fileInfo();
        if (destinationInside && !info.isSymLink() && isInsideFolder(destination, entry))
            continue;
        const QString relative = QDir(source).relativeFilePath(entry);
        const QString target = Fs::join(destination, relative);
        // What is written goes into the destination, not through a link that was there before.
        if (!(info.isSymLink() ? isEntryInsideFolder(destination, target)
                               : isInsideFolder(destination, target))) {
            warnOutsideProject(target);
            return false;
        }
        // Checked first: a link to a folder is a folder too.
        if (info.isSymLink()) {
            if (!copyLink(entry, target, fs))
                return false;
            continue;
        }
        if (info.isDir()) {
            if (!fs->mkpath(target))
                return false;
            continue;
        }
        // A pipe would hold the copy for ever; devices and sockets are no content either.
        if (!info.isFile()) {
            qCWarning(lcProject).noquote()
                << QStringLiteral("Skipped in the copy, not a file, folder or link: %1").arg(entry);
            continue;
        }
        const auto copied = fs->copyFile(entry, target);
        if (!copied) {
            qWarning().noquote() << QStringLiteral("Copying failed: %1 (%2 => %3)")
                                        .arg(Fs::errorMessage(copied.error()), entry, target);
            return false;
        }
        setFileTime(target, QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    }
    return true;
}

} // namespace

CopyDirAsyncTask::CopyDirAsyncTask(QString source, QString destination, Fs::IFileSystem* fs,
                                   QObject* parent)
    : AsyncTask(parent)
    , source_(std::move(source))
    , destination_(std::move(destination))
    , fs_(fs)
{
}

void CopyDirAsyncTask::run()
{
    complete_ = false;
    // No QObject parent: the queue may still hold the job when a parent would delete it.
    auto job
        = std::make_shared<ActionJob>([source = source_, destination = destination_, fs = fs_] {
              return copyFolder(source, destination, fs);
          });
    connect(job.get(), &Tbb::QJob::done, this, [this](Tbb::JobPtr self) {
        complete_ = self->success();
        emit finished();
    });
    Tbb::Queue::instance()->enqueue(job);
}

qlonglong CopyDirAsyncTask::discSpaceUsage()
{
    if (size_ < 0)
        size_ = folderSize(source_);
    return size_;
}

RmDirAsyncTask::RmDirAsyncTask(QString folder, Fs::IFileSystem* fs, QObject* parent)
    : AsyncTask(parent)
    , folder_(std::move(folder))
    , fs_(fs)
{
}

void RmDirAsyncTask::run()
{
    auto job = std::make_shared<RmDirJob>(folder_, fs_);
    connect(job.get(), &Tbb::QJob::done, this, &AsyncTask::finished);
    Tbb::Queue::instance()->enqueue(job);
}

RmUntaggedAsyncTask::RmUntaggedAsyncTask(QString projectPath, FileList fileList,
                                         Fs::IFileSystem* fs, QObject* parent)
    : AsyncTask(parent)
    , projectPath_(std::move(projectPath))
    , fileList_(std::move(fileList))
    , fs_(fs)
{
}

void RmUntaggedAsyncTask::run()
{
    auto job = std::make_shared<RmUntaggedJob>(projectPath_, std::move(fileList_), fs_);
    fileList_ = FileList();
    connect(job.get(), &Tbb::QJob::done, this, &AsyncTask::finished);
    connect(job.get(), &RmUntaggedJob::progressChanged, this, [this](uint value) {
        progress_ = quint8(value);
        emit progressChanged();
    });
    Tbb::Queue::instance()->enqueue(job);
}

RmDirJob::RmDirJob(QString folder, Fs::IFileSystem* fs)
    : folder_(std::move(folder))
    , fs_(fs)
{
}

void RmDirJob::run(const Tbb::JobPtr&, Tbb::Thread*)
{
    fs_->removeRecursively(folder_);
}

RmUntaggedJob::RmUntaggedJob(QString projectPath, FileList fileList, Fs::IFileSystem* fs)
    : projectPath_(std::move(projectPath))
    , fileList_(std::move(fileList))
    , fs_(fs)
{
}

void RmUntaggedJob::run(const Tbb::JobPtr&, Tbb::Thread*)
{
    QStringList paths = fileList_.untaggedFiles();
    // A folder's path is shorter than anything in it, so its content goes first.
    std::sort(paths.begin(), paths.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    const int count = paths.size();
    for (int i = 0; i < count; ++i) {
        removeUntaggedEntry(projectPath_, QDir(projectPath_).absoluteFilePath(paths.at(i)), fs_);
        emit progressChanged(uint(i * 100 / count));
    }
}

} // namespace Private
} // namespace Pr

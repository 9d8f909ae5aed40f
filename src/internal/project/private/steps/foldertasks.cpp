#include "project/private/steps/foldertasks.h"

#include "base/softassert.h"
#include "fs/ifilesystem.h"
#include "fs/links.h"
#include "fs/paths.h"
#include "jobs/queue.h"
#include "project/core/logging.h"
#include "project/private/steps/steps.h"

#include "fs/savefile.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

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

bool removeOwnFolder(const QString& folder, Fs::IFileSystem* fs)
{
    return !QFileInfo(folder).isDir() || fs->removeRecursively(folder);
}

// The mark goes in first: a half copy that a kill left is known as a backup at once, and later
// backups leave it out.
bool writeBackupMark(const QString& folder, const QString& source, const QString& destination)
{
    const QJsonObject mark { { QStringLiteral("source"), QDir::cleanPath(source) },
                             { QStringLiteral("destination"), destination },
                             { QStringLiteral("started"),
                               QDateTime::currentDateTimeUtc().toString(Qt::ISODate) } };
    const auto saved = Fs::saveFile(Fs::join(folder, QLatin1String(BackupMarkName)),
                                    QJsonDocument(mark).toJson());
    if (!saved)
        qCWarning(lcProject).noquote()
            << QStringLiteral("Backup mark could not be written into %1: %2")
                   .arg(folder, Fs::errorMessage(saved.error()));
    return bool(saved);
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

    // Earlier backups (whole or half) kept inside the project: neither they nor what they hold
    // go into this one, or every backup would hold all the earlier ones.
    QStringList earlierBackups;
    const auto insideEarlierBackup = [&earlierBackups](const QString& entry) {
        return std::any_of(earlierBackups.cbegin(), earlierBackups.cend(),
                           [&entry](const QString& folder) {
                               return entry.startsWith(folder + QLatin1Char('/'));
                           });
    };

    // The iterator yields a folder before what is in it, so a file's folder is always made first.
    QDirIterator it(source, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        const QFileInfo info = it.fileInfo();
        if (destinationInside && !info.isSymLink() && isInsideFolder(destination, entry))
            continue;
        if (insideEarlierBackup(entry))
            continue;
        if (!info.isSymLink() && info.isDir() && isBackupFolder(entry)) {
            qCInfo(lcProject).noquote()
                << QStringLiteral("Earlier backup left out of the copy: %1").arg(entry);
            earlierBackups.append(entry);
            continue;
        }
        const QString relative = QDir(source).relativeFilePath(entry);
        // The mark of a project folder that is itself a backup brought back: this backup has
        // its own.
        if (relative == QLatin1String(BackupMarkName))
            continue;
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

// The backup is copied into its temporary folder beside the destination and takes the
// destination's name only when every file is in: a backup under its own name is whole.
bool makeBackup(const QString& source, const QString& destination, Fs::IFileSystem* fs)
{
    if (!fs->isDir(source)) {
        qCWarning(lcProject).noquote()
            << QStringLiteral("Source directory isn't found (%1)").arg(source);
        return false;
    }
    const QString partial = incompleteBackupPath(destination);
    const QFileInfo target(destination);
    if (target.isSymLink() || (target.exists() && !target.isDir())) {
        qCWarning(lcProject).noquote()
            << QStringLiteral("Backup refused: %1 is there and is not a folder").arg(destination);
        return false;
    }
    if (target.isDir() && !fs->isDirEmpty(destination)) {
        // A whole backup of this project under that name: the same request ran before a crash
        // and its configuration may have begun; the backup of the project as it was stays.
        if (backupSource(destination) == QDir::cleanPath(source)) {
            qCInfo(lcProject).noquote()
                << QStringLiteral("Backup is already complete: %1").arg(destination);
            return true;
        }
        // Anything else there is not the program's to replace.
        qCWarning(lcProject).noquote()
            << QStringLiteral("Backup refused: the folder %1 is not empty").arg(destination);
        return false;
    }
    // What an earlier, killed run of this backup left.
    if (QFileInfo(partial).isSymLink() || (QFileInfo::exists(partial) && !isBackupFolder(partial))
        || !removeOwnFolder(partial, fs)) {
        qCWarning(lcProject).noquote()
            << QStringLiteral("Backup refused: %1 is in the way").arg(partial);
        return false;
    }
    if (!fs->mkpath(partial)) {
        qCWarning(lcProject).noquote()
            << QStringLiteral("Destination directory isn't available (%1)")
                   .arg(QFileInfo(partial).absoluteFilePath());
        return false;
    }
    if (!writeBackupMark(partial, source, destination))
        return false;
    if (!copyFolder(source, partial, fs)) {
        qCWarning(lcProject).noquote()
            << QStringLiteral("Backup stopped; the part made is left as %1").arg(partial);
        return false;
    }
    if (!removeOwnFolder(destination, fs) || !fs->rename(partial, destination)) {
        qCWarning(lcProject).noquote()
            << QStringLiteral("Backup could not be renamed from %1 to %2")
                   .arg(partial, destination);
        return false;
    }
    qCInfo(lcProject).noquote() << QStringLiteral("Backup is complete: %1").arg(destination);
    return true;
}

} // namespace

QString incompleteBackupPath(const QString& destination)
{
    QString path = QDir::cleanPath(destination);
    return path + QStringLiteral(".incomplete");
}

bool isBackupFolder(const QString& folder)
{
    return QFileInfo(Fs::join(folder, QLatin1String(BackupMarkName))).isFile();
}

QString backupSource(const QString& folder)
{
    QFile file(Fs::join(folder, QLatin1String(BackupMarkName)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.read(65536))
        .object()
        .value(QStringLiteral("source"))
        .toString();
}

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
              return makeBackup(source, destination, fs);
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

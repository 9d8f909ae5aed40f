#include "package/private/tasks.h"

#include "base/softassert.h"
#include "fs/filesystem.h"
#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "jobs/queue.h"
#include "package/extractionlimits.h"
#include "package/logging.h"
#include "package/private/rmjob.h"
#include "package/private/unzipjob.h"
#include "rest/irestservice.h"
#include "rest/resource.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QScopedValueRollback>

#include <algorithm>
#include <iterator>

namespace StdLib {
template<typename Container, typename Value>
bool contains(const Container& container, const Value& value)
{
    return std::find(std::begin(container), std::end(container), value) != std::end(container);
}
} // namespace StdLib

namespace Pk::Private {

namespace {

// A folder taken away through the file layer, which refuses an empty or relative path where QDir
// would remove the working folder. It needs no settings for that.
class Folder
{
public:
    explicit Folder(QString path)
        : path_(std::move(path))
    {
    }

    bool removeRecursively() const
    {
        Fs::FileSystem files(nullptr);
        // As with QDir, a folder that is not there is removed already.
        const QFileInfo info(path_);
        if (QDir::isAbsolutePath(path_) && !info.exists() && !info.isSymLink())
            return true;
        return files.removeRecursively(path_);
    }

private:
    QString path_;
};

} // namespace

// ---- downloads --------------------------------------------------------------------------------

DownloadTask::DownloadTask(QByteArray id, QString name, QString archivePath,
                           Rest::IRestService* rest, Fs::IFileSystem* fs, qint64 offset,
                           QObject* parent)
    : Task(std::move(id), std::move(name), parent)
    , rest_(rest)
    , arch_fpath_(std::move(archivePath))
    , part_fpath_(arch_fpath_ + QStringLiteral(".part"))
    , fs_(fs)
    , offset_(std::max<qint64>(offset, 0))
{
}

DownloadTask::~DownloadTask() = default;

void DownloadTask::start()
{
    const QString dir = Fs::parentPath(arch_fpath_);
    if (!fs_->isDir(dir) && !fs_->mkpath(dir)) {
        qCritical().noquote()
            << QStringLiteral("Error: unable to create destination dir (%1)").arg(dir);
        setState(Failed);
        return;
    }
    if (fs_->isFile(arch_fpath_) && !fs_->removeFile(arch_fpath_)) {
        qCritical().noquote()
            << QStringLiteral("Error: destination filepath is invalid (%1)").arg(arch_fpath_);
        setState(Failed);
        return;
    }
    resume();
}

void DownloadTask::resume()
{
    static constexpr State VALID_STATES[] = { Queued, Paused, Interrupted, Suspended };
    SOFT_ASSERT(StdLib::contains(VALID_STATES, state()), return );

    finishRelease();
    setNoSpace(false);
    resource_ = open(offset_);
    if (!resource_) {
        // No service to download from (offline): like a lost connection, retried later.
        setState(Interrupted);
        return;
    }
    Rest::Resource* resource = resource_.get();
    connect(resource, &Rest::Resource::downloadProgress, this, &DownloadTask::onProgress);
    connect(resource, &Rest::Resource::restarted, this, &DownloadTask::onRestarted);
    connect(resource, &Rest::Resource::finishedOk, this, &DownloadTask::onFinishedOk);
    connect(resource, &Rest::Resource::finishedIOError, this, &DownloadTask::onFinishedIOError);
    connect(resource, &Rest::Resource::finishedNetworkError, this,
            &DownloadTask::onFinishedNetworkError);
    setState(Running);
}

void DownloadTask::pause()
{
    SOFT_ASSERT(state() == State::Running, return );
    releaseDownload();
    offset_ = partFileSize();
    setState(Paused);
}

void DownloadTask::interrupt()
{
    SOFT_ASSERT(state() == State::Running, return );
    releaseDownload();
    offset_ = partFileSize();
    setState(Interrupted);
}

void DownloadTask::cancel()
{
    static constexpr State VALID_STATES[] = { Queued, Running, Paused, Interrupted, Suspended };
    SOFT_ASSERT(StdLib::contains(VALID_STATES, state()), return );

    releaseDownload();
    QFile::remove(part_fpath_);
    setState(Cancelled);
}

qint64 DownloadTask::currentBytes() const
{
    if (pendingRelease_)
        return partFileSize();
    if (!resource_)
        return offset_;
    return offset_ + std::max<qint64>(resource_->downloadedBytes(), 0);
}

void DownloadTask::onProgress(qlonglong bytes_received, qlonglong bytes_total)
{
    const QScopedValueRollback<bool> inSignal(inResourceSignal_, true);
    if (bytes_total == 0)
        return;
    setProgress(offset_ + bytes_received, offset_ + bytes_total);
}

void DownloadTask::onRestarted()
{
    const QScopedValueRollback<bool> inSignal(inResourceSignal_, true);
    // The server sent the whole file in place of the asked range: the part file starts over.
    offset_ = 0;
    setProgress(0, total());
}

void DownloadTask::onFinishedOk()
{
    const QScopedValueRollback<bool> inSignal(inResourceSignal_, true);
    releaseDownload();
    if (QFile::rename(part_fpath_, arch_fpath_)) {
        setState(Finished);
        return;
    }
    qCCritical(lcPk).noquote() << QStringLiteral("File creating failed (%1)").arg(arch_fpath_);
    SOFT_ASSERT(QFile::remove(part_fpath_), );
    setState(Failed);
}

void DownloadTask::onFinishedIOError(Rest::IOError error)
{
    const QScopedValueRollback<bool> inSignal(inResourceSignal_, true);
    releaseDownload();
    if (error == Rest::NoDiskSpaceLeft) {
        offset_ = partFileSize();
        setNoSpace(true);
        setState(Suspended);
        return;
    }
    setState(Failed);
}

void DownloadTask::onFinishedNetworkError(Rest::Error error)
{
    const QScopedValueRollback<bool> inSignal(inResourceSignal_, true);
    // Disk errors come through finishedIOError.
    SOFT_ASSERT(error.code != Rest::Error::IOError, return );
    lastError_ = error;
    // The service refused the download: asking again brings the same answer. A refused sign-in
    // is the exception: the session signs the user out and the download waits in the saved queue.
    if (error.code >= Rest::Error::ApiUnexpected && !error.isSignInRefused()) {
        releaseDownload();
        offset_ = partFileSize();
        qCWarning(lcPk).noquote() << QStringLiteral("Download refused by the service (%1): %2 %3")
                                         .arg(QString::fromLatin1(id()))
                                         .arg(error.code)
                                         .arg(error.message);
        setState(Failed);
        return;
    }
    interrupt();
}

void DownloadTask::holdPaused()
{
    SOFT_ASSERT(state() == State::Queued, return );
    setState(Paused);
}

void DownloadTask::releaseDownload()
{
    if (!resource_)
        return;
    std::shared_ptr<Rest::Resource> resource = std::move(resource_);
    resource->disconnect(this);
    if (!inResourceSignal_)
        return; // the last reference goes here
    // The download is emitting to us: it must outlive that emission.
    pendingRelease_ = std::move(resource);
    QMetaObject::invokeMethod(
        this, [this]() { finishRelease(); }, Qt::QueuedConnection);
}

void DownloadTask::finishRelease()
{
    if (!pendingRelease_)
        return;
    pendingRelease_.reset();
    // Only now has the download stopped writing.
    if (state() == Paused || state() == Interrupted || state() == Suspended)
        offset_ = partFileSize();
}

qint64 DownloadTask::partFileSize() const
{
    return QFileInfo(part_fpath_).size();
}

} // namespace Pk::Private

namespace Pk::Private {

// ---- extraction -------------------------------------------------------------------------------

UnzipTask::UnzipTask(QByteArray id, QString name, QString archivePath, QString destination,
                     qint64 extractedEntries, QObject* parent)
    : Task(std::move(id), std::move(name), parent)
    , zip_fpath_(std::move(archivePath))
    , destination_(std::move(destination))
    , extractedEntries_(extractedEntries)
{
    // <root>/<kind folder>/<file> unpacks into <root>/.tmp/<file>.
    extractDir_ = Fs::joinParts({ Fs::parentPath(Fs::parentPath(destination_)),
                                  QStringLiteral(".tmp"), Fs::fileName(destination_) });
    archiveSize_ = QFileInfo(zip_fpath_).size();
}

UnzipTask::~UnzipTask() = default;

void UnzipTask::start()
{
    auto job = std::make_shared<UnzipJob>(zip_fpath_, extractDir_, extractedEntries_);
    connect(job.get(), &UnzipJob::progressChanged, this, &UnzipTask::onProgressChanged,
            Qt::QueuedConnection);
    connect(job.get(), &UnzipJob::done, this, &UnzipTask::onDone, Qt::QueuedConnection);
    job_ = job;
    Tbb::Queue::instance()->enqueue(job);
    setState(Running);
}

void UnzipTask::resume()
{
    SOFT_ASSERT(state() == State::Paused || state() == State::Suspended, return );
    setNoSpace(false);
    start();
}

void UnzipTask::pause()
{
    SOFT_ASSERT(state() == State::Running, return );
    setState(Paused);
    stopJobAndWait();
}

void UnzipTask::cancel()
{
    if (state() == Running) {
        // onDone ends the task once the job has stopped.
        stopJobAndWait();
        return;
    }
    SOFT_ASSERT(state() == State::Paused || state() == State::Suspended, return );
    removeExtractionFolder();
    SOFT_ASSERT(QFile::remove(zip_fpath_), );
    setState(Cancelled);
}

void UnzipTask::stopJobAndWait()
{
    if (!job_)
        return;
    // The entry in progress may finish, but not for long: one libarchive call can take for ever.
    job_->requestStop(extractionLimits().stopGraceMs);
    QEventLoop loop;
    waitLoop_ = &loop;
    // onDone clears job_ and quits the loop; it may already be on its way.
    while (job_)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    waitLoop_.clear();
}

void UnzipTask::onProgressChanged(qlonglong cur)
{
    setProgress(cur, archiveSize_);
}

void UnzipTask::onDone(std::shared_ptr<Tbb::JobInterface> self)
{
    if (!job_ || self != job_)
        return;
    const std::shared_ptr<UnzipJob> job = std::move(job_);
    if (waitLoop_)
        waitLoop_->quit();

    if (state() == Paused) {
        extractedEntries_ = job->extractedEntries();
        return;
    }
    if (job->diskFull()) {
        extractedEntries_ = job->extractedEntries();
        setNoSpace(true);
        setState(Suspended);
        return;
    }

    SOFT_ASSERT(QFile::remove(zip_fpath_), );
    const Tbb::JobInterface::Status status = job->status();
    if (status == Tbb::JobInterface::Success) {
        if (QDir().mkpath(Fs::parentPath(destination_))
            && QDir().rename(extractDir_, destination_)) {
            setState(Finished);
            return;
        }
        qCritical().noquote() << "Failed to move extracted package from" << extractDir_ << "to"
                              << destination_;
        Folder(extractDir_).removeRecursively();
        setState(Failed);
        return;
    }
    removeExtractionFolder();
    setState(status == Tbb::JobInterface::Aborted ? Cancelled : Failed);
}

void UnzipTask::removeExtractionFolder()
{
    const Folder extract_dir(extractDir_);
    SOFT_ASSERT(extract_dir.removeRecursively(), );
}

// ---- removal ----------------------------------------------------------------------------------

UninstallTask::UninstallTask(QByteArray id, QString name, QString folder, Fs::IFileSystem* fs,
                             QObject* parent)
    : Task(std::move(id), std::move(name), parent)
    , folder_(std::move(folder))
    , fs_(fs)
{
}

void UninstallTask::start()
{
    auto job = std::make_shared<RmJob>(folder_, fs_);
    connect(job.get(), &RmJob::progressChanged, this, &UninstallTask::onProgress,
            Qt::QueuedConnection);
    connect(job.get(), &RmJob::done, this, &UninstallTask::onDone, Qt::QueuedConnection);
    job_ = job;
    Tbb::Queue::instance()->enqueue(job);
    setState(Running);
}

void UninstallTask::onProgress(int c, int total)
{
    setProgress(c, total);
}

void UninstallTask::onDone(std::shared_ptr<Tbb::JobInterface> self)
{
    if (self != job_)
        return;
    job_.reset();
    setState(self->status() == Tbb::JobInterface::Success ? Finished : Failed);
}

// ---- upgrade ----------------------------------------------------------------------------------

UpgradeTask::UpgradeTask(QByteArray fromId, QByteArray targetId, QObject* parent)
    : Task(std::move(fromId), QString(), parent)
    , targetId_(std::move(targetId))
{
}

} // namespace Pk::Private

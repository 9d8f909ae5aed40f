#include "package/private/tasks.h"

#include "base/softassert.h"
#include "fs/filesystem.h"
#include "fs/ifilesystem.h"
#include "fs/nativecalls.h"
#include "fs/paths.h"
#include "jobs/queue.h"
#include "package/extractionlimits.h"
#include "package/logging.h"
#include "package/packageservice.h"
#include "package/private/rmjob.h"
#include "package/private/unzipjob.h"
#include "rest/irestservice.h"
#include "rest/resource.h"

#include <QCoreApplication>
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
    , progress_([this](qint64 current) { setProgress(current, progressTotal_); })
{
}

DownloadTask::~DownloadTask() = default;

void DownloadTask::start()
{
    const QString dir = Fs::parentPath(arch_fpath_);
    if (!fs_->isDir(dir) && !fs_->mkpath(dir)) {
        qCritical().noquote()
            << QStringLiteral("Error: unable to create destination dir (%1)").arg(dir);
        setErrorText(downloadErrorText(Rest::Error(Rest::Error::IOError, QString())));
        setState(Failed);
        return;
    }
    if (fs_->isFile(arch_fpath_) && !fs_->removeFile(arch_fpath_)) {
        qCritical().noquote()
            << QStringLiteral("Error: destination filepath is invalid (%1)").arg(arch_fpath_);
        setErrorText(downloadErrorText(Rest::Error(Rest::Error::IOError, QString())));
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
    if (!openDownload()) {
        // No service to download from (offline): like a lost connection, retried later.
        setErrorText(downloadErrorText(Rest::Error(Rest::Error::ApiConnection, QString())));
        setState(Interrupted);
        return;
    }
    setErrorText(QString());
    setState(Running);
}

bool DownloadTask::openDownload()
{
    resource_ = open(offset_);
    if (!resource_)
        return false;
    Rest::Resource* resource = resource_.get();
    connect(resource, &Rest::Resource::downloadProgress, this, &DownloadTask::onProgress);
    connect(resource, &Rest::Resource::restarted, this, &DownloadTask::onRestarted);
    connect(resource, &Rest::Resource::finishedOk, this, &DownloadTask::onFinishedOk);
    connect(resource, &Rest::Resource::finishedIOError, this, &DownloadTask::onFinishedIOError);
    connect(resource, &Rest::Resource::finishedNetworkError, this,
            &DownloadTask::onFinishedNetworkError);
    return true;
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
    // An answer of unknown length keeps the size known so far, so that the fraction stays.
    if (bytes_total > 0)
        progressTotal_ = offset_ + bytes_total;
    else if (progressTotal_ < 0)
        progressTotal_ = total();
    progress_.post(offset_ + bytes_received);
}

void DownloadTask::onRestarted()
{
    const QScopedValueRollback<bool> inSignal(inResourceSignal_, true);
    // The server sent the whole file in place of the asked range: the part file starts over,
    // and a count held back from before is no longer true.
    progress_.drop();
    offset_ = 0;
    setProgress(0, total());
}

void DownloadTask::onFinishedOk()
{
    const QScopedValueRollback<bool> inSignal(inResourceSignal_, true);
    releaseDownload();
    // Checked before anything is unpacked: a proxy's leftover, another build of the archive or a
    // body cut short with a matching length all end here rather than in the extraction.
    const qint64 received = partFileSize();
    if (expectedSize_ > 0 && received != expectedSize_) {
        qCWarning(lcPk).noquote()
            << QStringLiteral("Downloaded archive of %1 bytes, the catalogue gives %2 (%3)")
                   .arg(received)
                   .arg(expectedSize_)
                   .arg(QString::fromLatin1(id()));
        fail(archiveSizeErrorText(received, expectedSize_));
        return;
    }
    if (QFile::rename(part_fpath_, arch_fpath_)) {
        setErrorText(QString());
        setState(Finished);
        return;
    }
    qCCritical(lcPk).noquote() << QStringLiteral("File creating failed (%1)").arg(arch_fpath_);
    SOFT_ASSERT(QFile::remove(part_fpath_), );
    setErrorText(downloadErrorText(Rest::Error(Rest::Error::IOError, QString())));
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
    fail(downloadErrorText(Rest::Error(Rest::Error::IOError, QString())));
}

void DownloadTask::fail(const QString& reason)
{
    // Nothing here can be resumed: a later install starts from the first byte.
    QFile::remove(part_fpath_);
    offset_ = 0;
    setErrorText(reason);
    setState(Failed);
}

void DownloadTask::onFinishedNetworkError(Rest::Error error)
{
    const QScopedValueRollback<bool> inSignal(inResourceSignal_, true);
    // Disk errors come through finishedIOError.
    SOFT_ASSERT(error.code != Rest::Error::IOError, return );
    lastError_ = error;
    releaseDownload();
    // A part file the service cannot continue (larger than the archive, or from another build of
    // it): the download starts again from its first byte, once.
    if (error.code == Rest::Error::HttpError && error.status == rangeNotSatisfiable && offset_ > 0
        && !restartedFromZero_) {
        qCWarning(lcPk).noquote()
            << QStringLiteral("Resume refused (416), downloading again from the start (%1)")
                   .arg(QString::fromLatin1(id()));
        restartedFromZero_ = true;
        QFile::remove(part_fpath_);
        offset_ = 0;
        setProgress(0, total());
        // Not from inside the signal of the download being let go.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (state() != Running || resource_)
                    return;
                if (!openDownload()) {
                    setErrorText(
                        downloadErrorText(Rest::Error(Rest::Error::ApiConnection, QString())));
                    setState(Interrupted);
                }
            },
            Qt::QueuedConnection);
        return;
    }
    // A refused sign-in: the session signs the user out and the download waits in the saved
    // queue. A lost connection or an unreachable service: the queue's retries go on from the
    // part file.
    if (error.isSignInRefused() || error.code == Rest::Error::NetworkError
        || error.code == Rest::Error::ApiConnection) {
        offset_ = partFileSize();
        setErrorText(downloadErrorText(error));
        setState(Interrupted);
        return;
    }
    // The service refused the download, answered with an error status or sent something else
    // than the archive: asking again brings the same answer.
    qCWarning(lcPk).noquote() << QStringLiteral("Download failed (%1): %2 %3 %4")
                                     .arg(QString::fromLatin1(id()))
                                     .arg(error.code)
                                     .arg(error.status)
                                     .arg(error.message);
    fail(downloadErrorText(error));
}

void DownloadTask::giveUp(int retries)
{
    SOFT_ASSERT(state() == State::Interrupted, return );
    qCWarning(lcPk).noquote() << QStringLiteral("Download failed after %1 retries (%2)")
                                     .arg(retries)
                                     .arg(QString::fromLatin1(id()));
    fail(givenUpText(retries));
}

void DownloadTask::holdPaused()
{
    SOFT_ASSERT(state() == State::Queued, return );
    setState(Paused);
}

void DownloadTask::releaseDownload()
{
    // Every change of state comes through here: the views show the last count before it.
    progress_.flush();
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
    , progress_([this](qint64 cur) { setProgress(cur, archiveSize_); })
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
    SOFT_ASSERT(Fs::removeFileDetached(zip_fpath_), );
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
    while (job_) {
        // Once the application is quitting, a new event loop returns at once (-1): the job's end
        // is then waited for through the dispatcher itself, rather than in a loop that spins.
        if (loop.exec(QEventLoop::ExcludeUserInputEvents) == -1 && job_)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                            | QEventLoop::WaitForMoreEvents);
    }
    waitLoop_.clear();
}

void UnzipTask::onProgressChanged(qlonglong cur)
{
    progress_.post(cur);
}

void UnzipTask::onDone(std::shared_ptr<Tbb::JobInterface> self)
{
    if (!job_ || self != job_)
        return;
    const std::shared_ptr<UnzipJob> job = std::move(job_);
    if (waitLoop_)
        waitLoop_->quit();
    // Whatever the outcome, the views show where the job stood before its state changes.
    progress_.flush();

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

    // A large archive's unlink takes a frame's time or more: its blocks are freed on a worker.
    SOFT_ASSERT(Fs::removeFileDetached(zip_fpath_), );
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
        setErrorText(downloadErrorText(Rest::Error(Rest::Error::IOError, QString())));
        setState(Failed);
        return;
    }
    removeExtractionFolder();
    if (status != Tbb::JobInterface::Aborted)
        setErrorText(extractionErrorText());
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

namespace Pk {

QByteArray upgradeTargetId(const Task& task)
{
    const auto* upgrade = qobject_cast<const Private::UpgradeTask*>(&task);
    return upgrade ? upgrade->targetId() : QByteArray();
}

} // namespace Pk

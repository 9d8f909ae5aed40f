/*
 * Runs the install and removal tasks of one package kind and turns their final states into
 * signals. An install queues a download; when that finishes, its handler takes it off the queue
 * and queues an extraction under the same id, whose end announces the installed package. The queue
 * owns its tasks through raw pointers, and the destination folder is kept beside it by id, because
 * the download task is given only the archive path. A timer callback resumes interrupted tasks
 * after growing pauses. The free functions at the end build the messages shown to the user.
 */
#include "package/packageservice.h"

#include "base/softassert.h"
#include "config/iconfigfile.h"
#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "package/logging.h"
#include "package/packageid.h"
#include "package/private/tasks.h"
#include "qtextras/timer.h"
#include "rest/error.h"
#include "rest/irestservice.h"
#include "rest/resource.h"
#include "utils/utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMetaObject>
#include <QSize>
#include <QThreadPool>

#include <algorithm>
#include <climits>
#include <cmath>

namespace Pk {

namespace {

// Interrupted does not count as final: such a task stays queued, can be resumed, and triggers no
// end handler.
bool isFinal(Task::State state)
{
    return state == Task::Failed || state == Task::Cancelled || state == Task::Finished;
}

} // namespace

namespace Private {

qint64 retryDelayMs(int attempt)
{
    // 10 s, 20 s, 40 s ... at most 10 min between two tries.
    const int doublings = std::clamp(attempt - 1, 0, 6);
    // Attempt 1 gives 10000 ms, attempt 4 gives 10000 << 3 = 80000, and attempt 7 would give
    // 640000 but is cut to 600000. The clamp keeps the shift at 6 or less for later attempts, and
    // attempt 0 counts as the first.
    return std::min<qint64>(qint64(10000) << doublings, 600000);
}

bool isSafeFolderName(const QString& name)
{
    // The name is joined into paths under the root, so an empty name, a dot name or a separator
    // would make them point at another folder. Only the whole name is compared with the dots:
    // "a..b" passes.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace Private

PackageService::PackageService(Fs::IFileSystem* fs, Cf::IConfigFile* config,
                               Rest::IRestService* rest, QObject* parent)
    : QObject(parent)
    , fs_(fs)
    , config_(config)
    , rest_(rest)
    , retryDelay_(Private::retryDelayMs)
    , retryTimer_(new QtExtras::Timer([this] { retryInterrupted(); }, this))
{
    // For queued connections to the queue's signals.
    qRegisterMetaType<Pk::Task*>();
    qRegisterMetaType<const Pk::Task*>();
    // Retry pauses are measured in milliseconds on this clock, counted from the construction of
    // the service.
    clock_.start();
}

PackageService::~PackageService()
{
    // The queue is emptied and each task disconnected before it is deleted, so a state change sent
    // during the deletion reaches no handler of this half-destroyed object.
    const QVector<Task*> tasks = std::exchange(queue_, {});
    for (Task* task : tasks) {
        task->disconnect(this);
        delete task;
    }
}

// The result only says whether the download was queued. What goes wrong later is reported through
// installFailed.
Result<void> PackageService::install(const QByteArray& id, const QString& file,
                                     const QString& display_name, qulonglong size,
                                     const QString& root, qulonglong archive_size)
{
    if (isQueued(id))
        return tl::make_unexpected(Error::AlreadyQueued);

    const QString target = root.isEmpty() ? fs_->dataPath() : root;
    // The target may not exist yet and is made only further down, so the free space is asked of a
    // folder above it that does.
    const std::optional<QString> ancestor = fs_->existingAncestor(target);
    if (!ancestor)
        return tl::make_unexpected(Error::TargetUnavailable);

    const qulonglong required = requiredDiskSpace(size);
    if (!fs_->hasFreeSpace(*ancestor, required))
        return tl::make_unexpected(Error::NoFreeSpace);

    // Both come from the catalogue: the name must stay one folder, the id one settings key.
    // Checked before the root is made, so that a refused install leaves nothing behind.
    if (!Private::isSafeFolderName(file) || !Private::isSafePackageId(id)) {
        qCWarning(lcPk).noquote() << QStringLiteral("Install refused: unsafe name (%1, %2)")
                                         .arg(QString::fromLatin1(id), file);
        return tl::make_unexpected(Error::TargetUnavailable);
    }

    if (!fs_->isDir(target) && !fs_->mkpath(target))
        return tl::make_unexpected(Error::TargetUnavailable);

    const QString archive
        = Fs::joinParts({ target, QStringLiteral(".tmp"), file + QStringLiteral(".zip") });
    std::unique_ptr<Private::DownloadTask> task
        = createDownloadTask(id, display_name, archive, -1, -1);
    task->setDiskSpaceUsage(required);
    // The task takes a signed size: a larger catalogue value is held at LLONG_MAX instead of
    // turning negative in the cast, and 0 is passed on as 0.
    task->setExpectedSize(qint64(std::min<qulonglong>(archive_size, qulonglong(LLONG_MAX))));
    // The handler is connected and the destination stored before enqueue() starts the task. A
    // download ending at once would otherwise go unnoticed, or find no destination for its
    // extraction.
    watchDownload(task.get());
    destinations_.insert(id, Fs::joinParts({ target, folder(), file }));
    enqueue(std::move(task), true);
    return {};
}

std::unique_ptr<Private::DownloadTask>
PackageService::createDownloadTask(const QByteArray& id, const QString& display_name,
                                   const QString& archive_path, qint64 current_bytes,
                                   qint64 total_bytes)
{
    // The REST call comes from the virtual downloadCall(), so this code need not know the package
    // kind.
    return std::make_unique<Private::KindDownloadTask>(downloadCall(), id, display_name,
                                                       archive_path, rest_, fs_, current_bytes,
                                                       total_bytes, nullptr);
}

bool PackageService::uninstall(const QByteArray& id, const QString& display_name,
                               const QString& path)
{
    if (isQueued(id))
        return false;
    // An empty path would stand for the working folder.
    SOFT_ASSERT(!path.isEmpty(), return false);

    // A picture still coming in would be renamed into the folder while its files are deleted.
    dropCardDownloadsInto(path);
    auto task = std::make_unique<Private::UninstallTask>(id, display_name, path, fs_, nullptr);
    // The handler receives only the task, so the lambda carries its own copy of the path for the
    // signal and the clean-up of the kind's folder.
    watchFinal(task.get(), [this, path](const Task& done) { onUninstallTaskFinished(done, path); });
    enqueue(std::move(task), true);
    return true;
}

void PackageService::cancel(const QByteArray& id)
{
    Task* task = findTask(id);
    if (!task)
        return;
    // If the task reaches Cancelled within this call, its handler dequeues it and may already have
    // taken the destination. The removal below then does nothing, since the id is absent.
    task->cancel();
    destinations_.remove(id);
}

bool PackageService::isQueued(const QByteArray& id) const
{
    return findTask(id) != nullptr;
}

Task* PackageService::findTask(const QByteArray& id) const
{
    // A task is found until dequeue() takes it out, even when its state is already final, so the
    // id stays blocked for a new install up to that point.
    for (Task* task : queue_) {
        if (task->id() == id)
            return task;
    }
    return nullptr;
}

// The picture is fetched into a .part file and swapped in only after a successful end, so a broken
// transfer leaves the old picture in place.
void PackageService::downloadCardImage(const QUrl& url, const QString& path)
{
    // The address comes from the catalogue: only web addresses are fetched.
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qCWarning(lcPk).noquote()
            << QStringLiteral("Card image address refused (%1)").arg(url.toDisplayString());
        return;
    }
    // The header tells the size: the cards refresh every installed package's picture at each
    // catalogue answer, and decoding each picture would cost a frame or more.
    QImageReader current(path);
    if (current.canRead() && current.size() == QSize(336, 252))
        return;

    const QString part = path + QStringLiteral(".part");
    QFile::remove(part);
    std::shared_ptr<Rest::Resource> download = rest_->download(url, part);
    if (!download)
        return;
    Rest::Resource* resource = download.get();
    // The map owns the download and is keyed by its raw pointer, read beforehand because the move
    // empties the shared one. The lambdas below capture the raw pointer too: a shared one stored
    // in the resource's own connections would keep it alive.
    cardDownloads_.insert(resource, std::move(download));

    // The download is released once it has ended, whichever way.
    auto release = [this, resource]() {
        // Taking the entry out makes the release happen once: a further end signal finds null here
        // and stops.
        std::shared_ptr<Rest::Resource> held = cardDownloads_.take(resource);
        if (!held)
            return;
        held->disconnect(this);
        // It may still be emitting: it goes once control is back in the event loop.
        QMetaObject::invokeMethod(
            this, [held]() {}, Qt::QueuedConnection);
    };
    connect(
        resource, &Rest::Resource::finishedOk, this,
        [path, part, release]() {
            // QFile::rename() does not overwrite, so the old picture has to go first.
            QFile::remove(path);
            QFile::rename(part, path);
            release();
        },
        Qt::DirectConnection);
    connect(resource, &Rest::Resource::finishedIOError, this, release, Qt::DirectConnection);
    connect(resource, &Rest::Resource::finishedNetworkError, this, release, Qt::DirectConnection);
}

void PackageService::dropCardDownloadsInto(const QString& folder)
{
    // The slash at the end keeps siblings out: for the folder /a/pkg, a download to /a/pkg2/x.png
    // does not match. Both sides are cleaned so that they compare as plain text.
    const QString prefix = QDir::cleanPath(folder) + QLatin1Char('/');
    for (auto it = cardDownloads_.begin(); it != cardDownloads_.end();) {
        if (!QDir::cleanPath(it.key()->dstPath()).startsWith(prefix)) {
            ++it;
            continue;
        }
        // Dropped without its end: the file it was writing goes with the folder.
        it.key()->disconnect(this);
        // erase() returns the next entry, which is why only the skipping branch advances the
        // iterator.
        it = cardDownloads_.erase(it);
    }
}

void PackageService::enqueue(std::unique_ptr<Task> task, bool start)
{
    // From here the queue owns the task, until dequeue() or the destructor gives it up.
    Task* raw = task.release();
    queue_.append(raw);
    connect(raw, &Task::stateChanged, this, &PackageService::keepQueueSaved);
    keepQueueSaved();
    // Listeners learn of the task before it starts and can follow its first state change. Starting
    // comes last, because a task that ended within start() would already be dequeued on return.
    emit enqueued(raw);
    if (start)
        raw->start();
}

void PackageService::dequeue(const Task* task)
{
    // The end handlers see the task as const; the cast only matches the element type of the queue
    // for the search.
    const int index = queue_.indexOf(const_cast<Task*>(task));
    SOFT_ASSERT(index >= 0, return );
    Task* owned = queue_.takeAt(index);
    // What the task does from now on is no longer part of the saved queue.
    disconnect(owned, &Task::stateChanged, this, &PackageService::keepQueueSaved);
    // Retries are keyed by address, and a later task may be allocated at the same one. A stale
    // entry would hand it the old attempts and pause.
    retries_.remove(owned);
    // Deletion has to wait: this usually runs inside the task's own stateChanged signal, and the
    // pointer is still passed to the listeners of dequeued below.
    owned->deleteLater();
    keepQueueSaved();
    emit dequeued(owned);
}

template<typename Handler> void PackageService::watchFinal(Task* task, Handler handler)
{
    // The captured pointer is also the sender, so the connection disappears together with the task
    // and the lambda cannot outlive it.
    connect(task, &Task::stateChanged, this, [task, handler]() {
        if (isFinal(task->state()))
            handler(*task);
    });
}

void PackageService::watchDownload(Private::DownloadTask* task)
{
    watchFinal(task, [this](const Task& done) { onDownloadTaskFinished(done); });
    // Bytes arriving again end a run of failed retries.
    connect(task, &Task::progressChanged, this, [this, task]() {
        // Progress reported in another state, such as while interrupted, leaves the count of
        // attempts standing.
        if (task->state() == Task::Running)
            retries_.remove(task);
    });
}

void PackageService::enqueueExtraction(const QByteArray& id, const QString& display_name,
                                       const QString& archive_path, const QString& destination,
                                       qint64 extracted_entries, quint64 disk_space_usage)
{
    auto task = std::make_unique<Private::UnzipTask>(id, display_name, archive_path, destination,
                                                     extracted_entries, nullptr);
    // The figure computed at install time is carried over from the download task, so both stages
    // report the same disk usage.
    task->setDiskSpaceUsage(disk_space_usage);
    watchFinal(task.get(),
               [this, destination](const Task& done) { onUnzipTaskFinished(done, destination); });
    enqueue(std::move(task), true);
}

void PackageService::onDownloadTaskFinished(const Task& task)
{
    // watchDownload() connects this handler and accepts only a DownloadTask, so the cast holds.
    const auto& download = static_cast<const Private::DownloadTask&>(task);
    const Task::State state = download.state();
    const QByteArray id = download.id();
    const QString name = download.name();
    const QString archive = download.archivePath();
    const quint64 usage = download.diskSpaceUsage();

    const QString reason = download.errorText();
    dequeue(&task);
    // Taken whatever the outcome, and before installFailed goes out: a listener that installs the
    // same id again from that signal stores a new destination, which must not be removed here.
    const QString destination = destinations_.take(id);
    if (state == Task::Failed)
        emit installFailed(id, name, reason);
    // A cancelled download ends here, with dequeued as its only announcement.
    if (state != Task::Finished)
        return;
    // The download has left the queue by now, so the id does not stand for two tasks at once.
    enqueueExtraction(id, name, archive, destination, 0, usage);
}

void PackageService::onUnzipTaskFinished(const Task& task, const QString& package_path)
{
    // Unlike after a download, the result is announced while the task is still queued, so a
    // listener calling install() for this id directly from the signal gets AlreadyQueued.
    const QByteArray id = task.id();
    destinations_.remove(id);
    if (task.state() == Task::Finished)
        emit installed(id, package_path);
    else if (task.state() == Task::Failed)
        emit installFailed(id, task.name(), task.errorText());
    dequeue(&task);
    // Written in this turn, not the next: whoever took `installed` wrote its own settings (the
    // registry entry, the default SDK) in this turn too, and the settings file is saved once for
    // both. Each save waits for the disk, which is still busy with the extracted files.
    writePendingQueue();

    // The archive and the extraction folder stood in .tmp, which goes once nothing else is in it.
    // After a large extraction the kernel's walk over the names the folder held takes a frame's
    // time or more, so it is removed on a worker; rmdir() removes only an empty folder, so one
    // that another download has put its file in stays.
    const QString tmp
        = Fs::join(Fs::parentPath(Fs::parentPath(package_path)), QStringLiteral(".tmp"));
    QThreadPool::globalInstance()->start([tmp] {
        if (QDir().rmdir(tmp))
            qCInfo(lcPk).noquote() << QStringLiteral("Directory deleted (%1)").arg(tmp);
    });
}

void PackageService::onUninstallTaskFinished(const Task& task, const QString& package_path)
{
    if (task.state() == Task::Finished)
        emit uninstalled(task.id(), package_path);

    const QString kindFolder = Fs::parentPath(package_path);
    // This task is still in the queue but already final, so it does not count. An unfinished one
    // keeps the kind's folder, since it may be about to put a package there.
    const bool idle = std::all_of(queue_.cbegin(), queue_.cend(),
                                  [](const Task* queued) { return isFinal(queued->state()); });
    if (idle && fs_->isDir(kindFolder) && fs_->isDirEmpty(kindFolder))
        fs_->removeDir(kindFolder);
    dequeue(&task);
}

void PackageService::retryInterrupted()
{
    const qint64 now = clock_.elapsed();
    // Resuming or giving up can change the queue through the end handlers, so the loop walks a
    // copy. The membership test comes first in the condition because it compares addresses only,
    // without touching a task that was removed meanwhile.
    const QVector<Task*> tasks = queue_;
    for (Task* task : tasks) {
        if (!queue_.contains(task) || task->state() != Task::Interrupted)
            continue;
        if (task->type() == Task::Download) {
            // The session signs the user out on these; the queue is saved then.
            const auto* download = static_cast<const Private::DownloadTask*>(task);
            if (download->lastError().isSignInRefused())
                continue;
        }
        // A task met for the first time gets an entry with 0 attempts and time 0, so its first
        // retry comes without a pause.
        Retry& retry = retries_[task];
        if (now < retry.notBefore)
            continue;
        // This check follows the pause check, so the eighth retry also gets its full pause, 600000
        // ms by default, before the download is given up. A task of another type is no longer
        // resumed but stays queued.
        if (retry.attempts >= Private::maxAutomaticRetries) {
            // The last retry ended interrupted too: the download fails with its reason.
            if (task->type() == Task::Download)
                static_cast<Private::DownloadTask*>(task)->giveUp(retry.attempts);
            continue;
        }
        // Both fields are written before resume(): if bytes arrive or the task ends within that
        // call, the entry is removed and this reference is no longer valid.
        ++retry.attempts;
        // With the default delays, a first retry at 50000 ms sets 60000 here. The next one comes
        // at the first timer call from then on, if the task is interrupted again.
        retry.notBefore = now + retryDelay_(retry.attempts);
        task->resume();
    }
}

qulonglong requiredDiskSpace(qulonglong size)
{
    // Computed in floating point and cut to whole bytes: 1005 gives 1105.5 and so 1105.
    return qulonglong(std::trunc(double(size) * 1.1));
}

QString installErrorText(Error error, qulonglong required_bytes)
{
    switch (error) {
    case Error::NoFreeSpace:
        return QCoreApplication::translate("Pk", "Required at least %1 of free space.")
            .arg(Utils::formatSize(required_bytes));
    case Error::TargetUnavailable:
        return QCoreApplication::translate("Pk", "Target installation folder is unavailable.");
    case Error::AlreadyQueued:
        return QCoreApplication::translate("Pk", "The provided package is already queued.");
    default:
        return {};
    }
}

QString downloadErrorText(const Rest::Error& error)
{
    switch (error.code) {
    case Rest::Error::NetworkError:
        return QCoreApplication::translate(
            "Pk",
            "The connection to the service was lost or timed out. The download goes on "
            "when the service can be reached again.");
    case Rest::Error::ApiConnection:
        return QCoreApplication::translate("Pk", "The service cannot be reached.");
    case Rest::Error::IOError:
        return QCoreApplication::translate("Pk", "The archive could not be written to the disk.");
    case Rest::Error::HttpError:
        return QCoreApplication::translate("Pk",
                                           "The service answered the download with the "
                                           "error %1.")
            .arg(error.status);
    case Rest::Error::UnexpectedContent:
        return QCoreApplication::translate(
            "Pk", "The service sent something other than the archive (such as a web page).");
    default:
        break;
    }
    // Codes not named above arrive here. The refused sign-in is tested before the service's own
    // message, so the user is told what to do about it.
    if (error.isSignInRefused())
        return QCoreApplication::translate("Pk",
                                           "The sign-in has expired. Sign in again to go on.");
    // Without a message from the service, the bare error code is shown instead.
    if (error.message.isEmpty())
        return QCoreApplication::translate("Pk", "The service refused the download (%1).")
            .arg(error.code);
    return QCoreApplication::translate("Pk", "The service refused the download: %1")
        .arg(error.message);
}

QString extractionErrorText()
{
    return QCoreApplication::translate(
        "Pk", "The downloaded archive is damaged or incomplete and could not be unpacked.");
}

QString archiveSizeErrorText(qint64 received, qint64 expected)
{
    // Each arg() fills the lowest-numbered marker left, so the received size must come first and
    // the expected one second.
    return QCoreApplication::translate("Pk",
                                       "The downloaded archive has %1 bytes, but the catalogue "
                                       "gives %2 bytes for it. It was removed without being "
                                       "unpacked.")
        .arg(received)
        .arg(expected);
}

QString givenUpText(int retries)
{
    return QCoreApplication::translate("Pk",
                                       "The service could not be reached, or the connection was "
                                       "lost, at each of %1 automatic retries. Install the "
                                       "package again to start over.")
        .arg(retries);
}

QString registryErrorText(Error error, const QString& kind_word)
{
    switch (error) {
    case Error::AlreadyExists:
        return QCoreApplication::translate("Pk",
                                           "A %1 with the same ID or filepath already exists.")
            .arg(kind_word);
    case Error::ManifestUnavailable:
        return QCoreApplication::translate(
            "Pk",
            "Manifest file not found or is inaccessible. Please ensure the file exists and that "
            "you have the necessary permissions to access it.");
    // A manifest that pugixml cannot load gives ParseFailed in parseManifest(), and it shares its
    // text with the two errors above.
    case Error::InvalidPackage:
    case Error::InvalidManifest:
    case Error::ParseFailed:
        return QCoreApplication::translate("Pk", "Invalid file format or the file is broken.");
    case Error::WrongOs:
        return QCoreApplication::translate("Pk", "This %1 is intended for other Operating System.")
            .arg(kind_word);
    // Other errors give an empty text, which the caller has to expect.
    default:
        return {};
    }
}

bool isEditorSdk(const Sdk& sdk)
{
    return sdk.type == Pr::SdkType::BinEditor;
}

} // namespace Pk

#pragma once

#include "package/error.h"
#include "package/records.h"
#include "package/task.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include <functional>
#include <memory>

namespace Cf {
class IConfigFile;
}

namespace Fs {
class IFileSystem;
}

namespace QtExtras {
class Timer;
}

namespace Rest {
class Error;
class IRestService;
class Resource;
} // namespace Rest

namespace Pk {

namespace Private {
class DownloadTask;
// The REST call that downloads one kind's archive (a kind's traits name it).
using DownloadCall
    = std::shared_ptr<Rest::Resource> (Rest::IRestService::*)(QByteArray id, QString dstPath,
                                                              qulonglong offset);
} // namespace Private

// The queue of one package kind's tasks: installs (download, then extraction, then `installed`),
// removals and, for SDKs, waiting upgrades. The queue is kept in the settings file between
// sessions (saveQueue / restoreQueue).
//
// An install of <file> under <root> goes through <root>/.tmp/<file>.zip(.part), is unpacked into
// <root>/.tmp/<file> and lands in <root>/<folder()>/<file>.
class PackageService : public QObject
{
    Q_OBJECT

public:
    PackageService(Fs::IFileSystem* fs, Cf::IConfigFile* config, Rest::IRestService* rest,
                   QObject* parent = nullptr);
    ~PackageService() override;

    // An empty root means the data folder. `size` is what the install needs on the disk (archive
    // and unpacked); `archive_size` the archive's own size from the catalogue, which the download
    // must match (0: unknown, not checked).
    Result<void> install(const QByteArray& id, const QString& file, const QString& display_name,
                         qulonglong size, const QString& root, qulonglong archive_size = 0);
    // False (and nothing done) while a task of this id is queued.
    bool uninstall(const QByteArray& id, const QString& display_name, const QString& path);
    void cancel(const QByteArray& id);
    bool isQueued(const QByteArray& id) const;
    // Fetches a package's card picture to `path` unless a picture of the card's size is there.
    void downloadCardImage(const QUrl& url, const QString& path);

    const QVector<Task*>& queue() const { return queue_; }

    // The retry timer's work: every interrupted download whose pause is over is resumed, and
    // one that the automatic retries could not bring back fails. Tests call it directly.
    void retryInterrupted();
    // The pause before the n-th automatic retry: Private::retryDelayMs unless a test sets another.
    void setRetryDelays(std::function<qint64(int)> delay) { retryDelay_ = std::move(delay); }

    virtual void restoreQueue();
    virtual void saveQueue();
    // The kind's word for its settings group, and its folder under the install root.
    virtual QString group() const = 0;
    virtual QString folder() const = 0;

signals:
    void enqueued(Pk::Task* task);
    // The task is deleted once control is back in the event loop.
    void dequeued(const Pk::Task* task);
    void installed(QByteArray id, QString path);
    // A download or an extraction of an install failed; the reason is for the user.
    void installFailed(QByteArray id, QString name, QString reason);
    void uninstalled(QByteArray id, QString path);

protected:
    // The REST call that downloads this kind's archives.
    virtual Private::DownloadCall downloadCall() const = 0;
    std::unique_ptr<Private::DownloadTask>
    createDownloadTask(const QByteArray& id, const QString& display_name,
                       const QString& archive_path, qint64 current_bytes, qint64 total_bytes);

    void enqueue(std::unique_ptr<Task> task, bool start);
    void dequeue(const Task* task);
    Task* findTask(const QByteArray& id) const;

    // Between restoreQueue and saveQueue the saved queue follows the live one, so that a program
    // that is killed comes back with its queue; the writes of one event-loop turn are made at once.
    void keepQueueSaved();
    // The write keepQueueSaved() asked for, made now (nothing when it was made already).
    void writePendingQueue();
    void writeQueueNow();
    // The records a service keeps beside its downloads and extractions (the SDK's upgrades).
    virtual void writeExtraRecords() { }

    Fs::IFileSystem* fs_;
    Cf::IConfigFile* config_;
    Rest::IRestService* rest_;

private:
    // Calls handler(task) once the task reaches Finished, Cancelled or Failed.
    template<typename Handler> void watchFinal(Task* task, Handler handler);
    void watchDownload(Private::DownloadTask* task);
    void enqueueExtraction(const QByteArray& id, const QString& display_name,
                           const QString& archive_path, const QString& destination,
                           qint64 extracted_entries, quint64 disk_space_usage);
    void onDownloadTaskFinished(const Task& task);
    void onUnzipTaskFinished(const Task& task, const QString& package_path);
    void onUninstallTaskFinished(const Task& task, const QString& package_path);
    // Stops the card picture downloads that write into the folder, which is about to go.
    void dropCardDownloadsInto(const QString& folder);
    // One task's record under <group>/download or <group>/unzip, with the state it is saved in.
    void writeTaskRecord(Task* task, Task::State state,
                         const QHash<QByteArray, QString>& destinations);

    // Automatic retries of one interrupted download.
    struct Retry
    {
        int attempts = 0;
        qint64 notBefore = 0;
    };

    QVector<Task*> queue_;
    QHash<QByteArray, QString> destinations_;
    QHash<const Task*, Retry> retries_;
    QElapsedTimer clock_;
    std::function<qint64(int)> retryDelay_;
    QtExtras::Timer* retryTimer_ = nullptr;
    bool keepSaved_ = false;
    bool writePending_ = false;
    QHash<Rest::Resource*, std::shared_ptr<Rest::Resource>> cardDownloads_;
};

// What an install needs on the disk: the size with a tenth to spare, in whole bytes.
qulonglong requiredDiskSpace(qulonglong size);
// The warning for a refused install; empty for errors an install does not produce.
QString installErrorText(Error error, qulonglong required_bytes);
// Why a download failed, for the user.
QString downloadErrorText(const Rest::Error& error);
// Why an extraction failed, for the user.
QString extractionErrorText();
// A downloaded archive whose size is not the catalogue's, for the user.
QString archiveSizeErrorText(qint64 received, qint64 expected);
// A download that the automatic retries could not bring back, for the user.
QString givenUpText(int retries);
// The message for a refused registry add; `kind_word` names the package kind ("SDK", "add-on").
QString registryErrorText(Error error, const QString& kind_word);
bool isEditorSdk(const Sdk& sdk);

namespace Private {

// Pause before the n-th automatic retry (1-based) of an interrupted download, and how many are
// made before the download fails.
qint64 retryDelayMs(int attempt);
constexpr int maxAutomaticRetries = 8;
// A folder name from the catalogue must stay one path element.
bool isSafeFolderName(const QString& name);

} // namespace Private

} // namespace Pk

Q_DECLARE_METATYPE(const Pk::Task*)

#pragma once

#include "jobs/jobinterface.h"
#include "package/kinds.h"
#include "package/private/progressthrottle.h"
#include "package/task.h"
#include "rest/enums.h"
#include "rest/error.h"

#include <QPointer>
#include <QString>

#include <memory>

class QEventLoop;

namespace Fs {
class IFileSystem;
}

namespace Pk::Private {

class UnzipJob;

// Downloads a package archive into "<archive>.part" and renames it to the archive when complete.
// A pause, an interruption or a full disk keeps the part file, and the next run goes on from its
// size.
class DownloadTask : public Task
{
    Q_OBJECT

public:
    DownloadTask(QByteArray id, QString name, QString archivePath, Rest::IRestService* rest,
                 Fs::IFileSystem* fs, qint64 offset, QObject* parent = nullptr);
    ~DownloadTask() override;

    void start() override;
    void cancel() override;
    void pause() override;
    void resume() override;
    void interrupt() override;
    Type type() const override { return Download; }

    // Bytes in hand: the resume offset, plus what the open download has written.
    qint64 currentBytes() const;
    QString archivePath() const { return arch_fpath_; }
    QString partPath() const { return part_fpath_; }
    // The error of the last download that ended on the network or at the service.
    Rest::Error lastError() const { return lastError_; }
    // A restored download that the user had paused: it stands Paused, without having run, until
    // it is resumed.
    void holdPaused();
    // An interrupted download that the queue's automatic retries could not bring back ends
    // Failed, saying so; its part file goes.
    void giveUp(int retries);

protected:
    virtual std::shared_ptr<Rest::Resource> open(qint64 offset) = 0;

    Rest::IRestService* rest_;

private slots:
    void onProgress(qlonglong bytes_received, qlonglong bytes_total);
    void onFinishedOk();
    void onFinishedIOError(Rest::IOError error);
    void onFinishedNetworkError(Rest::Error error);

private:
    static constexpr int rangeNotSatisfiable = 416;

    // Opens the download from offset_ and follows it; false when there is no service to ask.
    bool openDownload();
    // Ends the task as Failed for that reason; its part file goes.
    void fail(const QString& reason);
    void onRestarted();
    // Drops the open download, which stops it and waits for its thread, so that the part file
    // is complete. Inside one of the download's own signals it happens one event-loop turn later.
    void releaseDownload();
    void finishRelease();
    qint64 partFileSize() const;

    QString arch_fpath_;
    QString part_fpath_;
    Fs::IFileSystem* fs_;
    std::shared_ptr<Rest::Resource> resource_;
    std::shared_ptr<Rest::Resource> pendingRelease_;
    bool inResourceSignal_ = false;
    qint64 offset_ = 0;
    Rest::Error lastError_;
    bool restartedFromZero_ = false;
    // The download reports every piece it receives; the views need a fraction of that.
    ProgressThrottle progress_;
    qint64 progressTotal_ = -1;
};

// The download of one kind's archive, through the REST call its traits name.
template<class Kind> class KindDownloadTask final : public DownloadTask
{
public:
    KindDownloadTask(QByteArray id, QString name, QString archivePath, Rest::IRestService* rest,
                     Fs::IFileSystem* fs, qint64 offset, qint64 total, QObject* parent = nullptr)
        : DownloadTask(std::move(id), std::move(name), std::move(archivePath), rest, fs, offset,
                       parent)
    {
        setProgress(offset, total);
    }

protected:
    std::shared_ptr<Rest::Resource> open(qint64 offset) override
    {
        return (rest_->*Kind::download)(id(), partPath(), qulonglong(offset));
    }
};

using SdkDownloadTask = KindDownloadTask<SdkKind>;
using DemoDownloadTask = KindDownloadTask<DemoKind>;
using AddonDownloadTask = KindDownloadTask<AddonKind>;
using DocDownloadTask = KindDownloadTask<DocKind>;
using QuillaneDownloadTask = KindDownloadTask<QuillaneKind>;
using AssetDownloadTask = KindDownloadTask<AssetKind>;
using SamplesPackDownloadTask = KindDownloadTask<SamplesPackKind>;
using TemplateDownloadTask = KindDownloadTask<TemplateKind>;
using ToolDownloadTask = KindDownloadTask<ToolKind>;

// Unpacks a downloaded archive into <root>/.tmp/<file> on the job queue, then moves the result to
// the destination <root>/<kind folder>/<file>.
class UnzipTask : public Task
{
    Q_OBJECT

public:
    UnzipTask(QByteArray id, QString name, QString archivePath, QString destination,
              qint64 extractedEntries, QObject* parent = nullptr);
    ~UnzipTask() override;

    void start() override;
    void cancel() override;
    void pause() override;
    void resume() override;
    Type type() const override { return Unzip; }

    qint64 extractedEntries() const { return extractedEntries_; }
    QString archivePath() const { return zip_fpath_; }
    QString destination() const { return destination_; }
    QString extractionFolder() const { return extractDir_; }

private slots:
    void onProgressChanged(qlonglong cur);
    void onDone(std::shared_ptr<Tbb::JobInterface> self);

private:
    // Asks the running job to stop and waits for its end without taking user input.
    void stopJobAndWait();
    void removeExtractionFolder();

    QString zip_fpath_;
    QString destination_;
    QString extractDir_;
    qint64 archiveSize_ = 0;
    qint64 extractedEntries_ = 0;
    std::shared_ptr<UnzipJob> job_;
    QPointer<QEventLoop> waitLoop_;
    // The job reports every block it reads; the views need a fraction of that.
    ProgressThrottle progress_;
};

// Removes an installed package's folder on the job queue.
class UninstallTask : public Task
{
    Q_OBJECT

public:
    UninstallTask(QByteArray id, QString name, QString folder, Fs::IFileSystem* fs,
                  QObject* parent = nullptr);

    void start() override;
    Type type() const override { return Uninstall; }

    QString folder() const { return folder_; }

private slots:
    void onProgress(int c, int total);
    void onDone(std::shared_ptr<Tbb::JobInterface> self);

private:
    QString folder_;
    Fs::IFileSystem* fs_;
    Tbb::JobPtr job_;
};

// Holds the pair (SDK being replaced, its replacement) while the replacement installs; it never
// works on its own.
class UpgradeTask : public Task
{
    Q_OBJECT

public:
    UpgradeTask(QByteArray fromId, QByteArray targetId, QObject* parent = nullptr);

    Type type() const override { return Upgrade; }
    QByteArray targetId() const { return targetId_; }

private:
    QByteArray targetId_;
};

} // namespace Pk::Private

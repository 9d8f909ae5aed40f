/*
 * Runs a WorkerDownloader on its own thread and brings its signals back to the thread of this
 * object. The two sides share the downloaded counter and the cancelled flag, both atomic;
 * everything else crosses as queued calls. The destructor raises the flag, asks the worker to stop
 * and waits for the thread for a limited time.
 */
#include "rest/private/workerresourceimpl.h"

#include "base/softassert.h"
#include "rest/logging.h"
#include "rest/private/workerdownloader.h"

#include <QCoreApplication>
#include <QThread>

namespace Rest::Private {

WorkerResourceImpl::WorkerResourceImpl(Net::Request request, QString dstPath, qint64 offset,
                                       QObject* parent)
    : Resource(dstPath, parent)
    , thread_(new QThread())
{
    // Queued signals copy their arguments into events, which needs these types registered under
    // the names used in the signals.
    qRegisterMetaType<Rest::Error>("Rest::Error");
    qRegisterMetaType<Rest::IOError>("Rest::IOError");
    thread_->setObjectName(QStringLiteral("WorkerDownloader"));
    worker_ = new WorkerDownloader(std::move(request), std::move(dstPath), offset, &downloaded,
                                   &cancelled);
    worker_->moveToThread(thread_);

    connect(thread_, &QThread::started, worker_, &WorkerDownloader::start);
    connect(worker_, &WorkerDownloader::progressChanged, this, &Resource::downloadProgress,
            Qt::QueuedConnection);
    connect(worker_, &WorkerDownloader::restarted, this, &Resource::restarted,
            Qt::QueuedConnection);
    connect(
        worker_, &WorkerDownloader::finishedOk, this,
        [this](const QString& path) { finishOk(path); }, Qt::QueuedConnection);
    connect(
        worker_, &WorkerDownloader::finishedIOError, this,
        [this](Rest::IOError error) { finishIOError(error); }, Qt::QueuedConnection);
    connect(
        worker_, &WorkerDownloader::finishedNetworkError, this,
        [this](const Rest::Error& error) {
            // File errors have their own signal, so this code is not expected here.
            SOFT_ASSERT(error.code != Error::IOError, return );
            finishNetworkError(error);
        },
        Qt::QueuedConnection);
    // Started last, so that even an immediate failure finds its connections in place.
    thread_->start(QThread::InheritPriority);
}

WorkerResourceImpl::~WorkerResourceImpl()
{
    cancelled.store(true);
    // Queued because the reply and the manager belong to the worker's thread and must be closed
    // there.
    QMetaObject::invokeMethod(worker_, &WorkerDownloader::stop, Qt::QueuedConnection);
    const bool ended = thread_->wait(threadWaitMs);
    if (!ended) {
        qCWarning(lcRest).noquote()
            << QStringLiteral("WorkerDownloader did not exit within %1").arg(threadWaitMs);
        // Never delete a running thread: both go once it has ended.
        connect(thread_, &QThread::finished, worker_, &QObject::deleteLater, Qt::DirectConnection);
        connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
        worker_->disconnect(this);
    }
    // Drops outcomes the worker had already posted to this object.
    QCoreApplication::removePostedEvents(this);
    if (ended) {
        delete worker_;
        delete thread_;
    }
}

qint64 WorkerResourceImpl::downloadedBytes() const
{
    // Needs no lock: the worker adds to the counter after each successful write and resets it to 0
    // when the file is restarted.
    return downloaded.load();
}

} // namespace Rest::Private

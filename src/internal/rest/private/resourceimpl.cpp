/*
 * Moves the body of a network stream into a file through one reusable buffer and reports a single
 * outcome. The headers choose the path: a JSON answer is collected for onErrorBody, another answer
 * with status 400 or above is dropped, and the rest is written by onData and onFinished. stream_
 * also serves as the running flag: an ending path releases it before reporting, and the slots
 * return at once when it is null.
 */
#include "rest/private/resourceimpl.h"

#include "network/stream.h"
#include "rest/logging.h"

#include <QFileInfo>
#include <QJsonDocument>

namespace Rest::Private {

ResourceImpl::ResourceImpl(std::unique_ptr<Net::Stream> stream, QString dstPath, qint64 offset,
                           QObject* parent)
    : Resource(dstPath, parent)
    , stream_(std::move(stream))
    , buffer_(bufferSize, Qt::Uninitialized)
    , offset_(offset)
    , file_(dstPath)
{
    connect(stream_.get(), &Net::Stream::downloadProgress, this, &Resource::downloadProgress);
    connect(stream_.get(), &Net::Stream::headersReady, this, &ResourceImpl::onHeaders);
    connect(stream_.get(), &Net::Stream::readyRead, this, &ResourceImpl::onData);
    connect(stream_.get(), &Net::Stream::finished, this, &ResourceImpl::onFinished);
}

ResourceImpl::~ResourceImpl()
{
    releaseStream();
}

qint64 ResourceImpl::downloadedBytes() const
{
    // Asks the file system, so a continued download includes the earlier part: offset 1000 plus
    // 500 new bytes on disk gives 1500. A missing file gives 0.
    return QFileInfo(file_.fileName()).size();
}

void ResourceImpl::releaseStream()
{
    if (!stream_)
        return;
    stream_->disconnect(this);
    // It may be emitting right now.
    stream_.release()->deleteLater();
}

void ResourceImpl::onHeaders()
{
    if (!stream_)
        return;
    // No byte of an error answer goes to the file; it is read and dropped so that the reply
    // can finish.
    discard_ = stream_->httpCode() >= 400;
    // The type decides here whatever the status, so a 200 with JSON also ends in onErrorBody.
    // Matching the prefix accepts a charset suffix. With all slots disconnected the body stays in
    // the stream until it is finished.
    if (stream_->headers()
            .value(QByteArrayLiteral("Content-Type"))
            .startsWith("application/json")) {
        stream_->disconnect(this);
        connect(stream_.get(), &Net::Stream::finished, this, &ResourceImpl::onErrorBody);
    }
}

// Reads at most 1048576 bytes a turn until the stream gives nothing more. True means only that no
// write failed; on false the outcome is already reported, so callers must just return.
bool ResourceImpl::copy()
{
    for (;;) {
        const qint64 read = stream_->read(buffer_.data(), buffer_.size());
        if (read <= 0)
            return true;
        if (file_.write(buffer_.constData(), read) == -1) {
            releaseStream();
            file_.close();
            finishIOError(Unknown);
            return false;
        }
    }
}

void ResourceImpl::onData()
{
    if (!stream_)
        return;
    if (discard_) {
        stream_->readAll();
        return;
    }
    // Opening waits for the first data because WriteOnly without Append empties the file: an error
    // answer thus leaves an existing file as it was.
    if (!file_.isOpen()) {
        if (offset_ > 0) {
            const QFileInfo info(file_.fileName());
            if (!info.exists() || !info.isFile() || info.size() != offset_) {
                qCCritical(lcRest).noquote()
                    << QStringLiteral("Destionation file isn't exist or corrupted (%1)")
                           .arg(file_.fileName());
                releaseStream();
                finishIOError(Unknown);
                return;
            }
        }
        const QIODevice::OpenMode mode
            = offset_ > 0 ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::WriteOnly;
        if (!file_.open(mode)) {
            qCCritical(lcRest).noquote()
                << QStringLiteral("File open error (%1)").arg(file_.fileName());
            releaseStream();
            finishIOError(Unknown);
            return;
        }
    }
    copy();
}

void ResourceImpl::onFinished()
{
    if (!stream_)
        return;
    if (stream_->errorCode() == 0 && !discard_) {
        if (!file_.isOpen()) {
            // An empty body: there was no data step to create the file.
            onData();
            if (!stream_)
                return;
        }
        // Takes the bytes that came after the last data step, before the stream is released.
        if (!copy())
            return;
        releaseStream();
        // Closing flushes the file, so whoever receives the outcome finds all of it on disk.
        file_.close();
        finishOk(dstPath());
        return;
    }
    releaseStream();
    file_.close();
    finishNetworkError(Error(Error::NetworkError, QString()));
}

void ResourceImpl::onErrorBody()
{
    if (!stream_)
        return;
    // Text that is not JSON yields an empty object here. Only an envelope marked ErrorStatus
    // supplies the service's own code and message; otherwise a NetworkError without text is
    // reported.
    const QJsonObject root = QJsonDocument::fromJson(stream_->readAll()).object();
    const Error error = parseResponseStatus(root).status == ResponseStatus::ErrorStatus
        ? Error::fromJson(root.value(QLatin1String("data")).toObject())
        : Error(Error::NetworkError, QString());
    releaseStream();
    file_.close();
    finishNetworkError(error);
}

} // namespace Rest::Private

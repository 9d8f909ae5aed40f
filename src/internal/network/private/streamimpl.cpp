/*
 * Presents a running network reply as a readable device. The reply's signals drive it: new headers
 * refill the status code and header map before headersReady(), while readyRead and progress are
 * passed straight on. At the end the error is recorded first and finish() called last, so a
 * listener of finished() already sees the result.
 */
#include "network/private/streamimpl.h"

#include <QNetworkReply>

namespace Net::Private {

StreamImpl::StreamImpl(QNetworkReply* reply, qulonglong id, QObject* parent)
    : Stream(id, parent)
    , reply_(reply)
{
    reply_->setParent(this);
    // Qt then reads from the network only as fast as we are read.
    reply_->setReadBufferSize(readBufferSize);
    open(QIODevice::ReadOnly);
    connect(reply_, &QNetworkReply::readyRead, this, &StreamImpl::readyRead);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &StreamImpl::onHeaders);
    connect(reply_, &QNetworkReply::downloadProgress, this, &StreamImpl::downloadProgress);
    connect(reply_, &QNetworkReply::finished, this, &StreamImpl::onFinished);
}

StreamImpl::~StreamImpl()
{
    // abort() emits finished() synchronously, so our slots are cut off first; otherwise
    // onFinished() would run on a half-destroyed stream.
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
}

qint64 StreamImpl::readData(char* data, qint64 maxSize)
{
    return reply_->read(data, maxSize);
}

qint64 StreamImpl::writeData(const char*, qint64)
{
    return -1;
}

void StreamImpl::onHeaders()
{
    httpCode_ = short(reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    clearHeaders();
    for (const auto& pair : reply_->rawHeaderPairs())
        setRawHeader(pair.first, pair.second);
    emit headersReady();
}

void StreamImpl::onFinished()
{
    errorCode_ = ushort(reply_->error());
    errorMessage_ = reply_->errorString();
    reply_->disconnect(this);
    finish();
}

} // namespace Net::Private

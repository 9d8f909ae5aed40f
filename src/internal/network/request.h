#pragma once

#include "network/httpheaders.h"

#include <QUrl>

namespace Net {

// One HTTP request. Every request of a run gets its own number at construction; copies keep it.
class Request : public HttpHeaders
{
    Q_GADGET
    Q_PROPERTY(QUrl url READ url CONSTANT)
    Q_PROPERTY(QByteArray body READ body CONSTANT)

public:
    Request() = default; // for the meta-type system only
    explicit Request(QUrl url);

    qulonglong id() const { return id_; }
    QUrl url() const { return url_; }
    QByteArray body() const { return body_; }
    void setBody(const QByteArray& body) { body_ = body; }

private:
    qulonglong id_ = 0;
    QUrl url_;
    QByteArray body_;
};

// The whole reply to one request.
class Response : public HttpHeaders
{
    Q_GADGET
    Q_PROPERTY(short httpCode READ httpCode CONSTANT)
    Q_PROPERTY(QByteArray body READ body CONSTANT)
    Q_PROPERTY(ushort errorCode READ errorCode CONSTANT)
    Q_PROPERTY(QString errorMessage READ errorMessage CONSTANT)

public:
    Response() = default;
    Response(qulonglong requestId, QByteArray body, QString errorMessage, short httpCode,
             ushort errorCode);

    qulonglong requestId() const { return requestId_; }
    QByteArray body() const { return body_; }
    QString errorMessage() const { return errorMessage_; }
    short httpCode() const { return httpCode_; }
    ushort errorCode() const { return errorCode_; }

private:
    qulonglong requestId_ = 0;
    QByteArray body_;
    QString errorMessage_;
    short httpCode_ = 0;
    ushort errorCode_ = 0;
};

} // namespace Net

Q_DECLARE_METATYPE(Net::Request)
Q_DECLARE_METATYPE(Net::Response)

#pragma once

#include "base/future.h"
#include "network/request.h"

#include <QObject>

#include <memory>

namespace Net {

class Stream;

// Sends a request and delivers the whole reply later through a future. Dropping the last
// reference to the future abandons the request.
class INetworkService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual std::shared_ptr<Base::Future<Response>> get(Request request) = 0;
    virtual std::shared_ptr<Base::Future<Response>> post(Request request) = 0;

signals:
    void started(Net::Request request, Net::HttpMethod method);
    void finished(Net::Response response);
};

// Sends a request and hands back at once a stream over the body as it arrives.
class IDownloadService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual std::unique_ptr<Stream> get(Request request) = 0;
    virtual std::unique_ptr<Stream> post(Request request) = 0;

signals:
    void queued(Net::Request req, const Net::Stream* stream, Net::HttpMethod method);
    void redirected(qulonglong id, QUrl location);
};

} // namespace Net

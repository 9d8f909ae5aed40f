/*
 * Sends requests through a QNetworkAccessManager in two ways: NetworkService collects the whole
 * reply and delivers it through a future, while DownloadService hands back a stream at once. Both
 * build the Qt request from ours, limit redirects right after sending and then announce the
 * request by signal. A future and its reply are tied together: the end of the future aborts a
 * running transfer and deletes the reply.
 */
#include "network/networkservice.h"

#include "network/private/streamimpl.h"
#include "network/utils.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Net {

namespace {

HttpMethod methodOf(QNetworkAccessManager::Operation operation)
{
    switch (operation) {
    case QNetworkAccessManager::GetOperation:
        return GET;
    case QNetworkAccessManager::PostOperation:
        return POST;
    case QNetworkAccessManager::PutOperation:
        return PUT;
    case QNetworkAccessManager::DeleteOperation:
        return DELETE;
    default:
        break;
    }
    // Any other operation is reported as GET.
    SOFT_ASSERT(false, return GET);
}

Response responseOf(QNetworkReply* reply, qulonglong requestId)
{
    QString errorMessage = reply->errorString();
    // An aborted reply is closed already.
    QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    // Is 0 when no HTTP status arrived, for example after a failed connection.
    const int httpCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const auto errorCode = ushort(reply->error());
    Response response(requestId, std::move(body), std::move(errorMessage), short(httpCode),
                      errorCode);
    for (const auto& pair : reply->rawHeaderPairs())
        response.setRawHeader(pair.first, pair.second);
    return response;
}

} // namespace

NetworkService::NetworkService(QNetworkAccessManager* manager)
    : manager_(manager)
{
}

std::shared_ptr<Base::Future<Response>> NetworkService::get(Request request)
{
    return send(request, GET);
}

std::shared_ptr<Base::Future<Response>> NetworkService::post(Request request)
{
    return send(request, POST);
}

std::shared_ptr<Base::Future<Response>> NetworkService::send(const Request& request,
                                                             HttpMethod method)
{
    const QNetworkRequest networkRequest = makeNetworkRequest(request);
    // POST alone sends a body; any other method goes out as GET.
    QNetworkReply* qreply = method == POST ? manager_->post(networkRequest, request.body())
                                           : manager_->get(networkRequest);
    SOFT_ASSERT(qreply, return {});
    // Queries carry the sign-in token or the password: never to another origin.
    guardRedirects(qreply, RedirectScope::SameOrigin);

    auto future = std::make_shared<Base::Future<Response>>();
    Base::Promise<Response> promise(future);

    // The reply lives as long as the future; a future dropped early cancels the transfer.
    connect(future.get(), &QObject::destroyed, qreply, [qreply] {
        // Only a running transfer needs the abort. The reply is deleted later, not at once,
        // because the future may be dropped inside one of the reply's own signals.
        if (!qreply->isFinished())
            qreply->abort();
        qreply->deleteLater();
    });

    // Emitted before the finished handler is connected, so listeners see started first.
    emit started(request, methodOf(qreply->operation()));

    // The service is the context object, so the handler is not called once the service is gone.
    // The future gets its value before finished is emitted.
    connect(qreply, &QNetworkReply::finished, this, [this, qreply, request, promise]() mutable {
        const Response response = responseOf(qreply, request.id());
        promise.setValue(response);
        emit finished(response);
    });
    return future;
}

DownloadService::DownloadService(QNetworkAccessManager* manager)
    : manager_(manager)
{
    // Lets queued connections carry the pointer argument of queued().
    qRegisterMetaType<const Net::Stream*>("const Net::Stream*");
}

std::unique_ptr<Stream> DownloadService::get(Request request)
{
    QNetworkReply* reply = manager_->get(makeNetworkRequest(request));
    // Only a request without any header of ours may follow a server elsewhere.
    guardRedirects(
        reply, request.headers().isEmpty() ? RedirectScope::AnyOrigin : RedirectScope::SameOrigin);
    // The request id is captured by value, so listeners can match a redirect to its request.
    connect(reply, &QNetworkReply::redirected, this,
            [this, id = request.id()](const QUrl& url) { emit redirected(id, url); });
    auto stream = std::make_unique<Private::StreamImpl>(reply, request.id(), nullptr);
    // The signal only lends the pointer; the stream belongs to the caller, who has not received it
    // yet.
    emit queued(request, stream.get(), GET);
    return stream;
}

std::unique_ptr<Stream> DownloadService::post(Request request)
{
    QNetworkReply* reply = manager_->post(makeNetworkRequest(request), request.body());
    guardRedirects(
        reply, request.headers().isEmpty() ? RedirectScope::AnyOrigin : RedirectScope::SameOrigin);
    auto stream = std::make_unique<Private::StreamImpl>(reply, request.id(), nullptr);
    emit queued(request, stream.get(), POST);
    return stream;
}

} // namespace Net

#pragma once

#include "rest/restservice.h"

#include <QJsonDocument>

namespace Rest {

// Decides the result of one answered query and sets the promise. An "error" answer is announced
// through the service's error signal before the promise is set.
template<typename T>
void handleReply(const Net::Response& response, Base::Promise<Result<T>>& promise,
                 RestService* service)
{
    if (response.errorCode() != 0) {
        // An HTTP error status is the service speaking; without one nothing usable came back.
        const Error error = response.httpCode() >= 400
            ? Error(Error::HttpError, QString(), response.httpCode())
            : Error(Error::NetworkError, QString());
        emit service->queryFailed(error);
        promise.setValue(tl::make_unexpected(error));
        return;
    }
    const QJsonObject root = QJsonDocument::fromJson(response.body()).object();
    const ResponseStatus status = parseResponseStatus(root);
    const QJsonValue data = root.value(QLatin1String("data"));
    switch (status.status) {
    case ResponseStatus::Ok:
        if constexpr (std::is_void_v<T>)
            promise.setValue({});
        else
            promise.setValue(answerFromJson<T>(data));
        return;
    case ResponseStatus::ErrorStatus: {
        const Error error = Error::fromJson(data.toObject());
        emit service->error(error);
        promise.setValue(tl::make_unexpected(error));
        return;
    }
    default: {
        // An answer, but not the service's envelope: a web page, a cut or damaged body.
        const Error error(Error::FormatError, QString());
        emit service->queryFailed(error);
        promise.setValue(tl::make_unexpected(error));
        return;
    }
    }
}

// Turns the transport result of one query into the caller's typed future; requestFinished
// follows the value.
template<typename T>
std::shared_ptr<Base::Future<Result<T>>>
makeReplyFuture(RestService* service,
                std::shared_ptr<Base::Future<Result<Net::Response>>> transport)
{
    auto future = std::make_shared<Base::Future<Result<T>>>();
    transport->then(service,
                    [service, promise = Base::Promise<Result<T>>(future)](
                        const Result<Net::Response>& result) mutable {
                        if (!result) {
                            emit service->queryFailed(result.error());
                            promise.setValue(tl::make_unexpected(result.error()));
                        } else {
                            handleReply<T>(*result, promise, service);
                        }
                        emit service->requestFinished(result.has_value());
                    });
    return future;
}

} // namespace Rest

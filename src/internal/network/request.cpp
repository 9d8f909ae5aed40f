#include "network/request.h"

namespace Net {

namespace {
// Requests are made on the GUI thread only; the counter needs no lock.
qulonglong nextRequestId = 1;
} // namespace

Request::Request(QUrl url)
    : id_(nextRequestId++)
    , url_(std::move(url))
{
}

Response::Response(qulonglong requestId, QByteArray body, QString errorMessage, short httpCode,
                   ushort errorCode)
    : requestId_(requestId)
    , body_(std::move(body))
    , errorMessage_(std::move(errorMessage))
    , httpCode_(httpCode)
    , errorCode_(errorCode)
{
}

} // namespace Net

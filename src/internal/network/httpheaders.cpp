/*
 * Maps header and method values to their wire names and stores header values under those names, so
 * typed and raw access meet in the same table.
 */
#include "network/httpheaders.h"

#include "base/softassert.h"

namespace Net {

QByteArray headerName(Header header)
{
    switch (header) {
    case Header::ContentType:
        return QByteArrayLiteral("Content-Type");
    case Header::Range:
        return QByteArrayLiteral("Range");
    case Header::QuillaneVersion:
        return QByteArrayLiteral("X-QuillaneVersion");
    case Header::Mirror:
        return QByteArrayLiteral("X-Mirror");
    case Header::AuthId:
        return QByteArrayLiteral("Auth-Id");
    case Header::UserAgent:
        return QByteArrayLiteral("User-Agent");
    }
    // Reached only by a value outside the enum; the name is then empty.
    SOFT_ASSERT(false, return {});
}

QString httpMethodName(HttpMethod method)
{
    switch (method) {
    case GET:
        return QStringLiteral("GET");
    case POST:
        return QStringLiteral("POST");
    case PUT:
        return QStringLiteral("PUT");
    case DELETE:
        return QStringLiteral("DELETE");
    }
    return {};
}

void HttpHeaders::setHeader(Header header, const QByteArray& value)
{
    headers_.insert(headerName(header), value);
}

// Replaces an earlier value of the same name, but Range and range are two entries.
void HttpHeaders::setRawHeader(const QByteArray& name, const QByteArray& value)
{
    headers_.insert(name, value);
}

// Gives an empty array for an absent header, just as for an empty value.
QByteArray HttpHeaders::header(Header header) const
{
    return headers_.value(headerName(header));
}

bool HttpHeaders::hasRawHeader(const QByteArray& name) const
{
    return headers_.contains(name);
}

} // namespace Net

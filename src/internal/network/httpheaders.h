#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

namespace Net {
Q_NAMESPACE

enum HttpMethod { GET = 0, POST = 1, PUT = 2, DELETE = 3 };
Q_ENUM_NS(HttpMethod)

// The request headers this program sets by name.
enum class Header { ContentType, Range, QuillaneVersion, Mirror, AuthId, UserAgent };

QByteArray headerName(Header header);
QString httpMethodName(HttpMethod method);

// One value per name; names are kept and compared byte for byte.
class HttpHeaders
{
public:
    void setHeader(Header header, const QByteArray& value);
    void setRawHeader(const QByteArray& name, const QByteArray& value);
    QByteArray header(Header header) const;
    bool hasRawHeader(const QByteArray& name) const;
    const QHash<QByteArray, QByteArray>& headers() const { return headers_; }

protected:
    void clearHeaders() { headers_.clear(); }

private:
    QHash<QByteArray, QByteArray> headers_;
};

} // namespace Net

Q_DECLARE_METATYPE(Net::HttpMethod)

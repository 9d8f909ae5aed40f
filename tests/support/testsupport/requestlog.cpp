#include "testsupport/requestlog.h"

#include <QStringList>

namespace TestSupport {

namespace {

template<typename Keep> QVector<QJsonObject> requestsWhere(const QJsonArray& log, Keep keep)
{
    QVector<QJsonObject> found;
    for (const QJsonValue& entry : log) {
        // An entry that is no object turns into an empty one with an empty path, which an empty
        // prefix would still keep.
        const QJsonObject request = entry.toObject();
        if (keep(requestPath(request)))
            found.append(request);
    }
    return found;
}

QJsonObject headersOf(const QJsonObject& request)
{
    return request.value(QLatin1String("headers")).toObject();
}

} // namespace

QVector<QJsonObject> requestsTo(const QJsonArray& log, const QString& path)
{
    return requestsWhere(log, [&](const QString& p) { return p == path; });
}

QVector<QJsonObject> requestsUnder(const QJsonArray& log, const QString& prefix)
{
    return requestsWhere(log, [&](const QString& p) { return p.startsWith(prefix); });
}

QJsonObject lastRequest(const QJsonArray& log)
{
    return log.isEmpty() ? QJsonObject() : log.last().toObject();
}

QString requestPath(const QJsonObject& request)
{
    return request.value(QLatin1String("path")).toString();
}

QString requestQuery(const QJsonObject& request)
{
    return request.value(QLatin1String("query")).toString();
}

QString header(const QJsonObject& request, const char* name)
{
    return headersOf(request).value(QLatin1String(name)).toString();
}

bool hasHeader(const QJsonObject& request, const char* name)
{
    return headersOf(request).contains(QLatin1String(name));
}

QStringList headerValuesAnyCase(const QJsonObject& request, const QString& name)
{
    QStringList values;
    const QJsonObject headers = headersOf(request);
    // Lookup by key is case-sensitive, so each key is compared: "X-Id" and "x-id" give two values.
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            values.append(it.value().toString());
    }
    return values;
}

} // namespace TestSupport

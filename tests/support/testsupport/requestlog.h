#pragma once

// Reading the stand-in's request log (DevService::log()): one JSON object per request with its
// "method", "path", "query" and "headers".

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVector>

namespace TestSupport {

// The requests to exactly `path`, oldest first.
QVector<QJsonObject> requestsTo(const QJsonArray& log, const QString& path);
// The requests whose path starts with `prefix`, oldest first.
QVector<QJsonObject> requestsUnder(const QJsonArray& log, const QString& prefix);
// The newest request, or an empty object.
QJsonObject lastRequest(const QJsonArray& log);

QString requestPath(const QJsonObject& request);
QString requestQuery(const QJsonObject& request);

// A header by its exact name as sent.
QString header(const QJsonObject& request, const char* name);
bool hasHeader(const QJsonObject& request, const char* name);
// Every value of a header whose name matches in any case.
QStringList headerValuesAnyCase(const QJsonObject& request, const QString& name);

} // namespace TestSupport

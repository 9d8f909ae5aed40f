/*
 * Converts statistics trees between variants and JSON text, choosing the document kind by the type
 * of the outermost value.
 */
#include "statistics/jsonserializer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Statistics {

QByteArray JsonSerializer::serialize(const QVariant& data) const
{
    QJsonDocument document;
    switch (data.userType()) {
    case QMetaType::QVariantMap:
        document = QJsonDocument(QJsonObject::fromVariantMap(data.toMap()));
        break;
    case QMetaType::QVariantList:
    // A string list is written as an array of strings and comes back from deserialize() as a
    // variant list.
    case QMetaType::QStringList:
        document = QJsonDocument(QJsonArray::fromVariantList(data.toList()));
        break;
    default:
        return {};
    }
    return document.toJson();
}

QVariant JsonSerializer::deserialize(const QByteArray& data) const
{
    if (data.isEmpty())
        return {};
    // Text that does not parse gives a null document, which is neither object nor array and so
    // falls through to the invalid value.
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (document.isObject())
        return document.object().toVariantMap();
    if (document.isArray())
        return document.array().toVariantList();
    return {};
}

} // namespace Statistics

#include "rest/apimirror.h"

#include <QFile>

#include <pugixml.hpp>

namespace Rest {

std::optional<QVector<ApiMirror>> parseApiMirrors(const pugi::xml_document& document)
{
    if (!document)
        return std::nullopt;
    QVector<ApiMirror> mirrors;
    const pugi::xml_node api = document.document_element().child("api");
    for (pugi::xml_node node : api.children()) {
        if (auto mirror = parseApiMirror(node))
            mirrors.append(std::move(*mirror));
    }
    return mirrors;
}

std::optional<ApiMirror> parseApiMirror(pugi::xml_node node)
{
    if (!node)
        return std::nullopt;
    ApiMirror mirror;
    mirror.id = QString::fromUtf8(node.attribute("id").value());
    if (mirror.id.isEmpty())
        return std::nullopt;
    mirror.name = QString::fromUtf8(node.attribute("name").value());
    if (mirror.name.isEmpty())
        return std::nullopt;
    for (pugi::xml_node host : node.children("host")) {
        const QUrl url(QString::fromUtf8(host.text().get()), QUrl::TolerantMode);
        if (url.isValid())
            mirror.hosts.append(url);
    }
    return mirror;
}

tl::expected<QVector<ApiMirror>, QString> readApiMirrors(const QString& path)
{
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(path.toUtf8().constData());
    if (!result) {
        return tl::make_unexpected(QStringLiteral("Error: Config file reading error (%1): %2")
                                       .arg(QString::fromLocal8Bit(QFile::encodeName(path)),
                                            QString::fromUtf8(result.description())));
    }
    return parseApiMirrors(document).value_or(QVector<ApiMirror>());
}

QVector<ApiMirror> readApiMirrorsOrStop(const QString& path)
{
    auto mirrors = readApiMirrors(path);
    if (!mirrors)
        qFatal("%s", qPrintable(mirrors.error()));
    return *mirrors;
}

} // namespace Rest

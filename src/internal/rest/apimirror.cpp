/*
 * Turns the mirror list XML into ApiMirror values. Reading goes from the file to the document,
 * then to the children of the "api" element, and each child is parsed on its own so that a
 * rejected one does not affect the rest. The reading functions add the error text and the logging.
 */
#include "rest/apimirror.h"

#include <QFile>
#include <QtDebug>

#include <pugixml.hpp>

#include <algorithm>

namespace Rest {

std::optional<QVector<ApiMirror>> parseApiMirrors(const pugi::xml_document& document)
{
    if (!document)
        return std::nullopt;
    QVector<ApiMirror> mirrors;
    // pugixml returns a null node for a missing element, so a document without "api" gives an
    // empty list and not nullopt.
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
        // An unusable address, such as an empty text, costs only this host.
        if (!url.isValid())
            continue;
        // The sign-in and its token go to these hosts: nothing but the web's own schemes.
        const QString scheme = url.scheme().toLower();
        // A wrong scheme drops the whole mirror, including hosts already accepted: an https host
        // followed by an ftp one gives nullopt. A text that parses as a URL without a scheme ends
        // here too.
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
            // toDisplayString() leaves a password in the URL out of the log.
            qWarning().noquote() << QStringLiteral(
                                        "Skipped mirror \"%1\" (%2): host %3 is not http or https")
                                        .arg(mirror.id, mirror.name, url.toDisplayString());
            return std::nullopt;
        }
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
    QVector<ApiMirror> mirrors = parseApiMirrors(document).value_or(QVector<ApiMirror>());
    // One mirror with a host is enough. Mirrors without hosts stay in the returned list, so
    // callers must expect an empty hosts.
    const bool usable = std::any_of(mirrors.cbegin(), mirrors.cend(), [](const ApiMirror& mirror) {
        return !mirror.hosts.isEmpty();
    });
    if (!usable) {
        return tl::make_unexpected(QStringLiteral("Error: Config file reading error (%1): %2")
                                       .arg(QString::fromLocal8Bit(QFile::encodeName(path)),
                                            QStringLiteral("No usable mirror")));
    }
    return mirrors;
}

std::optional<QVector<ApiMirror>> readApiMirrorsOrReport(const QString& path)
{
    auto mirrors = readApiMirrors(path);
    if (!mirrors) {
        qCritical().noquote() << mirrors.error();
        return std::nullopt;
    }
    return std::move(*mirrors);
}

} // namespace Rest

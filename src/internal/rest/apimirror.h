#pragma once

#include <QString>
#include <QUrl>
#include <QVector>

#include <tl/expected.hpp>

#include <optional>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace Rest {

// One mirror of the developer service and the base URLs of its hosts, in file order.
struct ApiMirror
{
    QString id;
    QString name;
    QVector<QUrl> hosts;
};

std::optional<QVector<ApiMirror>> parseApiMirrors(const pugi::xml_document& document);
std::optional<ApiMirror> parseApiMirror(pugi::xml_node node);

// Reads the mirror list file. The error is the text to log before the program stops:
// "Error: Config file reading error (<path>): <the parser's description>".
tl::expected<QVector<ApiMirror>, QString> readApiMirrors(const QString& path);

// readApiMirrors, or, when the file cannot be read, the error at fatal level, which ends the
// program: nothing can be reached without the mirror list.
QVector<ApiMirror> readApiMirrorsOrStop(const QString& path);

} // namespace Rest

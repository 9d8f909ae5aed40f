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

// Reads the mirror list file. A mirror with a host that is not http or https is skipped with a
// warning. The error is the text to log before the program stops:
// "Error: Config file reading error (<path>): <the parser's description>", or "No usable mirror"
// as the description when no mirror with a host is left.
tl::expected<QVector<ApiMirror>, QString> readApiMirrors(const QString& path);

// readApiMirrors, or, when the file gives no usable list, nothing after logging the error at
// critical level: nothing can be reached without the mirror list, so the caller ends the program
// in order.
std::optional<QVector<ApiMirror>> readApiMirrorsOrReport(const QString& path);

} // namespace Rest

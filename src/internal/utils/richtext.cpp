#include "richtext.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QVector>

namespace Utils {

namespace {

const QStringList& keptTags()
{
    static const QStringList tags = { "b", "i", "u", "em", "strong", "br", "p", "ul", "ol", "li" };
    return tags;
}

bool isVoid(const QString& tag)
{
    return tag == QLatin1String("br");
}

// A character reference (&amp; &#60; &#x3C;) is shown by the text item as the character, which
// is harmless; any other ampersand is escaped.
const QRegularExpression& entityPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("\\G&(?:[A-Za-z][A-Za-z0-9]{0,31}|#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6});"));
    return pattern;
}

// An element tag: "<", an optional "/", the name, then anything up to the next ">" that opens
// no other tag.
const QRegularExpression& tagPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("\\G<(/?)([A-Za-z][A-Za-z0-9]*)(?=[\\s/>])([^<>]*)>"));
    return pattern;
}

const QRegularExpression& hrefPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("(?:^|\\s)href\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'=<>`]+))"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Undoes the references the markup may use inside an attribute value.
QString decodeAttribute(QString value)
{
    value.replace(QLatin1String("&quot;"), QLatin1String("\""));
    value.replace(QLatin1String("&#39;"), QLatin1String("'"));
    value.replace(QLatin1String("&lt;"), QLatin1String("<"));
    value.replace(QLatin1String("&gt;"), QLatin1String(">"));
    value.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return value;
}

// The web address an anchor may keep; empty for any other target.
QString webTarget(const QString& attributes)
{
    const QRegularExpressionMatch match = hrefPattern().match(attributes);
    if (!match.hasMatch())
        return {};
    QString value = match.captured(1);
    if (value.isNull())
        value = match.captured(2);
    if (value.isNull())
        value = match.captured(3);
    const QUrl url(decodeAttribute(value).trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return {};
    return QString::fromLatin1(url.toEncoded(QUrl::FullyEncoded)).toHtmlEscaped();
}

// Plain text as markup: every special character escaped, references included.
QString escapeAll(QStringView text)
{
    return text.toString().toHtmlEscaped();
}

class Sanitizer
{
public:
    explicit Sanitizer(const QString& text)
        : text_(text)
    {
    }

    QString run()
    {
        while (pos_ < text_.size()) {
            const QChar c = text_.at(pos_);
            if (c == QLatin1Char('<'))
                takeTag();
            else if (c == QLatin1Char('&'))
                takeAmpersand();
            else
                takeCharacter(c);
        }
        // Elements the text left open end here, so that nothing after it (in the same view)
        // inherits them.
        while (!open_.isEmpty())
            out_ += QLatin1String("</") + open_.takeLast() + QLatin1Char('>');
        return out_;
    }

private:
    void takeCharacter(QChar c)
    {
        if (c == QLatin1Char('>'))
            out_ += QLatin1String("&gt;");
        else if (c == QLatin1Char('"'))
            out_ += QLatin1String("&quot;");
        else
            out_ += c;
        ++pos_;
    }

    void takeAmpersand()
    {
        const QRegularExpressionMatch match = entityPattern().match(text_, pos_);
        if (match.hasMatch()) {
            out_ += match.captured(0);
            pos_ = match.capturedEnd(0);
        } else {
            out_ += QLatin1String("&amp;");
            ++pos_;
        }
    }

    void takeTag()
    {
        const QRegularExpressionMatch match = tagPattern().match(text_, pos_);
        if (!match.hasMatch()) {
            out_ += QLatin1String("&lt;");
            ++pos_;
            return;
        }
        const bool closing = !match.captured(1).isEmpty();
        const QString name = match.captured(2).toLower();
        const int end = match.capturedEnd(0);
        if (name == QLatin1String("a") && !closing && takeAnchor(match.captured(3), end))
            return;
        if (!keptTags().contains(name)) {
            out_ += escapeAll(QStringView(text_).mid(pos_, end - pos_));
            pos_ = end;
            return;
        }
        pos_ = end;
        if (isVoid(name)) {
            if (!closing)
                out_ += QLatin1String("<br>");
            return;
        }
        if (!closing) {
            out_ += QLatin1Char('<') + name + QLatin1Char('>');
            open_.append(name);
            return;
        }
        // A closing tag ends its element and any opened inside it; one that closes nothing
        // is dropped.
        const int at = open_.lastIndexOf(name);
        if (at < 0)
            return;
        while (open_.size() > at)
            out_ += QLatin1String("</") + open_.takeLast() + QLatin1Char('>');
    }

    // An anchor to a web page with its text, as text only; false (nothing taken) for any other
    // target or an anchor that is never closed.
    bool takeAnchor(const QString& attributes, int content_start)
    {
        const QString href = webTarget(attributes);
        if (href.isEmpty())
            return false;
        static const QRegularExpression closePattern(QStringLiteral("</a\\s*>"),
                                                     QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch close = closePattern.match(text_, content_start);
        if (!close.hasMatch())
            return false;
        const QStringView content
            = QStringView(text_).mid(content_start, close.capturedStart(0) - content_start);
        out_ += QLatin1String("<a href=\"") + href + QLatin1String("\">") + escapeAll(content)
            + QLatin1String("</a>");
        pos_ = close.capturedEnd(0);
        return true;
    }

    const QString& text_;
    int pos_ = 0;
    QString out_;
    QStringList open_;
};

} // namespace

QString sanitizeRichText(const QString& text)
{
    return Sanitizer(text).run();
}

} // namespace Utils

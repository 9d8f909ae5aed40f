/*
 * Matches a version text against one shared pattern and judges it by the captured groups: 1 to 4
 * are the numbers, 5 the suffix separator, 6 the first run of letters or digits after it, and 7
 * whatever follows. Comparison goes through the groups in that order and stops at the first
 * difference.
 */
#include "utils/version/version.h"

#include <QRegularExpression>

namespace Utils {
namespace {

const QRegularExpression& versionPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "^([0-9]+)(?:[.]([0-9]+))?(?:[.]([0-9]+))?(?:[.]([0-9]+))?(?:([_-])([[:alnum:]]+))?"
        "([-_[:alnum:]]+)?$"));
    return pattern;
}

// Lower kinds sort first: "_<digit>" < "-" < none < "_<letter>".
int suffixKind(const QRegularExpressionMatch& m)
{
    const QString separator = m.captured(5);
    if (separator.isEmpty())
        return 2;
    if (separator == QLatin1String("-"))
        return 1;
    const QString text = m.captured(6);
    return (!text.isEmpty() && text.at(0).isDigit()) ? 0 : 3;
}

int fromSign(int sign)
{
    return sign < 0 ? -1 : (sign > 0 ? 1 : 0);
}

} // namespace

bool isValidVersion(const QString& version)
{
    return versionPattern().match(version).hasMatch();
}

bool isHotfix(const QString& version)
{
    const auto m = versionPattern().match(version);
    return m.hasMatch() && m.captured(4).toInt() > 0;
}

std::optional<int> compareVersions(const QString& a, const QString& b, bool withSuffix)
{
    const auto ma = versionPattern().match(a);
    if (!ma.hasMatch())
        return std::nullopt;
    const auto mb = versionPattern().match(b);
    if (!mb.hasMatch())
        return std::nullopt;

    // A number left out captures an empty text, which toInt() turns into 0, so 2.15 and 2.15.0 are
    // equal here.
    for (int group = 1; group <= 4; ++group) {
        const int na = ma.captured(group).toInt();
        const int nb = mb.captured(group).toInt();
        if (na != nb)
            return na < nb ? -1 : 1;
    }
    if (!withSuffix)
        return 0;

    // For example, 1.0-rc1 has kind 1 and plain 1.0 has kind 2, so 1.0-rc1 is less.
    const int ka = suffixKind(ma);
    const int kb = suffixKind(mb);
    if (ka != kb)
        return ka < kb ? -1 : 1;

    const int suffix = QString::compare(ma.captured(6), mb.captured(6), Qt::CaseSensitive);
    if (suffix != 0)
        return fromSign(suffix);
    return fromSign(QString::compare(ma.captured(7), mb.captured(7), Qt::CaseSensitive));
}

} // namespace Utils

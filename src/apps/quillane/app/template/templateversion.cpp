/*
 * Orders template version texts and uses SDK versions to filter SDK lists. Template versions go
 * through the local compareVersions, which needs a release number on both sides, while SDK
 * versions are compared by Utils::compareVersions alone.
 */
#include "app/template/templateversion.h"

#include "utils/version/version.h"

#include <algorithm>

namespace Template {

std::optional<int> versionSuffix(const QString& version)
{
    const int underscore = version.lastIndexOf(QLatin1Char('_'));
    if (underscore < 0)
        return std::nullopt;
    bool ok = false;
    const int number = version.midRef(underscore + 1).toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

std::optional<int> compareVersions(const QString& a, const QString& b)
{
    const std::optional<int> engine = Utils::compareVersions(a, b, false);
    if (!engine)
        return std::nullopt;
    const std::optional<int> suffixA = versionSuffix(a);
    if (!suffixA)
        return std::nullopt;
    const std::optional<int> suffixB = versionSuffix(b);
    if (!suffixB)
        return std::nullopt;
    if (*engine != 0)
        return engine;
    if (*suffixA == *suffixB)
        return 0;
    // Release numbers compare as integers, so "_10" is greater than "_9".
    return *suffixA < *suffixB ? -1 : 1;
}

bool isGreater(const QString& a, const QString& b)
{
    const std::optional<int> order = compareVersions(a, b);
    // False also covers texts that cannot be ordered, so a false result does not mean a <= b.
    return order && *order == 1;
}

bool containsVersion(const QStringList& versions, const QString& version)
{
    for (const QString& entry : versions) {
        const std::optional<int> order = Utils::compareVersions(entry, version, false);
        if (!order || *order == 0)
            return true;
    }
    // An empty list supports no SDK version.
    return false;
}

QVector<Pk::Sdk> filterSdksByVersions(const QVector<Pk::Sdk>& sdks,
                                      const QVector<Pk::TemplateVersion>& versions)
{
    QVector<Pk::Sdk> result;
    for (const Pk::Sdk& sdk : sdks) {
        const QString sdkVersion = QString::fromUtf8(sdk.version);
        const bool supported = std::any_of(
            versions.cbegin(), versions.cend(), [&sdkVersion](const Pk::TemplateVersion& version) {
                return containsVersion(version.dependencies, sdkVersion);
            });
        if (supported)
            result.append(sdk);
    }
    return result;
}

QVector<Pk::Sdk> filterSdksByProducts(const QVector<Pk::Sdk>& sdks,
                                      const QVector<QByteArray>& productIds)
{
    QVector<Pk::Sdk> result;
    for (const Pk::Sdk& sdk : sdks) {
        if (productIds.contains(sdk.productId))
            result.append(sdk);
    }
    return result;
}

} // namespace Template

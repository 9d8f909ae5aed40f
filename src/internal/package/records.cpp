/*
 * Builds the derived values of the package records: image links as generic lists, the short SDK
 * label and the id of a samples pack.
 */
#include "package/records.h"

#include "utils/version/version.h"

#include <QRegularExpression>

namespace Pk {

namespace {

QVariantList toVariantList(const QList<QUrl>& urls)
{
    QVariantList list;
    list.reserve(urls.size());
    for (const QUrl& url : urls)
        list.append(QVariant::fromValue(url));
    return list;
}

} // namespace

QVariantList Addon::imageList() const
{
    return toVariantList(images);
}

QVariantList Asset::imageList() const
{
    return toVariantList(images);
}

QVariantList Demo::imageList() const
{
    return toVariantList(images);
}

QString shortSdkName(const QString& displayName)
{
    // The pattern is anchored and built once: "Corvane 2 Brenna Pro" becomes "Brenna Pro", and a
    // name without that start comes back unchanged.
    static const QRegularExpression productWords(QStringLiteral("^(Corvane 2\\s+)"));
    QString name = displayName;
    return name.remove(productWords);
}

// Version 2.20 gives "samples_pack" directly followed by the name, 2.21 gives "samples_pack_"
// first. A comparison without a result also takes the newer form.
QByteArray makeSamplesPackId(const QByteArray& name, const QByteArray& version,
                             const QByteArray& os)
{
    const std::optional<int> order = Utils::compareVersions(
        QString::fromUtf8(version), QStringLiteral("2.21"), /*withSuffix=*/false);
    // Packs before 2.21 were named without the separator; the form is part of stored ids.
    const QByteArray prefix = order && *order < 0 ? QByteArrayLiteral("samples_pack")
                                                  : QByteArrayLiteral("samples_pack_");
    return prefix + name + version + os;
}

} // namespace Pk

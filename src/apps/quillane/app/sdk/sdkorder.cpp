/*
 * Ranks SDK editions and versions for display and finds the newest SDK of each edition. Edition
 * ids are compared by their place in one fixed list, versions by the shared version comparison.
 * The dialog's choices are first reduced to one per id and then ranked by that list. The
 * newest-per-edition search walks the records once and keeps the best version seen so far.
 */
#include "sdkorder.h"

#include "utils/version/version.h"

#include <QCoreApplication>

#include <algorithm>

namespace App::Private {

namespace {

int positionOf(const QByteArray& id)
{
    // indexOf gives -1 for an id that is not listed, which is below the first place, 0, and so
    // sorts it first.
    return editionOrder().indexOf(id);
}

int sign(int value)
{
    // Each comparison counts as 0 or 1: -5 gives 0 - 1 = -1, and 0 gives 0 - 0 = 0.
    return (value > 0) - (value < 0);
}

} // namespace

const QVector<QByteArray>& editionOrder()
{
    static const QVector<QByteArray> order {
        QByteArrayLiteral("velmor-bin_editor"), QByteArrayLiteral("ostra-bin_editor"),
        QByteArrayLiteral("brenna-bin"),        QByteArrayLiteral("brenna-bin_pro"),
        QByteArrayLiteral("caldrin-bin"),       QByteArrayLiteral("velmor-evaluation"),
        QByteArrayLiteral("velmor-bin"),        QByteArrayLiteral("velmor-src"),
        QByteArrayLiteral("tamsel-evaluation"), QByteArrayLiteral("tamsel-bin"),
        QByteArrayLiteral("ostra-evaluation"),  QByteArrayLiteral("ostra-bin"),
        QByteArrayLiteral("ostra-bin_channel"), QByteArrayLiteral("ostra-src"),
    };
    return order;
}

int compareEditionIds(const QByteArray& a, const QByteArray& b)
{
    // "velmor-bin" is at 6 and "ostra-bin" at 11, so the difference -5 becomes -1.
    return sign(positionOf(a) - positionOf(b));
}

int compareSdkVersions(const QString& a, const QString& b)
{
    if (const std::optional<int> order = Utils::compareVersions(a, b, true))
        return *order;
    // At least one of the two is not a version.
    const bool aValid = Utils::isValidVersion(a);
    const bool bValid = Utils::isValidVersion(b);
    // A valid `a` against an unreadable `b` gives 1 - 0 = 1; two unreadable texts give 0.
    return int(aValid) - int(bValid);
}

bool isOlderSdkVersion(const QByteArray& a, const QByteArray& b)
{
    const std::optional<int> order
        = Utils::compareVersions(QString::fromLatin1(a), QString::fromLatin1(b));
    return order && *order < 0;
}

QString sdkImportErrorText(Pk::Error error)
{
    switch (error) {
    case Pk::Error::AlreadyExists:
        return QCoreApplication::translate("App::SdkPresenter", "This SDK is already added.");
    case Pk::Error::ManifestUnavailable:
    case Pk::Error::InvalidPackage:
        return QCoreApplication::translate("App::SdkPresenter", "The SDK folder is invalid.");
    case Pk::Error::WrongOs:
        return QCoreApplication::translate("App::SdkPresenter",
                                           "This SDK is intended for another OS.");
    default:
        return {};
    }
}

QVector<QPair<QByteArray, QString>> editionChoices(const QVector<Pk::Sdk>& sdks)
{
    QVector<QPair<QByteArray, QString>> choices;
    choices.reserve(sdks.size());
    for (const Pk::Sdk& sdk : sdks)
        choices.append({ sdk.editionId, sdk.name });

    // Stable, so that the first catalogue record of an edition id names its choice.
    std::stable_sort(choices.begin(), choices.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // std::unique drops only neighbours, so the sort by id above has to come first; it keeps the
    // first pair of each run.
    choices.erase(std::unique(choices.begin(), choices.end(),
                              [](const auto& a, const auto& b) { return a.first == b.first; }),
                  choices.end());
    // Unlisted ids compare equal here, so the stable sort leaves them in the byte order of the
    // first sort.
    std::stable_sort(choices.begin(), choices.end(), [](const auto& a, const auto& b) {
        return compareEditionIds(a.first, b.first) < 0;
    });
    return choices;
}

void sortSdkVersions(QVector<Pk::Sdk>& sdks)
{
    std::stable_sort(sdks.begin(), sdks.end(), [](const Pk::Sdk& a, const Pk::Sdk& b) {
        return compareSdkVersions(QString::fromUtf8(a.version), QString::fromUtf8(b.version)) < 0;
    });
}

QHash<QByteArray, QByteArray> latestSdkIdsByEdition(const QVector<Pk::Sdk>& sdks)
{
    QHash<QByteArray, QByteArray> ids;
    QHash<QByteArray, QByteArray> versions;
    for (const Pk::Sdk& sdk : sdks) {
        const auto it = versions.constFind(sdk.editionId);
        // Both hashes change together, so `versions` holds the version of the id kept in `ids`.
        // With 2.15.0, 2.16.0 and 2.15.1 in turn, the second replaces the first and the third is
        // passed over.
        if (it == versions.constEnd() || Private::isOlderSdkVersion(*it, sdk.version)) {
            ids.insert(sdk.editionId, sdk.id);
            versions.insert(sdk.editionId, sdk.version);
        }
    }
    return ids;
}

} // namespace App::Private

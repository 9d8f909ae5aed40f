/*
 * Looks SDKs up in two tables that the presenter's fetches replace whole: the offered records, and
 * a map from a revoked id to its replacement's id. Searches scan the records in order and return
 * copies, except latestToInstall(). The install queries also ask the registry and the service on
 * each call, so their answers shift as packages are queued or installed.
 */
#include "SdkCatalogue.h"

#include "SdkPresenter.h"
#include "package/registry.h"
#include "package/services.h"
#include "sdkorder.h"
#include "utils/version/version.h"

namespace App {

SdkCatalogue::SdkCatalogue(Pk::SdkRegistry* registry, Pk::SdkService* service)
    : registry_(registry)
    , service_(service)
{
}

Pk::Sdk SdkCatalogue::find(const QByteArray& id) const
{
    for (const Pk::Sdk& sdk : records_) {
        if (sdk.id == id)
            return sdk;
    }
    return {};
}

Pk::Sdk SdkCatalogue::revokedReplacement(const QByteArray& id) const
{
    const QByteArray replacement = revoked_.value(id);
    if (replacement.isEmpty())
        return {};
    return find(replacement);
}

Pk::Sdk SdkCatalogue::latestOfEdition(const QByteArray& edition_id) const
{
    const QByteArray id = Private::latestSdkIdsByEdition(records_).value(edition_id);
    return id.isEmpty() ? Pk::Sdk() : find(id);
}

QVector<Pk::Sdk> SdkCatalogue::installableVersions(const QByteArray& edition_id) const
{
    QVector<Pk::Sdk> sdks;
    for (const Pk::Sdk& sdk : records_) {
        if (sdk.editionId == edition_id && !registry_->contains(sdk.id)
            && !service_->isQueued(sdk.id))
            sdks.append(sdk);
    }
    Private::sortSdkVersions(sdks);
    return sdks;
}

int SdkCatalogue::indexEqualOrLast(const QString& version, const QByteArray& edition_id) const
{
    const QVector<Pk::Sdk> sdks = installableVersions(edition_id);
    for (int i = 0; i < sdks.size(); ++i) {
        // The comparison yields an optional, and an empty one is not equal to 0, so versions that
        // cannot be compared are passed over.
        if (Utils::compareVersions(QString::fromLatin1(sdks[i].version), version) == 0)
            return i;
    }
    return sdks.size() - 1;
}

// The pointer leads into records_ and is good only until the next setRecords().
const Pk::Sdk* SdkCatalogue::latestToInstall(const QByteArray& version) const
{
    const Pk::Sdk* picked = nullptr;
    for (const Pk::Sdk& sdk : records_) {
        if (Pk::isEditorSdk(sdk) || registry_->contains(sdk.id) || service_->isQueued(sdk.id))
            continue;
        if (Utils::compareVersions(QString::fromLatin1(sdk.version), QString::fromLatin1(version))
            != 0)
            continue;
        // Strictly less, so among equal editions the first record stays picked.
        if (!picked || Private::compareEditionIds(picked->editionId, sdk.editionId) < 0)
            picked = &sdk;
    }
    return picked;
}

} // namespace App

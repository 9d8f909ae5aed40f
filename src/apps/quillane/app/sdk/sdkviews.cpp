/*
 * Sorts an SDK into the page layouts and the support range by comparing its internal version with
 * fixed limits and its version text with a reference version.
 */
#include "sdkviews.h"

#include "buildinfo.h"
#include "utils/version/version.h"

#include <optional>

namespace App::Private {

namespace {

const QString firstAssetVersion = QStringLiteral("2.15.1");
constexpr quint16 firstUnsupportedAssetInternalVersion = 54;
constexpr quint16 firstSeparatedDemosInternalVersion = 57;

} // namespace

SdkPresenter::AssetView assetViewOf(const Pk::Sdk& sdk)
{
    // Checked first, so from 54 on the version text has no say.
    if (sdk.internalVersion >= firstUnsupportedAssetInternalVersion)
        return SdkPresenter::NotSupported;
    const std::optional<int> order
        = Utils::compareVersions(QString::fromLatin1(sdk.version), firstAssetVersion);
    // 2.15.1 itself gives Asset, 2.15.0 gives Addon.
    return order && *order >= 0 ? SdkPresenter::Asset : SdkPresenter::Addon;
}

SdkPresenter::NavigationView navigationViewOf(const Pk::Sdk& sdk)
{
    return sdk.internalVersion < firstSeparatedDemosInternalVersion
        ? SdkPresenter::DemosNestedInSamples
        : SdkPresenter::DemosSeparatedFromSamples;
}

bool isSupportedSdkVersion(const QString& sdk_version)
{
    const std::optional<int> order
        = Utils::compareVersions(sdk_version, BuildInfo::latestSdkVersion());
    // The newest version itself counts as supported.
    return order && *order <= 0;
}

} // namespace App::Private

#pragma once

#include "SdkPresenter.h"
#include "package/records.h"

#include <QString>

// What an SDK lets the views show, by its version and internal version.

namespace App::Private {

// The asset page: assets from version 2.15.1 on, add-ons before (an unreadable version too); none
// from internal version 54 on.
SdkPresenter::AssetView assetViewOf(const Pk::Sdk& sdk);

// The demos sit inside the samples before internal version 57, beside them from then on.
SdkPresenter::NavigationView navigationViewOf(const Pk::Sdk& sdk);

// Versions up to the newest this program was made for; an unreadable version is not supported.
bool isSupportedSdkVersion(const QString& sdk_version);

} // namespace App::Private

#pragma once

// The content of installed add-ons and assets in a project: binaries into "bin", "data" into
// "data", "source" into "source" and the other top-level entries into the project root. Every file
// is tagged "addon_<id>" or "asset_<id>", so a later configure keeps or drops the package's files
// as a whole. The two families share one logic and differ only in record type, install folder
// look-up and tag prefix.

#include "project/core/types.h"
#include "project/private/steps/iprojectprocessingtask.h"

#include <QString>
#include <QVariantList>

namespace Pr {

class PackageProvider;

namespace Private {

using EntryFilter = IProjectProcessingTask::EntryFilter;

// All binaries of every add-on first, then all the other files.
void addAddons(IProjectProcessingTask& task, const Config& config, const QVariantList& addons,
               const PackageProvider* provider);
void addAddonBinaries(IProjectProcessingTask& task, const Config& config,
                      const QVariantList& addons, const PackageProvider* provider);
void addAddonFiles(IProjectProcessingTask& task, const Config& config, const QVariantList& addons,
                   const PackageProvider* provider);
void addAddonLibraries(IProjectProcessingTask& task, const Config& config, const Addon& addon,
                       const QString& path, const QString& tag);
void addAddonData(IProjectProcessingTask& task, const QString& path, const EntryFilter& filter,
                  const QString& tag);
EntryFilter addonDataFilter(const Config& config, const Addon& addon, const QString& path);
// One add-on per name, the newest version; names keep the order they first appear in.
void keepNewestAddons(Config& config);

void addAssets(IProjectProcessingTask& task, const Config& config, const QVariantList& assets,
               const PackageProvider* provider);
void addAssetBinaries(IProjectProcessingTask& task, const Config& config,
                      const QVariantList& assets, const PackageProvider* provider);
void addAssetFiles(IProjectProcessingTask& task, const Config& config, const QVariantList& assets,
                   const PackageProvider* provider);
void addAssetLibraries(IProjectProcessingTask& task, const Config& config, const Asset& asset,
                       const QString& path, const QString& tag);
void addAssetData(IProjectProcessingTask& task, const QString& path, const EntryFilter& filter,
                  const QString& tag);
EntryFilter assetDataFilter(const Config& config, const Asset& asset, const QString& path);
void keepNewestAssets(Config& config);

} // namespace Private

} // namespace Pr

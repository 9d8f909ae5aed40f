#pragma once

// The plans of the project operations: each turns one request of the task manager into the task
// that carries it out. Create, configure and cross-OS upgrade fill a processing task's step list
// through the content planners; backup and the removals are one whole-folder task each.

#include "base/ostype.h"
#include "project/core/enums.h"
#include "project/core/types.h"
#include "project/tasks.h"

#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>

namespace Fs {
class IFileSystem;
}

namespace Pr {

class FileList;
class PackageProvider;

namespace Private {

class IProjectProcessingTask;
class ProjectProcessingTask;

// A plan's answer: the task, or none when the operation cannot run (its plan logged why).
using TaskPtr = std::unique_ptr<AsyncTask>;

TaskPtr makeNewProjectTask(Config config, const QString& path, const PackageProvider* packages,
                           Fs::IFileSystem* fs, std::optional<Demo> demo,
                           std::optional<QSize> systemScreenSize = std::nullopt);
TaskPtr makeConfigureProjectTask(Config config, const QString& path, const Project& project,
                                 FileList fileList, MigrationFlags flags, bool dropOtherOs,
                                 const PackageProvider* packages, Fs::IFileSystem* fs,
                                 bool crossOsUpgrade,
                                 std::optional<QSize> systemScreenSize = std::nullopt);
TaskPtr makeCrossOsUpgradeTask(Config config, const QString& path, const Project& project,
                               FileList fileList, const PackageProvider* packages,
                               Fs::IFileSystem* fs,
                               std::optional<QSize> systemScreenSize = std::nullopt);
TaskPtr makeBackupProjectTask(const QString& source, const QString& backup, Fs::IFileSystem* fs);
TaskPtr makeRemoveProjectTask(const QString& folder, Fs::IFileSystem* fs);
TaskPtr makeRemoveProjectExceptDataTask(const QString& folder, FileList fileList,
                                        Fs::IFileSystem* fs);

// The steps of a create into `task`, for an SDK that is known. `config` is completed (plugins,
// worlds, run settings) as the project file gets it.
void planNewProject(IProjectProcessingTask& task, Config& config, const QString& path,
                    const Sdk& sdk, const std::optional<Demo>& demo,
                    const PackageProvider* packages, Utils::OsType host,
                    std::optional<QSize> systemScreenSize = std::nullopt);
// The steps of a configure into `task`, whose file list is the project's. The list is marked and
// untagged at once, as the plan is built.
void planConfigureProject(IProjectProcessingTask& task, Config& config, const QString& path,
                          const Project& project, MigrationFlags flags, bool dropOtherOs,
                          const Sdk& sdk, const PackageProvider* packages, bool crossOsUpgrade,
                          Utils::OsType host, std::optional<QSize> systemScreenSize = std::nullopt);

// A demo made of the config's installed template; none without a template id or package.
std::optional<Demo> templateDemo(const Config& config, const PackageProvider* packages);

QStringList availableFeaturePlugins(const QStringList& names, const Sdk& sdk, const Config& config);
QStringList availableDefaultTemplatePlugins(const QStringList& names, const Sdk& sdk,
                                            const Config& config);
// The editor import plugins, the templates' plugins and the features' plugins the SDK has.
QStringList requiredPlugins(const Config& config, const Sdk& sdk);

// Settings the configure dialog does not show survive a configure.
void carryOverProjectSettings(Config& config, const Project& project, const Sdk& sdk);
Project projectFromConfig(const Config& config, Project base);

// The config's entries the project already has, then the new ones.
QPair<QVariantList, QVariantList> splitAddons(const Config& config, const Project& project);
QPair<QVariantList, QVariantList> splitAssets(const Config& config, const Project& project);
void untagRemovedAddons(const Config& config, const Project& project, FileList& fileList);
void untagRemovedAssets(const Config& config, const Project& project, FileList& fileList);
void untagCsproj(FileList& fileList);

// The managed tags a configure takes away from the configured OS, in order.
QStringList managedTags();
QStringList lateManagedTags();

void logProjectSummary(const Config& config, const Sdk& sdk, const std::optional<Demo>& demo);

} // namespace Private

} // namespace Pr

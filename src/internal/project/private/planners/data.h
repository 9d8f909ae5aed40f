#pragma once

// What a project's data folder receives: the engine's packed archives (copied, taken from the
// SDK's cache or packed into it), the editor's data, the root mount file, the application
// template's world and data, a demo's data, the IG template's data, the SDK's migration scripts
// and the custom tasks of the SDK's metadata. The builders only add steps; they never write.

#include "base/ostype.h"
#include "project/sdkmeta.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace Pr {

struct Config;
struct Demo;
struct Project;
struct Sdk;

namespace Private {

class IProjectProcessingTask;

void addEngineData(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
void addEngineArchive(IProjectProcessingTask& task, const Sdk& sdk, const QString& name);
void addEditorData(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
void addEditorUpgradeScripts(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
void addTemplateData(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
void addAppTemplateData(IProjectProcessingTask& task, AppTemplate appTemplate, const Config& config,
                        const Sdk& sdk);
void addDemoData(IProjectProcessingTask& task, const Config& config, const Demo& demo);
void addRosDemoContent(IProjectProcessingTask& task, const Config& config, const Demo& demo);
void addSamplesPackFile(IProjectProcessingTask& task, const Demo& demo);
void addIgData(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
void addIgMountFile(IProjectProcessingTask& task, const Project& project, const Config& config,
                    const Sdk& sdk);
// The old script tool is left out under its name on `os`.
void addMigrationScripts(IProjectProcessingTask& task, const Sdk& sdk,
                         Utils::OsType os = Utils::Host::osType());
void addCustomTasks(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                    const std::optional<Demo>& demo);
void applyCustomTask(IProjectProcessingTask& task, const SdkMeta::CustomTask& node, const Sdk& sdk,
                     const Config& config, const std::optional<Demo>& demo);

// 16 lowercase hex digits over the names, sizes and modification times of every file below the
// folders (hidden files count, links do not); never over contents.
QString cvpCacheKey(const QStringList& folders);
// <SDK>/.cache/<name>_<key>.cvp
QString cvpCacheFile(const Sdk& sdk, const QString& name, const QStringList& folders);
// Whether the first part of `path` below `folder` is a version of at least 2.8.
bool isRecentUpgradeEntry(const QString& folder, QStringView path);

} // namespace Private

} // namespace Pr

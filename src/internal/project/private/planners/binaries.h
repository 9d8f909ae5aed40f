#pragma once

// Planners of the binaries a project runs with: the engine's and the editor's libraries and
// programs, the runtime libraries of outside products, the project's own executable, template
// and feature binaries. They only append steps; the few existence checks they make look at the
// SDK and demo folders while the plan is built. Library and program names follow the OS of the
// configuration; file names given with their extension are kept as they are.

#include "project/core/enums.h"
#include "project/sdkmeta.h"

#include <QPair>
#include <QString>

#include <optional>

namespace Pr {

struct Config;
struct Demo;
struct Sdk;

namespace Private {

class IProjectProcessingTask;

// The folders "bin" and "lib" and the thirteen group planners below, in order.
void addSdkBinaries(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);

void addEngineBinaries(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
void addApplicationLauncher(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
void addQtRuntime(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
void addEditorBinaries(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
void addGdalRuntime(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
void addEngineHeaders(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
void addDotNetFrameworkBinaries(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
void addDotNetBinaries(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
void addSdlRuntime(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
void addMsvcRuntime(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
void addOpenAlRuntime(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
void addShaderCompilers(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
void addVarjoRuntime(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);

// The debugger visualisers in "utils/natvis".
void addNatvis(IProjectProcessingTask& task, const Sdk& sdk);

void addTemplateBinaries(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                         const std::optional<Demo>& demo);
void addIgTemplateBinaries(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                           const std::optional<Demo>& demo);
// Release and debug form of an editor plugin of the SDK or of a template; a missing form is
// warned about. `os` names the library.
void addEditorPlugin(IProjectProcessingTask& task, QString name, AppTemplate appTemplate,
                     Precision precision, const Sdk& sdk, const QString& tag,
                     Utils::OsType os = Utils::Host::osType());

// The editor plugin a template's projects take: "<display text>EditorPlugin"; empty for a
// template without a display text.
QString templateEditorPluginName(AppTemplate appTemplate);

// One form of an editor plugin: the SDK's file, and the plugin's folder and the file's place in
// the project.
struct EditorPluginLibrary
{
    QString source;
    QString folder;
    QString destination;
};
EditorPluginLibrary editorPluginLibrary(QString name, AppTemplate appTemplate, Precision precision,
                                        const Sdk& sdk, bool debug,
                                        Utils::OsType os = Utils::Host::osType());

void addUserBinaries(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
void addDemoUserBinaries(IProjectProcessingTask& task, const Config& config, const Demo& demo,
                         const Sdk& sdk);
void addFeatureTools(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
// The SDK's script runner, from internal version 56.
void addScriptTool(IProjectProcessingTask& task, const Sdk& sdk);
void addSdkDependency(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                      const SdkMeta::Dependency& dependency);

// An outside product's file from the first of lib/x64, bin/x64, lib and bin of the SDK that holds
// it; nothing when none does.
void addRuntimeLibrary(IProjectProcessingTask& task, const QString& relativeName, const Sdk& sdk,
                       const QString& tag);
// Release and debug library of `baseName` from `sourceFolder`, or from the SDK's "lib" when the
// folder lacks one.
void addLibraryPair(IProjectProcessingTask& task, const QString& baseName, const Config& config,
                    const Sdk& sdk, const QString& sourceFolder, const QString& tag);
// One .NET assembly form when it exists in `sourceFolder`.
void addLibraryIfPresent(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                         const QString& baseName, const QString& sourceFolder, bool debug);
// The folder and base name of the program a template's project executable is copied from.
QPair<QString, QString> templateMainProgram(const Config& config, AppTemplate appTemplate,
                                            const Sdk& sdk);

} // namespace Private

} // namespace Pr

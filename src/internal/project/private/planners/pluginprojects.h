#pragma once

// The sources of a project's own editor and engine plugins: made from the SDK's "DefaultPlugin"
// template with a build file for the project's source layout, together with the SDK's sample
// plugins of the same kind. A plugin that lost its build file gets the build files back from the
// templates; its sources stay as the user left them.

#include <QString>
#include <QStringView>

namespace Pr {

struct Config;
struct Sdk;

namespace Private {

class IProjectProcessingTask;

// A create passes false for both; a configure passes which plugins the project had before.
void addPluginProjects(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                       bool hadEditorPlugin, bool hadEnginePlugin);

// "<name>.vcxproj" for a Visual Studio layout, "CMakeLists.txt" for a CMake layout.
QString pluginIdeProjectName(const Config& config, const QString& name);
// A named plugin whose folder is still there (or listed) but whose build file is not.
bool pluginIdeProjectMissing(IProjectProcessingTask& task, const Config& config,
                             const QString& name, const QString& vendor, const QString& folder);
// A script project's CMake support files for its plugins, without the application's build file.
void addScriptPluginCMake(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);

void addEditorPluginProject(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                            bool regenerate);
void addEnginePluginProject(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                            bool regenerate);
void addEditorPluginSampleProjects(IProjectProcessingTask& task, const Config& config,
                                   const Sdk& sdk, bool regenerate);
void addEnginePluginSampleProjects(IProjectProcessingTask& task, const Config& config,
                                   const Sdk& sdk, bool regenerate);

// "CMakeLists.txt", or a ".vcxproj" or ".filters" file (either letter case).
bool isPluginIdeFile(QStringView path);

} // namespace Private

} // namespace Pr

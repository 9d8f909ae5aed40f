#pragma once

// Planners of a project's build file or IDE project: the SDK's template for the application API
// is copied into the project and an action runs the API's generator on it when the step list
// runs. A configure adapts an existing IDE project instead, and regenerates the further IDE
// projects of a samples-pack project.

#include <QString>

#include <optional>

namespace Fs {
class IFileSystem;
}

namespace Pr {

struct Config;
struct Demo;
struct Project;
struct Sdk;

namespace Private {

class IProjectProcessingTask;

// The project's build file or IDE project, relative to the project folder; empty for a script
// project.
QString ideProjectPath(const Config& config);
// The file list holds the path, or else the file exists on disk.
bool hasProjectFile(IProjectProcessingTask& task, const QString& relativePath);
// Runs the generator of the configuration's API on the file.
void generateIdeProject(const QString& path, const Config& config, const Sdk& sdk,
                        Fs::IFileSystem* fs);
// Appends an action that runs generateIdeProject on `path` (absolute) with copies of the records.
void addGeneratorAction(IProjectProcessingTask& task, const QString& path, const Config& config,
                        const Sdk& sdk);

void reconfigureSources(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                        const Project& project, const std::optional<Demo>& demo, bool regenerate);
void addIdeProject(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
// Points an existing IDE project at the new SDK. The generator runs at once, while the plan is
// built, on the file as it is.
void updateIdeProject(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                      const Project& project);
void addExtraIdeProjects(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);

} // namespace Private

} // namespace Pr

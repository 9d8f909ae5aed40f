#pragma once

// Planners of a project's application sources: the SDK's template and main sources, or a demo's
// own sources and IDE project, plus the component system of old SDKs and the IDE documentation of
// the engine's libraries. They only append steps.

#include "project/core/enums.h"

#include <QSet>
#include <QString>

namespace Pr {

struct Config;
struct Demo;
struct Sdk;

namespace Private {

class IProjectProcessingTask;

// The file-list tag of the sources a project is made with (its own code).
inline const QString ProjectSources = QStringLiteral("project_sources");

// Whether a project made from the demo takes the demo's sources instead of the templates'.
bool usesDemoSources(const Config& config, const Demo& demo);

// The create path without a demo: sources of every template, documentation, IDE project.
void addTemplateSources(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
void addTemplateIncludes(IProjectProcessingTask& task, AppTemplate appTemplate,
                         const Config& config, const Sdk& sdk);
void addTemplateSourceFolder(IProjectProcessingTask& task, AppTemplate appTemplate,
                             const Config& config, const Sdk& sdk);
void addMainSources(IProjectProcessingTask& task, AppTemplate appTemplate, const Config& config,
                    const Sdk& sdk);
// The main sources of the Qt CMake form, without its own entry file.
void addQtMainSources(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
void addComponentSystem(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);
void addXmlDocs(IProjectProcessingTask& task, const Config& config, const Sdk& sdk);

// The demo's IDE project (and on create its sources) adapted to the project.
void addDemoSources(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                    const Demo& demo, bool configure);
// Where the demo's IDE project goes, relative to the project folder.
QString demoIdeProjectPath(const Config& config);
// The demo's IDE project, relative to the demo's "source" folder.
QString demoIdeProjectSource(const Config& config, const Sdk& sdk, const Demo& demo);
// Names that stay behind when the demo's sources are copied.
QSet<QString> demoSkippedNames(const QString& customApp);
void addDemoIdeExtras(IProjectProcessingTask& task, const Config& config, const Demo& demo,
                      const Sdk& sdk);

} // namespace Private

} // namespace Pr

#pragma once

// The binaries an SDK ships for projects, beyond the engine's own libraries: the runtime
// libraries of outside products, the Qt and geospatial files, and the editor plugins and host
// libraries of the application templates. What is written follows the SDK's internal version and
// edition, as a real SDK of that release would hold it; file names follow the OS asked for.

#include "base/ostype.h"
#include "fixturesdk.h"
#include "project/core/types.h"

#include <QStringList>
#include <QVector>

namespace FixtureSdk {

// `options` with the IDE and build-file templates of every API and the Qt main sources.
Options withIdeTemplates(Options options);
// `options` with what a project made from the SDK takes a copy of: the engine's and the editor's
// libraries, "lib", the IDE templates (withIdeTemplates), the empty project template and
// everything else the create's plans copy (copiedContent). The stand-in's SDKs are built so; a
// project created from a bare SDK fails its copy steps.
Options withProjectContent(Options options);

// Everything a create from `sdk` takes a copy of, for the script API and each API of `os` whose
// IDE template folder the SDK has, both precisions and each of `templates`, plain and from a
// template package: the create's own plans name the files and folders, and the templates' editor
// plugins. What the SDK holds already
// stays as it is; a missing file is written holding its own path relative to the SDK, a missing
// folder is made empty. False when one could not be written.
bool writeCopiedContent(const Pr::Sdk& sdk, const QVector<Pr::AppTemplate>& templates,
                        Utils::OsType os = Utils::Host::osType());

// Writes the files into the SDK folder; false when one could not be written.
bool writeProjectBinaries(const Pr::Sdk& sdk, Utils::OsType os = Utils::Host::osType());

// The files writeProjectBinaries writes, relative to the SDK folder.
QStringList projectBinaryFiles(const Pr::Sdk& sdk, Utils::OsType os = Utils::Host::osType());

// The application sources an SDK ships for projects: the main and common sources of each API (with
// names a filter must tell apart: "MAIN.CPP", "x.H", a ".ui" form, a subfolder), the sources of
// the VR and IG templates, the component system and the IDE documentation files. Relative to the
// SDK folder.
QStringList projectSourceFiles();
bool writeProjectSources(const Pr::Sdk& sdk);

// A samples-pack project's "source" folder: the main Visual Studio project "<name>.vcxproj", a
// second one "Other.vcxproj", a source file and a text file. Each project holds the placeholder
// "$(PROJECT_NAME)" so a test sees which ones were generated.
bool writeSamplesPackSources(const QString& projectFolder, const QString& name);

} // namespace FixtureSdk

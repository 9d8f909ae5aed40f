#pragma once

// Generators of build files and IDE projects. Each rewrites, in place, a template the plan has
// copied into the project: it lists the source files that lie next to it when it runs and fills
// the shared placeholders. A missing file only draws a warning.

#include "project/private/sdklayout.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Fs {
class IFileSystem;
}

namespace Pr {

struct Config;
struct Project;
struct Sdk;

namespace Private {

// Visual Studio C++ (.vcxproj). MSBuild paths always use "\", whatever the host.
void generateVcxproj(const QString& path, const Config& config, const Sdk& sdk);
// `path` relative to `folder` with "\" between the parts, as MSBuild files list it.
QString msbuildRelativePath(const QString& path, const QString& folder);
// "  <ItemGroup>\n", one "    <kind Include=\"path\" />\n" per path (XML-escaped), then
// "  </ItemGroup>" without a line feed.
QByteArray itemGroup(const QString& kind, const QStringList& paths);
// Extension exactly "h" or "hpp" (case-sensitive).
bool isHeaderFile(QStringView path);

// GNU make, qmake and CMake. Lists use "/".
void generateMakefile(const QString& path, const Config& config, const Sdk& sdk);
void generateQmakeProject(const QString& path, const Config& config, const Sdk& sdk);
void generateCMakeLists(const QString& path, const Config& config, const Sdk& sdk,
                        Fs::IFileSystem* fs);
void generateQtCMakeLists(const QString& path, const Config& config, const Sdk& sdk,
                          Fs::IFileSystem* fs);
// "<variable> += " then " \\\n\t<path relative to folder>" per path.
QByteArray qmakeAssignment(const QDir& folder, const QString& variable, const QStringList& paths);
// The name with every space escaped by a backslash, as make and CMake want it.
QString escapedProjectName(const Config& config);

// C#: the .NET Framework project, and the .NET project with its solution, VS Code files and launch
// settings.
void generateCsproj(const QString& path, const Config& config, const Sdk& sdk);
void generateDotNetProject(const QString& path, const Config& config, const Sdk& sdk);
// Appends the pairs that move a .NET project made for the project's leading SDK to `newSdk`.
void dotNetMigrationReplacements(const Config& config, const Sdk& newSdk, const Project& project,
                                 Replacements& list);

} // namespace Private

} // namespace Pr

#pragma once

// The placeholder values that every generated build file, IDE project and plugin project shares,
// and the engine arguments an IDE passes when it starts the project for debugging.

#include "project/private/sdklayout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Pr {

struct Config;
struct Sdk;

namespace Private {

// The shared table, in the order the generators apply it; a new GUID on every call.
Replacements commonReplacements(const Config& config, const Sdk& sdk,
                                const QStringList& externPlugins);
// Same, with the project's own engine plugin (vendor and name, no separator) as extern plugin.
Replacements commonReplacements(const Config& config, const Sdk& sdk);
// The extern plugin list the two-argument form of commonReplacements uses.
QStringList configExternPlugins(const Config& config);

// One line of engine arguments for a debug start from an IDE.
QString debugCommandLine(const Config& config, const Sdk& sdk, const QStringList& externPlugins);
// "$(PROJECT_NAME)" and "$(DEBUG_COMMAND)" of a VS Code launch configuration; the command is a
// list of quoted JSON items without brackets and without extern plugins.
Replacements launchJsonReplacements(const Config& config, const Sdk& sdk);

// The world a debug start loads; empty for none.
QString startWorld(const Config& config);

// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" in lower case.
QByteArray newProjectGuid();

} // namespace Private

} // namespace Pr

#pragma once

// The scripts that start a project without the launcher (release, debug, and the editor on the
// project), and the run and edit settings a new project starts with.

#include "base/ostype.h"
#include "project/private/sdklayout.h"

#include <QByteArray>
#include <QSize>
#include <QStringList>

#include <optional>

namespace Pr {

struct Config;
struct Demo;
struct Sdk;

namespace Private {

class IProjectProcessingTask;

// Copies the three scripts from the SDK's project templates into the project root and fills them
// in for the config's OS. The command lines are built when the job reaches the replacement, so
// the files the launch options depend on are those the job has put into the project by then.
// `systemScreenSize` is what the System video preset uses; without it the primary screen is read
// now (the plans run on the GUI thread).
void addLaunchScripts(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                      std::optional<QSize> systemScreenSize = std::nullopt);
void addRunScripts(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                   const QString& templateFolder, const Replacements& pairs,
                   std::optional<QSize> systemScreenSize);
void addEditorScript(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                     const QString& templateFolder, const Replacements& pairs,
                     std::optional<QSize> systemScreenSize);

// "launch_release" and the like with the script extension of `os` ("bat" or "sh").
QString scriptName(const QString& baseName, Utils::OsType os);

// One command line for a script of `os`. Windows: arguments holding a space are double-quoted
// with inner quotes backslash-escaped; then "%" is doubled and "& | < > ^" outside quotes get a
// "^", so cmd takes every argument as text. Linux: an argument that is empty or holds anything
// but letters, digits and "_-./:=,+@%" is single-quoted ("'" as "'\''"), so the shell runs the
// program with exactly these arguments.
QByteArray joinCommandLine(const QStringList& arguments, Utils::OsType os);

// Replaces the config's run and edit settings with those of a new project: a demo's arguments
// and search folders, else the IG template's start-up plugins.
void setInitialRunSettings(Config& config, const Sdk& sdk, const std::optional<Demo>& demo);

} // namespace Private

} // namespace Pr

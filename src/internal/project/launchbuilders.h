#pragma once

// The launch parameters of each kind of start: a project's own binary, the editor on a project, a
// demo, an SDK sample and the editor on a sample; and the user's video settings fitted to an SDK.
// The usual order for a start: a builder, applyVideoSettings, the run or edit settings' applyTo,
// then buildCommandLine. Program names follow `host`; the SDK a project runs with is the one of
// its slot for `host`.

#include "base/ostype.h"
#include "project/core/enums.h"
#include "project/launchparameters.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

#include <tl/expected.hpp>

namespace Pr {

struct Config;
struct Demo;
struct Project;
struct Sample;
struct Sdk;
struct VideoSettings;

// The project's binary in <projectFolder>/bin.
LaunchParameters runParameters(const Project& project, const QString& projectFolder, bool debug,
                               Utils::OsType host = Utils::Host::osType());
// The SDK's editor on the project: only the import plugins and the project's engine plugin.
LaunchParameters editorParameters(const Project& project, const QString& projectFolder, bool debug,
                                  Utils::OsType host = Utils::Host::osType());

// The same for a project that is still a configuration, with `sdk` in the host slot. Every path
// written is relative to the project folder, so launch scripts inside it work from there; the
// files that decide whether an option is passed are looked for in the configuration's `path`.
LaunchParameters projectRunParameters(const Config& config, const Sdk& sdk, bool debug,
                                      Utils::OsType host = Utils::Host::osType());
LaunchParameters projectEditorParameters(const Config& config, const Sdk& sdk, bool debug,
                                         Utils::OsType host = Utils::Host::osType());

LaunchParameters demoRunParameters(const Demo& demo, const Sdk& sdk,
                                   Utils::OsType host = Utils::Host::osType());
// The world of the demo's "world_load" command, else the first "*.world" file below its folder;
// WorldNotFound when it has neither.
tl::expected<QString, Error> demoWorldName(const Demo& demo);

LaunchParameters sampleRunParameters(const Sample& sample, const Sdk& sdk,
                                     Utils::OsType host = Utils::Host::osType());
LaunchParameters sampleEditorParameters(const Sample& sample, const Sdk& sdk,
                                        Utils::OsType host = Utils::Host::osType());

// Overwrites the video fields with the user's settings, less what the SDK does not offer. The
// System preset takes `systemScreenSize`, or else the primary screen's size, which only the GUI
// thread may read.
void applyVideoSettings(LaunchParameters& parameters, const Sdk& sdk, const VideoSettings& video,
                        std::optional<QSize> systemScreenSize = std::nullopt);
// The primary screen's size; QScreen may only be read on the GUI thread (nothing elsewhere).
std::optional<QSize> primaryScreenSize();

namespace Private {

// The host SDK's import and export editor plugins that the SDK or the project folder holds.
QStringList importPluginsFor(const Project& project, const QString& projectFolder,
                             Utils::OsType host = Utils::Host::osType());

// Where a demo's program lies, and its file name, with or without double precision.
QString demoBinPath(const Demo& demo, const Sdk& sdk, bool doublePrecision);
QString demoProgram(const Demo& demo, quint16 internalVersion, bool doublePrecision,
                    Utils::OsType host = Utils::Host::osType());

} // namespace Private

} // namespace Pr

#pragma once

// What an SDK offers a project (APIs, templates, precisions, graphics back ends, plugins, output
// modes, migrations) and whether a project name or folder is acceptable. No state of their own;
// the tables are built once and may be read from any thread.

#include "base/ostype.h"
#include "project/core/enums.h"

#include <QString>
#include <QStringList>

#include <tl/expected.hpp>

namespace Pr {

struct Config;
struct Project;
struct Sdk;
struct Settings;

quint16 editionRank(Edition edition);
quint16 sdkTypeRank(SdkType type);
bool isEditionMatch(Edition wanted, SdkType wantedType, Edition offered);

bool isDoublePrecisionAvailable(Edition edition, quint16 internalVersion);
bool isDirectX11Available(quint16 internalVersion);
bool isDotNetCoreAvailable(const Sdk& sdk);
bool isDotNetFrameworkAvailable(const Sdk& sdk);
// OpenGL is offered up to SDK 2.18.1 and never for Brenna; a version text that cannot be
// compared counts as an old SDK.
bool isOpenGlAvailable(const QString& sdkVersion, Edition edition);
bool isQtApiAvailable(const Sdk& sdk);

bool isAppApiAvailable(const Sdk& sdk, AppApi api);
bool isAppTemplateAvailable(const Sdk& sdk, AppTemplate appTemplate);
// Only release libraries count: the plugin folder first, then the SDK's "lib".
bool isEditorPluginAvailable(const QString& plugin, const Sdk& sdk, Precision precision);
bool isPluginAvailable(const QString& plugin, const Sdk& sdk, Precision precision);
// With the SDK of the project's slot for `host`.
bool isProjectPluginAvailable(const QString& plugin, const Project& project,
                              const QString& projectFolder,
                              Utils::OsType host = Utils::Host::osType());
bool isMonitorModeAvailable(MonitorMode mode, const Sdk& sdk);
bool isStereoModeAvailable(StereoMode mode, const Sdk& sdk);
bool hasVsCodeFolder(const QString& projectFolder);

bool isCppApi(AppApi api);
bool isWindowsApi(AppApi api);
// Every Windows API; also what a feature without an API list offers.
AppApis windowsApiSet();
// The members of the set the host can build.
AppApis hostApis(AppApis apis, Utils::OsType host = Utils::Host::osType());
AppApi sourceLayoutApi(AppApi api);
bool isVrSample(const QString& sampleName);

CrossOsState crossOsState(const Project& project, Utils::OsType host = Utils::Host::osType());
bool isRunAllowed(CrossOsState state);

QString pluginFolderName(const QString& plugin, const QString& vendor, quint16 internalVersion);
void vendorPluginNames(quint16 internalVersion, QStringList& plugins);
void stripVendorPrefix(QString& plugin);
QString editorPluginSourcePath(const QString& relativePath, quint16 internalVersion);
QString enginePluginSourcePath(const QString& relativePath, quint16 internalVersion);

// Longest project name, in UTF-16 units as a text field counts them.
constexpr int MaxProjectNameLength = 64;

// What is wrong with the form of a project name, so that the message can say it.
enum class ProjectNameFault {
    None,
    TooLong, // more than MaxProjectNameLength
    BadStart, // "-" or a blank first
    LeadingDigit,
    BadEnd, // a blank last
    BadCharacter, // anything but letters, digits, blanks (U+0020), "_" and "-"
};
// The first fault of the name's form; None for an empty name.
ProjectNameFault projectNameFault(const QString& name);

// One rule on every OS: a cross-OS project's name must do on both. The name ends up in file
// names, build files and scripts: one visible line of letters (with their marks), digits,
// blanks, "_" and "-", 1 to MaxProjectNameLength long, neither starting with "-", a digit or a
// blank nor ending with a blank.
tl::expected<void, Error> validateProjectName(const QString& name);
// An absolute folder path in the form of the given OS.
tl::expected<void, Error> validateProjectPath(const QString& path,
                                              Utils::OsType os = Utils::Host::osType());

QString projectFilePath(const Config& config);
// Not checked for existence.
QString ideProjectFile(const Project& project, const QString& projectFolder);

struct AvailableMigrations
{
    bool source = false;
    bool vsCode = false;
    bool csProj = false;
};

AvailableMigrations availableMigrations(const Sdk& targetSdk, const QString& currentSdkVersion,
                                        const QString& projectFolder, const Settings& settings);
QStringList upgradeToolSkipFlags(MigrationFlags flags);

// The base config with the project's own choices; the API becomes one the host can build.
Config configFromProject(const Config& base, const Project& project,
                         Utils::OsType host = Utils::Host::osType());

} // namespace Pr

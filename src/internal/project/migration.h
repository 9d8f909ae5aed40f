#pragma once

// What a move to another SDK version decides before any step runs: the configuration's settings
// follow the SDK's internal versions, and a template's own upgrade script is planned.

#include <QString>

namespace Pr {

class PackageProvider;
struct Config;
struct Project;
struct Sdk;

namespace Private {

class IProjectProcessingTask;

// Refreshes the configuration's template name and version from the installed template and, when
// the project comes from another template version, adds the template's upgrade step. Called only
// for a configuration with a template id.
void addTemplateMigration(IProjectProcessingTask* task, Config& config, const Project& project,
                          const Sdk& targetSdk, const PackageProvider* packages);

// "<major>.<minor>.<patch>_1" from an SDK version such as "2.16.1" or "2.18-rc_2"; empty when the
// version does not start with numbers.
QString templateVersionFromSdkVersion(const QString& sdkVersion);

} // namespace Private

} // namespace Pr

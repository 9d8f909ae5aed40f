#pragma once

#include <QString>

// What the build stamped into the program.
namespace App::BuildInfo {

QString version();
QString buildNumber();
QString latestSdkVersion();
QString gitBranch();
QString gitCommit();

} // namespace App::BuildInfo

/*
 * Hands out the version and git strings that the build supplies as macros.
 */
#include "buildinfo.h"

#include <quillaneversion.h>

#ifndef QUILLANE_GIT_BRANCH
// QStringLiteral needs a literal, so this fallback lets a build without git data compile.
#define QUILLANE_GIT_BRANCH ""
#endif
#ifndef QUILLANE_GIT_COMMIT
#define QUILLANE_GIT_COMMIT ""
#endif

namespace App::BuildInfo {

QString version()
{
    return QStringLiteral(QUILLANE_VERSION);
}

QString buildNumber()
{
    return QStringLiteral(QUILLANE_BUILD_NUMBER);
}

QString latestSdkVersion()
{
    return QStringLiteral(QUILLANE_LATEST_SDK_VERSION);
}

QString gitBranch()
{
    return QStringLiteral(QUILLANE_GIT_BRANCH);
}

QString gitCommit()
{
    return QStringLiteral(QUILLANE_GIT_COMMIT);
}

} // namespace App::BuildInfo

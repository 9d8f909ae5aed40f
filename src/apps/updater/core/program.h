#pragma once

class QCoreApplication;
class QString;

namespace Updater {

// The whole run of the updater program; answers the process's exit code.
int run(const QCoreApplication& app);

// Opens "permission_check" in the install root for appending and removes it again.
bool checkWriteAccess(const QString& installRoot);

} // namespace Updater

/*
 * On Windows, looks up the versions of three Visual C++ runtime libraries, logs what it finds and
 * gives at most one warning, with the download page, when a version is below the required one. On
 * other systems it returns at once. The caller gets no result: the outcome shows only in the log.
 */
#include "runtimecheck.h"
#include "logging.h"
#include "utils/utils.h"
#include "utils/version/version.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

namespace App::Private {

namespace {
const QString runtimeLibrariesPage
    = QStringLiteral("https://learn.microsoft.com/en-us/cpp/windows/latest-supported-vc-redist");
} // namespace

void checkRuntimeLibraries(const std::function<QString(const QString& module)>& moduleVersion,
                           Utils::OsType os)
{
    if (os != Utils::Win)
        return;
    const QString requiredFull = QStringLiteral("14.29.30133");
    // Drops the last part: the last dot of "14.29.30133" is at index 5, so "14.29" is compared and
    // shown in the warning.
    const QString required = requiredFull.left(requiredFull.lastIndexOf(QLatin1Char('.')));
    const QStringList modules
        = { QStringLiteral("vcruntime140.dll"), QStringLiteral("vcruntime140_1.dll"),
            QStringLiteral("msvcp140.dll") };
    bool tooOld = false;
    for (const QString& module : modules) {
        // An empty moduleVersion selects the lookup in Utils.
        const QString version
            = moduleVersion ? moduleVersion(module) : Utils::moduleFileVersion(module);
        if (version.isEmpty()) {
            qCInfo(lcQuillane).noquote()
                << QStringLiteral("Coudln't get library version: %1").arg(module);
            continue;
        }
        qCInfo(lcQuillane).noquote()
            << QStringLiteral("Found library: %1. Version: %2").arg(module, version);
        const std::optional<int> order = Utils::compareVersions(version, required, true);
        // Without a comparison result the library does not count as too old.
        if (order && *order < 0)
            tooOld = true;
    }
    if (tooOld) {
        qCWarning(lcQuillane).noquote()
            << QCoreApplication::translate(
                   "Launcher",
                   "Incompatible libraries found. Required Microsoft Visual C++ Redistributable "
                   "version: %1. Please download and install the latest version here: ")
                    .arg(required)
                + runtimeLibrariesPage;
    }
}

} // namespace App::Private

/*
 * Points a test process at a home folder of its own through environment variables, and gives each
 * settings file an unused name through the static names of QCoreApplication. Both are state of the
 * whole process.
 */
#include "testsupport/home.h"

#include "config/configfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace TestSupport {

void setHomeEnvironment(const QString& home)
{
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/cache")));
}

bool isolateHome(const QString& home)
{
    setHomeEnvironment(home);
    QStandardPaths::setTestModeEnabled(true);
    // Asks Qt for the resulting folder instead of assuming it, so a platform that does not derive
    // it from HOME gives false.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).startsWith(home);
}

bool isolateHome(const QTemporaryDir& home)
{
    return home.isValid() && isolateHome(home.path());
}

std::unique_ptr<Cf::ConfigFile> freshConfigFile(const QString& prefix)
{
    static int counter = 0;
    // The counter is raised first and shared by all prefixes: "a" gives "a-1", then "b" gives
    // "b-2".
    QCoreApplication::setOrganizationName(QStringLiteral("%1-%2").arg(prefix).arg(++counter));
    QCoreApplication::setApplicationName(QStringLiteral("quillane"));
    return std::make_unique<Cf::ConfigFile>();
}

} // namespace TestSupport

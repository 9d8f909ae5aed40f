/*
 * Brings the Visual C++ runtime up to date from the installer shipped inside an update directory.
 * ensureVcRuntime builds the installer's path, reads its version through IRuntimeInfo, compares
 * that with the installed one and, if needed, runs the installer as a child process. The call
 * blocks in a local event loop until the installer ends, fails to start or runs out of time.
 * Outcomes go to the log only, so a caller learns nothing from the return.
 */
#include "core/vcruntime.h"

#include "core/runtimeinfo.h"
#include "utils/version/version.h"

#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

namespace Updater {
namespace {

const QString productName = QStringLiteral("Microsoft Visual C++ Redistributable");

} // namespace

QString vcRuntimeInstallerPath(const QString& updateDir, Utils::OsType os)
{
    if (os == Utils::Win)
        return updateDir + QStringLiteral("\\redist\\VC_redist.x64.exe");
    return updateDir + QStringLiteral("/redist/VC_redist.x64.exe");
}

// info is borrowed, not owned: it is used without a null check and has to outlive this object.
VcRuntime::VcRuntime(const IRuntimeInfo* info, int timeoutMs, Utils::OsType os)
    : info_(info)
    , timeoutMs_(timeoutMs)
    , os_(os)
{
}

// ensureVcRuntime does not ask this itself, so the caller has to.
bool VcRuntime::appliesTo(Utils::OsType os)
{
    return os == Utils::Win;
}

void VcRuntime::ensureVcRuntime(const QString& updateDir) const
{
    const QString installerPath = vcRuntimeInstallerPath(updateDir, os_);
    if (!QFile::exists(installerPath)) {
        qWarning().noquote()
            << QStringLiteral("Coudn't found %1: %2").arg(productName, installerPath);
        return;
    }
    const QString version = info_->fileVersion(installerPath);
    // An installer without version information is run blindly: it knows best what is installed.
    if (version.isEmpty() || isVcRuntimeUpdateRequired(version))
        installVcRuntime(installerPath);
}

bool VcRuntime::isVcRuntimeUpdateRequired(const QString& installerVersion) const
{
    qInfo().noquote() << QStringLiteral("Checking version of installed %1...").arg(productName);

    const auto installedVersion = info_->installedVcRuntimeVersion();
    if (!installedVersion) {
        const long code = installedVersion.error().code;
        switch (installedVersion.error().step) {
        case RuntimeVersionError::OpenKey:
            qWarning().noquote() << QStringLiteral("Couldn't open reg key: %1.").arg(code);
            break;
        case RuntimeVersionError::ReadMajor:
            qWarning().noquote() << QStringLiteral("Couldn't read major version: %1").arg(code);
            break;
        case RuntimeVersionError::ReadMinor:
            qWarning().noquote() << QStringLiteral("Couldn't read minor version: %1").arg(code);
            break;
        }
        // Whichever read failed, the runtime counts as missing and the installer is run.
        return true;
    }

    // Major 14 and minor 38 give "14.38"; no further parts are compared from the installed side.
    const QString installed
        = QStringLiteral("%1.%2").arg(installedVersion->major).arg(installedVersion->minor);
    qInfo().noquote() << "Found the installed version: " << installed;

    // Without a value the versions could not be ordered, which counts as no update required,
    // unlike a failed read above.
    const std::optional<int> order = Utils::compareVersions(installed, installerVersion, true);
    if (order && *order < 0) {
        qInfo().noquote() << QStringLiteral("%1 update is required").arg(productName);
        return true;
    }
    qInfo().noquote() << QStringLiteral("%1 update is not required").arg(productName);
    return false;
}

void VcRuntime::installVcRuntime(const QString& installerPath) const
{
    qInfo().noquote() << QStringLiteral("Installing %1 from %2.").arg(productName, installerPath);

    QEventLoop loop;
    QProcess process;
    process.setProgram(installerPath);
    process.setArguments({ QStringLiteral("/install"), QStringLiteral("/norestart") });

    QObject::connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    // quit() only marks the loop to end, so this second slot on the same signal still runs and
    // logs the exit code.
    QObject::connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop,
                     [](int exitCode) {
                         qInfo().noquote()
                             << QStringLiteral("Installing is %1 finished. Exit code: %2.")
                                    .arg(productName)
                                    .arg(exitCode);
                     });
    QObject::connect(
        &process, &QProcess::errorOccurred, &loop, [&loop, &process](QProcess::ProcessError error) {
            // A crash also emits finished(), which ends the loop; a failed start never does, so it
            // has to quit here.
            if (error != QProcess::FailedToStart)
                return;
            qWarning().noquote()
                << QStringLiteral("Couldn't start %1: %2").arg(productName, process.errorString());
            loop.quit();
        });

    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, [this, &loop] {
        qWarning().noquote() << QStringLiteral(
                                    "%1 installer still running after %2 ms, stopping it.")
                                    .arg(productName)
                                    .arg(timeoutMs_);
        loop.quit();
    });

    // Started from inside the loop: a start that fails at once calls quit(), which would be lost
    // before exec() and leave the wait to the time-out.
    QTimer::singleShot(0, &process, [&process, &timeout, this] {
        timeout.start(timeoutMs_);
        process.start();
    });
    loop.exec();

    if (process.state() != QProcess::NotRunning) {
        // Only the time-out gets here; its line is already written.
        process.disconnect();
        // With the signals disconnected, the killed installer is not logged as a finished one.
        process.kill();
        process.waitForFinished();
    }
}

} // namespace Updater

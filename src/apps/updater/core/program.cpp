/*
 * Takes one updater run from its arguments to an exit code. Parsing, the path checks, the write
 * probe and opening the log come first, and a failure in one of them ends the run before recovery
 * or the update touches the install root. Recovery then precedes the new update, which would
 * otherwise back up half-replaced files as if they were good.
 */
#include "core/program.h"

#include "core/log.h"
#include "core/options.h"
#include "core/runtimeinfo.h"
#include "core/update.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

namespace Updater {

bool checkWriteAccess(const QString& installRoot)
{
    QFile probe(installRoot + QStringLiteral("/permission_check"));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    probe.close();
    probe.remove();
    return true;
}

int run(const QCoreApplication& app)
{
    const std::optional<Options> options = parseArguments(app.arguments());
    if (!options) {
        qWarning().noquote() << "Invalid args.";
        qWarning().noquote() << "Your are not supposed to run this tool manually.";
        return 1;
    }

    std::optional<QString> problem
        = checkPathLayout(options->installRoot, options->updateDir, options->backupDir);
    if (!problem)
        problem = checkUpdateFolder(options->updateDir);
    if (problem) {
        qWarning().noquote() << "Invalid paths:" << *problem;
        return 1;
    }

    if (!checkWriteAccess(options->installRoot)) {
        // Without write access, an unprivileged run starts the installed program as it is and
        // answers 0; a privileged one starts nothing and answers 1.
        if (options->privileged)
            return 1;
        startLauncher(options->installRoot);
        return 0;
    }

    if (!openLog(options->logDir, options->installRoot, options->updateDir, options->backupDir,
                 options->privileged))
        return 1;

    // A run that was killed left the install root half updated: it goes back first.
    recoverUnfinishedUpdates(options->backupDir);

    const auto runtimeInfo = createRuntimeInfo();
    // Update keeps the raw pointer, so runtimeInfo must outlive it; the temporary Update is
    // destroyed at the end of this statement, before the log closes.
    const int exitCode = Update(*options, runtimeInfo.get()).run();
    closeLog();
    return exitCode;
}

} // namespace Updater

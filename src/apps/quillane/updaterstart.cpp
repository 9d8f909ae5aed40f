/*
 * Builds the command line of the separate updater program and launches it. startUpdater works out
 * the backup and log folders, passes them with its own two folders through updaterArguments, and
 * runs the executable that came with the unpacked update, not one from the installed program.
 */
#include "updaterstart.h"
#include "fs/paths.h"
#include "logging.h"

#include <QProcess>
#include <QStandardPaths>

namespace App::Private {

QStringList updaterArguments(const QString& program_folder, const QString& update_path,
                             const QString& backup_path, const QString& log_path)
{
    // Each option and its value are separate list items, so paths with spaces need no quoting. A
    // program folder "/opt/q/bin" is passed as its parent, "/opt/q".
    return { QStringLiteral("--quillane-path"),
             Fs::cleanPath(Fs::join(program_folder, QStringLiteral(".."))),
             QStringLiteral("--update-path"),
             update_path,
             QStringLiteral("--backup-path"),
             backup_path,
             QStringLiteral("--log-path"),
             log_path };
}

QString updateBackupFolder()
{
    // The shared temporary folder is open to every user; the backup of the program belongs in
    // the user's own cache.
    return Fs::join(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation),
                    QStringLiteral("quillane"));
}

void startUpdater(const QString& program_folder, const QString& update_path)
{
    const QString backup = updateBackupFolder();
    const QString updater = Fs::join(update_path, QStringLiteral("quillane2/Updater"));
    const QStringList arguments
        = updaterArguments(program_folder, update_path, backup,
                           QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    qCInfo(lcQuillane).noquote() << "Starting the updater" << updater;
    // Detached, so the updater lives on after this process exits.
    QProcess::startDetached(updater, arguments);
}

} // namespace App::Private

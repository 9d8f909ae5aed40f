#pragma once

#include <QString>
#include <QStringList>

namespace App::Private {

// The updater's command line: the install root (the parent of the program's folder), the
// unpacked update, where to keep the backup and where to log.
QStringList updaterArguments(const QString& program_folder, const QString& update_path,
                             const QString& backup_path, const QString& log_path);
// Where the updater keeps its backups (and the journals of updates that did not finish).
QString updateBackupFolder();
// Starts "quillane2/Updater" of the update folder detached with those arguments; the backup goes
// to "quillane" in the user's own cache folder, the log to the application's local data folder.
void startUpdater(const QString& program_folder, const QString& update_path);

} // namespace App::Private

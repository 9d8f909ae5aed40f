#pragma once

#include <QString>

class QFile;

namespace Updater {

// "quillane_update_<ddMMyyyy_hhmmss>.txt" in logDir, made when the log is opened.
QString logFileName();

// Opens the run's log file in logDir (created with its parents), sends every Qt message of the
// process there and writes the header. On failure the reason goes to standard error.
bool openLog(const QString& logDir, const QString& installRoot, const QString& updateDir,
             const QString& backupDir, bool privileged);

// Flushes and closes the log; later messages are dropped.
void closeLog();

void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

namespace Private {
// Creates or empties the file at path for writing, but never through a symbolic link planted at
// that name: the log folder may be writable by others.
bool openWithoutFollowingLinks(QFile& file, const QString& path);
} // namespace Private

} // namespace Updater

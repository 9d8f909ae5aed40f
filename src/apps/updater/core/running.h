#pragma once

#include <QList>
#include <QString>

namespace Updater {

// How long the update waits for the old GUI program to end before it goes on anyway.
constexpr int launcherEndWaitMs = 60000;

// Ids of the processes whose program file is `program` (Linux: /proc/<pid>/exe under procRoot).
// Elsewhere none are found: Windows keeps a running program's file locked, and the copy's
// retries wait for it instead.
QList<qint64> processesRunning(const QString& program,
                               const QString& procRoot = QStringLiteral("/proc"));

// Waits while a process runs `program`, looking every pollMs; false when one still runs after
// timeoutMs.
bool waitWhileRunning(const QString& program, int timeoutMs, int pollMs = 100,
                      const QString& procRoot = QStringLiteral("/proc"));

} // namespace Updater

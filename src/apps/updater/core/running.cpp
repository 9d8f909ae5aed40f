/*
 * Finds the processes of a program by comparing its path with the exe link of each numeric folder
 * below procRoot, and waits by repeating that scan until it finds none or the time is up. Outside
 * Linux the scan finds nothing, so the wait succeeds at once.
 */
#include "core/running.h"

#include "core/links.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

namespace Updater {

QList<qint64> processesRunning(const QString& program, const QString& procRoot)
{
#ifdef Q_OS_LINUX
    // Empty when the program does not exist, hence the guard in the comparison below; the absolute
    // path can still match then.
    const QString canonical = QFileInfo(program).canonicalFilePath();
    const QString absolute = QDir::cleanPath(QFileInfo(program).absoluteFilePath());
    // The kernel marks a program file removed while running; it still counts as that program.
    const QString deleted = QStringLiteral(" (deleted)");
    QList<qint64> found;
    const QStringList entries = QDir(procRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        QString target = readLink(procRoot + QLatin1Char('/') + entry + QStringLiteral("/exe"));
        if (target.endsWith(deleted))
            target.chop(deleted.size());
        if (target.isEmpty())
            continue;
        if (target == absolute || (!canonical.isEmpty() && target == canonical))
            found.append(pid);
    }
    return found;
#else
    Q_UNUSED(program)
    Q_UNUSED(procRoot)
    return {};
#endif
}

bool waitWhileRunning(const QString& program, int timeoutMs, int pollMs, const QString& procRoot)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // The limit is tested only after a scan, so a timeout of 0 still scans once. With 250 ms and a
    // poll of 100, scans fall at about 0, 100, 200 and 300 ms, and the last one gives up.
    while (!processesRunning(program, procRoot).isEmpty()) {
        if (elapsed.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(quint32(pollMs));
    }
    return true;
}

} // namespace Updater

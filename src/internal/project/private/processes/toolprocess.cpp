/*
 * Helpers around one external tool run: its command is logged before the start, its output lines
 * are routed to the log by channel, and the caller is blocked until it ends or is cancelled.
 */
#include "project/private/processes/toolprocess.h"

#include "project/core/logging.h"

#include <QProcess>

namespace Pr::Private {

void logCommand(const QString& program, const QStringList& arguments,
                const QString& workingDirectory)
{
    if (!lcProject().isInfoEnabled())
        return;
    const QString text = QStringLiteral("Command: %1; Args: %2, Cwd: %3")
                             .arg(program, arguments.join(QLatin1Char(' ')), workingDirectory);
    // The text goes in as an argument, not as the format, so a percent sign in a path or argument
    // is printed as it is.
    qCInfo(lcProject, "%s", qPrintable(text));
}

void logToolLine(const QString& line, ProcessOutputReader::Channel channel)
{
    if (channel == ProcessOutputReader::StandardError)
        qCWarning(lcProject).noquote() << line;
    else
        qCInfo(lcProject).noquote() << line;
}

bool waitForTool(QProcess& process, const CancelFlag& cancel)
{
    if (!cancel) {
        process.waitForFinished(-1);
        return false;
    }
    // The output signals come during each wait, so the slices cost nothing but a look at the flag.
    constexpr int slice = 100;
    // The state is checked before the flag, so a process that has already ended, or never started,
    // gives false even when cancellation is set. Otherwise a cancel is noticed after about 100 ms
    // at most.
    while (process.state() != QProcess::NotRunning) {
        if (cancel->load()) {
            process.kill();
            process.waitForFinished(-1);
            return true;
        }
        process.waitForFinished(slice);
    }
    return false;
}

} // namespace Pr::Private

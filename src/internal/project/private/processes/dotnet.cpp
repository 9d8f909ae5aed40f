/*
 * Runs the dotnet tool synchronously: the calling thread blocks until each process ends or passes
 * the shared time limit. buildConfigurations() ties the parts together: it asks for the version,
 * decides from it whether the builds get an extra switch, then runs one build after another. A
 * build returns nothing to its caller and a failed one does not stop the next, so the log is the
 * place where its outcome shows.
 */
#include "project/private/processes/dotnet.h"

#include "fs/paths.h"
#include "project/core/logging.h"

#include <QProcess>

#include <atomic>

namespace Pr::Private {

namespace {

// Atomic, so one thread can change the limit while another starts processes; a wait already begun
// keeps the value it read.
std::atomic<int> timeLimit { defaultDotnetTimeLimit };

QString program()
{
    return QStringLiteral("dotnet");
}

void logFailure(const QProcess& process)
{
    qCDebug(lcProject).noquote()
        << QStringLiteral("Command finished with errors: %1").arg(process.errorString());
}

// A process still running when its routine ends must not outlive it.
void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(-1);
}

} // namespace

int dotnetTimeLimit()
{
    return timeLimit.load();
}

void setDotnetTimeLimit(int milliseconds)
{
    timeLimit.store(milliseconds);
}

QVersionNumber dotnetVersion()
{
    const QStringList arguments { QStringLiteral("--version") };
    QProcess process;
    // With merged channels readAll() also returns what the tool wrote to standard error, so it
    // shows in the log line. Text without a leading number parses to an empty version.
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (lcProject().isDebugEnabled())
        qCDebug(lcProject).noquote() << QStringLiteral("Command: %1, Args: %2")
                                            .arg(program(), arguments.join(QLatin1Char(' ')));
    process.start(program(), arguments, QIODevice::ReadOnly);
    QVersionNumber version;
    if (process.waitForFinished(dotnetTimeLimit())) {
        const QString text = QString::fromUtf8(process.readAll().simplified());
        qCInfo(lcProject).noquote() << QStringLiteral("Detected .NET SDK version: %1").arg(text);
        version = QVersionNumber::fromString(text);
    } else {
        logFailure(process);
    }
    stop(process);
    return version;
}

void dotnetBuild(const QString& workingFolder, const QString& projectFileName,
                 const QString& configuration, bool disableBuildServers)
{
    QStringList arguments { QStringLiteral("build"), Fs::join(workingFolder, projectFileName),
                            QStringLiteral("-c"), configuration };
    if (disableBuildServers)
        arguments.append(QStringLiteral("--disable-build-servers"));
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    // Declared after the process so that it is destroyed first, while the process it reads from
    // still exists.
    ProcessOutputReader reader(&process);
    QObject::connect(&reader, &ProcessOutputReader::lineRead, &logProcessLine);
    if (lcProject().isDebugEnabled())
        qCDebug(lcProject).noquote()
            << QStringLiteral("Command: %1, Args: %2, Cwd: %3")
                   .arg(program(), arguments.join(QLatin1Char(' ')), workingFolder);
    process.start(program(), arguments, QIODevice::ReadOnly);
    // False when the process could not start as well as when time ran out. The flush comes before
    // the failure is logged, to keep the tool's pending lines ahead of that message.
    const bool finished = process.waitForFinished(dotnetTimeLimit());
    reader.flush();
    if (!finished)
        logFailure(process);
    stop(process);
}

void buildConfigurations(const QString& projectFolder, const QString& projectFileName,
                         const QStringList& configurations)
{
    const QVersionNumber version = dotnetVersion();
    // An empty version compares below 7.0, so a failed query leaves the switch out: 6.0.400 gives
    // false, 8.0.100 gives true.
    const bool disableBuildServers = version >= QVersionNumber(7, 0);
    for (const QString& configuration : configurations)
        dotnetBuild(projectFolder, projectFileName, configuration, disableBuildServers);
}

void logProcessLine(const QString& line, ProcessOutputReader::Channel channel)
{
    if (channel == ProcessOutputReader::StandardError)
        qWarning().noquote() << line;
    else
        qInfo().noquote() << line;
}

} // namespace Pr::Private

/*
 * Turns launch parameters into a detached process and, when the start fails, into a payload that
 * says why. startApplication builds the arguments, environment and program, and startDetached
 * launches them. The checks on the file and on "dotnet" run only after a failed start, so a good
 * start pays nothing for them. A failure passes through two stages: startFailureReason finds the
 * text, then diagnoseStartFailure picks the payload that carries it or a more specific one.
 */
#include "project/startapplication.h"

#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "project/core/logging.h"
#include "utils/utils.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace Pr {

namespace Private {

bool runsThroughDotnet(const LaunchParameters& parameters, const QString& programPath)
{
    using Kind = LaunchParameters::AppKind;
    if (parameters.appKind != Kind::DotNet && parameters.appKind != Kind::DotNetRun)
        return false;
    // An app host (".exe" or no suffix) starts on its own, whatever the kind says.
    return programPath.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive)
        || programPath.endsWith(QLatin1String(".csproj"), Qt::CaseInsensitive);
}

std::unique_ptr<RunErrorPayload> diagnoseStartFailure(const LaunchParameters& parameters,
                                                      const QString& processError,
                                                      Fs::IFileSystem* fs)
{
    // Joined exactly as in startApplication, so the file judged here is the one that was to be
    // started.
    const QString path = Fs::join(parameters.binPath, parameters.program);
    // The missing file is ruled out first: a missing .dll is reported as such even where "dotnet"
    // is missing too.
    if (!fs->isFile(path)) {
        auto payload = std::make_unique<ApplicationNotFoundPayload>();
        payload->path = path;
        return payload;
    }
    // Looked for on this program's own search path, the one the start used.
    if (runsThroughDotnet(parameters, path)
        && QStandardPaths::findExecutable(QStringLiteral("dotnet")).isEmpty())
        return std::make_unique<DotnetNotFoundPayload>();
    // The file exists and "dotnet", where needed, was found, so only the error text can explain
    // the failure.
    auto payload = std::make_unique<LaunchFailedPayload>();
    payload->path = path;
    payload->error = processError;
    return payload;
}

QString startFailureReason(const QString& program, const QProcessEnvironment& environment,
                           const QString& processError)
{
#ifdef Q_OS_UNIX
    // A detached start says little ("Unknown error"): the program is looked at the way exec
    // would, and the system's own words for what is wrong are given.
    QString path = program;
    // A bare name such as "dotnet" is looked up in the PATH of the environment meant for the new
    // process; anything with a slash is taken as a path.
    if (!program.contains(QLatin1Char('/'))) {
        const QStringList folders
            = environment.value(QStringLiteral("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
        path = QStandardPaths::findExecutable(program, folders);
        if (path.isEmpty())
            return QStringLiteral("%1: not found in any folder of PATH").arg(program);
    }
    const QByteArray native = QFile::encodeName(path);
    struct stat status
    {
    };
    // stat follows symbolic links, so a link to nothing is reported as a missing file.
    if (::stat(native.constData(), &status) != 0)
        return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    // Must come before the access check: a folder usually has the execute bit, which there means
    // it may be entered, and would pass. No call has failed here, so EISDIR supplies the wording.
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(EISDIR)));
    if (::access(native.constData(), X_OK) != 0)
        return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
#else
    Q_UNUSED(program)
    Q_UNUSED(environment)
#endif
    return processError;
}

tl::expected<void, QString> startDetached(const QString& program, const QStringList& arguments,
                                          const QString& workingDirectory,
                                          const QProcessEnvironment& environment)
{
    if (lcProject().isInfoEnabled()) {
        // The arg() with several values fills all places in one pass, so a "%2" inside a program
        // path stays as it is.
        qCInfo(lcProject).noquote()
            << QStringLiteral("Command: %1; Args: %2, Cwd: %3")
                   .arg(program, arguments.join(QLatin1Char(' ')), workingDirectory);
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingDirectory);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The new process does not depend on this QProcess, which may go out of scope right after.
    if (process.startDetached())
        return {};
    const QString reason = startFailureReason(program, environment, process.errorString());
    qCWarning(lcProject).noquote() << QStringLiteral("Could not start %1: %2").arg(program, reason);
    return tl::make_unexpected(reason);
}

// Callers learn only whether the start worked; the reason goes to the log in startDetached.
bool startTool(const QString& program, const QStringList& arguments,
               const QString& workingDirectory)
{
    return startDetached(program, arguments, workingDirectory,
                         QProcessEnvironment::systemEnvironment())
        .has_value();
}

} // namespace Private

RunResult startApplication(const LaunchParameters& parameters, Fs::IFileSystem* fs)
{
    QStringList arguments = buildCommandLine(parameters);
    const QString path = Fs::join(parameters.binPath, parameters.program);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Changes only this copy of the environment; the running program keeps its own PATH.
    Utils::prependToPath(environment, parameters.pathDirs);

    QString program = path;
    if (Private::runsThroughDotnet(parameters, path)) {
        // Prepended back to front: with the argument "-x", a DotNetRun start of App.csproj becomes
        // dotnet, run, the project's path, -x, while a DotNet start of App.dll leaves out "run".
        arguments.prepend(path);
        if (parameters.appKind == LaunchParameters::AppKind::DotNetRun)
            arguments.prepend(QStringLiteral("run"));
        program = QStringLiteral("dotnet");
    }

    const tl::expected<void, QString> started
        = Private::startDetached(program, arguments, parameters.binPath, environment);
    if (started)
        return {};
    return tl::make_unexpected(Private::diagnoseStartFailure(parameters, started.error(), fs));
}

} // namespace Pr

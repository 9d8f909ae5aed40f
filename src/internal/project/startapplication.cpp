#include "project/startapplication.h"

#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "project/core/logging.h"
#include "utils/utils.h"

#include <QProcess>
#include <QStandardPaths>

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
    const QString path = Fs::join(parameters.binPath, parameters.program);
    if (!fs->isFile(path)) {
        auto payload = std::make_unique<ApplicationNotFoundPayload>();
        payload->path = path;
        return payload;
    }
    // Looked for on this program's own search path, the one the start used.
    if (runsThroughDotnet(parameters, path)
        && QStandardPaths::findExecutable(QStringLiteral("dotnet")).isEmpty())
        return std::make_unique<DotnetNotFoundPayload>();
    auto payload = std::make_unique<LaunchFailedPayload>();
    payload->path = path;
    payload->error = processError;
    return payload;
}

tl::expected<void, QString> startDetached(const QString& program, const QStringList& arguments,
                                          const QString& workingDirectory,
                                          const QProcessEnvironment& environment)
{
    if (lcProject().isInfoEnabled()) {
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
    if (process.startDetached())
        return {};
    return tl::make_unexpected(process.errorString());
}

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
    Utils::prependToPath(environment, parameters.pathDirs);

    QString program = path;
    if (Private::runsThroughDotnet(parameters, path)) {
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

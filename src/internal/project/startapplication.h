#pragma once

// Starting engine programs, tools and IDEs, detached: the started programs are never awaited or
// followed. A failed start says why through a payload the views explain.

#include "base/errorpayload.h"
#include "base/ostype.h"
#include "project/launchparameters.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

#include <tl/expected.hpp>

namespace Fs {
class IFileSystem;
}

namespace Pr {

enum class RunErrorType {
    ApplicationNotFound = 0,
    EditorNotFound = 1,
    ConfigurationMismatch = 2,
    CustomApplicationNotFound = 3,
    DotnetNotFound = 4,
    LaunchFailed = 5,
    UnknownError = 6,
};

using RunErrorPayload = Base::ErrorPayload<RunErrorType>;
template<typename Payload, RunErrorType Tag>
using RunErrorBase = Base::TaggedPayload<RunErrorPayload, Payload, Tag>;

struct ApplicationNotFoundPayload
    : RunErrorBase<ApplicationNotFoundPayload, RunErrorType::ApplicationNotFound>
{
    QString path; // the program that does not exist
};

struct EditorNotFoundPayload : RunErrorBase<EditorNotFoundPayload, RunErrorType::EditorNotFound>
{
    QString path;
};

// The binary of the configuration asked for is missing, the one of the other configuration is
// there.
struct ConfigurationMismatchPayload
    : RunErrorBase<ConfigurationMismatchPayload, RunErrorType::ConfigurationMismatch>
{
    QString path;
    QString otherPath;
    bool debug = false; // the configuration asked for
};

struct CustomApplicationNotFoundPayload
    : RunErrorBase<CustomApplicationNotFoundPayload, RunErrorType::CustomApplicationNotFound>
{
    QString application; // the file name from the run settings
    QString path;
};

struct DotnetNotFoundPayload : RunErrorBase<DotnetNotFoundPayload, RunErrorType::DotnetNotFound>
{
};

struct LaunchFailedPayload : RunErrorBase<LaunchFailedPayload, RunErrorType::LaunchFailed>
{
    QString path;
    QString error; // the process's own error text
};

struct UnknownErrorPayload : RunErrorBase<UnknownErrorPayload, RunErrorType::UnknownError>
{
};

using RunResult = tl::expected<void, std::unique_ptr<RunErrorPayload>>;

// Starts the program of `parameters` in its binPath, with its folders in front of PATH; .NET
// assemblies and C# projects go through "dotnet".
RunResult startApplication(const LaunchParameters& parameters, Fs::IFileSystem* fs);

namespace Private {

// Why starting `parameters` failed with the process error `processError`.
std::unique_ptr<RunErrorPayload> diagnoseStartFailure(const LaunchParameters& parameters,
                                                      const QString& processError,
                                                      Fs::IFileSystem* fs);

// Starts `program` detached, logging the command line first; the process's error text when it
// could not be started.
// The system's reason why `program` (a path, or a name looked for on the environment's PATH)
// cannot be started: missing, a folder, not executable; `processError` when nothing is wrong
// with the file itself.
QString startFailureReason(const QString& program, const QProcessEnvironment& environment,
                           const QString& processError);

tl::expected<void, QString> startDetached(const QString& program, const QStringList& arguments,
                                          const QString& workingDirectory,
                                          const QProcessEnvironment& environment);

// A tool the user chose (an IDE), in the system environment.
bool startTool(const QString& program, const QStringList& arguments,
               const QString& workingDirectory);

// Whether the program path names something "dotnet" runs rather than a program of its own.
bool runsThroughDotnet(const LaunchParameters& parameters, const QString& programPath);

} // namespace Private

} // namespace Pr

#pragma once

// Stand-in programs for tests that start programs for real: small shell scripts that write down
// how they were started (program, working folder, PATH, arguments) into the file named by the
// environment variable recordVariable(). Detached starts make a test wait for the record.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QVector>

#include <optional>

namespace FixtureSdk {

// The environment variable a stand-in reads the record file's path from; without it the
// stand-in records nothing.
QByteArray recordVariable();

// Writes a stand-in at `path` (its folder made when missing). `executable` false leaves every
// execute bit off, so that starting it fails.
bool writeStandInProgram(const QString& path, bool executable = true);

struct StandInRecord
{
    QString program; // as the stand-in was invoked ($0)
    qint64 pid = 0;
    QString workingDirectory; // without symbolic links
    QString path; // PATH
    QStringList arguments;
};

// The record, once the stand-in has written all of it; nothing before that.
std::optional<StandInRecord> readStandInRecord(const QString& file);

// Every record of a file that stand-ins append to, in the order written; a record still being
// written is left out.
QVector<StandInRecord> readStandInRecords(const QString& file);

// How a stand-in tool ends once it has written its output. Hanging and waiting for a file use
// "sleep" from PATH.
enum class StandInEnd { Exit, Crash, Hang };

// A stand-in of the SDK's script runner: records how it was started, writes its output in the
// given pieces (bytes as they are, so CR LF endings and a missing last newline stay), then exits
// with the code, crashes on a signal or hangs until killed.
struct ScriptRunnerScript
{
    enum Channel { Out, Err };
    struct Write
    {
        Channel channel = Out;
        QByteArray bytes;
        // When set, the write waits until this file exists, so a test can see the pieces before
        // it arrive on their own.
        QString waitForFile;
    };
    QVector<Write> writes;
    int exitCode = 0;
    StandInEnd end = StandInEnd::Exit;
};
bool writeScriptRunner(const QString& path, const ScriptRunnerScript& script);

// A stand-in of the SDK's packer, started as "<packer> -o OUT NAME" in the folder that holds
// NAME: records how it was started, adds one to the number in `callCounter` (when set), writes
// OUT ("packed NAME", then the file names directly in NAME) and a line on each channel, then
// ends as told. A non-zero exit code still leaves OUT written.
struct PackerScript
{
    QString callCounter;
    int exitCode = 0;
    StandInEnd end = StandInEnd::Exit;
};
bool writePacker(const QString& path, const PackerScript& script);
// The calls a packer counted; 0 before the first.
int packerCalls(const QString& callCounter);

// A stand-in of the .NET command line, written as "dotnet" into `folder` for a test to put on
// PATH. Every call appends its record to `callLog` (when set). "--version" prints `version` and
// a newline (nothing when empty); "build" prints a line on each channel. A hang leaves the
// process sleeping until it is killed.
struct DotnetScript
{
    QByteArray version;
    QString callLog;
    bool hangOnVersion = false;
    bool hangOnBuild = false;
};
bool writeDotnet(const QString& folder, const DotnetScript& script);

} // namespace FixtureSdk

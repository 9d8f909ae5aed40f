#pragma once

// Stand-in programs for tests that start programs for real: small shell scripts that write down
// how they were started (program, working folder, PATH, arguments) into the file named by the
// environment variable recordVariable(). Starts are detached, so a test waits for the record.

#include <QByteArray>
#include <QString>
#include <QStringList>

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
    QString workingDirectory; // without symbolic links
    QString path; // PATH
    QStringList arguments;
};

// The record, once the stand-in has written all of it; nothing before that.
std::optional<StandInRecord> readStandInRecord(const QString& file);

} // namespace FixtureSdk

#pragma once

// Starting the SDK's tools (packer, script runner) from a step: their command is logged, their
// output logged line by line, and the wait for them has no time limit unless the operation is
// cancelled.

#include "project/private/processes/processoutputreader.h"
#include "project/private/steps/steps.h"

#include <QString>
#include <QStringList>

class QProcess;

namespace Pr::Private {

// "Command: %1; Args: %2, Cwd: %3" at info level in "Project".
void logCommand(const QString& program, const QStringList& arguments,
                const QString& workingDirectory);
// Standard error as a warning, standard output as info, in "Project".
void logToolLine(const QString& line, ProcessOutputReader::Channel channel);
// Waits for a started process until it ends; a set cancel flag ends it instead. True when it was
// ended that way.
bool waitForTool(QProcess& process, const CancelFlag& cancel);

} // namespace Pr::Private

#pragma once

// The .NET SDK's command line ("dotnet", found on PATH) as the C# project steps use it: the
// version query and one build per configuration. Every started process gets a time limit and is
// killed when it runs past it; the output of a build is only logged.

#include "project/private/processes/processoutputreader.h"

#include <QString>
#include <QStringList>
#include <QVersionNumber>

namespace Pr::Private {

// Milliseconds each started dotnet process may take (30000 unless changed). Tests lower it.
int dotnetTimeLimit();
void setDotnetTimeLimit(int milliseconds);
constexpr int defaultDotnetTimeLimit = 30000;

// "dotnet --version", read from the leading numbers of its output ("8.0.100-rc.1" gives
// 8.0.100); empty when it cannot be started or runs too long.
QVersionNumber dotnetVersion();
// "dotnet build <folder>/<project file> -c <configuration> [--disable-build-servers]" run in
// `workingFolder`.
void dotnetBuild(const QString& workingFolder, const QString& projectFileName,
                 const QString& configuration, bool disableBuildServers);
// Asks for the version once (also with no configuration to build), then builds each
// configuration in order; build servers are left out from .NET 7.0 on.
void buildConfigurations(const QString& projectFolder, const QString& projectFileName,
                         const QStringList& configurations);
// A build's output line: standard error as a warning, standard output as info, in the default
// category.
void logProcessLine(const QString& line, ProcessOutputReader::Channel channel);

} // namespace Pr::Private

#pragma once

// Keeps a test off the user's files: a home folder of its own and settings files nobody used.

#include "config/configfile.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace TestSupport {

// Points HOME and the XDG config, data and cache folders below `home` (config/, data/, cache/).
// Enough for a program that runs as it would for a user.
void setHomeEnvironment(const QString& home);

// setHomeEnvironment() and the test mode of QStandardPaths, which puts the settings below
// $HOME/.qttest. True when the settings folder is then below `home`.
bool isolateHome(const QString& home);
// The same below a temporary folder; false when the folder could not be made.
bool isolateHome(const QTemporaryDir& home);

// A settings file nobody used before in this process (QSettings caches files by name): the
// organisation becomes "<prefix>-<n>" with a number of its own, the application "quillane".
std::unique_ptr<Cf::ConfigFile> freshConfigFile(const QString& prefix);

} // namespace TestSupport

#pragma once

#include "base/ostype.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Updater {

struct Options
{
    QString installRoot;
    QString updateDir;
    QString backupDir;
    QString logDir;
    bool privileged = false;
};

// Processes the command line. Help, an unknown option or a missing value end the process with
// the parser's own output; nothing is answered when a required path is missing.
std::optional<Options> parseArguments(const QStringList& arguments);

// Removes one trailing "/" or "\" (one only).
QString trimTrailingSeparator(const QString& path);

// The three folders are used as given, so a mix-up would make the updater copy a tree into
// itself or delete its own input: answers what is wrong, or nothing when the layout is sound.
std::optional<QString> checkPathLayout(const QString& installRoot, const QString& updateDir,
                                       const QString& backupDir,
                                       Utils::OsType os = Utils::Host::osType());

// The update folder must be an existing folder: a missing one would otherwise pass as an update
// without files. Answers what is wrong, or nothing.
std::optional<QString> checkUpdateFolder(const QString& updateDir);

// True when path is parent itself or lies below it (both absolute and clean).
bool isSameOrInside(const QString& path, const QString& parent,
                    Utils::OsType os = Utils::Host::osType());

} // namespace Updater

#pragma once

#include "base/ostype.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

#include <optional>

namespace Utils {

// Makes this program the current user's handler of "ruradidoza:" links; the program's path is
// written at every start so the registration follows the program when it moves. True when every
// write succeeded; the first failure stops and leaves what was written before it.
bool registerUrlScheme();
// The same for a given program path. dataHome and configHome are the user's generic data and
// configuration folders, where the desktop keeps its application entries and default handlers;
// they are not used where the handler lives in the registry.
bool registerUrlScheme(const QString& programPath, const QString& dataHome,
                       const QString& configHome);

// Puts folders in front of the environment's PATH, with the separator of os.
void prependToPath(QProcessEnvironment& environment, const QStringList& folders,
                   OsType os = Host::osType());

// "major.minor" of a shared library already loaded into this process; empty when it is not
// loaded or has no readable version.
QString moduleFileVersion(const wchar_t* moduleName);
QString moduleFileVersion(const QString& moduleName);

// Whether the last system error, read right after a failed write, means the disk (or the user's
// quota) is full.
bool isDiskFullError();
// The same for a given system error code (errno here, GetLastError() on Windows).
bool isDiskFullError(int systemError);

// File names of programs and libraries as os spells them.
QString exeName(QStringView base, OsType os = Host::osType());
QString dllName(QStringView base, OsType os = Host::osType());
// What a program links against to use the library: the import library on Windows, the shared
// object itself elsewhere.
QString importLibName(QStringView base, OsType os = Host::osType());

// Opens a web address (http, https) or a local file or folder with the desktop's handler. Other
// schemes are refused: the texts come from catalogues and project files we don't control.
void openUrl(const QString& text);

// "1.5 Kb": divided by 1024 while 1024 or more, up to "Gb".
QString formatSize(quint64 bytes);

namespace Private {
// What openUrl would hand to the desktop for text; nothing when it refuses it.
std::optional<QUrl> urlToOpen(const QString& text);
// "major.minor" from the version suffix of a shared object's file name ("libfoo.so.14.29.3"
// gives "14.29"); empty when there are not two numbers after ".so.".
QString sharedObjectVersion(QStringView fileName);
} // namespace Private

} // namespace Utils

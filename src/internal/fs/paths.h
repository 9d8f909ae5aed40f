#pragma once

#include "base/ostype.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

// Path helpers of the whole program. "/" and "\" both separate components when a path is taken
// apart; paths built here use "/". Only the listings, the search and the log rotation read the
// disk.
namespace Fs {

// QDir::cleanPath as it behaves on `os`: on Windows it also turns "\" into "/" and keeps drive and
// UNC roots. Lets the Windows results be checked on any host.
QString cleanPath(const QString& path, Utils::OsType os = Utils::Host::osType());

// `relative` unchanged when `base` is empty, else both joined and cleaned ("." and ".." resolved).
QString join(const QString& base, const QString& relative,
             Utils::OsType os = Utils::Host::osType());
QString joinParts(const QStringList& parts, Utils::OsType os = Utils::Host::osType());
// "name.extension"
QString fileNameWithExtension(const QString& name, const QString& extension);

// Text after the last separator (empty when the path ends with one).
QString fileName(QStringView path);
// Text before the last separator; the path itself when it has none, so walking up stops there.
QString parentPath(QStringView path);
// Text after the last "." of the last component; empty when that component has no ".".
QStringView extension(QStringView path);
bool hasExtension(QStringView path, QStringView extension);
// The path with its extension (if any) replaced by `extension`, which must not be empty.
QString replaceExtension(const QString& path, QStringView extension);
// `path` below `base` (case-sensitive, at a component boundary) without leading separators;
// `path` unchanged when it is not below `base`.
QString relativePath(QStringView path, QStringView base);

// Files directly in `dir` (not hidden), as "dir/name", in the directory iterator's order.
QStringList files(const QString& dir);
// Files at any depth below `dir`; symbolic links to folders and hidden folders are not entered.
QStringList filesRecursive(const QString& dir);
// First file of filesRecursive(dir) that `accept` takes.
std::optional<QString> findFileRecursive(const QString& dir,
                                         std::function<bool(const QString& path)> accept);

// Keeps the `keep` - 1 newest "<base>_*.log" files of `folder` as "<base>_1.log" (newest),
// "<base>_2.log", ..., deletes the older ones, creates `folder` and returns the path of
// "<base>_0.log" for this run.
QString rotateLogFiles(const QString& folder, const QString& base, int keep);

} // namespace Fs

/*
 * Writes bytes to disk, creating missing parent folders first; an existing file is replaced, and a
 * short write counts as failure.
 */
#include "fixturefiles.h"

#include "fs/paths.h"

#include <QDir>
#include <QFile>

namespace FixtureSdk::Private {

bool makeDir(const QString& path)
{
    return QDir().mkpath(path);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    if (!makeDir(Fs::parentPath(path)))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace FixtureSdk::Private

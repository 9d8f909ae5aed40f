/*
 * Swaps directory entries with rename and flushes files with fsync; a negative handle counts as a
 * failed flush.
 */
#include "core/links.h"

#include <QFile>

#include <cstdio>
#include <unistd.h>

namespace Updater {

bool replaceEntry(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool syncToDisk(int handle)
{
    return handle >= 0 && ::fsync(handle) == 0;
}

} // namespace Updater

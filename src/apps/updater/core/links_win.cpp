/*
 * Replaces entries with MoveFileExW and flushes files with _commit, reporting failure as false.
 */
#include "core/links.h"

#include <QDir>

#include <io.h>
#include <windows.h>

namespace Updater {

bool replaceEntry(const QString& from, const QString& to)
{
    // Write-through makes the call return only once the move is on the disk.
    return ::MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(from).utf16()),
                         reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(to).utf16()),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

bool syncToDisk(int handle)
{
    return handle >= 0 && ::_commit(handle) == 0;
}

} // namespace Updater

#include "fs/error.h"

namespace Fs {

QString errorMessage(Error error)
{
    switch (error) {
    case SourceMissing:
        return QStringLiteral("The source file does not exist.");
    case DestinationDirMissing:
        return QStringLiteral("The destination directory is not exists.");
    case SourceOpenFailed:
        return QStringLiteral("The source file could not be opened.");
    case DestinationOpenFailed:
        return QStringLiteral("The destination file could not be opened.");
    case ReadFailed:
        return QStringLiteral("An error occurred when reading from the file.");
    case WriteFailed:
        return QStringLiteral(
            "An error occurred when writing to the file (Out of memory, permission "
            "denied, etc.).");
    case DiskFull:
        return QStringLiteral("Not enough free disk space.");
    case PermissionDenied:
        return QStringLiteral(
            "Failed to set file permissions (due to access rights restrictions, the "
            "file is unavailable, the access rights format is incorrect, or system "
            "errors)");
    case Other:
        break;
    }
    return {};
}

} // namespace Fs

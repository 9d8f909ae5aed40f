#pragma once

#include <QObject>
#include <QString>

namespace Fs {
Q_NAMESPACE

// The modification time a file copy gets: the source's, or the time of the copy.
enum class CopiedTime { Source, Now };

// Error of every fallible file operation, carried in tl::expected.
enum Error {
    SourceMissing = 0,
    DestinationDirMissing = 1,
    SourceOpenFailed = 2,
    DestinationOpenFailed = 3,
    ReadFailed = 4,
    WriteFailed = 5,
    DiskFull = 6,
    PermissionDenied = 7,
    Other = 8,
};
Q_ENUM_NS(Error)

// English text of copy and write errors, as the log writes them; empty for Other and unknown
// values.
QString errorMessage(Error error);
// The same text in the program's language, for messages to the user.
QString shownErrorMessage(Error error);

} // namespace Fs

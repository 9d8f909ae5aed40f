#pragma once

#include "unpack/protocol.h"

#include <QString>

namespace Unpack {

// Where the extraction reports to; the extraction program sends it all to the job.
class Reporter
{
public:
    virtual ~Reporter() = default;
    // Bytes of the archive file consumed, while entry data is written.
    virtual void progress(qint64 consumed) = 0;
    // Bytes consumed after a header or a skipped entry: not progress, only a sign of life.
    virtual void position(qint64 consumed) = 0;
    // One more entry is finished; `progressSent` tells whether progress went out during it.
    // False stops the extraction.
    virtual bool entryFinished(bool progressSent) = 0;
    virtual void diskFull() = 0;
    // One critical log line.
    virtual void log(const QString& line) = 0;
};

// Unpacks `archivePath` (any format and filter libarchive reads) into `destination`, dropping the
// first path element of every entry (an archive holds one top folder) and skipping the first
// `skip` entries, which an earlier run finished. Entries that would land outside the folder, and
// symbolic links whose text or resolution leads out of it, are refused; pipes, devices, sockets
// and names with control characters are left out with a log line. Modes lose write for group and
// others and the set-user and set-group bits. Aborted for a stop or a full disk.
Status extract(const QString& archivePath, const QString& destination, qint64 skip,
               Reporter& reporter);

} // namespace Unpack

/*
 * Declines each write before touching the reader, so the entry's data stays unread for
 * libarchive's writer; folders are never opened, which leaves nothing to forget.
 */
#include "unpack/filewriter.h"

namespace Unpack {

// Everything goes through libarchive's writer here.
FileWriter::FileWriter(const QString&) { }

FileWriter::~FileWriter() = default;

FileWriter::Result FileWriter::write(struct archive*, struct archive_entry*, const QByteArray&,
                                     void (*)(void*), void*)
{
    return Result::Declined;
}

void FileWriter::forgetFolders() { }

int FileWriter::folder(const QByteArray&)
{
    return -1;
}

} // namespace Unpack

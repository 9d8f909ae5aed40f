#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

struct archive;
struct archive_entry;

namespace Unpack {

// Writes the plain files of an archive below one folder with a handful of system calls each.
// A file is created under a descriptor of its parent folder, opened from the folder's own
// descriptor one name at a time without following symbolic links, and it is only ever created,
// never opened where something already is: nothing reached that way can lead out of the folder,
// as libarchive's walk over every part of every path makes sure for its own writes. Whatever it
// cannot write so (a parent folder that does not exist yet, a name already taken, a platform
// without these calls) is declined untouched and left to libarchive's writer. Contents, mode
// and times come out as that writer makes them.
class FileWriter
{
public:
    explicit FileWriter(const QString& folder);
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    enum class Result {
        Written,
        Declined, // nothing created, no data read: the entry is still to be written
        DiskFull,
        Failed, // see errorText()
    };

    // Writes the regular file `entry` (its mode already final) at `relativePath` below the
    // folder, with the entry's data from `reader`; `onBlock(data)` is called after each block
    // written.
    Result write(struct archive* reader, struct archive_entry* entry,
                 const QByteArray& relativePath, void (*onBlock)(void*), void* data);

    // Forgets the folders opened so far: to be called after anyone else wrote below the folder,
    // who may have replaced one.
    void forgetFolders();

    QString errorText() const { return error_; }

private:
    // The descriptor of the folder at `relativePath` (empty: the folder itself); -1 when some
    // part of it is missing or no folder.
    int folder(const QByteArray& relativePath);

    int root_ = -1;
    unsigned mask_ = 0; // the umask files are created under
    QHash<QByteArray, int> folders_;
    QString error_;
};

} // namespace Unpack

/*
 * Keeps one statistics file per session in a folder and moves older ones aside. The constructor
 * does all the renaming and fixes the list of names; afterwards the methods only turn names into
 * paths and call the file system. It has to run before the first writeCurrent(), or this session's
 * data would be archived too.
 */
#include "statistics/filestorage.h"

#include "fs/ifilesystem.h"
#include "fs/paths.h"

#include <utility>

namespace Statistics {

FileStorage::FileStorage(Fs::IFileSystem* fileSystem, QString folder, QString extension)
    : file_system_(fileSystem)
    , folder_(std::move(folder))
    , extension_(std::move(extension))
{
    if (!file_system_->isDir(folder_))
        file_system_->mkpath(folder_);
    // Listed first and even when the folder cannot be made, so the list is never empty.
    file_names_.append(fileName(-1));
    if (!file_system_->isDir(folder_))
        return;
    const QStringList names
        = file_system_->files(folder_, { QStringLiteral("*.%1").arg(extension_) }, Fs::SortByTime);
    // Oldest first, so that no rename lands on a name a newer file still holds.
    for (int i = names.size() - 1; i >= 0; --i) {
        // With statistics.json newest and statistics_0.json older, the older becomes
        // statistics_1.json first, then the newest becomes statistics_0.json, which leaves the
        // current name free.
        const QString target = fileName(i + 1);
        file_names_.append(target);
        if (names.at(i) != target)
            file_system_->rename(path(names.at(i)), path(target));
    }
}

QString FileStorage::fileName(int index) const
{
    if (index < 0)
        return QStringLiteral("statistics.%1").arg(extension_);
    return QStringLiteral("statistics_%1.%2").arg(index).arg(extension_);
}

QString FileStorage::path(const QString& name) const
{
    return Fs::join(folder_, name);
}

QString FileStorage::currentFileName() const
{
    return fileName(-1);
}

QByteArray FileStorage::readCurrent() const
{
    return read(currentFileName());
}

void FileStorage::writeCurrent(const QByteArray& data)
{
    // The counts name the user's hardware and projects.
    file_system_->writePrivateFile(path(currentFileName()), data);
}

QVector<QString> FileStorage::archivedFiles() const
{
    return file_names_;
}

QByteArray FileStorage::read(const QString& name) const
{
    const tl::expected<QByteArray, Fs::Error> bytes = file_system_->readFile(path(name));
    return bytes ? *bytes : QByteArray();
}

bool FileStorage::remove(const QString& name)
{
    // The name stays in archivedFiles(); reading it afterwards gives empty bytes.
    return file_system_->removeFile(path(name));
}

} // namespace Statistics

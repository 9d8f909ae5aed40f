#include "fs/filesystem.h"

#include "base/softassert.h"
#include "config/configfile.h"
#include "fs/logging.h"
#include "fs/nativefile.h"
#include "fs/paths.h"
#include "fs/savefile.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <algorithm>

namespace Fs {

namespace {

const QString DataPathKey = QStringLiteral("config/storage/data");
const QString DocumentsPathKey = QStringLiteral("config/storage/documents");

struct RemovalListing
{
    QStringList files;
    QStringList folders;
};

// What a removal has to take away directly in `folder`. Links to folders go with the files: they
// are unlinked, never entered, so nothing is deleted through them. System entries include broken
// links, sockets and pipes, which would otherwise keep the folder from being removed.
RemovalListing listForRemoval(const QString& folder)
{
    RemovalListing listing;
    const QDir dir(folder);
    const auto files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& info : files)
        listing.files.append(info.absoluteFilePath());
    const auto folders = dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : folders) {
        if (info.isSymLink())
            listing.files.append(info.absoluteFilePath());
        else
            listing.folders.append(info.absoluteFilePath());
    }
    return listing;
}

// The walk behind entries() and entryPaths(): hands over each folder's folders, then its files,
// level by level, as soon as the folder is read; only one folder's information is held at a time.
template<class Visit>
void walkEntries(const QString& dir, const IFileSystem::EntryFilter& filter, const Visit& visit)
{
    struct Pending
    {
        QString path;
        // Real locations of the folders walked down to this one.
        QStringList chain;
    };

    std::vector<Pending> queue { { dir, {} } };
    for (std::size_t i = 0; i < queue.size(); ++i) {
        QDir folder(queue[i].path);
        QStringList chain = queue[i].chain;
        chain.append(QFileInfo(queue[i].path).canonicalFilePath());

        // One read of the folder: Files and Dirs together take exactly what each takes alone,
        // a link going with what it leads to, in the same order.
        folder.setFilter(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        QFileInfoList files;
        QFileInfoList folders;
        QDirIterator it(folder);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            if (filter && !filter(info.absoluteFilePath()))
                continue;
            (info.isDir() ? folders : files).append(info);
        }

        for (const QFileInfo& info : qAsConst(folders))
            visit(info, true);
        for (const QFileInfo& info : qAsConst(files))
            visit(info, false);
        for (const QFileInfo& info : qAsConst(folders)) {
            // A link back to a folder above would make the walk endless: list it, don't enter it.
            if (info.isSymLink() && chain.contains(info.canonicalFilePath()))
                continue;
            queue.push_back({ info.absoluteFilePath(), chain });
        }
    }
}

} // namespace

FileSystem::FileSystem(Cf::ConfigFile* config)
    : QObject(nullptr)
    , config_(config)
{
}

void FileSystem::setTempPath(const QString& path)
{
    Q_UNUSED(path)
    SOFT_ASSERT(false, return );
}

QString FileSystem::tempPath() const
{
    return join(dataPath(), QStringLiteral(".tmp"));
}

QString FileSystem::defaultTempPath() const
{
    return join(dataPath(), QStringLiteral(".tmp"));
}

void FileSystem::setDataPath(const QString& path)
{
    config_->setValue(DataPathKey, QDir::fromNativeSeparators(path));
}

QString FileSystem::dataPath() const
{
    if (!config_->contains(DataPathKey))
        return defaultDataPath();
    const QVariant value = config_->value(DataPathKey);
    const QString path = value.toString();
    // An empty value is kept as it is stored. Anything else that is not an absolute folder would
    // be read relative to the working folder: the default serves instead.
    if (value.userType() == QMetaType::QString && (path.isEmpty() || QDir::isAbsolutePath(path)))
        return path;
    // Once per value: the data folder is asked for at every path built below it.
    static QMutex mutex;
    static QString warned;
    const QMutexLocker lock(&mutex);
    QString seen;
    QDebug(&seen) << value;
    if (warned == seen)
        return defaultDataPath();
    warned = seen;
    qCWarning(lcFs).noquote() << QStringLiteral("Ignoring %1 in the settings, not an absolute "
                                                "folder: %2; using the default data folder")
                                     .arg(DataPathKey, value.toString());
    return defaultDataPath();
}

QString FileSystem::defaultDataPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

void FileSystem::setDocumentsPath(const QString& path)
{
    config_->setValue(DocumentsPathKey, path);
}

QString FileSystem::documentsPath() const
{
    if (config_->contains(DocumentsPathKey))
        return config_->value(DocumentsPathKey).toString();
    return defaultDocumentsPath();
}

QString FileSystem::defaultDocumentsPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

std::optional<QString> FileSystem::existingAncestor(const QString& path) const
{
    QString current = path;
    // An empty text would stand for the working folder, which is no ancestor of anything.
    while (!current.isEmpty() && !isDir(current)) {
        QString parent = parentPath(current);
        // Taking "/x" apart loses the root itself.
        if (parent.isEmpty() && current.startsWith(QLatin1Char('/')))
            parent = QStringLiteral("/");
        if (parent == current)
            return std::nullopt;
        current = parent;
    }
    if (current.isEmpty())
        return std::nullopt;
    return current;
}

std::optional<QStringList> FileSystem::subdirectories(const QString& dir) const
{
    if (!QDir(dir).exists())
        return std::nullopt;
    QStringList result;
    QDirIterator it(dir, QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext())
        result.append(it.next());
    return result;
}

QFileInfoList FileSystem::entries(const QString& dir, const EntryFilter& filter) const
{
    QFileInfoList result;
    walkEntries(dir, filter, [&result](const QFileInfo& info, bool) { result.append(info); });
    return result;
}

std::vector<ListedEntry> FileSystem::entryPaths(const QString& dir, const EntryFilter& filter) const
{
    std::vector<ListedEntry> result;
    walkEntries(dir, filter, [&result](const QFileInfo& info, bool folder) {
        result.push_back({ info.absoluteFilePath(), folder });
    });
    return result;
}

QStringList FileSystem::filesRecursive(const QString& dir) const
{
    return Fs::filesRecursive(dir);
}

QStringList FileSystem::files(const QString& path, const QStringList& nameFilters, int sort) const
{
    const QDir dir(path);
    SOFT_ASSERT(dir.exists(), return {});
    const bool byTime = sort & SortByTime;
    const bool bySize = sort & SortBySize;
    QDir::SortFlags order = QDir::Name;
    if (byTime && bySize)
        order = QDir::Unsorted;
    else if (byTime)
        order = QDir::Time;
    else if (bySize)
        order = QDir::Size;
    return dir.entryList(nameFilters, QDir::Files, order);
}

bool FileSystem::hasFreeSpace(const QString& path, quint64 bytes) const
{
    const qint64 available = availableSpace(path);
    return available >= 0 && quint64(available) >= bytes;
}

qint64 FileSystem::availableSpace(const QString& path) const
{
    // The volume of a folder yet to be created is the one of its nearest existing ancestor.
    QFileInfo info(path);
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath())
            break;
        info = QFileInfo(parent);
    }
    return QStorageInfo(info.absoluteFilePath()).bytesAvailable();
}

bool FileSystem::isWritableDir(const QString& path) const
{
    if (path.isEmpty())
        return false;
    QTemporaryFile probe(QDir(path).filePath(QStringLiteral("write_check_XXXXXX")));
    return probe.open();
}

bool FileSystem::canWriteAttributes(const QString& path) const
{
    return Private::canWriteAttributes(path);
}

tl::expected<QByteArray, Error> FileSystem::readFile(const QString& path) const
{
    if (!QFile::exists(path))
        return tl::make_unexpected(SourceMissing);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tl::make_unexpected(SourceOpenFailed);
    QByteArray data = file.readAll();
    // Part of a file is not the file.
    if (file.error() != QFileDevice::NoError)
        return tl::make_unexpected(ReadFailed);
    return data;
}

tl::expected<void, Error> FileSystem::writeFile(const QString& path, const QByteArray& data)
{
    return saveFile(path, data);
}

tl::expected<void, Error> FileSystem::writePrivateFile(const QString& path, const QByteArray& data)
{
    return saveFile(path, data, Access::Private);
}

bool FileSystem::isFile(const QString& path) const
{
    return QFile::exists(path);
}

bool FileSystem::isDir(const QString& path) const
{
    return QDir(path).exists();
}

bool FileSystem::isDirEmpty(const QString& path) const
{
    return QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot);
}

bool FileSystem::mkpath(const QString& path)
{
    return QDir().mkpath(path);
}

bool FileSystem::removeRecursively(const QString& path)
{
    // An empty or relative path would be taken as (or below) the working folder.
    SOFT_ASSERT(QDir::isAbsolutePath(path), return false);
    if (QFileInfo(path).isSymLink())
        return removeFile(path);
    const RemovalListing listing = listForRemoval(path);
    // A file that stays shows in the failure of the folder's own removal.
    for (const QString& file : listing.files)
        removeFile(file);
    for (const QString& folder : listing.folders)
        removeRecursively(folder);
    return removeDir(path);
}

bool FileSystem::removeRecursively(const QString& path, const Progress& progress)
{
    SOFT_ASSERT(QDir::isAbsolutePath(path), return false);
    auto report = [&progress](int current, int total) {
        if (progress)
            progress(current, total);
    };

    if (QFileInfo(path).isSymLink()) {
        if (!removeFile(path))
            return false;
        report(1, 1);
        return true;
    }

    QStringList folders { path };
    QStringList files;
    for (int i = 0; i < folders.size(); ++i) {
        const RemovalListing listing = listForRemoval(folders.at(i));
        files.append(listing.files);
        folders.append(listing.folders);
    }

    const int total = int(folders.size() + files.size());
    int count = 0;
    for (const QString& file : qAsConst(files)) {
        if (!removeFile(file))
            return false;
        report(++count, total);
    }
    // Deepest first: every folder is empty by the time its turn comes.
    std::reverse(folders.begin(), folders.end());
    for (const QString& folder : qAsConst(folders)) {
        if (!removeDir(folder))
            return false;
        report(++count, total);
    }
    return true;
}

bool FileSystem::removeDir(const QString& path)
{
    const bool removed = QDir().rmdir(path);
    if (removed)
        qCInfo(lcFs).noquote() << QStringLiteral("Directory deleted (%1)").arg(path);
    else
        qCWarning(lcFs).noquote() << QStringLiteral("Directory deleting failed (%1)").arg(path);
    return removed;
}

bool FileSystem::removeFile(const QString& path)
{
    QFile file(path);
    const bool removed = file.remove();
    if (removed)
        qCInfo(lcFs).noquote() << QStringLiteral("File deleted (%1)").arg(path);
    else
        qCWarning(lcFs).noquote()
            << QStringLiteral("File deleting failed: %1 (%2)").arg(path, file.errorString());
    return removed;
}

tl::expected<void, Error> FileSystem::copyFile(const QString& from, const QString& to,
                                               CopiedTime time)
{
    return Private::copyFile(from, to, time);
}

QDateTime FileSystem::lastModified(const QString& path) const
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return info.lastModified();
}

bool FileSystem::setLastModified(const QString& path, const QDateTime& value)
{
    SOFT_ASSERT(value.isValid(), return false);
    return Private::setLastModified(path, value);
}

bool FileSystem::touch(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::Append))
        return false;
    file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    return true;
}

bool FileSystem::rename(const QString& from, const QString& to)
{
    return QFile::rename(from, to);
}

} // namespace Fs

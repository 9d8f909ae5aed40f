#pragma once

#include "fs/error.h"

#include <QDateTime>
#include <QFileInfo>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <tl/expected.hpp>

#include <functional>
#include <optional>
#include <vector>

namespace Fs {

// One entry of IFileSystem::entryPaths.
struct ListedEntry
{
    // Absolute and clean, as QFileInfo::absoluteFilePath() gives it.
    QString path;
    // A folder, or a link to one.
    bool dir = false;
};

// Bits of the `sort` argument of IFileSystem::files; with neither the order is by name, with both
// the list is unsorted.
enum FilesSort { SortByTime = 2, SortBySize = 4 };

// The one way the services touch the disk: storage folders, listings, probes, whole-file reads and
// writes, copies, removals with progress and file times. Safe to call from any thread, except the
// storage-folder setters and getters, which use the settings file (GUI thread).
class IFileSystem
{
public:
    using EntryFilter = std::function<bool(QStringView path)>;
    using Progress = std::function<void(int current, int total)>;

    virtual ~IFileSystem() = default;

    // The temporary folder always is ".tmp" of the data folder; it cannot be set on its own.
    virtual void setTempPath(const QString& path) = 0;
    virtual QString tempPath() const = 0;
    virtual QString defaultTempPath() const = 0;
    virtual void setDataPath(const QString& path) = 0;
    virtual QString dataPath() const = 0;
    virtual QString defaultDataPath() const = 0;
    virtual void setDocumentsPath(const QString& path) = 0;
    virtual QString documentsPath() const = 0;
    virtual QString defaultDocumentsPath() const = 0;

    // Nearest existing folder among `path` and its parents.
    virtual std::optional<QString> existingAncestor(const QString& path) const = 0;
    // Full paths of the folders directly in `dir` (not hidden); nothing when `dir` is missing.
    virtual std::optional<QStringList> subdirectories(const QString& dir) const = 0;
    // Everything below `dir`, hidden entries included, level by level (each level's folders, then
    // its files). Entries `filter` rejects are dropped, and a dropped folder is not entered.
    virtual QFileInfoList entries(const QString& dir, const EntryFilter& filter) const = 0;
    // The same entries in the same order with only their paths and kinds: a copy of a large tree
    // holds much less while it works through the list.
    virtual std::vector<ListedEntry> entryPaths(const QString& dir,
                                                const EntryFilter& filter) const = 0;
    virtual QStringList filesRecursive(const QString& dir) const = 0;
    // Names of the files directly in `dir` matching `nameFilters`, ordered by `sort` (FilesSort).
    virtual QStringList files(const QString& dir, const QStringList& nameFilters,
                              int sort) const = 0;
    virtual bool hasFreeSpace(const QString& path, quint64 bytes) const = 0;
    // Free bytes of the volume of `path` (or of its nearest existing ancestor); negative when none.
    virtual qint64 availableSpace(const QString& path) const = 0;
    // Whether a file can be created in `path`; the probe leaves nothing behind.
    virtual bool isWritableDir(const QString& path) const = 0;
    // Whether the times of the existing file or folder can be set by this process.
    virtual bool canWriteAttributes(const QString& path) const = 0;
    virtual tl::expected<QByteArray, Error> readFile(const QString& path) const = 0;
    // Replaces the file at once: the old content stays when writing fails.
    virtual tl::expected<void, Error> writeFile(const QString& path, const QByteArray& data) = 0;
    // writeFile for what the user did (statistics, pending work): only the user may read it.
    virtual tl::expected<void, Error> writePrivateFile(const QString& path, const QByteArray& data)
        = 0;
    // True for anything at `path`, folders included.
    virtual bool isFile(const QString& path) const = 0;
    virtual bool isDir(const QString& path) const = 0;
    // A missing folder counts as empty; hidden entries do not count.
    virtual bool isDirEmpty(const QString& path) const = 0;
    virtual bool mkpath(const QString& path) = 0;
    // Symbolic links are removed, never followed. An empty or relative path is refused (false).
    virtual bool removeRecursively(const QString& path) = 0;
    // As above; `progress` gets (removed, total) after each removed entry, folders included.
    virtual bool removeRecursively(const QString& path, const Progress& progress) = 0;
    // The folder must be empty.
    virtual bool removeDir(const QString& path) = 0;
    virtual bool removeFile(const QString& path) = 0;
    // Overwrites `to`; the copy keeps the permissions of `from`, and its modification time unless
    // told to take the time of the copy.
    virtual tl::expected<void, Error> copyFile(const QString& from, const QString& to,
                                               CopiedTime time = CopiedTime::Source)
        = 0;
    // Invalid when nothing is at `path`.
    virtual QDateTime lastModified(const QString& path) const = 0;
    virtual bool setLastModified(const QString& path, const QDateTime& time) = 0;
    // Creates the file when missing and sets its modification time to now.
    virtual bool touch(const QString& path) = 0;
    virtual bool rename(const QString& from, const QString& to) = 0;
};

} // namespace Fs

Q_DECLARE_INTERFACE(Fs::IFileSystem, "IFileSystem")

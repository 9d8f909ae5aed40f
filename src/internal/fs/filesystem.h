/*
 * Carries out the disk operations of IFileSystem, adding no state of its own but a pointer to the
 * settings. The storage-folder setters and getters depend on those settings and so belong on the
 * GUI thread; the other calls work from their path arguments. Failures come back as values: a
 * bool, an optional or an Error in tl::expected.
 */
#pragma once

#include "fs/ifilesystem.h"

#include <QObject>

namespace Cf {
class ConfigFile;
}

namespace Fs {

// The file-system service on Qt's file classes and a few native calls (fs/nativefile.h).
// Exposed to QML, where the views call isFile and isDir.
class FileSystem : public QObject, public IFileSystem
{
    Q_OBJECT
    Q_INTERFACES(Fs::IFileSystem)

public:
    // `config` is not owned; it keeps the chosen data and documents folders.
    explicit FileSystem(Cf::ConfigFile* config);

    void setTempPath(const QString& path) override;
    QString tempPath() const override;
    QString defaultTempPath() const override;
    void setDataPath(const QString& path) override;
    QString dataPath() const override;
    QString defaultDataPath() const override;
    void setDocumentsPath(const QString& path) override;
    QString documentsPath() const override;
    QString defaultDocumentsPath() const override;

    std::optional<QString> existingAncestor(const QString& path) const override;
    std::optional<QStringList> subdirectories(const QString& dir) const override;
    QFileInfoList entries(const QString& dir, const EntryFilter& filter) const override;
    std::vector<ListedEntry> entryPaths(const QString& dir,
                                        const EntryFilter& filter) const override;
    QStringList filesRecursive(const QString& dir) const override;
    // With `sort` 0 the names come in order, with 2 | 4 = 6 unsorted.
    QStringList files(const QString& dir, const QStringList& nameFilters, int sort) const override;
    bool hasFreeSpace(const QString& path, quint64 bytes) const override;
    // Check for a negative result before comparing with a quint64: -1 converted to unsigned
    // becomes 18446744073709551615 and would pass as ample space.
    qint64 availableSpace(const QString& path) const override;
    bool isWritableDir(const QString& path) const override;
    bool canWriteAttributes(const QString& path) const override;
    tl::expected<QByteArray, Error> readFile(const QString& path) const override;
    tl::expected<void, Error> writeFile(const QString& path, const QByteArray& data) override;
    tl::expected<void, Error> writePrivateFile(const QString& path,
                                               const QByteArray& data) override;
    Q_INVOKABLE bool isFile(const QString& path) const override;
    Q_INVOKABLE bool isDir(const QString& path) const override;
    // True does not promise that removeDir will succeed: a folder holding just a hidden file
    // counts as empty here.
    bool isDirEmpty(const QString& path) const override;
    bool mkpath(const QString& path) override;
    bool removeRecursively(const QString& path) override;
    bool removeRecursively(const QString& path, const Progress& progress) override;
    bool removeDir(const QString& path) override;
    bool removeFile(const QString& path) override;
    // C++ takes a default argument from the static type of the call, so this one must equal that
    // of IFileSystem.
    tl::expected<void, Error> copyFile(const QString& from, const QString& to,
                                       CopiedTime time = CopiedTime::Source) override;
    QDateTime lastModified(const QString& path) const override;
    bool setLastModified(const QString& path, const QDateTime& value) override;
    bool touch(const QString& path) override;
    bool rename(const QString& from, const QString& to) override;

private:
    // Must outlive this object, which does not delete it.
    Cf::ConfigFile* config_ = nullptr;
};

} // namespace Fs

#pragma once

#include "statistics/istorage.h"

namespace Fs {
class IFileSystem;
}

namespace Statistics {

// Statistics files in one folder: "statistics.<ext>" for the running session, and
// "statistics_<n>.<ext>" for earlier ones, renumbered newest first when the storage is made.
// Takes no lock: after construction it only reads its members, and the file-system service
// accepts calls for different files from several threads.
class FileStorage final : public IStorage
{
public:
    FileStorage(Fs::IFileSystem* fileSystem, QString folder, QString extension);

    QString currentFileName() const override;
    QByteArray readCurrent() const override;
    void writeCurrent(const QByteArray& data) override;
    QVector<QString> archivedFiles() const override;
    QByteArray read(const QString& name) const override;
    bool remove(const QString& name) override;

    // The current name for a negative index, else the archived name of that number.
    QString fileName(int index) const;
    QString folder() const { return folder_; }

private:
    QString path(const QString& name) const;

    Fs::IFileSystem* file_system_;
    QString folder_;
    QString extension_;
    QVector<QString> file_names_;
};

} // namespace Statistics

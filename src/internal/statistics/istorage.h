#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace Statistics {

// The statistics files of one user: the current file of this session and archived files of
// earlier ones. Names are relative to the storage's folder.
class IStorage
{
public:
    virtual ~IStorage() = default;
    virtual QString currentFileName() const = 0;
    // Empty when the file is missing or unreadable.
    virtual QByteArray readCurrent() const = 0;
    virtual void writeCurrent(const QByteArray& data) = 0;
    // The current name first, then the archived names, oldest first; fixed at construction.
    virtual QVector<QString> archivedFiles() const = 0;
    virtual QByteArray read(const QString& name) const = 0;
    virtual bool remove(const QString& name) = 0;
};

} // namespace Statistics

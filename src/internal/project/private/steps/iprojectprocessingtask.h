#pragma once

// The step list of one project operation as the plans see it: every operation appends one step
// (or, for the recording decorator, only marks files). Relative paths are relative to the project
// folder and use "/". Step-list operations refuse, with a warning and no step, a relative path
// that would leave the project folder.

#include "project/core/enums.h"
#include "project/core/types.h"
#include "project/private/sdklayout.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>

namespace Fs {
class IFileSystem;
}

namespace Pr {

class FileList;
class Task;

namespace Private {

class IProjectProcessingTask
{
public:
    // Called with an entry's absolute path; an empty filter takes every entry.
    using EntryFilter = std::function<bool(QStringView path)>;

    virtual ~IProjectProcessingTask() = default;

    virtual QString projectPath() const = 0;
    virtual Fs::IFileSystem* fs() const = 0;
    virtual FileList* fileList() const = 0;

    virtual void addAction(std::function<void()> action) = 0;
    virtual void addTask(std::unique_ptr<Task> task) = 0;
    virtual void createDir(QString relativePath, QString tag) = 0;
    virtual void copyFile(QString source, QString relativeDestination, QString tag) = 0;
    virtual void copyFileNoReplace(QString source, QString relativeDestination, QString tag) = 0;
    virtual void copyBinaryFile(QString source, QString relativeDestination, QString tag) = 0;
    // With `contentsOnly` the destination folder itself gets no file-list entry.
    virtual void copyDir(QString source, QString relativeDestination, QString tag,
                         EntryFilter filter, bool contentsOnly)
        = 0;
    // An empty `cacheFile` packs without caching.
    virtual void compressFile(QString program, QString source, QString relativeOutput, QString tag,
                              QString cacheFile)
        = 0;
    virtual void upgradeContent(QString program, QString scriptFolder) = 0;
    virtual void upgradeSource(QString program, QString scriptFolder, MigrationFlags flags) = 0;
    // `script` is relative to `templateFolder`.
    virtual void upgradeTemplate(QString program, QString script, QString templateFolder,
                                 QString fromVersion)
        = 0;
    // Pairs with an empty "from" are skipped.
    virtual void replaceInFile(QString relativePath, Replacements replacements) = 0;
    virtual void replaceInFile(QString relativePath, QByteArray from, QByteArray to) = 0;
    virtual void rmTag(QString tag) = 0;
    virtual void rmUntagged() = 0;
    virtual void rmDir(QString relativePath) = 0;
    virtual void computeHashes() = 0;
    virtual void saveProject(Project project, QString filePath) = 0;
    virtual void setXmlAttribute(QString filePath, QString selector, QString value) = 0;
};

} // namespace Private

} // namespace Pr

/*
 * Turns the calls by which a plan would put something into the project into OS marks on the inner
 * task's file list. Path, file system and file list are answered by the inner task, so a planner
 * works on the same project as usual. The create, copy and compress calls ask for the file list
 * first, then mark their destination with os_. The others have empty bodies, so none of them
 * reaches the inner task.
 */
#include "project/private/steps/tagosonlytask.h"

#include "base/softassert.h"
#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "project/core/filelist.h"
#include "project/tasks.h"

#include <QDir>

namespace Pr {
namespace Private {

TagOsOnlyTask::TagOsOnlyTask(IProjectProcessingTask* inner, Utils::OsType os)
    : inner_(inner)
    , os_(os)
{
}

QString TagOsOnlyTask::projectPath() const
{
    return inner_->projectPath();
}

Fs::IFileSystem* TagOsOnlyTask::fs() const
{
    return inner_->fs();
}

FileList* TagOsOnlyTask::fileList() const
{
    return inner_->fileList();
}

bool TagOsOnlyTask::hasFileList() const
{
    FileList* registry = inner_->fileList();
    // mark() uses the list unchecked, so a false here has to keep the caller from marking.
    SOFT_ASSERT(registry, return false);
    return true;
}

void TagOsOnlyTask::mark(const QString& relativePath)
{
    inner_->fileList()->setOs(relativePath, os_);
}

// Actions and steps would change files: they are dropped unrun.
void TagOsOnlyTask::addAction(std::function<void()>) { }

// The parameter owns the task, so it is destroyed with the call; a planner must not keep a plain
// pointer to it.
void TagOsOnlyTask::addTask(std::unique_ptr<Task>) { }

void TagOsOnlyTask::createDir(QString relativePath, QString)
{
    if (hasFileList())
        mark(relativePath);
}

void TagOsOnlyTask::copyFile(QString, QString relativeDestination, QString)
{
    if (hasFileList())
        mark(relativeDestination);
}

void TagOsOnlyTask::copyFileNoReplace(QString, QString relativeDestination, QString)
{
    if (hasFileList())
        mark(relativeDestination);
}

void TagOsOnlyTask::copyBinaryFile(QString, QString relativeDestination, QString)
{
    if (!hasFileList())
        return;
    mark(relativeDestination);
    // Marked without a look at whether the source has one: "bin/a.exe" marks "bin/a.pdb" too.
    mark(Fs::replaceExtension(relativeDestination, u"pdb"));
}

void TagOsOnlyTask::copyDir(QString source, QString relativeDestination, QString,
                            EntryFilter filter, bool contentsOnly)
{
    if (!hasFileList())
        return;
    if (!contentsOnly)
        mark(relativeDestination);
    Fs::IFileSystem* files = inner_->fs();
    // Names come from the source folder and are moved under the destination: "/sdk/core/a.txt"
    // from "/sdk/core" to "data/core" marks "data/core/a.txt".
    for (const QFileInfo& entry : files->entries(source, filter))
        mark(Fs::join(relativeDestination, QDir(source).relativeFilePath(entry.filePath())));
}

void TagOsOnlyTask::compressFile(QString, QString, QString relativeOutput, QString, QString)
{
    // Only the packed output lies in the project; the input folder and the cache file get no mark.
    if (hasFileList())
        mark(relativeOutput);
}

void TagOsOnlyTask::upgradeContent(QString, QString) { }

void TagOsOnlyTask::upgradeSource(QString, QString, MigrationFlags) { }

void TagOsOnlyTask::upgradeTemplate(QString, QString, QString, QString) { }

void TagOsOnlyTask::replaceInFile(QString, Replacements) { }

void TagOsOnlyTask::replaceInFile(QString, QByteArray, QByteArray) { }

void TagOsOnlyTask::rmTag(QString) { }

void TagOsOnlyTask::rmUntagged() { }

void TagOsOnlyTask::rmDir(QString) { }

void TagOsOnlyTask::computeHashes() { }

void TagOsOnlyTask::saveProject(Project, QString) { }

void TagOsOnlyTask::setXmlAttribute(QString, QString, QString) { }

} // namespace Private
} // namespace Pr

#pragma once

// Replays the content planners of a project made for one OS while another is configured: every
// file they would put into the project is only marked, in the inner step list's file list, as
// belonging to the configured OS. Nothing is added to the inner list; lives only while the plan is
// built.

#include "base/ostype.h"
#include "project/private/steps/iprojectprocessingtask.h"

namespace Pr {
namespace Private {

class TagOsOnlyTask final : public IProjectProcessingTask
{
public:
    // `inner` is not owned.
    TagOsOnlyTask(IProjectProcessingTask* inner, Utils::OsType os);

    QString projectPath() const override;
    Fs::IFileSystem* fs() const override;
    FileList* fileList() const override;
    void addAction(std::function<void()> action) override;
    void addTask(std::unique_ptr<Task> task) override;
    void createDir(QString relativePath, QString tag) override;
    void copyFile(QString source, QString relativeDestination, QString tag) override;
    void copyFileNoReplace(QString source, QString relativeDestination, QString tag) override;
    void copyBinaryFile(QString source, QString relativeDestination, QString tag) override;
    void copyDir(QString source, QString relativeDestination, QString tag, EntryFilter filter,
                 bool contentsOnly) override;
    void compressFile(QString program, QString source, QString relativeOutput, QString tag,
                      QString cacheFile) override;
    void upgradeContent(QString program, QString scriptFolder) override;
    void upgradeSource(QString program, QString scriptFolder, MigrationFlags flags) override;
    void upgradeTemplate(QString program, QString script, QString templateFolder,
                         QString fromVersion) override;
    void replaceInFile(QString relativePath, Replacements replacements) override;
    void replaceInFile(QString relativePath, QByteArray from, QByteArray to) override;
    void rmTag(QString tag) override;
    void rmUntagged() override;
    void rmDir(QString relativePath) override;
    void computeHashes() override;
    void saveProject(Project project, QString filePath) override;
    void setXmlAttribute(QString filePath, QString selector, QString value) override;

private:
    // Each marking operation asks once; without a file list it marks nothing.
    bool hasFileList() const;
    void mark(const QString& relativePath);

    IProjectProcessingTask* inner_;
    Utils::OsType os_;
};

} // namespace Private
} // namespace Pr

#pragma once

// A step list that runs nothing: it writes down which operations a planner called, one line each,
// with "|" between the arguments, so a test compares a plan with the lines it expects. Planners
// that look at the project folder or its file list get the ones the test hands in.

#include "project/private/steps/iprojectprocessingtask.h"

#include <QStringList>

namespace FixtureSdk {

class RecordingSteps final : public Pr::Private::IProjectProcessingTask
{
public:
    explicit RecordingSteps(QString projectPath = QStringLiteral("/project"),
                            Fs::IFileSystem* fs = nullptr, Pr::FileList* fileList = nullptr);

    // Every call in order, e.g. "copyFile|<source>|<destination>|<tag>".
    QStringList calls;
    // Replacement pairs per replaceInFile call, in call order.
    QVector<Pr::Private::Replacements> replacements;
    // The actions and tasks handed in, so a test can run them.
    std::vector<std::function<void()>> actions;
    std::vector<std::unique_ptr<Pr::Task>> tasks;
    // The entry filters of copyDir calls, in call order (empty when none was given).
    std::vector<EntryFilter> filters;
    // The projects handed to saveProject, in call order.
    QVector<Pr::Project> projects;

    // The calls whose operation name is `operation`.
    QStringList callsOf(const QString& operation) const;

    QString projectPath() const override { return projectPath_; }
    Fs::IFileSystem* fs() const override { return fs_; }
    Pr::FileList* fileList() const override { return fileList_; }

    void addAction(std::function<void()> action) override;
    void addTask(std::unique_ptr<Pr::Task> task) override;
    void createDir(QString path, QString tag) override;
    void copyFile(QString source, QString destination, QString tag) override;
    void copyFileNoReplace(QString source, QString destination, QString tag) override;
    void copyBinaryFile(QString source, QString destination, QString tag) override;
    void copyDir(QString source, QString destination, QString tag, EntryFilter filter,
                 bool contentsOnly) override;
    void compressFile(QString program, QString source, QString output, QString tag,
                      QString cache) override;
    void upgradeContent(QString program, QString folder) override;
    void upgradeSource(QString program, QString folder, Pr::MigrationFlags flags) override;
    void upgradeTemplate(QString program, QString script, QString folder, QString from) override;
    void replaceInFile(QString path, Pr::Private::Replacements pairs) override;
    void replaceInFile(QString path, QByteArray from, QByteArray to) override;
    void rmTag(QString tag) override;
    void rmUntagged() override;
    void rmDir(QString path) override;
    void computeHashes() override;
    void saveProject(Pr::Project project, QString path) override;
    void setXmlAttribute(QString path, QString query, QString value) override;

private:
    void record(const QStringList& parts);

    QString projectPath_;
    Fs::IFileSystem* fs_;
    Pr::FileList* fileList_;
};

// Expected call lines with the folders filled in: an argument that starts with "S/" (right after a
// "|") starts in the SDK's folder, one that starts with "D/" in the demo's.
QStringList withFolders(const QStringList& lines, const QString& sdk, const QString& demo = {});

} // namespace FixtureSdk

#pragma once

#include "base/ostype.h"
#include "project/iregistry.h"

#include <QHash>
#include <QString>

#include <list>
#include <utility>

namespace Cf {
class ISettings;
}

namespace Fs {
class IFileSystem;
}

namespace Pr::Private {

// The form in which a projects-list path counts as seen at load: Windows file names ignore case,
// on Linux two paths that differ in case are two files.
QString seenPathKey(const QString& path, Utils::OsType os);

// Replaces `path` in `text`, written first with "/" and then with "\" between its parts.
void replacePath(QString& text, const QString& path, const QString& replacement);

// Whether every file tagged "binaries" in the project file is there. It reads files only, so
// it may run on any thread with a file-system service of its own.
tl::expected<bool, Error> binariesPresent(const Fs::IFileSystem& fs, const QString& projectFile);

class Registry final : public IRegistry
{
public:
    // Both services are borrowed. `os` decides how repeated paths of the projects list compare.
    Registry(Fs::IFileSystem* fs, Cf::ISettings* settings,
             Utils::OsType os = Utils::Host::osType());

    void load() override;
    void clear() override;
    tl::expected<Project, Error> get(const QString& id) const override;
    tl::expected<Project, Error> findByPath(const QString& folder) const override;
    tl::expected<QString, Error> folder(const QString& id) const override;
    tl::expected<QString, Error> filePath(const QString& id) const override;
    ProjectList list() const override;
    tl::expected<QString, Error> add(const QString& filePath) override;
    tl::expected<void, Error> save(const QString& id, const Project& project) override;
    tl::expected<void, Error> reload(const QString& id) override;
    tl::expected<void, Error> remove(const QString& id) override;
    tl::expected<bool, Error> hasBinaries(const QString& id) const override;
    tl::expected<FileList, Error> files(const QString& id) const override;

private:
    using Entry = std::pair<QString, Project>;

    void insert(const QString& id, const Project& project, const QString& filePath);
    void erase(const QString& id);
    void migrateOnLoad(Project& project, const QString& filepath);
    bool migrateSamplesPackId(Project& project, const QString& filepath);
    bool updateFile(const QString& filepath, const Project& project, const FileList& files);
    tl::expected<FileList, Error> filesAt(const QString& filepath) const;

    Fs::IFileSystem* fs_;
    Cf::ISettings* settings_;
    Utils::OsType os_;
    // In registration order; the hash points into it.
    std::list<Entry> projects_;
    QHash<QString, std::list<Entry>::iterator> id2projects_it_;
    // The project file of each id, as it was given.
    QHash<QString, QString> paths_;
};

} // namespace Pr::Private

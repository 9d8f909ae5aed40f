#pragma once

#include "base/future.h"
#include "project/iregistry.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace Cf {
class ISettings;
}

namespace Fs {
class IFileSystem;
}

namespace Pr {

// The user's projects for the rest of the program. Refuses every request until a signed-in
// session has initialised it, and announces each change it makes.
class ProjectManager : public QObject
{
    Q_OBJECT

public:
    enum class State { NotReady = 0, Ready = 1, Error = 2 };
    Q_ENUM(State)

    explicit ProjectManager(std::unique_ptr<IRegistry> registry);
    ~ProjectManager() override;

    State getState() const { return state_; }

    // Loads the projects list; false when the manager was already initialised.
    bool init();
    // Forgets the loaded projects, whatever the state.
    void deinit();

    tl::expected<Project, Error> get(const QString& id) const;
    tl::expected<Project, Error> findByPath(const QString& folder) const;
    tl::expected<QString, Error> getProjectPath(const QString& id) const;
    tl::expected<QString, Error> getProjectFilePath(const QString& id) const;
    tl::expected<ProjectList, Error> getProjects() const;
    tl::expected<QString, Error> add(const QString& filePath);
    tl::expected<void, Error> save(const QString& id, const Project& project);
    tl::expected<void, Error> reload(const QString& id);
    tl::expected<void, Error> remove(const QString& id);
    tl::expected<bool, Error> hasBinaries(const QString& id) const;
    // hasBinaries for many projects at once, on the job queue: the future gets each known id's
    // answer. A project file that cannot be read counts as missing binaries.
    std::shared_ptr<Base::Future<QHash<QString, bool>>> checkBinaries(const QStringList& ids) const;
    tl::expected<FileList, Error> getFiles(const QString& id) const;

signals:
    void stateChanged();
    void added(QString id);
    void updated(QString id);
    void removed(QString id);

private:
    bool isReady() const;

    std::unique_ptr<IRegistry> registry_;
    State state_ = State::NotReady;
};

// A manager, not yet initialised, over the projects list; both services are borrowed.
std::unique_ptr<ProjectManager> createProjectManager(Fs::IFileSystem* fs, Cf::ISettings* settings);

} // namespace Pr

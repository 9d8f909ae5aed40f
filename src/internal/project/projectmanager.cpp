/*
 * Guards a project registry behind a ready state and turns its successful changes into signals.
 * Requests go through isReady first, so before init and after deinit they fail with
 * Error::NotReady and the registry is not asked; checkBinaries gives an empty answer instead. Past
 * that gate the registry's own result, value or error, goes back unchanged. The changing requests
 * emit their signal only after the registry has succeeded, so a slot that asks back already sees
 * the new data.
 */
#include "project/projectmanager.h"

#include "base/softassert.h"
#include "fs/filesystem.h"
#include "jobs/callablejob.h"
#include "project/private/registry/registry.h"

#include <QPair>
#include <QVector>

namespace Pr {

ProjectManager::ProjectManager(std::unique_ptr<IRegistry> registry)
    : QObject(nullptr)
    , registry_(std::move(registry))
{
}

ProjectManager::~ProjectManager() = default;

bool ProjectManager::isReady() const
{
    // A request made too early counts as a caller's mistake, hence the assertion. Code that only
    // wants to know the state asks getState(), which does not assert.
    SOFT_ASSERT(getState() == State::Ready, return false);
    return true;
}

bool ProjectManager::init()
{
    // Loading twice would register every project a second time.
    SOFT_ASSERT((state_ == State::NotReady) || (state_ == State::Error), return false);
    registry_->load();
    // Set before the signal, so a slot of stateChanged can already use the manager.
    state_ = State::Ready;
    emit stateChanged();
    return true;
}

void ProjectManager::deinit()
{
    // Emptied before the signal, so slots find neither data nor a ready manager. The signal is
    // sent on each call, even when the state was NotReady before, and init may follow again.
    registry_->clear();
    state_ = State::NotReady;
    emit stateChanged();
}

tl::expected<Project, Error> ProjectManager::get(const QString& id) const
{
    if (!isReady())
        return tl::make_unexpected(Error::NotReady);
    return registry_->get(id);
}

tl::expected<Project, Error> ProjectManager::findByPath(const QString& folder) const
{
    if (!isReady())
        return tl::make_unexpected(Error::NotReady);
    return registry_->findByPath(folder);
}

tl::expected<QString, Error> ProjectManager::getProjectPath(const QString& id) const
{
    if (!isReady())
        return tl::make_unexpected(Error::NotReady);
    return registry_->folder(id);
}

tl::expected<QString, Error> ProjectManager::getProjectFilePath(const QString& id) const
{
    if (!isReady())
        return tl::make_unexpected(Error::NotReady);
    return registry_->filePath(id);
}

tl::expected<ProjectList, Error> ProjectManager::getProjects() const
{
    if (!isReady())
        return tl::make_unexpected(Error::NotReady);
    return registry_->list();
}

tl::expected<QString, Error> ProjectManager::add(const QString& filePath)
{
    if (!isReady())
        return tl::make_unexpected(Error::NotReady);
    auto id = registry_->add(filePath);
    // The id comes from the registry's answer. On failure nothing is announced and the caller gets
    // the error.
    if (id)
        emit added(*id);
    return id;
}

tl::expected<void, Error> ProjectManager::save(const QString& id, const Project& project)
{
    if (!isReady())
        return tl::make_unexpected(Error::NotReady);
    auto result = registry_->save(id, project);
    if (result)
        emit updated(id);
    return result;
}

tl::expected<void, Error> ProjectManager::reload(const QString& id)
{
    if (!isReady())
        return tl::make_unexpected(Error::NotReady);
    auto result = registry_->reload(id);
    // The same signal as for save: listeners cannot tell new data written here from data read
    // again.
    if (result)
        emit updated(id);
    return result;
}

tl::expected<void, Error> ProjectManager::remove(const QString& id)
{
    if (!isReady())
        return tl::make_unexpected(Error::NotReady);
    auto result = registry_->remove(id);
    if (result)
        emit removed(id);
    return result;
}

tl::expected<bool, Error> ProjectManager::hasBinaries(const QString& id) const
{
    if (!isReady())
        return tl::make_unexpected(Error::NotReady);
    return registry_->hasBinaries(id);
}

std::shared_ptr<Base::Future<QHash<QString, bool>>>
ProjectManager::checkBinaries(const QStringList& ids) const
{
    // The registry lives on this thread: the worker gets plain copies of the paths.
    QVector<QPair<QString, QString>> projectFiles;
    // When not ready the list stays empty and the future yields an empty hash, not an error.
    if (isReady()) {
        for (const QString& id : ids) {
            // Ids without a file path are left out of the answer rather than reported as false:
            // for two ids of which one is unknown, the hash has one entry.
            if (const auto path = registry_->filePath(id))
                projectFiles.append({ id, *path });
        }
    }
    return Tbb::async([projectFiles] {
        // The file service keeps no state for reads; one of its own outlives nothing here.
        const Fs::FileSystem files(nullptr);
        QHash<QString, bool> present;
        for (const auto& [id, path] : projectFiles)
            present.insert(id, Private::binariesPresent(files, path).value_or(false));
        return present;
    });
}

tl::expected<FileList, Error> ProjectManager::getFiles(const QString& id) const
{
    if (!isReady())
        return tl::make_unexpected(Error::NotReady);
    return registry_->files(id);
}

std::unique_ptr<ProjectManager> createProjectManager(Fs::IFileSystem* fs, Cf::ISettings* settings)
{
    return std::make_unique<ProjectManager>(std::make_unique<Private::Registry>(fs, settings));
}

} // namespace Pr

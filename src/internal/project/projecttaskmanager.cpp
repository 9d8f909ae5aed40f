#include "project/projecttaskmanager.h"

namespace Pr {

ProjectTaskManager::ProjectTaskManager(Fs::IFileSystem* fs, PackageProvider* packages,
                                       QObject* parent)
    : QObject(parent)
    , fs_(fs)
    , packages_(packages)
{
    Q_UNUSED(fs_)
    Q_UNUSED(packages_)
}

ProjectTaskManager::~ProjectTaskManager() = default;

void ProjectTaskManager::cancelProjectTask(const QString& project_id)
{
    // No operation runs yet that could be cancelled.
    Q_UNUSED(project_id)
}

} // namespace Pr

#pragma once

// How the shell hands the task queue its adapters and reports the package services' failed
// installs; kept apart from the launcher so that each is tested on its own.

#include <vector>

namespace Pk {
class PackageService;
}

namespace Pr {
class ProjectTaskManager;
}

namespace Utils {
class INotifyService;
}

namespace App {

class QueuePresenter;

namespace Private {

// Hands the queue one adapter per package service, in the given order, then one over the
// project operations; the queue owns them from then on.
void addQueueAdapters(QueuePresenter& queue, const std::vector<Pk::PackageService*>& services,
                      Pr::ProjectTaskManager* projectTasks);

// Tells the user, through `messages`, of every install of these services that failed, with its
// reason: the failed task has left the queue by then.
void reportFailedInstalls(const std::vector<Pk::PackageService*>& services,
                          Utils::INotifyService* messages);

} // namespace Private

} // namespace App

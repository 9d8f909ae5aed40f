/*
 * Wires the package services and the project operations to the task queue, and the services'
 * failed installs to the user messages.
 */
#include "queueshell.h"
#include "QueueAdapters.h"
#include "QueuePresenter.h"

#include "notify/inotifyservice.h"
#include "package/packageservice.h"

#include <QCoreApplication>

namespace App::Private {

void addQueueAdapters(QueuePresenter& queue, const std::vector<Pk::PackageService*>& services,
                      Pr::ProjectTaskManager* projectTasks)
{
    for (Pk::PackageService* service : services)
        queue.addAdapter(new PkServiceAdapter(service));
    queue.addAdapter(new ProjectTaskQueueAdapter(projectTasks));
}

void reportFailedInstalls(const std::vector<Pk::PackageService*>& services,
                          Utils::INotifyService* messages)
{
    for (Pk::PackageService* service : services) {
        // The service is also the context, so the connection ends with it; messages is captured as
        // a plain pointer and must outlive it.
        QObject::connect(
            service, &Pk::PackageService::installFailed, service,
            [messages](const QByteArray&, const QString& name, const QString& reason) {
                // Both texts go into one arg() call, so a "%2" inside the name is not taken for
                // the reason's place.
                messages->showError(
                    QCoreApplication::translate("Launcher", "Installation failed"),
                    QCoreApplication::translate("Launcher", "%1 could not be installed. %2")
                        .arg(name, reason));
            });
    }
}

} // namespace App::Private

#pragma once

#include "ProjectCreator.h"

#include <QList>
#include <QString>

#include <optional>

class QIODevice;

namespace Pr {
class PackageProvider;
class ProjectManager;
} // namespace Pr

namespace App::Private {

// The operations the creator had accepted but not finished, kept across a sign-out or a quit.
struct PendingRequests
{
    QList<ProjectCreator::CreateRequest> create;
    QList<ProjectCreator::ConfigureRequest> configure;
    QList<ProjectCreator::CrossOsRequest> crossOs;
};

// "project-creation-requests.cfg" in the writable application data folder.
QString pendingRequestsFilePath();

PendingRequests pendingRequestsOf(const ProjectCreator& creator);

// True when every field reached the device.
bool writePendingRequests(QIODevice* device, const PendingRequests& requests);
// Nothing on another format number, a negative count or any stream error.
std::optional<PendingRequests> readPendingRequests(QIODevice* device);

// Writes the requests through a save file, an empty set too; an earlier file stays as it was
// when the write fails. False on failure.
bool savePendingRequests(const PendingRequests& requests, const QString& file_path);

// Reads the file and deletes it, whether it could be read or not. A missing file gives nothing
// quietly; an unreadable one gives nothing and logs a warning.
std::optional<PendingRequests> takePendingRequests(const QString& file_path);

// The requests as they can go on now: demos are attached when still installed, and a creation
// whose project is registered by now is dropped; configure and cross-OS requests get their
// project, file list and project file path read again, or are dropped when their project is no
// longer registered.
PendingRequests resolvePendingRequests(PendingRequests requests, const Pr::ProjectManager& projects,
                                       const Pr::PackageProvider& packages);

void submitPendingRequests(ProjectCreator* creator, PendingRequests requests);

// The three steps above, after a sign-in.
void loadPendingRequests(ProjectCreator* creator, const Pr::ProjectManager& projects,
                         const Pr::PackageProvider& packages, const QString& file_path);

} // namespace App::Private

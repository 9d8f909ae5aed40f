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

// Writes the creator's pending requests through a save file; an earlier file stays as it was
// when the write fails. False on failure.
bool savePendingRequests(const ProjectCreator& creator, const QString& file_path);

// Reads the file, deletes it and hands its requests to the creator: demos are attached when
// still installed, configure and cross-OS requests get their project, file list and project file
// path again or are dropped. A missing file does nothing; an unreadable one logs a warning.
void loadPendingRequests(ProjectCreator* creator, const Pr::ProjectManager& projects,
                         const Pr::PackageProvider& packages, const QString& file_path);

} // namespace App::Private

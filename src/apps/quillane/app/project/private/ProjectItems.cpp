/*
 * Turns the fields of project and task rows into role values and keeps a project's thumbnail in
 * step with the disk. Each data method handles its own roles and passes the rest to BaseItem,
 * which returns an invalid variant for roles it does not know. searchThumbnail records a path and
 * a modification time, and refreshThumbnail later compares against that time. Changes to a
 * thumbnail are announced through the owning model, if there is one.
 */
#include "ProjectItems.h"

#include "ProjectModel.h"

#include "fs/paths.h"
#include "project/rules.h"

#include <QFileInfo>
#include <QUrl>

namespace App::Private {

namespace {

// Built on the first call and kept until the program ends, so returning a reference is sound and
// repeated reads build no new URL.
const QUrl& taskThumbnail()
{
    static const QUrl url(QStringLiteral("qrc:///icons/project-thumb-default-icon.png"));
    return url;
}

const QUrl& projectThumbnail()
{
    static const QUrl url(QStringLiteral("qrc:/icons/project-thumb-default-icon.png"));
    return url;
}

} // namespace

BaseItem::~BaseItem() = default;

QVariant BaseItem::data(int /*column*/, int role) const
{
    switch (role) {
    case ProjectModel::IdRole:
        return id;
    case ProjectModel::PrecisionRole:
        return QVariant::fromValue(precision);
    case ProjectModel::NameRole:
        return name;
    case ProjectModel::DisplayNameRole:
        // An empty display name falls back to the plain name, so a view can show this role without
        // a check of its own.
        return displayName.isEmpty() ? name : displayName;
    case ProjectModel::ApiRole:
        // The field is a plain quint16 and is cast back to the enum for the text; ApiEnumRole
        // gives the same value as a number.
        return Pr::appApiDisplayName(Pr::AppApi(api));
    case ProjectModel::ApiEnumRole:
        return int(api);
    case ProjectModel::SdkNameRole:
        return sdkName;
    case ProjectModel::SdkVersionRole:
        return sdkVersion;
    case ProjectModel::isSamplesPackBasedRole:
        return isSamplesPackBased;
    default:
        return {};
    }
}

ProjectItem::~ProjectItem() = default;

// The switch runs before the base class is asked, so a role handled here would take precedence
// over one handled in BaseItem.
QVariant ProjectItem::data(int column, int role) const
{
    switch (role) {
    case ProjectModel::TypeRole:
        return projectItemType();
    case ProjectModel::WorldNameRole:
        return worldName;
    case ProjectModel::PathRole:
        return path;
    case ProjectModel::ThumbnailRole:
        // Without a found file the row shows the built-in picture.
        return thumbnailPath ? QUrl::fromLocalFile(*thumbnailPath) : projectThumbnail();
    case ProjectModel::HasIdeRole:
        return Pr::AppApi(api) != Pr::AppApi::CvScript;
    case ProjectModel::UnsupportedSdkRole:
        // The default of 0 counts as unsupported too; 44 is the first value that does not.
        return sdkInternalVersion < 44;
    case ProjectModel::UpgradeAvailableRole:
        return upgradeAvailable;
    case ProjectModel::ValidRole:
        return valid;
    case ProjectModel::SdkMissingRole:
        return sdkMissing;
    case ProjectModel::CanRun:
        return Pr::isRunAllowed(crossOsState);
    case ProjectModel::CrossOsRole:
        // Both states count as cross-OS, with the pending upgrade told apart by the next role.
        // SingleOs and HostUnsupported give false here.
        return crossOsState == Pr::CrossOsState::UpToDate
            || crossOsState == Pr::CrossOsState::NeedsUpgrade;
    case ProjectModel::CrossOsNeedsUpgradeRole:
        return crossOsState == Pr::CrossOsState::NeedsUpgrade;
    case ProjectModel::ForeignOsRole:
        return crossOsState == Pr::CrossOsState::HostUnsupported;
    default:
        return BaseItem::data(column, role);
    }
}

// The folders are tried in the order listed and the first regular file wins, so a picture in
// .thumbnails/world_preview hides one of the same name in data/.thumbnails.
bool ProjectItem::searchThumbnail()
{
    const QString file = Fs::fileNameWithExtension(worldName, QStringLiteral("png"));
    for (const QString& folder :
         { QStringLiteral(".thumbnails/world_preview"), QStringLiteral("data/.thumbnails") }) {
        const QString candidate = Fs::joinParts({ path, folder, file });
        const QFileInfo info(candidate);
        if (info.isFile()) {
            thumbnailPath = candidate;
            // This time is the baseline for refreshThumbnail; without it the next refresh would
            // take the same file for a newer one.
            thumbnailModified = info.lastModified();
            announceThumbnail();
            return true;
        }
    }
    return false;
}

void ProjectItem::refreshThumbnail()
{
    if (!thumbnailPath) {
        searchThumbnail();
        return;
    }
    // A new QFileInfo for each call reads the file's present state, since an existing object may
    // answer from its cache.
    const QFileInfo info(*thumbnailPath);
    if (!info.isFile()) {
        searchThumbnail();
        return;
    }
    const QDateTime modified = info.lastModified();
    // Only a strictly later time counts. With 10:00 stored, a file of 10:05 is announced again,
    // while one of 10:00 or 09:55 is left alone.
    if (thumbnailModified < modified) {
        // Dropped and set again: a view that caches images by address loads the new picture.
        const QString same = *thumbnailPath;
        // While the path is empty ThumbnailRole answers with the default picture, so a view that
        // reads on the first signal really sees another address before the old one returns.
        thumbnailPath.reset();
        announceThumbnail();
        thumbnailPath = same;
        thumbnailModified = modified;
        announceThumbnail();
    }
}

// An item outside a model has nobody to notify and no index, so the call does nothing. This lets
// searchThumbnail run on an item that is still being built.
void ProjectItem::announceThumbnail()
{
    if (QtExtras::TreeModel* owner = model()) {
        const QModelIndex at = index();
        emit owner->dataChanged(at, at, { ProjectModel::ThumbnailRole });
    }
}

TaskItem::~TaskItem() = default;

QVariant TaskItem::data(int column, int role) const
{
    switch (role) {
    case ProjectModel::TypeRole:
        return taskItemType();
    case ProjectModel::ThumbnailRole:
        return taskThumbnail();
    case ProjectModel::TaskNameRole:
        // The title is derived from the task type on each read, so changing taskType is enough to
        // change it.
        return ProjectModel::taskTitle(taskType);
    case ProjectModel::TaskProgressRole:
        return int(progress);
    case ProjectModel::TaskTotalRole:
        return int(total);
    case ProjectModel::TaskCancellableRole:
        return cancellable;
    case ProjectModel::TaskCancelledRole:
        return cancelled;
    default:
        return BaseItem::data(column, role);
    }
}

} // namespace App::Private

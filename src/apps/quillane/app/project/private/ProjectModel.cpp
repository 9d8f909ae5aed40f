/*
 * Maintains the list of projects and running operations, one row per entry, looked up by id.
 * Changes either edit an item and emit dataChanged for its row, or swap the item for one of the
 * other kind at the same position. The TypeRole text tells the two item classes apart and must be
 * checked before a pointer is cast to either. The SDK list given to setSdks drives the upgrade and
 * missing flags, both for rows already present and for projects added later. A timer started in
 * the constructor polls the thumbnails.
 */
#include "ProjectModel.h"

#include "ProjectItems.h"

#include "base/softassert.h"
#include "fs/paths.h"
#include "project/rules.h"
#include "utils/version/version.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace App::Private {

namespace {

// These strings double as type tags: TypeRole returns them and the casts below rely on comparing
// with them, so the two must stay different.
Q_GLOBAL_STATIC_WITH_ARGS(const QString, PROJECT_TYPE, (QLatin1String("project")))
Q_GLOBAL_STATIC_WITH_ARGS(const QString, TASK_TYPE, (QLatin1String("task")))

const char* const itemNotFound = "Couldn't find specified item";
const char* const taskNotFound = "Couldn't find specified task";

// Writes one line such as "App::Private::ProjectModel::erase: Couldn't find specified item";
// noquote keeps quotation marks off the QString part.
void warnMissing(const char* operation, const char* reason)
{
    qWarning().noquote()
        << QStringLiteral("App::Private::ProjectModel::%1:").arg(QLatin1String(operation))
        << reason;
}

constexpr int refreshIntervalMs = 5000;

} // namespace

const QString& projectItemType()
{
    return *PROJECT_TYPE;
}

const QString& taskItemType()
{
    return *TASK_TYPE;
}

// ProjectModel

ProjectModel::ProjectModel(QObject* parent)
    : ProjectModel(std::make_unique<QtExtras::Timer>(), parent)
{
}

// Both constructors end up here, so the callback is set in one place, and before the timer starts.
// The first tick may find an empty list, in which case refreshThumbnails does nothing.
ProjectModel::ProjectModel(std::unique_ptr<QtExtras::TimerInterface> timer, QObject* parent)
    : QtExtras::TreeModel(parent)
    , timer_(std::move(timer))
{
    timer_->setCallback([this] { refreshThumbnails(); });
    timer_->start(refreshIntervalMs, Qt::CoarseTimer);
}

ProjectModel::~ProjectModel() = default;

// Views address roles by these names, so renaming one breaks the bindings that use it, and a role
// left out cannot be reached by name.
QHash<int, QByteArray> ProjectModel::roleNames() const
{
    return {
        { IdRole, QByteArrayLiteral("id") },
        { PrecisionRole, QByteArrayLiteral("precision") },
        { TypeRole, QByteArrayLiteral("type") },
        { NameRole, QByteArrayLiteral("name") },
        { DisplayNameRole, QByteArrayLiteral("displayName") },
        { WorldNameRole, QByteArrayLiteral("worldName") },
        { PathRole, QByteArrayLiteral("path") },
        { ApiRole, QByteArrayLiteral("api") },
        { ApiEnumRole, QByteArrayLiteral("apiEnum") },
        { SdkNameRole, QByteArrayLiteral("sdkName") },
        { SdkVersionRole, QByteArrayLiteral("sdkVersion") },
        { isSamplesPackBasedRole, QByteArrayLiteral("isSamplesPackBased") },
        { ThumbnailRole, QByteArrayLiteral("thumbnail") },
        { HasIdeRole, QByteArrayLiteral("hasIde") },
        { UnsupportedSdkRole, QByteArrayLiteral("unsupportedSdk") },
        { UpgradeAvailableRole, QByteArrayLiteral("upgradeAvailable") },
        { ValidRole, QByteArrayLiteral("valid") },
        { CanRun, QByteArrayLiteral("canRun") },
        { CrossOsRole, QByteArrayLiteral("crossOs") },
        { CrossOsNeedsUpgradeRole, QByteArrayLiteral("crossOsNeedsUpgrade") },
        { ForeignOsRole, QByteArrayLiteral("foreignOs") },
        { TaskNameRole, QByteArrayLiteral("taskName") },
        { TaskProgressRole, QByteArrayLiteral("taskProgress") },
        { TaskTotalRole, QByteArrayLiteral("taskTotal") },
        { TaskCancellableRole, QByteArrayLiteral("taskCancellable") },
        { TaskCancelledRole, QByteArrayLiteral("taskCancelled") },
        { SdkMissingRole, QByteArrayLiteral("sdkMissing") },
    };
}

// Translated at the moment of the call, so a later read follows a changed language. The context
// and the English text together are the lookup key; editing either one loses the existing
// translations.
QString ProjectModel::taskTitle(Pr::TaskType type)
{
    switch (type) {
    case Pr::TaskType::Create:
        return QCoreApplication::translate("TaskCardTitle", "Creating Project");
    case Pr::TaskType::Configure:
        return QCoreApplication::translate("TaskCardTitle", "Configuring Project");
    case Pr::TaskType::Remove:
        return QCoreApplication::translate("TaskCardTitle", "Removing Project");
    case Pr::TaskType::Backup:
        return QCoreApplication::translate("TaskCardTitle", "Backing Up Project");
    // Any type without a case of its own gets this title, so a newly added task type needs a case
    // above.
    default:
        return QCoreApplication::translate("TaskCardTitle", "Upgrading to Cross-OS");
    }
}

int ProjectModel::size() const
{
    return root()->childCount();
}

bool ProjectModel::empty() const
{
    return root()->childCount() == 0;
}

// Scans from the top and returns the first match, or -1. It gives no warning itself: the callers
// decide whether a missing id is worth reporting, and getIndex stays silent.
int ProjectModel::rowOf(const QString& id) const
{
    for (int row = 0; row < root()->childCount(); ++row) {
        if (root()->child(row)->data(0, IdRole).toString() == id)
            return row;
    }
    return -1;
}

QModelIndex ProjectModel::getIndex(const QString& id) const
{
    const int row = rowOf(id);
    return row < 0 ? QModelIndex() : index(row, 0);
}

// Qt treats an empty list of roles as a change of all of them, so callers that name their roles
// spare the views needless reads.
void ProjectModel::emitRowChanged(int row, const QVector<int>& roles)
{
    const QModelIndex at = index(row, 0);
    emit dataChanged(at, at, roles);
}

// Returns an item that belongs to no model yet. The caller must insert it or delete it, as
// replace_item does when the id is unknown.
ProjectItem* ProjectModel::makeProjectItem(const QString& id, const Pr::Project& project,
                                           const QString& folder, bool valid) const
{
    const Pr::Sdk sdk = project.leadingSdk();
    auto* item = new ProjectItem;
    item->id = id;
    item->name = project.settings.name;
    item->displayName = project.settings.displayName;
    item->worldName = project.settings.defaultWorld;
    item->path = folder;
    item->sdkName = sdk.name;
    item->sdkVersion = sdk.version;
    item->sdkInternalVersion = sdk.internalVersion;
    // Edition, type and SDK id are offered through no role. They are kept so that setSdks can work
    // out the flags again without the project.
    item->sdkEdition = sdk.edition;
    item->sdkType = sdk.type;
    item->api = quint16(project.settings.api());
    item->precision = project.settings.precision;
    item->isSamplesPackBased = !project.settings.samplesPackId.isEmpty();
    // Judged against the SDKs known now. Before setSdks has been called the list is empty and the
    // result is false; setSdks corrects the flag later.
    item->upgradeAvailable = isUpgradeAvailable(sdk.edition, sdk.type, sdk.version);
    item->sdkId = sdk.id;
    item->sdkMissing = isSdkMissing(sdk.id);
    item->crossOsState = Pr::crossOsState(project);
    item->valid = valid;
    // Not in a model yet: found quietly.
    item->searchThumbnail();
    return item;
}

void ProjectModel::addProject(const QString& id, const Pr::Project& project, const QString& folder,
                              bool valid)
{
    // New entries go to the top. The id is not checked against existing rows, and rowOf would find
    // the newer of two.
    root()->insertChild(0, makeProjectItem(id, project, folder, valid));
    emit sizeChanged();
}

void ProjectModel::addTask(const Pr::Config& config, const QString& sdkName,
                           const QString& sdkVersion, bool cancellable, Pr::TaskType type)
{
    auto* item = new TaskItem;
    item->id = config.id;
    item->name = config.name;
    item->displayName = config.displayName;
    item->sdkName = sdkName;
    item->sdkVersion = sdkVersion;
    item->api = quint16(config.appApi);
    item->precision = config.precision;
    item->isSamplesPackBased = !config.samplesPackId.isEmpty();
    item->cancellable = cancellable;
    item->taskType = type;
    root()->insertChild(0, item);
    // Emitted after the insertion, so a listener that reads size() gets the new count.
    emit sizeChanged();
}

// The row is swapped and not edited, because a project and a task are different item classes. The
// shared BaseItem fields are carried over, and progress and total start at 0.
void ProjectModel::replaceProjectWithTask(const QString& id, bool cancellable, Pr::TaskType type)
{
    const int row = rowOf(id);
    if (row < 0) {
        warnMissing("replaceProjectWithTask", itemNotFound);
        return;
    }
    auto* item = static_cast<BaseItem*>(root()->child(row));
    // Stops a row that is already a task from being wrapped in another one.
    SOFT_ASSERT(item->data(0, TypeRole) == *PROJECT_TYPE, return );
    auto* task = new TaskItem;
    task->id = item->id;
    task->name = item->name;
    task->displayName = item->displayName;
    task->sdkName = item->sdkName;
    task->sdkVersion = item->sdkVersion;
    task->api = item->api;
    task->precision = item->precision;
    task->isSamplesPackBased = item->isSamplesPackBased;
    task->cancellable = cancellable;
    task->taskType = type;
    // All fields were copied above, since the old item must not be used once it is removed.
    // Inserting at the same row keeps the entry's place, and as the count ends up unchanged
    // sizeChanged is not emitted.
    root()->removeChild(row);
    root()->insertChild(row, task);
}

// Here the class stays the same, so the item is edited in place and views receive a data change
// instead of a removal and an insertion.
void ProjectModel::replaceTaskWithTask(const QString& id, bool cancellable, Pr::TaskType type)
{
    const int row = rowOf(id);
    if (row < 0) {
        warnMissing("replaceTaskWithTask", itemNotFound);
        return;
    }
    auto* item = static_cast<BaseItem*>(root()->child(row));
    SOFT_ASSERT(item->data(0, TypeRole) == *TASK_TYPE, return );
    // Valid only after the TypeRole check, because static_cast does no check at run time.
    auto* task = static_cast<TaskItem*>(item);
    task->progress = 0;
    task->cancellable = cancellable;
    task->taskType = type;
    emitRowChanged(row);
}

// The project item is built, including its search for a thumbnail on disk, before the id is looked
// up. Ownership passes to replace_item, and the new project is marked valid.
void ProjectModel::replaceTaskWithProject(const QString& id, const Pr::Project& project,
                                          const QString& folder)
{
    replace_item(id, makeProjectItem(id, project, folder, true));
}

void ProjectModel::replace_item(const QString& id, BaseItem* item)
{
    const int row = rowOf(id);
    if (row < 0) {
        warnMissing("replace_item", itemNotFound);
        // Nothing else holds the item at this point, so returning without the delete would leak
        // it.
        delete item;
        return;
    }
    root()->removeChild(row);
    root()->insertChild(row, item);
}

// Changes only the two counters and names just their roles, which keeps frequent progress reports
// cheap for the views.
void ProjectModel::taskProgressChanged(const QString& id, quint32 current, quint32 total)
{
    const int row = rowOf(id);
    if (row < 0) {
        warnMissing("taskProgressChanged", taskNotFound);
        return;
    }
    auto* item = static_cast<BaseItem*>(root()->child(row));
    SOFT_ASSERT(item->data(0, TypeRole) == *TASK_TYPE, return );
    auto* task = static_cast<TaskItem*>(item);
    task->progress = current;
    task->total = total;
    emitRowChanged(row, { TaskProgressRole, TaskTotalRole });
}

// Only sets the flag that the views show; the row stays until it is replaced or erased.
void ProjectModel::cancelTask(const QString& id)
{
    for (int row = 0; row < root()->childCount(); ++row) {
        QtExtras::TreeItem* item = root()->child(row);
        // Id and type are tested together, so a project row with the same id is passed over and
        // the search goes on. rowOf would have stopped at that row.
        if (item->data(0, IdRole).toString() == id && item->data(0, TypeRole) == *TASK_TYPE) {
            static_cast<TaskItem*>(item)->cancelled = true;
            emitRowChanged(row, { TaskCancelledRole });
            return;
        }
    }
    warnMissing("cancelTask", taskNotFound);
}

void ProjectModel::erase(const QString& id)
{
    const int row = rowOf(id);
    if (row < 0) {
        warnMissing("erase", itemNotFound);
        return;
    }
    root()->removeChild(row);
    emit sizeChanged();
}

// False also covers an unknown id, which is logged, so it does not prove that a project with this
// id exists.
bool ProjectModel::isTask(const QString& id) const
{
    const int row = rowOf(id);
    if (row < 0) {
        warnMissing("isTask", itemNotFound);
        return false;
    }
    return root()->child(row)->data(0, TypeRole) == *TASK_TYPE;
}

// Edits the existing item, so the row keeps its position and its thumbnail state. Only a project
// row is accepted.
void ProjectModel::updateProject(const QString& id, const Pr::Project& project, bool valid)
{
    const int row = rowOf(id);
    if (row < 0) {
        warnMissing("updateProject", itemNotFound);
        return;
    }
    QtExtras::TreeItem* child = root()->child(row);
    SOFT_ASSERT(child->data(0, TypeRole) == *PROJECT_TYPE, return );
    auto* item = static_cast<ProjectItem*>(child);
    const Pr::Sdk sdk = project.leadingSdk();
    item->name = project.settings.name;
    item->displayName = project.settings.displayName;
    item->sdkName = sdk.name;
    item->sdkVersion = sdk.version;
    item->sdkInternalVersion = sdk.internalVersion;
    // Stored before the flags are worked out again, and needed by the next setSdks call, which
    // reads them from the item.
    item->sdkEdition = sdk.edition;
    item->sdkType = sdk.type;
    item->api = quint16(project.settings.api());
    item->precision = project.settings.precision;
    item->upgradeAvailable = isUpgradeAvailable(sdk.edition, sdk.type, sdk.version);
    item->sdkId = sdk.id;
    item->sdkMissing = isSdkMissing(sdk.id);
    item->valid = valid;
    item->crossOsState = Pr::crossOsState(project);
    emitRowChanged(row);
}

// The light counterpart of updateProject: only the valid flag changes and only ValidRole is
// announced.
void ProjectModel::updateProjectIntegrity(const QString& id, bool valid)
{
    const int row = rowOf(id);
    if (row < 0) {
        warnMissing("updateProjectIntegrity", itemNotFound);
        return;
    }
    QtExtras::TreeItem* child = root()->child(row);
    SOFT_ASSERT(child->data(0, TypeRole) == *PROJECT_TYPE, return );
    static_cast<ProjectItem*>(child)->valid = valid;
    emitRowChanged(row, { ValidRole });
}

void ProjectModel::setSdks(const QVector<Pr::Sdk>& sdks)
{
    // Both members must be set before the loop, because isUpgradeAvailable and isSdkMissing read
    // them for each row.
    sdks_ = sdks;
    sdksKnown_ = true;
    for (int row = 0; row < root()->childCount(); ++row) {
        QtExtras::TreeItem* child = root()->child(row);
        // Task rows have neither flag, and the cast below would be wrong for them.
        if (child->data(0, TypeRole) != *PROJECT_TYPE)
            continue;
        auto* item = static_cast<ProjectItem*>(child);
        item->upgradeAvailable
            = isUpgradeAvailable(item->sdkEdition, item->sdkType, item->sdkVersion);
        item->sdkMissing = isSdkMissing(item->sdkId);
        emitRowChanged(row);
    }
}

// A project without an SDK id is not reported as missing one. Once setSdks has run, even an empty
// list counts as knowledge: every project with an SDK id is then flagged. With SDKs "a" and "b"
// known, id "c" is missing and "a" is not.
bool ProjectModel::isSdkMissing(const QString& sdk_id) const
{
    // Before the first list of SDKs arrives nothing is known to be missing.
    if (!sdksKnown_ || sdk_id.isEmpty())
        return false;
    return std::none_of(sdks_.cbegin(), sdks_.cend(),
                        [&sdk_id](const Pr::Sdk& sdk) { return sdk.id == sdk_id; });
}

bool ProjectModel::isUpgradeAvailable(Pr::Edition edition, Pr::SdkType type,
                                      const QString& version) const
{
    for (const Pr::Sdk& sdk : sdks_) {
        // An SDK whose edition does not match is no upgrade, however new it is.
        if (!Pr::isEditionMatch(edition, type, sdk.edition))
            continue;
        const std::optional<int> order = Utils::compareVersions(sdk.version, version, true);
        // A pair of versions that cannot be compared gives no order and is skipped. An order of 0
        // is the same version, so only a positive one counts as an upgrade.
        if (order && *order > 0)
            return true;
    }
    return false;
}

// Called on each timer tick. Every project costs at least one look at the disk, so the time taken
// grows with the list; task rows are skipped because their picture is fixed.
void ProjectModel::refreshThumbnails()
{
    for (int row = 0; row < root()->childCount(); ++row) {
        QtExtras::TreeItem* child = root()->child(row);
        if (child->data(0, TypeRole) == *PROJECT_TYPE)
            static_cast<ProjectItem*>(child)->refreshThumbnail();
    }
}

// Drops the rows but keeps the SDK list, so projects added afterwards get their flags at once. The
// signal follows the base call so that listeners read a size of 0.
void ProjectModel::clear()
{
    QtExtras::TreeModel::clear();
    emit sizeChanged();
}

} // namespace App::Private

#pragma once

// The project view's list: one row per registered project and per running project operation.
// The project presenter is its only writer.

#include "appenums.h"
#include "project/core/enums.h"
#include "project/core/types.h"
#include "project/projecttaskmanager.h"
#include "qtextras/modelview/treemodel.h"
#include "qtextras/timer.h"

#include <QDateTime>
#include <QModelIndex>
#include <QVector>

#include <memory>
#include <optional>

namespace App::Private {

class BaseItem;
class ProjectItem;

// The values of the model's type role.
const QString& projectItemType();
const QString& taskItemType();

class ProjectModel : public QtExtras::TreeModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY sizeChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY sizeChanged)

public:
    enum Roles {
        IdRole = App::IdRole,
        PrecisionRole = App::PrecisionRole,
        TypeRole = App::UserRole + 1,
        NameRole,
        DisplayNameRole,
        WorldNameRole,
        PathRole,
        ApiRole,
        ApiEnumRole,
        SdkNameRole,
        SdkVersionRole,
        isSamplesPackBasedRole,
        ThumbnailRole,
        HasIdeRole,
        UnsupportedSdkRole,
        UpgradeAvailableRole,
        ValidRole,
        CanRun,
        CrossOsRole,
        CrossOsNeedsUpgradeRole,
        ForeignOsRole,
        TaskNameRole,
        TaskProgressRole,
        TaskTotalRole,
        TaskCancellableRole,
        TaskCancelledRole,
        // The project's SDK is not installed (uninstalled since, or never here).
        SdkMissingRole,
    };
    Q_ENUM(Roles)

    explicit ProjectModel(QObject* parent = nullptr);
    // Tests hand in the refresh timer.
    explicit ProjectModel(std::unique_ptr<QtExtras::TimerInterface> timer,
                          QObject* parent = nullptr);
    ~ProjectModel() override;

    QHash<int, QByteArray> roleNames() const override;

    int size() const;
    bool empty() const;
    Q_INVOKABLE QModelIndex getIndex(const QString& id) const;

    void addProject(const QString& id, const Pr::Project& project, const QString& folder,
                    bool valid);
    void addTask(const Pr::Config& config, const QString& sdkName, const QString& sdkVersion,
                 bool cancellable, Pr::TaskType type);
    void replaceProjectWithTask(const QString& id, bool cancellable, Pr::TaskType type);
    void replaceTaskWithTask(const QString& id, bool cancellable, Pr::TaskType type);
    void replaceTaskWithProject(const QString& id, const Pr::Project& project,
                                const QString& folder);
    // Takes the item; deletes it when there is no row of the id.
    void replace_item(const QString& id, BaseItem* item);
    void taskProgressChanged(const QString& id, quint32 current, quint32 total);
    void cancelTask(const QString& id);
    void erase(const QString& id);
    bool isTask(const QString& id) const;
    void updateProject(const QString& id, const Pr::Project& project, bool valid);
    void updateProjectIntegrity(const QString& id, bool valid);
    void setSdks(const QVector<Pr::Sdk>& sdks);
    bool isSdkMissing(const QString& sdk_id) const;
    bool isUpgradeAvailable(Pr::Edition edition, Pr::SdkType type, const QString& version) const;
    void refreshThumbnails();
    // Also announces the new size.
    void clear();

    // The title of a task card.
    static QString taskTitle(Pr::TaskType type);

signals:
    void sizeChanged();

private:
    int rowOf(const QString& id) const;
    ProjectItem* makeProjectItem(const QString& id, const Pr::Project& project,
                                 const QString& folder, bool valid) const;
    void emitRowChanged(int row, const QVector<int>& roles = {});

    std::unique_ptr<QtExtras::TimerInterface> timer_;
    QVector<Pr::Sdk> sdks_;
    // Set by the first setSdks(): until then no project is told its SDK is missing.
    bool sdksKnown_ = false;
};

} // namespace App::Private

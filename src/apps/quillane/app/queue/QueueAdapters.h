#pragma once

#include "ITaskAdapter.h"

#include "package/task.h"
#include "project/projecttaskmanager.h"

#include <QPointer>
#include <QString>
#include <QVector>

#include <map>

namespace Pk {
class PackageService;
}

namespace App {

// One package task of a package service as a queue entry. The service owns the task and deletes
// it on the next event-loop pass after letting it go, as the queue adapter does with the entry:
// the entry keeps what it shows and never reaches a task that is gone.
class PackageTaskAdapter : public ITaskAdapter
{
    Q_OBJECT

public:
    explicit PackageTaskAdapter(Pk::Task* task, QObject* parent = nullptr);
    ~PackageTaskAdapter() override;

    QString name() const override;
    Category category() const override;
    Actions actions() const override;
    void pause() override;
    void resume() override;
    // Asks for the cancel through cancelClicked: the service cancels by id.
    void stop() override;

    // The task shown; null once the service has deleted it.
    const Pk::Task* task() const { return task_.data(); }

    // What a task state shows as: Interrupted and Paused look alike.
    static int mappedState(Pk::Task::State state);
    // What the user may do with a task of this type in this state.
    static Actions actionsFor(Pk::Task::Type type, Pk::Task::State state);

signals:
    void cancelClicked();

private:
    void onTaskStateChanged();

    QPointer<Pk::Task> task_;
    QString name_;
    Pk::Task::Type type_;
    // The task's own state as last announced, for when the task is gone.
    Pk::Task::State taskState_;
};

// One project operation as a queue entry; only its progress changes.
class ProjectTaskAdapter : public ITaskAdapter
{
    Q_OBJECT

public:
    ProjectTaskAdapter(QString name, Pr::TaskType type, QObject* parent = nullptr);
    ~ProjectTaskAdapter() override;

    QString name() const override { return name_; }
    Category category() const override { return category_; }
    Actions actions() const override;
    // A project operation cannot be held.
    void pause() override { }
    void resume() override { }
    void stop() override;

signals:
    void cancelClicked();

private:
    // The queue adapter passes the manager's progress on.
    friend class ProjectTaskQueueAdapter;

    QString name_;
    Category category_;
};

// The entries of one package service: its downloads, extractions and removals. Waiting SDK
// upgrades are not shown.
class PkServiceAdapter : public IQueueAdapter
{
    Q_OBJECT

public:
    // The service is not owned and must outlive the adapter.
    explicit PkServiceAdapter(Pk::PackageService* service, QObject* parent = nullptr);
    // Deletes the entries still shown at once.
    ~PkServiceAdapter() override;

    // The entries shown, oldest first.
    const QVector<PackageTaskAdapter*>& entries() const { return tasks_; }

private slots:
    void onEnqueued(Pk::Task* task);
    void onDequeued(const Pk::Task* task);

private:
    Pk::PackageService* service_;
    QVector<PackageTaskAdapter*> tasks_;
};

// The running operations of the project task manager, one entry per project; backup copies are
// not shown.
class ProjectTaskQueueAdapter : public IQueueAdapter
{
    Q_OBJECT

public:
    // The manager is not owned and must outlive the adapter.
    explicit ProjectTaskQueueAdapter(Pr::ProjectTaskManager* manager, QObject* parent = nullptr);
    // Deletes the entries still shown at once.
    ~ProjectTaskQueueAdapter() override;

    // The entry of a project's running operation; null when none is shown.
    ProjectTaskAdapter* entry(const QString& project_id) const;
    int entryCount() const { return int(id2task_.size()); }

private slots:
    void onTaskStarted(QString project_id, Pr::ProjectTaskData data);
    void onTaskFinished(QString project_id, Pr::ProjectTaskData data);
    void onTaskProgressChanged(QString project_id, Pr::ProjectTaskData data, uint current,
                               uint total);

private:
    Pr::ProjectTaskManager* manager_;
    std::map<QString, ProjectTaskAdapter*> id2task_;
};

} // namespace App

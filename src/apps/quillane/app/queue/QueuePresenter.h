#pragma once

#include "ITaskAdapter.h"

#include <QAbstractItemModel>
#include <QObject>

#include <array>
#include <vector>

namespace App {

namespace Private {
class TaskModel;
}

// The task queue ("TaskQueue" in QML): every package task and project operation under way, filed
// by category into six lists. The queue adapters feed it; it owns them from addAdapter() on.
class QueuePresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* downloadTaskModel READ downloadTaskModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* installTaskModel READ installTaskModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* uninstallTaskModel READ uninstallTaskModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* createProjectTaskModel READ createProjectTaskModel CONSTANT)
    Q_PROPERTY(
        QAbstractItemModel* configureProjectTaskModel READ configureProjectTaskModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* removeProjectTaskModel READ removeProjectTaskModel CONSTANT)

public:
    explicit QueuePresenter(QObject* parent = nullptr);
    ~QueuePresenter() override;

    void addAdapter(IQueueAdapter* adapter);
    // Empties the lists, then deletes the adapters, so that no row outlives its entry.
    void clear();
    int adapterCount() const { return int(adapters_.size()); }

    QAbstractItemModel* downloadTaskModel() const;
    QAbstractItemModel* installTaskModel() const;
    QAbstractItemModel* uninstallTaskModel() const;
    QAbstractItemModel* createProjectTaskModel() const;
    QAbstractItemModel* configureProjectTaskModel() const;
    QAbstractItemModel* removeProjectTaskModel() const;

private slots:
    void onEnqueued(App::ITaskAdapter* task);
    void onDequeued(App::ITaskAdapter* task);

private:
    // The list of the entry's category; none for a category the queue does not know.
    Private::TaskModel* modelOf(const ITaskAdapter* task) const;

    // Indexed by ITaskAdapter::Category.
    std::array<Private::TaskModel*, 6> models_ {};
    std::vector<IQueueAdapter*> adapters_;
};

} // namespace App

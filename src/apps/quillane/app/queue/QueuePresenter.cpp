/*
 * Files each queue entry into the list of its category and takes it out again when its adapter
 * lets it go. Both signals of an adapter look the list up through modelOf(), so an entry must
 * report the same category when it comes and when it goes, or its row stays behind. The lists live
 * as long as the presenter, while clear() can drop the adapters and their entries earlier.
 */
#include "QueuePresenter.h"

#include "TaskModel.h"

#include "base/softassert.h"

#include <QQmlEngine>

namespace App {

QueuePresenter::QueuePresenter(QObject* parent)
    : QObject(parent)
{
    for (auto& model : models_)
        model = new Private::TaskModel(this);
}

// The lists go first, last one first, then the adapters with their entries.
QueuePresenter::~QueuePresenter()
{
    // The cleared pointers make modelOf() answer null if an adapter still signals a dequeued entry
    // while it is deleted below.
    for (auto it = models_.rbegin(); it != models_.rend(); ++it) {
        delete *it;
        *it = nullptr;
    }
    for (IQueueAdapter* adapter : adapters_)
        delete adapter;
}

void QueuePresenter::addAdapter(IQueueAdapter* adapter)
{
    SOFT_ASSERT(adapter, return );
    // Qt replays no earlier signal, so an entry announced before this call gets no row.
    connect(adapter, &IQueueAdapter::enqueued, this, &QueuePresenter::onEnqueued);
    connect(adapter, &IQueueAdapter::dequeued, this, &QueuePresenter::onDequeued);
    adapters_.push_back(adapter);
}

void QueuePresenter::clear()
{
    for (Private::TaskModel* model : models_)
        model->removeAll();
    // Swapped out first, so that adapters_ holds no dangling pointer during the deletes.
    std::vector<IQueueAdapter*> adapters;
    adapters.swap(adapters_);
    for (IQueueAdapter* adapter : adapters)
        delete adapter;
}

QAbstractItemModel* QueuePresenter::downloadTaskModel() const
{
    return models_[ITaskAdapter::Download];
}

QAbstractItemModel* QueuePresenter::installTaskModel() const
{
    return models_[ITaskAdapter::Install];
}

QAbstractItemModel* QueuePresenter::uninstallTaskModel() const
{
    return models_[ITaskAdapter::Uninstall];
}

QAbstractItemModel* QueuePresenter::createProjectTaskModel() const
{
    return models_[ITaskAdapter::CreateProject];
}

QAbstractItemModel* QueuePresenter::configureProjectTaskModel() const
{
    return models_[ITaskAdapter::ConfigureProject];
}

QAbstractItemModel* QueuePresenter::removeProjectTaskModel() const
{
    return models_[ITaskAdapter::RemoveProject];
}

void QueuePresenter::onEnqueued(ITaskAdapter* task)
{
    if (!task)
        return;
    // The views read the entry through the "item" role; the engine must never delete it.
    QQmlEngine::setObjectOwnership(task, QQmlEngine::CppOwnership);
    if (Private::TaskModel* model = modelOf(task))
        model->add(task);
}

void QueuePresenter::onDequeued(ITaskAdapter* task)
{
    if (!task)
        return;
    if (Private::TaskModel* model = modelOf(task))
        model->remove(task);
}

Private::TaskModel* QueuePresenter::modelOf(const ITaskAdapter* task) const
{
    const int category = task->category();
    // With six lists 0 to 5 are valid; -1 or 6 gives null, and the callers then skip the entry.
    if (category < 0 || category >= int(models_.size()))
        return nullptr;
    // Null while the presenter goes.
    return models_[size_t(category)];
}

} // namespace App

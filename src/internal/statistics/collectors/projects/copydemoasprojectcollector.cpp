/*
 * Queues the id of each copied demo and hands the queue over as a list of maps. The GUI thread
 * adds and a job thread drains, so both take the mutex. Merging appends to the stored list without
 * removing duplicates.
 */
#include "statistics/collectors/projects/copydemoasprojectcollector.h"

#include "statistics/collectors/projects/eventlists.h"

#include <QVariantList>
#include <QVariantMap>

namespace Statistics {

CopyDemoAsProjectCollector::CopyDemoAsProjectCollector(QObject* parent)
    : QObject(parent)
{
}

void CopyDemoAsProjectCollector::addEvent(const QString& demo_id)
{
    std::lock_guard<std::mutex> lock(mutex_);
    events_.append(demo_id);
}

QVariant CopyDemoAsProjectCollector::collect()
{
    std::lock_guard<std::mutex> lock(mutex_);
    QVariantList list;
    for (const QString& event : qAsConst(events_))
        list.append(QVariantMap { { QStringLiteral("name"), event } });
    // Cleared before the lock is released, so no event is handed over twice or lost between two
    // collections.
    events_.clear();
    return list;
}

QVariant CopyDemoAsProjectCollector::merge(const QVariant& old_data, const QVariant& new_data)
{
    return Private::concatenate(old_data, new_data);
}

QVariant CopyDemoAsProjectCollector::finalize(const QVariant& data)
{
    return data;
}

QString CopyDemoAsProjectCollector::name() const
{
    return QStringLiteral("copy_demo_as_project");
}

} // namespace Statistics

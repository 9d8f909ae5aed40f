/*
 * Records moves of projects from one SDK to another. The GUI thread queues an entry with both SDKs
 * and the application settings, and collect() drains the queue from a job thread under the same
 * mutex. Entries have no expiry here: merge() appends them to the stored list and finalize()
 * passes that list on whole.
 */
#include "statistics/collectors/projects/mirgratedprojectscollector.h"

#include "base/softassert.h"
#include "package/registry.h"
#include "statistics/collectors/projects/eventlists.h"

#include <QVariantList>
#include <QVariantMap>

namespace Statistics {

MirgratedProjectsCollector::MirgratedProjectsCollector(Pk::SdkRegistry* sdk_registry,
                                                       QObject* parent)
    : QObject(parent)
    , sdk_registry_(sdk_registry)
{
}

void MirgratedProjectsCollector::onMigrationStarted(const Pr::Config& config,
                                                    const QString& sdk_id_from)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Only the first recorded move of a project counts: going from A to B and then from B to C in
    // one session reports A to B.
    if (reported_ids_.contains(config.id))
        return;
    const QByteArray sdk_from_id = sdk_id_from.toLatin1();
    // Neither failure records the id: a later event counts once both SDKs are registered.
    STATISTICS_REGISTRY_ASSERT(sdk_registry_->contains(sdk_from_id),
                               "sdk_registry_.contains(sdk_from_id)", return );
    STATISTICS_REGISTRY_ASSERT(sdk_registry_->contains(config.sdkId),
                               "sdk_registry_.contains(config.sdk_id)", return );
    // Reached only when both SDKs are known, so the two lookups below find their packages.
    reported_ids_.insert(config.id);
    // The old SDK comes from the separate argument and the new one from the configuration, which
    // therefore has to hold the new SDK id already.
    entries_.append(Entry { config.id, sdk_registry_->find(sdk_from_id).package,
                            sdk_registry_->find(config.sdkId).package, config.appTemplates,
                            config.appApi, config.precision });
}

QVariant MirgratedProjectsCollector::collect()
{
    std::lock_guard<std::mutex> lock(mutex_);
    QVariantList list;
    for (const Entry& entry : qAsConst(entries_)) {
        list.append(QVariantMap {
            { QStringLiteral("id"), entry.projectId },
            { QStringLiteral("sdk_from"), Private::sdkObject(entry.from) },
            { QStringLiteral("sdk_to"), Private::sdkObject(entry.to) },
            { QStringLiteral("app"),
              QVariantMap { { QStringLiteral("template"), Pr::appTemplatesKey(entry.appTemplates) },
                            { QStringLiteral("apiide"), Pr::appApiKey(entry.api) },
                            { QStringLiteral("precision"), Pr::precisionKey(entry.precision) } } },
        });
    }
    // Only the queue is emptied; reported_ids_ keeps its ids, so a collection does not make a
    // project countable again.
    entries_.clear();
    return list;
}

QVariant MirgratedProjectsCollector::merge(const QVariant& old_data, const QVariant& new_data)
{
    return Private::concatenate(old_data, new_data);
}

QVariant MirgratedProjectsCollector::finalize(const QVariant& data)
{
    return data;
}

QString MirgratedProjectsCollector::name() const
{
    return QStringLiteral("migrated_projects");
}

} // namespace Statistics

/*
 * Records which projects were run and turns them into entries that live for one day.
 * onProjectRunned() queues an entry on the GUI thread, and collect() drains the queue on a job
 * thread, both under the same mutex. Each drained entry gets an expiry time, which stays in the
 * stored data through merge(). finalize() later drops what has expired and strips the time from
 * the rest, so it is never sent.
 */
#include "statistics/collectors/projects/activeprojectscollector.h"

#include "base/softassert.h"
#include "package/registry.h"
#include "project/sdkmeta.h"
#include "statistics/clock.h"
#include "statistics/collectors/projects/eventlists.h"

#include <QVariantList>
#include <QVariantMap>

namespace Statistics {

namespace {
constexpr qint64 secondsPerDay = 86400;
const QString expiresKey = QStringLiteral("expires_at");
} // namespace

ActiveProjectsCollector::ActiveProjectsCollector(Pk::SdkRegistry* sdk_registry, QObject* parent)
    : QObject(parent)
    , sdk_registry_(sdk_registry)
{
}

void ActiveProjectsCollector::onProjectRunned(const Pr::Project& project)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The id set outlives collect(), so a project run again after its entry was handed over is
    // still not queued twice.
    if (reported_ids_.contains(project.id))
        return;
    const QByteArray sdk_id = project.leadingSdk().id.toLatin1();
    // Not recorded, so that a later run counts once the SDK is registered.
    STATISTICS_REGISTRY_ASSERT(sdk_registry_->contains(sdk_id), "sdk_registry_.contains(sdk_id)",
                               return );
    reported_ids_.insert(project.id);
    const Pr::Settings& settings = project.settings;
    // The entry holds its own SDK and settings values, so what is reported is the state at the
    // first recorded run.
    entries_.append(Entry { project.id, sdk_registry_->find(sdk_id).package, settings.appTemplates,
                            settings.api(), settings.precision, settings.templateId,
                            settings.templateName, settings.templateVersion });
}

QVariant ActiveProjectsCollector::collect()
{
    std::lock_guard<std::mutex> lock(mutex_);
    QVariantList list;
    for (const Entry& entry : qAsConst(entries_)) {
        const qint64 expires = Clock::nowSecs() + secondsPerDay;
        QVariant appTemplate;
        // "template" has two shapes: a map with id, name and version where the SDK supports
        // templates, otherwise the key made from the application template list.
        if (Pr::SdkMeta::templatesSupported(entry.sdk.internalVersion)) {
            appTemplate = QVariantMap { { QStringLiteral("id"), entry.templateId },
                                        { QStringLiteral("name"), entry.templateName },
                                        { QStringLiteral("version"), entry.templateVersion } };
        } else {
            appTemplate = Pr::appTemplatesKey(entry.appTemplates);
        }
        QVariantMap map {
            { QStringLiteral("id"), entry.projectId },
            { QStringLiteral("sdk"), Private::sdkObject(entry.sdk) },
            { QStringLiteral("app"),
              QVariantMap { { QStringLiteral("apiide"), Pr::appApiKey(entry.api) },
                            { QStringLiteral("precision"), Pr::precisionKey(entry.precision) },
                            { QStringLiteral("template"), appTemplate } } },
        };
        map.insert(expiresKey, qlonglong(expires));
        list.append(map);
    }
    // Emptied under the lock that covered the loop, so a run recorded meanwhile waits for the next
    // collection.
    entries_.clear();
    return list;
}

QVariant ActiveProjectsCollector::merge(const QVariant& old_data, const QVariant& new_data)
{
    return Private::concatenate(old_data, new_data);
}

QVariant ActiveProjectsCollector::finalize(const QVariant& data)
{
    const qint64 now = Clock::nowSecs();
    QVariantList kept;
    const QVariantList list = data.toList();
    for (const QVariant& element : list) {
        QVariantMap map = element.toMap();
        bool ok = false;
        qint64 expires = map.value(expiresKey).toLongLong(&ok);
        // A missing or unreadable expiry becomes 0, which lies in the past, so the entry is
        // dropped. One collected at second 1000000 expires at 1086400: it is kept at 1086399 and
        // gone at 1086400.
        if (!ok)
            expires = 0;
        map.remove(expiresKey);
        // An entry that expires this very second is over.
        if (expires > now)
            kept.append(map);
    }
    return kept;
}

QString ActiveProjectsCollector::name() const
{
    return QStringLiteral("active_projects");
}

} // namespace Statistics

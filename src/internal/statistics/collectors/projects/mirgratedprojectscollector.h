#pragma once

#include "package/records.h"
#include "project/core/types.h"
#include "statistics/collectors/icollector.h"

#include <QObject>
#include <QSet>
#include <QVector>

#include <mutex>

namespace Pk {
class SdkRegistry;
}

namespace Statistics {

// The projects moved to an SDK of another version in this session, each once.
class MirgratedProjectsCollector : public QObject, public ICollector
{
public:
    struct Entry
    {
        QString projectId;
        Pk::Sdk from;
        Pk::Sdk to;
        QVector<Pr::AppTemplate> appTemplates;
        Pr::AppApi api = Pr::AppApi::DEFAULT_API;
        Pr::Precision precision = Pr::Precision::DEFAULT_PRECISION;
    };

    explicit MirgratedProjectsCollector(Pk::SdkRegistry* sdk_registry, QObject* parent = nullptr);

    // GUI thread, when a reconfiguration gives a project an SDK of another version.
    void onMigrationStarted(const Pr::Config& config, const QString& sdk_id_from);

    QVariant collect() override;
    QVariant merge(const QVariant& old_data, const QVariant& new_data) override;
    QVariant finalize(const QVariant& data) override;
    QString name() const override;

private:
    std::mutex mutex_;
    QSet<QString> reported_ids_;
    QVector<Entry> entries_;
    Pk::SdkRegistry* sdk_registry_;
};

} // namespace Statistics

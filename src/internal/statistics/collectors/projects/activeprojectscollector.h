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

// The projects run in this session, each once, with the SDK and settings they ran with. Stored
// entries carry "expires_at" (collection time plus a day) and are sent only until then.
class ActiveProjectsCollector : public QObject, public ICollector
{
    Q_OBJECT
    Q_INTERFACES(Statistics::ICollector)

public:
    struct Entry
    {
        QString projectId;
        Pk::Sdk sdk;
        QVector<Pr::AppTemplate> appTemplates;
        Pr::AppApi api = Pr::AppApi::DEFAULT_API;
        Pr::Precision precision = Pr::Precision::DEFAULT_PRECISION;
        QByteArray templateId;
        QString templateName;
        QString templateVersion;
    };

    explicit ActiveProjectsCollector(Pk::SdkRegistry* sdk_registry, QObject* parent = nullptr);

    // GUI thread, for every successful start of a project, its editor or an IDE.
    void onProjectRunned(const Pr::Project& project);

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

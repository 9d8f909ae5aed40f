#pragma once

#include "statistics/collectors/icollector.h"

#include <QStringList>
#include <QVector>

#include <tl/expected.hpp>

#include <functional>

namespace Statistics {

// [{"name", "memory_mb"}] per graphics adapter, or null when the adapter query failed.
class GPUCollector final : public ICollector
{
public:
    using Query = std::function<tl::expected<QStringList, int>(
        const char* query, const QVector<const char*>& properties, const char* separator)>;

    // No query: the system's (Utils::queryWmi).
    explicit GPUCollector(Query query = nullptr);

    QVariant collect() override;
    QVariant merge(const QVariant& old_data, const QVariant& new_data) override;
    QVariant finalize(const QVariant& data) override;
    QString name() const override;

private:
    Query query_;
};

} // namespace Statistics

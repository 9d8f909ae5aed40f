#pragma once

#include "statistics/collectors/icollector.h"

namespace Utils {
class ISystemInfo;
}

namespace Statistics {

// {"memory_mb": total physical memory in MiB}, 0 when it cannot be read.
class RAMCollector final : public ICollector
{
public:
    explicit RAMCollector(const Utils::ISystemInfo* info = nullptr);

    QVariant collect() override;
    QVariant merge(const QVariant& old_data, const QVariant& new_data) override;
    QVariant finalize(const QVariant& data) override;
    QString name() const override;

private:
    const Utils::ISystemInfo* info_;
};

} // namespace Statistics

#pragma once

#include "statistics/collectors/icollector.h"

namespace Utils {
class ISystemInfo;
}

namespace Statistics {

// [{"name": "<brand> <n>-Core Processor"}] with n the logical processors.
class CPUCollector final : public ICollector
{
public:
    // No system information: the running machine's.
    explicit CPUCollector(const Utils::ISystemInfo* info = nullptr);

    QVariant collect() override;
    QVariant merge(const QVariant& old_data, const QVariant& new_data) override;
    QVariant finalize(const QVariant& data) override;
    QString name() const override;

private:
    const Utils::ISystemInfo* info_;
};

} // namespace Statistics

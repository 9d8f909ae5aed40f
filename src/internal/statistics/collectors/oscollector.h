#pragma once

#include "statistics/collectors/icollector.h"

namespace Statistics {

// {"name": product type, "version": product version} of the running system.
class OSCollector final : public ICollector
{
public:
    QVariant collect() override;
    QVariant merge(const QVariant& old_data, const QVariant& new_data) override;
    QVariant finalize(const QVariant& data) override;
    QString name() const override;
};

} // namespace Statistics

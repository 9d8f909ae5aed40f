#pragma once

#include "statistics/collectors/icollector.h"

#include <memory>
#include <vector>

namespace Statistics {

using CollectorPtr = std::unique_ptr<ICollector>;

// An object with one key per child. The children are fixed at construction, so no lock is needed.
class CompoundCollector : public ICollector
{
public:
    QVariant collect() override;
    // Keys of old_data that no child owns are dropped; those of new_data are kept.
    QVariant merge(const QVariant& old_data, const QVariant& new_data) override;
    // Every child's key is set, also when data had none.
    QVariant finalize(const QVariant& data) override;

protected:
    CompoundCollector() = default;
    explicit CompoundCollector(std::vector<CollectorPtr> children);
    void addChild(CollectorPtr child);

private:
    std::vector<CollectorPtr> children_;
};

// The document: hardware, software and project events, plus "version".
class RootCollector final : public CompoundCollector
{
public:
    explicit RootCollector(std::vector<CollectorPtr> children);
    QVariant collect() override;
    QString name() const override;
};

class HardwareCollector final : public CompoundCollector
{
public:
    HardwareCollector();
    QString name() const override;
};

class SoftwareCollector final : public CompoundCollector
{
public:
    SoftwareCollector();
    QString name() const override;
};

} // namespace Statistics

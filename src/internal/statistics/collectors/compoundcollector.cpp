/*
 * Builds a tree of collectors in which each compound gathers its children's values into a map
 * keyed by child name. Collecting, merging and finalizing all walk the children and hand each one
 * its own part, so names must be unique among siblings: a later child would overwrite an earlier
 * one's value.
 */
#include "statistics/collectors/compoundcollector.h"

#include "base/softassert.h"
#include "statistics/collectors/hardware/cpucollector.h"
#include "statistics/collectors/hardware/displaycollector.h"
#include "statistics/collectors/hardware/gpucollector.h"
#include "statistics/collectors/hardware/ramcollector.h"
#include "statistics/collectors/oscollector.h"

#include <QVariantMap>

#include <utility>

namespace Statistics {

CompoundCollector::CompoundCollector(std::vector<CollectorPtr> children)
    : children_(std::move(children))
{
}

void CompoundCollector::addChild(CollectorPtr child)
{
    children_.push_back(std::move(child));
}

QVariant CompoundCollector::collect()
{
    QVariantMap map;
    for (const CollectorPtr& child : children_)
        map.insert(child->name(), child->collect());
    return map;
}

QVariant CompoundCollector::merge(const QVariant& old_data, const QVariant& new_data)
{
    SOFT_ASSERT((old_data.type() == QVariant::Map || !old_data.isValid())
                    && new_data.type() == QVariant::Map,
                return new_data);
    const QVariantMap old = old_data.toMap();
    QVariantMap result = new_data.toMap();
    // With one child "a", old {a: 1, x: 2} and new {a: 3, version: 1} give a merged from 1 and 3,
    // version 1 and no x. If only the old data has a child's key, that child gets an invalid new
    // value.
    for (const CollectorPtr& child : children_) {
        const QString key = child->name();
        const QVariant o = old.value(key);
        const QVariant n = result.value(key);
        result.insert(key, o.isValid() ? child->merge(o, n) : n);
    }
    return result;
}

QVariant CompoundCollector::finalize(const QVariant& data)
{
    // A nested compound that has no data gets an invalid value from its parent's finalize and
    // hands it back unchanged.
    if (!data.isValid())
        return data;
    SOFT_ASSERT(data.type() == QVariant::Map, return data);
    QVariantMap map = data.toMap();
    for (const CollectorPtr& child : children_) {
        const QString key = child->name();
        map.insert(key, child->finalize(map.value(key)));
    }
    return map;
}

RootCollector::RootCollector(std::vector<CollectorPtr> children)
    : CompoundCollector(std::move(children))
{
}

QVariant RootCollector::collect()
{
    QVariantMap map = CompoundCollector::collect().toMap();
    map.insert(QStringLiteral("version"), int(1));
    return map;
}

QString RootCollector::name() const
{
    return {};
}

HardwareCollector::HardwareCollector()
{
    // Added one by one because a braced list would have to copy the unique pointers.
    addChild(std::make_unique<CPUCollector>());
    addChild(std::make_unique<DisplayCollector>());
    addChild(std::make_unique<GPUCollector>());
    addChild(std::make_unique<RAMCollector>());
}

QString HardwareCollector::name() const
{
    return QStringLiteral("hardware");
}

SoftwareCollector::SoftwareCollector()
{
    addChild(std::make_unique<OSCollector>());
}

QString SoftwareCollector::name() const
{
    return QStringLiteral("software");
}

} // namespace Statistics

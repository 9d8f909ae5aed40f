#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace Statistics {

// One node of the statistics tree. collect, merge and finalize are called from job threads.
class ICollector
{
public:
    virtual ~ICollector() = default;
    // A fresh value; an event collector hands over what it gathered and forgets it.
    virtual QVariant collect() = 0;
    // What to store when a stored value and a fresh one meet.
    virtual QVariant merge(const QVariant& old_data, const QVariant& new_data) = 0;
    // What to send of a stored value.
    virtual QVariant finalize(const QVariant& data) = 0;
    // The key of this node in its parent's object.
    virtual QString name() const = 0;
};

} // namespace Statistics

Q_DECLARE_INTERFACE(Statistics::ICollector, "ICollector")

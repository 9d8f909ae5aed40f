#pragma once

#include <QByteArray>
#include <QVariant>

namespace Statistics {

// Used as a value: no virtual destructor.
class ISerializer
{
public:
    virtual QByteArray serialize(const QVariant& data) const = 0;
    virtual QVariant deserialize(const QByteArray& data) const = 0;

protected:
    ~ISerializer() = default;
};

} // namespace Statistics

#pragma once

#include "statistics/iserializer.h"

namespace Statistics {

// Statistics trees as indented JSON (object keys sorted); no state.
class JsonSerializer final : public ISerializer
{
public:
    // Maps, lists and string lists; anything else gives empty bytes.
    QByteArray serialize(const QVariant& data) const override;
    // An object or an array; anything else (empty, not JSON, a bare value) is an invalid value.
    QVariant deserialize(const QByteArray& data) const override;
};

} // namespace Statistics

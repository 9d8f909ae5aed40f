#pragma once

// The record and enum values of the project dialogs' models, read from and written to QVariant.

#include <QVariant>

#include <optional>

namespace App::Private {

// A record property: null clears it, anything that does not convert gives the default record.
template<typename T> void storeRecord(std::optional<T>& slot, const QVariant& value)
{
    if (value.isNull()) {
        slot.reset();
        return;
    }
    if (value.userType() == qMetaTypeId<T>()) {
        slot = value.value<T>();
        return;
    }
    QVariant converted = value;
    slot = converted.convert(qMetaTypeId<T>()) ? converted.value<T>() : T();
}

template<typename T> QVariant recordValue(const std::optional<T>& slot)
{
    return slot ? QVariant::fromValue(*slot) : QVariant();
}

// An enum role value; nothing when the row has none.
template<typename T> std::optional<T> enumValue(const QVariant& value)
{
    if (!value.isValid())
        return std::nullopt;
    if (value.userType() == qMetaTypeId<T>())
        return value.value<T>();
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return T(number);
}

} // namespace App::Private

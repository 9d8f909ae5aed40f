#pragma once

#include <QtGlobal>

#include <optional>

namespace Statistics::Clock {

// Seconds since 1970-01-01 UTC: the system's time, or the time a test set.
qint64 nowSecs();
// Fixes the time; std::nullopt returns to the system's time.
void setNowSecs(std::optional<qint64> secs);

} // namespace Statistics::Clock

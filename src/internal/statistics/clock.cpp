/*
 * Gives the time in seconds, from the system clock unless a fixed value is set. The flag decides
 * which, so zero is a valid fixed time.
 */
#include "statistics/clock.h"

#include <QDateTime>

#include <atomic>

namespace Statistics::Clock {

namespace {
std::atomic<bool> fixed { false };
std::atomic<qint64> fixedSecs { 0 };
} // namespace

qint64 nowSecs()
{
    if (fixed.load())
        return fixedSecs.load();
    return QDateTime::currentSecsSinceEpoch();
}

void setNowSecs(std::optional<qint64> secs)
{
    fixedSecs.store(secs.value_or(0));
    fixed.store(secs.has_value());
}

} // namespace Statistics::Clock

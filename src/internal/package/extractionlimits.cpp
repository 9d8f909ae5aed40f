/*
 * Keeps the current limits behind a mutex, so that threads set and copy them whole, and reads
 * limits from the settings. readExtractionLimits() only returns its result; setExtractionLimits()
 * puts it in force.
 */
#include "package/extractionlimits.h"

#include "config/iconfigfile.h"

#include <QMutex>

namespace Pk {

namespace {

QMutex limitsMutex;
ExtractionLimits currentLimits;

} // namespace

void setExtractionLimits(const ExtractionLimits& limits)
{
    const QMutexLocker lock(&limitsMutex);
    currentLimits = limits;
}

ExtractionLimits extractionLimits()
{
    const QMutexLocker lock(&limitsMutex);
    return currentLimits;
}

ExtractionLimits readExtractionLimits(const Cf::IConfigFile& config)
{
    ExtractionLimits limits;
    const qint64 mib = config.value(QStringLiteral("extraction/memoryLimitMiB")).toLongLong();
    // The shift turns MiB into bytes: 512 gives 536870912.
    if (mib > 0)
        limits.memoryBytes = mib << 20;
    const int seconds = config.value(QStringLiteral("extraction/stallTimeoutSeconds")).toInt();
    if (seconds > 0)
        limits.stallTimeoutMs = seconds * 1000;
    return limits;
}

} // namespace Pk

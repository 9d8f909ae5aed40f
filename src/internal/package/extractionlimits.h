#pragma once

#include <QtGlobal>

namespace Cf {
class IConfigFile;
}

namespace Pk {

// Limits on the program that unpacks package archives: an archive that makes libarchive eat
// memory or spin costs one failed task.
struct ExtractionLimits
{
    // Address space of the extraction program, in bytes.
    qint64 memoryBytes = qint64(2048) << 20;
    // How long the compressed position may stand still before the program is killed.
    int stallTimeoutMs = 60000;
    // How long a pause or cancel lets the entry in progress finish before the program is killed.
    int stopGraceMs = 250;
};

// The limits of the extraction jobs started from now on; set once at start.
void setExtractionLimits(const ExtractionLimits& limits);
ExtractionLimits extractionLimits();

// The limits from the settings file: "extraction/memoryLimitMiB" and
// "extraction/stallTimeoutSeconds", the defaults where missing or not positive.
ExtractionLimits readExtractionLimits(const Cf::IConfigFile& config);

} // namespace Pk

/*
 * Answers from the Windows API and CPUID; the root is stored but plays no part in the results.
 */
#include "utils/platform/systeminfo.h"

#include <windows.h>

#include <utility>

namespace Utils {

SystemInfo::SystemInfo(QString root)
    : root_(std::move(root))
{
}

quint32 SystemInfo::processorCount() const
{
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return quint32(info.dwNumberOfProcessors);
}

quint64 SystemInfo::totalMemory() const
{
    MEMORYSTATUSEX status;
    // GlobalMemoryStatusEx requires the structure's size to be filled in before the call.
    status.dwLength = sizeof(status);
    if (!GlobalMemoryStatusEx(&status))
        return 0;
    return quint64(status.ullTotalPhys);
}

QString SystemInfo::processorBrand() const
{
    QString brand;
    // On failure brand stays empty, which already means unknown, so the result needs no check.
    cpuidBrand(&brand);
    return brand;
}

QString cpuInfoModelName(const QString&)
{
    return {};
}

} // namespace Utils

#pragma once

#include <QString>

#include <tl/expected.hpp>

#include <memory>

namespace Updater {

struct RuntimeVersion
{
    quint32 major = 0;
    quint32 minor = 0;
};

struct RuntimeVersionError
{
    enum Step { OpenKey, ReadMajor, ReadMinor };
    Step step = OpenKey;
    long code = 0; // the system's error code of that step
};

// What the machine tells about the installed Visual C++ runtime and about a file's version.
class IRuntimeInfo
{
public:
    virtual ~IRuntimeInfo() = default;

    // Version of the installed x64 runtime, or the step that failed with its error code.
    virtual tl::expected<RuntimeVersion, RuntimeVersionError> installedVcRuntimeVersion() const = 0;
    // "<major>.<minor>" of the file's version information, empty when there is none.
    virtual QString fileVersion(const QString& path) const = 0;
};

// The implementation of the platform the updater is built for.
std::unique_ptr<IRuntimeInfo> createRuntimeInfo();

} // namespace Updater

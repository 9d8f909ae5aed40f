#include "core/runtimeinfo.h"

#include <cerrno>

namespace Updater {
namespace {

// There is no Visual C++ runtime here and files carry no version information, so the runtime
// always reads as missing and the installer as unversioned.
class LinuxRuntimeInfo final : public IRuntimeInfo
{
public:
    tl::expected<RuntimeVersion, RuntimeVersionError> installedVcRuntimeVersion() const override
    {
        return tl::make_unexpected(RuntimeVersionError { RuntimeVersionError::OpenKey, ENOENT });
    }

    QString fileVersion(const QString&) const override { return {}; }
};

} // namespace

std::unique_ptr<IRuntimeInfo> createRuntimeInfo()
{
    return std::make_unique<LinuxRuntimeInfo>();
}

} // namespace Updater

#pragma once

#include "base/ostype.h"

#include <QString>

namespace Updater {

class IRuntimeInfo;

// "<update>\redist\VC_redist.x64.exe" on Windows (appended as it stands), "/" separators elsewhere.
QString vcRuntimeInstallerPath(const QString& updateDir, Utils::OsType os = Utils::Host::osType());

// Installs the Visual C++ runtime shipped in an update when the machine's one is older or cannot
// be read. Never fails the update: every outcome is only logged.
class VcRuntime
{
public:
    // An installer still running after timeoutMs is stopped; the update goes on without it.
    static constexpr int defaultTimeoutMs = 10 * 60 * 1000;

    explicit VcRuntime(const IRuntimeInfo* info, int timeoutMs = defaultTimeoutMs,
                       Utils::OsType os = Utils::Host::osType());

    // Whether an update runs this step at all: on Windows only, the one system with the Visual
    // C++ runtime.
    static bool appliesTo(Utils::OsType os);

    void ensureVcRuntime(const QString& updateDir) const;
    bool isVcRuntimeUpdateRequired(const QString& installerVersion) const;
    void installVcRuntime(const QString& installerPath) const;

private:
    const IRuntimeInfo* info_;
    int timeoutMs_;
    Utils::OsType os_;
};

} // namespace Updater

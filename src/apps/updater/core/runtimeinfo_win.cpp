/*
 * Answers version questions through the Windows API: the runtime's version comes from two registry
 * values, a file's from its version resource. A registry failure is returned as the step that
 * failed plus the system's code, while a file without readable version information gives an empty
 * string.
 */
#include "core/runtimeinfo.h"

#include <QDir>

#include <qt_windows.h>

#include <vector>

namespace Updater {
namespace {

const wchar_t runtimeKey[] = L"SOFTWARE\\Microsoft\\VisualStudio\\14.0\\VC\\Runtimes\\x64";

class WinRuntimeInfo final : public IRuntimeInfo
{
public:
    tl::expected<RuntimeVersion, RuntimeVersionError> installedVcRuntimeVersion() const override
    {
        HKEY key = nullptr;
        const LONG opened = ::RegOpenKeyExW(HKEY_LOCAL_MACHINE, runtimeKey, 0, KEY_READ, &key);
        if (opened != ERROR_SUCCESS)
            return tl::make_unexpected(
                RuntimeVersionError { RuntimeVersionError::OpenKey, opened });

        // The value's type is not checked: both are read into a 4-byte number.
        const auto read = [key](const wchar_t* name, quint32& value) {
            // Starts at zero, so a failed read of a missing value leaves 0. The size goes in as
            // the buffer's capacity; a longer value makes the call fail instead of overrunning the
            // number.
            DWORD data = 0;
            DWORD size = sizeof(data);
            const LONG code = ::RegQueryValueExW(key, name, nullptr, nullptr,
                                                 reinterpret_cast<LPBYTE>(&data), &size);
            value = data;
            return code;
        };
        RuntimeVersion version;
        tl::expected<RuntimeVersion, RuntimeVersionError> result = version;
        // Minor is read only after Major succeeded, so the error names the first step that failed.
        // The branches assign the result rather than return, so that the opened key is closed on
        // every path.
        if (const LONG code = read(L"Major", version.major); code != ERROR_SUCCESS)
            result
                = tl::make_unexpected(RuntimeVersionError { RuntimeVersionError::ReadMajor, code });
        else if (const LONG minorCode = read(L"Minor", version.minor); minorCode != ERROR_SUCCESS)
            result = tl::make_unexpected(
                RuntimeVersionError { RuntimeVersionError::ReadMinor, minorCode });
        else
            result = version;
        ::RegCloseKey(key);
        return result;
    }

    QString fileVersion(const QString& path) const override
    {
        const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
        const DWORD size = ::GetFileVersionInfoSizeW(native.c_str(), nullptr);
        if (size == 0)
            return {};
        std::vector<char> buffer(size, 0);
        if (!::GetFileVersionInfoW(native.c_str(), 0, size, buffer.data()))
            return {};
        // This will point into the buffer, not to a copy, so the buffer must live until the
        // numbers are read.
        VS_FIXEDFILEINFO* info = nullptr;
        UINT length = 0;
        if (!::VerQueryValueW(buffer.data(), L"\\", reinterpret_cast<LPVOID*>(&info), &length)
            || !info)
            return {};
        // The upper 16 bits hold the major number and the lower 16 the minor: 0x000E001D gives
        // "14.29".
        return QStringLiteral("%1.%2")
            .arg(HIWORD(info->dwFileVersionMS))
            .arg(LOWORD(info->dwFileVersionMS));
    }
};

} // namespace

std::unique_ptr<IRuntimeInfo> createRuntimeInfo()
{
    return std::make_unique<WinRuntimeInfo>();
}

} // namespace Updater

// Windows side of the platform utilities: the URL scheme lives in the current user's
// Software\Classes, module versions come from the modules' version resources.

#include "utils/utils.h"

#include <QDir>

#include <string>
#include <vector>

#include <windows.h>

namespace Utils {

namespace {

struct RegistryValue
{
    const wchar_t* name; // nullptr: the key's default value
    QString data;
};

// Opens (or creates) a key under HKEY_CURRENT_USER, writes its values and closes it; false at the
// first step that fails.
bool writeKey(const QString& subKey, const std::vector<RegistryValue>& values)
{
    const std::wstring name = subKey.toStdWString();
    const REGSAM access = KEY_WRITE | KEY_QUERY_VALUE;
    HKEY key = nullptr;
    // An existing key is opened as it is and keeps its other values; creation is tried only when
    // opening fails. Either call leaves the handle in key.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, name.c_str(), 0, access, &key) != ERROR_SUCCESS
        && RegCreateKeyExW(HKEY_CURRENT_USER, name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                           access, nullptr, &key, nullptr)
            != ERROR_SUCCESS)
        return false;

    bool ok = true;
    for (const RegistryValue& value : values) {
        const std::wstring data = value.data.toStdWString();
        // The registry counts bytes, not characters: with two-byte wchar_t "ab" takes (2 + 1) * 2
        // = 6, and an empty string still stores its null.
        const DWORD bytes = DWORD((data.size() + 1) * sizeof(wchar_t)); // with the final null
        if (RegSetValueExW(key, value.name, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                           bytes)
            != ERROR_SUCCESS) {
            ok = false;
            break;
        }
    }
    // RegCloseKey stands before ok so that the key is closed even after a failed write; the other
    // way round && would skip it.
    return RegCloseKey(key) == ERROR_SUCCESS && ok;
}

} // namespace

bool registerUrlScheme(const QString& programPath, const QString& dataHome,
                       const QString& configHome)
{
    Q_UNUSED(dataHome)
    Q_UNUSED(configHome)
    if (programPath.isEmpty())
        return false;

    const QString path = QDir::toNativeSeparators(programPath);
    const QString scheme = QStringLiteral("ruradidoza");
    const QString root = QStringLiteral("Software\\Classes\\") + scheme;
    const QString quote = QStringLiteral("\"");
    // The "URL Protocol" value, though empty, is what marks the key as a URL scheme for Windows.
    // The && chain goes from parent to child keys and ends at the first failure. In the command
    // the path is quoted so that spaces don't split it, and Windows puts the link in place of %1,
    // after "--" so it isn't read as an option.
    return writeKey(
               root,
               { { L"URL Protocol", QString() }, { nullptr, QStringLiteral("URL:") + scheme } })
        && writeKey(root + QStringLiteral("\\DefaultIcon"),
                    { { nullptr, quote + path + QStringLiteral(",1") + quote } })
        && writeKey(root + QStringLiteral("\\shell"), {})
        && writeKey(root + QStringLiteral("\\shell\\open"), {})
        && writeKey(root + QStringLiteral("\\shell\\open\\command"),
                    { { nullptr, quote + path + quote + QStringLiteral(" -- \"%1\"") } });
}

QString moduleFileVersion(const wchar_t* moduleName)
{
    // Finds only modules already loaded and adds no reference, so there is nothing to release. A
    // null name stands for the program's own executable.
    const HMODULE module = GetModuleHandleW(moduleName);
    if (!module)
        return {};

    std::vector<wchar_t> path(MAX_PATH);
    DWORD length = 0;
    for (;;) {
        length = GetModuleFileNameW(module, path.data(), DWORD(path.size()));
        // A path that doesn't fit is cut and the returned length equals the buffer size, so only a
        // smaller length proves it complete. The buffer grows by MAX_PATH, 260, 520 and so on, and
        // growth ends once it holds 32767 characters or more.
        if (length < path.size() || path.size() >= 32767)
            break;
        path.resize(path.size() + MAX_PATH);
    }
    if (length == 0)
        return {};

    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.data(), &handle);
    // Size 0 covers a file without a version resource, which gives an empty string like every
    // other failure here.
    if (size == 0)
        return {};
    std::vector<BYTE> block(size, 0);
    if (!GetFileVersionInfoW(path.data(), 0, size, block.data()))
        return {};

    // info will point into block, not to memory of its own, so block must live until the numbers
    // are read.
    VS_FIXEDFILEINFO* info = nullptr;
    UINT infoSize = 0;
    if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&info), &infoSize) || !info
        || infoSize == 0)
        return {};
    // Each half of dwFileVersionMS is one number: 0x000E001D gives 14 and 29, so "14.29".
    return QStringLiteral("%1.%2")
        .arg(HIWORD(info->dwFileVersionMS))
        .arg(LOWORD(info->dwFileVersionMS));
}

bool isDiskFullError()
{
    // Other Windows calls may overwrite the thread's last error, so nothing should run before this
    // read.
    return isDiskFullError(int(GetLastError()));
}

bool isDiskFullError(int systemError)
{
    return systemError == ERROR_DISK_FULL || systemError == ERROR_HANDLE_DISK_FULL;
}

} // namespace Utils

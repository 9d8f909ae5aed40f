#include "project/fileassociations.h"

#include <string>

#include <windows.h>

#include <shlwapi.h>

namespace Pr {

// The executable the shell starts for the extension. ASSOCF_INIT_DEFAULTTOSTAR falls back to the
// handler registered for every file ("*") when the extension has none of its own. A failed query
// (no handler, or a path longer than MAX_PATH) is no association.
std::optional<QString> SystemFileAssociations::associatedProgram(const QString& extension) const
{
    QString suffix = extension;
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    if (suffix.isEmpty())
        return std::nullopt;
    const std::wstring query = QString(QLatin1Char('.') + suffix).toStdWString();

    wchar_t program[MAX_PATH];
    DWORD size = MAX_PATH;
    const HRESULT result = AssocQueryStringW(ASSOCF_INIT_DEFAULTTOSTAR, ASSOCSTR_EXECUTABLE,
                                             query.c_str(), nullptr, program, &size);
    if (result != S_OK)
        return std::nullopt;
    const QString path = QString::fromWCharArray(program);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace Pr

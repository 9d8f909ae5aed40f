#include "platform.h"

#include <QFile>

#include <clocale>

#include <windows.h>

#include <lmcons.h>

namespace App::Private {

void setUtf8Locale()
{
    std::setlocale(LC_CTYPE, ".utf8");
}

QString systemUserName()
{
    wchar_t name[UNLEN + 1];
    DWORD size = UNLEN + 1;
    if (GetUserNameW(name, &size) && size > 0)
        return QString::fromWCharArray(name, int(size) - 1);
    return qEnvironmentVariable("USERNAME");
}

bool isProcessAlive(qint64 processId)
{
    if (processId <= 0)
        return false;
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(processId));
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    const bool alive = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return alive;
}

bool openPrivateFile(QFile& file)
{
    // The per-user configuration folder already is private to its user.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

struct TerminationRequests::Impl
{
};

// The window's close and the session's end reach a GUI program as window messages.
TerminationRequests::TerminationRequests(QObject* parent)
    : QObject(parent)
    , impl_(new Impl)
{
}

TerminationRequests::~TerminationRequests()
{
    delete impl_;
}

} // namespace App::Private

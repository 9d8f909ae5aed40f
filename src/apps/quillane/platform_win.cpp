/*
 * Answers the shell's system questions through Win32 calls and keeps the shared record in a
 * QSharedMemory segment. openSharedRecord makes a MemoryRecord, whose open() creates and fills the
 * segment or attaches to one that already exists; callers then reach the bytes through data(),
 * between lock() and unlock(). peerIsCurrentUser goes from pipe to process to token to SID and
 * compares the result with this process's own.
 */
#include "platform.h"

#include <QFile>
#include <QSharedMemory>

#include <cstring>

#include <clocale>

#include <windows.h>

#include <lmcons.h>

namespace App::Private {

void setUtf8Locale()
{
    // No language is named, so the user's default stays and just the code page becomes UTF-8;
    // number and date formats are untouched.
    std::setlocale(LC_CTYPE, ".utf8");
}

QString systemUserName()
{
    wchar_t name[UNLEN + 1];
    DWORD size = UNLEN + 1;
    // On success size counts the terminating null: "anna" gives 5, so 4 characters are taken.
    if (GetUserNameW(name, &size) && size > 0)
        return QString::fromWCharArray(name, int(size) - 1);
    return qEnvironmentVariable("USERNAME");
}

bool isProcessAlive(qint64 processId)
{
    if (processId <= 0)
        return false;
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(processId));
    // A refused open still proves that the process exists; other errors count as dead.
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    // A process object outlives its process while somebody holds a handle, so opening it proves
    // nothing. It becomes signalled on exit; a zero wait that times out means still running.
    const bool alive = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return alive;
}

QString localChannelName(const QString& key, QString* /*error*/)
{
    // A named pipe; the server restricts it to this user (UserAccessOption).
    return key;
}

bool peerIsCurrentUser(qintptr socketDescriptor, QString* error)
{
    ULONG processId = 0;
    if (!GetNamedPipeServerProcessId(HANDLE(socketDescriptor), &processId)) {
        *error = QStringLiteral("the peer's process is unknown (%1)").arg(GetLastError());
        return false;
    }
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process) {
        *error = QStringLiteral("the peer's process cannot be opened (%1)").arg(GetLastError());
        return false;
    }
    const auto userSid = [](HANDLE owner, QByteArray* sid) {
        HANDLE token = nullptr;
        if (!OpenProcessToken(owner, TOKEN_QUERY, &token))
            return false;
        DWORD size = 0;
        // This call is expected to fail: it just reports the bytes needed, as a SID's length
        // varies.
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        QByteArray buffer(int(size), Qt::Uninitialized);
        const bool ok = size > 0
            && GetTokenInformation(token, TokenUser, buffer.data(), size, &size)
            && IsValidSid(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid);
        if (ok) {
            // The SID pointer leads into buffer, which dies with the lambda, so the SID's own
            // bytes are copied out; they also compare directly.
            PSID user = reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid;
            *sid = QByteArray(static_cast<const char*>(user), int(GetLengthSid(user)));
        }
        CloseHandle(token);
        return ok;
    };
    QByteArray ours;
    QByteArray theirs;
    const bool known = userSid(GetCurrentProcess(), &ours) && userSid(process, &theirs);
    CloseHandle(process);
    if (!known) {
        *error = QStringLiteral("the peer's user is unknown");
        return false;
    }
    if (ours != theirs) {
        *error = QStringLiteral("the peer runs as another user");
        return false;
    }
    return true;
}

namespace {

// Named objects live in the session's own namespace, which other users' sessions do not see.
class MemoryRecord : public SharedRecord
{
public:
    explicit MemoryRecord(const QString& key)
        : memory_(key)
    {
    }
    bool open(const QByteArray& initial, QString* error)
    {
        if (memory_.create(initial.size(), QSharedMemory::ReadWrite)) {
            if (!memory_.lock())
                return fail(error);
            std::memcpy(memory_.data(), initial.constData(), size_t(initial.size()));
            memory_.unlock();
            return true;
        }
        // The size may be rounded up to whole pages, so a 100-byte record can report 4096; hence
        // at least, not equal.
        if (memory_.error() == QSharedMemory::AlreadyExists
            && memory_.attach(QSharedMemory::ReadWrite) && memory_.size() >= initial.size())
            return true;
        return fail(error);
    }
    void* data() override { return memory_.data(); }
    bool lock() override { return memory_.lock(); }
    bool unlock() override { return memory_.unlock(); }

private:
    bool fail(QString* error)
    {
        *error = QStringLiteral("%1 %2").arg(int(memory_.error())).arg(memory_.errorString());
        return false;
    }

    QSharedMemory memory_;
};

} // namespace

std::unique_ptr<SharedRecord> openSharedRecord(const QString& key, const QByteArray& initial,
                                               QString* error)
{
    auto record = std::make_unique<MemoryRecord>(key);
    if (!record->open(initial, error))
        return nullptr;
    return record;
}

bool openPrivateFile(QFile& file)
{
    // The per-user configuration folder already is private to its user.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

// Empty, as no handler is installed here and requested() is never emitted; new and delete still
// need a complete type.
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

/*
 * Runs a helper program with its standard input and output on two anonymous pipes and keeps it
 * inside a job object. start() builds pipes, job and suspended process in that order and lets the
 * program run only once it is in the job. After that read() polls the output pipe, write() sends
 * single bytes, and wait() collects the exit code and gives up the process handle. Private holds
 * the handles these calls share; a null handle means that part is not there, and the calls then
 * return at once.
 */
#include "package/private/childprocess.h"

#include <QDir>

#include <thread>
#include <vector>

#include <windows.h>

namespace Pk::Private {

struct ChildProcess::Private
{
    // Null until start() has fully succeeded, and again once wait() has collected the program or
    // left it to a thread.
    HANDLE process = nullptr;
    HANDLE job = nullptr; // the job object that caps the program's memory
    HANDLE output = nullptr; // our end of the program's standard output
    HANDLE input = nullptr; // our end of the program's standard input
    bool ended = false;
};

namespace {

// A backslash is special only in front of a quote, so runs are counted and written once the next
// character is known. For a\"b the run is 1, which gives 1 * 2 + 1 = 3 backslashes and the quote;
// in a\b the single backslash stays single.
QString quoted(const QString& argument)
{
    // The quoting rules of CommandLineToArgvW.
    QString result = QStringLiteral("\"");
    int backslashes = 0;
    for (const QChar c : argument) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        if (c == QLatin1Char('"'))
            result += QString(backslashes * 2 + 1, QLatin1Char('\\'));
        else
            result += QString(backslashes, QLatin1Char('\\'));
        backslashes = 0;
        result += c;
    }
    result += QString(backslashes * 2, QLatin1Char('\\'));
    result += QLatin1Char('"');
    return result;
}

QString lastError(const QString& what)
{
    return what + QStringLiteral(": error ") + QString::number(GetLastError());
}

// Takes the handle by reference and nulls it, so a second call on the same variable does nothing.
void closeHandle(HANDLE& handle)
{
    if (handle) {
        CloseHandle(handle);
        handle = nullptr;
    }
}

} // namespace

ChildProcess::ChildProcess()
    : d(std::make_unique<Private>())
{
}

ChildProcess::~ChildProcess()
{
    // Still set only when wait() has not collected the program. The wait after the kill is
    // bounded, so destruction does not hang on a process that will not end.
    if (d->process) {
        kill();
        wait(5000);
    }
    closeHandle(d->output);
    closeHandle(d->input);
    // Closing the job kills whatever is left in it.
    closeHandle(d->job);
}

QString ChildProcess::executableName(const QString& name)
{
    return name + QStringLiteral(".exe");
}

bool ChildProcess::start(const QString& program, const QStringList& arguments, qint64 memoryLimit,
                         QString* error)
{
    const auto failed = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };

    // CreatePipe applies these attributes to both ends of a pipe, so our own ends come out
    // inheritable too and have the flag taken off again below.
    SECURITY_ATTRIBUTES inheritable { sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE };
    HANDLE childOutput = nullptr;
    HANDLE childInput = nullptr;
    if (!CreatePipe(&d->output, &childOutput, &inheritable, 0))
        return failed(lastError(QStringLiteral("CreatePipe")));
    if (!CreatePipe(&childInput, &d->input, &inheritable, 0)) {
        closeHandle(childOutput);
        return failed(lastError(QStringLiteral("CreatePipe")));
    }
    SetHandleInformation(d->output, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(d->input, HANDLE_FLAG_INHERIT, 0);
    const auto closeChildEnds = [&] {
        closeHandle(childOutput);
        closeHandle(childInput);
    };

    // The program inherits its two pipe ends and nothing else of this process.
    HANDLE inherited[] = { childInput, childOutput };
    // The first call has no buffer and is expected to fail; it only reports the size needed. The
    // list keeps a pointer to the inherited array, so that array must live until
    // DeleteProcThreadAttributeList.
    SIZE_T attributeSize = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &attributeSize);
    std::vector<char> attributeBuffer(attributeSize);
    auto* attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributeBuffer.data());
    if (!InitializeProcThreadAttributeList(attributes, 1, 0, &attributeSize)
        || !UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited,
                                      sizeof inherited, nullptr, nullptr)) {
        closeChildEnds();
        return failed(lastError(QStringLiteral("UpdateProcThreadAttribute")));
    }

    d->job = CreateJobObjectW(nullptr, nullptr);
    if (!d->job) {
        DeleteProcThreadAttributeList(attributes);
        closeChildEnds();
        return failed(lastError(QStringLiteral("CreateJobObject")));
    }
    // Closing the last job handle ends the program, which ties its life to this object. Dying on
    // an unhandled exception avoids an error dialog that would keep a crashed program alive. A
    // memoryLimit of 0 or less sets no cap.
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits {};
    limits.BasicLimitInformation.LimitFlags
        = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
    if (memoryLimit > 0) {
        limits.BasicLimitInformation.LimitFlags |= JOB_OBJECT_LIMIT_PROCESS_MEMORY;
        limits.ProcessMemoryLimit = SIZE_T(memoryLimit);
    }
    SetInformationJobObject(d->job, JobObjectExtendedLimitInformation, &limits, sizeof limits);

    STARTUPINFOEXW startup {};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = childInput;
    startup.StartupInfo.hStdOutput = childOutput;
    startup.StartupInfo.hStdError = nullptr;
    startup.lpAttributeList = attributes;

    QString commandLine = quoted(QDir::toNativeSeparators(program));
    for (const QString& argument : arguments)
        commandLine += QLatin1Char(' ') + quoted(argument);
    // CreateProcessW may write into the command line, so it needs a buffer of its own that is not
    // const. The path is passed separately, so a blank in it cannot change which program is
    // started.
    std::wstring command = commandLine.toStdWString();
    const std::wstring path = QDir::toNativeSeparators(program).toStdWString();

    PROCESS_INFORMATION info {};
    // Suspended until it is in the job: not one allocation outside the cap.
    const BOOL created
        = CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, TRUE,
                         CREATE_SUSPENDED | CREATE_NO_WINDOW | EXTENDED_STARTUPINFO_PRESENT,
                         nullptr, nullptr, &startup.StartupInfo, &info);
    // Taken before the cleanup below can replace the thread's last error; unused when the process
    // was created.
    const QString createError = lastError(program);
    DeleteProcThreadAttributeList(attributes);
    // Our copies of the program's ends must go. With the write end still open here, the output
    // pipe would never break and read() could not report End.
    closeChildEnds();
    if (!created)
        return failed(createError);
    // The program is still suspended here, so none of its code has run when it is ended.
    if (!AssignProcessToJobObject(d->job, info.hProcess)) {
        TerminateProcess(info.hProcess, 1);
        WaitForSingleObject(info.hProcess, INFINITE);
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
        return failed(lastError(QStringLiteral("AssignProcessToJobObject")));
    }
    ResumeThread(info.hThread);
    CloseHandle(info.hThread);
    d->process = info.hProcess;
    return true;
}

// Appends to the buffer and never clears it. With a timeout of 0 it looks once; with 12 it looks
// at 0, 5, 10 and 15 before it returns Timeout. Sleep may take longer than asked, so the timeout
// is a lower bound.
ChildProcess::ReadResult ChildProcess::read(QByteArray& buffer, int timeoutMs)
{
    if (!d->output)
        return ReadResult::End;
    // Anonymous pipes cannot be waited on: look, then sleep a little, up to the timeout.
    for (int waited = 0;; waited += 5) {
        DWORD available = 0;
        if (!PeekNamedPipe(d->output, nullptr, 0, nullptr, &available, nullptr))
            return ReadResult::End; // broken pipe: the program has ended
        if (available > 0) {
            const int old = buffer.size();
            buffer.resize(old + int(available));
            DWORD n = 0;
            // Asks for no more than the peek found, so the read does not block.
            const BOOL ok = ReadFile(d->output, buffer.data() + old, available, &n, nullptr);
            buffer.resize(old + int(n));
            return ok && n > 0 ? ReadResult::Data : ReadResult::End;
        }
        if (waited >= timeoutMs)
            return ReadResult::Timeout;
        Sleep(5);
    }
}

bool ChildProcess::write(char byte)
{
    DWORD n = 0;
    return d->input && WriteFile(d->input, &byte, 1, &n, nullptr) && n == 1;
}

// Only asks for the end, with exit code 1; the handle stays open so that wait() can still collect
// the program.
void ChildProcess::kill()
{
    if (d->process)
        TerminateProcess(d->process, 1);
}

ChildProcess::Exit ChildProcess::wait(int timeoutMs)
{
    Exit exit;
    if (!d->process)
        return exit;
    // A timeout of -1 becomes INFINITE in the cast. After a normal timeout the program is killed
    // and gets one more second.
    if (WaitForSingleObject(d->process, DWORD(timeoutMs)) == WAIT_TIMEOUT) {
        TerminateProcess(d->process, 1);
        if (WaitForSingleObject(d->process, 1000) == WAIT_TIMEOUT) {
            // The handle is closed once it is over; Windows keeps no zombies.
            std::thread([process = d->process] {
                WaitForSingleObject(process, INFINITE);
                CloseHandle(process);
            }).detach();
            // The thread owns the handle now. Nulling it here keeps the destructor from waiting on
            // it or closing it a second time.
            d->process = nullptr;
            return exit;
        }
    }
    DWORD code = 0;
    GetExitCodeProcess(d->process, &code);
    closeHandle(d->process);
    exit.collected = true;
    // Abnormal ends show as NTSTATUS codes (0xC0000005 and the like) or abort()'s 3.
    exit.crashed = (code & 0xC0000000u) == 0xC0000000u || code == 3;
    // NTSTATUS codes turn negative in an int: 0xC0000005 becomes -1073741819. A program ended by
    // kill() has code 1 and does not count as crashed.
    exit.code = int(code);
    return exit;
}

} // namespace Pk::Private

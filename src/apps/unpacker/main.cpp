// QuillaneUnpack <archive> <folder> <entries to skip>
//
// Unpacks one package archive for the launcher's extraction job, which started it. Messages go
// out on standard output, commands come in on standard input (see unpack/protocol.h). The job
// limits its memory and kills it when it stops moving.

#include "unpack/extractor.h"
#include "unpack/protocol.h"

#include <QString>
#include <QStringList>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>

#ifdef Q_OS_WIN
// windows.h first: shellapi.h needs its types.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#else
#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <unistd.h>
#endif

namespace {

using Unpack::Message;

constexpr int OutputFd = 1;
constexpr int InputFd = 0;

bool writeAll(const char* data, size_t size)
{
    while (size > 0) {
#ifdef Q_OS_WIN
        const int n = _write(OutputFd, data, unsigned(size));
#else
        const ssize_t n = ::write(OutputFd, data, size);
#endif
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

// Raw writes only: it runs where the heap may be broken.
void writeFrameRaw(Message message, qint64 value)
{
    char frame[1 + 4 + 8];
    frame[0] = char(message);
    const quint32 size = sizeof value;
    std::memcpy(frame + 1, &size, 4);
    std::memcpy(frame + 5, &value, 8);
    writeAll(frame, sizeof frame);
}

#ifndef Q_OS_WIN
// The peak address-space size from /proc/self/status, with async-signal-safe calls only.
qint64 peakAddressSpace()
{
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char text[4096];
    ssize_t total = 0;
    for (ssize_t n; total < ssize_t(sizeof text) - 1
         && (n = ::read(fd, text + total, sizeof text - 1 - size_t(total))) > 0;)
        total += n;
    ::close(fd);
    text[total] = '\0';
    const char* line = std::strstr(text, "VmPeak:");
    if (!line)
        return -1;
    qint64 kb = 0;
    for (line += 7; *line == ' ' || *line == '\t'; ++line) { }
    for (; *line >= '0' && *line <= '9'; ++line)
        kb = kb * 10 + (*line - '0');
    return kb * 1024;
}
#else
qint64 peakAddressSpace()
{
    return -1;
}
#endif

// The job cannot tell from a bare signal whether the memory cap was hit: tell it the peak, and
// whether an allocation has just failed (libarchive aborts right after one).
void onFatalSignal(int signal)
{
    if (errno == ENOMEM)
        writeFrameRaw(Message::OutOfMemory, 0);
    writeFrameRaw(Message::Crash, peakAddressSpace());
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Set once the final status is out; an exit() from inside a library (libarchive exits on some
// failed allocations) finds it unset.
bool statusSent = false;

void onUnexpectedExit()
{
    if (statusSent)
        return;
    if (errno == ENOMEM)
        writeFrameRaw(Message::OutOfMemory, 0);
    writeFrameRaw(Message::Crash, peakAddressSpace());
}

void onAllocationFailure()
{
    writeFrameRaw(Message::OutOfMemory, 0);
    std::abort();
}

class PipeReporter final : public Unpack::Reporter
{
public:
    void progress(qint64 consumed) override { send(Unpack::encode(Message::Progress, consumed)); }
    void position(qint64 consumed) override
    {
        // Only a sign of life: one every few milliseconds says as much as one per block read,
        // and a large file has tens of thousands of blocks.
        const auto now = std::chrono::steady_clock::now();
        if (now - lastPosition_ < std::chrono::milliseconds(5))
            return;
        lastPosition_ = now;
        send(Unpack::encode(Message::Position, consumed));
    }

    bool entryFinished(bool progressSent) override
    {
        // An entry during which progress went out waits for the job's word: the job may have
        // decided to stop while it handled that progress, and must find this entry the last.
        if (progressSent) {
            send(Unpack::encode(Message::EntryWait, 0));
            flush();
            return readCommand(true) != Unpack::CommandStop;
        }
        send(Unpack::encode(Message::Entry, 0));
        return readCommand(false) != Unpack::CommandStop;
    }

    void diskFull() override { send(Unpack::encode(Message::DiskFull, 0)); }
    void log(const QString& line) override { send(Unpack::encode(Message::Log, line)); }

    void finish(Unpack::Status status)
    {
        send(Unpack::encode(Message::Status, qint64(status)));
        flush();
    }

    ~PipeReporter()
    {
        {
            const std::lock_guard<std::mutex> lock(bufferMutex_);
            ending_ = true;
        }
        wake_.notify_one();
        flusher_.join();
    }

private:
    // Messages are gathered for a few milliseconds: one write per message would cost more than
    // the writing of small entries. A thread sends what waits, so that nothing is held back
    // while libarchive sits in one long call.
    void send(const QByteArray& frame)
    {
        bool full = false;
        {
            const std::lock_guard<std::mutex> lock(bufferMutex_);
            buffer_.append(frame);
            full = buffer_.size() >= 4096;
        }
        if (full)
            flush();
    }

    void flush()
    {
        std::unique_lock<std::mutex> lock(bufferMutex_);
        if (buffer_.isEmpty())
            return;
        QByteArray out;
        out.swap(buffer_);
        // Taken before the buffer is released: writes leave in the order they were made.
        const std::lock_guard<std::mutex> writing(writeMutex_);
        lock.unlock();
        if (!writeAll(out.constData(), size_t(out.size())))
            std::_Exit(3); // the job is gone
    }

    void flushEvery20Ms()
    {
        std::unique_lock<std::mutex> lock(bufferMutex_);
        while (!ending_) {
            wake_.wait_for(lock, std::chrono::milliseconds(20));
            lock.unlock();
            flush();
            lock.lock();
        }
    }

    // A waiting read blocks for the job's command; otherwise only a stop sent meanwhile is
    // picked up. The end of the input (the job is gone) counts as a stop.
    char readCommand(bool wait)
    {
        // A stop is looked for every few milliseconds rather than after every entry: a poll per
        // small entry costs more than writing the entry. To the job a stop seen a little later
        // is the same as one that crossed the pipe slowly; it counts the entries reported.
        if (!wait) {
            const auto now = std::chrono::steady_clock::now();
            if (now - lastCheck_ < std::chrono::milliseconds(2))
                return Unpack::CommandContinue;
            lastCheck_ = now;
        }
#ifndef Q_OS_WIN
        if (!wait) {
            pollfd input { InputFd, POLLIN, 0 };
            if (::poll(&input, 1, 0) <= 0)
                return Unpack::CommandContinue;
        }
        char command = 0;
        ssize_t n;
        while ((n = ::read(InputFd, &command, 1)) < 0 && errno == EINTR) { }
        return n == 1 ? command : Unpack::CommandStop;
#else
        if (!wait && !stdinHasData())
            return Unpack::CommandContinue;
        char command = 0;
        return _read(InputFd, &command, 1) == 1 ? command : Unpack::CommandStop;
#endif
    }

#ifdef Q_OS_WIN
    static bool stdinHasData();
#endif

    std::mutex bufferMutex_;
    std::mutex writeMutex_;
    std::condition_variable wake_;
    QByteArray buffer_;
    bool ending_ = false;
    std::chrono::steady_clock::time_point lastCheck_;
    std::chrono::steady_clock::time_point lastPosition_;
    std::thread flusher_ { [this] { flushEvery20Ms(); } };
};

#ifdef Q_OS_WIN
bool PipeReporter::stdinHasData()
{
    DWORD available = 0;
    return PeekNamedPipe(reinterpret_cast<HANDLE>(_get_osfhandle(InputFd)), nullptr, 0, nullptr,
                         &available, nullptr)
        && available > 0;
}
#endif

// The paths arrive in UTF-8 here; Windows hands them over in UTF-16.
QStringList programArguments(int argc, char** argv)
{
    QStringList arguments;
#ifdef Q_OS_WIN
    Q_UNUSED(argv)
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 0; i < count && i < argc; ++i)
        arguments.append(QString::fromWCharArray(wide[i]));
    LocalFree(wide);
#else
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromUtf8(argv[i]));
#endif
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
#ifdef Q_OS_WIN
    _setmode(OutputFd, _O_BINARY);
    _setmode(InputFd, _O_BINARY);
#endif
#ifndef Q_OS_WIN
    // One heap for all threads: a second arena would reserve 64 MiB of the capped address space.
    mallopt(M_ARENA_MAX, 1);
    // Without TZ the C library looks at /etc/localtime again for every local time it converts,
    // which is every zip entry's date; named once, the same file is read once.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
#endif
    std::set_new_handler(&onAllocationFailure);
    std::atexit(&onUnexpectedExit);
    for (int signal : { SIGABRT, SIGSEGV, SIGILL, SIGFPE
#ifndef Q_OS_WIN
                        ,
                        SIGBUS
#endif
         })
        std::signal(signal, &onFatalSignal);

    const QStringList arguments = programArguments(argc, argv);
    const QString archive = arguments.at(1);
    const QString folder = arguments.at(2);
    const qint64 skip = arguments.at(3).toLongLong();

    PipeReporter reporter;
    const Unpack::Status status = Unpack::extract(archive, folder, skip, reporter);
    reporter.finish(status);
    statusSent = true;
    return 0;
}

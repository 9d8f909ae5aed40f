#include "package/private/childprocess.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Pk::Private {

struct ChildProcess::Private
{
    pid_t pid = -1;
    int channel = -1; // our end of the socket pair that is the program's input and output
};

namespace {

// Between fork and exec only async-signal-safe calls are allowed.
[[noreturn]] void execChild(int channel, int report, const char* program, char* const* argv,
                            qint64 memoryLimit)
{
    const auto fail = [report] {
        const int error = errno;
        [[maybe_unused]] const ssize_t n = ::write(report, &error, sizeof error);
        _exit(127);
    };
    if (dup2(channel, 0) < 0 || dup2(channel, 1) < 0)
        fail();
    // The exec-failure report keeps its close-on-exec flag on a known number.
    if (report != 3) {
        if (dup2(report, 3) < 0)
            fail();
        report = 3;
    }
    if (fcntl(report, F_SETFD, FD_CLOEXEC) < 0)
        fail();
        // Nothing else of this process: no sockets, no files, no secret-store connection.
#ifdef SYS_close_range
    if (syscall(SYS_close_range, 4U, ~0U, 0U) != 0)
#endif
    {
        struct rlimit files
        {
        };
        const int last = getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY
            ? int(files.rlim_cur)
            : 65536;
        for (int fd = 4; fd < last; ++fd)
            close(fd);
    }
    if (memoryLimit > 0 && ChildProcess::capsMemory()) {
        const struct rlimit cap
        {
            rlim_t(memoryLimit), rlim_t(memoryLimit)
        };
        if (setrlimit(RLIMIT_AS, &cap) != 0)
            fail();
    }
    // A program whose job died with its thread has no one to talk to.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The child still runs in the parent's memory: none of the parent's signal handlers may run
    // here once signals are let through (the handler table is the child's own copy).
    for (int sig = 1; sig < NSIG; ++sig) {
        struct sigaction current
        {
        };
        if (sig != SIGKILL && sig != SIGSTOP && sigaction(sig, nullptr, &current) == 0
            && current.sa_handler != SIG_IGN && current.sa_handler != SIG_DFL)
            signal(sig, SIG_DFL);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    execv(program, argv);
    fail();
    _exit(127);
}

} // namespace

ChildProcess::ChildProcess()
    : d(std::make_unique<Private>())
{
}

ChildProcess::~ChildProcess()
{
    if (d->pid > 0) {
        kill();
        wait(5000);
    }
    if (d->channel >= 0)
        close(d->channel);
}

QString ChildProcess::executableName(const QString& name)
{
    return name;
}

bool ChildProcess::start(const QString& program, const QStringList& arguments, qint64 memoryLimit,
                         QString* error)
{
    const auto failed = [error](const QString& what, int code) {
        if (error)
            *error = what + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(code));
        return false;
    };
    int channel[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0)
        return failed(QStringLiteral("socketpair"), errno);
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        const int code = errno;
        close(channel[0]);
        close(channel[1]);
        return failed(QStringLiteral("pipe"), code);
    }

    // Everything the child needs is made before the fork.
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> args { path };
    for (const QString& argument : arguments)
        args.push_back(argument.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    // vfork, not fork: the job's process is large, and after a fork every page it writes until the
    // child's exec is copied first, the window's thread included. Here the parent's thread waits
    // until the child has called exec, and nothing is copied. Signals stay blocked meanwhile, so
    // that no handler of ours runs in the child.
    sigset_t all;
    sigset_t old;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &old);
    const pid_t pid = vfork();
    if (pid == 0)
        execChild(channel[1], report[1], path.constData(), argv.data(), memoryLimit);
    const int forkError = errno;
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    close(channel[1]);
    close(report[1]);
    if (pid < 0) {
        close(channel[0]);
        close(report[0]);
        return failed(QStringLiteral("vfork"), forkError);
    }

    int execError = 0;
    ssize_t n;
    while ((n = ::read(report[0], &execError, sizeof execError)) < 0 && errno == EINTR) { }
    close(report[0]);
    if (n == sizeof execError) {
        close(channel[0]);
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) { }
        return failed(program, execError);
    }
    d->pid = pid;
    d->channel = channel[0];
    return true;
}

ChildProcess::ReadResult ChildProcess::read(QByteArray& buffer, int timeoutMs)
{
    if (d->channel < 0)
        return ReadResult::End;
    pollfd input { d->channel, POLLIN, 0 };
    const int ready = poll(&input, 1, timeoutMs);
    if (ready == 0 || (ready < 0 && errno == EINTR))
        return ReadResult::Timeout;
    if (ready < 0)
        return ReadResult::End;
    const int old = buffer.size();
    buffer.resize(old + 65536);
    ssize_t n;
    while ((n = recv(d->channel, buffer.data() + old, 65536, 0)) < 0 && errno == EINTR) { }
    buffer.resize(old + int(std::max<ssize_t>(n, 0)));
    return n > 0 ? ReadResult::Data : ReadResult::End;
}

bool ChildProcess::write(char byte)
{
    if (d->channel < 0)
        return false;
    ssize_t n;
    while ((n = send(d->channel, &byte, 1, MSG_NOSIGNAL)) < 0 && errno == EINTR) { }
    return n == 1;
}

void ChildProcess::kill()
{
    if (d->pid > 0)
        ::kill(d->pid, SIGKILL);
}

ChildProcess::Exit ChildProcess::wait(int timeoutMs)
{
    Exit exit;
    if (d->pid <= 0)
        return exit;
    int status = 0;
    bool killed = false;
    // Short steps first: a program that has closed its output is ending.
    for (int waitedUs = 0, step = 500;; waitedUs += step, step = std::min(step * 2, 20000)) {
        const pid_t done = waitpid(d->pid, &status, WNOHANG);
        if (done == d->pid || (done < 0 && errno != EINTR))
            break;
        if (!killed && waitedUs >= timeoutMs * 1000) {
            ::kill(d->pid, SIGKILL);
            killed = true;
        }
        if (waitedUs >= (timeoutMs + 1000) * 1000) {
            // Stuck in the kernel: collected once it gets out, so that no zombie stays.
            std::thread([pid = d->pid] {
                while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) { }
            }).detach();
            d->pid = -1;
            return exit;
        }
        usleep(useconds_t(step));
    }
    d->pid = -1;
    exit.collected = true;
    if (WIFSIGNALED(status)) {
        exit.crashed = true;
        exit.code = WTERMSIG(status);
    } else {
        exit.code = WEXITSTATUS(status);
    }
    return exit;
}

} // namespace Pk::Private

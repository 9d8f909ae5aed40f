#include "platform.h"

#include "base/softassert.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <langinfo.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

namespace App::Private {

namespace {

bool isUtf8Codeset()
{
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (qstricmp(codeset, "UTF-8") == 0 || qstricmp(codeset, "utf8") == 0);
}

// Written by the signal handler, read by the notifier; -1 while no watcher exists.
int signalFds[2] = { -1, -1 };

void onTerminationSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // Nothing useful can be done about a full pipe: a request is pending anyway.
    [[maybe_unused]] const ssize_t written = ::write(signalFds[0], &byte, 1);
    errno = savedErrno;
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A folder of this user that nobody else may enter. A link is refused where it could have been
// planted by another user.
bool isPrivateFolder(const QString& path, bool followLink, QString* error)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info
    {
    };
    if ((followLink ? ::stat(native.constData(), &info) : ::lstat(native.constData(), &info))
        != 0) {
        *error = QStringLiteral("%1: %2").arg(path, errnoText(errno));
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        *error = QStringLiteral("%1 is not a folder").arg(path);
        return false;
    }
    if (info.st_uid != ::geteuid()) {
        *error = QStringLiteral("%1 belongs to user %2").arg(path).arg(info.st_uid);
        return false;
    }
    if ((info.st_mode & 077) != 0) {
        *error = QStringLiteral("%1 is open to other users (mode %2)")
                     .arg(path)
                     .arg(info.st_mode & 0777, 3, 8, QLatin1Char('0'));
        return false;
    }
    return true;
}

} // namespace

void setUtf8Locale()
{
    // The user's locale when it already is a UTF-8 one, so that its other traits stay.
    if (std::setlocale(LC_CTYPE, "") && isUtf8Codeset())
        return;
    if (std::setlocale(LC_CTYPE, "C.UTF-8") && isUtf8Codeset())
        return;
    std::setlocale(LC_CTYPE, "C.utf8");
}

QString systemUserName()
{
    // The user database, not $USER: the environment is the caller's to change.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0)
        size = 16384;
    QByteArray buffer(int(size), Qt::Uninitialized);
    passwd entry {};
    passwd* result = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), size_t(buffer.size()), &result) == 0 && result
        && result->pw_name)
        return QString::fromUtf8(result->pw_name);
    // A user without an entry (some containers) still has a distinct id.
    return QStringLiteral("uid%1").arg(geteuid());
}

bool isProcessAlive(qint64 processId)
{
    if (processId <= 0)
        return false;
    if (::kill(pid_t(processId), 0) == 0)
        return true;
    // EPERM: it exists but belongs to someone else.
    return errno != ESRCH;
}

bool openPrivateFile(QFile& file)
{
    const QByteArray path = QFile::encodeName(file.fileName());
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Let QFile report the reason in its own terms.
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.close();
        return false;
    }
    // An existing file keeps its mode through O_CREAT; tighten it too.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

QString fittedChannelName(const QString& folder, const QString& key, QString* error)
{
    // A socket's address holds at most sizeof(sun_path) - 1 bytes; a longer name is refused by
    // Qt as "Invalid name". The key is cut to what fits (the same cut in every start of the same
    // folder), down to a part long enough to still tell programs apart.
    constexpr int maxBytes = int(sizeof(sockaddr_un::sun_path)) - 1;
    constexpr int minKeyBytes = 16;
    const int room = maxBytes - int(QFile::encodeName(folder).size()) - 1;
    if (room < minKeyBytes) {
        *error = QStringLiteral("the runtime folder %1 is too long for a local socket (at most %2 "
                                "bytes with the channel's name)")
                     .arg(folder)
                     .arg(maxBytes);
        return {};
    }
    return folder + QLatin1Char('/') + key.left(room);
}

namespace {

// The session's runtime folder when it is private, else a folder of our own in the temporary
// folder, made 0700. A bare name in the shared temporary folder could be taken by another user
// first; a folder of our own there cannot be taken over.
QString privateRuntimeFolder(QString* error)
{
    QString reason;
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtimeDir) && isPrivateFolder(runtimeDir, true, &reason))
        return QDir::cleanPath(runtimeDir);

    const QString folder = QDir::tempPath() + QStringLiteral("/quillane-%1").arg(::geteuid());
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST) {
        *error = QStringLiteral("%1: %2").arg(folder, errnoText(errno));
        return {};
    }
    if (!isPrivateFolder(folder, false, error))
        return {};
    return folder;
}

class FileRecord : public SharedRecord
{
public:
    FileRecord(int fd, void* data, size_t size)
        : fd_(fd)
        , data_(data)
        , size_(size)
    {
    }
    ~FileRecord() override
    {
        ::munmap(data_, size_);
        ::close(fd_);
    }
    void* data() override { return data_; }
    bool lock() override { return flockRetrying(LOCK_EX); }
    bool unlock() override { return flockRetrying(LOCK_UN); }

private:
    bool flockRetrying(int operation)
    {
        int result;
        do {
            result = ::flock(fd_, operation);
        } while (result != 0 && errno == EINTR);
        return result == 0;
    }

    int fd_;
    void* data_;
    size_t size_;
};

} // namespace

QString localChannelName(const QString& key, QString* error)
{
    const QString folder = privateRuntimeFolder(error);
    if (folder.isEmpty())
        return {};
    return fittedChannelName(folder, key, error);
}

std::unique_ptr<SharedRecord> openSharedRecord(const QString& key, const QByteArray& initial,
                                               QString* error)
{
    const QString folder = privateRuntimeFolder(error);
    if (folder.isEmpty())
        return nullptr;
    const QString path = folder + QLatin1Char('/') + key + QStringLiteral(".instance");
    const QByteArray native = QFile::encodeName(path);
    const int fd
        = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        *error = QStringLiteral("%1: %2").arg(path, errnoText(errno));
        return nullptr;
    }
    const auto fail = [&](const QString& reason) {
        *error = reason;
        ::close(fd);
        return nullptr;
    };
    // The folder is ours alone, yet the record is only trusted as what this user made for itself.
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0)
        return fail(QStringLiteral("%1: %2").arg(path, errnoText(errno)));
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 077) != 0
        || info.st_nlink != 1)
        return fail(QStringLiteral("%1 is not a private file of this user").arg(path));
    // Checked and filled under the lock: a start that comes at the same time sees either no
    // record yet or the whole first one.
    if (::flock(fd, LOCK_EX) != 0)
        return fail(QStringLiteral("%1: %2").arg(path, errnoText(errno)));
    const qint64 size = initial.size();
    const bool fresh = ::fstat(fd, &info) == 0 && info.st_size != size;
    if (fresh
        && (::ftruncate(fd, 0) != 0
            || ::pwrite(fd, initial.constData(), size_t(size), 0) != size)) {
        const int code = errno;
        ::flock(fd, LOCK_UN);
        return fail(QStringLiteral("%1: %2").arg(path, errnoText(code)));
    }
    ::flock(fd, LOCK_UN);
    void* data = ::mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (data == MAP_FAILED)
        return fail(QStringLiteral("%1: %2").arg(path, errnoText(errno)));
    return std::make_unique<FileRecord>(fd, data, size_t(size));
}

bool peerIsCurrentUser(qintptr socketDescriptor, QString* error)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    if (socketDescriptor < 0
        || ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) {
        *error = QStringLiteral("the peer's user is unknown: %1").arg(errnoText(errno));
        return false;
    }
    if (peer.uid != ::geteuid()) {
        *error = QStringLiteral("the peer runs as user %1").arg(peer.uid);
        return false;
    }
    return true;
}

struct TerminationRequests::Impl
{
    QSocketNotifier* notifier = nullptr;
    struct sigaction oldTerm
    {
    };
    struct sigaction oldInt
    {
    };
};

TerminationRequests::TerminationRequests(QObject* parent)
    : QObject(parent)
    , impl_(new Impl)
{
    SOFT_ASSERT(signalFds[0] < 0, return );
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalFds) != 0) {
        signalFds[0] = signalFds[1] = -1;
        return;
    }
    impl_->notifier = new QSocketNotifier(signalFds[1], QSocketNotifier::Read, this);
    connect(impl_->notifier, &QSocketNotifier::activated, this, [this] {
        char buffer[64];
        while (::read(signalFds[1], buffer, sizeof buffer) > 0) { }
        emit requested();
    });

    struct sigaction action
    {
    };
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &impl_->oldTerm);
    ::sigaction(SIGINT, &action, &impl_->oldInt);
}

TerminationRequests::~TerminationRequests()
{
    if (impl_->notifier) {
        ::sigaction(SIGTERM, &impl_->oldTerm, nullptr);
        ::sigaction(SIGINT, &impl_->oldInt, nullptr);
        delete impl_->notifier;
        ::close(signalFds[0]);
        ::close(signalFds[1]);
        signalFds[0] = signalFds[1] = -1;
    }
    delete impl_;
}

} // namespace App::Private

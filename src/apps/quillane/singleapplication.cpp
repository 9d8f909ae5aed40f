/*
 * Decides at construction whether this start becomes the primary instance, runs beside it as a
 * secondary or hands over to it and exits. The decision rests on a checksummed block shared by the
 * starts with the same instance key, which is read and changed under its lock. The primary records
 * itself there and listens on a local socket; other starts reach it through openChannel(), which
 * sends a greeting before anything else. The public methods mostly report what the constructor
 * settled, while sendMessage() uses the channel later on. On destruction the primary clears its
 * entry so that a later start can take the role.
 */
#include "singleapplication.h"

#include "platform.h"
#include "singleapplication_p.h"
#include "singleapplicationpeers.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QThread>
#include <QtDebug>

#include <cstddef>
#include <cstdlib>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

// Sleeps 8 to 17 ms, as the upper bound is exclusive. The random length keeps starts launched
// together from retrying in step.
void randomSleep()
{
    QThread::msleep(QRandomGenerator::global()->bounded(8, 18));
}

// The block of a start that found no private shared one: it runs as a primary of its own.
class LocalRecord : public App::Private::SharedRecord
{
public:
    // The initial bytes are an empty, valid block, so a start on this record finds no primary and
    // takes the role itself.
    explicit LocalRecord(const QByteArray& initial)
        : bytes_(initial)
    {
    }
    // The non-const data() detaches bytes_ from the caller's array, so writes to the block stay in
    // this record.
    void* data() override { return bytes_.data(); }
    // No other process sees these bytes, so there is nothing to wait for.
    bool lock() override { return true; }
    bool unlock() override { return true; }

private:
    QByteArray bytes_;
};

} // namespace

// --- private part -------------------------------------------------------------------------

SingleApplicationPrivate::SingleApplicationPrivate(SingleApplication* q)
    : q_(q)
{
}

// The socket goes first, as it needs no lock. The block is changed only when this instance owns a
// server, that is, when it is the primary; a secondary leaves the primary's entry alone. The
// record must outlive the update and the unlock, so it is released last.
SingleApplicationPrivate::~SingleApplicationPrivate()
{
    if (socket_) {
        socket_->close();
        delete socket_;
        socket_ = nullptr;
    }
    if (record_) {
        record_->lock();
        if (server_) {
            server_->close();
            delete server_;
            server_ = nullptr;
            InstanceBlock* data = block();
            data->hasPrimary = 0;
            data->primaryProcessId = -1;
            data->primaryUserName[0] = '\0';
            updateChecksum();
        }
        record_->unlock();
        record_.reset();
    }
}

// Points into the record's memory: record_ must be set, and callers hold its lock while they use
// the result.
InstanceBlock* SingleApplicationPrivate::block() const
{
    return static_cast<InstanceBlock*>(record_->data());
}

// The memset also zeroes padding bytes, which the checksum would otherwise pick up with random
// content.
InstanceBlock SingleApplicationPrivate::emptyBlock()
{
    InstanceBlock data;
    std::memset(&data, 0, sizeof(InstanceBlock));
    data.primaryProcessId = -1;
    data.checksum = blockChecksum(data);
    return data;
}

// Covers the raw bytes in front of the checksum field. A field placed after it in InstanceBlock
// would not be covered.
quint16 SingleApplicationPrivate::blockChecksum(const InstanceBlock& block)
{
    return qChecksum(reinterpret_cast<const char*>(&block), offsetof(InstanceBlock, checksum));
}

bool SingleApplicationPrivate::isValid(const InstanceBlock& block)
{
    return block.checksum == blockChecksum(block);
}

// Must follow every change to the block, before the lock is released; otherwise other starts take
// the block for inconsistent and wait.
void SingleApplicationPrivate::updateChecksum()
{
    block()->checksum = blockChecksum(*block());
}

// Also sets the secondary count back to 0, so the next secondary gets number 1 again.
void SingleApplicationPrivate::resetBlock()
{
    InstanceBlock* data = block();
    std::memset(data, 0, sizeof(InstanceBlock));
    data->hasPrimary = 0;
    data->secondaryCount = 0;
    data->primaryProcessId = -1;
    data->primaryUserName[0] = '\0';
    updateChecksum();
}

bool SingleApplicationPrivate::primaryIsGone() const
{
    const InstanceBlock* data = block();
    if (!data->hasPrimary)
        return false;
    // Another user's process cannot be judged from here (and never shares our key anyway).
    const QByteArray recordedUser(
        data->primaryUserName, int(qstrnlen(data->primaryUserName, sizeof data->primaryUserName)));
    // Cut to 127 bytes as in becomePrimary(); without the cut a longer name would never match its
    // own record, and a dead primary would go unnoticed.
    if (recordedUser != userName_.toUtf8().left(127))
        return false;
    return !App::Private::isProcessAlive(data->primaryProcessId);
}

// Call with the record locked and the block valid. The entry is complete, checksum included,
// before the server is made, and the primary's own number is 0.
void SingleApplicationPrivate::becomePrimary()
{
    InstanceBlock* data = block();
    data->hasPrimary = 1;
    data->primaryProcessId = QCoreApplication::applicationPid();
    const QByteArray user = userName_.toUtf8().left(127);
    // Clearing the whole field first leaves no rest of a longer earlier name behind a shorter one.
    std::memset(data->primaryUserName, 0, sizeof data->primaryUserName);
    std::memcpy(data->primaryUserName, user.constData(), size_t(user.size()));
    updateChecksum();
    instanceId_ = 0;

    server_ = new QLocalServer();
    server_->setSocketOptions(options_.testFlag(SingleApplication::UserScope)
                                  ? QLocalServer::UserAccessOption
                                  : QLocalServer::WorldAccessOption);
    // With no channel name the server exists but does not listen. It is still created, because
    // isPrimary() and the destructor recognise the primary by server_.
    if (!channelName_.isEmpty()) {
        // A killed primary leaves its socket file behind.
        QLocalServer::removeServer(channelName_);
        if (!server_->listen(channelName_))
            channelError_ = server_->errorString();
    }
    // Still the primary: the program works, later starts just cannot reach it.
    if (!server_->isListening())
        qWarning().noquote() << "SingleApplication: Unable to listen:" << channelError_;
    peers_ = std::make_unique<SingleApplicationPeers>(q_, server_, instanceKey_, options_);
}

// Call with the record locked: the raised count is this instance's number, so two secondaries
// starting together cannot get the same one. After a reset the first gets 1, the next 2.
void SingleApplicationPrivate::becomeSecondary()
{
    InstanceBlock* data = block();
    data->secondaryCount += 1;
    updateChecksum();
    instanceId_ = data->secondaryCount;
}

// Builds a length-prefixed message: the key, the kind, the instance number and a checksum over
// those three. With the 44-character key the body takes 4 + 44 + 1 + 4 + 2 = 55 bytes, and the
// 8-byte length in front makes 63. Stream version and byte order are fixed so that both ends agree
// on the layout.
QByteArray SingleApplicationPrivate::greeting(ConnectionKind kind) const
{
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_6);
        out.setByteOrder(QDataStream::BigEndian);
        out << instanceKey_.toLatin1();
        out << quint8(kind);
        // A start without a number, marked by a negative value, sends 0.
        out << quint32(instanceId_ < 0 ? 0 : instanceId_);
        out << quint16(qChecksum(body.constData(), uint(body.size())));
    }
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_6);
    out.setByteOrder(QDataStream::BigEndian);
    out << quint64(body.size());
    message.append(body);
    return message;
}

// Connects to the primary and greets it, with one time budget for the whole call. A socket that is
// already connected returns true at once, so the greeting is not repeated on it. On failure
// channelError_ holds the reason, including one set earlier when there is no channel name.
bool SingleApplicationPrivate::openChannel(int timeoutMs, ConnectionKind kind)
{
    QElapsedTimer timer;
    timer.start();
    if (channelName_.isEmpty())
        return false;
    if (!socket_)
        socket_ = new QLocalSocket();
    if (socket_->state() == QLocalSocket::ConnectedState)
        return true;

    for (;;) {
        randomSleep();
        if (socket_->state() != QLocalSocket::ConnectingState)
            socket_->connectToServer(channelName_, QIODevice::ReadWrite);
        // Waits only for what is left of the budget: with 100 ms given and 30 used, 70. The floor
        // of 0 matters because Qt takes -1 as waiting without limit.
        if (socket_->state() == QLocalSocket::ConnectingState)
            socket_->waitForConnected(int(qMax<qint64>(0, timeoutMs - timer.elapsed())));
        if (socket_->state() == QLocalSocket::ConnectedState)
            break;
        if (timer.elapsed() >= timeoutMs) {
            channelError_ = socket_->errorString();
            return false;
        }
    }

    // The greeting and the link that follows are for our own primary only, whoever holds the name.
    QString reason;
    if (!App::Private::peerIsCurrentUser(socket_->socketDescriptor(), &reason)) {
        channelError_
            = QStringLiteral("%1 is not served by this user: %2").arg(channelName_, reason);
        qWarning().noquote() << "SingleApplication:" << channelError_ << "- nothing was sent.";
        // Drops the connection, so that a later call cannot find it connected and skip the check
        // above.
        socket_->abort();
        return false;
    }

    const QByteArray message = greeting(kind);
    socket_->write(message);
    const bool written
        = socket_->waitForBytesWritten(int(qMax<qint64>(0, timeoutMs - timer.elapsed())));
    socket_->flush();
    if (!written)
        channelError_
            = QStringLiteral("the greeting was not taken: %1").arg(socket_->errorString());
    // Once a greeting was written this stays true, even if a later connection fails.
    announced_ = announced_ || written;
    return written;
}

// --- public part --------------------------------------------------------------------------

SingleApplication::SingleApplication(int& argc, char** argv, bool secondaryAllowed, Options options,
                                     int timeoutMs)
    : QApplication(argc, argv)
    , d_(new SingleApplicationPrivate(this))
{
    d_->options_ = options;
    d_->userName_ = App::Private::systemUserName();
    KeyParts parts;
    parts.applicationName = QCoreApplication::applicationName();
    parts.organizationName = QCoreApplication::organizationName();
    parts.organizationDomain = QCoreApplication::organizationDomain();
    parts.applicationVersion = QCoreApplication::applicationVersion();
    parts.programPath = QCoreApplication::applicationFilePath();
    parts.userName = d_->userName_;
#ifdef Q_OS_WIN
    parts.caseInsensitivePath = true;
#endif
    // The key depends on the names, version and path gathered above, so the application's names
    // and version must be set before construction.
    d_->instanceKey_ = makeInstanceKey(parts, options);
    d_->channelName_ = App::Private::localChannelName(d_->instanceKey_, &d_->channelError_);

    // ::exit() does not unwind the stack, so the private part is deleted by hand to release the
    // record and socket.
    const auto abortStart = [this] {
        delete d_;
        d_ = nullptr;
        ::exit(1);
    };

    randomSleep();
    // The block lies where only this user can reach it: a block that another user made or holds
    // would otherwise keep this user's starts from running.
    const InstanceBlock empty = SingleApplicationPrivate::emptyBlock();
    const QByteArray initial(reinterpret_cast<const char*>(&empty), int(sizeof empty));
    QString recordError;
    d_->record_ = App::Private::openSharedRecord(d_->instanceKey_, initial, &recordError);
    if (!d_->record_) {
        qWarning().noquote() << "SingleApplication: No private instance block (" + recordError
                + "); this start runs on its own.";
        d_->record_ = std::make_unique<LocalRecord>(initial);
    }
    // From here the lock is held until the role is settled, apart from the pauses in the loop
    // below. Two simultaneous starts therefore cannot both find the primary's place free.
    if (!d_->record_->lock()) {
        qCritical() << "SingleApplication: Unable to lock the instance block.";
        abortStart();
    }

    QElapsedTimer timer;
    timer.start();
    // A wrong checksum can mean another start is in the middle of a change, so the lock is
    // released during the sleep. After 5 seconds the block is reset, but the loop still unlocks,
    // sleeps and checks again; another start may have become primary by then.
    while (!SingleApplicationPrivate::isValid(*d_->block())) {
        if (timer.elapsed() > 5000) {
            qWarning() << "SingleApplication: Shared memory block has been in an inconsistent "
                          "state from more than 5s. Assuming primary instance failure.";
            d_->resetBlock();
        }
        if (!d_->record_->unlock())
            qDebug() << "SingleApplication: Unable to unlock the instance block for random wait.";
        randomSleep();
        if (!d_->record_->lock()) {
            qCritical() << "SingleApplication: Unable to lock memory after random wait.";
            abortStart();
        }
    }

    // The block outlives a killed primary (the system keeps it while anyone is attached, and on
    // some systems for good); without this every later start would hand over to nobody.
    if (d_->primaryIsGone()) {
        qWarning() << "SingleApplication: Primary instance" << d_->block()->primaryProcessId
                   << "is gone. Taking over.";
        // Clears hasPrimary, so the branch below makes this start the primary.
        d_->resetBlock();
    }

    if (!d_->block()->hasPrimary) {
        d_->becomePrimary();
        if (!d_->record_->unlock())
            qDebug() << "SingleApplication: Unable to unlock the instance block after primary "
                        "start.";
        return;
    }

    if (secondaryAllowed) {
        d_->becomeSecondary();
        // The outcome is not needed here: the secondary runs on whether or not the primary was
        // reached.
        if (options.testFlag(NotifySecondary))
            d_->openChannel(timeoutMs, ConnectionKind::Secondary);
        if (!d_->record_->unlock())
            qDebug() << "SingleApplication: Unable to unlock the instance block after secondary "
                        "start.";
        return;
    }

    // Unlocked before connecting, so other starts need not wait for up to timeoutMs.
    if (!d_->record_->unlock())
        qDebug() << "SingleApplication: Unable to unlock the instance block at end of execution.";
    d_->openChannel(timeoutMs, ConnectionKind::HandOver);
    delete d_;
    d_ = nullptr;
    ::exit(0);
}

SingleApplication::~SingleApplication()
{
    delete d_;
}

// The server is made only in becomePrimary(), so this holds even when listening failed; ask
// isListening() whether later starts can connect.
bool SingleApplication::isPrimary() const
{
    return d_->server_ != nullptr;
}

bool SingleApplication::isSecondary() const
{
    return d_->server_ == nullptr;
}

quint32 SingleApplication::instanceId() const
{
    return quint32(qMax<qint64>(0, d_->instanceId_));
}

QString SingleApplication::instanceKey() const
{
    return d_->instanceKey_;
}

QString SingleApplication::serverName() const
{
    return d_->channelName_;
}

bool SingleApplication::isListening() const
{
    return d_->server_ && d_->server_->isListening();
}

bool SingleApplication::hasReachedPrimary() const
{
    return d_->announced_;
}

// The latest failure recorded; openChannel() does not clear it on success.
QString SingleApplication::channelError() const
{
    return d_->channelError_;
}

// Sends the bytes as they are, after the greeting if the channel has to be opened first. The
// timeout applies to opening and to writing separately, so 1000 ms can become about 2000.
bool SingleApplication::sendMessage(const QByteArray& message, int timeoutMs)
{
    if (isPrimary())
        return false;
    if (!d_->openChannel(timeoutMs, ConnectionKind::Resume))
        return false;
    d_->socket_->write(message);
    const bool written = d_->socket_->waitForBytesWritten(timeoutMs);
    d_->socket_->flush();
    if (!written)
        d_->channelError_
            = QStringLiteral("the message was not taken: %1").arg(d_->socket_->errorString());
    return written;
}

// Equal inputs give equal keys, and starts with equal keys share one block and channel. An ignored
// part is left out of the hash: with IgnoreVersion, two versions of the program count as the same
// one.
QString SingleApplication::makeInstanceKey(const KeyParts& parts, Options options)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData("SingleApplication", 17);
    hash.addData(parts.applicationName.toUtf8());
    hash.addData(parts.organizationName.toUtf8());
    hash.addData(parts.organizationDomain.toUtf8());
    if (!options.testFlag(IgnoreVersion))
        hash.addData(parts.applicationVersion.toUtf8());
    if (!options.testFlag(IgnorePath))
        hash.addData(
            (parts.caseInsensitivePath ? parts.programPath.toLower() : parts.programPath).toUtf8());
    if (options.testFlag(UserScope))
        hash.addData(parts.userName.toUtf8());
    // The 32-byte hash becomes 44 Base64 characters; '/' is replaced because it would act as a
    // separator in a path.
    return QString::fromLatin1(hash.result().toBase64().replace('/', '_'));
}

#pragma once

#include "singleapplication.h"

#include "platform.h"

#include <QObject>

#include <memory>

class QLocalServer;
class QLocalSocket;
class SingleApplicationPeers;

// The shared block of one instance key. Native byte order; every writer recomputes the checksum
// under the block's lock.
struct InstanceBlock
{
    quint8 hasPrimary;
    quint8 padding1[3];
    quint32 secondaryCount;
    qint64 primaryProcessId;
    char primaryUserName[128];
    quint16 checksum;
    quint8 padding2[6];
};
static_assert(sizeof(InstanceBlock) == 152, "the block layout is shared with other instances");

enum class ConnectionKind : quint8 {
    None = 0,
    HandOver = 1,
    Secondary = 2,
    Resume = 3,
};

class SingleApplicationPrivate : public QObject
{
    Q_OBJECT

public:
    explicit SingleApplicationPrivate(SingleApplication* q);
    ~SingleApplicationPrivate() override;

    static quint16 blockChecksum(const InstanceBlock& block);
    static bool isValid(const InstanceBlock& block);
    // A block without a primary, as a new record starts.
    static InstanceBlock emptyBlock();
    void resetBlock();
    InstanceBlock* block() const;
    void updateChecksum();

    void becomePrimary();
    void becomeSecondary();
    bool openChannel(int timeoutMs, ConnectionKind kind);
    QByteArray greeting(ConnectionKind kind) const;
    // The recorded primary has gone away without cleaning up (killed, crashed).
    bool primaryIsGone() const;

public:
    SingleApplication* q_;
    SingleApplication::Options options_;
    QString instanceKey_;
    // The local socket's full name; empty when no private place for it could be had.
    QString channelName_;
    // Why the channel could not be listened on or reached, for the user and the log.
    QString channelError_;
    // Secondary: the primary took our greeting.
    bool announced_ = false;
    QString userName_;
    // The block all starts of the key share; this start's own when no private one could be had.
    std::unique_ptr<App::Private::SharedRecord> record_;
    QLocalServer* server_ = nullptr;
    QLocalSocket* socket_ = nullptr;
    qint64 instanceId_ = -1;
    // The primary's: the later starts on the channel.
    std::unique_ptr<SingleApplicationPeers> peers_;
};

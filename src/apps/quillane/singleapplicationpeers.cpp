/*
 * Turns each incoming local-socket connection into at most one start notice and one message for
 * the application. A peer moves through three stages: an 8-byte length, a greeting of that length,
 * then free bytes gathered until the connection ends. Its state sits in a hash keyed by socket,
 * which the socket's signal handlers look up on entry, because closing a socket can run further
 * handlers that change or remove the entry.
 */
#include "singleapplicationpeers.h"

#include "singleapplication_p.h"

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QtDebug>

#include <utility>

SingleApplicationPeers::SingleApplicationPeers(SingleApplication* q, QLocalServer* server,
                                               QString instanceKey,
                                               SingleApplication::Options options)
    : q_(q)
    , server_(server)
    , instanceKey_(std::move(instanceKey))
    , options_(options)
{
    connect(server_, &QLocalServer::newConnection, this,
            &SingleApplicationPeers::slotConnectionEstablished);
}

void SingleApplicationPeers::slotConnectionEstablished()
{
    QLocalSocket* socket = server_->nextPendingConnection();
    if (!socket)
        return;
    // The entry must exist before the handlers below are connected, as each gives up on a socket
    // it cannot find.
    peers_.insert(socket, PeerInfo {});

    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readStage(socket); });
    connect(socket, &QLocalSocket::aboutToClose, this, [this, socket] {
        const auto it = peers_.find(socket);
        if (it == peers_.end() || it->closing)
            return;
        // A short-lived sender may close before its greeting was read: read what is there.
        it->closing = true;
        if (it->stage != PeerInfo::Open)
            readStage(socket);
        // One readStage call can go from the length to Open when all bytes are there. A peer that
        // was already Open has its remaining bytes read here.
        if (it->stage == PeerInfo::Open)
            slotClientConnectionClosed(socket, it->instanceId);
    });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
        const auto it = peers_.find(socket);
        // Whichever of the two closing handlers comes first hands the message on; the other then
        // finds pending empty.
        if (it != peers_.end() && it->stage == PeerInfo::Open && !it->refused) {
            deliver(socket, *it);
            flush(*it);
        }
        peers_.remove(socket);
        // The socket is still emitting this signal, so it may not be deleted directly.
        socket->deleteLater();
    });
}

// The flag is set before close(), which emits aboutToClose at once: that handler then delivers
// nothing. Closing may also remove the entry, so callers must not touch peer afterwards.
void SingleApplicationPeers::refuse(QLocalSocket* socket, PeerInfo& peer)
{
    // Nothing more from this peer is delivered.
    peer.refused = true;
    if (!peer.closing)
        socket->close();
}

void SingleApplicationPeers::readStage(QLocalSocket* socket)
{
    const auto it = peers_.find(socket);
    if (it == peers_.end() || it->refused)
        return;
    PeerInfo& peer = *it;
    switch (peer.stage) {
    case PeerInfo::AwaitingLength: {
        // A partial length stays in the socket until more bytes arrive.
        if (socket->bytesAvailable() < qint64(sizeof(quint64)))
            return;
        QDataStream in(socket);
        in.setVersion(QDataStream::Qt_5_6);
        in.setByteOrder(QDataStream::BigEndian);
        quint64 length = 0;
        in >> length;
        if (length == 0 || length > SingleApplication::maxGreetingSize) {
            qWarning() << "SingleApplication: Refused a greeting of" << length << "bytes.";
            refuse(socket, peer);
            return;
        }
        peer.greetingLength = length;
        peer.stage = PeerInfo::AwaitingGreeting;
        // The greeting may have arrived together with its length, with no further readyRead to
        // announce it.
        if (socket->bytesAvailable() >= qint64(length))
            readGreeting(socket, peer);
        return;
    }
    case PeerInfo::AwaitingGreeting:
        if (socket->bytesAvailable() >= qint64(peer.greetingLength))
            readGreeting(socket, peer);
        return;
    case PeerInfo::Open:
        slotDataAvailable(socket, peer.instanceId);
        return;
    }
}

void SingleApplicationPeers::readGreeting(QLocalSocket* socket, PeerInfo& peer)
{
    // Reads exactly the greeting, leaving message bytes that follow it in the socket. Callers have
    // checked that enough bytes are available.
    const QByteArray body = socket->read(qint64(peer.greetingLength));
    QDataStream in(body);
    in.setVersion(QDataStream::Qt_5_6);
    in.setByteOrder(QDataStream::BigEndian);
    QByteArray key;
    quint8 kind = 0;
    quint32 instanceId = 0;
    quint16 checksum = 0;
    in >> key >> kind >> instanceId >> checksum;

    const int zero = key.indexOf('\0');
    const QString peerKey = QString::fromLatin1(zero >= 0 ? key.left(zero) : key);
    // The checksum fills the last two bytes and covers those before it: a 44-byte key gives 4 + 44
    // + 1 + 4 + 2 = 55 bytes, 53 of them summed. The size test comes first so that the subtraction
    // cannot go below zero.
    const bool valid = in.status() == QDataStream::Ok && body.size() >= 2 && peerKey == instanceKey_
        && checksum == qChecksum(body.constData(), uint(body.size() - 2));
    if (!valid) {
        // Nothing this peer sent is delivered: the stage never becomes Open.
        refuse(socket, peer);
        return;
    }

    peer.instanceId = instanceId;
    peer.stage = PeerInfo::Open;
    const auto connectionKind = ConnectionKind(kind);
    if (connectionKind == ConnectionKind::HandOver
        || (connectionKind == ConnectionKind::Secondary
            && options_.testFlag(SingleApplication::NotifySecondary)))
        emit q_->instanceStarted();
    if (socket->bytesAvailable() > 0)
        slotDataAvailable(socket, instanceId);
}

// Messages carry no length of their own: a sender writes its message and ends the connection, so
// the bytes are gathered until then and handed on whole, however many reads they took.
void SingleApplicationPeers::deliver(QLocalSocket* socket, PeerInfo& peer)
{
    const QByteArray bytes = socket->readAll();
    if (bytes.isEmpty())
        return;
    peer.bytesDelivered += bytes.size();
    // The total runs over the whole connection: 40000 and then 25536 bytes just fit in 65536, and
    // one more byte discards everything gathered.
    if (peer.bytesDelivered > SingleApplication::maxMessageBytesPerPeer) {
        qWarning() << "SingleApplication: Peer" << peer.instanceId
                   << "sent more than allowed; connection closed.";
        peer.pending.clear();
        refuse(socket, peer);
        return;
    }
    peer.pending += bytes;
}

void SingleApplicationPeers::flush(PeerInfo& peer)
{
    if (peer.pending.isEmpty() || peer.refused)
        return;
    // Emptied before the signal, so that a handler leading back here cannot send the message
    // twice.
    const QByteArray message = peer.pending;
    peer.pending.clear();
    emit q_->receivedMessage(peer.instanceId, message);
}

void SingleApplicationPeers::slotDataAvailable(QLocalSocket* socket, uint /*instanceId*/)
{
    const auto it = peers_.find(socket);
    if (it == peers_.end() || it->stage != PeerInfo::Open || it->refused)
        return;
    deliver(socket, *it);
}

void SingleApplicationPeers::slotClientConnectionClosed(QLocalSocket* socket, uint /*instanceId*/)
{
    // The 0 is harmless: the parameter is ignored, and the signal carries the id from the
    // greeting.
    if (socket->bytesAvailable() > 0)
        slotDataAvailable(socket, 0);
    const auto it = peers_.find(socket);
    if (it != peers_.end())
        flush(*it);
}

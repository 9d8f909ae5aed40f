#pragma once

#include "singleapplication.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

struct PeerInfo
{
    enum Stage { AwaitingLength = 0, AwaitingGreeting = 1, Open = 2 };
    quint64 greetingLength = 0;
    quint32 instanceId = 0;
    Stage stage = AwaitingLength;
    qint64 bytesDelivered = 0;
    bool refused = false;
    bool closing = false;
    // What the peer sent after its greeting, handed on when it ends the connection.
    QByteArray pending;
};

// The primary's side of the channel: the later starts that connect, each greeting checked against
// the instance key, then what each sends, handed on as the application's signals. A peer that
// breaks the rules is refused, and nothing more of it is handed on.
class SingleApplicationPeers : public QObject
{
    Q_OBJECT

public:
    // Follows the connections of server, which must outlive this.
    SingleApplicationPeers(SingleApplication* q, QLocalServer* server, QString instanceKey,
                           SingleApplication::Options options);

public slots:
    void slotConnectionEstablished();
    void slotDataAvailable(QLocalSocket* socket, uint instanceId);
    void slotClientConnectionClosed(QLocalSocket* socket, uint instanceId);

private:
    void readStage(QLocalSocket* socket);
    void refuse(QLocalSocket* socket, PeerInfo& peer);
    void readGreeting(QLocalSocket* socket, PeerInfo& peer);
    void deliver(QLocalSocket* socket, PeerInfo& peer);
    void flush(PeerInfo& peer);

    SingleApplication* q_;
    QLocalServer* server_;
    const QString instanceKey_;
    const SingleApplication::Options options_;
    QHash<QLocalSocket*, PeerInfo> peers_;
};

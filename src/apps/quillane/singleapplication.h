#pragma once

#include <QApplication>
#include <QByteArray>
#include <QString>

class SingleApplicationPrivate;

// A QApplication of which one primary instance runs per key (program, names, user). Later starts
// find the primary through a shared-memory block, become secondaries and can send it bytes over a
// local socket.
class SingleApplication : public QApplication
{
    Q_OBJECT

public:
    enum Option {
        UserScope = 1,
        NotifySecondary = 4,
        IgnoreVersion = 8,
        IgnorePath = 16,
    };
    Q_DECLARE_FLAGS(Options, Option)

    // What goes into the instance key.
    struct KeyParts
    {
        QString applicationName;
        QString organizationName;
        QString organizationDomain;
        QString applicationVersion;
        QString programPath;
        QString userName;
        bool caseInsensitivePath = false; // Windows paths name the same file in any case
    };

    // Greetings and messages beyond these sizes are refused: the peer is only trusted to be of the
    // same user, not to be well-behaved.
    static constexpr quint64 maxGreetingSize = 1024;
    static constexpr qint64 maxMessageBytesPerPeer = 64 * 1024;

    SingleApplication(int& argc, char** argv, bool secondaryAllowed, Options options,
                      int timeoutMs = 1000);
    ~SingleApplication() override;

    bool isPrimary() const;
    bool isSecondary() const;
    // 0 for the primary, the running count for a secondary.
    quint32 instanceId() const;
    QString instanceKey() const;
    // The full name of the channel's local socket; empty when it has no safe place.
    QString serverName() const;
    // Primary only: whether later starts can reach this instance.
    bool isListening() const;
    // Why the channel could not be listened on or reached; empty while it works.
    QString channelError() const;
    // Secondary only: whether the primary took this start's greeting.
    bool hasReachedPrimary() const;

    // Secondary only: connects to the primary when needed and writes the bytes. The primary hands
    // them on as one message when this process ends the connection.
    bool sendMessage(const QByteArray& message, int timeoutMs);

    static QString makeInstanceKey(const KeyParts& parts, Options options);

signals:
    void instanceStarted();
    void receivedMessage(uint instanceId, QByteArray message);

private:
    friend class SingleApplicationPrivate;
    SingleApplicationPrivate* d_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SingleApplication::Options)

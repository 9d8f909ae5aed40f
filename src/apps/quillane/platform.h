#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QFile;

// The few things the shell needs from the operating system, one implementation per platform
// (platform_linux.cpp, platform_win.cpp).
namespace App::Private {

// Makes the C runtime's character functions work on UTF-8 text.
void setUtf8Locale();

// Name of the user this process runs as; empty when the system cannot tell.
QString systemUserName();

// Whether a process with this id exists right now. Unknown counts as alive, so that a running
// instance is never taken for a dead one.
bool isProcessAlive(qint64 processId);

// Creates (or truncates) the file so that only the current user can read it, and opens it for
// writing.
bool openPrivateFile(QFile& file);

// The full name of the local socket of the single-instance channel for `key`. It lies in a folder
// that only this user can write to (the session's runtime folder, else a folder of our own in the
// temporary folder, made 0700); empty when no such folder can be had, with the reason in `error`.
QString localChannelName(const QString& key, QString* error);
#ifndef Q_OS_WIN
// folder + "/" + key, the key cut so that the whole fits a local socket's address; empty, with the
// reason in `error`, when the folder leaves too little room.
QString fittedChannelName(const QString& folder, const QString& key, QString* error);
#endif

// The record that the starts of one instance key share, with a lock across processes. Only this
// user can create, read or change it.
class SharedRecord
{
public:
    virtual ~SharedRecord() = default;
    virtual void* data() = 0;
    virtual bool lock() = 0;
    virtual bool unlock() = 0;
};

// Opens the shared record of `key` (in the same private folder as the channel where the system
// has one); a record that is not there yet, or not of the size of `initial`, starts as `initial`.
// Null with the reason in `error` when no record that only this user can reach can be had.
std::unique_ptr<SharedRecord> openSharedRecord(const QString& key, const QByteArray& initial,
                                               QString* error);

// Whether the process at the other end of a connected local socket runs as this user; false with
// the reason in `error` otherwise or when the system cannot tell.
bool peerIsCurrentUser(qintptr socketDescriptor, QString* error);

// Turns the system's polite termination requests (SIGTERM, SIGINT; a session logout) into one
// signal on the thread that made the object. Only one may exist at a time.
class TerminationRequests : public QObject
{
    Q_OBJECT

public:
    explicit TerminationRequests(QObject* parent = nullptr);
    ~TerminationRequests() override;

signals:
    void requested();

private:
    struct Impl;
    Impl* impl_ = nullptr;
};

} // namespace App::Private

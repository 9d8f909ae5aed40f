#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace Pk {

// One queued piece of package work (download, extraction, removal or a waiting SDK upgrade) as
// the task-queue view shows it. Lives on the GUI thread; the heavy work runs elsewhere and
// reports back through queued signals.
class Task : public QObject
{
    Q_OBJECT

public:
    enum State {
        Queued = 0,
        Running = 1,
        Interrupted = 2,
        Paused = 3,
        Cancelled = 4,
        Finished = 5,
        Failed = 6,
        Suspended = 7,
    };
    Q_ENUM(State)

    enum Type {
        Download = 0,
        Unzip = 1,
        Uninstall = 2,
        Upgrade = 3,
    };
    Q_ENUM(Type)

    Task(QByteArray id, QString name, QObject* parent = nullptr);

    QByteArray id() const { return id_; }
    QString name() const { return name_; }
    State state() const { return state_; }
    // Set while the task stands Suspended because the disk was full.
    bool noSpace() const { return noSpace_; }
    // Bytes the install needs; carried from a download to its extraction.
    quint64 diskSpaceUsage() const { return diskSpaceUsage_; }
    void setDiskSpaceUsage(quint64 bytes) { diskSpaceUsage_ = bytes; }
    // Why the task stands Failed or Interrupted, for the user; empty when there is nothing to say.
    QString errorText() const { return errorText_; }
    // -1 while unknown.
    qint64 current() const { return current_; }
    qint64 total() const { return total_; }

    virtual void start();
    virtual void cancel();
    virtual void pause();
    virtual void resume();
    virtual void interrupt();
    virtual Type type() const = 0;

signals:
    void stateChanged();
    void progressChanged();
    // Once per change into Finished, Cancelled or Failed.
    void finished();

protected:
    void setState(State state);
    void setProgress(qint64 current, qint64 total);
    void setNoSpace(bool noSpace) { noSpace_ = noSpace; }
    // Set together with the change of state that it explains.
    void setErrorText(QString text) { errorText_ = std::move(text); }

private:
    QByteArray id_;
    QString name_;
    State state_ = Queued;
    bool noSpace_ = false;
    QString errorText_;
    quint64 diskSpaceUsage_ = 0;
    qint64 current_ = -1;
    qint64 total_ = -1;
};

// The SDK a waiting upgrade installs; empty for any other task.
QByteArray upgradeTargetId(const Task& task);

} // namespace Pk

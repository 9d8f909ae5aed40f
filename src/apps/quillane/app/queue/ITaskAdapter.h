#pragma once

#include <QObject>
#include <QString>

namespace App {

// One entry of the task queue as the views see it: a package task or a project operation.
class ITaskAdapter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(Category category READ category CONSTANT)
    Q_PROPERTY(qint64 current READ current NOTIFY progressChanged)
    Q_PROPERTY(qint64 total READ total NOTIFY progressChanged)
    Q_PROPERTY(int actions READ actionsValue NOTIFY stateChanged)
    Q_PROPERTY(Error error READ error NOTIFY errorChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)
    Q_PROPERTY(qint64 getDiskSpaceUsage READ diskSpaceUsage CONSTANT)

public:
    // Any int is a Category: a value from outside stays a value, however unknown.
    enum Category : int {
        Download = 0,
        Install = 1,
        Uninstall = 2,
        CreateProject = 3,
        ConfigureProject = 4,
        RemoveProject = 5,
    };
    Q_ENUM(Category)

    enum Error {
        None = 0,
        NoDiskSpace = 1,
    };
    Q_ENUM(Error)

    enum Action {
        Pause = 1,
        Resume = 2,
        Stop = 4,
    };
    Q_DECLARE_FLAGS(Actions, Action)
    Q_FLAG(Actions)

    explicit ITaskAdapter(QObject* parent = nullptr);
    ~ITaskAdapter() override;

    virtual QString name() const = 0;
    virtual Category category() const = 0;
    virtual Actions actions() const = 0;
    Q_INVOKABLE virtual void pause() = 0;
    Q_INVOKABLE virtual void resume() = 0;
    Q_INVOKABLE virtual void stop() = 0;

    int state() const { return state_; }
    Error error() const { return error_; }
    // Why the entry stopped or failed, for the user; empty when there is nothing to say.
    QString errorText() const { return errorText_; }
    qint64 current() const { return current_; }
    qint64 total() const { return total_; }
    qint64 diskSpaceUsage() const { return diskSpaceUsage_; }

signals:
    void stateChanged();
    void progressChanged();
    void errorChanged();

protected:
    // Each announces only a real change.
    void setState(int state);
    void setError(int error);
    void setErrorText(const QString& text);
    void setProgress(qint64 current, qint64 total);
    void setDiskSpaceUsage(qint64 bytes) { diskSpaceUsage_ = bytes; }

private:
    int actionsValue() const { return int(actions()); }

    int state_ = 0;
    Error error_ = None;
    QString errorText_;
    qint64 current_ = 0;
    qint64 total_ = 0;
    qint64 diskSpaceUsage_ = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ITaskAdapter::Actions)

// A source of queue entries: announces each entry as it appears and as it goes. The entries
// belong to the adapter.
class IQueueAdapter : public QObject
{
    Q_OBJECT

public:
    explicit IQueueAdapter(QObject* parent = nullptr);
    ~IQueueAdapter() override;

signals:
    void enqueued(App::ITaskAdapter* task);
    void dequeued(App::ITaskAdapter* task);
};

} // namespace App

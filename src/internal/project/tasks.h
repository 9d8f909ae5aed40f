#pragma once

// What every project operation and every step of one offers, and what an operation hands back
// besides its end.

#include "fs/error.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace Pr {

// The outcome of the upgrade tools run while a project moved to another SDK version.
struct MigrationReport
{
    enum LogKind { ContentLog = 0, SourcesLog = 1, TemplateLog = 2 };

    struct Log
    {
        int kind = ContentLog;
        QString path;
    };

    // Error lines the tools wrote.
    QStringList errors;
    // One entry per tool run that left a log file.
    QVector<Log> logs;
    // A tool did not end normally with exit code 0.
    bool failed = false;
};

// One piece of work. A step's run() blocks on the thread of the job that runs its step list.
class Task : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qlonglong discSpaceUsage READ discSpaceUsage CONSTANT)

public:
    using QObject::QObject;

    Q_INVOKABLE virtual void run() = 0;
    // Bytes the task will write, for the disk-space estimate.
    virtual qlonglong discSpaceUsage() { return 0; }
};

// A task whose run() only starts the work; it later emits finished() or cancelled() exactly once.
class AsyncTask : public Task
{
    Q_OBJECT
    Q_PROPERTY(uint total READ total NOTIFY progressChanged)
    Q_PROPERTY(uint progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool cancelled READ isCancelled NOTIFY cancelled)

public:
    using Task::Task;

    Q_INVOKABLE virtual void cancel() { }
    Q_INVOKABLE virtual bool isCancellable() { return false; }
    Q_INVOKABLE virtual bool isCancelled() { return false; }
    virtual uint progress() { return 0; }
    virtual uint total() { return 0; }
    // Set once finished() was emitted when the task could not write its result (the project
    // file): the work did not happen, whatever the steps before did.
    virtual std::optional<Fs::Error> writeError() const { return std::nullopt; }
    // Set once finished() was emitted: why steps of the operation failed (a copy whose source is
    // missing, a file that could not be opened), in the order they failed; empty when none did.
    virtual QStringList failedSteps() const { return {}; }

signals:
    void progressChanged();
    void finished();
    void cancelled();
};

// An asynchronous task that may run the upgrade tools and reports what they said.
class MigrationTask : public AsyncTask
{
    Q_OBJECT

public:
    using AsyncTask::AsyncTask;

    // Complete once finished() or cancelled() has been emitted.
    virtual const MigrationReport& report() const = 0;
};

} // namespace Pr

Q_DECLARE_METATYPE(Pr::MigrationReport)

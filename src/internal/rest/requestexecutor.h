#pragma once

#include "base/future.h"
#include "network/request.h"
#include "rest/error.h"

#include <QObject>
#include <QUrl>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

namespace Rest {

class IHostProvider;

// Whether a reply's failure counts against the host: the connection was refused, reset or timed
// out, or nothing that speaks HTTP answered. An HTTP error status is the service's answer.
bool isHostFailure(short httpCode, ushort errorCode);

// One query, sent to one host after the other by the executor.
class IRequestTask : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void run(QUrl host) = 0;
    virtual void cancel() = 0;
    virtual void fail() = 0;

signals:
    // The current host failed in transport; the executor bans it and moves on.
    void retry();
    // The answer was delivered. Not emitted when a handler of the answer dropped the task.
    void done();
};

class RequestTask : public IRequestTask
{
    Q_OBJECT

public:
    using Sender = std::function<std::shared_ptr<Base::Future<Net::Response>>(QUrl)>;

    explicit RequestTask(Sender sender);

    // Handed out once, right after construction.
    std::shared_ptr<Base::Future<Result<Net::Response>>> future();

    void run(QUrl host) override;
    void cancel() override;
    void fail() override;

private slots:
    void onResponse();

private:
    Base::Promise<Result<Net::Response>> promise_;
    bool futureTaken = false;
    std::shared_ptr<Base::Future<Net::Response>> attempt_;
    Sender sender_;
};

// Tries the usable hosts of the active mirror in order until one answers; a host that fails is
// banned and left at once by every pending request.
class RequestExecutor : public QObject
{
    Q_OBJECT

public:
    explicit RequestExecutor(IHostProvider* provider);
    ~RequestExecutor() override;

    void execute(std::unique_ptr<IRequestTask> task);
    // Drops every pending request; their futures are never set.
    void cancelAll();

private slots:
    void removeHost(QUrl url);

private:
    struct Entry
    {
        std::unique_ptr<IRequestTask> task;
        QVector<QUrl> hosts;
        QVector<bool> allowed;
        int index = -1;
    };

    void next(size_t position);
    // Frees the entry if it still holds that task.
    void release(size_t position, const IRequestTask* task);
    void dropTask(std::unique_ptr<IRequestTask>& task);

    IHostProvider* provider_;
    std::vector<Entry> entries_;
};

} // namespace Rest

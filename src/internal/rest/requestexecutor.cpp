#include "rest/requestexecutor.h"

#include "rest/ihostprovider.h"

#include <QNetworkReply>
#include <QPointer>

namespace Rest {

bool isHostFailure(short httpCode, ushort errorCode)
{
    if (errorCode == 0)
        return false;
    switch (errorCode) {
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        // The host answered; where it sent us is another matter.
        return false;
    default:
        break;
    }
    // A redirect refused on our side is aborted after the host had answered.
    if (errorCode == QNetworkReply::OperationCanceledError && httpCode >= 300 && httpCode < 400)
        return false;
    // Refused, reset, time-out, TLS and proxy failures: the host could not be talked to.
    if (errorCode < QNetworkReply::ContentAccessDenied)
        return true;
    // An HTTP status is the service speaking; without one, nothing usable came back.
    return httpCode == 0;
}

RequestTask::RequestTask(Sender sender)
    : sender_(std::move(sender))
{
}

std::shared_ptr<Base::Future<Result<Net::Response>>> RequestTask::future()
{
    SOFT_ASSERT(!futureTaken, return {});
    auto future = std::make_shared<Base::Future<Result<Net::Response>>>();
    promise_ = Base::Promise<Result<Net::Response>>(future);
    futureTaken = true;
    return future;
}

void RequestTask::run(QUrl host)
{
    attempt_ = sender_(host);
    if (!attempt_) {
        emit retry(); // deletes this task
        return;
    }
    onResponse();
}

void RequestTask::cancel()
{
    // The last reference to the reply's future: the reply is aborted and deleted.
    attempt_.reset();
}

void RequestTask::fail()
{
    promise_.setValue(tl::make_unexpected(Error(Error::NetworkError, QString())));
}

void RequestTask::onResponse()
{
    if (!attempt_)
        return;
    if (!attempt_->isReady()) {
        // No strong reference in the connection: dropping the attempt must abort its reply.
        // Everything runs on the GUI thread, so the value cannot arrive in between.
        connect(attempt_.get(), &Base::Private::FutureSignalImpl::ready, this,
                &RequestTask::onResponse, Qt::UniqueConnection);
        return;
    }
    const Net::Response response = attempt_->value();
    if (isHostFailure(response.httpCode(), response.errorCode())) {
        cancel();
        emit retry();
        return;
    }
    // The handlers that run inside setValue may cancel every request, this one included, or
    // even drop the executor that owns this task.
    const QPointer<RequestTask> self(this);
    promise_.setValue(response);
    if (self)
        emit done();
}

RequestExecutor::RequestExecutor(IHostProvider* provider)
    : provider_(provider)
{
    connect(provider_, &IHostProvider::hostFailed, this, &RequestExecutor::removeHost);
}

RequestExecutor::~RequestExecutor() = default;

void RequestExecutor::execute(std::unique_ptr<IRequestTask> task)
{
    SOFT_ASSERT(task, return );
    size_t p = 0;
    while (p < entries_.size() && entries_[p].task)
        ++p;
    if (p == entries_.size())
        entries_.emplace_back();

    connect(task.get(), &IRequestTask::retry, this, [this, p] {
        const Entry& entry = entries_[p];
        provider_->onHostFailed(entry.hosts[entry.index]);
    });
    connect(task.get(), &IRequestTask::done, this,
            [this, p, raw = task.get()] { release(p, raw); });

    Entry& entry = entries_[p];
    entry.task = std::move(task);
    entry.index = -1;
    entry.hosts = provider_->hosts();
    entry.allowed = QVector<bool>(entry.hosts.size(), true);

    while (entries_.size() > 8 && !entries_.back().task)
        entries_.pop_back();
    entries_.shrink_to_fit();

    next(p);
}

void RequestExecutor::next(size_t position)
{
    Entry& entry = entries_[position];
    ++entry.index;
    while (entry.index < entry.hosts.size() && !entry.allowed[entry.index])
        ++entry.index;
    if (entry.index < entry.hosts.size()) {
        entry.task->run(entry.hosts[entry.index]);
        return;
    }
    // The failure's handlers may cancel everything or start new requests, which can reuse this
    // entry: free it only while it still holds this task.
    IRequestTask* task = entry.task.get();
    task->fail();
    release(position, task);
}

void RequestExecutor::release(size_t position, const IRequestTask* task)
{
    if (position >= entries_.size() || entries_[position].task.get() != task)
        return;
    Entry& entry = entries_[position];
    dropTask(entry.task);
    entry.hosts.clear();
    entry.allowed.clear();
    entry.index = -1;
}

void RequestExecutor::dropTask(std::unique_ptr<IRequestTask>& task)
{
    if (!task)
        return;
    // The task may be emitting the signal that brought us here, or be inside a handler of its
    // own result: it goes once control is back in the event loop, and says nothing more to us.
    task->disconnect(this);
    task.release()->deleteLater();
}

void RequestExecutor::removeHost(QUrl url)
{
    for (size_t p = 0; p < entries_.size(); ++p) {
        Entry& entry = entries_[p];
        if (!entry.task)
            continue;
        const int position = entry.hosts.indexOf(url);
        if (position < 0)
            continue;
        entry.allowed[position] = false;
        if (position == entry.index) {
            entry.task->cancel();
            next(p);
        }
    }
}

void RequestExecutor::cancelAll()
{
    // Called from handlers of a result too, while a task is still on the stack.
    std::vector<Entry> entries = std::exchange(entries_, {});
    for (Entry& entry : entries) {
        if (!entry.task)
            continue;
        entry.task->disconnect(this);
        entry.task->cancel();
        dropTask(entry.task);
    }
}

} // namespace Rest

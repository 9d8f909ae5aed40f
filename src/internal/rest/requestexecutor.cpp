#include "rest/requestexecutor.h"

#include "rest/ihostprovider.h"

namespace Rest {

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
    if (response.errorCode() != 0 && response.httpCode() != 404) {
        cancel();
        emit retry(); // deletes this task
        return;
    }
    promise_.setValue(response);
    emit done(); // deletes this task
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
    connect(task.get(), &IRequestTask::done, this, [this, p] { release(p); });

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
    entry.task->fail();
    release(position);
}

void RequestExecutor::release(size_t position)
{
    Entry& entry = entries_[position];
    // The task may be emitting the signal that brought us here; it touches nothing afterwards,
    // but its deletion must wait for the emission to return.
    if (entry.task) {
        entry.task->disconnect(this);
        entry.task.release()->deleteLater();
    }
    entry.hosts.clear();
    entry.allowed.clear();
    entry.index = -1;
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
    for (Entry& entry : entries_) {
        if (entry.task)
            entry.task->cancel();
    }
    entries_.clear();
}

} // namespace Rest

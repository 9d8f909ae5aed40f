#pragma once

// Base::Future<T>::thenOnQueue lives here, with the job it queues, so that the base library does
// not depend on the job queue. Include this header wherever thenOnQueue is called.

#include "base/future.h"
#include "jobs/job.h"
#include "jobs/queue.h"

#include <type_traits>
#include <utility>

namespace Tbb {

namespace Private {

template<typename F, typename T> struct ContinuationResult
{
    using Type = std::invoke_result_t<F, const T&>;
};

template<typename F> struct ContinuationResult<F, void>
{
    using Type = std::invoke_result_t<F>;
};

} // namespace Private

// A continuation on the job queue: applies a callable to the value of an earlier future and sets
// its own future exactly once.
template<typename F, typename T> class FutureJob final : public Job
{
public:
    using Result = typename Private::ContinuationResult<F, T>::Type;

    FutureJob(F function, std::shared_ptr<Base::Future<T>> antecedent,
              Base::Promise<Result> promise)
        : function_(std::move(function))
        , antecedent_(std::move(antecedent))
        , promise_(std::move(promise))
    {
    }

    void run(const JobPtr&, Thread*) override
    {
        if constexpr (std::is_void_v<T>) {
            deliver([this]() -> decltype(auto) { return function_(); });
        } else {
            // A copy taken under the earlier future's mutex; the callable runs without it.
            const T value = antecedent_->value();
            deliver([this, &value]() -> decltype(auto) { return function_(value); });
        }
    }

private:
    template<typename Call> void deliver(Call call)
    {
        if constexpr (std::is_void_v<Result>) {
            call();
            promise_.setValue();
        } else {
            promise_.setValue(call());
        }
    }

    F function_;
    std::shared_ptr<Base::Future<T>> antecedent_;
    Base::Promise<Result> promise_;
};

} // namespace Tbb

template<typename T>
template<typename F>
std::shared_ptr<Base::Future<std::invoke_result_t<F, const T&>>>
Base::Future<T>::thenOnQueue(QObject* context, F function)
{
    using R = std::invoke_result_t<F, const T&>;
    auto result = std::make_shared<Future<R>>();
    auto job = std::make_shared<Tbb::FutureJob<F, T>>(std::move(function), this->shared_from_this(),
                                                      Promise<R>(result));
    // Queued at once when the value is there, else from the context's thread once ready() arrives.
    onReadyOrNow(context, [job]() { Tbb::Queue::instance()->enqueue(job); });
    return result;
}

template<typename F>
std::shared_ptr<Base::Future<std::invoke_result_t<F>>>
Base::Future<void>::thenOnQueue(QObject* context, F function)
{
    using R = std::invoke_result_t<F>;
    auto result = std::make_shared<Future<R>>();
    auto job = std::make_shared<Tbb::FutureJob<F, void>>(
        std::move(function), this->shared_from_this(), Promise<R>(result));
    onReadyOrNow(context, [job]() { Tbb::Queue::instance()->enqueue(job); });
    return result;
}

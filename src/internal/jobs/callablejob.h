#pragma once

#include "base/future.h"
#include "jobs/job.h"
#include "jobs/queue.h"

#include <type_traits>
#include <utility>

namespace Tbb {

// Runs a callable on a worker thread and hands its result to a future.
template<typename F> class CallableJob final : public Job
{
public:
    using Result = std::invoke_result_t<F&>;

    CallableJob(F function, Base::Promise<Result> promise)
        : function_(std::move(function))
        , promise_(std::move(promise))
    {
    }

    void run(const JobPtr&, Thread*) override
    {
        // A future that nobody holds any more simply gets nothing.
        if constexpr (std::is_void_v<Result>) {
            function_();
            promise_.setValue();
        } else {
            promise_.setValue(function_());
        }
    }

private:
    F function_;
    Base::Promise<Result> promise_;
};

// Runs function on the process-wide job queue; the future gets what it returns.
template<typename F>
std::shared_ptr<Base::Future<std::invoke_result_t<std::decay_t<F>&>>> async(F&& function)
{
    using Fn = std::decay_t<F>;
    using R = std::invoke_result_t<Fn&>;
    auto future = std::make_shared<Base::Future<R>>();
    auto job
        = std::make_shared<CallableJob<Fn>>(std::forward<F>(function), Base::Promise<R>(future));
    Queue::instance()->enqueue(job);
    return future;
}

} // namespace Tbb

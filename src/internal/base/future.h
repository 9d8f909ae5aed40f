#pragma once

#include "base/futuresignalimpl.h"
#include "base/softassert.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <tl/expected.hpp>

#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>

// A one-shot result channel. The producer creates the future with std::make_shared, keeps a
// Promise (a weak reference) and sets the value once, from any thread; consumers hold the shared
// pointer and register continuations with then(), which run in the thread of their context object.

namespace Base {

template<typename T> class Future;
template<typename T> class Promise;

enum class PromiseError {
    FutureGone = 2, // every consumer had dropped the future
    AlreadySet = 3, // the future holds a value already; it was kept
};

namespace Private {

template<typename R> struct FutureOf
{
    static constexpr bool value = false;
};

template<typename U> struct FutureOf<std::shared_ptr<Future<U>>>
{
    static constexpr bool value = true;
    using Type = U;
};

// A member function is called on the context object, anything else is called as it is.
template<typename Context, typename Handler, typename... Args>
using HandlerResult = typename std::conditional_t<std::is_member_function_pointer_v<Handler>,
                                                  std::invoke_result<Handler&, Context*, Args...>,
                                                  std::invoke_result<Handler&, Args...>>::type;

template<typename Context, typename Handler, typename... Args>
decltype(auto) invokeHandler(Context* context, Handler& handler, Args&&... args)
{
    if constexpr (std::is_member_function_pointer_v<Handler>)
        return std::invoke(handler, context, std::forward<Args>(args)...);
    else
        return std::invoke(handler, std::forward<Args>(args)...);
}

// Runs fn once, in the thread of context, when sender emits ready(). Until then the slot keeps
// the future alive through keepAlive; once fn has run it lets go of both, so that neither the
// future nor what fn captured outlive the call. When context dies first, Qt drops the slot with
// everything it holds and fn never runs.
template<typename Fn>
void connectOnce(FutureSignalImpl* sender, QObject* context, std::shared_ptr<void> keepAlive, Fn fn)
{
    QObject::connect(
        sender, &FutureSignalImpl::ready, context,
        [keepAlive = std::move(keepAlive), fn = std::optional<Fn>(std::move(fn))]() mutable {
            if (!fn)
                return;
            // Released last: this may be the final reference to the future.
            const std::shared_ptr<void> self = std::move(keepAlive);
            Fn call = std::move(*fn);
            fn.reset();
            call();
        });
}

// Completes promise with the value of inner, in the thread of context.
template<typename U>
void forwardInto(QObject* context, const std::shared_ptr<Future<U>>& inner, Promise<U> promise);

template<typename T> inline constexpr bool isTrivial = std::is_trivially_destructible_v<T>;

template<typename T, bool Trivial> class Storage;

// For results that need no destructor (expected<void, SomeEnum>): the slot is never torn down.
template<typename T> class Storage<T, true>
{
protected:
    template<typename... Args> void construct(Args&&... args)
    {
        ::new (static_cast<void*>(slot_)) T(std::forward<Args>(args)...);
    }
    const T& stored() const { return *std::launder(reinterpret_cast<const T*>(slot_)); }

private:
    alignas(T) unsigned char slot_[sizeof(T)];
};

template<typename T> class Storage<T, false>
{
protected:
    Storage() = default;
    ~Storage()
    {
        if (constructed_)
            std::launder(reinterpret_cast<T*>(slot_))->~T();
    }
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    template<typename... Args> void construct(Args&&... args)
    {
        ::new (static_cast<void*>(slot_)) T(std::forward<Args>(args)...);
        constructed_ = true;
    }
    const T& stored() const { return *std::launder(reinterpret_cast<const T*>(slot_)); }

private:
    alignas(T) unsigned char slot_[sizeof(T)];
    bool constructed_ = false;
};

} // namespace Private

template<typename T>
class Future : public Private::FutureSignalImpl,
               public std::enable_shared_from_this<Future<T>>,
               public Private::Storage<T, Private::isTrivial<T>>
{
public:
    using ValueType = T;

    Future() = default;

    bool isReady() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return ready_;
    }

    // A copy of the value; call it from a continuation or after a wait.
    T value() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if constexpr (std::is_default_constructible_v<T>) {
            SOFT_ASSERT(ready_, return T());
        }
        return this->stored();
    }

    // handler: a callable taking const T&, or a member function of Context taking const T&.
    // When the value is there it runs at once, on the calling thread; otherwise on ready(), in
    // the thread of context, unless context is destroyed first. A handler that returns
    // std::shared_ptr<Future<U>> makes then() return a future of U that completes with the value
    // of the future the handler gives.
    template<typename Context, typename Handler> auto then(Context* context, Handler handler)
    {
        using R = Private::HandlerResult<Context, Handler, const T&>;
        if constexpr (Private::FutureOf<R>::value) {
            using U = typename Private::FutureOf<R>::Type;
            if (isReady())
                return R(Private::invokeHandler(context, handler, this->stored()));
            auto outer = std::make_shared<Future<U>>();
            onReadyOrNow(context,
                         [this, context, handler = std::move(handler),
                          promise = Promise<U>(outer)]() mutable {
                             R inner = Private::invokeHandler(context, handler, this->stored());
                             SOFT_ASSERT(inner, return );
                             Private::forwardInto(context, inner, std::move(promise));
                         });
            return outer;
        } else {
            onReadyOrNow(context, [this, context, handler = std::move(handler)]() mutable {
                Private::invokeHandler(context, handler, this->stored());
            });
        }
    }

    // Runs function(value) as a job on the job queue once the value is there. Defined with the
    // job queue (jobs/futurejob.h), so that this library does not depend on it.
    template<typename F>
    std::shared_ptr<Future<std::invoke_result_t<F, const T&>>> thenOnQueue(QObject* context,
                                                                           F function);

    // The building block of every continuation: calls fn() at once on the calling thread when the
    // value is there, else connects ready() to context so that fn() runs once in its thread. The
    // look at the flag and the connection happen under the mutex that setValue takes, so a value
    // set concurrently is seen by exactly one of the two branches. A pending fn keeps this future
    // alive until it has run. fn reads the value with value(). Needs a future made by
    // std::make_shared while the value is not there (shared_from_this).
    template<typename Fn> void onReadyOrNow(QObject* context, Fn fn)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!ready_) {
            Private::connectOnce(this, context, this->shared_from_this(), std::move(fn));
            return;
        }
        // The handler may look at this future again, so it runs without the lock.
        lock.unlock();
        fn();
    }

private:
    friend class Promise<T>;

    template<typename Arg> tl::expected<void, PromiseError> store(Arg&& value)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (ready_)
                return tl::make_unexpected(PromiseError::AlreadySet);
            this->construct(std::forward<Arg>(value));
            ready_ = true;
        }
        emit ready();
        return {};
    }

    mutable std::mutex mutex_;
    bool ready_ = false;
};

template<>
class Future<void> : public Private::FutureSignalImpl,
                     public std::enable_shared_from_this<Future<void>>
{
public:
    using ValueType = void;

    Future() = default;

    bool isReady() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return ready_;
    }

    // handler: a callable taking nothing, or a member function of Context taking nothing; see
    // Future<T>::then.
    template<typename Context, typename Handler> auto then(Context* context, Handler handler)
    {
        using R = Private::HandlerResult<Context, Handler>;
        if constexpr (Private::FutureOf<R>::value) {
            using U = typename Private::FutureOf<R>::Type;
            if (isReady())
                return R(Private::invokeHandler(context, handler));
            auto outer = std::make_shared<Future<U>>();
            onReadyOrNow(
                context,
                [context, handler = std::move(handler), promise = Promise<U>(outer)]() mutable {
                    R inner = Private::invokeHandler(context, handler);
                    SOFT_ASSERT(inner, return );
                    Private::forwardInto(context, inner, std::move(promise));
                });
            return outer;
        } else {
            onReadyOrNow(context, [context, handler = std::move(handler)]() mutable {
                Private::invokeHandler(context, handler);
            });
        }
    }

    // Defined with the job queue (jobs/futurejob.h).
    template<typename F>
    std::shared_ptr<Future<std::invoke_result_t<F>>> thenOnQueue(QObject* context, F function);

    // See Future<T>::onReadyOrNow.
    template<typename Fn> void onReadyOrNow(QObject* context, Fn fn)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!ready_) {
            Private::connectOnce(this, context, this->shared_from_this(), std::move(fn));
            return;
        }
        lock.unlock();
        fn();
    }

private:
    friend class Promise<void>;

    tl::expected<void, PromiseError> store()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (ready_)
                return tl::make_unexpected(PromiseError::AlreadySet);
            ready_ = true;
        }
        emit ready();
        return {};
    }

    mutable std::mutex mutex_;
    bool ready_ = false;
};

// The producer's handle. It never keeps the future alive: once every consumer has dropped the
// future, setValue reports FutureGone and the value is dropped.
template<typename T> class Promise
{
public:
    Promise() = default;
    Promise(const std::shared_ptr<Future<T>>& future)
        : future_(future)
    {
    }

    // Emits ready() in the calling thread, after the future's mutex is released.
    tl::expected<void, PromiseError> setValue(T value)
    {
        // Held until the emission has returned.
        const std::shared_ptr<Future<T>> future = future_.lock();
        if (!future)
            return tl::make_unexpected(PromiseError::FutureGone);
        return future->store(std::move(value));
    }

private:
    std::weak_ptr<Future<T>> future_;
};

template<> class Promise<void>
{
public:
    Promise() = default;
    Promise(const std::shared_ptr<Future<void>>& future)
        : future_(future)
    {
    }

    tl::expected<void, PromiseError> setValue()
    {
        const std::shared_ptr<Future<void>> future = future_.lock();
        if (!future)
            return tl::make_unexpected(PromiseError::FutureGone);
        return future->store();
    }

private:
    std::weak_ptr<Future<void>> future_;
};

template<typename U>
void Private::forwardInto(QObject* context, const std::shared_ptr<Future<U>>& inner,
                          Promise<U> promise)
{
    if constexpr (std::is_void_v<U>)
        inner->then(context, [promise]() mutable { promise.setValue(); });
    else
        inner->then(context, [promise](const U& value) mutable { promise.setValue(value); });
}

// Blocks the calling thread in a local event loop until the future is ready or, with timeoutMs of
// 0 or more, until that time has passed; then gives the value, or a value-initialised T when the
// time ran out first.
template<typename T> T wait(std::shared_ptr<Future<T>> future, int timeoutMs = -1)
{
    SOFT_ASSERT(future, return T());
    if (!future->isReady()) {
        QEventLoop loop;
        if constexpr (std::is_void_v<T>)
            future->then(&loop, [&loop] { loop.quit(); });
        else
            future->then(&loop, [&loop](const T&) { loop.quit(); });
        if (timeoutMs >= 0)
            QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        // A value that came just before the registration ran its handler at once, and a quit()
        // before exec() would be lost.
        if (!future->isReady())
            loop.exec();
    }
    if constexpr (!std::is_void_v<T>) {
        if (future->isReady())
            return future->value();
        return T();
    }
}

} // namespace Base

#pragma once

#include <memory>

namespace Base {

// An error kind together with data that depends on the kind, for results such as
// tl::expected<V, std::unique_ptr<Base::ErrorPayload<E>>>.
template<typename E> class ErrorPayload
{
public:
    using ErrorType = E;

    virtual ~ErrorPayload() = default;
    virtual E type() const = 0;
    // An owned copy of the concrete payload.
    virtual std::unique_ptr<ErrorPayload<E>> clone() const = 0;

protected:
    ErrorPayload() = default;
    ErrorPayload(const ErrorPayload&) = default;
    ErrorPayload& operator=(const ErrorPayload&) = default;
};

// A concrete payload derives from TaggedPayload<ErrorPayload<E>, Itself, Kind> and gets type() and
// clone() for free.
template<typename PayloadBase, typename Payload, typename PayloadBase::ErrorType Tag>
class TaggedPayload : public PayloadBase
{
public:
    using ErrorType = typename PayloadBase::ErrorType;
    static constexpr ErrorType kTag = Tag;

    ErrorType type() const override { return Tag; }

    std::unique_ptr<ErrorPayload<ErrorType>> clone() const override
    {
        return std::unique_ptr<ErrorPayload<ErrorType>>(
            new Payload(static_cast<const Payload&>(*this)));
    }
};

} // namespace Base

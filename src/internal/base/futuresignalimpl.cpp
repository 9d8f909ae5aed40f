#include "base/futuresignalimpl.h"

namespace Base::Private {

// Futures travel as shared pointers and are never parented.
FutureSignalImpl::FutureSignalImpl()
    : QObject(nullptr)
{
}

FutureSignalImpl::~FutureSignalImpl() = default;

} // namespace Base::Private

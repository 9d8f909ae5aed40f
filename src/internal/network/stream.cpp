/*
 * Keeps the request id and the one-time end signal that concrete streams share.
 */
#include "network/stream.h"

#include "base/softassert.h"

namespace Net {

Stream::Stream(qulonglong id, QObject* parent)
    : QIODevice(parent)
    , id_(id)
{
}

void Stream::finish()
{
    SOFT_ASSERT(!is_finished_, return );
    is_finished_ = true;
    emit finished();
}

} // namespace Net

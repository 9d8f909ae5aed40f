/*
 * Ends a download at most once: the three finish methods share finished_, and the first to run
 * sets it before it emits its signal, so a later or nested call is turned away.
 */
#include "rest/resource.h"

#include "base/softassert.h"

namespace Rest {

Resource::Resource(QString dstPath, QObject* parent)
    : QObject(parent)
    , dstPath_(std::move(dstPath))
{
}

qint64 Resource::downloadedBytes() const
{
    return -1;
}

void Resource::finishOk(const QString& dstPath)
{
    SOFT_ASSERT(!finished_, return );
    finished_ = true;
    emit finishedOk(dstPath);
}

void Resource::finishIOError(IOError error)
{
    SOFT_ASSERT(!finished_, return );
    finished_ = true;
    emit finishedIOError(error);
}

void Resource::finishNetworkError(const Error& error)
{
    SOFT_ASSERT(!finished_, return );
    finished_ = true;
    emit finishedNetworkError(error);
}

} // namespace Rest

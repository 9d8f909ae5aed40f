/*
 * Removes the folder within run(), turning the file layer's progress callbacks into signals and a
 * false result into the Failed status.
 */
#include "package/private/rmjob.h"

#include "fs/ifilesystem.h"

namespace Pk::Private {

RmJob::RmJob(QString folder, Fs::IFileSystem* fs)
    : folder_(std::move(folder))
    , fs_(fs)
{
}

void RmJob::run(const Tbb::JobPtr&, Tbb::Thread*)
{
    const bool removed = fs_->removeRecursively(
        folder_, [this](int current, int total) { emit progressChanged(current, total); });
    if (!removed)
        setStatus(Failed);
}

} // namespace Pk::Private

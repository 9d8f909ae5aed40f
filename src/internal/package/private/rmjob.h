#pragma once

#include "jobs/job.h"

#include <QString>

namespace Fs {
class IFileSystem;
}

namespace Pk::Private {

// Removes one package folder with progress on a worker of the job queue.
class RmJob : public Tbb::QJob
{
    Q_OBJECT

public:
    RmJob(QString folder, Fs::IFileSystem* fs);

    void run(const Tbb::JobPtr& self, Tbb::Thread* thread) override;

signals:
    // Emitted on the worker thread.
    void progressChanged(int c, int total);

private:
    QString folder_;
    Fs::IFileSystem* fs_;
};

} // namespace Pk::Private

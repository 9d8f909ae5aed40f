#pragma once

#include "jobs/jobinterface.h"

#include <QMutex>
#include <QThread>

namespace Tbb {

class SchedulerInterface;

// A worker: asks the scheduler for jobs and runs them until it is told there are none.
class Thread final : public QThread
{
    Q_OBJECT

public:
    explicit Thread(SchedulerInterface* scheduler);

    // Process-wide number, starting at 1.
    int id() const { return id_; }
    JobPtr currentJob() const;

protected:
    void run() override;

private:
    SchedulerInterface* scheduler_;
    const int id_;
    mutable QMutex mutex_;
    JobPtr job_;
};

} // namespace Tbb

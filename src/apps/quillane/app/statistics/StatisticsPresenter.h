#pragma once

#include "base/future.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <memory>
#include <shared_mutex>

namespace Rest {
class IRestService;
}

namespace Statistics {
class IStorage;
class RootCollector;
} // namespace Statistics

namespace App {

// Collects one user's statistics into the current file every five minutes and sends the files of
// earlier sessions one at a time. File content, JSON and collecting stay on job threads; the GUI
// thread keeps the timers and the list of waiting files, calls the service and removes sent files.
class StatisticsPresenter : public QObject
{
    Q_OBJECT

public:
    using Task = std::shared_ptr<Base::Future<void>>;

    static constexpr int defaultCollectIntervalMs = 300000;
    static constexpr int defaultSendIntervalMs = 5000;
    // How long the destructor waits for one run, and how often it looks.
    static constexpr int waitTimeoutMs = 1500;
    static constexpr int waitStepMs = 10;

    // storage must outlive the presenter: the destructor's last collection still uses it.
    StatisticsPresenter(Statistics::IStorage* storage, Rest::IRestService* rest,
                        std::unique_ptr<Statistics::RootCollector> collector,
                        QObject* parent = nullptr);
    // Waits for the runs in flight and makes one last collection; can block for about 4.5 s.
    ~StatisticsPresenter() override;

    // Restarts both timers with other periods (tests).
    void setIntervals(int collectMs, int sendMs);

    Task runCollectTask();
    Task runSendTask(const QString& name);

    // What the presenter holds, for tests.
    QStringList pendingFiles() const { return pending_files_; }
    bool collectInFlight() const { return bool(collect_task_); }
    bool sendInFlight() const { return bool(send_task_); }

private:
    // The flag of B/D/F and the lock a job holds from its look at the flag to the end of its
    // storage or collector call; the destructor takes it exclusively while clearing the flag, so
    // no job touches the collector or the storage after that.
    struct Liveness
    {
        std::atomic<bool> alive { true };
        std::shared_mutex mutex;
    };

    void onCollectTick();
    void onSendTick();
    static void waitFor(const Task& future);

    Statistics::IStorage* storage_;
    Rest::IRestService* rest_;
    std::unique_ptr<Statistics::RootCollector> collector_;
    QTimer send_timer_;
    QStringList pending_files_;
    Task send_task_;
    QTimer collect_timer_;
    Task collect_task_;
    std::shared_ptr<Liveness> alive_;
};

} // namespace App

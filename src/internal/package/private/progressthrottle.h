#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace Pk::Private {

// Passes a stream of progress values on at most once per interval, so that whoever draws them is
// not woken for every block. The first value goes out at once; a value held back goes out when
// its interval ends, or at flush(), so the last value always arrives.
class ProgressThrottle : public QObject
{
    Q_OBJECT

public:
    // Milliseconds from any fixed point, never going back.
    using Clock = std::function<qint64()>;
    // About 30 announcements a second: a progress bar moves smoothly at that rate.
    static constexpr std::chrono::milliseconds DefaultInterval { 34 };

    explicit ProgressThrottle(std::function<void(qint64)> announce,
                              std::chrono::milliseconds interval = DefaultInterval,
                              Clock clock = {}, QObject* parent = nullptr);

    void post(qint64 value);
    // Sends a held-back value now.
    void flush();
    // Forgets a held-back value: what comes next no longer follows it.
    void drop();
    bool hasPending() const { return pending_; }

private:
    void announce(qint64 value, qint64 now);

    std::function<void(qint64)> announce_;
    qint64 interval_;
    Clock clock_;
    QTimer timer_;
    qint64 lastAt_ = 0;
    bool announced_ = false;
    bool pending_ = false;
    qint64 pendingValue_ = 0;
};

} // namespace Pk::Private

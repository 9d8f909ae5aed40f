/*
 * Values reach the callback at once when the interval has passed; otherwise the newest one waits
 * on a single-shot timer. Both ways end in announce(), which restarts the interval.
 */
#include "package/private/progressthrottle.h"

#include <QElapsedTimer>

namespace Pk::Private {

namespace {

qint64 monotonicMs()
{
    static const QElapsedTimer since = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return since.elapsed();
}

} // namespace

ProgressThrottle::ProgressThrottle(std::function<void(qint64)> announce,
                                   std::chrono::milliseconds interval, Clock clock, QObject* parent)
    : QObject(parent)
    , announce_(std::move(announce))
    , interval_(interval.count())
    , clock_(clock ? std::move(clock) : Clock(&monotonicMs))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ProgressThrottle::flush);
}

void ProgressThrottle::post(qint64 value)
{
    const qint64 now = clock_();
    const qint64 since = now - lastAt_;
    // The default clock starts near 0, as lastAt_ does, so announced_ lets the first value
    // through.
    if (!announced_ || since >= interval_) {
        announce(value, now);
        return;
    }
    pendingValue_ = value;
    if (!pending_) {
        pending_ = true;
        // Interval 34, last announcement at 100: a post at 110 starts 24 ms, one at 120 only
        // replaces the value.
        timer_.start(int(interval_ - since));
    }
}

void ProgressThrottle::flush()
{
    if (pending_)
        announce(pendingValue_, clock_());
}

void ProgressThrottle::drop()
{
    timer_.stop();
    pending_ = false;
}

void ProgressThrottle::announce(qint64 value, qint64 now)
{
    // State settles before the callback, so a post() from inside it is throttled.
    timer_.stop();
    pending_ = false;
    announced_ = true;
    lastAt_ = now;
    announce_(value);
}

} // namespace Pk::Private

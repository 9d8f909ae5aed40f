/*
 * Runs a callback from Qt timer events. The public start methods all lead to the private
 * startTimer(), which replaces a running timer, and timerEvent() makes the call.
 */
#include "qtextras/timer.h"

#include <QTimerEvent>

namespace QtExtras {

namespace {

Qt::TimerType defaultType(std::chrono::milliseconds interval)
{
    // Exactly 1000 ms still gets a precise timer; 1001 ms gets a coarse one.
    return interval > std::chrono::milliseconds(1000) ? Qt::CoarseTimer : Qt::PreciseTimer;
}

} // namespace

Timer::Timer(std::function<void()> callback, QObject* parent)
    : QObject(parent)
    , callback_(std::move(callback))
{
}

Timer::~Timer()
{
    stop();
    callback_ = nullptr;
}

void Timer::setCallback(std::function<void()> callback)
{
    callback_ = std::move(callback);
}

void Timer::startSingleShot(int milliseconds, Qt::TimerType type)
{
    startTimer(std::chrono::milliseconds(milliseconds), type, true);
}

void Timer::startSingleShot(std::chrono::milliseconds interval)
{
    startTimer(interval, defaultType(interval), true);
}

void Timer::start(int milliseconds, Qt::TimerType type)
{
    startTimer(std::chrono::milliseconds(milliseconds), type, false);
}

void Timer::start(std::chrono::milliseconds interval)
{
    startTimer(interval, defaultType(interval), false);
}

bool Timer::isActive() const
{
    return timerId_ != 0;
}

void Timer::stop()
{
    if (timerId_ == 0)
        return;
    killTimer(timerId_);
    timerId_ = 0;
}

void Timer::timerEvent(QTimerEvent* event)
{
    // Events of other timers on this object go to the base class.
    if (event->timerId() != timerId_) {
        QObject::timerEvent(event);
        return;
    }
    // Stopped before the callback runs, so isActive() is already false inside it and a restart
    // made by the callback is not cancelled afterwards.
    if (singleShot_)
        stop();
    // A copy: the callback may replace itself or restart the timer.
    const auto callback = callback_;
    if (callback)
        callback();
}

void Timer::startTimer(std::chrono::milliseconds interval, Qt::TimerType type, bool singleShot)
{
    // Starting again replaces the old timer, so at most one is pending.
    stop();
    type_ = type;
    singleShot_ = singleShot;
    timerId_ = QObject::startTimer(interval, type);
}

} // namespace QtExtras

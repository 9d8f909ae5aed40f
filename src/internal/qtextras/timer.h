/*
 * Declares a callback timer and the abstract interface it implements, so that code can depend on
 * the interface alone. A start method arms the timer, once or repeatedly, and stop() disarms it;
 * the callback can be exchanged at any point between.
 */
#pragma once

#include <QObject>

#include <chrono>
#include <functional>

namespace QtExtras {

class TimerInterface
{
public:
    // Virtual so that an implementation can be deleted through a pointer to the interface.
    virtual ~TimerInterface() = default;

    virtual void setCallback(std::function<void()> callback) = 0;
    virtual void startSingleShot(int milliseconds, Qt::TimerType type) = 0;
    virtual void startSingleShot(std::chrono::milliseconds interval) = 0;
    virtual void start(int milliseconds, Qt::TimerType type) = 0;
    virtual void start(std::chrono::milliseconds interval) = 0;
    virtual bool isActive() const = 0;
    virtual void stop() = 0;
};

// A timer that calls a stored callback. Forms without a timer type use a precise timer up to one
// second and a coarse one above it.
class Timer : public QObject, public TimerInterface
{
    Q_OBJECT

public:
    explicit Timer(std::function<void()> callback = {}, QObject* parent = nullptr);
    ~Timer() override;

    void setCallback(std::function<void()> callback) override;
    void startSingleShot(int milliseconds, Qt::TimerType type) override;
    void startSingleShot(std::chrono::milliseconds interval) override;
    void start(int milliseconds, Qt::TimerType type) override;
    void start(std::chrono::milliseconds interval) override;
    bool isActive() const override;
    void stop() override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    // Hides QObject::startTimer(), which is why the implementation calls that one by its qualified
    // name.
    void startTimer(std::chrono::milliseconds interval, Qt::TimerType type, bool singleShot);

    std::function<void()> callback_;
    Qt::TimerType type_ = Qt::CoarseTimer;
    bool singleShot_ = false;
    // Zero means not running. QObject::startTimer() also returns zero on failure, so isActive() is
    // then false.
    int timerId_ = 0;
};

} // namespace QtExtras

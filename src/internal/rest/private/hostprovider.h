#pragma once

#include "rest/ihostprovider.h"

#include <functional>

namespace Rest::Private {

class HostProvider : public IHostProvider
{
    Q_OBJECT

public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    explicit HostProvider(qint64 banDurationMs);
    // For tests: a clock of their own.
    HostProvider(qint64 banDurationMs, Clock clock);

    void addHost(QUrl url, int priority) override;
    void clear() override;
    QVector<QUrl> hosts() const override;
    void onHostFailed(QUrl url) override;

private:
    struct Host
    {
        QUrl url;
        int priority = 0;
        qint64 bannedUntil = 0; // on clock_; 0 = not banned
    };

    QVector<Host> hosts_;
    qint64 banDurationMs_;
    Clock clock_;
};

} // namespace Rest::Private

#include "rest/private/hostprovider.h"

#include <QElapsedTimer>

#include <algorithm>

namespace Rest::Private {

namespace {
// Bans are measured on a monotonic clock: setting the wall clock must neither lengthen nor end
// them. Offset by one so that a ban never ends at 0, which means "not banned".
qint64 monotonicMs()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed() + 1;
}
} // namespace

HostProvider::HostProvider(qint64 banDurationMs)
    : HostProvider(banDurationMs, &monotonicMs)
{
}

HostProvider::HostProvider(qint64 banDurationMs, Clock clock)
    : banDurationMs_(banDurationMs)
    , clock_(std::move(clock))
{
}

void HostProvider::addHost(QUrl url, int priority)
{
    auto it = std::find_if(hosts_.begin(), hosts_.end(),
                           [&](const Host& host) { return host.url == url; });
    if (it != hosts_.end()) {
        it->priority = priority;
        it->bannedUntil = 0;
    } else {
        hosts_.append(Host { std::move(url), priority, 0 });
    }
    std::stable_sort(hosts_.begin(), hosts_.end(),
                     [](const Host& a, const Host& b) { return a.priority < b.priority; });
}

void HostProvider::clear()
{
    hosts_.clear();
}

QVector<QUrl> HostProvider::hosts() const
{
    const qint64 now = clock_();
    QVector<QUrl> result;
    for (const Host& host : hosts_) {
        if (host.bannedUntil == 0 || host.bannedUntil < now)
            result.append(host.url);
    }
    return result;
}

void HostProvider::onHostFailed(QUrl url)
{
    auto it = std::find_if(hosts_.begin(), hosts_.end(),
                           [&](const Host& host) { return host.url == url; });
    if (it != hosts_.end())
        it->bannedUntil = clock_() + banDurationMs_;
    emit hostFailed(url);
}

} // namespace Rest::Private

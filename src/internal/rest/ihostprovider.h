#pragma once

#include <QObject>
#include <QUrl>
#include <QVector>

namespace Rest {

// The hosts of the active mirror in priority order; a failed host is banned for a while.
class IHostProvider : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void addHost(QUrl url, int priority) = 0;
    virtual void clear() = 0;
    // The hosts that are not banned now, in priority order.
    virtual QVector<QUrl> hosts() const = 0;

public slots:
    virtual void onHostFailed(QUrl url) = 0;

signals:
    void hostFailed(QUrl url);
};

} // namespace Rest

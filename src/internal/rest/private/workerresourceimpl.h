#pragma once

#include "network/request.h"
#include "rest/resource.h"

#include <atomic>

class QThread;

namespace Rest::Private {

class WorkerDownloader;

// An archive download on a "WorkerDownloader" thread of its own. Dropping it cancels the
// download; it then emits nothing more.
class WorkerResourceImpl : public Resource
{
    Q_OBJECT

public:
    static constexpr unsigned long threadWaitMs = 5000;

    WorkerResourceImpl(Net::Request request, QString dstPath, qint64 offset, QObject* parent);
    ~WorkerResourceImpl() override;

    qint64 downloadedBytes() const override;

private:
    QThread* thread_;
    WorkerDownloader* worker_;
    std::atomic<qint64> downloaded { 0 };
    std::atomic<bool> cancelled { false };
};

} // namespace Rest::Private

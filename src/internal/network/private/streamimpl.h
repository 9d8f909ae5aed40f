/*
 * Declares the concrete stream that reads from a network reply and turns its signals into the base
 * class's state.
 */
#pragma once

#include "network/stream.h"

class QNetworkReply;

namespace Net::Private {

// The stream over one QNetworkReply, which it owns.
class StreamImpl : public Stream
{
    Q_OBJECT

public:
    // In bytes, 1 MiB: a slow reader holds at most about this much in the reply.
    static constexpr qint64 readBufferSize = 1048576;

    StreamImpl(QNetworkReply* reply, qulonglong id, QObject* parent);
    ~StreamImpl() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    void onHeaders();
    void onFinished();

    QNetworkReply* reply_;
};

} // namespace Net::Private

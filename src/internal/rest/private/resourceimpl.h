#pragma once

#include "rest/resource.h"

#include <QByteArray>
#include <QFile>

#include <memory>

namespace Net {
class Stream;
}

namespace Rest::Private {

// A plain download of any URL, written on the GUI thread from a stream.
class ResourceImpl : public Resource
{
    Q_OBJECT

public:
    static constexpr int bufferSize = 1048576;

    ResourceImpl(std::unique_ptr<Net::Stream> stream, QString dstPath, qint64 offset,
                 QObject* parent);
    ~ResourceImpl() override;

    qint64 downloadedBytes() const override;

private:
    void onHeaders();
    void onData();
    void onFinished();
    void onErrorBody();
    // Copies what the stream holds; false after a failed write.
    bool copy();
    void releaseStream();

    std::unique_ptr<Net::Stream> stream_;
    QByteArray buffer_;
    qint64 offset_;
    QFile file_;
    bool discard_ = false;
};

} // namespace Rest::Private

#pragma once

#include "network/httpheaders.h"

#include <QIODevice>

namespace Net {

// A read-only device over the body of one reply while it arrives. The header map holds the
// reply's headers once headersReady() was emitted.
class Stream : public QIODevice, public HttpHeaders
{
    Q_OBJECT
    Q_PROPERTY(short httpCode READ httpCode CONSTANT)
    Q_PROPERTY(ushort errorCode READ errorCode CONSTANT)
    Q_PROPERTY(QString errorMessage READ errorMessage CONSTANT)

public:
    Stream(qulonglong id, QObject* parent);

    qulonglong id() const { return id_; }
    short httpCode() const { return httpCode_; }
    ushort errorCode() const { return errorCode_; }
    QString errorMessage() const { return errorMessage_; }

signals:
    void headersReady();
    void finished();
    void downloadProgress(qlonglong bytes_received, qlonglong bytes_total);

protected:
    // Emits finished() once; a second call only logs.
    void finish();

    qulonglong id_;
    QString errorMessage_;
    short httpCode_ = 0;
    ushort errorCode_ = 0;

private:
    bool is_finished_ = false;
};

} // namespace Net

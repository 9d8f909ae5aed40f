#pragma once

#include "rest/enums.h"
#include "rest/error.h"

#include <QObject>
#include <QString>

namespace Rest {

// One file download. It ends with exactly one of finishedOk, finishedIOError and
// finishedNetworkError, unless its holder drops it first, in which case with none.
class Resource : public QObject
{
    Q_OBJECT

public:
    Resource(QString dstPath, QObject* parent);

    QString dstPath() const { return dstPath_; }
    // Bytes written to the file by this download; -1 when unknown.
    virtual qint64 downloadedBytes() const;

signals:
    void downloadProgress(qlonglong bytes_received, qlonglong bytes_total);
    // The server ignored the asked byte range and sends the whole file: the file starts again
    // from its first byte, and so does the progress.
    void restarted();
    void finishedOk(QString dst_path);
    void finishedIOError(Rest::IOError error);
    void finishedNetworkError(Rest::Error error);

protected:
    void finishOk(const QString& dstPath);
    void finishIOError(IOError error);
    void finishNetworkError(const Error& error);

private:
    QString dstPath_;
    bool finished_ = false;
};

} // namespace Rest

#pragma once

#include "network/request.h"
#include "rest/enums.h"
#include "rest/error.h"

#include <QObject>

#include <atomic>
#include <memory>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

namespace Rest::Private {

// Writes the body of one archive download to its file, on a thread of its own. It stops itself
// after every outcome.
class WorkerDownloader : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 readBufferSize = 262144;
    static constexpr int maxRedirects = 20;

    WorkerDownloader(Net::Request request, QString dstPath, qint64 offset,
                     std::atomic<qint64>* downloaded, std::atomic<bool>* cancelled);
    ~WorkerDownloader() override;

    // Posts stop() to the worker's own thread.
    void scheduleStop();

public slots:
    void start();
    void stop();

signals:
    void progressChanged(qlonglong received, qlonglong total);
    // The server sent the whole file instead of the asked range: the file was emptied.
    void restarted();
    void finishedOk(QString dst_path);
    void finishedIOError(Rest::IOError error);
    void finishedNetworkError(Rest::Error error);

private:
    // What becomes of the body of the current response.
    enum class Body { File, ErrorEnvelope, Discard };

    void send(const QUrl& url);
    void onHeaders();
    void onData();
    void onFinished();
    void onRedirect();
    bool write(IOError& error);
    void failNetwork();
    void fail(const Error& error);
    // The size the file reaches with the whole body of the current answer; -1 when the answer
    // does not say.
    qint64 expectedSize() const;

    Net::Request request_;
    QString dstPath_;
    qint64 offset_;
    std::atomic<qint64>* downloaded_;
    std::atomic<bool>* cancelled_;
    QNetworkAccessManager* manager_ = nullptr;
    QNetworkReply* reply_ = nullptr;
    std::unique_ptr<QFile> file_;

    Body body_ = Body::File;
    QByteArray errorEnvelope_;
    QUrl redirectTarget_;
    int redirects_ = 0;
    bool rangeChecked_ = false;
    // Of the last answer's headers.
    int status_ = 0;
    QString reason_;
    bool webPage_ = false;
    bool stopScheduled_ = false;
};

} // namespace Rest::Private

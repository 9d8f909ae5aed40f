#include "rest/private/workerdownloader.h"

#include "network/utils.h"
#include "rest/logging.h"
#include "utils/utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>

#include <cerrno>

namespace Rest::Private {

namespace {

constexpr int maxErrorEnvelope = 1048576;

IOError fileError(int systemError)
{
    return Utils::isDiskFullError(systemError) ? NoDiskSpaceLeft : Unknown;
}

// "bytes <first>-<last>/<total>": the first byte, or -1 when the header says something else.
qint64 rangeStart(const QByteArray& contentRange)
{
    const QByteArray value = contentRange.trimmed();
    if (!value.startsWith("bytes "))
        return -1;
    const int dash = value.indexOf('-');
    if (dash < 0)
        return -1;
    bool ok = false;
    const qint64 start = value.mid(6, dash - 6).trimmed().toLongLong(&ok);
    return ok ? start : -1;
}

} // namespace

WorkerDownloader::WorkerDownloader(Net::Request request, QString dstPath, qint64 offset,
                                   std::atomic<qint64>* downloaded, std::atomic<bool>* cancelled)
    : request_(std::move(request))
    , dstPath_(std::move(dstPath))
    , offset_(offset)
    , downloaded_(downloaded)
    , cancelled_(cancelled)
{
}

WorkerDownloader::~WorkerDownloader() = default;

void WorkerDownloader::scheduleStop()
{
    if (reply_)
        reply_->disconnect(this);
    stopScheduled_ = true;
    QMetaObject::invokeMethod(this, &WorkerDownloader::stop, Qt::QueuedConnection);
}

void WorkerDownloader::start()
{
    if (cancelled_->load()) {
        emit finishedNetworkError(Error(Error::NetworkError, QString()));
        scheduleStop();
        return;
    }
    if (offset_ >= 1) {
        const QFileInfo info(dstPath_);
        if (!info.exists() || !info.isFile() || info.size() != offset_) {
            qCCritical(lcRest).noquote()
                << QStringLiteral("Destination file isn't exist or corrupted (%1)").arg(dstPath_);
            emit finishedIOError(Unknown);
            scheduleStop();
            return;
        }
    }
    file_ = std::make_unique<QFile>(dstPath_);
    // Unbuffered: a full disk shows in the write that hit it, with its system error.
    QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (offset_ >= 1)
        mode |= QIODevice::Append;
    errno = 0;
    bool opened = file_->open(mode);
    // The folder of a new file may be shared and removed by someone else once empty (the package
    // downloads' folder goes after each extraction): made again, and the file with it.
    for (int attempt = 0; !opened && offset_ < 1 && errno == ENOENT && attempt < 3; ++attempt) {
        if (!QDir().mkpath(QFileInfo(dstPath_).path()))
            break;
        errno = 0;
        opened = file_->open(mode);
    }
    if (!opened) {
        const IOError error = fileError(errno);
        qCCritical(lcRest).noquote() << QStringLiteral("File open error (%1)").arg(dstPath_);
        emit finishedIOError(error);
        scheduleStop();
        return;
    }
    manager_ = new QNetworkAccessManager();
    send(request_.url());
}

void WorkerDownloader::send(const QUrl& url)
{
    QNetworkRequest networkRequest = Net::makeNetworkRequest(request_);
    networkRequest.setUrl(url);
    // Redirects are followed here rather than by Qt, which would send the sign-in token along
    // to whatever host a server names. A download may move to another origin (a CDN), but
    // without the token.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::ManualRedirectPolicy);
    if (!Net::isSameOrigin(request_.url(), url))
        networkRequest.setRawHeader(Net::headerName(Net::Header::AuthId), QByteArray());

    body_ = Body::File;
    errorEnvelope_.clear();
    redirectTarget_.clear();
    status_ = 0;
    reason_.clear();
    webPage_ = false;
    reply_ = manager_->get(networkRequest);
    reply_->setReadBufferSize(readBufferSize);
    connect(reply_, &QNetworkReply::readyRead, this, &WorkerDownloader::onData);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &WorkerDownloader::onHeaders);
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (body_ == Body::File)
            emit progressChanged(received, total);
    });
    connect(reply_, &QNetworkReply::finished, this, &WorkerDownloader::onFinished);
    connect(reply_, &QNetworkReply::redirected, this,
            [this] { reply_->setReadBufferSize(readBufferSize); });
}

void WorkerDownloader::onHeaders()
{
    reply_->setReadBufferSize(readBufferSize);
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray location = reply_->rawHeader("Location");
    if (status >= 300 && status < 400 && status != 304 && !location.isEmpty()) {
        redirectTarget_ = reply_->url().resolved(QUrl::fromEncoded(location));
        body_ = Body::Discard;
        return;
    }
    status_ = status;
    reason_ = reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QString contentType
        = reply_->header(QNetworkRequest::ContentTypeHeader).toString().trimmed().toLower();
    if (contentType.startsWith(QLatin1String("application/json"))) {
        // The service answered with an error envelope instead of the archive.
        body_ = Body::ErrorEnvelope;
        return;
    }
    if (status >= 400) {
        // No byte of an error answer goes to the file.
        body_ = Body::Discard;
        return;
    }
    if (contentType.startsWith(QLatin1String("text/html"))
        || contentType.startsWith(QLatin1String("application/xhtml"))) {
        // A web page (a proxy's or a portal's) where the archive should be: none of it is kept.
        webPage_ = true;
        body_ = Body::Discard;
        return;
    }
    if (offset_ >= 1 && !rangeChecked_ && status != 0) {
        rangeChecked_ = true;
        if (status == 206) {
            const qint64 start = rangeStart(reply_->rawHeader("Content-Range"));
            if (start != offset_) {
                qCCritical(lcRest).noquote()
                    << "Unexpected Content-Range" << reply_->rawHeader("Content-Range")
                    << "for offset" << offset_;
                fail(Error(Error::UnexpectedContent, QStringLiteral("Content-Range")));
            }
            return;
        }
        // The server ignored the range and sends the whole file: start the file again rather
        // than append the whole body behind what is there.
        qCInfo(lcRest).noquote() << "Range ignored by the server, restarting" << dstPath_;
        if (!file_->resize(0)) {
            const IOError error = fileError(errno);
            qCCritical(lcRest).noquote() << QStringLiteral("File write error (%1)").arg(dstPath_);
            file_->close();
            emit finishedIOError(error);
            scheduleStop();
            return;
        }
        downloaded_->store(0);
        emit restarted();
    }
}

bool WorkerDownloader::write(IOError& error)
{
    const QByteArray data = reply_->readAll();
    if (data.isEmpty())
        return true;
    errno = 0;
    const qint64 written = file_->write(data);
    const int systemError = errno;
    if (written < data.size()) {
        error = fileError(systemError);
        qCCritical(lcRest).noquote() << QStringLiteral("File write error (%1)").arg(dstPath_);
        return false;
    }
    downloaded_->fetch_add(written);
    return true;
}

qint64 WorkerDownloader::expectedSize() const
{
    bool known = false;
    const qint64 length = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    // An encoded body is counted before decoding; its length says nothing of the file.
    const QByteArray encoding = reply_->rawHeader("Content-Encoding").trimmed().toLower();
    if (!known || length < 0 || !(encoding.isEmpty() || encoding == "identity"))
        return -1;
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A range answer continues the part file; a whole answer started it again.
    return (status == 206 ? offset_ : 0) + length;
}

void WorkerDownloader::onData()
{
    if (cancelled_->load() || stopScheduled_)
        return;
    switch (body_) {
    case Body::Discard:
        reply_->readAll();
        return;
    case Body::ErrorEnvelope:
        if (errorEnvelope_.size() < maxErrorEnvelope)
            errorEnvelope_ += reply_->readAll();
        else
            reply_->readAll();
        return;
    case Body::File:
        break;
    }
    IOError error = Unknown;
    if (!write(error)) {
        file_->close();
        emit finishedIOError(error);
        scheduleStop();
    }
}

void WorkerDownloader::onRedirect()
{
    const QUrl target = redirectTarget_;
    if (++redirects_ > maxRedirects
        || !Net::isRedirectAllowed(reply_->url(), target, Net::RedirectScope::AnyOrigin)) {
        qCWarning(lcRest).noquote() << "Redirect refused:" << target.toDisplayString();
        // The host answered; it is not to blame for a broken connection.
        fail(Error(Error::HttpError, reason_, status_));
        return;
    }
    reply_->disconnect(this);
    reply_->deleteLater();
    reply_ = nullptr;
    send(target);
}

void WorkerDownloader::failNetwork()
{
    fail(Error(Error::NetworkError, QString()));
}

void WorkerDownloader::fail(const Error& error)
{
    file_->close();
    emit finishedNetworkError(error);
    scheduleStop();
}

void WorkerDownloader::onFinished()
{
    const bool transportOk = reply_->error() == QNetworkReply::NoError;
    if (transportOk && redirectTarget_.isValid()) {
        onRedirect();
        return;
    }
    if (body_ == Body::ErrorEnvelope) {
        errorEnvelope_ += reply_->readAll();
        const QJsonObject root = QJsonDocument::fromJson(errorEnvelope_).object();
        if (parseResponseStatus(root).status == ResponseStatus::ErrorStatus)
            fail(Error::fromJson(root.value(QLatin1String("data")).toObject()));
        else if (status_ >= 400)
            fail(Error(Error::HttpError, reason_, status_));
        else if (!transportOk)
            fail(Error(Error::NetworkError, reply_->errorString()));
        else
            fail(Error(Error::UnexpectedContent, QStringLiteral("application/json")));
        return;
    }
    if (status_ >= 300 && !redirectTarget_.isValid()) {
        // The service's own answer, not a broken connection: no host is to blame.
        qCWarning(lcRest).noquote() << "Download answered" << status_ << reason_;
        fail(Error(Error::HttpError, reason_, status_));
        return;
    }
    if (webPage_) {
        qCWarning(lcRest).noquote() << "Download answered with a web page";
        fail(Error(Error::UnexpectedContent, QStringLiteral("text/html")));
        return;
    }
    if (transportOk) {
        IOError error = Unknown;
        const bool ok = write(error);
        // A connection closed before the announced end can reach here as a normal end: the
        // part file then stays for a resume rather than pass for the whole archive.
        const qint64 expected = expectedSize();
        if (ok && expected >= 0 && file_->size() < expected) {
            qCWarning(lcRest).noquote()
                << "Download ended early:" << file_->size() << "of" << expected << "bytes";
            failNetwork();
            return;
        }
        file_->close();
        if (ok)
            emit finishedOk(dstPath_);
        else
            emit finishedIOError(error);
        scheduleStop();
        return;
    }
    // Refused, reset, dropped or timed out: what was written stays for a resume.
    qCWarning(lcRest).noquote() << "Download failed:" << reply_->errorString();
    fail(Error(Error::NetworkError, reply_->errorString()));
}

void WorkerDownloader::stop()
{
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
        reply_ = nullptr;
    }
    if (manager_) {
        manager_->deleteLater();
        manager_ = nullptr;
    }
    if (file_)
        file_->close();
    QThread::currentThread()->quit();
}

} // namespace Rest::Private

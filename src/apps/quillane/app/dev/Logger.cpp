/*
 * Takes over Qt's message handler and sends messages to the log file, the standard error stream
 * and the log model. Qt calls the static handleMessage(), which finds the logger through target
 * and calls write(). The mutex keeps lines from different threads apart, while the thread's
 * writing flag diverts messages logged during a write. The attach() overloads turn service signals
 * into ordinary log messages, which take the same path.
 */
#include "app/dev/Logger.h"

#include "app/dev/LogModel.h"
#include "buildinfo.h"
#include "fs/paths.h"
#include "logging.h"
#include "network/inetworkservice.h"
#include "network/logging.h"
#include "platform.h"
#include "rest/logging.h"
#include "rest/restservice.h"

#include "package/logging.h"
#include "package/packageservice.h"

#include <QDateTime>
#include <QPointer>
#include <QTextStream>

#include <atomic>
#include <cstdio>

namespace App::Dev {

namespace {

// The handler's target while a logger exists.
std::atomic<Logger*> target { nullptr };

// A message logged while a line is written (by Qt itself, say) must not take the mutex again.
thread_local bool writing = false;

} // namespace

QString currentLogFilePath()
{
    const Logger* logger = target.load();
    return logger ? logger->filePath() : QString();
}

QString loggedUrl(const QUrl& url)
{
    return url.toString(QUrl::RemoveUserInfo);
}

Logger::Logger(const QString& folder, QObject* parent)
    : QObject(parent)
    , mutex_(std::make_unique<std::mutex>())
    , model_(new LogModel(nullptr))
    , file_(std::make_unique<QFile>())
{
    model_->setObjectName(QStringLiteral("app::dev::log_model"));

    // Rotation yields the path of this run's file, so it comes before the file is named and
    // opened.
    filePath_ = Fs::rotateLogFiles(folder, QStringLiteral("quillane"), 3);
    file_->setFileName(filePath_);
    // The log holds paths, addresses and account details of this user only.
    if (!Private::openPrivateFile(*file_) && lcQuillane().isWarningEnabled()) {
        // The handler is not installed yet, so this warning goes to the previous one. A failed
        // open does not stop the logger: write() skips the file and still serves the error stream
        // and the model.
        qCWarning(lcQuillane).noquote()
            << QStringLiteral("Log file open error (errno: %1, %2), filepath: %3")
                   .arg(int(file_->error()))
                   .arg(file_->errorString(), filePath_);
    }

    // qFormatLogMessage() applies this pattern, so it is set before the first message can arrive.
    qSetMessagePattern(QString::fromLatin1(messagePattern));
    // Stored before the handler is installed, because handleMessage() sends a message to the error
    // stream alone while target is null. The mutex, model and file that write() uses exist by now.
    target.store(this);
    previousHandler_ = qInstallMessageHandler(&Logger::handleMessage);

    // Logged after the handler is in place, so that these lines open the log file itself.
    if (lcQuillane().isInfoEnabled()) {
        qCInfo(lcQuillane).noquote() << "Corvane SdkQuillane version:" << BuildInfo::version()
                                     << ", build:" << BuildInfo::buildNumber();
        qCInfo(lcQuillane).noquote()
            << "Latest supported SDK version:" << BuildInfo::latestSdkVersion();
        qCInfo(lcQuillane).noquote() << "Log filepath:" << filePath_;
    }
}

Logger::~Logger()
{
    // The handler that was there before: Qt's default in the program.
    qInstallMessageHandler(previousHandler_);
    {
        // A line being written on another thread finishes first.
        std::lock_guard<std::mutex> lock(*mutex_);
        target.store(nullptr);
    }
    file_->close();
    file_.reset();
    // The model was made without a parent, so nothing else deletes it.
    delete model_;
    model_ = nullptr;
}

QAbstractItemModel* Logger::logModel() const
{
    return model_;
}

// Empties the model only; the log file keeps its lines. Rows that write() has queued but not yet
// delivered still appear afterwards.
void Logger::clear()
{
    std::lock_guard<std::mutex> lock(*mutex_);
    // Views react to the removal; what they log meanwhile must not wait for this lock.
    writing = true;
    model_->clear();
    writing = false;
}

void Logger::handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    Logger* logger = target.load();
    // The second case is a message from inside write() or clear() on this same thread. std::mutex
    // is not recursive, so taking it again could hang; the line goes to the error stream without a
    // file entry or a row.
    if (!logger || writing) {
        const QByteArray line = qFormatLogMessage(type, context, text).toUtf8() + '\n';
        std::fputs(line.constData(), stderr);
        return;
    }
    logger->write(type, context, text);
}

void Logger::write(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Set for this thread only: other threads still come here and wait for the mutex.
    writing = true;
    std::lock_guard<std::mutex> lock(*mutex_);
    // Tested again under the lock, since the destructor may have cleared target after
    // handleMessage() read it; file_ and model_ must not be touched then.
    if (target.load() == this) {
        const QString line = qFormatLogMessage(type, context, text);
        if (file_ && file_->isOpen()) {
            QTextStream stream(file_.get());
            // Without this the stream would encode with the locale's codec, and the file's bytes
            // would depend on the machine.
            stream.setCodec("UTF-8");
            stream << line << '\n';
            // Each line is pushed out at once, because Qt ends the program after a fatal message's
            // handler returns and buffered text would be lost.
            stream.flush();
        }
        const QByteArray bytes = line.toUtf8() + '\n';
        std::fputs(bytes.constData(), stderr);
        std::fflush(stderr);

        // The model lives on the logger's thread; rows arrive there in order. Posted under the
        // lock, so that the logger cannot go away in between.
        const QDateTime now = QDateTime::currentDateTime();
        const LogModel::Severity severity = LogModel::severityOf(type);
        QPointer<LogModel> model = model_;
        // Queued even when already on the logger's thread, so that views do not react to the new
        // row while the mutex is held. The time is captured beforehand, so a late row still shows
        // when the message was logged. The row gets the bare text, as time and severity have roles
        // of their own.
        QMetaObject::invokeMethod(
            this,
            [model, now, severity, text] {
                if (model)
                    model->addMessage(now, severity, text);
            },
            Qt::QueuedConnection);
    }
    // Also reached when target no longer matches. A flag left set would keep this thread's later
    // messages out of the file and the model.
    writing = false;
}

void Logger::attach(Net::INetworkService* service)
{
    // Passing this as the context ends the connection with the logger and runs the lambda on the
    // logger's thread.
    connect(service, &Net::INetworkService::started, this,
            [](const Net::Request& request, Net::HttpMethod method) {
                qCInfo(Net::logCategory()).noquote()
                    << QStringLiteral("Sending request id: %1, method: %2, url: %3")
                           .arg(request.id())
                           .arg(Net::httpMethodName(method), loggedUrl(request.url()));
            });
    connect(service, &Net::INetworkService::finished, this, [](const Net::Response& response) {
        const QString outcome = response.errorCode() == 0
            ? QStringLiteral("Ok")
            : QStringLiteral("error: %1, errorString: %2")
                  .arg(response.errorCode())
                  .arg(response.errorMessage());
        // The outcome goes in last, so a percent sign in an error text is not taken for a marker.
        qCInfo(Net::logCategory()).noquote()
            << QStringLiteral("Request finished id: %1, %2").arg(response.requestId()).arg(outcome);
    });
}

void Logger::attach(Net::IDownloadService* service)
{
    connect(service, &Net::IDownloadService::redirected, this,
            [](qulonglong id, const QUrl& location) {
                qCInfo(Net::logCategory()).noquote()
                    << QStringLiteral("Request redirected id: %1, location: %2")
                           .arg(id)
                           .arg(loggedUrl(location));
            });
}

// Covers the errors as well as the downloads. Attaching the same service through the IRestService
// overload too would log each error twice.
void Logger::attach(Rest::RestService* service)
{
    // The cast picks the IRestService overload; without it this function would call itself without
    // end.
    attach(static_cast<Rest::IRestService*>(service));
    connect(service, &Rest::RestService::startedDownload, this,
            [](qulonglong id, const Rest::Resource& resource, const QString& url) {
                // URL and path share one arg() call, which fills both markers in a single pass. In
                // a chain, a URL holding "%2F" would offer its "%2" to the path, as the lowest
                // number is filled first.
                qCInfo(lcRest).noquote()
                    << QStringLiteral("Starting download id: %1, from: %2, to: %3")
                           .arg(id)
                           .arg(loggedUrl(QUrl(url, QUrl::TolerantMode)), resource.dstPath());
            });
}

void Logger::attach(Pk::PackageService* service)
{
    connect(service, &Pk::PackageService::installed, this,
            [](const QByteArray& id, const QString& path) {
                qCInfo(lcPk).noquote() << QStringLiteral("Package installed id: %1, path: %2")
                                              .arg(QString::fromUtf8(id), path);
            });
    connect(service, &Pk::PackageService::uninstalled, this,
            [](const QByteArray& id, const QString& path) {
                qCInfo(lcPk).noquote() << QStringLiteral("Package uninstalled id: %1, path: %2")
                                              .arg(QString::fromUtf8(id), path);
            });
}

void Logger::attach(Rest::IRestService* service)
{
    connect(service, &Rest::IRestService::error, this, [](const Rest::Error& error) {
        // Logged at info level, so severityOf() gives these rows Info, not Error.
        qCInfo(lcRest).noquote() << QStringLiteral("Rest error code: %1, message: %2")
                                        .arg(error.code)
                                        .arg(error.message);
    });
}

} // namespace App::Dev

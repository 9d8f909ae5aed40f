#pragma once

#include <QFile>
#include <QObject>
#include <QString>

#include <memory>
#include <mutex>

class QAbstractItemModel;

namespace Net {
class INetworkService;
class IDownloadService;
} // namespace Net

namespace Rest {
class IRestService;
class RestService;
} // namespace Rest

namespace Pk {
class PackageService;
} // namespace Pk

namespace App::Dev {

class LogModel;

// The developer log: every message of the program as one line of the log file of this run and of
// the standard error stream, plus what the services request, download, install and remove. The
// folder keeps the logs of the last three runs.
class Logger : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* logModel READ logModel CONSTANT)

public:
    static constexpr const char* messagePattern
        = "[%{time yyyy-MM-dd h:mm:ss.zzz t}] (%{type}) %{if-category}<%{category}> "
          "%{endif}%{message}";

    explicit Logger(const QString& folder, QObject* parent = nullptr);
    ~Logger() override;

    QAbstractItemModel* logModel() const;
    QString filePath() const { return filePath_; }
    bool isFileOpen() const { return file_ && file_->isOpen(); }

    Q_INVOKABLE void clear();

    void attach(Net::INetworkService* service);
    void attach(Net::IDownloadService* service);
    void attach(Rest::RestService* service);
    void attach(Rest::IRestService* service);
    void attach(Pk::PackageService* service);

private:
    static void handleMessage(QtMsgType type, const QMessageLogContext& context,
                              const QString& text);
    void write(QtMsgType type, const QMessageLogContext& context, const QString& text);

    std::unique_ptr<std::mutex> mutex_;
    QtMessageHandler previousHandler_ = nullptr;
    LogModel* model_ = nullptr;
    std::unique_ptr<QFile> file_;
    QString filePath_;
};

// The file the running logger writes; empty while there is none.
QString currentLogFilePath();

// A URL as the log shows it: without user name and password.
QString loggedUrl(const QUrl& url);

} // namespace App::Dev

/*
 * Starts a Python service on a loopback port as a child process and talks to it over HTTP from a
 * test. start() must succeed before any request, since it learns the port from the child's output
 * and every URL is built from it. Test controls and sign-in all go through call(), which blocks in
 * a local event loop until the reply finishes or a time limit passes. The free helpers locate the
 * script and prepare the network environment.
 */
#pragma once

// The loopback stand-in of the developer service, started as a child process for one test.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace TestSupport {

inline QString devServiceScript()
{
    // The source directory macro must expand to a string literal, as it is joined with the path at
    // compile time.
    return QStringLiteral(QUILLANE_SOURCE_DIR "/tools/devservice/devservice.py");
}

inline bool devServiceAvailable()
{
    return QFileInfo::exists(devServiceScript());
}

// Loopback traffic must never go through a proxy of the environment.
inline void keepLoopbackOffProxies()
{
    // Both spellings are set because programs differ in which one they read. Child processes
    // started afterwards inherit them.
    qputenv("no_proxy", "127.0.0.1,localhost");
    qputenv("NO_PROXY", "127.0.0.1,localhost");
}

// A port on which nothing listens (taken and released at once).
inline int closedPort()
{
    QTcpServer server;
    // Port 0 lets the system pick a free port; the server stops listening when it goes out of
    // scope on return.
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

class DevService
{
public:
    DevService() = default;
    DevService(const DevService&) = delete;
    DevService& operator=(const DevService&) = delete;
    ~DevService() { stop(); }

    bool start()
    {
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(QStringLiteral("python3"),
                       { devServiceScript(), QStringLiteral("--port"), QStringLiteral("0"),
                         QStringLiteral("--exit-on-stdin-close") });
        if (!process_.waitForStarted(10000))
            return false;
        QByteArray line;
        // Output can arrive in pieces, so parts are gathered until the newline; each wait has its
        // own 10 second limit.
        while (!line.endsWith('\n')) {
            if (!process_.waitForReadyRead(10000))
                return false;
            line += process_.readLine();
        }
        if (!line.startsWith("PORT "))
            return false;
        // "PORT 40123\n" gives 40123. Text that is not a number gives 0, which counts as a failed
        // start.
        port_ = line.mid(5).trimmed().toInt();
        return port_ > 0;
    }

    void stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        // The child was started with --exit-on-stdin-close, so closing its input asks it to end,
        // as does terminate(). Only if it still runs after 5 seconds is it killed.
        process_.closeWriteChannel();
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    int port() const { return port_; }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_)); }

    // The requests received so far, oldest first.
    QJsonArray log() { return QJsonDocument::fromJson(control("GET", "log")).array(); }
    void reset() { control("POST", "reset"); }
    void fault(const QJsonObject& faults)
    {
        control("POST", "fault", QJsonDocument(faults).toJson(QJsonDocument::Compact));
    }
    void setArchiveSize(const QString& id, qint64 size)
    {
        control("POST", "archive",
                QJsonDocument(QJsonObject { { QStringLiteral("id"), id },
                                            { QStringLiteral("size"), double(size) } })
                    .toJson(QJsonDocument::Compact));
    }

    // A plain request to the service, outside the code under test.
    QByteArray call(const QByteArray& method, const QString& pathAndQuery,
                    const QByteArray& body = {}, const QByteArray& authId = {},
                    int* status = nullptr)
    {
        QNetworkRequest request(QUrl(url().toString() + pathAndQuery));
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        if (!authId.isEmpty())
            request.setRawHeader("Auth-Id", authId);
        // Only "POST" sends the body; any other method goes out as a GET and drops it.
        QNetworkReply* reply
            = method == "POST" ? manager_.post(request, body) : manager_.get(request);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        // finished is not emitted again for a completed reply, so entering the loop then would
        // last until the timer fires.
        if (!reply->isFinished())
            loop.exec();
        // Without an HTTP response, as after a timeout, the attribute is unset and the status
        // becomes 0.
        if (status)
            *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray answer = reply->readAll();
        reply->deleteLater();
        return answer;
    }

    // Signs the fixture's user in and gives the token.
    QByteArray signIn()
    {
        // Missing or malformed JSON falls through as empty values, so a failed sign-in gives an
        // empty token, for which call() sends no Auth-Id header.
        const QJsonObject root
            = QJsonDocument::fromJson(
                  call("POST", QStringLiteral("/login"), "username=demo&password=demo-password"))
                  .object();
        return root.value(QLatin1String("data"))
            .toObject()
            .value(QLatin1String("authId"))
            .toString()
            .toUtf8();
    }

private:
    QByteArray control(const QByteArray& method, const char* what, const QByteArray& body = {})
    {
        return call(method, QStringLiteral("/__control/") + QLatin1String(what), body);
    }

    QProcess process_;
    QNetworkAccessManager manager_;
    int port_ = 0;
};

} // namespace TestSupport

#include "testsupport/devservice.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpServer>
#include <QTimer>

namespace TestSupport {

QString sourcePath(const QString& relative)
{
    return QStringLiteral(QUILLANE_SOURCE_DIR "/") + relative;
}

QString devServiceScript()
{
    return sourcePath(QStringLiteral("tools/devservice/devservice.py"));
}

bool devServiceAvailable()
{
    return QFileInfo::exists(devServiceScript());
}

void keepLoopbackOffProxies()
{
    // Both spellings are set because programs differ in which one they read.
    qputenv("no_proxy", "127.0.0.1,localhost");
    qputenv("NO_PROXY", "127.0.0.1,localhost");
}

int closedPort()
{
    // Port 0 lets the system choose a free one; the server's destructor releases it on return.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

DevService::DevService() = default;

DevService::~DevService()
{
    stop();
}

bool DevService::start(QProcess::ProcessChannelMode errors)
{
    return startOn(0, errors);
}

bool DevService::restart()
{
    // Kept aside because startOn() overwrites port_. A port of 0 means nothing was started yet,
    // and the result is false.
    const int port = port_;
    stop();
    return port > 0 && startOn(port, process_.processChannelMode()) && port_ == port;
}

bool DevService::startOn(int port, QProcess::ProcessChannelMode errors)
{
    process_.setProcessChannelMode(errors);
    QStringList arguments { devServiceScript(), QStringLiteral("--port"), QString::number(port),
                            QStringLiteral("--exit-on-stdin-close") };
    if (!fixture_.isEmpty())
        arguments << QStringLiteral("--fixture") << fixture_;
    arguments << QStringLiteral("--fixturesdk") << QStringLiteral(QUILLANE_FIXTURESDK_PROGRAM);
    process_.start(QStringLiteral("python3"), arguments);
    // Generous: on a loaded two-core machine Python alone can take seconds to start.
    if (!process_.waitForStarted(30000))
        return false;
    QByteArray line;
    // The line may arrive in pieces: "PORT 40" and then "123\n" are joined before parsing and give
    // 40123. The time limit holds for each wait, not for the whole loop.
    while (!line.endsWith('\n')) {
        if (!process_.waitForReadyRead(30000))
            return false;
        line += process_.readLine();
    }
    if (!line.startsWith("PORT "))
        return false;
    // Text that is no number converts to 0, which counts as a failed start.
    port_ = line.mid(5).trimmed().toInt();
    return port_ > 0;
}

void DevService::stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.closeWriteChannel();
    process_.terminate();
    // A child that ignores the polite request for five seconds is killed, so that no process
    // outlives the test.
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

QUrl DevService::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_));
}

QJsonArray DevService::log()
{
    // An answer that is no JSON array, such as none at all, reads as an empty log.
    return QJsonDocument::fromJson(control("GET", "log")).array();
}

void DevService::reset()
{
    control("POST", "reset");
}

void DevService::fault(const QJsonObject& faults)
{
    control("POST", "fault", QJsonDocument(faults).toJson(QJsonDocument::Compact));
}

void DevService::liftFaults()
{
    control("POST", "lift");
}

void DevService::setArchiveSize(const QString& id, qint64 size)
{
    control("POST", "archive",
            QJsonDocument(QJsonObject { { QStringLiteral("id"), id },
                                        { QStringLiteral("size"), double(size) } })
                .toJson(QJsonDocument::Compact));
}

void DevService::setRelease(const QString& os, const QJsonObject& release)
{
    control("POST", "release",
            QJsonDocument(QJsonObject { { QStringLiteral("os"), os },
                                        { QStringLiteral("release"), release } })
                .toJson(QJsonDocument::Compact));
}

QByteArray DevService::call(const QByteArray& method, const QString& pathAndQuery,
                            const QByteArray& body, const QByteArray& authId, int* status)
{
    if (!manager_)
        manager_ = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(QUrl(url().toString() + pathAndQuery));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    if (!authId.isEmpty())
        request.setRawHeader("Auth-Id", authId);
    // Every method other than POST is sent as GET, and its body is dropped.
    QNetworkReply* reply
        = method == "POST" ? manager_->post(request, body) : manager_->get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // With the loop as its context, the timer is dropped when the loop goes out of scope, so a
    // late one cannot fire into a dead object.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    // Without response headers the attribute is invalid and the status becomes 0. After the ten
    // seconds run out, the answer is whatever had arrived by then.
    if (status)
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray answer = reply->readAll();
    reply->deleteLater();
    return answer;
}

QByteArray DevService::servedArchive(const QString& downloadPath, const QString& id)
{
    int status = 0;
    const QByteArray archive
        = call("GET", downloadPath + QStringLiteral("?id=") + id, {}, signIn(), &status);
    return status == 200 ? archive : QByteArray();
}

QByteArray DevService::signIn()
{
    const QJsonObject root = QJsonDocument::fromJson(call("POST", QStringLiteral("/login"),
                                                          "username=demo&password=demo-password"))
                                 .object();
    // Each missing step yields an empty value, so a refused sign-in ends as an empty token, and
    // call() then sends no Auth-Id header.
    return root.value(QLatin1String("data"))
        .toObject()
        .value(QLatin1String("authId"))
        .toString()
        .toUtf8();
}

bool DevService::adoptSignIn(const QByteArray& authId, const QString& login)
{
    const QByteArray body
        = QJsonDocument(QJsonObject { { QStringLiteral("authId"), QString::fromLatin1(authId) },
                                      { QStringLiteral("login"), login } })
              .toJson(QJsonDocument::Compact);
    return QJsonDocument::fromJson(control("POST", "token", body))
        .object()
        .value(QLatin1String("ok"))
        .toBool();
}

QByteArray DevService::control(const QByteArray& method, const char* what, const QByteArray& body)
{
    return call(method, QStringLiteral("/__control/") + QLatin1String(what), body);
}

} // namespace TestSupport

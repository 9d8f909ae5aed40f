#pragma once

// The loopback stand-in of the developer service, started as a child process for one test.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

namespace TestSupport {

// A file or folder of the source tree.
QString sourcePath(const QString& relative);

QString devServiceScript();
bool devServiceAvailable();

// Loopback traffic must never go through a proxy of the environment.
void keepLoopbackOffProxies();

// A port on which nothing listens (taken and released at once).
int closedPort();

class DevService
{
public:
    DevService();
    DevService(const DevService&) = delete;
    DevService& operator=(const DevService&) = delete;
    ~DevService();

    // The catalogue file the stand-in serves instead of its own fixture; set before start().
    void setFixture(const QString& path) { fixture_ = path; }

    // Starts the stand-in on a free loopback port and waits until it listens. Its error output
    // stays with the process unless `errors` forwards it.
    bool start(QProcess::ProcessChannelMode errors = QProcess::SeparateChannels);
    void stop();
    // Stops the stand-in and starts a new one on the same port, as a service that went down and
    // came back: every connection is dropped, and faults, sign-ins and archive sizes are gone.
    bool restart();
    // Speaks to a stand-in that another process started on `port` (such as scripts/run's); that
    // one is not stopped from here.
    void attach(int port) { port_ = port; }

    int port() const { return port_; }
    QUrl url() const;

    // The requests received so far, oldest first (see requestlog.h).
    QJsonArray log();
    void reset();
    // Adds to the faults in force (a fault's key set again replaces its value).
    void fault(const QJsonObject& faults);
    // Every fault lifted; the log stays.
    void liftFaults();
    void setArchiveSize(const QString& id, qint64 size);
    // The program release offered to `os` ("linux", "windows") from now on; an empty one offers
    // none.
    void setRelease(const QString& os, const QJsonObject& release);

    // A plain request to the service, outside the code under test.
    QByteArray call(const QByteArray& method, const QString& pathAndQuery,
                    const QByteArray& body = {}, const QByteArray& authId = {},
                    int* status = nullptr);

    // The archive served now at `downloadPath` (such as "/downloadSdk") for `id`, fetched with a
    // sign-in of its own; empty unless the answer was 200.
    QByteArray servedArchive(const QString& downloadPath, const QString& id);

    // Signs the fixture's user in and gives the token.
    QByteArray signIn();
    // Takes a token that another stand-in issued to `login` as this one's, as the mirrors of one
    // service share their sign-ins. False when the stand-in refused it.
    bool adoptSignIn(const QByteArray& authId, const QString& login = QStringLiteral("demo"));

private:
    bool startOn(int port, QProcess::ProcessChannelMode errors);
    QByteArray control(const QByteArray& method, const char* what, const QByteArray& body = {});

    QProcess process_;
    // Made on first use: the stand-in may be started before the application object exists.
    std::unique_ptr<QNetworkAccessManager> manager_;
    int port_ = 0;
    QString fixture_;
};

} // namespace TestSupport

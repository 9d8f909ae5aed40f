// Downloads one large archive from the developer-service stand-in on loopback through
// Rest::RestService, then the same URL with curl, and prints wall times and peak memory.
//
//   bench_download [--size <bytes>] [--stand-in <devservice.py>]

#include "network/networkservice.h"
#include "rest/private/hostprovider.h"
#include "rest/restservice.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

namespace {

QTextStream out(stdout);

// Linux gives ru_maxrss in KiB. It is a high-water mark that never falls, so two readings differ
// only if the process passed its earlier peak between them. Child processes such as curl are not
// counted.
qint64 peakRssKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Hashes through the device, piece by piece, so a large archive is not loaded into memory. Gives
// an empty array when the file cannot be opened.
QByteArray sha1(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(&file);
    return hash.result().toHex();
}

// Runs curl on the URL with the token and gives its wall time in ms, or -1.
qint64 curl(const QUrl& url, const QByteArray& token, const QString& path)
{
    QProcess process;
    QElapsedTimer timer;
    // Started before the process, so the time includes launching curl.
    timer.start();
    // With -f an HTTP error gives a non-zero exit code instead of a saved error page, so it ends
    // up as -1 below. The proxy option keeps proxy settings in the environment from applying to
    // this run.
    process.start(QStringLiteral("curl"),
                  { QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("--noproxy"),
                    QStringLiteral("*"), QStringLiteral("-H"),
                    QStringLiteral("Auth-Id: ") + QString::fromUtf8(token), QStringLiteral("-o"),
                    path, url.toString() });
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return -1;
    return timer.elapsed();
}

QByteArray control(QNetworkAccessManager& manager, const QUrl& base, const QString& what,
                   const QByteArray& body)
{
    QUrl url = base;
    url.setPath(QStringLiteral("/__control/") + what);
    QNetworkReply* reply = manager.post(QNetworkRequest(url), body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray answer = reply->readAll();
    reply->deleteLater();
    return answer;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Set before the child processes start, so that they inherit it, and before the first request.
    qputenv("no_proxy", "127.0.0.1,localhost");
    // 1 GiB (1,073,741,824 bytes) unless --size gives another number of bytes.
    qint64 size = qint64(1) << 30;
    QString script = QStringLiteral(QUILLANE_SOURCE_DIR "/tools/devservice/devservice.py");
    const QStringList args = app.arguments();
    // Stops one short of the end, so an option always has a value after it; an option in last
    // place is ignored.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--size"))
            size = args[i + 1].toLongLong();
        else if (args[i] == QLatin1String("--stand-in"))
            script = args[i + 1];
    }

    QProcess standIn;
    standIn.start(QStringLiteral("python3"),
                  { script, QStringLiteral("--port"), QStringLiteral("0"),
                    QStringLiteral("--exit-on-stdin-close") });
    if (!standIn.waitForStarted() || !standIn.waitForReadyRead(10000)) {
        out << "stand-in did not start\n";
        return 1;
    }
    // The number follows five leading characters on the first output line; trimmed() takes off the
    // line end.
    const int port = standIn.readLine().mid(5).trimmed().toInt();
    const QUrl base(QStringLiteral("http://127.0.0.1:%1").arg(port));
    const QByteArray id = "sdk_brenna_bin_linux-2.20.0";

    // Shared by the control request and both network services, and declared before the services so
    // that it outlives them.
    QNetworkAccessManager manager;
    Net::NetworkService network(&manager);
    Net::DownloadService downloads(&manager);
    Rest::Private::HostProvider hosts(30000);
    hosts.addHost(base, 0);
    Rest::RestService rest(&network, &downloads, &hosts);
    rest.setMirrorId("local");

    // Must come before the first download, which builds the archive. JSON numbers are doubles,
    // exact for whole byte counts up to 2^53.
    control(manager, base, QStringLiteral("archive"),
            QJsonDocument(QJsonObject { { QStringLiteral("id"), QString::fromLatin1(id) },
                                        { QStringLiteral("size"), double(size) } })
                .toJson(QJsonDocument::Compact));
    const auto login
        = Base::wait(rest.login(QStringLiteral("demo"), QStringLiteral("demo-password")));
    if (!login) {
        out << "sign-in failed: " << login.error().code << "\n";
        return 1;
    }
    // The same token goes to RestService and into curl's Auth-Id header.
    const QByteArray token = login->authId.toUtf8();
    rest.setAuthId(token);

    QTemporaryDir dir;
    QUrl url = base;
    url.setPath(QStringLiteral("/downloadSdk"));
    url.setQuery(QStringLiteral("id=") + QString::fromLatin1(id));

    // The stand-in builds the archive on the first request; keep that out of both timings.
    const QString warm = dir.filePath(QStringLiteral("warm.zip"));
    // Also shows that curl works before the long measured download begins.
    if (curl(url, token, warm) < 0) {
        out << "curl failed (is curl installed?)\n";
        return 1;
    }
    // Frees the space of one archive; the two measured copies later exist side by side, so the
    // temporary folder needs room for twice the size.
    QFile::remove(warm);

    // Read after the sign-in and the first curl run, so the memory those took in this process is
    // already in the figure.
    const qint64 rssBefore = peakRssKiB();
    const QString ours = dir.filePath(QStringLiteral("rest.zip.part"));
    QElapsedTimer timer;
    timer.start();
    // The end has to be signalled from the event loop: a quit() that came before exec() would be
    // lost and the loop would not end.
    auto resource = rest.downloadSdk(id, ours, 0);
    bool ok = false;
    QEventLoop loop;
    QObject::connect(resource.get(), &Rest::Resource::finishedOk, &loop, [&] {
        ok = true;
        loop.quit();
    });
    // Both error signals only leave the loop; ok stays false, and that is how failure is
    // recognised below.
    QObject::connect(resource.get(), &Rest::Resource::finishedIOError, &loop, &QEventLoop::quit);
    QObject::connect(resource.get(), &Rest::Resource::finishedNetworkError, &loop,
                     &QEventLoop::quit);
    loop.exec();
    const qint64 restMs = timer.elapsed();
    const qint64 rssAfter = peakRssKiB();
    resource.reset();
    if (!ok) {
        out << "RestService download failed\n";
        return 1;
    }

    const QString theirs = dir.filePath(QStringLiteral("curl.zip"));
    const qint64 curlMs = curl(url, token, theirs);
    const qint64 bytes = QFileInfo(ours).size();
    // Sizes are compared first, so both files are hashed only when the sizes match.
    const bool same = QFileInfo(theirs).size() == bytes && sha1(ours) == sha1(theirs);

    // For example, 1 GiB in 2000 ms is 1024 MiB / 2 s = 512 MiB/s. The check on ms avoids dividing
    // by zero and gives 0 for the -1 of a failed curl run.
    auto rate
        = [bytes](qint64 ms) { return ms > 0 ? double(bytes) / 1048576.0 / (ms / 1000.0) : 0.0; };
    out << "archive bytes:            " << bytes << "\n";
    out << "Rest::RestService:        " << restMs << " ms ("
        << QString::number(rate(restMs), 'f', 1) << " MiB/s)\n";
    out << "curl -o:                  " << curlMs << " ms ("
        << QString::number(rate(curlMs), 'f', 1) << " MiB/s)\n";
    // Above 1 means RestService took longer: 3000 ms against 2000 ms prints 1.50.
    out << "ratio RestService / curl: " << QString::number(double(restMs) / double(curlMs), 'f', 2)
        << "\n";
    out << "peak RSS before download: " << rssBefore / 1024 << " MiB\n";
    out << "peak RSS after download:  " << rssAfter / 1024 << " MiB\n";
    out << "files identical:          " << (same ? "yes" : "NO") << "\n";
    out.flush();
    // Closes the pipe, asks the process to end and gives it up to 5 seconds to do so.
    standIn.closeWriteChannel();
    standIn.terminate();
    standIn.waitForFinished(5000);
    return same ? 0 : 1;
}

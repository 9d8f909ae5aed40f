/*
 * Downloads through a RestService from local servers and checks the resource's final signal, the
 * bytes on disk, the requests that were sent and whether the host was banned. The servers and a
 * reference archive are set up once; the host list, the service and a temporary folder are made
 * anew for each test. A typical test sets a fault, starts a download, watches the resource with
 * Finals and waits in the event loop. The watching starts after the download call has returned, so
 * the tests depend on final signals being delivered from the event loop and not within that call.
 */
#include "network/networkservice.h"
#include "network/utils.h"
#include "rest/private/hostprovider.h"
#include "rest/restservice.h"
#include "testsupport/devservice.h"
#include "testsupport/requestlog.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <iterator>
#include <memory>

using TestSupport::DevService;

namespace {

// Each kind's download and the path it asks for. Plain functions that call the member: a table
// of member pointers called the wrong one in the optimised build with the sanitizers.
struct DownloadKind
{
    // Serves as the test row's name and as the path expected in the service's log.
    const char* path;
    std::shared_ptr<Rest::Resource> (*start)(Rest::RestService& rest, const QByteArray& id,
                                             const QString& part);
};

// Each entry starts at offset 0, so no part file has to exist beforehand.
const DownloadKind downloadKinds[] = {
    { "/downloadSdk",
      [](Rest::RestService& r, const QByteArray& id, const QString& part) {
          return r.downloadSdk(id, part, 0);
      } },
    { "/downloadDemo",
      [](Rest::RestService& r, const QByteArray& id, const QString& part) {
          return r.downloadDemo(id, part, 0);
      } },
    { "/downloadAddon",
      [](Rest::RestService& r, const QByteArray& id, const QString& part) {
          return r.downloadAddon(id, part, 0);
      } },
    { "/downloadDoc",
      [](Rest::RestService& r, const QByteArray& id, const QString& part) {
          return r.downloadDoc(id, part, 0);
      } },
    { "/downloadQuillane",
      [](Rest::RestService& r, const QByteArray& id, const QString& part) {
          return r.downloadQuillane(id, part, 0);
      } },
    { "/downloadAsset",
      [](Rest::RestService& r, const QByteArray& id, const QString& part) {
          return r.downloadAsset(id, part, 0);
      } },
    { "/downloadSample",
      [](Rest::RestService& r, const QByteArray& id, const QString& part) {
          // Here the member's name and the requested path differ, so the one cannot be derived
          // from the other.
          return r.downloadSamplesPack(id, part, 0);
      } },
    { "/downloadTemplate",
      [](Rest::RestService& r, const QByteArray& id, const QString& part) {
          return r.downloadTemplate(id, part, 0);
      } },
    { "/downloadTool",
      [](Rest::RestService& r, const QByteArray& id, const QString& part) {
          return r.downloadTool(id, part, 0);
      } },
};

// Used both for setting the archive's size and for the downloads, so the reference bytes and the
// downloaded ones belong to the same archive.
const QByteArray sdkId = "sdk_brenna_bin_linux-2.20.0";

// Counts the final signals of one resource.
struct Finals
{
    int ok = 0;
    int io = 0;
    int network = 0;
    // Kept out of total(), because a restarted download goes on and still ends with a final signal
    // of its own.
    int restarted = 0;
    Rest::IOError ioError = Rest::Unknown;
    Rest::Error networkError;
    QString path;

    int total() const { return ok + io + network; }

    // The handlers write through this, so the object must stay at its address while the resource
    // can still signal. The context object does not guard against that, since it is the test class
    // and outlives both.
    void watch(Rest::Resource* resource, QObject* context)
    {
        QObject::connect(resource, &Rest::Resource::finishedOk, context, [this](const QString& p) {
            ++ok;
            path = p;
        });
        QObject::connect(resource, &Rest::Resource::finishedIOError, context,
                         [this](Rest::IOError e) {
                             ++io;
                             ioError = e;
                         });
        QObject::connect(resource, &Rest::Resource::finishedNetworkError, context,
                         [this](const Rest::Error& e) {
                             ++network;
                             networkError = e;
                         });
        QObject::connect(resource, &Rest::Resource::restarted, context, [this] { ++restarted; });
    }
};

// A missing or unreadable file gives the same empty result as an empty one; tests that care about
// the difference must check for existence.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for writing cuts an existing file to zero first. A short write counts as failure, so a
// test never goes on with a wrong part file.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Serves one fixed answer to every connection.
class FixedServer : public QObject
{
public:
    explicit FixedServer(QByteArray answer)
        : answer_(std::move(answer))
    {
        // Port 0 lets the system choose a free port, which url() reads back.
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting sockets, so the loop takes
            // them until none is left.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    buffer_ += socket->readAll();
                    // The request can arrive in pieces. The answer waits for the blank line that
                    // ends the headers, so that received() then holds all of them.
                    if (buffer_.contains("\r\n\r\n")) {
                        socket->write(answer_);
                        // Closes after the pending bytes are written. An answer with fewer bytes
                        // than its Content-Length thus reaches the client as a body cut short.
                        socket->disconnectFromHost();
                    }
                });
                // The deletion is deferred because the socket is still emitting its signal at this
                // point.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/f").arg(server_.serverPort()));
    }
    QByteArray received() const { return buffer_; }

private:
    QTcpServer server_;
    QByteArray answer_;
    QByteArray buffer_;
};

} // namespace

class tst_Downloads : public QObject
{
    Q_OBJECT

private:
    DevService a_;
    DevService b_;
    QByteArray token_;
    QByteArray archive_;
    // The objects below get raw pointers to ones declared before them. Destruction runs in reverse
    // order, so rest_ goes before the hosts and services it uses, and the manager goes after them.
    QNetworkAccessManager manager_;
    std::unique_ptr<Net::NetworkService> network_;
    std::unique_ptr<Net::DownloadService> downloads_;
    std::unique_ptr<Rest::Private::HostProvider> hosts_;
    std::unique_ptr<Rest::RestService> rest_;
    std::unique_ptr<QTemporaryDir> dir_;

    QString part() const { return dir_->filePath(QStringLiteral("sdk.zip.part")); }

    // Filters the service's log by path prefix, which covers all the download paths. Tests use it
    // to look at the last request or to prove that none was sent.
    QVector<QJsonObject> downloadsIn(DevService& service)
    {
        return TestSupport::requestsUnder(service.log(), QStringLiteral("/download"));
    }

    // Gives up after 20 seconds. Once a final signal is in, events are processed once more so that
    // a wrongly sent second one is counted too; without this, the checks for a total of 1 would
    // prove less.
    bool waitForFinal(const Finals& finals)
    {
        if (!QTest::qWaitFor([&] { return finals.total() > 0; }, 20000))
            return false;
        QCoreApplication::processEvents();
        return true;
    }

private slots:
    void initTestCase()
    {
        TestSupport::keepLoopbackOffProxies();
        // Skipping here skips every test of the class, since the tests cannot run without the
        // service.
        if (!TestSupport::devServiceAvailable())
            QSKIP("the developer-service stand-in is not there");
        QVERIFY(a_.start());
        QVERIFY(b_.start());
        token_ = a_.signIn();
        QVERIFY(!token_.isEmpty());
        // Large enough to arrive in several pieces.
        a_.setArchiveSize(QString::fromLatin1(sdkId), 3 * 1024 * 1024);
        int status = 0;
        archive_ = a_.call("GET", QStringLiteral("/downloadSdk?id=") + QString::fromLatin1(sdkId),
                           {}, token_, &status);
        QCOMPARE(status, 200);
        // The archive may be slightly smaller than asked for: anything above 3145728 - 4096 =
        // 3141632 bytes will do.
        QVERIFY(archive_.size() > 3 * 1024 * 1024 - 4096);
        network_ = std::make_unique<Net::NetworkService>(&manager_);
        downloads_ = std::make_unique<Net::DownloadService>(&manager_);
    }

    void init()
    {
        // Tests count on starting with no fault set and no download in the log.
        a_.reset();
        b_.reset();
        dir_ = std::make_unique<QTemporaryDir>();
        // A new host provider also drops any ban from the test before.
        hosts_ = std::make_unique<Rest::Private::HostProvider>(30000);
        // Only the first service is a known host; the second is reached by redirect alone.
        hosts_->addHost(a_.url(), 0);
        rest_ = std::make_unique<Rest::RestService>(network_.get(), downloads_.get(), hosts_.get());
        rest_->setMirrorId("local");
        rest_->setAuthId(token_);
    }

    // The timeout is global and one test shortens it. Restoring it here works even when that test
    // fails halfway.
    void cleanup() { Net::setTransferTimeout(Net::defaultTransferTimeoutMs); }

    void freshDownloadWritesTheWholeFile()
    {
        // At offset 0 the old content has to go: the final comparison would fail if the archive
        // were appended or the stale bytes were kept.
        QVERIFY(writeFile(part(), "stale bytes of an older attempt"));
        QVector<QPair<qulonglong, QString>> started;
        const Rest::Resource* announced = nullptr;
        // Connected before the call because startedDownload is emitted within downloadSdk(), as
        // the check right after it shows; no events are processed in between.
        connect(rest_.get(), &Rest::RestService::startedDownload, this,
                [&](qulonglong id, const Rest::Resource& r, const QString& url) {
                    started.append({ id, url });
                    announced = &r;
                });
        auto resource = rest_->downloadSdk(sdkId, part(), 0);
        QCOMPARE(announced, resource.get());
        QSignalSpy progress(resource.get(), &Rest::Resource::downloadProgress);
        Finals finals;
        finals.watch(resource.get(), this);
        QCOMPARE(started.size(), 1);
        QVERIFY(started[0].first > 0);
        QCOMPARE(started[0].second,
                 a_.url().toString() + QStringLiteral("/downloadSdk?id=")
                     + QString::fromLatin1(sdkId));
        QVERIFY(waitForFinal(finals));
        QCOMPARE(finals.total(), 1);
        QCOMPARE(finals.ok, 1);
        QCOMPARE(finals.path, part());
        QVERIFY2(readFile(part()) == archive_, "the file differs from the archive");
        QCOMPARE(resource->downloadedBytes(), qint64(archive_.size()));
        QVERIFY(!progress.isEmpty());
        // The last progress report has to reach the full size, or a progress bar would stop short
        // of the end.
        QCOMPARE(progress.last()[0].toLongLong(), qlonglong(archive_.size()));

        const QJsonObject request = downloadsIn(a_).last();
        const QJsonObject headers = request.value(QLatin1String("headers")).toObject();
        // A range header on a fresh download would ask for a partial answer where the whole
        // archive is wanted.
        QVERIFY2(!headers.contains(QLatin1String("Range")), "a fresh download asked for a range");
        QCOMPARE(headers.value(QLatin1String("Auth-Id")).toString().toUtf8(), token_);
        QCOMPARE(headers.value(QLatin1String("Content-Type")).toString(),
                 QStringLiteral("application/x-www-form-urlencoded"));
        QCOMPARE(headers.value(QLatin1String("X-Mirror")).toString(), QStringLiteral("local"));
    }

    void eachKindHasItsPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");
        // The row carries the index into the table, a plain int that QTest can store without
        // registering a type.
        for (int i = 0; i < int(std::size(downloadKinds)); ++i)
            QTest::newRow(downloadKinds[i].path) << QString::fromLatin1(downloadKinds[i].path) << i;
    }

    void eachKindHasItsPath()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        // The id holds a space, an ampersand and an equals sign. Sent unescaped, it would split
        // into an id of "some id" and a second parameter x, so the check below proves the
        // encoding.
        const std::shared_ptr<Rest::Resource> resource
            = downloadKinds[kind].start(*rest_, "some id&x=1", part());
        Finals finals;
        finals.watch(resource.get(), this);
        // Any final signal will do here, because only the request is being checked.
        QVERIFY(waitForFinal(finals));
        QCOMPARE(finals.total(), 1);
        const QJsonObject request = downloadsIn(a_).last();
        QCOMPARE(request.value(QLatin1String("path")).toString(), path);
        QCOMPARE(QUrlQuery(request.value(QLatin1String("query")).toString())
                     .queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded),
                 QStringLiteral("some id&x=1"));
    }

    void resumeAppendsFromTheOffset()
    {
        // The part file holds exactly the first 1048576 bytes. Its size has to equal the offset
        // passed to the download, and the same number shows up in the Range header with an open
        // end.
        const int offset = 1048576;
        QVERIFY(writeFile(part(), archive_.left(offset)));
        auto resource = rest_->downloadSdk(sdkId, part(), offset);
        Finals finals;
        finals.watch(resource.get(), this);
        QVERIFY(waitForFinal(finals));
        QCOMPARE(finals.ok, 1);
        QCOMPARE(finals.total(), 1);
        QCOMPARE(finals.restarted, 0);
        QVERIFY2(readFile(part()) == archive_, "the resumed file differs from the archive");
        // Counts the bytes of this transfer alone, not those already on disk, so the offset is
        // subtracted.
        QCOMPARE(resource->downloadedBytes(), qint64(archive_.size() - offset));
        const QJsonObject headers
            = downloadsIn(a_).last().value(QLatin1String("headers")).toObject();
        QCOMPARE(headers.value(QLatin1String("Range")).toString(),
                 QStringLiteral("bytes=1048576-"));
    }

    void partFileThatDoesNotMatchTheOffset_data()
    {
        QTest::addColumn<int>("existing"); // -1: no file
        // The download below resumes at 1000. A file of 100 bytes, one of 5000 and a missing one
        // all disagree with that, whichever side the error is on.
        QTest::newRow("shorter file") << 100;
        QTest::newRow("longer file") << 5000;
        QTest::newRow("no file") << -1;
    }

    void partFileThatDoesNotMatchTheOffset()
    {
        QFETCH(int, existing);
        if (existing >= 0)
            QVERIFY(writeFile(part(), archive_.left(existing)));
        QSignalSpy errors(rest_.get(), &Rest::IRestService::error);
        QTest::ignoreMessage(
            QtCriticalMsg,
            qPrintable(
                QStringLiteral("Destination file isn't exist or corrupted (%1)").arg(part())));
        // The mismatch is found before any network traffic, yet the final signal still has to come
        // later, or Finals, connected only after the call, would miss it.
        auto resource = rest_->downloadSdk(sdkId, part(), 1000);
        Finals finals;
        finals.watch(resource.get(), this);
        QVERIFY(waitForFinal(finals));
        QCOMPARE(finals.io, 1);
        QCOMPARE(finals.total(), 1);
        // Unknown is also the initial value in Finals, so it is the io count above that proves the
        // signal came.
        QCOMPARE(finals.ioError, Rest::Unknown);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(int(errors[0][0].value<Rest::Error>().code), int(Rest::Error::IOError));
        QVERIFY2(downloadsIn(a_).isEmpty(), "a request was sent for a corrupt part file");
        QVERIFY2(hosts_->hosts().contains(a_.url()), "a local file error banned the host");
        // The file must keep its content for a later attempt with the right offset. For the
        // missing file both sides are empty.
        QCOMPARE(readFile(part()), existing >= 0 ? archive_.left(existing) : QByteArray());
    }

    void serviceErrorInPlaceOfTheArchive()
    {
        // Makes the service answer with its JSON error envelope where the archive is expected.
        a_.fault(QJsonObject {
            { QStringLiteral("jsonErrorOnDownload"),
              QJsonObject { { QStringLiteral("code"), 1009 },
                            { QStringLiteral("message"), QStringLiteral("No way") } } } });
        QSignalSpy errors(rest_.get(), &Rest::IRestService::error);
        auto resource = rest_->downloadSdk(sdkId, part(), 0);
        Finals finals;
        finals.watch(resource.get(), this);
        QVERIFY(waitForFinal(finals));
        QCOMPARE(finals.network, 1);
        QCOMPARE(finals.total(), 1);
        QCOMPARE(finals.networkError, Rest::Error(1009, QStringLiteral("No way")));
        // A failed service download is reported twice on purpose: by the resource's final signal
        // and once by the service's error signal.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors[0][0].value<Rest::Error>(), Rest::Error(1009, QStringLiteral("No way")));
        // The answer has to be recognised as an error before its first byte reaches the file, or a
        // later resume would build on JSON text.
        QVERIFY2(readFile(part()).isEmpty(), "the error envelope was written to the file");
        QVERIFY2(hosts_->hosts().contains(a_.url()), "a service error banned the host");
    }

    // An error status is the service's answer: the download fails with it and no host is banned.
    void errorStatusKeepsThePartFileAndBansNoHost_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("503") << 503;
        QTest::newRow("500") << 500;
        QTest::newRow("404") << 404;
        QTest::newRow("403") << 403;
    }

    void errorStatusKeepsThePartFileAndBansNoHost()
    {
        QFETCH(int, status);
        a_.fault(QJsonObject { { QStringLiteral("status"), status } });
        const QByteArray head = archive_.left(4096);
        // The 4096 bytes match the offset, so the local check passes and the request does reach
        // the service.
        QVERIFY(writeFile(part(), head));
        QSignalSpy errors(rest_.get(), &Rest::IRestService::error);
        QSignalSpy failed(hosts_.get(), &Rest::IHostProvider::hostFailed);
        auto resource = rest_->downloadSdk(sdkId, part(), 4096);
        Finals finals;
        finals.watch(resource.get(), this);
        QVERIFY(waitForFinal(finals));
        QCOMPARE(finals.network, 1);
        QCOMPARE(finals.total(), 1);
        QCOMPARE(int(finals.networkError.code), int(Rest::Error::HttpError));
        QCOMPARE(finals.networkError.status, status);
        // The body of the error answer must not be appended to the part, which stays usable for a
        // resume.
        QCOMPARE(readFile(part()), head);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(failed.size(), 0);
        QVERIFY2(hosts_->hosts().contains(a_.url()), "an HTTP error status banned the host");
    }

    void partLargerThanTheArchiveIsRefusedWithoutABan()
    {
        // The file is 100 bytes longer than the archive and the offset equals its size. The local
        // check therefore passes, and the refusal comes from the service.
        const QByteArray larger = archive_ + QByteArray(100, 'x');
        QVERIFY(writeFile(part(), larger));
        QSignalSpy failed(hosts_.get(), &Rest::IHostProvider::hostFailed);
        auto resource = rest_->downloadSdk(sdkId, part(), qulonglong(larger.size()));
        Finals finals;
        finals.watch(resource.get(), this);
        QVERIFY(waitForFinal(finals));
        QCOMPARE(finals.network, 1);
        QCOMPARE(finals.total(), 1);
        QCOMPARE(int(finals.networkError.code), int(Rest::Error::HttpError));
        // 416 means that the requested range cannot be served, here because it starts behind the
        // archive's end.
        QCOMPARE(finals.networkError.status, 416);
        QCOMPARE(failed.size(), 0);
        QVERIFY(hosts_->hosts().contains(a_.url()));
    }

    void webPageInPlaceOfTheArchive()
    {
        // Stands for an HTML page that arrives instead of the archive, as login pages of public
        // networks do.
        a_.fault(QJsonObject { { QStringLiteral("htmlBody"), true } });
        QSignalSpy failed(hosts_.get(), &Rest::IHostProvider::hostFailed);
        auto resource = rest_->downloadSdk(sdkId, part(), 0);
        Finals finals;
        finals.watch(resource.get(), this);
        QVERIFY(waitForFinal(finals));
        QCOMPARE(finals.network, 1);
        QCOMPARE(finals.total(), 1);
        QCOMPARE(int(finals.networkError.code), int(Rest::Error::UnexpectedContent));
        QVERIFY2(readFile(part()).isEmpty(), "the web page was written as the archive");
        QCOMPARE(failed.size(), 0);
    }

    void bodyShorterThanItsAnnouncedLengthIsKeptForAResume()
    {
        // The announced length and the bytes sent differ by 1000, so the end of the stream alone
        // must not pass for success.
        a_.fault(QJsonObject { { QStringLiteral("lengthDelta"), 1000 } });
        auto resource = rest_->downloadSdk(sdkId, part(), 0);
        Finals finals;
        finals.watch(resource.get(), this);
        QVERIFY(waitForFinal(finals));
        QCOMPARE(finals.ok, 0);
        QCOMPARE(finals.network, 1);
        QCOMPARE(int(finals.networkError.code), int(Rest::Error::NetworkError));
        const QByteArray kept = readFile(part());
        // How much gets written before the failure is not fixed, so the file is compared with a
        // prefix of its own length. For a resume it matters only that the bytes are right.
        QVERIFY(kept == archive_.left(kept.size()));
    }

    void fullDiskIsReportedAndBansNothing()
    {
        // This Linux device can be opened but fails each write for lack of space, which leads to
        // the write error path and not to the open error.
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        QTest::ignoreMessage(QtCriticalMsg, "File write error (/dev/full)");
        QSignalSpy errors(rest_.get(), &Rest::IRestService::error);
        auto resource = rest_->downloadSdk(sdkId, QStringLiteral("/dev/full"), 0);
        Finals finals;
        finals.watch(resource.get(), this);
        QVERIFY(waitForFinal(finals));
        QCOMPARE(finals.io, 1);
        QCOMPARE(finals.total(), 1);
        // A full disk has its own value, so a caller can tell it from the other file errors, which
        // end as Unknown.
        QCOMPARE(finals.ioError, Rest::NoDiskSpaceLeft);
        QCOMPARE(int(errors[0][0].value<Rest::Error>().code), int(Rest::Error::IOError));
        QVERIFY2(hosts_->hosts().contains(a_.url()), "a full disk banned the host");
    }

    void fileThatCannotBeOpened()
    {
        // A folder in place of the file: refused for every user, root included.
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder")));
        const QString path = dir_->filePath(QStringLiteral("folder"));
        QTest::ignoreMessage(QtCriticalMsg,
                             qPrintable(QStringLiteral("File open error (%1)").arg(path)));
        auto resource = rest_->downloadSdk(sdkId, path, 0);
        Finals finals;
        finals.watch(resource.get(), this);
        QVERIFY(waitForFinal(finals));
        QCOMPARE(finals.io, 1);
        QCOMPARE(finals.total(), 1);
        QCOMPARE(finals.ioError, Rest::Unknown);
    }

    void dropMidStreamKeepsWhatArrivedForAResume()
    {
        // The connection is cut after 1000000 bytes, about a third of the archive.
        a_.fault(QJsonObject { { QStringLiteral("closeAfter"), 1000000 } });
        auto resource = rest_->downloadSdk(sdkId, part(), 0);
        Finals finals;
        finals.watch(resource.get(), this);
        QVERIFY(waitForFinal(finals));
        QCOMPARE(finals.network, 1);
        QCOMPARE(finals.total(), 1);
        const QByteArray kept = readFile(part());
        // The file may hold less than was sent, since the last bytes can be lost with the
        // connection, but it must not be empty.
        QVERIFY(kept.size() > 0 && kept.size() <= 1000000);
        // The count and the file size have to agree, because a resume takes its offset from what
        // was kept.
        QCOMPARE(resource->downloadedBytes(), qint64(kept.size()));
        QVERIFY(kept == archive_.left(kept.size()));

        a_.reset();
        hosts_->addHost(a_.url(), 0); // lifts the ban
        auto resumed = rest_->downloadSdk(sdkId, part(), qulonglong(kept.size()));
        Finals again;
        again.watch(resumed.get(), this);
        QVERIFY(waitForFinal(again));
        QCOMPARE(again.ok, 1);
        // Comparing the whole file shows that no byte is missing or doubled where the two
        // transfers meet.
        QVERIFY2(readFile(part()) == archive_, "the resumed file differs from the archive");
    }

    void stalledTransferTimesOut()
    {
        // Half a second is far below the 20 seconds that waitForFinal allows, so the timeout
        // decides the outcome and not the test's own limit.
        Net::setTransferTimeout(500);
        a_.fault(QJsonObject { { QStringLiteral("stall"), true } });
        auto resource = rest_->downloadSdk(sdkId, part(), 0);
        Finals finals;
        finals.watch(resource.get(), this);
        QVERIFY(waitForFinal(finals));
        a_.reset();
        QCOMPARE(finals.network, 1);
        QCOMPARE(finals.total(), 1);
    }

    void ignoredRangeStartsTheFileAgain()
    {
        const int offset = 2000;
        QVERIFY(writeFile(part(), archive_.left(offset)));
        // The service sends the whole archive although a range was asked for. Appending it behind
        // the 2000 bytes already there would give a file that is too long.
        a_.fault(QJsonObject { { QStringLiteral("ignoreRange"), true } });
        auto resource = rest_->downloadSdk(sdkId, part(), offset);
        Finals finals;
        finals.watch(resource.get(), this);
        QVERIFY(waitForFinal(finals));
        QCOMPARE(finals.ok, 1);
        QCOMPARE(finals.total(), 1);
        // Signals that the download began again from zero, so progress counted from the offset is
        // no longer valid.
        QCOMPARE(finals.restarted, 1);
        QVERIFY2(readFile(part()) == archive_, "the whole body was appended behind the part");
        // The full size this time, not the size minus the offset, because the whole body was
        // transferred.
        QCOMPARE(resource->downloadedBytes(), qint64(archive_.size()));
    }

    void rangeAnswerFromAnotherOffsetIsAnError()
    {
        const int offset = 2000;
        QVERIFY(writeFile(part(), archive_.left(offset)));
        // The answer claims to be partial but starts at another offset than 2000. Its bytes do not
        // continue the part, so none may be written.
        a_.fault(QJsonObject { { QStringLiteral("badContentRange"), true } });
        auto resource = rest_->downloadSdk(sdkId, part(), offset);
        Finals finals;
        finals.watch(resource.get(), this);
        QVERIFY(waitForFinal(finals));
        QCOMPARE(finals.network, 1);
        QCOMPARE(finals.total(), 1);
        QCOMPARE(int(finals.networkError.code), int(Rest::Error::UnexpectedContent));
        QVERIFY2(hosts_->hosts().contains(a_.url()), "a wrong range answer banned the host");
        QCOMPARE(readFile(part()), archive_.left(offset));
    }

    void droppingTheResourceEndsItSilently()
    {
        a_.fault(QJsonObject { { QStringLiteral("stall"), true } });
        auto resource = rest_->downloadSdk(sdkId, part(), 0);
        Finals finals;
        finals.watch(resource.get(), this);
        // Waits until the request has reached the service, so the resource is dropped during a
        // running transfer; droppingTheResourceAtOnce covers the earlier moment.
        QTRY_COMPARE(downloadsIn(a_).size(), 1);
        // This is the last reference, so the resource is destroyed here. Whoever gives it up wants
        // no more news, hence no final signal.
        resource.reset();
        QCoreApplication::processEvents();
        QCOMPARE(finals.total(), 0);
        a_.reset();
        // Cancelling leaves the part file in place.
        QVERIFY(QFileInfo::exists(part()));
    }

    void droppingTheResourceAtOnce()
    {
        QSignalSpy errors(rest_.get(), &Rest::IRestService::error);
        // Each round drops the resource before the event loop has run, so the start itself is
        // interrupted. Processing events afterwards gives any queued work a chance to signal by
        // mistake.
        for (int i = 0; i < 5; ++i) {
            auto resource = rest_->downloadSdk(sdkId, part(), 0);
            Finals finals;
            finals.watch(resource.get(), this);
            resource.reset();
            QCoreApplication::processEvents();
            QCOMPARE(finals.total(), 0);
        }
        QCOMPARE(errors.size(), 0);
    }

    void redirectToAnotherOriginLeavesTheTokenBehind()
    {
        // The second service is a different origin, so the credentials meant for the first must
        // not follow the redirect.
        a_.fault(QJsonObject { { QStringLiteral("redirectTo"), b_.url().toString() } });
        auto resource = rest_->downloadSdk(sdkId, part(), 0);
        Finals finals;
        finals.watch(resource.get(), this);
        QVERIFY(waitForFinal(finals));
        QCOMPARE(finals.total(), 1);
        const QVector<QJsonObject> atB = downloadsIn(b_);
        QCOMPARE(atB.size(), 1);
        const QJsonObject headers = atB.at(0).value(QLatin1String("headers")).toObject();
        QVERIFY2(!headers.contains(QLatin1String("Auth-Id")), "the token went to another origin");
        // The version header does arrive, which shows that the token was removed by itself and not
        // because all the service headers were dropped.
        QCOMPARE(headers.value(QLatin1String("X-QuillaneVersion")).toString(),
                 QStringLiteral("2.1.5"));
        // The stand-in behind the redirect wants a token: its error envelope comes back.
        QCOMPARE(finals.network, 1);
        QCOMPARE(int(finals.networkError.code), int(Rest::Error::AuthIdWasntSet));
    }

    void noHostSendsNothingAndSaysTheServiceCannotBeReached()
    {
        // Removes the only host, which leaves no address to build a request from.
        hosts_->clear();
        QSignalSpy errors(rest_.get(), &Rest::IRestService::error);
        QSignalSpy started(rest_.get(), &Rest::RestService::startedDownload);
        QTest::ignoreMessage(QtWarningMsg, "No host to download from: /downloadSdk");
        auto resource = rest_->downloadSdk(sdkId, part(), 0);
        Finals finals;
        finals.watch(resource.get(), this);
        QVERIFY(waitForFinal(finals));
        QCOMPARE(finals.network, 1);
        QCOMPARE(finals.total(), 1);
        QCOMPARE(int(finals.networkError.code), int(Rest::Error::ApiConnection));
        QCOMPARE(errors.size(), 1);
        // No request exists, so no start may be announced; the failure is still reported by both
        // the resource and the service.
        QCOMPARE(started.size(), 0);
        QVERIFY2(downloadsIn(a_).isEmpty(), "a download was sent without a host");
    }

    void allHostsBannedSendsNothing()
    {
        // Bans the only host. The list is not empty as in the test above, but the outcome has to
        // be the same.
        hosts_->onHostFailed(a_.url());
        QTest::ignoreMessage(QtWarningMsg, "No host to download from: /downloadSdk");
        auto resource = rest_->downloadSdk(sdkId, part(), 0);
        Finals finals;
        finals.watch(resource.get(), this);
        QVERIFY(waitForFinal(finals));
        QCOMPARE(int(finals.networkError.code), int(Rest::Error::ApiConnection));
        QVERIFY2(downloadsIn(a_).isEmpty(), "a download was sent to a banned host");
    }

    void plainDownloadOfAUrl()
    {
        // Large enough to come in several pieces, so the file is put together from more than one
        // write.
        const QByteArray body(2500000, 'q');
        FixedServer server("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: "
                           + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        QSignalSpy errors(rest_.get(), &Rest::IRestService::error);
        const QString path = dir_->filePath(QStringLiteral("card.png"));
        auto resource = rest_->download(server.url(), path);
        Finals finals;
        finals.watch(resource.get(), this);
        QVERIFY(waitForFinal(finals));
        QCOMPARE(finals.ok, 1);
        QCOMPARE(finals.total(), 1);
        QVERIFY(readFile(path) == body);
        QCOMPARE(resource->downloadedBytes(), qint64(body.size()));
        // The address can belong to anyone, so neither the token nor the service's own headers may
        // be sent there.
        QVERIFY2(!server.received().contains("Auth-Id"), "a plain download sent the token");
        QVERIFY2(!server.received().contains("X-QuillaneVersion"),
                 "a plain download sent service headers");
        QCOMPARE(errors.size(), 0);
    }

    void plainDownloadErrors_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QByteArray envelope = R"({"status":"error","data":{"code":1003,"message":"gone"}})";
        // The envelope wins over the HTTP status: the expected code is 1003 from the body and not
        // one derived from 403.
        QTest::newRow("error envelope")
            << "HTTP/1.1 403 Forbidden\r\nContent-Type: application/json\r\nContent-Length: "
                + QByteArray::number(envelope.size()) + "\r\n\r\n" + envelope
            << 1003 << QStringLiteral("gone");
        // Without an envelope the error has the generic code 1 and no message; the page text is
        // not used as one.
        QTest::newRow("404 page") << QByteArray(
            "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found")
                                  << 1 << QString();
    }

    void plainDownloadErrors()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, code);
        QFETCH(QString, message);
        FixedServer server(answer);
        QSignalSpy errors(rest_.get(), &Rest::IRestService::error);
        const QString path = dir_->filePath(QStringLiteral("card.png"));
        auto resource = rest_->download(server.url(), path);
        Finals finals;
        finals.watch(resource.get(), this);
        QVERIFY(waitForFinal(finals));
        QCOMPARE(finals.network, 1);
        QCOMPARE(finals.total(), 1);
        QCOMPARE(finals.networkError, Rest::Error(ushort(code), message));
        QVERIFY2(readFile(path).isEmpty(), "an error answer was written to the file");
        // Failures of a plain download stay with the resource. The service's error signal is
        // silent, unlike for the service downloads above.
        QCOMPARE(errors.size(), 0);
        QVERIFY(hosts_->hosts().contains(a_.url()));
    }

    // A body that ends before its announced length is a broken transfer whatever the transport
    // says: what came stays for a resume, and nothing is reported as done.
    void bodyShorterThanItsLength_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("sent");
        // All rows announce 2000000 bytes and send fewer: 10 in the first two and 1500000 in the
        // last.
        const QByteArray head = "Content-Type: image/png\r\nContent-Length: 2000000\r\n\r\n";
        QTest::newRow("HTTP/1.1") << "HTTP/1.1 200 OK\r\n" + head + QByteArray(10, 'q') << 10;
        QTest::newRow("HTTP/1.0, closed")
            << "HTTP/1.0 200 OK\r\nConnection: close\r\n" + head + QByteArray(10, 'q') << 10;
        // More than the reader holds at once: the close comes while data still waits.
        QTest::newRow("beyond the read buffer")
            << "HTTP/1.1 200 OK\r\n" + head + QByteArray(1500000, 'q') << 1500000;
    }

    void bodyShorterThanItsLength()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, sent);
        FixedServer server(answer);
        const QString path = dir_->filePath(QStringLiteral("card.png"));
        auto resource = rest_->download(server.url(), path);
        Finals finals;
        finals.watch(resource.get(), this);
        QVERIFY(waitForFinal(finals));
        // The missing success signal is the main point: with 10 of 2000000 bytes the file must not
        // be taken for complete.
        QCOMPARE(finals.ok, 0);
        QCOMPARE(finals.network, 1);
        // What was written stays; the reader may not have taken the last of it.
        const QByteArray kept = readFile(path);
        QVERIFY(kept.size() <= sent);
        // Checks the content at whatever length was kept: only body bytes, with no headers mixed
        // in.
        QVERIFY(kept == QByteArray(kept.size(), 'q'));
    }

    void secondFinalSignalIsRefused()
    {
        // Deriving from Resource lets the test call the finishing functions directly, with no
        // transfer behind them.
        struct Probe : Rest::Resource
        {
            Probe()
                : Rest::Resource(QStringLiteral("x"), nullptr)
            {
            }
            void finishTwice()
            {
                // The first call decides the outcome. The two after it are refused with one soft
                // assert each, which is why the message is announced twice below.
                finishOk(QStringLiteral("x"));
                finishNetworkError(Rest::Error());
                finishIOError(Rest::Unknown);
            }
        } probe;
        Finals finals;
        finals.watch(&probe, this);
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("^SOFT ASSERT: \"!finished_\"")));
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("^SOFT ASSERT: \"!finished_\"")));
        probe.finishTwice();
        QCOMPARE(finals.total(), 1);
        // A resource that never transferred anything reports -1, which keeps it apart from a
        // transfer of zero bytes.
        QCOMPARE(probe.downloadedBytes(), qint64(-1));
    }
};

QTEST_GUILESS_MAIN(tst_Downloads)
#include "tst_downloads.moc"

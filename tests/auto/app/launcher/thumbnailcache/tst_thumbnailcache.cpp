/*
 * Drives cached network managers against a small HTTP server on loopback and checks expiry times,
 * reuse, eviction by size and the fate of the thumbnail folder when the data path moves. Before
 * each test, init() builds a fresh configuration, file system and server under one temporary home.
 * Most tests then go through fetch(), which makes a new manager per call, so whatever two calls
 * share has to come from the cache folder. Folder removal is checked after a ThumbnailCache leaves
 * its scope, which is why some tests use inner blocks.
 */
#include "config/configfile.h"
#include "fs/filesystem.h"
#include "testsupport/home.h"
#include "thumbnailcache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Answers every GET on loopback with the headers that the path asks for.
class Responder : public QTcpServer
{
public:
    Responder()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is drained each
            // time.
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    // The port is known only while the server listens, so build URLs after listen() and before
    // close().
    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
    }

    // Counts answered requests, not connections, so an unchanged value proves that the server was
    // not asked.
    int hits = 0;

private:
    void answer(QTcpSocket* socket)
    {
        // A request may arrive in pieces, so the bytes are gathered per socket until the blank
        // line that ends the headers.
        QByteArray& request = pending_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        // "GET /plain.png HTTP/1.1" split at spaces gives "/plain.png" as item 1. The path is a
        // copy, so it outlives the removal of `request` below.
        const QByteArray path = request.split(' ').value(1);
        // Clears the buffer so that a further request on the same connection starts empty.
        pending_.remove(socket);
        ++hits;

        QByteArray headers;
        QByteArray body(1024, 'x');
        if (path.startsWith("/max-age"))
            headers = "Cache-Control: max-age=3600\r\n";
        else if (path.startsWith("/last-modified"))
            headers = "Last-Modified: "
                + QDateTime::currentDateTimeUtc()
                      .addDays(-30)
                      .toString(QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
                      .toLatin1()
                + "\r\n";
        else if (path.startsWith("/big"))
            body = QByteArray(30 * 1024, 'b');
        // The length tells the client where the body ends, as the connection stays open. Extra
        // headers bring their own line break, so the lone "\r\n" closes the header block with or
        // without them.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\n" + headers + "\r\n" + body);
    }

    QHash<QTcpSocket*, QByteArray> pending_;
};

} // namespace

class tst_ThumbnailCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void factoryFolderAndLimit();
    void expiry_data();
    void expiry();
    void repeatedImageServedFromCache();
    void oldestEntriesGoBeyondTheLimit();
    void unchangedDataFolderKeepsThumbnails();
    void movedDataFolderRemovesOnlyOldThumbnails();

private:
    // Fetches `url` through a manager of `factory`; returns whether it came from the cache.
    bool fetch(CachedNAMFactory& factory, const QUrl& url, QNetworkCacheMetaData* stored = nullptr);

    QTemporaryDir home_;
    // Grows with each init(), which also runs for each data row, so the three expiry rows get
    // three separate storage folders.
    int counter_ = 0;
    std::unique_ptr<Responder> server_;
    std::unique_ptr<Cf::ConfigFile> config_;
    std::unique_ptr<Fs::FileSystem> fs_;
};

void tst_ThumbnailCache::initTestCase()
{
    // A failure here keeps the tests from running at all, so none of them works outside the
    // isolated home.
    QVERIFY(TestSupport::isolateHome(home_));
}

void tst_ThumbnailCache::init()
{
    ++counter_;
    // The names are set before the configuration object is built, so it starts under this test's
    // own organization.
    QCoreApplication::setOrganizationName(QStringLiteral("corvane-%1").arg(counter_));
    QCoreApplication::setApplicationName(QStringLiteral("quillane"));
    config_ = std::make_unique<Cf::ConfigFile>();
    fs_ = std::make_unique<Fs::FileSystem>(config_.get());
    fs_->setDataPath(home_.path() + QStringLiteral("/storage-%1").arg(counter_));
    server_ = std::make_unique<Responder>();
    // No port is given, so the system picks a free one.
    QVERIFY(server_->listen(QHostAddress::LocalHost));
}

void tst_ThumbnailCache::cleanup()
{
    // Torn down in reverse order of creation: the file system was given a raw pointer to the
    // configuration and must go first.
    server_.reset();
    fs_.reset();
    config_.reset();
}

bool tst_ThumbnailCache::fetch(CachedNAMFactory& factory, const QUrl& url,
                               QNetworkCacheMetaData* stored)
{
    // Owns the manager, and with it the cache object, so both are gone on return and only files on
    // disk carry over to the next call.
    QObject owner;
    QNetworkAccessManager* manager = factory.create(&owner);
    QNetworkReply* reply = manager->get(QNetworkRequest(url));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // A timeout also returns false and leaves `stored` untouched, so false alone does not prove a
    // network answer. Callers check `hits` or `stored.isValid()` where that matters.
    if (!reply->isFinished() && !finished.wait(10000))
        return false;
    reply->readAll();
    if (reply->error() != QNetworkReply::NoError)
        qWarning() << url << reply->errorString();
    const bool fromCache = reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool();
    reply->deleteLater();
    QCoreApplication::processEvents();
    // Must be read before `owner` goes out of scope and takes the cache with it.
    if (stored)
        *stored = manager->cache()->metaData(url);
    return fromCache;
}

void tst_ThumbnailCache::factoryFolderAndLimit()
{
    ThumbnailCache cache(fs_.get());
    const QString expected = fs_->tempPath() + QStringLiteral("/thumbnails");
    QCOMPARE(cache.cacheDirectory(), expected);
    // 100 * 1024 * 1024 bytes, that is 100 MiB.
    QCOMPARE(cache.factory()->maximumCacheSize(), qint64(104857600));

    QObject owner;
    QNetworkAccessManager* manager = cache.factory()->create(&owner);
    QCOMPARE(manager->parent(), &owner);
    auto* disk = qobject_cast<QNetworkDiskCache*>(manager->cache());
    QVERIFY(disk);
    QVERIFY(qobject_cast<ThumbnailDiskCache*>(disk));
    // QNetworkDiskCache adds a trailing slash to the directory it is given.
    QCOMPARE(disk->cacheDirectory(), expected + QLatin1Char('/'));
    QCOMPARE(disk->maximumCacheSize(), qint64(104857600));
}

void tst_ThumbnailCache::expiry_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("lifetimeSecs");

    QTest::newRow("max-age from the server is kept") << "/max-age.png" << qint64(3600);
    QTest::newRow("no caching headers: one day") << "/plain.png" << qint64(86400);
    // The server dates this image 30 days back. The usual heuristic of a tenth of the age would
    // give three days, so one day shows that the age is not used.
    QTest::newRow("last-modified alone: one day") << "/last-modified.png" << qint64(86400);
}

void tst_ThumbnailCache::expiry()
{
    QFETCH(QString, path);
    QFETCH(qint64, lifetimeSecs);

    ThumbnailCache cache(fs_.get());
    // The reply is stored somewhere between `before` and `after`. For 3600 seconds the expiry must
    // therefore lie from before + 3598 to after + 3601.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    QNetworkCacheMetaData stored;
    QVERIFY(!fetch(*cache.factory(), server_->url(path), &stored));
    const QDateTime after = QDateTime::currentDateTimeUtc();

    QVERIFY2(stored.isValid(), "the reply was not stored");
    const QDateTime expires = stored.expirationDate().toUTC();
    // Header dates have whole seconds only.
    QVERIFY2(expires >= before.addSecs(lifetimeSecs - 2)
                 && expires <= after.addSecs(lifetimeSecs + 1),
             qPrintable(QStringLiteral("expires %1").arg(expires.toString(Qt::ISODate))));
}

void tst_ThumbnailCache::repeatedImageServedFromCache()
{
    ThumbnailCache cache(fs_.get());
    QVERIFY(!fetch(*cache.factory(), server_->url(QStringLiteral("/plain.png"))));
    QCOMPARE(server_->hits, 1);
    // Another manager of the same factory, as the engine makes per thread, shares the folder.
    QVERIFY2(fetch(*cache.factory(), server_->url(QStringLiteral("/plain.png"))),
             "a stored image was fetched again");
    QCOMPARE(server_->hits, 1);
}

void tst_ThumbnailCache::oldestEntriesGoBeyondTheLimit()
{
    const QString folder = fs_->tempPath() + QStringLiteral("/small");
    const qint64 limit = 100 * 1024;
    CachedNAMFactory factory(folder, limit);
    // Eight bodies of 30 KiB make 240 KiB against a limit of 100 KiB. At most three fit, so image
    // 0 must be gone while image 7, the newest, remains.
    for (int i = 0; i < 8; ++i)
        fetch(factory, server_->url(QStringLiteral("/big-%1.png").arg(i)));

    QObject owner;
    // A new cache object on the same folder, so the checks reflect what is on disk rather than one
    // manager's memory.
    auto* disk = qobject_cast<QNetworkDiskCache*>(factory.create(&owner)->cache());
    QVERIFY(disk);
    QVERIFY2(disk->cacheSize() <= limit, qPrintable(QString::number(disk->cacheSize())));
    QVERIFY2(!disk->metaData(server_->url(QStringLiteral("/big-0.png"))).isValid(),
             "the oldest entry survived past the limit");
    QVERIFY(disk->metaData(server_->url(QStringLiteral("/big-7.png"))).isValid());
}

void tst_ThumbnailCache::unchangedDataFolderKeepsThumbnails()
{
    QString folder;
    {
        ThumbnailCache cache(fs_.get());
        folder = cache.cacheDirectory();
        fetch(*cache.factory(), server_->url(QStringLiteral("/plain.png")));
        QVERIFY(QDir(folder).exists());
    }
    QVERIFY2(QDir(folder).exists(), "thumbnails were removed although the data folder stayed");

    // The next run is answered from the folder without the server.
    ThumbnailCache next(fs_.get());
    // Taken before close(), since the port is part of the cache key and is lost once the server
    // stops listening.
    const QUrl url = server_->url(QStringLiteral("/plain.png"));
    server_->close();
    QVERIFY(fetch(*next.factory(), url));
}

void tst_ThumbnailCache::movedDataFolderRemovesOnlyOldThumbnails()
{
    // Read before the data path changes, as the checks below concern the old location.
    const QString oldTemp = fs_->tempPath();
    const QString download = oldTemp + QStringLiteral("/sdk-download.part");
    QVERIFY(QDir().mkpath(oldTemp));
    {
        // The inner block closes the file, so its content is written out before the cache is
        // created and destroyed.
        QFile file(download);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("persisted download");
    }
    QString folder;
    {
        ThumbnailCache cache(fs_.get());
        folder = cache.cacheDirectory();
        // Moved while the cache is alive: the factory keeps its folder, and the removal is
        // expected only when the block ends.
        fs_->setDataPath(home_.path() + QStringLiteral("/moved-%1").arg(counter_));
        // Thumbnails of this run still go to the old folder.
        fetch(*cache.factory(), server_->url(QStringLiteral("/plain.png")));
        QVERIFY(folder.startsWith(oldTemp));
        QVERIFY(QDir(folder).exists());
    }
    QVERIFY2(!QDir(folder).exists(), "the old thumbnails were left behind");
    // The download sits beside the thumbnails folder, so this fails if the whole temporary folder
    // is deleted instead of that one subfolder.
    QVERIFY2(QFile::exists(download),
             "a persisted download of the old temporary folder was removed");
}

// The image bodies are filler bytes that are not decoded here, so no GUI application is needed.
QTEST_GUILESS_MAIN(tst_ThumbnailCache)

#include "tst_thumbnailcache.moc"

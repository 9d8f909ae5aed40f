/*
 * Checks the QML engine as App::setupQmlEngine leaves it: import paths, style, modules that load,
 * and images fetched by way of the thumbnail cache. One engine is built in initTestCase() and
 * shared by the tests; create() compiles a QML snippet in it, and warnings_ gathers what it
 * complains about, emptied before each test. A snippet can yield an object and still have failing
 * bindings, which is why tests look at the warnings too.
 */
#include "config/configfile.h"
#include "fs/filesystem.h"
#include "qmlengine.h"
#include "qmltypes.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "thumbnailcache.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkDiskCache>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A one-pixel PNG for every request.
class ImageServer : public QTcpServer
{
public:
    ImageServer()
    {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::green);
        QBuffer buffer(&png_);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting sockets.
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    ++hits;
                    // The socket stays open after the answer, so the length is what tells the
                    // client where the image ends.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: "
                                  + QByteArray::number(png_.size()) + "\r\n\r\n" + png_);
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    // Counts answered requests, not connections.
    int hits = 0;

private:
    QByteArray png_;
};

} // namespace

class tst_QmlEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void importPathsInOrder();
    void styleOverMaterial();
    void modulesResolve_data();
    void modulesResolve();
    void styledToolTip();
    void imagesGoThroughThumbnailCache();

private:
    QObject* create(const QByteArray& source);

    QTemporaryDir home_;
    // fs_ is built on config_, cache_ on fs_, and engine_ uses the factory of cache_: the order
    // here is the order of building.
    std::unique_ptr<Cf::ConfigFile> config_;
    std::unique_ptr<Fs::FileSystem> fs_;
    std::unique_ptr<ThumbnailCache> cache_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    // Warnings and errors of the engine; nothing reaches the test log.
    std::unique_ptr<TestSupport::LogCapture> warnings_;

    QStringList warnings() const { return warnings_->texts(); }
};

void tst_QmlEngine::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
    App::registerQmlTypes();
    config_ = std::make_unique<Cf::ConfigFile>();
    fs_ = std::make_unique<Fs::FileSystem>(config_.get());
    cache_ = std::make_unique<ThumbnailCache>(fs_.get());
    engine_ = std::make_unique<QQmlApplicationEngine>();
    App::setupQmlEngine(*engine_, *cache_, nullptr);
    // Starts after the setup, so messages of the setup itself are not counted.
    warnings_ = std::make_unique<TestSupport::LogCapture>(
        &TestSupport::LogCapture::isWarningOrCritical, TestSupport::LogCapture::PassNothing);
}

void tst_QmlEngine::cleanupTestCase()
{
    warnings_.reset();
    // A QML engine does not own its network access manager factory, so it goes before the cache
    // that supplies it.
    engine_.reset();
    cache_.reset();
}

void tst_QmlEngine::init()
{
    warnings_->clear();
}

QObject* tst_QmlEngine::create(const QByteArray& source)
{
    // The snippet is compiled from memory, with the URL as base for relative names and as its name
    // in error texts. The caller owns the result; null means it did not compile or could not be
    // created.
    QQmlComponent component(engine_.get());
    component.setData(source, QUrl(QStringLiteral("qrc:/tst/Probe.qml")));
    QObject* object = component.create();
    if (!object)
        qInfo().noquote() << component.errorString();
    return object;
}

void tst_QmlEngine::importPathsInOrder()
{
    const QStringList paths = engine_->importPathList();
    const int root = paths.indexOf(QStringLiteral("qrc:/"));
    const int kit = paths.indexOf(QStringLiteral("qrc:/qml/imports"));
    const int log = paths.indexOf(QStringLiteral("qrc:/log"));
    // indexOf gives -1 for a missing path; without this check a missing root would pass the order
    // test below as the smallest index.
    QVERIFY2(root >= 0 && kit >= 0 && log >= 0, qPrintable(paths.join(QLatin1Char(','))));
    QVERIFY2(root < kit && kit < log, qPrintable(paths.join(QLatin1Char(','))));
    QCOMPARE(engine_->networkAccessManagerFactory(), cache_->factory());
}

void tst_QmlEngine::styleOverMaterial()
{
    QCOMPARE(QQuickStyle::name(), QStringLiteral("SDKQuillaneStyle"));
    QCOMPARE(QQuickStyle::path(), QStringLiteral(":/"));
    QVERIFY(QFile::exists(QStringLiteral(":/qtquickcontrols2.conf")));
}

void tst_QmlEngine::modulesResolve_data()
{
    QTest::addColumn<QByteArray>("source");

    QTest::newRow("controls") << QByteArray(
        "import QtQuick 2.15\nimport com.corvane.controls 1.0 as Ui\n"
        "Ui.UHButton { text: \"OK\" }");
    QTest::newRow("theme") << QByteArray(
        "import QtQuick 2.15\nimport com.corvane.theme 1.0 as Theme\n"
        "Rectangle { color: Theme.Palette.quillaneGreen }");
    // A function missing from the module would still leave an object here, with a warning from the
    // failed binding.
    QTest::newRow("scripts") << QByteArray(
        "import QtQuick 2.15\nimport com.corvane.js 1.0 as Js\n"
        "Item { property string size: Js.Str.bytesToString(1536) }");
    QTest::newRow("material controls")
        << QByteArray("import QtQuick 2.15\nimport QtQuick.Controls 2.15\nButton { text: \"OK\" }");
}

void tst_QmlEngine::modulesResolve()
{
    QFETCH(QByteArray, source);
    std::unique_ptr<QObject> object(create(source));
    QVERIFY(object);
    QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(QLatin1Char('\n'))));
}

void tst_QmlEngine::styledToolTip()
{
    std::unique_ptr<QObject> object(
        create("import QtQuick 2.15\nimport QtQuick.Controls 2.15\n"
               "Item { width: 200; height: 40; property ToolTip tip: ToolTip { parent: null } }"));
    QVERIFY(object);
    auto* tip = object->property("tip").value<QObject*>();
    QVERIFY(tip);
    // The caret and paddings only exist in the program's own style.
    QCOMPARE(tip->property("caretHeight").toReal(), 7.0);
    QCOMPARE(tip->property("topPadding").toReal(), 14.0);
    QCOMPARE(tip->property("leftPadding").toReal(), 10.0);
    QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(QLatin1Char('\n'))));
}

void tst_QmlEngine::imagesGoThroughThumbnailCache()
{
    ImageServer server;
    // No port is given, so the system picks a free one, read back for the URL.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/card.png").arg(server.serverPort()));
    // "cache: false" turns off the in-memory pixmap cache of Qt Quick. With it on, the second run
    // could become ready without asking the network layer, and the hit count would prove nothing
    // about the disk.
    const QByteArray source
        = "import QtQuick 2.15\nImage { cache: false; source: \"" + url.toEncoded() + "\" }";

    for (int run = 0; run < 2; ++run) {
        std::unique_ptr<QObject> image(create(source));
        QVERIFY(image);
        // Waiting runs the event loop, which also serves the ImageServer, as it lives in this same
        // thread.
        QTRY_COMPARE(image->property("status").toInt(), 1 /* Image.Ready */);
    }
    // Run 0 is answered by the server, run 1 from the thumbnail cache: two images, one hit.
    QCOMPARE(server.hits, 1);

    // A separate cache object over the same folder looks at what is on disk.
    QNetworkDiskCache disk;
    disk.setCacheDirectory(cache_->cacheDirectory());
    QVERIFY2(disk.metaData(url).isValid(), "the image was not stored in the thumbnail folder");
}

// Qt Quick items need a GUI application, which the guiless main does not set up.
QTEST_MAIN(tst_QmlEngine)

#include "tst_qmlengine.moc"

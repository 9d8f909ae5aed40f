/*
 * Tests the single-instance handshake with real processes and sockets. main() makes this process
 * the primary, and runSecondary() starts the same program again with "secondary", which forwards
 * its arguments through Launcher and exits. Other tests connect a bare local socket to the primary
 * and write greetings byte by byte, to see which ones it refuses. The primary runs on the test's
 * own thread, so waits must keep the event loop going or it could not answer. Two tests need no
 * connection: they check the deep-link filter and how the instance key is built.
 */
#include "launcher.h"
#include "singleapplication.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Primary and secondary must use the same value, as the options also go into makeInstanceKey() and
// processes with different keys do not meet.
constexpr SingleApplication::Options programOptions
    = SingleApplication::UserScope | SingleApplication::NotifySecondary;

// Version and byte order are pinned so that the bytes do not depend on the Qt defaults. Each call
// uses a fresh stream, so the pieces can simply be joined.
QByteArray streamBytes(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_6);
    out.setByteOrder(QDataStream::BigEndian);
    write(out);
    return bytes;
}

// A greeting as a starting instance writes it: length, then key, kind, id and checksum.
QByteArray greeting(const QString& key, quint8 kind, quint32 id, int checksumOffset = 0)
{
    // QDataStream puts a 32-bit length before a QByteArray, so a key of 44 characters makes a body
    // of 4 + 44 + 1 + 4 = 53 bytes.
    QByteArray body = streamBytes([&](QDataStream& out) { out << key.toLatin1() << kind << id; });
    // Covers the body before the checksum is appended. An offset of 1 makes it wrong for any body,
    // even where the sum wraps from 65535 to 0.
    const quint16 checksum
        = quint16(qChecksum(body.constData(), uint(body.size())) + checksumOffset);
    body += streamBytes([&](QDataStream& out) { out << checksum; });
    // The length counts the checksum but not itself: 53 + 2 = 55 for a 44-character key, so 63
    // bytes go out in all.
    return streamBytes([&](QDataStream& out) { out << quint64(body.size()); }) + body;
}

} // namespace

// This process is the primary; later starts are this same program run with "secondary".
class tst_SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit tst_SingleInstance(SingleApplication& app)
        : app_(app)
    {
    }

private slots:
    void initTestCase();
    void secondStart_data();
    void secondStart();
    void instanceIdsCount();
    void refusedGreetings_data();
    void refusedGreetings();
    void oversizedMessageIsCut();
    void acceptedDeepLinks_data();
    void acceptedDeepLinks();
    void instanceKey();

private:
    int runSecondary(const QStringList& arguments);

    SingleApplication& app_;
};

void tst_SingleInstance::initTestCase()
{
    // The other tests rely on this process being the primary; if it is not, QtTest skips them.
    QVERIFY(app_.isPrimary());
    QCOMPARE(app_.instanceId(), 0u);
    QCOMPARE(app_.instanceKey().size(), 44);
}

// Returns the exit code of the secondary, or a negative number if it did not start (-1), did not
// end in time (-2) or crashed (-3). Comparing with 0 therefore covers all of these.
int tst_SingleInstance::runSecondary(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    // "secondary" has to come first, since main() looks for it in argv[1].
    process.start(QCoreApplication::applicationFilePath(),
                  QStringList { QStringLiteral("secondary") } + arguments);
    if (!process.waitForStarted())
        return -1;
    // The secondary waits for this process to answer: keep the event loop going meanwhile.
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000))
        return -2;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -3;
}

void tst_SingleInstance::secondStart_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("deep link is handed over")
        << QStringList { "--config", "mirrors.xml", "ruradidoza://navigate/?asset=42" }
        << QByteArray("ruradidoza://navigate/?asset=42");
    QTest::newRow("scheme in capitals counts") << QStringList { "RURADIDOZA://navigate/?asset=7" }
                                               << QByteArray("RURADIDOZA://navigate/?asset=7");
    QTest::newRow("first link wins")
        << QStringList { "ruradidoza://a", "ruradidoza://b" } << QByteArray("ruradidoza://a");
    QTest::newRow("no link, no message") << QStringList {} << QByteArray();
    QTest::newRow("other scheme is not sent")
        << QStringList { "https://example.test/?asset=1" } << QByteArray();
    QTest::newRow("UTF-8 bytes") << QStringList {
        QString::fromUtf8("ruradidoza://navigate/?asset=Зима")
    } << QString::fromUtf8("ruradidoza://navigate/?asset=Зима").toUtf8();
}

void tst_SingleInstance::secondStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, expected);

    // Both spies must exist before the secondary starts, because its signals can arrive while
    // runSecondary() is still waiting.
    QSignalSpy started(&app_, &SingleApplication::instanceStarted);
    QSignalSpy received(&app_, &SingleApplication::receivedMessage);
    QCOMPARE(runSecondary(arguments), 0);
    // wait() sees only signals that come after it is called, so one that has already arrived is
    // looked for first.
    QVERIFY2(!started.isEmpty() || started.wait(), "the window was not asked to show");

    if (expected.isEmpty()) {
        QVERIFY2(!received.wait(300), "a message was sent");
        return;
    }
    QVERIFY(!received.isEmpty() || received.wait());
    // A local socket is a stream and may hand over a message in pieces, so the pieces are joined
    // before comparing. Argument 1 of the signal holds the bytes, argument 0 the instance id.
    QByteArray bytes;
    for (const QList<QVariant>& call : qAsConst(received))
        bytes += call.at(1).toByteArray();
    QCOMPARE(bytes, expected);
}

void tst_SingleInstance::instanceIdsCount()
{
    QSignalSpy received(&app_, &SingleApplication::receivedMessage);
    QCOMPARE(runSecondary({ "ruradidoza://one" }), 0);
    QVERIFY(!received.isEmpty() || received.wait());
    QCOMPARE(runSecondary({ "ruradidoza://two" }), 0);
    QVERIFY(received.count() == 2 || received.wait());
    // Only the step of one is checked, since secondaries started by earlier tests have already
    // moved the count.
    QCOMPARE(received.at(1).at(0).toUInt(), received.at(0).at(0).toUInt() + 1);
}

void tst_SingleInstance::refusedGreetings_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QString key = app_.instanceKey();
    QTest::newRow("wrong checksum") << greeting(key, 1, 9, 1) + "ruradidoza://evil";
    // The right length and a matching checksum, so the key alone is at fault.
    QTest::newRow("other key") << greeting(QString(44, 'A'), 1, 9) + "ruradidoza://evil";
    // Announces 2^40 bytes and sends 64. The primary has to refuse on the announced length, as the
    // rest never comes.
    QTest::newRow("announced greeting too long")
        << streamBytes([](QDataStream& out) { out << quint64(quint64(1) << 40); })
            + QByteArray(64, 'x');
    QTest::newRow("empty greeting") << streamBytes([](QDataStream& out) { out << quint64(0); })
            + QByteArray("ruradidoza://evil");
}

void tst_SingleInstance::refusedGreetings()
{
    QFETCH(QByteArray, bytes);

    QSignalSpy started(&app_, &SingleApplication::instanceStarted);
    QSignalSpy received(&app_, &SingleApplication::receivedMessage);
    QLocalSocket socket;
    socket.connectToServer(app_.instanceKey());
    // Client and server share this thread, so the wait goes through the event loop instead of
    // blocking in the socket.
    QVERIFY(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::ConnectedState; }));
    socket.write(bytes);
    // The refusal shows as the primary closing the connection. Neither signal may have been
    // emitted by then.
    QVERIFY(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
    QCOMPARE(started.count(), 0);
    QCOMPARE(received.count(), 0);
}

void tst_SingleInstance::oversizedMessageIsCut()
{
    QSignalSpy started(&app_, &SingleApplication::instanceStarted);
    QSignalSpy received(&app_, &SingleApplication::receivedMessage);
    QLocalSocket socket;
    socket.connectToServer(app_.instanceKey());
    QVERIFY(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::ConnectedState; }));
    socket.write(greeting(app_.instanceKey(), 3, 5));
    // Goes 4096 bytes over the cap. The primary may pass on less than the cap before it closes,
    // hence the <= below.
    socket.write(QByteArray(SingleApplication::maxMessageBytesPerPeer + 4096, 'x'));
    QVERIFY(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
    qint64 delivered = 0;
    for (const QList<QVariant>& call : qAsConst(received))
        delivered += call.at(1).toByteArray().size();
    QVERIFY2(delivered <= SingleApplication::maxMessageBytesPerPeer, "the cap was not kept");
    QCOMPARE(started.count(), 0); // a resumed connection is no new instance
}

void tst_SingleInstance::acceptedDeepLinks_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("asset link") << QByteArray("ruradidoza://navigate/?asset=42") << true;
    QTest::newRow("capitals") << QByteArray("RuRaDiDoZa://navigate") << true;
    QTest::newRow("other scheme") << QByteArray("file:///etc/passwd") << false;
    QTest::newRow("scheme later in the text") << QByteArray("x ruradidoza://a") << false;
    QTest::newRow("longest accepted")
        << QByteArray("ruradidoza://") + QByteArray(App::Private::maxDeepLinkBytes - 13, 'a')
        << true;
    QTest::newRow("one byte too long")
        << QByteArray("ruradidoza://") + QByteArray(App::Private::maxDeepLinkBytes - 12, 'a')
        << false;
}

void tst_SingleInstance::acceptedDeepLinks()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, accepted);
    QCOMPARE(App::Private::isAcceptedDeepLink(message), accepted);
}

void tst_SingleInstance::instanceKey()
{
    SingleApplication::KeyParts parts {
        "quillane", "corvane", "corvane.com", "", "/opt/Quillane/SdkQuillane", "alice", false
    };
    const QString key = SingleApplication::makeInstanceKey(parts, programOptions);
    // A SHA-256 digest has 32 bytes, which Base64 turns into 11 groups of 4 characters with
    // padding, 44 in all.
    QCOMPARE(key.size(), 44);
    // The key also serves as the local server's name, and on Unix Qt takes a name with a slash for
    // a path.
    QVERIFY(!key.contains('/'));

    // Every part of the key tells two installations apart.
    auto changed = parts;
    changed.userName = "bob";
    QVERIFY(SingleApplication::makeInstanceKey(changed, programOptions) != key);
    // Back to the original parts, so that a single part differs in each comparison.
    changed = parts;
    changed.programPath = "/opt/Other/SdkQuillane";
    QVERIFY(SingleApplication::makeInstanceKey(changed, programOptions) != key);
    changed = parts;
    changed.organizationName = "other";
    QVERIFY(SingleApplication::makeInstanceKey(changed, programOptions) != key);
    // With IgnorePath the two program paths, /opt/Quillane/SdkQuillane and /elsewhere, must not
    // matter. Both sides have "other" as organization, because changed still carries it.
    QCOMPARE(
        SingleApplication::makeInstanceKey(changed, programOptions | SingleApplication::IgnorePath),
        SingleApplication::makeInstanceKey(
            { "quillane", "other", "corvane.com", "", "/elsewhere", "alice", false },
            programOptions | SingleApplication::IgnorePath));

    // Paths differ only in case on Windows.
    auto windows = parts;
    windows.caseInsensitivePath = true;
    auto upper = windows;
    upper.programPath = upper.programPath.toUpper();
    QCOMPARE(SingleApplication::makeInstanceKey(upper, programOptions),
             SingleApplication::makeInstanceKey(windows, programOptions));

    // The key is the digest of the parts in order.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The parts are hashed as one run of bytes without separators, after a fixed first word.
    // Changing their order or content would give a different key.
    for (const char* part : { "SingleApplication", "quillane", "corvane", "corvane.com", "",
                              "/opt/Quillane/SdkQuillane", "alice" })
        hash.addData(part, int(qstrlen(part)));
    QCOMPARE(key, QString::fromLatin1(hash.result().toBase64().replace('/', '_')));
}

int main(int argc, char** argv)
{
    // Set before either application object is built and for both roles alike, so the two processes
    // do not differ in these names.
    QCoreApplication::setApplicationName(QStringLiteral("tst_app_singleinstance"));
    QCoreApplication::setOrganizationName(QStringLiteral("corvane-tests"));
    if (argc > 1 && qstrcmp(argv[1], "secondary") == 0) {
        SingleApplication app(argc, argv, true, programOptions, 1000);
        // Without a running primary this start becomes one itself. The code 3 tells that apart
        // from success and from the negative results of runSecondary().
        if (!app.isSecondary())
            return 3;
        Launcher::forwardToPrimary(app);
        return 0;
    }
    SingleApplication app(argc, argv, true, programOptions, 1000);
    // Holds a reference to app, which is declared first and so outlives it.
    tst_SingleInstance test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"

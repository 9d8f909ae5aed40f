/*
 * Tests single-instance start-up and its local socket with real processes: main() is both the test
 * runner and a set of small helpers chosen by argv[1]. Without a helper word the process becomes
 * the primary and runs the test slots, which start this executable again as a secondary, a server
 * or another uid's process. Long-running helpers report through stdout lines parsed by
 * waitForLine() and live until their stdin closes, so tests end them with closeWriteChannel().
 * Other tests connect directly to the primary with bytes from greeting(); both ends then share
 * this process, so waits must keep its event loop running.
 */
#include "deeplinks.h"
#include "launcher.h"
#include "platform.h"
#include "singleapplication.h"
#include "singleapplication_p.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSharedMemory>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QtTest>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <pwd.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The instance key depends on these options (adding IgnorePath drops the program path from it), so
// the runner and its helpers have to pass the same set to meet under one key.
constexpr SingleApplication::Options programOptions
    = SingleApplication::UserScope | SingleApplication::NotifySecondary;

QByteArray streamBytes(const std::function<void(QDataStream&)>& write)
{
    // Stream version and byte order are pinned, so the bytes stay the same whatever defaults the
    // Qt in use has.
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
    // Streaming a QByteArray puts a 32-bit length before its data, so a 44-character key gives 4 +
    // 44 + 1 + 4 = 53 bytes here.
    QByteArray body = streamBytes([&](QDataStream& out) { out << key.toLatin1() << kind << id; });
    const quint16 checksum
        = quint16(qChecksum(body.constData(), uint(body.size())) + checksumOffset);
    // The checksum covers only the bytes before it, while the length prefix written next counts it
    // too: 53 + 2 = 55 for a 44-character key, 63 bytes on the wire. A non-zero checksumOffset
    // spoils just the checksum and leaves the rest well formed.
    body += streamBytes([&](QDataStream& out) { out << checksum; });
    return streamBytes([&](QDataStream& out) { out << quint64(body.size()); }) + body;
}

// Two different unprivileged uids: the first plays the user whose instance is under test, the
// second the one who takes names before it. The code needs them to differ from each other and from
// root.
constexpr int nobody = 65534;
constexpr int otherUser = 4242;

// A copy of this program that other users may run, in a temporary folder of its own (sticky and
// open to all, like the system's); runs started here do not see this process's instance.
class OtherUsers
{
public:
    // Has to succeed before start() is used, since it fills in the program path and the
    // environment.
    bool setUp()
    {
        // QTemporaryDir creates its folder for the owner alone. Mode 01777 lets both uids create
        // entries in it, while the sticky bit keeps one from removing or renaming the other's.
        if (!dir_.isValid() || ::chmod(QFile::encodeName(dir_.path()).constData(), 01777) != 0)
            return false;
        // The copy gets a folder of its own because the path of the original may lead through
        // folders the other uids cannot enter.
        program_ = dir_.filePath(QStringLiteral("bin/tst_app_singleinstance"));
        if (!QDir().mkpath(dir_.filePath(QStringLiteral("bin")))
            || !QFile::copy(QCoreApplication::applicationFilePath(), program_))
            return false;
        ::chmod(QFile::encodeName(dir_.filePath(QStringLiteral("bin"))).constData(), 0755);
        ::chmod(QFile::encodeName(program_).constData(), 0755);
        env_ = QProcessEnvironment::systemEnvironment();
        // On Unix, QDir::tempPath() follows TMPDIR, so instances started here keep their files
        // under dir_ rather than in the system's temporary folder.
        env_.insert(QStringLiteral("TMPDIR"), dir_.path());
        env_.insert(QStringLiteral("HOME"), dir_.path());
        env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Without a runtime folder the instance falls back to a per-uid folder below TMPDIR, which
        // is the case these tests look at.
        env_.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        return true;
    }
    QString path() const { return dir_.path(); }

    // The uid doubles as the group id, and supplementary groups are dropped so that none of root's
    // remain. setpriv replaces itself with the program, so the state, pipes and exit code of the
    // returned QProcess are the program's own. The caller owns the process; destroying it while it
    // runs kills it.
    std::unique_ptr<QProcess> start(int uid, const QStringList& arguments)
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env_);
        // Stdout is parsed line by line and stderr is searched for errors, so the two must not be
        // mixed.
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->start(QStringLiteral("setpriv"),
                       QStringList { QStringLiteral("--reuid=%1").arg(uid),
                                     QStringLiteral("--regid=%1").arg(uid),
                                     QStringLiteral("--clear-groups"), program_ }
                           + arguments);
        return process;
    }

private:
    QTemporaryDir dir_;
    QString program_;
    QProcessEnvironment env_;
};

// Waits until the process wrote a line beginning with `prefix`; the rest of that line, or
// "<no line>" when the process ended without one.
QString waitForLine(QProcess& process, QByteArray& output, const QByteArray& prefix)
{
    QString rest = QStringLiteral("<no line>");
    const auto find = [&] {
        // Output is appended to the caller's buffer, so text read while waiting for one line is
        // still there for a later call with another prefix. A second call with the same prefix
        // finds the first such line again.
        output += process.readAllStandardOutput();
        for (const QByteArray& line : output.split('\n')) {
            // The last piece from split() may be a line still being written; requiring the newline
            // after it keeps "listening=" from being taken before its "1" has arrived. For the
            // prefix "listening=" and the line "listening=1" the result is "1".
            if (line.startsWith(prefix) && output.contains(line + '\n')) {
                rest = QString::fromUtf8(line.mid(prefix.size()));
                return true;
            }
        }
        return false;
    };
    // The outcome is dropped on purpose: found, ended and timed out after 20 seconds all go on to
    // the same last look, and `rest` tells them apart.
    static_cast<void>(
        QTest::qWaitFor([&] { return find() || process.state() == QProcess::NotRunning; }, 20000));
    // Picks up what the process wrote between the last poll and its end.
    find();
    return rest;
}

// False means the process is still running after 20 seconds. A process that crashed or could not
// start counts as finished, so callers check the exit code or output where that matters.
bool finished(QProcess& process)
{
    return QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000);
}

// Switching to arbitrary uids takes root, and setpriv has to be on the PATH.
bool canChangeUser()
{
    return ::geteuid() == 0 && !QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty();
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
    void linkInTwoReadsArrivesWhole();
    void anotherUserBindsTheNameFirst();
    void secondStartSendsNothingToAnotherUser();
    void anotherUserCannotHoldTheBlock_data();
    void anotherUserCannotHoldTheBlock();
    void acceptedDeepLinks_data();
    void acceptedDeepLinks();
    void instanceKey();
    void channelNameFitsTheSocketAddress();

private:
    int runSecondary(const QStringList& arguments);

    // Built in main() before this object and destroyed after it; all tests share this one primary,
    // so instance ids keep growing from one test to the next.
    SingleApplication& app_;
};

// QTest runs this slot first and skips the other tests if it fails, so they can rely on a
// listening primary. The key has 44 characters because Base64 turns a 32-byte SHA-256 digest into
// 44.
void tst_SingleInstance::initTestCase()
{
    QVERIFY(app_.isPrimary());
    QVERIFY2(app_.isListening(), qPrintable(app_.channelError()));
    QCOMPARE(app_.instanceId(), 0u);
    QCOMPARE(app_.instanceKey().size(), 44);
}

// Returns the exit code of the "secondary" branch in main(): 0 when the hand-over worked, 1 when
// it failed, 3 when the new process was not a secondary. Negative values come from here: -1 not
// started, -2 still running after 20 seconds, -3 crashed.
int tst_SingleInstance::runSecondary(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  QStringList { QStringLiteral("secondary") } + arguments);
    if (!process.waitForStarted())
        return -1;
    // The secondary waits for this process to answer: keep the event loop going meanwhile.
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000))
        return -2;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -3;
}

// An empty `expected` means that the start must still show the window but send no message.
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
    // Non-ASCII text has to reach the primary as the same UTF-8 bytes, neither percent-encoded nor
    // in a local encoding.
    QTest::newRow("UTF-8 bytes") << QStringList {
        QString::fromUtf8("ruradidoza://navigate/?asset=Зима")
    } << QString::fromUtf8("ruradidoza://navigate/?asset=Зима").toUtf8();
}

void tst_SingleInstance::secondStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, expected);

    QSignalSpy started(&app_, &SingleApplication::instanceStarted);
    QSignalSpy received(&app_, &SingleApplication::receivedMessage);
    QCOMPARE(runSecondary(arguments), 0);
    // The signal may already have come while runSecondary() ran the event loop, and wait() only
    // notices new ones, so the spy's record is checked first.
    QVERIFY2(!started.isEmpty() || started.wait(), "the window was not asked to show");

    if (expected.isEmpty()) {
        // That nothing arrives can only be shown by waiting; a message within 300 ms fails the
        // row.
        QVERIFY2(!received.wait(300), "a message was sent");
        return;
    }
    QVERIFY(!received.isEmpty() || received.wait());
    // A message may be spread over several signals, so the pieces are joined before comparing.
    // Argument 0 of the signal is the instance id, argument 1 the bytes.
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
    // Both messages are needed before at(1) is read; the second may have arrived while
    // runSecondary() was still waiting.
    QVERIFY(received.count() == 2 || received.wait());
    // Only the difference is checked, because starts made by earlier tests have already used up
    // ids.
    QCOMPARE(received.at(1).at(0).toUInt(), received.at(0).at(0).toUInt() + 1);
}

void tst_SingleInstance::refusedGreetings_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QString key = app_.instanceKey();
    // Each row breaks one thing. Here the checksum is one too high while key, kind and length are
    // right.
    QTest::newRow("wrong checksum") << greeting(key, 1, 9, 1) + "ruradidoza://evil";
    // The length and checksum are valid, so nothing but the key can be the reason for refusal.
    QTest::newRow("other key") << greeting(QString(44, 'A'), 1, 9) + "ruradidoza://evil";
    // Announces 2^40 bytes but sends 64: the primary has to give up on the announced length alone
    // instead of waiting for the rest.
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
    socket.connectToServer(app_.serverName());
    QVERIFY(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::ConnectedState; }));
    socket.write(bytes);
    // This side does not close the socket, so the unconnected state shows that the primary hung
    // up. Only then do the zero counts below mean that the greeting was refused rather than not
    // yet read.
    QVERIFY(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
    QCOMPARE(started.count(), 0);
    QCOMPARE(received.count(), 0);
}

void tst_SingleInstance::oversizedMessageIsCut()
{
    QSignalSpy started(&app_, &SingleApplication::instanceStarted);
    QSignalSpy received(&app_, &SingleApplication::receivedMessage);
    QLocalSocket socket;
    socket.connectToServer(app_.serverName());
    QVERIFY(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::ConnectedState; }));
    socket.write(greeting(app_.instanceKey(), 3, 5));
    // Goes 4096 bytes past the cap, so the primary has to end the connection itself; the wait
    // below relies on that.
    socket.write(QByteArray(SingleApplication::maxMessageBytesPerPeer + 4096, 'x'));
    QVERIFY(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
    qint64 delivered = 0;
    for (const QList<QVariant>& call : qAsConst(received))
        delivered += call.at(1).toByteArray().size();
    // Only an upper bound: how much of the message is delivered before the cut is left open.
    QVERIFY2(delivered <= SingleApplication::maxMessageBytesPerPeer, "the cap was not kept");
    QCOMPARE(started.count(), 0); // a resumed connection is no new instance
}

void tst_SingleInstance::linkInTwoReadsArrivesWhole()
{
    QSignalSpy received(&app_, &SingleApplication::receivedMessage);
    QLocalSocket socket;
    socket.connectToServer(app_.serverName());
    QVERIFY(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::ConnectedState; }));
    // The first half would pass as a complete deep link by itself, so a primary that reported each
    // read separately would emit a plausible but wrong link.
    socket.write(greeting(app_.instanceKey(), 3, 6) + "ruradidoza://navigate/");
    QVERIFY(socket.waitForBytesWritten());
    // Let the primary read the first half on its own before the rest comes.
    QTest::qWait(200);
    socket.write("?asset=42");
    QVERIFY(socket.waitForBytesWritten());
    // Closing marks the end of the message; no length is sent for it.
    socket.disconnectFromServer();
    QVERIFY(!received.isEmpty() || received.wait());
    // Gives a stray second signal time to show before the count is checked.
    QTest::qWait(100);
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.first().at(1).toByteArray(), QByteArray("ruradidoza://navigate/?asset=42"));
}

// The other uid listens on the bare key in the shared folder before the primary starts. The
// primary must still get a channel, a later start must reach it, and the other server must have
// received nothing.
void tst_SingleInstance::anotherUserBindsTheNameFirst()
{
    if (!canChangeUser())
        QSKIP("needs root and setpriv to run as two other users");
    OtherUsers users;
    QVERIFY(users.setUp());

    // The key of the victim's instance, and the bare name in the shared folder that goes with it.
    auto keyRun = users.start(nobody, { "key" });
    QVERIFY(finished(*keyRun));
    const QString key = QString::fromUtf8(keyRun->readAllStandardOutput()).trimmed();
    QCOMPARE(key.size(), 44);

    QByteArray squatterOutput;
    auto squatter = users.start(otherUser, { "squat", users.path() + '/' + key });
    // An empty result means the line is exactly "listening"; a failed start would give "<no
    // line>". Waiting here makes sure the name is taken before the primary starts.
    QCOMPARE(waitForLine(*squatter, squatterOutput, "listening"), QStringLiteral(""));
    QVERIFY(squatter->state() == QProcess::Running);

    QByteArray primaryOutput;
    auto primary = users.start(nobody, { "serve" });
    QCOMPARE(waitForLine(*primary, primaryOutput, "listening="), QStringLiteral("1"));

    auto second = users.start(nobody, { "secondary", "ruradidoza://navigate/?asset=42" });
    QVERIFY(finished(*second));
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(waitForLine(*primary, primaryOutput, "message="),
             QStringLiteral("ruradidoza://navigate/?asset=42"));

    // End of input makes the squatter print what it received as hex, so an empty value means that
    // no byte was sent to it.
    squatter->closeWriteChannel();
    QCOMPARE(waitForLine(*squatter, squatterOutput, "got="), QStringLiteral(""));
    primary->closeWriteChannel();
    QVERIFY(finished(*primary));
    QVERIFY(finished(*squatter));
}

void tst_SingleInstance::secondStartSendsNothingToAnotherUser()
{
    if (!canChangeUser())
        QSKIP("needs root and setpriv to run as another user");
    OtherUsers users;
    QVERIFY(users.setUp());

    QByteArray primaryOutput;
    auto primary = users.start(nobody, { "serve" });
    const QString channel = waitForLine(*primary, primaryOutput, "channel=");
    QVERIFY2(!channel.isEmpty(), primaryOutput.constData());
    QCOMPARE(QFileInfo(channel).absolutePath(),
             QStringLiteral("%1/quillane-%2").arg(users.path()).arg(nobody));

    // Another user (this one) holds the name in the victim's channel folder.
    QVERIFY(QFile::remove(channel));
    QLocalServer other;
    // Opens the socket to all users, so the second start is able to connect and file permissions
    // cannot be what holds the message back.
    other.setSocketOptions(QLocalServer::WorldAccessOption);
    QVERIFY2(other.listen(channel), qPrintable(other.errorString()));
    QByteArray taken;
    connect(&other, &QLocalServer::newConnection, this, [&] {
        while (QLocalSocket* socket = other.nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this,
                    [&taken, socket] { taken += socket->readAll(); });
        }
    });

    auto second = users.start(nobody, { "secondary", "ruradidoza://navigate/?asset=42" });
    QVERIFY(finished(*second));
    const QByteArray errors = second->readAllStandardError();
    QVERIFY2(errors.contains("is not served by this user"), errors.constData());
    QTest::qWait(200); // whatever was sent has arrived by now
    QVERIFY2(taken.isEmpty(), "the second start talked to another user's server");

    primary->closeWriteChannel();
    QVERIFY(finished(*primary));
    QVERIFY2(!primaryOutput.contains("message="), primaryOutput.constData());
}

void tst_SingleInstance::anotherUserCannotHoldTheBlock_data()
{
    QTest::addColumn<QString>("squat");
    QTest::addColumn<bool>("reachable"); // whether later starts can still reach the victim

    // A block in the shared temporary folder's name space, open to all and naming a live primary
    // of the victim's user name, as a program that keyed its block there would find it.
    QTest::newRow("shared-memory block claiming a primary") << "squat-block" << true;
    // The folder a session without a runtime folder keeps its block and channel in.
    QTest::newRow("private folder made first") << "squat-folder" << false;
}

void tst_SingleInstance::anotherUserCannotHoldTheBlock()
{
    // The user under test must become primary in both rows. `reachable` is false when the folder
    // for its channel belongs to someone else: it then runs without listening and leaves nothing
    // in that folder.
    QFETCH(QString, squat);
    QFETCH(bool, reachable);
    if (!canChangeUser())
        QSKIP("needs root and setpriv to run as two other users");
    OtherUsers users;
    QVERIFY(users.setUp());

    auto keyRun = users.start(nobody, { "key" });
    QVERIFY(finished(*keyRun));
    const QString key = QString::fromUtf8(keyRun->readAllStandardOutput()).trimmed();
    QCOMPARE(key.size(), 44);
    // The key run was a primary and went; what it left is taken away, as a fresh account has it.
    const QString folder = QStringLiteral("%1/quillane-%2").arg(users.path()).arg(nobody);
    // Also needed by the "squat-folder" helper, whose mkdir() fails if the folder exists.
    QVERIFY(QDir(folder).removeRecursively());

    QByteArray squatterOutput;
    // The squatter names the victim as the primary's user, as the victim's own starts record it.
    const passwd* victim = ::getpwuid(uid_t(nobody));
    // Must give the same text as the instance's own user name; an account without a passwd entry
    // falls back to, for example, "uid65534".
    const QString victimName = victim && victim->pw_name ? QString::fromUtf8(victim->pw_name)
                                                         : QStringLiteral("uid%1").arg(nobody);
    auto squatter = users.start(otherUser, { squat, key, victimName, QString::number(nobody) });
    QCOMPARE(waitForLine(*squatter, squatterOutput, "squatting"), QStringLiteral(""));

    QByteArray primaryOutput;
    auto primary = users.start(nobody, { "serve" });
    QCOMPARE(waitForLine(*primary, primaryOutput, "listening="),
             reachable ? QStringLiteral("1") : QStringLiteral("0"));
    // The "serve" helper exits with 3 when it is not the primary, so still running means that it
    // is.
    QVERIFY2(primary->state() == QProcess::Running, "the victim did not start as the primary");

    if (reachable) {
        // The block is the victim's alone, and a later start of the victim finds the primary.
        struct stat info;
        const QString record = folder + QLatin1Char('/') + key + QStringLiteral(".instance");
        QCOMPARE(::stat(QFile::encodeName(record).constData(), &info), 0);
        QCOMPARE(int(info.st_uid), nobody);
        // The mask drops the file type bits; read and write for the owner alone is what must
        // remain.
        QCOMPARE(int(info.st_mode & 0777), 0600);
        auto second = users.start(nobody, { "secondary", "ruradidoza://navigate/?asset=7" });
        QVERIFY(finished(*second));
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(waitForLine(*primary, primaryOutput, "message="),
                 QStringLiteral("ruradidoza://navigate/?asset=7"));
    } else {
        // QDir::System makes the listing include sockets and other special files, which would
        // otherwise be left out.
        QVERIFY2(QDir(folder)
                     .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                     .isEmpty(),
                 "the victim put its block into another user's folder");
    }

    primary->closeWriteChannel();
    QVERIFY(finished(*primary));
    QCOMPARE(primary->exitCode(), 0);
    squatter->closeWriteChannel();
    QVERIFY(finished(*squatter));
}

void tst_SingleInstance::acceptedDeepLinks_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("asset link") << QByteArray("ruradidoza://navigate/?asset=42") << true;
    QTest::newRow("capitals") << QByteArray("RuRaDiDoZa://navigate") << true;
    QTest::newRow("other scheme") << QByteArray("file:///etc/passwd") << false;
    QTest::newRow("scheme later in the text") << QByteArray("x ruradidoza://a") << false;
    // The scheme with "://" is 13 bytes, so maxDeepLinkBytes - 13 filler bytes reach the limit
    // exactly and the next row goes over it by one.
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

// `changed` is reset from `parts` before each single change, so a differing key can be put down to
// that one field.
void tst_SingleInstance::instanceKey()
{
    SingleApplication::KeyParts parts {
        "quillane", "corvane", "corvane.com", "", "/opt/Quillane/SdkQuillane", "alice", false
    };
    const QString key = SingleApplication::makeInstanceKey(parts, programOptions);
    QCOMPARE(key.size(), 44);
    // The key serves as a file name in the channel folder, where a slash would split it into two
    // path components.
    QVERIFY(!key.contains('/'));

    // Every part of the key tells two installations apart.
    auto changed = parts;
    changed.userName = "bob";
    QVERIFY(SingleApplication::makeInstanceKey(changed, programOptions) != key);
    changed = parts;
    changed.programPath = "/opt/Other/SdkQuillane";
    QVERIFY(SingleApplication::makeInstanceKey(changed, programOptions) != key);
    changed = parts;
    changed.organizationName = "other";
    QVERIFY(SingleApplication::makeInstanceKey(changed, programOptions) != key);
    // `changed` still has the organization "other" here. With IgnorePath its /opt path and
    // "/elsewhere" must give the same key.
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
    // The hash starts with a fixed word, and the empty fourth part adds no bytes. Changing the
    // order or the parts changes each key, and starts with differing keys do not meet.
    for (const char* part : { "SingleApplication", "quillane", "corvane", "corvane.com", "",
                              "/opt/Quillane/SdkQuillane", "alice" })
        hash.addData(part, int(qstrlen(part)));
    // Base64 can contain '/', which is replaced by '_' to keep the key usable as a file name.
    QCOMPARE(key, QString::fromLatin1(hash.result().toBase64().replace('/', '_')));
}

// A runtime folder with a long path (another session's, a test's) still gets a name the socket
// takes, the same in every start; one too long for any says so instead of "Invalid name".
void tst_SingleInstance::channelNameFitsTheSocketAddress()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString key = app_.instanceKey();
    QCOMPARE(key.size(), 44);
    // 107 bytes is the most a socket address holds.
    const int room = 107 - int(QFile::encodeName(tmp.path()).size()) - 2;
    QVERIFY(room > 40);
    // This folder path comes to 86 bytes whatever the length of the temporary path. With a slash
    // that makes 87, leaving 20 for the name, so the 44-character key has to be shortened.
    const QString longFolder = tmp.filePath(QString(room - 20, QLatin1Char('r')));
    QVERIFY(QDir().mkpath(longFolder));
    QString error;
    const QString name = App::Private::fittedChannelName(longFolder, key, &error);
    QVERIFY2(!name.isEmpty(), qPrintable(error));
    QCOMPARE(QFile::encodeName(name).size(), 107);
    // Of the 20 bytes, the first 16 are the start of the key; the other 4 are only required to be
    // the same on each call.
    QVERIFY(name.startsWith(longFolder + QLatin1Char('/') + key.left(16)));
    QCOMPARE(App::Private::fittedChannelName(longFolder, key, &error), name);
    QLocalServer server;
    // Listening and connecting for real proves that the system accepts a path of the full 107
    // bytes.
    QVERIFY2(server.listen(name), qPrintable(server.errorString()));
    QLocalSocket socket;
    socket.connectToServer(name);
    QVERIFY2(socket.waitForConnected(5000), qPrintable(socket.errorString()));

    const QString shortFolder = tmp.path();
    QCOMPARE(App::Private::fittedChannelName(shortFolder, key, &error),
             shortFolder + QLatin1Char('/') + key);

    // Here the folder takes 106 bytes and the slash the last one, so no name fits. The result must
    // be empty, with the reason in `error`.
    const QString tooLong = tmp.filePath(QString(room, QLatin1Char('r')));
    error.clear();
    QVERIFY(App::Private::fittedChannelName(tooLong, key, &error).isEmpty());
    QVERIFY2(error.contains(QLatin1String("too long")), qPrintable(error));
}

int main(int argc, char** argv)
{
    // Set before any application object exists, and alike for each helper, because the names are
    // part of the instance key.
    QCoreApplication::setApplicationName(QStringLiteral("tst_app_singleinstance"));
    QCoreApplication::setOrganizationName(QStringLiteral("corvane-tests"));
    if (argc > 1 && qstrcmp(argv[1], "secondary") == 0) {
        // Each branch builds its own application object, since a process can have only one at a
        // time.
        SingleApplication app(argc, argv, true, programOptions, 1000);
        if (!app.isSecondary())
            return 3;
        return Launcher::forwardToPrimary(app) ? 0 : 1;
    }
    // The key a start of this user and program gets.
    if (argc > 1 && qstrcmp(argv[1], "key") == 0) {
        SingleApplication app(argc, argv, true, programOptions, 1000);
        std::printf("%s\n", qPrintable(app.instanceKey()));
        return app.isPrimary() ? 0 : 3;
    }
    // Another user's server on a given socket name: prints what it was sent when stdin ends.
    if (argc > 2 && qstrcmp(argv[1], "squat") == 0) {
        // A plain QCoreApplication, so this process takes no part in the single-instance start-up
        // and only holds the socket name.
        QCoreApplication app(argc, argv);
        QLocalServer server;
        server.setSocketOptions(QLocalServer::WorldAccessOption);
        if (!server.listen(QString::fromLocal8Bit(argv[2])))
            return 4;
        QByteArray got;
        QObject::connect(&server, &QLocalServer::newConnection, [&] {
            while (QLocalSocket* socket = server.nextPendingConnection())
                QObject::connect(socket, &QLocalSocket::readyRead,
                                 [&got, socket] { got += socket->readAll(); });
        });
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, [&] {
            char buffer[64];
            // Zero means that the parent closed the pipe, a negative value is an error; both end
            // the helper. Bytes that do arrive are read and ignored.
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                app.quit();
        });
        std::printf("listening\n");
        // Stdout is a pipe here and therefore block-buffered; without the flush the line would
        // stay in this process while the test waits for it.
        std::fflush(stdout);
        app.exec();
        std::printf("got=%s\n", got.toHex().constData());
        return 0;
    }
    // Another user prepares what could stop the user named in argv[3] (uid argv[4]) from starting,
    // then holds it until stdin ends.
    if (argc > 4
        && (qstrcmp(argv[1], "squat-block") == 0 || qstrcmp(argv[1], "squat-folder") == 0)) {
        QCoreApplication app(argc, argv);
        // Declared outside the branch so that it stays attached until the event loop ends; its
        // destructor detaches, and the last detach removes the block.
        QSharedMemory memory(QString::fromLatin1(argv[2]));
        if (qstrcmp(argv[1], "squat-block") == 0) {
            if (!memory.create(int(sizeof(InstanceBlock))))
                return 4;
            auto* block = static_cast<InstanceBlock*>(memory.data());
            // Clearing first gives the fields not set below a known value before the checksum is
            // taken.
            std::memset(block, 0, sizeof(InstanceBlock));
            block->hasPrimary = 1;
            // The id of this running process, so that the block names a primary that is alive.
            block->primaryProcessId = QCoreApplication::applicationPid();
            qstrncpy(block->primaryUserName, argv[3], sizeof block->primaryUserName);
            // Computed last, from the finished block; a field changed afterwards would no longer
            // match it.
            block->checksum = SingleApplicationPrivate::blockChecksum(*block);
            // QSharedMemory does not expose the System V id, so it is found again the way Qt 5
            // derives it: ftok() on the native key file with 'Q'.
            const key_t ipcKey = ::ftok(QFile::encodeName(memory.nativeKey()).constData(), 'Q');
            shmid_ds status {};
            const int id = ::shmget(ipcKey, 0, 0);
            if (id < 0 || ::shmctl(id, IPC_STAT, &status) != 0)
                return 5;
            // The segment is created for its owner alone; this opens it to the user under test.
            // The status is read first because IPC_SET writes back owner and group as well as the
            // mode.
            status.shm_perm.mode = 0666;
            if (::shmctl(id, IPC_SET, &status) != 0)
                return 6;
            ::chmod(QFile::encodeName(memory.nativeKey()).constData(), 0666);
        } else {
            const QByteArray folder
                = QFile::encodeName(QStringLiteral("%1/quillane-%2")
                                        .arg(QDir::tempPath(), QString::fromLatin1(argv[4])));
            // The umask may cut the mode given to mkdir(), so chmod() sets it again. An existing
            // folder counts as failure, because this user has to be its owner.
            if (::mkdir(folder.constData(), 0777) != 0 || ::chmod(folder.constData(), 0777) != 0)
                return 4;
        }
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, [&] {
            char buffer[64];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                app.quit();
        });
        std::printf("squatting\n");
        std::fflush(stdout);
        return app.exec();
    }
    // A primary that prints its channel and what it receives, until stdin ends.
    if (argc > 1 && qstrcmp(argv[1], "serve") == 0) {
        SingleApplication app(argc, argv, true, programOptions, 1000);
        if (!app.isPrimary())
            return 3;
        QObject::connect(&app, &SingleApplication::receivedMessage,
                         [](uint, const QByteArray& message) {
                             std::printf("message=%s\n", message.constData());
                             // Flushed for each message because the process keeps running and the
                             // test waits for the line.
                             std::fflush(stdout);
                         });
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, [&] {
            char buffer[64];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                app.quit();
        });
        // Printed even when not listening, so a test can tell a primary without a channel
        // ("listening=0") from one that did not start. The channel line comes first, so it is in
        // the buffer once "listening=" has been found.
        std::printf("channel=%s\nlistening=%d\n", qPrintable(app.serverName()),
                    int(app.isListening()));
        std::fflush(stdout);
        return app.exec();
    }
    // The runner has to be the primary before qExec() starts any secondary, and `app` outlives the
    // test object that refers to it.
    SingleApplication app(argc, argv, true, programOptions, 1000);
    tst_SingleInstance test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"

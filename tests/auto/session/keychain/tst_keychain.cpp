#include "session/keychainsecretstore.h"
#include "session/session.h"
#include "testsupport/devservice.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/restclient.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDirIterator>
#include <QtTest>

#include <signal.h>
#include <sys/types.h>

// Runs in two ways: under with-keyring.sh (QUILLANE_TEST_KEYRING names the home of a private
// Secret Service daemon) the token must land in that store; run plainly it drops the session bus
// first, so that no secret service can be reached or activated, and the token must stay in memory.

namespace {

const QString service = QStringLiteral("SdkQuillane");
const QString key = QStringLiteral("authid");

// Paths below root of the files that hold needle.
QStringList filesHolding(const QString& root, const QByteArray& needle)
{
    QStringList found;
    if (root.isEmpty())
        return found;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (TestSupport::fileContents(path).contains(needle))
            found.append(path);
    }
    return found;
}

// Whether the process is stopped (state T in /proc/<pid>/stat).
bool isStopped(pid_t pid)
{
    const QByteArray stat = TestSupport::fileContents(QStringLiteral("/proc/%1/stat").arg(pid));
    const int close = stat.lastIndexOf(')');
    return close >= 0 && stat.mid(close + 2, 1) == "T";
}

// Stops a process for as long as it lives, so that it takes calls but answers none; it goes on
// when thaw() is called or the scope ends, whatever failed in between.
class Frozen
{
public:
    explicit Frozen(pid_t pid)
        : pid_(pid)
    {
        ::kill(pid_, SIGSTOP);
    }
    ~Frozen() { thaw(); }
    Frozen(const Frozen&) = delete;
    Frozen& operator=(const Frozen&) = delete;

    void thaw()
    {
        if (pid_ > 0)
            ::kill(pid_, SIGCONT);
        pid_ = 0;
    }

private:
    pid_t pid_;
};

} // namespace

class tst_Keychain : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home_;
    QTemporaryDir runtime_;
    QString keyringHome_;
    bool withKeyring_ = false;
    std::unique_ptr<TestSupport::RestClient> client_;
    std::unique_ptr<Cf::ConfigFile> config_;

    // Nothing in the clear: neither in the settings nor in the keyring daemon's files.
    void verifyNowhereInClear(const QByteArray& token)
    {
        config_->sync();
        QCOMPARE(filesHolding(home_.path(), token), QStringList());
        QCOMPARE(filesHolding(keyringHome_, token), QStringList());
    }

    // The process that owns the Secret Service name.
    void findKeyringDaemon(pid_t& daemon)
    {
        // Once through the store, so that the daemon runs and owns its name.
        QCOMPARE(Cr::KeychainSecretStore(service).read(key).error().code,
                 Cr::SecretStoreError::NotFound);
        const auto owner = QDBusConnection::sessionBus().interface()->servicePid(
            QStringLiteral("org.freedesktop.secrets"));
        QVERIFY2(owner.isValid() && owner.value() > 0, "nobody owns the Secret Service name");
        daemon = static_cast<pid_t>(owner.value());
    }

private slots:
    void initTestCase()
    {
        keyringHome_ = qEnvironmentVariable("QUILLANE_TEST_KEYRING");
        withKeyring_ = !keyringHome_.isEmpty();
        if (!withKeyring_) {
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
            qunsetenv("DISPLAY");
            qunsetenv("WAYLAND_DISPLAY");
            // No $XDG_RUNTIME_DIR/bus to fall back on either.
            QVERIFY(runtime_.isValid());
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
        } else {
            QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
                     "with-keyring.sh runs under dbus-run-session");
        }
        QVERIFY(TestSupport::isolateHome(home_));
        client_ = std::make_unique<TestSupport::RestClient>(
            QUrl(QStringLiteral("http://127.0.0.1:%1").arg(TestSupport::closedPort())));
    }

    void init() { config_ = TestSupport::freshConfigFile(QStringLiteral("session-test")); }

    void cleanup()
    {
        if (withKeyring_)
            Cr::KeychainSecretStore(service).remove(key);
        config_.reset();
    }

    void storeRoundTrip()
    {
        if (!withKeyring_)
            QSKIP("needs the Secret Service of with-keyring.sh");
        Cr::KeychainSecretStore store(QStringLiteral("quillane-test"));
        const auto missing = store.read(QStringLiteral("k"));
        QVERIFY(!missing);
        QCOMPARE(missing.error().code, Cr::SecretStoreError::NotFound);

        QVERIFY(store.write(QStringLiteral("k"), QStringLiteral("s3cret-ü")));
        QCOMPARE(
            *Cr::KeychainSecretStore(QStringLiteral("quillane-test")).read(QStringLiteral("k")),
            QStringLiteral("s3cret-ü"));
        QVERIFY(store.write(QStringLiteral("k"), QStringLiteral("second")));
        QCOMPARE(*store.read(QStringLiteral("k")), QStringLiteral("second"));
        // Entries of another service are apart.
        QCOMPARE(
            Cr::KeychainSecretStore(QStringLiteral("other")).read(QStringLiteral("k")).error().code,
            Cr::SecretStoreError::NotFound);

        QVERIFY(store.remove(QStringLiteral("k")));
        QCOMPARE(store.read(QStringLiteral("k")).error().code, Cr::SecretStoreError::NotFound);
        QVERIFY2(store.remove(QStringLiteral("k")), "removing nothing failed");
    }

    void noStoreIsUnavailable()
    {
        if (withKeyring_)
            QSKIP("a secret service runs");
        Cr::KeychainSecretStore store(service);
        const auto read = store.read(key);
        QVERIFY(!read);
        QCOMPARE(read.error().code, Cr::SecretStoreError::Unavailable);
        const auto written = store.write(key, QStringLiteral("x"));
        QVERIFY(!written);
        QCOMPARE(written.error().code, Cr::SecretStoreError::Unavailable);
    }

    void tokenSurvivesRestartOnlyInSecretStore()
    {
        const QByteArray token = "tok-5f1e2d3c4b5a69788796a5b4c3d2e1f0";
        {
            Cr::Session session(client_->rest(), config_.get());
            if (!withKeyring_)
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression(QStringLiteral(
                                         "^No secret store is available .*for this run only")));
            session.storeAuthId(QString::fromLatin1(token));
            QCOMPARE(session.storedAuthId()->toLatin1(), token);
            verifyNowhereInClear(token);
        }

        Cr::Session nextRun(client_->rest(), config_.get());
        if (!withKeyring_) {
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("^No secret store is available")));
            QCOMPARE(nextRun.storedAuthId().error(), Cr::AuthIdNotFound);
            return;
        }
        QCOMPARE(nextRun.storedAuthId()->toLatin1(), token);
        nextRun.removeStoredAuthId();
        QCOMPARE(Cr::Session(client_->rest(), config_.get()).storedAuthId().error(),
                 Cr::AuthIdNotFound);
    }

    // A store that answers only after the session stopped waiting (as when it prompts and the user
    // answers late) must not end up holding the token that the log said was kept for this run only.
    void lateWriteAfterWaitLeavesNoEntry()
    {
        if (!withKeyring_)
            QSKIP("needs the Secret Service of with-keyring.sh");
        pid_t daemon = 0;
        findKeyringDaemon(daemon);
        if (QTest::currentTestFailed())
            return;

        TestSupport::LogCapture late([](const TestSupport::LogCapture::Line& line) {
            return line.text.contains(QStringLiteral("after the wait had ended"));
        });
        const QByteArray token = "late-9c8b7a6f5e4d3c2b1a0f9e8d7c6b5a49";
        Cr::KeychainSecretStore shortWait(service, 300);
        {
            Frozen frozen(daemon);
            QVERIFY2(QTest::qWaitFor([daemon] { return isStopped(daemon); }, 5000),
                     "the keyring daemon did not stop");
            Cr::Session session(client_->rest(), config_.get(), &shortWait);
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral(
                                     "^No secret store is available .*for this run only")));
            session.storeAuthId(QString::fromLatin1(token));
            QCOMPARE(session.storedAuthId()->toLatin1(), token);
            // The store answers now, after the wait: the queued write completes.
            frozen.thaw();
        }

        // The store runs its calls one after another: this read is answered after the late write
        // and whatever followed it.
        const bool settled = QTest::qWaitFor([&late] { return !late.texts().isEmpty(); }, 20000);
        const auto left = Cr::KeychainSecretStore(service, 20000).read(key);
        QVERIFY2(!left, "the write that finished after the wait left the token in the store");
        QCOMPARE(left.error().code, Cr::SecretStoreError::NotFound);
        QVERIFY2(settled, "the late write was not reported");
        QCOMPARE(late.texts(QtWarningMsg), QStringList());
        QCOMPARE(late.texts().size(), 1);
        verifyNowhereInClear(token);
    }

    // A write given up on is undone only while it is the last one asked for: the token of a later
    // write that the store took in time stays.
    void laterWriteOutlivesLateAnswer()
    {
        if (!withKeyring_)
            QSKIP("needs the Secret Service of with-keyring.sh");
        pid_t daemon = 0;
        findKeyringDaemon(daemon);
        if (QTest::currentTestFailed())
            return;

        TestSupport::LogCapture late([](const TestSupport::LogCapture::Line& line) {
            return line.text.contains(QStringLiteral("after the wait had ended"));
        });
        Cr::KeychainSecretStore shortWait(service, 300);
        {
            Frozen frozen(daemon);
            QVERIFY2(QTest::qWaitFor([daemon] { return isStopped(daemon); }, 5000),
                     "the keyring daemon did not stop");
            const auto given = shortWait.write(key, QStringLiteral("first-given-up"));
            QVERIFY2(!given, "the stopped store took a write");
            QCOMPARE(given.error().code, Cr::SecretStoreError::Unavailable);
        }
        // Queued behind the late one, and answered in time.
        QVERIFY(Cr::KeychainSecretStore(service, 20000).write(key, QStringLiteral("second-kept")));
        const auto kept = Cr::KeychainSecretStore(service, 20000).read(key);
        QVERIFY2(kept, "the late answer to a write given up on removed the token of a later write");
        QCOMPARE(*kept, QStringLiteral("second-kept"));
        QCOMPARE(late.texts(), QStringList());
    }

    void clearTextTokenLeavesSettingsAtOnce()
    {
        const QByteArray token = "legacy-0a1b2c3d4e5f60718293a4b5c6d7e8f9";
        config_->setValue(QStringLiteral("session/authid"), QString::fromLatin1(token));
        config_->sync();
        QVERIFY(!filesHolding(home_.path(), token).isEmpty());
        {
            Cr::Session session(client_->rest(), config_.get());
            if (!withKeyring_)
                QTest::ignoreMessage(
                    QtWarningMsg,
                    QRegularExpression(QStringLiteral("^No secret store is available")));
            QCOMPARE(session.storedAuthId()->toLatin1(), token);
            QVERIFY(!config_->contains(QStringLiteral("session/authid")));
            verifyNowhereInClear(token);
            // Still there for the rest of this run.
            QCOMPARE(session.storedAuthId()->toLatin1(), token);
        }
        Cr::Session nextRun(client_->rest(), config_.get());
        if (withKeyring_) {
            QCOMPARE(nextRun.storedAuthId()->toLatin1(), token);
        } else {
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("^No secret store is available")));
            QCOMPARE(nextRun.storedAuthId().error(), Cr::AuthIdNotFound);
        }
    }
};

QTEST_GUILESS_MAIN(tst_Keychain)
#include "tst_keychain.moc"

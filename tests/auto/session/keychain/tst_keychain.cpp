#include "session/keychainsecretstore.h"
#include "session/session.h"
#include "testsupport/devservice.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/restclient.h"

#include <QDirIterator>
#include <QtTest>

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

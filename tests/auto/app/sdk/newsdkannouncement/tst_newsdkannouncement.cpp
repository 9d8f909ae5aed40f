/*
 * Checks which SDK version is reported as new, given the latest version known and two versions
 * kept in the settings, the last one seen and the last one announced. A test stores the old
 * versions, hands in an answer with setLatest(), then reads version(), pending() and the count of
 * changed() signals. Marking or remembering a version writes it back to the same settings, where
 * the tests read it again. Stored versions may rise but not fall. The settings object is replaced
 * before each test and each data row, so no stored version carries over.
 */
#include "app/sdk/NewSdkAnnouncement.h"
#include "config/configfile.h"
#include "testsupport/home.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using App::NewSdkAnnouncement;

namespace {

// The tests both seed and read the settings through these two keys, so they have to be the exact
// keys the announcement uses.
const QString seenKey = QStringLiteral("sdk/last_seen_version");
const QString announcedKey = QStringLiteral("sdk/last_announced_version");

// Fills just the id, version and type. For example, sdk("2.20.0") has the id "sdk_2.20.0" and the
// type Bin.
Pk::Sdk sdk(const char* version, Pr::SdkType type = Pr::SdkType::Bin)
{
    Pk::Sdk record;
    record.id = QByteArray("sdk_") + version;
    record.version = version;
    record.type = type;
    return record;
}

} // namespace

class tst_NewSdkAnnouncement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void newVersion_data();
    void newVersion();
    void markedVersionsNeverGoDown();
    void installedSdksCountAsSeen();
    void whatsNewAddress_data();
    void whatsNewAddress();

private:
    QTemporaryDir home_;
    // Declared after home_, so it is destroyed first, while the temporary folder still exists.
    std::unique_ptr<Cf::ConfigFile> config_;
};

void tst_NewSdkAnnouncement::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
}

// Qt Test calls this before each test function and before each row of a data-driven one.
void tst_NewSdkAnnouncement::init()
{
    config_ = TestSupport::freshConfigFile(QStringLiteral("announcement"));
}

void tst_NewSdkAnnouncement::newVersion_data()
{
    QTest::addColumn<QString>("seen");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QByteArray>("latest");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("pending");

    QTest::newRow("nothing stored")
        << QString() << QString() << QByteArray("2.22.0.2") << "2.22.0.2" << true;
    QTest::newRow("stored texts not versions")
        << "newest"
        << "soon" << QByteArray("2.22.0.2") << "2.22.0.2" << true;
    QTest::newRow("already announced")
        << "2.20.0"
        << "2.22.0.2" << QByteArray("2.22.0.2") << "2.22.0.2" << false;
    QTest::newRow("already seen") << "2.22.0.2" << QString() << QByteArray("2.22.0.2") << QString()
                                  << false;
    QTest::newRow("seen a newer one")
        << "2.23.0" << QString() << QByteArray("2.22.0.2") << QString() << false;
    QTest::newRow("answer not a version")
        << QString() << QString() << QByteArray("next") << QString() << false;
}

void tst_NewSdkAnnouncement::newVersion()
{
    QFETCH(QString, seen);
    QFETCH(QString, announced);
    QFETCH(QByteArray, latest);
    QFETCH(QString, version);
    QFETCH(bool, pending);

    // An empty column leaves the key absent instead of storing an empty text.
    if (!seen.isEmpty())
        config_->setValue(seenKey, seen);
    if (!announced.isEmpty())
        config_->setValue(announcedKey, announced);
    NewSdkAnnouncement announcement(config_.get());
    QSignalSpy changes(&announcement, &NewSdkAnnouncement::changed);
    announcement.setLatest(latest, QUrl());
    QCOMPARE(announcement.latestVersion(), latest);
    QCOMPARE(announcement.version(), version);
    QCOMPARE(announcement.pending(), pending);
    // One signal is expected if the answer makes a version new, none if version() stays empty as
    // it was.
    QCOMPARE(changes.count(), version.isEmpty() ? 0 : 1);
    // The same answer again changes nothing.
    announcement.setLatest(latest, QUrl());
    QCOMPARE(changes.count(), version.isEmpty() ? 0 : 1);
}

void tst_NewSdkAnnouncement::markedVersionsNeverGoDown()
{
    NewSdkAnnouncement announcement(config_.get());
    announcement.setLatest("2.22.0.2", QUrl());
    QVERIFY(announcement.hotfix());
    QSignalSpy changes(&announcement, &NewSdkAnnouncement::changed);

    // Announcing ends pending() but keeps the version on show; only seeing it clears version() and
    // hotfix().
    announcement.markAnnounced();
    QCOMPARE(changes.count(), 1);
    QVERIFY(!announcement.pending());
    QCOMPARE(announcement.version(), QStringLiteral("2.22.0.2"));
    QCOMPARE(config_->value(announcedKey).toString(), QStringLiteral("2.22.0.2"));

    announcement.markLatestSeen();
    QCOMPARE(changes.count(), 2);
    QCOMPARE(announcement.version(), QString());
    QVERIFY(!announcement.hotfix());
    QCOMPARE(config_->value(seenKey).toString(), QStringLiteral("2.22.0.2"));

    // An older answer and an older installed SDK leave the stored versions as they are.
    announcement.setLatest("2.21.0", QUrl());
    announcement.markLatestSeen();
    announcement.rememberSeen(sdk("2.20.0"));
    QCOMPARE(config_->value(seenKey).toString(), QStringLiteral("2.22.0.2"));
    QCOMPARE(config_->value(announcedKey).toString(), QStringLiteral("2.22.0.2"));
}

void tst_NewSdkAnnouncement::installedSdksCountAsSeen()
{
    NewSdkAnnouncement announcement(config_.get());
    announcement.setLatest("2.22.0.2", QUrl());
    QSignalSpy changes(&announcement, &NewSdkAnnouncement::changed);

    announcement.rememberSeen(sdk("2.23.0", Pr::SdkType::BinEditor));
    announcement.refresh();
    QVERIFY2(changes.isEmpty(), "an editor-only SDK counted as seen");
    QCOMPARE(announcement.version(), QStringLiteral("2.22.0.2"));

    // rememberSeen() takes in the version without a signal. The state and the signal follow at
    // refresh(), so several SDKs could be remembered before one update.
    announcement.rememberSeen(sdk("2.23.0"));
    QVERIFY2(changes.isEmpty(), "the state changed before the refresh");
    announcement.refresh();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(announcement.version(), QString());
    QCOMPARE(config_->value(seenKey).toString(), QStringLiteral("2.23.0"));
}

void tst_NewSdkAnnouncement::whatsNewAddress_data()
{
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QString>("expected");

    QTest::newRow("web address") << "https://news.test/2.22"
                                 << "https://news.test/2.22";
    // An announced address with the file scheme is passed over, and the address from the settings
    // is returned, just as when none is announced.
    QTest::newRow("local file") << "file:///etc/passwd"
                                << "https://x.test/n";
    QTest::newRow("none") << QString() << "https://x.test/n";
}

void tst_NewSdkAnnouncement::whatsNewAddress()
{
    QFETCH(QString, announced);
    QFETCH(QString, expected);

    // This is the fallback address that the last two rows expect.
    config_->setValue(QStringLiteral("sdk/news_url"), QStringLiteral("https://x.test/n"));
    NewSdkAnnouncement announcement(config_.get());
    announcement.setLatest("2.22.0.2", QUrl(announced));
    QCOMPARE(announcement.whatsNewAddress(), expected);
}

QTEST_GUILESS_MAIN(tst_NewSdkAnnouncement)
#include "tst_newsdkannouncement.moc"

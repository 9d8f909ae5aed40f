/*
 * Checks how the leftovers of an SDK upgrade are removed: the removal of demos, docs and samples
 * is scheduled under the source SDK's id and asked for by signal once that SDK is uninstalled.
 * Signal spies stand where the rest of the program would listen, so the tests see requests and not
 * a removal on disk. One data-driven test follows the schedule; the other follows the link from
 * target to source and what its ending does to the schedule.
 */
#include "app/sdk/SdkUpgrades.h"

#include <QSignalSpy>
#include <QtTest>

using App::SdkUpgrades;

namespace {

const QByteArray source("sdk_caldrin_bin_linux-2.20.0");
const QByteArray target("sdk_caldrin_bin_linux-2.22.0.2");
const QString sourceVersion = QStringLiteral("2.20.0");

} // namespace

class tst_SdkUpgrades : public QObject
{
    Q_OBJECT

private slots:
    void removalsAfterUninstall_data();
    void removalsAfterUninstall();
    void upgradeLink_data();
    void upgradeLink();
};

void tst_SdkUpgrades::removalsAfterUninstall_data()
{
    // The flags travel as an int, which the test casts back to Parts; 0 stands for a schedule
    // without parts.
    QTest::addColumn<int>("parts");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<int>("demos");
    QTest::addColumn<int>("docs");
    QTest::addColumn<int>("samples");

    QTest::newRow("nothing asked for") << 0 << false << 0 << 0 << 0;
    QTest::newRow("demos") << int(SdkUpgrades::Demos) << false << 1 << 0 << 0;
    QTest::newRow("docs and samples packs")
        << int(SdkUpgrades::Docs | SdkUpgrades::SamplesPacks) << false << 0 << 1 << 1;
    QTest::newRow("every part") << int(SdkUpgrades::Demos | SdkUpgrades::Docs
                                       | SdkUpgrades::SamplesPacks)
                                << false << 1 << 1 << 1;
    // Two parts are scheduled and then dropped, so the uninstall that follows must ask for
    // nothing.
    QTest::newRow("uninstall refused: dropped")
        << int(SdkUpgrades::Demos | SdkUpgrades::Docs) << true << 0 << 0 << 0;
}

void tst_SdkUpgrades::removalsAfterUninstall()
{
    QFETCH(int, parts);
    QFETCH(bool, dropped);
    QFETCH(int, demos);
    QFETCH(int, docs);
    QFETCH(int, samples);

    SdkUpgrades upgrades;
    QSignalSpy demoSpy(&upgrades, &SdkUpgrades::requestDemosRemoval);
    QSignalSpy docSpy(&upgrades, &SdkUpgrades::requestDocsRemoval);
    QSignalSpy sampleSpy(&upgrades, &SdkUpgrades::requestSamplesRemoval);
    upgrades.scheduleRemoval(source, SdkUpgrades::Parts(parts), sourceVersion);
    // Scheduling with no parts makes no entry, so the first row must read false here.
    QCOMPARE(upgrades.removalScheduled(source), parts != 0);
    if (dropped)
        upgrades.dropRemoval(source);
    QVERIFY2(demoSpy.isEmpty() && docSpy.isEmpty() && sampleSpy.isEmpty(),
             "a removal was asked for before the SDK was gone");

    upgrades.uninstalled(target);
    QVERIFY2(demoSpy.isEmpty() && docSpy.isEmpty() && sampleSpy.isEmpty(),
             "another SDK's uninstall asked for the removals");
    upgrades.uninstalled(source);
    QCOMPARE(demoSpy.count(), demos);
    QCOMPARE(docSpy.count(), docs);
    QCOMPARE(sampleSpy.count(), samples);
    // The counts above have matched by now, since a failed QCOMPARE returns, so first() has an
    // element to read.
    if (demos)
        QCOMPARE(demoSpy.first().first().toString(), sourceVersion);
    if (docs)
        QCOMPARE(docSpy.first().first().toString(), sourceVersion);
    // Samples are asked for by the whole package id, sdk_caldrin_bin_linux-2.20.0, demos and docs
    // by the bare version 2.20.0.
    if (samples)
        QCOMPARE(sampleSpy.first().first().toString(), QString::fromLatin1(source));
    QVERIFY(!upgrades.removalScheduled(source));

    // The entry was used up by the first uninstall. The spies keep counting, so a repeated request
    // would raise the totals.
    upgrades.uninstalled(source);
    QVERIFY2(demoSpy.count() == demos && docSpy.count() == docs && sampleSpy.count() == samples,
             "the removals were asked for twice");
}

void tst_SdkUpgrades::upgradeLink_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("removalsAsked");

    // The target registered, then the source uninstalled by the upgrade (with no parts of its
    // own: the upgrade's entry stays).
    QTest::newRow("target registered") << QStringLiteral("registered") << true;
    // A cancelled or failed download or extraction of the target.
    QTest::newRow("target download ended unfinished") << QStringLiteral("abandoned") << false;
}

void tst_SdkUpgrades::upgradeLink()
{
    QFETCH(QString, end);
    QFETCH(bool, removalsAsked);

    SdkUpgrades upgrades;
    QSignalSpy demoSpy(&upgrades, &SdkUpgrades::requestDemosRemoval);
    QSignalSpy docSpy(&upgrades, &SdkUpgrades::requestDocsRemoval);
    upgrades.link(target, source);
    QVERIFY(upgrades.isTarget(target));
    QVERIFY(!upgrades.isTarget(source));
    QCOMPARE(upgrades.sourceOf(target), source);
    QCOMPARE(upgrades.sourceOf(source), QByteArray());
    upgrades.scheduleRemoval(source, SdkUpgrades::Demos | SdkUpgrades::Docs, sourceVersion);

    if (end == QLatin1String("registered")) {
        // Taking the source also ends the link, which the isTarget() check below relies on.
        QCOMPARE(upgrades.takeSource(target), source);
        upgrades.scheduleRemoval(source, {}, sourceVersion);
    } else {
        // Abandoning the target must drop both the link and the removals scheduled for its source.
        upgrades.abandon(target);
    }
    QVERIFY2(!upgrades.isTarget(target), "the link outlived the upgrade");
    QCOMPARE(upgrades.removalScheduled(source), removalsAsked);

    upgrades.uninstalled(source);
    QCOMPARE(demoSpy.count(), removalsAsked ? 1 : 0);
    QCOMPARE(docSpy.count(), removalsAsked ? 1 : 0);
}

QTEST_GUILESS_MAIN(tst_SdkUpgrades)
#include "tst_sdkupgrades.moc"

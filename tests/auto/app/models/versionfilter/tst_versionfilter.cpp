/*
 * Tests the proxy that shows only those add-ons whose version fits the version set on it. Rows
 * come from a PkAddonModel, or from a QStandardItemModel where a test needs odd data, and the test
 * reads what is left after setting the version. A row fits if its version equals the set one or is
 * the part of it before an underscore; with no version set, nothing fits.
 */
#include "app/addon/PkAddonModel.h"
#include "app/models/VersionFilterModel.h"
#include "appenums.h"
#include "testsupport/logcapture.h"
#include "testsupport/models.h"

#include <QAbstractItemModelTester>
#include <QPoint>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {

constexpr auto QtTestReport = QAbstractItemModelTester::FailureReportingMode::QtTest;

// The id is derived from the version, so rows with different versions get different ids.
Pk::Addon addon(const QByteArray& version)
{
    Pk::Addon record;
    record.id = "addon_" + version;
    record.title = QString::fromLatin1(version);
    record.version = version;
    return record;
}

} // namespace

class tst_VersionFilter : public QObject
{
    Q_OBJECT

private slots:
    void filter_data();
    void filter();
    void emptyVersionShowsNothing();
    void everyWriteFiltersAgain();
    void unusableVersionIsHidden();
};

void tst_VersionFilter::filter_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("same version only")
        << "2.18.1" << QStringList { "2.18.1", "2.18", "2.18.10" } << QStringList { "2.18.1" };
    // 2.18.1 fits because the set version goes on with "_" right after it; 2.18.1_3 is no prefix
    // of 2.18.1_2 and stays out.
    QTest::newRow("continued after an underscore")
        << "2.18.1_2" << QStringList { "2.18.1", "2.18.1_2", "2.18.1_3" }
        << QStringList { "2.18.1", "2.18.1_2" };
    // A plain prefix is not enough: 2.18.10 starts with 2.18.1, but the next character is 0.
    QTest::newRow("continued without an underscore")
        << "2.18.10" << QStringList { "2.18.1" } << QStringList {};
    QTest::newRow("case-sensitive")
        << "2.18.1_RC" << QStringList { "2.18.1_rc", "2.18.1_RC" } << QStringList { "2.18.1_RC" };
    QTest::newRow("longer row version")
        << "2.18" << QStringList { "2.18_1", "2.18" } << QStringList { "2.18" };
    QTest::newRow("source order kept")
        << "2.18_x" << QStringList { "2.18_x", "2.17", "2.18" } << QStringList { "2.18_x", "2.18" };
}

void tst_VersionFilter::filter()
{
    QFETCH(QString, version);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, expected);

    App::Private::PkAddonModel model;
    for (const QString& row : rows)
        model.addAddon(addon(row.toLatin1()), false);
    App::VersionFilterModel proxy;
    QAbstractItemModelTester tester(&proxy, QtTestReport);
    proxy.setSourceModel(&model);
    // Written by property name, as a binding would do it. The check below shows that the write
    // reached the real setter and did not just create a dynamic property.
    proxy.setProperty("version", version);

    QCOMPARE(proxy.version(), version);
    QCOMPARE(TestSupport::stringColumn(proxy, App::VersionRole), expected);
}

void tst_VersionFilter::emptyVersionShowsNothing()
{
    App::Private::PkAddonModel model;
    App::VersionFilterModel proxy;
    QAbstractItemModelTester tester(&proxy, QtTestReport);
    QCOMPARE(proxy.version(), QString());
    proxy.setSourceModel(&model);
    model.addAddon(addon("2.18"), false);
    // Even a row whose version is empty too stays hidden while none is set, so two empty values do
    // not count as a match.
    model.addAddon(addon(""), false);
    QCOMPARE(proxy.rowCount(), 0);

    proxy.setVersion(QStringLiteral("2.18"));
    QCOMPARE(proxy.rowCount(), 1);
    proxy.setVersion(QString());
    QCOMPARE(proxy.rowCount(), 0);
}

void tst_VersionFilter::everyWriteFiltersAgain()
{
    // A source that changes a version without telling: only a filter run shows it.
    QStandardItemModel source;
    auto* item = new QStandardItem(QStringLiteral("row"));
    item->setData(QStringLiteral("2.18"), App::VersionRole);
    source.appendRow(item);
    App::VersionFilterModel proxy;
    QAbstractItemModelTester tester(&proxy, QtTestReport);
    proxy.setSourceModel(&source);
    proxy.setVersion(QStringLiteral("2.18"));
    QCOMPARE(proxy.rowCount(), 1);

    // With signals blocked the proxy does not hear of the change to 2.17 and goes on showing the
    // row.
    source.blockSignals(true);
    item->setData(QStringLiteral("2.17"), App::VersionRole);
    source.blockSignals(false);

    // The same value again must not be skipped as unchanged, or the row would stay visible on the
    // strength of its old version.
    proxy.setVersion(QStringLiteral("2.18"));
    QCOMPARE(proxy.rowCount(), 0);
}

void tst_VersionFilter::unusableVersionIsHidden()
{
    QStandardItemModel source;
    auto* good = new QStandardItem(QStringLiteral("good"));
    good->setData(QByteArray("2.18"), App::VersionRole);
    auto* missing = new QStandardItem(QStringLiteral("missing"));
    auto* unusable = new QStandardItem(QStringLiteral("unusable"));
    // A point is no text.
    unusable->setData(QPoint(1, 2), App::VersionRole);
    source.appendRow(good);
    source.appendRow(missing);
    source.appendRow(unusable);

    TestSupport::SoftAssertSpy asserts;
    App::VersionFilterModel proxy;
    proxy.setSourceModel(&source);
    proxy.setVersion(QStringLiteral("2.18"));

    QCOMPARE(proxy.rowCount(), 1);
    QCOMPARE(proxy.index(0, 0).data().toString(), QStringLiteral("good"));
    // One soft assertion for the row with no version and one for the QPoint. Both rows are dropped
    // and the filter still goes on to the end.
    QCOMPARE(asserts.conditions(),
             (QStringList { "data.isValid() && data.canConvert<QString>()",
                            "data.isValid() && data.canConvert<QString>()" }));
}

QTEST_MAIN(tst_VersionFilter)
#include "tst_versionfilter.moc"

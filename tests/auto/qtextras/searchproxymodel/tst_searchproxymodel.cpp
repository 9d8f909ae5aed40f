/*
 * Checks a proxy that filters a list of texts and orders the hits by where the filter text is
 * found. setFilter decides which source rows are shown, their order and the match range that
 * getMatch gives for a proxy row. The tests read the result back by proxy row, as texts, source
 * rows and ranges, and also cover calls without a source, rows out of range and source rows that
 * arrive after the filter was set.
 */
#include "qtextras/modelview/searchproxymodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>

using QtExtras::SearchProxyModel;

namespace {

QStringList proxyTexts(const SearchProxyModel& proxy)
{
    QStringList texts;
    for (int row = 0; row < proxy.rowCount(); ++row)
        texts << proxy.getSourceDataByProxyRow(row);
    return texts;
}

using Matches = QVector<QPoint>;

} // namespace

class tst_SearchProxyModel : public QObject
{
    Q_OBJECT

private slots:
    void filter_data();
    void filter();
    void emptyingTheFilterRestoresSourceOrder();
    void sameFilterTwiceEmitsOnce();
    void sourceRows();
    void rowsAddedAfterTheFilterAreKept();
};

void tst_SearchProxyModel::filter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QVector<int>>("sourceRows");
    QTest::addColumn<Matches>("matches");

    // In Chad the text is found at 1 and ends before 3, in Bahamas at 2 and before 4, so Chad
    // comes first though its source row is 1. Canada has no match and is left out.
    QTest::newRow("earlier match first, no match hidden")
        << "HA" << QStringList { "Chad", "Bahamas" } << QVector<int> { 1, 0 }
        << Matches { { 1, 3 }, { 2, 4 } };
    QTest::newRow("ignores case") << "cha" << QStringList { "Chad" } << QVector<int> { 1 }
                                  << Matches { { 0, 3 } };
    // Bahamas and Canada both match at 1 and keep the order of source rows 0 and 2; Chad matches
    // at 2 and follows. Further matches in the same text do not count.
    QTest::newRow("equal positions keep source order")
        << "a" << QStringList { "Bahamas", "Canada", "Chad" } << QVector<int> { 0, 2, 1 }
        << Matches { { 1, 2 }, { 1, 2 }, { 2, 3 } };
    QTest::newRow("nothing matches") << "zz" << QStringList {} << QVector<int> {} << Matches {};
    QTest::newRow("no filter: everything, source order")
        << "" << QStringList { "Bahamas", "Chad", "Canada" } << QVector<int> { 0, 1, 2 }
        << Matches { { -1, -1 }, { -1, -1 }, { -1, -1 } };
}

void tst_SearchProxyModel::filter()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, texts);
    QFETCH(QVector<int>, sourceRows);
    QFETCH(Matches, matches);

    QStringListModel source({ "Bahamas", "Chad", "Canada" });
    SearchProxyModel proxy;
    proxy.setSourceModel(&source);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);

    proxy.setFilter(filter);

    QCOMPARE(proxyTexts(proxy), texts);
    for (int row = 0; row < proxy.rowCount(); ++row) {
        // at() stays within range because the comparison of texts above has already fixed the row
        // count.
        QCOMPARE(proxy.getSourceRowByProxyRow(row), sourceRows.at(row));
        QCOMPARE(proxy.getMatch(row), matches.at(row));
    }
}

void tst_SearchProxyModel::emptyingTheFilterRestoresSourceOrder()
{
    QStringListModel source({ "Bahamas", "Chad", "Canada" });
    SearchProxyModel proxy;
    proxy.setSourceModel(&source);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);

    proxy.setFilter(QStringLiteral("HA"));
    QCOMPARE(proxyTexts(proxy), (QStringList { "Chad", "Bahamas" }));
    proxy.setFilter(QString());
    QCOMPARE(proxyTexts(proxy), (QStringList { "Bahamas", "Chad", "Canada" }));
    // Once a filter has been removed, a row reports an empty range at 0, while a proxy that never
    // had one reports -1, -1, as the last row of filter_data() shows.
    QCOMPARE(proxy.getMatch(0), QPoint(0, 0));
}

void tst_SearchProxyModel::sameFilterTwiceEmitsOnce()
{
    QStringListModel source({ "Bahamas" });
    SearchProxyModel proxy;
    proxy.setSourceModel(&source);
    QSignalSpy changed(&proxy, &SearchProxyModel::filterChanged);

    proxy.setFilter(QStringLiteral("ba"));
    proxy.setFilter(QStringLiteral("ba"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(proxy.filter(), QStringLiteral("ba"));
}

void tst_SearchProxyModel::sourceRows()
{
    QStringListModel source({ "Bahamas", "Chad" });
    SearchProxyModel proxy;
    // Without a source model the lookups answer -1 and an empty text instead of failing.
    QCOMPARE(proxy.getSourceRowByProxyRow(0), -1);
    QCOMPARE(proxy.getSourceDataByProxyRow(0), QString());

    proxy.setSourceModel(&source);
    QCOMPARE(proxy.getSourceRowByProxyRow(-1), -1);
    QCOMPARE(proxy.getSourceRowByProxyRow(2), -1);
    QCOMPARE(proxy.getMatch(2), QPoint(-1, -1));
    QCOMPARE(proxy.getSourceDataByProxyRow(1), QStringLiteral("Chad"));
}

void tst_SearchProxyModel::rowsAddedAfterTheFilterAreKept()
{
    // The match table belongs to the filter text; a row it does not know is shown.
    QStringListModel source({ "Bahamas", "Chad" });
    SearchProxyModel proxy;
    proxy.setSourceModel(&source);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setFilter(QStringLiteral("ch"));
    QCOMPARE(proxyTexts(proxy), QStringList { "Chad" });

    QVERIFY(source.insertRows(2, 1));
    // The row arrives empty and gets its text in a second step, so the proxy sees an insertion and
    // then a data change.
    source.setData(source.index(2, 0), QStringLiteral("Zambia"));

    QVERIFY(proxyTexts(proxy).contains(QStringLiteral("Zambia")));
    QVERIFY(!proxyTexts(proxy).contains(QStringLiteral("Bahamas")));
    // The row is looked up by its text, since the test leaves open where an unknown row is sorted.
    QCOMPARE(proxy.getMatch(proxyTexts(proxy).indexOf(QStringLiteral("Zambia"))), QPoint(-1, -1));
}

QTEST_GUILESS_MAIN(tst_SearchProxyModel)

#include "tst_searchproxymodel.moc"

/*
 * Checks the order in which SamplesPackSortModel presents a source model's rows: ascending by code
 * unit, with case significant. Each case fills a QStandardItemModel through pack(), puts the proxy
 * on top and reads the names back through the proxy. The cases differ in when the data changes:
 * before the source is attached, row by row afterwards, or by renaming a row already in place. A
 * model tester watches the proxy throughout.
 */
#include "app/samplespack/SamplesPackSortModel.h"
#include "testsupport/models.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <QtTest>

using App::SamplesPack::SamplesPackSortModel;

namespace {

constexpr auto QtTestReport = QAbstractItemModelTester::FailureReportingMode::QtTest;
// The proxy has to sort by this role; the rename case changes nothing else.
constexpr int NameRole = 265;

// The caller takes ownership and passes it on to the model with appendRow().
QStandardItem* pack(const QString& name)
{
    auto* item = new QStandardItem(name);
    item->setData(name, NameRole);
    return item;
}

} // namespace

class tst_SamplesPackSort : public QObject
{
    Q_OBJECT

private slots:
    void sortsByName_data();
    void sortsByName();
    void sortedFromConstruction();
    void renamedPackMoves();
};

void tst_SamplesPackSort::sortsByName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("ascending") << QStringList { "Physics", "Audio", "Materials" }
                               << QStringList { "Audio", "Materials", "Physics" };
    // 'Z' is 90 and 'a' is 97, so a case-insensitive or locale-aware comparison would fail here.
    QTest::newRow("upper case before lower case")
        << QStringList { "alpha", "Zeta" } << QStringList { "Zeta", "alpha" };
    QTest::newRow("same letters, case decides")
        << QStringList { "samples", "Samples" } << QStringList { "Samples", "samples" };
    // The values are '1' 49, 'B' 66, '_' 95 and 'b' 98, so the underscore falls between the two
    // cases.
    QTest::newRow("code-unit order of digits and marks")
        << QStringList { "b", "_", "B", "1" } << QStringList { "1", "B", "_", "b" };
    // U+00E9 is 233, above 'z' at 122; a locale-aware order would put it next to "Elan".
    QTest::newRow("accented letters after the plain alphabet")
        << QStringList { "\u00e9lan", "zeta", "Elan" }
        << QStringList { "Elan", "zeta", "\u00e9lan" };
    QTest::newRow("prefix first") << QStringList { "Pack 2", "Pack" }
                                  << QStringList { "Pack", "Pack 2" };
    QTest::newRow("empty name first") << QStringList { "A", "" } << QStringList { "", "A" };
}

void tst_SamplesPackSort::sortsByName()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);

    QStandardItemModel source;
    for (const QString& name : names)
        source.appendRow(pack(name));
    SamplesPackSortModel proxy;
    // Attached before the source is set, so the tester also sees the change of source model.
    QAbstractItemModelTester tester(&proxy, QtTestReport);
    proxy.setSourceModel(&source);

    QCOMPARE(TestSupport::stringColumn(proxy, NameRole), expected);
}

void tst_SamplesPackSort::sortedFromConstruction()
{
    SamplesPackSortModel proxy;
    // A plain QSortFilterProxyModel reports column -1 until sort() is called, and then keeps the
    // source order.
    QCOMPARE(proxy.sortColumn(), 0);
    QCOMPARE(proxy.sortOrder(), Qt::AscendingOrder);

    // Packs arrive one by one while the presenter reads the installed SDKs.
    QStandardItemModel source;
    QAbstractItemModelTester tester(&proxy, QtTestReport);
    proxy.setSourceModel(&source);
    source.appendRow(pack(QStringLiteral("b")));
    source.appendRow(pack(QStringLiteral("C")));
    source.appendRow(pack(QStringLiteral("a")));

    QCOMPARE(TestSupport::stringColumn(proxy, NameRole), (QStringList { "C", "a", "b" }));
}

void tst_SamplesPackSort::renamedPackMoves()
{
    QStandardItemModel source;
    source.appendRow(pack(QStringLiteral("A")));
    source.appendRow(pack(QStringLiteral("B")));
    SamplesPackSortModel proxy;
    QAbstractItemModelTester tester(&proxy, QtTestReport);
    proxy.setSourceModel(&source);

    // The display text stays "A". Sorting by it would leave this row first and give C, B instead
    // of B, C.
    source.item(0)->setData(QStringLiteral("C"), NameRole);

    QCOMPARE(TestSupport::stringColumn(proxy, NameRole), (QStringList { "B", "C" }));
}

QTEST_MAIN(tst_SamplesPackSort)
#include "tst_samplespacksort.moc"

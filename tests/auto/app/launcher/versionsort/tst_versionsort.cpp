/*
 * Checks how version strings are ordered, first through the static Template functions and then
 * through two proxy models that sort by version. The table-driven tests pair a slot that fills
 * rows of input and expected output with a slot that runs once per row. The model tests share one
 * helper, which feeds a proxy from a fresh source model and reads back the rows in the order the
 * proxy shows them.
 */
#include "app/template/templateversion.h"
#include "appenums.h"
#include "versionsortmodel.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <QtTest>

#include <optional>

// Qt Test stores column values by meta type, so the optional needs this declaration before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(std::optional<int>)

class tst_VersionSort : public QObject
{
    Q_OBJECT

private slots:
    void templateCompare_data();
    void templateCompare();
    void containsVersion_data();
    void containsVersion();
    void versionSortModel_data();
    void versionSortModel();
    void templateVersionSortModel();

private:
    static QStringList sortedVersions(QSortFilterProxyModel& proxy, const QStringList& versions);
};

void tst_VersionSort::templateCompare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // Holds -1, 0 or 1 as a is less than, equal to or greater than b; empty means the two have no
    // order.
    QTest::addColumn<std::optional<int>>("expected");

    // As text, _10 would come before _2. The expected -1 holds only when 2 and 10 are compared as
    // numbers.
    QTest::newRow("release numbers compare as numbers") << "2.16.0.0_2"
                                                        << "2.16.0.0_10" << std::optional<int>(-1);
    QTest::newRow("engine version decides first") << "2.17.0.0_1"
                                                  << "2.16.0.0_9" << std::optional<int>(1);
    QTest::newRow("missing release number gives no order") << "2.16.0.0"
                                                           << "2.16.0.0_1" << std::optional<int>();
    QTest::newRow("short engine version equals padded one")
        << "2.16_3"
        << "2.16.0.0_3" << std::optional<int>(0);
    QTest::newRow("text without release number equals nothing, not even itself")
        << "2.16.0.0"
        << "2.16.0.0" << std::optional<int>();
    QTest::newRow("not a version") << "abc_1"
                                   << "2.16_1" << std::optional<int>();
    QTest::newRow("release number not a number") << "2.16_x"
                                                 << "2.16_1" << std::optional<int>();
}

void tst_VersionSort::templateCompare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(std::optional<int>, expected);
    QCOMPARE(Template::compareVersions(a, b), expected);
    // isGreater cannot report a missing order: an empty optional differs from 1, so false is
    // expected there just as for -1 and 0. False therefore does not mean less or equal.
    QCOMPARE(Template::isGreater(a, b), expected == std::optional<int>(1));
}

void tst_VersionSort::containsVersion_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("expected");

    QTest::newRow("listed") << QStringList { "2.16.0.0", "2.17.0.0" } << "2.17.0.0" << true;
    QTest::newRow("not listed") << QStringList { "2.16.0.0", "2.17.0.0" } << "2.18.0.0" << false;
    QTest::newRow("padding does not matter") << QStringList { "2.17" } << "2.17.0.0" << true;
    QTest::newRow("a word matches anything") << QStringList { "latest" } << "2.18.0.0" << true;
    QTest::newRow("empty list") << QStringList {} << "2.18.0.0" << false;
}

void tst_VersionSort::containsVersion()
{
    QFETCH(QStringList, list);
    QFETCH(QString, version);
    QFETCH(bool, expected);
    QCOMPARE(Template::containsVersion(list, version), expected);
}

QStringList tst_VersionSort::sortedVersions(QSortFilterProxyModel& proxy,
                                            const QStringList& versions)
{
    // The proxy becomes the parent, so the source outlives this function and goes away with the
    // caller's proxy.
    auto* source = new QStandardItemModel(&proxy);
    for (const QString& version : versions) {
        auto* item = new QStandardItem(version);
        item->setData(version, App::VersionRole);
        source->appendRow(item);
    }
    // Attached before the source is set, so the signals sent by setSourceModel are checked as
    // well.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(source);
    QStringList result;
    // Nothing here calls sort(), so the expected order appears only if the proxy sorts by itself.
    for (int row = 0; row < proxy.rowCount(); ++row)
        result.append(proxy.index(row, 0).data(App::VersionRole).toString());
    return result;
}

void tst_VersionSort::versionSortModel_data()
{
    QTest::addColumn<QStringList>("versions");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("newest first") << QStringList { "2.15.1", "2.22.0.2", "2.18.0" }
                                  << QStringList { "2.22.0.2", "2.18.0", "2.15.1" };
    // Newest first by text would give 2.9, 2.100, 2.10; comparing the second parts as 100, 10 and
    // 9 gives the expected list.
    QTest::newRow("numbers, not text")
        << QStringList { "2.9", "2.10", "2.100" } << QStringList { "2.100", "2.10", "2.9" };
}

void tst_VersionSort::versionSortModel()
{
    QFETCH(QStringList, versions);
    QFETCH(QStringList, expected);
    App::VersionSortModel proxy;
    QCOMPARE(sortedVersions(proxy, versions), expected);
}

void tst_VersionSort::templateVersionSortModel()
{
    App::TemplateVersionSortModel proxy;
    QCOMPARE(sortedVersions(proxy, { "2.16.0.0_2", "2.17.0.0_1", "2.16.0.0_10" }),
             (QStringList { "2.17.0.0_1", "2.16.0.0_10", "2.16.0.0_2" }));
}

QTEST_MAIN(tst_VersionSort)
#include "tst_versionsort.moc"

/*
 * Checks a proxy that shows the rows of a flat source and puts a separator row wherever the keys
 * of two neighbours differ. The key comes from a function the test sets, here the text under
 * GroupRole, and both that function and a source are needed before rows appear. A change to the
 * source, a new key function and a new source model each have to lead to one complete rebuild,
 * seen as a single modelReset. layout() turns the outcome into a list of texts, so that whole row
 * orders can be compared.
 */
#include "qtextras/modelview/separatorproxymodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {

constexpr auto QtTestReport = QAbstractItemModelTester::FailureReportingMode::QtTest;
constexpr int GroupRole = Qt::UserRole + 20;
constexpr int SeparatorRole = Qt::UserRole + 6;

using Proxy = QtExtras::SeparatorProxyModel<QString>;

// Rows named by their display text, grouped by GroupRole.
QStandardItemModel* source(const QStringList& groups, QObject* parent)
{
    // The parent owns the model, so the tests pass the proxy and need not delete it.
    auto* model = new QStandardItemModel(parent);
    for (int i = 0; i < groups.size(); ++i) {
        // The text is the row's first position, so after a removal or a sort it still tells which
        // item a row shows.
        auto* item = new QStandardItem(QString::number(i));
        item->setData(groups.at(i), GroupRole);
        model->appendRow(item);
    }
    return model;
}

QString byGroup(const QModelIndex& index)
{
    return index.data(GroupRole).toString();
}

// "-" for a separator, else the display text.
QStringList layout(const QAbstractItemModel& model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        result.append(index.data(SeparatorRole).toBool() ? QStringLiteral("-")
                                                         : index.data().toString());
    }
    return result;
}

} // namespace

class tst_SeparatorProxyModel : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void mapping();
    void noKeyFunctionNoRows();
    void everyChangeIsAReset();
    void replacedSourceStopsOldRebuilds();
    void roleNames();
};

void tst_SeparatorProxyModel::rows_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty") << QStringList {} << QStringList {};
    QTest::newRow("one group") << QStringList { "a", "a" } << QStringList { "0", "1" };
    QTest::newRow("two groups") << QStringList { "a", "a", "b" }
                                << QStringList { "0", "1", "-", "2" };
    // Keys are compared with the neighbour only: the third row has the same key as the first, yet
    // gets a separator before it.
    QTest::newRow("between every change")
        << QStringList { "a", "b", "a" } << QStringList { "0", "-", "1", "-", "2" };
}

void tst_SeparatorProxyModel::rows()
{
    QFETCH(QStringList, groups);
    QFETCH(QStringList, expected);

    Proxy proxy;
    // Attached before the key function and the source, so the resets they cause are checked too.
    QAbstractItemModelTester tester(&proxy, QtTestReport);
    proxy.setKeyFunction(byGroup);
    proxy.setSourceModel(source(groups, &proxy));

    QCOMPARE(layout(proxy), expected);
    // The source's own column count: an empty standard model has none.
    QCOMPARE(proxy.columnCount(), groups.isEmpty() ? 0 : 1);
}

void tst_SeparatorProxyModel::mapping()
{
    Proxy proxy;
    proxy.setKeyFunction(byGroup);
    QStandardItemModel* model = source({ "a", "b", "b" }, &proxy);
    proxy.setSourceModel(model);
    // 0, -, 1, 2

    QCOMPARE(proxy.mapToSource(proxy.index(0, 0)), model->index(0, 0));
    QVERIFY2(!proxy.mapToSource(proxy.index(1, 0)).isValid(), "a separator has a source");
    // One separator lies before proxy row 3, so it stands for source row 2.
    QCOMPARE(proxy.mapToSource(proxy.index(3, 0)), model->index(2, 0));
    QCOMPARE(proxy.mapFromSource(model->index(1, 0)), proxy.index(2, 0));
    QVERIFY(!proxy.mapFromSource(QModelIndex()).isValid());
    QVERIFY(!proxy.index(4, 0).isValid());
    QVERIFY(!proxy.index(0, 1).isValid());
    QVERIFY(!proxy.index(0, 0, proxy.index(0, 0)).isValid());
    QCOMPARE(proxy.rowCount(proxy.index(0, 0)), 0);
    // A separator has no display text, and ordinary rows answer the separator role with false
    // instead of an empty QVariant.
    QVERIFY(!proxy.index(1, 0).data().isValid());
    QCOMPARE(proxy.index(1, 0).data(SeparatorRole), QVariant(true));
    QCOMPARE(proxy.index(2, 0).data(SeparatorRole), QVariant(false));
}

void tst_SeparatorProxyModel::noKeyFunctionNoRows()
{
    Proxy proxy;
    QAbstractItemModelTester tester(&proxy, QtTestReport);
    QCOMPARE(proxy.rowCount(), 0);
    QCOMPARE(proxy.columnCount(), 0);
    QStandardItemModel* model = source({ "a", "b" }, &proxy);
    proxy.setSourceModel(model);
    QCOMPARE(proxy.rowCount(), 0);

    // Created after the source is set, so it counts the reset of the key function alone.
    QSignalSpy reset(&proxy, &QAbstractItemModel::modelReset);
    proxy.setKeyFunction(byGroup);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(layout(proxy), (QStringList { "0", "-", "1" }));
}

void tst_SeparatorProxyModel::everyChangeIsAReset()
{
    Proxy proxy;
    proxy.setKeyFunction(byGroup);
    QStandardItemModel* model = source({ "a", "a" }, &proxy);
    proxy.setSourceModel(model);
    QAbstractItemModelTester tester(&proxy, QtTestReport);
    // The spies start after the set-up, so this count rises by one for each change made to the
    // source below.
    QSignalSpy reset(&proxy, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&proxy, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);

    // A change of data can move a group border: a, a becomes a, b and needs a separator.
    model->item(1)->setData(QStringLiteral("b"), GroupRole);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(layout(proxy), (QStringList { "0", "-", "1" }));

    // The group is set before appending, so the source reports one insertion and no data change
    // after it.
    auto* item = new QStandardItem(QStringLiteral("2"));
    item->setData(QStringLiteral("b"), GroupRole);
    model->appendRow(item);
    QCOMPARE(reset.count(), 2);
    QCOMPARE(layout(proxy), (QStringList { "0", "-", "1", "2" }));

    // Removing row 0, the only a, leaves b, b, so the separator goes too.
    model->removeRows(0, 1);
    QCOMPARE(reset.count(), 3);
    QCOMPARE(layout(proxy), (QStringList { "1", "2" }));

    model->sort(0, Qt::DescendingOrder);
    QCOMPARE(reset.count(), 4);
    QCOMPARE(layout(proxy), (QStringList { "2", "1" }));

    model->clear();
    QCOMPARE(reset.count(), 5);
    QCOMPARE(proxy.rowCount(), 0);
    // No finer signal may come with the resets, or a view would be told of the same change twice.
    QCOMPARE(inserted.count() + changed.count(), 0);
}

void tst_SeparatorProxyModel::replacedSourceStopsOldRebuilds()
{
    Proxy proxy;
    proxy.setKeyFunction(byGroup);
    QStandardItemModel* first = source({ "a", "b" }, &proxy);
    QStandardItemModel* second = source({ "c" }, &proxy);
    proxy.setSourceModel(first);
    QAbstractItemModelTester tester(&proxy, QtTestReport);

    QSignalSpy reset(&proxy, &QAbstractItemModel::modelReset);
    proxy.setSourceModel(second);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(layout(proxy), QStringList { "0" });

    // None of these changes to the replaced source may reach the proxy, so the reset count stays
    // at 1.
    first->appendRow(new QStandardItem(QStringLiteral("late")));
    first->item(0)->setData(QStringLiteral("z"), GroupRole);
    first->removeRows(0, 1);
    first->clear();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(layout(proxy), QStringList { "0" });

    // The item has no group, so its key is an empty text and differs from c, which gives the
    // separator.
    second->appendRow(new QStandardItem(QStringLiteral("1")));
    QCOMPARE(reset.count(), 2);
    QCOMPARE(layout(proxy), (QStringList { "0", "-", "1" }));

    proxy.setSourceModel(nullptr);
    QCOMPARE(proxy.rowCount(), 0);
    second->appendRow(new QStandardItem(QStringLiteral("2")));
    QCOMPARE(proxy.rowCount(), 0);
}

void tst_SeparatorProxyModel::roleNames()
{
    Proxy proxy;
    QCOMPARE(proxy.roleNames().value(SeparatorRole), QByteArray("isSeparator"));
    QCOMPARE(proxy.roleNames().value(Qt::DisplayRole), QByteArray("display"));
    // The role can be chosen at construction; the default number then no longer appears among the
    // names.
    Proxy other(nullptr, Qt::UserRole + 40);
    QCOMPARE(other.separatorRole(), Qt::UserRole + 40);
    QCOMPARE(other.roleNames().value(Qt::UserRole + 40), QByteArray("isSeparator"));
    QVERIFY(!other.roleNames().contains(SeparatorRole));
}

QTEST_MAIN(tst_SeparatorProxyModel)
#include "tst_separatorproxymodel.moc"

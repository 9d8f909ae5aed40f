/*
 * Tests the models behind the SDK pickers, one at a time and then stacked as a chain. Rows start
 * in an SdkModel, pass through SdkSortModel, which orders them, then LazySdkModel, which appends
 * one extra row when there is something to show, and end in InstalledSdkSeparatorModel, which puts
 * separators between the groups. The single-model tests check roles, order and signals; the chain
 * tests read the final rows as a list of short strings. Each test builds its own models, so the
 * tests share no state. QAbstractItemModelTester is attached in many of them and reports broken
 * model rules as test failures.
 */
#include "app/models/InstalledSdkSeparatorModel.h"
#include "app/models/LazySdkModel.h"
#include "app/models/SdkModel.h"
#include "appenums.h"
#include "testsupport/models.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

using namespace App::Models;

namespace {

using TestSupport::RoleMap;

constexpr auto QtTestReport = QAbstractItemModelTester::FailureReportingMode::QtTest;

// Builds a record whose defaults make two calls differ only in id and name, so a test names just
// the fields it is about. The name carries no version: sdk("s1") is called "Corvane 2 s1", and the
// version in brackets seen later in NameRole is added by the model.
Pk::Sdk sdk(const QByteArray& id, Pr::Edition edition = Pr::Edition::Ostra,
            const QByteArray& version = "2.18.0.0", Pr::SdkType type = Pr::SdkType::Bin)
{
    Pk::Sdk record;
    record.id = id;
    record.name = QStringLiteral("Corvane 2 ") + QString::fromLatin1(id);
    record.edition = edition;
    record.version = version;
    record.type = type;
    return record;
}

// "-" for a separator, "+" for the extra row, else the SDK id.
QStringList layout(const QAbstractItemModel& model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        // The separator is asked for first and the extra row second. A model that gives no answer
        // for one of these roles returns an invalid value, which toBool() turns into false, so the
        // same helper reads a bare LazySdkModel and the whole chain.
        if (index.data(App::SeparatorRole).toBool())
            result.append(QStringLiteral("-"));
        else if (index.data(LazySdkModel::MoreRole).toBool())
            result.append(QStringLiteral("+"));
        else
            result.append(QString::fromLatin1(index.data(App::IdRole).toByteArray()));
    }
    return result;
}

// Fills one column with rows named "0", "1" and so on, and stores the same number as a QByteArray
// under IdRole so that layout() can read it. Tests use it where they need to remove rows, edit
// them or clear the source. The parent owns the model, so it outlives a proxy on the test's stack.
QStandardItemModel* plainSource(int rows, QObject* parent)
{
    auto* source = new QStandardItemModel(parent);
    for (int i = 0; i < rows; ++i) {
        auto* item = new QStandardItem(QString::number(i));
        item->setData(QByteArray::number(i), App::IdRole);
        source->appendRow(item);
    }
    return source;
}

// The dialog's chain over a model of its own.
struct Chain
{
    Chain()
    {
        sort.setSourceModel(&model);
        lazy.setSourceModel(&sort);
        separated.setSourceModel(&lazy);
    }

    // Members are destroyed in reverse order, so each proxy goes before the model it reads from.
    // Keep the source first when adding a stage.
    SdkModel model;
    SdkSortModel sort;
    LazySdkModel lazy;
    InstalledSdkSeparatorModel separated;
};

} // namespace

// Qt Test runs each private slot as a test in the order of declaration. A slot ending in _data
// fills the table for the slot of the same name, which then runs once per row.
class tst_SdkPickers : public QObject
{
    Q_OBJECT

private slots:
    void sdkModelRoles();
    void sdkModelRefusesWrites();
    void templateSort_data();
    void templateSort();
    void lazyRows();
    void lazyWithoutSource();
    void lazyInsertions();
    void lazyRemovals();
    void lazyDataChanges();
    void lazyResets();
    void layouts_data();
    void layouts();
    void layoutFollowsNewRows();
    void rowsOfTheLayout();
    void replacedModelResetsTheChain();
};

void tst_SdkPickers::sdkModelRoles()
{
    SdkModel model;
    QAbstractItemModelTester tester(&model, QtTestReport);
    model.addSdk(sdk("s1", Pr::Edition::Velmor, "2.18.1", Pr::SdkType::BinPro), true);

    const QHash<int, QByteArray> names = model.roleNames();
    // Roles are compared as plain numbers, so renumbering the enum breaks this test even where the
    // names stay the same. 262 is absent because the separator role comes from the last proxy of
    // the chain, not from this model.
    QCOMPARE(TestSupport::roleMap(names),
             (RoleMap { { 257, "id" },
                        { 258, "version" },
                        { 260, "edition" },
                        { 261, "type" },
                        { 264, "name" },
                        { 265, "isInstalled" } }));
    const QModelIndex row = model.index(0, 0);
    QCOMPARE(row.data(257), QVariant(QByteArray("s1")));
    QCOMPARE(row.data(258), QVariant(QByteArray("2.18.1")));
    // The type id is checked apart from the value: a role that answered with a plain int would
    // fail here, even if it could be converted to the enum.
    QCOMPARE(row.data(260).userType(), qMetaTypeId<Pr::Edition>());
    QCOMPARE(row.data(260).value<Pr::Edition>(), Pr::Edition::Velmor);
    QCOMPARE(row.data(261).userType(), qMetaTypeId<Pr::SdkType>());
    QCOMPARE(row.data(261).value<Pr::SdkType>(), Pr::SdkType::BinPro);
    QCOMPARE(row.data(264), QVariant(QStringLiteral("Corvane 2 s1 (2.18.1)")));
    QCOMPARE(row.data(265), QVariant(true));
    for (int role : { 0, 259, 262, 263, 266 })
        QVERIFY2(!row.data(role).isValid(),
                 qPrintable(QStringLiteral("role %1 answered").arg(role)));
}

void tst_SdkPickers::sdkModelRefusesWrites()
{
    SdkModel model;
    model.addSdk(sdk("s1"), false);
    QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
    for (int role : { 257, 258, 260, 261, 264, 265 })
        QVERIFY(!model.setData(model.index(0, 0), QVariant(true), role));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(model.index(0, 0).data(265), QVariant(false));
}

void tst_SdkPickers::templateSort_data()
{
    // Each row: id, installed, edition, version, type.
    QTest::addColumn<QVariantList>("rows");
    QTest::addColumn<QByteArrayList>("expected");

    // The enums are stored as int and templateSort() casts them back, so the positions and casts
    // here must match those read there.
    const auto row = [](const char* id, bool installed, Pr::Edition edition, const char* version,
                        Pr::SdkType type = Pr::SdkType::Bin) {
        return QVariantList { QByteArray(id), installed, int(edition), QByteArray(version),
                              int(type) };
    };
    // n is added first and wins on both edition and version, yet i comes first, so the installed
    // flag outranks the rest.
    QTest::newRow("installed first") << QVariantList { row("n", false, Pr::Edition::Tamsel, "2.20"),
                                                       row("i", true, Pr::Edition::Brenna, "2.10") }
                                     << QByteArrayList { "i", "n" };
    QTest::newRow("largest edition first")
        << QVariantList { row("brenna", false, Pr::Edition::Brenna, "2.18"),
                          row("tamsel", false, Pr::Edition::Tamsel, "2.18"),
                          row("velmor", false, Pr::Edition::Velmor, "2.18"),
                          row("ostra", false, Pr::Edition::Ostra, "2.18"),
                          row("caldrin", false, Pr::Edition::Caldrin, "2.18") }
        << QByteArrayList { "tamsel", "ostra", "velmor", "caldrin", "brenna" };
    QTest::newRow("newest version first")
        << QVariantList { row("old", true, Pr::Edition::Ostra, "2.9.0.0"),
                          row("new", true, Pr::Edition::Ostra, "2.10.0.0") }
        << QByteArrayList { "new", "old" };
    QTest::newRow("equal versions: Bin before Src")
        << QVariantList { row("src", false, Pr::Edition::Ostra, "2.18", Pr::SdkType::Src),
                          row("bin", false, Pr::Edition::Ostra, "2.18", Pr::SdkType::Bin) }
        << QByteArrayList { "bin", "src" };
    // b@d cannot be ordered against 2.18, so the comparison falls through to the type and Bin wins
    // as in the row above.
    QTest::newRow("unreadable version: the type decides")
        << QVariantList { row("src", false, Pr::Edition::Ostra, "2.18", Pr::SdkType::Src),
                          row("bin", false, Pr::Edition::Ostra, "b@d", Pr::SdkType::Bin) }
        << QByteArrayList { "bin", "src" };
    QTest::newRow("equal rows keep their order")
        << QVariantList { row("1", false, Pr::Edition::Ostra, "2.18"),
                          row("2", false, Pr::Edition::Ostra, "2.18"),
                          row("3", false, Pr::Edition::Ostra, "2.18") }
        << QByteArrayList { "1", "2", "3" };
}

void tst_SdkPickers::templateSort()
{
    QFETCH(QVariantList, rows);
    QFETCH(QByteArrayList, expected);

    SdkModel model;
    SdkSortModel proxy;
    QAbstractItemModelTester tester(&proxy, QtTestReport);
    // Sorting is already on in a new proxy, with no call to sort(). The order is descending, so
    // the expected lists read from the greatest row to the smallest.
    QCOMPARE(proxy.sortOrder(), Qt::DescendingOrder);
    QCOMPARE(proxy.sortColumn(), 0);
    proxy.setSourceModel(&model);
    // The rows are added after the proxy has its source, so it has to place each one as it
    // arrives.
    for (const QVariant& value : rows) {
        const QVariantList row = value.toList();
        model.addSdk(sdk(row.at(0).toByteArray(), Pr::Edition(row.at(2).toInt()),
                         row.at(3).toByteArray(), Pr::SdkType(row.at(4).toInt())),
                     row.at(1).toBool());
    }
    QCOMPARE(TestSupport::byteArrayColumn(proxy, App::IdRole), expected);
}

void tst_SdkPickers::lazyRows()
{
    SdkModel model;
    model.addSdk(sdk("a"), true);
    model.addSdk(sdk("b"), false);
    model.addSdk(sdk("c"), false);
    LazySdkModel lazy;
    lazy.setSourceModel(&model);
    QAbstractItemModelTester tester(&lazy, QtTestReport);

    QCOMPARE(lazy.rowCount(), 4);
    QCOMPARE(lazy.columnCount(), 1);
    QCOMPARE(TestSupport::byteArrayColumn(lazy, App::IdRole),
             (QByteArrayList { "a", "b", "c", "" }));
    // The extra row has no counterpart in the source: it maps to an invalid source index and
    // answers neither id nor name, so code that maps a selected row back must handle that case.
    const QModelIndex extra = lazy.index(3, 0);
    QVERIFY(extra.isValid());
    QCOMPARE(extra.data(LazySdkModel::MoreRole), QVariant(true));
    QVERIFY(!extra.data(App::IdRole).isValid());
    QVERIFY(!extra.data(SdkModel::NameRole).isValid());
    QVERIFY(!lazy.mapToSource(extra).isValid());
    QCOMPARE(lazy.index(1, 0).data(LazySdkModel::MoreRole), QVariant(false));
    QCOMPARE(lazy.index(1, 0).data(SdkModel::NameRole),
             QVariant(QStringLiteral("Corvane 2 b (2.18.0.0)")));
    QCOMPARE(lazy.mapToSource(lazy.index(2, 0)), model.index(2, 0));
    QCOMPARE(lazy.mapFromSource(model.index(2, 0)), lazy.index(2, 0));
    QVERIFY(!lazy.index(4, 0).isValid());
    QVERIFY(!lazy.index(0, 0, lazy.index(0, 0)).isValid());
    QVERIFY(!lazy.parent(lazy.index(0, 0)).isValid());

    QHash<int, QByteArray> names = model.roleNames();
    names.insert(266, "isMore");
    QCOMPARE(lazy.roleNames(), names);
}

void tst_SdkPickers::lazyWithoutSource()
{
    LazySdkModel lazy;
    QAbstractItemModelTester tester(&lazy, QtTestReport);
    QCOMPARE(lazy.rowCount(), 0);
    QCOMPARE(lazy.columnCount(), 0);
    QVERIFY(!lazy.index(0, 0).isValid());
    QCOMPARE(lazy.roleNames().value(266), QByteArray("isMore"));
    QCOMPARE(lazy.roleNames().value(Qt::DisplayRole), QByteArray("display"));

    // An empty source gives a column but no row: the extra row exists only next to at least one
    // source row.
    SdkModel empty;
    lazy.setSourceModel(&empty);
    QCOMPARE(lazy.rowCount(), 0);
    QCOMPARE(lazy.columnCount(), 1);
}

// The proxy announces after its source changed, so its row counts are checked at each signal.
void tst_SdkPickers::lazyInsertions()
{
    SdkModel model;
    LazySdkModel lazy;
    lazy.setSourceModel(&model);
    QSignalSpy inserted(&lazy, &QAbstractItemModel::rowsInserted);
    QVector<int> countsAtInsert;
    // rowCount() is read inside the signal, as a view would do it. Reading it after addSdk()
    // returns would miss a count that was wrong only during the announcement.
    connect(&lazy, &QAbstractItemModel::rowsInserted, this,
            [&] { countsAtInsert.append(lazy.rowCount()); });

    model.addSdk(sdk("a"), false);
    // The first SDK brings the extra row along, so one signal covers rows 0 to 1.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(inserted.at(0).at(2).toInt(), 1);
    QVERIFY(!inserted.at(0).at(0).toModelIndex().isValid());

    // The extra row is there already: b goes in at row 1 and pushes it to row 2, so only 1 to 1 is
    // announced.
    model.addSdk(sdk("b"), false);
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(inserted.at(1).at(1).toInt(), 1);
    QCOMPARE(inserted.at(1).at(2).toInt(), 1);

    // 0 + 2 rows, then 2 + 1: what each announcement told, the count shows.
    QCOMPARE(countsAtInsert, (QVector<int> { 2, 3 }));
    QCOMPARE(layout(lazy), (QStringList { "a", "b", "+" }));
}

void tst_SdkPickers::lazyRemovals()
{
    QStandardItemModel* source = plainSource(3, this);
    LazySdkModel lazy;
    lazy.setSourceModel(source);
    QSignalSpy removed(&lazy, &QAbstractItemModel::rowsRemoved);
    QVector<int> countsAtRemove;
    connect(&lazy, &QAbstractItemModel::rowsRemoved, this,
            [&] { countsAtRemove.append(lazy.rowCount()); });

    source->removeRows(1, 1);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), 1);
    QCOMPARE(removed.at(0).at(2).toInt(), 1);
    QCOMPARE(layout(lazy), (QStringList { "0", "2", "+" }));

    // The last source rows take the extra row with them.
    source->removeRows(0, 2);
    // Source rows 0 to 1 become 0 to 2 here, one signal for all three, and the count falls from 3
    // to 0.
    QCOMPARE(removed.count(), 2);
    QCOMPARE(removed.at(1).at(1).toInt(), 0);
    QCOMPARE(removed.at(1).at(2).toInt(), 2);
    QCOMPARE(countsAtRemove, (QVector<int> { 3, 0 }));
    QCOMPARE(lazy.rowCount(), 0);

    source->appendRow(new QStandardItem(QStringLiteral("again")));
    QCOMPARE(lazy.rowCount(), 2);
}

void tst_SdkPickers::lazyDataChanges()
{
    QStandardItemModel* source = plainSource(3, this);
    LazySdkModel lazy;
    lazy.setSourceModel(source);
    QSignalSpy changed(&lazy, &QAbstractItemModel::dataChanged);

    source->item(1)->setData(QByteArray("x"), App::IdRole);

    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), lazy.index(1, 0));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), lazy.index(1, 0));
    // An empty role list means in Qt that any role may have changed, so a view reads the row
    // afresh.
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int> {});
    QCOMPARE(lazy.index(1, 0).data(App::IdRole), QVariant(QByteArray("x")));
}

void tst_SdkPickers::lazyResets()
{
    QStandardItemModel* source = plainSource(2, this);
    QStandardItemModel* other = plainSource(1, this);
    LazySdkModel lazy;
    QSignalSpy aboutToReset(&lazy, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy reset(&lazy, &QAbstractItemModel::modelReset);
    // modelReseted is the proxy's own signal. It follows a reset of the source, not a change of
    // source, which is why it stays at 0 after setSourceModel() while modelReset counts that too.
    QSignalSpy reseted(&lazy, &LazySdkModel::modelReseted);

    lazy.setSourceModel(source);
    QCOMPARE(aboutToReset.count(), 1);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(reseted.count(), 0);

    source->clear();
    QCOMPARE(reset.count(), 2);
    QCOMPARE(reseted.count(), 1);
    QCOMPARE(lazy.rowCount(), 0);

    lazy.setSourceModel(other);
    QCOMPARE(reset.count(), 3);
    QCOMPARE(reseted.count(), 1);
    QCOMPARE(lazy.rowCount(), 2);

    // The previous source is no longer followed.
    source->appendRow(new QStandardItem(QStringLiteral("late")));
    source->clear();
    QCOMPARE(reset.count(), 3);
    QCOMPARE(reseted.count(), 1);
}

void tst_SdkPickers::layouts_data()
{
    QTest::addColumn<QVector<bool>>("installed");
    QTest::addColumn<QStringList>("expected");

    // A separator follows the installed group when others come after it, and another follows the
    // not installed group before "+". With only installed SDKs there is none. In the third row 1
    // and 2 move ahead of 0, which gives 1, 2, -, 0, -, +.
    QTest::newRow("empty source") << QVector<bool> {} << QStringList {};
    QTest::newRow("none installed")
        << QVector<bool> { false, false, false } << QStringList { "0", "1", "2", "-", "+" };
    QTest::newRow("two installed, one not")
        << QVector<bool> { false, true, true } << QStringList { "1", "2", "-", "0", "-", "+" };
    QTest::newRow("all installed") << QVector<bool> { true, true } << QStringList { "0", "1", "+" };
    QTest::newRow("one not installed") << QVector<bool> { false } << QStringList { "0", "-", "+" };
}

void tst_SdkPickers::layouts()
{
    QFETCH(QVector<bool>, installed);
    QFETCH(QStringList, expected);

    Chain chain;
    QAbstractItemModelTester sortTester(&chain.sort, QtTestReport);
    QAbstractItemModelTester separatedTester(&chain.separated, QtTestReport);
    for (int i = 0; i < installed.size(); ++i)
        chain.model.addSdk(sdk(QByteArray::number(i)), installed.at(i));

    QCOMPARE(layout(chain.separated), expected);
    QCOMPARE(chain.lazy.rowCount(), installed.isEmpty() ? 0 : installed.size() + 1);
}

void tst_SdkPickers::layoutFollowsNewRows()
{
    Chain chain;
    QAbstractItemModelTester tester(&chain.separated, QtTestReport);
    QSignalSpy resets(&chain.separated, &QAbstractItemModel::modelReset);

    chain.model.addSdk(sdk("n", Pr::Edition::Ostra, "2.18"), false);
    QCOMPARE(layout(chain.separated), (QStringList { "n", "-", "+" }));
    // i has the lowest edition and an older version but is installed, so it opens the list and a
    // separator appears between the groups.
    chain.model.addSdk(sdk("i", Pr::Edition::Brenna, "2.10"), true);
    QCOMPARE(layout(chain.separated), (QStringList { "i", "-", "n", "-", "+" }));
    // t has the older version, but Tamsel outranks Ostra, so it lands between the separator and n.
    chain.model.addSdk(sdk("t", Pr::Edition::Tamsel, "2.10"), false);
    QCOMPARE(layout(chain.separated), (QStringList { "i", "-", "t", "n", "-", "+" }));
    QVERIFY2(resets.count() >= 3, "a change of the source did not reach the views as a reset");
}

void tst_SdkPickers::rowsOfTheLayout()
{
    Chain chain;
    chain.model.addSdk(sdk("i"), true);
    chain.model.addSdk(sdk("n"), false);
    // i, -, n, -, +
    const QAbstractItemModel& view = chain.separated;
    QCOMPARE(view.rowCount(), 5);

    // A separator answers its own role and no SDK data, so code that acts on a row has to look at
    // SeparatorRole first.
    const QModelIndex separator = view.index(1, 0);
    QCOMPARE(separator.data(App::SeparatorRole), QVariant(true));
    QVERIFY(!separator.data(App::IdRole).isValid());
    QVERIFY(!separator.data(SdkModel::NameRole).isValid());

    const QModelIndex extra = view.index(4, 0);
    QCOMPARE(extra.data(LazySdkModel::MoreRole), QVariant(true));
    QCOMPARE(extra.data(App::SeparatorRole), QVariant(false));
    QVERIFY(!extra.data(App::IdRole).isValid());
    QVERIFY(!extra.data(SdkModel::NameRole).isValid());

    const QModelIndex sdkRow = view.index(2, 0);
    QCOMPARE(sdkRow.data(App::SeparatorRole), QVariant(false));
    QCOMPARE(sdkRow.data(LazySdkModel::MoreRole), QVariant(false));
    QCOMPARE(sdkRow.data(App::IdRole), QVariant(QByteArray("n")));
    QCOMPARE(sdkRow.data(SdkModel::InstalledRole), QVariant(false));

    // The last proxy carries the names added at each stage: 257 and 264 from the SDK model, 266
    // from the lazy model and 262 of its own.
    const QHash<int, QByteArray> names = view.roleNames();
    QCOMPARE(names.value(262), QByteArray("isSeparator"));
    QCOMPARE(names.value(266), QByteArray("isMore"));
    QCOMPARE(names.value(264), QByteArray("name"));
    QCOMPARE(names.value(257), QByteArray("id"));
}

// The presenter shows another list by handing over another model: the reset passes up the chain.
void tst_SdkPickers::replacedModelResetsTheChain()
{
    Chain chain;
    chain.model.addSdk(sdk("old"), true);
    QSignalSpy reseted(&chain.lazy, &LazySdkModel::modelReseted);

    SdkModel next;
    next.addSdk(sdk("a"), false);
    next.addSdk(sdk("b"), true);
    // Only the sort model is told. The lazy model keeps its source and sees that source reset,
    // which is what makes it emit modelReseted.
    chain.sort.setSourceModel(&next);

    QCOMPARE(reseted.count(), 1);
    QCOMPARE(layout(chain.separated), (QStringList { "b", "-", "a", "-", "+" }));
}

QTEST_MAIN(tst_SdkPickers)
#include "tst_sdkpickers.moc"

/*
 * Builds small trees of named items and checks what TreeModel and TreeItem report when the tree is
 * changed, indexed or misused. Items start free, with neither parent nor model, and become part of
 * a model when they or an ancestor are inserted below its root. Changes are made through the
 * items, while signal spies and QAbstractItemModelTester watch the model side. Misuse is expected
 * to log a soft assert and leave the tree as it was, so those tests announce the message first and
 * then compare the names.
 */
#include "qtextras/modelview/treemodel.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using QtExtras::TreeItem;
using QtExtras::TreeModel;

namespace {

// Item whose text depends on the column: item "c" shows "c" in column 0 and "c/1" in any other, so
// a mixed-up column shows in the result.
class NamedItem : public TreeItem
{
public:
    explicit NamedItem(QString name)
        : name_(std::move(name))
    {
    }

    QVariant data(int column, int role) const override
    {
        if (role == Qt::DisplayRole)
            return column == 0 ? name_ : name_ + QStringLiteral("/1");
        return {};
    }

    bool setData(int column, const QVariant& value, int role) override
    {
        // Accepts edits of column 0 in the edit role alone. The refusal of other roles is what
        // setDataEmitsDataChanged uses to see a failed edit.
        if (column != 0 || role != Qt::EditRole)
            return false;
        name_ = value.toString();
        return true;
    }

    QString name() const { return name_; }

private:
    QString name_;
};

class NamedModel : public TreeModel
{
public:
    using TreeModel::TreeModel;

    // The column count is passed apart from the labels and tool tips, so a test can give fewer
    // texts than there are columns.
    void setHeaders(const QStringList& labels, const QStringList& toolTips, int columns)
    {
        setHeader(labels);
        setHeaderToolTip(toolTips);
        setColumnCount(columns);
    }
};

// Returns a free item that the caller owns until a parent takes it. The children are attached
// while the item itself has no model.
NamedItem* named(const QString& name, const QStringList& children = {})
{
    auto* item = new NamedItem(name);
    for (const QString& child : children)
        item->appendChild(new NamedItem(child));
    return item;
}

QStringList childNames(const TreeItem* parent)
{
    QStringList names;
    // The cast needs no check because the trees in these tests hold NamedItem objects below the
    // root.
    for (int row = 0; row < parent->childCount(); ++row)
        names << static_cast<const NamedItem*>(parent->child(row))->name();
    return names;
}

void fill(TreeModel& model, const QStringList& names)
{
    for (const QString& name : names)
        model.root()->appendChild(named(name));
}

// Announces one soft assert and must run before the call that triggers it; a message that never
// comes fails the test. The condition is matched as source text, so rewording an assert in the
// model means rewording it here. It is escaped because conditions such as "(nullptr == model_) ||
// (model_ == model)" contain characters with a meaning in regular expressions.
void expectSoftAssert(const char* condition)
{
    QTest::ignoreMessage(
        QtDebugMsg,
        QRegularExpression(QStringLiteral("^SOFT ASSERT: \"%1\" in file .*treemodel")
                               .arg(QRegularExpression::escape(QString::fromLatin1(condition)))));
}

} // namespace

class tst_TreeModel : public QObject
{
    Q_OBJECT

private slots:
    void insertChild_data();
    void insertChild();
    void insertRefusesAttachedOrParentedItems_data();
    void insertRefusesAttachedOrParentedItems();
    void removeChildByRow_data();
    void removeChildByRow();
    void removeChildByItem();
    void freeSubtreeBecomesAttached();
    void nestedTreeIndexes();
    void clear_data();
    void clear();
    void setDataEmitsDataChanged();
    void headerData_data();
    void headerData();
    void itemFromIndexOfAnotherModel();
    void setModelKeepsFirstModel();
    void indexOfFreeItem();
    void testerFollowsChanges();
};

void tst_TreeModel::insertChild_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("inserted");

    const QStringList ab { "a", "b" };
    // With two children the valid positions are 0 to 2, where 2 appends; 3 and -1 are the nearest
    // values outside.
    QTest::newRow("at the front") << 0 << QStringList { "new", "a", "b" } << true;
    QTest::newRow("in the middle") << 1 << QStringList { "a", "new", "b" } << true;
    QTest::newRow("at childCount appends") << 2 << QStringList { "a", "b", "new" } << true;
    QTest::newRow("past childCount refused") << 3 << ab << false;
    QTest::newRow("negative refused") << -1 << ab << false;
}

void tst_TreeModel::insertChild()
{
    QFETCH(int, pos);
    QFETCH(QStringList, expected);
    QFETCH(bool, inserted);

    TreeModel model;
    fill(model, { "a", "b" });
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The spies are created after fill(), so they count only the insertion under test.
    QSignalSpy aboutToInsert(&model, &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy insertedSpy(&model, &QAbstractItemModel::rowsInserted);

    // A refused item is not taken over by the tree, so the test keeps ownership and frees it.
    // After an accepted insertion the pointer has to be released, or the item would be deleted
    // twice.
    std::unique_ptr<NamedItem> item(named("new"));
    if (!inserted)
        expectSoftAssert("0 <= pos && pos <= childCount()");
    model.root()->insertChild(pos, item.get());

    QCOMPARE(childNames(model.root()), expected);
    if (inserted) {
        NamedItem* owned = item.release();
        QCOMPARE(owned->model(), &model);
        QCOMPARE(owned->parent(), model.root());
        QCOMPARE(insertedSpy.count(), 1);
        QCOMPARE(aboutToInsert.count(), 1);
        // Arguments 1 and 2 of rowsInserted are the first and last new row; for a single item both
        // equal pos.
        QCOMPARE(insertedSpy.at(0).at(1).toInt(), pos);
        QCOMPARE(insertedSpy.at(0).at(2).toInt(), pos);
        QCOMPARE(model.indexOf(owned).row(), pos);
    } else {
        QVERIFY2(!item->model() && !item->parent(), "a refused item must stay free");
        QCOMPARE(insertedSpy.count(), 0);
    }
}

void tst_TreeModel::insertRefusesAttachedOrParentedItems_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("condition");

    QTest::newRow("null item") << "null"
                               << "item";
    QTest::newRow("item of another model") << "attached"
                                           << "!item->model()";
    QTest::newRow("item of a free parent") << "parented"
                                           << "!item->parent()";
}

void tst_TreeModel::insertRefusesAttachedOrParentedItems()
{
    QFETCH(QString, kind);
    QFETCH(QString, condition);

    TreeModel model;
    fill(model, { "a" });
    TreeModel other;
    fill(other, { "x" });
    std::unique_ptr<NamedItem> freeParent(named("p", { "child" }));

    // The "null" kind matches neither branch below, so the null pointer itself is passed on.
    TreeItem* item = nullptr;
    if (kind == QLatin1String("attached"))
        item = other.root()->child(0);
    else if (kind == QLatin1String("parented"))
        item = freeParent->child(0);

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // The temporary byte array lives until the end of this statement, long enough because
    // expectSoftAssert copies the text.
    expectSoftAssert(condition.toLatin1().constData());
    model.root()->appendChild(item);

    QCOMPARE(childNames(model.root()), QStringList { "a" });
    QCOMPARE(inserted.count(), 0);
    // A refusal must leave the item where it was as well, so both possible sources are checked
    // besides the target.
    QCOMPARE(childNames(other.root()), QStringList { "x" });
    QCOMPARE(freeParent->childCount(), 1);
}

void tst_TreeModel::removeChildByRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("expected");

    const QStringList abc { "a", "b", "c" };
    QTest::newRow("last row") << 2 << QStringList { "a", "b" };
    QTest::newRow("first row") << 0 << QStringList { "b", "c" };
    QTest::newRow("childCount refused") << 3 << abc;
    QTest::newRow("negative refused") << -1 << abc;
}

void tst_TreeModel::removeChildByRow()
{
    QFETCH(int, row);
    QFETCH(QStringList, expected);

    TreeModel model;
    fill(model, { "a", "b", "c" });
    // Gives "b" a subtree. When row 0 is removed, "b" moves from row 1 to row 0 and the tester can
    // check that its child still leads back to it.
    model.root()->child(1)->appendChild(named("grandchild"));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy aboutToRemove(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    // The model was filled with three rows, so 0 to 2 are valid. A refused row must not even
    // announce a removal, hence the count of zero for both signals.
    const bool valid = row >= 0 && row < 3;
    if (!valid)
        expectSoftAssert("0 <= row && row < childCount()");
    model.root()->removeChild(row);

    QCOMPARE(childNames(model.root()), expected);
    QCOMPARE(removed.count(), valid ? 1 : 0);
    QCOMPARE(aboutToRemove.count(), valid ? 1 : 0);
    if (valid) {
        QCOMPARE(removed.at(0).at(1).toInt(), row);
        QCOMPARE(removed.at(0).at(2).toInt(), row);
    }
}

void tst_TreeModel::removeChildByItem()
{
    TreeModel model;
    fill(model, { "a", "b" });
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    model.root()->removeChild(model.root()->child(1));
    QCOMPARE(childNames(model.root()), QStringList { "a" });
    QCOMPARE(removed.count(), 1);

    // The stranger is no child of the root, so the search for its row yields -1. It stays owned by
    // the test, as the model must neither remove nor delete it.
    std::unique_ptr<NamedItem> stranger(named("stranger"));
    expectSoftAssert("row != -1");
    model.root()->removeChild(stranger.get());
    QCOMPARE(childNames(model.root()), QStringList { "a" });
    QCOMPARE(removed.count(), 1);
}

void tst_TreeModel::freeSubtreeBecomesAttached()
{
    TreeModel model;
    fill(model, { "a" });
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Builds p with c1 and c2, and g below c1, before any model is involved. Inserting p has to
    // pass the model down to all four items.
    NamedItem* subtree = named("p", { "c1", "c2" });
    subtree->child(0)->appendChild(named("g"));
    QVERIFY(!subtree->child(0)->model());

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.root()->appendChild(subtree);

    // One signal for the top item is enough: the views learn of the descendants by asking for the
    // new row's children. The invalid parent index stands for the root, and the row is 1 because
    // "a" holds row 0.
    QCOMPARE(inserted.count(), 1);
    QVERIFY(!inserted.at(0).at(0).value<QModelIndex>().isValid());
    QCOMPARE(inserted.at(0).at(1).toInt(), 1);
    QCOMPARE(inserted.at(0).at(2).toInt(), 1);
    QCOMPARE(subtree->model(), &model);
    QCOMPARE(subtree->child(0)->model(), &model);
    QCOMPARE(subtree->child(1)->model(), &model);
    QCOMPARE(subtree->child(0)->child(0)->model(), &model);

    const QModelIndex p = model.index(1, 0);
    QCOMPARE(model.rowCount(p), 2);
    // Walks down from p: row 0 is c1, and row 0 below that is g.
    QCOMPARE(model.index(0, 0, model.index(0, 0, p)).data().toString(), QStringLiteral("g"));
}

void tst_TreeModel::nestedTreeIndexes()
{
    TreeModel model;
    fill(model, { "a", "b" });
    // The tree is a and b at the top, b0 and b1 below b, and b1x below b1. Hence b is row 1, b1 is
    // row 1 below it, and b1x is row 0 below b1.
    TreeItem* b = model.root()->child(1);
    b->appendChild(named("b0"));
    b->appendChild(named("b1", { "b1x" }));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    const QModelIndex bIndex = model.index(1, 0);
    const QModelIndex b1 = model.index(1, 0, bIndex);
    const QModelIndex b1x = model.index(0, 0, b1);
    QCOMPARE(b1x.data().toString(), QStringLiteral("b1x"));
    QCOMPARE(model.parent(b1x), b1);
    QCOMPARE(model.parent(b1), bIndex);
    QVERIFY(!model.parent(bIndex).isValid());
    // Index to item and back must give an equal index, which ties itemFromIndex() to
    // TreeItem::index().
    QCOMPARE(model.itemFromIndex(b1x)->index(), b1x);
    QCOMPARE(model.sibling(0, 0, b1).data().toString(), QStringLiteral("b0"));
    // b has two children, so row 2 is one past the end.
    QVERIFY(!model.sibling(2, 0, b1).isValid());
    QVERIFY(model.hasChildren(bIndex));
    QVERIFY(!model.hasChildren(model.index(0, 0)));
    // The invalid index and the root item stand for each other in both directions.
    QCOMPARE(model.itemFromIndex({}), model.root());
    QVERIFY(!model.root()->index().isValid());
    QVERIFY(!model.index(2, 0).isValid());
    QCOMPARE(model.flags(bIndex), Qt::ItemIsEnabled | Qt::ItemIsEditable);
    QCOMPARE(model.flags({}), Qt::NoItemFlags);
}

void tst_TreeModel::clear_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("removals");

    // An empty model has no valid row range to announce, since the last row would be -1, so
    // clear() must stay silent.
    QTest::newRow("empty model emits nothing") << QStringList {} << 0;
    QTest::newRow("three rows in one removal") << QStringList { "a", "b", "c" } << 1;
}

void tst_TreeModel::clear()
{
    QFETCH(QStringList, names);
    QFETCH(int, removals);

    TreeModel model;
    fill(model, names);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    model.clear();

    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(removed.count(), removals);
    if (removals) {
        QCOMPARE(removed.at(0).at(1).toInt(), 0);
        // All rows go in one signal: for three names it covers 0 to 2.
        QCOMPARE(removed.at(0).at(2).toInt(), names.size() - 1);
    }
}

void tst_TreeModel::setDataEmitsDataChanged()
{
    TreeModel model;
    fill(model, { "a" });
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex a = model.index(0, 0);

    QVERIFY(model.setData(a, QStringLiteral("renamed"), Qt::EditRole));
    QCOMPARE(a.data().toString(), QStringLiteral("renamed"));
    QCOMPARE(changed.count(), 1);
    // The signal carries the edited role, so a view can limit what it refreshes.
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int> { Qt::EditRole });

    QVERIFY2(!model.setData(a, QStringLiteral("x"), Qt::DisplayRole), "refused by the item");
    // Still 1: an edit that the item refuses must not be announced as a change.
    QCOMPARE(changed.count(), 1);
}

void tst_TreeModel::headerData_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("label") << 1 << int(Qt::Horizontal) << int(Qt::DisplayRole)
                           << QVariant(QStringLiteral("Size"));
    QTest::newRow("tool tip") << 0 << int(Qt::Horizontal) << int(Qt::ToolTipRole)
                              << QVariant(QStringLiteral("The name"));
    // Tool tips are found for both orientations, while labels are expected for the horizontal one
    // only, as the "vertical label" row shows.
    QTest::newRow("tool tip vertical")
        << 0 << int(Qt::Vertical) << int(Qt::ToolTipRole) << QVariant(QStringLiteral("The name"));
    QTest::newRow("negative section")
        << -1 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("section past the labels")
        << 2 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("vertical label") << 0 << int(Qt::Vertical) << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("other role") << 0 << int(Qt::Horizontal) << int(Qt::EditRole) << QVariant();
}

void tst_TreeModel::headerData()
{
    QFETCH(int, section);
    QFETCH(int, orientation);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    NamedModel model;
    // Two labels make sections 0 and 1 valid, so the rows with -1 and 2 lie just outside and
    // expect an empty QVariant.
    model.setHeaders({ "Name", "Size" }, { "The name" }, 2);
    QCOMPARE(model.headerData(section, Qt::Orientation(orientation), role), expected);
}

void tst_TreeModel::itemFromIndexOfAnotherModel()
{
    TreeModel model;
    TreeModel other;
    fill(other, { "x" });

    // The index is valid but belongs to an item of the other model. Accepting it would let one
    // model work on another's tree.
    expectSoftAssert("item->model_ == this");
    QCOMPARE(model.itemFromIndex(other.index(0, 0)), nullptr);
}

void tst_TreeModel::setModelKeepsFirstModel()
{
    TreeModel model;
    TreeModel other;
    fill(model, { "a" });
    TreeItem* a = model.root()->child(0);

    // Setting the same model again is allowed and logs nothing. Another model or null is refused,
    // and the first one stays in place.
    a->setModel(&model);
    QCOMPARE(a->model(), &model);

    expectSoftAssert("(nullptr == model_) || (model_ == model)");
    a->setModel(&other);
    QCOMPARE(a->model(), &model);

    expectSoftAssert("model");
    a->setModel(nullptr);
    QCOMPARE(a->model(), &model);
}

void tst_TreeModel::indexOfFreeItem()
{
    // The item may live on the stack because it is never inserted, so no parent will delete it.
    NamedItem item(QStringLiteral("free"));
    expectSoftAssert("model_");
    QVERIFY(!item.index().isValid());

    TreeModel model;
    expectSoftAssert("item");
    QVERIFY(!model.indexOf(nullptr).isValid());
    // Covers the call with -1. Asking an empty root for row 0 also returns null, but no message is
    // announced for it.
    expectSoftAssert("row >= 0");
    QCOMPARE(model.root()->child(-1), nullptr);
    QCOMPARE(model.root()->child(0), nullptr);
}

void tst_TreeModel::testerFollowsChanges()
{
    NamedModel model;
    model.setHeaders({ "Name", "Size" }, {}, 2);
    // Attached while the model is still empty, so the tester follows every insertion and removal
    // below.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    fill(model, { "a", "b", "c" });
    model.root()->child(0)->appendChild(named("a0", { "a00", "a01" }));
    // "first" pushes a0 to row 1, so child(1) in the next step is a0 and loses a00. Removing root
    // row 1 then drops "b", which leaves "a" and "c".
    model.root()->child(0)->prependChild(named("first"));
    model.root()->child(0)->child(1)->removeChild(0);
    model.root()->removeChild(1);
    model.root()->child(0)->removeAllChildren();
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    // "c" has moved up to row 1, and its second column shows the name with the suffix.
    QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("c/1"));
    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

QTEST_GUILESS_MAIN(tst_TreeModel)

#include "tst_treemodel.moc"

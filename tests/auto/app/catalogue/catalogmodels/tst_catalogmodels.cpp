/*
 * Checks the list models for add-ons, assets, demos and documentation, and the sort and filter
 * proxies on top of them. Small records are added to a model, changed by role or by id, and read
 * back through the ordinary item-model interface. Spies record which change signals came, and a
 * model tester watches most models for broken index or signal rules. Much of the test turns on how
 * ids are resolved: add-ons and demos accept an id twice and act on its first row, while assets
 * refuse the second.
 */
#include "app/addon/PkAddonModel.h"
#include "app/asset/PkAssetModel.h"
#include "app/demo/PkDemoModel.h"
#include "app/doc/DocModel.h"
#include "appenums.h"
#include "testsupport/models.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

using namespace App::Private;

namespace {

using TestSupport::RoleMap;

using Tester = QAbstractItemModelTester;
// In this mode a broken model rule is reported as a failure of the running test.
constexpr auto QtTestReport = QAbstractItemModelTester::FailureReportingMode::QtTest;

// Text fields get different contents, so a role that reads the wrong field is noticed. Without a
// title the id takes its place, and tests that compare Qt::DisplayRole then see the id. Whether
// the item is installed is not in the record; it is passed to addAddon().
Pk::Addon addon(const QByteArray& id, const QString& title = {})
{
    Pk::Addon record;
    record.id = id;
    record.title = title.isEmpty() ? QString::fromLatin1(id) : title;
    record.version = "2.18.1";
    record.description = QStringLiteral("description of ") + record.title;
    record.features = QStringLiteral("features");
    record.requirements = QStringLiteral("requirements");
    record.cardImage = QUrl(QStringLiteral("https://example.invalid/card.png"));
    record.uncompressedSize = 1000;
    return record;
}

// Follows addon() in its defaults, with size 2000 where add-ons have 1000.
// settersAnnounceTheirRole() needs both to differ from 5, the size it writes.
Pk::Asset asset(const QByteArray& id, const QString& title = {})
{
    Pk::Asset record;
    record.id = id;
    record.title = title.isEmpty() ? QString::fromLatin1(id) : title;
    record.version = "2.18.1";
    record.description = QStringLiteral("description of ") + record.title;
    record.cardImage = QUrl(QStringLiteral("https://example.invalid/card.png"));
    record.uncompressedSize = 2000;
    return record;
}

// Demos get no description here, and their model has no role for one either.
Pk::Demo demo(const QByteArray& id, const QString& title = {})
{
    Pk::Demo record;
    record.id = id;
    record.title = title.isEmpty() ? QString::fromLatin1(id) : title;
    record.version = "2.18.1";
    record.cardImage = QUrl(QStringLiteral("https://example.invalid/card.png"));
    record.uncompressedSize = 3000;
    return record;
}

// Every dataChanged as (first row, last row, roles).
struct Announcements
{
    // Counts only from its construction on, so tests create it after adding their rows.
    explicit Announcements(QAbstractItemModel* model)
        : spy(model, &QAbstractItemModel::dataChanged)
    {
    }

    // dataChanged carries the first index, the last index and the roles as arguments 0, 1 and 2.
    // The parameter i counts signals in order of arrival, not rows.
    QVector<int> rolesOf(int i) const { return spy.at(i).at(2).value<QVector<int>>(); }
    int rowOf(int i) const { return spy.at(i).at(0).toModelIndex().row(); }

    QSignalSpy spy;
};

} // namespace

// Where a test has a partner ending in _data, Qt Test runs it once for each row that partner adds,
// with fresh models each time, since the models are locals of the test functions.
class tst_CatalogModels : public QObject
{
    Q_OBJECT

private slots:
    void roleNames_data();
    void roleNames();
    void addonRoles();
    void assetRoles();
    void demoRoles();
    void docRoles();
    void writes_data();
    void writes();
    void settersAnnounceTheirRole_data();
    void settersAnnounceTheirRole();
    void unknownIdAnnouncesNothing();
    void addonRowsByFirstId();
    void demoRowsByFirstId();
    void assetRowsById();
    void assetRemoveNotInstalledKeepsRows();
    void largeSize_data();
    void largeSize();
    void sort_data();
    void sort();
    void sortFollowsSource();
    void assetFilter();
    void assetFilterRunsOnlyOnChange();
};

// The role numbers are spelled out instead of taken from the enums, so inserting or moving an enum
// value fails here. Numbering starts at 257, which is Qt::UserRole + 1.
void tst_CatalogModels::roleNames_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<RoleMap>("expected");

    const RoleMap addonNames {
        { 257, "addonId" },      { 258, "version" },     { 264, "addon" },
        { 265, "title" },        { 266, "description" }, { 267, "features" },
        { 268, "requirements" }, { 269, "cardImage" },   { 270, "uncompressedSize" },
        { 271, "isInstalled" },  { 272, "isBlocked" }
    };
    // Assets use the add-on numbers throughout; only the names of the id and record roles differ.
    // Later tests rely on this when they use 270 to 272 for both.
    RoleMap assetNames = addonNames;
    assetNames[257] = "assetId";
    assetNames[264] = "asset";

    QTest::newRow("add-ons") << "addon" << addonNames;
    QTest::newRow("assets") << "asset" << assetNames;
    // Demos lack description, features and requirements, so their numbers part from the add-on
    // ones after 265: 268 means installed here but requirements for an add-on. A role number is
    // therefore only meaningful together with its model.
    QTest::newRow("demos") << "demo"
                           << RoleMap { { 257, "demoId" },      { 258, "version" },
                                        { 264, "demo" },        { 265, "title" },
                                        { 266, "cardImage" },   { 267, "uncompressedSize" },
                                        { 268, "isInstalled" }, { 269, "isBlocked" } };
    QTest::newRow("documentation") << "doc" << RoleMap { { 257, "docId" }, { 258, "version" } };
}

void tst_CatalogModels::roleNames()
{
    QFETCH(QString, model);
    QFETCH(RoleMap, expected);

    std::unique_ptr<QAbstractItemModel> instance;
    // Any other key falls through to the documentation model, so a new kind of model needs its own
    // branch here.
    if (model == QLatin1String("addon"))
        instance = std::make_unique<PkAddonModel>();
    else if (model == QLatin1String("asset"))
        instance = std::make_unique<PkAssetModel>();
    else if (model == QLatin1String("demo"))
        instance = std::make_unique<PkDemoModel>();
    else
        instance = std::make_unique<DocModel>();

    const QHash<int, QByteArray> names = instance->roleNames();
    // The maps are compared as a whole, so a missing or renamed role fails too.
    QCOMPARE(TestSupport::roleMap(names), expected);
}

void tst_CatalogModels::addonRoles()
{
    PkAddonModel model;
    // Attached before the first row goes in, so the insertion itself is watched as well.
    Tester tester(&model, QtTestReport);
    model.addAddon(addon("a1", QStringLiteral("Alpha")), true);

    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 1);
    const QModelIndex row = model.index(0, 0);
    QCOMPARE(row.data(App::IdRole), QVariant(QByteArray("a1")));
    QCOMPARE(row.data(App::VersionRole), QVariant(QStringLiteral("2.18.1")));
    // The record is checked by its type and then by one field, because a variant holding this
    // gadget cannot be compared directly.
    QCOMPARE(row.data(PkAddonModel::AddonRole).userType(), QMetaType::type("Pk::Addon"));
    QCOMPARE(row.data(PkAddonModel::AddonRole).value<Pk::Addon>().id, QByteArray("a1"));
    QCOMPARE(row.data(Qt::DisplayRole), QVariant(QStringLiteral("Alpha")));
    QCOMPARE(row.data(PkAddonModel::TitleRole), QVariant(QStringLiteral("Alpha")));
    QCOMPARE(row.data(PkAddonModel::DescriptionRole),
             QVariant(QStringLiteral("description of Alpha")));
    QCOMPARE(row.data(PkAddonModel::FeaturesRole), QVariant(QStringLiteral("features")));
    QCOMPARE(row.data(PkAddonModel::RequirementsRole), QVariant(QStringLiteral("requirements")));
    QCOMPARE(row.data(PkAddonModel::CardImageRole).toUrl(),
             QUrl(QStringLiteral("https://example.invalid/card.png")));
    // toULongLong() would also convert from a narrower number, so the stored type is checked
    // separately to be 64 bits wide.
    QCOMPARE(row.data(PkAddonModel::UncompressedSizeRole).userType(), int(QMetaType::ULongLong));
    QCOMPARE(row.data(PkAddonModel::UncompressedSizeRole).toULongLong(), 1000ull);
    QCOMPARE(row.data(PkAddonModel::InstalledRole), QVariant(true));
    QCOMPARE(row.data(PkAddonModel::BlockedRole), QVariant(false));
    // EditionRole is a role of the application, but not one this model lists, so it must give an
    // invalid variant and not an empty text.
    QVERIFY2(!row.data(App::EditionRole).isValid(), "an unlisted role gave a value");
    QVERIFY2(!model.index(0, 1).isValid(), "a second column answered");
}

void tst_CatalogModels::assetRoles()
{
    PkAssetModel model;
    Tester tester(&model, QtTestReport);
    // Added as not installed, whereas the add-on and demo tests add theirs as installed, so both
    // values of the flag are seen passing through.
    model.addAsset(asset("s1", QStringLiteral("Stone")), false);

    const QModelIndex row = model.index(0, 0);
    QCOMPARE(row.data(App::IdRole), QVariant(QByteArray("s1")));
    QCOMPARE(row.data(App::VersionRole), QVariant(QStringLiteral("2.18.1")));
    QCOMPARE(row.data(PkAssetModel::AssetRole).userType(), QMetaType::type("Pk::Asset"));
    QCOMPARE(row.data(PkAssetModel::AssetRole).value<Pk::Asset>().title, QStringLiteral("Stone"));
    QCOMPARE(row.data(Qt::DisplayRole), QVariant(QStringLiteral("Stone")));
    QCOMPARE(row.data(PkAssetModel::UncompressedSizeRole).toULongLong(), 2000ull);
    QCOMPARE(row.data(PkAssetModel::InstalledRole), QVariant(false));
    QCOMPARE(row.data(PkAssetModel::BlockedRole), QVariant(false));
}

void tst_CatalogModels::demoRoles()
{
    PkDemoModel model;
    Tester tester(&model, QtTestReport);
    model.addDemo(demo("d1", QStringLiteral("Dune")), true);

    const QModelIndex row = model.index(0, 0);
    QCOMPARE(row.data(App::IdRole), QVariant(QByteArray("d1")));
    // The version is expected as a byte array here and for documentation, where the add-on and
    // asset tests expect a string.
    QCOMPARE(row.data(App::VersionRole), QVariant(QByteArray("2.18.1")));
    QCOMPARE(row.data(PkDemoModel::DemoRole).userType(), QMetaType::type("Pk::Demo"));
    QCOMPARE(row.data(PkDemoModel::DemoRole).value<Pk::Demo>().id, QByteArray("d1"));
    QCOMPARE(row.data(Qt::DisplayRole), QVariant(QStringLiteral("Dune")));
    QCOMPARE(row.data(PkDemoModel::TitleRole), QVariant(QStringLiteral("Dune")));
    QCOMPARE(row.data(PkDemoModel::CardImageRole).toUrl(),
             QUrl(QStringLiteral("https://example.invalid/card.png")));
    QCOMPARE(row.data(PkDemoModel::UncompressedSizeRole).toULongLong(), 3000ull);
    QCOMPARE(row.data(PkDemoModel::InstalledRole), QVariant(true));
    QCOMPARE(row.data(PkDemoModel::BlockedRole), QVariant(false));
}

void tst_CatalogModels::docRoles()
{
    DocModel model;
    Tester tester(&model, QtTestReport);
    Pk::Doc doc;
    doc.id = "docs_2.18";
    doc.version = "2.18";
    model.addDoc(doc);

    const QModelIndex row = model.index(0, 0);
    QCOMPARE(row.data(App::IdRole), QVariant(QByteArray("docs_2.18")));
    QCOMPARE(row.data(App::VersionRole), QVariant(QByteArray("2.18")));
    // Covers the display role, numbers between the shared roles and the model's own, and 264 and
    // 265, which are record and title in the other models. Documentation has no title, so even the
    // display role stays empty.
    for (int role : { int(Qt::DisplayRole), 259, 263, 264, 265 })
        QVERIFY2(!row.data(role).isValid(),
                 qPrintable(QStringLiteral("role %1 answered").arg(role)));
    // An id cannot be changed through setData(); the model has to answer false.
    QVERIFY(!model.setData(row, QByteArray("other"), App::IdRole));
}

void tst_CatalogModels::writes_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");

    // Add-ons and assets share their numbers, so one loop makes the rows for both.
    for (const QString& kind : { QStringLiteral("addon"), QStringLiteral("asset") }) {
        const QByteArray name = kind.toLatin1();
        QTest::addRow("%s size", name.constData()) << kind << 270 << QVariant(7ull) << true;
        QTest::addRow("%s installed", name.constData()) << kind << 271 << QVariant(true) << true;
        QTest::addRow("%s blocked", name.constData()) << kind << 272 << QVariant(true) << true;
        // These are the remaining listed roles plus 273, one past the last, which must be refused
        // like a read-only one.
        for (int role : { 257, 258, 264, 265, 266, 267, 268, 269, 273 })
            QTest::addRow("%s role %d refused", name.constData(), role)
                << kind << role << QVariant(QStringLiteral("x")) << false;
    }
    QTest::newRow("demo installed") << "demo" << 268 << QVariant(true) << true;
    QTest::newRow("demo blocked") << "demo" << 269 << QVariant(true) << true;
    // The size of a demo, 267, is refused although add-ons and assets accept theirs. 270 to 272
    // lie beyond the last demo role, so code that mixes up the two numberings is caught here.
    for (int role : { 257, 258, 264, 265, 266, 267, 270, 271, 272 })
        QTest::addRow("demo role %d refused", role)
            << "demo" << role << QVariant(QStringLiteral("x")) << false;
}

void tst_CatalogModels::writes()
{
    QFETCH(QString, model);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);

    // All three models are filled the same way and only the one named by the row is used, which
    // spares a separate setup for each kind.
    PkAddonModel addons;
    PkAssetModel assets;
    PkDemoModel demos;
    addons.addAddon(addon("x"), false);
    assets.addAsset(asset("x"), false);
    demos.addDemo(demo("x"), false);
    QAbstractItemModel* instance = &addons;
    if (model == QLatin1String("asset"))
        instance = &assets;
    else if (model == QLatin1String("demo"))
        instance = &demos;

    Announcements announced(instance);
    // Read before the write, as the refused case compares against it.
    const QVariant before = instance->index(0, 0).data(role);
    QCOMPARE(instance->setData(instance->index(0, 0), value, role), accepted);
    if (accepted) {
        // One signal naming exactly the written role: an empty role list would mean that
        // everything changed and make views reload more than needed.
        QCOMPARE(announced.spy.count(), 1);
        QCOMPARE(announced.rolesOf(0), QVector<int> { role });
        // Comparing as text serves numbers and flags alike: 7 becomes "7" and true becomes "true".
        QCOMPARE(instance->index(0, 0).data(role).toString(), value.toString());
    } else {
        // A refused write must also be silent, or views would refresh for nothing.
        QCOMPARE(announced.spy.count(), 0);
        // The record role holds a gadget, which variants cannot compare: compare type and text.
        const QVariant after = instance->index(0, 0).data(role);
        QCOMPARE(after.userType(), before.userType());
        QCOMPARE(after.toString(), before.toString());
    }
}

// Demos have no size setter, so there are eight rows and not nine.
void tst_CatalogModels::settersAnnounceTheirRole_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<int>("role");

    QTest::newRow("add-on blocked") << "addon blocked" << 272;
    QTest::newRow("add-on installed") << "addon installed" << 271;
    QTest::newRow("add-on size") << "addon size" << 270;
    QTest::newRow("asset blocked") << "asset blocked" << 272;
    QTest::newRow("asset installed") << "asset installed" << 271;
    QTest::newRow("asset size") << "asset size" << 270;
    QTest::newRow("demo blocked") << "demo blocked" << 269;
    QTest::newRow("demo installed") << "demo installed" << 268;
}

// Each setter announces its one role on the row of the id, also when the value stays the same.
void tst_CatalogModels::settersAnnounceTheirRole()
{
    QFETCH(QString, setter);
    QFETCH(int, role);

    PkAddonModel addons;
    PkAssetModel assets;
    PkDemoModel demos;
    Tester t1(&addons, QtTestReport), t2(&assets, QtTestReport), t3(&demos, QtTestReport);
    // Two rows are needed: the writes go to "b" in row 1, and "a" in row 0 shows whether a setter
    // hits the wrong row.
    for (const QByteArray id : { "a", "b" }) {
        addons.addAddon(addon(id), false);
        assets.addAsset(asset(id), false);
        demos.addDemo(demo(id), false);
    }

    // The first word of the setter's name picks the model to observe. The casts give the nested
    // conditional one common pointer type.
    QAbstractItemModel* model = setter.startsWith(QLatin1String("addon"))
        ? static_cast<QAbstractItemModel*>(&addons)
        : setter.startsWith(QLatin1String("asset")) ? static_cast<QAbstractItemModel*>(&assets)
                                                    : static_cast<QAbstractItemModel*>(&demos);
    // Turns the setter's name into a call on id "b". The size setters take a number, so true is
    // passed on as 5. The last branch takes any name not listed above it, so a new setter needs
    // its own branch before it.
    const auto apply = [&](bool value) {
        if (setter == QLatin1String("addon blocked"))
            addons.setBlocked("b", value);
        else if (setter == QLatin1String("addon installed"))
            addons.setInstalled("b", value);
        else if (setter == QLatin1String("addon size"))
            addons.setUncompressedSize("b", value ? 5 : 0);
        else if (setter == QLatin1String("asset blocked"))
            assets.setBlocked("b", value);
        else if (setter == QLatin1String("asset installed"))
            assets.setInstalled("b", value);
        else if (setter == QLatin1String("asset size"))
            assets.setUncompressedSize("b", value ? 5 : 0);
        else if (setter == QLatin1String("demo blocked"))
            demos.setBlocked("b", value);
        else
            demos.setInstalled("b", value);
    };

    Announcements announced(model);
    apply(true);
    // The second call changes nothing in the model, and the count of two below requires it to be
    // announced all the same.
    apply(true);
    QCOMPARE(announced.spy.count(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(announced.rowOf(i), 1);
        QCOMPARE(announced.rolesOf(i), QVector<int> { role });
    }
    const QVariant untouched = model->index(0, 0).data(role);
    // 270 occurs in this table only as the size of add-ons and assets, since the demo rows use 268
    // and 269. The untouched row still holds 1000 or 2000.
    if (role == 270) {
        QCOMPARE(model->index(1, 0).data(role).toULongLong(), 5ull);
        QVERIFY2(untouched.toULongLong() != 5ull, "the write reached another row");
    } else {
        QCOMPARE(model->index(1, 0).data(role), QVariant(true));
        QCOMPARE(untouched, QVariant(false));
    }
}

// Calls the setters and the removal of all three models with an id that none of them holds. They
// have to ignore it without any signal, so callers need not check first whether a row exists.
void tst_CatalogModels::unknownIdAnnouncesNothing()
{
    PkAddonModel addons;
    PkAssetModel assets;
    PkDemoModel demos;
    addons.addAddon(addon("a"), false);
    assets.addAsset(asset("a"), false);
    demos.addDemo(demo("a"), false);
    // Created after the rows are in, so anything counted comes from the calls below.
    Announcements a1(&addons), a2(&assets), a3(&demos);
    QSignalSpy removed1(&addons, &QAbstractItemModel::rowsRemoved);
    QSignalSpy removed2(&assets, &QAbstractItemModel::rowsRemoved);
    QSignalSpy removed3(&demos, &QAbstractItemModel::rowsRemoved);

    addons.setInstalled("z", true);
    addons.setBlocked("z", true);
    addons.setUncompressedSize("z", 1);
    addons.removeById("z");
    assets.setInstalled("z", true);
    assets.setBlocked("z", true);
    assets.setUncompressedSize("z", 1);
    assets.removeById("z");
    demos.setInstalled("z", true);
    demos.setBlocked("z", true);
    demos.removeById("z");

    // Counts cannot be negative, so a sum of zero means that each of them is zero.
    QCOMPARE(a1.spy.count() + a2.spy.count() + a3.spy.count(), 0);
    QCOMPARE(removed1.count() + removed2.count() + removed3.count(), 0);
    // A lookup that fell back to row 0 would have marked this row as installed.
    QCOMPARE(addons.index(0, 0).data(PkAddonModel::InstalledRole), QVariant(false));
}

// An add-on id may occur twice: adding "a" again appends a third row. Calls by id then reach only
// the first row that has it.
void tst_CatalogModels::addonRowsByFirstId()
{
    PkAddonModel model;
    Tester tester(&model, QtTestReport);
    model.addAddon(addon("a", QStringLiteral("first")), false);
    model.addAddon(addon("b"), false);
    model.addAddon(addon("a", QStringLiteral("second")), false);
    QCOMPARE(TestSupport::byteArrayColumn(model, App::IdRole), (QByteArrayList { "a", "b", "a" }));

    model.setInstalled("a", true);
    QCOMPARE(model.index(0, 0).data(PkAddonModel::InstalledRole), QVariant(true));
    QCOMPARE(model.index(2, 0).data(PkAddonModel::InstalledRole), QVariant(false));

    // Removes one row and not every match: a, b, a becomes b, a. The title "second" proves that
    // the later row is the one left, and from now on it is the first match for the id.
    model.removeById("a");
    QCOMPARE(TestSupport::byteArrayColumn(model, App::IdRole), (QByteArrayList { "b", "a" }));
    QCOMPARE(TestSupport::stringColumn(model, Qt::DisplayRole), (QStringList { "b", "second" }));
}

// Demos follow the same rule as add-ons: duplicates are kept, and both the setter and the removal
// act on the first.
void tst_CatalogModels::demoRowsByFirstId()
{
    PkDemoModel model;
    Tester tester(&model, QtTestReport);
    model.addDemo(demo("d", QStringLiteral("first")), false);
    model.addDemo(demo("d", QStringLiteral("second")), false);
    QCOMPARE(model.rowCount(), 2);

    model.setBlocked("d", true);
    QCOMPARE(model.index(0, 0).data(PkDemoModel::BlockedRole), QVariant(true));
    QCOMPARE(model.index(1, 0).data(PkDemoModel::BlockedRole), QVariant(false));

    model.removeById("d");
    QCOMPARE(TestSupport::stringColumn(model, Qt::DisplayRole), QStringList { "second" });
}

// Assets differ from add-ons and demos in that an id already present is refused. The second "s"
// changes neither the title nor the installed flag of the first, even though it was offered as
// installed.
void tst_CatalogModels::assetRowsById()
{
    PkAssetModel model;
    Tester tester(&model, QtTestReport);
    model.addAsset(asset("s", QStringLiteral("first")), false);
    model.addAsset(asset("t"), true);
    model.addAsset(asset("s", QStringLiteral("second")), true);
    QCOMPARE(TestSupport::stringColumn(model, Qt::DisplayRole), (QStringList { "first", "t" }));
    QCOMPARE(model.index(0, 0).data(PkAssetModel::InstalledRole), QVariant(false));

    model.removeById("s");
    QCOMPARE(TestSupport::byteArrayColumn(model, App::IdRole), QByteArrayList { "t" });
    // Removing "s" moved "t" from row 1 to row 0. If the model kept the old row for the id, this
    // write would miss, so any lookup it holds must follow a removal.
    model.setBlocked("t", true);
    QCOMPARE(model.index(0, 0).data(PkAssetModel::BlockedRole), QVariant(true));

    // Once removed, the id may come back.
    model.addAsset(asset("s", QStringLiteral("again")), false);
    QCOMPARE(TestSupport::stringColumn(model, Qt::DisplayRole), (QStringList { "t", "again" }));

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    // Two rows go in a single removal signal covering the whole range, not in one signal per row.
    QCOMPARE(removed.count(), 1);
    // The id is unknown after clear(), so this must do nothing. The line after it adds the same id
    // again, which works only if clear() has also forgotten the ids that guard against duplicates.
    model.setInstalled("t", true);
    model.addAsset(asset("t"), false);
    QCOMPARE(TestSupport::byteArrayColumn(model, App::IdRole), QByteArrayList { "t" });
}

// The presenter offers again only what it does not hold, so the rows stay reachable by id.
void tst_CatalogModels::assetRemoveNotInstalledKeepsRows()
{
    PkAssetModel model;
    Tester tester(&model, QtTestReport);
    model.addAsset(asset("s"), false);
    model.addAsset(asset("t"), true);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    // Both rows are expected to survive this call, including "s", which is not installed, and no
    // removal may be signalled. Callers cannot use it to shrink the list.
    model.removeNotInstalled();

    QCOMPARE(removed.count(), 0);
    QCOMPARE(TestSupport::byteArrayColumn(model, App::IdRole), (QByteArrayList { "s", "t" }));
    Announcements announced(&model);
    // The rows being there is not enough; the lookup by id must work too. The setter must still
    // find "s", the second add must be refused as a duplicate, and the removal must hit the right
    // row.
    model.setBlocked("s", true);
    QCOMPARE(announced.spy.count(), 1);
    model.addAsset(asset("s"), false);
    QCOMPARE(model.rowCount(), 2);
    model.removeById("s");
    QCOMPARE(TestSupport::byteArrayColumn(model, App::IdRole), QByteArrayList { "t" });
}

// Demos are left out because they have no setter for the size.
void tst_CatalogModels::largeSize_data()
{
    QTest::addColumn<bool>("assets");
    QTest::newRow("add-on") << false;
    QTest::newRow("asset") << true;
}

void tst_CatalogModels::largeSize()
{
    QFETCH(bool, assets);
    // Larger than 2^32, which is 4294967296. Cut to 32 bits anywhere on the way, the value would
    // come back as 705032704.
    constexpr qulonglong size = 5000000000ull;
    PkAddonModel addonModel;
    PkAssetModel assetModel;
    addonModel.addAddon(addon("a"), false);
    assetModel.addAsset(asset("a"), false);
    if (assets)
        assetModel.setUncompressedSize("a", size);
    else
        addonModel.setUncompressedSize("a", size);
    const QAbstractItemModel& model = assets ? static_cast<QAbstractItemModel&>(assetModel)
                                             : static_cast<QAbstractItemModel&>(addonModel);
    // Role 270 is the size in both models, so one check serves either choice.
    QCOMPARE(model.index(0, 0).data(270).toULongLong(), size);
}

void tst_CatalogModels::sort_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QVector<bool>>("installed");
    QTest::addColumn<QStringList>("expected");

    // Zeta would come last by title, so this order can only come from the installed flag.
    QTest::newRow("installed first")
        << QStringList { "Alpha", "Zeta" } << QVector<bool> { false, true }
        << QStringList { "Zeta", "Alpha" };
    // Titles are compared by character code, where Z (90) lies before a (97), and not by the rules
    // of a language.
    QTest::newRow("upper case before lower case")
        << QStringList { "apple", "Zebra" } << QVector<bool> { false, false }
        << QStringList { "Zebra", "apple" };
    // The flags go with the titles by position: d and b are installed and come first as b, d; c
    // and a follow as a, c.
    QTest::newRow("titles within each group")
        << QStringList { "d", "c", "b", "a" } << QVector<bool> { true, false, true, false }
        << QStringList { "b", "d", "a", "c" };
}

void tst_CatalogModels::sort()
{
    QFETCH(QStringList, titles);
    QFETCH(QVector<bool>, installed);
    QFETCH(QStringList, expected);

    PkAddonModel addons;
    PkDemoModel demos;
    for (int i = 0; i < titles.size(); ++i) {
        // The position serves as the id, so ids stay distinct whatever the titles are.
        const QByteArray id = QByteArray::number(i);
        addons.addAddon(addon(id, titles.at(i)), installed.at(i));
        demos.addDemo(demo(id, titles.at(i)), installed.at(i));
    }
    AddonSortModel addonSort;
    DemoSortModel demoSort;
    Tester t1(&addonSort, QtTestReport), t2(&demoSort, QtTestReport);
    // The rows exist before the source is set, and the test never calls sort(): the proxies have
    // to sort by themselves.
    addonSort.setSourceModel(&addons);
    demoSort.setSourceModel(&demos);

    QCOMPARE(TestSupport::stringColumn(addonSort, Qt::DisplayRole), expected);
    QCOMPARE(TestSupport::stringColumn(demoSort, Qt::DisplayRole), expected);
}

// Equal rows keep their model order, and the order follows the source.
void tst_CatalogModels::sortFollowsSource()
{
    PkAddonModel model;
    AddonSortModel proxy;
    Tester tester(&proxy, QtTestReport);
    // Here the source is set while still empty, the reverse of sort(), so each row has to be
    // placed as it arrives.
    proxy.setSourceModel(&model);
    model.addAddon(addon("1", QStringLiteral("Same")), false);
    model.addAddon(addon("2", QStringLiteral("Same")), false);
    model.addAddon(addon("3", QStringLiteral("Same")), false);
    QCOMPARE(TestSupport::byteArrayColumn(proxy, App::IdRole), (QByteArrayList { "1", "2", "3" }));

    // Nothing tells the proxy to sort again; the dataChanged signal of the installed role has to
    // be enough to move the row to the front.
    model.setInstalled("3", true);
    QCOMPARE(TestSupport::byteArrayColumn(proxy, App::IdRole), (QByteArrayList { "3", "1", "2" }));
    // Clearing the flag makes all three rows equal again, and "3" returns behind "1" and "2"
    // because it is last in the source.
    model.setInstalled("3", false);
    QCOMPARE(TestSupport::byteArrayColumn(proxy, App::IdRole), (QByteArrayList { "1", "2", "3" }));

    PkDemoModel demos;
    DemoSortModel demoProxy;
    Tester demoTester(&demoProxy, QtTestReport);
    demoProxy.setSourceModel(&demos);
    // Added in the wrong order on purpose, so the demo proxy must place "a" before the existing
    // "b".
    demos.addDemo(demo("b", QStringLiteral("b")), false);
    demos.addDemo(demo("a", QStringLiteral("a")), false);
    QCOMPARE(TestSupport::byteArrayColumn(demoProxy, App::IdRole), (QByteArrayList { "a", "b" }));
    demos.setInstalled("b", true);
    QCOMPARE(TestSupport::byteArrayColumn(demoProxy, App::IdRole), (QByteArrayList { "b", "a" }));
}

// The filter shows the assets whose installed flag equals its own, which is false at first. It
// does not sort: the expected "c", "b" is the order of the source, unlike in the sort proxies
// above.
void tst_CatalogModels::assetFilter()
{
    PkAssetModel model;
    AssetFilterModel proxy;
    Tester tester(&proxy, QtTestReport);
    QCOMPARE(proxy.installed(), false);
    QCOMPARE(proxy.property("installed"), QVariant(false));
    proxy.setSourceModel(&model);
    model.addAsset(asset("c"), false);
    model.addAsset(asset("a"), true);
    model.addAsset(asset("b"), false);
    QCOMPARE(TestSupport::byteArrayColumn(proxy, App::IdRole), (QByteArrayList { "c", "b" }));

    // A row has to leave the proxy as soon as its flag no longer matches, without the filter being
    // set again.
    model.setInstalled("c", true);
    QCOMPARE(TestSupport::byteArrayColumn(proxy, App::IdRole), QByteArrayList { "b" });

    // Setting the flag through the property system, as a QML binding would, must run the filter
    // again. The installed rows "c" and "a" then appear in source order.
    proxy.setProperty("installed", true);
    QCOMPARE(TestSupport::byteArrayColumn(proxy, App::IdRole), (QByteArrayList { "c", "a" }));
}

void tst_CatalogModels::assetFilterRunsOnlyOnChange()
{
    // A source that can change a value without telling: only a real filter run shows it.
    QStandardItemModel source;
    auto* item = new QStandardItem(QStringLiteral("a"));
    // A plain item can play the asset here, because the filter needs only the installed role from
    // its source.
    item->setData(false, PkAssetModel::InstalledRole);
    source.appendRow(item);
    AssetFilterModel proxy;
    Tester tester(&proxy, QtTestReport);
    proxy.setSourceModel(&source);
    QCOMPARE(proxy.rowCount(), 1);

    // With its signals blocked, the source changes the flag unheard. The proxy keeps showing a row
    // that no longer matches, and that leftover row reveals whether the filter has run.
    source.blockSignals(true);
    item->setData(true, PkAssetModel::InstalledRole);
    source.blockSignals(false);

    // Setting the value it already has must not run the filter, so the outdated row is still
    // counted.
    proxy.setInstalled(false);
    QCOMPARE(proxy.rowCount(), 1);
    // A real change runs the filter. The item is installed by now, so it matches and the count is
    // again 1.
    proxy.setInstalled(true);
    QCOMPARE(proxy.rowCount(), 1);
    // Changing back runs the filter once more, and only now does the row drop out. The same call
    // with false kept it above, so the difference lies in the change of value alone.
    proxy.setInstalled(false);
    QCOMPARE(proxy.rowCount(), 0);
}

QTEST_MAIN(tst_CatalogModels)
#include "tst_catalogmodels.moc"

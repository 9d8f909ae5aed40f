/*
 * Checks the models that list add-on and asset records, and the proxy filters that hide rows by id
 * and by SDK version. Records come from one helper that derives their text from the id, so
 * expected values can be written out as literals. The tests change a model and read back its rows
 * through roles, its record list and its change signals. The editable lists keep rows and records
 * that can differ after an erase, so both are compared. The filters are tested stacked, then with
 * counting subclasses that show when the filter runs.
 */
#include "app/project/private/PackageModels.h"
#include "testsupport/logcapture.h"
#include "testsupport/models.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace App::Private;

namespace {

// Fields follow from the id: "a" gives the name "a_name", the title "A" and the description "about
// a". Two calls with the same id and version give equal records, which the duplicate and erase
// cases rely on.
template<typename Record> Record record(const QString& id, const QString& version = "1.0")
{
    Record r;
    r.id = id;
    r.version = version;
    r.name = id + QStringLiteral("_name");
    r.title = id.toUpper();
    r.description = QStringLiteral("about ") + id;
    r.thumb_url = QUrl(QStringLiteral("https://cdn.example.com/") + id + QStringLiteral(".png"));
    return r;
}

QStringList ids(const QAbstractItemModel& model)
{
    return TestSupport::stringColumn(model, App::IdRole);
}

// The filters as they are, counting how often they are asked.
class CountingIdFilter : public PrAddonIdFilterModel
{
public:
    // Mutable because filterAcceptsRow is const and still has to count.
    mutable int calls = 0;

protected:
    // The answer is the base class's own, so counting does not change which rows are shown. The
    // proxy asks once for each source row it examines.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        ++calls;
        return PrAddonIdFilterModel::filterAcceptsRow(row, parent);
    }
};

class CountingDepsFilter : public PrAddonDepsFilterModel
{
public:
    mutable int calls = 0;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        ++calls;
        return PrAddonDepsFilterModel::filterAcceptsRow(row, parent);
    }
};

} // namespace

class tst_ProjectPackageModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installedRoles();
    void installedAddAndRemove();
    void addonList_data();
    void addonList();
    void assetListMirrorsAddons();
    void listRejectsOtherValues();
    void stackedFilters_data();
    void stackedFilters();
    void filtersRerunOnEqualWrites();
};

void tst_ProjectPackageModels::initTestCase()
{
    // Registered once ahead of all tests, so looking the types up by name works even when a single
    // test is run alone.
    qRegisterMetaType<Pr::Addon>("Pr::Addon");
    qRegisterMetaType<Pr::Asset>("Pr::Asset");
}

void tst_ProjectPackageModels::installedRoles()
{
    PrAddonModel addons;
    PrAssetModel assets;
    QAbstractItemModelTester tester(&addons,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The numbers are written out instead of taken from the enum, so reordering or inserting a
    // role fails here. Qt::UserRole is 256, which makes 257 the first role after it.
    const TestSupport::RoleMap expected { { 257, "id" },           { 258, "version" },
                                          { 259, "name" },         { 260, "title" },
                                          { 261, "description" },  { 262, "thumb" },
                                          { 263, "dependencies" }, { 264, "addon" } };
    QCOMPARE(TestSupport::roleMap(addons.roleNames()), expected);
    TestSupport::RoleMap assetRoles = expected;
    // Add-on and asset models share every role but the last, which carries the whole record under
    // the name of its kind.
    assetRoles[264] = "asset";
    QCOMPARE(TestSupport::roleMap(assets.roleNames()), assetRoles);
    QCOMPARE(TestSupport::roleMap(PrAddonListModel().roleNames()), expected);
    QCOMPARE(TestSupport::roleMap(PrAssetListModel().roleNames()), assetRoles);
    QCOMPARE(int(PrAddonModel::AddonRole), 264);
    QCOMPARE(int(PrAssetModel::AssetRole), 264);

    Pr::Addon addon = record<Pr::Addon>("a", "2.0");
    // The helper leaves this field unset; setting it makes the whole-record comparison below cover
    // it too.
    addon.extern_plugin = QStringLiteral("plugin");
    addons.add(addon, { "2.18", "2.19" });
    const QModelIndex row = addons.index(0, 0);
    QCOMPARE(row.data(257).toString(), QStringLiteral("a"));
    QCOMPARE(row.data(258).toString(), QStringLiteral("2.0"));
    QCOMPARE(row.data(259).toString(), QStringLiteral("a_name"));
    QCOMPARE(row.data(260).toString(), QStringLiteral("A"));
    QCOMPARE(row.data(261).toString(), QStringLiteral("about a"));
    QCOMPARE(row.data(262).toUrl(), QUrl("https://cdn.example.com/a.png"));
    QCOMPARE(row.data(263).toStringList(), QStringList({ "2.18", "2.19" }));
    QCOMPARE(row.data(264).value<Pr::Addon>(), addon);
    // 265 is one past the last role. It and the display role must give an invalid value, not an
    // empty string.
    QVERIFY(!row.data(265).isValid());
    QVERIFY(!row.data(Qt::DisplayRole).isValid());
}

void tst_ProjectPackageModels::installedAddAndRemove()
{
    PrAssetModel assets;
    QAbstractItemModelTester tester(&assets,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    assets.add(record<Pr::Asset>("a"), {});
    assets.add(record<Pr::Asset>("b"), {});
    // The installed model accepts a second record with an id it already holds, here in another
    // version.
    assets.add(record<Pr::Asset>("a", "2.0"), {});
    QCOMPARE(ids(assets), QStringList({ "a", "b", "a" }));
    TestSupport::LogCapture log;
    QSignalSpy removed(&assets, &QAbstractItemModel::rowsRemoved);
    // Removing an unknown id does nothing: no row signal and no log output.
    assets.remove(QStringLiteral("missing"));
    QCOMPARE(removed.count(), 0);
    QVERIFY(log.texts().isEmpty());
    // One call removes one row, the first with that id. From a, b, a the rows b, a remain, and the
    // version check shows that the later "a", 2.0, is the one kept.
    assets.remove(QStringLiteral("a"));
    QCOMPARE(ids(assets), QStringList({ "b", "a" }));
    QCOMPARE(assets.index(1, 0).data(258).toString(), QStringLiteral("2.0"));
    assets.clear();
    QCOMPARE(assets.rowCount(), 0);
}

void tst_ProjectPackageModels::addonList_data()
{
    // Each step: "+id@version" appends, "-id@version" erases, "=id@version,..." writes the list.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("listed");
    // Expected number of changed signals over all steps of the row.
    QTest::addColumn<int>("changes");

    // The second append equals a record already listed, so it adds no row and sends no signal.
    QTest::newRow("same add-on twice")
        << QStringList { "+a@1", "+a@1" } << QStringList { "a@1" } << QStringList { "a@1" } << 1;
    QTest::newRow("another version is another record")
        << QStringList { "+a@1", "+a@2" } << QStringList { "a@1", "a@2" }
        << QStringList { "a@1", "a@2" } << 2;
    // Rows are matched by id and records by equality. Erasing a@2 from a@1, a@2 takes the first
    // row, a@1, but the record a@2, so the row left is a@2 and the record left is a@1. Two appends
    // and one erase make three signals.
    QTest::newRow("erase: first row of the id, the equal record")
        << QStringList { "+a@1", "+a@2", "-a@2" } << QStringList { "a@2" } << QStringList { "a@1" }
        << 3;
    // No record equals a@9, so the list keeps a@1, yet the row with id "a" goes and the signal is
    // sent.
    QTest::newRow("erase: a record not in the list still removes the row")
        << QStringList { "+a@1", "-a@9" } << QStringList() << QStringList { "a@1" } << 2;
    QTest::newRow("erase of an unknown id")
        << QStringList { "+a@1", "-b@1" } << QStringList { "a@1" } << QStringList { "a@1" } << 1;
    // Unlike append, writing the list does not drop equal records. The write sends one signal
    // however many items it holds, which with the first append makes two.
    QTest::newRow("write keeps duplicates")
        << QStringList { "+x@1", "=a@1,b@1,a@1" } << QStringList { "a@1", "b@1", "a@1" }
        << QStringList { "a@1", "b@1", "a@1" } << 2;
    QTest::newRow("empty write") << QStringList { "+x@1", "=" } << QStringList() << QStringList()
                                 << 2;
}

void tst_ProjectPackageModels::addonList()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, listed);
    QFETCH(int, changes);

    // Splits "a@1" into id "a" and version "1". The text must contain an "@", since at(1) is out
    // of range without one.
    const auto parse = [](const QString& text) {
        const QStringList parts = text.split('@');
        return record<Pr::Addon>(parts.at(0), parts.at(1));
    };
    PrAddonListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&model, &PrAddonListModel::changed);
    for (const QString& step : steps) {
        const QString rest = step.mid(1);
        if (step.startsWith('+')) {
            model.append(QVariant::fromValue(parse(rest)));
        } else if (step.startsWith('-')) {
            model.erase(QVariant::fromValue(parse(rest)));
        } else {
            QVariantList values;
            // For the step "=" the rest is empty, and skipping empty parts gives an empty list.
            // Otherwise one empty item would reach parse, which needs both halves.
            for (const QString& item : rest.split(',', Qt::SkipEmptyParts))
                values << QVariant::fromValue(parse(item));
            model.setAddons(values);
        }
    }
    QStringList shownRows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        shownRows << index.data(257).toString() + '@' + index.data(258).toString();
        // Records in an editable list carry no SDK dependencies, so this role stays empty although
        // it exists.
        QVERIFY(index.data(263).toStringList().isEmpty());
    }
    QCOMPARE(shownRows, rows);
    QStringList shownList;
    QStringList listedIds;
    // The record list is read separately from the rows above because an erase can leave the two
    // different.
    for (const QVariant& value : model.addons()) {
        const Pr::Addon addon = value.value<Pr::Addon>();
        shownList << addon.id + '@' + addon.version;
        listedIds << addon.id;
    }
    QCOMPARE(shownList, listed);
    QCOMPARE(model.addonsIds(), listedIds);
    QCOMPARE(changed.count(), changes);
}

void tst_ProjectPackageModels::assetListMirrorsAddons()
{
    PrAssetListModel model;
    QSignalSpy changed(&model, &PrAssetListModel::changed);
    // Written through the property name, so the declared property is tested and not just its
    // setter. The string in the middle is no asset and is skipped: three values give the rows x
    // and y and one signal.
    model.setProperty("assets",
                      QVariantList { QVariant::fromValue(record<Pr::Asset>("x")),
                                     QVariant(QStringLiteral("not an asset")),
                                     QVariant::fromValue(record<Pr::Asset>("y")) });
    QCOMPARE(ids(model), QStringList({ "x", "y" }));
    QCOMPARE(model.property("assetsIds").toStringList(), QStringList({ "x", "y" }));
    QCOMPARE(changed.count(), 1);
    // An equal record is already listed, so nothing changes and the signal count stays at one.
    model.append(QVariant::fromValue(record<Pr::Asset>("x")));
    QCOMPARE(changed.count(), 1);
    model.erase(QVariant::fromValue(record<Pr::Asset>("x")));
    QCOMPARE(model.assetsIds(), QStringList({ "y" }));
    QCOMPARE(model.index(0, 0).data(264).value<Pr::Asset>(), record<Pr::Asset>("y"));
}

void tst_ProjectPackageModels::listRejectsOtherValues()
{
    PrAddonListModel addons;
    PrAssetListModel assets;
    QSignalSpy changed(&addons, &PrAddonListModel::changed);
    // Collects the conditions of failed soft asserts, so that the calls below can be checked for
    // the assert they raise.
    TestSupport::SoftAssertSpy asserts;
    addons.append(QVariant(QStringLiteral("a")));
    addons.erase(QVariant());
    assets.append(QVariant(3));
    // One condition for each call, in call order. The strings are the source text of the asserted
    // expressions, so renaming the parameter in the models changes them.
    QCOMPARE(asserts.conditions(),
             QStringList({ "var.canConvert<Pr::Addon>()", "var.canConvert<Pr::Addon>()",
                           "var.canConvert<Pr::Asset>()" }));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(addons.rowCount() + assets.rowCount(), 0);
}

void tst_ProjectPackageModels::stackedFilters_data()
{
    QTest::addColumn<QStringList>("exclusions");
    QTest::addColumn<QString>("sdkVersion");
    QTest::addColumn<QStringList>("expected");

    const QStringList all { "A", "old", "newer", "free", "pre" };
    QTest::newRow("nothing set") << QStringList() << QString() << all;
    // The exclusion "a" leaves "A" visible, while "old" matches exactly and is hidden.
    QTest::newRow("exclusions are case-sensitive")
        << QStringList { "a", "old" } << QString() << QStringList { "A", "newer", "free", "pre" };
    // An SDK version 2.19.1_pre satisfies a dependency on 2.19.1, as for "newer", and one on the
    // full text, as for "pre". "free" lists no dependencies and passes for any version. "A" needs
    // 2.19 and is hidden, so a shared beginning is not enough.
    QTest::newRow("version with underscore")
        << QStringList() << "2.19.1_pre" << QStringList { "newer", "free", "pre" };
    // "newer" lists 2.18 and 2.19.1 but not 2.19, so it is hidden.
    QTest::newRow("exact version") << QStringList() << "2.19" << QStringList { "A", "free" };
    // The suffix is dropped on the SDK's side only: with 2.19.1, "pre" is hidden because it asks
    // for 2.19.1_pre. "free" would pass the version but is excluded by id.
    QTest::newRow("both") << QStringList { "free" } << "2.19.1" << QStringList { "newer" };
}

void tst_ProjectPackageModels::stackedFilters()
{
    QFETCH(QStringList, exclusions);
    QFETCH(QString, sdkVersion);
    QFETCH(QStringList, expected);

    // As the dialog stacks them: installed list, then chosen ids hidden, then the SDK version.
    PrAddonModel installed;
    installed.add(record<Pr::Addon>("A"), { "2.19" });
    installed.add(record<Pr::Addon>("old"), { "2.18" });
    installed.add(record<Pr::Addon>("newer"), { "2.18", "2.19.1" });
    installed.add(record<Pr::Addon>("free"), {});
    installed.add(record<Pr::Addon>("pre"), { "2.19.1_pre" });
    PrAddonIdFilterModel byId;
    PrAddonDepsFilterModel byVersion;
    QAbstractItemModelTester tester(&byVersion,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    byId.setSourceModel(&installed);
    // The version filter reads from the id filter, not from the installed model, so a row has to
    // pass both to be shown.
    byVersion.setSourceModel(&byId);
    byId.setExclusions(exclusions);
    byVersion.setSdkVersion(sdkVersion);
    QCOMPARE(ids(byVersion), expected);

    // The asset forms behave alike.
    PrAssetModel assets;
    assets.add(record<Pr::Asset>("old"), { "2.18" });
    PrAssetIdFilterModel assetIds;
    PrAssetDepsFilterModel assetVersions;
    assetIds.setSourceModel(&assets);
    assetVersions.setSourceModel(&assetIds);
    assetIds.setExclusions(exclusions);
    assetVersions.setSdkVersion(sdkVersion);
    // The single asset mirrors the add-on "old", so one row is expected where "old" is expected
    // and none elsewhere. That is one row when nothing is set and zero in the other cases, by id
    // or by version.
    QCOMPARE(ids(assetVersions).size(), int(expected.contains("old")));
}

void tst_ProjectPackageModels::filtersRerunOnEqualWrites()
{
    PrAddonModel installed;
    installed.add(record<Pr::Addon>("a"), { "2.19" });
    PrAddonIdFilterModel byId;
    PrAddonDepsFilterModel byVersion;
    byId.setSourceModel(&installed);
    byVersion.setSourceModel(&installed);
    byVersion.setSdkVersion(QStringLiteral("2.19"));
    byId.setExclusions({ "x" });
    // A negative index means that the property has no notify signal, so a write to it is not
    // announced.
    QVERIFY(byId.metaObject()
                ->property(byId.metaObject()->indexOfProperty("exclusions"))
                .notifySignalIndex()
            < 0);
    QVERIFY(byVersion.metaObject()
                ->property(byVersion.metaObject()->indexOfProperty("sdkVersion"))
                .notifySignalIndex()
            < 0);

    // Every write runs the filter over the rows again, an equal value too.
    CountingIdFilter countedId;
    CountingDepsFilter countedVersion;
    countedId.setSourceModel(&installed);
    countedVersion.setSourceModel(&installed);
    countedId.setExclusions({ "x" });
    countedVersion.setSdkVersion(QStringLiteral("2.19"));
    // The proxy builds its row mapping when first read, and a filter change re-examines only what
    // is already mapped. These reads force the mapping, so the later writes have a row to test
    // again.
    QCOMPARE(countedId.rowCount(), 1);
    QCOMPARE(countedVersion.rowCount(), 1);
    // Cleared after the mapping is built, so only the calls caused by the second, equal writes are
    // counted.
    countedId.calls = 0;
    countedVersion.calls = 0;
    countedId.setExclusions({ "x" });
    countedVersion.setSdkVersion(QStringLiteral("2.19"));
    // One source row gives exactly one call. Nothing reads the proxies between the write and this
    // check, so the call comes from the write itself.
    QCOMPARE(countedId.calls, 1);
    QCOMPARE(countedVersion.calls, 1);
}

QTEST_MAIN(tst_ProjectPackageModels)

#include "tst_projectpackagemodels.moc"

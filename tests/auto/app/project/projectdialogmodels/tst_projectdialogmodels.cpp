/*
 * Exercises the item models that offer SDKs, templates, APIs and precisions for a project, mostly
 * as proxy filters over a small source model. A typical test connects a filter to its source,
 * writes the criteria through setters and compares the ids or keys of the remaining rows in order.
 * Signal spies pin down which writes reset a filter and which are ignored. Where a filter depends
 * on folders, the helpers write fixture SDKs and demos below one temporary directory. The data
 * tables are the fullest statement of the version, edition and platform limits, so a changed limit
 * shows up there first.
 */
#include "app/project/private/ChoiceModels.h"
#include "app/project/private/Models.h"
#include "app/project/private/OptionFilterModels.h"
#include "fixturesdk.h"
#include "testsupport/files.h"
#include "testsupport/logcapture.h"
#include "testsupport/models.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

using namespace App::Private;
using Pr::AppApi;
using Pr::AppTemplate;
using Pr::Edition;
using Pr::Precision;
using Pr::SdkType;

// These vectors are used as column types of the data tables, and QTest::addColumn and QFETCH
// accept only types known to the meta-type system. The macro specialises a global template, so it
// has to stay outside the namespaces.
Q_DECLARE_METATYPE(QVector<Pr::AppApi>)
Q_DECLARE_METATYPE(QVector<Pr::Precision>)

namespace {

// Builds a record in memory, with no folder behind it. That is enough for filters that compare
// fields; tests that depend on SDK folders use fixtureSdk() instead. The defaults describe a
// Brenna binary SDK with internal version 57.
Pr::Sdk sdk(const QString& id, const QString& version, Edition edition = Edition::Brenna,
            quint16 internalVersion = 57, SdkType type = SdkType::Bin)
{
    Pr::Sdk record;
    record.id = id;
    record.name = QStringLiteral("SDK ") + id;
    record.version = version;
    record.edition = edition;
    record.type = type;
    record.internalVersion = internalVersion;
    return record;
}

QStringList ids(const QAbstractItemModel& model)
{
    return TestSupport::stringColumn(model, App::IdRole);
}

// Reads the key of each row in shown order, so a comparison covers both the selection and the
// sequence. A row whose value cannot be converted yields a default-constructed T instead of being
// skipped, which keeps the length equal to the row count.
template<typename T> QVector<T> keys(const QAbstractItemModel& model)
{
    QVector<T> shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.index(row, 0).data(App::IdRole).value<T>();
    return shown;
}

// Listed in the row order of AppApiModel, because apisBeforeAnyWrite() compares it with the
// unfiltered rows. The expected lists in apis_data() follow the same order, since filtering drops
// rows without moving them.
const QVector<AppApi> allApis { AppApi::CvScript,   AppApi::Cpp_Vs2015,        AppApi::Cpp_Vs2013,
                                AppApi::Cpp_Sdl_Vs, AppApi::Cpp_GnuMake,       AppApi::Cpp_QMake,
                                AppApi::Cpp_CMake,  AppApi::Cpp_CMake_QtBased, AppApi::Cs_Dnc,
                                AppApi::Cs_Vs };

// Rows of the installed SDKs as the project presenter fills them.
QVector<Pr::Sdk> compatibleRows()
{
    // Each id tells edition and distance from a project at 2.18.0 with internal version 49.
    // Internal version and version text vary independently: b-same-older shares 49 but has the
    // lower text 2.17.9, and the unreadable rows have texts that are no version at all.
    return {
        sdk("b-old", "2.17.0", Edition::Brenna, 48),
        sdk("b-same", "2.18.0", Edition::Brenna, 49),
        sdk("b-same-newer", "2.18.0.1", Edition::Brenna, 49),
        sdk("b-same-older", "2.17.9", Edition::Brenna, 49),
        sdk("b-same-unreadable", "next", Edition::Brenna, 49),
        sdk("b-newer", "2.19.0", Edition::Brenna, 50),
        sdk("b-newer-unreadable", "trunk", Edition::Brenna, 51),
        sdk("c-same", "2.18.0", Edition::Caldrin, 49),
        sdk("c-newer-eval", "2.19.0", Edition::Caldrin, 50, SdkType::Evaluation),
        sdk("v-newer", "2.19.0", Edition::Velmor, 50),
        sdk("v-newer-eval", "2.19.0", Edition::Velmor, 50, SdkType::Evaluation),
        sdk("o-newer-src", "2.19.0", Edition::Ostra, 50, SdkType::Src),
    };
}

} // namespace

// Qt Test runs the private slots in order of declaration and pairs a slot with the one of the same
// name ending in _data. The helpers stay outside the slots section so that they are not run as
// tests.
class tst_ProjectDialogModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void sdkModelRowsAndSignals();
    void sdkOrder_data();
    void sdkOrder();
    void recordProperties_data();
    void recordProperties();

    void compatible_data();
    void compatible();
    void compatibleCountAndWrites();

    void demoSdk_data();
    void demoSdk();
    void demoSdkResetsOnlyOnChange();
    void demoSdkSoftAsserts();

    void templates_data();
    void templates();
    void singleTemplate();

    void apis_data();
    void apis();
    void apisBeforeAnyWrite();
    void projConfigApi();

    void precisions_data();
    void precisions();
    void singlePrecision();

    void choiceModels();

private:
    // A fixture SDK below the temporary folder, with the given template and IDE folders.
    Pr::Sdk fixtureSdk(const QString& version, quint16 internalVersion,
                       const QVector<AppTemplate>& templates, const QVector<AppApi>& ideFolders,
                       bool qtSources, Edition edition = Edition::Brenna);
    QString demoFolder(const QStringList& files);

    QTemporaryDir dir_;
    // Shared by SDK and demo folders and never reset, so each helper call gets a fresh directory
    // and no row sees files left by an earlier one.
    int folders_ = 0;
};

void tst_ProjectDialogModels::initTestCase()
{
    QVERIFY(dir_.isValid());
    // Registers the names at run time, so that the types can also be looked up by their text name.
    qRegisterMetaType<Pr::Sdk>("Pr::Sdk");
    qRegisterMetaType<Pr::Demo>("Pr::Demo");
}

// Writes an SDK to disk and returns the record describing it, for filters whose result depends on
// template folders, IDE folders or Qt sources.
Pr::Sdk tst_ProjectDialogModels::fixtureSdk(const QString& version, quint16 internalVersion,
                                            const QVector<AppTemplate>& templates,
                                            const QVector<AppApi>& ideFolders, bool qtSources,
                                            Edition edition)
{
    FixtureSdk::Options options;
    options.version = version;
    options.internalVersion = internalVersion;
    options.edition = edition;
    options.templates = templates;
    options.ideFolders = ideFolders;
    options.qtMainSources = qtSources;
    // The layout is the Linux one even for rows that test a Windows filter. The platform under
    // test is chosen by the constructor argument of AppApiFilterModel instead.
    options.os = Utils::Linux;
    const QString folder = dir_.filePath(QStringLiteral("sdk%1").arg(++folders_));
    const std::optional<Pr::Sdk> built = FixtureSdk::build(folder, options);
    // QVERIFY works by returning from a void function, so it cannot be used in a helper that
    // returns a value. qFatal ends the whole run, as later results would mean nothing without the
    // fixture.
    if (!built)
        qFatal("fixture SDK not written");
    return *built;
}

// Creates a demo folder holding the named files, each with one byte of content, so only names and
// places can matter to a filter. A name may include subfolders, as in a/b/c/Game.CSPROJ. An empty
// list still gives an existing, empty folder.
QString tst_ProjectDialogModels::demoFolder(const QStringList& files)
{
    const QString folder = dir_.filePath(QStringLiteral("demo%1").arg(++folders_));
    QDir().mkpath(folder);
    for (const QString& file : files) {
        if (!TestSupport::writeFile(folder + QLatin1Char('/') + file, "x"))
            qFatal("demo file not written");
    }
    return folder;
}

void tst_ProjectDialogModels::sdkModelRowsAndSignals()
{
    SdkModel model;
    // The tester is attached while the model is still empty, so it watches each later insertion
    // and removal. In QtTest mode a broken model contract counts as a failure of the running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy size(&model, &SdkModel::sizeChanged);

    model.setSdks({ sdk("a", "2.18.1"), sdk("b", "2.19"), sdk("c", "2.20") });
    // Three rows give four signals, so listeners must not take one signal for one added row.
    QCOMPARE(size.count(), 4);
    // setSdks() adds to the rows already there: after a, b and c this call leaves four rows, not
    // one.
    model.setSdks({ sdk("d", "2.21") });
    QCOMPARE(model.size(), 4);
    QCOMPARE(ids(model), QStringList({ "a", "b", "c", "d" }));

    // An ordinary index is not updated when rows move. It stays usable here because addSdk()
    // appends and row 0 keeps its place.
    const QModelIndex first = model.index(0, 0);
    Pr::Sdk alpha = sdk("alpha", "2.18.1", Edition::Velmor, 53, SdkType::BinPro);
    alpha.name = QStringLiteral("Alpha");
    model.addSdk(alpha);
    const QModelIndex last = model.index(4, 0);
    // The name role joins name and version, while the version role keeps the bare text.
    QCOMPARE(last.data(SdkModel::NameRole).toString(), QStringLiteral("Alpha (2.18.1)"));
    QCOMPARE(last.data(App::IdRole).userType(), int(QMetaType::QString));
    QCOMPARE(last.data(App::VersionRole).toString(), QStringLiteral("2.18.1"));
    QCOMPARE(last.data(App::EditionRole).value<Edition>(), Edition::Velmor);
    QCOMPARE(last.data(App::SdkTypeRole).value<SdkType>(), SdkType::BinPro);
    QCOMPARE(last.data(SdkModel::InternalVersionRole).toUInt(), 53u);
    // The model answers only for its own roles. Display text and precision give an invalid
    // variant, so a view has to ask for NameRole.
    QVERIFY(!first.data(Qt::DisplayRole).isValid());
    QVERIFY(!first.data(App::PrecisionRole).isValid());
    // Pins both numbers and names. Views that bind by name and code that asks by number would each
    // break if an entry moved; the gaps in the numbering are roles this model does not offer.
    QCOMPARE(TestSupport::roleMap(model.roleNames()),
             TestSupport::RoleMap({ { 257, "id" },
                                    { 258, "version" },
                                    { 260, "edition" },
                                    { 261, "type" },
                                    { 264, "name" },
                                    { 265, "internalVersion" } }));

    size.clear();
    model.removeSdk(QStringLiteral("missing"));
    QCOMPARE(size.count(), 0);
    // Ids need not be unique. With a second b appended the rows are a, b, c, d, alpha, b, and
    // removal takes the first match only, leaving the new b at the end. The addition and the
    // removal signal once each.
    model.addSdk(sdk("b", "9.9"));
    model.removeSdk(QStringLiteral("b"));
    QCOMPARE(size.count(), 2);
    QCOMPARE(ids(model), QStringList({ "a", "c", "d", "alpha", "b" }));
    QVERIFY(!model.empty());
}

void tst_ProjectDialogModels::sdkOrder_data()
{
    QTest::addColumn<QVector<Pr::Sdk>>("rows");
    QTest::addColumn<QStringList>("expected");

    // The versions run against the edition order on purpose: Brenna 9.0 comes before Ostra 0.1, so
    // version can only matter between rows of one edition.
    QTest::newRow("edition before version")
        << QVector<Pr::Sdk> { sdk("v1", "1.0", Edition::Velmor), sdk("b9", "9.0"),
                              sdk("o1", "0.1", Edition::Ostra), sdk("c5", "5.0", Edition::Caldrin) }
        << QStringList { "b9", "c5", "v1", "o1" };
    // Parts compare as numbers, so 2.9.0 precedes 2.10.0, which plain text order would reverse. A
    // suffix ranks below the bare version: 2.18_1 comes before 2.18.
    QTest::newRow("numbers, then suffixes as the version order has them")
        << QVector<Pr::Sdk> { sdk("210", "2.10.0"), sdk("29", "2.9.0"), sdk("218_1", "2.18_1"),
                              sdk("218", "2.18") }
        << QStringList { "29", "210", "218_1", "218" };
    // Texts that are no version, the empty one included, tie with each other and sort below any
    // readable version. Their mutual order x, y, z is that of the source.
    QTest::newRow("unreadable versions first, in source order")
        << QVector<Pr::Sdk> { sdk("new", "2.20"), sdk("x", "next"), sdk("old", "2.1"),
                              sdk("y", "trunk"), sdk("z", "") }
        << QStringList { "x", "y", "z", "old", "new" };
    QTest::newRow("equal versions keep source order")
        << QVector<Pr::Sdk> { sdk("first", "2.18"), sdk("second", "2.18"), sdk("older", "2.17") }
        << QStringList { "older", "first", "second" };
}

void tst_ProjectDialogModels::sdkOrder()
{
    QFETCH(QVector<Pr::Sdk>, rows);
    QFETCH(QStringList, expected);
    SdkModel model;
    SdkSortModel sorted;
    QAbstractItemModelTester tester(&sorted,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The source is connected while empty and no sort call follows, so the rows must be placed
    // correctly as they arrive.
    sorted.setSourceModel(&model);
    model.setSdks(rows);
    QCOMPARE(ids(sorted), expected);
}

void tst_ProjectDialogModels::recordProperties_data()
{
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("version");

    QTest::newRow("record") << QVariant::fromValue(sdk("a", "2.18.1")) << true << "2.18.1";
    QTest::newRow("null") << QVariant() << false << "";
    // Anything but a null variant counts as a record. A value of the wrong type is kept as a
    // default one, and even the map with a version key is not read field by field, so its 2.1 is
    // lost.
    QTest::newRow("not a record") << QVariant(QStringLiteral("2.18")) << true << "";
    QTest::newRow("map") << QVariant(QVariantMap { { "version", "2.1" } }) << true << "";
}

void tst_ProjectDialogModels::recordProperties()
{
    QFETCH(QVariant, written);
    QFETCH(bool, stored);
    QFETCH(QString, version);

    CompatibleSdkFilterModel compatible;
    AppTemplateSdkFilterModel templates;
    AppApiFilterModel apis;
    PrecisionFilterModel precisions;
    // The four filters are reached through the property system, as a view would do it, so one loop
    // can check that they treat the sdk property alike.
    QObject* const models[] = { &compatible, &templates, &apis, &precisions };
    for (QObject* model : models) {
        QVERIFY(!model->property("sdk").isValid());
        // A stored record is replaced or cleared by every write.
        model->setProperty("sdk", QVariant::fromValue(sdk("old", "1.0")));
        model->setProperty("sdk", written);
        const QVariant read = model->property("sdk");
        QCOMPARE(read.isValid(), stored);
        if (stored) {
            // A variant of another type would also convert to a default record here, so the
            // validity check above is what tells a stored value from a cleared one.
            const Pr::Sdk record = read.value<Pr::Sdk>();
            QCOMPARE(record.version, version);
            if (version.isEmpty()) {
                QCOMPARE(record.internalVersion, quint16(0));
                QCOMPARE(record.edition, Edition::Brenna);
                QCOMPARE(record.type, SdkType::Bin);
            }
        }
    }

    Pr::Demo demo;
    demo.name = QStringLiteral("viewer");
    apis.setDemo(QVariant::fromValue(demo));
    QCOMPARE(apis.demo().value<Pr::Demo>().name, QStringLiteral("viewer"));
    // The demo property follows the same rule as sdk: 42 leaves a valid demo without a name, and a
    // null variant clears it.
    apis.setDemo(QVariant(42));
    QVERIFY(apis.demo().isValid());
    QCOMPARE(apis.demo().value<Pr::Demo>().name, QString());
    apis.setDemo(QVariant());
    QVERIFY(!apis.demo().isValid());
}

void tst_ProjectDialogModels::compatible_data()
{
    QTest::addColumn<Pr::Sdk>("project");
    QTest::addColumn<bool>("upgradable");
    QTest::addColumn<QStringList>("expected");

    const Pr::Sdk brenna = sdk("p", "2.18.0", Edition::Brenna, 49);
    QTest::newRow("same internal version, not lower")
        << brenna << false << QStringList { "b-same", "b-same-newer" };
    // A higher internal version is enough by itself and the text is no longer looked at, so trunk
    // with 51 passes although next with 49 does not.
    QTest::newRow("upgradable adds higher internal versions, readable or not")
        << brenna << true
        << QStringList { "b-same", "b-same-newer", "b-newer", "b-newer-unreadable" };
    // The type of the project widens the choice of editions: the same Brenna project as Bin takes
    // no Caldrin row, as BinPro it takes both, the evaluation one included.
    QTest::newRow("brenna bin pro takes caldrin")
        << sdk("p", "2.18.0", Edition::Brenna, 49, SdkType::BinPro) << true
        << QStringList { "b-same", "b-same-newer", "b-newer", "b-newer-unreadable",
                         "c-same", "c-newer-eval" };
    // The type check depends on the edition of the row. The Caldrin evaluation SDK is accepted,
    // but the Velmor evaluation SDK with the same version is not, although the plain Velmor row
    // passes.
    QTest::newRow("caldrin: editions of no lower rank and types of no lower rank")
        << sdk("p", "2.18.0", Edition::Caldrin, 49) << true
        << QStringList { "b-same", "b-same-newer", "b-newer", "b-newer-unreadable",
                         "c-same", "c-newer-eval", "v-newer", "o-newer-src" };
    // The Brenna and Caldrin rows with 2.19.0 and internal version 50 match in both numbers, so
    // the edition alone keeps them out.
    QTest::newRow("velmor: never brenna or caldrin")
        << sdk("p", "2.19.0", Edition::Velmor, 50) << false
        << QStringList { "v-newer", "v-newer-eval", "o-newer-src" };
    // Nothing can be shown to be at least "dev", so rows with 49 go. Rows above 49 need no
    // comparison of texts and stay.
    QTest::newRow("unreadable project version rejects equal internal versions")
        << sdk("p", "dev", Edition::Brenna, 49) << true
        << QStringList { "b-newer", "b-newer-unreadable" };
}

void tst_ProjectDialogModels::compatible()
{
    QFETCH(Pr::Sdk, project);
    QFETCH(bool, upgradable);
    QFETCH(QStringList, expected);
    SdkModel model;
    model.setSdks(compatibleRows());
    CompatibleSdkFilterModel filter;
    QAbstractItemModelTester tester(&filter,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    filter.setSourceModel(&model);
    filter.setUpgradable(upgradable);
    filter.setSdk(QVariant::fromValue(project));
    QCOMPARE(ids(filter), expected);
    // The count property is maintained beside the rows, so it is checked against them for each
    // case.
    QCOMPARE(filter.count(), expected.size());
}

void tst_ProjectDialogModels::compatibleCountAndWrites()
{
    SdkModel model;
    model.setSdks(compatibleRows());
    CompatibleSdkFilterModel filter;
    filter.setSourceModel(&model);
    // Without a project SDK nothing is compatible, and upgrades are allowed from the start.
    QCOMPARE(filter.count(), 0);
    QVERIFY(filter.upgradable());

    QSignalSpy count(&filter, &CompatibleSdkFilterModel::countChanged);
    filter.setSdk(QVariant::fromValue(sdk("p", "2.18.0", Edition::Brenna, 49)));
    // The four are b-same, b-same-newer, b-newer and b-newer-unreadable.
    QCOMPARE(filter.count(), 4);
    QVERIFY(count.count() > 0);

    // Rows that come and go in the source reach the count.
    count.clear();
    model.addSdk(sdk("late", "2.20.0", Edition::Brenna, 52));
    QCOMPARE(filter.count(), 5);
    // A single source row must produce exactly one notification, in either direction. The added
    // row has internal version 52 and so passes as an upgrade.
    QCOMPARE(count.count(), 1);
    count.clear();
    model.removeSdk(QStringLiteral("late"));
    QCOMPARE(filter.count(), 4);
    QCOMPARE(count.count(), 1);

    count.clear();
    // Writing the current value is ignored. Switching to false drops the two rows above 49 and
    // leaves two.
    filter.setUpgradable(true);
    QCOMPARE(count.count(), 0);
    filter.setUpgradable(false);
    QCOMPARE(filter.count(), 2);
    QVERIFY(count.count() > 0);

    filter.setSdk(QVariant());
    QCOMPARE(filter.count(), 0);
}

void tst_ProjectDialogModels::demoSdk_data()
{
    QTest::addColumn<QStringList>("versions");
    QTest::addColumn<Precision>("precision");
    QTest::addColumn<QStringList>("products");
    QTest::addColumn<QStringList>("expected");

    const QStringList all { "brenna-a",  "brenna-b",   "brenna-c",
                            "brenna-53", "caldrin-57", "velmor-x" };
    // An empty version list switches the filter off entirely: all rows pass although no product is
    // named and the precision is Double.
    QTest::newRow("no versions: every row")
        << QStringList() << Precision::Double << QStringList() << all;
    // A match is the whole text or the text followed by an underscore. 2.18.1_2 passes for 2.18.1,
    // but 2.18.10 does not, which a plain prefix test would let through.
    QTest::newRow("version or version and underscore")
        << QStringList { "2.18.1" } << Precision::Both << QStringList { "brenna", "velmor" }
        << QStringList { "brenna-a", "brenna-b", "velmor-x" };
    // Unlike an empty version list, an empty product list matches nothing once a version is set.
    QTest::newRow("no products: no row")
        << QStringList { "2.18.1" } << Precision::Both << QStringList() << QStringList();
    QTest::newRow("product prefix is case-sensitive")
        << QStringList { "2.18.1", "2.20" } << Precision::Float
        << QStringList { "Brenna", "caldrin" } << QStringList { "caldrin-57" };
    // Brenna 52 is too low for double and 53 is enough. Caldrin 57 is still too low, while Velmor
    // passes even with 40, so the limit belongs to the edition.
    QTest::newRow("double needs the edition's precision")
        << QStringList { "2.18.1", "2.20" } << Precision::Double
        << QStringList { "brenna", "caldrin", "velmor" } << QStringList { "brenna-53", "velmor-x" };
}

void tst_ProjectDialogModels::demoSdk()
{
    QFETCH(QStringList, versions);
    QFETCH(Precision, precision);
    QFETCH(QStringList, products);
    QFETCH(QStringList, expected);
    SdkModel model;
    model.setSdks({ sdk("brenna-a", "2.18.1", Edition::Brenna, 52),
                    sdk("brenna-b", "2.18.1_2", Edition::Brenna, 52),
                    sdk("brenna-c", "2.18.10", Edition::Brenna, 52),
                    sdk("brenna-53", "2.20", Edition::Brenna, 53),
                    sdk("caldrin-57", "2.20", Edition::Caldrin, 57),
                    sdk("velmor-x", "2.18.1", Edition::Velmor, 40) });
    DemoSdkFilterModel filter;
    QAbstractItemModelTester tester(&filter,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    filter.setSourceModel(&model);
    QCOMPARE(filter.precision(), Precision::Both);
    // The versions are written last. Until then the list is empty and rows pass unchecked, so the
    // final call is the one that brings products and precision into effect.
    filter.setProductIds(products);
    filter.setPrecision(precision);
    filter.setSdkVersions(versions);
    QCOMPARE(ids(filter), expected);
}

void tst_ProjectDialogModels::demoSdkResetsOnlyOnChange()
{
    SdkModel model;
    model.setSdks({ sdk("a", "2.18") });
    DemoSdkFilterModel filter;
    filter.setSourceModel(&model);
    QSignalSpy resets(&filter, &QAbstractItemModel::modelReset);
    filter.setSdkVersions({ "2.18" });
    filter.setSdkVersions({ "2.18" });
    filter.setPrecision(Precision::Both);
    filter.setProductIds({});
    // Of these four writes only the first changes anything: the second repeats it, and Both and
    // the empty product list are the initial values.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(filter.rowCount(), 0);
    filter.setProductIds({ "a" });
    filter.setPrecision(Precision::Float);
    // Each real change resets once, even when the shown rows stay the same, as with the switch to
    // Float.
    QCOMPARE(resets.count(), 3);
    QCOMPARE(filter.rowCount(), 1);
}

void tst_ProjectDialogModels::demoSdkSoftAsserts()
{
    // Rows of another source that lack the texts.
    QStandardItemModel source;
    // appendRow() below hands the items over to the source model, so they are not deleted here.
    auto* noVersion = new QStandardItem;
    noVersion->setData(QStringLiteral("a"), App::IdRole);
    auto* noId = new QStandardItem;
    noId->setData(QStringLiteral("2.18"), App::VersionRole);
    source.appendRow(noVersion);
    source.appendRow(noId);

    DemoSdkFilterModel filter;
    filter.setSourceModel(&source);
    // The spy has to exist before the version list is set. With no versions each row passes
    // without being read, so nothing is asserted until then.
    TestSupport::SoftAssertSpy asserts;
    filter.setProductIds({ "a" });
    filter.setSdkVersions({ "2.18" });
    QCOMPARE(filter.rowCount(), 0);
    // One assertion per row: the first has an id but no version, the second a version but no id.
    // Both rows are rejected instead of stopping the run. The expected texts quote the conditions
    // word for word, so rewording them in the filter fails this test.
    QCOMPARE(asserts.conditions(),
             QStringList({ "version.isValid() && version.canConvert<QString>()",
                           "id.isValid() && id.canConvert<QString>()" }));
}

void tst_ProjectDialogModels::templates_data()
{
    QTest::addColumn<int>("internalVersion");
    QTest::addColumn<QVector<AppTemplate>>("folders");
    QTest::addColumn<QVector<AppTemplate>>("expected");

    const QVector<AppTemplate> three { AppTemplate::Empty, AppTemplate::Ig, AppTemplate::Vr };
    const QVector<AppTemplate> four { AppTemplate::Empty, AppTemplate::Ig, AppTemplate::Vr,
                                      AppTemplate::IgVr };
    // The same three folders give three choices with 53 and four with 54. IG + VR has no folder of
    // its own: it is derived from the IG and VR folders and the internal version.
    QTest::newRow("53: no IG + VR") << 53 << three << three;
    QTest::newRow("54: IG + VR with both folders") << 54 << three << four;
    QTest::newRow("54: IG + VR needs the VR folder")
        << 54 << QVector<AppTemplate> { AppTemplate::Empty, AppTemplate::Ig }
        << QVector<AppTemplate> { AppTemplate::Empty, AppTemplate::Ig };
    QTest::newRow("only the empty template") << 57 << QVector<AppTemplate> { AppTemplate::Empty }
                                             << QVector<AppTemplate> { AppTemplate::Empty };
    // An SDK without any template folder is treated as telling nothing, not as offering nothing,
    // so all four choices remain.
    QTest::newRow("no template folder: nothing narrows") << 57 << QVector<AppTemplate>() << four;
}

void tst_ProjectDialogModels::templates()
{
    QFETCH(int, internalVersion);
    QFETCH(QVector<AppTemplate>, folders);
    QFETCH(QVector<AppTemplate>, expected);
    AppTemplateModel choices;
    AppTemplateSdkFilterModel filter;
    QAbstractItemModelTester tester(&filter,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    filter.setSourceModel(&choices);
    // Without an SDK the filter lets all templates through.
    QCOMPARE(filter.rowCount(), 4);
    QSignalSpy resets(&filter, &QAbstractItemModel::modelReset);
    const Pr::Sdk record = fixtureSdk("2.20.0", quint16(internalVersion), folders, {}, false);
    filter.setSdk(QVariant::fromValue(record));
    // Records are not compared, so an equal SDK resets again. This differs from
    // DemoSdkFilterModel, which ignores repeated values.
    filter.setSdk(QVariant::fromValue(record));
    QCOMPARE(resets.count(), 2);
    QCOMPARE(keys<AppTemplate>(filter), expected);
    filter.setSdk(QVariant());
    QCOMPARE(filter.rowCount(), 4);
}

void tst_ProjectDialogModels::singleTemplate()
{
    AppTemplateModel choices;
    SingleAppTemplateFilterModel filter;
    QAbstractItemModelTester tester(&filter,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    filter.setSourceModel(&choices);
    QCOMPARE(keys<AppTemplate>(filter), QVector<AppTemplate>({ AppTemplate::Empty }));
    // The Dnc variants have no row of their own. The setter maps them to the plain template before
    // storing, so value() returns Vr for VrDnc, and the write through the property below takes the
    // same path.
    filter.setValue(AppTemplate::VrDnc);
    QCOMPARE(filter.value(), AppTemplate::Vr);
    QCOMPARE(keys<AppTemplate>(filter), QVector<AppTemplate>({ AppTemplate::Vr }));
    filter.setProperty("value", QVariant::fromValue(AppTemplate::EmptyDnc));
    QCOMPARE(filter.value(), AppTemplate::Empty);
    // IG + VR is a key of its own and does not select the IG or VR row as well.
    filter.setValue(AppTemplate::IgVr);
    QCOMPARE(keys<AppTemplate>(filter), QVector<AppTemplate>({ AppTemplate::IgVr }));
}

void tst_ProjectDialogModels::apis_data()
{
    QTest::addColumn<Utils::OsType>("os");
    // Empty: no SDK.
    QTest::addColumn<QString>("sdkVersion");
    QTest::addColumn<int>("internalVersion");
    QTest::addColumn<QVector<AppApi>>("ideFolders");
    QTest::addColumn<bool>("qtSources");
    // Null: no demo.
    QTest::addColumn<QString>("demoName");
    QTest::addColumn<QString>("customApp");
    QTest::addColumn<bool>("qtApp");
    QTest::addColumn<int>("demoApis");
    QTest::addColumn<QStringList>("demoFiles");
    QTest::addColumn<QVector<AppTemplate>>("templates");
    QTest::addColumn<QVector<AppApi>>("expected");

    using A = AppApi;
    const QVector<AppTemplate> empty { AppTemplate::Empty };
    const QVector<AppTemplate> ig { AppTemplate::Ig };
    const QVector<AppTemplate> vr { AppTemplate::Vr };
    const QString noDemo;
    const QStringList none;
    const Utils::OsType win = Utils::Win;
    const Utils::OsType linux = Utils::Linux;

    // An empty template list switches filtering off, so even Visual Studio is shown on Linux.
    QTest::newRow("no templates: every row")
        << linux << "2.20.0" << 57 << allApis << true << noDemo << "" << false << 0 << none
        << QVector<AppTemplate>() << allApis;
    QTest::newRow("linux 57: the host's APIs with IDE folders")
        << linux << "2.20.0" << 57 << allApis << true << noDemo << "" << false << 0 << none << empty
        << QVector<A> { A::CvScript,  A::Cpp_GnuMake,       A::Cpp_QMake,
                        A::Cpp_CMake, A::Cpp_CMake_QtBased, A::Cs_Dnc };
    // An API needs its IDE folder in the SDK: with two folders written, only those two of the six
    // Linux APIs remain.
    QTest::newRow("linux: missing IDE folders")
        << linux << "2.20.0" << 57 << QVector<A> { A::CvScript, A::Cpp_GnuMake } << true << noDemo
        << "" << false << 0 << none << empty << QVector<A> { A::CvScript, A::Cpp_GnuMake };
    QTest::newRow("windows 57") << win << "2.20.0" << 57 << allApis << true << noDemo << "" << false
                                << 0 << none << empty
                                << QVector<A> { A::CvScript,  A::Cpp_Vs2015, A::Cpp_Sdl_Vs,
                                                A::Cpp_QMake, A::Cpp_CMake,  A::Cpp_CMake_QtBased,
                                                A::Cs_Dnc };
    // Internal version 43 still has the older choices, Visual Studio 2013 and .NET Framework. The
    // VR rows with 44 and 43 below show that 2015 replaces 2013 at 44.
    QTest::newRow("windows 43: old Visual Studio, .NET Framework, no Qt")
        << win << "2.17.0" << 43 << allApis << true << noDemo << "" << false << 0 << none << empty
        << QVector<A> { A::CvScript,  A::Cpp_Vs2013, A::Cpp_Sdl_Vs,
                        A::Cpp_QMake, A::Cpp_CMake,  A::Cs_Vs };
    // Version 48 offers both C# APIs. With 49 in the next row .NET Framework is gone.
    QTest::newRow("windows 48 on 2.18.0: both C#, no Qt")
        << win << "2.18.0" << 48 << allApis << true << noDemo << "" << false << 0 << none << empty
        << QVector<A> { A::CvScript,  A::Cpp_Vs2015, A::Cpp_Sdl_Vs, A::Cpp_QMake,
                        A::Cpp_CMake, A::Cs_Dnc,     A::Cs_Vs };
    // The Qt sources are present in the previous row too, yet the Qt-based CMake API appears only
    // here, with 2.18.1 and 49. The row after this one shows that the sources are needed as well.
    QTest::newRow("windows 49 on 2.18.1: Qt, no .NET Framework")
        << win << "2.18.1" << 49 << allApis << true << noDemo << "" << false << 0 << none << empty
        << QVector<A> { A::CvScript,  A::Cpp_Vs2015,        A::Cpp_Sdl_Vs, A::Cpp_QMake,
                        A::Cpp_CMake, A::Cpp_CMake_QtBased, A::Cs_Dnc };
    QTest::newRow("windows 2.18.1 without Qt sources")
        << win << "2.18.1" << 49 << allApis << false << noDemo << "" << false << 0 << none << empty
        << QVector<A> { A::CvScript,  A::Cpp_Vs2015, A::Cpp_Sdl_Vs,
                        A::Cpp_QMake, A::Cpp_CMake,  A::Cs_Dnc };
    // IG never offers CvScript here, and .NET arrives with 51. For VR the same step lies at 44, so
    // each template has its own limit.
    QTest::newRow("IG on 51: C++ and .NET")
        << win << "2.19.0" << 51 << allApis << false << noDemo << "" << false << 0 << none << ig
        << QVector<A> { A::Cpp_Vs2015, A::Cpp_Sdl_Vs, A::Cpp_QMake, A::Cpp_CMake, A::Cs_Dnc };
    QTest::newRow("IG on 50: C++ only")
        << win << "2.19.0" << 50 << allApis << false << noDemo << "" << false << 0 << none << ig
        << QVector<A> { A::Cpp_Vs2015, A::Cpp_Sdl_Vs, A::Cpp_QMake, A::Cpp_CMake };
    QTest::newRow("VR on 44: C++ and .NET")
        << win << "2.17.0" << 44 << allApis << false << noDemo << "" << false << 0 << none << vr
        << QVector<A> { A::Cpp_Vs2015, A::Cpp_Sdl_Vs, A::Cpp_QMake, A::Cpp_CMake, A::Cs_Dnc };
    QTest::newRow("VR on 43: C++ only")
        << win << "2.17.0" << 43 << allApis << false << noDemo << "" << false << 0 << none << vr
        << QVector<A> { A::Cpp_Vs2013, A::Cpp_Sdl_Vs, A::Cpp_QMake, A::Cpp_CMake };
    // An API must suit all chosen templates. Empty alone would allow CvScript on Linux, IG does
    // not, so it drops out.
    QTest::newRow("templates intersect")
        << linux << "2.20.0" << 57 << allApis << true << noDemo << "" << false << 0 << none
        << QVector<AppTemplate> { AppTemplate::Empty, AppTemplate::Ig }
        << QVector<A> { A::Cpp_GnuMake, A::Cpp_QMake, A::Cpp_CMake, A::Cpp_CMake_QtBased,
                        A::Cs_Dnc };

    // The APIs of a demo are flags in one number. The mix has one entry per platform, GnuMake for
    // Linux and Cs_Vs for Windows, so each of the next two rows must lose one.
    const int demoApis = int(A::CvScript) | int(A::Cpp_GnuMake) | int(A::Cs_Vs);
    QTest::newRow("demo APIs on linux")
        << linux << "2.20.0" << 57 << QVector<A>() << false << "demo"
        << "" << false << demoApis << none << empty << QVector<A> { A::CvScript, A::Cpp_GnuMake };
    // The list given by the demo stands in for the checks on the SDK: Cs_Vs is shown with 57 and
    // without any IDE folder, although a plain project on 57 does not get it.
    QTest::newRow("demo APIs on windows")
        << win << "2.20.0" << 57 << QVector<A>() << false << "demo"
        << "" << false << demoApis << none << empty << QVector<A> { A::CvScript, A::Cs_Vs };
    // Without an SDK the flags are ignored and the demo folder is searched. A project file three
    // levels down with an upper-case ending is still found, and it wins over the rule for the name
    // viewer tested next.
    QTest::newRow("demo APIs need an SDK; a deep csproj decides")
        << win << "" << 0 << QVector<A>() << false << "viewer"
        << "" << false << demoApis << QStringList { "a/b/c/Game.CSPROJ" } << empty
        << QVector<A> { A::Cs_Dnc };
    QTest::newRow("viewer without SDK")
        << win << "" << 0 << QVector<A>() << false << "viewer"
        << "" << false << 0 << none << empty << QVector<A> { A::Cpp_QMake };
    // With full IDE folders and Qt sources the viewer still gets a single API. It moves from QMake
    // to Qt-based CMake between 2.18.0 and 2.18.1.
    QTest::newRow("viewer on 2.18.0")
        << win << "2.18.0" << 48 << allApis << true << "viewer"
        << "" << false << 0 << none << empty << QVector<A> { A::Cpp_QMake };
    QTest::newRow("viewer on 2.18.1")
        << win << "2.18.1" << 49 << allApis << true << "viewer"
        << "" << false << 0 << none << empty << QVector<A> { A::Cpp_CMake_QtBased };
    // Visual Studio 2015 is present for custom applications regardless of files. A .pro file in
    // any letter case adds QMake, CMakeLists.txt adds CMake, and the Qt flag adds the Qt-based
    // variant; both files may lie in a subfolder.
    QTest::newRow("custom application with CMake and Qt")
        << win << "" << 0 << QVector<A>() << false << "demo"
        << "app" << true << 0 << QStringList { "src/CMakeLists.txt", "src/app.PRO" } << empty
        << QVector<A> { A::Cpp_Vs2015, A::Cpp_QMake, A::Cpp_CMake, A::Cpp_CMake_QtBased };
    QTest::newRow("custom application, no Qt flag")
        << win << "" << 0 << QVector<A>() << false << "demo"
        << "app" << false << 0 << QStringList { "CMakeLists.txt", "app.pro" } << empty
        << QVector<A> { A::Cpp_Vs2015, A::Cpp_QMake, A::Cpp_CMake };
    // The Qt flag adds nothing by itself: without CMakeLists.txt only Visual Studio is left.
    QTest::newRow("custom application alone") << win << "" << 0 << QVector<A>() << false << "demo"
                                              << "app" << true << 0 << QStringList { "readme.txt" }
                                              << empty << QVector<A> { A::Cpp_Vs2015 };
    // VR with 57 would normally include .NET, as it does from 44 on. The demo name alone removes
    // it.
    QTest::newRow("vr_sample loses .NET")
        << win << "2.20.0" << 57 << allApis << false << "vr_sample"
        << "" << false << 0 << none << vr
        << QVector<A> { A::Cpp_Vs2015, A::Cpp_Sdl_Vs, A::Cpp_QMake, A::Cpp_CMake };
    // With neither SDK nor flags nor telling files, only the platform limits the choice, so the
    // missing IDE folders and Qt sources do not count.
    QTest::newRow("plain demo keeps the host set")
        << linux << "" << 0 << QVector<A>() << false << "demo"
        << "" << false << 0 << none << empty
        << QVector<A> { A::CvScript,  A::Cpp_GnuMake,       A::Cpp_QMake,
                        A::Cpp_CMake, A::Cpp_CMake_QtBased, A::Cs_Dnc };
}

void tst_ProjectDialogModels::apis()
{
    QFETCH(Utils::OsType, os);
    QFETCH(QString, sdkVersion);
    QFETCH(int, internalVersion);
    QFETCH(QVector<AppApi>, ideFolders);
    QFETCH(bool, qtSources);
    QFETCH(QString, demoName);
    QFETCH(QString, customApp);
    QFETCH(bool, qtApp);
    QFETCH(int, demoApis);
    QFETCH(QStringList, demoFiles);
    QFETCH(QVector<AppTemplate>, templates);
    QFETCH(QVector<AppApi>, expected);

    AppApiModel choices;
    // The platform is passed in, so Windows and Linux rows give the same result on whatever host
    // runs the test.
    AppApiFilterModel filter(os);
    QAbstractItemModelTester tester(&filter,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    filter.setSourceModel(&choices);
    if (!sdkVersion.isEmpty()) {
        filter.setSdk(QVariant::fromValue(fixtureSdk(
            sdkVersion, quint16(internalVersion), { AppTemplate::Empty }, ideFolders, qtSources)));
    }
    // Null and empty differ here: a null name means that no demo is set at all. The unset QString
    // of the table keeps that state through QFETCH.
    if (!demoName.isNull()) {
        Pr::Demo demo;
        demo.name = demoName;
        demo.customApp = customApp;
        demo.qtApp = qtApp;
        demo.apis = Pr::AppApis(demoApis);
        demo.path = demoFolder(demoFiles);
        filter.setDemo(QVariant::fromValue(demo));
    }
    // The filter starts with the Empty template, so for most rows this write changes nothing and
    // the narrowing has already come from setSdk() or setDemo().
    filter.setAppTemplates(templates);
    QCOMPARE(keys<AppApi>(filter), expected);
}

void tst_ProjectDialogModels::apisBeforeAnyWrite()
{
    AppApiModel choices;
    AppApiFilterModel filter;
    filter.setSourceModel(&choices);
    QCOMPARE(filter.appTemplates(), QVector<AppTemplate>({ AppTemplate::Empty }));
    // The template list already holds Empty, but it is not applied before the first write, so all
    // ten rows show.
    QCOMPARE(keys<AppApi>(filter), allApis);

    // An equal template list does nothing; another one resets.
    QSignalSpy resets(&filter, &QAbstractItemModel::modelReset);
    filter.setAppTemplates({ AppTemplate::Empty });
    QCOMPARE(resets.count(), 0);
    filter.setAppTemplates({ AppTemplate::Ig });
    QCOMPARE(resets.count(), 1);
    // Null writes reset too, even though neither an SDK nor a demo was stored: one reset each
    // brings the count from 1 to 3.
    filter.setSdk(QVariant());
    filter.setDemo(QVariant());
    QCOMPARE(resets.count(), 3);
}

void tst_ProjectDialogModels::projConfigApi()
{
    AppApiModel choices;
    ProjConfigAppApiFilterModel filter;
    QAbstractItemModelTester tester(&filter,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    filter.setSourceModel(&choices);
    QCOMPARE(filter.targetSdkInternalVersion(), ushort(44));
    QCOMPARE(keys<AppApi>(filter), QVector<AppApi>({ AppApi::CvScript }));

    // 48 still accepts .NET Framework, so the API is stored as written. The limit has to be set
    // first, because the setter for the API looks at it.
    filter.setTargetSdkInternalVersion(48);
    filter.setProjectApi(AppApi::Cs_Vs);
    QCOMPARE(keys<AppApi>(filter), QVector<AppApi>({ AppApi::Cs_Vs }));
    // Passing the limit converts the stored API itself, not just the shown row. Going back to 48
    // therefore keeps Cs_Dnc, as the earlier choice is no longer known.
    filter.setTargetSdkInternalVersion(49);
    QCOMPARE(filter.projectApi(), AppApi::Cs_Dnc);
    QCOMPARE(keys<AppApi>(filter), QVector<AppApi>({ AppApi::Cs_Dnc }));
    filter.setTargetSdkInternalVersion(48);
    QCOMPARE(keys<AppApi>(filter), QVector<AppApi>({ AppApi::Cs_Dnc }));

    filter.setTargetSdkInternalVersion(57);
    // The conversion also works in the other order, when the API is written under a limit that is
    // already too high.
    filter.setProjectApi(AppApi::Cs_Vs);
    QCOMPARE(filter.projectApi(), AppApi::Cs_Dnc);
    // GnuMake is shown whatever the host, so this filter does not look at the platform.
    filter.setProjectApi(AppApi::Cpp_GnuMake);
    QCOMPARE(keys<AppApi>(filter), QVector<AppApi>({ AppApi::Cpp_GnuMake }));
}

void tst_ProjectDialogModels::precisions_data()
{
    QTest::addColumn<int>("sdkEdition");
    QTest::addColumn<int>("internalVersion");
    QTest::addColumn<int>("demoPrecision");
    QTest::addColumn<QVector<AppTemplate>>("templates");
    QTest::addColumn<QVector<Precision>>("expected");

    const QVector<Precision> floatOnly { Precision::Float };
    const QVector<Precision> both { Precision::Float, Precision::Double };
    const QVector<AppTemplate> empty { AppTemplate::Empty };
    const QVector<AppTemplate> ig { AppTemplate::Ig };
    // These two stand for "not set" in integer columns. They work only while no edition used here
    // equals 0 and no precision is negative.
    const int noSdk = 0;
    const int noDemo = -1;
    QTest::newRow("no SDK") << noSdk << 0 << noDemo << empty << floatOnly;
    // The pairs 52 and 53 for Brenna and 57 and 58 for Caldrin sit on both sides of the step at
    // which double becomes available.
    QTest::newRow("brenna 52") << int(Edition::Brenna) << 52 << noDemo << empty << floatOnly;
    QTest::newRow("brenna 53") << int(Edition::Brenna) << 53 << noDemo << empty << both;
    QTest::newRow("caldrin 57") << int(Edition::Caldrin) << 57 << noDemo << empty << floatOnly;
    QTest::newRow("caldrin 58") << int(Edition::Caldrin) << 58 << noDemo << empty << both;
    // IG rules out float and offers double even for Brenna 40, where the Empty template would
    // leave float alone.
    QTest::newRow("IG: double alone")
        << int(Edition::Brenna) << 40 << noDemo << ig << QVector<Precision> { Precision::Double };
    // The precision of the demo replaces the limit from the SDK: the three demo rows use the same
    // SDK and differ in the demo or the template.
    QTest::newRow("demo of both") << int(Edition::Velmor) << 40 << int(Precision::Both) << empty
                                  << both;
    QTest::newRow("demo in double") << int(Edition::Velmor) << 40 << int(Precision::Double) << empty
                                    << QVector<Precision> { Precision::Double };
    // IG needs double and the demo has float only, so an empty list is a valid result that callers
    // must expect.
    QTest::newRow("IG with a float demo: nothing")
        << int(Edition::Velmor) << 40 << int(Precision::Float) << ig << QVector<Precision>();
}

void tst_ProjectDialogModels::precisions()
{
    QFETCH(int, sdkEdition);
    QFETCH(int, internalVersion);
    QFETCH(int, demoPrecision);
    QFETCH(QVector<AppTemplate>, templates);
    QFETCH(QVector<Precision>, expected);
    PrecisionModel choices;
    PrecisionFilterModel filter;
    QAbstractItemModelTester tester(&filter,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    filter.setSourceModel(&choices);
    // Before any write this filter shows nothing, whereas AppApiFilterModel shows all its rows.
    QCOMPARE(filter.rowCount(), 0);
    QSignalSpy resets(&filter, &QAbstractItemModel::modelReset);
    filter.setAppTemplates(templates);
    filter.setAppTemplates(templates);
    // Template lists are not compared here, so an equal one resets again, unlike in
    // AppApiFilterModel.
    QCOMPARE(resets.count(), 2);
    if (sdkEdition != 0)
        filter.setSdk(
            QVariant::fromValue(sdk("s", "2.20", Edition(sdkEdition), quint16(internalVersion))));
    if (demoPrecision >= 0) {
        Pr::Demo demo;
        demo.precision = Precision(demoPrecision);
        filter.setDemo(QVariant::fromValue(demo));
    }
    QCOMPARE(keys<Precision>(filter), expected);
}

void tst_ProjectDialogModels::singlePrecision()
{
    PrecisionModel choices;
    SinglePrecisionFilterModel filter;
    QAbstractItemModelTester tester(&filter,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    filter.setSourceModel(&choices);
    QCOMPARE(keys<Precision>(filter), QVector<Precision>({ Precision::Float }));
    filter.setValue(Precision::Double);
    QCOMPARE(keys<Precision>(filter), QVector<Precision>({ Precision::Double }));
    // The source has rows for Float and Double only. Both is matched as a key and not as a set of
    // two, so no row remains.
    filter.setValue(Precision::Both);
    QCOMPARE(filter.rowCount(), 0);
}

void tst_ProjectDialogModels::choiceModels()
{
    AppApiModel apis;
    QAbstractItemModelTester tester(&apis, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(apis.rowCount(), 10);
    // The raw numbers are used on purpose, to hold the roles fixed: 257 gives the key and 258 the
    // text, which the display role returns as well. 259 is not served.
    QCOMPARE(apis.index(0, 0).data(257).value<AppApi>(), AppApi::CvScript);
    QCOMPARE(apis.index(0, 0).data(258).toString(), QStringLiteral("CorvaneScript only"));
    QCOMPARE(apis.index(9, 0).data(Qt::DisplayRole).toString(),
             QStringLiteral("C# (.NET Framework)"));
    QVERIFY(!apis.index(0, 0).data(259).isValid());

    BinTypeModel binTypes;
    QCOMPARE(binTypes.rowCount(), 2);
    QCOMPARE(binTypes.index(0, 0).data(257).value<Pr::BinType>(), Pr::BinType::Dev);
    // The key must keep its enum type inside the variant. A plain int would convert just as well
    // in the line above but would lose the type for whoever reads the variant.
    QCOMPARE(binTypes.index(0, 0).data(257).userType(), qMetaTypeId<Pr::BinType>());
    QCOMPARE(binTypes.index(0, 0).data(258).toString(), QStringLiteral("Development"));
    QCOMPARE(binTypes.index(1, 0).data(258).toString(), QStringLiteral("Release"));

    IdeToolModel tools;
    QCOMPARE(TestSupport::stringColumn(tools, 258), QStringList({ "Default IDE", "Custom" }));
    QCOMPARE(tools.index(1, 0).data(257).value<Pr::IdeSettings::Tool>(),
             Pr::IdeSettings::Tool::Custom);
    // Compares the registered name with its full scope, which matters wherever the type is looked
    // up by text.
    QCOMPARE(QMetaType::typeName(tools.index(1, 0).data(257).userType()), "Pr::IdeSettings::Tool");

    RunAppModel runApps;
    QCOMPARE(TestSupport::stringColumn(runApps, 258), QStringList({ "Default", "Custom" }));
    QCOMPARE(QMetaType::typeName(runApps.index(0, 0).data(257).userType()),
             "Pr::RunSettings::AppType");

    AppTemplateModel templates;
    QCOMPARE(TestSupport::stringColumn(templates, 258),
             QStringList({ "Empty", "IG", "VR", "IG + VR" }));
    PrecisionModel precisions;
    // Both exists as a value of the enum but is not offered as a choice.
    QCOMPARE(TestSupport::stringColumn(precisions, 258), QStringList({ "Float", "Double" }));
    QCOMPARE(TestSupport::roleMap(precisions.roleNames()),
             TestSupport::RoleMap({ { 257, "key" }, { 258, "value" } }));
}

QTEST_MAIN(tst_ProjectDialogModels)

#include "tst_projectdialogmodels.moc"

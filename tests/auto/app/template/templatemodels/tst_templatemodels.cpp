/*
 * Checks the template, version and category models, the two sorting proxies over them and the two
 * SDK filter functions. Tests fill a source model by hand, read it directly or through a proxy,
 * and compare roles, row order and change signals. Categories are looked up without regard to case
 * and shown with an upper-case first letter, while template names and version ids match exactly.
 * Most expectations sit in data tables, whose rows run one by one through the test function of the
 * same name. initTestCase() registers the QML types first, because one test creates a proxy from
 * QML.
 */
#include "app/template/TemplateModels.h"
#include "app/template/templateversion.h"
#include "appenums.h"
#include "qmltypes.h"
#include "testsupport/logcapture.h"
#include "testsupport/models.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using App::Models::CategoryModel;
using App::Models::CategorySortModel;
using App::Models::TemplateFilterSortModel;
using App::Models::TemplateModel;
using App::Models::VersionModel;
using TestSupport::RoleMap;
using TestSupport::stringColumn;

namespace {

// In this mode a broken model contract, such as wrong row signals, fails the running test. A
// tester keeps checking as the model changes, so it is attached before the operations under test.
constexpr auto QtTestReport = QAbstractItemModelTester::FailureReportingMode::QtTest;

// One dataChanged: first row, last row, roles.
struct Change
{
    // Rows of the top-left and bottom-right index of the signal. Columns are not recorded.
    int first;
    int last;
    QVector<int> roles;
    bool operator==(const Change& o) const
    {
        // The role lists are compared in order, so {3, 4} and {4, 3} count as different changes.
        return first == o.first && last == o.last && roles == o.roles;
    }
};

// Found by argument-dependent lookup when a comparison fails.
char* toString(const QVector<Change>& list)
{
    QStringList parts;
    for (const Change& change : list) {
        QStringList roles;
        for (int role : change.roles)
            roles.append(QString::number(role));
        parts.append(QStringLiteral("(%1-%2 {%3})")
                         .arg(change.first)
                         .arg(change.last)
                         .arg(roles.join(QLatin1Char(','))));
    }
    // Qt Test frees this text with delete[], so it must be a heap copy and not a pointer into a
    // temporary. One change of role 3 in row 1 prints as "(1-1 {3})".
    return qstrdup(qPrintable(parts.join(QLatin1Char(' '))));
}

QVector<Change> changes(const QSignalSpy& spy)
{
    QVector<Change> result;
    for (const QList<QVariant>& args : spy) {
        // Turns the index arguments into plain row numbers, which can be compared with literals in
        // a data table. The third argument is the list of changed roles.
        result.append({ args.at(0).toModelIndex().row(), args.at(1).toModelIndex().row(),
                        args.at(2).value<QVector<int>>() });
    }
    return result;
}

void addTemplates(TemplateModel& model, const QStringList& categoriesAndNames)
{
    for (const QString& entry : categoriesAndNames) {
        // Each entry needs a slash, because both parts are read unconditionally. "vr/vr_csharp"
        // becomes category "vr", name "vr_csharp" and title "vr_csharp title".
        const QStringList parts = entry.split(QLatin1Char('/'));
        model.addTemplate(parts.at(0), parts.at(1), parts.at(1) + QStringLiteral(" title"),
                          QString(), QString(), QString(), false);
    }
}

Pk::Sdk sdk(const QByteArray& id, const QByteArray& version, const QByteArray& productId)
{
    // Sets just the fields that the filter tests vary; the rest keep the defaults of the record.
    Pk::Sdk record;
    record.id = id;
    record.version = version;
    record.productId = productId;
    return record;
}

Pk::TemplateVersion templateVersion(const QStringList& dependencies)
{
    Pk::TemplateVersion version;
    version.dependencies = dependencies;
    return version;
}

QByteArrayList ids(const QVector<Pk::Sdk>& sdks)
{
    // Keeps the order of the records, so a comparison of ids checks both which SDKs passed a
    // filter and in which order.
    QByteArrayList result;
    for (const Pk::Sdk& record : sdks)
        result.append(record.id);
    return result;
}

} // namespace

// Lets QVector<Change> serve as a test data column. The macro specialises a Qt template, so it
// stands at global scope, outside the unnamed namespace, and before the first use of that column.
Q_DECLARE_METATYPE(Change)

class tst_TemplateModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void categoryName_data();
    void categoryName();
    void templateRoles();
    void versionRoles();
    void roleNames();
    void categoryLookup_data();
    void categoryLookup();
    void templateLookup();
    void missingRowsGiveSoftAsserts();
    void removals();
    void setters_data();
    void setters();
    void useCount();
    void categoryOrder_data();
    void categoryOrder();
    void categoryOrderInQml();
    void templateOrder_data();
    void templateOrder();
    void templateFilter_data();
    void templateFilter();
    void categoryChange();
    void filterSdksByVersions_data();
    void filterSdksByVersions();
    void filterSdksByProducts_data();
    void filterSdksByProducts();
};

void tst_TemplateModels::initTestCase()
{
    // The import in categoryOrderInQml() fails to resolve unless this has run before the component
    // is created.
    App::registerQmlTypes();
}

void tst_TemplateModels::categoryName_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("base") << "base"
                          << "Base";
    // Just the first character changes: the capitals inside "mRO" and the lower-case m before them
    // must survive, so neither title case nor lower-casing of the rest will do.
    QTest::newRow("rest unchanged") << "aviation mRO"
                                    << "Aviation mRO";
    QTest::newRow("already upper-case") << "Vr"
                                        << "Vr";
    QTest::newRow("one character") << "x"
                                   << "X";
    // Upper-casing has to follow Unicode, not just the range a to z. The escapes keep the expected
    // text independent of the encoding of the source file.
    QTest::newRow("beyond ASCII") << QStringLiteral("\u00e9clair") << QStringLiteral("\u00c9clair");
    QTest::newRow("digit first") << "3d"
                                 << "3d";
}

void tst_TemplateModels::categoryName()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    CategoryModel model;
    QAbstractItemModelTester tester(&model, QtTestReport);
    model.addCategory(stored);
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex index = model.index(0, 0);
    QCOMPARE(index.data(0), QVariant(shown));
    // Role 0 is the one role this model answers. Other roles must give an invalid variant, not an
    // empty string.
    QVERIFY(!index.data(1).isValid());
    QVERIFY(!model.index(0, 0).data(Qt::UserRole).isValid());
}

void tst_TemplateModels::templateRoles()
{
    TemplateModel model;
    QAbstractItemModelTester tester(&model, QtTestReport);
    model.addTemplate("vr", "vr_csharp", "VR (C#)", "https://127.0.0.1/vr.png", "<b>VR</b>",
                      "Vulkan, OpenGL", true);
    const QModelIndex index = model.index(0, 0);
    // The roles are written as bare numbers, so renumbering the enum fails here even if the model
    // and its enum still agree with each other.
    QCOMPARE(index.data(0), QVariant("vr"));
    QCOMPARE(index.data(1), QVariant("vr_csharp"));
    QCOMPARE(index.data(2), QVariant("VR (C#)"));
    QCOMPARE(index.data(3), QVariant("https://127.0.0.1/vr.png"));
    QCOMPARE(index.data(4), QVariant("<b>VR</b>"));
    QCOMPARE(index.data(5), QVariant("Vulkan, OpenGL"));
    // Number 6 is a gap between the API text and the default flag, and 8 lies past the end. Both
    // must stay invalid, as must the id role, which this model does not have.
    QVERIFY(!index.data(6).isValid());
    QCOMPARE(index.data(7), QVariant(true));
    QVERIFY(!index.data(8).isValid());
    QVERIFY(!index.data(App::IdRole).isValid());
}

void tst_TemplateModels::versionRoles()
{
    VersionModel model;
    QAbstractItemModelTester tester(&model, QtTestReport);
    // Larger than 4294967295, the highest 32-bit unsigned value, so a size cut to 32 bits on its
    // way through the model would be noticed.
    const quint64 size = Q_UINT64_C(5000000000);
    model.addVersion("template_vr2.21.0.0_1linux", "vr", "2.21.0.0_1", { "2.21.0.0", "2.21.1.0" },
                     "Faster start", size, true);
    const QModelIndex index = model.index(0, 0);
    QCOMPARE(index.data(257), QVariant(QByteArray("template_vr2.21.0.0_1linux")));
    // The type is checked apart from the value, because variants of different types can compare
    // equal after a conversion. The id must come out as bytes, not as a string.
    QCOMPARE(index.data(App::IdRole).userType(), int(QMetaType::QByteArray));
    QCOMPARE(index.data(258), QVariant("2.21.0.0_1"));
    QCOMPARE(index.data(264), QVariant("vr"));
    // The dependency list is joined with a comma and a space into one display text.
    QCOMPARE(index.data(265), QVariant("2.21.0.0, 2.21.1.0"));
    QCOMPARE(index.data(266), QVariant("Faster start"));
    QCOMPARE(index.data(267), QVariant(true));
    QCOMPARE(index.data(268), QVariant::fromValue<quint64>(size));
    QCOMPARE(index.data(268).userType(), int(QMetaType::ULongLong));
    // In-use is not an argument of addVersion(): a new row starts unused, and acquireUse() and
    // releaseUse() change that later.
    QCOMPARE(index.data(269), QVariant(false));
    // 259 and 263 are the ends of the gap between version and template name, while 270 is one past
    // the last role.
    for (int role : { 0, 259, 263, 270 })
        QVERIFY2(!index.data(role).isValid(), qPrintable(QString::number(role)));
}

void tst_TemplateModels::roleNames()
{
    // QML delegates reach the data by these names, so a changed name breaks them at run time
    // without a compile error. The numbers match those read in the role tests above.
    QCOMPARE(TestSupport::roleMap(CategoryModel().roleNames()), (RoleMap { { 0, "name" } }));
    QCOMPARE(TestSupport::roleMap(TemplateModel().roleNames()),
             (RoleMap { { 0, "categoryName" },
                        { 1, "name" },
                        { 2, "title" },
                        { 3, "thumbnail" },
                        { 4, "description" },
                        { 5, "api" },
                        { 7, "isDefault" } }));
    QCOMPARE(TestSupport::roleMap(VersionModel().roleNames()),
             (RoleMap { { 257, "id" },
                        { 258, "version" },
                        { 264, "templateName" },
                        { 265, "dependencies" },
                        { 266, "features" },
                        { 267, "isInstalled" },
                        { 268, "size" },
                        { 269, "isBeingUsed" } }));
}

void tst_TemplateModels::categoryLookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("contained");
    QTest::addColumn<QStringList>("afterRemoval");

    // The source holds base, vr, aviation and Vr. Any spelling of "vr" matches row 1 first, so
    // that row goes and the later "Vr" stays at the end.
    QTest::newRow("as stored") << "vr" << true << QStringList { "Base", "Aviation", "Vr" };
    QTest::newRow("as displayed") << "Vr" << true << QStringList { "Base", "Aviation", "Vr" };
    QTest::newRow("any case") << "VR" << true << QStringList { "Base", "Aviation", "Vr" };
    // Removing an unknown name must leave the four rows as they were, including both that display
    // as "Vr".
    QTest::newRow("unknown") << "ig" << false << QStringList { "Base", "Vr", "Aviation", "Vr" };
    // A lookup compares the whole name, so a mere beginning neither counts as contained nor
    // removes anything.
    QTest::newRow("prefix only") << "v" << false << QStringList { "Base", "Vr", "Aviation", "Vr" };
}

void tst_TemplateModels::categoryLookup()
{
    QFETCH(QString, name);
    QFETCH(bool, contained);
    QFETCH(QStringList, afterRemoval);

    CategoryModel model;
    QAbstractItemModelTester tester(&model, QtTestReport);
    // "vr" and "Vr" are both accepted: the model itself does not reject a duplicate, so a caller
    // who wants unique categories has to ask contains() first.
    for (const char* category : { "base", "vr", "aviation", "Vr" })
        model.addCategory(QString::fromLatin1(category));
    QCOMPARE(model.contains(name), contained);
    // Only the first match goes.
    model.removeCategory(name);
    QCOMPARE(stringColumn(model, 0), afterRemoval);
}

void tst_TemplateModels::templateLookup()
{
    TemplateModel model;
    QAbstractItemModelTester tester(&model, QtTestReport);
    addTemplates(model, { "base/empty_cpp", "vr/vr", "aviation/aviation_uav", "vr/vr_csharp" });

    QVERIFY(model.contains("vr"));
    // Unlike the category model, this one is case-sensitive, for template names as well as for its
    // category lookup.
    QVERIFY(!model.contains("VR"));
    QVERIFY(!model.contains("v"));
    QVERIFY(model.containsCategory("vr"));
    QVERIFY(!model.containsCategory("Vr"));
    QCOMPARE(model.categoryOf("aviation_uav"), QString("aviation"));

    // A name that differs in case removes nothing, which the unchanged count of 4 confirms.
    model.removeTemplate("VR");
    QCOMPARE(model.rowCount(), 4);
    model.removeTemplate("vr");
    QCOMPARE(stringColumn(model, TemplateModel::NameRole),
             (QStringList { "empty_cpp", "aviation_uav", "vr_csharp" }));
    model.removeTemplate("vr_csharp");
    // A category exists here just as long as a row carries it. With "vr" and "vr_csharp" both
    // gone, no row is left for it.
    QVERIFY(!model.containsCategory("vr"));
}

void tst_TemplateModels::missingRowsGiveSoftAsserts()
{
    TemplateModel templates;
    addTemplates(templates, { "vr/vr" });
    VersionModel versions;
    versions.addVersion("a", "vr", "2.21.0.0_1", {}, {}, 0, false);
    CategoryModel categories;
    categories.addCategory(QString());

    // Created after the rows were added, so the recorded conditions come from the reads below and
    // not from the setup.
    TestSupport::SoftAssertSpy asserts;
    QCOMPARE(templates.categoryOf("ig"), QString());
    QCOMPARE(versions.templateNameOf("b"), QString());
    QCOMPARE(categories.index(0, 0).data(0), QVariant(QString()));
    // One entry per call, in call order. The two failed lookups still return an empty string, and
    // the third entry comes from displaying the category with the empty name.
    QCOMPARE(asserts.conditions(), (QStringList { "false", "false", "!name.isEmpty()" }));

    // Found rows report nothing.
    QCOMPARE(templates.categoryOf("vr"), QString("vr"));
    QCOMPARE(versions.templateNameOf("a"), QString("vr"));
    QCOMPARE(asserts.conditions().size(), 3);
}

void tst_TemplateModels::removals()
{
    VersionModel model;
    QAbstractItemModelTester tester(&model, QtTestReport);
    model.addVersion("a", "vr", "2.21.0.0_1", {}, {}, 0, false);
    model.addVersion("b", "vr", "2.21.0.0_2", {}, {}, 0, false);
    model.addVersion("c", "ig", "2.21.0.0_1", {}, {}, 0, false);
    QVERIFY(model.contains("b"));
    QVERIFY(!model.contains("B"));

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.removeVersion("unknown");
    // An unknown id must not send a removal, or views would drop a row that is still there.
    QCOMPARE(removed.count(), 0);
    model.removeVersion("b");
    QCOMPARE(removed.count(), 1);
    // The second argument of rowsRemoved is the first removed row. "b" was added second, so it
    // sits at row 1.
    QCOMPARE(removed.at(0).at(1).toInt(), 1);
    QCOMPARE(TestSupport::byteArrayColumn(model, App::IdRole), (QByteArrayList { "a", "c" }));
    QVERIFY(!model.contains("b"));

    model.clear();
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.contains("a"));
}

void tst_TemplateModels::setters_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QVector<Change>>("expected");
    QTest::addColumn<QVariantList>("thumbnails");
    QTest::addColumn<bool>("installed");

    // The thumbnails as setters() first stores them, expected again wherever the operation is not
    // a thumbnail change or its id finds no row.
    const QVariantList unchanged { "old-a", "old-b" };
    // "b" is row 1 in both models, and the change must name just role 3. A wider range or an empty
    // role list would make views refresh more than needed.
    QTest::newRow("thumbnail") << "thumbnail" << QByteArray("b")
                               << QVector<Change> { { 1, 1, { 3 } } }
                               << QVariantList { "old-a", "file:///t/b.png" } << false;
    QTest::newRow("thumbnail of no row")
        << "thumbnail" << QByteArray("z") << QVector<Change> {} << unchanged << false;
    QTest::newRow("installed") << "installed" << QByteArray("b")
                               << QVector<Change> { { 1, 1, { 267 } } } << unchanged << true;
    QTest::newRow("installed of no row")
        << "installed" << QByteArray("z") << QVector<Change> {} << unchanged << false;
    QTest::newRow("acquire") << "acquire" << QByteArray("b")
                             << QVector<Change> { { 1, 1, { 269 } } } << unchanged << false;
    // This release has no acquire before it, yet the change of role 269 is still expected.
    // useCount() checks the value shown in that case.
    QTest::newRow("release") << "release" << QByteArray("b")
                             << QVector<Change> { { 1, 1, { 269 } } } << unchanged << false;
    QTest::newRow("acquire of no row")
        << "acquire" << QByteArray("z") << QVector<Change> {} << unchanged << false;
}

void tst_TemplateModels::setters()
{
    QFETCH(QString, operation);
    QFETCH(QByteArray, id);
    QFETCH(QVector<Change>, expected);
    QFETCH(QVariantList, thumbnails);
    QFETCH(bool, installed);

    TemplateModel templates;
    QAbstractItemModelTester templateTester(&templates, QtTestReport);
    templates.addTemplate("vr", "a", "A", "old-a", {}, {}, false);
    templates.addTemplate("vr", "b", "B", "old-b", {}, {}, false);
    VersionModel versions;
    QAbstractItemModelTester versionTester(&versions, QtTestReport);
    // The ids repeat the template names, so one id column can address either model.
    versions.addVersion("a", "a", "2.21.0.0_1", {}, {}, 0, false);
    versions.addVersion("b", "b", "2.21.0.0_1", {}, {}, 0, false);
    // The spies start after the rows exist, so what they hold comes from the single operation
    // below.
    QSignalSpy templateChanges(&templates, &QAbstractItemModel::dataChanged);
    QSignalSpy versionChanges(&versions, &QAbstractItemModel::dataChanged);

    if (operation == "thumbnail")
        templates.setThumbnail(QString::fromLatin1(id), "file:///t/b.png");
    else if (operation == "installed")
        versions.setInstalled(id, true);
    else if (operation == "acquire")
        versions.acquireUse(id);
    else if (operation == "release")
        versions.releaseUse(id);

    // Each operation belongs to one of the two models. Joining both lists also proves that the
    // other model stayed silent.
    QCOMPARE(changes(templateChanges) + changes(versionChanges), expected);
    QVariantList shownThumbnails;
    for (int row = 0; row < templates.rowCount(); ++row)
        shownThumbnails.append(templates.index(row, 0).data(TemplateModel::ThumbnailRole));
    QCOMPARE(shownThumbnails, thumbnails);
    QCOMPARE(versions.index(1, 0).data(VersionModel::IsInstalledRole), QVariant(installed));
    // Row 0 must stay not installed in every case; a setter that ignored its id would be caught
    // here.
    QCOMPARE(versions.index(0, 0).data(VersionModel::IsInstalledRole), QVariant(false));
}

void tst_TemplateModels::useCount()
{
    VersionModel model;
    QAbstractItemModelTester tester(&model, QtTestReport);
    model.addVersion("a", "vr", "2.21.0.0_1", {}, {}, 0, false);
    const auto inUse = [&model] { return model.index(0, 0).data(269).toBool(); };

    // The model counts uses instead of keeping a flag. The count goes 1, 2, 1, and the row still
    // shows as used because one user remains; the next release brings it to 0.
    model.acquireUse("a");
    QVERIFY(inUse());
    model.acquireUse("a");
    model.releaseUse("a");
    QVERIFY(inUse());
    model.releaseUse("a");
    QVERIFY(!inUse());
    // A release too many must not hide the next use.
    model.releaseUse("a");
    QVERIFY(!inUse());
    model.acquireUse("a");
    QVERIFY(inUse());
}

void tst_TemplateModels::categoryOrder_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("shown");

    // Base comes first wherever it was stored, and the others follow in descending order, so Vr
    // stands before Aviation.
    QTest::newRow("catalogue topics")
        << QStringList { "vr", "aviation", "base" } << QStringList { "Base", "Vr", "Aviation" };
    QTest::newRow("base already first")
        << QStringList { "base", "aviation", "vr" } << QStringList { "Base", "Vr", "Aviation" };
    // The displayed names are what is compared: Z, I, B, A descending. Comparing the stored names
    // would put "ig" and "alpha" before "Zeta", because lower-case letters have higher codes.
    QTest::newRow("descending, case-sensitive")
        << QStringList { "Zeta", "alpha", "base", "ig", "Beta" }
        << QStringList { "Base", "Zeta", "Ig", "Beta", "Alpha" };
    // The first letters are equal once displayed, so the second decides: "r" has a higher code
    // than "R" and therefore comes first in descending order.
    QTest::newRow("beyond the first character")
        << QStringList { "VR", "vr" } << QStringList { "Vr", "VR" };
    QTest::newRow("without base") << QStringList { "aviation", "vr" }
                                  << QStringList { "Vr", "Aviation" };
}

void tst_TemplateModels::categoryOrder()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);

    CategoryModel model;
    CategorySortModel proxy;
    QAbstractItemModelTester tester(&proxy, QtTestReport);
    // The source is attached while still empty, so each later row must be placed by the proxy as
    // it arrives. The test does not call sort(), so the proxy has to keep the order by itself.
    proxy.setSourceModel(&model);
    for (const QString& name : stored)
        model.addCategory(name);
    QCOMPARE(stringColumn(proxy, 0), shown);

    // Removing keeps the order of the rest.
    const QString first = stored.first();
    model.removeCategory(first);
    QStringList rest = shown;
    // Rebuilds the displayed form of the removed name, since the expected list holds displayed
    // names. For "vr" it takes out "Vr".
    rest.removeOne(first.at(0).toUpper() + first.mid(1));
    QCOMPARE(stringColumn(proxy, 0), rest);
}

void tst_TemplateModels::categoryOrderInQml()
{
    // Declared before the engine, so it is destroyed after the engine and the proxy that refer to
    // it. A context property does not take ownership of the object.
    CategoryModel model;
    for (const char* name : { "aviation", "base", "vr" })
        model.addCategory(QString::fromLatin1(name));

    QQmlEngine engine;
    engine.rootContext()->setContextProperty("categories", &model);
    QQmlComponent component(&engine);
    // Here the rows exist before the proxy gets its source, so this also covers sorting of rows
    // already present, which categoryOrder() does not.
    component.setData("import com.corvane.quillane 1.0\n"
                      "CategorySortModel { sourceModel: categories }\n",
                      QUrl(QStringLiteral("qrc:/tst_templatemodels.qml")));
    // The caller owns the created object. The result is null if the import or the type fails to
    // resolve, and the message then shows the reason from the component.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto* proxy = qobject_cast<CategorySortModel*>(object.get());
    QVERIFY(proxy);
    QAbstractItemModelTester tester(proxy, QtTestReport);
    QCOMPARE(stringColumn(*proxy, 0), (QStringList { "Base", "Vr", "Aviation" }));
}

void tst_TemplateModels::templateOrder_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");

    // This is a fixed list and not an alphabetical rule: "vr_csharp" stands before "vr", but "ig"
    // before "ig_csharp".
    const QStringList fixed {
        "empty_csharp", "empty_cpp",   "empty_cpp_qt", "empty_cvscript",     "vr_csharp",
        "vr",           "ig",          "ig_csharp",    "aviation_fixedwing", "aviation_rotarywing",
        "aviation_uav", "aviation_mro"
    };
    QStringList reversed = fixed;
    std::reverse(reversed.begin(), reversed.end());
    // Stored in reverse, so neither insertion order nor a proxy that does not sort can pass.
    QTest::newRow("the fixed twelve") << reversed << fixed;
    // "custom" is not in the fixed list and goes behind the listed names, even though it was
    // stored first.
    QTest::newRow("unlisted after listed") << QStringList { "custom", "aviation_mro", "ig" }
                                           << QStringList { "ig", "aviation_mro", "custom" };
    // Names outside the list sort ascending by character code, which puts the capitals A and Z
    // before the small a and b.
    QTest::newRow("unlisted by case-sensitive text")
        << QStringList { "beta", "Alpha", "alpha", "Zulu" }
        << QStringList { "Alpha", "Zulu", "alpha", "beta" };
    // A different case or a trailing space makes a name unlisted. "VR" and "vr " therefore follow
    // "vr", and compare with each other as plain text, where "V" is lower than "v".
    QTest::newRow("names match exactly")
        << QStringList { "VR", "vr", "vr " } << QStringList { "vr", "VR", "vr " };
}

void tst_TemplateModels::templateOrder()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);

    TemplateModel model;
    TemplateFilterSortModel proxy;
    QAbstractItemModelTester tester(&proxy, QtTestReport);
    proxy.setSourceModel(&model);
    // No category is set on the proxy, and an empty category lets every row through, so this test
    // sees the order alone.
    for (const QString& name : names)
        model.addTemplate("base", name, name, {}, {}, {}, false);
    QCOMPARE(stringColumn(proxy, TemplateModel::NameRole), expected);
}

void tst_TemplateModels::templateFilter_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("expected");

    // The expected order is that of the fixed list, not of insertion, with the unlisted "x" at the
    // end.
    QTest::newRow("empty passes all") << QString() << QStringList { "empty_cpp", "vr", "ig", "x" };
    QTest::newRow("displayed name") << "Vr" << QStringList { "vr", "ig" };
    QTest::newRow("stored name") << "vr" << QStringList { "vr", "ig" };
    // The filter compares the whole category, as the category lookup does, so "v" finds nothing.
    QTest::newRow("whole name only") << "v" << QStringList {};
    // The source row says "AVIATION". Case is ignored on both sides, so displayed and stored
    // spellings are equally usable as a filter.
    QTest::newRow("other case in the source") << "aviation" << QStringList { "x" };
}

void tst_TemplateModels::templateFilter()
{
    QFETCH(QString, category);
    QFETCH(QStringList, expected);

    TemplateModel model;
    addTemplates(model, { "vr/ig", "base/empty_cpp", "AVIATION/x", "vr/vr" });
    TemplateFilterSortModel proxy;
    QAbstractItemModelTester tester(&proxy, QtTestReport);
    proxy.setSourceModel(&model);
    proxy.setCategory(category);
    QCOMPARE(stringColumn(proxy, TemplateModel::NameRole), expected);

    // Rows added later go through the same filter and order.
    model.addTemplate("Vr", "vr_csharp", {}, {}, {}, {}, false);
    // "vr_csharp" ranks after "empty_cpp" and before "vr": position 1 when everything is shown,
    // first under the vr filter, and absent otherwise. QFETCH made a local copy, so editing it
    // leaves the data table alone.
    if (category.isEmpty())
        expected.insert(1, "vr_csharp");
    else if (category.compare("vr", Qt::CaseInsensitive) == 0)
        expected.prepend("vr_csharp");
    QCOMPARE(stringColumn(proxy, TemplateModel::NameRole), expected);
}

void tst_TemplateModels::categoryChange()
{
    TemplateModel model;
    addTemplates(model, { "vr/vr", "base/empty_cpp" });
    TemplateFilterSortModel proxy;
    QAbstractItemModelTester tester(&proxy, QtTestReport);
    proxy.setSourceModel(&model);
    QSignalSpy changed(&proxy, &TemplateFilterSortModel::categoryChanged);

    // Goes through the property system, the way a QML binding does, while the later steps call the
    // setter directly.
    proxy.setProperty("category", "Vr");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(proxy.category(), QString("Vr"));
    QCOMPARE(stringColumn(proxy, TemplateModel::NameRole), QStringList { "vr" });

    proxy.setCategory("Vr");
    // Setting the value already held must send no signal. Each of the changed values that follow
    // adds exactly one.
    QCOMPARE(changed.count(), 1);
    proxy.setCategory("Base");
    QCOMPARE(changed.count(), 2);
    QCOMPARE(stringColumn(proxy, TemplateModel::NameRole), QStringList { "empty_cpp" });
    proxy.setCategory(QString());
    QCOMPARE(changed.count(), 3);
    // Returning to an empty category brings back the rows hidden before, in list order, although
    // "vr" was stored first.
    QCOMPARE(stringColumn(proxy, TemplateModel::NameRole), (QStringList { "empty_cpp", "vr" }));
}

void tst_TemplateModels::filterSdksByVersions_data()
{
    QTest::addColumn<QVector<Pk::TemplateVersion>>("versions");
    QTest::addColumn<QByteArrayList>("expected");

    // SDK "d" has version "2.21" and still passes: missing trailing parts count as zeros, so it
    // equals 2.21.0.0.
    QTest::newRow("one version") << QVector<Pk::TemplateVersion> { templateVersion({ "2.21.0.0" }) }
                                 << QByteArrayList { "b", "d" };
    QTest::newRow("any of several versions")
        << QVector<Pk::TemplateVersion> { templateVersion({ "2.20.0.0" }),
                                          templateVersion({ "2.22.0.2", "2.21.0.0" }) }
        << QByteArrayList { "a", "b", "c", "d" };
    QTest::newRow("short version supports padded SDK version")
        << QVector<Pk::TemplateVersion> { templateVersion({ "2.22.0.2" }) }
        << QByteArrayList { "c" };
    // A dependency that is a word and not a number places no limit, so even e passes.
    QTest::newRow("a word supports every SDK")
        << QVector<Pk::TemplateVersion> { templateVersion({ "latest" }) }
        << QByteArrayList { "a", "b", "c", "d", "e" };
    // Having no dependencies means no SDK fits, which is the opposite of the word case above.
    QTest::newRow("no dependencies")
        << QVector<Pk::TemplateVersion> { templateVersion({}) } << QByteArrayList {};
    QTest::newRow("no versions") << QVector<Pk::TemplateVersion> {} << QByteArrayList {};
}

void tst_TemplateModels::filterSdksByVersions()
{
    QFETCH(QVector<Pk::TemplateVersion>, versions);
    QFETCH(QByteArrayList, expected);

    // The product of c differs from the others, but it has no influence here, since this filter
    // looks at versions alone.
    const QVector<Pk::Sdk> sdks { sdk("a", "2.20.0.0", "p"), sdk("b", "2.21.0.0", "p"),
                                  sdk("c", "2.22.0.2", "q"), sdk("d", "2.21", "p"),
                                  sdk("e", "2.23.0.0", "p") };
    QCOMPARE(ids(Template::filterSdksByVersions(sdks, versions)), expected);
}

void tst_TemplateModels::filterSdksByProducts_data()
{
    QTest::addColumn<QVector<QByteArray>>("products");
    QTest::addColumn<QByteArrayList>("expected");

    QTest::newRow("one product") << QVector<QByteArray> { "sdk_ostra" }
                                 << QByteArrayList { "a", "c" };
    // The products are asked for in the opposite order to the SDKs, and the result still follows
    // the SDK list.
    QTest::newRow("two products, SDK order kept")
        << QVector<QByteArray> { "sdk_brenna", "sdk_ostra" } << QByteArrayList { "a", "b", "c" };
    // One entry differs in case and the other by a trailing space. Neither may match, as product
    // ids are compared without any normalising.
    QTest::newRow("byte for byte")
        << QVector<QByteArray> { "SDK_OSTRA", "sdk_ostra " } << QByteArrayList {};
    // An empty product list passes nothing, unlike the empty category of the template filter,
    // which passes everything.
    QTest::newRow("no products") << QVector<QByteArray> {} << QByteArrayList {};
}

void tst_TemplateModels::filterSdksByProducts()
{
    QFETCH(QVector<QByteArray>, products);
    QFETCH(QByteArrayList, expected);

    // The versions vary but do not matter for this filter. The empty product id of d matches none
    // of the requested products.
    const QVector<Pk::Sdk> sdks { sdk("a", "2.21.0.0", "sdk_ostra"),
                                  sdk("b", "2.21.0.0", "sdk_brenna"),
                                  sdk("c", "2.20.0.0", "sdk_ostra"), sdk("d", "2.20.0.0", "") };
    QCOMPARE(ids(Template::filterSdksByProducts(sdks, products)), expected);
}

QTEST_MAIN(tst_TemplateModels)
#include "tst_templatemodels.moc"

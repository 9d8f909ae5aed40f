/*
 * Checks the list models of the samples pack feature through their public interface: role numbers
 * and names, cell values, refused writes, lookups, change signals, removals and the two proxy
 * models on top. Most tests fill a fresh model, through addPack where whole pack rows are needed,
 * make one call, and compare the resulting cells together with the signals that a spy recorded.
 * Pack rows own a category model, which in turn holds a sample model, and the removal test follows
 * that chain down. Roles are written as plain numbers throughout, so a renumbered role fails here
 * even if the enum and the model still agree with each other. Spies must be created after the
 * setup and before the call under test, or they would count the wrong signals.
 */
#include "app/samplespack/SamplesPackSortModel.h"
#include "app/samplespack/SdkIdFilterModel.h"
#include "app/samplespack/private/CategoryModel.h"
#include "app/samplespack/private/SampleModel.h"
#include "app/samplespack/private/SamplesPackAvailableForDownloadModel.h"
#include "app/samplespack/private/SamplesPackModel.h"
#include "testsupport/logcapture.h"
#include "testsupport/models.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSequentialIterable>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace App::SamplesPack;
using TestSupport::RoleMap;

namespace {

// In this mode a broken model contract is reported as a failure of the running test function, not
// just as a logged warning. A tester reacts to the signals of its model, so where it is created
// decides which changes it watches.
constexpr auto QtTestReport = QAbstractItemModelTester::FailureReportingMode::QtTest;

// The part of a pack row that the tests vary; addPack fills in the rest with fixed values. Brace
// initialisation depends on the field order: id, sdkId, name.
struct Pack
{
    QByteArray id;
    QByteArray sdkId;
    QString name;
    // Joins the SDK id and the pack id with a slash: sdkId "a1" and id "p" give "a1/p". The same
    // pack id under two SDKs therefore gives two different internal ids.
    QByteArray internalId() const { return sdkId + '/' + id; }
};

// A pack row with one category of one sample, so that removals can show the nested models go.
void addPack(SamplesPackModel& model, const Pack& pack, bool available = false)
{
    // The nested models are built from the inside out, since each level takes the finished inner
    // one as a raw pointer. Nothing here deletes them; removeBySdkId checks that they disappear
    // together with their row.
    auto* samples = new SampleModel;
    samples->addSample(QStringLiteral("s1"), QStringLiteral("Sample"), {}, {}, {}, {}, {}, {}, {},
                       false);
    auto* categories = new CategoryModel;
    categories->addCategory(QStringLiteral("basics"), QStringLiteral("Basics"), {}, samples);
    // Some tests depend on these fixed values: findItemConverts searches for the size 42 and the
    // card image, and queriesByInternalId expects version 2.18.1 and the example link. Changing
    // one here means changing it there.
    model.addSamplesPack(pack.id, "2.18.1", pack.internalId(), pack.name,
                         pack.name + QStringLiteral(" title"), QStringLiteral("/sdk/card.png"),
                         QStringLiteral("desc"), QStringLiteral("https://example.org/pack"),
                         pack.sdkId, available, categories, 42);
}

// Turns recorded dataChanged signals into plain lists that QCOMPARE can compare: a change of role
// 274 in row 1 becomes { 1, { 274 } }. Just the top left index is read, so a signal spanning
// several rows would show up as its first row alone.
QVector<QVariantList> dataChanges(const QSignalSpy& spy)
{
    QVector<QVariantList> result;
    for (const QList<QVariant>& call : spy) {
        const auto index = call.at(0).value<QModelIndex>();
        QVariantList roles;
        // The role numbers are copied into a QVariantList because the expected values nest the
        // same type; a QVector<int> inside the variant would not compare equal to it.
        for (int role : call.at(2).value<QVector<int>>())
            roles.append(role);
        result.append(QVariantList { index.row(), roles });
    }
    return result;
}

// Reads one bool role down all rows of column 0. A role that the model does not answer also reads
// as false, so a false here does not prove that the role exists.
QVector<bool> column(const QAbstractItemModel& model, int role)
{
    QVector<bool> result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.index(row, 0).data(role).toBool());
    return result;
}

} // namespace

// Qt Test runs each private slot as a test and pairs it by name with the slot ending in _data,
// which supplies its rows. Renaming one of a pair without the other leaves the test without data.
// The models are local to each test function, so no state passes from one to the next.
class tst_SamplesPackModels : public QObject
{
    Q_OBJECT

private slots:
    void roleNames_data();
    void roleNames();
    void sampleRow();
    void categoryRow_data();
    void categoryRow();
    void availableRow();
    void packRow();
    void packRowWrites_data();
    void packRowWrites();
    void queriesByInternalId_data();
    void queriesByInternalId();
    void findItemConverts_data();
    void findItemConverts();
    void otherQueries();
    void setAvailableForDownload_data();
    void setAvailableForDownload();
    void setOpened_data();
    void setOpened();
    void setProjectId();
    void removeBySdkId_data();
    void removeBySdkId();
    void sdkIdFilter_data();
    void sdkIdFilter();
    void sdkIdFilterFollowsChanges();
    void sdkIdFilterRejectsRowsWithoutId();
    void menuChain();
};

// Compares complete maps, so an extra role fails as well as a missing or renamed one. The numbers
// start at 257, one above Qt::UserRole, and mean different things per model: 258 is the version of
// a pack but the name of a category.
void tst_SamplesPackModels::roleNames_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<RoleMap>("expected");

    // The numbering jumps from 258 to 264. Role 263 lies in that gap, and packRow checks that it
    // gives no value.
    QTest::newRow("samples packs")
        << QStringLiteral("packs")
        << RoleMap { { 257, "id" },          { 258, "version" },
                     { 264, "internalId" },  { 265, "name" },
                     { 266, "title" },       { 267, "cardImage" },
                     { 268, "desc" },        { 269, "sdkId" },
                     { 270, "projectId" },   { 271, "categories" },
                     { 272, "isInstalled" }, { 273, "size" },
                     { 274, "isOpened" },    { 275, "isAvailableForDownload" },
                     { 276, "githubUrl" } };
    QTest::newRow("categories") << QStringLiteral("categories")
                                << RoleMap { { 257, "id" },
                                             { 258, "name" },
                                             { 259, "thumbnail" },
                                             { 260, "samples" },
                                             { 261, "checked" } };
    QTest::newRow("samples") << QStringLiteral("samples")
                             << RoleMap { { 257, "id" },
                                          { 258, "name" },
                                          { 259, "desc" },
                                          { 260, "docsLink" },
                                          { 261, "tags" },
                                          { 262, "defaultWorld" },
                                          { 263, "contentRelativePath" },
                                          { 264, "runArgs" },
                                          { 265, "editArgs" },
                                          { 266, "hasSources" } };
    // The name (265) is answered but has no QML name.
    QTest::newRow("available for download")
        << QStringLiteral("available")
        << RoleMap { { 257, "id" },   { 258, "version" },        { 266, "title" },
                     { 267, "desc" }, { 268, "sizeToDownload" }, { 269, "sizeOnDisk" } };
}

void tst_SamplesPackModels::roleNames()
{
    QFETCH(QString, kind);
    QFETCH(RoleMap, expected);

    // Held through the base class because roleNames is virtual, which lets one comparison serve
    // all four models.
    std::unique_ptr<QAbstractItemModel> model;
    if (kind == QLatin1String("packs"))
        model = std::make_unique<SamplesPackModel>();
    else if (kind == QLatin1String("categories"))
        model = std::make_unique<CategoryModel>();
    else if (kind == QLatin1String("samples"))
        model = std::make_unique<SampleModel>();
    else
        model = std::make_unique<SamplesPackAvailableForDownloadModel>();
    // No rows are needed: the role names must be complete on an empty model, since a view may ask
    // for them before any data arrives.
    QCOMPARE(TestSupport::roleMap(model->roleNames()), expected);
}

void tst_SamplesPackModels::sampleRow()
{
    SampleModel model;
    // Created while the model is still empty, so the two insertions below are checked too, not
    // just the finished table.
    QAbstractItemModelTester tester(&model, QtTestReport);
    model.addSample(QStringLiteral("s1"), QStringLiteral("Lights"), QStringLiteral("About"),
                    QStringLiteral("https://docs/s1"),
                    { QStringLiteral("render"), QStringLiteral("light") },
                    QStringLiteral("data/s1/s1.world"), QStringLiteral("data/s1"),
                    QStringLiteral("-video_app null"), QStringLiteral("-"), true);
    // The second row leaves nearly everything empty, to show that empty tags and a false
    // hasSources are kept apart from the values of the first row.
    model.addSample(QStringLiteral("s2"), {}, {}, {}, {}, {}, {}, QStringLiteral("-"),
                    QStringLiteral("-"), false);

    QCOMPARE(model.rowCount(), 2);
    const QModelIndex row = model.index(0, 0);
    QCOMPARE(row.data(257).toString(), QStringLiteral("s1"));
    QCOMPARE(row.data(258).toString(), QStringLiteral("Lights"));
    QCOMPARE(row.data(259).toString(), QStringLiteral("About"));
    QCOMPARE(row.data(260).toString(), QStringLiteral("https://docs/s1"));
    QCOMPARE(row.data(262).toString(), QStringLiteral("data/s1/s1.world"));
    QCOMPARE(row.data(263).toString(), QStringLiteral("data/s1"));
    QCOMPARE(row.data(264).toString(), QStringLiteral("-video_app null"));
    QCOMPARE(row.data(265).toString(), QStringLiteral("-"));
    QCOMPARE(row.data(266).toBool(), true);
    QCOMPARE(model.index(1, 0).data(266).toBool(), false);

    // QML walks the tags through the sequential-iterable converter of the list type.
    const QVariant tags = row.data(261);
    // The type name is compared as exact text, so storing the tags under another list type fails
    // here even if its contents convert equally well.
    QCOMPARE(tags.typeName(), "QList<QString>");
    QVERIFY(tags.canConvert<QVariantList>());
    QStringList walked;
    for (const QVariant& tag : tags.value<QSequentialIterable>())
        walked.append(tag.toString());
    QCOMPARE(walked, (QStringList { "render", "light" }));
    // Empty tags must still give a sequence, of size 0, so that a loop over them simply does
    // nothing.
    QCOMPARE(model.index(1, 0).data(261).value<QSequentialIterable>().size(), 0);

    // Read-only, and nothing outside column 0 or the table.
    QVERIFY(!model.setData(row, QStringLiteral("x"), 258));
    // Role 267 is one past hasSources, the last sample role, and so tests the upper edge.
    // DisplayRole lies below the custom roles and is not answered either.
    QVERIFY(!model.index(0, 0).data(267).isValid());
    QVERIFY(!model.index(0, 0).data(Qt::DisplayRole).isValid());
}

// The category takes a file path but answers with a URL. An empty path has to stay an empty QUrl,
// because an image element can tell that apart from a file that fails to load.
void tst_SamplesPackModels::categoryRow_data()
{
    QTest::addColumn<QString>("thumbnailPath");
    QTest::addColumn<QUrl>("thumbnail");

    QTest::newRow("absolute path") << QStringLiteral("/sdk/samples/basics.png")
                                   << QUrl(QStringLiteral("file:///sdk/samples/basics.png"));
    QTest::newRow("no image") << QString() << QUrl();
}

void tst_SamplesPackModels::categoryRow()
{
    QFETCH(QString, thumbnailPath);
    QFETCH(QUrl, thumbnail);

    CategoryModel model;
    QAbstractItemModelTester tester(&model, QtTestReport);
    auto* samples = new SampleModel;
    model.addCategory(QStringLiteral("basics"), QStringLiteral("Basics"), thumbnailPath, samples);

    const QModelIndex row = model.index(0, 0);
    QCOMPARE(row.data(257).toString(), QStringLiteral("basics"));
    QCOMPARE(row.data(258).toString(), QStringLiteral("Basics"));
    QCOMPARE(row.data(259).toUrl(), thumbnail);
    // The very pointer that was passed in must come back, typed as QAbstractItemModel*, since a
    // nested view needs the live model and not a copy of its rows.
    QCOMPARE(row.data(260).value<QAbstractItemModel*>(), samples);

    // "checked" is declared for the view, but the open state lives in the view.
    QVERIFY(model.roleNames().contains(261));
    QVERIFY(!row.data(261).isValid());
    // Spies on both writes below: a refused write must not emit a change either, or views would
    // reload cells for nothing.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!model.setData(row, true, 261));
    QVERIFY(!row.data(261).isValid());
    QVERIFY(!model.setData(row, QStringLiteral("x"), 258));
    QCOMPARE(changed.size(), 0);
}

void tst_SamplesPackModels::availableRow()
{
    SamplesPackAvailableForDownloadModel model;
    QAbstractItemModelTester tester(&model, QtTestReport);
    // The download size is above the 32-bit limit of 4294967295. If it were cut to 32 bits
    // anywhere on the way, 5000000000 would come back as 705032704.
    model.addSamplesPack("demo_pack_2.18.1_cross", QStringLiteral("2.18.1"),
                         QStringLiteral("Demo Pack"), QStringLiteral("Demo"),
                         QStringLiteral("<b>Samples</b>"), Q_UINT64_C(5000000000), 7);
    model.addSamplesPack("other", {}, {}, {}, {}, 0, 0);

    QCOMPARE(model.rowCount(), 2);
    const QModelIndex row = model.index(0, 0);
    QCOMPARE(row.data(257).toByteArray(), QByteArray("demo_pack_2.18.1_cross"));
    // A QString would pass the comparison above as well, because toByteArray converts it. Checking
    // the stored type pins the id to bytes.
    QCOMPARE(row.data(257).userType(), int(QMetaType::QByteArray));
    QCOMPARE(row.data(258).toString(), QStringLiteral("2.18.1"));
    QCOMPARE(row.data(265).toString(), QStringLiteral("Demo Pack"));
    QCOMPARE(row.data(266).toString(), QStringLiteral("Demo"));
    QCOMPARE(row.data(267).toString(), QStringLiteral("<b>Samples</b>"));
    QCOMPARE(row.data(268).toULongLong(), Q_UINT64_C(5000000000));
    QCOMPARE(row.data(269).toULongLong(), Q_UINT64_C(7));
    // Role 264 carries the internal id in SamplesPackModel, but this model has no such value and
    // skips from 258 to 265.
    QVERIFY(!model.index(0, 0).data(264).isValid());
    QVERIFY(!model.setData(row, QStringLiteral("x"), 266));
}

void tst_SamplesPackModels::packRow()
{
    SamplesPackModel model;
    QAbstractItemModelTester tester(&model, QtTestReport);
    // Kept in a variable so that role 271 can be compared with this exact object further down.
    auto* categories = new CategoryModel;
    model.addSamplesPack("p", "2.18.1", "sdk/p", QStringLiteral("Demo Pack"),
                         QStringLiteral("Demo"), QStringLiteral("/sdk/card.png"),
                         QStringLiteral("About"), QStringLiteral("https://example.org/p"), "sdk",
                         true, categories, Q_UINT64_C(5000000000));

    const QModelIndex row = model.index(0, 0);
    QCOMPARE(row.data(257).toByteArray(), QByteArray("p"));
    QCOMPARE(row.data(257).userType(), int(QMetaType::QByteArray));
    QCOMPARE(row.data(258).toByteArray(), QByteArray("2.18.1"));
    QCOMPARE(row.data(258).userType(), int(QMetaType::QByteArray));
    QCOMPARE(row.data(264).toByteArray(), QByteArray("sdk/p"));
    QCOMPARE(row.data(265).toString(), QStringLiteral("Demo Pack"));
    QCOMPARE(row.data(266).toString(), QStringLiteral("Demo"));
    // The card image is passed as a path and read as a file URL, while the githubUrl below comes
    // back as the text it was given.
    QCOMPARE(row.data(267).toUrl(), QUrl(QStringLiteral("file:///sdk/card.png")));
    QCOMPARE(row.data(268).toString(), QStringLiteral("About"));
    QCOMPARE(row.data(276).toString(), QStringLiteral("https://example.org/p"));
    QCOMPARE(row.data(269).toByteArray(), QByteArray("sdk"));
    // No call here sets a project, so the project id is empty and isInstalled, role 272, is false.
    // setProjectId shows how the two change together.
    QCOMPARE(row.data(270).toString(), QString());
    QCOMPARE(row.data(271).value<QAbstractItemModel*>(), categories);
    QCOMPARE(row.data(272).toBool(), false);
    QCOMPARE(row.data(273).toULongLong(), Q_UINT64_C(5000000000));
    QCOMPARE(row.data(274).toBool(), false);
    QCOMPARE(row.data(275).toBool(), true);
    // The two edges of the role range: 263 sits in the gap just before internalId, and 277 is one
    // past githubUrl.
    QVERIFY(!row.data(263).isValid());
    QVERIFY(!row.data(277).isValid());
}

// Of the roles tried here just isOpened accepts a write, and it does so in column 0. The other
// rows name values that are refused through setData even where the model has a method of its own
// to change them.
void tst_SamplesPackModels::packRowWrites_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("written");

    QTest::newRow("isOpened") << 0 << 274 << QVariant(true) << true;
    // The value is converted to bool before it is stored: the number 1 reads back as true.
    QTest::newRow("isOpened from a number") << 0 << 274 << QVariant(1) << true;
    QTest::newRow("isOpened outside column 0") << 1 << 274 << QVariant(true) << false;
    QTest::newRow("name") << 0 << 265 << QVariant(QStringLiteral("x")) << false;
    QTest::newRow("projectId") << 0 << 270 << QVariant(QStringLiteral("x")) << false;
    QTest::newRow("isAvailableForDownload") << 0 << 275 << QVariant(true) << false;
}

void tst_SamplesPackModels::packRowWrites()
{
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, written);

    SamplesPackModel model;
    addPack(model, { "p", "sdk", QStringLiteral("P") });
    // Attached after the row is in place, so it watches the write alone.
    QAbstractItemModelTester tester(&model, QtTestReport);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // The model shows one column, so a write to another column can only reach the item itself.
    if (column == 0)
        QCOMPARE(model.setData(model.index(0, 0), value, role), written);
    else
        QCOMPARE(model.findItem(QByteArray("sdk/p"), 264)->setData(column, value, role), written);
    // The write case can be checked against the same flag because both accepted rows write a true
    // value: written is true exactly when the pack ends up open.
    QCOMPARE(model.index(0, 0).data(274).toBool(), written);
    QCOMPARE(model.index(0, 0).data(270).toString(), QString());
    QCOMPARE(model.index(0, 0).data(275).toBool(), false);
    // One accepted write gives one signal, and it names role 274 alone, so a view need not read
    // the other cells of the row again.
    QCOMPARE(changed.size(), written ? 1 : 0);
    if (written)
        QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int> { 274 });
}

// Each data row lists what all the lookups must answer for one internal id. A failed lookup has no
// error signal: it gives empty text or bytes, a null category model, or false.
void tst_SamplesPackModels::queriesByInternalId_data()
{
    QTest::addColumn<QByteArray>("internalId");
    QTest::addColumn<QByteArray>("resourceId");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("githubUrl");
    QTest::addColumn<QString>("projectId");
    QTest::addColumn<bool>("hasCategories");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("available");

    QTest::newRow("installed and available")
        << QByteArray("a1/p") << QByteArray("p") << QStringLiteral("2.18.1")
        << QStringLiteral("First") << QStringLiteral("https://example.org/pack")
        << QStringLiteral("project-1") << true << true << true;
    // Two rows share this internal id: the first answers.
    QTest::newRow("first of a shared id")
        << QByteArray("a2/p") << QByteArray("p") << QStringLiteral("2.18.1")
        << QStringLiteral("Second") << QStringLiteral("https://example.org/pack") << QString()
        << true << false << false;
    // SDK a3 has no rows, although its pack id "p" occurs under a1 and a2. A lookup that compared
    // pack ids alone would wrongly find one.
    QTest::newRow("unknown") << QByteArray("a3/p") << QByteArray() << QString() << QString()
                             << QString() << QString() << false << false << false;
    QTest::newRow("empty") << QByteArray() << QByteArray() << QString() << QString() << QString()
                           << QString() << false << false << false;
}

void tst_SamplesPackModels::queriesByInternalId()
{
    QFETCH(QByteArray, internalId);
    QFETCH(QByteArray, resourceId);
    QFETCH(QString, version);
    QFETCH(QString, name);
    QFETCH(QString, githubUrl);
    QFETCH(QString, projectId);
    QFETCH(bool, hasCategories);
    QFETCH(bool, installed);
    QFETCH(bool, available);

    SamplesPackModel model;
    QAbstractItemModelTester tester(&model, QtTestReport);
    addPack(model, { "p", "a1", QStringLiteral("First") }, true);
    addPack(model, { "p", "a2", QStringLiteral("Second") });
    // Has the same internal id "a2/p" as the row before it, but another name and availability. An
    // answer taken from this row would therefore fail on both the name "Second" and the flag
    // false.
    addPack(model, { "p", "a2", QStringLiteral("Shadowed") }, true);
    // Has to follow addPack, since the project id is stored in an existing row; for an unknown id
    // the call changes nothing.
    model.setProjectId("a1/p", QStringLiteral("project-1"));

    QCOMPARE(model.getResourceId(internalId), resourceId);
    QCOMPARE(model.getVersion(internalId), version);
    QCOMPARE(model.getName(internalId), name);
    QCOMPARE(model.getGithubUrl(internalId), githubUrl);
    QCOMPARE(model.getProjectId(internalId), projectId);
    QCOMPARE(model.getCategories(internalId) != nullptr, hasCategories);
    QCOMPARE(model.isInstalled(internalId), installed);
    QCOMPARE(model.isAvailableForDownload(internalId), available);
    // The pointer is null for unknown ids, so the row count is read just where a model is
    // expected. The count of 1 is the single category that addPack creates.
    if (hasCategories)
        QCOMPARE(model.getCategories(internalId)->rowCount(), 1);
}

// findItem compares a cell after converting it to the type of the searched value. asText chooses
// between the QString and the QByteArray search; expectedName tells which row was found, and is
// empty when none was.
void tst_SamplesPackModels::findItemConverts_data()
{
    QTest::addColumn<bool>("asText");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("expectedName");

    QTest::newRow("bytes of a byte role")
        << false << QStringLiteral("b/q") << 264 << QStringLiteral("Q");
    QTest::newRow("text of a byte role")
        << true << QStringLiteral("b/q") << 264 << QStringLiteral("Q");
    QTest::newRow("bytes of a text role")
        << false << QStringLiteral("Q") << 265 << QStringLiteral("Q");
    // Both rows have the size 42, so this also shows that the first match, P, is returned. The
    // number is compared as the text "42".
    QTest::newRow("text of a number role")
        << true << QStringLiteral("42") << 273 << QStringLiteral("P");
    // Neither pack is open, and a false bool converts to the text "false", so the first row
    // matches.
    QTest::newRow("text of a bool role")
        << true << QStringLiteral("false") << 274 << QStringLiteral("P");
    // A URL has no conversion to bytes: every row reads as empty and matches the empty value.
    QTest::newRow("bytes of a url role, empty") << false << QString() << 267 << QStringLiteral("P");
    // The text is the real card image URL of both rows, but each cell reads as empty bytes, and
    // empty bytes do not equal it.
    QTest::newRow("bytes of a url role")
        << false << QStringLiteral("file:///sdk/card.png") << 267 << QString();
    // A role no row answers is skipped on every row, even for the empty value.
    QTest::newRow("unanswered role") << true << QString() << 300 << QString();
    QTest::newRow("no match") << false << QStringLiteral("c/q") << 264 << QString();
}

void tst_SamplesPackModels::findItemConverts()
{
    QFETCH(bool, asText);
    QFETCH(QString, value);
    QFETCH(int, role);
    QFETCH(QString, expectedName);

    SamplesPackModel model;
    addPack(model, { "p", "a", QStringLiteral("P") });
    addPack(model, { "q", "b", QStringLiteral("Q") });

    // The argument type picks the overload: a QString is passed as it is, and toUtf8 makes the
    // QByteArray.
    const SamplesPackItem* item
        = asText ? model.findItem(value, role) : model.findItem(value.toUtf8(), role);
    // A null result is turned into an empty name before the comparison, so a failed search shows
    // as a plain mismatch and not as a crash.
    QCOMPARE(item ? item->data(0, 265).toString() : QString(), expectedName);
}

void tst_SamplesPackModels::otherQueries()
{
    SamplesPackModel model;
    // Pack p exists under both SDKs with the same display name. A lookup that ignored either the
    // SDK or the name would give the wrong row.
    addPack(model, { "p", "a", QStringLiteral("Demo Pack") });
    addPack(model, { "q", "a", QStringLiteral("Other") });
    addPack(model, { "p", "b", QStringLiteral("Demo Pack") });
    addPack(model, { "r", "a", QStringLiteral("Third") });
    // Project ids are given to a/r before a/p, the reverse of their row order, so the list of
    // installed packs below shows which of the two orders it follows. Row a/q stays without a
    // project on purpose.
    model.setProjectId("a/r", QStringLiteral("pr-r"));
    model.setProjectId("a/p", QStringLiteral("pr-p"));
    model.setProjectId("b/p", QStringLiteral("pr-b"));

    QCOMPARE(model.internalIdByProjectId(QStringLiteral("pr-b")), QByteArray("b/p"));
    QCOMPARE(model.internalIdByProjectId(QStringLiteral("pr-x")), QByteArray());
    // The first row without a project answers an empty project id.
    QCOMPARE(model.internalIdByProjectId(QString()), QByteArray("a/q"));

    // The name alone would find a/p first; the SDK id has to take part in the match to reach b/p.
    QCOMPARE(model.lookupInternalId("b", QStringLiteral("Demo Pack")), QByteArray("b/p"));
    QCOMPARE(model.lookupInternalId("a", QStringLiteral("Demo Pack")), QByteArray("a/p"));
    // The name match is case-sensitive, so "demo pack" finds nothing.
    QCOMPARE(model.lookupInternalId("a", QStringLiteral("demo pack")), QByteArray());
    QCOMPARE(model.lookupInternalId("c", QStringLiteral("Demo Pack")), QByteArray());

    using Pairs = QVector<QPair<QByteArray, QString>>;
    // The pairs come in row order, a/p before a/r, and a/q is left out because it has no project.
    QCOMPARE(model.installedSamplesPacks("a"),
             (Pairs { { "a/p", QStringLiteral("pr-p") }, { "a/r", QStringLiteral("pr-r") } }));
    QCOMPARE(model.installedSamplesPacks("b"), (Pairs { { "b/p", QStringLiteral("pr-b") } }));
    QCOMPARE(model.installedSamplesPacks("c"), Pairs());
}

// The match uses the pack id and ignores the SDK, so one call can mark several rows: "p" marks
// rows 0 and 1.
void tst_SamplesPackModels::setAvailableForDownload_data()
{
    QTest::addColumn<QByteArray>("packId");
    QTest::addColumn<QVector<bool>>("expected");

    // Rows: p for a1, p for a2, q for a1, "\xff" for a1.
    QTest::newRow("one pack under two SDKs")
        << QByteArray("p") << QVector<bool> { true, true, false, false };
    QTest::newRow("another pack") << QByteArray("q") << QVector<bool> { false, false, true, false };
    QTest::newRow("unknown pack") << QByteArray("x")
                                  << QVector<bool> { false, false, false, false };
    // Compared as text: two invalid UTF-8 bytes read as the same replacement character.
    QTest::newRow("compared as text")
        << QByteArray("\xfe") << QVector<bool> { false, false, false, true };
}

void tst_SamplesPackModels::setAvailableForDownload()
{
    QFETCH(QByteArray, packId);
    QFETCH(QVector<bool>, expected);

    SamplesPackModel model;
    QAbstractItemModelTester tester(&model, QtTestReport);
    addPack(model, { "p", "a1", QStringLiteral("P") });
    addPack(model, { "p", "a2", QStringLiteral("P") });
    addPack(model, { "q", "a1", QStringLiteral("Q") });
    // A lone 0xff byte is not valid UTF-8. It gives the row that the text comparison case looks
    // for with a different invalid byte.
    addPack(model, { "\xff", "a1", QStringLiteral("X") });
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.setAvailableForDownload(packId);

    QCOMPARE(column(model, 275), expected);
    // The expected signals follow from the expected flags: one signal per marked row, in row
    // order. For { true, true, false, false } that is { 0, { 275 } } and { 1, { 275 } }, and for
    // an unknown pack none at all.
    QVector<QVariantList> expectedChanges;
    for (int row = 0; row < expected.size(); ++row) {
        if (expected.at(row))
            expectedChanges.append(QVariantList { row, QVariantList { 275 } });
    }
    QCOMPARE(dataChanges(changed), expectedChanges);

    // Nothing clears the flag: a second answer without the pack leaves it set.
    model.setAvailableForDownload("other");
    QCOMPARE(column(model, 275), expected);
}

// At most one row may be open at a time. lastChanges lists the signals of the last call alone, so
// the closing of an earlier row and the opening of the new one can both be seen.
void tst_SamplesPackModels::setOpened_data()
{
    QTest::addColumn<QByteArrayList>("calls");
    QTest::addColumn<QVector<bool>>("expected");
    QTest::addColumn<QVector<QVariantList>>("lastChanges");

    // Rows: a/p, a/q, a/p (a second row of the same id), b/p.
    const QVariantList opened { 274 };
    QTest::newRow("one") << QByteArrayList { "a/q" } << QVector<bool> { false, true, false, false }
                         << QVector<QVariantList> { { 1, opened } };
    // Unlike the lookups, which answer from the first row of a shared id, this opens the last one.
    // The single signal for row 2 shows that row 0 is not opened and closed on the way.
    QTest::newRow("the last row of a shared id")
        << QByteArrayList { "a/p" } << QVector<bool> { false, false, true, false }
        << QVector<QVariantList> { { 2, opened } };
    // The second call emits two signals, row 1 for closing a/q and row 3 for opening b/p.
    QTest::newRow("two calls leave the second")
        << QByteArrayList { "a/q", "b/p" } << QVector<bool> { false, false, false, true }
        << QVector<QVariantList> { { 1, opened }, { 3, opened } };
    QTest::newRow("unknown id closes all")
        << QByteArrayList { "b/p", "c/p" } << QVector<bool> { false, false, false, false }
        << QVector<QVariantList> { { 3, opened } };
    // The end state is the same as before, yet two signals are sent for row 3, because the open
    // row is closed before the match is opened again.
    QTest::newRow("the same id again closes and opens")
        << QByteArrayList { "b/p", "b/p" } << QVector<bool> { false, false, false, true }
        << QVector<QVariantList> { { 3, opened }, { 3, opened } };
    QTest::newRow("empty id") << QByteArrayList { "" }
                              << QVector<bool> { false, false, false, false }
                              << QVector<QVariantList>();
}

void tst_SamplesPackModels::setOpened()
{
    QFETCH(QByteArrayList, calls);
    QFETCH(QVector<bool>, expected);
    QFETCH(QVector<QVariantList>, lastChanges);

    SamplesPackModel model;
    QAbstractItemModelTester tester(&model, QtTestReport);
    addPack(model, { "p", "a", QStringLiteral("P") });
    addPack(model, { "q", "a", QStringLiteral("Q") });
    addPack(model, { "p", "a", QStringLiteral("P again") });
    addPack(model, { "p", "b", QStringLiteral("P") });

    // Stops one short of the end: earlier calls just prepare the state and must be over before the
    // spy starts. With a single call the loop body does not run.
    for (int i = 0; i < calls.size() - 1; ++i)
        model.setOpened(calls.at(i));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setOpened(calls.last());

    QCOMPARE(column(model, 274), expected);
    QCOMPARE(dataChanges(changed), lastChanges);
}

void tst_SamplesPackModels::setProjectId()
{
    SamplesPackModel model;
    QAbstractItemModelTester tester(&model, QtTestReport);
    addPack(model, { "p", "a", QStringLiteral("P") });
    addPack(model, { "p", "b", QStringLiteral("P") });
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Both roles belong in one signal, because isInstalled depends on whether the project id is
    // empty and so changes with it.
    const QVariantList roles { 270, 272 };

    model.setProjectId("b/p", QStringLiteral("project"));
    QCOMPARE(column(model, 272), (QVector<bool> { false, true }));
    QCOMPARE(model.index(1, 0).data(270).toString(), QStringLiteral("project"));
    QCOMPARE(dataChanges(changed), (QVector<QVariantList> { { 1, roles } }));

    // Needed because each step compares the whole list of recorded signals; without it the one
    // from the first call would be counted again.
    changed.clear();
    // An empty project id is how a pack becomes not installed again; the row itself stays.
    model.setProjectId("b/p", QString());
    QCOMPARE(column(model, 272), (QVector<bool> { false, false }));
    QCOMPARE(model.index(1, 0).data(270).toString(), QString());
    QCOMPARE(dataChanges(changed), (QVector<QVariantList> { { 1, roles } }));

    changed.clear();
    // No row has the internal id "c/p", so nothing is stored and no signal is sent.
    model.setProjectId("c/p", QStringLiteral("project"));
    QCOMPARE(column(model, 272), (QVector<bool> { false, false }));
    QCOMPARE(changed.size(), 0);
}

// Row S has SDK a but is separated from P and Q by R. The removal must therefore go on past a row
// it keeps, and must not skip a neighbour when the rows below move up.
void tst_SamplesPackModels::removeBySdkId_data()
{
    QTest::addColumn<QByteArray>("sdkId");
    QTest::addColumn<QStringList>("left");

    // Rows: P/a, Q/a, R/b, S/a; the neighbours P and Q go together.
    QTest::newRow("neighbouring rows") << QByteArray("a") << QStringList { "R" };
    QTest::newRow("one row") << QByteArray("b") << QStringList { "P", "Q", "S" };
    QTest::newRow("no rows") << QByteArray("c") << QStringList { "P", "Q", "R", "S" };
    // An empty id is a prefix of every id, but it equals none of these, so nothing is removed.
    QTest::newRow("prefix of an id") << QByteArray("") << QStringList { "P", "Q", "R", "S" };
}

void tst_SamplesPackModels::removeBySdkId()
{
    QFETCH(QByteArray, sdkId);
    QFETCH(QStringList, left);

    SamplesPackModel model;
    QAbstractItemModelTester tester(&model, QtTestReport);
    addPack(model, { "p", "a", QStringLiteral("P") });
    addPack(model, { "q", "a", QStringLiteral("Q") });
    addPack(model, { "r", "b", QStringLiteral("R") });
    addPack(model, { "s", "a", QStringLiteral("S") });
    // A QPointer becomes null when its object is destroyed, where a raw pointer would dangle. Each
    // pack adds two entries, so the categories of row n are at 2 * n and its samples at 2 * n + 1.
    // They are collected before the removal, while all rows can still be reached.
    QVector<QPointer<QAbstractItemModel>> nested;
    for (int row = 0; row < model.rowCount(); ++row) {
        auto* categories = model.index(row, 0).data(271).value<QAbstractItemModel*>();
        nested.append(categories);
        nested.append(categories->index(0, 0).data(260).value<QAbstractItemModel*>());
    }
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    model.removeBySdkId(sdkId);

    QCOMPARE(TestSupport::stringColumn(model, 265), left);
    // Each row is removed with a signal of its own, even for neighbours: SDK a leaves one of four
    // rows and must give three signals, not one for P and Q together.
    QCOMPARE(removed.size(), 4 - left.size());
    // The categories and samples of a removed row go with it; the others stay.
    const QStringList all { "P", "Q", "R", "S" };
    // Walks the original order and not the rows that are left, because nested was filled before
    // the removal. R, for example, is checked at entries 4 and 5.
    for (int row = 0; row < all.size(); ++row) {
        const bool kept = left.contains(all.at(row));
        QCOMPARE(!nested.at(2 * row).isNull(), kept);
        QCOMPARE(!nested.at(2 * row + 1).isNull(), kept);
    }
}

// A row belongs to the SDK named before the first slash of its internal id, or by the whole id if
// it has no slash. That part must be equal to the filter: "a1" takes "a1/q/r" but neither "a12/p"
// nor "b/a1".
void tst_SamplesPackModels::sdkIdFilter_data()
{
    QTest::addColumn<QByteArray>("sdkId");
    QTest::addColumn<QStringList>("accepted");

    // Internal ids of the rows, named by themselves: a1/p, a1, a12/p, b/a1, a1/q/r, /a1.
    QTest::newRow("a1") << QByteArray("a1") << QStringList { "a1/p", "a1", "a1/q/r" };
    QTest::newRow("a12") << QByteArray("a12") << QStringList { "a12/p" };
    QTest::newRow("b") << QByteArray("b") << QStringList { "b/a1" };
    QTest::newRow("a prefix only") << QByteArray("a") << QStringList();
    // The row "/a1" has nothing before its slash and would equal an empty filter, so the empty id
    // needs to be rejected separately.
    QTest::newRow("empty accepts nothing") << QByteArray() << QStringList();
}

void tst_SamplesPackModels::sdkIdFilter()
{
    QFETCH(QByteArray, sdkId);
    QFETCH(QStringList, accepted);

    // The internal id is also passed as the name, so the name column of the filter shows directly
    // which rows were let through.
    SamplesPackModel source;
    for (const QByteArray& internalId :
         QByteArrayList { "a1/p", "a1", "a12/p", "b/a1", "a1/q/r", "/a1" })
        source.addSamplesPack("p", "1", internalId, QString::fromUtf8(internalId), {}, {}, {}, {},
                              internalId, false, new CategoryModel, 0);
    SdkIdFilterModel filter;
    QAbstractItemModelTester tester(&filter, QtTestReport);
    QVERIFY(filter.sdkId().isEmpty());
    filter.setSourceModel(&source);
    // Set by property name, the way QML reaches it. If the class did not declare sdkId,
    // setProperty would create a dynamic property instead and the getter below would still return
    // the old value.
    filter.setProperty("sdkId", sdkId);

    QCOMPARE(filter.sdkId(), sdkId);
    QCOMPARE(TestSupport::stringColumn(filter, 265), accepted);
}

void tst_SamplesPackModels::sdkIdFilterFollowsChanges()
{
    SamplesPackModel source;
    addPack(source, { "p", "a", QStringLiteral("P") });
    SdkIdFilterModel filter;
    QAbstractItemModelTester tester(&filter, QtTestReport);
    filter.setSourceModel(&source);
    // Until an SDK id is set the filter shows nothing, even though the source already has a row.
    QCOMPARE(filter.rowCount(), 0);

    // The source does not change here, so the row can appear only if setting the id makes the
    // proxy filter its rows again.
    filter.setSdkId("a");
    QCOMPARE(TestSupport::stringColumn(filter, 265), QStringList { "P" });
    // Rows added later pass the same test: Q for SDK b stays hidden while R for SDK a is appended
    // after P.
    addPack(source, { "q", "b", QStringLiteral("Q") });
    addPack(source, { "r", "a", QStringLiteral("R") });
    QCOMPARE(TestSupport::stringColumn(filter, 265), (QStringList { "P", "R" }));
    filter.setSdkId("b");
    QCOMPARE(TestSupport::stringColumn(filter, 265), QStringList { "Q" });
    source.removeBySdkId("b");
    QCOMPARE(filter.rowCount(), 0);
    // Going back to an empty id hides the remaining a rows too; it does not lift the filter.
    filter.setSdkId({});
    QCOMPARE(filter.rowCount(), 0);
}

void tst_SamplesPackModels::sdkIdFilterRejectsRowsWithoutId()
{
    // A plain Qt model is used because its items may lack the internal id role, while rows added
    // through addPack carry one.
    QStandardItemModel source;
    auto* withId = new QStandardItem(QStringLiteral("with id"));
    withId->setData(QByteArray("a/p"), SdkIdFilterModel::InternalIdRole);
    source.appendRow(withId);
    source.appendRow(new QStandardItem(QStringLiteral("without id")));
    auto* asText = new QStandardItem(QStringLiteral("id as text"));
    asText->setData(QStringLiteral("a/q"), SdkIdFilterModel::InternalIdRole);
    source.appendRow(asText);
    SdkIdFilterModel filter;
    filter.setSdkId("a");
    // Has to exist before setSourceModel, because that call is what first runs the filter over the
    // rows. The id is set earlier, while there are no rows to judge.
    TestSupport::SoftAssertSpy asserts;

    filter.setSourceModel(&source);

    // The row without an id is left out. The id stored as text is accepted, because a QString
    // converts to a QByteArray.
    QCOMPARE(TestSupport::stringColumn(filter, Qt::DisplayRole),
             (QStringList { "with id", "id as text" }));
    // One recorded condition for three rows: just the row without an id fails it, and filtering
    // then continues with the next row.
    QCOMPARE(asserts.conditions(),
             QStringList { "data.isValid() && data.canConvert<QByteArray>()" });
}

// The menu lists the packs of the default SDK by name through both proxies.
void tst_SamplesPackModels::menuChain()
{
    SamplesPackModel source;
    addPack(source, { "z", "a", QStringLiteral("Zeta") });
    addPack(source, { "x", "b", QStringLiteral("Beta") });
    addPack(source, { "y", "a", QStringLiteral("alpha") });
    SdkIdFilterModel filter;
    filter.setSourceModel(&source);
    filter.setSdkId("a");
    SamplesPackSortModel sort;
    QAbstractItemModelTester filterTester(&filter, QtTestReport);
    QAbstractItemModelTester sortTester(&sort, QtTestReport);
    sort.setSourceModel(&filter);

    // The names are ordered by character code, not alphabetically without case: "Z" is 90 and "a"
    // is 97, so "Zeta" comes before "alpha". Beta belongs to SDK b and is stopped by the filter.
    QCOMPARE(TestSupport::stringColumn(sort, 265), (QStringList { "Zeta", "alpha" }));
    // A row added to the source has to pass both proxies and land in its sorted place, here at the
    // front, without any further call.
    addPack(source, { "w", "a", QStringLiteral("Mid") });
    QCOMPARE(TestSupport::stringColumn(sort, 265), (QStringList { "Mid", "Zeta", "alpha" }));

    // Created after the insertion, so it counts just the signals of the two setters, after they
    // have passed through both proxies.
    QSignalSpy changed(&sort, &QAbstractItemModel::dataChanged);
    source.setOpened("a/y");
    source.setProjectId("a/z", QStringLiteral("project"));
    // The rows are in sorted order, Mid, Zeta, alpha: opening a/y shows in row 2 and the project
    // of a/z in row 1. A flag that came through with its source row number would appear elsewhere.
    QCOMPARE(column(sort, 274), (QVector<bool> { false, false, true }));
    QCOMPARE(column(sort, 272), (QVector<bool> { false, true, false }));
    // One signal per setter: no other pack was open, so setOpened had nothing to close first, and
    // setProjectId reports its two roles together.
    QCOMPARE(changed.size(), 2);

    // Changing the filter replaces everything the sort model shows, with no need to set its source
    // again.
    filter.setSdkId("b");
    QCOMPARE(TestSupport::stringColumn(sort, 265), QStringList { "Beta" });
}

// Supplies the main function with an application object. The generated moc code is included after
// it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_SamplesPackModels)
#include "tst_samplespackmodels.moc"

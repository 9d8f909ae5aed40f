/*
 * Checks a checkable list model of plugins and the proxy that sorts it, against the plugin lists
 * of Pr::SdkMeta and a small SDK built on disk. The two helpers flatten a model into string lists,
 * so most checks compare row order and ticked rows in one step. Each test builds its own model, so
 * no state passes between them. The constructor and create() get the same selection in one test,
 * because they fill the rows and match the selected names differently.
 */
#include "fixturesdk.h"
#include "project/models/pluginmodel.h"
#include "project/sdkmeta.h"
#include "testsupport/logcapture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Pr::Models::PluginModel;
using Pr::Models::PluginSortProxyModel;
using TestSupport::SoftAssertSpy;

namespace {

// Walks column 0 in the model's own row order, so a comparison with the result also checks the
// order. A role without data adds an empty string, not a gap.
QStringList column(const QAbstractItemModel& model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.index(row, 0).data(role).toString());
    return values;
}

// Gives the ids of ticked rows in row order, not in the order in which they were selected.
QStringList checkedNames(const QAbstractItemModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        if (index.data(PluginModel::CheckedRole).toBool())
            names.append(index.data(PluginModel::IdRole).toString());
    }
    return names;
}

} // namespace

class tst_PluginModel : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndRoles();
    void passesTester();
    void constructorAgainstCreate();
    void setData_data();
    void setData();
    void sortOrder();
};

void tst_PluginModel::rowsAndRoles()
{
    // Two names are selected but only "Wall" ends up ticked: "CorvaneOcean" equals no row's id and
    // is dropped without adding a row.
    PluginModel model(59, Pr::Edition::Brenna, { "Wall", "CorvaneOcean" });
    QVERIFY(!model.QObject::parent());
    const QVector<Pr::SdkMeta::PluginInfo> plugins = Pr::SdkMeta::plugins(59, Pr::Edition::Brenna);
    QCOMPARE(model.rowCount(), plugins.size());
    QStringList names;
    for (const auto& plugin : plugins)
        names.append(plugin.name);
    QCOMPARE(column(model, PluginModel::IdRole), names);
    QCOMPARE(checkedNames(model), QStringList { "Wall" });

    // If the list had no "Lidar", indexOf would give -1 and the index would be invalid, so the
    // role checks below would fail.
    const QModelIndex lidar = model.index(names.indexOf("Lidar"), 0);
    QCOMPARE(lidar.data(PluginModel::RequiredPluginsRole).toStringList(),
             QStringList { "Sensors" });
    QCOMPARE(lidar.data(PluginModel::SectionNameRole).toString(), QStringLiteral("Sensors"));
    QCOMPARE(lidar.data(PluginModel::SectionOrderRole).toInt(), 4);
    QVERIFY(lidar.data(PluginModel::InfoRole).toString().contains(QLatin1String("<a href=")));
    // The model answers only its own roles: neither the standard display role nor the number after
    // the last role yields a value.
    QVERIFY(!lidar.data(Qt::DisplayRole).isValid());
    QVERIFY(!lidar.data(PluginModel::RequiredPluginsRole + 1).isValid());

    // Qt::UserRole is 256, so the roles start one above it. The range 257 to 262 holds six roles,
    // of which five have a name for QML; the section order stays reachable by number only.
    QCOMPARE(int(PluginModel::IdRole), 257);
    QCOMPARE(int(PluginModel::RequiredPluginsRole), 262);
    const QHash<int, QByteArray> roles = model.roleNames();
    QCOMPARE(roles.size(), 5);
    QCOMPARE(roles.value(PluginModel::IdRole), QByteArray("id"));
    QCOMPARE(roles.value(PluginModel::InfoRole), QByteArray("info"));
    QCOMPARE(roles.value(PluginModel::SectionNameRole), QByteArray("sectionName"));
    QCOMPARE(roles.value(PluginModel::CheckedRole), QByteArray("checked"));
    QCOMPARE(roles.value(PluginModel::RequiredPluginsRole), QByteArray("requiredPlugins"));
    QVERIFY(!roles.contains(PluginModel::SectionOrderRole));
}

void tst_PluginModel::passesTester()
{
    PluginModel model(57, Pr::Edition::Ostra, { "Traffic" });
    // The testers stay attached to their models and report a broken model rule as a test failure,
    // so they must exist before the change below.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    PluginSortProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.sort(0);
    QAbstractItemModelTester proxyTester(&proxy,
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Changing a value with both testers attached also covers the change signal, first on the
    // model and then as the proxy passes it on.
    QVERIFY(model.setData(model.index(0, 0), true, PluginModel::CheckedRole));
}

void tst_PluginModel::constructorAgainstCreate()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    FixtureSdk::Options options;
    options.internalVersion = 57;
    options.edition = Pr::Edition::Caldrin;
    // Ocean ships no library; Weather only its editor one.
    options.plugins = QStringList { "Wall", "Oculus", "Network" };
    options.editorPlugins = QStringList { "Weather" };
    const std::optional<Pr::Sdk> sdk = FixtureSdk::build(temp.path(), options);
    QVERIFY(sdk);
    // The spellings differ on purpose: create() ticks Wall for "CorvaneWall" but not Network for
    // "corvaneNetwork", so the letter case of the prefix counts. "CorvaneOcean" has no row to
    // tick.
    const QStringList selected = { "CorvaneWall", "Oculus", "corvaneNetwork", "CorvaneOcean" };

    // The returned model has no parent, so the caller owns it and the unique_ptr deletes it.
    std::unique_ptr<PluginModel> created(PluginModel::create(*sdk, Pr::AppTemplate::Vr, selected));
    QVERIFY(created);
    QVERIFY(!created->QObject::parent());
    // Only plugins found in the SDK get a row, and an editor library alone is enough, as Weather
    // shows. The rows don't follow the order of the options above.
    QCOMPARE(column(*created, PluginModel::IdRole),
             QStringList({ "Oculus", "Wall", "Network", "Weather" }));
    QCOMPARE(checkedNames(*created), QStringList({ "Oculus", "Wall" }));
    // The template makes no difference.
    std::unique_ptr<PluginModel> other(PluginModel::create(*sdk, Pr::AppTemplate::Empty, selected));
    QCOMPARE(column(*other, PluginModel::IdRole), column(*created, PluginModel::IdRole));

    // The constructor looks at no SDK folder, so Ocean is listed here. It also takes names as they
    // are: "CorvaneWall" doesn't tick Wall, which leaves Oculus alone.
    PluginModel constructed(57, Pr::Edition::Caldrin, selected);
    QCOMPARE(constructed.rowCount(), Pr::SdkMeta::plugins(57, Pr::Edition::Caldrin).size());
    QVERIFY(column(constructed, PluginModel::IdRole).contains("Ocean"));
    QCOMPARE(checkedNames(constructed), QStringList({ "Oculus" }));
}

void tst_PluginModel::setData_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("checked");
    // The condition text of the soft assertion a refused call raises; empty where none is
    // expected.
    QTest::addColumn<QString>("assert");
    // The row under test starts ticked, so this writes the value it already has and still expects
    // one change signal.
    QTest::newRow("bool true") << int(PluginModel::CheckedRole) << QVariant(true) << true << true
                               << "";
    QTest::newRow("number 0") << int(PluginModel::CheckedRole) << QVariant(0) << true << false
                              << "";
    QTest::newRow("number 2") << int(PluginModel::CheckedRole) << QVariant(2) << true << true << "";
    QTest::newRow("text true") << int(PluginModel::CheckedRole) << QVariant("true") << true << true
                               << "";
    QTest::newRow("text false") << int(PluginModel::CheckedRole) << QVariant("false") << true
                                << false << "";
    // For the refused rows "checked" is the starting state, which has to survive the call.
    QTest::newRow("id role") << int(PluginModel::IdRole) << QVariant("Renamed") << false << true
                             << "role == PluginModel::CheckedRole";
    QTest::newRow("not a bool") << int(PluginModel::CheckedRole)
                                << QVariant::fromValue(QStringList { "x" }) << false << true
                                << "data.canConvert<bool>()";
}

void tst_PluginModel::setData()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(bool, checked);
    QFETCH(QString, assert);
    PluginModel model(59, Pr::Edition::Brenna, { "Oculus" });
    const int row = column(model, PluginModel::IdRole).indexOf("Oculus");
    const QModelIndex index = model.index(row, 0);
    // Both spies must be in place before setData(), or they would miss what it emits and asserts.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    SoftAssertSpy spy;
    QCOMPARE(model.setData(index, value, role), accepted);
    QCOMPARE(changed.size(), accepted ? 1 : 0);
    QCOMPARE(index.data(PluginModel::CheckedRole).toBool(), checked);
    QCOMPARE(index.data(PluginModel::IdRole).toString(), QStringLiteral("Oculus"));
    QCOMPARE(spy.conditions(), assert.isEmpty() ? QStringList() : QStringList { assert });
}

void tst_PluginModel::sortOrder()
{
    // Rows of a plain model stand in for plugin rows: only the two roles matter to the proxy.
    QStandardItemModel source;
    // Names differing only in case fix the tie order: "Zeta" comes before "zeta" though the source
    // has them the other way round. "z" comes first because its section is 0.
    const QList<QPair<int, QString>> rows = {
        { 2, "beta" }, { 1, "zeta" }, { 2, "Alpha" }, { 1, "Zeta" }, { 2, "alpha" }, { 0, "z" },
    };
    for (const auto& row : rows) {
        auto* item = new QStandardItem;
        item->setData(row.first, PluginModel::SectionOrderRole);
        item->setData(row.second, PluginModel::IdRole);
        // The source model takes ownership of the item here.
        source.appendRow(item);
    }
    PluginSortProxyModel proxy;
    proxy.setSourceModel(&source);
    proxy.sort(0);
    QCOMPARE(column(proxy, PluginModel::IdRole),
             QStringList({ "z", "Zeta", "zeta", "Alpha", "alpha", "beta" }));

    // And on the shipped list: section first, then name.
    PluginModel model(59, Pr::Edition::Ostra, {});
    proxy.setSourceModel(&model);
    proxy.sort(0);
    // Starts below section 0 so that the first row passes. After that each row needs a higher
    // section, or the same section and a strictly greater name, so two equal rows would fail.
    int lastOrder = -1;
    QString lastName;
    for (int row = 0; row < proxy.rowCount(); ++row) {
        const QModelIndex index = proxy.index(row, 0);
        const int order = index.data(PluginModel::SectionOrderRole).toInt();
        const QString name = index.data(PluginModel::IdRole).toString();
        QVERIFY(order > lastOrder || (order == lastOrder && name > lastName));
        lastOrder = order;
        lastName = name;
    }
}

QTEST_GUILESS_MAIN(tst_PluginModel)
#include "tst_pluginmodel.moc"

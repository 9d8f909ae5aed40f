/*
 * Checks the list model that shows SDKs as rows, and the proxy models that sort, filter and rename
 * them. A row is either a card, for an SDK that is present, or an install row that follows a task;
 * the two differ in their state text and in the flags they hold. Progress travels from a task's
 * setProgress() through the model's subscription to a dataChanged signal, so most tests count or
 * decode those signals with QSignalSpy. The expected announcements are exact, down to row range
 * and role list, because the proxies and views react to them. QAbstractItemModelTester watches
 * many of the models for breaches of the Qt model contract while the tests change them.
 */
#include "app/sdk/PkSdkModel.h"
#include "appenums.h"
#include "package/task.h"
#include "testsupport/models.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QSignalSpy>
#include <QtTest>

using App::Private::PkSdkModel;

namespace {

using TestSupport::RoleMap;

// QVariant compares records without an equality operator byte for byte, padding included, so two
// copies of one record can differ; such records are compared by their fields.
bool sameValue(const QVariant& a, const QVariant& b)
{
    // The types are checked first because QVariant may convert between types when it compares,
    // which would hide a change of type.
    if (a.userType() != b.userType())
        return false;
    if (a.userType() == qMetaTypeId<Pk::Sdk>()) {
        const auto x = a.value<Pk::Sdk>();
        const auto y = b.value<Pk::Sdk>();
        return x.id == y.id && x.version == y.version && x.name == y.name && x.edition == y.edition
            && x.type == y.type && x.internalVersion == y.internalVersion;
    }
    return a == b;
}

// Makes a breach found by the model tester a failure of the running test, not just a log message.
constexpr auto QtTestReport = QAbstractItemModelTester::FailureReportingMode::QtTest;

// A task whose type and counts the test sets.
class PlainTask : public Pk::Task
{
public:
    // The tests tie a task to a row by passing it to addInstallItem() or setTask(). The default id
    // "sdk" therefore need not match the row's id: a row "s" still follows such a task.
    explicit PlainTask(Type type, const QByteArray& id = "sdk")
        : Pk::Task(id, QStringLiteral("task"))
        , type_(type)
    {
    }
    using Pk::Task::setProgress;
    using Pk::Task::setState;
    // The type decides which half of the progress scale the task fills: Download and Upgrade the
    // first, Unzip the second.
    Type type() const override { return type_; }

private:
    Type type_;
};

// The edition id and the edition value are set independently. Sorting is tested through the id
// text, icons and colours through the enum value, so a test may change one and leave the other at
// its default.
Pk::Sdk sdk(const QByteArray& id, const QByteArray& editionId = "ostra-bin",
            const QByteArray& version = "2.18.0.0", Pr::Edition edition = Pr::Edition::Ostra,
            Pr::SdkType type = Pr::SdkType::Bin)
{
    Pk::Sdk record;
    record.id = id;
    record.editionId = editionId;
    record.productId = "product_" + id;
    record.version = version;
    record.name = QStringLiteral("Corvane 2 ") + QString::fromLatin1(id);
    record.edition = edition;
    record.type = type;
    return record;
}

// One dataChanged signal in comparable form. An empty role list is Qt's way of saying that any
// role may have changed.
struct Announced
{
    int first;
    int last;
    QVector<int> roles;
    bool operator==(const Announced& o) const
    {
        return first == o.first && last == o.last && roles == o.roles;
    }
};

// Found by argument-dependent lookup when a comparison fails.
char* toString(const QVector<Announced>& list)
{
    QStringList parts;
    for (const Announced& a : list) {
        QStringList roles;
        for (int role : a.roles)
            roles.append(QString::number(role));
        parts.append(QStringLiteral("rows %1-%2 roles [%3]")
                         .arg(a.first)
                         .arg(a.last)
                         .arg(roles.join(QLatin1Char(','))));
    }
    // Qt Test frees the returned text with delete[], so it must be allocated by qstrdup() and not
    // point into a temporary.
    return qstrdup(parts.join(QStringLiteral("; ")).toUtf8().constData());
}

// Decodes the three arguments of dataChanged: top left index, bottom right index and roles. A
// signal for row 2 with role 271 becomes { 2, 2, { 271 } }. The order of the signals is kept, so a
// comparison checks that too.
QVector<Announced> announcedIn(const QSignalSpy& spy)
{
    QVector<Announced> result;
    for (const QList<QVariant>& args : spy)
        result.append({ args.at(0).toModelIndex().row(), args.at(1).toModelIndex().row(),
                        args.at(2).value<QVector<int>>() });
    return result;
}

} // namespace

// Needed for the QVector<Announced> column in announcements_data(): once the element type is
// declared, Qt handles the vector of it as well.
Q_DECLARE_METATYPE(Announced)

class tst_SdkModel : public QObject
{
    Q_OBJECT

private slots:
    void roleNames();
    void rowRoles_data();
    void rowRoles();
    void editionLooks_data();
    void editionLooks();
    void writes_data();
    void writes();
    void progress_data();
    void progress();
    void fuzzyEqualProgressAnnouncesNothing();
    void upgradeProgress();
    void newTaskDropsOldSubscription();
    void removedRowDropsSubscription();
    void setTaskAnnouncesNothing();
    void announcements_data();
    void announcements();
    void useCount();
    void updateSdkReplacesId();
    void firstRowOfIdWins();
    void sort_data();
    void sort();
    void sortOrderProperty();
    void announcedRowKeepsItsPlace_data();
    void announcedRowKeepsItsPlace();
    void filters();
    void shortNames();
};

void tst_SdkModel::roleNames()
{
    PkSdkModel model;
    const QHash<int, QByteArray> names = model.roleNames();
    // The numbers are written out instead of taken from the enum, so inserting or reordering a
    // role makes the test fail. 257 is Qt::UserRole + 1.
    const RoleMap expected {
        { 257, "sdkId" },         { 258, "version" },      { 260, "edition" },
        { 264, "name" },          { 265, "editionId" },    { 266, "productId" },
        { 267, "isVirtual" },     { 268, "isDefaultSdk" }, { 269, "isUpgradable" },
        { 270, "isBlocked" },     { 271, "isBeingUsed" },  { 275, "currentProgress" },
        { 276, "totalProgress" }, { 277, "state" },        { 279, "cardImage" },
        { 280, "cardColor" },     { 281, "sdk" },
    };
    QCOMPARE(TestSupport::roleMap(names), expected);
    // The task role can be written through setData(), as writes() shows, but is kept out of the
    // names that QML sees.
    QVERIFY2(!names.contains(274), "the task role is listed");
}

void tst_SdkModel::rowRoles_data()
{
    QTest::addColumn<bool>("install");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    // Both kinds of row share these roles; of them, only the state text depends on the kind.
    for (bool install : { false, true }) {
        const char* kind = install ? "install" : "card";
        QTest::addRow("%s sdkId", kind) << install << 257 << QVariant(QByteArray("s1"));
        QTest::addRow("%s version", kind) << install << 258 << QVariant(QByteArray("2.18.0.0"));
        QTest::addRow("%s edition", kind) << install << 260 << QVariant(QStringLiteral("Velmor"));
        QTest::addRow("%s name", kind)
            << install << 264 << QVariant(QStringLiteral("Corvane 2 s1"));
        QTest::addRow("%s editionId", kind) << install << 265 << QVariant(QByteArray("velmor-bin"));
        QTest::addRow("%s productId", kind) << install << 266 << QVariant(QByteArray("product_s1"));
        // The literal types matter, since rowRoles() also compares the variant types: current
        // progress is a float, total progress an int.
        QTest::addRow("%s currentProgress", kind) << install << 275 << QVariant(0.f);
        QTest::addRow("%s totalProgress", kind) << install << 276 << QVariant(100);
        QTest::addRow("%s state", kind)
            << install << 277
            << QVariant(install ? QStringLiteral("Install") : QStringLiteral("Normal"));
        QTest::addRow("%s cardImage", kind)
            << install << 279 << QVariant(QUrl(QStringLiteral("qrc:/icons/sdk-velmor.svg")));
        QTest::addRow("%s cardColor", kind) << install << 280 << QVariant(QColor("#00a8ec"));
        // These roles give an invalid variant in both kinds of row. They include role 0, the
        // display role, and 274, the task role.
        for (int role : { 0, 259, 261, 262, 263, 272, 273, 274, 278, 282 })
            QTest::addRow("%s role %d", kind, role) << install << role << QVariant();
    }
    QTest::newRow("card isVirtual") << false << 267 << QVariant(false);
    QTest::newRow("card isDefaultSdk") << false << 268 << QVariant(false);
    QTest::newRow("card isUpgradable") << false << 269 << QVariant(false);
    QTest::newRow("card isBlocked") << false << 270 << QVariant(false);
    QTest::newRow("card isBeingUsed") << false << 271 << QVariant(false);
    // The five flags exist only on cards. An install row answers with an invalid variant, which is
    // not the same as false.
    for (int role : { 267, 268, 269, 270, 271 })
        QTest::addRow("install role %d has no value", role) << true << role << QVariant();
}

void tst_SdkModel::rowRoles()
{
    QFETCH(bool, install);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    PkSdkModel model;
    // Attached while the model is empty, so that it also checks the signals of the insertion.
    QAbstractItemModelTester tester(&model, QtTestReport);
    PlainTask task(Pk::Task::Download);
    const Pk::Sdk record = sdk("s1", "velmor-bin", "2.18.0.0", Pr::Edition::Velmor);
    if (install)
        model.addInstallItem(record, &task);
    else
        model.addSdk(record);

    const QVariant value = model.index(0, 0).data(role);
    QCOMPARE(value, expected);
    // The comparison above may succeed after a conversion, so the exact type is checked
    // separately.
    if (expected.isValid())
        QCOMPARE(value.userType(), expected.userType());
    // The whole record has no data row of its own. Tying this check to role 0 runs it once for
    // each kind of row.
    if (role == 0) {
        const QVariant whole = model.index(0, 0).data(PkSdkModel::SdkRole);
        QCOMPARE(whole.userType(), QMetaType::type("Pk::Sdk"));
        QCOMPARE(whole.value<Pk::Sdk>().id, QByteArray("s1"));
    }
}

// The edition values are single bits: 1, 2, 4, 8 and 16. The value 3 matches none of them and must
// give an empty address and an invalid colour. Among these rows, Velmor and Ostra have an icon of
// their own for the editor, while the others share one icon for both types.
void tst_SdkModel::editionLooks_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<QUrl>("icon");
    QTest::addColumn<QColor>("color");

    const auto url = [](const char* name) {
        return QUrl(QStringLiteral("qrc:/icons/") + QLatin1String(name));
    };
    QTest::newRow("Brenna") << 1 << false << url("sdk-brenna.svg") << QColor("#a978fa");
    QTest::newRow("Brenna editor") << 1 << true << url("sdk-brenna.svg") << QColor("#a978fa");
    QTest::newRow("Caldrin") << 2 << false << url("sdk-caldrin.svg") << QColor("#624ab4");
    QTest::newRow("Caldrin editor") << 2 << true << url("sdk-caldrin.svg") << QColor("#624ab4");
    QTest::newRow("Velmor") << 4 << false << url("sdk-velmor.svg") << QColor("#00a8ec");
    QTest::newRow("Velmor editor")
        << 4 << true << url("sdk-velmor-editor.svg") << QColor("#00a8ec");
    QTest::newRow("Ostra") << 8 << false << url("sdk-ostra.svg") << QColor("#9dd932");
    QTest::newRow("Ostra editor") << 8 << true << url("sdk-ostra-editor.svg") << QColor("#9dd932");
    QTest::newRow("Tamsel") << 16 << false << url("sdk-tamsel.svg") << QColor("#ffc002");
    QTest::newRow("Tamsel editor") << 16 << true << url("sdk-tamsel.svg") << QColor("#ffc002");
    QTest::newRow("no entry") << 3 << false << QUrl() << QColor();
}

void tst_SdkModel::editionLooks()
{
    QFETCH(int, edition);
    QFETCH(bool, editor);
    QFETCH(QUrl, icon);
    QFETCH(QColor, color);

    PkSdkModel model;
    // A source SDK stands for the non-editor case, so the last check shows that isVirtual follows
    // the editor type and not merely a type other than Bin.
    model.addSdk(sdk("s", "x", "2.18", Pr::Edition(edition),
                     editor ? Pr::SdkType::BinEditor : Pr::SdkType::Src));
    const QModelIndex row = model.index(0, 0);
    QCOMPARE(row.data(PkSdkModel::CardImageRole).toUrl(), icon);
    QCOMPARE(row.data(PkSdkModel::CardColorRole).value<QColor>(), color);
    // Keeps an invalid colour apart from a valid one, which the "no entry" row depends on.
    QCOMPARE(row.data(PkSdkModel::CardColorRole).value<QColor>().isValid(), color.isValid());
    QCOMPARE(row.data(PkSdkModel::IsVirtualRole), QVariant(editor));
}

void tst_SdkModel::writes_data()
{
    QTest::addColumn<bool>("install");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("accepted");

    // Default, upgradable and blocked can be written from outside, and only on cards.
    for (int role : { 268, 269, 270 }) {
        QTest::addRow("card %d", role) << false << role << true;
        QTest::addRow("install %d", role) << true << role << false;
    }
    // The use flag, 271, is refused even on a card: it derives from the count kept by acquireUse()
    // and releaseUse().
    for (int role : { 257, 258, 260, 264, 265, 266, 267, 271, 275, 276, 277, 279, 280, 281 }) {
        QTest::addRow("card %d refused", role) << false << role << false;
        QTest::addRow("install %d refused", role) << true << role << false;
    }
}

void tst_SdkModel::writes()
{
    QFETCH(bool, install);
    QFETCH(int, role);
    QFETCH(bool, accepted);

    PkSdkModel model;
    QAbstractItemModelTester tester(&model, QtTestReport);
    PlainTask task(Pk::Task::Download);
    if (install)
        model.addInstallItem(sdk("s"), &task);
    else
        model.addSdk(sdk("s"));
    QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
    // Read before the write, so a refused write can be shown to have left the value alone.
    const QVariant before = model.index(0, 0).data(role);

    QCOMPARE(model.setData(model.index(0, 0), true, role), accepted);
    if (accepted) {
        QCOMPARE(model.index(0, 0).data(role), QVariant(true));
        // An accepted write announces its own role and nothing else, exactly once.
        QCOMPARE(announcedIn(spy), (QVector<Announced> { { 0, 0, { role } } }));
    } else {
        QVERIFY(sameValue(model.index(0, 0).data(role), before));
        QCOMPARE(spy.count(), 0);
    }

    // Both row kinds take a task.
    PlainTask other(Pk::Task::Unzip);
    // The pointer is wrapped as const Pk::Task*, so the variant carries the base type and not
    // PlainTask*. Both tasks are destroyed before the model, because locals are destroyed in
    // reverse order, so the model must cope with tasks that go first.
    QVERIFY(model.setData(model.index(0, 0), QVariant::fromValue<const Pk::Task*>(&other),
                          PkSdkModel::TaskRole));
}

void tst_SdkModel::progress_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<qint64>("current");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<float>("expected");

    // An install has two phases on one scale of 0 to 100. Download and upgrade fill 0 to 50,
    // extraction 50 to 100. So 50 of 100 downloaded is 0.5 * 50 = 25, and 3 of 6 extracted is 50 +
    // 0.5 * 50 = 75.
    QTest::newRow("download at half") << int(Pk::Task::Download) << 50ll << 100ll << 25.f;
    QTest::newRow("download done") << int(Pk::Task::Download) << 100ll << 100ll << 50.f;
    QTest::newRow("extraction at half") << int(Pk::Task::Unzip) << 3ll << 6ll << 75.f;
    QTest::newRow("extraction done") << int(Pk::Task::Unzip) << 6ll << 6ll << 100.f;
    QTest::newRow("upgrade at half") << int(Pk::Task::Upgrade) << 1ll << 2ll << 25.f;
    QTest::newRow("upgrade done") << int(Pk::Task::Upgrade) << 2ll << 2ll << 50.f;
    // Both counts exceed the 32-bit range, so they must not be narrowed to int on the way.
    QTest::newRow("large counts") << int(Pk::Task::Download) << 2500000000ll << 5000000000ll
                                  << 25.f;
    // A total that is zero or negative cannot be divided by, so the row stays at the start of its
    // phase: 0 for a download, 50 for an extraction.
    QTest::newRow("download, total 0") << int(Pk::Task::Download) << 0ll << 0ll << 0.f;
    QTest::newRow("download, total unknown") << int(Pk::Task::Download) << 5ll << -1ll << 0.f;
    QTest::newRow("extraction, total 0") << int(Pk::Task::Unzip) << 0ll << 0ll << 50.f;
    QTest::newRow("extraction, total unknown") << int(Pk::Task::Unzip) << 5ll << -1ll << 50.f;
    // An unknown current count also gives the start of the phase. Used as it stands, -1 of 10
    // would give 50 - 5 = 45 and run backwards.
    QTest::newRow("extraction, current unknown") << int(Pk::Task::Unzip) << -1ll << 10ll << 50.f;
}

void tst_SdkModel::progress()
{
    QFETCH(int, type);
    QFETCH(qint64, current);
    QFETCH(qint64, total);
    QFETCH(float, expected);

    PkSdkModel model;
    QAbstractItemModelTester tester(&model, QtTestReport);
    PlainTask task { Pk::Task::Type(type) };
    model.addInstallItem(sdk("s"), &task);
    QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);

    task.setProgress(current, total);

    const QVariant value = model.index(0, 0).data(PkSdkModel::CurrentProgressRole);
    QCOMPARE(value.userType(), int(QMetaType::Float));
    QCOMPARE(value.toFloat(), expected);
    // Dividing 0 by 0 in floating point gives NaN, which the rows with total 0 would bring out.
    QVERIFY2(!qIsNaN(value.toFloat()), "progress is not a number");
    // 0 stays 0: nothing to announce.
    const QVector<Announced> whole { { 0, 0, {} } };
    // Progress is announced with an empty role list. An extraction with an unknown total is
    // announced too, as it takes the row to 50.
    QCOMPARE(announcedIn(spy), expected == 0.f ? QVector<Announced>() : whole);
}

void tst_SdkModel::fuzzyEqualProgressAnnouncesNothing()
{
    PkSdkModel model;
    PlainTask task(Pk::Task::Download);
    model.addInstallItem(sdk("s"), &task);
    QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);

    // 1000000 of 2000000 is half of the download, so 0.5 * 50 = 25, up from 0 and therefore
    // announced.
    task.setProgress(1000000, 2000000);
    QCOMPARE(spy.count(), 1);
    // 25.0000125: within one part in 100000 of 25.
    task.setProgress(1000001, 2000000);
    QCOMPARE(spy.count(), 1);
    // Going back to exactly 25 is no announcement either, since the difference remains within the
    // tolerance.
    task.setProgress(1000000, 2000000);
    QCOMPARE(spy.count(), 1);
    // 25.0125: a real change.
    task.setProgress(1000500, 2000000);
    // The step of 0.0125 is well above the tolerance, which is 25 / 100000 = 0.00025 here.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(model.index(0, 0).data(PkSdkModel::CurrentProgressRole).toFloat(), 25.0125f);
}

void tst_SdkModel::upgradeProgress()
{
    PkSdkModel model;
    model.addSdk(sdk("s"));
    // An upgrade runs on a card, so the task is attached with setTask() and not with
    // addInstallItem().
    PlainTask task(Pk::Task::Upgrade, "s");
    model.setTask("s", &task);
    QVector<float> seen;
    // The value is read while the signal is being delivered, so the model has to store the new
    // progress before it emits.
    connect(&model, &QAbstractItemModel::dataChanged, this, [&] {
        seen.append(model.index(0, 0).data(PkSdkModel::CurrentProgressRole).toFloat());
    });
    // Step 0 leaves the progress at 0 and is not announced, so five steps give four values. Step 1
    // of 4 is 0.25 * 50 = 12.5.
    for (qint64 step = 0; step <= 4; ++step)
        task.setProgress(step, 4);
    QCOMPARE(seen, (QVector<float> { 12.5f, 25.f, 37.5f, 50.f }));
}

void tst_SdkModel::newTaskDropsOldSubscription()
{
    PkSdkModel model;
    PlainTask download(Pk::Task::Download);
    PlainTask unzip(Pk::Task::Unzip);
    model.addInstallItem(sdk("s"), &download);
    download.setProgress(10, 10);
    QCOMPARE(model.index(0, 0).data(PkSdkModel::CurrentProgressRole).toFloat(), 50.f);

    // Attaching a new task does not reset the progress: the row stays at the 50 that the finished
    // download reached, which is where extraction starts.
    model.setTask("s", &unzip);
    QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
    // If the old task were still followed, this would pull the row back to 0.1 * 50 = 5.
    download.setProgress(1, 10);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(model.index(0, 0).data(PkSdkModel::CurrentProgressRole).toFloat(), 50.f);
    unzip.setProgress(5, 10);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(model.index(0, 0).data(PkSdkModel::CurrentProgressRole).toFloat(), 75.f);
}

void tst_SdkModel::removedRowDropsSubscription()
{
    PkSdkModel model;
    PlainTask task(Pk::Task::Download);
    model.addInstallItem(sdk("s"), &task);
    // Removing the row must also end its subscription. Otherwise a later report would act on a row
    // that is gone.
    model.removeSdk("s");
    QCOMPARE(model.rowCount(), 0);
    QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
    task.setProgress(1, 2);
    QCOMPARE(spy.count(), 0);

    // A task that goes first ends its subscription by itself.
    auto gone = std::make_unique<PlainTask>(Pk::Task::Download);
    model.addInstallItem(sdk("t"), gone.get());
    // The task is destroyed while its row still exists, so removing the row afterwards must not
    // touch the old pointer.
    gone.reset();
    model.removeSdk("t");
    QCOMPARE(model.rowCount(), 0);
}

void tst_SdkModel::setTaskAnnouncesNothing()
{
    PkSdkModel model;
    model.addSdk(sdk("s"));
    PlainTask task(Pk::Task::Download);
    QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
    model.setTask("s", &task);
    // An unknown id is ignored. The single signal after the next report shows that it added no
    // second subscription.
    model.setTask("unknown", &task);
    QCOMPARE(spy.count(), 0);
    task.setProgress(1, 4);
    QCOMPARE(spy.count(), 1);
}

void tst_SdkModel::announcements_data()
{
    // The operation is a method name, followed by an id where one is needed; announcements()
    // splits it and makes the call.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QVector<Announced>>("expected");

    // Rows: 0 card "a" (ostra-bin), 1 install "b" (ostra-bin), 2 card "c" (velmor-bin), with "c"
    // the default SDK.
    QTest::newRow("block card") << "block a" << QVector<Announced> { { 0, 0, { 270 } } };
    // An install row is announced when blocked although it keeps no flag, as useCount() shows.
    QTest::newRow("block install row") << "block b" << QVector<Announced> { { 1, 1, { 270 } } };
    QTest::newRow("unblock install row") << "unblock b" << QVector<Announced> { { 1, 1, { 270 } } };
    QTest::newRow("block unknown") << "block z" << QVector<Announced> {};
    // Only the row that becomes the default is announced. No signal is expected for "c", which was
    // made the default during setup.
    QTest::newRow("set default card") << "setDefault a" << QVector<Announced> { { 0, 0, { 268 } } };
    // An install row cannot be the default SDK, so the call announces nothing.
    QTest::newRow("set default install row") << "setDefault b" << QVector<Announced> {};
    QTest::newRow("clear default") << "clearDefault" << QVector<Announced> { { 2, 2, { 268 } } };
    // Each row of the edition gets a signal of its own, install rows included.
    QTest::newRow("mark upgradable") << "markUpgradable ostra-bin"
                                     << QVector<Announced> { { 0, 0, { 269 } }, { 1, 1, { 269 } } };
    QTest::newRow("mark upgradable, no such edition")
        << "markUpgradable x" << QVector<Announced> {};
    // Clearing is announced as one range over the whole list, whether or not a row was marked.
    QTest::newRow("clear upgradable")
        << "clearUpgradable" << QVector<Announced> { { 0, 2, { 269 } } };
    QTest::newRow("acquire") << "acquireUse c" << QVector<Announced> { { 2, 2, { 271 } } };
    QTest::newRow("release") << "releaseUse c" << QVector<Announced> { { 2, 2, { 271 } } };
    // Install rows keep no use count, so there is nothing to announce.
    QTest::newRow("acquire on install row") << "acquireUse b" << QVector<Announced> {};
    // A new record can change any role, hence the empty role list.
    QTest::newRow("update") << "updateSdk a" << QVector<Announced> { { 0, 0, {} } };
    QTest::newRow("update unknown") << "updateSdk z" << QVector<Announced> {};
}

void tst_SdkModel::announcements()
{
    QFETCH(QString, operation);
    QFETCH(QVector<Announced>, expected);

    PkSdkModel model;
    QAbstractItemModelTester tester(&model, QtTestReport);
    PlainTask task(Pk::Task::Download);
    model.addSdk(sdk("a"));
    model.addInstallItem(sdk("b"), &task);
    model.addSdk(sdk("c", "velmor-bin"));
    // Called before the spy exists, so the signals of the setup are not counted.
    model.setDefault("c");
    QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);

    const QStringList words = operation.split(QLatin1Char(' '));
    // An operation of one word, such as "clearDefault", gives an empty argument here instead of an
    // index out of range.
    const QByteArray arg = words.value(1).toLatin1();
    const QString& op = words.at(0);
    if (op == QLatin1String("block"))
        model.block(arg);
    else if (op == QLatin1String("unblock"))
        model.unblock(arg);
    else if (op == QLatin1String("setDefault"))
        model.setDefault(arg);
    else if (op == QLatin1String("clearDefault"))
        model.clearDefault();
    else if (op == QLatin1String("markUpgradable"))
        model.markUpgradable(arg);
    else if (op == QLatin1String("clearUpgradable"))
        model.clearUpgradable();
    else if (op == QLatin1String("acquireUse"))
        model.acquireUse(arg);
    else if (op == QLatin1String("releaseUse"))
        model.releaseUse(arg);
    else if (op == QLatin1String("updateSdk"))
        model.updateSdk(arg, sdk(arg, "ostra-bin", "2.19.0.0"));
    else
        QFAIL("unknown operation");

    QCOMPARE(announcedIn(spy), expected);
}

// A card counts its users, and it is in use only while the count is above zero. Install rows and
// unknown ids accept the same calls without keeping anything, and read as false.
void tst_SdkModel::useCount()
{
    PkSdkModel model;
    model.addSdk(sdk("s"));
    PlainTask task(Pk::Task::Download);
    model.addInstallItem(sdk("i"), &task);
    QVERIFY(!model.isBeingUsed("s"));

    model.releaseUse("s");
    QVERIFY2(!model.isBeingUsed("s"), "a count of -1 reads as used");
    model.acquireUse("s");
    QVERIFY2(!model.isBeingUsed("s"), "the count has no floor: -1 + 1 is 0");
    // One release and two acquires: -1 + 2 = 1, the first count that reads as used.
    model.acquireUse("s");
    QVERIFY(model.isBeingUsed("s"));

    model.acquireUse("i");
    QVERIFY(!model.isBeingUsed("i"));
    QVERIFY(!model.isBeingUsed("unknown"));

    model.block("s");
    QVERIFY(model.isBlocked("s"));
    model.block("i");
    QVERIFY2(!model.isBlocked("i"), "an install row kept a blocked flag");
    model.unblock("s");
    QVERIFY(!model.isBlocked("s"));
    QVERIFY(!model.isBlocked("unknown"));
}

// An upgrade replaces the record of a row, id included. The flags, the use count and the attached
// task belong to the row and must survive the change; otherwise a blocked or used SDK would lose
// that state when it gets its new id.
void tst_SdkModel::updateSdkReplacesId()
{
    PkSdkModel model;
    QAbstractItemModelTester tester(&model, QtTestReport);
    model.addSdk(sdk("old"));
    model.addSdk(sdk("other"));
    model.block("old");
    model.setDefault("old");
    model.acquireUse("old");
    PlainTask task(Pk::Task::Upgrade, "old");
    model.setTask("old", &task);

    model.updateSdk("old", sdk("new", "ostra-bin", "2.20.0.0"));

    QCOMPARE(model.indexOf("old"), -1);
    // The row keeps its position as well, ahead of "other".
    QCOMPARE(model.indexOf("new"), 0);
    const QModelIndex row = model.index(0, 0);
    QCOMPARE(row.data(App::VersionRole), QVariant(QByteArray("2.20.0.0")));
    QVERIFY(model.isBlocked("new"));
    QVERIFY(model.isBeingUsed("new"));
    QCOMPARE(row.data(PkSdkModel::IsDefaultSdkRole), QVariant(true));
    // The task is still named "old", but its reports reach the row: 1 of 2 in an upgrade is 0.5 *
    // 50 = 25.
    task.setProgress(1, 2);
    QCOMPARE(row.data(PkSdkModel::CurrentProgressRole).toFloat(), 25.f);
}

void tst_SdkModel::firstRowOfIdWins()
{
    PkSdkModel model;
    PlainTask task(Pk::Task::Unzip);
    // The install row is added first, so the card below has the same id but is found only after
    // this row is gone.
    model.addInstallItem(sdk("s"), &task);
    model.addSdk(sdk("s"));
    QCOMPARE(model.indexOf("s"), 0);
    QCOMPARE(model.indexOf("unknown"), -1);

    // The search stops at the install row, which cannot be the default, and does not go on to the
    // card with the same id.
    model.setDefault("s");
    QCOMPARE(model.index(1, 0).data(PkSdkModel::IsDefaultSdkRole), QVariant(false));
    // Removes one row, not both. The state "Normal" shows that the card is the one left.
    model.removeSdk("s");
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, 0).data(PkSdkModel::StateRole), QVariant(QStringLiteral("Normal")));
}

void tst_SdkModel::sort_data()
{
    // The expected columns hold the row ids from top to bottom, first for ascending and then for
    // descending order.
    QTest::addColumn<QByteArrayList>("editionIds");
    QTest::addColumn<QByteArrayList>("versions");
    QTest::addColumn<QByteArrayList>("expected");
    QTest::addColumn<QByteArrayList>("descending");

    // Rows are named by their model positions.
    QTest::newRow("edition order")
        << QByteArrayList { "ostra-src", "velmor-bin_editor", "brenna-bin" }
        << QByteArrayList { "2.18", "2.18", "2.18" } << QByteArrayList { "1", "2", "0" }
        << QByteArrayList { "0", "2", "1" };
    // An edition that is not known ranks below the known ones. The suffix has no say:
    // "velmor-bin_editor" is placed as Velmor and "ostra-src" as Ostra.
    QTest::newRow("unknown edition first")
        << QByteArrayList { "ostra-src", "velmor-bin_editor", "other-bin" }
        << QByteArrayList { "2.18", "2.18", "2.18" } << QByteArrayList { "2", "1", "0" }
        << QByteArrayList { "0", "1", "2" };
    // Versions compare by number and not as text: 2.10 comes after 2.9, although "1" sorts before
    // "9".
    QTest::newRow("one edition by version")
        << QByteArrayList { "ostra-bin", "ostra-bin", "ostra-bin" }
        << QByteArrayList { "2.10.0.0", "2.9.0.0", "2.9.1.0" } << QByteArrayList { "1", "2", "0" }
        << QByteArrayList { "0", "2", "1" };
    // Rows 1 and 3 count as equal to each other. Descending order moves them to the end but does
    // not swap them, because equal rows keep their model order in both directions.
    QTest::newRow("unreadable versions first, in model order")
        << QByteArrayList { "ostra-bin", "ostra-bin", "ostra-bin", "ostra-bin" }
        << QByteArrayList { "2.18", "b@d", "2.17", "w@rse" }
        << QByteArrayList { "1", "3", "2", "0" } << QByteArrayList { "0", "2", "1", "3" };
}

void tst_SdkModel::sort()
{
    QFETCH(QByteArrayList, editionIds);
    QFETCH(QByteArrayList, versions);
    QFETCH(QByteArrayList, expected);
    QFETCH(QByteArrayList, descending);

    PkSdkModel model;
    // Each id is the position of its row, so the sorted id column reads as a permutation.
    for (int i = 0; i < editionIds.size(); ++i)
        model.addSdk(sdk(QByteArray::number(i), editionIds.at(i), versions.at(i)));
    App::Private::PkSdkSortModel proxy;
    QAbstractItemModelTester tester(&proxy, QtTestReport);
    proxy.setSourceModel(&model);

    QCOMPARE(TestSupport::byteArrayColumn(proxy, App::IdRole), expected);
    // Setting the order is enough to sort again; no call to sort() is needed.
    proxy.setSortOrder(Qt::DescendingOrder);
    QCOMPARE(TestSupport::byteArrayColumn(proxy, App::IdRole), descending);
}

void tst_SdkModel::sortOrderProperty()
{
    PkSdkModel model;
    App::Private::PkSdkSortModel proxy;
    QAbstractItemModelTester tester(&proxy, QtTestReport);
    // The source is still empty here, so the rows added below have to be sorted in as they arrive.
    proxy.setSourceModel(&model);
    QCOMPARE(proxy.property("sortOrder").value<Qt::SortOrder>(), Qt::AscendingOrder);
    PlainTask task(Pk::Task::Download);
    model.addSdk(sdk("a", "ostra-bin", "2.9"));
    model.addInstallItem(sdk("b", "ostra-bin", "2.10"), &task);
    model.addSdk(sdk("c", "velmor-bin_editor", "2.18"));
    // Velmor ranks below Ostra, so "c" leads despite its higher version. Within Ostra, 2.9 comes
    // before 2.10.
    QCOMPARE(TestSupport::byteArrayColumn(proxy, App::IdRole), (QByteArrayList { "c", "a", "b" }));

    // Set by name through the property system, the way QML reaches it.
    proxy.setProperty("sortOrder", QVariant::fromValue(Qt::DescendingOrder));
    QCOMPARE(proxy.sortOrder(), Qt::DescendingOrder);
    QCOMPARE(TestSupport::byteArrayColumn(proxy, App::IdRole), (QByteArrayList { "b", "a", "c" }));

    // The order follows a row that takes a new record.
    model.updateSdk("a", sdk("a", "ostra-bin", "2.11"));
    QCOMPARE(TestSupport::byteArrayColumn(proxy, App::IdRole), (QByteArrayList { "a", "b", "c" }));
    proxy.setSortOrder(Qt::AscendingOrder);
    QCOMPARE(TestSupport::byteArrayColumn(proxy, App::IdRole), (QByteArrayList { "c", "b", "a" }));
}

void tst_SdkModel::announcedRowKeepsItsPlace_data()
{
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QByteArray>("version");
    QTest::newRow("ascending") << Qt::AscendingOrder << QByteArray("2.18");
    QTest::newRow("descending") << Qt::DescendingOrder << QByteArray("2.18");
    // Unreadable versions need their own rows, as they must count as equal and not as unordered,
    // or the position would depend on the sort algorithm.
    QTest::newRow("unreadable version, ascending") << Qt::AscendingOrder << QByteArray("b@d");
    QTest::newRow("unreadable version, descending") << Qt::DescendingOrder << QByteArray("b@d");
}

// A card announced while its download runs stays among its equals where the model has it.
void tst_SdkModel::announcedRowKeepsItsPlace()
{
    QFETCH(Qt::SortOrder, order);
    QFETCH(QByteArray, version);

    PkSdkModel model;
    PlainTask task(Pk::Task::Download);
    model.addSdk(sdk("a", "ostra-bin", version));
    // The row with the moving progress sits between two rows with equal keys, so a shift in either
    // direction would show.
    model.addInstallItem(sdk("b", "ostra-bin", version), &task);
    model.addSdk(sdk("c", "ostra-bin", version));
    // A different version makes the direction visible: "z" is last when ascending and first when
    // descending, also against unreadable versions.
    model.addSdk(sdk("z", "ostra-bin", "2.19"));
    App::Private::PkSdkSortModel proxy;
    QAbstractItemModelTester tester(&proxy, QtTestReport);
    proxy.setSourceModel(&model);
    proxy.setSortOrder(order);
    const QByteArrayList expected = order == Qt::AscendingOrder
        ? QByteArrayList { "a", "b", "c", "z" }
        : QByteArrayList { "z", "a", "b", "c" };
    QCOMPARE(TestSupport::byteArrayColumn(proxy, App::IdRole), expected);

    // The steps give 10, 20, 30, 40 and 50, so each is a real change and is announced. An
    // announcement can make the proxy place the row again, and with equal keys only the model
    // position can hold "b" between "a" and "c".
    for (qint64 step = 1; step <= 5; ++step) {
        task.setProgress(step, 5);
        QCOMPARE(TestSupport::byteArrayColumn(proxy, App::IdRole), expected);
    }
    // These two calls announce a row without changing its edition or version, so the order must
    // also survive them.
    model.block("c");
    model.updateSdk("a", sdk("a", "ostra-bin", version));
    QCOMPARE(TestSupport::byteArrayColumn(proxy, App::IdRole), expected);
}

void tst_SdkModel::filters()
{
    PkSdkModel model;
    PlainTask task(Pk::Task::Download);
    // The four rows cover both filters: one install row, which the installed filter drops, and one
    // editor SDK, which the virtual filter drops. Each filter lets the other's row through.
    model.addSdk(sdk("card"));
    model.addInstallItem(sdk("install"), &task);
    model.addSdk(
        sdk("editor", "velmor-bin_editor", "2.18", Pr::Edition::Velmor, Pr::SdkType::BinEditor));
    model.addSdk(sdk("last"));

    App::Private::SdkInstalledFilterModel installed;
    App::Private::SdkVirtualFilterModel notVirtual;
    QAbstractItemModelTester t1(&installed, QtTestReport), t2(&notVirtual, QtTestReport);
    installed.setSourceModel(&model);
    notVirtual.setSourceModel(&model);

    QCOMPARE(TestSupport::byteArrayColumn(installed, App::IdRole),
             (QByteArrayList { "card", "editor", "last" }));
    QCOMPARE(TestSupport::byteArrayColumn(notVirtual, App::IdRole),
             (QByteArrayList { "card", "install", "last" }));

    // The install row is replaced by a card with the same id, as after a finished install. Both
    // filters have to show it at its new place at the end, so neither may remember an earlier
    // decision by id.
    model.removeSdk("install");
    model.addSdk(sdk("install"));
    QCOMPARE(TestSupport::byteArrayColumn(installed, App::IdRole),
             (QByteArrayList { "card", "editor", "last", "install" }));
    QCOMPARE(TestSupport::byteArrayColumn(notVirtual, App::IdRole),
             (QByteArrayList { "card", "last", "install" }));
}

void tst_SdkModel::shortNames()
{
    PkSdkModel model;
    model.addSdk(sdk("s"));
    App::Private::SdkShortNameIdentityModel proxy;
    QAbstractItemModelTester tester(&proxy, QtTestReport);
    proxy.setSourceModel(&model);

    const QModelIndex row = proxy.index(0, 0);
    // The proxy cuts the leading "Corvane 2 " from the name, so "Corvane 2 s" reads "s". The other
    // roles pass through unchanged, and the source model keeps the full name.
    QCOMPARE(row.data(PkSdkModel::NameRole), QVariant(QStringLiteral("s")));
    QCOMPARE(row.data(App::IdRole), QVariant(QByteArray("s")));
    QCOMPARE(row.data(PkSdkModel::EditionIdRole), QVariant(QByteArray("ostra-bin")));
    QCOMPARE(row.data(PkSdkModel::StateRole), QVariant(QStringLiteral("Normal")));
    QCOMPARE(model.index(0, 0).data(PkSdkModel::NameRole), QVariant(QStringLiteral("Corvane 2 s")));
}

QTEST_MAIN(tst_SdkModel)
#include "tst_sdkmodel.moc"

/*
 * Checks how ProjectModel shows projects and tasks as rows, through its data roles, its signals
 * and its log output. Before each test and each data row, init() builds a fresh model around a
 * RecordingTimer, whose state stays in the fixture so that a test can read the timer settings and
 * fire the callback itself. The sdk(), project() and config() helpers build input with known
 * values, and folder() gives a project a real directory for thumbnail files. New rows go in at row
 * 0, so expected row numbers run in reverse order of insertion. A QAbstractItemModelTester watches
 * the model throughout, so a broken model signal sequence fails the test that caused it.
 */
#include "app/project/private/ProjectItems.h"
#include "app/project/private/ProjectModel.h"
#include "testsupport/files.h"
#include "testsupport/logcapture.h"
#include "testsupport/models.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using App::Private::ProjectModel;
using Pr::AppApi;
using Pr::Edition;
using Pr::SdkType;

namespace {

// Records how the model starts its refresh timer; the test calls the callback itself.
class RecordingTimer : public QtExtras::TimerInterface
{
public:
    // Lives outside the timer because the model takes the timer over in a unique_ptr; the fixture
    // keeps this struct and reads it after the handover.
    struct State
    {
        std::function<void()> callback;
        int interval = 0;
        Qt::TimerType type = Qt::PreciseTimer;
        bool repeating = false;
        // Stays true after a test calls the callback, even for a single shot, since nothing in
        // this class but stop() clears it.
        bool active = false;
    };
    explicit RecordingTimer(State* state)
        : state_(state)
    {
    }
    // Stores the callback without starting anything, so setting the callback and starting the
    // timer may come in either order.
    void setCallback(std::function<void()> callback) override { state_->callback = callback; }
    void startSingleShot(int ms, Qt::TimerType type) override { record(ms, type, false); }
    void startSingleShot(std::chrono::milliseconds ms) override
    {
        // This overload carries no timer type, so the coarse type is recorded, which is also the
        // default of a QTimer.
        record(int(ms.count()), Qt::CoarseTimer, false);
    }
    void start(int ms, Qt::TimerType type) override { record(ms, type, true); }
    void start(std::chrono::milliseconds ms) override
    {
        // Recorded as coarse like the single shot, so timer() gets the same result whether the
        // model passes 5000 with Qt::CoarseTimer or a chrono value of five seconds.
        record(int(ms.count()), Qt::CoarseTimer, true);
    }
    bool isActive() const override { return state_->active; }
    void stop() override { state_->active = false; }

private:
    // All four start overloads end here. A later start overwrites the earlier values, so the state
    // describes the most recent start and not how many there were.
    void record(int ms, Qt::TimerType type, bool repeating)
    {
        state_->interval = ms;
        state_->type = type;
        state_->repeating = repeating;
        state_->active = true;
    }
    // Not owned. The State must outlive the timer, and so the model that holds the timer.
    State* state_;
};

// The id is built from the version alone: "2.18.0" gives "sdk-2.18.0" for every edition and type,
// so two records of one version share an id.
Pr::Sdk sdk(const QString& version, Edition edition = Edition::Brenna, quint16 internal = 57,
            SdkType type = SdkType::Bin)
{
    Pr::Sdk record;
    record.id = QStringLiteral("sdk-") + version;
    record.name = QStringLiteral("Corvane SDK");
    record.version = version;
    record.edition = edition;
    record.type = type;
    record.internalVersion = internal;
    return record;
}

// Fills in the API and SDK for Linux only; a test that needs another system sets it on the result.
// The world takes the project's name, which is why the thumbnail tests set the world to "World" to
// match their file names.
Pr::Project project(const QString& name, const Pr::Sdk& linuxSdk = sdk("2.18.0"),
                    AppApi api = AppApi::Cpp_GnuMake)
{
    Pr::Project p;
    p.settings.name = name;
    p.settings.defaultWorld = name;
    p.settings.precision = Pr::Precision::Float;
    p.settings.osApis[Utils::Linux] = api;
    // osSdk() gives access to the stored entry, so the assignment changes p itself.
    p.osSdk(Utils::Linux).sdk = linuxSdk;
    return p;
}

// The values differ from those of project() on purpose for the comparison in roles(): double
// against float precision, a .NET API against GNU Make, and a samples pack against none. An answer
// taken from the wrong kind of row then shows up.
Pr::Config config(const QString& id, const QString& name)
{
    Pr::Config c;
    c.id = id;
    c.name = name;
    // Kept different from the name so that a mix-up of NameRole and DisplayNameRole fails: "Fresh"
    // against "Fresh shown".
    c.displayName = name + QStringLiteral(" shown");
    c.appApi = AppApi::Cs_Dnc;
    c.precision = Pr::Precision::Double;
    c.samplesPackId = "pack";
    return c;
}

QStringList idsOf(const ProjectModel& model)
{
    return TestSupport::stringColumn(model, ProjectModel::IdRole);
}

QStringList typesOf(const ProjectModel& model)
{
    return TestSupport::stringColumn(model, ProjectModel::TypeRole);
}

// Sets the modification time explicitly instead of waiting for the clock. QFile can set a file
// time only while the file is open, and ReadWrite opens it without truncating, so the content
// stays. Returns false if either step fails.
bool setModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(time, QFileDevice::FileModificationTime);
}

// Collects the third argument of each recorded dataChanged, the list of changed roles. An empty
// inner list is Qt's way of saying that any role may have changed, so { {} } means one signal for
// the whole row, while {} would mean no signal at all.
QList<QVector<int>> rolesOf(const QSignalSpy& spy)
{
    QList<QVector<int>> roles;
    for (const QList<QVariant>& args : spy)
        roles << args.at(2).value<QVector<int>>();
    return roles;
}

} // namespace

// QtTest runs each private slot as a test, apart from the four fixture names and the slots ending
// in _data, which supply rows to the test of the same name. For a test with data, init() and
// cleanup() run around every row.
class tst_ProjectModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roleNames();
    void roles_data();
    void roles();
    void addAndOrder();
    void replaceRoundTrip();
    void replaceTaskWithTask();
    void progressAndCancel();
    void updates();
    void setSdksAnnouncesEveryProject();
    void upgradeTest_data();
    void upgradeTest();
    void failures_data();
    void failures();
    void getIndexAndClear();
    void thumbnailSearch_data();
    void thumbnailSearch();
    void thumbnailRefresh();
    void timer();

private:
    QString folder(const QString& name);

    // One directory serves the whole run, so files written by one test are still there for the
    // next. Tests that write pictures therefore use folder names of their own.
    QTemporaryDir dir_;
    // Declared before model_ so that it is destroyed after it; the model's timer holds a pointer
    // to this struct.
    RecordingTimer::State timerState_;
    std::unique_ptr<ProjectModel> model_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

void tst_ProjectModel::initTestCase()
{
    QVERIFY(dir_.isValid());
    // QSignalSpy stores signal arguments as QVariant, so the type of the roles argument of
    // dataChanged must be known to the meta-type system before a spy records it.
    qRegisterMetaType<QVector<int>>();
}

void tst_ProjectModel::init()
{
    // Cleared before the model is built, since the new model starts its timer during construction
    // and timer() reads what that start recorded.
    timerState_ = {};
    model_ = std::make_unique<ProjectModel>(std::make_unique<RecordingTimer>(&timerState_));
    // In QtTest mode a broken model rule is reported as a failure of the running test instead of a
    // mere log line.
    tester_ = std::make_unique<QAbstractItemModelTester>(
        model_.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void tst_ProjectModel::cleanup()
{
    // The tester goes first because it is attached to the model and should not watch it being
    // destroyed.
    tester_.reset();
    model_.reset();
}

// Creates the directory if needed and returns its path. mkpath() also succeeds for an existing
// directory, so the data rows of roles() and failures() can share one folder, into which they
// write no files.
QString tst_ProjectModel::folder(const QString& name)
{
    const QString path = dir_.filePath(name);
    QDir().mkpath(path);
    return path;
}

// Pins the role numbers as plain integers, so that inserting or reordering an enumerator fails
// here even if the names still match. Numbering starts at 257, one above Qt::UserRole, which is
// 256.
void tst_ProjectModel::roleNames()
{
    const TestSupport::RoleMap names = TestSupport::roleMap(model_->roleNames());
    // The count matches the 26 named roles that have a row in roles_data() plus PathRole, which
    // updates() reads. A new role fails here until the number is raised.
    QCOMPARE(names.size(), 27);
    QCOMPARE(names.value(257), QByteArray("id"));
    QCOMPARE(names.value(259), QByteArray("precision"));
    QCOMPARE(names.value(264), QByteArray("type"));
    QCOMPARE(names.value(273), QByteArray("isSamplesPackBased"));
    QCOMPARE(names.value(279), QByteArray("canRun"));
    QCOMPARE(names.value(287), QByteArray("taskCancelled"));
    // The gap at 258 is part of the expected numbering; roles_data() also checks that this role
    // yields no data.
    QVERIFY(!names.contains(258));
    QCOMPARE(int(ProjectModel::isSamplesPackBasedRole), 273);
    QCOMPARE(int(ProjectModel::CanRun), 279);
    QCOMPARE(int(ProjectModel::TaskCancelledRole), 287);
    QCOMPARE(names.value(288), QByteArray("sdkMissing"));
}

// Each row gives a role number and the value expected from a project row and from a task row. An
// invalid QVariant means that the row has nothing to say for that role, which differs from false
// or 0: a project has no task progress, while a new task has progress 0.
void tst_ProjectModel::roles_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("project");
    QTest::addColumn<QVariant>("task");

    const QVariant invalid;
    QTest::newRow("id") << 257 << QVariant("p") << QVariant("t");
    QTest::newRow("version: none") << 258 << invalid << invalid;
    QTest::newRow("precision") << 259 << QVariant::fromValue(Pr::Precision::Float)
                               << QVariant::fromValue(Pr::Precision::Double);
    QTest::newRow("type") << 264 << QVariant("project") << QVariant("task");
    QTest::newRow("name") << 265 << QVariant("Game") << QVariant("Fresh");
    // project() sets no display name, so the project is expected to show its plain name here,
    // while the task shows the one from config().
    QTest::newRow("displayName") << 266 << QVariant("Game") << QVariant("Fresh shown");
    QTest::newRow("worldName") << 267 << QVariant("Game") << invalid;
    QTest::newRow("api") << 269 << QVariant("C++ (GNU Make)") << QVariant("C# (.NET)");
    QTest::newRow("apiEnum") << 270 << QVariant(16) << QVariant(256);
    // The task's SDK name and version come from the arguments of addTask(), not from the config,
    // which sets neither.
    QTest::newRow("sdkName") << 271 << QVariant("Corvane SDK") << QVariant("Task SDK");
    QTest::newRow("sdkVersion") << 272 << QVariant("2.18.0") << QVariant("2.20");
    QTest::newRow("isSamplesPackBased") << 273 << QVariant(false) << QVariant(true);
    // The folder used by roles() holds no pictures, so both kinds of row show the default icon.
    // The two URLs are spelled differently, and QUrl compares them as different, so each column
    // needs its own form.
    QTest::newRow("thumbnail") << 274 << QVariant(QUrl("qrc:/icons/project-thumb-default-icon.png"))
                               << QVariant(QUrl("qrc:///icons/project-thumb-default-icon.png"));
    QTest::newRow("hasIde") << 275 << QVariant(true) << invalid;
    QTest::newRow("unsupportedSdk") << 276 << QVariant(false) << invalid;
    QTest::newRow("upgradeAvailable") << 277 << QVariant(false) << invalid;
    // False because roles() adds the project with false as the last argument. The canRun row below
    // still expects true, so with this input the two roles are independent.
    QTest::newRow("valid") << 278 << QVariant(false) << invalid;
    QTest::newRow("canRun") << 279 << QVariant(true) << invalid;
    QTest::newRow("crossOs") << 280 << QVariant(false) << invalid;
    QTest::newRow("crossOsNeedsUpgrade") << 281 << QVariant(false) << invalid;
    QTest::newRow("foreignOs") << 282 << QVariant(false) << invalid;
    QTest::newRow("taskName") << 283 << invalid << QVariant("Creating Project");
    QTest::newRow("taskProgress") << 284 << invalid << QVariant(0);
    QTest::newRow("taskTotal") << 285 << invalid << QVariant(0);
    QTest::newRow("taskCancellable") << 286 << invalid << QVariant(true);
    QTest::newRow("taskCancelled") << 287 << invalid << QVariant(false);
    // Nothing is known missing before the first list of SDKs.
    QTest::newRow("sdkMissing") << 288 << QVariant(false) << invalid;
    QTest::newRow("beyond the roles") << 289 << invalid << invalid;
}

void tst_ProjectModel::roles()
{
    QFETCH(int, role);
    QFETCH(QVariant, project);
    QFETCH(QVariant, task);
    // The :: is needed because QFETCH declares a local variable named project that hides the
    // helper function. The task is added second and so takes row 0, which pushes the project down
    // to row 1.
    model_->addProject(QStringLiteral("p"), ::project(QStringLiteral("Game")), folder("roles"),
                       false);
    model_->addTask(config(QStringLiteral("t"), QStringLiteral("Fresh")),
                    QStringLiteral("Task SDK"), QStringLiteral("2.20"), true, Pr::TaskType::Create);
    QCOMPARE(model_->index(1, 0).data(role), project);
    QCOMPARE(model_->index(0, 0).data(role), task);
}

// Three projects and one task each go in at the top, so the ids read newest first. Each addition
// announces a size change, which gives 3 + 1 = 4 signals, and projects may share one path.
void tst_ProjectModel::addAndOrder()
{
    QSignalSpy size(model_.get(), &ProjectModel::sizeChanged);
    QSignalSpy inserted(model_.get(), &QAbstractItemModel::rowsInserted);
    const QString path = folder("order");
    for (const char* id : { "first", "second", "third" })
        model_->addProject(QLatin1String(id), project(QLatin1String(id)), path, true);
    QCOMPARE(idsOf(*model_), QStringList({ "third", "second", "first" }));
    model_->addTask(config(QStringLiteral("new"), QStringLiteral("New")), "SDK", "2.20", false,
                    Pr::TaskType::Create);
    QCOMPARE(idsOf(*model_), QStringList({ "new", "third", "second", "first" }));
    QCOMPARE(size.count(), 4);
    for (const QList<QVariant>& args : inserted)
        QCOMPARE(args.at(1).toInt(), 0);
    QCOMPARE(model_->size(), 4);
    QVERIFY(!model_->empty());
}

// Turns the middle project into a task and back. The row must keep its place between its
// neighbours, and since the number of rows is the same afterwards, sizeChanged must stay silent.
void tst_ProjectModel::replaceRoundTrip()
{
    const QString path = folder("round");
    model_->addProject(QStringLiteral("a"), project("A"), path, true);
    // Added as not valid, so that the check for ValidRole after the round trip shows a real change
    // from false to true.
    model_->addProject(QStringLiteral("b"), project("B"), path, false);
    model_->addProject(QStringLiteral("c"), project("C"), path, true);
    QSignalSpy size(model_.get(), &ProjectModel::sizeChanged);
    QSignalSpy removed(model_.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(model_.get(), &QAbstractItemModel::rowsInserted);

    model_->replaceProjectWithTask(QStringLiteral("b"), true, Pr::TaskType::Configure);
    QCOMPARE(typesOf(*model_), QStringList({ "project", "task", "project" }));
    // A plain QModelIndex is good only until rows change, so the index is used before the next
    // replacement and fetched anew afterwards.
    const QModelIndex task = model_->index(1, 0);
    QCOMPARE(task.data(ProjectModel::NameRole).toString(), QStringLiteral("B"));
    QCOMPARE(task.data(ProjectModel::TaskNameRole).toString(),
             QStringLiteral("Configuring Project"));
    QCOMPARE(task.data(ProjectModel::TaskCancellableRole).toBool(), true);
    QVERIFY(model_->isTask(QStringLiteral("b")));

    Pr::Project changed = project("B2");
    model_->replaceTaskWithProject(QStringLiteral("b"), changed, path);
    QCOMPARE(idsOf(*model_), QStringList({ "c", "b", "a" }));
    QCOMPARE(model_->index(1, 0).data(ProjectModel::NameRole).toString(), QStringLiteral("B2"));
    QCOMPARE(model_->index(1, 0).data(ProjectModel::ValidRole).toBool(), true);
    QVERIFY(!model_->isTask(QStringLiteral("b")));
    // Each of the two replacements shows up as one removal and one insertion, not as a
    // dataChanged. The loop below checks that the first of each kind happened at row 1.
    QCOMPARE(removed.count(), 2);
    QCOMPARE(inserted.count(), 2);
    for (const QSignalSpy* spy : { &removed, &inserted })
        QCOMPARE(spy->at(0).at(1).toInt(), 1);
    QCOMPARE(size.count(), 0);
    QCOMPARE(model_->size(), 3);
}

// Replacing a task with a task works in place: no row is removed, and one dataChanged without a
// role list covers the whole row. The set-up leaves progress 40 of 100 and a cancelled task, to
// show what carries over: progress goes back to 0, while the total of 100 and the cancelled flag
// stay.
void tst_ProjectModel::replaceTaskWithTask()
{
    model_->addTask(config(QStringLiteral("t"), "T"), "SDK", "2.20", true, Pr::TaskType::Create);
    model_->taskProgressChanged(QStringLiteral("t"), 40, 100);
    model_->cancelTask(QStringLiteral("t"));
    QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy removed(model_.get(), &QAbstractItemModel::rowsRemoved);

    model_->replaceTaskWithTask(QStringLiteral("t"), false, Pr::TaskType::Remove);
    const QModelIndex row = model_->index(0, 0);
    QCOMPARE(row.data(ProjectModel::TaskProgressRole).toInt(), 0);
    QCOMPARE(row.data(ProjectModel::TaskTotalRole).toInt(), 100);
    QCOMPARE(row.data(ProjectModel::TaskCancelledRole).toBool(), true);
    QCOMPARE(row.data(ProjectModel::TaskCancellableRole).toBool(), false);
    QCOMPARE(row.data(ProjectModel::TaskNameRole).toString(), QStringLiteral("Removing Project"));
    QCOMPARE(removed.count(), 0);
    QCOMPARE(rolesOf(changed), QList<QVector<int>>({ {} }));
}

// A task and a project may share an id. The project is added later and so sits at row 0, with the
// task at row 1, which makes the lookup in cancelTask() depend on the type of the row and not on
// the id alone.
void tst_ProjectModel::progressAndCancel()
{
    const QString path = folder("cancel");
    model_->addTask(config(QStringLiteral("x"), "X"), "SDK", "2.20", true, Pr::TaskType::Backup);
    model_->addProject(QStringLiteral("x"), project("X"), path, true);
    QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);

    // The project row of the same id comes first and is passed over.
    model_->cancelTask(QStringLiteral("x"));
    QCOMPARE(model_->index(1, 0).data(ProjectModel::TaskCancelledRole).toBool(), true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    // The signal names the cancelled role alone, so a view need not read the rest of the row
    // again.
    QCOMPARE(rolesOf(changed), QList<QVector<int>>({ { 287 } }));

    changed.clear();
    model_->addTask(config(QStringLiteral("y"), "Y"), "SDK", "2.20", true,
                    Pr::TaskType::CrossOsUpgrade);
    model_->taskProgressChanged(QStringLiteral("y"), 7, 9);
    QCOMPARE(model_->index(0, 0).data(ProjectModel::TaskProgressRole).toInt(), 7);
    QCOMPARE(model_->index(0, 0).data(ProjectModel::TaskTotalRole).toInt(), 9);
    QCOMPARE(model_->index(0, 0).data(ProjectModel::TaskNameRole).toString(),
             QStringLiteral("Upgrading to Cross-OS"));
    // One progress report changes two values but sends a single signal that names both roles,
    // progress and total.
    QCOMPARE(rolesOf(changed), QList<QVector<int>>({ { 284, 285 } }));
}

// Changes nearly everything in one updateProject() call, then compares the roles that follow the
// new project with those that keep the value from addProject(). The last argument sets validity,
// which updateProjectIntegrity() can later change by itself.
void tst_ProjectModel::updates()
{
    const QString path = folder("updates");
    Pr::Project original = project("Old", sdk("2.18.0", Edition::Brenna, 50));
    original.settings.samplesPackId = "pack";
    model_->addProject(QStringLiteral("p"), original, path, true);
    QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);

    Pr::Project updated = project("New", sdk("2.19.0", Edition::Velmor, 43), AppApi::CvScript);
    // The world and the samples pack are changed here so that the checks below can show that the
    // row keeps "Old" and stays based on a samples pack.
    updated.settings.defaultWorld = QStringLiteral("elsewhere");
    updated.settings.displayName = QStringLiteral("Shown");
    updated.settings.samplesPackId.clear();
    updated.osSdk(Utils::Win).sdk = sdk("2.19.0", Edition::Velmor, 43);
    updated.osSdk(Utils::Linux).upToDate = false;
    model_->updateProject(QStringLiteral("p"), updated, false);
    // This index remains usable to the end of the test because neither update inserts or removes a
    // row.
    const QModelIndex row = model_->index(0, 0);
    QCOMPARE(row.data(ProjectModel::NameRole).toString(), QStringLiteral("New"));
    QCOMPARE(row.data(ProjectModel::DisplayNameRole).toString(), QStringLiteral("Shown"));
    QCOMPARE(row.data(ProjectModel::SdkVersionRole).toString(), QStringLiteral("2.19.0"));
    QCOMPARE(row.data(ProjectModel::UnsupportedSdkRole).toBool(), true);
    QCOMPARE(row.data(ProjectModel::HasIdeRole).toBool(), false);
    QCOMPARE(row.data(ProjectModel::ValidRole).toBool(), false);
    QCOMPARE(row.data(ProjectModel::CrossOsNeedsUpgradeRole).toBool(), true);
    QCOMPARE(row.data(ProjectModel::CanRun).toBool(), false);
    // Left as they were.
    QCOMPARE(row.data(ProjectModel::WorldNameRole).toString(), QStringLiteral("Old"));
    QCOMPARE(row.data(ProjectModel::PathRole).toString(), path);
    QCOMPARE(row.data(ProjectModel::isSamplesPackBasedRole).toBool(), true);
    QCOMPARE(rolesOf(changed), QList<QVector<int>>({ {} }));

    changed.clear();
    model_->updateProjectIntegrity(QStringLiteral("p"), true);
    QCOMPARE(row.data(ProjectModel::ValidRole).toBool(), true);
    // Validity alone is announced as one role, unlike updateProject(), whose empty list stands for
    // the whole row.
    QCOMPARE(rolesOf(changed), QList<QVector<int>>({ { 278 } }));
}

// The rows are b, t, a from the top. With 2.19.0 installed, a at 2.18.0 can be upgraded and b at
// 2.20.0 cannot, yet both are announced: setSdks() signals each project row whether or not its
// answer changed, and skips the task at row 1.
void tst_ProjectModel::setSdksAnnouncesEveryProject()
{
    const QString path = folder("sdks");
    model_->addProject(QStringLiteral("a"), project("A", sdk("2.18.0")), path, true);
    model_->addTask(config(QStringLiteral("t"), "T"), "SDK", "2.20", true, Pr::TaskType::Create);
    model_->addProject(QStringLiteral("b"), project("B", sdk("2.20.0")), path, true);
    QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);

    model_->setSdks({ sdk("2.19.0") });
    QCOMPARE(model_->index(0, 0).data(ProjectModel::UpgradeAvailableRole).toBool(), false);
    QCOMPARE(model_->index(2, 0).data(ProjectModel::UpgradeAvailableRole).toBool(), true);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(changed.at(1).at(0).toModelIndex().row(), 2);
    QCOMPARE(rolesOf(changed), QList<QVector<int>>({ {}, {} }));

    // A project added later is tested against the stored list.
    model_->addProject(QStringLiteral("c"), project("C", sdk("2.17.0")), path, true);
    QCOMPARE(model_->index(0, 0).data(ProjectModel::UpgradeAvailableRole).toBool(), true);

    changed.clear();
    model_->setSdks({});
    // Adding c moved the rows to c, b, t, a. The three projects at rows 0, 1 and 3 are announced,
    // and with an empty list none of them has an upgrade any more.
    QCOMPARE(changed.count(), 3);
    for (int row : { 0, 1, 3 })
        QCOMPARE(model_->index(row, 0).data(ProjectModel::UpgradeAvailableRole).toBool(), false);
}

// Each row lists the installed SDKs, then the edition, type and version of a project, then the
// expected answer. No project is added to the model, because isUpgradeAvailable() works from the
// stored SDK list and its arguments.
void tst_ProjectModel::upgradeTest_data()
{
    QTest::addColumn<QVector<Pr::Sdk>>("installed");
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<SdkType>("type");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("expected");

    QTest::newRow("nothing installed")
        << QVector<Pr::Sdk>() << Edition::Brenna << SdkType::Bin << "2.18" << false;
    QTest::newRow("newer of the edition")
        << QVector<Pr::Sdk> { sdk("2.18.1") } << Edition::Brenna << SdkType::Bin << "2.18" << true;
    // The part after the underscore counts in the comparison: 2.18_2 is newer than 2.18_1 although
    // both are 2.18.
    QTest::newRow("newer suffix") << QVector<Pr::Sdk> { sdk("2.18_2") } << Edition::Brenna
                                  << SdkType::Bin << "2.18_1" << true;
    QTest::newRow("equal") << QVector<Pr::Sdk> { sdk("2.18") } << Edition::Brenna << SdkType::Bin
                           << "2.18" << false;
    QTest::newRow("other edition") << QVector<Pr::Sdk> { sdk("2.20", Edition::Velmor) }
                                   << Edition::Brenna << SdkType::Bin << "2.18" << false;
    // The upgrade across editions goes one way: a Brenna project of type BinPro accepts Caldrin
    // 2.20, while the next row expects the reverse to be refused. The installed record has type
    // Bin, the default of sdk(), so its type need not match the project's.
    QTest::newRow("brenna pro to caldrin") << QVector<Pr::Sdk> { sdk("2.20", Edition::Caldrin) }
                                           << Edition::Brenna << SdkType::BinPro << "2.18" << true;
    QTest::newRow("caldrin never to brenna")
        << QVector<Pr::Sdk> { sdk("2.20", Edition::Brenna) } << Edition::Caldrin << SdkType::BinPro
        << "2.18" << false;
    // A project version that cannot be read as a number gives no upgrade, even though 2.20 is
    // installed.
    QTest::newRow("unreadable project version")
        << QVector<Pr::Sdk> { sdk("2.20") } << Edition::Brenna << SdkType::Bin << "dev" << false;
    // An unreadable installed version must be passed over without ending the search, so 2.19 is
    // still found behind "nightly".
    QTest::newRow("unreadable installed version beside a newer one")
        << QVector<Pr::Sdk> { sdk("nightly"), sdk("2.19") } << Edition::Brenna << SdkType::Bin
        << "2.18" << true;
}

void tst_ProjectModel::upgradeTest()
{
    QFETCH(QVector<Pr::Sdk>, installed);
    QFETCH(Edition, edition);
    QFETCH(SdkType, type);
    QFETCH(QString, version);
    QFETCH(bool, expected);
    model_->setSdks(installed);
    QCOMPARE(model_->isUpgradeAvailable(edition, type, version), expected);
}

// Each row names an operation, the id to pass and the one message expected: either a warning when
// the lookup finds nothing, or a soft assert when the row exists but is of the wrong kind. The
// other column stays empty.
void tst_ProjectModel::failures_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("softAssert");

    const QString item = QStringLiteral("Couldn't find specified item");
    const QString task = QStringLiteral("Couldn't find specified task");
    // These are the texts of the asserted expressions, variable names included, so renaming item
    // or child in the model changes what is expected here.
    const QString projectType = QStringLiteral("item->data(0, TypeRole) == *PROJECT_TYPE");
    const QString taskType = QStringLiteral("item->data(0, TypeRole) == *TASK_TYPE");
    const QString childProject = QStringLiteral("child->data(0, TypeRole) == *PROJECT_TYPE");
    for (const char* operation :
         { "erase", "isTask", "replaceProjectWithTask", "replaceTaskWithTask", "replace_item",
           "replaceTaskWithProject", "updateProject", "updateProjectIntegrity" }) {
        // replaceTaskWithProject() does its lookup through replace_item(), so the warning carries
        // that name. For the id "missing" it reads "App::Private::ProjectModel::replace_item:
        // Couldn't find specified item".
        const QString name = QLatin1String(operation) == QLatin1String("replaceTaskWithProject")
            ? QStringLiteral("replace_item")
            : QLatin1String(operation);
        QTest::addRow("%s unknown", operation)
            << operation << "missing"
            << QStringLiteral("App::Private::ProjectModel::%1: %2").arg(name, item) << "";
    }
    // cancelTask() looks for a task with the id, so a project id counts as not found and gives a
    // warning. taskProgressChanged() finds the project row first and then fails the type check,
    // which is why its row below expects a soft assert.
    QTest::newRow("cancelTask of a project id")
        << "cancelTask"
        << "project"
        << "App::Private::ProjectModel::cancelTask: " + task << "";
    QTest::newRow("taskProgressChanged unknown")
        << "taskProgressChanged"
        << "missing"
        << "App::Private::ProjectModel::taskProgressChanged: " + task << "";
    QTest::newRow("replaceProjectWithTask on a task") << "replaceProjectWithTask"
                                                      << "task"
                                                      << "" << projectType;
    QTest::newRow("replaceTaskWithTask on a project") << "replaceTaskWithTask"
                                                      << "project"
                                                      << "" << taskType;
    QTest::newRow("taskProgressChanged on a project") << "taskProgressChanged"
                                                      << "project"
                                                      << "" << taskType;
    QTest::newRow("updateProject on a task") << "updateProject"
                                             << "task"
                                             << "" << childProject;
    QTest::newRow("updateProjectIntegrity on a task") << "updateProjectIntegrity"
                                                      << "task"
                                                      << "" << childProject;
}

// Runs one operation with an id it must refuse, then checks the message and that the model is
// untouched: the same types in the same rows and no signals.
void tst_ProjectModel::failures()
{
    QFETCH(QString, operation);
    QFETCH(QString, id);
    QFETCH(QString, warning);
    QFETCH(QString, softAssert);
    const QString path = folder("failures");
    model_->addProject(QStringLiteral("project"), project("P"), path, true);
    model_->addTask(config(QStringLiteral("task"), "T"), "SDK", "2.20", true, Pr::TaskType::Create);
    const QStringList before = typesOf(*model_);

    // The spies and the log capture start after the rows are added, so signals and messages from
    // the set-up do not count.
    QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy removed(model_.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy size(model_.get(), &ProjectModel::sizeChanged);
    TestSupport::LogCapture log;
    if (operation == "erase")
        model_->erase(id);
    else if (operation == "isTask")
        QVERIFY(!model_->isTask(id));
    else if (operation == "replaceProjectWithTask")
        model_->replaceProjectWithTask(id, true, Pr::TaskType::Configure);
    else if (operation == "replaceTaskWithTask")
        model_->replaceTaskWithTask(id, true, Pr::TaskType::Remove);
    else if (operation == "replace_item")
        model_->replace_item(id, new App::Private::TaskItem);
    else if (operation == "replaceTaskWithProject")
        model_->replaceTaskWithProject(id, project("Q"), path);
    else if (operation == "updateProject")
        model_->updateProject(id, project("Q"), false);
    else if (operation == "updateProjectIntegrity")
        model_->updateProjectIntegrity(id, false);
    else if (operation == "cancelTask")
        model_->cancelTask(id);
    else if (operation == "taskProgressChanged")
        model_->taskProgressChanged(id, 1, 2);
    else
        QFAIL("unknown operation");

    QCOMPARE(log.texts(QtWarningMsg), warning.isEmpty() ? QStringList() : QStringList(warning));
    QCOMPARE(log.softAsserts().size(), softAssert.isEmpty() ? 0 : 1);
    // The log text surrounds the expression with other words, so the check looks for the quoted
    // expression inside it. The quotes keep a longer expression that merely contains this one from
    // matching.
    if (!softAssert.isEmpty())
        QVERIFY2(log.softAsserts().first().contains('"' + softAssert + '"'),
                 qPrintable(log.softAsserts().first()));
    QCOMPARE(typesOf(*model_), before);
    // Counts cannot be negative, so a sum of 0 means that none of the three signals was sent.
    QCOMPARE(changed.count() + removed.count() + size.count(), 0);
}

// getIndex() differs from the operations in failures(): an unknown id gives an invalid index,
// whose row is -1, and logs nothing, so callers may use it to ask whether an id exists.
void tst_ProjectModel::getIndexAndClear()
{
    const QString path = folder("index");
    model_->addProject(QStringLiteral("a"), project("A"), path, true);
    model_->addProject(QStringLiteral("b"), project("B"), path, true);
    TestSupport::LogCapture log;
    QCOMPARE(model_->getIndex(QStringLiteral("a")).row(), 1);
    QCOMPARE(model_->getIndex(QStringLiteral("none")).row(), -1);
    QVERIFY(!model_->getIndex(QStringLiteral("none")).isValid());
    QVERIFY(log.texts().isEmpty());

    QSignalSpy size(model_.get(), &ProjectModel::sizeChanged);
    model_->erase(QStringLiteral("b"));
    QCOMPARE(idsOf(*model_), QStringList({ "a" }));
    model_->clear();
    // One signal comes from erase() and one from clear(), although clear() still had a row to
    // remove; it announces the new size once.
    QCOMPARE(size.count(), 2);
    QVERIFY(model_->empty());
}

// Lists the files to create and the one expected to be shown, both relative to the project folder.
// An empty second column means the default icon.
void tst_ProjectModel::thumbnailSearch_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("shown");

    QTest::newRow("both: the world preview first")
        << QStringList { ".thumbnails/world_preview/World.png", "data/.thumbnails/World.png" }
        << ".thumbnails/world_preview/World.png";
    QTest::newRow("data only") << QStringList { "data/.thumbnails/World.png" }
                               << "data/.thumbnails/World.png";
    // The file name must match the project's default world, "World", so a picture of another world
    // in the right folder is not used.
    QTest::newRow("another world's picture") << QStringList { "data/.thumbnails/Other.png" } << "";
    QTest::newRow("none") << QStringList() << "";
}

void tst_ProjectModel::thumbnailSearch()
{
    QFETCH(QStringList, files);
    QFETCH(QString, shown);
    // Each data row gets a folder named after its tag. The directory outlives the row, so with a
    // shared folder the files of the first row would be found by the later ones.
    const QString path = folder(QStringLiteral("thumbs-%1").arg(QTest::currentDataTag()));
    for (const QString& file : files)
        QVERIFY(TestSupport::writeFile(path + '/' + file, "png"));
    Pr::Project p = project("P");
    p.settings.defaultWorld = QStringLiteral("World");
    QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);
    model_->addProject(QStringLiteral("p"), p, path, true);
    // The spy exists before the project is added, so this shows that the picture is found as part
    // of the insertion and not announced by a later dataChanged.
    QCOMPARE(changed.count(), 0);
    const QUrl expected = shown.isEmpty()
        ? QUrl(QStringLiteral("qrc:/icons/project-thumb-default-icon.png"))
        : QUrl::fromLocalFile(path + '/' + shown);
    QCOMPARE(model_->index(0, 0).data(ProjectModel::ThumbnailRole).toUrl(), expected);
}

// Follows one project through a picture that appears, stays the same, gets newer, disappears and
// is replaced by one in the other folder. The steps build on each other, so their order matters.
void tst_ProjectModel::thumbnailRefresh()
{
    const QString path = folder("refresh");
    const QString file = path + QStringLiteral("/data/.thumbnails/World.png");
    const QString preview = path + QStringLiteral("/.thumbnails/world_preview/World.png");
    Pr::Project p = project("P");
    p.settings.defaultWorld = QStringLiteral("World");
    model_->addProject(QStringLiteral("p"), p, path, true);
    model_->addTask(config(QStringLiteral("t"), "T"), "SDK", "2.20", true, Pr::TaskType::Create);
    QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);
    // The task was added last and holds row 0, so the project is at row 1. No rows change after
    // this, so the index can be used to the end.
    const QModelIndex row = model_->index(1, 0);

    // Nothing yet: quiet.
    model_->refreshThumbnails();
    QCOMPARE(changed.count(), 0);

    // A file that appears is announced once.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-3600);
    QVERIFY(TestSupport::writeFile(file, "png"));
    QVERIFY(setModified(file, start));
    model_->refreshThumbnails();
    QCOMPARE(rolesOf(changed), QList<QVector<int>>({ { 274 } }));
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(row.data(ProjectModel::ThumbnailRole).toUrl(), QUrl::fromLocalFile(file));

    // Unchanged: quiet.
    changed.clear();
    model_->refreshThumbnails();
    QCOMPARE(changed.count(), 0);

    // A newer file: dropped, then set again.
    QVector<QUrl> seen;
    // Reads the value inside the signal, because the default icon is there only between the two
    // signals and is gone once refreshThumbnails() returns. The URL before and after is the same,
    // so this step in between is the only sign that the picture changed.
    connect(model_.get(), &QAbstractItemModel::dataChanged, this,
            [&seen, row] { seen << row.data(ProjectModel::ThumbnailRole).toUrl(); });
    QVERIFY(setModified(file, start.addSecs(60)));
    model_->refreshThumbnails();
    QCOMPARE(rolesOf(changed), QList<QVector<int>>({ { 274 }, { 274 } }));
    QCOMPARE(seen,
             QVector<QUrl>({ QUrl(QStringLiteral("qrc:/icons/project-thumb-default-icon.png")),
                             QUrl::fromLocalFile(file) }));
    changed.clear();
    model_->refreshThumbnails();
    QCOMPARE(changed.count(), 0);

    // Gone: looked for again, and the earlier picture stays when nothing is found.
    QVERIFY(QFile::remove(file));
    model_->refreshThumbnails();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(row.data(ProjectModel::ThumbnailRole).toUrl(), QUrl::fromLocalFile(file));
    QVERIFY(TestSupport::writeFile(preview, "png"));
    model_->refreshThumbnails();
    // One signal, not two as for a newer file: the new picture replaces the old one directly,
    // without the default icon in between.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(row.data(ProjectModel::ThumbnailRole).toUrl(), QUrl::fromLocalFile(preview));
}

// init() has already built the model, so the recorded values are those of the start made in its
// constructor: every 5000 ms, repeating and coarse.
void tst_ProjectModel::timer()
{
    QCOMPARE(timerState_.interval, 5000);
    QCOMPARE(timerState_.type, Qt::CoarseTimer);
    QVERIFY(timerState_.repeating);
    QVERIFY(timerState_.active);
    // Checked before the call below, since calling an empty std::function throws.
    QVERIFY(timerState_.callback);

    const QString path = folder("timer");
    Pr::Project p = project("P");
    p.settings.defaultWorld = QStringLiteral("World");
    model_->addProject(QStringLiteral("p"), p, path, true);
    // Written after the project was added, so the search made on adding found nothing and the
    // callback has something to announce.
    QVERIFY(TestSupport::writeFile(path + QStringLiteral("/data/.thumbnails/World.png"), "png"));
    QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);
    // Stands in for one tick, so the test need not wait five seconds. The single signal shows that
    // the callback leads to a thumbnail refresh.
    timerState_.callback();
    QCOMPARE(changed.count(), 1);

    // The program's own timer runs without being handed one.
    ProjectModel standalone;
    QVERIFY(standalone.empty());
}

// Provides main(), which creates the application object and runs the test slots. The class is
// declared in a .cpp file, so its moc output has to be included below for Q_OBJECT to link.
QTEST_MAIN(tst_ProjectModel)

#include "tst_projectmodel.moc"

#include "app/queue/ITaskAdapter.h"
#include "app/queue/QueuePresenter.h"
#include "app/queue/TaskModel.h"
#include "qmltypes.h"
#include "testsupport/logcapture.h"
#include "testsupport/models.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

using App::ITaskAdapter;
using App::QueuePresenter;
using App::Private::TaskModel;

namespace {

// In this mode a broken model rule is reported as a failure of the running Qt Test function.
constexpr auto QtTestReport = QAbstractItemModelTester::FailureReportingMode::QtTest;

// An entry whose values the test sets.
class Entry : public ITaskAdapter
{
public:
    // The category comes in as a plain int and is cast, so a test can also make entries with
    // values outside the known categories, such as 6 or -1.
    Entry(const QString& name, int category, QObject* parent)
        : ITaskAdapter(parent)
        , name_(name)
        , category_(Category(category))
    {
    }

    QString name() const override { return name_; }
    Category category() const override { return category_; }
    Actions actions() const override { return actions_; }
    // The three commands do nothing: the tests look only at which actions an entry offers, not at
    // their effect.
    void pause() override { }
    void resume() override { }
    void stop() override { }

    using ITaskAdapter::setDiskSpaceUsage;
    using ITaskAdapter::setError;
    using ITaskAdapter::setProgress;

    // Changes the offered actions and announces the change through the entry's state, since
    // actions() itself is just a stored value here.
    void setActions(Actions actions)
    {
        // The new actions must be stored before the state moves, because a listener to the state
        // change may read actions() at once. Adding 1 makes the state differ from its present
        // value, so each call is a real change.
        actions_ = actions;
        setState(state() + 1);
    }

private:
    QString name_;
    Category category_;
    Actions actions_;
};

// A queue adapter whose entries the test announces and takes back; it owns them, as the real ones
// do.
class Source : public App::IQueueAdapter
{
public:
    // Makes the entry a child of this adapter and announces it. The row is already in its list
    // when the call returns, which lets callers check the model straight away.
    Entry* add(const QString& name, int category = ITaskAdapter::Download)
    {
        auto* entry = new Entry(name, category, this);
        emit enqueued(entry);
        return entry;
    }

    // Takes an entry back and destroys it; the caller's pointer is dangling afterwards.
    void drop(Entry* entry)
    {
        // The announcement comes before the delete so that the list can find and remove the row
        // while the entry is still alive.
        emit dequeued(entry);
        delete entry;
    }
};

// The models in category order.
std::vector<TaskModel*> modelsOf(const QueuePresenter& presenter)
{
    // Callers index the result with the category value, so the order below has to match the enum:
    // Download is 0 and RemoveProject is 5. A model of another type would give a null element,
    // which routesByCategory checks for.
    std::vector<TaskModel*> models;
    for (QAbstractItemModel* model :
         { presenter.downloadTaskModel(), presenter.installTaskModel(),
           presenter.uninstallTaskModel(), presenter.createProjectTaskModel(),
           presenter.configureProjectTaskModel(), presenter.removeProjectTaskModel() })
        models.push_back(qobject_cast<TaskModel*>(model));
    return models;
}

// A presenter fed by one source, which the presenter owns.
struct OneSourceQueue
{
    // The source is held as a bare pointer and not deleted here, because addAdapter hands it to
    // the presenter. Both members are initialised before the constructor body joins them.
    QueuePresenter presenter;
    Source* source = new Source;

    OneSourceQueue() { presenter.addAdapter(source); }
    // The category must be 0 to 5, as the index is not checked.
    TaskModel* model(int category) const { return modelsOf(presenter)[size_t(category)]; }
};

// The notifications of one model, in the order they came.
class Recorder : public QObject
{
public:
    // Starts listening at construction, so rows added earlier leave no trace. Row ranges are
    // written into the text, for example "rowsInserted 1-1" for a second row, so that one list
    // comparison checks both order and position.
    explicit Recorder(TaskModel* model)
    {
        connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this] { events << QStringLiteral("rowsAboutToBeInserted"); });
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) {
                    events << QStringLiteral("rowsInserted %1-%2").arg(first).arg(last);
                });
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this] { events << QStringLiteral("rowsAboutToBeRemoved"); });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int first, int last) {
                    events << QStringLiteral("rowsRemoved %1-%2").arg(first).arg(last);
                });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this] { events << QStringLiteral("dataChanged"); });
        connect(model, &TaskModel::sizeChanged, this,
                [this] { events << QStringLiteral("sizeChanged"); });
        connect(model, &TaskModel::hasErrorChanged, this,
                [this] { events << QStringLiteral("hasErrorChanged"); });
        connect(model, &TaskModel::activeItemChanged, this,
                [this] { events << QStringLiteral("activeItemChanged"); });
    }

    // Hands over what was recorded and leaves the record empty, so each comparison covers only the
    // steps since the previous one.
    QStringList take()
    {
        QStringList taken;
        taken.swap(events);
        return taken;
    }

    QStringList events;
};

// Reads the entry through the item role, as a view would. Data that holds no entry pointer comes
// back as nullptr.
ITaskAdapter* entryAt(const QAbstractItemModel& model, int row)
{
    return model.data(model.index(row, 0), TaskModel::ItemRole).value<ITaskAdapter*>();
}

} // namespace

// Qt Test runs each private slot as a test of its own. The slot with the _data suffix is not a
// test but supplies the rows for the slot of the same name.
class tst_TaskQueue : public QObject
{
    Q_OBJECT

private slots:
    void roleNames();
    void rowData();
    void firstAddSignalOrder();
    void removalSignalOrder();
    void removingUnknownEntryRemovesNothing();
    void itemAnnouncesItsRoles_data();
    void itemAnnouncesItsRoles();
    void hasError();
    void routesByCategory();
    void entryIsOwnedByCpp();
    void missingAdapterIsSoftAssert();
    void clearEmptiesListsThenDeletesAdapters();
    void newAdaptersAfterClear();
    void destructionOrder();
    void modelTesterOnEveryList();
    void qmlTypes();
};

void tst_TaskQueue::roleNames()
{
    // The numbers are written out instead of taken from the enum, so inserting or reordering a
    // role fails here. The first is Qt::UserRole, 256, plus 8.
    const TaskModel model;
    const TestSupport::RoleMap expected {
        { 264, "item" },    { 265, "name" },           { 266, "category" },
        { 267, "current" }, { 268, "total" },          { 269, "actions" },
        { 270, "error" },   { 271, "diskSpaceUsage" }, { 272, "errorText" },
    };
    QCOMPARE(TestSupport::roleMap(model.roleNames()), expected);
}

void tst_TaskQueue::rowData()
{
    QueuePresenter presenter;
    auto* source = new Source;
    presenter.addAdapter(source);
    Entry* entry = source->add(QStringLiteral("SDK 2.19"), ITaskAdapter::Install);
    // Each value differs from the others, so a role that returned its neighbour's value would show
    // up.
    entry->setProgress(50, 200);
    entry->setActions(ITaskAdapter::Pause | ITaskAdapter::Stop);
    entry->setError(ITaskAdapter::NoDiskSpace);
    // Five billion does not fit in 32 bits, so a narrowing anywhere between the entry and the role
    // would change it.
    entry->setDiskSpaceUsage(Q_INT64_C(5000000000));

    const QAbstractItemModel& model = *presenter.installTaskModel();
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex index = model.index(0, 0);
    QCOMPARE(entryAt(model, 0), entry);
    QCOMPARE(index.data(TaskModel::NameRole).toString(), QStringLiteral("SDK 2.19"));
    QCOMPARE(index.data(TaskModel::CategoryRole).toInt(), int(ITaskAdapter::Install));
    QCOMPARE(index.data(TaskModel::CurrentRole).toLongLong(), 50);
    QCOMPARE(index.data(TaskModel::TotalRole).toLongLong(), 200);
    // Pause is 1 and Stop is 4, so the two together read as 5.
    QCOMPARE(index.data(TaskModel::ActionsRole).toInt(), 5);
    QCOMPARE(index.data(TaskModel::ErrorRole).toInt(), int(ITaskAdapter::NoDiskSpace));
    QCOMPARE(index.data(TaskModel::DiskSpaceUsageRole).toLongLong(), Q_INT64_C(5000000000));
    // The role table is probed on both sides: DisplayRole is 0, below the first role, and
    // ErrorTextRole + 1 is 273, just past the last.
    QVERIFY2(!index.data(Qt::DisplayRole).isValid(), "a role outside the table has a value");
    // Only an error code was set, and a code alone yields no text.
    QCOMPARE(index.data(TaskModel::ErrorTextRole).toString(), QString());
    QVERIFY2(!index.data(TaskModel::ErrorTextRole + 1).isValid(),
             "a role outside the table has a value");
}

void tst_TaskQueue::firstAddSignalOrder()
{
    OneSourceQueue queue;
    Source* source = queue.source;
    TaskModel* model = queue.model(ITaskAdapter::Download);
    Recorder recorder(model);

    source->add(QStringLiteral("first"));
    // The size is announced after the row is in. hasErrorChanged comes although no entry has an
    // error, so it means "read again" rather than "the value differs". activeItemChanged comes
    // because the list was empty.
    QCOMPARE(recorder.take(),
             QStringList({ "rowsAboutToBeInserted", "rowsInserted 0-0", "sizeChanged",
                           "hasErrorChanged", "activeItemChanged" }));
    QCOMPARE(model->size(), 1);
    QVERIFY(!model->empty());

    source->add(QStringLiteral("second"));
    // A second entry is appended at row 1 and leaves the active item alone, so activeItemChanged
    // is absent.
    QCOMPARE(recorder.take(),
             QStringList({ "rowsAboutToBeInserted", "rowsInserted 1-1", "sizeChanged",
                           "hasErrorChanged" }));
    QCOMPARE(model->size(), 2);
}

void tst_TaskQueue::removalSignalOrder()
{
    OneSourceQueue queue;
    Source* source = queue.source;
    TaskModel* model = queue.model(ITaskAdapter::Download);
    Entry* first = source->add(QStringLiteral("first"));
    Entry* second = source->add(QStringLiteral("second"));
    Recorder recorder(model);

    // The first row goes: still no activeItemChanged, the views re-read by the size.
    source->drop(first);
    QCOMPARE(recorder.take(),
             QStringList(
                 { "rowsAboutToBeRemoved", "rowsRemoved 0-0", "sizeChanged", "hasErrorChanged" }));
    QCOMPARE(model->size(), 1);
    // The remaining entry has moved up from row 1 to row 0, which is why dropping it below reports
    // 0-0 again.
    QCOMPARE(entryAt(*model, 0), second);

    source->drop(second);
    QCOMPARE(recorder.take(),
             QStringList(
                 { "rowsAboutToBeRemoved", "rowsRemoved 0-0", "sizeChanged", "hasErrorChanged" }));
    QVERIFY(model->empty());
}

void tst_TaskQueue::removingUnknownEntryRemovesNothing()
{
    // The entries live on the stack and have no parent, so this works only because the model does
    // not delete what it is given. Declared first, the model is also destroyed after them.
    TaskModel model;
    Entry kept(QStringLiteral("kept"), ITaskAdapter::Download, nullptr);
    Entry stranger(QStringLiteral("stranger"), ITaskAdapter::Download, nullptr);
    model.add(&kept);
    Recorder recorder(&model);

    model.remove(&stranger);
    // Size and error are announced even when the entry was not found, but no row signal may come,
    // since views would then drop a row that is still there.
    QCOMPARE(recorder.take(), QStringList({ "sizeChanged", "hasErrorChanged" }));
    QCOMPARE(model.size(), 1);
    QCOMPARE(entryAt(model, 0), &kept);
}

void tst_TaskQueue::itemAnnouncesItsRoles_data()
{
    QTest::addColumn<QString>("change");
    // The roles are compared as a vector, so their order matters as well as their presence.
    QTest::addColumn<QVector<int>>("roles");

    QTest::newRow("progress") << QStringLiteral("progress")
                              << QVector<int> { TaskModel::CurrentRole, TaskModel::TotalRole };
    QTest::newRow("state") << QStringLiteral("state") << QVector<int> { TaskModel::ActionsRole };
    // The text role is announced together with the code, so a view showing the text also refreshes
    // when only the code was set.
    QTest::newRow("error") << QStringLiteral("error")
                           << QVector<int> { TaskModel::ErrorRole, TaskModel::ErrorTextRole };
}

void tst_TaskQueue::itemAnnouncesItsRoles()
{
    QFETCH(QString, change);
    QFETCH(QVector<int>, roles);

    OneSourceQueue queue;
    Source* source = queue.source;
    // The entry that changes sits between two others, so a signal for the first row, the last row
    // or the whole list would fail.
    TaskModel* model = queue.model(ITaskAdapter::Uninstall);
    source->add(QStringLiteral("first"), ITaskAdapter::Uninstall);
    Entry* second = source->add(QStringLiteral("second"), ITaskAdapter::Uninstall);
    source->add(QStringLiteral("third"), ITaskAdapter::Uninstall);
    // The spy is attached after the three adds and sees only the change under test.
    QSignalSpy spy(model, &QAbstractItemModel::dataChanged);

    // The last branch takes whatever is not named before it, so a new data row needs a branch of
    // its own.
    if (change == QLatin1String("progress"))
        second->setProgress(10, 100);
    else if (change == QLatin1String("state"))
        second->setActions(ITaskAdapter::Resume | ITaskAdapter::Stop);
    else
        second->setError(ITaskAdapter::NoDiskSpace);

    // One change gives one signal, even for progress, where the current and total values both
    // move.
    QCOMPARE(spy.count(), 1);
    const QList<QVariant> arguments = spy.takeFirst();
    // Both corners are row 1, so the announced range is exactly the changed entry.
    QCOMPARE(arguments.at(0).toModelIndex(), model->index(1, 0));
    QCOMPARE(arguments.at(1).toModelIndex(), model->index(1, 0));
    QCOMPARE(arguments.at(2).value<QVector<int>>(), roles);
}

void tst_TaskQueue::hasError()
{
    OneSourceQueue queue;
    Source* source = queue.source;
    TaskModel* model = queue.model(ITaskAdapter::Download);
    Entry* first = source->add(QStringLiteral("first"));
    Entry* second = source->add(QStringLiteral("second"));
    QVERIFY(!model->hasError());
    QSignalSpy spy(model, &TaskModel::hasErrorChanged);

    second->setError(ITaskAdapter::NoDiskSpace);
    QCOMPARE(spy.count(), 1);
    QVERIFY2(model->hasError(), "an entry with an error does not count");
    QCOMPARE(model->index(1, 0).data(TaskModel::ErrorRole).toInt(), int(ITaskAdapter::NoDiskSpace));

    // The error moves from the second row to the first: with the second cleared, the list must
    // still report one, so every row has to count and not just the latest change.
    first->setError(ITaskAdapter::NoDiskSpace);
    second->setError(ITaskAdapter::None);
    QVERIFY2(model->hasError(), "the first row's error does not count");

    source->drop(first);
    QVERIFY2(!model->hasError(), "a removed entry's error still counts");
    // The steps above have emitted signals too; clearing the spy leaves just the next change to
    // count.
    spy.clear();
    // The entry that stayed must still be listened to after its neighbour was removed.
    second->setError(ITaskAdapter::NoDiskSpace);
    QCOMPARE(spy.count(), 1);
    QVERIFY(model->hasError());
}

void tst_TaskQueue::routesByCategory()
{
    QueuePresenter presenter;
    auto* source = new Source;
    presenter.addAdapter(source);
    const std::vector<TaskModel*> models = modelsOf(presenter);
    for (TaskModel* model : models)
        QVERIFY(model);

    // One entry goes to each category from 0 to 5, and the pointers are kept by category for the
    // comparison and the removal below.
    std::vector<Entry*> entries;
    for (int category = 0; category < 6; ++category)
        entries.push_back(source->add(QString::number(category), category));
    // Not a category of the queue: not shown.
    Entry* stray = source->add(QStringLiteral("stray"), 6);
    // Together with 6 this tests both edges of the valid range; a negative value must not be used
    // as an index.
    Entry* negative = source->add(QStringLiteral("negative"), -1);

    for (int category = 0; category < 6; ++category) {
        // A count of one rules out both a missing entry and a stray filed in the wrong list.
        QCOMPARE(models[size_t(category)]->rowCount(), 1);
        QCOMPARE(entryAt(*models[size_t(category)], 0), entries[size_t(category)]);
    }

    // Taking back unknown categories touches nothing either.
    source->drop(stray);
    source->drop(negative);
    for (int category = 0; category < 6; ++category)
        QCOMPARE(models[size_t(category)]->rowCount(), 1);

    for (int category = 0; category < 6; ++category)
        source->drop(entries[size_t(category)]);
    for (TaskModel* model : models)
        QVERIFY(model->empty());
}

void tst_TaskQueue::entryIsOwnedByCpp()
{
    QueuePresenter presenter;
    auto* source = new Source;
    presenter.addAdapter(source);
    // As if the engine had taken it: the presenter must hand it back to C++ before filing it.
    auto* entry = new Entry(QStringLiteral("entry"), ITaskAdapter::Download, source);
    QQmlEngine::setObjectOwnership(entry, QQmlEngine::JavaScriptOwnership);
    // Stays false if no row is ever inserted, so that case fails as well.
    bool ownedWhenFiled = false;
    // Ownership is read inside the insertion signal, because a check after the call would not show
    // whether it changed before or after the entry was filed.
    connect(presenter.downloadTaskModel(), &QAbstractItemModel::rowsInserted, this, [&] {
        ownedWhenFiled = QQmlEngine::objectOwnership(entry) == QQmlEngine::CppOwnership;
    });
    emit source->enqueued(entry);
    QVERIFY2(ownedWhenFiled, "the entry was filed while QML could still delete it");
}

void tst_TaskQueue::missingAdapterIsSoftAssert()
{
    QueuePresenter presenter;
    // The spy has to exist before the call. It collects the text of the failed condition, and the
    // call then returns without registering an adapter.
    TestSupport::SoftAssertSpy softAsserts;
    presenter.addAdapter(nullptr);
    QCOMPARE(softAsserts.conditions(), QStringList({ "adapter" }));
    QCOMPARE(presenter.adapterCount(), 0);
}

void tst_TaskQueue::clearEmptiesListsThenDeletesAdapters()
{
    QueuePresenter presenter;
    auto* packages = new Source;
    auto* projects = new Source;
    presenter.addAdapter(packages);
    presenter.addAdapter(projects);
    QCOMPARE(presenter.adapterCount(), 2);
    const std::vector<TaskModel*> models = modelsOf(presenter);
    // Entries go to lists 0, 2, 3 and 5, and lists 1 and 4 stay empty, so the order below also
    // shows which lists stay silent.
    packages->add(QStringLiteral("download"), ITaskAdapter::Download);
    packages->add(QStringLiteral("uninstall"), ITaskAdapter::Uninstall);
    projects->add(QStringLiteral("create"), ITaskAdapter::CreateProject);
    projects->add(QStringLiteral("remove"), ITaskAdapter::RemoveProject);

    QStringList order;
    for (size_t i = 0; i < models.size(); ++i) {
        connect(models[i], &TaskModel::sizeChanged, this,
                [&order, i] { order << QStringLiteral("list %1").arg(i); });
    }
    // Starts at -1 so that a handler that never ran cannot pass for zero rows.
    int rowsLeftWhenAdaptersWent = -1;
    const auto countRows = [&] {
        int rows = 0;
        for (TaskModel* model : models)
            rows += model->rowCount();
        return rows;
    };
    // The rows are counted when the first adapter goes. Its entries are deleted with it, so a row
    // left at that point would soon hold a dangling pointer.
    connect(packages, &QObject::destroyed, this, [&] {
        order << QStringLiteral("packages");
        rowsLeftWhenAdaptersWent = countRows();
    });
    connect(projects, &QObject::destroyed, this, [&] { order << QStringLiteral("projects"); });

    presenter.clear();
    // Only lists that had entries announce a new size, in category order; the adapters follow in
    // the order they were added.
    QCOMPARE(order,
             QStringList({ "list 0", "list 2", "list 3", "list 5", "packages", "projects" }));
    QCOMPARE(rowsLeftWhenAdaptersWent, 0);
    QCOMPARE(presenter.adapterCount(), 0);
    for (TaskModel* model : models) {
        QVERIFY(model->empty());
        QVERIFY(!model->hasError());
    }
}

void tst_TaskQueue::newAdaptersAfterClear()
{
    QueuePresenter presenter;
    auto* old = new Source;
    presenter.addAdapter(old);
    // The error is set so that a flag left over from the earlier adapter would show after the
    // clear.
    old->add(QStringLiteral("old"))->setError(ITaskAdapter::NoDiskSpace);
    // Deletes the adapter and its entry, so neither may be used from here on; the presenter itself
    // stays usable.
    presenter.clear();

    auto* source = new Source;
    presenter.addAdapter(source);
    QCOMPARE(presenter.adapterCount(), 1);
    auto* model = modelsOf(presenter)[ITaskAdapter::Download];
    QVERIFY(!model->hasError());
    Recorder recorder(model);
    Entry* entry = source->add(QStringLiteral("new"));
    // The same five signals as for a first entry in a fresh queue, activeItemChanged included,
    // since clearing made the list empty again.
    QCOMPARE(recorder.take(),
             QStringList({ "rowsAboutToBeInserted", "rowsInserted 0-0", "sizeChanged",
                           "hasErrorChanged", "activeItemChanged" }));
    entry->setProgress(1, 2);
    // Exactly one dataChanged shows that the new entry is connected, and connected once.
    QCOMPARE(recorder.take(), QStringList({ "dataChanged" }));
    source->drop(entry);
    QVERIFY(model->empty());
}

void tst_TaskQueue::destructionOrder()
{
    // Held by pointer so that the presenter can be destroyed in mid-test, while the record of the
    // order is still alive.
    auto presenter = std::make_unique<QueuePresenter>();
    auto* first = new Source;
    auto* second = new Source;
    presenter->addAdapter(first);
    presenter->addAdapter(second);
    first->add(QStringLiteral("download"));
    second->add(QStringLiteral("create"), ITaskAdapter::CreateProject);

    QStringList order;
    const std::vector<TaskModel*> models = modelsOf(*presenter);
    for (size_t i = 0; i < models.size(); ++i) {
        connect(models[i], &QObject::destroyed, this,
                [&order, i] { order << QStringLiteral("list %1").arg(i); });
    }
    connect(first, &QObject::destroyed, this, [&order] { order << QStringLiteral("first"); });
    connect(second, &QObject::destroyed, this, [&order] { order << QStringLiteral("second"); });

    // After this the pointers in models, first and second are all dangling; only the recorded
    // order is read.
    presenter.reset();
    // The lists go first, in reverse category order, and the adapters after them in the order they
    // were added. Entries are thus still alive while the lists that point to them are torn down.
    QCOMPARE(order,
             QStringList({ "list 5", "list 4", "list 3", "list 2", "list 1", "list 0", "first",
                           "second" }));
}

void tst_TaskQueue::modelTesterOnEveryList()
{
    QueuePresenter presenter;
    auto* source = new Source;
    presenter.addAdapter(source);
    // The testers are attached while the lists are empty and stay through every step. Declared
    // after the presenter, they are destroyed before the models they watch.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    for (TaskModel* model : modelsOf(presenter))
        testers.push_back(std::make_unique<QAbstractItemModelTester>(model, QtTestReport));

    std::vector<Entry*> entries;
    // Two rounds give each list two rows: entries 0 to 5 hold the first rows and entries 6 to 11
    // the second.
    for (int round = 0; round < 2; ++round) {
        for (int category = 0; category < 6; ++category)
            entries.push_back(source->add(QStringLiteral("entry"), category));
    }
    for (Entry* entry : entries) {
        entry->setProgress(3, 4);
        entry->setActions(ITaskAdapter::Stop);
        entry->setError(ITaskAdapter::NoDiskSpace);
    }
    // Removes row 0 of each list while another row follows it. The second rows are left for
    // clear(), so that it runs on lists with content.
    for (size_t i = 0; i < 6; ++i)
        source->drop(entries[i]);
    presenter.clear();
    auto* next = new Source;
    presenter.addAdapter(next);
    // Adds a row after the clear, under the same testers, to check that the emptied list still
    // keeps the model rules.
    next->add(QStringLiteral("after"), ITaskAdapter::ConfigureProject);
}

void tst_TaskQueue::qmlTypes()
{
    // Registration has to come before any component is compiled, or the import would not be known.
    App::registerQmlTypes();
    QQmlEngine engine;
    for (const char* type : { "TaskAdapter", "TaskModel" }) {
        QQmlComponent component(&engine);
        component.setData(QByteArray("import com.corvane.quillane 1.0\n") + type + " {}\n",
                          QUrl(QStringLiteral("qrc:/tst_taskqueue.qml")));
        // Must be set before create(). Qt Test also fails the test if the announced warning does
        // not arrive, so the text has to match exactly.
        QTest::ignoreMessage(QtWarningMsg, "QQmlComponent: Component is not ready");
        std::unique_ptr<QObject> object(component.create());
        // Neither type may be created from QML; the error must carry the registered reason, which
        // rules out failures such as an unknown type or import.
        QVERIFY2(!object, type);
        QVERIFY2(component.errorString().contains(QLatin1String("Exposes enums and constants.")),
                 qPrintable(component.errorString()));
    }

    // The views reach the enums through both names.
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport com.corvane.quillane 1.0 as Quil\n"
                      "QtObject {\n"
                      "  property var values: [Quil.TaskModel.ItemRole,"
                      " Quil.TaskModel.DiskSpaceUsageRole, Quil.TaskAdapter.RemoveProject,"
                      " Quil.TaskAdapter.NoDiskSpace, Quil.TaskAdapter.Stop]\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/tst_taskqueue_enums.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QList<int> values;
    for (const QVariant& value : object->property("values").toList())
        values << value.toInt();
    // Two roles come first, then RemoveProject as 5, NoDiskSpace as 1 and Stop as 4. As in
    // roleNames, literal numbers make a shifted enum fail.
    QCOMPARE(values, QList<int>({ 264, 271, 5, 1, 4 }));
}

// Supplies main() with an application object and runs the slots. The moc include after it is
// needed because the Q_OBJECT class is declared in a source file rather than a header.
QTEST_MAIN(tst_TaskQueue)

#include "tst_taskqueue.moc"

/*
 * Checks the defaults and the meta-object side of the task base classes through small subclasses
 * that add little beyond a run() body. Each test builds its own tasks on the stack, so nothing
 * carries over from one test to the next. Values are read by direct call and again by name through
 * the property system, the way QML reaches them. Signals arrive synchronously at the spies, so no
 * event loop has to run.
 */
#include "project/tasks.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

class PlainStep : public Pr::Task
{
public:
    void run() override { ++runs; }
    int runs = 0;
};

class SizedStep : public Pr::Task
{
public:
    void run() override { }
    // Larger than 32 bits can hold (4294967295), so a property that narrowed the value would fail
    // the comparison.
    qlonglong discSpaceUsage() override { return 123456789012LL; }
};

// Overrides only what the bases leave open.
class PlainAsync : public Pr::AsyncTask
{
public:
    void run() override { }
};

class PlainMigration : public Pr::MigrationTask
{
public:
    void run() override { }
    const Pr::MigrationReport& report() const override { return report_; }
    Pr::MigrationReport report_;
};

} // namespace

class tst_Tasks : public QObject
{
    Q_OBJECT

private slots:
    void runIsInvokable()
    {
        PlainStep step;
        // The subclass has no Q_OBJECT, so the name is found in the base's meta-object and virtual
        // dispatch leads to the override. Both sides share a thread, so the call is complete on
        // return.
        QVERIFY(QMetaObject::invokeMethod(&step, "run"));
        QCOMPARE(step.runs, 1);
    }

    void discSpaceUsageProperty()
    {
        PlainStep plain;
        QCOMPARE(plain.discSpaceUsage(), 0);
        QCOMPARE(plain.property("discSpaceUsage").toLongLong(), 0);

        SizedStep sized;
        QCOMPARE(sized.property("discSpaceUsage").toLongLong(), sized.discSpaceUsage());
        const QMetaProperty property
            = sized.metaObject()->property(sized.metaObject()->indexOfProperty("discSpaceUsage"));
        QVERIFY(property.isConstant());
        QVERIFY(!property.isWritable());
    }

    void asyncDefaults()
    {
        PlainAsync task;
        QSignalSpy progress(&task, &Pr::AsyncTask::progressChanged);
        QSignalSpy cancelled(&task, &Pr::AsyncTask::cancelled);
        QCOMPARE(task.progress(), 0u);
        QCOMPARE(task.total(), 0u);
        QVERIFY(!task.isCancellable());
        QVERIFY(!task.isCancelled());

        QVERIFY(QMetaObject::invokeMethod(&task, "cancel"));
        task.cancel();
        QVERIFY2(!task.isCancelled(), "a task without cancellation became cancelled");
        QCOMPARE(progress.count(), 0);
        QCOMPARE(cancelled.count(), 0);

        QCOMPARE(task.property("progress").toUInt(), 0u);
        QCOMPARE(task.property("total").toUInt(), 0u);
        QCOMPARE(task.property("cancelled").toBool(), false);
        // Starts as true so that the false checked below must have come from the call.
        bool cancellable = true;
        QVERIFY(QMetaObject::invokeMethod(&task, "isCancellable", Q_RETURN_ARG(bool, cancellable)));
        QVERIFY(!cancellable);
    }

    void propertiesAreNotified()
    {
        PlainAsync task;
        const QMetaObject* meta = task.metaObject();
        const QMetaProperty progress = meta->property(meta->indexOfProperty("progress"));
        const QMetaProperty total = meta->property(meta->indexOfProperty("total"));
        const QMetaProperty cancelled = meta->property(meta->indexOfProperty("cancelled"));
        QCOMPARE(progress.notifySignal().name(), QByteArray("progressChanged"));
        // One signal serves both properties, so a binding to total is refreshed by progressChanged
        // too.
        QCOMPARE(total.notifySignal().name(), QByteArray("progressChanged"));
        QCOMPARE(cancelled.notifySignal().name(), QByteArray("cancelled"));
    }

    void newReportIsEmpty()
    {
        PlainMigration task;
        QVERIFY(task.report().errors.isEmpty());
        QVERIFY(task.report().logs.isEmpty());
        QVERIFY(!task.report().failed);

        // Changing the copy must leave the task's own report empty.
        Pr::MigrationReport copy = task.report();
        copy.errors << QStringLiteral("x");
        copy.logs.append({ Pr::MigrationReport::TemplateLog, QStringLiteral("/p/t.log") });
        QVERIFY(task.report().errors.isEmpty());
        QCOMPARE(copy.logs.first().kind, 2);
        const QVariant carried = QVariant::fromValue(copy);
        QCOMPARE(carried.value<Pr::MigrationReport>().errors, QStringList { QStringLiteral("x") });
    }
};

QTEST_GUILESS_MAIN(tst_Tasks)
#include "tst_tasks.moc"

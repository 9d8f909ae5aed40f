/*
 * Drives the project operations and the handler of their results against a fixture SDK, with the
 * home folder redirected. A fresh set of services is built before each test and torn down after
 * it, so projects, messages and registered SDKs do not carry over. The upgrade and rename tests
 * register a project and call the operations directly. The configuration and creation tests
 * instead feed started, finished and cancelled events by hand to a results object over a model
 * local to the test. Outcomes are read from the saved project, the model's cards, the signals and
 * the list of messages shown.
 */
#include "app/project/ProjectDialogDefaults.h"
#include "app/project/ProjectOperationResults.h"
#include "app/project/ProjectOperations.h"
#include "fixturesdk.h"
#include "testsupport/home.h"
#include "testsupport/projectside.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using App::Private::ProjectModel;

namespace {

// The project side without a developer service: the cases ask it for nothing.
struct Parts : TestSupport::ProjectViews, TestSupport::ProjectServices
{
    Parts()
        : ProjectServices(QStringLiteral("projectoperations"), nullptr, &messages, &model)
        , defaults(projects.get(), registries.provider.get(), workspace.fs.get(),
                   workspace.config.get(), &settingsPresenter,
                   [](const QString&, const QString&) { return false; })
        , operations(projects.get(), registries.provider.get(), &sdkProvider, &creator, &defaults,
                     &messages)
    {
    }

    // Members are built in this order and destroyed in reverse, so defaults exists before
    // operations receives its address and outlives it.
    App::ProjectDialogDefaults defaults;
    App::ProjectOperations operations;
};

} // namespace

class tst_ProjectOperations : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, but init and cleanup around every test function and, for a
    // data-driven one, around each of its rows.
    void initTestCase();
    void init();
    void cleanup();

    void crossOsSdkChoice_data();
    void crossOsSdkChoice();
    void crossOsUpgradeWithoutSdkIsExplained();
    void renameSavesOrExplains();

    void configurationTurnsTheCardBack();
    void cancelledCreation_data();
    void cancelledCreation();

private:
    // A project on `sdk` registered with the manager; its id, empty on failure.
    QString addProject(const QString& name, const Pr::Sdk& sdk);
    // The results over a model of their own: `imported` gets the files a creation registers.
    std::unique_ptr<App::ProjectOperationResults> results(ProjectModel& model);

    QTemporaryDir home_;
    std::unique_ptr<Parts> parts_;
    Pr::Sdk sdk_; // the installed fixture SDK
    // Filled by the callback that results() installs, and emptied by init().
    QStringList imported_;
};

void tst_ProjectOperations::initTestCase()
{
    // When initTestCase fails, Qt Test runs none of the test functions, so nothing goes on to work
    // in the real home folder.
    QVERIFY(TestSupport::isolateHome(home_));
}

void tst_ProjectOperations::init()
{
    parts_ = std::make_unique<Parts>();
    QVERIFY(parts_->workspace.work.isValid());
    const QString folder = parts_->path(QStringLiteral("sdks/brenna"));
    QVERIFY(FixtureSdk::build(folder, FixtureSdk::Options()));
    // A failed registration becomes an empty id here, which the next check turns into a test
    // failure.
    const QByteArray id = parts_->registries.sdks->add(folder).value_or(QByteArray());
    QVERIFY(!id.isEmpty());
    sdk_ = parts_->registries.provider->getSdk(QString::fromUtf8(id)).value_or(Pr::Sdk());
    // The project manager starts after the SDK is registered, so the SDK is already there for any
    // project a test adds.
    QVERIFY(parts_->projects->init());
    imported_.clear();
}

void tst_ProjectOperations::cleanup()
{
    parts_.reset();
}

QString tst_ProjectOperations::addProject(const QString& name, const Pr::Sdk& sdk)
{
    // The id and world come from the name: "Named" gives the id "id-Named" and the world "Named".
    // A failed write and a failed registration both come back as an empty string, so callers check
    // the id before using it.
    Pr::Project project;
    project.id = QStringLiteral("id-") + name;
    project.settings.name = name;
    project.settings.defaultWorld = name;
    // The SDK is set for the OS the test runs on, so the same test works on each host.
    project.osSdk(Utils::Host::osType()).sdk = sdk;
    const QString file = parts_->writeProject(project);
    return file.isEmpty() ? QString() : parts_->projects->add(file).value_or(QString());
}

std::unique_ptr<App::ProjectOperationResults> tst_ProjectOperations::results(ProjectModel& model)
{
    // The object holds plain pointers to the model and to parts_, so it must go before them.
    // Callers declare the model first and the results after it, which gives that order at the end
    // of the test.
    return std::make_unique<App::ProjectOperationResults>(
        parts_->projects.get(), &model, &parts_->creator, &parts_->tasks, &parts_->messages,
        [this](const QString& file) { imported_.append(file); },
        [](const QString&) { return true; });
}

// A cross-OS upgrade builds from the installed SDK of the project's newest version, edition and
// type; with none installed (and no catalogue) there is nothing to build from.
void tst_ProjectOperations::crossOsSdkChoice_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<Pr::Edition>("edition");
    QTest::addColumn<bool>("found");
    QTest::newRow("installed: same version and edition")
        << QStringLiteral("2.20.0") << Pr::Edition::Brenna << true;
    QTest::newRow("another version") << QStringLiteral("2.99.0") << Pr::Edition::Brenna << false;
    QTest::newRow("another edition") << QStringLiteral("2.20.0") << Pr::Edition::Caldrin << false;
}

void tst_ProjectOperations::crossOsSdkChoice()
{
    QFETCH(QString, version);
    QFETCH(Pr::Edition, edition);
    QFETCH(bool, found);
    // The copy keeps the installed SDK's id in every row. The rows for 2.99.0 and for the other
    // edition still expect an empty answer, so the lookup must go by version and edition, not by
    // id.
    Pr::Sdk newest = sdk_;
    newest.version = version;
    newest.edition = edition;
    QCOMPARE(parts_->operations.crossOsSdkId(newest), found ? sdk_.id : QString());
}

void tst_ProjectOperations::crossOsUpgradeWithoutSdkIsExplained()
{
    // Both id and version are changed, so the project refers to an SDK that was not registered in
    // init().
    Pr::Sdk missing = sdk_;
    missing.id = QStringLiteral("sdk_brenna_bin_linux-2.99.0");
    missing.version = QStringLiteral("2.99.0");
    const QString id = addProject(QStringLiteral("Elsewhere"), missing);
    QVERIFY(!id.isEmpty());

    parts_->operations.upgradeCrossOs(id, Pr::Config());

    // The count is checked first because first() must not be called on an empty list.
    QCOMPARE(parts_->shown.size(), 1);
    QCOMPARE(parts_->shown.first().title, QStringLiteral("Cannot Upgrade to Cross-OS"));
    QVERIFY2(parts_->shown.first().text.contains(QLatin1String("2.99.0")),
             qPrintable(parts_->shown.first().text));
    QVERIFY2(parts_->creator.pendingCrossOsRequests().isEmpty(),
             "an upgrade without an SDK to build from was handed to the creator");
}

// A new display name is trimmed and saved; a project file that cannot be written is reported.
void tst_ProjectOperations::renameSavesOrExplains()
{
    const QString id = addProject(QStringLiteral("Named"), sdk_);
    QVERIFY(!id.isEmpty());

    parts_->operations.rename(id, QStringLiteral("  Shown Name  "));
    // Reloading before reading the name checks what reached the project file, not just the copy in
    // memory.
    QVERIFY(parts_->projects->reload(id));
    QCOMPARE(parts_->projects->get(id)->settings.displayName, QStringLiteral("Shown Name"));
    QVERIFY(parts_->shown.isEmpty());

    const QString file = parts_->projects->getProjectFilePath(id).value_or(QString());
    QVERIFY(QFile::remove(file));
    // A directory now stands at the project file's path, so opening that path for writing fails
    // whatever the user's permissions are.
    QVERIFY(QDir().mkpath(file));
    parts_->operations.rename(id, QStringLiteral("Other"));
    QCOMPARE(parts_->shown.size(), 1);
    QCOMPARE(parts_->shown.first().title, QStringLiteral("Rename failed"));
}

// A configuration's card is a task card while it runs and the project's card again when it
// finishes; the operation's end is announced once.
void tst_ProjectOperations::configurationTurnsTheCardBack()
{
    const QString id = addProject(QStringLiteral("Configured"), sdk_);
    QVERIFY(!id.isEmpty());
    ProjectModel model;
    // The card exists before the configuration starts, so the single row expected at the end shows
    // that it was changed in place and not added a second time.
    model.addProject(id, *parts_->projects->get(id), parts_->path(QStringLiteral("Configured")),
                     true);
    const auto outcomes = results(model);
    QSignalSpy finished(outcomes.get(), &App::ProjectOperationResults::taskFinished);

    Pr::Config config;
    config.id = id;
    outcomes->started(id, config, true, Pr::TaskType::Configure);
    QVERIFY(model.isTask(id));

    Pr::ProjectTaskData data;
    data.type = Pr::TaskType::Configure;
    data.config = config;
    outcomes->finished(id, data);
    QVERIFY2(!model.isTask(id), "the card stayed a task card");
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(finished.count(), 1);
    // Finishing a configuration must not register a project file, as a creation does.
    QVERIFY(imported_.isEmpty());
}

// A cancelled creation never takes away what the user had in its folder.
void tst_ProjectOperations::cancelledCreation_data()
{
    QTest::addColumn<bool>("folderHeldFiles");
    QTest::addColumn<int>("cancelledSignals");
    QTest::addColumn<QString>("message");
    QTest::newRow("folder never made: the card goes, nothing ran") << false << 0 << QString();
    QTest::newRow("folder held files: kept, the user is told")
        << true << 1 << QStringLiteral("Project Creation Cancelled");
}

void tst_ProjectOperations::cancelledCreation()
{
    QFETCH(bool, folderHeldFiles);
    QFETCH(int, cancelledSignals);
    QFETCH(QString, message);
    Pr::Config config;
    config.id = QStringLiteral("new-project");
    config.name = QStringLiteral("Fresh");
    config.path = parts_->path(QStringLiteral("Fresh"));
    // The path is built in both rows, but the file is written only when the folder is meant to
    // hold something.
    const QString mine = config.path + QStringLiteral("/notes.txt");
    if (folderHeldFiles)
        QVERIFY(TestSupport::writeFile(mine, "mine"));
    ProjectModel model;
    const auto outcomes = results(model);
    QSignalSpy cancelled(outcomes.get(), &App::ProjectOperationResults::taskCancelled);

    outcomes->started(config.id, config, true, Pr::TaskType::Create);
    QCOMPARE(model.rowCount(), 1);
    Pr::ProjectTaskData data;
    data.type = Pr::TaskType::Create;
    data.config = config;
    outcomes->cancelled(config.id, data);

    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(cancelled.count(), cancelledSignals);
    // With nothing shown, an empty title stands in, so one comparison covers both the silent row
    // and the one with a message.
    QCOMPARE(parts_->shown.isEmpty() ? QString() : parts_->shown.first().title, message);
    // In the first row the file was never there; in the second it must have survived the
    // cancellation.
    QCOMPARE(QFile::exists(mine), folderHeldFiles);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the definition.
QTEST_MAIN(tst_ProjectOperations)
#include "tst_projectoperations.moc"

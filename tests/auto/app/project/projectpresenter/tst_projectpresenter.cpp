/*
 * Runs the project presenter together with the project manager, task manager, runner, creator and
 * card model, on real files in a work folder with fixture SDKs. The REST client is started once;
 * each test row then gets a new Harness with one registered SDK and a signed-in project manager,
 * and the harness is destroyed afterwards. A test either asks the presenter for an operation or
 * emits a signal of the creator, the task manager or the presenter by hand. It then compares the
 * cards in the model, the files on disk, the messages in shown and the counters of held blocks.
 * Operations end asynchronously, so results are read only after a wait on a signal or on the
 * creator.
 */
#include "app/project/ProjectCreator.h"
#include "app/project/ProjectPresenter.h"
#include "app/project/private/Models.h"
#include "app/project/private/PackageModels.h"
#include "app/project/private/ProjectModel.h"
#include "app/project/projectshell.h"
#include "app/sdk/PkSdkModel.h"
#include "app/sdk/SdkPresenter.h"
#include "app/settings/AppSettings.h"
#include "app/settings/SettingsPresenter.h"
#include "app/statistics/statisticsshell.h"
#include "app/template/PipelineFactory.h"
#include "fixturecontent.h"
#include "fixtureregistries.h"
#include "fixturesdk.h"
#include "fs/paths.h"
#include "jobs/queue.h"
#include "notify/messagenotifyservice.h"
#include "package/providers.h"
#include "package/services.h"
#include "project/core/projectfile.h"
#include "project/projectmanager.h"
#include "project/projectrunner.h"
#include "project/projecttaskmanager.h"
#include "statistics/collectors/compoundcollector.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/projectside.h"
#include "testsupport/restclient.h"
#include "testsupport/workspace.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using App::ProjectCreator;
using App::ProjectPresenter;
using App::Private::ProjectModel;

namespace {

using Message = TestSupport::ShownMessage;

// The program's project side over a work folder of its own (registries with fixture SDKs, the
// project manager, task manager and runner, the pipelines on the stand-in's catalogue, the
// creator and the presenter, wired as the shell wires them), counting what its operations block.
struct Harness : TestSupport::ProjectViews, TestSupport::ProjectServices
{
    // Bases are constructed in declaration order, so ProjectViews is complete when ProjectServices
    // is built. The counters get their zero only after both bases, so the blocks made here must
    // not be called during base construction; the lambdas merely keep the pointer.
    explicit Harness(Rest::IRestService* rest)
        : ProjectServices(QStringLiteral("projectpresenter"), rest, &messages, &model,
                          countedBlocks(this))
    {
    }

    // Static because it runs while the Harness is still under construction. The lambdas hold a raw
    // pointer, so they may be called only as long as the harness lives. Each block adds one and
    // each release takes one away: a forgotten release leaves a positive count and a double
    // release a negative one.
    static App::Private::OperationBlocks countedBlocks(Harness* h)
    {
        App::Private::OperationBlocks blocks;
        blocks.blockQuit = [h] { ++h->quitBlocks; };
        blocks.unblockQuit = [h] { --h->quitBlocks; };
        blocks.blockUpdate = [h] { ++h->updateBlocks; };
        blocks.unblockUpdate = [h] { --h->updateBlocks; };
        blocks.blockLogout = [h] { ++h->logoutBlocks; };
        blocks.unblockLogout = [h] { --h->logoutBlocks; };
        return blocks;
    }

    // Builds an SDK on disk below the work folder, registers it and reads it back through the
    // provider, so the result carries the id the registry gave. A failure yields a default Sdk,
    // which callers recognise by its empty id. An internal version of 57 gives the internal id
    // "sdk_57".
    Pr::Sdk addSdk(const QString& folder, const QString& version, quint16 internal)
    {
        FixtureSdk::Options options;
        options.internalVersion = internal;
        options.version = version;
        options.internalId = QStringLiteral("sdk_%1").arg(internal);
        // What a creation copies is there: its steps all succeed.
        if (!FixtureSdk::build(path(folder), FixtureSdk::withProjectContent(options)))
            return {};
        // A refused registration turns into an empty id and a failed lookup into a default Sdk, so
        // neither failure needs a branch of its own.
        const QByteArray id = registries.sdks->add(path(folder)).value_or(QByteArray());
        return registries.provider->getSdk(QString::fromLatin1(id)).value_or(Pr::Sdk());
    }

    // Starts from the presenter's own defaults and sets only what the tests depend on. The path is
    // the parent folder "Work", as for a new project, where the presenter appends the project
    // name; tests that work on an existing project replace it with that project's own folder.
    Pr::Config config(const QString& name, const Pr::Sdk& sdk) const
    {
        Pr::Config config = presenter.createConfig();
        config.name = name;
        config.path = path(QStringLiteral("Work"));
        config.sdkId = sdk.id.toUtf8();
        config.sdkName = sdk.name;
        config.sdkVersion = sdk.version;
        config.appApi = Pr::AppApi::CvScript;
        config.appTemplates = { Pr::AppTemplate::Empty };
        return config;
    }

    // The project presenter under test.
    ProjectPresenter& presenter = projectPresenter;
    // Nesting depths, not flags: zero means that each block so far has been released.
    int quitBlocks = 0;
    int updateBlocks = 0;
    int logoutBlocks = 0;
};

// Waits until the creator is done with the project: finished, failed or cancelled.
bool waitCreatorEnd(ProjectCreator& creator, const QString& id)
{
    // Keeps the event loop running for up to 60 seconds. It returns true at once for an id the
    // creator is not working on, so the operation has to be started before the call.
    return QTest::qWaitFor([&] { return !creator.isBeingCreated(id); }, 60000);
}

// Gives "error 0" up to "error count-1". A shorter list is therefore a prefix of a longer one:
// appending distinctErrors(10) to distinctErrors(120) adds ten duplicates and nothing new.
QStringList distinctErrors(int count)
{
    QStringList errors;
    for (int i = 0; i < count; ++i)
        errors << QStringLiteral("error %1").arg(i);
    return errors;
}

} // namespace

// Qt Test calls the private slots in the order of their declaration, and a slot ending in _data
// fills the rows of the slot it is named after. init and cleanup run around each row, so only the
// client and the home folder last from one row to the next.
class tst_ProjectPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newProjectRequest_data();
    void newProjectRequest();
    void copyOfDemoAlwaysGetsNewId();
    void cardsFollowTheSession();
    void binariesAreCheckedAfterTheFill();
    void removalTurnsCardAndForgetsProject();
    void secondOperationOnTaskCardIsRefused();
    void importAddsItsCardQuietly();
    void projectsUsingSdkAreNamed();
    void rename_data();
    void rename();
    void samplesPacksOfOneSdkRemoved();
    void migrationProblems_data();
    void migrationProblems();
    void backupThenConfigureBlocksExactlyWhileRunning();
    void failedConfigureKeepsCard();
    void configureOfAForgottenProjectLetsGo();
    void failedBackupLeavesProjectAlone();
    void cancelledCreationDeletesOnlyDisposableFolder_data();
    void cancelledCreationDeletesOnlyDisposableFolder();
    void refusedRemovalIsTold();
    void crossOsTarget_data();
    void crossOsTarget();
    void statisticsSeeDemoCopiesAndMigrations();
    void sdkUseHeldDuringCreation();
    void sdkUseNotReleasedIntoNextSession();

private:
    Pr::Sdk sdk_;
    QTemporaryDir home_;
    TestSupport::RestClient client_;
    // Declared last and so destroyed first: the harness uses the REST service of client_, which
    // has to outlive it.
    std::unique_ptr<Harness> h_;
    // Creates a project through the presenter and waits for its card.
    QString createProject(const QString& name);
};

void tst_ProjectPresenter::initTestCase()
{
    // Done before the client or a harness exists, so that both start with the isolated home.
    QVERIFY(TestSupport::isolateHome(home_));
    if (!TestSupport::devServiceAvailable())
        QSKIP("the developer-service stand-in is not there");
    QVERIFY(client_.start());
}

void tst_ProjectPresenter::init()
{
    // The service is shared by the rows, so what an earlier row left in it is dropped before the
    // new harness starts talking to it.
    client_.service().reset();
    h_ = std::make_unique<Harness>(client_.rest());
    QVERIFY(h_->workspace.work.isValid());
    // The SDK is registered before the sign-in below, so the first fill already finds it. Tests
    // that need a second SDK add it later under another internal version.
    sdk_ = h_->addSdk(QStringLiteral("sdk57"), QStringLiteral("2.20.0"), 57);
    QVERIFY(!sdk_.id.isEmpty());
    QVERIFY(h_->projects->init());
}

void tst_ProjectPresenter::cleanup()
{
    h_.reset();
}

// The spy is set up before the request so that an early end is not missed. The id comes from the
// first argument of taskFinished; an empty string means that no end came within 60 seconds, which
// is why callers check the result for emptiness.
QString tst_ProjectPresenter::createProject(const QString& name)
{
    QSignalSpy finished(&h_->presenter, &ProjectPresenter::taskFinished);
    h_->presenter.createNewProjectTask(h_->config(name, sdk_));
    if (!QTest::qWaitFor([&] { return !finished.isEmpty(); }, 60000))
        return {};
    return finished.first().at(0).toString();
}

// The folder columns are relative to the work folder. The expected name is the one used for files,
// the expected display name the one shown on the card.
void tst_ProjectPresenter::newProjectRequest_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<QStringList>("plugins");
    QTest::addColumn<Pr::AppApi>("api");
    QTest::addColumn<QVector<Pr::AppTemplate>>("templates");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<QString>("expectedDisplay");
    QTest::addColumn<QString>("expectedFolder");
    QTest::addColumn<QStringList>("expectedPlugins");
    QTest::addColumn<QVector<Pr::AppTemplate>>("expectedTemplates");

    using T = Pr::AppTemplate;
    const QVector<T> mixed { T::Empty, T::Ig, T::Vr };
    // The outer blanks are dropped for both names, but the inner one becomes an underscore only in
    // the file name: " My Game " gives "My Game" for display and "My_Game" for the folder.
    QTest::newRow("blanks around the name")
        << " My Game "
        << "Work" << false << QStringList() << Pr::AppApi::CvScript << mixed << "My_Game"
        << "My Game"
        << "Work" << QStringList() << mixed;
    // Without its vendor word "CorvaneFoo" equals "Foo", so the duplicates can only be found after
    // the words are stripped: three entries become two, in the order of their first appearance.
    QTest::newRow("vendor words and duplicates")
        << "Game"
        << "Work" << false << QStringList { "CorvaneFoo", "Foo", "Bar" } << Pr::AppApi::CvScript
        << mixed << "Game"
        << "Game"
        << "Work" << QStringList { "Foo", "Bar" } << mixed;
    // Only templates with a .NET counterpart are exchanged: Empty becomes EmptyDnc and Vr becomes
    // VrDnc, while Ig stays and the order is kept.
    QTest::newRow(".NET templates")
        << "Game"
        << "Work" << false << QStringList() << Pr::AppApi::Cs_Dnc << mixed << "Game"
        << "Game"
        << "Work" << QStringList() << QVector<T> { T::EmptyDnc, T::Ig, T::VrDnc };
    // The same three templates under another C++ API pass unchanged, so the exchange depends on
    // the API and not on the templates alone.
    QTest::newRow("CMake templates unchanged")
        << "Game"
        << "Work" << false << QStringList() << Pr::AppApi::Cpp_CMake << mixed << "Game"
        << "Game"
        << "Work" << QStringList() << mixed;
    // The blank is dropped only because no folder of that name is there. The next row has the same
    // input with the folder present, and then the blank has to stay, or the project would land in
    // a different folder from the one chosen.
    QTest::newRow("trailing blank, no such folder")
        << "Game"
        << "Work " << false << QStringList() << Pr::AppApi::CvScript << mixed << "Game"
        << "Game"
        << "Work" << QStringList() << mixed;
    QTest::newRow("trailing blank of an existing folder")
        << "Game"
        << "Work " << true << QStringList() << Pr::AppApi::CvScript << mixed << "Game"
        << "Game"
        << "Work " << QStringList() << mixed;
}

// The request reaches the creator prepared; an SDK nobody offers makes the creation fail at once.
void tst_ProjectPresenter::newProjectRequest()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(bool, folderExists);
    QFETCH(QStringList, plugins);
    QFETCH(Pr::AppApi, api);
    QFETCH(QVector<Pr::AppTemplate>, templates);
    QFETCH(QString, expectedName);
    QFETCH(QString, expectedDisplay);
    QFETCH(QString, expectedFolder);
    QFETCH(QStringList, expectedPlugins);
    QFETCH(QVector<Pr::AppTemplate>, expectedTemplates);

    // Only the row about an existing folder creates it; in the other rows the presenter must not
    // find the path on disk.
    if (folderExists)
        QVERIFY(QDir().mkpath(h_->path(folder)));
    Pr::Config config = h_->config(name, sdk_);
    config.path = h_->path(folder);
    config.sdkId = "sdk_nobody_offers";
    config.plugins = plugins;
    config.appApi = api;
    config.appTemplates = templates;
    QSignalSpy started(&h_->creator, &ProjectCreator::taskStarted);
    h_->presenter.createNewProjectTask(config);
    // No wait comes before this check: the creator announces the start within createNewProjectTask
    // itself.
    QCOMPARE(started.size(), 1);
    // The second argument of taskStarted is the configuration as the creator received it, so the
    // comparisons below see what the presenter prepared.
    const auto sent = started.first().at(1).value<Pr::Config>();
    QCOMPARE(sent.name, expectedName);
    QCOMPARE(sent.displayName, expectedDisplay);
    // The chosen folder and the file name are joined to the project's own folder, for example
    // "Work" and "My_Game" to "Work/My_Game". The default world takes the file name too, not the
    // display name.
    QCOMPARE(sent.path, Fs::join(h_->path(expectedFolder), expectedName));
    QCOMPARE(sent.defaultWorld, expectedName);
    QCOMPARE(sent.plugins, expectedPlugins);
    QCOMPARE(sent.appTemplates, expectedTemplates);
    // The configuration goes in without an id set by the test; the one sent has the form of a
    // lower-case UUID without braces, 36 characters long.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f-]{36}$")).match(sent.id).hasMatch());
    QVERIFY(sent.videoSettings.has_value());
    // What is remembered for the next project is the parent folder, already without its trailing
    // blank where that was dropped, and not the folder of the project itself.
    QCOMPARE(h_->settingsPresenter.getDefaultProjectPath(), h_->path(expectedFolder));

    QVERIFY(waitCreatorEnd(h_->creator, sent.id));
    // The failed creation loses its card and is told.
    QCOMPARE(h_->model.rowCount(), 0);
    QCOMPARE(h_->shown.size(), 1);
    QCOMPARE(h_->shown.first().title, QStringLiteral("Project Operation Failed"));
    QVERIFY(h_->shown.first().text.contains(expectedDisplay));
    // A creation that fails has to release the quit block just like one that succeeds.
    QCOMPARE(h_->quitBlocks, 0);
}

// A copy of a demo takes another path through the presenter than a new project: the names are
// prepared in the same way, but an id given by the caller is replaced.
void tst_ProjectPresenter::copyOfDemoAlwaysGetsNewId()
{
    FixtureSdk::DemoOptions options;
    options.name = QStringLiteral("walk");
    const auto demoId = FixtureSdk::buildDemo(h_->path(QStringLiteral("demos/walk")), options);
    QVERIFY(demoId);
    // The presenter looks the demo up before it makes the request, so the demo has to be
    // registered here; only the SDK is unknown, which lets the request through and ends the
    // creation quickly.
    QVERIFY(h_->registries.demos->add(h_->path(QStringLiteral("demos/walk"))));

    Pr::Config config = h_->config(QStringLiteral("Walk Copy"), sdk_);
    config.id = QStringLiteral("given-id");
    config.demoId = *demoId;
    config.sdkId = "sdk_nobody_offers";
    config.plugins = QStringList { "Foo", "Foo" };
    QSignalSpy started(&h_->creator, &ProjectCreator::taskStarted);
    h_->presenter.createCopyDemoTask(config);
    QCOMPARE(started.size(), 1);
    const auto sent = started.first().at(1).value<Pr::Config>();
    QVERIFY(sent.id != QStringLiteral("given-id"));
    QVERIFY(!sent.id.isEmpty());
    QCOMPARE(sent.name, QStringLiteral("Walk_Copy"));
    QCOMPARE(sent.path, h_->path(QStringLiteral("Work/Walk_Copy")));
    // Unlike a new project: no de-duplication and no default world.
    QCOMPARE(sent.plugins, QStringList({ "Foo", "Foo" }));
    QVERIFY(sent.defaultWorld.isEmpty());
    QVERIFY(waitCreatorEnd(h_->creator, sent.id));

    // A demo that is not installed makes no request.
    started.clear();
    config.demoId = "no_such_demo";
    h_->presenter.createCopyDemoTask(config);
    // Since the start is announced within the call, an empty spy right after it proves that no
    // request was made.
    QCOMPARE(started.size(), 0);
}

// Three projects show newest first; a sign-out empties the four models, a sign-in refills them.
void tst_ProjectPresenter::cardsFollowTheSession()
{
    // createProject waits for the end of each creation before the next one begins, which fixes the
    // age of the projects and with it the expected order C, B, A.
    for (const QString& name : { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") })
        QVERIFY(!createProject(name).isEmpty());
    const QStringList expected { "project:C", "project:B", "project:A" };
    QCOMPARE(h_->cards(), expected);
    QCOMPARE(h_->presenter.sdkModel()->rowCount(), 1);

    h_->projects->deinit();
    QCOMPARE(h_->model.rowCount(), 0);
    QCOMPARE(h_->presenter.sdkModel()->rowCount(), 0);
    QCOMPARE(h_->presenter.addonModel()->rowCount(), 0);
    QCOMPARE(h_->presenter.assetModel()->rowCount(), 0);

    QVERIFY(h_->projects->init());
    // The order after a new sign-in is the same as before, so it does not depend on the order in
    // which the cards were added in the earlier session.
    QCOMPARE(h_->cards(), expected);
    QCOMPARE(h_->presenter.sdkModel()->rowCount(), 1);
    // Validity belongs to the refilled cards as well: their SDK is still registered and no file is
    // missing.
    for (int row = 0; row < h_->model.rowCount(); ++row)
        QVERIFY(h_->model.index(row, 0).data(ProjectModel::ValidRole).toBool());

    // An SDK installed meanwhile joins the dialogs' list.
    h_->addSdk(QStringLiteral("sdk58"), QStringLiteral("2.21.0"), 58);
    QCOMPARE(h_->presenter.sdkModel()->rowCount(), 2);
}

// The cards show at once; the binaries check of the fill comes later from a worker and marks a
// project whose binaries went missing. The answer for an earlier sign-in is not applied to a later
// one.
void tst_ProjectPresenter::binariesAreCheckedAfterTheFill()
{
    QStringList ids;
    for (const QString& name : { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") })
        ids << createProject(name);
    // A failed creation leaves an empty string in the list, so one search covers the three ids.
    QVERIFY(!ids.contains(QString()));
    // Project B gets a binaries file in its list.
    const QString projectFile = *h_->projects->getProjectFilePath(ids.at(1));
    Pr::FileList files = *h_->projects->getFiles(ids.at(1));
    files.addTag(QStringLiteral("bin/libgame.so"), QStringLiteral("binaries"));
    const QString binary
        = Fs::join(h_->presenter.getProjectPath(ids.at(1)), QStringLiteral("bin/libgame.so"));
    QVERIFY(QDir().mkpath(Fs::parentPath(binary)));
    QVERIFY(h_->workspace.fs->writeFile(binary, "binary"));
    // The extended list is written straight into the project file instead of being saved through
    // the manager; it is read with the next sign-in below. The file itself was written first, so
    // project and disk agree at this point.
    QVERIFY(h_->workspace.fs->writeFile(
        projectFile, QJsonDocument(Pr::toJson(*h_->projects->get(ids.at(1)), files)).toJson()));
    // The binary is moved and not deleted, because the second half of the test needs it back.
    const QString aside = binary + QStringLiteral(".aside");
    // Looks the card up by project id, so the check does not depend on the row a card has after a
    // fill.
    const auto valid = [&](const QString& id) {
        return h_->model.getIndex(id).data(ProjectModel::ValidRole).toBool();
    };
    // An idle queue means the workers are done, but their answers may still wait as posted events
    // of this thread. Delivering those here makes sure that the cards are read after the answers;
    // otherwise the last check could succeed merely because nothing had arrived yet.
    const auto answersIn = [] {
        if (!QTest::qWaitFor([] { return Tbb::Queue::instance()->isIdle(); }, 60000))
            return false;
        QCoreApplication::sendPostedEvents();
        return true;
    };

    h_->projects->deinit();
    // Renamed while signed out, so only the check belonging to the next fill can notice that the
    // file is missing.
    QVERIFY(QFile::rename(binary, aside));
    QVERIFY(h_->projects->init());
    QCOMPARE(h_->cards(), (QStringList { "project:C", "project:B", "project:A" }));
    // The card of B starts as valid and turns invalid once the worker's answer arrives, hence the
    // wait. A and C have no missing binary and must keep their state.
    QVERIFY(QTest::qWaitFor([&] { return !valid(ids.at(1)); }));
    QVERIFY(valid(ids.at(0)));
    QVERIFY(valid(ids.at(2)));

    // Signed out before the answer came, and the file back for the next sign-in.
    h_->projects->deinit();
    // This sign-in starts a check while the binary is still missing, and the sign-out follows
    // without the event loop running in between, so its answer is late by design. Applied to the
    // third session, where the file is back, it would wrongly mark B as broken.
    QVERIFY(h_->projects->init());
    h_->projects->deinit();
    QVERIFY(QFile::rename(aside, binary));
    QVERIFY(h_->projects->init());
    QVERIFY(answersIn());
    for (const QString& id : ids)
        QVERIFY2(valid(id), qPrintable(QStringLiteral("%1 marked broken").arg(id)));
}

void tst_ProjectPresenter::removalTurnsCardAndForgetsProject()
{
    const QString id = createProject(QStringLiteral("Gone"));
    QVERIFY(!id.isEmpty());
    // Read before the removal, because afterwards the manager no longer knows the project and its
    // folder could not be asked for.
    const QString folder = h_->presenter.getProjectPath(id);
    QVERIFY(QFileInfo(folder).isDir());

    QSignalSpy finished(&h_->presenter, &ProjectPresenter::taskFinished);
    QStringList titles;
    // The title is read at the moment of the signal: the card must already have turned into a task
    // card when taskStarted is emitted.
    connect(&h_->presenter, &ProjectPresenter::taskStarted, this,
            [&] { titles << h_->model.index(0, 0).data(ProjectModel::TaskNameRole).toString(); });
    h_->presenter.createRemoveProjectTask(id);
    QCOMPARE(titles, QStringList { "Removing Project" });
    QVERIFY(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 60000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(1).value<Pr::ProjectTaskData>().type, Pr::TaskType::Remove);
    QCOMPARE(h_->model.rowCount(), 0);
    // A removal has two effects that are checked separately: the manager forgets the project, and
    // its folder disappears from the disk.
    QVERIFY(!h_->projects->get(id));
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(h_->quitBlocks, 0);
    QCOMPARE(h_->logoutBlocks, 0);
    QCOMPARE(h_->updateBlocks, 0);
}

void tst_ProjectPresenter::secondOperationOnTaskCardIsRefused()
{
    const QString id = createProject(QStringLiteral("Busy"));
    QVERIFY(!id.isEmpty());
    QSignalSpy started(&h_->presenter, &ProjectPresenter::taskStarted);
    QSignalSpy finished(&h_->presenter, &ProjectPresenter::taskFinished);
    // Capturing starts after the creation, so only lines logged from here on are counted.
    TestSupport::LogCapture lines;
    h_->presenter.createRemoveProjectTask(id);
    QVERIFY(h_->model.isTask(id));
    // The event loop does not run between these calls, so the first removal cannot have ended yet.
    // The card is a task card, and the second removal, the configuration and the cross-OS request
    // are turned away with one "Refused" line each, which makes three.
    h_->presenter.createRemoveProjectTask(id);
    h_->presenter.createConfigureProjectTask(id, h_->config(QStringLiteral("Busy"), sdk_));
    h_->presenter.createDropCrossOsTask(id);
    QCOMPARE(started.size(), 1);
    QCOMPARE(lines.texts().filter(QStringLiteral("Refused")).size(), 3);
    QVERIFY(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 60000));
    // The refused requests have not produced an end signal of their own; the single one belongs to
    // the first removal.
    QCOMPARE(finished.size(), 1);
}

// An imported project has no card before it is registered: adding its first card asks the model
// about nothing it does not hold.
void tst_ProjectPresenter::importAddsItsCardQuietly()
{
    const QString id = createProject(QStringLiteral("Again"));
    QVERIFY(!id.isEmpty());
    const QString projectFile = h_->projects->getProjectFilePath(id).value_or(QString());
    QVERIFY(QFileInfo::exists(projectFile));
    // The manager only forgets the project here; the project file stays on disk, which gives a
    // real project that can be imported.
    QVERIFY(h_->projects->remove(id));
    QCOMPARE(h_->model.rowCount(), 0);

    TestSupport::LogCapture lines;
    h_->presenter.import(projectFile);
    // The import registers the project within the call, so its card can be compared without
    // waiting.
    QCOMPARE(h_->cards(), QStringList { "project:Again" });
    QVERIFY(!h_->model.isTask(id));
    QVERIFY2(lines.texts().filter(QStringLiteral("Couldn't find")).isEmpty(),
             qPrintable(lines.texts().join(QLatin1Char('\n'))));
    QVERIFY(h_->shown.isEmpty());
}

// The uninstall dialog of an SDK names the projects on it: shown names, sorted, and only those
// whose SDK it is.
void tst_ProjectPresenter::projectsUsingSdkAreNamed()
{
    const Pr::Sdk other = h_->addSdk(QStringLiteral("sdk58"), QStringLiteral("2.21.0"), 58);
    QVERIFY(!other.id.isEmpty());
    // An empty display name makes the card fall back to the name, so "zulu" is listed as itself
    // while "kilo" is listed as "Alpha Drive".
    struct Written
    {
        QString name;
        QString displayName;
        Pr::Sdk sdk;
    };
    const Written projects[] = { { QStringLiteral("zulu"), QString(), sdk_ },
                                 { QStringLiteral("kilo"), QStringLiteral("Alpha Drive"), sdk_ },
                                 { QStringLiteral("bravo"), QString(), other } };
    for (const Written& written : projects) {
        Pr::Project project;
        project.id = written.name + QStringLiteral("-id");
        project.settings.name = written.name;
        project.settings.displayName = written.displayName;
        project.settings.defaultWorld = written.name;
        // The API and the SDK go into the slots of the system the test runs on, so the test does
        // not depend on a particular host.
        project.settings.osApis[Utils::Host::osType()] = Pr::AppApi::CvScript;
        project.osSdk(Utils::Host::osType()).sdk = written.sdk;
        // Both places of %1 get the same name: "zulu" gives "Projects/zulu/zulu.project".
        const QString file = h_->path(QStringLiteral("Projects/%1/%1.project").arg(written.name));
        QVERIFY(TestSupport::writeFile(
            file, QJsonDocument(Pr::toJson(project, {}, Utils::Host::osType())).toJson()));
        h_->presenter.import(file);
    }
    QCOMPARE(h_->model.rowCount(), 3);
    // "zulu" was imported first but is listed last, so the names are sorted and not given in the
    // order of import.
    QCOMPARE(h_->presenter.projectsUsingSdk(sdk_.id),
             QStringList({ QStringLiteral("Alpha Drive"), QStringLiteral("zulu") }));
    QCOMPARE(h_->presenter.projectsUsingSdk(other.id), QStringList { QStringLiteral("bravo") });
    QVERIFY(h_->presenter.projectsUsingSdk(QStringLiteral("sdk_not_installed")).isEmpty());
}

void tst_ProjectPresenter::rename_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // Outer blanks are removed before storing, and the inner one stays, since the display name is
    // not used for files.
    QTest::newRow("blanks around") << " Night Drive "
                                   << "Night Drive"
                                   << "Night Drive";
    // Nothing remains after trimming, so an empty display name is stored and the card shows the
    // project name again.
    QTest::newRow("only blanks") << "   "
                                 << ""
                                 << "Drive";
}

void tst_ProjectPresenter::rename()
{
    QFETCH(QString, given);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    const QString id = createProject(QStringLiteral("Drive"));
    QVERIFY(!id.isEmpty());
    // A first rename gives the project a display name that differs from both expectations.
    // Otherwise the row with only blanks would pass even if the second call did nothing.
    h_->presenter.renameProject(id, QStringLiteral("Other"));
    h_->presenter.renameProject(id, given);
    QCOMPARE(h_->projects->get(id)->settings.displayName, stored);
    // Only the display name changes; the name behind the files stays as it was at creation.
    QCOMPARE(h_->projects->get(id)->settings.name, QStringLiteral("Drive"));
    QCOMPARE(h_->model.index(0, 0).data(ProjectModel::DisplayNameRole).toString(), shown);
}

// Only samples-pack projects of that SDK go; the others stay.
void tst_ProjectPresenter::samplesPacksOfOneSdkRemoved()
{
    const QString pack = createProject(QStringLiteral("Pack"));
    const QString plain = createProject(QStringLiteral("Plain"));
    QVERIFY(!pack.isEmpty() && !plain.isEmpty());
    // The presenter creates ordinary projects, so the mark of a samples pack is added to a copy
    // afterwards and saved through the manager. "Plain" uses the same SDK but has no mark.
    Pr::Project project = *h_->projects->get(pack);
    project.settings.samplesPackId = "samples_pack_basics";
    QVERIFY(h_->projects->save(pack, project));

    QSignalSpy finished(&h_->presenter, &ProjectPresenter::taskFinished);
    h_->presenter.removeSamplePacksForSdk(QStringLiteral("sdk_of_someone_else"));
    // A removal would have turned a card into "task:Pack" at once, so the unchanged list shows
    // without a wait that nothing was started for the foreign SDK.
    QCOMPARE(h_->cards(), QStringList({ "project:Plain", "project:Pack" }));
    h_->presenter.removeSamplePacksForSdk(sdk_.id);
    QVERIFY(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 60000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(0).toString(), pack);
    QCOMPARE(h_->cards(), QStringList { "project:Plain" });
}

void tst_ProjectPresenter::migrationProblems_data()
{
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<bool>("signalled");
    QTest::addColumn<int>("shownErrors");
    QTest::addColumn<int>("omitted");

    // Duplicates are dropped before counting: of 130 entries 120 are distinct, 50 are shown and
    // 120 - 50 = 70 are reported as omitted. Counting first would have given 80.
    QTest::newRow("120 distinct and duplicates")
        << distinctErrors(120) + distinctErrors(10) << false << true << 50 << 70;
    QTest::newRow("30 errors") << distinctErrors(30) << false << true << 30 << 0;
    // The limit itself still fits: with exactly 50 errors none is omitted.
    QTest::newRow("exactly 50") << distinctErrors(50) << false << true << 50 << 0;
    // The failed flag alone is enough for a signal, even with nothing to list; the next row shows
    // that without the flag and without errors there is none.
    QTest::newRow("failed without errors") << QStringList() << true << true << 0 << 0;
    QTest::newRow("nothing wrong") << QStringList() << false << false << 0 << 0;
}

void tst_ProjectPresenter::migrationProblems()
{
    QFETCH(QStringList, errors);
    QFETCH(bool, failed);
    QFETCH(bool, signalled);
    QFETCH(int, shownErrors);
    QFETCH(int, omitted);

    Pr::MigrationReport report;
    report.errors = errors;
    report.failed = failed;
    report.logs = { { Pr::MigrationReport::ContentLog, h_->path(QStringLiteral("logs/c.txt")) },
                    { Pr::MigrationReport::SourcesLog, h_->path(QStringLiteral("logs/s.txt")) } };
    QSignalSpy problems(&h_->presenter, &ProjectPresenter::migrationProblemsFound);
    // The report is sent in the task manager's name, so no migration has to run. The presenter
    // handles it within the emit, and the spy can be read directly afterwards.
    emit h_->tasks.migrationFinished(QStringLiteral("p1"), report);
    QCOMPARE(problems.size(), signalled ? 1 : 0);
    // The spy is empty in this row, and taking its first entry below would not be allowed.
    if (!signalled)
        return;
    const QList<QVariant> args = problems.first();
    QCOMPARE(args.at(0).toBool(), failed);
    const QStringList shown = args.at(1).toStringList();
    QCOMPARE(shown.size(), shownErrors);
    // The shown errors are the first distinct ones in their original order, not an arbitrary
    // choice.
    QCOMPARE(shown, distinctErrors(shownErrors));
    QCOMPARE(args.at(2).toInt(), omitted);
    const QVariantList logs = args.at(3).toList();
    QCOMPARE(logs.size(), 2);
    QCOMPARE(logs.at(0).toMap().value("title").toString(), QStringLiteral("Content Migration Log"));
    QCOMPARE(logs.at(1).toMap().value("title").toString(), QStringLiteral("Source Migration Log"));
    // The log path is passed on as a file URL in text form, not as a plain path.
    QCOMPARE(logs.at(0).toMap().value("url").toString(),
             QUrl::fromLocalFile(h_->path(QStringLiteral("logs/c.txt"))).toString());
    // No creation entry, so no backup to point at.
    QVERIFY(args.at(4).toMap().isEmpty());
}

// Backing up and then configuring a project: quitting, updating and signing out are held back
// exactly while one of the two runs; the project keeps every file it had.
void tst_ProjectPresenter::backupThenConfigureBlocksExactlyWhileRunning()
{
    const QString id = createProject(QStringLiteral("Saved"));
    QVERIFY(!id.isEmpty());
    const auto filesBefore = h_->projects->getFiles(id);
    QVERIFY(filesBefore);
    // Kept as a measure for the end of the test, where the number of entries is compared, not
    // their content.
    const QJsonArray listBefore = filesBefore->toJson();
    QVERIFY(!listBefore.isEmpty());

    QStringList events;
    // Writes down the state of the three counters at the very moment of a signal, for example
    // "started 4 q1 l1 u1", where the number after the word is the task type as an integer.
    // Reading the counters later would miss when they changed.
    auto note = [&](const QString& what, const QString&, const Pr::ProjectTaskData& data) {
        events << QStringLiteral("%1 %2 q%3 l%4 u%5")
                      .arg(what)
                      .arg(int(data.type))
                      .arg(h_->quitBlocks)
                      .arg(h_->logoutBlocks)
                      .arg(h_->updateBlocks);
    };
    connect(&h_->presenter, &ProjectPresenter::taskStarted, this,
            [&](const QString& pid, const Pr::ProjectTaskData& data) {
                note(QStringLiteral("started"), pid, data);
            });
    connect(&h_->presenter, &ProjectPresenter::taskFinished, this,
            [&](const QString& pid, const Pr::ProjectTaskData& data) {
                note(QStringLiteral("finished"), pid, data);
            });
    QStringList titles;
    connect(&h_->model, &QAbstractItemModel::dataChanged, this, [&] {
        const QString title = h_->model.index(0, 0).data(ProjectModel::TaskNameRole).toString();
        if (!title.isEmpty() && (titles.isEmpty() || titles.last() != title))
            titles << title;
    });

    Pr::Config config = h_->config(QStringLiteral("Saved"), sdk_);
    // An existing project is configured in its own folder, so the parent folder from the helper is
    // replaced.
    config.path = h_->presenter.getProjectPath(id);
    h_->presenter.createBackupProjectTask(id, config, false, Pr::MigrationFlags::None,
                                          h_->path(QStringLiteral("backups/Saved")));
    // The test starts only the backup; the configuration follows from it. Two tasks with a start
    // and an end each make four events.
    QVERIFY(QTest::qWaitFor([&] { return events.size() == 4; }, 60000));
    // The blocks are already held when a start is announced and already released when the end is
    // announced. They drop to zero between the two tasks and are taken again for the
    // configuration.
    QCOMPARE(events,
             QStringList({ "started 4 q1 l1 u1", "finished 4 q0 l0 u0", "started 2 q1 l1 u1",
                           "finished 2 q0 l0 u0" }));
    QVERIFY(QFileInfo(h_->path(QStringLiteral("backups/Saved/Saved.project"))).isFile());
    QCOMPARE(h_->cards(), QStringList { "project:Saved" });
    const auto filesAfter = h_->projects->getFiles(id);
    QVERIFY(filesAfter);
    QCOMPARE(filesAfter->toJson().size(), listBefore.size());
}

// A configuration whose SDK nobody offers fails: the project keeps its card and the user is told,
// with the display name shown as text.
void tst_ProjectPresenter::failedConfigureKeepsCard()
{
    const QString id = createProject(QStringLiteral("Kept"));
    QVERIFY(!id.isEmpty());
    // The display name is stored trimmed but otherwise as typed, including its markup. Escaping
    // happens only when the name is put into a message, which the last text check below confirms.
    h_->presenter.renameProject(id, QStringLiteral(" <b>Mine</b> "));
    QCOMPARE(h_->projects->get(id)->settings.displayName, QStringLiteral("<b>Mine</b>"));

    Pr::Config config = h_->config(QStringLiteral("Kept"), sdk_);
    config.path = h_->presenter.getProjectPath(id);
    config.sdkId = "sdk_nobody_offers";
    h_->presenter.createConfigureProjectTask(id, config);
    QVERIFY(waitCreatorEnd(h_->creator, id));
    QCOMPARE(h_->cards(), QStringList { "project:Kept" });
    // The failure concerns the requested configuration only, so the project itself still counts as
    // valid.
    QVERIFY(h_->model.index(0, 0).data(ProjectModel::ValidRole).toBool());
    QCOMPARE(h_->shown.size(), 1);
    QCOMPARE(h_->shown.first().title, QStringLiteral("Project Operation Failed"));
    QVERIFY(h_->shown.first().text.contains(QStringLiteral("&lt;b&gt;Mine&lt;/b&gt;")));
    QCOMPARE(h_->quitBlocks, 0);
}

// A configuration whose project is forgotten while it runs still ends: quitting, updates and
// signing out are not held back for ever.
void tst_ProjectPresenter::configureOfAForgottenProjectLetsGo()
{
    const QString id = createProject(QStringLiteral("Gone"));
    QVERIFY(!id.isEmpty());
    // The direct connection runs the handler inside the task manager's own emit. The project is
    // thus forgotten when the configuration has just begun, and the code that ends the task finds
    // no project any more.
    connect(
        &h_->tasks, &Pr::ProjectTaskManager::taskStarted, this,
        [&](const QString& pid, const Pr::ProjectTaskData& data) {
            if (pid == id && data.type == Pr::TaskType::Configure)
                h_->projects->remove(pid);
        },
        Qt::DirectConnection);
    QSignalSpy finished(&h_->presenter, &ProjectPresenter::taskFinished);
    Pr::Config config = h_->config(QStringLiteral("Gone"), sdk_);
    config.path = h_->presenter.getProjectPath(id);
    // The soft assert is expected here. ignoreMessage also makes the test fail if no matching
    // debug message appears, so it doubles as a check.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^SOFT ASSERT: ")));
    h_->presenter.createConfigureProjectTask(id, config);
    QVERIFY(waitCreatorEnd(h_->creator, id));
    // Tries again for a while, so the end signal of the presenter may still arrive after the
    // creator is done.
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(h_->quitBlocks, 0);
    QCOMPARE(h_->logoutBlocks, 0);
    QCOMPARE(h_->updateBlocks, 0);
}

// A backup that cannot be written (its folder would be below a regular file) is told, and the
// project is not configured.
void tst_ProjectPresenter::failedBackupLeavesProjectAlone()
{
    const QString id = createProject(QStringLiteral("Solid"));
    QVERIFY(!id.isEmpty());
    const QString projectFile = h_->projects->getProjectFilePath(id).value_or(QString());
    QFile file(projectFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The complete content is kept, so the comparison after the failed backup notices a change of
    // a single byte.
    const QByteArray before = file.readAll();
    file.close();
    // A regular file named "plain" stands where the backup needs a folder, so "plain/backup"
    // cannot be created.
    QFile blocker(h_->path(QStringLiteral("plain")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QSignalSpy finished(&h_->presenter, &ProjectPresenter::taskFinished);
    Pr::Config config = h_->config(QStringLiteral("Solid"), sdk_);
    config.path = h_->presenter.getProjectPath(id);
    config.binType = Pr::BinType::Release;
    const QString backup = h_->path(QStringLiteral("plain/backup"));
    h_->presenter.createBackupProjectTask(id, config, false, Pr::MigrationFlags::None, backup);
    QVERIFY(waitCreatorEnd(h_->creator, id));
    // One end in total, and of type Backup: the configuration that would follow a successful
    // backup was not started.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(1).value<Pr::ProjectTaskData>().type, Pr::TaskType::Backup);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(h_->cards(), QStringList { "project:Solid" });
    QCOMPARE(h_->shown.size(), 1);
    QCOMPARE(h_->shown.first().title, QStringLiteral("Backup Failed"));
    QVERIFY(h_->shown.first().text.contains(QStringLiteral("Solid")));
    QVERIFY(h_->shown.first().text.contains(QDir::toNativeSeparators(backup)));
    QCOMPARE(h_->quitBlocks, 0);
}

// The column before lists files present before the operation starts. Only a folder that was
// missing or empty at that time may be deleted.
void tst_ProjectPresenter::cancelledCreationDeletesOnlyDisposableFolder_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("makeFolder");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("missing folder") << QStringList() << false << true;
    QTest::newRow("empty folder") << QStringList() << true << true;
    QTest::newRow("folder with a file") << QStringList { "mine.txt" } << true << false;
    // A hidden file is user data too; a look at the folder that leaves out hidden entries would
    // take it for empty and delete it.
    QTest::newRow("folder with a hidden file") << QStringList { ".notes" } << true << false;
}

// What the creator reports for a cancelled creation, as it reports it.
void tst_ProjectPresenter::cancelledCreationDeletesOnlyDisposableFolder()
{
    QFETCH(QStringList, before);
    QFETCH(bool, makeFolder);
    QFETCH(bool, deleted);

    Pr::Config config = h_->config(QStringLiteral("Maybe"), sdk_);
    config.id = QStringLiteral("cancelled-1");
    // Unlike in a request to the presenter, this is already the project's own folder, the form in
    // which the creator reports it.
    config.path = h_->path(QStringLiteral("Work/Maybe"));
    if (makeFolder)
        QVERIFY(QDir().mkpath(config.path));
    for (const QString& name : before) {
        QFile file(Fs::join(config.path, name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("user data");
    }

    // Emitted in the creator's name, so no creation runs and the test decides what is on disk at
    // the start and at the cancellation. The "task:" prefix shows that the card stands for an
    // operation and not for a registered project.
    emit h_->creator.taskStarted(config.id, config, true, Pr::TaskType::Create);
    QCOMPARE(h_->cards(), QStringList { "task:Maybe" });
    // Written by the operation after its start: no reason to keep the folder.
    if (!makeFolder) {
        // The folder is filled now although it was missing at the start. It must still be deleted,
        // so what counts is the state at the start and not the one found when the cancellation
        // arrives.
        QVERIFY(QDir().mkpath(config.path));
        QFile file(Fs::join(config.path, QStringLiteral("Maybe.project")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QSignalSpy cancelled(&h_->presenter, &ProjectPresenter::taskCancelled);
    QSignalSpy finished(&h_->presenter, &ProjectPresenter::taskFinished);
    Pr::ProjectTaskData data;
    data.name = config.name;
    data.config = config;
    data.type = Pr::TaskType::Create;
    data.cancellable = true;
    emit h_->creator.taskCancelled(config.id, data);
    QCOMPARE(cancelled.size(), 1);
    // The deletion runs as a removal task on the same card, which changes its title at once and
    // goes away when the task ends. A kept folder starts no task; a message with its path tells
    // the user where it was left.
    if (deleted) {
        QCOMPARE(h_->model.index(0, 0).data(ProjectModel::TaskNameRole).toString(),
                 QStringLiteral("Removing Project"));
        QVERIFY(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 60000));
        QVERIFY(!QFileInfo::exists(config.path));
        QVERIFY(h_->shown.isEmpty());
    } else {
        for (const QString& name : before)
            QVERIFY(QFileInfo(Fs::join(config.path, name)).isFile());
        QVERIFY(finished.isEmpty());
        QCOMPARE(h_->shown.size(), 1);
        QVERIFY(h_->shown.first().text.contains(QDir::toNativeSeparators(config.path)));
    }
    // Deleted or kept, a cancelled creation leaves no card behind.
    QCOMPARE(h_->model.rowCount(), 0);
}

// A clean-up removal the task manager refuses leaves no card of the cancelled creation behind.
void tst_ProjectPresenter::refusedRemovalIsTold()
{
    Pr::Config config = h_->config(QStringLiteral("Stuck"), sdk_);
    config.id = QStringLiteral("stuck-1");
    // Gives the model a task card that no running operation will ever remove; only the handling of
    // the refusal can take it away.
    emit h_->creator.taskStarted(config.id, config, true, Pr::TaskType::Create);
    QVERIFY(h_->model.isTask(config.id));
    Pr::ProjectTaskData data;
    // The message takes the name from the task data, not from the configuration, and has to escape
    // it: "Stuck<1>" appears as "Stuck&lt;1&gt;".
    data.name = QStringLiteral("Stuck<1>");
    data.type = Pr::TaskType::Remove;
    emit h_->tasks.taskRefused(config.id, data);
    QCOMPARE(h_->model.rowCount(), 0);
    QCOMPARE(h_->shown.size(), 1);
    QCOMPARE(h_->shown.first().title, QStringLiteral("Project Operation Failed"));
    QVERIFY(h_->shown.first().text.contains(QStringLiteral("Stuck&lt;1&gt;")));

    // Refusals of what the creator handed over are the creator's to report.
    data.type = Pr::TaskType::Configure;
    emit h_->tasks.taskRefused(config.id, data);
    // Still the one message from the refused removal; the second refusal added none.
    QCOMPARE(h_->shown.size(), 1);
}

void tst_ProjectPresenter::crossOsTarget_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("warned");
    // The fixture SDK has version 2.20.0, so this row finds a match and the next one does not.
    QTest::newRow("installed SDK of that version") << "2.20.0" << true << false;
    QTest::newRow("no SDK of that version anywhere") << "9.9.9" << false << true;
}

// A project made on Windows only: its upgrade builds from an installed SDK of equal version,
// edition and type, and is refused with a warning when there is none.
void tst_ProjectPresenter::crossOsTarget()
{
    QFETCH(QString, version);
    QFETCH(bool, installed);
    QFETCH(bool, warned);

    const QString id = createProject(QStringLiteral("Foreign"));
    QVERIFY(!id.isEmpty());
    // Turn the project into a Windows-only one: its SDK recorded in the Windows slot.
    Pr::Project project = *h_->projects->get(id);
    // Copied from the host's SDK so that edition and type stay equal; only the id and, in the
    // second row, the version differ.
    Pr::Sdk windows = project.hostSdk();
    windows.id = QStringLiteral("sdk_windows-") + version;
    windows.version = version;
    project.osSdk(Utils::Win).sdk = windows;
    // With the Linux slot emptied the Windows slot is the only one of the two that names an SDK.
    // The changed copy has to be saved before the request, since the presenter gets only the
    // project's id.
    project.osSdk(Utils::Linux).sdk = Pr::Sdk();
    QVERIFY(h_->projects->save(id, project));

    QSignalSpy started(&h_->creator, &ProjectCreator::taskStarted);
    // The given configuration names the installed SDK in both rows. That the second row is refused
    // all the same shows that the version recorded in the project decides.
    h_->presenter.createCrossOsUpgradeTask(id, h_->config(QStringLiteral("Foreign"), sdk_));
    QCOMPARE(started.size(), installed ? 1 : 0);
    if (installed) {
        // The SDK sent is the installed one and not the recorded "sdk_windows-2.20.0", which is no
        // SDK of this registry.
        QCOMPARE(started.first().at(1).value<Pr::Config>().sdkId, sdk_.id.toUtf8());
        QVERIFY(waitCreatorEnd(h_->creator, id));
    }
    int warnings = 0;
    // Only messages with this title are counted, so other messages from the operation itself do
    // not disturb the row that is let through.
    for (const Message& message : qAsConst(h_->shown))
        warnings += message.title == QStringLiteral("Cannot Upgrade to Cross-OS");
    QCOMPARE(warnings, warned ? 1 : 0);
    if (warned) {
        QCOMPARE(h_->shown.first().title, QStringLiteral("Cannot Upgrade to Cross-OS"));
        QCOMPARE(h_->shown.first().text,
                 QStringLiteral("No Corvane SDK %1 is available for this OS.").arg(version));
        QCOMPARE(h_->cards(), QStringList { "project:Foreign" });
    }
}

void tst_ProjectPresenter::statisticsSeeDemoCopiesAndMigrations()
{
    // The collectors listen to the presenter, so they are built before the signals below are
    // emitted; earlier signals would not be counted.
    auto root = App::Private::buildStatisticsCollectors(h_->registries.sdks.get(), &h_->runner,
                                                        &h_->presenter);
    Pr::ProjectTaskData data;
    data.type = Pr::TaskType::Create;
    Pr::Config config = h_->config(QStringLiteral("Copy"), sdk_);
    config.demoId = "demo_walk";
    data.config = config;
    emit h_->presenter.taskFinished(QStringLiteral("p1"), data);
    // Not a copy of a demo: nothing.
    config.demoId.clear();
    data.config = config;
    emit h_->presenter.taskFinished(QStringLiteral("p2"), data);
    // Registered in the registry that the collectors were given, so the SDK the project moves away
    // from is one they can find by its id.
    const Pr::Sdk older = h_->addSdk(QStringLiteral("sdk56"), QStringLiteral("2.19.0"), 56);
    QVERIFY(!older.id.isEmpty());
    Pr::Config migrated = h_->config(QStringLiteral("Moved"), sdk_);
    migrated.id = QStringLiteral("moved-1");
    emit h_->presenter.migrationStarted(migrated, older.id);

    // The collected data is searched as text. A count of one shows that each event was recorded
    // and that none was recorded twice; a second "demo_walk" would give two.
    const QByteArray payload = QJsonDocument::fromVariant(root->collect()).toJson();
    QCOMPARE(payload.count("demo_walk"), 1);
    QCOMPARE(payload.count("moved-1"), 1);
}

// While a creation needs its SDK the SDK card counts a use; afterwards none.
void tst_ProjectPresenter::sdkUseHeldDuringCreation()
{
    App::SdkPresenter sdk(h_->workspace.config.get(), &h_->sdkProvider, &h_->sdkService,
                          h_->registries.sdks.get(), &h_->messages);
    // Connected before the handler below, so the use has to be counted by the time that handler
    // runs.
    App::Private::connectSdkPresenter(h_->creator, h_->presenter, sdk);
    auto* cards = qobject_cast<App::Private::PkSdkModel*>(sdk.packageModel());
    QVERIFY(cards);
    const QByteArray sdkId = sdk_.id.toUtf8();
    QVector<bool> used;
    connect(&h_->presenter, &ProjectPresenter::taskStarted, this,
            [&] { used << cards->isBeingUsed(sdkId); });
    QVERIFY(!createProject(QStringLiteral("User")).isEmpty());
    // One start and in use at that moment; the list would also show a second start.
    QCOMPARE(used, QVector<bool> { true });
    QVERIFY(!cards->isBeingUsed(sdkId));
    // The SDK presenter is a local object and is destroyed before the creator, so the creator has
    // to let go of it first.
    h_->creator.sdkPresenterDeleted();
}

// A creation that outlives the session whose SDK presenter it blocked: the next session's card
// is not released by it.
void tst_ProjectPresenter::sdkUseNotReleasedIntoNextSession()
{
    const QByteArray sdkId = sdk_.id.toUtf8();
    // Held by pointer, because this presenter has to be destroyed in the middle of the creation.
    auto first = std::make_unique<App::SdkPresenter>(h_->workspace.config.get(), &h_->sdkProvider,
                                                     &h_->sdkService, h_->registries.sdks.get(),
                                                     &h_->messages);
    App::Private::connectSdkPresenter(h_->creator, h_->presenter, *first);
    QSignalSpy finished(&h_->presenter, &ProjectPresenter::taskFinished);
    bool switched = false;
    std::unique_ptr<App::SdkPresenter> second;
    // The session changes while the creation runs: after the block, before the end.
    connect(&h_->presenter, &ProjectPresenter::taskStarted, this, [&] {
        // The session changes only once; a further start would otherwise replace the second
        // presenter as well.
        if (switched)
            return;
        switched = true;
        // The order matters: the creator lets go of the first presenter before that is destroyed,
        // and only then is the second one built and connected to the same creator.
        h_->creator.sdkPresenterDeleted();
        first.reset();
        second = std::make_unique<App::SdkPresenter>(h_->workspace.config.get(), &h_->sdkProvider,
                                                     &h_->sdkService, h_->registries.sdks.get(),
                                                     &h_->messages);
        App::Private::connectSdkPresenter(h_->creator, h_->presenter, *second);
    });
    h_->presenter.createNewProjectTask(h_->config(QStringLiteral("Across"), sdk_));
    QVERIFY(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 60000));
    QVERIFY(second);
    auto* cards = qobject_cast<App::Private::PkSdkModel*>(second->packageModel());
    QVERIFY(cards);
    // The second presenter never counted a use for this creation. A release reaching it would
    // bring the count to -1, and the use acquired below would only raise it to 0, so the card
    // would not read as used.
    QVERIFY(!cards->isBeingUsed(sdkId));
    // One use makes it used: the count did not go below zero.
    second->acquireSdkUse(sdkId);
    QVERIFY(cards->isBeingUsed(sdkId));
    // As with the first presenter, the creator is told before the second one goes away at the end
    // of the test.
    h_->creator.sdkPresenterDeleted();
}

// The class with Q_OBJECT is defined in a source file and not in a header, so the generated moc
// code has to be included below it.
QTEST_MAIN(tst_ProjectPresenter)

#include "tst_projectpresenter.moc"

#include "app/project/ProjectCreator.h"
#include "creatorsession.h"
#include "package/packageservice.h"
#include "project/projectmanager.h"
#include "rest/error.h"
#include "testsupport/devservice.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/restclient.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <limits>
#include <memory>

using App::ProjectCreator;
using Pr::TaskType;

namespace {

using namespace CreatorTest;

// Every signal of the creator, and the project tasks the manager starts, in one line each.
struct Events
{
    // Has to be built before a request is made: the creator emits its first signals inside the
    // call, and a recorder connected later would miss them. It is built after the creator, so what
    // the creator does on a manager signal can come before the line written here for that same
    // signal.
    Events(ProjectCreator* creator, Pr::ProjectTaskManager* manager)
    {
        QObject::connect(
            creator, &ProjectCreator::taskStarted,
            [this](const QString& id, const Pr::Config&, bool cancellable, TaskType type) {
                lines << QStringLiteral("started|%1|%2|%3")
                             .arg(id, typeName(type),
                                  cancellable ? QStringLiteral("cancellable")
                                              : QStringLiteral("fixed"));
            });
        // Progress goes into a list of its own because the number of steps varies with the
        // download, while the other lines are compared as exact lists.
        QObject::connect(creator, &ProjectCreator::taskProgressChanged,
                         [this](const QString& id, int current, int total) {
                             progress << QStringLiteral("%1|%2/%3").arg(id).arg(current).arg(total);
                         });
        QObject::connect(creator, &ProjectCreator::taskFinished,
                         [this](const QString& id, const Pr::ProjectTaskData& data) {
                             lines << QStringLiteral("finished|%1|%2").arg(id, typeName(data.type));
                         });
        QObject::connect(creator, &ProjectCreator::taskFailed,
                         [this](const QString& id) { lines << QStringLiteral("failed|") + id; });
        QObject::connect(creator, &ProjectCreator::taskCancelled,
                         [this](const QString& id, const Pr::ProjectTaskData& data) {
                             lines
                                 << QStringLiteral("cancelled|%1|%2").arg(id, typeName(data.type));
                         });
        // Makes a slot for one package signal. The name is captured as a bare pointer, which holds
        // because the callers pass string literals. The line has the same form as pkg() gives, so
        // tests can build their expected lines with that helper.
        const auto package = [this](const char* what) {
            return [this, what](const QByteArray& id) {
                lines << QString::fromLatin1(what) + QLatin1Char('|') + QString::fromUtf8(id);
            };
        };
        // Blocking and unblocking are requests the creator sends out, and here they are only
        // written down. A use that is taken and never given back shows as a missing unblock line.
        QObject::connect(creator, &ProjectCreator::requestBlockSdk, package("blockSdk"));
        QObject::connect(creator, &ProjectCreator::requestUnblockSdk, package("unblockSdk"));
        QObject::connect(creator, &ProjectCreator::requestBlockTemplate, package("blockTemplate"));
        QObject::connect(creator, &ProjectCreator::requestUnblockTemplate,
                         package("unblockTemplate"));
        // The manager's own start is written as "task", the creator's as "started". The two differ
        // in time: a creation that waits for a package has "started" long before "task".
        QObject::connect(manager, &Pr::ProjectTaskManager::taskStarted,
                         [this](const QString& id, const Pr::ProjectTaskData& data) {
                             lines << QStringLiteral("task|%1|%2").arg(id, typeName(data.type));
                             ++running;
                         });
        // Finished and cancelled both end a started task, so both count down. A refused request
        // never started and must not touch the count, or cleanup would stop waiting too early or
        // wait for nothing.
        QObject::connect(manager, &Pr::ProjectTaskManager::taskFinished, [this] { --running; });
        QObject::connect(manager, &Pr::ProjectTaskManager::taskCancelled, [this] { --running; });
        QObject::connect(manager, &Pr::ProjectTaskManager::taskRefused,
                         [this](const QString& id) { lines << QStringLiteral("refused|") + id; });
    }

    // Lines are kept in the order the signals arrive, from creator and manager together, so a test
    // can check the order between the two objects.
    QStringList lines;
    // Steps as "<id>|<current>/<total>", for example "p2|83/100".
    QStringList progress;
    // Project tasks of the manager that have not ended: their jobs still use the session.
    int running = 0;
};

} // namespace

// The creator holds pointers to the session's manager and factory, so the session has to outlive
// it. The members are declared in that order, and cleanup resets them in the opposite one.
class tst_ProjectCreator : public QObject
{
    Q_OBJECT

private:
    // Handed to isolateHome once for the whole run, so it is a member and lasts as long as the
    // tests do.
    QTemporaryDir home_;
    TestSupport::RestClient client_ { QUrl(), TestSupport::RestClient::NoBan };
    // Raised before each session is made, so no two sessions of a run share an installation
    // number.
    int counter_ = 0;
    std::unique_ptr<Session> session_;
    std::unique_ptr<ProjectCreator> creator_;
    std::unique_ptr<Events> events_;

    // Runs the event loop until the creator has no entry for the project, for at most a minute.
    // Success, failure and cancellation all end the entry, and an unknown id counts as ended at
    // once, so the caller still has to check how it ended.
    bool waitEnd(const QString& id)
    {
        return QTest::qWaitFor([&] { return !creator_->isBeingCreated(id); }, 60000);
    }

    // A project made through the creator, registered and read back for a configure request.
    bool createdProject(const QString& id, Pr::Project* project, Pr::FileList* files, QString* file,
                        QString* registered)
    {
        // Uses the SDK that is already registered and names no template, so nothing is downloaded
        // before the project task.
        auto request = session_->createRequest(id, localSdk);
        creator_->create(request);
        // The end of the entry alone does not mean success, so the project file is looked for as
        // well.
        if (!waitEnd(id) || !QFileInfo(request.projectFilePath).isFile())
            return false;
        // A second manager, over the same file system and settings, registers the project file.
        // The id it returns is the one later requests must use, and it need not be the id the
        // creation ran under.
        auto manager = Pr::createProjectManager(session_->inst.fs.get(), &session_->settings);
        if (!manager->init())
            return false;
        const auto added = manager->add(request.projectFilePath);
        if (!added)
            return false;
        *registered = *added;
        *project = manager->get(*added).value_or(Pr::Project());
        *files = manager->getFiles(*added).value_or(Pr::FileList());
        *file = request.projectFilePath;
        // The creation's own lines are dropped, so a test that starts from here compares only what
        // its next request causes.
        events_->lines.clear();
        events_->progress.clear();
        return true;
    }

private slots:
    void initTestCase()
    {
        // Comes before the client is started, so that what follows already sees the isolated home.
        QVERIFY(TestSupport::isolateHome(home_));
        // A skip here skips the whole test object, not just one function.
        if (!TestSupport::devServiceAvailable())
            QSKIP("the developer-service stand-in is not there");
        QVERIFY(client_.start());
    }

    void init()
    {
        // Faults set by an earlier test would otherwise hold or fail this test's downloads.
        client_.service().reset();
        session_ = std::make_unique<Session>(++counter_, client_.rest());
        // The providers need the catalogue before a pipeline can find a served package by its id.
        QVERIFY(session_->fetch());
        QVERIFY(session_->addLocalSdk());
        creator_ = std::make_unique<ProjectCreator>(&session_->manager, &session_->factory);
        // One presenter is connected from the start. Without it the creator would not ask for an
        // SDK to be unblocked, as the row with none connected at the block shows, and the tests
        // that expect that line would fail.
        creator_->sdkPresenterConnected();
        events_ = std::make_unique<Events>(creator_.get(), &session_->manager);
    }

    // The order matters: faults are lifted first so a held download can move on, then running jobs
    // are waited for, and only then are the objects deleted. The wait needs the recorder alive,
    // since its count falls through the recorder's own slots.
    void cleanup()
    {
        client_.service().reset();
        // A test that stopped early may leave a project job running on the session's files.
        if (events_)
            QVERIFY(QTest::qWaitFor([&] { return events_->running == 0; }, 60000));
        events_.reset();
        creator_.reset();
        session_.reset();
    }

    void percentages_data()
    {
        QTest::addColumn<bool>("install");
        QTest::addColumn<int>("pipelineTotal");
        QTest::addColumn<uint>("current");
        QTest::addColumn<uint>("total");
        QTest::addColumn<int>("percent");
        // The install rows fit current * 100 / (total + 100), where the extra 100 stands for the
        // project task still to come. With 100 of 200 done that is 10000 / 300, cut to 33, and
        // with 200 of 200 it is 66.
        QTest::newRow("install: nothing yet") << true << 0 << 0u << 200u << 0;
        QTest::newRow("install: downloaded") << true << 0 << 100u << 200u << 33;
        QTest::newRow("install: packages in") << true << 0 << 200u << 200u << 66;
        // With two packages the total is 400 and the project task is a smaller share of the bar:
        // 40000 / 500 gives 80.
        QTest::newRow("install: two packages in") << true << 0 << 400u << 400u << 80;
        QTest::newRow("install: past its total, capped") << true << 0 << 900u << 200u << 100;
        // At the largest uint both the added 100 and the multiplication would wrap in 32 bits. The
        // exact value lies just below 100 and is cut to 99.
        QTest::newRow("install: no overflow at the top")
            << true << 0 << std::numeric_limits<uint>::max() << std::numeric_limits<uint>::max()
            << 99;
        // The task rows fit (pipelineTotal + current) * 100 / (pipelineTotal + total): 250 of 300
        // parts is 83. The bar thus goes on from the 66 at which a one-package install ended.
        QTest::newRow("task: at 50 of 100 after 200") << false << 200 << 50u << 100u << 83;
        QTest::newRow("task: done") << false << 200 << 100u << 100u << 100;
        QTest::newRow("task: past its total, capped") << false << 200 << 500u << 100u << 100;
        QTest::newRow("task: no overflow at the top")
            << false << 200 << std::numeric_limits<uint>::max() << std::numeric_limits<uint>::max()
            << 100;
    }

    void percentages()
    {
        QFETCH(bool, install);
        QFETCH(int, pipelineTotal);
        QFETCH(uint, current);
        QFETCH(uint, total);
        QFETCH(int, percent);
        QCOMPARE(install ? App::Private::installPercent(current, total)
                         : App::Private::projectTaskPercent(pipelineTotal, current, total),
                 percent);
    }

    // The packages are registered: everything up to the project task happens inside create.
    void registeredPackagesStartTheTaskAtOnce()
    {
        auto templatePipeline = session_->factory.createTemplatePipeline(emptyTemplate, {});
        // The spy is attached before run(), so a pipeline that finishes inside that call is
        // counted too.
        QSignalSpy installed(templatePipeline.get(), &App::Private::Pipeline::finished);
        templatePipeline->run();
        QVERIFY(QTest::qWaitFor([&] { return installed.size() == 1; }, 30000));

        auto request = session_->createRequest(QStringLiteral("p1"), localSdk);
        request.config.templateId = emptyTemplate;
        // The lookup by name and parent folder is asked before the request as well, so the
        // positive answers further down must come from the entry create adds.
        QVERIFY(!creator_->isBeingCreated(request.config.name, session_->inst.path("projects")));
        creator_->create(request);
        // Compared straight after create with no event loop in between, which is what proves the
        // start was immediate. Both packages are blocked before the manager's task begins to use
        // them.
        QCOMPARE(events_->lines,
                 QStringList({ "started|p1|Create|cancellable", pkg("blockSdk", localSdk),
                               pkg("blockTemplate", emptyTemplate), "task|p1|Create" }));
        QVERIFY(creator_->isBeingCreated(QStringLiteral("p1")));
        // The request's path is projects/Car, so the name is matched together with the folder
        // above it. A trailing slash on that folder makes no difference, while another folder or
        // another name does not match.
        QVERIFY(creator_->isBeingCreated(QStringLiteral("Car"), session_->inst.path("projects/")));
        QVERIFY(!creator_->isBeingCreated(QStringLiteral("Car"), session_->inst.path("other")));
        QVERIFY(!creator_->isBeingCreated(QStringLiteral("Bus"), session_->inst.path("projects")));
        QVERIFY(!creator_->backupPath(QStringLiteral("p1")));

        // With nothing installed the manager's progress passes through as it is.
        QSignalSpy managerProgress(&session_->manager,
                                   &Pr::ProjectTaskManager::taskProgressChanged);
        // Steps reported during create came before the spy existed. Clearing them lets both lists
        // start at the same point and be compared whole.
        events_->progress.clear();
        session_->manager.cancelProjectTask(QStringLiteral("p1"));
        QVERIFY(waitEnd(QStringLiteral("p1")));
        QStringList passed;
        for (const QList<QVariant>& args : qAsConst(managerProgress))
            passed << QStringLiteral("p1|%1/%2").arg(args.at(2).toUInt()).arg(args.at(3).toUInt());
        QCOMPARE(events_->progress, passed);
        // The first four lines were checked above. The packages are released only after the
        // cancellation has been announced.
        QCOMPARE(events_->lines.mid(4),
                 QStringList({ "cancelled|p1|Create", pkg("unblockSdk", localSdk),
                               pkg("unblockTemplate", emptyTemplate) }));
    }

    // An SDK to download: 0 to 66 over the install, then on to 100 over the project task.
    void downloadedSdkSharesTheBar()
    {
        client_.service().setArchiveSize(QString::fromLatin1(servedSdk), 400000);
        // The catalogue gives the padded archive's size once read again.
        QVERIFY(session_->fetch());
        // The fault names only the SDK download path, so the catalogue and other requests run at
        // full speed.
        client_.service().fault(
            QJsonObject { { "rate", 200000 }, { "paths", QJsonArray { "/downloadSdk" } } });
        auto request = session_->createRequest(QStringLiteral("p2"), servedSdk);
        creator_->create(request);
        // There is no block line yet: a package that has to be downloaded is blocked once it is
        // installed, not when the request is accepted.
        QCOMPARE(events_->lines, QStringList({ "started|p2|Create|cancellable" }));
        QVERIFY(creator_->isBeingCreated(QStringLiteral("p2")));

        // The install's last step comes before the project task; fake the manager's middle step
        // only once the task runs, so the bar's second half is known.
        QVERIFY2(QTest::qWaitFor([&] { return events_->lines.contains("task|p2|Create"); }, 60000),
                 qPrintable((events_->lines + events_->progress
                             + TestSupport::taskStates(session_->sdkService))
                                .join(QLatin1Char(' '))));
        // The extraction counts the archive's compressed position, which stops short of its
        // directory at the end: the install ends at 66 or a little below, past the download's 33.
        const QString installed = events_->progress.join(QLatin1Char(' '));
        QVERIFY2(!events_->progress.isEmpty(), qPrintable(installed));
        int previous = 0;
        // Takes the number between the bar and the slash: "p2|33/100" gives "33/100" and then 33.
        // Steps may repeat but never fall back, and none may pass 66 before the task starts.
        for (const QString& step : qAsConst(events_->progress)) {
            const int percent = step.section('|', 1).section('/', 0, 0).toInt();
            QVERIFY2(percent >= previous && percent <= 66, qPrintable(installed));
            previous = percent;
        }
        QVERIFY2(previous > 33, qPrintable(installed));
        // The next step will land at this index. The signal is emitted directly and the event loop
        // does not run in between, so the step at that place is the faked one: (200 + 50) of (200
        // + 100) parts is 83.
        const int atTask = events_->progress.size();
        emit session_->manager.taskProgressChanged(QStringLiteral("p2"), Pr::ProjectTaskData(), 50,
                                                   100);
        QCOMPARE(events_->progress.at(atTask), QStringLiteral("p2|83/100"));
        QVERIFY(waitEnd(QStringLiteral("p2")));
        QCOMPARE(events_->progress.last(), QStringLiteral("p2|100/100"));
        QCOMPARE(
            events_->lines,
            QStringList({ "started|p2|Create|cancellable", pkg("blockSdk", servedSdk),
                          "task|p2|Create", "finished|p2|Create", pkg("unblockSdk", servedSdk) }));
        QVERIFY(QFileInfo(request.projectFilePath).isFile());
        QVERIFY(session_->registries.sdks->contains(servedSdk));
    }

    // A second request for a project being worked on leaves no trace.
    void duplicateRequestLeavesNoTrace()
    {
        // A stalled download keeps the first request waiting for as long as the test needs, so the
        // later ones surely meet an entry that is still there.
        client_.service().fault(
            QJsonObject { { "stall", true }, { "paths", QJsonArray { "/downloadSdk" } } });
        auto request = session_->createRequest(QStringLiteral("p3"), servedSdk);
        creator_->create(request);
        const QStringList first = events_->lines;
        QCOMPARE(first, QStringList({ "started|p3|Create|cancellable" }));
        const int queued = session_->sdkService.queue().size();

        // Asks for a registered SDK and for a template on purpose. Had the request been taken even
        // in part, it would show as a block line or a queued download.
        auto again = session_->createRequest(QStringLiteral("p3"), localSdk);
        again.config.templateId = emptyTemplate;
        creator_->create(again);
        // The entry is held per project id and not per kind of work, so a configure and a cross-OS
        // upgrade of the same project are turned away like a second creation.
        ProjectCreator::ConfigureRequest configure;
        configure.config = session_->config(QStringLiteral("p3"), localSdk);
        configure.backupPath = session_->inst.path(QStringLiteral("backup"));
        creator_->configure(configure);
        ProjectCreator::CrossOsRequest crossOs;
        crossOs.config = session_->config(QStringLiteral("p3"), localSdk);
        creator_->upgradeCrossOs(crossOs);
        // Gives anything posted to the event loop a chance to arrive before the lists are
        // compared.
        QCoreApplication::processEvents();

        QCOMPARE(events_->lines, first);
        QCOMPARE(session_->sdkService.queue().size(), queued);
        QCOMPARE(creator_->pendingCreateRequests().size(), 1);
        // The waiting request is still the first one: its SDK was not replaced by that of the
        // later request.
        QCOMPARE(creator_->pendingCreateRequests().first().config.sdkId, servedSdk);
        QVERIFY(creator_->pendingConfigureRequests().isEmpty());
        QVERIFY(creator_->pendingCrossOsRequests().isEmpty());
        // The refused configure carried a backup path, and that must not stick to the entry
        // either.
        QVERIFY(!creator_->backupPath(QStringLiteral("p3")));
        // Deleting the creator takes the waiting entry and its pipeline with it.
        QPointer<QObject> watched(creator_.get());
        // The creator goes while its download is still held. Cleanup copes with the null pointer
        // left here, because resetting an empty one does nothing.
        creator_.reset();
        QVERIFY(!watched);
    }

    // A template whose download fails (cancelled from the queue) ends the creation and releases
    // the SDK its finished pipeline had blocked.
    void failedTemplateDownloadUnblocksTheSdk()
    {
        client_.service().fault(
            QJsonObject { { "stall", true }, { "paths", QJsonArray { "/downloadTemplate" } } });
        auto request = session_->createRequest(QStringLiteral("p4"), localSdk);
        request.config.templateId = emptyTemplate;
        // The pending work is announced when it is accepted and when it ends, for its file.
        QObject context;
        QList<int> pending;
        // The context object ends this connection when the test returns. The creator lives on
        // until cleanup and could otherwise call a lambda whose captured locals are gone.
        connect(creator_.get(), &ProjectCreator::pendingChanged, &context,
                [&] { pending << creator_->pendingCreateRequests().size(); });
        creator_->create(request);
        QCOMPARE(pending, QList<int> { 1 });
        QVERIFY(session_->templateService.isQueued(emptyTemplate));
        // Cancelling in the queue goes past the creator, which only sees that its package did not
        // arrive and so reports a failure and not a cancellation.
        session_->templateService.cancel(emptyTemplate);
        QVERIFY(waitEnd(QStringLiteral("p4")));
        // The SDK was already registered and therefore blocked at once. The template never came
        // in, so it has neither a block nor an unblock line.
        QCOMPARE(events_->lines,
                 QStringList({ "started|p4|Create|cancellable", pkg("blockSdk", localSdk),
                               "failed|p4", pkg("unblockSdk", localSdk) }));
        QVERIFY(!QFileInfo::exists(request.config.path));
        // One change when the entry is added and one when it goes. The count is read inside the
        // signal, so the list has already been updated when the signal is emitted.
        QCOMPARE(pending, (QList<int> { 1, 0 }));
    }

    // A configure the manager refuses (its SDK is not installed) is a failure, not a cancel.
    void refusedConfigureFails()
    {
        ProjectCreator::ConfigureRequest request;
        request.config = session_->config(QStringLiteral("p5"), "sdk_missing_linux-1.0.0");
        request.projectFilePath = Fs::join(request.config.path, QStringLiteral("Car.project"));
        request.project.id = QStringLiteral("p5");
        creator_->configure(request);
        // Unlike a creation, a configure blocks the SDK before it announces its start. The
        // manager's refusal stands last because the creator had already handled it, with its
        // failure and release, when the recorder heard the same signal.
        QCOMPARE(events_->lines,
                 QStringList({ "blockSdk|sdk_missing_linux-1.0.0", "started|p5|Configure|fixed",
                               "failed|p5", "unblockSdk|sdk_missing_linux-1.0.0", "refused|p5" }));
        QVERIFY(!creator_->isBeingCreated(QStringLiteral("p5")));
    }

    // The manager refuses a removal of the project while the creator's task runs: that refusal
    // is not the creator's and leaves its entry alone.
    void refusedRemovalLeavesTheEntry()
    {
        Pr::Project project;
        Pr::FileList files;
        QString file;
        QString id;
        QVERIFY(createdProject(QStringLiteral("p9"), &project, &files, &file, &id));
        ProjectCreator::ConfigureRequest request;
        request.config = session_->config(id, localSdk);
        request.projectFilePath = file;
        request.project = project;
        request.files = files;
        creator_->configure(request);
        // Called before the event loop runs again, so the configure just started is surely still
        // under way. The manager refuses the removal inside this call.
        session_->manager.createRemoveProjectTask(id, QStringLiteral("Car"), request.config.path);
        QVERIFY(events_->lines.contains("refused|" + id));
        QVERIFY(creator_->isBeingCreated(id));
        QVERIFY(waitEnd(id));
        // The refusal falls in the middle of the task's lines and changes nothing after it: the
        // configure still finishes and releases the SDK once.
        QCOMPARE(events_->lines,
                 QStringList({ pkg("blockSdk", localSdk), "started|" + id + "|Configure|fixed",
                               "task|" + id + "|Configure", "refused|" + id,
                               "finished|" + id + "|Configure", pkg("unblockSdk", localSdk) }));
        QVERIFY(QFileInfo(file).isFile());
    }

    void backupThenConfigure_data()
    {
        QTest::addColumn<bool>("backupFails");
        QTest::newRow("backup copied") << false;
        QTest::newRow("backup below a regular file") << true;
    }

    void backupThenConfigure()
    {
        QFETCH(bool, backupFails);
        Pr::Project project;
        Pr::FileList files;
        QString file;
        QString id;
        QVERIFY(createdProject(QStringLiteral("p6"), &project, &files, &file, &id));
        const QByteArray before = TestSupport::fileContents(file);
        QVERIFY(TestSupport::writeFile(session_->inst.path(QStringLiteral("plain")), "x"));
        // In the failing row a regular file stands where a parent folder would be needed, so the
        // backup folder cannot be made, whatever rights the test runs with.
        const QString backup = backupFails ? session_->inst.path(QStringLiteral("plain/backup"))
                                           : session_->inst.path(QStringLiteral("backup"));

        ProjectCreator::ConfigureRequest request;
        request.config = session_->config(id, localSdk);
        // Asks for a real change, so a configure that ran in spite of the failed backup could show
        // up in the project file.
        request.config.plugins = QStringList { QStringLiteral("Oculus") };
        request.projectFilePath = file;
        request.project = project;
        request.files = files;
        request.backupPath = backup;
        QSignalSpy backupFailed(&session_->manager, &Pr::ProjectTaskManager::backupFailed);
        creator_->configure(request);
        // The backup path can be asked for as soon as configure returns, while the backup is still
        // running.
        QCOMPARE(creator_->backupPath(id), std::optional<QString>(backup));
        QCOMPARE(creator_->pendingConfigureRequests().size(), 1);
        QCOMPARE(creator_->pendingConfigureRequests().first().backupPath,
                 std::optional<QString>(backup));
        QVERIFY(waitEnd(id));

        // These lines are the same in both rows: the backup task is reported as finished even when
        // the copy failed, and the failure itself is told by the manager's backupFailed signal.
        QStringList expected { pkg("blockSdk", localSdk), "started|" + id + "|Backup|fixed",
                               "task|" + id + "|Backup", "finished|" + id + "|Backup" };
        if (backupFails) {
            QCOMPARE(backupFailed.size(), 1);
            // The project is left as it was: nothing is configured.
            QCOMPARE(TestSupport::fileContents(file), before);
        } else {
            // The configure is a second task with its own start and end, and it begins only after
            // the backup's end has been announced.
            expected << "started|" + id + "|Configure|fixed"
                     << "task|" + id + "|Configure"
                     << "finished|" + id + "|Configure";
            QVERIFY(QFileInfo(Fs::join(backup, QStringLiteral("Car.project"))).isFile());
        }
        // The SDK is blocked once before the backup and released once at the very end, so it stays
        // held between the two tasks.
        expected << pkg("unblockSdk", localSdk);
        QCOMPARE(events_->lines, expected);
        QVERIFY(!events_->lines.join(' ').contains(QStringLiteral("cancelled")));
    }

    // A cross-OS upgrade installs the template the project names into the default folder.
    void crossOsUsesTheProjectsTemplate()
    {
        Pr::Project project;
        Pr::FileList files;
        QString file;
        QString id;
        QVERIFY(createdProject(QStringLiteral("p7"), &project, &files, &file, &id));
        // Set only on the project object passed in the request. The config below names another
        // template and another folder, and neither may be used.
        project.settings.templateId = emptyTemplate;

        ProjectCreator::CrossOsRequest request;
        request.config = session_->config(id, localSdk);
        request.config.templateId = pagedTemplate;
        request.config.templateInstallationPath = session_->inst.path(QStringLiteral("elsewhere"));
        request.projectFilePath = file;
        request.project = project;
        request.files = files;
        creator_->upgradeCrossOs(request);
        QCOMPARE(events_->lines.first(), "started|" + id + "|CrossOsUpgrade|fixed");
        QCOMPARE(creator_->pendingCrossOsRequests().size(), 1);
        // The waiting request already carries the project's template: the creator replaces the id
        // when it accepts the request, not when the install begins.
        QCOMPARE(creator_->pendingCrossOsRequests().first().config.templateId, emptyTemplate);
        QVERIFY(waitEnd(id));
        QVERIFY(events_->lines.contains(pkg("blockTemplate", emptyTemplate)));
        QCOMPARE(events_->lines.last(), pkg("unblockTemplate", emptyTemplate));
        // The capital T makes this match both blockTemplate and unblockTemplate but no SDK line,
        // so exactly one pair was sent, for one template.
        QCOMPARE(events_->lines.filter("Template|").size(), 2);
        QVERIFY(session_->registries.templates->contains(emptyTemplate));
        QVERIFY(!session_->registries.templates->contains(pagedTemplate));
        QVERIFY(!QFileInfo::exists(session_->inst.path(QStringLiteral("elsewhere"))));
    }

    void sdkUseReleasedWhereTaken_data()
    {
        // What the shell does between the block and the end: "c" connects a presenter, "d"
        // deletes it. Before the block one presenter is connected unless the row starts with "-".
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("between");
        QTest::addColumn<bool>("released");
        QTest::newRow("same presenter") << ""
                                        << "" << true;
        QTest::newRow("presenter deleted") << ""
                                           << "d" << false;
        // The number of connected presenters is the same at the block and at the end, yet nothing
        // is released. What counts is whether the presenter that took the use is still there, not
        // whether some presenter is.
        QTest::newRow("presenter replaced (sign-out, sign-in)") << ""
                                                                << "dc" << false;
        // The deletion undoes the connection made in init, so nobody took the use. A presenter
        // that connects later must not be asked to give back what it never held.
        QTest::newRow("none connected at the block") << "d"
                                                     << "c" << false;
        QTest::newRow("another connected before the block") << "dc"
                                                            << "" << true;
    }

    void sdkUseReleasedWhereTaken()
    {
        QFETCH(QString, before);
        QFETCH(QString, between);
        QFETCH(bool, released);
        // Runs the steps from left to right, so "dc" deletes the connected presenter and then
        // connects a new one.
        const auto apply = [this](const QString& steps) {
            for (QChar step : steps) {
                if (step == QLatin1Char('c'))
                    creator_->sdkPresenterConnected();
                else
                    creator_->sdkPresenterDeleted();
            }
        };
        apply(before);
        // The SDK is blocked at once; the held template download keeps the entry waiting.
        client_.service().fault(
            QJsonObject { { "stall", true }, { "paths", QJsonArray { "/downloadTemplate" } } });
        auto request = session_->createRequest(QStringLiteral("p8"), localSdk);
        request.config.templateId = emptyTemplate;
        creator_->create(request);
        // The request to block goes out in all rows, even with no presenter connected. Only the
        // release depends on who was there.
        QCOMPARE(events_->lines.count(pkg("blockSdk", localSdk)), 1);
        apply(between);
        // The entry ends as the user cancels the download in the queue.
        session_->templateService.cancel(emptyTemplate);
        client_.service().reset();
        QVERIFY(waitEnd(QStringLiteral("p8")));
        // The count is checked instead of the whole list, since the rows differ in this one line
        // only.
        QCOMPARE(events_->lines.count(pkg("unblockSdk", localSdk)), released ? 1 : 0);
    }

    // The SDK download fails (the service answers 503): the creation fails with the download's
    // reason, known while taskFailed is emitted, and leaves no folder and no queued download.
    void failedDownloadFailsWithItsReason()
    {
        client_.service().fault(
            QJsonObject { { "status", 503 }, { "paths", QJsonArray { "/downloadSdk" } } });
        auto request = session_->createRequest(QStringLiteral("p9"), servedSdk);
        QObject context;
        QString reason;
        // The reason is read inside the signal because it can be had only then: once the entry has
        // ended, the same call gives an empty text, as checked below.
        connect(creator_.get(), &ProjectCreator::taskFailed, &context,
                [&](const QString& id) { reason = creator_->packageFailure(id); });
        creator_->create(request);
        QVERIFY(waitEnd(QStringLiteral("p9")));
        // No block or unblock appears, since the SDK was never installed and so never blocked.
        QCOMPARE(events_->lines, QStringList({ "started|p9|Create|cancellable", "failed|p9" }));
        QCOMPARE(reason,
                 Pk::downloadErrorText(Rest::Error(Rest::Error::HttpError, QString(), 503)));
        QVERIFY(creator_->packageFailure(QStringLiteral("p9")).isEmpty());
        QVERIFY(!QFileInfo::exists(request.config.path));
        QVERIFY(!session_->sdkService.isQueued(servedSdk));

        // The fault cleared, the same request succeeds.
        client_.service().reset();
        events_->lines.clear();
        // The same id is accepted again, which shows that the failed entry left nothing behind
        // that would count as a duplicate.
        creator_->create(request);
        QVERIFY(waitEnd(QStringLiteral("p9")));
        QVERIFY2(events_->lines.contains(QStringLiteral("finished|p9|Create")),
                 qPrintable(events_->lines.join(QLatin1Char(' '))));
        QVERIFY(QFileInfo(request.projectFilePath).isFile());
    }

    // A creation that waits for its stalled SDK download is cancelled: the wait stops at once,
    // the download stays in the queue for the user, and a running creation is not the creator's
    // to cancel.
    void waitingCreationIsCancelled()
    {
        client_.service().fault(
            QJsonObject { { "stall", true }, { "paths", QJsonArray { "/downloadSdk" } } });
        auto request = session_->createRequest(QStringLiteral("p10"), servedSdk);
        creator_->create(request);
        QVERIFY(creator_->isBeingCreated(QStringLiteral("p10")));
        QCOMPARE(creator_->config(QStringLiteral("p10"))->path, request.config.path);
        QObject context;
        QList<int> pending;
        // Connected after create, so the change to one waiting request is not seen and only the
        // later drop to 0 is recorded.
        connect(creator_.get(), &ProjectCreator::pendingChanged, &context,
                [&] { pending << creator_->pendingCreateRequests().size(); });
        QVERIFY(creator_->cancelWaiting(QStringLiteral("p10")));
        // Both lines are there as soon as the call returns. No SDK is unblocked, because the use
        // is taken only after the install.
        QCOMPARE(events_->lines,
                 QStringList({ "started|p10|Create|cancellable", "cancelled|p10|Create" }));
        QVERIFY(!creator_->isBeingCreated(QStringLiteral("p10")));
        QCOMPARE(pending, QList<int> { 0 });
        // With the entry gone there is nothing left to cancel, and the call answers false without
        // another signal.
        QVERIFY(!creator_->cancelWaiting(QStringLiteral("p10")));
        QVERIFY(session_->sdkService.isQueued(servedSdk));
        // Ends the download the creation had been waiting for. The creation is no longer tied to
        // it, so after a short run of the event loop there must still be just the two lines, with
        // no late failure.
        session_->sdkService.cancel(servedSdk);
        client_.service().reset();
        QTest::qWait(50);
        QCOMPARE(events_->lines.size(), 2);

        // A creation whose packages are in runs its project task: not cancelled here.
        events_->lines.clear();
        auto local = session_->createRequest(QStringLiteral("p11"), localSdk);
        creator_->create(local);
        QVERIFY(events_->lines.contains(QStringLiteral("task|p11|Create")));
        // False here means the call declined and the task still runs. A running creation is
        // stopped through the manager, as the next line does.
        QVERIFY(!creator_->cancelWaiting(QStringLiteral("p11")));
        session_->manager.cancelProjectTask(QStringLiteral("p11"));
        QVERIFY(waitEnd(QStringLiteral("p11")));
    }
};

// Makes a main with a core application only, so the tests run without a display but still have the
// event loop their waits need. The moc output is included below because the class with Q_OBJECT is
// declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_ProjectCreator)
#include "tst_projectcreator.moc"

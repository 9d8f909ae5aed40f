/*
 * Drives the samples-pack presenter from end to end: a request for a pack becomes a download, then
 * a project linked to an SDK's item, while a test service answers the network calls. init() gives
 * each test a new Harness with its own registries, project manager and package service, so the
 * steps of a test share state only through these and the settings file. The usual path is to build
 * SDK folders, sign in, call install() and run the event loop until the item has a project. Checks
 * made straight after a call pin what must happen at once, and the waits cover what finishes
 * later. The last tests skip the sign-in and check names, configurations and texts through direct
 * calls.
 */
#include "app/project/ProjectCreator.h"
#include "app/project/ProjectPresenter.h"
#include "app/project/private/ProjectModel.h"
#include "app/project/projectshell.h"
#include "app/samplespack/SamplesPackPresenter.h"
#include "app/settings/AppSettings.h"
#include "app/settings/SettingsPresenter.h"
#include "app/template/PipelineFactory.h"
#include "fixtureprograms.h"
#include "fixtureregistries.h"
#include "fixturesamplespacks.h"
#include "fixturesdk.h"
#include "fs/paths.h"
#include "navigation/navigationservice.h"
#include "notify/messagenotifyservice.h"
#include "package/packageservice.h"
#include "package/providers.h"
#include "package/services.h"
#include "package/task.h"
#include "project/private/sdklayout.h"
#include "project/projectmanager.h"
#include "project/projectrunner.h"
#include "project/projecttaskmanager.h"
#include "qtextras/modelview/keyvaluemodel.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/packageservices.h"
#include "testsupport/projectside.h"
#include "testsupport/restclient.h"
#include "testsupport/workspace.h"
#include "utils/utils.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <utility>

using App::ProjectCreator;
using App::SamplesPackPresenter;

namespace {

// These two must stay above packId: its initialiser calls starterKit(), which reads them, and
// namespace-scope objects of one source are initialised in the order they are written. The
// version's full stops turn into hyphens in project names, so 2.20.1 shows up below as 2-20-1.
const QString packName = QStringLiteral("starter_kit");
const QString packVersion = QStringLiteral("2.20.1");

// Supplies the options for packId, for registerPack() and for one of the two packs that sdk()
// lists by default, so all three speak of the same pack.
FixtureSdk::SamplesPackOptions starterKit()
{
    FixtureSdk::SamplesPackOptions options;
    options.name = packName;
    options.version = packVersion;
    options.os = QStringLiteral("linux");
    return options;
}

// The second pack in the SDKs' default metadata, which is why the tests expect two item rows per
// SDK. The local import tests also build their folders from it.
FixtureSdk::SamplesPackOptions fieldKit()
{
    FixtureSdk::SamplesPackOptions options;
    options.name = QStringLiteral("field_kit");
    options.version = packVersion;
    options.os = QStringLiteral("cross");
    return options;
}

// The pack the stand-in's catalogue lists and serves.
const QByteArray packId = FixtureSdk::samplesPackId(starterKit());

// The program's project side and the samples-pack presenter over a work folder of their own,
// wired as the shell wires them: the project presenter registers what the creator makes.
struct Harness : TestSupport::ProjectViews, TestSupport::ProjectServices
{
    // The workspace, registries and project objects used here are inherited, so they are complete
    // before packService and the presenter borrow pointers to them. start() runs in the body
    // because it needs packService and navigation as well.
    explicit Harness(Rest::IRestService* rest)
        : ProjectServices(QStringLiteral("samplespackpresenter"), rest, &messages, &model)
        , packService(workspace.fs.get(), workspace.config.get(), rest)
        , navigation(QStringList { QStringLiteral("quillane") })
        , rest(rest)
    {
        start();
    }

    // A start of the program: a new presenter on the same settings file.
    void start()
    {
        // On a second call the new presenter is constructed before the assignment destroys the old
        // one, so both exist for a moment. The restart test therefore calls reset() first, which
        // has the old one write its waiting requests and let go of its state.
        presenter = std::make_unique<SamplesPackPresenter>(
            registries.samplesPacks.get(), &packService, registries.sdks.get(), projects.get(),
            &runner, &tasks, &creator, &messages, &navigation, &appSettings, workspace.config.get(),
            workspace.fs.get());
    }

    // Sets a provider and then waits for the fetch, in that order, because the fetch needs a
    // source. It may be called again after reset() or start(), and the tests check the returned
    // flag before they rely on any rows.
    bool signIn()
    {
        presenter->setProvider(new Pk::SamplesPackProvider(rest));
        return bool(TestSupport::waitFor(presenter->fetchSamplesPacks()));
    }

    // An SDK folder whose samples metadata lists the given packs; registered unless told not.
    QByteArray sdk(const QString& folder, const QString& version, Pr::Edition edition,
                   const QString& internalId, bool registered = true,
                   Pr::SdkType type = Pr::SdkType::Bin,
                   QVector<FixtureSdk::SamplesPackOptions> packs = { starterKit(), fieldKit() })
    {
        // Gives back the SDK's id, or an empty array when the folder can't be built or the
        // registry answers with another id. With registered set to false the id is still returned,
        // so a test can ask for an SDK before the registry knows it.
        FixtureSdk::Options options;
        options.version = version;
        options.internalVersion = 57;
        options.edition = edition;
        options.type = type;
        options.internalId = internalId;
        // The engine libraries, the CMake template files and the other content below are there
        // because creating a project copies from the SDK folder; a part left out could stop a
        // creation that a test expects to succeed.
        options.templates = { Pr::AppTemplate::Empty };
        options.engineLibraries = true;
        options.ideFolders = { Pr::AppApi::Cpp_CMake };
        options.ideTemplateFiles = true;
        options.lib = true;
        // Whatever else a creation copies is there too: its steps all succeed.
        options.copiedContent = true;
        options.samplesMetaPath = QStringLiteral("samples/packs");
        options.samplesPacks = packs;
        if (!FixtureSdk::build(path(folder), options))
            return {};
        // The id is put together by hand and compared with the registry's answer: sdk_c and 2.20.1
        // give sdk_c-2.20.1. A failed add() turns into an empty array, which can't equal an id
        // holding a hyphen, so one comparison covers both failures.
        const QByteArray id = internalId.toUtf8() + '-' + version.toUtf8();
        if (registered && registries.sdks->add(path(folder)).value_or(QByteArray()) != id)
            return {};
        return id;
    }

    // The downloaded form of the stand-in's pack, registered as a finished download would be.
    bool registerPack(const QString& folder)
    {
        // The pack must be on disk before it is added, and the short circuit keeps add() from
        // being called on a folder that was not built.
        return FixtureSdk::buildSamplesPack(path(folder), starterKit()).has_value()
            && registries.samplesPacks->add(path(folder)).has_value();
    }

    // An item is keyed by SDK and pack together, so one pack listed by two SDKs has two keys. The
    // key comes from the presenter itself, which keeps the tests independent of its format.
    QByteArray internal(const QByteArray& sdkId, const QByteArray& pack = packId) const
    {
        return presenter->makeInternalId(sdkId, pack);
    }

    // Waits until the item has a project and gives its id.
    QString waitInstalled(const QByteArray& internalId)
    {
        // Runs the event loop while it polls, for up to 60 seconds, since downloads and copies
        // finish through queued signals. A timeout gives an empty string, which callers must check
        // before using the id.
        if (!QTest::qWaitFor([&] { return presenter->isInstalled(internalId); }, 60000))
            return {};
        // The search starts at row 0 and stops at the first exact hit: role 264 holds the internal
        // id and role 270 the project's id. With no hit, value(0) is an invalid index whose data
        // turns into an empty string, the same result as a timeout.
        return presenter->model()
            ->match(presenter->model()->index(0, 0), 264, internalId, 1, Qt::MatchExactly)
            .value(0)
            .data(270)
            .toString();
    }

    // Counts requests the service has logged, not packs that arrived, so a repeated or needless
    // download shows up even if its result is thrown away. The service must have been set by
    // init() before this is called.
    int downloads() const
    {
        int count = 0;
        const QJsonArray log = service->log();
        for (const QJsonValue& entry : log) {
            if (entry.toObject()
                    .value(QStringLiteral("path"))
                    .toString()
                    .startsWith(QLatin1String("/downloadSample")))
                ++count;
        }
        return count;
    }

    // The item rows of one SDK.
    int itemsOf(const QByteArray& sdkId) const
    {
        // Walks the whole model because rows of several SDKs stand in one list; role 269 holds the
        // SDK id of a row.
        int count = 0;
        const QAbstractItemModel* model = presenter->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(269).toByteArray() == sdkId)
                ++count;
        }
        return count;
    }

    Pk::SamplesPackService packService;
    Nav::NavigationService navigation;
    Rest::IRestService* rest;
    // Null until init() sets it, just after construction. It is borrowed from the test class's
    // client, which outlives the harness.
    TestSupport::DevService* service = nullptr;
    // Declared last so that it is destroyed first, while the package service, the navigation and
    // the inherited objects it points to still exist.
    std::unique_ptr<SamplesPackPresenter> presenter;
};

// Flattens a model to "key|value" strings so that one comparison checks the content and the order
// of the rows. A null model gives an empty list instead of a crash.
QStringList sdkRows(QAbstractItemModel* model)
{
    QStringList rows;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        rows << QString::fromUtf8(index.data(QtExtras::KeyValueModelRoles::KeyRole).toByteArray())
                + QLatin1Char('|') + index.data(QtExtras::KeyValueModelRoles::ValueRole).toString();
    }
    return rows;
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data fills
// the table for the slot of the same name without it, and init() and cleanup() run around every
// row of that table, so rows can't see each other's folders or projects.
class tst_SamplesPackPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void installForSdkNotYetInstalled();
    void twoSdksShareOneDownload();
    void packAlreadyRegistered();
    void packNamedOutsideTheFolderMakesNoProject();
    void cancelledDownloadDropsOneRequest();
    void cancelledCreationUninstallsCopy();
    void pendingInstallsSurviveSignOutAndRestart();
    void reinstall_data();
    void reinstall();
    void sdkRemovalDropsItemsKeepsProjects();
    void sdkModel();
    void refusedInstallIsTold();
    void installWhileTheCopyIsRemovedIsTold();
    void secondSignInConnectsOnce();
    void startsUseArgumentsOfThisStartOnly_data();
    void startsUseArgumentsOfThisStartOnly();
    void localPackImportedOnceForFirstFittingSdk();
    void localImportWarnings_data();
    void localImportWarnings();
    void projectName_data();
    void projectName();
    void appTemplates_data();
    void appTemplates();
    void projectConfigAndDemo_data();
    void projectConfigAndDemo();
    void errorText_data();
    void errorText();

private:
    // Member order matters: h_ is destroyed before client_, whose REST object it uses, and home_
    // goes last, after everything that may hold paths in it.
    QTemporaryDir home_;
    TestSupport::RestClient client_;
    std::unique_ptr<Harness> h_;
};

// The home folder is isolated before the service starts, so nothing here touches the settings of
// the user who runs the tests. A skip or a failure in this slot keeps the test functions from
// running at all.
void tst_SamplesPackPresenter::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
    if (!TestSupport::devServiceAvailable())
        QSKIP("the developer-service stand-in is not there");
    QVERIFY(client_.start());
}

// The service is reset before the harness is made, so a fault or a log entry left by the previous
// test can't reach the new one. Counts from downloads() rely on starting at zero.
void tst_SamplesPackPresenter::init()
{
    client_.service().reset();
    h_ = std::make_unique<Harness>(client_.rest());
    h_->service = &client_.service();
    QVERIFY(h_->workspace.work.isValid());
    // The project manager is initialised after the harness has wired the presenter to it and
    // before any test touches a project.
    QVERIFY(h_->projects->init());
}

void tst_SamplesPackPresenter::cleanup()
{
    // Removals still running on the job queue use the file system the harness owns.
    QVERIFY(QTest::qWaitFor([this] { return h_->packService.queue().isEmpty(); }, 60000));
    // The test that starts programs sets this variable; left in place, it would be inherited by
    // programs that later tests start.
    qunsetenv(FixtureSdk::recordVariable().constData());
    client_.service().reset();
    // The harness goes last: by now the queue is empty, so no job still holds its file system.
    h_.reset();
}

// The pack is downloaded and waits for its SDK; once the SDK is there the project is made in the
// chosen folder, linked to the item, and the downloaded copy goes.
void tst_SamplesPackPresenter::installForSdkNotYetInstalled()
{
    // Built on disk but not registered, which gives the request an id that no registry entry
    // answers to yet.
    const QByteArray sdk = h_->sdk(QStringLiteral("sdks/caldrin"), packVersion,
                                   Pr::Edition::Caldrin, QStringLiteral("sdk_c"), false);
    QVERIFY(!sdk.isEmpty());
    QVERIFY(h_->signIn());
    QCOMPARE(h_->presenter->model()->rowCount(), 0);
    // The downloadable packs come from the service and are listed without an SDK, while item rows
    // need one; hence two rows here and none in the item model.
    QCOMPARE(h_->presenter->availableForDownloadSamplesPacks()->rowCount(), 2);

    const QString work = h_->path(QStringLiteral("Work"));
    h_->presenter->install(packId, sdk, work);
    // An accepted request is recorded at once and its folder becomes the default for the next
    // installation, both before a byte has to arrive.
    QCOMPARE(h_->presenter->pendingInstalls().size(), 1);
    QCOMPARE(h_->presenter->loadDefaultInstallationPath(), work);
    QVERIFY(QTest::qWaitFor([&] { return h_->registries.samplesPacks->contains(packId); }, 60000));
    const QString downloaded = h_->registries.samplesPacks->find(packId).path;
    QVERIFY(downloaded.startsWith(work));
    // The finished download doesn't settle the request. It stays pending and no creation starts,
    // because a project needs the SDK as well as the pack.
    QCOMPARE(h_->presenter->pendingInstalls().size(), 1);
    QVERIFY(h_->presenter->creations().isEmpty());

    // Registering the SDK is the event that moves the request on: the item rows appear and the
    // pending list empties before add() returns, so these checks need no wait.
    QVERIFY(h_->registries.sdks->add(h_->path(QStringLiteral("sdks/caldrin"))).has_value());
    QCOMPARE(h_->itemsOf(sdk), 2);
    QVERIFY(h_->presenter->pendingInstalls().isEmpty());
    const QString project = h_->waitInstalled(h_->internal(sdk));
    QVERIFY(!project.isEmpty());

    // The name is the pack's name, its version with hyphens and the edition: starter_kit, 2.20.1
    // and Caldrin give starter_kit_2-20-1_caldrin, directly in the chosen folder.
    const QString folder = Fs::join(work, QStringLiteral("starter_kit_2-20-1_caldrin"));
    QCOMPARE(h_->projects->getProjectPath(project).value_or(QString()), folder);
    QCOMPARE(h_->projects->get(project)->settings.samplesPackId, packId);
    // The settings keep the ids of linked projects, so the link can be found again at a later
    // sign-in.
    QCOMPARE(h_->workspace.config->value(QStringLiteral("samples_pack/projects")).toStringList(),
             QStringList { project });
    // The registry entry goes at once, but the files are removed by a queued job. That is why the
    // folder gets a wait and the registry doesn't.
    QVERIFY(!h_->registries.samplesPacks->contains(packId));
    QVERIFY(QTest::qWaitFor([&] { return !QFileInfo::exists(downloaded); }, 60000));
    QVERIFY(QTest::qWaitFor([&] { return h_->presenter->creations().isEmpty(); }, 60000));
    QCOMPARE(h_->downloads(), 1);
    QVERIFY(h_->shown.isEmpty());
}

// Requests of one pack for two SDKs share one download; the later request is served first and
// the copy is removed only once both projects are linked.
void tst_SamplesPackPresenter::twoSdksShareOneDownload()
{
    const QByteArray brenna = h_->sdk(QStringLiteral("sdks/brenna"), packVersion,
                                      Pr::Edition::Brenna, QStringLiteral("sdk_b"));
    // The hotfix SDK fits the pack although its version text differs. The project's folder still
    // carries 2-20-1, because the name is made from the pack's version and not the SDK's.
    const QByteArray caldrin
        = h_->sdk(QStringLiteral("sdks/caldrin"), packVersion + QStringLiteral("_hotfix"),
                  Pr::Edition::Caldrin, QStringLiteral("sdk_c"));
    QVERIFY(!brenna.isEmpty() && !caldrin.isEmpty());

    // Connected before the presenter's handlers, so a project shows before what it causes.
    QStringList events;
    QObject::connect(&h_->creator, &ProjectCreator::taskStarted,
                     [&](const QString&, const Pr::Config& config) {
                         events << QStringLiteral("create|") + QString::fromUtf8(config.sdkId);
                     });
    QObject::connect(h_->projects.get(), &Pr::ProjectManager::added, [&](const QString& id) {
        events << QStringLiteral("added|") + h_->projects->get(id)->leadingSdk().id;
    });
    QObject::connect(h_->registries.samplesPacks.get(), &Pk::Private::RegistrySignals::removed,
                     [&](const QByteArray& id) {
                         events << QStringLiteral("copy removed|") + QString::fromUtf8(id);
                     });
    QVERIFY(h_->signIn());

    const QString work = h_->path(QStringLiteral("Work"));
    h_->presenter->install(packId, brenna, work);
    h_->presenter->install(packId, caldrin, work);
    QCOMPARE(h_->presenter->pendingInstalls().size(), 2);
    // Two requests but one queue entry: the second one joins the download that is already under
    // way.
    QCOMPARE(h_->packService.queue().size(), 1);

    QVERIFY(!h_->waitInstalled(h_->internal(brenna)).isEmpty());
    QVERIFY(!h_->waitInstalled(h_->internal(caldrin)).isEmpty());
    // Five events are expected in all: two creations started, two projects added and one removal
    // of the copy.
    QVERIFY(QTest::qWaitFor([&] { return events.size() == 5; }, 60000));
    // Brenna asked first, yet Caldrin is created first. The middle events are left unchecked,
    // since the first project may be added before or after the second creation starts.
    QCOMPARE(
        events.mid(0, 2),
        (QStringList { QStringLiteral("create|") + caldrin, QStringLiteral("create|") + brenna }));
    // The removal has to be last: both creations copy from the downloaded folder, so dropping it
    // after the first would take the source away from the second.
    QCOMPARE(events.last(), QStringLiteral("copy removed|") + packId);
    QCOMPARE(h_->downloads(), 1);
    QVERIFY(QFileInfo(Fs::join(work, QStringLiteral("starter_kit_2-20-1_brenna"))).isDir());
    QVERIFY(QFileInfo(Fs::join(work, QStringLiteral("starter_kit_2-20-1_caldrin"))).isDir());
}

// A downloaded pack serves a request at once; an item that has its project asks for nothing.
void tst_SamplesPackPresenter::packAlreadyRegistered()
{
    const QByteArray sdk = h_->sdk(QStringLiteral("sdks/caldrin"), packVersion,
                                   Pr::Edition::Caldrin, QStringLiteral("sdk_c"));
    QVERIFY(h_->registerPack(QStringLiteral("Work/samples_packs/starter_kit")));
    QVERIFY(h_->signIn());

    h_->presenter->install(packId, sdk, h_->path(QStringLiteral("Work")));
    // With pack and SDK both present the request skips the pending list and is a running creation
    // by the time install() returns.
    QVERIFY(h_->presenter->pendingInstalls().isEmpty());
    QCOMPARE(h_->presenter->creations().values(), QList<QByteArray> { h_->internal(sdk) });
    QVERIFY(!h_->waitInstalled(h_->internal(sdk)).isEmpty());
    QVERIFY(!h_->registries.samplesPacks->contains(packId));

    // The connection is tied to this object, so it ends with the test function and the lambda
    // can't touch the counter after that.
    QObject scope;
    int started = 0;
    QObject::connect(&h_->creator, &ProjectCreator::taskStarted, &scope, [&] { ++started; });
    // Another folder is named on purpose: the link between item and project decides, not the
    // place. The copy is no longer registered by now, so a request that got through would have to
    // start a download and would show in the counts.
    h_->presenter->install(packId, sdk, h_->path(QStringLiteral("Other")));
    QVERIFY(h_->presenter->pendingInstalls().isEmpty());
    QCOMPARE(started, 0);
    QCOMPARE(h_->downloads(), 0);
    QVERIFY(h_->shown.isEmpty());
}

// A pack whose manifest names it with a path would put its project beside the chosen folder.
void tst_SamplesPackPresenter::packNamedOutsideTheFolderMakesNoProject()
{
    const QByteArray sdk = h_->sdk(QStringLiteral("sdks/caldrin"), packVersion,
                                   Pr::Edition::Caldrin, QStringLiteral("sdk_c"));
    const QString folder = h_->path(QStringLiteral("Work/samples_packs/starter_kit"));
    // A correct pack is built first and only its manifest is replaced, so the name is the one
    // thing that can stop the creation.
    QVERIFY(FixtureSdk::buildSamplesPack(folder, starterKit()));
    // The wrapped manifest form takes the id from the wrapper, the name from the inside.
    FixtureSdk::SamplesPackOptions escaping = starterKit();
    escaping.name = QStringLiteral("kit/escape");
    QByteArray text = FixtureSdk::samplesPackManifest(escaping);
    // The wrapper carries the plain name and the text inside keeps kit/escape. The registry
    // therefore still answers with packId, which the check below confirms, while the project's
    // name is made from the inner one.
    text.replace("<manifest>", "<manifest><samples_pack name=\"starter_kit\">");
    text.replace("</manifest>", "</samples_pack></manifest>");
    QFile manifest(Fs::join(folder, QStringLiteral("manifest")));
    QVERIFY(manifest.open(QIODevice::WriteOnly | QIODevice::Truncate));
    manifest.write(text);
    manifest.close();
    const auto id = h_->registries.samplesPacks->add(folder);
    QCOMPARE(id.value_or(QByteArray()), packId);
    QVERIFY(h_->signIn());

    // Capturing starts after the sign-in, so the exact comparison below sees only the warnings of
    // the install() call.
    TestSupport::LogCapture log;
    QObject scope;
    int started = 0;
    QObject::connect(&h_->creator, &ProjectCreator::taskStarted, &scope, [&] { ++started; });
    h_->presenter->install(*id, sdk, h_->path(QStringLiteral("Work/Projects")));
    QCOMPARE(started, 0);
    QVERIFY(h_->presenter->creations().isEmpty());
    // Looks for the first part of the path, since making kit/escape_2-20-1_caldrin would create
    // the folder kit on the way.
    QVERIFY(!QFileInfo::exists(h_->path(QStringLiteral("Work/Projects/kit"))));
    QCOMPARE(
        log.texts(QStringLiteral("default"), QtWarningMsg),
        QStringList { QStringLiteral("Couldn't create a project of samples %1 because its name "
                                     "is not a folder name: kit/escape_2-20-1_caldrin")
                          .arg(QString::fromUtf8(packId)) });
}

// Cancelling the download drops the first request of its pack and leaves the later one.
void tst_SamplesPackPresenter::cancelledDownloadDropsOneRequest()
{
    const QByteArray brenna = h_->sdk(QStringLiteral("sdks/brenna"), packVersion,
                                      Pr::Edition::Brenna, QStringLiteral("sdk_b"));
    const QByteArray caldrin = h_->sdk(QStringLiteral("sdks/caldrin"), packVersion,
                                       Pr::Edition::Caldrin, QStringLiteral("sdk_c"));
    QVERIFY(h_->signIn());
    // The stall is set after the sign-in, which needs the service to answer, and before install(),
    // so the download can't finish ahead of the cancel.
    h_->service->fault(QJsonObject { { QStringLiteral("stall"), true } });

    h_->presenter->install(packId, brenna, h_->path(QStringLiteral("Work")));
    h_->presenter->install(packId, caldrin, h_->path(QStringLiteral("Work")));
    // The spy must exist before cancel(), because the signal may come during that call.
    QSignalSpy dequeued(&h_->packService, &Pk::PackageService::dequeued);
    h_->packService.cancel(packId);
    // wait() reports only emissions that arrive while it waits. The second half accepts a signal
    // that was already recorded, in which case the wait runs out its time but the check still
    // holds. The same pattern is used wherever a spy is awaited here.
    QVERIFY(dequeued.wait(20000) || !dequeued.isEmpty());
    h_->service->fault(QJsonObject { { QStringLiteral("stall"), false } });

    // One cancel costs one request: Brenna, the first to ask, is dropped, and Caldrin's request
    // stays pending although no copy of the pack has arrived.
    QCOMPARE(h_->presenter->pendingInstalls().size(), 1);
    QCOMPARE(h_->presenter->pendingInstalls().first().sdkId, caldrin);
    QVERIFY(!h_->registries.samplesPacks->contains(packId));
}

// A cancelled creation gives the downloaded copy up when nothing else waits for it.
void tst_SamplesPackPresenter::cancelledCreationUninstallsCopy()
{
    const QByteArray sdk = h_->sdk(QStringLiteral("sdks/caldrin"), packVersion,
                                   Pr::Edition::Caldrin, QStringLiteral("sdk_c"));
    QVERIFY(h_->registerPack(QStringLiteral("Work/samples_packs/starter_kit")));
    QVERIFY(h_->signIn());

    // Content enough that the copy is still going when the stop comes, one event-loop turn
    // after the operation started.
    const QString bulk
        = h_->registries.samplesPacks->find(packId).path + QStringLiteral("/data/starter_kit/bulk");
    QVERIFY(QDir().mkpath(bulk));
    // Many small files take longer to copy than one large file of the same size, which widens the
    // window in which the cancel has to land.
    for (int i = 0; i < 3000; ++i) {
        QFile file(Fs::join(bulk, QStringLiteral("part%1.node").arg(i)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("node\n");
    }

    QSignalSpy cancelled(&h_->creator, &ProjectCreator::taskCancelled);
    QObject scope;
    // The queued call lets the emission of taskStarted finish before the task is cancelled; a
    // direct call would cancel the task from inside its own start signal. The scope object is the
    // context of both the connection and the queued call, so neither can fire after the test.
    QObject::connect(&h_->tasks, &Pr::ProjectTaskManager::taskStarted, &scope,
                     [this, &scope](const QString& id) {
                         QMetaObject::invokeMethod(
                             &scope, [this, id] { h_->tasks.cancelProjectTask(id); },
                             Qt::QueuedConnection);
                     });
    h_->presenter->install(packId, sdk, h_->path(QStringLiteral("Work")));
    QCOMPARE(h_->presenter->creations().size(), 1);
    QVERIFY(cancelled.wait(60000) || !cancelled.isEmpty());

    // All traces are gone once taskCancelled has been seen: no creation, no registered copy, no
    // link and no stored project id. Only the half-made folder is removed later, so only that is
    // waited for.
    QVERIFY(h_->presenter->creations().isEmpty());
    QVERIFY(!h_->registries.samplesPacks->contains(packId));
    QVERIFY(!h_->presenter->isInstalled(h_->internal(sdk)));
    QVERIFY(h_->presenter->projectIds().isEmpty());
    // The half-made project goes too (the project presenter's part).
    QVERIFY(QTest::qWaitFor(
        [this] {
            return !QFileInfo::exists(h_->path(QStringLiteral("Work/starter_kit_2-20-1_caldrin")));
        },
        60000));
}

// Waiting requests are written at sign-out, one per pack, and read back (and removed) at the
// next start; the one kept is then served when its SDK comes.
void tst_SamplesPackPresenter::pendingInstallsSurviveSignOutAndRestart()
{
    const QByteArray brenna = h_->sdk(QStringLiteral("sdks/brenna"), packVersion,
                                      Pr::Edition::Brenna, QStringLiteral("sdk_b"), false);
    const QByteArray caldrin = h_->sdk(QStringLiteral("sdks/caldrin"), packVersion,
                                       Pr::Edition::Caldrin, QStringLiteral("sdk_c"), false);
    // The pack is there and the SDKs are not, so both requests wait for an SDK and no download
    // gets in the way of the restart.
    QVERIFY(h_->registerPack(QStringLiteral("Packs/starter_kit")));
    QVERIFY(h_->signIn());
    h_->presenter->install(packId, brenna, h_->path(QStringLiteral("WorkB")));
    h_->presenter->install(packId, caldrin, h_->path(QStringLiteral("WorkC")));
    QCOMPARE(h_->presenter->pendingInstalls().size(), 2);

    h_->presenter->reset();
    QVERIFY(h_->presenter->pendingInstalls().isEmpty());
    // The settings group is named after the pack alone, so two requests for one pack can't both be
    // kept. What remains is the later one, Caldrin with WorkC.
    const QString group = QStringLiteral("samples_pack/install_data/") + QString::fromUtf8(packId);
    QCOMPARE(h_->workspace.config->value(group + QStringLiteral("/sdk_id")).toByteArray(), caldrin);
    QCOMPARE(h_->workspace.config->value(group + QStringLiteral("/installation_path")).toString(),
             h_->path(QStringLiteral("WorkC")));

    // Takes the place of a program restart: the new presenter knows nothing but what the settings
    // hold.
    h_->start();
    QVERIFY(h_->signIn());
    // The stored group is removed once it has been read, so the same request can't come back at
    // yet another start.
    QVERIFY(!h_->workspace.config->contains(QStringLiteral("samples_pack/install_data")));
    QCOMPARE(h_->presenter->pendingInstalls().size(), 1);
    QCOMPARE(h_->presenter->pendingInstalls().first().sdkId, caldrin);

    QVERIFY(h_->registries.sdks->add(h_->path(QStringLiteral("sdks/caldrin"))).has_value());
    QVERIFY(!h_->waitInstalled(h_->internal(caldrin)).isEmpty());
    // The project lands in WorkC, which shows that the folder was restored along with the SDK id
    // and not replaced by a default.
    QVERIFY(QFileInfo(h_->path(QStringLiteral("WorkC/starter_kit_2-20-1_caldrin"))).isDir());
}

void tst_SamplesPackPresenter::reinstall_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("newFolder");
    // A kept project still occupies its folder, so the new one gets the suffix _2; a deleted one
    // frees the name and the new project takes it over.
    QTest::newRow("keep the old project") << true << QStringLiteral("starter_kit_2-20-1_caldrin_2");
    QTest::newRow("delete the old project")
        << false << QStringLiteral("starter_kit_2-20-1_caldrin");
}

void tst_SamplesPackPresenter::reinstall()
{
    QFETCH(bool, save);
    QFETCH(QString, newFolder);
    const QByteArray sdk = h_->sdk(QStringLiteral("sdks/caldrin"), packVersion,
                                   Pr::Edition::Caldrin, QStringLiteral("sdk_c"));
    QVERIFY(h_->signIn());
    const QString work = h_->path(QStringLiteral("Work"));
    h_->presenter->install(packId, sdk, work);
    const QString first = h_->waitInstalled(h_->internal(sdk));
    QVERIFY(!first.isEmpty());
    const QString firstFolder = Fs::join(work, QStringLiteral("starter_kit_2-20-1_caldrin"));
    // Both waits are needed before asking again. A creation in flight would still count for the
    // item, and a removal still in the queue makes the service refuse the pack as already queued.
    QVERIFY(QTest::qWaitFor([&] { return h_->presenter->creations().isEmpty(); }, 60000));
    // The downloaded copy is gone before the user asks again.
    QVERIFY(QTest::qWaitFor([&] { return h_->packService.queue().isEmpty(); }, 60000));

    // Set before the call so that a removal finished early is recorded too.
    QSignalSpy removed(h_->projects.get(), &Pr::ProjectManager::removed);
    h_->presenter->reinstall(h_->internal(sdk), sdk, work, save);
    // Keeping the old project only unlinks it, which is done by the time reinstall() returns.
    // Deleting it takes time, so the new request is held back until the removal; asking earlier
    // would find the folder name still taken.
    if (save) {
        QVERIFY(!h_->presenter->isInstalled(h_->internal(sdk)));
        QVERIFY(!h_->presenter->projectIds().contains(first));
    } else {
        // Nothing is installed again before the old project is gone.
        QVERIFY(h_->presenter->pendingInstalls().isEmpty());
        QVERIFY(removed.wait(60000) || !removed.isEmpty());
    }
    // Being installed isn't enough, because the item could still show the old project. The wait
    // ends when the item is linked to a project with a different id.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return h_->presenter->isInstalled(h_->internal(sdk))
                && h_->presenter->model()
                       ->match(h_->presenter->model()->index(0, 0), 264, h_->internal(sdk))
                       .value(0)
                       .data(270)
                       .toString()
                != first;
        },
        60000));
    const QString second = h_->waitInstalled(h_->internal(sdk));
    QCOMPARE(h_->projects->getProjectPath(second).value_or(QString()), Fs::join(work, newFolder));
    QCOMPARE(h_->projects->get(first).has_value(), save);
    // True for both rows but for different reasons: with save the folder holds the kept project,
    // without it the new project has been made under the same name.
    QCOMPARE(QFileInfo(firstFolder).isDir(), true);
    QCOMPARE(h_->presenter->projectIds(), QSet<QString> { second });
    // The first copy was removed after the first project, so the second one needs a download of
    // its own: two in all.
    QCOMPARE(h_->downloads(), 2);
}

// The SDK's items go with it; its samples-pack projects stay, unlinked.
void tst_SamplesPackPresenter::sdkRemovalDropsItemsKeepsProjects()
{
    const QByteArray sdk = h_->sdk(QStringLiteral("sdks/caldrin"), packVersion,
                                   Pr::Edition::Caldrin, QStringLiteral("sdk_c"));
    // The second SDK lists the same packs, so its two rows would reveal a removal that went by
    // pack and not by SDK.
    const QByteArray other = h_->sdk(QStringLiteral("sdks/brenna"), packVersion,
                                     Pr::Edition::Brenna, QStringLiteral("sdk_b"));
    QVERIFY(h_->registerPack(QStringLiteral("Work/samples_packs/starter_kit")));
    QVERIFY(h_->signIn());
    h_->presenter->install(packId, sdk, h_->path(QStringLiteral("Work")));
    const QString project = h_->waitInstalled(h_->internal(sdk));
    QVERIFY(!project.isEmpty());

    QVERIFY(h_->registries.sdks->remove(sdk).has_value());
    QCOMPARE(h_->itemsOf(sdk), 0);
    QCOMPARE(h_->itemsOf(other), 2);
    // Every trace of the link goes, in memory and in the settings, while the project manager and
    // the disk keep the project. Removing an SDK must not cost the user any work.
    QVERIFY(h_->presenter->linkedIds().isEmpty());
    QVERIFY(h_->presenter->projectIds().isEmpty());
    QVERIFY(
        h_->workspace.config->value(QStringLiteral("samples_pack/projects")).toList().isEmpty());
    QVERIFY(h_->projects->get(project).has_value());
    QVERIFY(QFileInfo(h_->projects->getProjectPath(project).value_or(QString())).isDir());
}

// The SDKs a new project can be made for: the pack's version or a hotfix of it, lowest edition
// first, without the SDKs that have a project of it, a creation in flight or a waiting request.
void tst_SamplesPackPresenter::sdkModel()
{
    // The SDKs are registered in an order that differs from the expected one, with Velmor first,
    // so the result can't be right just by keeping the registry's order.
    const QByteArray velmor = h_->sdk(QStringLiteral("sdks/velmor"), packVersion,
                                      Pr::Edition::Velmor, QStringLiteral("sdk_v"));
    const QByteArray hotfix
        = h_->sdk(QStringLiteral("sdks/brenna"), packVersion + QStringLiteral("_hotfix"),
                  Pr::Edition::Brenna, QStringLiteral("sdk_b"));
    // 2.20.10 begins with the text 2.20.1 but is another version. A plain prefix test would let it
    // in, whereas 2.20.1_hotfix has to be accepted.
    const QByteArray later = h_->sdk(QStringLiteral("sdks/brenna10"), QStringLiteral("2.20.10"),
                                     Pr::Edition::Brenna, QStringLiteral("sdk_b10"));
    const QByteArray caldrin = h_->sdk(QStringLiteral("sdks/caldrin"), packVersion,
                                       Pr::Edition::Caldrin, QStringLiteral("sdk_c"));
    QVERIFY(!velmor.isEmpty() && !hotfix.isEmpty() && !later.isEmpty() && !caldrin.isEmpty());
    QVERIFY(h_->registerPack(QStringLiteral("Work/samples_packs/starter_kit")));
    QVERIFY(h_->signIn());
    const auto name = [&](const QByteArray& id) -> QString {
        const Pk::Sdk sdk = h_->registries.sdks->find(id).package;
        return QString::fromUtf8(id) + QLatin1Char('|')
            + QStringLiteral("%1 (%2)").arg(sdk.name, QString::fromUtf8(sdk.version));
    };

    // The model comes without a parent, so the caller owns it; the unique_ptr deletes it at the
    // end of the test.
    std::unique_ptr<QAbstractItemModel> all(h_->presenter->getSdkModel(packId));
    QVERIFY(all);
    QCOMPARE(all->QObject::parent(), nullptr);
    QCOMPARE(sdkRows(all.get()), (QStringList { name(hotfix), name(caldrin), name(velmor) }));

    h_->presenter->install(packId, caldrin, h_->path(QStringLiteral("Work")));
    // A model is asked for anew after each step. The three stages that exclude an SDK are checked
    // in turn: a creation in flight, a linked project and a request that waits.
    std::unique_ptr<QAbstractItemModel> creating(h_->presenter->getSdkModel(packId));
    QCOMPARE(sdkRows(creating.get()), (QStringList { name(hotfix), name(velmor) }));
    QVERIFY(!h_->waitInstalled(h_->internal(caldrin)).isEmpty());
    std::unique_ptr<QAbstractItemModel> linked(h_->presenter->getSdkModel(packId));
    QCOMPARE(sdkRows(linked.get()), (QStringList { name(hotfix), name(velmor) }));

    // The copy went with the first project: the next request waits for a download.
    h_->service->fault(QJsonObject { { QStringLiteral("stall"), true } });
    h_->presenter->install(packId, velmor, h_->path(QStringLiteral("Work")));
    QCOMPARE(h_->presenter->pendingInstalls().size(), 1);
    std::unique_ptr<QAbstractItemModel> waiting(h_->presenter->getSdkModel(packId));
    QCOMPARE(sdkRows(waiting.get()), QStringList { name(hotfix) });
    // The cancel comes while the stall still holds, so the waiting request can't turn into a
    // project in between and cleanup() finds an empty queue.
    h_->packService.cancel(packId);
    h_->service->fault(QJsonObject { { QStringLiteral("stall"), false } });

    TestSupport::SoftAssertSpy asserts;
    // An unknown pack id gives a null model and one recorded soft assertion. The expected text is
    // the asserted condition itself, so renaming that member means changing this string too.
    QCOMPARE(h_->presenter->getSdkModel("samples_packnothing2.20.1linux"), nullptr);
    QCOMPARE(asserts.conditions(), QStringList { QStringLiteral("it != samples_packs_.end()") });
}

// A refused download is told with the install warning and records nothing.
void tst_SamplesPackPresenter::refusedInstallIsTold()
{
    const QByteArray sdk = h_->sdk(QStringLiteral("sdks/caldrin"), packVersion,
                                   Pr::Edition::Caldrin, QStringLiteral("sdk_c"));
    QVERIFY(h_->signIn());
    // A folder that cannot be made: a file stands where it would go.
    QFile blocker(h_->path(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    h_->presenter->install(packId, sdk, h_->path(QStringLiteral("blocked/Work")));
    // The refusal comes back within the call: nothing is pending and exactly one message has been
    // shown.
    QVERIFY(h_->presenter->pendingInstalls().isEmpty());
    QCOMPARE(h_->shown.size(), 1);
    QCOMPARE(h_->shown.first().level, int(Utils::WarningLevel));
    QCOMPARE(h_->shown.first().title, QStringLiteral("Samples Installation Error"));
    QVERIFY(!h_->shown.first().text.isEmpty());
    // The folder is remembered only for an accepted request; otherwise the next installation would
    // offer a path that has just failed.
    QVERIFY(
        !h_->workspace.config->contains(QStringLiteral("samples_pack/default_installation_path")));
}

// While the earlier downloaded copy is being removed, a request cannot ride on a download: the
// service refuses it and the user is told, rather than the request waiting for nothing.
void tst_SamplesPackPresenter::installWhileTheCopyIsRemovedIsTold()
{
    const QByteArray sdk = h_->sdk(QStringLiteral("sdks/caldrin"), packVersion,
                                   Pr::Edition::Caldrin, QStringLiteral("sdk_c"));
    QVERIFY(h_->signIn());
    const QString copy = h_->path(QStringLiteral("Work/samples_packs/starter_kit"));
    QVERIFY(QDir().mkpath(copy));
    // Only the queue entry matters here, so an empty folder is enough to remove and the pack is
    // never registered. The next check makes sure the removal is still queued when install() is
    // called.
    QVERIFY(h_->packService.uninstall(packId, QStringLiteral("Starter Kit"), copy));
    QVERIFY(h_->packService.isQueued(packId));

    h_->presenter->install(packId, sdk, h_->path(QStringLiteral("Work")));
    QVERIFY(h_->presenter->pendingInstalls().isEmpty());
    QCOMPARE(h_->shown.size(), 1);
    QCOMPARE(h_->shown.first().level, int(Utils::WarningLevel));
    QCOMPARE(h_->shown.first().title, QStringLiteral("Samples Installation Error"));
    // The text must be the one for AlreadyQueued. This tells the refusal apart from other install
    // errors, which share the same title and level.
    QCOMPARE(h_->shown.first().text,
             Pk::installErrorText(Pk::Error::AlreadyQueued, Pk::requiredDiskSpace(0)));
    QCOMPARE(h_->downloads(), 0);
}

// After a sign-out and a sign-in every source reaches its handler once.
void tst_SamplesPackPresenter::secondSignInConnectsOnce()
{
    const QByteArray sdk = h_->sdk(QStringLiteral("sdks/caldrin"), packVersion,
                                   Pr::Edition::Caldrin, QStringLiteral("sdk_c"));
    QVERIFY(h_->signIn());
    QCOMPARE(h_->itemsOf(sdk), 2);
    // Signing out empties both models, so the counts after the next sign-in come from new rows and
    // not from leftovers.
    h_->presenter->reset();
    QCOMPARE(h_->presenter->model()->rowCount(), 0);
    QCOMPARE(h_->presenter->availableForDownloadSamplesPacks()->rowCount(), 0);
    QVERIFY(h_->signIn());
    // Two rows, not four: the SDK that was there all along must be taken in once per sign-in.
    QCOMPARE(h_->itemsOf(sdk), 2);
    QCOMPARE(h_->presenter->availableForDownloadSamplesPacks()->rowCount(), 2);

    // This SDK is added after the second sign-in, so its rows come through the registry's signal.
    // A handler connected twice would run twice for it.
    const QByteArray added = h_->sdk(QStringLiteral("sdks/brenna"), packVersion,
                                     Pr::Edition::Brenna, QStringLiteral("sdk_b"));
    QCOMPARE(h_->itemsOf(added), 2);
    QVERIFY(h_->presenter->isAvailableForDownload(h_->internal(added)));

    QVERIFY(h_->registerPack(QStringLiteral("Work/samples_packs/starter_kit")));
    QObject scope;
    int started = 0;
    QObject::connect(&h_->creator, &ProjectCreator::taskStarted, &scope, [&] { ++started; });
    h_->presenter->install(packId, added, h_->path(QStringLiteral("Work")));
    QVERIFY(!h_->waitInstalled(h_->internal(added)).isEmpty());
    // The same check for the install path, where a doubled handler could start a second creation
    // or link a second project.
    QCOMPARE(started, 1);
    QCOMPARE(h_->presenter->projectIds().size(), 1);
}

void tst_SamplesPackPresenter::startsUseArgumentsOfThisStartOnly_data()
{
    // The two columns give four cases. The first selects edit() or run(), the second says whether
    // the project has stored settings of that kind.
    QTest::addColumn<bool>("editor");
    QTest::addColumn<bool>("stored");
    QTest::newRow("run, project with run settings") << false << true;
    QTest::newRow("run, project without run settings") << false << false;
    QTest::newRow("edit, project with edit settings") << true << true;
    QTest::newRow("edit, project without edit settings") << true << false;
}

// The arguments of a sample replace the stored ones for this start; a project without run
// settings starts with the runner's defaults.
void tst_SamplesPackPresenter::startsUseArgumentsOfThisStartOnly()
{
    QFETCH(bool, editor);
    QFETCH(bool, stored);
    const QByteArray sdk = h_->sdk(QStringLiteral("sdks/caldrin"), packVersion,
                                   Pr::Edition::Caldrin, QStringLiteral("sdk_c"));
    QVERIFY(h_->registerPack(QStringLiteral("Work/samples_packs/starter_kit")));
    QVERIFY(h_->signIn());
    h_->presenter->install(packId, sdk, h_->path(QStringLiteral("Work")));
    const QString id = h_->waitInstalled(h_->internal(sdk));
    QVERIFY(!id.isEmpty());
    // Works on a copy that save() writes back. Both kinds of settings are cleared first, so a row
    // without stored settings really has none, whatever the creation put there.
    Pr::Project project = *h_->projects->get(id);
    project.runSettings.reset();
    project.editSettings.reset();
    if (stored && editor) {
        Pr::EditSettings settings;
        settings.args = QStringLiteral("-stored_arg 1");
        project.editSettings = settings;
    } else if (stored) {
        Pr::RunSettings settings;
        settings.args = QStringLiteral("-stored_arg 1");
        project.runSettings = settings;
    }
    QVERIFY(h_->projects->save(id, project).has_value());
    // The editor's program has to exist in the project's bin folder before it can be started. Its
    // name depends on the precision, so it is derived from the project's own settings.
    if (editor) {
        const QString folder = h_->projects->getProjectPath(id).value_or(QString());
        QVERIFY(FixtureSdk::writeStandInProgram(
            Fs::joinParts({ folder, QStringLiteral("bin"),
                            Pr::Private::binaryName(QStringLiteral("Editor"),
                                                    project.settings.precision, false) })));
    }

    const QString record = h_->path(QStringLiteral("record.txt"));
    // The started program inherits this variable and writes its own name and arguments to the
    // file, which is how the test sees what was really passed.
    qputenv(FixtureSdk::recordVariable().constData(), QFile::encodeName(record));
    const QString world = QStringLiteral("data/starter_kit/weather/rain/rain.world");
    if (editor)
        h_->presenter->edit(h_->internal(sdk), world, QStringLiteral("-sample_arg 2"));
    else
        h_->presenter->run(h_->internal(sdk), world, QStringLiteral("-sample_arg 2"));
    std::optional<FixtureSdk::StandInRecord> started;
    // The record is written by another process, so it is polled until it can be read. The
    // assignment inside the condition keeps the last result for the checks below.
    QVERIFY(QTest::qWaitFor(
        [&] { return (started = FixtureSdk::readStandInRecord(record)).has_value(); }, 20000));
    const QString arguments = started->arguments.join(QLatin1Char(' '));
    QCOMPARE(QFileInfo(started->program).fileName().startsWith(QLatin1String("Editor")), editor);
    // The world is passed in all four cases, whether or not the project has settings of its own.
    QVERIFY2(arguments.contains(QLatin1String("rain.world")), qPrintable(arguments));
    // The sample's argument arrives only if stored settings exist to be replaced; without them the
    // defaults are used and -sample_arg 2 is left out. The stored argument appears in neither
    // case.
    QCOMPARE(arguments.contains(QLatin1String("-sample_arg 2")), stored);
    QVERIFY2(!arguments.contains(QLatin1String("-stored_arg")), qPrintable(arguments));
    // The project file keeps what it had.
    const Pr::Project after = *h_->projects->get(id);
    // The project is read again to show that the replacement lasted for one start: -stored_arg 1
    // is still there, and a project without settings has not gained any.
    const QString kept = editor ? (after.editSettings ? after.editSettings->args : QString())
                                : (after.runSettings ? after.runSettings->args : QString());
    QCOMPARE(kept, stored ? QStringLiteral("-stored_arg 1") : QString());
    QVERIFY(h_->shown.isEmpty());
}

// A local pack becomes, in place, a project of the first fitting SDK, once.
void tst_SamplesPackPresenter::localPackImportedOnceForFirstFittingSdk()
{
    const QByteArray first = h_->sdk(QStringLiteral("sdks/caldrin"), packVersion,
                                     Pr::Edition::Caldrin, QStringLiteral("sdk_c"));
    const QByteArray second = h_->sdk(QStringLiteral("sdks/brenna"), packVersion,
                                      Pr::Edition::Brenna, QStringLiteral("sdk_b"));
    const QString folder = h_->path(QStringLiteral("root/samples_packs/field_kit"));
    const std::optional<QByteArray> localId = FixtureSdk::buildLocalSamplesPack(folder, fieldKit());
    QVERIFY(localId);
    // Before the import the binaries carry a prefix taken from the pack, and the project's name
    // doesn't exist yet. This check gives the later one, that the old name is gone, something to
    // prove.
    const QString prefix = FixtureSdk::localSamplesPackPrefix(fieldKit());
    QVERIFY(QFileInfo(Fs::join(folder, QStringLiteral("bin/") + prefix + QStringLiteral("_x64")))
                .isFile());
    QVERIFY(h_->signIn());

    QSignalSpy added(h_->projects.get(), &Pr::ProjectManager::added);
    // The import is finished when the call returns, so the number of added projects is checked
    // without a wait.
    h_->presenter->importLocalSamplesPacks({ folder });
    QCOMPARE(added.size(), 1);
    const QString id = added.first().first().toString();
    const Pr::Project project = *h_->projects->get(id);
    const QByteArray sdk = project.leadingSdk().id.toUtf8();
    // Either SDK is accepted, since both have the pack's version. The expected names below follow
    // from the one that was chosen: Caldrin would give field_kit_2-20-1_caldrin.project.
    QVERIFY(sdk == first || sdk == second);
    const QString edition = Pr::editionKey(project.leadingSdk().edition);
    const QString base = QStringLiteral("field_kit_2-20-1_") + edition;
    QCOMPARE(h_->projects->getProjectFilePath(id).value_or(QString()),
             Fs::join(folder, base + QStringLiteral(".project")));
    QVERIFY(QFileInfo(Fs::join(folder, QStringLiteral("bin/") + base + QStringLiteral("_x64")))
                .isFile());
    QVERIFY(QFileInfo(Fs::join(folder, QStringLiteral("bin/") + base + QStringLiteral("_x64d")))
                .isFile());
    // The binaries are renamed and not copied, so the old file must be gone once the new names
    // exist.
    QVERIFY(!QFileInfo::exists(
        Fs::join(folder, QStringLiteral("bin/") + prefix + QStringLiteral("_x64"))));
    QCOMPARE(project.settings.samplesPackId, *localId);
    QVERIFY(h_->presenter->isInstalled(h_->internal(sdk, *localId)));
    // Only the chosen SDK's item is linked; the other one stays free, although it lists the same
    // pack.
    const QByteArray other = sdk == first ? second : first;
    QVERIFY(!h_->presenter->isInstalled(h_->internal(other, *localId)));
    QVERIFY(h_->presenter->projectIds().contains(id));

    // The next sign-in finds the project file and leaves the folder alone.
    h_->presenter->reset();
    QVERIFY(h_->signIn());
    QVERIFY(h_->presenter->isInstalled(h_->internal(sdk, *localId)));
    // The project file made by the first import marks the folder as done. A second import would
    // otherwise add another project over the same files.
    h_->presenter->importLocalSamplesPacks({ folder });
    QCOMPARE(added.size(), 1);
}

void tst_SamplesPackPresenter::localImportWarnings_data()
{
    // An empty manifest or version keeps what the pack builder writes, so each row changes one
    // thing. The harness doesn't exist yet when this table is filled, so the folder stays as %1
    // and is put in by the test.
    QTest::addColumn<QString>("manifest");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("warning");
    QTest::newRow("manifest not well-formed")
        << QStringLiteral("<manifest><name>x</name>") << QString()
        << QStringLiteral("Couldn't import samples: bad xml scheme ( %1/manifest )");
    QTest::newRow("no SDK of the version")
        << QString() << QStringLiteral("2.19.0")
        << QStringLiteral("Couldn't import a sample (%1), because a suitable SDK was not found");
    // The full stops become hyphens, so ../escape turns into --/escape, but the slash remains and
    // the result still isn't a file name. The import has to refuse it after the name is made, not
    // before.
    FixtureSdk::SamplesPackOptions escaping = fieldKit();
    escaping.name = QStringLiteral("../escape");
    QTest::newRow("name that leaves the folder")
        << QString::fromUtf8(FixtureSdk::samplesPackManifest(escaping)) << QString()
        << QStringLiteral("Couldn't import a sample (%1), because its name is not a file name: "
                          "--/escape_2-20-1_caldrin");
}

// What stops a local import is logged as the warning the support desk knows.
void tst_SamplesPackPresenter::localImportWarnings()
{
    QFETCH(QString, manifest);
    QFETCH(QString, version);
    QFETCH(QString, warning);
    // Only this SDK, of version 2.20.1, is registered. A pack of version 2.19.0 therefore finds no
    // match, while the other rows can fail only because of the manifest.
    QVERIFY(!h_->sdk(QStringLiteral("sdks/caldrin"), packVersion, Pr::Edition::Caldrin,
                     QStringLiteral("sdk_c"))
                 .isEmpty());
    QVERIFY(h_->signIn());
    const QString folder = h_->path(QStringLiteral("root/samples_packs/field_kit"));
    FixtureSdk::SamplesPackOptions options = fieldKit();
    if (!version.isEmpty())
        options.version = version;
    QVERIFY(FixtureSdk::buildLocalSamplesPack(folder, options));
    // The manifest is overwritten after the pack is built, so the rest of the folder stays valid.
    if (!manifest.isEmpty()) {
        QFile file(Fs::join(folder, QStringLiteral("manifest")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(manifest.toUtf8());
    }

    TestSupport::LogCapture log;
    QSignalSpy added(h_->projects.get(), &Pr::ProjectManager::added);
    h_->presenter->importLocalSamplesPacks({ folder });
    QCOMPARE(added.size(), 0);
    // Plain warnings: no category, no quotes.
    QCOMPARE(log.texts(QStringLiteral("default"), QtWarningMsg),
             QStringList { warning.arg(folder) });
    // A refused import must leave the disk as it was: no project file, nothing named escape beside
    // the folder, and the binaries still under their old prefix.
    QVERIFY(QDir(folder).entryList({ QStringLiteral("*.project") }, QDir::Files).isEmpty());
    QVERIFY(QDir(h_->path(QStringLiteral("root/samples_packs")))
                .entryList({ QStringLiteral("escape*") })
                .isEmpty());
    QVERIFY(QFileInfo(Fs::join(folder,
                               QStringLiteral("bin/") + FixtureSdk::localSamplesPackPrefix(options)
                                   + QStringLiteral("_x64")))
                .isFile());
}

void tst_SamplesPackPresenter::projectName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<Pr::Edition>("edition");
    QTest::addColumn<Pr::SdkType>("type");
    // An entry that ends in a slash is made as a folder and any other as a file. Both kinds must
    // block a name, as the last row shows: the file takes the plain name, the folder takes _2, and
    // the result is _3.
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Brenna BinPro, every full stop")
        << "Demo Pack" << QByteArray("2.18.1") << Pr::Edition::Brenna << Pr::SdkType::BinPro
        << QStringList() << "Demo Pack_2-18-1_brenna_pro";
    // The hyphens replace full stops in the whole name and not just in the version, so v1.5 pack
    // becomes v1-5 pack; the blank is kept.
    QTest::newRow("full stop in the name too")
        << "v1.5 pack" << QByteArray("2.20.1") << Pr::Edition::Caldrin << Pr::SdkType::Bin
        << QStringList() << "v1-5 pack_2-20-1_caldrin";
    QTest::newRow("a folder of that name")
        << "kit" << QByteArray("2.20.1") << Pr::Edition::Ostra << Pr::SdkType::Bin
        << QStringList { "kit_2-20-1_ostra" } << "kit_2-20-1_ostra_2";
    QTest::newRow("a file and a folder taken")
        << "kit" << QByteArray("2.20.1") << Pr::Edition::Ostra << Pr::SdkType::Bin
        << QStringList { "kit_2-20-1_ostra", "kit_2-20-1_ostra_2/" } << "kit_2-20-1_ostra_3";
}

// "<name>_<version>_<edition>" with hyphens for full stops, then the first free "_<n>".
void tst_SamplesPackPresenter::projectName()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, version);
    QFETCH(Pr::Edition, edition);
    QFETCH(Pr::SdkType, type);
    QFETCH(QStringList, taken);
    QFETCH(QString, expected);
    const QString folder = h_->path(QStringLiteral("Names"));
    QVERIFY(QDir().mkpath(folder));
    for (const QString& entry : taken) {
        // The slash only marks the kind and is cut off before the folder is made. For the other
        // kind, opening the file for writing is enough to create it empty.
        if (entry.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(folder).mkdir(entry.chopped(1)));
        } else {
            QFile file(Fs::join(folder, entry));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    Pk::SamplesPack pack;
    pack.name = name;
    pack.version = version;
    Pk::Sdk sdk;
    sdk.edition = edition;
    sdk.type = type;
    // The edition text also depends on the SDK's type: Brenna with BinPro gives brenna_pro. The
    // folder is passed in because the free suffix is found by looking at what is already there.
    QCOMPARE(h_->presenter->makeProjectName(pack, SamplesPackPresenter::editionText(sdk), folder),
             expected);
}

void tst_SamplesPackPresenter::appTemplates_data()
{
    using T = Pr::AppTemplate;
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<Pr::AppTemplate>>("expected");
    // The result is never empty in these rows: when no part gives a template, the list holds the
    // single entry Empty, so a project always has one to start from.
    QTest::newRow("nothing") << QString() << QVector<T> { T::Empty };
    QTest::newRow("none parses") << "game, ,," << QVector<T> { T::Empty };
    // Parts are trimmed and blank ones are skipped, so " ig,,vr " gives two templates and not
    // four.
    QTest::newRow("blanks and empty parts") << " ig,,vr " << QVector<T> { T::Ig, T::Vr };
    // Empty is kept where the text names it, between the others. It serves as a default only when
    // nothing else was found.
    QTest::newRow("order kept") << "vr-dnc,empty,ig" << QVector<T> { T::VrDnc, T::Empty, T::Ig };
}

void tst_SamplesPackPresenter::appTemplates()
{
    QFETCH(QString, text);
    QFETCH(QVector<Pr::AppTemplate>, expected);
    QCOMPARE(SamplesPackPresenter::parseAppTemplates(text), expected);
}

void tst_SamplesPackPresenter::projectConfigAndDemo_data()
{
    QTest::addColumn<QString>("api");
    QTest::addColumn<QString>("binType");
    QTest::addColumn<QString>("precision");
    QTest::addColumn<Pr::AppApi>("expectedApi");
    QTest::addColumn<Pr::BinType>("expectedBinType");
    QTest::addColumn<Pr::Precision>("expectedPrecision");
    QTest::addColumn<bool>("dotnet");
    QTest::addColumn<bool>("qt");
    // Unknown texts don't fail; each column falls back by itself to CMake, development and double.
    // The last row shows the same for empty texts.
    QTest::newRow("nothing parses: the defaults")
        << "java"
        << "debug"
        << "half" << Pr::AppApi::Cpp_CMake << Pr::BinType::Dev << Pr::Precision::Double << false
        << false;
    // The two flags follow from the API alone: the .NET one sets dotnet, the two Qt ones set qt,
    // and plain CMake sets neither.
    QTest::newRow(".NET, release, float") << "csdnc"
                                          << "release"
                                          << "float" << Pr::AppApi::Cs_Dnc << Pr::BinType::Release
                                          << Pr::Precision::Float << true << false;
    QTest::newRow("Qt by QMake") << "qmakecpp"
                                 << "development"
                                 << "double" << Pr::AppApi::Cpp_QMake << Pr::BinType::Dev
                                 << Pr::Precision::Double << false << true;
    QTest::newRow("Qt by CMake") << "cmakeqtcpp"
                                 << ""
                                 << "" << Pr::AppApi::Cpp_CMake_QtBased << Pr::BinType::Dev
                                 << Pr::Precision::Double << false << true;
}

// What a new project of a pack starts with, and the demo it is copied from.
void tst_SamplesPackPresenter::projectConfigAndDemo()
{
    QFETCH(QString, api);
    QFETCH(QString, binType);
    QFETCH(QString, precision);
    QFETCH(Pr::AppApi, expectedApi);
    QFETCH(Pr::BinType, expectedBinType);
    QFETCH(Pr::Precision, expectedPrecision);
    QFETCH(bool, dotnet);
    QFETCH(bool, qt);
    Pk::SamplesPack pack;
    pack.id = packId;
    pack.name = packName;
    pack.version = packVersion.toUtf8();
    pack.custom_app = QStringLiteral("kit_app");
    pack.api = api;
    pack.bin_type = binType;
    pack.precision = precision;
    // The config takes its template from this text, whereas the demo made from the same pack must
    // report Empty. The two checks below keep these apart.
    pack.project_template = QStringLiteral("ig");
    pack.plugins = QStringList { QStringLiteral("Alpha"), QStringLiteral("Beta") };
    Pk::Sdk sdk;
    sdk.id = "sdk_c-2.20.1";
    sdk.version = "2.20.1";
    sdk.edition = Pr::Edition::Caldrin;
    const QString work = h_->path(QStringLiteral("Work"));

    const Pr::Config config
        = h_->presenter->makeProjectConfig(pack, sdk, QStringLiteral("caldrin"), work);
    QVERIFY(!config.id.isEmpty());
    QCOMPARE(config.sdkId, sdk.id);
    QCOMPARE(config.samplesPackId, packId);
    QCOMPARE(config.name, QStringLiteral("starter_kit_2-20-1_caldrin"));
    // The config names a folder but doesn't make it. The second call further down can therefore
    // use the same name without a suffix.
    QCOMPARE(config.path, Fs::join(work, config.name));
    QCOMPARE(config.appApi, expectedApi);
    QCOMPARE(config.binType, expectedBinType);
    QCOMPARE(config.precision, expectedPrecision);
    QCOMPARE(config.appTemplates, QVector<Pr::AppTemplate> { Pr::AppTemplate::Ig });
    QCOMPARE(config.plugins, pack.plugins);
    QCOMPARE(config.defaultWorld, packName);
    QVERIFY(config.videoSettings.has_value());
    QCOMPARE(*config.videoSettings, h_->appSettings.videoSettings());
    QVERIFY(config.templateId.isEmpty());
    // Each config gets an id of its own, so two projects of one pack and SDK can't be mixed up
    // even though all the inputs are equal.
    QCOMPARE(h_->presenter->makeProjectConfig(pack, sdk, QStringLiteral("caldrin"), work).id
                 == config.id,
             false);

    const QString packFolder = h_->path(QStringLiteral("Work/samples_packs/starter_kit"));
    // The demo is identified by the project's name and not by the config's id, and its path is the
    // pack's folder, where the content is copied from, not the new project's folder.
    const Pr::Demo demo = SamplesPackPresenter::makeProjectDemo(config, sdk, pack, packFolder);
    QCOMPARE(demo.id, config.name);
    QCOMPARE(demo.version, QStringLiteral("2.20.1"));
    QCOMPARE(demo.name, packName);
    QCOMPARE(demo.customApp, QStringLiteral("kit_app"));
    QCOMPARE(demo.path, packFolder);
    QCOMPARE(demo.plugins, pack.plugins);
    QCOMPARE(demo.precision, expectedPrecision);
    QCOMPARE(demo.project_template, Pr::AppTemplate::Empty);
    QCOMPARE(demo.dotnetApp, dotnet);
    QCOMPARE(demo.qtApp, qt);
    QVERIFY(demo.isSample);
    // World, arguments and command stay empty, so a new project of a pack brings no start
    // parameters with it.
    QVERIFY(demo.startingWorld.isEmpty() && demo.args.isEmpty() && demo.command.isEmpty());
}

void tst_SamplesPackPresenter::errorText_data()
{
    QTest::addColumn<Pk::Error>("error");
    QTest::addColumn<quint64>("size");
    QTest::addColumn<QString>("expected");
    // Lists the conditions of the soft assertions a row must trigger; an empty list means that the
    // text has to come without any.
    QTest::addColumn<QStringList>("asserts");
    using E = Pk::Error;
    // Shared by five errors that the user can't tell apart or act on differently, so a change of
    // this wording touches all five rows.
    const QString broken = QStringLiteral("Invalid file format or the file is broken.");
    QTest::newRow("4") << E::NotFound << quint64(0) << "Couldn't uninstall samples."
                       << QStringList();
    QTest::newRow("5") << E::AlreadyExists << quint64(0)
                       << "A package with the same ID or filepath already exists." << QStringList();
    QTest::newRow("6") << E::ManifestUnavailable << quint64(0)
                       << "Manifest file not found or is inaccessible. Please ensure the file "
                          "exists and that you have the necessary permissions to access it."
                       << QStringList();
    QTest::newRow("7") << E::InvalidPackage << quint64(0) << broken << QStringList();
    QTest::newRow("8") << E::InvalidManifest << quint64(0) << broken << QStringList();
    QTest::newRow("9") << E::WrongResource << quint64(0) << broken << QStringList();
    QTest::newRow("10") << E::ParseFailed << quint64(0) << broken << QStringList();
    QTest::newRow("11") << E::InvalidTaskRecord << quint64(0) << broken << QStringList();
    QTest::newRow("12") << E::WrongOs << quint64(0)
                        << "The samples folder is invalid. This samples pack is intended for "
                           "other Operating System."
                        << QStringList();
    QTest::newRow("13") << E::RemoteError << quint64(0)
                        << "An error occurred while downloading samples from the remote server."
                        << QStringList();
    // The size is 3 * 1024 * 1024 = 3145728 bytes. The expected text uses the same formatting
    // function, so the row checks the sentence and not the number format.
    QTest::newRow("14 with a size") << E::NoFreeSpace << quint64(3 * 1024 * 1024)
                                    << QStringLiteral("At least %1 of free space is required.")
                                           .arg(Utils::formatSize(3 * 1024 * 1024))
                                    << QStringList();
    // A size of zero can't be put into the sentence, so the general text is used and the assertion
    // reports that the caller gave no size.
    QTest::newRow("14 without a size")
        << E::NoFreeSpace << quint64(0) << "Insufficient hard disk space."
        << QStringList { "total_size > 0" };
    QTest::newRow("15") << E::TargetUnavailable << quint64(0)
                        << "The target installation folder is unavailable. Make sure the folder "
                           "exists and that you have sufficient permissions to access it."
                        << QStringList();
    QTest::newRow("16") << E::AlreadyQueued << quint64(0) << "Samples are already installed."
                        << QStringList();
    // The cast makes a value outside the handled ones. It gives an empty text and a failed
    // assertion, so a new error without a text is noticed.
    QTest::newRow("unknown") << E(3) << quint64(0) << QString() << QStringList { "false" };
}

void tst_SamplesPackPresenter::errorText()
{
    QFETCH(Pk::Error, error);
    QFETCH(quint64, size);
    QFETCH(QString, expected);
    QFETCH(QStringList, asserts);
    // The spy has to be in place before the call, because it records only what is asserted while
    // it exists.
    TestSupport::SoftAssertSpy spy;
    QCOMPARE(SamplesPackPresenter::errorText(error, size), expected);
    QCOMPARE(spy.conditions(), asserts);
}

// The class is declared in a source file and not in a header, so its generated meta-object code
// must be included after it; without that the slots could not be found and the program would not
// link.
QTEST_MAIN(tst_SamplesPackPresenter)
#include "tst_samplespackpresenter.moc"

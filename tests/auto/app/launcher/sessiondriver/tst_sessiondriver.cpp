/*
 * Drives App::SessionDriver through sign-in, offline fallback and sign-out against a local HTTP
 * service, and checks the application states it sets, the requests that arrive and the messages
 * shown to the user. init() builds the network, rest and session objects and a plain driver whose
 * callbacks write into state_ and states_; the with...() helpers replace that driver with one that
 * has more callbacks. A test then logs in, waits in the event loop for a state and looks at the
 * results. The members hold raw pointers to one another, so cleanup() destroys them users first.
 */
#include "app/addon/AddonPresenter.h"
#include "app/asset/AssetPresenter.h"
#include "app/queue/QueuePresenter.h"
#include "app/queue/queueshell.h"
#include "app/quillane/QuillanePresenter.h"
#include "app/sdk/SdkPresenter.h"
#include "app/session/SessionPresenter.h"
#include "app/tools/ToolsPresenter.h"
#include "buildinfo.h"
#include "config/configfile.h"
#include "config/settings.h"
#include "fs/filesystem.h"
#include "navigation/navigationservice.h"
#include "network/networkservice.h"
#include "notify/headernotifyservice.h"
#include "notify/messagenotifyservice.h"
#include "package/private/taskrecords.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "project/core/projectfile.h"
#include "project/projectmanager.h"
#include "project/projecttaskmanager.h"
#include "qtextras/timer.h"
#include "rest/error.h"
#include "rest/private/hostprovider.h"
#include "rest/restservice.h"
#include "rest/restserviceoffline.h"
#include "session/secretstore.h"
#include "session/session.h"
#include "sessiondriver.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/requestlog.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using App::Application;
using App::SessionDriver;
using App::SessionPresenter;
using TestSupport::DevService;

namespace {

// Short, so that the health check test sees repeated checks quickly and can take five intervals,
// half a second, as proof of silence.
constexpr int healthCheckMs = 100;
// Upper limit in milliseconds; a wait ends as soon as its condition holds, so just a failing test
// takes this long.
constexpr int waitMs = 20000;

// Reads how many slots listen to a signal; QObject keeps that to itself.
class ReceiverPeek : public QObject
{
public:
    // Takes the string that SIGNAL() yields. The tests use the count to show that a second sign-in
    // does not add a second connection next to the first.
    static int count(QObject* object, const char* signal)
    {
        // The protected member is reached through a pointer to it, on the object as it is.
        using Receivers = int (QObject::*)(const char*) const;
        const Receivers receivers = &ReceiverPeek::receivers;
        return (object->*receivers)(signal);
    }
};

} // namespace

// init() and cleanup() run around each test, so drivers, presenters and services start anew.
// home_, service_ and secrets_ live for the whole run and are put back in order there instead.
class tst_SessionDriver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startWithoutSignInAsksForIt();
    void signInReachesReadyWithMirrorHeader();
    void healthCheckRunsUntilSignOut();
    void signOutAndInAgainConnectsOnce();
    void deepLinkHandledOnceReady();
    void catalogueFailuresKeepOnline();
    void failedStartFallsBackOffline();
    void failedOfflineFallbackEndsSignedOut();
    void sdkCataloguesFollowTheSession();
    void sdkPresenterPerSession();
    void sdkFetchFailuresKeepOnline();
    void unreadableCatalogueIsToldAsUnreadable();
    void queueAdaptersPerSession();
    void restoredDownloadShowsInTheQueue();
    void projectManagerFollowsTheSession();
    void cataloguePresentersFollowTheSession();
    void updatePresenterFollowsTheSession();
    void pendingCreationsLoadedWhenReadySavedWhenLeaving();

private:
    // The states in the order the driver set them. Tests clear the list midway to look at one
    // stretch, such as the states that follow a login, while state_ keeps the latest value.
    QList<Application::State> states_;
    Application::State state_ = Application::NotReadyState;
    int healthChecks();
    void signIn();
    SessionDriver::Services services();
    // Rebuilds the driver with the SDK presenter's steps, made as the launcher makes them.
    void withSdkPresenter();
    // The same with the task queue's steps too, over the nine package services and the project
    // task manager.
    void withQueue();
    // Rebuilds the driver with a real project manager over one listed project.
    void withProjectManager();
    // Rebuilds the driver with the add-on, asset and tools presenters, as the launcher hands
    // them over.
    void withCatalogues();
    // Counts within the service's current log, so service_.reset() starts the count again.
    // "/sdks", "/sdks/latest" and "/sdks/revoked" are counted as separate paths.
    int requests(const char* path)
    {
        return TestSupport::requestsTo(service_.log(), QString::fromLatin1(path)).size();
    }
    // Runs the event loop while waiting, which is what lets replies and timers come in. It looks
    // at the latest state, so it returns true at once if the driver is already there, and false
    // after waitMs.
    bool waitForState(Application::State state)
    {
        return QTest::qWaitFor([&] { return state_ == state; }, waitMs);
    }

    QTemporaryDir home_;
    DevService service_;
    QString mirrorsPath_;
    std::unique_ptr<Cf::ConfigFile> config_;
    // Kept across tests; cleanup() takes the stored sign-in out again.
    Cr::MemorySecretStore secrets_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    std::unique_ptr<Net::NetworkService> network_;
    std::unique_ptr<Net::DownloadService> downloads_;
    std::unique_ptr<Rest::Private::HostProvider> hosts_;
    std::unique_ptr<Rest::RestService> online_;
    std::unique_ptr<Rest::RestServiceOffline> offline_;
    std::unique_ptr<Utils::MessageNotifyService> messages_;
    std::unique_ptr<Nav::NavigationService> navigation_;
    std::unique_ptr<QtExtras::Timer> timer_;
    std::unique_ptr<SessionPresenter> presenter_;
    std::unique_ptr<SessionDriver> driver_;
    // What the plain driver gets as the outcome of starting the project manager. Empty means
    // success; a test assigns a function here to make a start fail, and can do so after the driver
    // is built because it is looked up at each call.
    std::function<bool()> projectManagerInit_;
    // Messages shown to the user, as "title: text". Notices that are no errors land here too, such
    // as the release notes.
    QStringList errors_;
    std::unique_ptr<QTemporaryDir> data_;
    std::unique_ptr<Fs::FileSystem> fs_;
    std::unique_ptr<Pk::SdkRegistry> sdkRegistry_;
    std::unique_ptr<Pk::SdkService> sdkService_;
    std::unique_ptr<Pk::SdkProvider> sdkProvider_;
    std::unique_ptr<App::SdkPresenter> sdk_;
    int sdkPresentersMade_ = 0;
    // The eight package services besides sdkService_. The queue gets pointers to them, so they
    // must outlive it.
    std::vector<std::unique_ptr<Pk::PackageService>> otherServices_;
    std::unique_ptr<Pr::ProjectTaskManager> projectTasks_;
    std::unique_ptr<App::QueuePresenter> queue_;
    // The adapters in the queue when the SDK presenter was made.
    int adaptersAtSdkPresenter_ = -1;
    std::unique_ptr<Cf::Settings> projectsList_;
    std::unique_ptr<Pr::ProjectManager> projectManager_;
    std::unique_ptr<Pk::AddonRegistry> addonRegistry_;
    std::unique_ptr<Pk::AssetRegistry> assetRegistry_;
    std::unique_ptr<Pk::ToolRegistry> toolRegistry_;
    std::unique_ptr<Pk::AddonService> addonService_;
    std::unique_ptr<Pk::AssetService> assetService_;
    std::unique_ptr<Pk::ToolService> toolService_;
    std::unique_ptr<App::AddonPresenter> addons_;
    std::unique_ptr<App::AssetPresenter> assets_;
    std::unique_ptr<App::ToolsPresenter> tools_;
    // The rows of the three lists when the session was declared ready.
    QVector<int> rowsAtReady_;
};

void tst_SessionDriver::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
    TestSupport::keepLoopbackOffProxies();
    // A skip in initTestCase() skips the whole class, so no test runs without the service.
    if (!TestSupport::devServiceAvailable())
        QSKIP("the developer-service stand-in is not there");
    QVERIFY(service_.start());
    // The mirror list can be written only now, since its host is the address the started service
    // reports. Its single mirror has the id "local", which the tests expect back in the X-Mirror
    // header.
    mirrorsPath_ = home_.filePath(QStringLiteral("quillane.xml"));
    QFile file(mirrorsPath_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<quillane><api><mirror id=\"local\" name=\"Local stand-in\"><host>"
               + service_.url().toString().toUtf8() + "</host></mirror></api></quillane>");
}

void tst_SessionDriver::init()
{
    // Starts the request log empty, so the counts in a test begin at zero.
    service_.reset();
    config_ = TestSupport::freshConfigFile(QStringLiteral("driver-test"));
    // From here on objects take raw pointers to the ones made before them, which fixes this order
    // and the reverse one in cleanup().
    manager_ = std::make_unique<QNetworkAccessManager>();
    network_ = std::make_unique<Net::NetworkService>(manager_.get());
    downloads_ = std::make_unique<Net::DownloadService>(manager_.get());
    hosts_ = std::make_unique<Rest::Private::HostProvider>(30000);
    online_ = std::make_unique<Rest::RestService>(network_.get(), downloads_.get(), hosts_.get());
    offline_ = std::make_unique<Rest::RestServiceOffline>(network_.get(), hosts_.get());
    messages_ = std::make_unique<Utils::MessageNotifyService>();
    errors_.clear();
    // The sender goes away in cleanup(), and the connection with it, so messages are not recorded
    // twice in later tests.
    connect(messages_->attached(), &Utils::Private::MessageNotifyAttached::showMessage, this,
            [this](int, const QString& title, const QString& message) {
                errors_ << title + QStringLiteral(": ") + message;
            });
    // Laid out like a command line: the program name, then a link to open.
    // deepLinkHandledOnceReady() expects the asset name out of this link; the other tests start
    // with it as well.
    navigation_ = std::make_unique<Nav::NavigationService>(QStringList {
        QStringLiteral("SdkQuillane"), QStringLiteral("ruradidoza://navigate/?asset=tree_pack") });
    timer_ = std::make_unique<QtExtras::Timer>();
    // The presenter owns the session; the session in turn uses secrets_, config_ and online_,
    // which have to outlive both.
    presenter_ = std::make_unique<SessionPresenter>(
        std::make_unique<Cr::Session>(online_.get(), config_.get(), &secrets_), mirrorsPath_,
        messages_.get(), online_.get(), hosts_.get());
    states_.clear();
    // The driver asks for the current state through a callback, so it must be back at the start
    // value before a new driver exists.
    state_ = Application::NotReadyState;
    projectManagerInit_ = nullptr;
    // This driver has no steps for catalogues, SDK presenter, queue or pending creations; those
    // callbacks stay unset. Tests that need them build another driver on top of services().
    driver_ = std::make_unique<SessionDriver>(services());
    driver_->setHealthCheckInterval(healthCheckMs);
}

// Gives the callbacks and pointers common to the drivers in these tests. The helpers call it again
// and add their own steps. What it returns refers to members made in init(), so it is of use only
// until cleanup().
SessionDriver::Services tst_SessionDriver::services()
{
    SessionDriver::Services services;
    services.setApplicationState = [this](Application::State state) {
        state_ = state;
        states_ << state;
    };
    // Hands back what the setter stored, so the driver and the tests look at the same state.
    services.applicationState = [this] { return state_; };
    services.session = presenter_.get();
    services.onlineRest = online_.get();
    services.offlineRest = offline_.get();
    services.navigation = navigation_.get();
    services.messages = messages_.get();
    services.healthCheckTimer = timer_.get();
    // Reads the member when called, not when the driver is built; an unset function counts as a
    // successful start.
    services.initProjectManager
        = [this] { return projectManagerInit_ ? projectManagerInit_() : true; };
    return services;
}

void tst_SessionDriver::withSdkPresenter()
{
    data_ = std::make_unique<QTemporaryDir>();
    fs_ = std::make_unique<Fs::FileSystem>(config_.get());
    // Set before the registry and the services are made on this file system, and inside the
    // temporary folder, so that they work on the test's own data.
    fs_->setDataPath(data_->filePath(QStringLiteral("data")));
    sdkRegistry_ = std::make_unique<Pk::SdkRegistry>(fs_.get(), config_.get(),
                                                     QStringLiteral("sdk/installed"));
    sdkService_ = std::make_unique<Pk::SdkService>(fs_.get(), config_.get(), online_.get());
    // Built on the offline service, as the launcher builds it: the session points it further.
    sdkProvider_ = std::make_unique<Pk::SdkProvider>(offline_.get());
    sdkPresentersMade_ = 0;

    SessionDriver::Services withSdk = services();
    // The provider outlives the sessions. Changing its rest service is how one provider serves an
    // online session after it was built on the offline service.
    withSdk.setCatalogueRest
        = [this](Rest::IRestService* rest) { sdkProvider_->setRestService(rest); };
    withSdk.createSdkPresenter = [this] {
        // The old presenter goes before the new one is constructed. Assignment alone would build
        // the new one first, and two would exist for a moment on the same service.
        sdk_.reset();
        sdk_ = std::make_unique<App::SdkPresenter>(config_.get(), sdkProvider_.get(),
                                                   sdkService_.get(), sdkRegistry_.get(),
                                                   messages_.get());
        // Registered once per presenter made, so that a QML engine created afterwards finds the
        // presenter of the current session under the name Sdk.
        qmlRegisterSingletonInstance("com.corvane.quillane", 1, 0, "Sdk", sdk_.get());
        // Comes after the presenter is made, so the presenter is already there when the tasks come
        // back.
        sdkService_->restoreQueue();
        ++sdkPresentersMade_;
        // The driver gets a plain pointer; sdk_ stays the owner until the release step below.
        return sdk_.get();
    };
    withSdk.releaseSdkPresenter = [this] {
        // Saved while the presenter still exists. The next session restores from this, as
        // restoredDownloadShowsInTheQueue() shows.
        sdkService_->saveQueue();
        sdk_.reset();
    };
    // The driver from init() is destroyed by this assignment. The receiver counts in
    // sdkPresenterPerSession() would show it if its connection to presenter_ stayed behind.
    driver_ = std::make_unique<SessionDriver>(std::move(withSdk));
    // The interval belongs to the driver object, so a replaced driver needs it set again.
    driver_->setHealthCheckInterval(healthCheckMs);
}

void tst_SessionDriver::withQueue()
{
    // Taken for the SDK objects it builds; its driver is replaced at the end of this method.
    withSdkPresenter();
    // The services below are built on the same file system, configuration and online rest service
    // as the SDK service.
    otherServices_.clear();
    otherServices_.push_back(
        std::make_unique<Pk::AddonService>(fs_.get(), config_.get(), online_.get()));
    otherServices_.push_back(
        std::make_unique<Pk::DemoService>(fs_.get(), config_.get(), online_.get()));
    otherServices_.push_back(
        std::make_unique<Pk::DocService>(fs_.get(), config_.get(), online_.get()));
    otherServices_.push_back(
        std::make_unique<Pk::QuillaneService>(fs_.get(), config_.get(), online_.get()));
    otherServices_.push_back(
        std::make_unique<Pk::AssetService>(fs_.get(), config_.get(), online_.get()));
    otherServices_.push_back(
        std::make_unique<Pk::SamplesPackService>(fs_.get(), config_.get(), online_.get()));
    otherServices_.push_back(
        std::make_unique<Pk::TemplateService>(fs_.get(), config_.get(), online_.get()));
    otherServices_.push_back(
        std::make_unique<Pk::ToolService>(fs_.get(), config_.get(), online_.get()));
    projectTasks_ = std::make_unique<Pr::ProjectTaskManager>(fs_.get(), nullptr);
    queue_ = std::make_unique<App::QueuePresenter>();
    adaptersAtSdkPresenter_ = -1;

    // Starts from the plain set again, so the SDK steps are repeated here, this time without the
    // registration for QML and without counting the presenters made.
    SessionDriver::Services withQueue = services();
    withQueue.setCatalogueRest
        = [this](Rest::IRestService* rest) { sdkProvider_->setRestService(rest); };
    withQueue.addQueueAdapters = [this] {
        // The list of pointers lives just for this call; the services stay with sdkService_ and
        // otherServices_. One SDK service, eight others and the project task manager make the ten
        // adapters the tests count.
        std::vector<Pk::PackageService*> services { sdkService_.get() };
        for (const std::unique_ptr<Pk::PackageService>& service : otherServices_)
            services.push_back(service.get());
        App::Private::addQueueAdapters(*queue_, services, projectTasks_.get());
    };
    // Run at sign-out. Without it the next sign-in would add ten more adapters to the ten already
    // there.
    withQueue.clearQueue = [this] { queue_->clear(); };
    withQueue.createSdkPresenter = [this] {
        // Read before anything else in this step: it records whether the queue was filled by the
        // time the SDK presenter is made and its downloads are restored.
        adaptersAtSdkPresenter_ = queue_->adapterCount();
        sdk_.reset();
        sdk_ = std::make_unique<App::SdkPresenter>(config_.get(), sdkProvider_.get(),
                                                   sdkService_.get(), sdkRegistry_.get(),
                                                   messages_.get());
        sdkService_->restoreQueue();
        return sdk_.get();
    };
    withQueue.releaseSdkPresenter = [this] {
        // The same order as in withSdkPresenter(): save the queue, then drop the presenter.
        sdkService_->saveQueue();
        sdk_.reset();
    };
    driver_ = std::make_unique<SessionDriver>(std::move(withQueue));
    driver_->setHealthCheckInterval(healthCheckMs);
}

void tst_SessionDriver::withProjectManager()
{
    data_ = std::make_unique<QTemporaryDir>();
    fs_ = std::make_unique<Fs::FileSystem>(config_.get());
    projectsList_ = std::make_unique<Cf::Settings>(config_.get());
    // One project on disk and one entry in the list, both with the id harbour-id, which the test
    // later uses to look it up.
    Pr::Project project;
    project.id = QStringLiteral("harbour-id");
    project.settings.name = QStringLiteral("Harbour");
    project.settings.osApis[Utils::Linux] = Pr::AppApi::Cpp_CMake;
    const QString file = data_->filePath(QStringLiteral("Harbour/Harbour.project"));
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // Written with the program's own serializer, so the file has the form the manager reads.
    out.write(QJsonDocument(Pr::toJson(project, {})).toJson());
    // Closed here so the bytes are on disk before the manager looks for them.
    out.close();
    projectsList_->addProject(Cf::Project { project.id, file });
    // Created but not started: it stays NotReady until the driver calls init() during a sign-in.
    projectManager_ = Pr::createProjectManager(fs_.get(), projectsList_.get());

    SessionDriver::Services withManager = services();
    // The result goes back to the driver. A false here would count as a failed start and lead to
    // the offline fallback, as failedStartFallsBackOffline() shows.
    withManager.initProjectManager = [this] { return projectManager_->init(); };
    withManager.deinitProjectManager = [this] { projectManager_->deinit(); };
    driver_ = std::make_unique<SessionDriver>(std::move(withManager));
    driver_->setHealthCheckInterval(healthCheckMs);
}

void tst_SessionDriver::withCatalogues()
{
    data_ = std::make_unique<QTemporaryDir>();
    fs_ = std::make_unique<Fs::FileSystem>(config_.get());
    fs_->setDataPath(data_->filePath(QStringLiteral("data")));
    addonRegistry_ = std::make_unique<Pk::AddonRegistry>(fs_.get(), config_.get(),
                                                         QStringLiteral("addon/installed"));
    assetRegistry_ = std::make_unique<Pk::AssetRegistry>(fs_.get(), config_.get(),
                                                         QStringLiteral("asset/installed"));
    toolRegistry_ = std::make_unique<Pk::ToolRegistry>(fs_.get(), config_.get(),
                                                       QStringLiteral("tool/installed"));
    addonService_ = std::make_unique<Pk::AddonService>(fs_.get(), config_.get(), online_.get());
    assetService_ = std::make_unique<Pk::AssetService>(fs_.get(), config_.get(), online_.get());
    toolService_ = std::make_unique<Pk::ToolService>(fs_.get(), config_.get(), online_.get());
    // The presenters have no provider yet. They get one in the start steps below, when the driver
    // knows which rest service the session uses.
    addons_ = std::make_unique<App::AddonPresenter>(addonService_.get(), addonRegistry_.get(),
                                                    messages_.get());
    assets_ = std::make_unique<App::AssetPresenter>(assetService_.get(), assetRegistry_.get(),
                                                    nullptr, messages_.get(), navigation_.get());
    tools_ = std::make_unique<App::ToolsPresenter>(toolService_.get(), toolRegistry_.get(),
                                                   messages_.get());
    // Empty means that no ready state was seen; the test expects three numbers.
    rowsAtReady_.clear();

    SessionDriver::Services withCatalogues = services();
    // Replaces the plain setter, so it must keep state_ and states_ up to date itself, or
    // waitForState() would time out. On ReadyState it also notes the rows of the lists at that
    // very moment, before a later answer could fill them and hide a driver that does not wait.
    withCatalogues.setApplicationState = [this](Application::State state) {
        state_ = state;
        states_ << state;
        if (state == Application::ReadyState) {
            rowsAtReady_ = { addons_->packageModel()->rowCount(),
                             assets_->packageModel()->rowCount(), tools_->model()->rowCount() };
        }
    };
    SessionDriver::Catalogue addons;
    // Run at sign-in. The provider is made anew over the rest service the driver passes, then the
    // fetch is started and returned in a form the driver can wait for.
    addons.start = [this](Rest::IRestService* rest) {
        addons_->setProvider(new Pk::AddonProvider(rest));
        return SessionDriver::pending(addons_->fetchAddons());
    };
    // Add-ons and assets have a context and a refetch step, which the driver uses when another
    // mirror is activated. Tools have neither, so their list is fetched once per sign-in.
    addons.context = addons_.get();
    addons.refetch = [this] { addons_->fetchAddons(); };
    // Run at sign-out, after which the test expects an empty list.
    addons.reset = [this] { addons_->reset(); };
    SessionDriver::Catalogue assets;
    assets.start = [this](Rest::IRestService* rest) {
        assets_->setProvider(new Pk::AssetProvider(rest));
        return SessionDriver::pending(assets_->fetchAssets());
    };
    assets.context = assets_.get();
    assets.refetch = [this] { assets_->fetchAssets(); };
    assets.reset = [this] { assets_->reset(); };
    SessionDriver::Catalogue tools;
    tools.start = [this](Rest::IRestService* rest) {
        tools_->setProvider(new Pk::ToolProvider(rest));
        return SessionDriver::pending(tools_->fetchTools());
    };
    tools.reset = [this] { tools_->reset(); };
    // The structs are copied, with their callbacks, so the local variables may end with this
    // method.
    withCatalogues.catalogues = { addons, assets, tools };
    driver_ = std::make_unique<SessionDriver>(std::move(withCatalogues));
    driver_->setHealthCheckInterval(healthCheckMs);
}

void tst_SessionDriver::cleanup()
{
    // The driver goes first because its callbacks reach into most of the members below. The rest
    // follows the same rule: whoever holds a pointer goes before what it points to. Resetting a
    // member that the test did not build does nothing, so one list serves the different setups.
    driver_.reset();
    tools_.reset();
    assets_.reset();
    addons_.reset();
    toolService_.reset();
    assetService_.reset();
    addonService_.reset();
    toolRegistry_.reset();
    assetRegistry_.reset();
    addonRegistry_.reset();
    // The adapters go before the services they watch.
    queue_.reset();
    projectTasks_.reset();
    otherServices_.clear();
    projectManager_.reset();
    projectsList_.reset();
    // The presenter goes before the provider, service and registry it was built on.
    sdk_.reset();
    sdkProvider_.reset();
    sdkService_.reset();
    sdkRegistry_.reset();
    fs_.reset();
    data_.reset();
    // The session inside goes too, before the rest services, the hosts and the configuration it
    // uses.
    presenter_.reset();
    timer_.reset();
    navigation_.reset();
    messages_.reset();
    offline_.reset();
    online_.reset();
    hosts_.reset();
    downloads_.reset();
    network_.reset();
    // Last of the network objects, as network_ and downloads_ were built on it.
    manager_.reset();
    config_.reset();
    // The secret store outlives the test. An entry left here could spare the next test the
    // sign-in, and signIn() expects to be asked for it.
    secrets_.remove(QStringLiteral("authid"));
}

int tst_SessionDriver::healthChecks()
{
    return TestSupport::requestsTo(service_.log(), QStringLiteral("/healthCheck")).size();
}

// Takes a new driver to a ready online session. Tests that sign in a second time spell the steps
// out, since they need to look at states_ in between or begin from a sign-out.
void tst_SessionDriver::signIn()
{
    driver_->startSession();
    // Checked without waiting: with no stored sign-in, startSession() gets this far before it
    // returns.
    QCOMPARE(state_, Application::AuthRequiredState);
    // Leaves in states_ just what the login itself brings about.
    states_.clear();
    // The answer comes over the network, so the states change later, while waitForState() runs the
    // event loop.
    presenter_->login(QStringLiteral("demo"), QStringLiteral("demo-password"), false);
    QVERIFY(waitForState(Application::ReadyState));
    QCOMPARE(presenter_->state(), SessionPresenter::AuthorizedOnline);
}

void tst_SessionDriver::startWithoutSignInAsksForIt()
{
    driver_->startSession();
    // The whole list is compared, so an extra or repeated state fails as well.
    QCOMPARE(states_,
             (QList<Application::State> { Application::InitializingState,
                                          Application::AuthRequiredState }));
    QVERIFY(!timer_->isActive());
}

void tst_SessionDriver::signInReachesReadyWithMirrorHeader()
{
    signIn();
    // signIn() cleared the list before the login, so it begins with InitializingState and holds
    // nothing from startSession().
    QCOMPARE(
        states_,
        (QList<Application::State> { Application::InitializingState, Application::ReadyState }));
    // The driver names the rest service its session uses: the online one here, the offline one
    // after a fallback.
    QCOMPARE(driver_->sessionRest(), online_.get());
    // Without this flag the loop would pass on an empty log without having checked a single
    // header.
    bool loginSeen = false;
    for (const QJsonObject& request :
         TestSupport::requestsTo(service_.log(), QStringLiteral("/login"))) {
        loginSeen = true;
        QCOMPARE(TestSupport::header(request, "X-Mirror"), QStringLiteral("local"));
    }
    QVERIFY2(loginSeen, "no sign-in reached the stand-in");
    QVERIFY(errors_.isEmpty());
}

void tst_SessionDriver::healthCheckRunsUntilSignOut()
{
    signIn();
    QVERIFY(timer_->isActive());
    // Two checks, not one: the second shows that the timer repeats.
    QVERIFY2(QTest::qWaitFor([&] { return healthChecks() >= 2; }, waitMs),
             "no health check reached the stand-in");
    // Cleared so that the list below shows the sign-out alone, which passes through NotReadyState
    // before the sign-in is asked for.
    states_.clear();
    presenter_->logout();
    QVERIFY(waitForState(Application::AuthRequiredState));
    QCOMPARE(
        states_,
        (QList<Application::State> { Application::NotReadyState, Application::AuthRequiredState }));
    QVERIFY2(!timer_->isActive(), "the health check goes on after sign-out");
    // Let a request already on its way arrive, then nothing more may come.
    QTest::qWait(healthCheckMs);
    // Taken after the wait above, so a check sent just before the sign-out is already in the
    // number. Five intervals, 500 ms, must then leave it unchanged.
    const int before = healthChecks();
    QTest::qWait(healthCheckMs * 5);
    QCOMPARE(healthChecks(), before);
}

void tst_SessionDriver::signOutAndInAgainConnectsOnce()
{
    signIn();
    presenter_->logout();
    QVERIFY(waitForState(Application::AuthRequiredState));
    // Started again by hand on the same driver; the states it sets are cleared before the login,
    // so the list matches that of a first sign-in.
    driver_->startSession();
    states_.clear();
    presenter_->login(QStringLiteral("demo"), QStringLiteral("demo-password"), false);
    QVERIFY(waitForState(Application::ReadyState));
    QCOMPARE(
        states_,
        (QList<Application::State> { Application::InitializingState, Application::ReadyState }));
    // One receiver per signal after two sign-ins. A driver that connected at each sign-in without
    // disconnecting at sign-out would show two.
    QCOMPARE(ReceiverPeek::count(presenter_.get(), SIGNAL(mirrorActivated(QByteArray))), 1);
    QCOMPARE(ReceiverPeek::count(presenter_.get(), SIGNAL(stateChanged())), 1);
    QVERIFY(timer_->isActive());
}

void tst_SessionDriver::deepLinkHandledOnceReady()
{
    // Listening before the session starts, so a link handled too early would be seen by the check
    // for zero below.
    QSignalSpy shown(navigation_.get(), &Nav::NavigationService::showAssetRequested);
    driver_->startSession();
    QCOMPARE(shown.count(), 0);
    presenter_->login(QStringLiteral("demo"), QStringLiteral("demo-password"), false);
    QVERIFY(waitForState(Application::ReadyState));
    // Exactly once, with the asset name from the link that init() put on the command line.
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("tree_pack"));
}

void tst_SessionDriver::catalogueFailuresKeepOnline()
{
    // Answers 503 for "/cdns" alone. Such a failure neither ends the online session nor shows a
    // message, unlike a failed SDK catalogue, which is told to the user.
    service_.fault(
        QJsonObject { { QStringLiteral("status"), 503 },
                      { QStringLiteral("paths"), QJsonArray { QStringLiteral("/cdns") } } });
    signIn();
    QCOMPARE(presenter_->state(), SessionPresenter::AuthorizedOnline);
    QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join(QLatin1Char('\n'))));
}

void tst_SessionDriver::failedStartFallsBackOffline()
{
    int calls = 0;
    // Call 1 returns false and fails the online start, call 2 returns true and lets the offline
    // start succeed.
    projectManagerInit_ = [&calls] { return ++calls > 1; };
    driver_->startSession();
    states_.clear();
    presenter_->login(QStringLiteral("demo"), QStringLiteral("demo-password"), false);
    // Waits for the message, not for ReadyState. The checks right after it show that the fallback
    // is complete by the time the user is told.
    QVERIFY(QTest::qWaitFor([&] { return !errors_.isEmpty(); }, waitMs));
    QCOMPARE(state_, Application::ReadyState);
    QCOMPARE(presenter_->state(), SessionPresenter::AuthorizedOffline);
    QCOMPARE(driver_->sessionRest(), offline_.get());
    // The first InitializingState is the online attempt. NotReadyState and AuthRequiredState are
    // the way back out of it, and the last two are the offline start.
    QCOMPARE(
        states_,
        (QList<Application::State> { Application::InitializingState, Application::NotReadyState,
                                     Application::AuthRequiredState, Application::InitializingState,
                                     Application::ReadyState }));
    QCOMPARE(errors_,
             QStringList { QStringLiteral(
                 "Error occurred: Failed to go online. Switching to offline mode.") });
}

void tst_SessionDriver::failedOfflineFallbackEndsSignedOut()
{
    int calls = 0;
    // Fails online and offline alike. The count of 2 below shows one attempt for each and no
    // further try.
    projectManagerInit_ = [&calls] {
        ++calls;
        return false;
    };
    driver_->startSession();
    presenter_->login(QStringLiteral("demo"), QStringLiteral("demo-password"), false);
    QVERIFY(QTest::qWaitFor([&] { return !errors_.isEmpty(); }, waitMs));
    QCOMPARE(calls, 2);
    QCOMPARE(presenter_->state(), SessionPresenter::Unauthorized);
    QCOMPARE(state_, Application::AuthRequiredState);
    // Two failed starts, but the user gets a single message.
    QCOMPARE(errors_.size(), 1);
    // No session is left, so no health check may be running.
    QVERIFY(!timer_->isActive());
}

void tst_SessionDriver::sdkCataloguesFollowTheSession()
{
    withSdkPresenter();
    // The catalogue, the revoked list and the latest SDK are each asked for once during the
    // sign-in.
    signIn();
    QCOMPARE(requests("/sdks"), 1);
    QCOMPARE(requests("/sdks/revoked"), 1);
    QCOMPARE(requests("/sdks/latest"), 1);
    // The answers arrived before the session was declared ready.
    QVERIFY(sdk_);
    // The caller owns the model. It is read without another wait, so rows can be there only if the
    // answers came before ReadyState.
    std::unique_ptr<QAbstractItemModel> editions(sdk_->createEditionModel());
    QVERIFY(editions->rowCount() > 0);

    // Another mirror (the list holds one, so its activation is announced by hand): the
    // catalogue and the latest SDK again, not the revoked list.
    emit presenter_->mirrorActivated(QByteArrayLiteral("local"));
    QTRY_COMPARE_WITH_TIMEOUT(requests("/sdks"), 2, waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(requests("/sdks/latest"), 2, waitMs);
    // Needs no wait of its own: the two other requests of the same activation have already
    // arrived.
    QCOMPARE(requests("/sdks/revoked"), 1);

    presenter_->logout();
    QVERIFY(waitForState(Application::AuthRequiredState));
    // The release step ran at sign-out and destroyed the presenter.
    QVERIFY(!sdk_);
    // With the log empty, a request counted below can come only from a connection that outlived
    // the session. The 200 ms give it time to arrive.
    service_.reset();
    emit presenter_->mirrorActivated(QByteArrayLiteral("local"));
    QTest::qWait(200);
    QCOMPARE(requests("/sdks"), 0);
    QCOMPARE(requests("/sdks/latest"), 0);
    QCOMPARE(requests("/sdks/revoked"), 0);
}

// Each sign-in hands the catalogue presenters a provider and waits for their answers; another
// mirror fetches add-ons and assets again, not tools; sign-out empties all three.
void tst_SessionDriver::cataloguePresentersFollowTheSession()
{
    withCatalogues();
    signIn();
    QCOMPARE(requests("/addOns"), 1);
    QCOMPARE(requests("/assets"), 1);
    QCOMPARE(requests("/tools"), 1);
    // Three numbers, one for each list, show that the ready state was seen with the setter of
    // withCatalogues().
    QCOMPARE(rowsAtReady_.size(), 3);
    for (int rows : qAsConst(rowsAtReady_))
        QVERIFY(rows > 0);

    emit presenter_->mirrorActivated(QByteArrayLiteral("local"));
    QTRY_COMPARE_WITH_TIMEOUT(requests("/addOns"), 2, waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(requests("/assets"), 2, waitMs);
    // Looked at after the add-on and asset requests have arrived, so a tools request from the same
    // activation would have had its chance.
    QCOMPARE(requests("/tools"), 1);

    presenter_->logout();
    QVERIFY(waitForState(Application::AuthRequiredState));
    // The presenters themselves live on after the sign-out; their lists are emptied, not replaced.
    QCOMPARE(addons_->packageModel()->rowCount(), 0);
    QCOMPARE(assets_->packageModel()->rowCount(), 0);
    QCOMPARE(tools_->model()->rowCount(), 0);
    service_.reset();
    emit presenter_->mirrorActivated(QByteArrayLiteral("local"));
    QTest::qWait(200);
    QCOMPARE(requests("/addOns"), 0);
    QCOMPARE(requests("/assets"), 0);

    // A second sign-in connects the refetches once more, not twice.
    presenter_->login(QStringLiteral("demo"), QStringLiteral("demo-password"), false);
    QVERIFY(waitForState(Application::ReadyState));
    // One and not two, because the log was reset after the first session.
    QCOMPARE(requests("/tools"), 1);
    // Three receivers: the driver's own, the add-ons and the assets. A second set of refetches
    // would make it five.
    QCOMPARE(ReceiverPeek::count(presenter_.get(), SIGNAL(mirrorActivated(QByteArray))), 3);
}

// Release notes once per start, update checks once the session is ready, the offer gone at
// sign-out.
void tst_SessionDriver::updatePresenterFollowsTheSession()
{
    // One above the running build, so that the release on the service counts as an update.
    const QString build = QString::number(App::BuildInfo::buildNumber().toLongLong() + 1);
    service_.setRelease(
        QStringLiteral("linux"),
        QJsonObject { { QStringLiteral("internal_id"), QString(QStringLiteral("linux") + build) },
                      { QStringLiteral("build"), build },
                      { QStringLiteral("os"), QStringLiteral("linux") },
                      { QStringLiteral("size"), QStringLiteral("10") },
                      { QStringLiteral("uncompressed_size"), QStringLiteral("10") } });
    data_ = std::make_unique<QTemporaryDir>();
    fs_ = std::make_unique<Fs::FileSystem>(config_.get());
    fs_->setDataPath(data_->filePath(QStringLiteral("data")));
    // These objects are locals, and the callbacks below hold references to them; the driver is
    // therefore reset at the end of the test while they still exist.
    Pk::QuillaneRegistry registry(fs_.get(), config_.get(), QStringLiteral("update/installed"));
    Pk::QuillaneService updates(fs_.get(), config_.get(), online_.get());
    Utils::HeaderNotifyService header;
    App::QuillanePresenter presenter(nullptr, &updates, &registry, messages_.get(), &header);
    // An update that has been applied: a folder with a manifest whose notes are to be shown at the
    // next start. The registry learns of it through add() further down.
    const QString applied = fs_->dataPath() + QStringLiteral("/updates/linux12800");
    QVERIFY(QDir().mkpath(applied));
    QFile manifest(applied + QStringLiteral("/manifest"));
    QVERIFY(manifest.open(QIODevice::WriteOnly));
    manifest.write("<manifest><build>12800</build><os>linux</os><notes>Notes</notes></manifest>");
    // Closed before the registry is given the folder, so the manifest is complete on disk.
    manifest.close();
    QVERIFY(registry.add(applied));

    // -1 tells "ready was not reached" apart from "ready with no request yet", which is the 0 the
    // test wants.
    int checksAtReady = -1;
    SessionDriver::Services withUpdates = services();
    withUpdates.setApplicationState = [&](Application::State state) {
        state_ = state;
        states_ << state;
        if (state == Application::ReadyState)
            checksAtReady = requests("/latestQuillane");
    };
    withUpdates.showReleaseNotes = [&] { presenter.showReleaseNotes(); };
    // Handing over a provider is what starts the checks, so this step decides when the first
    // request may go out.
    withUpdates.startUpdateChecks
        = [&](Rest::IRestService* rest) { presenter.setProvider(new Pk::QuillaneProvider(rest)); };
    // Has a reset step and nothing to start or refetch. It hooks the presenter into the sign-out
    // and gives the driver nothing to wait for.
    SessionDriver::Catalogue reset;
    reset.reset = [&] { presenter.reset(); };
    withUpdates.catalogues = { reset };
    driver_ = std::make_unique<SessionDriver>(std::move(withUpdates));

    signIn();
    // The notes were shown during the sign-in, through the same message service that carries
    // errors.
    QCOMPARE(errors_, QStringList { QStringLiteral("Release Notes: Notes") });
    // No request for the latest release had arrived when the session became ready; the checks
    // begin after that.
    QCOMPARE(checksAtReady, 0);
    QTRY_VERIFY_WITH_TIMEOUT(presenter.hasUpdate(), waitMs);
    QCOMPARE(requests("/latestQuillane"), 1);
    // The entry for the applied update leaves the registry later, in the event loop, hence the
    // wait.
    QTRY_VERIFY_WITH_TIMEOUT(registry.entries().isEmpty(), waitMs);

    presenter_->logout();
    QVERIFY(waitForState(Application::AuthRequiredState));
    QVERIFY(!presenter.hasUpdate());
    QVERIFY(!presenter.checkTimer().isActive());
    // Still just the release notes: neither the update found nor the sign-out added a message.
    QCOMPARE(errors_.size(), 1);
    driver_.reset();
}

void tst_SessionDriver::sdkPresenterPerSession()
{
    withSdkPresenter();
    signIn();
    // Becomes null when the object is destroyed, so it can tell a deleted presenter from one that
    // sdk_ has merely let go of.
    QPointer<App::SdkPresenter> first(sdk_.get());
    presenter_->logout();
    QVERIFY(waitForState(Application::AuthRequiredState));
    QVERIFY(!first);
    driver_->startSession();
    presenter_->login(QStringLiteral("demo"), QStringLiteral("demo-password"), false);
    QVERIFY(waitForState(Application::ReadyState));
    // One per sign-in, not one for the whole run.
    QCOMPARE(sdkPresentersMade_, 2);
    QVERIFY(sdk_);
    // The driver's own connection and the one to this session's SDK presenter.
    QCOMPARE(ReceiverPeek::count(presenter_.get(), SIGNAL(mirrorActivated(QByteArray))), 2);
    // One fetch for each of the two sessions, as the log was not reset between them.
    QCOMPARE(requests("/sdks"), 2);

    // Made after the second registration, so the import must resolve to the presenter of the
    // current session and not to the one already destroyed.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\n"
                      "import com.corvane.quillane 1.0 as Quil\n"
                      "QtObject { property QtObject sdk: Quil.Sdk }\n",
                      QUrl(QStringLiteral("qrc:/sdkview.qml")));
    std::unique_ptr<QObject> view(component.create());
    QVERIFY2(view, qPrintable(component.errorString()));
    // Compares addresses: the QML side sees the very object that sdk_ owns.
    QCOMPARE(view->property("sdk").value<QObject*>(), static_cast<QObject*>(sdk_.get()));
}

void tst_SessionDriver::sdkFetchFailuresKeepOnline()
{
    withSdkPresenter();
    // Set before the sign-in, so the first fetch of the SDK catalogue already fails with 503.
    service_.fault(
        QJsonObject { { QStringLiteral("status"), 503 },
                      { QStringLiteral("paths"), QJsonArray { QStringLiteral("/sdks") } } });
    signIn();
    QCOMPARE(presenter_->state(), SessionPresenter::AuthorizedOnline);
    QVERIFY(sdk_);
    // The user is told, once, that the service answered with an error.
    QCOMPARE(errors_,
             QStringList { QStringLiteral("Catalogues not loaded: ")
                           + App::catalogueFailureText(
                               Rest::Error(Rest::Error::HttpError, QString(), 503)) });
    // The text must carry the status number, and below it must differ from the text used when
    // there is no error object at all.
    QVERIFY(App::catalogueFailureText(Rest::Error(Rest::Error::HttpError, QString(), 503))
                .contains(QLatin1String("503")));
    QVERIFY(App::catalogueFailureText(std::nullopt)
            != App::catalogueFailureText(Rest::Error(Rest::Error::HttpError, QString(), 503)));
}

// A web page in place of the catalogue: the user is told the answer could not be read, not that
// the connection failed.
void tst_SessionDriver::unreadableCatalogueIsToldAsUnreadable()
{
    withSdkPresenter();
    service_.fault(
        QJsonObject { { QStringLiteral("htmlBody"), true },
                      { QStringLiteral("paths"), QJsonArray { QStringLiteral("/sdks") } } });
    signIn();
    QCOMPARE(presenter_->state(), SessionPresenter::AuthorizedOnline);
    // Built from a format error, so the comparison holds whatever the exact wording is.
    const QString unreadable
        = App::catalogueFailureText(Rest::Error(Rest::Error::FormatError, QString()));
    QCOMPARE(errors_, QStringList { QStringLiteral("Catalogues not loaded: ") + unreadable });
    QVERIFY(unreadable != App::catalogueFailureText(std::nullopt));
}

void tst_SessionDriver::queueAdaptersPerSession()
{
    withQueue();
    driver_->startSession();
    QCOMPARE(state_, Application::AuthRequiredState);
    // startSession() alone adds nothing; the adapters come with the sign-in.
    QCOMPARE(queue_->adapterCount(), 0);

    presenter_->login(QStringLiteral("demo"), QStringLiteral("demo-password"), false);
    QVERIFY(waitForState(Application::ReadyState));
    // Nine package services and the project task manager.
    QCOMPARE(queue_->adapterCount(), 10);
    // Handed over before the SDK presenter restores its service's queue.
    QCOMPARE(adaptersAtSdkPresenter_, 10);

    presenter_->logout();
    QVERIFY(waitForState(Application::AuthRequiredState));
    QCOMPARE(queue_->adapterCount(), 0);

    driver_->startSession();
    presenter_->login(QStringLiteral("demo"), QStringLiteral("demo-password"), false);
    QVERIFY(waitForState(Application::ReadyState));
    // Ten again and not twenty, because the sign-out cleared the queue.
    QCOMPARE(queue_->adapterCount(), 10);
}

void tst_SessionDriver::restoredDownloadShowsInTheQueue()
{
    withQueue();
    // A download the user had paused in an earlier run: it waits for the user, without network.
    Pk::Private::DownloadTaskRecord record;
    // The record has to be in the configuration before the sign-in, since that is when the SDK
    // service restores its queue. The paths lie under the data folder that withSdkPresenter() set.
    record.name = QStringLiteral("Brenna 2.20.0");
    record.arch_path = data_->filePath(QStringLiteral("data/.tmp/brenna_linux_2.20.0_bin.zip"));
    record.arch_curr_bytes = 0;
    record.arch_total_bytes = 1000;
    record.dst_path = data_->filePath(QStringLiteral("data/sdks/brenna_linux_2.20.0_bin"));
    record.state = Pk::Task::Paused;
    record.disk_space_usage = 2000;
    // Stored as compact JSON text under a key that ends in the name of the download.
    config_->setValue(QStringLiteral("sdk/download/sdk_brenna_bin_linux-2.20.0"),
                      QJsonDocument(Pk::Private::toJson(record)).toJson(QJsonDocument::Compact));

    signIn();
    // Fetched once and used for both sessions: the model belongs to the queue presenter, which
    // stays while its adapters come and go.
    QAbstractItemModel* downloads = queue_->downloadTaskModel();
    QCOMPARE(downloads->rowCount(), 1);
    const QModelIndex row = downloads->index(0, 0);
    // Roles are looked up by name, as QML does, so the test does not depend on their numbers.
    QCOMPARE(downloads->data(row, downloads->roleNames().key("name")).toString(),
             QStringLiteral("Brenna 2.20.0"));
    // A paused download offers resume and stop and nothing else; the flags are compared as a
    // whole.
    QCOMPARE(downloads->data(row, downloads->roleNames().key("actions")).toInt(),
             int(App::ITaskAdapter::Resume | App::ITaskAdapter::Stop));
    QCOMPARE(downloads->data(row, downloads->roleNames().key("diskSpaceUsage")).toLongLong(),
             qint64(2000));

    // Signed out, the list empties; the download is saved and shows again at the next sign-in.
    presenter_->logout();
    QVERIFY(waitForState(Application::AuthRequiredState));
    QCOMPARE(downloads->rowCount(), 0);
    driver_->startSession();
    presenter_->login(QStringLiteral("demo"), QStringLiteral("demo-password"), false);
    QVERIFY(waitForState(Application::ReadyState));
    // One row and not two: saving and restoring gives back the same download without a copy.
    QCOMPARE(downloads->rowCount(), 1);
    QCOMPARE(downloads->data(downloads->index(0, 0), downloads->roleNames().key("name")).toString(),
             QStringLiteral("Brenna 2.20.0"));
}

void tst_SessionDriver::projectManagerFollowsTheSession()
{
    withProjectManager();
    // In place before the first sign-in, so that a complaint from starting or stopping the manager
    // in either session is caught.
    TestSupport::SoftAssertSpy asserts;
    QCOMPARE(projectManager_->getState(), Pr::ProjectManager::State::NotReady);
    signIn();
    QCOMPARE(projectManager_->getState(), Pr::ProjectManager::State::Ready);
    QCOMPARE(projectManager_->get(QStringLiteral("harbour-id"))->settings.name,
             QStringLiteral("Harbour"));

    presenter_->logout();
    QVERIFY(waitForState(Application::AuthRequiredState));
    // The sign-out ran deinitProjectManager, so the second sign-in starts the manager again from
    // NotReady.
    QCOMPARE(projectManager_->getState(), Pr::ProjectManager::State::NotReady);

    driver_->startSession();
    presenter_->login(QStringLiteral("demo"), QStringLiteral("demo-password"), false);
    QVERIFY(waitForState(Application::ReadyState));
    QCOMPARE(presenter_->state(), SessionPresenter::AuthorizedOnline);
    QCOMPARE(projectManager_->getState(), Pr::ProjectManager::State::Ready);
    const auto projects = projectManager_->getProjects();
    QVERIFY(projects);
    // Still one project: the second start does not list it twice.
    QCOMPARE(projects->size(), 1);
    QCOMPARE(projects->first().first, QStringLiteral("harbour-id"));
    QVERIFY2(asserts.lines().isEmpty(), qPrintable(asserts.lines().join(QLatin1Char('\n'))));
    QVERIFY(errors_.isEmpty());
}

// The pending creations are taken over once a session is ready and written back at every sign-out
// and quit after that; a sign-out before the first ready session leaves their file alone.
void tst_SessionDriver::pendingCreationsLoadedWhenReadySavedWhenLeaving()
{
    // One list for loads and saves, so the comparisons below check their order as well as their
    // number.
    QStringList steps;
    // The local variable has the name of the method, hence the explicit this.
    SessionDriver::Services services = this->services();
    // Notes the state at the time of the load, which proves that ReadyState was set before the
    // creations were taken over.
    services.loadPendingCreations
        = [&] { steps << QStringLiteral("load in state %1").arg(int(state_)); };
    services.savePendingCreations = [&] { steps << QStringLiteral("save"); };
    driver_ = std::make_unique<SessionDriver>(std::move(services));

    driver_->startSession();
    QCOMPARE(state_, Application::AuthRequiredState);
    QVERIFY(steps.isEmpty());
    // No session has been ready yet, so even quitting writes nothing.
    driver_->onAppAboutToQuit();
    QVERIFY(steps.isEmpty());

    // Nothing is written for a change before a session took the creations over.
    driver_->onPendingCreationsChanged();
    QVERIFY(steps.isEmpty());

    presenter_->login(QStringLiteral("demo"), QStringLiteral("demo-password"), false);
    QVERIFY(waitForState(Application::ReadyState));
    // Taking them over emptied the file: it is written again at once.
    QCOMPARE(steps,
             (QStringList { QStringLiteral("load in state %1").arg(int(Application::ReadyState)),
                            "save" }));

    // Every accepted or ended creation of the session is written when it happens.
    steps.clear();
    // Two changes give two writes; they are not gathered into one.
    driver_->onPendingCreationsChanged();
    driver_->onPendingCreationsChanged();
    QCOMPARE(steps, (QStringList { "save", "save" }));

    steps.clear();
    presenter_->logout();
    QVERIFY(waitForState(Application::AuthRequiredState));
    // The sign-out itself writes once.
    QCOMPARE(steps, QStringList { "save" });
    // What the sign-out ended stays in the file.
    steps.clear();
    driver_->onPendingCreationsChanged();
    QVERIFY(steps.isEmpty());

    steps.clear();
    // Quitting writes again although nobody is signed in, because a session had taken the
    // creations over earlier in this run.
    driver_->onAppAboutToQuit();
    QCOMPARE(steps, QStringList { "save" });
}

// The presenters and models here work without a window, so an application without GUI is enough.
QTEST_GUILESS_MAIN(tst_SessionDriver)

#include "tst_sessiondriver.moc"

#include "launcher.h"
#include "app/addon/AddonPresenter.h"
#include "app/asset/AssetPresenter.h"
#include "app/demo/DemoPresenter.h"
#include "app/doc/DocPresenter.h"
#include "app/quillane/QuillanePresenter.h"
#include "app/sample/SamplePresenter.h"
#include "app/samplespack/SamplesPackPresenter.h"
#include "app/tools/ToolsPresenter.h"

#include "app/dev/Logger.h"
#include "app/project/PendingRequests.h"
#include "app/project/ProjectCreator.h"
#include "app/project/ProjectPresenter.h"
#include "app/project/private/ProjectModel.h"
#include "app/project/projectshell.h"
#include "app/queue/QueuePresenter.h"
#include "app/queue/queueshell.h"
#include "app/sdk/SdkPresenter.h"
#include "app/sdk/sdkshell.h"
#include "app/session/SessionPresenter.h"
#include "app/settings/AppSettings.h"
#include "app/settings/SettingsPresenter.h"
#include "app/statistics/StatisticsPresenter.h"
#include "app/statistics/statisticsshell.h"
#include "app/template/PipelineFactory.h"
#include "app/template/TemplatePresenter.h"
#include "app/template/templateshell.h"
#include "application.h"
#include "config/configfile.h"
#include "config/settings.h"
#include "configmigration.h"
#include "core/update.h"
#include "deeplinks.h"
#include "fs/filesystem.h"
#include "logging.h"
#include "navigation/navigationservice.h"
#include "network/networkservice.h"
#include "notify/bannernotifyservice.h"
#include "notify/headernotifyservice.h"
#include "notify/messagenotifyservice.h"
#include "package/extractionlimits.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "platform.h"
#include "prefetch.h"
#include "project/packageprovider.h"
#include "project/projectmanager.h"
#include "project/projectrunner.h"
#include "project/projecttaskmanager.h"
#include "qmlengine.h"
#include "qmltypes.h"
#include "qtextras/timer.h"
#include "registration.h"
#include "rest/apimirror.h"
#include "rest/private/hostprovider.h"
#include "rest/restservice.h"
#include "rest/restserviceoffline.h"
#include "runtimecheck.h"
#include "session/session.h"
#include "sessioncatalogues.h"
#include "sessiondriver.h"
#include "startmessages.h"
#include "statistics/collectors/compoundcollector.h"
#include "statistics/filestorage.h"
#include "thumbnailcache.h"
#include "updaterstart.h"
#include "utils/utils.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QQmlApplicationEngine>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int hostBanDurationMs = 30000;
constexpr int forwardTimeoutMs = 100;

} // namespace

using App::Private::makeRegistered;
using App::Private::quillaneModule;

// Resources of a static library are registered by hand; outside any namespace, as Qt asks.
static void initResources()
{
    Q_INIT_RESOURCE(log);
    Q_INIT_RESOURCE(l10n);
}

Launcher::Launcher(int argc, char** argv)
    : argc_(argc)
    , argv_(argv)
    , healthCheckTimer_(std::make_unique<QtExtras::Timer>(std::function<void()>(), nullptr))
{
}

Launcher::~Launcher()
{
    // The entries watch tasks of services that go with the members below.
    if (queuePresenter_)
        queuePresenter_->clear();
}

bool Launcher::forwardToPrimary(SingleApplication& application)
{
    const QString link = App::Private::deepLinkArgument(QCoreApplication::arguments());
    const QByteArray message = link.toUtf8();
    bool handedOver = false;
    if (!link.isEmpty() && App::Private::isAcceptedDeepLink(message))
        handedOver = application.sendMessage(message, forwardTimeoutMs);
    else
        handedOver = application.hasReachedPrimary();
    if (handedOver)
        return true;
    // The running instance never heard of this start: neither its window nor the link reached it.
    App::Private::reportUnreachedInstance(application.channelError());
    return false;
}

int Launcher::run()
{
    setUpProcess();

    App::Application app(argc_, argv_);
    // Every owner's QML names and meta types, before the first singleton and the first request.
    App::registerQmlTypes();
    if (app.isSecondary())
        return forwardToPrimary(app) ? 0 : 1;
    setUpApplication(app);
    if (!readCommandLine())
        return 1;

    createCoreServices();
    // An update that was killed half way left old and new files side by side; its backup goes
    // back before anything of the install is used.
    Updater::recoverUnfinishedUpdates(App::Private::updateBackupFolder());
    if (!checkProgramFolder())
        return 1;
    createShellServices(app);
    reportUnreachableChannel(app);
    createPackageServices();
    createPackageRegistries();
    createProjectServices();
    if (!createPresenters(app))
        return 1;
    createWindow(app);

    const int exitCode = runEventLoop();
    if (app.hasUpdatePath())
        startUpdater(app.updatePath());
    tearDown();
    return exitCode;
}

// What must be set before the application object exists.
void Launcher::setUpProcess()
{
    App::Private::setUtf8Locale();
    QCoreApplication::setApplicationName(QStringLiteral("quillane"));
    QCoreApplication::setOrganizationName(QStringLiteral("corvane"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("corvane.com"));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // A text glyph cache that grows (every page brings new text) is copied through system
    // memory rather than by drawing: the drawn copy compiles a shader for each font and size,
    // which under a software renderer holds up the first frame of a page for tens of ms each.
    // Same pixels either way; a value the user set stays.
    if (!qEnvironmentVariableIsSet("QML_USE_GLYPHCACHE_WORKAROUND"))
        qputenv("QML_USE_GLYPHCACHE_WORKAROUND", "1");
}

void Launcher::setUpApplication(App::Application& app)
{
    initResources();

    // A termination request (logout, kill, Ctrl+C) is a quit request like closing the window.
    auto* terminationRequests = new App::Private::TerminationRequests(&app);
    connect(terminationRequests, &App::Private::TerminationRequests::requested, &app,
            &App::Application::closeApplication);

    Utils::registerUrlScheme();

    app.setWindowIcon(QIcon(QStringLiteral(":/icons/corvane.ico")));
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QGuiApplication::setQuitOnLastWindowClosed(false);

    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "App", &app);

    App::useBundledFonts();
}

// The mirror list path; false on an unknown option or a missing value.
bool Launcher::readCommandLine()
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringLiteral("config"),
                                        QStringLiteral("Configuration file path"),
                                        QStringLiteral("<file>")));
    if (!parser.parse(QCoreApplication::arguments())) {
        // The parser's own handling would exit() past the tear-down and leave the instance
        // block claimed.
        const QString text
            = QCoreApplication::applicationName() + QStringLiteral(": ") + parser.errorText();
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return false;
    }
    // Which file is read is settled once the settings file is there (chooseMirrorList).
    mirrorListPath_ = parser.value(QStringLiteral("config"));
    return true;
}

// A primary whose channel could not be opened still works, but later starts cannot hand their
// links to it: the log and the user learn why.
void Launcher::reportUnreachableChannel(App::Application& app)
{
    if (app.isListening())
        return;
    const QString reason = app.channelError();
    qCWarning(lcQuillane).noquote()
        << QStringLiteral("The single-instance channel could not be opened: %1").arg(reason);
    const QString text = App::Private::unopenedChannelText(reason);
    Utils::MessageNotifyService* messages = messageNotifyService_.get();
    // Once the window exists to show it.
    QTimer::singleShot(0, this, [messages, text] {
        messages->showWarning(QCoreApplication::translate("Launcher", "Corvane SDK Quillane"),
                              text);
    });
}

// The developer log, the settings file and the network and REST services.
void Launcher::createCoreServices()
{
    logger_ = std::make_unique<App::Dev::Logger>(
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    qmlRegisterSingletonInstance("com.corvane.dev", 1, 0, "Logger", logger_.get());

    App::Private::checkRuntimeLibraries();

    configFile_ = std::make_unique<Cf::ConfigFile>();
    makeRegistered(fileSystem_, "Fs", configFile_.get());
    makeRegistered(projectModel_, "ProjectModel");
    settings_ = std::make_unique<Cf::Settings>(configFile_.get());
    App::migrateConfigFile(configFile_.get());
    mirrorListPath_ = App::Private::chooseMirrorList(
        mirrorListPath_,
        QDir(QCoreApplication::applicationDirPath())
            .absoluteFilePath(QStringLiteral("quillane.xml")),
        configFile_->value(App::Private::lastMirrorListKey()).toString());
    Pk::setExtractionLimits(Pk::readExtractionLimits(*configFile_));

    QNetworkProxyFactory::setUseSystemConfiguration(true);

    networkAccessManager_ = std::make_unique<QNetworkAccessManager>();
    networkService_ = std::make_unique<Net::NetworkService>(networkAccessManager_.get());
    downloadService_ = std::make_unique<Net::DownloadService>(networkAccessManager_.get());
    hostProvider_ = std::make_unique<Rest::Private::HostProvider>(hostBanDurationMs);
    makeRegistered(restService_, "Rest", networkService_.get(), downloadService_.get(),
                   hostProvider_.get());
    restServiceOffline_
        = std::make_unique<Rest::RestServiceOffline>(networkService_.get(), hostProvider_.get());
}

// Packages are installed beside the program and its own file is replaced by updates; without
// write access there the program cannot work. False after telling the user.
bool Launcher::checkProgramFolder()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (fileSystem_->isWritableDir(programFolder)
        && fileSystem_->canWriteAttributes(QCoreApplication::applicationFilePath()))
        return true;
    const QString text = App::Private::unwritableProgramFolderText(programFolder);
    qCCritical(lcQuillane).noquote() << text;
    QMessageBox::critical(nullptr, QCoreApplication::translate("Launcher", "Corvane SDK Quillane"),
                          text, QMessageBox::Ok);
    return false;
}

// The notification services, the navigation, the application settings, and the developer log on
// the network and REST services.
void Launcher::createShellServices(App::Application& app)
{
    messageNotifyService_ = std::make_unique<Utils::MessageNotifyService>(nullptr);
    bannerNotifyService_ = std::make_unique<Utils::BannerNotifyService>(nullptr);
    headerNotifyService_ = std::make_unique<Utils::HeaderNotifyService>(nullptr);

    navigationService_ = std::make_unique<Nav::NavigationService>(QCoreApplication::arguments());
    Nav::NavigationService* navigation = navigationService_.get();
    App::Private::acceptDeepLinks(app, *navigation);
    connect(navigation, &Nav::NavigationService::show, &app, &App::Application::show);
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "Navigation", navigation);

    appSettings_ = std::make_unique<Cf::AppSettings>(configFile_.get());

    logger_->attach(networkService_.get());
    logger_->attach(restService_.get());
    logger_->attach(restServiceOffline_.get());
    logger_->attach(downloadService_.get());
}

// What the project side works with: the installed packages seen as project records, the user's
// projects, and the operations on project folders.
void Launcher::createProjectServices()
{
    packageProvider_ = std::make_unique<Pr::PackageProvider>(
        sdkRegistry_.get(), addonRegistry_.get(), demoRegistry_.get(), assetRegistry_.get(),
        samplesPackRegistry_.get(), templateRegistry_.get());
    // Loads nothing until a session starts.
    projectManager_ = Pr::createProjectManager(fileSystem_.get(), settings_.get());
    projectRunner_ = std::make_unique<Pr::ProjectRunner>(
        fileSystem_.get(), projectManager_.get(), packageProvider_.get(), appSettings_.get());
    projectTaskManager_
        = std::make_unique<Pr::ProjectTaskManager>(fileSystem_.get(), packageProvider_.get());
}

// The presenters the views talk to, and the session driver behind the session's slots. False
// when the mirror list gave nothing to reach (its error is logged): the start ends in order.
bool Launcher::createPresenters(App::Application& app)
{
    pipelineFactory_ = std::make_unique<App::Private::PipelineFactory>(
        templateProvider_.get(), templateService_.get(), templateRegistry_.get(),
        sdkProvider_.get(), sdkService_.get(), sdkRegistry_.get());
    projectCreator_
        = std::make_unique<App::ProjectCreator>(projectTaskManager_.get(), pipelineFactory_.get());

    makeRegistered(settingsPresenter_, "Settings", fileSystem_.get(), appSettings_.get(),
                   packageProvider_.get());
    app.setSettingsPresenter(settingsPresenter_.get());
    if (!createSessionPresenter())
        return false;
    createCataloguePresenters(app);

    sessionDriver_ = std::make_unique<App::SessionDriver>(sessionServices(app));
    connect(projectCreator_.get(), &App::ProjectCreator::pendingChanged, sessionDriver_.get(),
            &App::SessionDriver::onPendingCreationsChanged);
    connect(&app, &QCoreApplication::aboutToQuit, this, &Launcher::onAppAboutToQuit);
    return true;
}

// The sign-in session on the mirror list; false after telling the user when the list gave
// nothing to reach.
bool Launcher::createSessionPresenter()
{
    sessionPresenter_ = std::make_unique<App::SessionPresenter>(
        std::make_unique<Cr::Session>(restService_.get(), configFile_.get()), mirrorListPath_,
        messageNotifyService_.get(), restService_.get(), hostProvider_.get());
    if (!sessionPresenter_->hasMirrors()) {
        const auto mirrors = Rest::readApiMirrors(mirrorListPath_);
        App::Private::reportNoMirrorList(mirrors ? QString() : mirrors.error());
        return false;
    }
    // A start without the option (the updater's restart) finds the list again here.
    configFile_->setValue(App::Private::lastMirrorListKey(),
                          QFileInfo(mirrorListPath_).absoluteFilePath());
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "Session", sessionPresenter_.get());
    return true;
}

// The presenters of the catalogues, the projects, the queue and the program's updates, in the
// order of the members that hold them.
void Launcher::createCataloguePresenters(App::Application& app)
{
    Utils::MessageNotifyService* messages = messageNotifyService_.get();
    makeRegistered(addonPresenter_, "Addon", addonService_.get(), addonRegistry_.get(), messages);
    makeRegistered(demoPresenter_, "Demo", demoService_.get(), demoRegistry_.get(), messages);
    makeRegistered(docPresenter_, "Doc", docService_.get(), docRegistry_.get(), messages);
    makeRegistered(projectPresenter_, "Project", projectManager_.get(), packageProvider_.get(),
                   sdkProvider_.get(), projectTaskManager_.get(), projectCreator_.get(),
                   projectRunner_.get(), fileSystem_.get(), configFile_.get(),
                   settingsPresenter_.get(), messages, projectModel_.get());
    App::Private::connectProjectPresenter(*projectCreator_, *projectPresenter_,
                                          operationBlocks(app));
    makeRegistered(toolsPresenter_, "Tools", toolService_.get(), toolRegistry_.get(), messages);
    makeRegistered(samplesPackPresenter_, "SamplesPack", samplesPackRegistry_.get(),
                   samplesPackService_.get(), sdkRegistry_.get(), projectManager_.get(),
                   projectRunner_.get(), projectTaskManager_.get(), projectCreator_.get(), messages,
                   navigationService_.get(), appSettings_.get(), configFile_.get(),
                   fileSystem_.get());
    makeRegistered(queuePresenter_, "TaskQueue");
    makeRegistered(assetPresenter_, "Asset", assetService_.get(), assetRegistry_.get(),
                   packageProvider_.get(), messages, navigationService_.get());
    makeRegistered(quillanePresenter_, "Quillane", &app, quillaneService_.get(),
                   quillaneRegistry_.get(), messages, headerNotifyService_.get());
    makeRegistered(samplePresenter_, "Sample", fileSystem_.get(), packageProvider_.get(),
                   settingsPresenter_.get());
    makeRegistered(templatePresenter_, "Template", templateProvider_.get(), templateService_.get(),
                   templateRegistry_.get(), sdkProvider_.get(), sdkRegistry_.get());
    App::Private::connectTemplatePresenter(*projectCreator_, *templatePresenter_, messages);
}

// What a running project operation holds back, on the objects that are blocked.
App::Private::OperationBlocks Launcher::operationBlocks(App::Application& app)
{
    return { [&app] { app.blockQuit(); },
             [&app] { app.unblockQuit(); },
             [this] { quillanePresenter_->blockUpdate(); },
             [this] { quillanePresenter_->unblockUpdate(); },
             [this] { sessionPresenter_->blockLogout(); },
             [this] { sessionPresenter_->unblockLogout(); } };
}

// The thumbnail cache and the engine, made last; the main window in the stored language.
void Launcher::createWindow(App::Application& app)
{
    thumbnailCache_ = std::make_unique<ThumbnailCache>(fileSystem_.get());
    App::chooseSceneGraphBackend();
    App::limitTextureAtlas();
    engine_ = std::make_unique<QQmlApplicationEngine>();
    App::setupQmlEngine(*engine_, *thumbnailCache_, &app);
    engine_->load(App::mainWindowUrl());

    // The settings presenter will hand this over once it exists; it reads the same key.
    app.switchToLanguage(appSettings_->language());
}

// The session starts once the loop runs; the loop's result is the exit code.
int Launcher::runEventLoop()
{
    QTimer::singleShot(0, this, &Launcher::startSession);
    return QCoreApplication::exec();
}

// Before the application object goes: the window first, then the session.
void Launcher::tearDown()
{
    engine_.reset();
    // A user still signed in is signed out once more: the sign-out sequence saves what it keeps.
    sessionPresenter_->resetToUnauthorized();
}

void Launcher::startStatistics(Rest::IRestService* rest)
{
    const QVariant user = sessionPresenter_->user();
    if (!user.canConvert<Cr::User>())
        return;
    App::Private::StatisticsInputs inputs;
    inputs.fileSystem = fileSystem_.get();
    inputs.sdkRegistry = sdkRegistry_.get();
    inputs.runner = projectRunner_.get();
    inputs.projects = projectPresenter_.get();
    inputs.dataLocation = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    App::Private::startStatistics({ statisticsStorage_, statisticsPresenter_ }, inputs,
                                  user.value<Cr::User>(), rest);
}

std::unique_ptr<Statistics::RootCollector> Launcher::buildStatisticsCollectors()
{
    return App::Private::buildStatisticsCollectors(sdkRegistry_.get(), projectRunner_.get(),
                                                   projectPresenter_.get());
}

void Launcher::startUpdater(const QString& update_path)
{
    App::Private::startUpdater(QCoreApplication::applicationDirPath(), update_path);
}

void Launcher::startSession()
{
    sessionDriver_->startSession();
}

void Launcher::init()
{
    sessionDriver_->init();
}

void Launcher::deinit()
{
    sessionDriver_->deinit();
}

void Launcher::onSessionStateChanged()
{
    sessionDriver_->onSessionStateChanged();
}

void Launcher::onMirrorActivated(QByteArray mirror_id)
{
    sessionDriver_->onMirrorActivated(mirror_id);
}

void Launcher::onAppAboutToQuit()
{
    sessionDriver_->onAppAboutToQuit();
}

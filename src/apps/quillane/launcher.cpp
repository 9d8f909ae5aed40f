#include "launcher.h"
#include "app/addon/AddonPresenter.h"
#include "app/asset/AssetPresenter.h"
#include "app/demo/DemoPresenter.h"
#include "app/doc/DocPresenter.h"
#include "app/quillane/QuillanePresenter.h"
#include "app/sample/SamplePresenter.h"
#include "app/samplespack/SamplesPackPresenter.h"
#include "app/tools/ToolsPresenter.h"

#include "app/dev/logger.h"
#include "app/project/PendingRequests.h"
#include "app/project/ProjectCreator.h"
#include "app/project/ProjectPresenter.h"
#include "app/project/private/ProjectModel.h"
#include "app/project/projectshell.h"
#include "app/queue/QueueAdapters.h"
#include "app/queue/QueuePresenter.h"
#include "app/sdk/SdkPresenter.h"
#include "app/session/SessionPresenter.h"
#include "app/settings/appsettings.h"
#include "app/settings/settingspresenter.h"
#include "app/statistics/StatisticsPresenter.h"
#include "app/statistics/statisticsshell.h"
#include "app/template/PipelineFactory.h"
#include "app/template/TemplatePresenter.h"
#include "application.h"
#include "config/configfile.h"
#include "config/settings.h"
#include "configmigration.h"
#include "core/update.h"
#include "fs/filesystem.h"
#include "fs/paths.h"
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
#include "project/packageprovider.h"
#include "project/projectmanager.h"
#include "project/projectrunner.h"
#include "project/projecttaskmanager.h"
#include "qmlengine.h"
#include "qmltypes.h"
#include "qtextras/timer.h"
#include "rest/apimirror.h"
#include "rest/private/hostprovider.h"
#include "rest/restservice.h"
#include "rest/restserviceoffline.h"
#include "session/session.h"
#include "sessiondriver.h"
#include "statistics/FileStorage.h"
#include "statistics/collectors/CompoundCollector.h"
#include "thumbnailcache.h"
#include "utils/utils.h"
#include "utils/version/version.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QOpenGLContext>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

namespace {

const QString deepLinkScheme = QStringLiteral("ruradidoza://");
constexpr int hostBanDurationMs = 30000;
constexpr int forwardTimeoutMs = 100;
const char* const quillaneModule = "com.corvane.quillane";

const QString runtimeLibrariesPage
    = QStringLiteral("https://learn.microsoft.com/en-us/cpp/windows/latest-supported-vc-redist");

// Whether a catalogue is fetched again when the user picks another mirror during the session.
enum class MirrorRefetch { No, Yes };

// A catalogue presenter's part in a session: a provider on the session's service, then its fetch;
// the sign-out resets it.
template<class Provider, class Presenter, class Future>
App::SessionDriver::Catalogue providedCatalogue(Presenter* presenter, Future (Presenter::*fetch)(),
                                                MirrorRefetch refetch)
{
    App::SessionDriver::Catalogue catalogue;
    catalogue.start = [presenter, fetch](Rest::IRestService* rest) {
        presenter->setProvider(new Provider(rest));
        return App::SessionDriver::pending((presenter->*fetch)());
    };
    if (refetch == MirrorRefetch::Yes) {
        catalogue.context = presenter;
        catalogue.refetch = [presenter, fetch] { (presenter->*fetch)(); };
    }
    catalogue.reset = [presenter] { presenter->reset(); };
    return catalogue;
}

} // namespace

// Resources of a static library are registered by hand; outside any namespace, as Qt asks.
static void initResources()
{
    Q_INIT_RESOURCE(log);
    Q_INIT_RESOURCE(l10n);
}

namespace App::Private {

void prefetchUrl(QQmlEngine& engine, const QUrl& url)
{
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return;
    QNetworkAccessManager* manager = engine.networkAccessManager();
    if (!manager)
        return;
    QNetworkReply* reply = manager->get(QNetworkRequest(url));
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

QStringList updaterArguments(const QString& program_folder, const QString& update_path,
                             const QString& backup_path, const QString& log_path)
{
    return { QStringLiteral("--quillane-path"),
             Fs::cleanPath(Fs::join(program_folder, QStringLiteral(".."))),
             QStringLiteral("--update-path"),
             update_path,
             QStringLiteral("--backup-path"),
             backup_path,
             QStringLiteral("--log-path"),
             log_path };
}

QString updateBackupFolder()
{
    // The shared temporary folder is open to every user; the backup of the program belongs in
    // the user's own cache.
    return Fs::join(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation),
                    QStringLiteral("quillane"));
}

void startUpdater(const QString& program_folder, const QString& update_path)
{
    const QString backup = updateBackupFolder();
    const QString updater = Fs::join(update_path, QStringLiteral("quillane2/Updater"));
    const QStringList arguments
        = updaterArguments(program_folder, update_path, backup,
                           QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    qCInfo(lcQuillane).noquote() << "Starting the updater" << updater;
    QProcess::startDetached(updater, arguments);
}

QString lastMirrorListKey()
{
    return QStringLiteral("quillane/last-mirror-list");
}

QString chooseMirrorList(const QString& given, const QString& besideProgram,
                         const QString& lastRead)
{
    if (!given.isEmpty())
        return given;
    if (QFileInfo::exists(besideProgram) || lastRead.isEmpty() || !QFileInfo(lastRead).isFile())
        return besideProgram;
    qCInfo(lcQuillane).noquote()
        << QStringLiteral("No mirror list was given and %1 does not exist; reading %2, the one "
                          "the last start read.")
               .arg(besideProgram, lastRead);
    return lastRead;
}

bool canShowMessageBoxes()
{
    const QString platform = QGuiApplication::platformName();
    return !platform.isEmpty() && platform != QLatin1String("offscreen")
        && platform != QLatin1String("minimal");
}

QString noMirrorListText(const QString& reason)
{
    QString text = QCoreApplication::translate(
        "Launcher",
        "SDK Quillane cannot start: it has no list of the developer service's mirrors to "
        "connect to.");
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    text += QLatin1Char('\n')
        + QCoreApplication::translate(
                "Launcher",
                "Start it with --config <file> naming a mirror list, or place quillane.xml beside "
                "the program.");
    return text;
}

QString unreachedInstanceText(const QString& reason)
{
    return QCoreApplication::translate(
               "Launcher",
               "SDK Quillane is already running for this user, but this start cannot reach it "
               "(%1). It may run in another session of yours (another login or desktop): use it "
               "there, or close it there and start SDK Quillane here again.")
        .arg(reason);
}

void reportNoMirrorList(const QString& reason)
{
    // The reason itself is already in the log (Rest::readApiMirrorsOrReport).
    if (!canShowMessageBoxes())
        return;
    QMessageBox::critical(nullptr, QCoreApplication::translate("Launcher", "Corvane SDK Quillane"),
                          noMirrorListText(reason), QMessageBox::Ok);
}

void addQueueAdapters(QueuePresenter& queue, const std::vector<Pk::PackageService*>& services,
                      Pr::ProjectTaskManager* projectTasks)
{
    for (Pk::PackageService* service : services)
        queue.addAdapter(new PkServiceAdapter(service));
    queue.addAdapter(new ProjectTaskQueueAdapter(projectTasks));
}

void reportFailedInstalls(const std::vector<Pk::PackageService*>& services,
                          Utils::INotifyService* messages)
{
    for (Pk::PackageService* service : services) {
        QObject::connect(
            service, &Pk::PackageService::installFailed, service,
            [messages](const QByteArray&, const QString& name, const QString& reason) {
                messages->showError(
                    QCoreApplication::translate("Launcher", "Installation failed"),
                    QCoreApplication::translate("Launcher", "%1 could not be installed. %2")
                        .arg(name, reason));
            });
    }
}

bool isAcceptedDeepLink(const QByteArray& message)
{
    if (message.size() > maxDeepLinkBytes)
        return false;
    return QString::fromUtf8(message).startsWith(deepLinkScheme, Qt::CaseInsensitive);
}

QString deepLinkArgument(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (argument.startsWith(deepLinkScheme, Qt::CaseInsensitive))
            return argument;
    }
    return {};
}

void checkRuntimeLibraries(const std::function<QString(const QString& module)>& moduleVersion,
                           Utils::OsType os)
{
    if (os != Utils::Win)
        return;
    const QString requiredFull = QStringLiteral("14.29.30133");
    const QString required = requiredFull.left(requiredFull.lastIndexOf(QLatin1Char('.')));
    const QStringList modules
        = { QStringLiteral("vcruntime140.dll"), QStringLiteral("vcruntime140_1.dll"),
            QStringLiteral("msvcp140.dll") };
    bool tooOld = false;
    for (const QString& module : modules) {
        const QString version
            = moduleVersion ? moduleVersion(module) : Utils::moduleFileVersion(module);
        if (version.isEmpty()) {
            qCInfo(lcQuillane).noquote()
                << QStringLiteral("Coudln't get library version: %1").arg(module);
            continue;
        }
        qCInfo(lcQuillane).noquote()
            << QStringLiteral("Found library: %1. Version: %2").arg(module, version);
        const std::optional<int> order = Utils::compareVersions(version, required, true);
        if (order && *order < 0)
            tooOld = true;
    }
    if (tooOld) {
        qCWarning(lcQuillane).noquote()
            << QCoreApplication::translate(
                   "Launcher",
                   "Incompatible libraries found. Required Microsoft Visual C++ Redistributable "
                   "version: %1. Please download and install the latest version here: ")
                    .arg(required)
                + runtimeLibrariesPage;
    }
}

} // namespace App::Private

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
    const QString reason = application.channelError();
    qCCritical(lcQuillane).noquote()
        << QStringLiteral("Cannot reach the running instance: %1").arg(reason);
    const QString text = App::Private::unreachedInstanceText(reason);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    if (App::Private::canShowMessageBoxes())
        QMessageBox::warning(nullptr,
                             QCoreApplication::translate("Launcher", "Corvane SDK Quillane"), text,
                             QMessageBox::Ok);
    return false;
}

// How a package kind's service and registry are made; packageKinds() lists the nine kinds.
struct Launcher::PackageKind
{
    // Makes the service member and hands it out for the developer log.
    std::function<Pk::PackageService*()> createService;
    // Makes the registry member, which loads what it remembers, then scans the kind folders of
    // the data folder and beside the program's folder when the kind has one.
    std::function<void(const QString& programFolder)> createRegistry;
};

template<class Service, class Registry>
Launcher::PackageKind Launcher::packageKind(std::unique_ptr<Service> Launcher::*service,
                                            std::unique_ptr<Registry> Launcher::*registry,
                                            const char* configKey, const char* scanFolder)
{
    PackageKind kind;
    kind.createService = [this, service] {
        this->*service
            = std::make_unique<Service>(fileSystem_.get(), configFile_.get(), restService_.get());
        return static_cast<Pk::PackageService*>((this->*service).get());
    };
    kind.createRegistry = [this, registry, configKey, scanFolder](const QString& programFolder) {
        this->*registry = std::make_unique<Registry>(fileSystem_.get(), configFile_.get(),
                                                     QString::fromLatin1(configKey));
        if (scanFolder)
            Pk::scanKindFolders(*(this->*registry), fileSystem_.get(),
                                QString::fromLatin1(scanFolder), programFolder);
    };
    return kind;
}

std::vector<Launcher::PackageKind> Launcher::packageKinds()
{
    // Service and registry members, the registry's config key and the kind folder scanned at
    // start. Updates are not scanned; local samples packs are looked for at every session start.
    return {
        packageKind(&Launcher::sdkService_, &Launcher::sdkRegistry_, "sdk/installed", "sdks"),
        packageKind(&Launcher::addonService_, &Launcher::addonRegistry_, "addon/installed",
                    "addons"),
        packageKind(&Launcher::demoService_, &Launcher::demoRegistry_, "demo/installed", "demos"),
        packageKind(&Launcher::docService_, &Launcher::docRegistry_, "doc/installed", "docs"),
        packageKind(&Launcher::quillaneService_, &Launcher::quillaneRegistry_, "update/installed",
                    nullptr),
        packageKind(&Launcher::assetService_, &Launcher::assetRegistry_, "asset/installed",
                    "assets"),
        packageKind(&Launcher::samplesPackService_, &Launcher::samplesPackRegistry_,
                    "samples_pack/installed", nullptr),
        packageKind(&Launcher::templateService_, &Launcher::templateRegistry_,
                    "templates/installed", "templates"),
        packageKind(&Launcher::toolService_, &Launcher::toolRegistry_, "tool/installed", "tools"),
    };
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

    const QStringList fonts = {
        QStringLiteral(":/fonts/Roboto-Black.ttf"),
        QStringLiteral(":/fonts/Roboto-BlackItalic.ttf"),
        QStringLiteral(":/fonts/Roboto-Bold.ttf"),
        QStringLiteral(":/fonts/Roboto-BoldItalic.ttf"),
        QStringLiteral(":/fonts/Roboto-Italic.ttf"),
        QStringLiteral(":/fonts/Roboto-Light.ttf"),
        QStringLiteral(":/fonts/Roboto-LightItalic.ttf"),
        QStringLiteral(":/fonts/Roboto-Medium.ttf"),
        QStringLiteral(":/fonts/Roboto-MediumItalic.ttf"),
        QStringLiteral(":/fonts/Roboto-Regular.ttf"),
        QStringLiteral(":/fonts/Roboto-Thin.ttf"),
        QStringLiteral(":/fonts/Roboto-ThinItalic.ttf"),
    };
    for (const QString& font : fonts)
        QFontDatabase::addApplicationFont(font);
    // The bundled files name their family "Roboto" ("Regular" is the style). Only the family is
    // asked for, so scripts these files lack (Chinese, Arabic) come from the system's fonts
    // through its font configuration.
    QGuiApplication::setFont(QFont(QStringLiteral("Roboto"), 10));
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
    const QString text
        = QCoreApplication::translate("Launcher",
                                      "SDK Quillane cannot receive links from later starts: its "
                                      "single-instance channel could not be opened (%1).")
              .arg(reason);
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
    fileSystem_ = std::make_unique<Fs::FileSystem>(configFile_.get());
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "Fs", fileSystem_.get());
    projectModel_ = std::make_unique<App::Private::ProjectModel>();
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "ProjectModel", projectModel_.get());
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
    restService_ = std::make_unique<Rest::RestService>(networkService_.get(),
                                                       downloadService_.get(), hostProvider_.get());
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "Rest", restService_.get());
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
    const QString text = QCoreApplication::translate(
                             "Launcher",
                             "Cannot write to the installation directory %1. Reinstall SDK "
                             "Quillane into a writable location.")
                             .arg(QDir::toNativeSeparators(programFolder));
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
    connect(&app, &SingleApplication::receivedMessage, navigation,
            [navigation](uint instanceId, const QByteArray& message) {
                if (App::Private::isAcceptedDeepLink(message))
                    navigation->onMessageReceived(instanceId, message);
                else
                    qCWarning(lcQuillane) << "Ignored a message of" << message.size()
                                          << "bytes from instance" << instanceId;
            });
    connect(navigation, &Nav::NavigationService::show, &app, &App::Application::show);
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "Navigation", navigation);

    appSettings_ = std::make_unique<Cf::AppSettings>(configFile_.get());

    logger_->attach(networkService_.get());
    logger_->attach(restService_.get());
    logger_->attach(restServiceOffline_.get());
    logger_->attach(downloadService_.get());
}

// The catalogue providers that live for the whole run, then the nine package services, which the
// developer log follows.
void Launcher::createPackageServices()
{
    // The other catalogues are made per session.
    sdkProvider_ = std::make_unique<Pk::SdkProvider>(restService_.get());
    templateProvider_ = std::make_unique<Pk::TemplateProvider>(restService_.get());

    const std::vector<PackageKind> kinds = packageKinds();
    std::vector<Pk::PackageService*> services;
    for (const PackageKind& kind : kinds)
        services.push_back(kind.createService());
    for (Pk::PackageService* service : services)
        logger_->attach(service);
    App::Private::reportFailedInstalls(services, messageNotifyService_.get());
}

// Each registry loads what it remembers; most also look for packages placed by hand in the data
// folder and beside the program's folder.
void Launcher::createPackageRegistries()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    for (const PackageKind& kind : packageKinds())
        kind.createRegistry(programFolder);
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

    settingsPresenter_ = std::make_unique<App::SettingsPresenter>(
        fileSystem_.get(), appSettings_.get(), packageProvider_.get());
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "Settings", settingsPresenter_.get());
    app.setSettingsPresenter(settingsPresenter_.get());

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

    addonPresenter_ = std::make_unique<App::AddonPresenter>(
        addonService_.get(), addonRegistry_.get(), messageNotifyService_.get());
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "Addon", addonPresenter_.get());

    demoPresenter_ = std::make_unique<App::DemoPresenter>(demoService_.get(), demoRegistry_.get(),
                                                          messageNotifyService_.get());
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "Demo", demoPresenter_.get());

    docPresenter_ = std::make_unique<App::DocPresenter>(docService_.get(), docRegistry_.get(),
                                                        messageNotifyService_.get());
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "Doc", docPresenter_.get());

    projectPresenter_ = std::make_unique<App::ProjectPresenter>(
        projectManager_.get(), packageProvider_.get(), sdkProvider_.get(),
        projectTaskManager_.get(), projectCreator_.get(), projectRunner_.get(), fileSystem_.get(),
        configFile_.get(), settingsPresenter_.get(), messageNotifyService_.get(),
        projectModel_.get());
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "Project", projectPresenter_.get());
    App::Private::connectProjectPresenter(*projectCreator_, *projectPresenter_,
                                          { [&app] { app.blockQuit(); },
                                            [&app] { app.unblockQuit(); },
                                            [this] { quillanePresenter_->blockUpdate(); },
                                            [this] { quillanePresenter_->unblockUpdate(); },
                                            [this] { sessionPresenter_->blockLogout(); },
                                            [this] { sessionPresenter_->unblockLogout(); } });

    toolsPresenter_ = std::make_unique<App::ToolsPresenter>(toolService_.get(), toolRegistry_.get(),
                                                            messageNotifyService_.get());
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "Tools", toolsPresenter_.get());

    samplesPackPresenter_ = std::make_unique<App::SamplesPackPresenter>(
        samplesPackRegistry_.get(), samplesPackService_.get(), sdkRegistry_.get(),
        projectManager_.get(), projectRunner_.get(), projectTaskManager_.get(),
        projectCreator_.get(), messageNotifyService_.get(), navigationService_.get(),
        appSettings_.get(), configFile_.get(), fileSystem_.get());
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "SamplesPack", samplesPackPresenter_.get());

    queuePresenter_ = std::make_unique<App::QueuePresenter>();
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "TaskQueue", queuePresenter_.get());

    assetPresenter_ = std::make_unique<App::AssetPresenter>(
        assetService_.get(), assetRegistry_.get(), packageProvider_.get(),
        messageNotifyService_.get(), navigationService_.get());
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "Asset", assetPresenter_.get());

    quillanePresenter_ = std::make_unique<App::QuillanePresenter>(
        &app, quillaneService_.get(), quillaneRegistry_.get(), messageNotifyService_.get(),
        headerNotifyService_.get());
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "Quillane", quillanePresenter_.get());
    samplePresenter_ = std::make_unique<App::SamplePresenter>(
        fileSystem_.get(), packageProvider_.get(), settingsPresenter_.get());
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "Sample", samplePresenter_.get());

    templatePresenter_ = std::make_unique<App::TemplatePresenter>(
        templateProvider_.get(), templateService_.get(), templateRegistry_.get(),
        sdkProvider_.get(), sdkRegistry_.get());
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "Template", templatePresenter_.get());
    connect(templatePresenter_.get(), &App::TemplatePresenter::errorOccurred, this,
            [this](const QString& title, const QString& message) {
                messageNotifyService_->showError(title, message);
            });
    // A template a creation installs into or reads from is not removed under it.
    connect(projectCreator_.get(), &App::ProjectCreator::requestBlockTemplate,
            templatePresenter_.get(), &App::TemplatePresenter::blockTemplate);
    connect(projectCreator_.get(), &App::ProjectCreator::requestUnblockTemplate,
            templatePresenter_.get(), &App::TemplatePresenter::unblockTemplate);

    App::SessionDriver::Services sessionServices;
    sessionServices.setApplicationState
        = [&app](App::Application::State state) { app.setState(state); };
    sessionServices.applicationState = [&app] { return app.state(); };
    sessionServices.session = sessionPresenter_.get();
    sessionServices.onlineRest = restService_.get();
    sessionServices.offlineRest = restServiceOffline_.get();
    sessionServices.navigation = navigationService_.get();
    sessionServices.messages = messageNotifyService_.get();
    sessionServices.healthCheckTimer = healthCheckTimer_.get();
    sessionServices.initProjectManager = [this] { return projectManager_->init(); };
    sessionServices.deinitProjectManager = [this] { projectManager_->deinit(); };
    sessionServices.addQueueAdapters = [this] { addQueueAdapters(); };
    sessionServices.clearQueue = [this] { queuePresenter_->clear(); };
    sessionServices.setCatalogueRest = [this](Rest::IRestService* rest) {
        sdkProvider_->setRestService(rest);
        templateProvider_->setRestService(rest);
    };
    sessionServices.createSdkPresenter = [this] { return createSdkPresenter(); };
    sessionServices.releaseSdkPresenter = [this] { releaseSdkPresenter(); };
    sessionServices.loadPendingCreations = [this] { loadPendingCreations(); };
    sessionServices.savePendingCreations = [this] { savePendingCreations(); };
    sessionServices.prefetchThumbnails = [this] { prefetchThumbnails(); };
    sessionServices.startStatistics = [this](Rest::IRestService* rest) { startStatistics(rest); };
    sessionServices.stopStatistics = [this] {
        App::Private::stopStatistics({ statisticsStorage_, statisticsPresenter_ });
    };
    sessionServices.showReleaseNotes = [this] { quillanePresenter_->showReleaseNotes(); };
    sessionServices.startUpdateChecks = [this](Rest::IRestService* rest) {
        quillanePresenter_->setProvider(new Pk::QuillaneProvider(rest));
    };
    sessionServices.catalogues = sessionCatalogues();
    sessionDriver_ = std::make_unique<App::SessionDriver>(std::move(sessionServices));
    connect(projectCreator_.get(), &App::ProjectCreator::pendingChanged, sessionDriver_.get(),
            &App::SessionDriver::onPendingCreationsChanged);
    connect(&app, &QCoreApplication::aboutToQuit, this, &Launcher::onAppAboutToQuit);
    return true;
}

// The thumbnail cache and the engine, made last; the main window in the stored language.
void Launcher::createWindow(App::Application& app)
{
    thumbnailCache_ = std::make_unique<ThumbnailCache>(fileSystem_.get());
    // Without a usable OpenGL (a virtual display, a remote session) the scene graph would abort
    // the program; Qt Quick's software renderer draws the same window there.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        QOpenGLContext probe;
        if (!probe.create()) {
            qCInfo(lcQuillane) << "OpenGL is not available, using the software renderer";
            QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        }
    }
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

App::SdkPresenter* Launcher::createSdkPresenter()
{
    if (sdkPresenter_) {
        projectCreator_->sdkPresenterDeleted();
        sdkPresenter_.reset();
    }
    sdkPresenter_ = std::make_unique<App::SdkPresenter>(configFile_.get(), sdkProvider_.get(),
                                                        sdkService_.get(), sdkRegistry_.get(),
                                                        messageNotifyService_.get());
    // Anew at every start: the views of this session must reach this presenter.
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "Sdk", sdkPresenter_.get());
    connect(sdkPresenter_.get(), &App::SdkPresenter::defaultSdkChanged, this,
            &Launcher::prefetchThumbnails);
    connect(sdkPresenter_.get(), &App::SdkPresenter::requestDemosRemoval, demoPresenter_.get(),
            &App::DemoPresenter::removeAllDemosForVersion);
    connect(sdkPresenter_.get(), &App::SdkPresenter::requestDocsRemoval, docPresenter_.get(),
            &App::DocPresenter::removeAllDocsForVersion);
    App::Private::connectSdkPresenter(*projectCreator_, *projectPresenter_, *sdkPresenter_);
    sdkService_->restoreQueue();
    return sdkPresenter_.get();
}

std::vector<App::SessionDriver::Catalogue> Launcher::sessionCatalogues()
{
    using Driver = App::SessionDriver;

    // The update checks start once the session is ready; at sign-out the offer goes.
    Driver::Catalogue updates;
    updates.reset = [this] { quillanePresenter_->reset(); };

    // The packs shipped next to the program become projects once the installed SDKs' items are
    // there.
    Driver::Catalogue samplesPacks;
    samplesPacks.start = [this](Rest::IRestService* rest) {
        samplesPackPresenter_->setProvider(new Pk::SamplesPackProvider(rest));
        Driver::PendingFetch fetch = Driver::pending(samplesPackPresenter_->fetchSamplesPacks());
        const QString installRoot = Fs::parentPath(QCoreApplication::applicationDirPath());
        samplesPackPresenter_->importLocalSamplesPacks(Pk::Private::findPackageFolders(
            Fs::join(installRoot, QStringLiteral("samples_packs")), fileSystem_.get()));
        return fetch;
    };
    samplesPacks.reset = [this] { samplesPackPresenter_->reset(); };

    // The provider already uses the session's service.
    Driver::Catalogue templates;
    templates.start = [this](Rest::IRestService*) {
        templatePresenter_->initialize();
        return Driver::pending(templatePresenter_->fetchTemplates());
    };
    templates.reset = [this] { templatePresenter_->reset(); };

    // In the order of their fetches. A mirror change fetches neither the samples packs, the
    // templates nor the tools again.
    return {
        providedCatalogue<Pk::AddonProvider>(addonPresenter_.get(),
                                             &App::AddonPresenter::fetchAddons, MirrorRefetch::Yes),
        providedCatalogue<Pk::DemoProvider>(demoPresenter_.get(), &App::DemoPresenter::fetchDemos,
                                            MirrorRefetch::Yes),
        providedCatalogue<Pk::DocProvider>(docPresenter_.get(), &App::DocPresenter::fetchDocs,
                                           MirrorRefetch::Yes),
        updates,
        providedCatalogue<Pk::AssetProvider>(assetPresenter_.get(),
                                             &App::AssetPresenter::fetchAssets, MirrorRefetch::Yes),
        samplesPacks,
        templates,
        providedCatalogue<Pk::ToolProvider>(toolsPresenter_.get(), &App::ToolsPresenter::fetchTools,
                                            MirrorRefetch::No),
    };
}

void Launcher::releaseSdkPresenter()
{
    if (!sdkPresenter_)
        return;
    sdkService_->saveQueue();
    projectCreator_->sdkPresenterDeleted();
    sdkPresenter_.reset();
}

void Launcher::loadPendingCreations()
{
    App::Private::loadPendingRequests(projectCreator_.get(), *projectManager_, *packageProvider_,
                                      App::Private::pendingRequestsFilePath());
}

void Launcher::savePendingCreations()
{
    App::Private::savePendingRequests(App::Private::pendingRequestsOf(*projectCreator_),
                                      App::Private::pendingRequestsFilePath());
}

void Launcher::addQueueAdapters()
{
    App::Private::addQueueAdapters(*queuePresenter_,
                                   { sdkService_.get(), addonService_.get(), demoService_.get(),
                                     docService_.get(), quillaneService_.get(), assetService_.get(),
                                     samplesPackService_.get(), templateService_.get(),
                                     toolService_.get() },
                                   projectTaskManager_.get());
}

void Launcher::prefetchThumbnails()
{
    if (!engine_ || !sdkPresenter_)
        return;
    const QByteArray version = sdkPresenter_->getDefaultSdkVersion();
    if (version.isEmpty())
        return;
    templatePresenter_->forEachTemplateImage(QString::fromLatin1(version), [this](const QUrl& url) {
        App::Private::prefetchUrl(*engine_, url);
    });
    demoPresenter_->forEachDemoImage(QString::fromLatin1(version), [this](const QUrl& url) {
        App::Private::prefetchUrl(*engine_, url);
    });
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

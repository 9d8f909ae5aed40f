#include "launcher.h"

#include "app/dev/logger.h"
#include "app/session/SessionPresenter.h"
#include "app/settings/appsettings.h"
#include "app/settings/settingspresenter.h"
#include "application.h"
#include "config/configfile.h"
#include "config/settings.h"
#include "configmigration.h"
#include "fs/filesystem.h"
#include "fs/paths.h"
#include "logging.h"
#include "navigation/navigationservice.h"
#include "network/networkservice.h"
#include "notify/bannernotifyservice.h"
#include "notify/headernotifyservice.h"
#include "notify/messagenotifyservice.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "platform.h"
#include "qmlengine.h"
#include "qmlutils/qmltypes.h"
#include "qtextras/timer.h"
#include "rest/error.h"
#include "rest/private/hostprovider.h"
#include "rest/restservice.h"
#include "rest/restserviceoffline.h"
#include "session/session.h"
#include "sessiondriver.h"
#include "thumbnailcache.h"
#include "utils/utils.h"
#include "utils/version/version.h"

#include <QCommandLineParser>
#include <QFontDatabase>
#include <QIcon>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QOpenGLContext>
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

} // namespace

// Resources of a static library are registered by hand; outside any namespace, as Qt asks.
static void initResources()
{
    Q_INIT_RESOURCE(log);
    Q_INIT_RESOURCE(l10n);
}

namespace App::Private {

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

void checkRuntimeLibraries(const std::function<QString(const QString& module)>& moduleVersion)
{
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

Launcher::~Launcher() = default;

void Launcher::forwardToPrimary(SingleApplication& application)
{
    const QString link = App::Private::deepLinkArgument(QCoreApplication::arguments());
    if (link.isEmpty())
        return;
    const QByteArray message = link.toUtf8();
    if (!App::Private::isAcceptedDeepLink(message))
        return;
    application.sendMessage(message, forwardTimeoutMs);
}

void Launcher::registerNetRestTypes()
{
    qmlRegisterUncreatableMetaObject(Net::staticMetaObject, "com.corvane.net", 1, 0, "Enums",
                                     QStringLiteral("Network service enums and constants."));
    qmlRegisterUncreatableType<Rest::Error>("com.corvane.rest", 1, 0, "Error",
                                            QStringLiteral("REST Service error value."));
}

int Launcher::run()
{
    // 1-3: process settings that must precede the application object.
    App::Private::setUtf8Locale();
    QCoreApplication::setApplicationName(QStringLiteral("quillane"));
    QCoreApplication::setOrganizationName(QStringLiteral("corvane"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("corvane.com"));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

    App::Application app(argc_, argv_);
    if (app.isSecondary()) {
        forwardToPrimary(app);
        return 0;
    }
    initResources();
    // Also brings the kit's resources (fonts, icons) that the steps below load.
    QmlUtils::registerQmlTypes();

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
    QGuiApplication::setFont(QFont(QStringLiteral("Roboto Regular"), 10));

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
        return 1;
    }
    mirrorListPath_ = parser.value(QStringLiteral("config"));
    if (mirrorListPath_.isEmpty())
        mirrorListPath_ = QDir(QCoreApplication::applicationDirPath())
                              .absoluteFilePath(QStringLiteral("quillane.xml"));

    logger_ = std::make_unique<App::Dev::Logger>(
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    qmlRegisterSingletonInstance("com.corvane.dev", 1, 0, "Logger", logger_.get());

    App::Private::checkRuntimeLibraries();

    configFile_ = std::make_unique<Cf::ConfigFile>();
    fileSystem_ = std::make_unique<Fs::FileSystem>(configFile_.get());
    settings_ = std::make_unique<Cf::Settings>(configFile_.get());
    App::migrateConfigFile(configFile_.get());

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

    const QString programFolder = QCoreApplication::applicationDirPath();
    if (!fileSystem_->isWritableDir(programFolder)
        || !fileSystem_->canWriteAttributes(QCoreApplication::applicationFilePath())) {
        const QString text = QCoreApplication::translate(
                                 "Launcher",
                                 "Cannot write to the installation directory %1. Reinstall SDK "
                                 "Quillane into a writable location.")
                                 .arg(QDir::toNativeSeparators(programFolder));
        qCCritical(lcQuillane).noquote() << text;
        QMessageBox::critical(nullptr,
                              QCoreApplication::translate("Launcher", "Corvane SDK Quillane"), text,
                              QMessageBox::Ok);
        return 1;
    }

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

    // The SDK and template catalogues live for the whole run; the others are made per session.
    sdkProvider_ = std::make_unique<Pk::SdkProvider>(restService_.get());
    templateProvider_ = std::make_unique<Pk::TemplateProvider>(restService_.get());

    Fs::FileSystem* fs = fileSystem_.get();
    Cf::ConfigFile* config = configFile_.get();
    Rest::RestService* rest = restService_.get();
    sdkService_ = std::make_unique<Pk::SdkService>(fs, config, rest);
    addonService_ = std::make_unique<Pk::AddonService>(fs, config, rest);
    demoService_ = std::make_unique<Pk::DemoService>(fs, config, rest);
    docService_ = std::make_unique<Pk::DocService>(fs, config, rest);
    quillaneService_ = std::make_unique<Pk::QuillaneService>(fs, config, rest);
    assetService_ = std::make_unique<Pk::AssetService>(fs, config, rest);
    samplesPackService_ = std::make_unique<Pk::SamplesPackService>(fs, config, rest);
    templateService_ = std::make_unique<Pk::TemplateService>(fs, config, rest);
    toolService_ = std::make_unique<Pk::ToolService>(fs, config, rest);
    for (Pk::PackageService* service :
         { static_cast<Pk::PackageService*>(sdkService_.get()),
           static_cast<Pk::PackageService*>(addonService_.get()),
           static_cast<Pk::PackageService*>(demoService_.get()),
           static_cast<Pk::PackageService*>(docService_.get()),
           static_cast<Pk::PackageService*>(quillaneService_.get()),
           static_cast<Pk::PackageService*>(assetService_.get()),
           static_cast<Pk::PackageService*>(samplesPackService_.get()),
           static_cast<Pk::PackageService*>(templateService_.get()),
           static_cast<Pk::PackageService*>(toolService_.get()) })
        logger_->attach(service);

    // Each registry loads what it remembers; most also look for packages placed by hand in the
    // data folder and beside the program's folder.
    sdkRegistry_ = std::make_unique<Pk::SdkRegistry>(fs, config, QStringLiteral("sdk/installed"));
    Pk::scanKindFolders(*sdkRegistry_, fs, QStringLiteral("sdks"), programFolder);
    addonRegistry_
        = std::make_unique<Pk::AddonRegistry>(fs, config, QStringLiteral("addon/installed"));
    Pk::scanKindFolders(*addonRegistry_, fs, QStringLiteral("addons"), programFolder);
    demoRegistry_
        = std::make_unique<Pk::DemoRegistry>(fs, config, QStringLiteral("demo/installed"));
    Pk::scanKindFolders(*demoRegistry_, fs, QStringLiteral("demos"), programFolder);
    docRegistry_ = std::make_unique<Pk::DocRegistry>(fs, config, QStringLiteral("doc/installed"));
    Pk::scanKindFolders(*docRegistry_, fs, QStringLiteral("docs"), programFolder);
    quillaneRegistry_
        = std::make_unique<Pk::QuillaneRegistry>(fs, config, QStringLiteral("update/installed"));
    assetRegistry_
        = std::make_unique<Pk::AssetRegistry>(fs, config, QStringLiteral("asset/installed"));
    Pk::scanKindFolders(*assetRegistry_, fs, QStringLiteral("assets"), programFolder);
    samplesPackRegistry_ = std::make_unique<Pk::SamplesPackRegistry>(
        fs, config, QStringLiteral("samples_pack/installed"));
    templateRegistry_
        = std::make_unique<Pk::TemplateRegistry>(fs, config, QStringLiteral("templates/installed"));
    Pk::scanKindFolders(*templateRegistry_, fs, QStringLiteral("templates"), programFolder);
    toolRegistry_
        = std::make_unique<Pk::ToolRegistry>(fs, config, QStringLiteral("tool/installed"));
    Pk::scanKindFolders(*toolRegistry_, fs, QStringLiteral("tools"), programFolder);

    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "Fs", fileSystem_.get());

    settingsPresenter_
        = std::make_unique<App::SettingsPresenter>(fileSystem_.get(), appSettings_.get(), nullptr);
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "Settings", settingsPresenter_.get());
    app.setSettingsPresenter(settingsPresenter_.get());

    sessionPresenter_ = std::make_unique<App::SessionPresenter>(
        std::make_unique<Cr::Session>(restService_.get(), configFile_.get()), mirrorListPath_,
        messageNotifyService_.get(), restService_.get(), hostProvider_.get());
    qmlRegisterSingletonInstance(quillaneModule, 1, 0, "Session", sessionPresenter_.get());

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
    sessionDriver_ = std::make_unique<App::SessionDriver>(std::move(sessionServices));
    connect(&app, &QCoreApplication::aboutToQuit, this, &Launcher::onAppAboutToQuit);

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

    QTimer::singleShot(0, this, &Launcher::startSession);
    const int exitCode = QCoreApplication::exec();

    engine_.reset();
    // A user still signed in is signed out once more: the sign-out sequence saves what it keeps.
    sessionPresenter_->resetToUnauthorized();
    return exitCode;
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

static void registerLauncherQmlTypes()
{
    Launcher::registerNetRestTypes();
}
Q_COREAPP_STARTUP_FUNCTION(registerLauncherQmlTypes)

#pragma once

#include "sessiondriver.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;
class QQmlApplicationEngine;
class SingleApplication;
class ThumbnailCache;

namespace Cf {
class AppSettings;
class ConfigFile;
class Settings;
} // namespace Cf

namespace Fs {
class FileSystem;
}

namespace QtExtras {
class Timer;
}

namespace Net {
class NetworkService;
class DownloadService;
} // namespace Net

namespace Rest {
class RestService;
class RestServiceOffline;
namespace Private {
class HostProvider;
}
} // namespace Rest

namespace Pk {
class SdkProvider;
class TemplateProvider;
class SdkService;
class AddonService;
class DemoService;
class DocService;
class QuillaneService;
class AssetService;
class SamplesPackService;
class TemplateService;
class ToolService;
class SdkRegistry;
class AddonRegistry;
class DemoRegistry;
class DocRegistry;
class QuillaneRegistry;
class AssetRegistry;
class SamplesPackRegistry;
class TemplateRegistry;
class ToolRegistry;
} // namespace Pk

namespace Utils {
class MessageNotifyService;
class BannerNotifyService;
class HeaderNotifyService;
} // namespace Utils

namespace Nav {
class NavigationService;
}

namespace Pr {
class PackageProvider;
class ProjectManager;
class ProjectRunner;
class ProjectTaskManager;
} // namespace Pr

namespace App::Dev {
class Logger;
}

namespace App::Private {
class PipelineFactory;
class ProjectModel;
struct OperationBlocks;
} // namespace App::Private

namespace Rest {
class IRestService;
}

namespace Statistics {
class FileStorage;
class RootCollector;
} // namespace Statistics

namespace App {
class AddonPresenter;
class Application;
class ProjectCreator;
class ProjectPresenter;
class AssetPresenter;
class DemoPresenter;
class DocPresenter;
class QuillanePresenter;
class SamplePresenter;
class SamplesPackPresenter;
class QueuePresenter;
class ToolsPresenter;
class SettingsPresenter;
class SdkPresenter;
class SessionPresenter;
class SessionDriver;
class StatisticsPresenter;
class TemplatePresenter;
} // namespace App

// The composition root: builds every long-lived object of the program in a fixed order, owns
// them, runs the event loop and takes everything down again in the reverse order of the members.
// The package kinds are made in launcherpackages.cpp, the session's steps in launchersession.cpp.
class Launcher : public QObject
{
    Q_OBJECT

public:
    Launcher(int argc, char** argv);
    ~Launcher() override;

    // The whole life of the program; returns the exit code.
    int run();

    // A later start hands its deep link to the running instance; false, after logging why, when
    // that instance could not be reached.
    static bool forwardToPrimary(SingleApplication& application);

    // The installed packages as the project side sees them; null until the services are made.
    const Pr::PackageProvider* packageProvider() const { return packageProvider_.get(); }

public slots:
    // The session's start, each sign-in and sign-out; the work is the session driver's.
    void startSession();
    void init();
    void deinit();
    void onSessionStateChanged();
    void onMirrorActivated(QByteArray mirror_id);
    void onAppAboutToQuit();

private:
    // The steps of run(), in their order. Those that can stop the start return false when run
    // must end with exit code 1.
    void setUpProcess();
    void setUpApplication(App::Application& app);
    bool readCommandLine();
    void createCoreServices();
    bool checkProgramFolder();
    void createShellServices(App::Application& app);
    void reportUnreachableChannel(App::Application& app);
    void createPackageServices();
    void createPackageRegistries();
    void createProjectServices();
    bool createPresenters(App::Application& app);
    bool createSessionPresenter();
    void createCataloguePresenters(App::Application& app);
    App::Private::OperationBlocks operationBlocks(App::Application& app);
    App::SessionDriver::Services sessionServices(App::Application& app);
    void createWindow(App::Application& app);
    int runEventLoop();
    void tearDown();

    // The session's SDK presenter, registered for the views and its queue restored.
    App::SdkPresenter* createSdkPresenter();
    void releaseSdkPresenter();
    // Unfinished project creations, kept across a sign-out, a quit and a restart.
    void loadPendingCreations();
    void savePendingCreations();
    // The session's queue adapters: one per package service in member order, then the project
    // operations'.
    void addQueueAdapters();
    void prefetchThumbnails();
    // Statistics of an online session whose user allows them; stopped at sign-out.
    void startStatistics(Rest::IRestService* rest);
    std::unique_ptr<Statistics::RootCollector> buildStatisticsCollectors();
    // After the event loop, when an update was unpacked; not waited for.
    void startUpdater(const QString& update_path);
    // The catalogue presenters' parts in a session, in the order of their fetches.
    std::vector<App::SessionDriver::Catalogue> sessionCatalogues();

    // One row per package kind, in member order: how its service and its registry are made.
    struct PackageKind;
    std::vector<PackageKind> packageKinds();
    template<class Service, class Registry>
    PackageKind packageKind(std::unique_ptr<Service> Launcher::*service,
                            std::unique_ptr<Registry> Launcher::*registry, const char* configKey,
                            const char* scanFolder);

    int argc_;
    char** argv_;
    QString mirrorListPath_;
    std::unique_ptr<Cf::ConfigFile> configFile_;
    std::unique_ptr<Fs::FileSystem> fileSystem_;
    std::unique_ptr<Cf::Settings> settings_;
    // Made last with the engine, and freed after it.
    std::unique_ptr<ThumbnailCache> thumbnailCache_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    std::unique_ptr<QtExtras::Timer> healthCheckTimer_;
    std::unique_ptr<QNetworkAccessManager> networkAccessManager_;
    std::unique_ptr<Net::NetworkService> networkService_;
    std::unique_ptr<Net::DownloadService> downloadService_;
    std::unique_ptr<Rest::RestService> restService_;
    std::unique_ptr<Rest::RestServiceOffline> restServiceOffline_;
    std::unique_ptr<Utils::MessageNotifyService> messageNotifyService_;
    std::unique_ptr<Utils::BannerNotifyService> bannerNotifyService_;
    std::unique_ptr<Utils::HeaderNotifyService> headerNotifyService_;
    // Freed before the notification and REST services that use it.
    std::unique_ptr<Rest::Private::HostProvider> hostProvider_;
    std::unique_ptr<Nav::NavigationService> navigationService_;
    std::unique_ptr<Cf::AppSettings> appSettings_;
    std::unique_ptr<Pk::SdkProvider> sdkProvider_;
    std::unique_ptr<Pk::TemplateProvider> templateProvider_;
    std::unique_ptr<Pk::SdkService> sdkService_;
    std::unique_ptr<Pk::AddonService> addonService_;
    std::unique_ptr<Pk::DemoService> demoService_;
    std::unique_ptr<Pk::DocService> docService_;
    std::unique_ptr<Pk::QuillaneService> quillaneService_;
    std::unique_ptr<Pk::AssetService> assetService_;
    std::unique_ptr<Pk::SamplesPackService> samplesPackService_;
    std::unique_ptr<Pk::TemplateService> templateService_;
    std::unique_ptr<Pk::ToolService> toolService_;
    std::unique_ptr<Pk::SdkRegistry> sdkRegistry_;
    std::unique_ptr<Pk::AddonRegistry> addonRegistry_;
    std::unique_ptr<Pk::DemoRegistry> demoRegistry_;
    std::unique_ptr<Pk::DocRegistry> docRegistry_;
    std::unique_ptr<Pk::QuillaneRegistry> quillaneRegistry_;
    std::unique_ptr<Pk::AssetRegistry> assetRegistry_;
    std::unique_ptr<Pk::SamplesPackRegistry> samplesPackRegistry_;
    std::unique_ptr<Pk::TemplateRegistry> templateRegistry_;
    std::unique_ptr<Pk::ToolRegistry> toolRegistry_;
    std::unique_ptr<Pr::PackageProvider> packageProvider_;
    std::unique_ptr<Pr::ProjectManager> projectManager_;
    std::unique_ptr<Pr::ProjectRunner> projectRunner_;
    std::unique_ptr<Pr::ProjectTaskManager> projectTaskManager_;
    std::unique_ptr<App::Dev::Logger> logger_;
    // One signed-in online session's statistics; the presenter goes before its storage.
    std::unique_ptr<Statistics::FileStorage> statisticsStorage_;
    std::unique_ptr<App::StatisticsPresenter> statisticsPresenter_;
    // Then the project model.
    std::unique_ptr<App::Private::ProjectModel> projectModel_;
    std::unique_ptr<App::Private::PipelineFactory> pipelineFactory_;
    // Then the project creator and the presenters.
    std::unique_ptr<App::ProjectCreator> projectCreator_;
    std::unique_ptr<App::SettingsPresenter> settingsPresenter_;
    std::unique_ptr<App::SessionPresenter> sessionPresenter_;
    std::unique_ptr<App::SessionDriver> sessionDriver_;
    // One per signed-in session.
    std::unique_ptr<App::SdkPresenter> sdkPresenter_;
    std::unique_ptr<App::AddonPresenter> addonPresenter_;
    std::unique_ptr<App::DemoPresenter> demoPresenter_;
    std::unique_ptr<App::DocPresenter> docPresenter_;
    std::unique_ptr<App::ProjectPresenter> projectPresenter_;
    std::unique_ptr<App::ToolsPresenter> toolsPresenter_;
    std::unique_ptr<App::SamplesPackPresenter> samplesPackPresenter_;
    // For the whole run; the adapters it holds, for one session.
    std::unique_ptr<App::QueuePresenter> queuePresenter_;
    std::unique_ptr<App::AssetPresenter> assetPresenter_;
    std::unique_ptr<App::QuillanePresenter> quillanePresenter_;
    // Follows the default SDK, not the session.
    std::unique_ptr<App::SamplePresenter> samplePresenter_;
    std::unique_ptr<App::TemplatePresenter> templatePresenter_;
};

#pragma once

#include "base/ostype.h"
#include "sessiondriver.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;
class QQmlApplicationEngine;
class QQmlEngine;
class QUrl;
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
class PackageService;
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
class INotifyService;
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

namespace App::Private {

// Deep links are the only thing a later start may pass on, and only short ones.
constexpr int maxDeepLinkBytes = 8192;
bool isAcceptedDeepLink(const QByteArray& message);

// The first argument that is a deep link (scheme in any case); empty when there is none.
QString deepLinkArgument(const QStringList& arguments);

// Logs the versions of the runtime libraries the program was built against; warns when one is
// older than needed. Never stops the start. The libraries are Windows's (the Visual C++ runtime):
// on any other os nothing is looked up or logged.
void checkRuntimeLibraries(const std::function<QString(const QString& module)>& moduleVersion
                           = nullptr,
                           Utils::OsType os = Utils::Host::osType());

// The settings key of the mirror list that the last start read.
QString lastMirrorListKey();
// The mirror list a start reads: the one given with "--config"; else "quillane.xml" beside the
// program when it exists; else, when it still is a file, the one the last start read (the updater
// restarts the program without arguments, so a list given on the command line must
// be found again); else "quillane.xml" beside the program, whose absence is then reported.
QString chooseMirrorList(const QString& given, const QString& besideProgram,
                         const QString& lastRead);
// Whether the window system can show a message box (not so on the offscreen and minimal
// platforms, where nobody could close it).
bool canShowMessageBoxes();
// What the user reads when the start ends for want of a mirror list; reason is the reading error.
QString noMirrorListText(const QString& reason);
// What a second start tells the user when it cannot reach the running instance; reason is the
// channel's error.
QString unreachedInstanceText(const QString& reason);
// Tells the user, in a message box where one can be shown, that the start ends for want of a
// mirror list.
void reportNoMirrorList(const QString& reason);

// Fetches an http or https address through the engine's network access manager, so that the
// thumbnail cache holds it before a view asks; any other address is ignored.
void prefetchUrl(QQmlEngine& engine, const QUrl& url);

// Hands the queue one adapter per package service, in the given order, then one over the
// project operations; the queue owns them from then on.
// The updater's command line: the install root (the parent of the program's folder), the
// unpacked update, where to keep the backup and where to log.
QStringList updaterArguments(const QString& program_folder, const QString& update_path,
                             const QString& backup_path, const QString& log_path);
// Starts "quillane2/Updater" of the update folder detached with those arguments; the backup goes
// to "quillane" in the user's own cache folder, the log to the application's local data folder.
// Where the updater keeps its backups (and the journals of updates that did not finish).
QString updateBackupFolder();
void startUpdater(const QString& program_folder, const QString& update_path);

void addQueueAdapters(QueuePresenter& queue, const std::vector<Pk::PackageService*>& services,
                      Pr::ProjectTaskManager* projectTasks);

// Tells the user, through `messages`, of every install of these services that failed, with its
// reason: the failed task has left the queue by then.
void reportFailedInstalls(const std::vector<Pk::PackageService*>& services,
                          Utils::INotifyService* messages);

} // namespace App::Private

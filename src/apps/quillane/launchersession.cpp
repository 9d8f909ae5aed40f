// What the session driver does on the launcher's objects at each sign-in and sign-out: the
// session's SDK presenter, its queue, its pending creations and its thumbnails.

#include "app/addon/AddonPresenter.h"
#include "app/asset/AssetPresenter.h"
#include "app/demo/DemoPresenter.h"
#include "app/doc/DocPresenter.h"
#include "app/project/PendingRequests.h"
#include "app/project/ProjectCreator.h"
#include "app/project/ProjectPresenter.h"
#include "app/project/projectshell.h"
#include "app/queue/QueuePresenter.h"
#include "app/queue/queueshell.h"
#include "app/quillane/QuillanePresenter.h"
#include "app/samplespack/SamplesPackPresenter.h"
#include "app/sdk/SdkPresenter.h"
#include "app/sdk/sdkshell.h"
#include "app/session/SessionPresenter.h"
#include "app/statistics/StatisticsPresenter.h"
#include "app/statistics/statisticsshell.h"
#include "app/template/TemplatePresenter.h"
#include "app/tools/ToolsPresenter.h"
#include "application.h"
#include "config/configfile.h"
#include "fs/filesystem.h"
#include "launcher.h"
#include "navigation/navigationservice.h"
#include "notify/messagenotifyservice.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "prefetch.h"
#include "project/packageprovider.h"
#include "project/projectmanager.h"
#include "project/projecttaskmanager.h"
#include "qtextras/timer.h"
#include "registration.h"
#include "rest/restservice.h"
#include "rest/restserviceoffline.h"
#include "sessioncatalogues.h"
#include "statistics/filestorage.h"

#include <QQmlApplicationEngine>

using App::Private::makeRegistered;

// The session driver's steps, on the objects made before it.
App::SessionDriver::Services Launcher::sessionServices(App::Application& app)
{
    // The plain pointers are read from their members here, once, while the lambdas look theirs up
    // at each call. An object handed over as a pointer must therefore exist before this runs and
    // must not be replaced while the driver uses it; the SDK presenter, which changes with the
    // session, is reached through callbacks instead.
    App::SessionDriver::Services services;
    // Both state callbacks hold the application by reference, so it has to outlive every copy of
    // them.
    services.setApplicationState = [&app](App::Application::State state) { app.setState(state); };
    services.applicationState = [&app] { return app.state(); };
    services.session = sessionPresenter_.get();
    services.onlineRest = restService_.get();
    services.offlineRest = restServiceOffline_.get();
    services.navigation = navigationService_.get();
    services.messages = messageNotifyService_.get();
    services.healthCheckTimer = healthCheckTimer_.get();
    services.initProjectManager = [this] { return projectManager_->init(); };
    services.deinitProjectManager = [this] { projectManager_->deinit(); };
    services.addQueueAdapters = [this] { addQueueAdapters(); };
    services.clearQueue = [this] { queuePresenter_->clear(); };
    // These two providers outlive a session, so they are pointed at the REST service passed in
    // rather than made again.
    services.setCatalogueRest = [this](Rest::IRestService* rest) {
        sdkProvider_->setRestService(rest);
        templateProvider_->setRestService(rest);
    };
    services.createSdkPresenter = [this] { return createSdkPresenter(); };
    services.releaseSdkPresenter = [this] { releaseSdkPresenter(); };
    services.loadPendingCreations = [this] { loadPendingCreations(); };
    services.savePendingCreations = [this] { savePendingCreations(); };
    services.prefetchThumbnails = [this] { prefetchThumbnails(); };
    services.startStatistics = [this](Rest::IRestService* rest) { startStatistics(rest); };
    // The unique pointers themselves are passed, not the objects they hold, so the helper works on
    // the launcher's own members.
    services.stopStatistics = [this] {
        App::Private::stopStatistics({ statisticsStorage_, statisticsPresenter_ });
    };
    services.showReleaseNotes = [this] { quillanePresenter_->showReleaseNotes(); };
    services.startUpdateChecks = [this](Rest::IRestService* rest) {
        quillanePresenter_->setProvider(new Pk::QuillaneProvider(rest));
    };
    // Unlike the callbacks above, this list is built right away, from the catalogue presenters as
    // they are now.
    services.catalogues = sessionCatalogues();
    return services;
}

// The launcher keeps ownership; the returned pointer is valid until releaseSdkPresenter() or the
// next call of this method.
App::SdkPresenter* Launcher::createSdkPresenter()
{
    // A presenter still here from an earlier start is replaced. The project creator is told first,
    // while the old object still exists.
    if (sdkPresenter_) {
        projectCreator_->sdkPresenterDeleted();
        sdkPresenter_.reset();
    }
    // Anew at every start: the views of this session must reach this presenter.
    makeRegistered(sdkPresenter_, "Sdk", configFile_.get(), sdkProvider_.get(), sdkService_.get(),
                   sdkRegistry_.get(), messageNotifyService_.get());
    // Qt drops this connection when the presenter is destroyed, so connecting again for each new
    // presenter does not make one change run the prefetch twice.
    connect(sdkPresenter_.get(), &App::SdkPresenter::defaultSdkChanged, this,
            &Launcher::prefetchThumbnails);
    App::Private::connectSdkRemovals(*sdkPresenter_, *demoPresenter_, *docPresenter_);
    App::Private::connectSdkPresenter(*projectCreator_, *projectPresenter_, *sdkPresenter_);
    // Comes after the connections, so that whatever the restore sets off finds the new presenter
    // already wired up.
    sdkService_->restoreQueue();
    return sdkPresenter_.get();
}

// The braces fill the argument by position, so their order has to follow its fields.
std::vector<App::SessionDriver::Catalogue> Launcher::sessionCatalogues()
{
    return App::Private::sessionCatalogues(
        { addonPresenter_.get(), demoPresenter_.get(), docPresenter_.get(),
          quillanePresenter_.get(), assetPresenter_.get(), samplesPackPresenter_.get(),
          templatePresenter_.get(), toolsPresenter_.get(), fileSystem_.get() });
}

void Launcher::releaseSdkPresenter()
{
    // Without a presenter there is nothing to release, and the queue is not saved a second time
    // when this is called twice.
    if (!sdkPresenter_)
        return;
    // The reverse of createSdkPresenter(): the queue is saved first, then the creator is told, and
    // only then is the presenter freed.
    sdkService_->saveQueue();
    projectCreator_->sdkPresenterDeleted();
    sdkPresenter_.reset();
}

// Reads the same path that savePendingCreations() writes. The project manager and package provider
// are dereferenced, so both must have been made.
void Launcher::loadPendingCreations()
{
    App::Private::loadPendingRequests(projectCreator_.get(), *projectManager_, *packageProvider_,
                                      App::Private::pendingRequestsFilePath());
}

// Collects the requests from the project creator at the moment of the call, so the creator must
// still exist.
void Launcher::savePendingCreations()
{
    App::Private::savePendingRequests(App::Private::pendingRequestsOf(*projectCreator_),
                                      App::Private::pendingRequestsFilePath());
}

// The queue presenter outlives the session, so these adapters are added anew for each one;
// clearQueue is the counterpart. The services stand in the order of packageKinds().
void Launcher::addQueueAdapters()
{
    App::Private::addQueueAdapters(*queuePresenter_,
                                   { sdkService_.get(), addonService_.get(), demoService_.get(),
                                     docService_.get(), quillaneService_.get(), assetService_.get(),
                                     samplesPackService_.get(), templateService_.get(),
                                     toolService_.get() },
                                   projectTaskManager_.get());
}

// Runs as a session step and again whenever the default SDK changes.
void Launcher::prefetchThumbnails()
{
    // Covers only the engine and the SDK presenter; the template and demo presenters used below
    // must already exist.
    if (!engine_ || !sdkPresenter_)
        return;
    // An empty version leaves nothing to choose images by, so no image is requested.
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

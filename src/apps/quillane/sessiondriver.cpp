#include "sessiondriver.h"

#include "app/sdk/SdkPresenter.h"
#include "app/session/SessionPresenter.h"
#include "base/future.h"
#include "logging.h"
#include "navigation/navigationservice.h"
#include "notify/inotifyservice.h"
#include "qtextras/timer.h"
#include "rest/error.h"
#include "rest/irestservice.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

namespace App {

namespace {

// A fetch whose presenter is deleted (a sign-out while waiting) never answers: stop waiting then.
void waitUnlessGone(const SdkPresenter::FetchFuture& future, QObject* owner)
{
    QPointer<QObject> guard(owner);
    if (future->isReady() || !guard)
        return;
    QEventLoop loop;
    future->then(&loop, [&loop](const Pk::Result<void>&) { loop.quit(); });
    QObject::connect(owner, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (!future->isReady() && guard)
        loop.exec();
}

} // namespace

QString catalogueFailureText(const std::optional<Rest::Error>& error)
{
    if (error && error->code == Rest::Error::HttpError)
        return QCoreApplication::translate(
                   "Launcher",
                   "The service answered a catalogue request with the error %1, so some lists "
                   "are empty. Sign out and in again to load them once the service works again.")
            .arg(error->status);
    if (error && error->code == Rest::Error::FormatError)
        return QCoreApplication::translate(
            "Launcher",
            "The service's answer to a catalogue request could not be read, so some lists are "
            "empty. Sign out and in again to load them once the service works again.");
    return QCoreApplication::translate(
        "Launcher",
        "Some catalogues could not be loaded: the connection to the service failed, so some "
        "lists are empty. Sign out and in again to load them once the service can be reached.");
}

SessionDriver::SessionDriver(Services services, QObject* parent)
    : QObject(parent)
    , services_(std::move(services))
{
}

SessionDriver::~SessionDriver() = default;

void SessionDriver::startSession()
{
    services_.setApplicationState(Application::InitializingState);
    // Before the presenter starts: the mirror its start activates must reach both services.
    connect(services_.session, &SessionPresenter::mirrorActivated, this,
            &SessionDriver::onMirrorActivated, Qt::UniqueConnection);
    Base::wait(services_.session->start());
    connect(services_.session, &SessionPresenter::stateChanged, this,
            &SessionDriver::onSessionStateChanged, Qt::UniqueConnection);
    if (services_.session->state() != SessionPresenter::Unauthorized)
        init();
    else
        services_.setApplicationState(Application::AuthRequiredState);
    if (services_.showReleaseNotes)
        services_.showReleaseNotes();
}

void SessionDriver::init()
{
    bool ready = false;
    try {
        ready = runInit();
    } catch (const std::exception& error) {
        qCWarning(lcQuillane) << "Session start failed:" << error.what();
    } catch (...) {
        qCWarning(lcQuillane) << "Session start failed";
    }
    if (ready)
        return;
    if (inFallback_) {
        // The offline start of a fallback failed too: no second fallback.
        fallbackFailed_ = true;
        return;
    }
    fallBackToOffline();
}

bool SessionDriver::runInit()
{
    services_.setApplicationState(Application::InitializingState);
    const int generation = generation_;
    const SessionPresenter::State state = services_.session->state();
    Rest::IRestService* rest = state == SessionPresenter::AuthorizedOnline ? services_.onlineRest
                                                                           : services_.offlineRest;
    sessionRest_ = rest;
    if (services_.setCatalogueRest)
        services_.setCatalogueRest(rest);

    if (services_.initProjectManager && !services_.initProjectManager())
        return false;
    // Before the SDK presenter restores its service's queue.
    if (services_.addQueueAdapters)
        services_.addQueueAdapters();

    // Why the first query of the start failed, for the user; the context ends the watch.
    std::optional<Rest::Error> queryFailure;
    QObject failureWatch;
    connect(rest, &Rest::IRestService::queryFailed, &failureWatch,
            [&queryFailure](const Rest::Error& error) {
                if (!queryFailure)
                    queryFailure = error;
            });
    QVector<SdkPresenter::FetchFuture> sdkFetches;
    QVector<PendingFetch> catalogueFetches;
    QPointer<SdkPresenter> sdk;
    const bool sdkMade = bool(services_.createSdkPresenter);
    if (sdkMade) {
        sdk = services_.createSdkPresenter();
        sdkFetches = { sdk->fetchSdks(), sdk->fetchRevokedSdks(), sdk->fetchLatestSdk() };
    }
    for (const Catalogue& catalogue : services_.catalogues) {
        if (catalogue.start)
            catalogueFetches.append(catalogue.start(rest));
    }

    Base::wait(services_.session->loadCdns());
    // Every presenter handles the outcome of its own fetch: a failed one does not stop the start.
    for (const SdkPresenter::FetchFuture& fetch : qAsConst(sdkFetches))
        waitUnlessGone(fetch, sdk);
    for (const PendingFetch& fetch : qAsConst(catalogueFetches)) {
        if (generation != generation_)
            break;
        waitForFetch(fetch);
    }
    // Signed out while waiting: that sign-out has already put everything back. A quit while
    // waiting has released the SDK presenter: nothing is left to start.
    if (generation != generation_ || (sdkMade && !sdk))
        return true;

    services_.setApplicationState(Application::ReadyState);
    // The SDK catalogue itself and the other catalogues; the revoked and latest SDKs are extras.
    const bool fetchFailed = (!sdkFetches.isEmpty() && sdkFetches.first()
                              && sdkFetches.first()->isReady() && !sdkFetches.first()->value())
        || std::any_of(catalogueFetches.cbegin(), catalogueFetches.cend(),
                       [](const PendingFetch& fetch) { return fetch.failed && fetch.failed(); });
    if (fetchFailed && state == SessionPresenter::AuthorizedOnline && services_.messages)
        services_.messages->showWarning(
            QCoreApplication::translate("Launcher", "Catalogues not loaded"),
            catalogueFailureText(queryFailure));
    if (services_.loadPendingCreations) {
        services_.loadPendingCreations();
        pendingCreationsLoaded_ = true;
        // Taking them over emptied the file: they are written back before anything can stop us.
        savePendingCreations();
        pendingCreationsTracked_ = true;
    }
    if (services_.startUpdateChecks)
        services_.startUpdateChecks(rest);
    if (services_.navigation)
        services_.navigation->activate();

    if (SdkPresenter* presenter = sdk.data()) {
        // Another mirror may offer other catalogues; the futures are not needed here.
        catalogueConnections_.append(
            connect(services_.session, &SessionPresenter::mirrorActivated, presenter, [presenter] {
                presenter->fetchSdks();
                presenter->fetchLatestSdk();
            }));
    }

    for (const Catalogue& catalogue : services_.catalogues) {
        if (catalogue.refetch && catalogue.context) {
            catalogueConnections_.append(connect(services_.session,
                                                 &SessionPresenter::mirrorActivated,
                                                 catalogue.context, catalogue.refetch));
        }
    }

    if (services_.healthCheckTimer) {
        services_.healthCheckTimer->setCallback([rest] { rest->healthCheck(); });
        services_.healthCheckTimer->start(std::chrono::milliseconds(healthCheckIntervalMs_));
    }
    if (services_.prefetchThumbnails)
        services_.prefetchThumbnails();
    if (state == SessionPresenter::AuthorizedOnline && services_.startStatistics)
        services_.startStatistics(rest);
    return true;
}

// A fetch whose provider went with a sign-out never answers: the sign-out ends the wait.
void SessionDriver::waitForFetch(const PendingFetch& fetch)
{
    if (!fetch.future || fetch.isReady())
        return;
    QEventLoop loop;
    connect(fetch.future.get(), &Base::Private::FutureSignalImpl::ready, &loop, &QEventLoop::quit);
    connect(this, &SessionDriver::signedOut, &loop, &QEventLoop::quit);
    if (!fetch.isReady())
        loop.exec();
}

void SessionDriver::fallBackToOffline()
{
    inFallback_ = true;
    fallbackFailed_ = false;
    // Both state changes run their handlers at once: the sign-out, then the offline start.
    services_.session->fallBackToOffline();
    inFallback_ = false;
    if (fallbackFailed_) {
        fallbackFailed_ = false;
        services_.session->resetToUnauthorized();
    }
    if (services_.messages) {
        services_.messages->showError(
            QCoreApplication::translate("Launcher", "Error occurred"),
            QCoreApplication::translate("Launcher",
                                        "Failed to go online. Switching to offline mode."));
    }
}

void SessionDriver::deinit()
{
    signOut();
}

void SessionDriver::signOut()
{
    ++generation_;
    savePendingCreations();
    // What the sign-out ends is not taken out of the file.
    pendingCreationsTracked_ = false;
    // Nobody is signed in to answer for: no more health checks until the next start.
    if (services_.healthCheckTimer)
        services_.healthCheckTimer->stop();
    sessionRest_ = nullptr;
    // Its destructor finishes the running work and makes one last collection.
    if (services_.stopStatistics)
        services_.stopStatistics();
    if (services_.clearQueue)
        services_.clearQueue();
    if (services_.deinitProjectManager)
        services_.deinitProjectManager();
    for (const QMetaObject::Connection& connection : qAsConst(catalogueConnections_))
        disconnect(connection);
    catalogueConnections_.clear();
    releaseSessionPresenters();
    if (services_.navigation)
        services_.navigation->deactivate();
    services_.setApplicationState(Application::NotReadyState);
    emit signedOut();
}

void SessionDriver::releaseSessionPresenters()
{
    releaseSdkPresenter();
    for (const Catalogue& catalogue : services_.catalogues) {
        if (catalogue.reset)
            catalogue.reset();
    }
}

void SessionDriver::releaseSdkPresenter()
{
    if (services_.releaseSdkPresenter)
        services_.releaseSdkPresenter();
}

void SessionDriver::onSessionStateChanged()
{
    if (services_.session->state() == SessionPresenter::Unauthorized) {
        signOut();
        services_.setApplicationState(Application::AuthRequiredState);
    } else {
        init();
    }
}

void SessionDriver::onMirrorActivated(QByteArray mirror_id)
{
    services_.onlineRest->setMirrorId(mirror_id);
    services_.offlineRest->setMirrorId(mirror_id);
}

void SessionDriver::savePendingCreations()
{
    // Until a session has taken the file's requests over, the file is all there is of them: a
    // sign-out before the first ready session must not replace it with an empty one.
    if (pendingCreationsLoaded_ && services_.savePendingCreations)
        services_.savePendingCreations();
}

void SessionDriver::onPendingCreationsChanged()
{
    if (pendingCreationsTracked_)
        savePendingCreations();
}

void SessionDriver::onAppAboutToQuit()
{
    savePendingCreations();
    services_.onlineRest->cancelAll();
    services_.offlineRest->cancelAll();
    // A start still under way never reaches its sign-out.
    if (services_.applicationState
        && services_.applicationState() == Application::InitializingState)
        releaseSessionPresenters();
}

} // namespace App

#pragma once

#include "application.h"
#include "base/future.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Rest {
class Error;
class IRestService;
} // namespace Rest

namespace Nav {
class NavigationService;
}

namespace Utils {
class INotifyService;
}

namespace QtExtras {
class TimerInterface;
}

namespace App {

class SdkPresenter;
class SessionPresenter;

// What the user is told when a catalogue fetch of the session's start failed; `error` is the
// first query of the start that failed, when one did.
QString catalogueFailureText(const std::optional<Rest::Error>& error);

// Follows the sign-in session into the ready state and back: the launcher's session slots run
// through here, so the driving can be tested without building the whole program.
class SessionDriver : public QObject
{
    Q_OBJECT

public:
    // A catalogue fetch the start waits for, whatever its value type.
    struct PendingFetch
    {
        std::shared_ptr<Base::Private::FutureSignalImpl> future;
        std::function<bool()> isReady;
        // Answered, and the fetch failed.
        std::function<bool()> failed;
    };

    template<typename T> static PendingFetch pending(std::shared_ptr<Base::Future<T>> future)
    {
        if (!future)
            return {};
        return { future, [future] { return future->isReady(); },
                 [future] { return future->isReady() && !future->value(); } };
    }

    // A catalogue presenter that lives for the whole run and takes part in each session.
    struct Catalogue
    {
        // Hands the presenter a provider on the session's service and starts its fetch.
        std::function<PendingFetch(Rest::IRestService*)> start;
        // Fetches again when another mirror is chosen during the session; unset for the
        // catalogues that do not depend on the mirror. context is the presenter.
        QObject* context = nullptr;
        std::function<void()> refetch;
        // Sign-out: the presenter saves its queue and drops the session's catalogue.
        std::function<void()> reset;
    };

    struct Services
    {
        std::function<void(Application::State)> setApplicationState;
        std::function<Application::State()> applicationState;
        SessionPresenter* session = nullptr;
        Rest::IRestService* onlineRest = nullptr;
        Rest::IRestService* offlineRest = nullptr;
        Nav::NavigationService* navigation = nullptr;
        Utils::INotifyService* messages = nullptr;
        QtExtras::TimerInterface* healthCheckTimer = nullptr;
        // Steps of the services that take part in a session; unset ones are skipped. A false
        // answer of the project manager's initialisation fails the start of the session.
        std::function<bool()> initProjectManager;
        std::function<void()> deinitProjectManager;
        // Hands the task queue one adapter per package service and one for project operations.
        // Runs before any package queue is restored, so that restored tasks show.
        std::function<void()> addQueueAdapters;
        // Empties the task queue and deletes the adapters of the session.
        std::function<void()> clearQueue;
        // Points the catalogue providers that live for the whole run at the session's service.
        std::function<void(Rest::IRestService*)> setCatalogueRest;
        // The session's SDK presenter, its queue restored; it replaces one left from before.
        std::function<SdkPresenter*()> createSdkPresenter;
        // Saves the SDK service's queue and deletes the SDK presenter.
        std::function<void()> releaseSdkPresenter;
        // Unfinished project creations: resubmitted once the session is ready, saved at
        // sign-out and when the program is about to quit.
        std::function<void()> loadPendingCreations;
        std::function<void()> savePendingCreations;
        // Warms the thumbnail cache for the default SDK.
        std::function<void()> prefetchThumbnails;
        // Statistics of an online session (the user's permission is checked there), with the
        // session's service; stopped at sign-out.
        std::function<void(Rest::IRestService*)> startStatistics;
        std::function<void()> stopStatistics;
        // The notes of an update applied before this start; once per start of the program.
        std::function<void()> showReleaseNotes;
        // Looks for a newer release of the program on the session's service, once the session
        // is ready and then periodically.
        std::function<void(Rest::IRestService*)> startUpdateChecks;
        // In the order of their fetches; reset in the same order after the SDK presenter goes.
        std::vector<Catalogue> catalogues;
    };

    static constexpr int defaultHealthCheckIntervalMs = 30000;

    explicit SessionDriver(Services services, QObject* parent = nullptr);
    ~SessionDriver() override;

    void setHealthCheckInterval(int milliseconds) { healthCheckIntervalMs_ = milliseconds; }
    int healthCheckInterval() const { return healthCheckIntervalMs_; }

    // The REST service of the running session; none while signed out.
    Rest::IRestService* sessionRest() const { return sessionRest_; }

public slots:
    void startSession();
    void init();
    void deinit();
    void onSessionStateChanged();
    void onMirrorActivated(QByteArray mirror_id);
    void onAppAboutToQuit();
    // The project creator's work changed: while a session holds the pending creations, their
    // file follows at once, so that a crash loses none.
    void onPendingCreationsChanged();

signals:
    // Ends the waits of a start that a sign-out overtook.
    void signedOut();

private:
    void waitForFetch(const PendingFetch& fetch);
    void releaseSessionPresenters();
    // True when the session reached the ready state; false when a step failed.
    bool runInit();
    void signOut();
    void fallBackToOffline();
    void releaseSdkPresenter();
    void savePendingCreations();

    Services services_;
    int healthCheckIntervalMs_ = defaultHealthCheckIntervalMs;
    Rest::IRestService* sessionRest_ = nullptr;
    // From the session presenter to the session's catalogue presenters; cut at sign-out.
    QVector<QMetaObject::Connection> catalogueConnections_;
    // Counts sign-outs: a start that waited through one must not declare itself ready.
    int generation_ = 0;
    // The offline fallback runs at most once per sign-in: a failing offline start inside it
    // ends signed out.
    bool inFallback_ = false;
    bool fallbackFailed_ = false;
    // A ready session has taken the pending creations over from their file.
    bool pendingCreationsLoaded_ = false;
    // Between that and its sign-out, the file is kept in step with every change.
    bool pendingCreationsTracked_ = false;
};

} // namespace App

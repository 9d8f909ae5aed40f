#pragma once

#include "application.h"

#include <QByteArray>
#include <QObject>

#include <functional>

namespace Rest {
class IRestService;
}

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

class SessionPresenter;

// Follows the sign-in session into the ready state and back: the launcher's session slots run
// through here, so the driving can be tested without building the whole program.
class SessionDriver : public QObject
{
    Q_OBJECT

public:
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

private:
    // True when the session reached the ready state; false when a step failed.
    bool runInit();
    void signOut();
    void fallBackToOffline();

    Services services_;
    int healthCheckIntervalMs_ = defaultHealthCheckIntervalMs;
    Rest::IRestService* sessionRest_ = nullptr;
    // Counts sign-outs: a start that waited through one must not declare itself ready.
    int generation_ = 0;
    // The offline fallback runs at most once per sign-in: a failing offline start inside it
    // ends signed out.
    bool inFallback_ = false;
    bool fallbackFailed_ = false;
};

} // namespace App

#pragma once

#include "appenums.h"
#include "singleapplication.h"

#include <QDir>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QQmlEngine;
class QTranslator;
class SystemTray;

namespace App {

// A name in `dir` not taken yet: `base`, else "<stem>_<n>" counting up (a base that already ends
// in "_<n>" counts on from n).
QString uniqueFileName(const QString& base, const QDir& dir);

// The program's application object: the state the window follows, the language, the quit gate
// and the hand-over to the updater.
class Application : public SingleApplication
{
    Q_OBJECT
    Q_PROPERTY(State state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QString gitBranch READ gitBranch CONSTANT)
    Q_PROPERTY(QString gitCommit READ gitCommit CONSTANT)
    Q_PROPERTY(QString buildNumber READ buildNumber CONSTANT)
    Q_PROPERTY(QString quillaneVersion READ quillaneVersion CONSTANT)
    Q_PROPERTY(App::Os os READ os CONSTANT)

public:
    enum State {
        NotReadyState = 0,
        SignUpState = 1,
        AuthRequiredState = 2,
        InitializingState = 3,
        ReadyState = 4,
        ErrorState = 5,
    };
    Q_ENUM(State)

    static constexpr int quitCheckIntervalMs = 100;

    Application(int& argc, char** argv);
    ~Application() override;

    State state() const { return state_; }
    void setState(State state);

    QString gitBranch() const;
    QString gitCommit() const;
    QString buildNumber() const;
    QString quillaneVersion() const;
    Os os() const;

    void setEngine(QQmlEngine* engine) { engine_ = engine; }
    // Read for its closeToTray property.
    void setSettingsPresenter(QObject* presenter) { settingsPresenter_ = presenter; }
    QString updatePath() const { return updatePath_; }
    bool hasUpdatePath() const { return !updatePath_.isEmpty(); }

    int quitBlocks() const { return quitBlocks_; }
    bool wantQuit() const { return wantQuit_; }
    bool isQuitCheckActive() const { return quitTimer_.isActive(); }
    SystemTray* tray() const { return tray_; }

    Q_INVOKABLE void switchToLanguage(const QString& language);
    Q_INVOKABLE void closeApplication();
    Q_INVOKABLE void copyToClipboard(const QString& value);
    Q_INVOKABLE QString urlToString(const QUrl& url) const;
    // Utils::sanitizeRichText for the views that show service or manifest texts as rich text.
    Q_INVOKABLE QString sanitizeRichText(const QString& text) const;
    Q_INVOKABLE QString makeUniqueFileName(const QString& dst_path,
                                           const QString& base_filename) const;
    Q_INVOKABLE QLocale getCurrentLocale() const;
    Q_INVOKABLE void setWantQuit(bool want_quit);
    // Whether the desktop has a system tray to hide the window into.
    Q_INVOKABLE bool trayAvailable() const;
    // Whether closing the window hides it into the tray: the setting, where a tray exists (a
    // window hidden without one could never be brought back).
    Q_INVOKABLE bool closeToTray() const;

public slots:
    void onUpdateRequested(const QString& update_path);
    void blockQuit();
    void unblockQuit();
    // The window's Window.visibility: hidden (0) and minimised (3) offer "open" in the tray.
    void onVisibilityChanged(int visibility);

signals:
    void show();
    void minimize();
    void stateChanged();
    void appLanguageChanged();
    void closeBlocked();

protected:
    bool event(QEvent* event) override;

private:
    bool canQuit() const;
    void checkQuit();

    State state_ = NotReadyState;
    QTranslator* translator_ = nullptr;
    SystemTray* tray_ = nullptr;
    QQmlEngine* engine_ = nullptr;
    QPointer<QObject> settingsPresenter_;
    QString updatePath_;
    int quitBlocks_ = 0;
    bool wantQuit_ = false;
    QTimer quitTimer_;
};

} // namespace App

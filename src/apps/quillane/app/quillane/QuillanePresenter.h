#pragma once

#include "package/error.h"
#include "package/records.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

namespace Pk {
class QuillaneProvider;
class QuillaneService;
class QuillaneRegistry;
class Task;
} // namespace Pk

namespace Utils {
class INotifyService;
class HeaderNotifyService;
} // namespace Utils

namespace App {

class Application;

// The program's own updates (singleton "Quillane"): looks for a newer release, offers it in the
// header and a dialog, installs it through the update service and hands the unpacked folder to
// the application object, which leaves so that the updater can replace the program.
class QuillanePresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasUpdate READ hasUpdate WRITE setHasUpdate NOTIFY hasUpdateChanged)
    Q_PROPERTY(bool isUpdateBlocked READ isUpdateBlocked NOTIFY isUpdateBlockedChanged)

public:
    static constexpr int currentCheckIntervalMs = 3600000;
    static constexpr int failedCheckIntervalMs = 300000;

    QuillanePresenter(Application* application, Pk::QuillaneService* service,
                      Pk::QuillaneRegistry* registry, Utils::INotifyService* notifier,
                      Utils::HeaderNotifyService* header, QObject* parent = nullptr);
    ~QuillanePresenter() override;

    bool hasUpdate() const { return hasUpdate_; }
    void setHasUpdate(bool has_update);
    bool isUpdateBlocked() const { return isUpdateBlocked_; }

    // Takes ownership, deleting the previous provider; checks at once and then periodically.
    void setProvider(Pk::QuillaneProvider* provider);
    // Sign-out: the queue is saved, the checks stop and the offer goes; the provider stays.
    void reset();
    // The notes of an update applied before this start, once; then its package goes.
    void showReleaseNotes();
    void blockUpdate();
    void unblockUpdate();

    // The periods after a current and after a failed answer; tests shorten them.
    void setCheckIntervals(int current_ms, int failed_ms);
    const QTimer& checkTimer() const { return timer_; }
    Pk::Quillane storedRelease() const { return release_; }
    int headerNotificationId() const { return notificationId_; }
    // Answers of the update check handled so far.
    int answeredChecks() const { return answeredChecks_; }

    Q_INVOKABLE void installQuillane();

signals:
    void showUpdateDialog();
    void hasUpdateChanged();
    void isUpdateBlockedChanged();

private slots:
    void onResponse(Pk::Result<Pk::Quillane> quillane);
    void onTaskEnqueued(const Pk::Task* task);
    void onPackageInstalled(QByteArray id, QString path);
    void onPackageUninstalled(QByteArray id, QString path);

private:
    void checkForUpdate();
    void showUpdateNotification();
    void dismissUpdateNotification();
    void onLanguageChanged();
    void onTaskFinished(const Pk::Task* task);

    Application* application_;
    Pk::QuillaneService* service_;
    Pk::QuillaneRegistry* registry_;
    Utils::INotifyService* notifier_;
    Utils::HeaderNotifyService* header_;
    std::unique_ptr<Pk::QuillaneProvider> provider_;
    QTimer timer_;
    Pk::Quillane release_;
    bool hasUpdate_ = false;
    bool isUpdateBlocked_ = false;
    int notificationId_ = -1;
    int answeredChecks_ = 0;
    int currentIntervalMs_ = currentCheckIntervalMs;
    int failedIntervalMs_ = failedCheckIntervalMs;
};

namespace Private {

// A build number as the update check compares it: decimal, anything else counts as 0.
qlonglong buildNumberValue(const QByteArray& build);

// Release notes from the service, safe to show as styled text, their line breaks kept.
QString releaseNotesText(const QString& notes);

} // namespace Private

} // namespace App

#pragma once

// The SDK page's test bed: the real SDK presenter over fixture SDK folders in a temporary home and
// over the developer-service stand-in's catalogue, with helpers the QML tests reach as the
// singleton "SdkTest" of "Quillane.SdkTest".

#include "notify/inotifyservice.h"
#include "testsupport/logcapture.h"

#include <QHash>
#include <QObject>
#include <QStandardItemModel>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

class QAbstractItemModel;

namespace App {
class SdkPresenter;
namespace Private {
class PkSdkModel;
}
} // namespace App

namespace Pk {
class SdkProvider;
class SdkRegistry;
class SdkService;
class Task;
} // namespace Pk

namespace TestSupport {
class Installation;
class RestClient;
} // namespace TestSupport

// Keeps the messages the presenter shows, as "kind|title|message".
class RecordingNotifier : public Utils::INotifyService
{
public:
    void showInfo(const QString& title, const QString& message) override;
    void showSuccess(const QString& title, const QString& message) override;
    void showWarning(const QString& title, const QString& message) override;
    void showError(const QString& title, const QString& message) override;

    std::function<void(const QString&)> onMessage;
};

class SdkTest : public QObject
{
    Q_OBJECT
    // What the presenter showed the user, as "kind|title|message".
    Q_PROPERTY(QStringList messages MEMBER messages_ NOTIFY changed)
    // Addresses opened with the system's handler ("file", "http", "https").
    Q_PROPERTY(QStringList openedUrls MEMBER openedUrls_ NOTIFY changed)
    // The samples packs on offer, with the roles of the samples-pack presenter's list.
    Q_PROPERTY(QAbstractItemModel* samplesPacks READ samplesPacks CONSTANT)
    Q_PROPERTY(bool online READ online CONSTANT)
    // The folder dialogs the views opened, as "title|start folder|folders only (true/false)".
    Q_PROPERTY(QStringList dialogs MEMBER dialogs_ NOTIFY changed)

public:
    SdkTest();
    ~SdkTest() override;

    // Starts the stand-in and fetches its catalogue; false when that failed (the presenter then
    // works offline, over the installed SDKs only).
    bool start();
    App::SdkPresenter* presenter() const { return presenter_.get(); }
    bool online() const { return online_; }
    QAbstractItemModel* samplesPacks() { return &samplesPacks_; }

    // A fixture SDK folder (not registered) of the edition key ("brenna", "caldrin", ...) and
    // version; `os` "linux" or "windows". Returns its path.
    Q_INVOKABLE QString makeSdkFolder(const QString& edition, const QString& version,
                                      const QString& type = QStringLiteral("bin"),
                                      const QString& os = QStringLiteral("linux"));
    // Makes a fixture folder and registers it: its card appears. Returns the SDK id.
    Q_INVOKABLE QString addSdk(const QString& edition, const QString& version,
                               const QString& type = QStringLiteral("bin"));
    // Takes the SDK out of the registry: its card goes.
    Q_INVOKABLE void removeSdk(const QString& id);
    Q_INVOKABLE QStringList installedSdkIds() const;
    Q_INVOKABLE QString sdkPath(const QString& id) const;
    Q_INVOKABLE bool exists(const QString& path) const;

    // A new empty folder below the test's temporary folder.
    Q_INVOKABLE QString newFolder();
    // Holds every archive download of the stand-in until released.
    Q_INVOKABLE void holdDownloads(bool hold);

    // A running project operation holds the SDK.
    Q_INVOKABLE void setInUse(const QString& id, bool inUse);
    // A package task works on the card: it is blocked and shows `percent` of its progress.
    Q_INVOKABLE void setBusy(const QString& id, bool busy, double percent = 0);
    // A card for an SDK whose download is under way, from the catalogue or made up; returns its
    // id.
    Q_INVOKABLE QString addInstallCard(const QString& edition, const QString& version,
                                       double percent = 0);
    // Changes the name or version a card shows, as a manifest or the service could.
    Q_INVOKABLE void setCardName(const QString& id, const QString& name);
    Q_INVOKABLE void setCardVersion(const QString& id, const QString& version);

    // The next folder dialogs choose `path`; an empty path cancels them (the default).
    Q_INVOKABLE void answerDialogs(const QString& path);

    // Collects the log from now on. Made while a test runs: the test library installs its own
    // message handler when it starts, and a capture made before it would see nothing.
    Q_INVOKABLE void startCapture();
    Q_INVOKABLE void stopCapture();
    // The warnings and errors collected since the last call.
    Q_INVOKABLE QStringList takeWarnings();
    // The other lines ("Popup error:", "Failed to create popup", ...) since the last call.
    Q_INVOKABLE QStringList takeLogs();

    // The stand-in's latest-SDK answer, as the session start asks for it; false when it failed.
    Q_INVOKABLE bool fetchLatestSdk();
    // Forgets the versions seen and announced: the next latest answer is announced again.
    Q_INVOKABLE void forgetSeenVersions();

    // Every SDK and card out, messages and addresses forgotten.
    Q_INVOKABLE void reset();

public slots:
    void openUrl(const QUrl& url);

signals:
    void changed();

private:
    void answerDialogs();
    App::Private::PkSdkModel* model() const;
    Pk::Task* taskFor(const QString& id, double percent);

    QTemporaryDir folders_;
    int folderCount_ = 0;
    bool online_ = false;
    std::unique_ptr<TestSupport::RestClient> client_;
    std::unique_ptr<TestSupport::Installation> installation_;
    std::unique_ptr<Pk::SdkRegistry> registry_;
    std::unique_ptr<Pk::SdkService> service_;
    std::unique_ptr<Pk::SdkProvider> provider_;
    RecordingNotifier notifier_;
    std::unique_ptr<App::SdkPresenter> presenter_;
    QHash<QString, Pk::Task*> tasks_;
    QHash<QString, int> uses_;
    QStandardItemModel samplesPacks_;
    std::unique_ptr<TestSupport::LogCapture> capture_;
    int warningsTaken_ = 0;
    int logsTaken_ = 0;
    QStringList messages_;
    QStringList openedUrls_;
    QStringList dialogs_;
    QString dialogAnswer_;
};

#pragma once

#include "base/future.h"
#include "package/error.h"
#include "package/records.h"
#include "project/core/enums.h"
#include "project/core/types.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace pugi {
class xml_node;
}
namespace Pk {
class SamplesPackProvider;
class SamplesPackService;
class SamplesPackRegistry;
class SdkRegistry;
class Task;
} // namespace Pk
namespace Pr {
class ProjectManager;
class ProjectRunner;
class ProjectTaskManager;
} // namespace Pr
namespace Cf {
class AppSettings;
class IConfigFile;
} // namespace Cf
namespace Fs {
class IFileSystem;
}
namespace Utils {
class INotifyService;
}
namespace Nav {
class INavigationService;
}

namespace App {

class ProjectCreator;

namespace SamplesPack {
class SamplesPackModel;
class SamplesPackAvailableForDownloadModel;
} // namespace SamplesPack

// The samples packs (singleton "SamplesPack"): one item per installed SDK and pack, read from the
// SDK's samples metadata, installed by downloading the pack and making a project of it for one SDK.
// An item is installed while a project is linked to it; the downloaded copy goes once no request
// needs it any more.
class SamplesPackPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* model READ model CONSTANT)
    Q_PROPERTY(QAbstractItemModel* availableForDownloadSamplesPacks READ
                   availableForDownloadSamplesPacks CONSTANT)

public:
    using FetchFuture = std::shared_ptr<Base::Future<Pk::Result<void>>>;

    // A request waiting for its pack's download or for its SDK.
    struct InstallData
    {
        QByteArray id;
        QByteArray sdkId;
        QString installationPath;
    };

    // Nothing given is owned.
    SamplesPackPresenter(Pk::SamplesPackRegistry* registry, Pk::SamplesPackService* service,
                         Pk::SdkRegistry* sdkRegistry, Pr::ProjectManager* projectManager,
                         Pr::ProjectRunner* runner, Pr::ProjectTaskManager* taskManager,
                         ProjectCreator* creator, Utils::INotifyService* notifier,
                         Nav::INavigationService* navigation, Cf::AppSettings* appSettings,
                         Cf::IConfigFile* config, Fs::IFileSystem* fs, QObject* parent = nullptr);
    ~SamplesPackPresenter() override;

    QAbstractItemModel* model() const;
    QAbstractItemModel* availableForDownloadSamplesPacks() const;

    // Sign-in: takes ownership of `provider`, reads the saved requests and projects, makes the
    // items of every installed SDK, follows the sources and brings back the saved queue.
    void setProvider(Pk::SamplesPackProvider* provider);
    // Completes once the catalogue has been taken into the models.
    FetchFuture fetchSamplesPacks();
    // Sign-out: the queue and the waiting requests are saved, everything else is dropped.
    void reset();

    // Folders shipped next to the program, each turned in place into a project.
    void importLocalSamplesPacks(const QStringList& folders);
    void importLocalSamplesPack(const QString& folder);
    // The items of every samples metadata file of an installed SDK.
    void importSdkSamplesPacks(const QString& sdkFolder, const Pk::Sdk& sdk);
    void importSamplesPackMeta(const QString& file, const QString& sdkFolder,
                               const QByteArray& sdkId);

    Q_INVOKABLE void install(const QByteArray& id, const QByteArray& sdk_id,
                             const QString& installation_path);
    Q_INVOKABLE void reinstall(const QByteArray& internal_id, const QByteArray& sdk_id,
                               const QString& installation_path, bool save_project);
    Q_INVOKABLE void openSource(const QByteArray& internal_id, const QByteArray& category_id,
                                const QByteArray& sample_id);
    Q_INVOKABLE void openContent(const QByteArray& internal_id, const QString& rel_path);
    Q_INVOKABLE void edit(const QByteArray& internal_id, const QString& world, const QString& args);
    Q_INVOKABLE void run(const QByteArray& internal_id, const QString& world, const QString& args);
    Q_INVOKABLE void showProject(const QByteArray& internal_id);
    Q_INVOKABLE QByteArray makeInternalId(const QByteArray& sdk_id,
                                          const QByteArray& resource_id) const;
    Q_INVOKABLE void samplesPackOpened(const QByteArray& internal_id);
    Q_INVOKABLE QByteArray getResourceId(const QByteArray& internal_id) const;
    Q_INVOKABLE QString getVersion(const QByteArray& internal_id) const;
    Q_INVOKABLE QString getName(const QByteArray& internal_id) const;
    Q_INVOKABLE QString getGithubUrl(const QByteArray& internal_id) const;
    Q_INVOKABLE QAbstractItemModel* getCategories(const QByteArray& internal_id) const;
    Q_INVOKABLE bool isInstalled(const QByteArray& internal_id) const;
    Q_INVOKABLE bool isAvailableForDownload(const QByteArray& internal_id) const;
    Q_INVOKABLE QByteArray lookupSamplesPackInternalId(const QByteArray& sdk_id,
                                                       const QString& name) const;
    Q_INVOKABLE QString loadDefaultInstallationPath() const;
    Q_INVOKABLE QAbstractItemModel* getSdkModel(const QByteArray& samples_pack_id);

    // The parts of a new project, also used by the local import.
    QString makeProjectName(const Pk::SamplesPack& pack, const QString& editionText,
                            const QString& folder) const;
    Pr::Config makeProjectConfig(const Pk::SamplesPack& pack, const Pk::Sdk& sdk,
                                 const QString& editionText,
                                 const QString& installationFolder) const;
    bool isAiDocsAvailable(const Pk::Sdk& sdk, Pr::AppApi api) const;

    static QString editionText(const Pk::Sdk& sdk);
    static QVector<Pr::AppTemplate> parseAppTemplates(const QString& text);
    static Pr::Demo makeProjectDemo(const Pr::Config& config, const Pk::Sdk& sdk,
                                    const Pk::SamplesPack& pack, const QString& packFolder);
    // The message of a failed registration of a downloaded pack.
    static QString errorText(Pk::Error error, quint64 size = 0);

    // What the tests look at.
    const QVector<InstallData>& pendingInstalls() const { return pendingInstalls_; }
    const QHash<QString, QByteArray>& creations() const { return creations_; }
    const QSet<QByteArray>& linkedIds() const { return linkedIds_; }
    const QSet<QString>& projectIds() const { return projectIds_; }

signals:
    void dataChanged();

private:
    void onSamplesPacksResponseReceived(const Pk::Result<QVector<Pk::SamplesPack>>& result);
    void onPackageInstalled(const QByteArray& id, const QString& folder);
    void onPackageDequeued(const Pk::Task* task);
    void onSamplesPackAdded(const QByteArray& id);
    void onProjectAdded(const QString& project_id);
    void onProjectRemoved(const QString& project_id);
    void onCreationFinished(const QString& project_id);
    void onCreationCancelled(const QString& project_id);
    void onSdkAdded(const QByteArray& sdk_id);
    void onSdkRemoved(const QByteArray& sdk_id);

    void recordPendingInstall(const QByteArray& id, const QByteArray& sdk_id,
                              const QString& installation_path);
    void createSamplesPackProject(const QString& packFolder, const Pk::SamplesPack& pack,
                                  const Pk::Sdk& sdk, const QString& installationFolder);
    void detachProject(const QByteArray& internal_id, const QString& project_id);
    void uninstallDownloadedPack(const QByteArray& id);
    int pendingInstallIndex(const QByteArray& id) const;
    // Whether a pending install or a creation other than `exceptProjectId`'s still needs the
    // downloaded copy of the pack.
    bool isPackStillNeeded(const QByteArray& id, const QString& exceptProjectId) const;
    void linkProject(const QByteArray& internal_id, const QString& project_id);
    void saveProjectIds();
    void saveInstallData();
    void loadInstallData();
    void runOrEdit(const QByteArray& internal_id, const QString& world, const QString& args,
                   bool editor);
    QString projectPath(const QByteArray& internal_id) const;
    void connectSources();
    void disconnectSources();

    Pk::SamplesPackRegistry* registry_;
    Pk::SamplesPackService* service_;
    Pk::SdkRegistry* sdkRegistry_;
    Pr::ProjectManager* projectManager_;
    Pr::ProjectRunner* runner_;
    Pr::ProjectTaskManager* taskManager_;
    ProjectCreator* creator_;
    Utils::INotifyService* notifier_;
    Nav::INavigationService* navigation_;
    Cf::AppSettings* appSettings_;
    Cf::IConfigFile* config_;
    Fs::IFileSystem* fs_;

    std::unique_ptr<Pk::SamplesPackProvider> provider_;
    SamplesPack::SamplesPackModel* model_;
    SamplesPack::SamplesPackAvailableForDownloadModel* availableModel_;

    QHash<QByteArray, Pk::SamplesPack> samples_packs_;
    QVector<InstallData> pendingInstalls_;
    QHash<QString, InstallData> pendingReinstalls_;
    QHash<QString, QByteArray> creations_;
    QSet<QByteArray> linkedIds_;
    QSet<QString> projectIds_;
    QVector<QMetaObject::Connection> connections_;
};

} // namespace App

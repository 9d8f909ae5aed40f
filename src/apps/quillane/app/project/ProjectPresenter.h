#pragma once

// The user's projects as the views see them (singleton "Project"): the project cards, the
// installed SDKs, add-ons and assets of the project dialogs, every project operation (create,
// configure, back up, cross-OS, remove, rename, run, import) and the defaults and checks of the
// project dialogs.

#include "project/core/enums.h"
#include "project/core/types.h"
#include "project/projecttaskmanager.h"
#include "project/tasks.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

#include <memory>
#include <optional>

namespace Cf {
class IConfigFile;
}
namespace Fs {
class IFileSystem;
}
namespace Pk {
class SdkProvider;
}
namespace Pr {
class PackageProvider;
class ProjectManager;
class ProjectRunner;
} // namespace Pr
namespace Utils {
class INotifyService;
}

namespace App {

class ProjectCreator;
class ProjectDialogDefaults;
class ProjectOperationResults;
class ProjectOperations;
class ProjectRuns;
class SettingsPresenter;

namespace Private {
class ProjectModel;
class SdkModel;
class PrAddonModel;
class PrAssetModel;
} // namespace Private

class ProjectPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* projectModel READ projectModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* sdkModel READ sdkModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* addonModel READ addonModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* assetModel READ assetModel CONSTANT)

public:
    // None of the given objects is owned.
    ProjectPresenter(Pr::ProjectManager* projects, Pr::PackageProvider* packages,
                     Pk::SdkProvider* sdk_provider, Pr::ProjectTaskManager* tasks,
                     ProjectCreator* creator, Pr::ProjectRunner* runner, Fs::IFileSystem* fs,
                     Cf::IConfigFile* config, SettingsPresenter* settings,
                     Utils::INotifyService* messages, Private::ProjectModel* project_model,
                     QObject* parent = nullptr);
    ~ProjectPresenter() override;

    QAbstractItemModel* projectModel() const;
    QAbstractItemModel* sdkModel() const;
    QAbstractItemModel* addonModel() const;
    QAbstractItemModel* assetModel() const;

    // Imports and queries live in ProjectPresenterQueries.cpp. The presenter forwards the starts
    // to ProjectRuns, the operations that need packages first to ProjectOperations and their
    // outcomes to ProjectOperationResults, the dialog defaults and checks to
    // ProjectDialogDefaults (in ProjectPresenterDefaults.cpp).
    Q_INVOKABLE void selectSdk(const QByteArray& sdk_id);
    Q_INVOKABLE QAbstractItemModel* migrationFlagsModel(const QString& sdk_id,
                                                        const QString& project_id) const;
    Q_INVOKABLE Pr::Project getProject(const QString& project_id) const;
    Q_INVOKABLE QString getProjectPath(const QString& project_id) const;
    Q_INVOKABLE Pr::Sdk getSdkById(const QString& sdk_id) const;
    Q_INVOKABLE QVariant findAddon(const QString& addon_id) const;
    Q_INVOKABLE Pr::Demo getDemoById(const QString& demo_id) const;
    Q_INVOKABLE QAbstractItemModel* pluginModel(const QString& sdk_id, Pr::AppTemplate app_template,
                                                const QStringList& selected) const;
    Q_INVOKABLE QString defaultProjectPath() const;
    Q_INVOKABLE QStringList defaultPlugins(const QString& sdk_id,
                                           const QVector<Pr::AppTemplate>& app_templates) const;
    Q_INVOKABLE Pr::IdeSettings defaultIdeSettings() const;
    Q_INVOKABLE QString defaultEditorPluginVendor() const;
    Q_INVOKABLE QString defaultEnginePluginVendor() const;
    Q_INVOKABLE QString validateProject(const Pr::Config& config) const;
    Q_INVOKABLE QString validateConfigurePluginTemplates(const Pr::Config& config,
                                                         bool does_editor_plugin_exist,
                                                         bool does_engine_plugin_exist) const;
    Q_INVOKABLE bool isTemplatePlugin(const QString& plugin_vendor, const QString& plugin_name,
                                      const Pr::Sdk& sdk) const;
    Q_INVOKABLE void import(const QUrl& file_url);
    Q_INVOKABLE void import(const QString& filepath);

    // Operations. Those on an existing project are refused while its card is a task card.
    Q_INVOKABLE void createNewProjectTask(Pr::Config config);
    Q_INVOKABLE void createConfigureProjectTask(const QString& project_id, Pr::Config config,
                                                bool migrate_content = false,
                                                Pr::MigrationFlags migration_flags
                                                = Pr::MigrationFlags::None,
                                                bool drop_cross_os = false);
    Q_INVOKABLE void createCrossOsUpgradeTask(const QString& project_id, Pr::Config config);
    Q_INVOKABLE void createDropCrossOsTask(const QString& project_id);
    Q_INVOKABLE void createCopyDemoTask(Pr::Config config);
    Q_INVOKABLE void createBackupProjectTask(const QString& project_id, Pr::Config config,
                                             bool migrate_content,
                                             Pr::MigrationFlags migration_flags,
                                             const QString& backup_path,
                                             bool drop_cross_os = false);
    Q_INVOKABLE void createRemoveProjectTask(const QString& project_id);
    Q_INVOKABLE void createRemoveProjectExceptDataTask(const QString& project_id);
    Q_INVOKABLE void renameProject(const QString& project_id, const QString& display_name);
    Q_INVOKABLE void removeSamplePacksForSdk(const QString& sdk_id);
    Q_INVOKABLE void cancelProjectTask(const QString& project_id);

    Q_INVOKABLE void runProject(const QString& project_id);
    Q_INVOKABLE void runProject(const QString& project_id, const Pr::RunSettings& settings,
                                bool remember);
    Q_INVOKABLE void runEditor(const QString& project_id);
    Q_INVOKABLE void runEditor(const QString& project_id, const Pr::EditSettings& settings,
                               bool remember);
    Q_INVOKABLE void runIde(const QString& project_id);
    Q_INVOKABLE void runIde(const QString& project_id, const QVariant& ide_settings, bool remember);
    // Demos are started with the selected SDK; the argument is the demo id.
    Q_INVOKABLE void runDemo(const QString& project_id);
    Q_INVOKABLE Pr::ImportInfo projectFromFile(const QString& filepath) const;
    // The project file a folder holds, for an import given the folder: {"file": path} when it
    // holds exactly one ".project" file, else {"error": why not, for the user}.
    Q_INVOKABLE QVariantMap projectFileInFolder(const QString& folder) const;
    // The display names of the registered projects whose SDK is `sdk_id`, for the question
    // before that SDK is uninstalled.
    Q_INVOKABLE QStringList projectsUsingSdk(const QString& sdk_id) const;
    Q_INVOKABLE void openProjectFolder(const QString& project_id) const;
    Q_INVOKABLE Pr::Config createConfig() const;
    Q_INVOKABLE int getAvailableFeatures(const QString& sdk_id, Pr::AppApi api) const;
    Q_INVOKABLE QStringList getDemoPlugins(const Pr::Demo& demo, const Pr::Sdk& sdk) const;
    Q_INVOKABLE QStringList getFilteredPlugins(const QStringList& plugins,
                                               const Pr::Sdk& sdk) const;
    Q_INVOKABLE QStringList replaceDeprecatedPlugins(const QStringList& plugins,
                                                     const Pr::Sdk& sdk) const;
    Q_INVOKABLE QVariantList getProjectAddons(const Pr::Project& project) const;
    Q_INVOKABLE QVariantList getProjectAssets(const Pr::Project& project) const;
    Q_INVOKABLE bool isSourceMigrationAvailable(ushort sdk_internal_version) const;
    Q_INVOKABLE QString makeUniqueProjectName(const QString& dst_path, const QString& name) const;
    Q_INVOKABLE QString hostSdkId(const QString& project_id) const;
    Q_INVOKABLE void showCrossOsDialogIfNeeded(const QString& project_id);
    Q_INVOKABLE Pr::CrossOsSdkInfo crossOsUpgradeSdkInfo(const QString& project_id) const;
    Q_INVOKABLE bool canDropCrossOs(const QString& project_id) const;

    // The trimming, underscore and vendor rules every configuration goes through before it is
    // checked or handed on.
    Pr::Config prepareConfig(Pr::Config config) const;

signals:
    void taskStarted(QString project_id, Pr::ProjectTaskData data);
    void taskFinished(QString project_id, Pr::ProjectTaskData data);
    void taskCancelled(QString project_id, Pr::ProjectTaskData data);
    // A started operation ended without its result (its project file could not be written).
    void taskFailed(QString project_id, Pr::ProjectTaskData data);
    void migrationStarted(Pr::Config config, QString sdk_id_from);
    void foreignOsDetected(QString project_id, QString foreign_os);
    void crossOsNeedsUpgrade(QString project_id);
    void crossOsOtherOsStale(QString project_id);
    void migrationProblemsFound(bool failed, QStringList errors, int omitted_error_count,
                                QVariantList logs, QVariantMap backup);

public slots:
    // The creator's signals, connected by the shell.
    void onCreationStarted(QString project_id, Pr::Config config, bool cancellable,
                           Pr::TaskType type);
    void onCreationProgressChanged(QString project_id, int current, int total);
    void onCreationFinished(QString project_id, Pr::ProjectTaskData data);
    void onCreationFailed(QString project_id);
    void onCreationCancelled(QString project_id, Pr::ProjectTaskData data);

private slots:
    void on_state_changed();
    void on_project_added(QString project_id);
    void on_project_updated(QString project_id);
    void on_project_removed(QString project_id);
    void on_sdk_added(QString sdk_id);
    void on_sdk_removed(QString sdk_id);
    void on_addon_added(QString addon_id);
    void on_addon_removed(QString addon_id);
    void on_asset_added(QString asset_id);
    void on_asset_removed(QString asset_id);
    void on_task_started(QString project_id, Pr::ProjectTaskData data);
    void on_task_finished(QString project_id, Pr::ProjectTaskData data);
    void on_task_cancelled(QString project_id, Pr::ProjectTaskData data);
    void on_task_progress_changed(QString project_id, Pr::ProjectTaskData data, uint current,
                                  uint total);
    void on_migration_finished(QString project_id, Pr::MigrationReport report);
    void on_task_refused(QString project_id, Pr::ProjectTaskData data);
    void on_backup_failed(QString project_id, Pr::ProjectTaskData data);

private:
    // True (and a debug line) when the project's card is a task card: one operation at a time.
    bool refuseWhileTask(const QString& project_id, const char* operation) const;
    // Emits foreignOsDetected or crossOsNeedsUpgrade for a project that needs either dialog
    // (with the imports, in ProjectPresenterQueries.cpp).
    void announceCrossOsState(const QString& project_id, const Pr::Project& project);
    // Fills the dialog models and the cards from the registry and the installed packages.
    void fillModels();
    void clearModels();
    // Checks the project's binaries now; the fill's answer for it, still on its way, is older and
    // is dropped.
    bool hasBinaries(const QString& project_id);
    // The fill's binaries checks, made on a worker, reach the cards here.
    void applyBinariesChecks(quint64 fill, const QHash<QString, bool>& present);

    Pr::ProjectManager* projects_;
    Pr::PackageProvider* packages_;
    Pk::SdkProvider* sdk_provider_;
    Pr::ProjectTaskManager* tasks_;
    ProjectCreator* creator_;
    Pr::ProjectRunner* runner_;
    Fs::IFileSystem* fs_;
    Cf::IConfigFile* config_;
    SettingsPresenter* settings_;
    Utils::INotifyService* messages_;
    std::optional<Pr::Sdk> selected_sdk_;
    Private::ProjectModel* project_model_;
    std::unique_ptr<Private::SdkModel> sdk_model_;
    std::unique_ptr<Private::PrAddonModel> addon_model_;
    std::unique_ptr<Private::PrAssetModel> asset_model_;
    std::unique_ptr<ProjectDialogDefaults> defaults_;
    std::unique_ptr<ProjectRuns> runs_;
    std::unique_ptr<ProjectOperations> operations_;
    std::unique_ptr<ProjectOperationResults> results_;
    QSet<QString> removing_ids_;
    // Cards of the last fill whose binaries check has not come back, and which fill that was.
    QSet<QString> binaries_pending_;
    quint64 fill_count_ = 0;
};

} // namespace App

#pragma once

// Stand-ins for the project and template presenters as the project dialogs ask them: the real
// SDK, add-on and asset models behind them, answers the test sets, and a record of every call
// that starts an operation. Registered as "Project" and "Template" of com.corvane.quillane by
// registerProjectDialogStandIns(), once per process, for the tests that load those dialogs.

#include "project/core/types.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVariantMap>

namespace App::Private {
class PrAddonModel;
class PrAssetModel;
class SdkModel;
} // namespace App::Private

class ProjectDialogStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* sdkModel READ sdkModel CONSTANT)
    Q_PROPERTY(QObject* addonModel READ addonModel CONSTANT)
    Q_PROPERTY(QObject* assetModel READ assetModel CONSTANT)
    // Each call that starts an operation or was asked to change plugins: {name, args}.
    Q_PROPERTY(QVariantList calls MEMBER calls_ NOTIFY changed)
    // Answers.
    Q_PROPERTY(QString defaultPath MEMBER defaultPath_ NOTIFY changed)
    Q_PROPERTY(QString validationError MEMBER validationError_ NOTIFY changed)
    Q_PROPERTY(QString configureError MEMBER configureError_ NOTIFY changed)
    Q_PROPERTY(int features MEMBER features_ NOTIFY changed)
    Q_PROPERTY(QStringList defaultPluginList MEMBER defaultPluginList_ NOTIFY changed)
    Q_PROPERTY(QStringList demoPlugins MEMBER demoPlugins_ NOTIFY changed)
    Q_PROPERTY(QString hostSdk MEMBER hostSdk_ NOTIFY changed)
    Q_PROPERTY(bool dropCrossOsAllowed MEMBER dropCrossOsAllowed_ NOTIFY changed)
    Q_PROPERTY(QString projectPath MEMBER projectPath_ NOTIFY changed)
    Q_PROPERTY(bool sourceMigration MEMBER sourceMigration_ NOTIFY changed)
    Q_PROPERTY(QString samplePluginName MEMBER samplePluginName_ NOTIFY changed)

public:
    ProjectDialogStandIn();
    ~ProjectDialogStandIn() override;

    QObject* sdkModel() const;
    QObject* addonModel() const;
    QObject* assetModel() const;

    // Test side.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void setSdks(const QVariantList& sdks);
    // An SDK record: "id", "name", "version", "internalVersion".
    Q_INVOKABLE QVariant sdkRecord(const QVariantMap& fields) const;
    // An installed add-on or asset: "id", "title", "version", "description", "dependencies".
    Q_INVOKABLE void addAddon(const QVariantMap& fields);
    Q_INVOKABLE void addAsset(const QVariantMap& fields);
    Q_INVOKABLE QVariant addonRecord(const QVariantMap& fields) const;
    Q_INVOKABLE QVariant assetRecord(const QVariantMap& fields) const;
    // A registered project: "sdk" (record), "otherOsSdk" (record: makes it cross-OS), settings
    // fields by name ("name", "displayName", "binType", "precision", "appTemplates", "api"
    // through its IDE, "plugins", "editorPlugin", "editorPluginName", ...).
    Q_INVOKABLE QVariant projectRecord(const QVariantMap& fields) const;
    Q_INVOKABLE QVariant demoRecord(const QVariantMap& fields) const;
    Q_INVOKABLE void setDemo(const QVariant& demo);
    Q_INVOKABLE QVariantList callsNamed(const QString& name) const;
    // A new empty folder with the given subfolders, removed with the stand-in.
    Q_INVOKABLE QString makeFolder(const QStringList& subfolders);
    // What projectFromFile answers: "name", "sdkName", "sdkVersion", "sdkType", "sdkEdition",
    // "precision".
    Q_INVOKABLE void setImportInfo(const QVariantMap& fields);
    // What crossOsUpgradeSdkInfo answers: "found", "installed", "name", "version", "size".
    Q_INVOKABLE void setCrossOsInfo(const QVariantMap& fields);

    // What the dialogs ask.
    Q_INVOKABLE QVariant getSdkById(const QVariant& id) const;
    Q_INVOKABLE QString defaultProjectPath() const;
    Q_INVOKABLE QString makeUniqueProjectName(const QString& path, const QString& name) const;
    Q_INVOKABLE QVariant createConfig() const;
    Q_INVOKABLE QString validateProject(const QVariant& config);
    Q_INVOKABLE void createNewProjectTask(const QVariant& config);
    Q_INVOKABLE void createCopyDemoTask(const QVariant& config);
    Q_INVOKABLE QStringList defaultPlugins(const QVariant& sdkId, const QVariant& templates);
    Q_INVOKABLE QObject* pluginModel(const QVariant& sdkId, const QVariant& appTemplate,
                                     const QStringList& plugins);
    Q_INVOKABLE int getAvailableFeatures(const QVariant& sdkId, const QVariant& api) const;
    Q_INVOKABLE QString defaultEditorPluginVendor() const;
    Q_INVOKABLE QString defaultEnginePluginVendor() const;
    Q_INVOKABLE bool canDropCrossOs(const QString& projectId) const;
    Q_INVOKABLE QByteArray hostSdkId(const QString& projectId) const;
    Q_INVOKABLE QVariantList getProjectAddons(const QVariant& project) const;
    Q_INVOKABLE QVariantList getProjectAssets(const QVariant& project) const;
    Q_INVOKABLE QStringList getFilteredPlugins(const QStringList& plugins,
                                               const QVariant& sdk) const;
    Q_INVOKABLE QStringList replaceDeprecatedPlugins(const QStringList& plugins,
                                                     const QVariant& sdk);
    Q_INVOKABLE QString validateConfigurePluginTemplates(const QVariant& config, bool editor,
                                                         bool engine);
    Q_INVOKABLE void createBackupProjectTask(const QString& projectId, const QVariant& config,
                                             bool migrate, int flags, const QString& backupPath,
                                             bool dropCrossOs = false);
    Q_INVOKABLE void createConfigureProjectTask(const QString& projectId, const QVariant& config,
                                                bool migrate, int flags, bool dropCrossOs = false);
    Q_INVOKABLE void createDropCrossOsTask(const QString& projectId);
    Q_INVOKABLE QString getProjectPath(const QString& projectId) const;
    Q_INVOKABLE QObject* migrationFlagsModel(const QVariant& sdkId, const QString& projectId);
    Q_INVOKABLE bool isSourceMigrationAvailable(int internalVersion) const;
    Q_INVOKABLE QStringList getDemoPlugins(const QVariant& demo, const QVariant& sdk) const;
    Q_INVOKABLE bool isTemplatePlugin(const QString& vendor, const QString& name,
                                      const QVariant& sdk) const;
    Q_INVOKABLE QVariant getDemoById(const QVariant& id) const;
    Q_INVOKABLE Pr::ImportInfo projectFromFile(const QString& filepath);
    Q_INVOKABLE void import(const QString& filepath);
    Q_INVOKABLE Pr::CrossOsSdkInfo crossOsUpgradeSdkInfo(const QString& projectId);
    Q_INVOKABLE void createCrossOsUpgradeTask(const QString& projectId, const QVariant& config);

signals:
    void changed();

private:
    void record(const QString& name, const QVariantList& args);

    App::Private::SdkModel* sdks_;
    App::Private::PrAddonModel* addons_;
    App::Private::PrAssetModel* assets_;
    QTemporaryDir folders_;
    int folderCount_ = 0;
    QVariantList sdkRecords_;
    QVariant demo_;
    QVariantList calls_;
    QString defaultPath_;
    QString validationError_;
    QString configureError_;
    int features_ = 0;
    QStringList defaultPluginList_;
    QStringList demoPlugins_;
    QString hostSdk_;
    bool dropCrossOsAllowed_ = true;
    QString projectPath_;
    bool sourceMigration_ = false;
    QString samplePluginName_;
    Pr::ImportInfo importInfo_;
    Pr::CrossOsSdkInfo crossOsInfo_;
};

// The template presenter as the create form and the migrate dialog ask it.
class TemplateDialogStandIn : public QObject
{
    Q_OBJECT
    // SDK ids whose projects are made from templates.
    Q_PROPERTY(QStringList templateSdks MEMBER templateSdks_ NOTIFY changed)
    Q_PROPERTY(QString upgradeTemplateId MEMBER upgradeTemplateId_ NOTIFY changed)
    Q_PROPERTY(bool templateInstalled MEMBER templateInstalled_ NOTIFY changed)
    Q_PROPERTY(QString templateName MEMBER templateName_ NOTIFY changed)
    Q_PROPERTY(double templateSize MEMBER templateSize_ NOTIFY changed)

public:
    Q_INVOKABLE void reset();
    Q_INVOKABLE bool areTemplatesSupported(const QVariant& sdkId) const;
    Q_INVOKABLE QByteArray findTemplateIdToUpgradeOn(const QVariant& project,
                                                     const QVariant& sdk) const;
    Q_INVOKABLE bool isTemplateInstalled(const QVariant& templateId) const;
    Q_INVOKABLE QString getTemplateName(const QVariant& project, const QVariant& sdk) const;
    Q_INVOKABLE double getTemplateSize(const QVariant& templateId) const;
    Q_INVOKABLE bool isTemplatePlugin(const QString& vendor, const QString& name,
                                      const QVariant& sdkId) const;
    // The template page's categories: none.
    Q_INVOKABLE QObject* getCategoryModel() const { return nullptr; }

signals:
    void changed();

private:
    QStringList templateSdks_;
    QString upgradeTemplateId_;
    bool templateInstalled_ = false;
    QString templateName_;
    double templateSize_ = 0;
};

// Registers both as singletons (the template one only when asked: a test may register the real
// template presenter instead); the objects live until the process ends.
void registerProjectDialogStandIns(bool withTemplate = true);
// The template one alone, for tests that run the real project presenter.
void registerTemplateDialogStandIn();
ProjectDialogStandIn* projectDialogStandIn();
TemplateDialogStandIn* templateDialogStandIn();

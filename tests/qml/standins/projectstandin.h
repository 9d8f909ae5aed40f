#pragma once

// The project presenter's stand-in ("Project"): the real SDK list and project list models, the
// records the views ask for, set by the test, and every call the views make recorded as one line
// "<method> <arguments>"; the records handed to a run, editor or IDE call are kept as maps.

#include "project/core/types.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

namespace App::Private {
class ProjectModel;
class SdkModel;
} // namespace App::Private

class ProjectStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* sdkModel READ sdkModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* projectModel READ projectModel CONSTANT)
    Q_PROPERTY(QStringList calls MEMBER calls_ NOTIFY changed)
    // The record handed to the last run, editor or IDE call, as a map; null for none.
    Q_PROPERTY(QVariant lastSettings MEMBER lastSettings_ NOTIFY changed)

public:
    explicit ProjectStandIn(App::Private::ProjectModel* projects);
    ~ProjectStandIn() override;

    QAbstractItemModel* sdkModel() const;
    QAbstractItemModel* projectModel() const;

    // What the views call.
    Q_INVOKABLE void runProject(const QString& project_id);
    Q_INVOKABLE void runProject(const QString& project_id, const Pr::RunSettings& settings,
                                bool remember);
    Q_INVOKABLE void runEditor(const QString& project_id);
    Q_INVOKABLE void runEditor(const QString& project_id, const Pr::EditSettings& settings,
                               bool remember);
    Q_INVOKABLE void runIde(const QString& project_id);
    Q_INVOKABLE void runIde(const QString& project_id, const QVariant& ide_settings,
                            bool remember);
    Q_INVOKABLE void showCrossOsDialogIfNeeded(const QString& project_id);
    Q_INVOKABLE void openProjectFolder(const QString& project_id);
    Q_INVOKABLE void renameProject(const QString& project_id, const QString& display_name);
    Q_INVOKABLE void cancelProjectTask(const QString& project_id);
    Q_INVOKABLE void createRemoveProjectTask(const QString& project_id);
    Q_INVOKABLE void createRemoveProjectExceptDataTask(const QString& project_id);
    Q_INVOKABLE void createCrossOsUpgradeTask(const QString& project_id, const Pr::Config& config);
    Q_INVOKABLE void import(const QString& filepath);
    Q_INVOKABLE Pr::Project getProject(const QString& project_id) const;
    Q_INVOKABLE QString getProjectPath(const QString& project_id) const;
    Q_INVOKABLE Pr::IdeSettings defaultIdeSettings() const;
    Q_INVOKABLE Pr::Config createConfig() const;
    Q_INVOKABLE QString defaultProjectPath() const;
    // What the template's create form proposes: the name as given, the vendors "Local".
    Q_INVOKABLE QString makeUniqueProjectName(const QString& dst_path, const QString& name) const;
    Q_INVOKABLE QString defaultEditorPluginVendor() const;
    Q_INVOKABLE QString defaultEnginePluginVendor() const;
    Q_INVOKABLE Pr::ImportInfo projectFromFile(const QString& filepath) const;
    Q_INVOKABLE Pr::CrossOsSdkInfo crossOsUpgradeSdkInfo(const QString& project_id) const;

    // What the test sets up.
    // An SDK of the dialogs' list: "id", "name", "version".
    Q_INVOKABLE void addSdk(const QVariantMap& fields);
    // A project card and the record behind it: "id", "name", "sdkVersion", "binType",
    // "valid", "upgradeAvailable", "samples", "api" (enum number), "crossOs" ("foreign",
    // "stale", "upgrade" or "single"), "run", "edit" and "ide" (maps of the stored settings).
    Q_INVOKABLE void addProject(const QVariantMap& fields);
    // A task card: "id", "name", "cancellable", "type" (Pr::TaskType number).
    Q_INVOKABLE void addTask(const QVariantMap& fields);
    Q_INVOKABLE void setProgress(const QString& id, int current, int total);
    Q_INVOKABLE void markCancelled(const QString& id);
    // What projectFromFile answers: "name", "sdkName", "sdkVersion", "sdkType", "sdkEdition",
    // "precision".
    Q_INVOKABLE void setImportInfo(const QVariantMap& fields);
    // What crossOsUpgradeSdkInfo answers: "found", "installed", "name", "version", "size".
    Q_INVOKABLE void setCrossOsInfo(const QVariantMap& fields);
    Q_INVOKABLE void setDefaultProjectPath(const QString& path);
    Q_INVOKABLE void reset();

signals:
    void changed();
    void foreignOsDetected(QString project_id, QString foreign_os);
    void crossOsNeedsUpgrade(QString project_id);
    void crossOsOtherOsStale(QString project_id);
    void migrationProblemsFound(bool failed, QStringList errors, int omitted_error_count,
                                QVariantList logs, QVariantMap backup);

private:
    void record(const QString& call, const QVariant& settings = {});

    App::Private::ProjectModel* projects_;
    std::unique_ptr<App::Private::SdkModel> sdks_;
    QHash<QString, Pr::Project> records_;
    QHash<QString, QString> paths_;
    Pr::ImportInfo importInfo_;
    Pr::CrossOsSdkInfo crossOsInfo_;
    QString defaultProjectPath_;
    QStringList calls_;
    QVariant lastSettings_;
};

#pragma once

#include "app/template/TemplateCatalogue.h"
#include "app/template/TemplateProjectOptions.h"
#include "base/future.h"
#include "base/ostype.h"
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
#include <QUrl>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Pk {
class TemplateProvider;
class TemplateService;
class TemplateRegistry;
class SdkProvider;
class SdkRegistry;
} // namespace Pk

namespace App {

namespace Private {

// Whether `path` lies inside `folder`: the folder followed by a separator, so that a sibling
// whose name only starts with the folder's name does not count.
bool isInsideSdkFolder(const QString& path, const QString& folder);

} // namespace Private

// The project templates (singleton "Template"): the service's catalogue merged with the installed
// templates, paging of a template's versions, the SDKs a template can be used with, install,
// uninstall and import, and what a new project made from a template starts with.
class TemplatePresenter : public QObject
{
    Q_OBJECT

public:
    using FetchFuture = std::shared_ptr<Base::Future<Pk::Result<void>>>;

    TemplatePresenter(Pk::TemplateProvider* provider, Pk::TemplateService* service,
                      Pk::TemplateRegistry* registry, Pk::SdkProvider* sdkProvider,
                      Pk::SdkRegistry* sdkRegistry, QObject* parent = nullptr);
    ~TemplatePresenter() override;

    // Sign-in: follows the service and the registries, shows what is installed, then brings back
    // the saved queue.
    void initialize();
    // Completes once the answer has been taken into the models.
    FetchFuture fetchTemplates();
    // Sign-out: the queue is saved, the service and registries no longer reach the presenter and
    // the models empty.
    void reset();
    // Every catalogue template's card image of which a version supports `sdkVersion`.
    void forEachTemplateImage(const QString& sdkVersion,
                              const std::function<void(const QUrl&)>& fn) const;

    // The host the API lists are made for; the running system unless a test says otherwise.
    void setHostOs(Utils::OsType os) { catalogue_.setHostOs(os); }

    Q_INVOKABLE bool areTemplatesSupported(const QByteArray& sdk_id) const;
    Q_INVOKABLE QByteArray findTemplateIdToUpgradeOn(const Pr::Project& project,
                                                     const Pr::Sdk& sdk);
    Q_INVOKABLE QByteArray findTemplateIdToUpgradeOn(const QString& template_name,
                                                     const QString& old_version,
                                                     const QString& sdk_version);
    Q_INVOKABLE QByteArray findTemplateIdToUpgradeOn(const QByteArray& sdk_id,
                                                     const QVector<Pr::AppTemplate>& app_templates,
                                                     Pr::AppApi api);
    Q_INVOKABLE QString getTemplateName(const Pr::Project& project, const Pr::Sdk& sdk);
    Q_INVOKABLE QString getTemplateName(const QByteArray& template_id);
    Q_INVOKABLE QString getTemplateName(const QByteArray& sdk_id,
                                        const QVector<Pr::AppTemplate>& app_templates,
                                        Pr::AppApi api) const;
    Q_INVOKABLE void import(const QString& path);
    Q_INVOKABLE void install(const QByteArray& template_id, const QString& installation_path);
    Q_INVOKABLE void uninstall(const QByteArray& template_id);
    Q_INVOKABLE QAbstractItemModel* getCategoryModel();
    Q_INVOKABLE QAbstractItemModel* getTemplateModel();
    Q_INVOKABLE QAbstractItemModel* getVersionModel(const QString& template_name);
    Q_INVOKABLE QStringList getVersionList(const QString& template_name);
    Q_INVOKABLE QString getTemplateDescription(const QString& template_name);
    Q_INVOKABLE QAbstractItemModel* getSdkModel(const QByteArray& template_name);
    Q_INVOKABLE QAbstractItemModel* getBinariesTypeModel(const QByteArray& template_id);
    Q_INVOKABLE QAbstractItemModel* getApiModel(const QByteArray& template_id);
    Q_INVOKABLE QAbstractItemModel* getPrecisionModel(const QByteArray& template_id);
    Q_INVOKABLE QAbstractItemModel* getPluginModel(const QByteArray& template_id,
                                                   const QByteArray& sdk_id,
                                                   const QStringList& selected);
    Q_INVOKABLE int getFeatures(const QByteArray& sdk_id, Pr::AppApi api) const;
    Q_INVOKABLE QStringList getTemplatePlugins(const QByteArray& template_id,
                                               const QByteArray& sdk_ids);
    Q_INVOKABLE bool isSdkInstalled(const QByteArray& sdk_id) const;
    Q_INVOKABLE qulonglong getSdkSize(const QByteArray& sdk_id) const;
    Q_INVOKABLE bool isTemplateInstalled(const QByteArray& id) const;
    Q_INVOKABLE qulonglong getTemplateSize(const QByteArray& id) const;
    Q_INVOKABLE bool isTemplateEmpty(const QString& name);
    Q_INVOKABLE bool isTemplatePlugin(const QString& plugin_vendor, const QString& plugin_name,
                                      const QByteArray& sdk_id) const;
    Q_INVOKABLE Pr::Config createConfig(const QByteArray& template_id, const QByteArray& sdk_id);
    Q_INVOKABLE Pr::AppTemplate toAppTemplate(Pr::AppApi api) const;
    Q_INVOKABLE QString getSdkVersion(const QByteArray& sdk_id) const;
    Q_INVOKABLE QString getTemplateId(const QString& name, const QString& sdk_version);
    Q_INVOKABLE QString getTemplateVersion(const QByteArray& template_id) const;
    Q_INVOKABLE void loadMoreVersions(const QString& name);
    Q_INVOKABLE bool hasMoreVersions(const QString& name) const;
    Q_INVOKABLE bool isLoadingVersions(const QString& name) const;

    // The merged view of one template: the catalogue's record, then the versions installed.
    Pk::Template findTemplate(const QString& name);
    Pk::TemplateVersion findVersion(const QByteArray& id) const;

public slots:
    // The project creator marks the version in use while a project is made from it.
    void blockTemplate(const QByteArray& id);
    void unblockTemplate(const QByteArray& id);
    void onTemplatesResponseReceived(const Pk::Result<QVector<Pk::Template>>& result);
    void onVersionsResponseReceived(const Pk::Result<QVector<Pk::TemplateVersion>>& result,
                                    const QString& name);

signals:
    void errorOccurred(QString title, QString message);
    void hasMoreVersionsChanged(QString name, bool value);
    void isLoadingVersionsChanged(QString name, bool value);
    void sdkModelChanged(QString name);

private:
    void onPackageInstalled(const QByteArray& id, const QString& path);
    void onPackageUninstalled(const QByteArray& id, const QString& path);
    void onPackageAdded(const QByteArray& id);
    void onPackageRemoved(const QByteArray& id);
    void onSdkAdded(const QByteArray& sdk_id);
    void onSdkAboutToBeRemoved(const QByteArray& sdk_id);

    Pk::TemplateProvider* provider_;
    Pk::TemplateService* service_;
    Pk::TemplateRegistry* registry_;
    Pk::SdkProvider* sdkProvider_;
    Pk::SdkRegistry* sdkRegistry_;
    TemplateCatalogue catalogue_;
    TemplateProjectOptions options_;
};

} // namespace App

#pragma once

#include "base/ostype.h"
#include "package/error.h"
#include "package/records.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>

namespace Pk {
class TemplateProvider;
class TemplateRegistry;
} // namespace Pk

namespace App {

namespace Models {
class CategoryModel;
class TemplateModel;
class VersionModel;
} // namespace Models

// The templates the views list: the service's catalogue merged with the installed templates, as
// categories, template rows and version rows, the pages of a template's versions fetched on
// demand, and the rows following the templates installed and removed.
class TemplateCatalogue : public QObject
{
    Q_OBJECT

public:
    // `provider` may be null: the catalogue then holds what it was given.
    TemplateCatalogue(Pk::TemplateProvider* provider, Pk::TemplateRegistry* registry,
                      QObject* parent = nullptr);
    ~TemplateCatalogue() override;

    // The host the API lists are made for; the running system unless a test says otherwise.
    void setHostOs(Utils::OsType os) { host_ = os; }
    Utils::OsType hostOs() const { return host_; }

    Models::CategoryModel* categoryModel() const { return categoryModel_; }
    Models::TemplateModel* templateModel() const { return templateModel_; }
    Models::VersionModel* versionModel() const { return versionModel_; }
    // The service's templates as received, with the pages of versions added since.
    const QVector<Pk::Template>& received() const { return templates_; }

    // The service's answer replaces the catalogue; the rows of installed templates stay.
    void takeTemplates(const Pk::Result<QVector<Pk::Template>>& result);
    void loadMoreVersions(const QString& name);
    void takeVersions(const Pk::Result<QVector<Pk::TemplateVersion>>& result, const QString& name);
    bool hasMoreVersions(const QString& name) const;
    bool isLoadingVersions(const QString& name) const;

    // The merged view of one template: the catalogue's record, then the versions installed.
    Pk::Template findTemplate(const QString& name);
    Pk::TemplateVersion findVersion(const QByteArray& id) const;
    // The installed templates are about to change: the merged record kept for findTemplate goes.
    void forgetMerged();

    // The registry's news.
    void installedAdded(const QByteArray& id);
    void installedRemoved(const QByteArray& id);

    // Sign-out: the rows empty, and a page of versions asked for before belongs to the session
    // that ended.
    void clear();

signals:
    void hasMoreVersionsChanged(QString name, bool value);
    void isLoadingVersionsChanged(QString name, bool value);
    // The SDKs a template can be used with may have changed.
    void sdkModelChanged(QString name);

private:
    void addTemplateRow(const Pk::Template& value, const Pk::TemplateVersion& version);
    void addVersionRow(const Pk::TemplateVersion& version);
    void refreshThumbnail(const QString& name);
    // The versions the service has sent of a catalogue template, before the OS filter.
    int receivedVersions(const Pk::Template& value) const;

    Pk::TemplateProvider* provider_;
    Pk::TemplateRegistry* registry_;
    Models::CategoryModel* categoryModel_;
    Models::TemplateModel* templateModel_;
    Models::VersionModel* versionModel_;
    QVector<Pk::Template> templates_;
    // Catalogue position by template name, kept beside templates_ for the lookups.
    QHash<QString, int> templateIndex_;
    // The ids of versionModel_'s rows, so that a large catalogue is not checked row by row.
    QSet<QByteArray> versionRowIds_;
    Pk::Template cachedTemplate_;
    QHash<QString, bool> loadingVersions_;
    // Bumped by clear.
    quint64 generation_ = 0;
    Utils::OsType host_ = Utils::Host::osType();
};

} // namespace App

#pragma once

// The samples-pack presenter as the views see it: the real samples-pack list models, filled by
// the test, and the presenter's QML calls recorded instead of carried out. Registered as the
// singleton "SamplesPack" by the tests that load the samples-pack views.

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class QAbstractItemModel;

namespace App::SamplesPack {
class SamplesPackAvailableForDownloadModel;
class SamplesPackModel;
} // namespace App::SamplesPack

class SamplesPackStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* model READ model CONSTANT)
    Q_PROPERTY(QAbstractItemModel* availableForDownloadSamplesPacks READ available CONSTANT)
    // Each call of the presenter's actions: its name and its arguments as texts, blank-separated.
    Q_PROPERTY(QStringList calls MEMBER calls_ NOTIFY callsChanged)
    // What loadDefaultInstallationPath answers.
    Q_PROPERTY(QString defaultInstallationPath MEMBER defaultInstallationPath_)

public:
    SamplesPackStandIn();
    ~SamplesPackStandIn() override;

    QAbstractItemModel* model() const;
    QAbstractItemModel* available() const;

    // The presenter's QML interface.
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
    Q_INVOKABLE QString loadDefaultInstallationPath() const { return defaultInstallationPath_; }
    // A new model (owned by the caller, as the presenter's) of the SDKs set by setSdkChoices;
    // null for a pack without choices, as for a pack the catalogue lacks.
    Q_INVOKABLE QAbstractItemModel* getSdkModel(const QByteArray& samples_pack_id);

    // The test's side. A pack of an SDK: `fields` may set "version", "title", "desc",
    // "githubUrl", "cardImage" (a local path), "available" (bool), "projectId" and "categories":
    // a list of maps of "id", "name", "thumbnail" and "samples" (maps of "id", "name", "desc",
    // "defaultWorld", "contentRelativePath", "runArgs", "editArgs", "hasSources", "tags").
    // Returns its internal id.
    Q_INVOKABLE QString addPack(const QString& sdkId, const QString& name,
                                const QVariantMap& fields = {});
    Q_INVOKABLE void setProjectId(const QString& internalId, const QString& projectId);
    Q_INVOKABLE void setAvailableForDownload(const QString& packId);
    Q_INVOKABLE void removeBySdkId(const QString& sdkId);
    // One catalogue record on offer, as the add-SDK popup reads them.
    Q_INVOKABLE void addAvailable(const QString& id, const QString& version, const QString& name,
                                  const QString& title, double sizeToDownload, double sizeOnDisk);
    // The SDKs getSdkModel offers for the pack: keys (SDK ids) and shown values.
    Q_INVOKABLE void setSdkChoices(const QString& packId, const QStringList& keys,
                                   const QStringList& values);
    // Everything out, the default path and the calls forgotten.
    Q_INVOKABLE void reset();

signals:
    void dataChanged();
    void callsChanged();

private:
    void record(const QString& name, const QStringList& args);

    App::SamplesPack::SamplesPackModel* model_;
    App::SamplesPack::SamplesPackAvailableForDownloadModel* available_;
    QStringList calls_;
    QString defaultInstallationPath_;
    QMap<QString, QPair<QStringList, QStringList>> sdkChoices_;
};

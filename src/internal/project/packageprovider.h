#pragma once

// The installed packages as the project side sees them: the package registries' records turned
// into project records, looked up by text id, and the registries' add and remove notices passed
// on. Editor-only SDKs stay out of sight: no project is built with one.

#include "package/registry.h"
#include "project/core/enums.h"
#include "project/core/types.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <tl/expected.hpp>

namespace Pr {

// One installed template version.
struct Template
{
    QString id;
    QString name;
    QString version;
    QString customApp;
    QString startingWorld;
    QString args;
    // The installation folder.
    QString path;
    QStringList plugins;
};

namespace Private {

// The SDK registry's entry as a project refers to it.
Sdk sdkFromPackage(const Pk::SdkRegistry::Entry& entry);

} // namespace Private

class PackageProvider : public QObject
{
    Q_OBJECT

public:
    // None of the registries is owned; each must outlive the provider. The samples-pack registry
    // is kept for the users that will ask for packs.
    PackageProvider(Pk::SdkRegistry* sdks, Pk::AddonRegistry* addons, Pk::DemoRegistry* demos,
                    Pk::AssetRegistry* assets, Pk::SamplesPackRegistry* samplesPacks,
                    Pk::TemplateRegistry* templates, QObject* parent = nullptr);

    // Ids are compared exactly, as the registries file them (Latin-1 bytes of the text).
    tl::expected<Sdk, Error> getSdk(const QString& id) const;
    // Every installed SDK but the editor-only ones, in the registry's (hash) order.
    QVector<Sdk> getSdks() const;

    tl::expected<Addon, Error> getAddon(const QString& id) const;
    QVector<Addon> getAddons() const;
    tl::expected<QStringList, Error> getAddonDependencies(const QString& id) const;
    tl::expected<QString, Error> getAddonPath(const QString& id) const;

    tl::expected<Asset, Error> getAsset(const QString& id) const;
    QVector<Asset> getAssets() const;
    tl::expected<QStringList, Error> getAssetDependencies(const QString& id) const;
    tl::expected<QString, Error> getAssetPath(const QString& id) const;

    tl::expected<Demo, Error> getDemo(const QString& id) const;

    tl::expected<Template, Error> getTemplate(const QByteArray& id) const;

signals:
    void sdkAdded(QString id);
    void sdkRemoved(QString id);
    void addonAdded(QString id);
    void addonRemoved(QString id);
    void assetAdded(QString id);
    void assetRemoved(QString id);
    void templateAdded(QByteArray id);
    void templateRemoved(QByteArray id);

private slots:
    void onSdkAdded(QString id);
    void onSdkRemoved(QString id);

private:
    Pk::SdkRegistry* sdks_;
    Pk::AddonRegistry* addons_;
    Pk::DemoRegistry* demos_;
    Pk::AssetRegistry* assets_;
    Pk::SamplesPackRegistry* samplesPacks_;
    Pk::TemplateRegistry* templates_;
};

} // namespace Pr

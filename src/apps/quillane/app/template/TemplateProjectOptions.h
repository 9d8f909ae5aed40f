#pragma once

#include "base/ostype.h"
#include "package/records.h"
#include "project/core/enums.h"
#include "project/core/types.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>
#include <utility>
#include <vector>

class QAbstractItemModel;

namespace Pk {
class TemplateRegistry;
class SdkProvider;
class SdkRegistry;
} // namespace Pk

namespace App {

class TemplateCatalogue;

namespace Private {

// The text of a template row's API column: the display names of the keys that name an API the
// host builds, joined with ", ", in the keys' order.
QString templateApiText(const QStringList& apiKeys, Utils::OsType host);

// The API choices of a template version: one per key (Cs_Dnc for a key that does not parse),
// keeping only APIs the host builds, in the keys' order.
std::vector<std::pair<Pr::AppApi, QString>> templateApiChoices(const QStringList& apiKeys,
                                                               Utils::OsType host);

} // namespace Private

// What a new project made from a template starts with: its configuration, the binary types,
// APIs, precisions, plugins and features it offers with an SDK, and the template a project of
// an SDK and application templates uses by default. The choice models are handed to QML, which
// owns them.
class TemplateProjectOptions
{
public:
    // `sdkProvider` may be null: only the installed SDKs are known then.
    TemplateProjectOptions(TemplateCatalogue* catalogue, Pk::TemplateRegistry* registry,
                           Pk::SdkProvider* sdkProvider, Pk::SdkRegistry* sdkRegistry);

    Pr::Config createConfig(const QByteArray& template_id, const QByteArray& sdk_id);
    Pr::AppTemplate toAppTemplate(Pr::AppApi api) const;
    bool areTemplatesSupported(const QByteArray& sdk_id) const;
    QAbstractItemModel* getBinariesTypeModel(const QByteArray& template_id);
    QAbstractItemModel* getApiModel(const QByteArray& template_id);
    QAbstractItemModel* getPrecisionModel(const QByteArray& template_id);
    QAbstractItemModel* getPluginModel(const QByteArray& template_id, const QByteArray& sdk_id,
                                       const QStringList& selected);
    int getFeatures(const QByteArray& sdk_id, Pr::AppApi api) const;
    QStringList getTemplatePlugins(const QByteArray& template_id, const QByteArray& sdk_ids);
    bool isTemplatePlugin(const QString& plugin_vendor, const QString& plugin_name,
                          const QByteArray& sdk_id) const;
    // The default template's title and id for an SDK, application templates and API.
    QString getTemplateName(const QByteArray& sdk_id, const QVector<Pr::AppTemplate>& app_templates,
                            Pr::AppApi api) const;
    QByteArray findTemplateIdToUpgradeOn(const QByteArray& sdk_id,
                                         const QVector<Pr::AppTemplate>& app_templates,
                                         Pr::AppApi api);

    // An installed SDK, else one of the service's catalogue.
    std::optional<Pk::Sdk> findSdk(const QByteArray& sdk_id) const;

private:
    quint16 installedInternalVersion(const QByteArray& sdk_id) const;
    Pr::AppTemplate chooseAppTemplate(const QVector<Pr::AppTemplate>& app_templates) const;
    std::optional<QByteArray> bestInstalledVersion(const QString& name,
                                                   const QString& sdkVersion) const;
    std::optional<QByteArray> bestKnownVersion(const QString& name, const QString& sdkVersion);

    TemplateCatalogue* catalogue_;
    Pk::TemplateRegistry* registry_;
    Pk::SdkProvider* sdkProvider_;
    Pk::SdkRegistry* sdkRegistry_;
};

} // namespace App

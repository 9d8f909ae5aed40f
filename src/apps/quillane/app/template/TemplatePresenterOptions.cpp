/*
 * Mixes plain forwarding with a few decisions made here. Questions about template and SDK ids go
 * unchanged to options_, which holds the lookup and model rules. The overloads taking a
 * Pr::Project first use the template recorded in the project's settings and otherwise fall back to
 * the SDK's default template through options_. The overload taking a template name chooses the id
 * itself, from the entries of registry_ and the versions findTemplate returns.
 */
#include "app/template/TemplatePresenter.h"

#include "app/template/templateversion.h"
#include "package/registry.h"

// The template presenter's project options: what a new project from a template may choose, and
// the template a project upgrades on.

namespace App {

Pr::Config TemplatePresenter::createConfig(const QByteArray& template_id, const QByteArray& sdk_id)
{
    return options_.createConfig(template_id, sdk_id);
}

Pr::AppTemplate TemplatePresenter::toAppTemplate(Pr::AppApi api) const
{
    return options_.toAppTemplate(api);
}

bool TemplatePresenter::areTemplatesSupported(const QByteArray& sdk_id) const
{
    return options_.areTemplatesSupported(sdk_id);
}

QAbstractItemModel* TemplatePresenter::getBinariesTypeModel(const QByteArray& template_id)
{
    return options_.getBinariesTypeModel(template_id);
}

QAbstractItemModel* TemplatePresenter::getApiModel(const QByteArray& template_id)
{
    return options_.getApiModel(template_id);
}

QAbstractItemModel* TemplatePresenter::getPrecisionModel(const QByteArray& template_id)
{
    return options_.getPrecisionModel(template_id);
}

// The result is null when sdk_id is empty or names an SDK that cannot be found.
QAbstractItemModel* TemplatePresenter::getPluginModel(const QByteArray& template_id,
                                                      const QByteArray& sdk_id,
                                                      const QStringList& selected)
{
    return options_.getPluginModel(template_id, sdk_id, selected);
}

// The int carries the bits of a Pr::Features flag set; 0 also stands for an empty or unknown SDK
// id.
int TemplatePresenter::getFeatures(const QByteArray& sdk_id, Pr::AppApi api) const
{
    return options_.getFeatures(sdk_id, api);
}

QStringList TemplatePresenter::getTemplatePlugins(const QByteArray& template_id,
                                                  const QByteArray& sdk_ids)
{
    return options_.getTemplatePlugins(template_id, sdk_ids);
}

bool TemplatePresenter::isTemplatePlugin(const QString& plugin_vendor, const QString& plugin_name,
                                         const QByteArray& sdk_id) const
{
    return options_.isTemplatePlugin(plugin_vendor, plugin_name, sdk_id);
}

QString TemplatePresenter::getTemplateName(const QByteArray& sdk_id,
                                           const QVector<Pr::AppTemplate>& app_templates,
                                           Pr::AppApi api) const
{
    return options_.getTemplateName(sdk_id, app_templates, api);
}

// A recorded template name counts only if findTemplate gives it a title. Otherwise the title comes
// from the default template for the SDK, application templates and API, which needs a non-empty
// SDK id and at least one application template.
QString TemplatePresenter::getTemplateName(const Pr::Project& project, const Pr::Sdk& sdk)
{
    const QString recorded = project.settings.templateName;
    if (!recorded.isEmpty()) {
        const QString title = findTemplate(recorded).title;
        if (!title.isEmpty())
            return title;
    }
    return getTemplateName(sdk.id.toUtf8(), project.settings.appTemplates, project.settings.api());
}

QByteArray TemplatePresenter::findTemplateIdToUpgradeOn(const QString& template_name,
                                                        const QString& old_version,
                                                        const QString& sdk_version)
{
    QVector<Pk::TemplateVersion> candidates;
    const auto consider = [&](const Pk::TemplateVersion& version) {
        if (version.version == old_version
            || (Template::containsVersion(version.dependencies, sdk_version)
                && Template::isGreater(version.version, old_version)))
            candidates.append(version);
    };
    // Installed versions are gathered before the catalogue's because the choice below keeps the
    // earlier of two equal versions, so an installed one wins a tie.
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        if (it->package.second.name == template_name)
            consider(it->package.second);
    }
    for (const Pk::TemplateVersion& version : findTemplate(template_name).versions)
        consider(version);
    if (candidates.isEmpty())
        return QByteArray();
    // Points into candidates, so the vector must not change until the id has been returned.
    const Pk::TemplateVersion* best = &candidates.first();
    for (const Pk::TemplateVersion& candidate : qAsConst(candidates)) {
        if (Template::isGreater(candidate.version, best->version))
            best = &candidate;
    }
    return best->id;
}

QByteArray TemplatePresenter::findTemplateIdToUpgradeOn(
    const QByteArray& sdk_id, const QVector<Pr::AppTemplate>& app_templates, Pr::AppApi api)
{
    return options_.findTemplateIdToUpgradeOn(sdk_id, app_templates, api);
}

// A recorded templateId selects the path by name and version, and an empty result from it is
// returned as it is, without trying the SDK's default template.
QByteArray TemplatePresenter::findTemplateIdToUpgradeOn(const Pr::Project& project,
                                                        const Pr::Sdk& sdk)
{
    if (!project.settings.templateId.isEmpty())
        return findTemplateIdToUpgradeOn(project.settings.templateName,
                                         project.settings.templateVersion, sdk.version);
    return findTemplateIdToUpgradeOn(sdk.id.toUtf8(), project.settings.appTemplates,
                                     project.settings.api());
}

} // namespace App

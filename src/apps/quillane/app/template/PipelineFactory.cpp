/*
 * Hands the stored pointers to new pipelines and gives the caller ownership of the result, not yet
 * started. The pipelines keep using those pointers, so the objects behind them have to outlive the
 * pipelines as well as the factory.
 */
#include "PipelineFactory.h"

#include "Pipeline.h"

namespace App::Private {

PipelineFactory::PipelineFactory(Pk::TemplateProvider* template_provider,
                                 Pk::TemplateService* template_service,
                                 Pk::TemplateRegistry* template_registry,
                                 Pk::SdkProvider* sdk_provider, Pk::SdkService* sdk_service,
                                 Pk::SdkRegistry* sdk_registry)
    : templateProvider(template_provider)
    , templateService(template_service)
    , templateRegistry(template_registry)
    , sdkProvider(sdk_provider)
    , sdkService(sdk_service)
    , sdkRegistry(sdk_registry)
{
}

std::unique_ptr<SdkPipeline> PipelineFactory::createSdkPipeline(const QByteArray& id) const
{
    return std::make_unique<SdkPipeline>(sdkProvider, sdkService, sdkRegistry, id);
}

std::unique_ptr<TemplatePipeline>
PipelineFactory::createTemplatePipeline(const QByteArray& id,
                                        const QString& installation_path) const
{
    QString title;
    if (const std::optional<Pk::TemplateVersion> version = templateProvider->findVersion(id)) {
        // The version is tied to its template by name, and the first template with that name
        // supplies the title.
        for (const Pk::Template& t : templateProvider->templates()) {
            if (t.name == version->name) {
                title = t.title;
                break;
            }
        }
    }
    // A failed lookup does not stop the creation: the pipeline looks the id up again when it has
    // to install.
    return std::make_unique<TemplatePipeline>(templateProvider, templateService, templateRegistry,
                                              id, title, installation_path);
}

} // namespace App::Private

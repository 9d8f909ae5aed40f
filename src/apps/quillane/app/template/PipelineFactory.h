#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace Pk {
class SdkProvider;
class SdkRegistry;
class SdkService;
class TemplateProvider;
class TemplateRegistry;
class TemplateService;
} // namespace Pk

namespace App::Private {

class SdkPipeline;
class TemplatePipeline;

// Builds the pipelines over the session's providers, services and registries (none owned).
struct PipelineFactory
{
    PipelineFactory(Pk::TemplateProvider* template_provider, Pk::TemplateService* template_service,
                    Pk::TemplateRegistry* template_registry, Pk::SdkProvider* sdk_provider,
                    Pk::SdkService* sdk_service, Pk::SdkRegistry* sdk_registry);

    std::unique_ptr<SdkPipeline> createSdkPipeline(const QByteArray& id) const;
    // The title is the version's template title; empty when either is not in the catalogue.
    std::unique_ptr<TemplatePipeline>
    createTemplatePipeline(const QByteArray& id, const QString& installation_path) const;

    Pk::TemplateProvider* const templateProvider;
    Pk::TemplateService* const templateService;
    Pk::TemplateRegistry* const templateRegistry;
    Pk::SdkProvider* const sdkProvider;
    Pk::SdkService* const sdkService;
    Pk::SdkRegistry* const sdkRegistry;
};

} // namespace App::Private

#include "Pipeline.h"

namespace App::Private {

uint taskPercentage(qint64 current, qint64 total)
{
    if (total <= 0 || current <= 0)
        return 0;
    if (current >= total)
        return 100;
    // Below 2^56 the product cannot overflow; past that both counts lose their low bits.
    while (total >= (qint64(1) << 56)) {
        current >>= 8;
        total >>= 8;
    }
    return uint(current * 100 / total);
}

SdkPipeline::SdkPipeline(Pk::SdkProvider* provider, Pk::SdkService* service,
                         Pk::SdkRegistry* registry, QByteArray id)
    : BasePipeline(provider, service, registry, std::move(id))
{
}

void SdkPipeline::run()
{
    start([this] {
        const std::optional<Pk::Sdk> sdk = provider_->find(id_);
        if (!sdk) {
            emit failed();
            return;
        }
        // An empty root: the service's default folder.
        if (!service_->install(*sdk, QString()))
            emit failed();
    });
}

void SdkPipeline::onOwnTaskDequeued(const Pk::Task* task)
{
    if (task->state() != Pk::Task::Finished) {
        emit failed();
        return;
    }
    // The SDK presenter registers the folder while the service announces the installation,
    // before the extraction leaves the queue. Still missing now means the folder was refused,
    // and no registration will ever come.
    if (task->type() == Pk::Task::Unzip && !registry_->contains(id_))
        emit failed();
}

TemplatePipeline::TemplatePipeline(Pk::TemplateProvider* provider, Pk::TemplateService* service,
                                   Pk::TemplateRegistry* registry, QByteArray id, QString title,
                                   QString installation_path)
    : BasePipeline(provider, service, registry, std::move(id))
    , title_(std::move(title))
    , installationPath_(std::move(installation_path))
{
}

void TemplatePipeline::run()
{
    start([this] {
        const std::optional<Pk::TemplateVersion> version = provider_->findVersion(id_);
        if (!version) {
            emit failed();
            return;
        }
        if (!service_->install(*version, title_, installationPath_))
            emit failed();
    });
}

void TemplatePipeline::watchInstalled()
{
    connect(service_, &Pk::PackageService::installed, this,
            [this](const QByteArray& id, const QString& path) {
                if (id != id_ || registry_->contains(id_))
                    return;
                // Success comes back through the registry's `added`.
                if (!registry_->add(path))
                    emit failed();
            });
}

} // namespace App::Private

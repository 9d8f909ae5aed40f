/*
 * Supplies the failure texts for the user, the percentage arithmetic and the two concrete
 * installers. Both run methods hand start a lambda that looks the id up and asks the service to
 * install it; start calls it after connecting the signals, so a task queued within that call is
 * still followed. The two differ in who registers the installed folder: the SDK pipeline waits for
 * the registration, the template pipeline does it on the service's installed signal.
 */
#include "Pipeline.h"

#include "package/kinds.h"
#include "package/packageservice.h"

#include <QCoreApplication>

namespace App::Private {

QString taskFailureReason(const Pk::Task& task)
{
    // Tested before the error text, so a cancelled task reads as stopped even if it carries an
    // error.
    if (task.state() == Pk::Task::Cancelled)
        return QCoreApplication::translate("App::Private::Pipeline",
                                           "The download of %1 was stopped.")
            .arg(task.name());
    if (!task.errorText().isEmpty())
        return task.errorText();
    return QCoreApplication::translate("App::Private::Pipeline", "%1 could not be installed.")
        .arg(task.name());
}

QString installRefusalReason(Pk::Error error, qulonglong size)
{
    const QString text = Pk::installErrorText(error, Pk::requiredDiskSpace(size));
    if (!text.isEmpty())
        return text;
    return QCoreApplication::translate("App::Private::Pipeline",
                                       "The package could not be queued for installation.");
}

uint taskPercentage(qint64 current, qint64 total)
{
    if (total <= 0 || current <= 0)
        return 0;
    // Also covers a count that runs past the announced total, so the result stays within 0 to 100.
    if (current >= total)
        return 100;
    // Below 2^56 the product cannot overflow; past that both counts lose their low bits.
    while (total >= (qint64(1) << 56)) {
        // Both counts shift together, which keeps their ratio: a total of 2^57 becomes 2^49 after
        // one pass.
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
        // Looked up inside the lambda, so a package already registered or queued needs no
        // catalogue entry.
        const std::optional<Pk::Sdk> sdk = provider_->find(id_);
        if (!sdk) {
            fail(QCoreApplication::translate("App::Private::Pipeline",
                                             "The SDK is not in the service's catalogue."));
            return;
        }
        // An empty root: the service's default folder.
        if (const Pk::Result<void> queued = service_->install(*sdk, QString()); !queued)
            fail(installRefusalReason(queued.error(), Pk::SdkKind::installSize(*sdk)));
    });
}

void SdkPipeline::onOwnTaskDequeued(const Pk::Task* task)
{
    // Replaces the base handler, so the unfinished case has to be handled here too.
    if (task->state() != Pk::Task::Finished) {
        fail(taskFailureReason(*task));
        return;
    }
    // The SDK presenter registers the folder while the service announces the installation,
    // before the extraction leaves the queue. Still missing now means the folder was refused,
    // and no registration will ever come.
    if (task->type() == Pk::Task::Unzip && !registry_->contains(id_))
        fail(QCoreApplication::translate("App::Private::Pipeline",
                                         "The installed SDK could not be registered."));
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
            fail(QCoreApplication::translate("App::Private::Pipeline",
                                             "The template is not in the service's catalogue."));
            return;
        }
        if (const Pk::Result<void> queued = service_->install(*version, title_, installationPath_);
            !queued)
            fail(installRefusalReason(queued.error(), Pk::TemplateKind::installSize(*version)));
    });
}

void TemplatePipeline::watchInstalled()
{
    // Called by start ahead of the install request, so the signal cannot be missed.
    connect(service_, &Pk::PackageService::installed, this,
            [this](const QByteArray& id, const QString& path) {
                // The service announces other packages here as well, and a folder already
                // registered must not be added twice.
                if (id != id_ || registry_->contains(id_))
                    return;
                // Success comes back through the registry's `added`.
                if (!registry_->add(path))
                    fail(QCoreApplication::translate("App::Private::Pipeline",
                                                     "The installed template could not be "
                                                     "registered."));
            });
}

} // namespace App::Private

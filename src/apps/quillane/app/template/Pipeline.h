#pragma once

#include "base/softassert.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "package/task.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace App::Private {

// Brings one package into the installed state. Progress runs from 0 to 200 while it installs:
// 100 for the download and 100 for the extraction. The owner connects before `run`, takes the
// first `finished` or `failed` as the end and never deletes the pipeline inside one of its
// handlers (the pipeline, and a group around it, still run code after an emission).
class Pipeline : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void run() = 0;
    virtual uint current() const = 0;
    virtual uint total() const = 0;
    // Why the pipeline failed, for the user; empty when nothing is known. Set before `failed`.
    QString failureReason() const { return failureReason_; }

signals:
    void finished();
    void failed();
    void progressChanged(uint current, uint total);

protected:
    // Emits `failed` with its reason; the last thing a caller does.
    void fail(QString reason)
    {
        failureReason_ = std::move(reason);
        emit failed();
    }

private:
    QString failureReason_;
};

// A task's percentage on its signed byte counts: an unknown (-1) or empty total gives 0.
uint taskPercentage(qint64 current, qint64 total);
// Why a package task that left the queue unfinished did so, for the user.
QString taskFailureReason(const Pk::Task& task);
// Why the service refused to queue an install, for the user.
QString installRefusalReason(Pk::Error error, qulonglong size);

template<typename Provider, typename Service, typename Registry>
class BasePipeline : public Pipeline
{
public:
    BasePipeline(Provider* provider, Service* service, Registry* registry, QByteArray id)
        : id_(std::move(id))
        , provider_(provider)
        , service_(service)
        , registry_(registry)
    {
    }

    uint current() const override { return downloadProgress_ + unzipProgress_; }
    uint total() const override { return total_; }

protected:
    // The common start of `run`. `install` asks the service for the package; it runs only when
    // the package is neither registered nor queued.
    template<typename Install> void start(Install install)
    {
        if (registry_->contains(id_)) {
            emit finished();
            return;
        }
        total_ = 200;
        connect(service_, &Pk::PackageService::enqueued, this, &BasePipeline::onTaskQueued);
        connect(service_, &Pk::PackageService::dequeued, this, &BasePipeline::onTaskDequeued);
        connect(registry_, &Pk::Private::RegistrySignals::added, this, [this](QByteArray id) {
            if (id == id_)
                emit finished();
        });
        watchInstalled();
        if (service_->isQueued(id_)) {
            // Started elsewhere (a view, an earlier pipeline): follow it, install nothing.
            for (Pk::Task* task : service_->queue()) {
                if (task && task->id() == id_)
                    follow(task);
            }
            return;
        }
        install();
    }

    // A hook for the kinds that register the installed folder themselves.
    virtual void watchInstalled() { }

    // The service has passed a task of the id on to its next stage or dropped it.
    virtual void onOwnTaskDequeued(const Pk::Task* task)
    {
        if (task->state() != Pk::Task::Finished)
            fail(taskFailureReason(*task));
    }

    QByteArray id_;
    Provider* provider_;
    Service* service_;
    Registry* registry_;
    uint downloadProgress_ = 0;
    uint unzipProgress_ = 0;
    uint total_ = 0;

private:
    void onTaskQueued(Pk::Task* task)
    {
        SOFT_ASSERT(task, return );
        if (task->id() == id_)
            follow(task);
    }

    void onTaskDequeued(const Pk::Task* task)
    {
        SOFT_ASSERT(task, return );
        if (task->id() == id_)
            onOwnTaskDequeued(task);
    }

    void follow(Pk::Task* task)
    {
        connect(task, &Pk::Task::progressChanged, this, [this, task] {
            const uint percent = taskPercentage(task->current(), task->total());
            switch (task->type()) {
            case Pk::Task::Download:
                downloadProgress_ = percent;
                break;
            case Pk::Task::Unzip:
                unzipProgress_ = percent;
                break;
            default:
                return;
            }
            emit progressChanged(current(), total());
        });
    }
};

// Installs an engine SDK into the service's default folder. The SDK presenter registers every
// installed SDK; the pipeline finishes on that registration.
class SdkPipeline final : public BasePipeline<Pk::SdkProvider, Pk::SdkService, Pk::SdkRegistry>
{
    Q_OBJECT

public:
    SdkPipeline(Pk::SdkProvider* provider, Pk::SdkService* service, Pk::SdkRegistry* registry,
                QByteArray id);

    void run() override;

protected:
    void onOwnTaskDequeued(const Pk::Task* task) override;
};

// Installs a template version and registers its folder itself.
class TemplatePipeline final
    : public BasePipeline<Pk::TemplateProvider, Pk::TemplateService, Pk::TemplateRegistry>
{
    Q_OBJECT

public:
    TemplatePipeline(Pk::TemplateProvider* provider, Pk::TemplateService* service,
                     Pk::TemplateRegistry* registry, QByteArray id, QString title,
                     QString installation_path);

    void run() override;

protected:
    void watchInstalled() override;

private:
    QString title_;
    QString installationPath_;
};

} // namespace App::Private

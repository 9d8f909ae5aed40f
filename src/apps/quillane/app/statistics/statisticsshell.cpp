/*
 * Builds and tears down the statistics of one signed-in user. startStatistics clears the earlier
 * session, derives a folder from the login, and creates the storage, the collector tree and the
 * presenter in that order. The tree gets its project events through signal connections made while
 * it is built. The launcher's own pointers are changed through the references in
 * StatisticsObjects, although that struct is passed by value.
 */
#include "statisticsshell.h"

#include "StatisticsPresenter.h"
#include "app/project/ProjectPresenter.h"
#include "fs/paths.h"
#include "logging.h"
#include "project/core/projectfile.h"
#include "project/projectrunner.h"
#include "session/records.h"
#include "statistics/collectors/compoundcollector.h"
#include "statistics/collectors/projects/activeprojectscollector.h"
#include "statistics/collectors/projects/copydemoasprojectcollector.h"
#include "statistics/collectors/projects/mirgratedprojectscollector.h"
#include "statistics/filestorage.h"

#include <QDir>
#include <QFile>

#include <vector>

namespace App::Private {

namespace {
CollectorsBuiltHook& collectorsBuiltHook()
{
    // Created on first use, so the hook can be set at any point of program start. Setting an empty
    // function turns it off.
    static CollectorsBuiltHook hook;
    return hook;
}
} // namespace

void setCollectorsBuiltHook(CollectorsBuiltHook hook)
{
    collectorsBuiltHook() = std::move(hook);
}

std::optional<QString> statisticsFolder(const QString& dataLocation, const QString& login)
{
    if (login.isEmpty() || !Pr::isPathSegment(login)) {
        qCWarning(lcQuillane) << "Statistics not started: the login cannot name a folder";
        return std::nullopt;
    }
    // With the login user1 the result is the data location followed by statistics/user1.
    return Fs::joinParts({ dataLocation, QStringLiteral("statistics"), login });
}

std::unique_ptr<Statistics::RootCollector> buildStatisticsCollectors(Pk::SdkRegistry* sdkRegistry,
                                                                     Pr::ProjectRunner* runner,
                                                                     ProjectPresenter* projects)
{
    auto active = std::make_unique<Statistics::ActiveProjectsCollector>(sdkRegistry);
    if (runner) {
        // Connected before the pointer is moved into children, which leaves active null; the
        // object itself stays where it is. Without a runner the collector stays in the tree but
        // gets no events.
        QObject::connect(runner, &Pr::ProjectRunner::projectRunned, active.get(),
                         &Statistics::ActiveProjectsCollector::onProjectRunned);
    }
    auto demos = std::make_unique<Statistics::CopyDemoAsProjectCollector>();
    auto migrated = std::make_unique<Statistics::MirgratedProjectsCollector>(sdkRegistry);
    if (projects) {
        Statistics::CopyDemoAsProjectCollector* demoCollector = demos.get();
        // demoCollector is also the context object, so the connection ends with the collector and
        // the lambda cannot run on a dead pointer.
        QObject::connect(projects, &ProjectPresenter::taskFinished, demoCollector,
                         [demoCollector](const QString&, const Pr::ProjectTaskData& data) {
                             // Other finished tasks, and projects not made from a demo, are passed
                             // over; config is tested before it is read.
                             if (data.type == Pr::TaskType::Create && data.config
                                 && !data.config->demoId.isEmpty())
                                 demoCollector->addEvent(QString::fromUtf8(data.config->demoId));
                         });
        QObject::connect(projects, &ProjectPresenter::migrationStarted, migrated.get(),
                         &Statistics::MirgratedProjectsCollector::onMigrationStarted);
    }

    std::vector<Statistics::CollectorPtr> children;
    children.push_back(std::make_unique<Statistics::HardwareCollector>());
    children.push_back(std::make_unique<Statistics::SoftwareCollector>());
    children.push_back(std::move(active));
    children.push_back(std::move(demos));
    children.push_back(std::move(migrated));
    if (collectorsBuiltHook())
        collectorsBuiltHook()(sdkRegistry, runner);
    return std::make_unique<Statistics::RootCollector>(std::move(children));
}

void startStatistics(StatisticsObjects objects, const StatisticsInputs& inputs,
                     const Cr::User& user, Rest::IRestService* rest)
{
    if (!user.isGetStatisticOnline)
        return;
    // Done before the login is checked, so a login that cannot name a folder leaves both pointers
    // empty.
    stopStatistics(objects);
    const std::optional<QString> folder = statisticsFolder(inputs.dataLocation, user.login);
    if (!folder)
        return;
    // The folders below are named after the logins of the users who signed in here; nobody else
    // may list them.
    const QString statistics = Fs::parentPath(*folder);
    QDir().mkpath(statistics);
    // Needs the folder to exist, hence mkpath first. On Unix this is mode 0700, set again at each
    // start.
    QFile::setPermissions(statistics,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    objects.storage = std::make_unique<Statistics::FileStorage>(inputs.fileSystem, *folder,
                                                                QStringLiteral("json"));
    // The storage must exist by now: the presenter's constructor asks it for the file names at
    // once.
    objects.presenter = std::make_unique<StatisticsPresenter>(
        objects.storage.get(), rest,
        buildStatisticsCollectors(inputs.sdkRegistry, inputs.runner, inputs.projects));
    // Both periods must be positive: 1000 and 0 keep the defaults of 300000 and 5000 ms.
    if (inputs.collectIntervalMs > 0 && inputs.sendIntervalMs > 0)
        objects.presenter->setIntervals(inputs.collectIntervalMs, inputs.sendIntervalMs);
}

void stopStatistics(StatisticsObjects objects)
{
    // Can block while the destructor waits for its runs. Does nothing when the pointer is already
    // empty.
    objects.presenter.reset();
    objects.storage.reset();
}

} // namespace App::Private

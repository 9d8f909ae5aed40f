#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace Fs {
class IFileSystem;
}
namespace Pk {
class SdkRegistry;
}
namespace Pr {
class ProjectRunner;
}
namespace Rest {
class IRestService;
}
namespace Cr {
class User;
}
namespace Statistics {
class FileStorage;
class RootCollector;
} // namespace Statistics

namespace App {

class ProjectPresenter;
class StatisticsPresenter;

namespace Private {

// The statistics folder of a login below the application data folder. The login comes from the
// service and names a folder whose "*.json" files are renamed, sent and deleted: only one plain
// path segment is taken. Nothing (and one warning without the login's text) otherwise.
std::optional<QString> statisticsFolder(const QString& dataLocation, const QString& login);

// The collector tree of one session: hardware, software, projects run, demos copied, projects
// migrated. The run collector is fed by the runner's projectRunned, the demo copies and the
// migrations by the project presenter's taskFinished and migrationStarted.
std::unique_ptr<Statistics::RootCollector>
buildStatisticsCollectors(Pk::SdkRegistry* sdkRegistry, Pr::ProjectRunner* runner,
                          ProjectPresenter* projects = nullptr);

// Tests of the whole program reach the registry and the runner the collectors watch through this;
// it is called each time a collector tree is built. Empty by default.
using CollectorsBuiltHook = std::function<void(Pk::SdkRegistry*, Pr::ProjectRunner*)>;
void setCollectorsBuiltHook(CollectorsBuiltHook hook);

// The session's statistics objects, as the launcher holds them.
struct StatisticsObjects
{
    std::unique_ptr<Statistics::FileStorage>& storage;
    std::unique_ptr<StatisticsPresenter>& presenter;
};

struct StatisticsInputs
{
    Fs::IFileSystem* fileSystem = nullptr;
    Pk::SdkRegistry* sdkRegistry = nullptr;
    Pr::ProjectRunner* runner = nullptr;
    ProjectPresenter* projects = nullptr;
    QString dataLocation; // the per-user application data folder
    int collectIntervalMs = 0; // 0: the presenter's own periods
    int sendIntervalMs = 0;
};

// Starts statistics for a user who allows them: the earlier presenter and storage go first
// (presenter before storage), then the storage, the collectors and the presenter are made.
void startStatistics(StatisticsObjects objects, const StatisticsInputs& inputs,
                     const Cr::User& user, Rest::IRestService* rest);

// The presenter first: its destructor still uses the storage.
void stopStatistics(StatisticsObjects objects);

} // namespace Private

} // namespace App

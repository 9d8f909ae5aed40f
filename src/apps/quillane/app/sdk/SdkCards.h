#pragma once

namespace Pk {
class SdkRegistry;
class SdkService;
class Task;
} // namespace Pk

namespace App {

class SdkCatalogue;
class SdkUpgrades;

namespace Private {
class PkSdkModel;
}

// How the SDK cards follow the package queue and the catalogue: an install card for a download,
// a task on the card of an extraction or an upgrade, the block while an SDK's task runs, and the
// upgrade mark on the newest installed SDK of an edition the catalogue offers newer.
class SdkCards
{
public:
    // None of the given objects is owned.
    SdkCards(Private::PkSdkModel* model, const SdkCatalogue* catalogue, SdkUpgrades* upgrades,
             Pk::SdkService* service, Pk::SdkRegistry* registry);

    // The service's announcements.
    void onEnqueued(const Pk::Task* task);
    void onDequeued(const Pk::Task* task);
    // The queue is restored before the catalogue arrives: a new SDK's restored download or
    // extraction found no catalogue record then, so its card comes now.
    void addForRestoredTasks();
    void refreshUpgradable();

private:
    Private::PkSdkModel* model_;
    const SdkCatalogue* catalogue_;
    SdkUpgrades* upgrades_;
    Pk::SdkService* service_;
    Pk::SdkRegistry* registry_;
};

} // namespace App

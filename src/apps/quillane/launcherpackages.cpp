// The launcher's nine package kinds: how each service and registry is made, in member order.

#include "app/dev/Logger.h"
#include "app/queue/queueshell.h"
#include "config/configfile.h"
#include "fs/filesystem.h"
#include "launcher.h"
#include "notify/messagenotifyservice.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "rest/restservice.h"

#include <QCoreApplication>

// How a package kind's service and registry are made; packageKinds() lists the nine kinds.
struct Launcher::PackageKind
{
    // Makes the service member and hands it out for the developer log.
    std::function<Pk::PackageService*()> createService;
    // Makes the registry member, which loads what it remembers, then scans the kind folders of
    // the data folder and beside the program's folder when the kind has one.
    std::function<void(const QString& programFolder)> createRegistry;
};

template<class Service, class Registry>
Launcher::PackageKind Launcher::packageKind(std::unique_ptr<Service> Launcher::*service,
                                            std::unique_ptr<Registry> Launcher::*registry,
                                            const char* configKey, const char* scanFolder)
{
    PackageKind kind;
    kind.createService = [this, service] {
        this->*service
            = std::make_unique<Service>(fileSystem_.get(), configFile_.get(), restService_.get());
        return static_cast<Pk::PackageService*>((this->*service).get());
    };
    kind.createRegistry = [this, registry, configKey, scanFolder](const QString& programFolder) {
        this->*registry = std::make_unique<Registry>(fileSystem_.get(), configFile_.get(),
                                                     QString::fromLatin1(configKey));
        if (scanFolder)
            Pk::scanKindFolders(*(this->*registry), fileSystem_.get(),
                                QString::fromLatin1(scanFolder), programFolder);
    };
    return kind;
}

std::vector<Launcher::PackageKind> Launcher::packageKinds()
{
    // Service and registry members, the registry's config key and the kind folder scanned at
    // start. Updates are not scanned; local samples packs are looked for at every session start.
    return {
        packageKind(&Launcher::sdkService_, &Launcher::sdkRegistry_, "sdk/installed", "sdks"),
        packageKind(&Launcher::addonService_, &Launcher::addonRegistry_, "addon/installed",
                    "addons"),
        packageKind(&Launcher::demoService_, &Launcher::demoRegistry_, "demo/installed", "demos"),
        packageKind(&Launcher::docService_, &Launcher::docRegistry_, "doc/installed", "docs"),
        packageKind(&Launcher::quillaneService_, &Launcher::quillaneRegistry_, "update/installed",
                    nullptr),
        packageKind(&Launcher::assetService_, &Launcher::assetRegistry_, "asset/installed",
                    "assets"),
        packageKind(&Launcher::samplesPackService_, &Launcher::samplesPackRegistry_,
                    "samples_pack/installed", nullptr),
        packageKind(&Launcher::templateService_, &Launcher::templateRegistry_,
                    "templates/installed", "templates"),
        packageKind(&Launcher::toolService_, &Launcher::toolRegistry_, "tool/installed", "tools"),
    };
}

// The catalogue providers that live for the whole run, then the nine package services, which the
// developer log follows.
void Launcher::createPackageServices()
{
    // The other catalogues are made per session.
    sdkProvider_ = std::make_unique<Pk::SdkProvider>(restService_.get());
    templateProvider_ = std::make_unique<Pk::TemplateProvider>(restService_.get());

    const std::vector<PackageKind> kinds = packageKinds();
    std::vector<Pk::PackageService*> services;
    for (const PackageKind& kind : kinds)
        services.push_back(kind.createService());
    for (Pk::PackageService* service : services)
        logger_->attach(service);
    App::Private::reportFailedInstalls(services, messageNotifyService_.get());
}

// Each registry loads what it remembers; most also look for packages placed by hand in the data
// folder and beside the program's folder.
void Launcher::createPackageRegistries()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    for (const PackageKind& kind : packageKinds())
        kind.createRegistry(programFolder);
}

/*
 * Sets up six package registries on one file system and settings file, then a provider that holds
 * plain pointers to them. Members are initialised in declaration order, so the provider has to
 * stay declared after the registries.
 */
#include "fixtureregistries.h"

namespace FixtureSdk {

PackageRegistries::PackageRegistries(Fs::IFileSystem* fs, Cf::IConfigFile* config)
    : sdks(std::make_unique<Pk::SdkRegistry>(fs, config, "sdk/installed"))
    , addons(std::make_unique<Pk::AddonRegistry>(fs, config, "addon/installed"))
    , demos(std::make_unique<Pk::DemoRegistry>(fs, config, "demo/installed"))
    , assets(std::make_unique<Pk::AssetRegistry>(fs, config, "asset/installed"))
    , samplesPacks(std::make_unique<Pk::SamplesPackRegistry>(fs, config, "samples_pack/installed"))
    , templates(std::make_unique<Pk::TemplateRegistry>(fs, config, "templates/installed"))
    , provider(std::make_unique<Pr::PackageProvider>(
          sdks.get(), addons.get(), demos.get(), assets.get(), samplesPacks.get(), templates.get()))
{
}

// The provider listens to the registries: it goes first.
PackageRegistries::~PackageRegistries()
{
    // Done explicitly, so the order holds even if the members are rearranged.
    provider.reset();
}

} // namespace FixtureSdk

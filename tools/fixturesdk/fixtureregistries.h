#pragma once

// The six package registries the project side reads, on one settings file and file system, with
// the project package provider over them: what a test of a project operation plans against.

#include "package/registry.h"
#include "project/packageprovider.h"

#include <memory>

namespace Cf {
class IConfigFile;
}

namespace Fs {
class IFileSystem;
}

namespace FixtureSdk {

struct PackageRegistries
{
    // Neither is owned; both must outlive the registries.
    PackageRegistries(Fs::IFileSystem* fs, Cf::IConfigFile* config);
    ~PackageRegistries();

    std::unique_ptr<Pk::SdkRegistry> sdks;
    std::unique_ptr<Pk::AddonRegistry> addons;
    std::unique_ptr<Pk::DemoRegistry> demos;
    std::unique_ptr<Pk::AssetRegistry> assets;
    std::unique_ptr<Pk::SamplesPackRegistry> samplesPacks;
    std::unique_ptr<Pk::TemplateRegistry> templates;
    std::unique_ptr<Pr::PackageProvider> provider;
};

} // namespace FixtureSdk

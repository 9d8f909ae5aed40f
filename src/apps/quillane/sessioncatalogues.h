#pragma once

// The catalogue presenters' parts in a session, as the session driver takes them.

#include "sessiondriver.h"

#include <vector>

namespace Fs {
class IFileSystem;
}

namespace App {

class AddonPresenter;
class AssetPresenter;
class DemoPresenter;
class DocPresenter;
class QuillanePresenter;
class SamplesPackPresenter;
class TemplatePresenter;
class ToolsPresenter;

namespace Private {

// The presenters that take part in every session; they live for the whole run.
struct SessionCataloguePresenters
{
    AddonPresenter* addons = nullptr;
    DemoPresenter* demos = nullptr;
    DocPresenter* docs = nullptr;
    QuillanePresenter* updates = nullptr;
    AssetPresenter* assets = nullptr;
    SamplesPackPresenter* samplesPacks = nullptr;
    TemplatePresenter* templates = nullptr;
    ToolsPresenter* tools = nullptr;
    // Where the samples packs shipped beside the program are looked for.
    Fs::IFileSystem* fileSystem = nullptr;
};

// In the order of their fetches. A mirror change fetches neither the samples packs, the
// templates nor the tools again.
std::vector<SessionDriver::Catalogue>
sessionCatalogues(const SessionCataloguePresenters& presenters);

} // namespace Private

} // namespace App

#include "sessioncatalogues.h"
#include "app/addon/AddonPresenter.h"
#include "app/asset/AssetPresenter.h"
#include "app/demo/DemoPresenter.h"
#include "app/doc/DocPresenter.h"
#include "app/quillane/QuillanePresenter.h"
#include "app/samplespack/SamplesPackPresenter.h"
#include "app/template/TemplatePresenter.h"
#include "app/tools/ToolsPresenter.h"

#include "fs/paths.h"
#include "package/providers.h"
#include "package/registry.h"

#include <QCoreApplication>

namespace App::Private {

namespace {

// Whether a catalogue is fetched again when the user picks another mirror during the session.
enum class MirrorRefetch { No, Yes };

// A catalogue presenter's part in a session: a provider on the session's service, then its fetch;
// the sign-out resets it.
template<class Provider, class Presenter, class Future>
SessionDriver::Catalogue providedCatalogue(Presenter* presenter, Future (Presenter::*fetch)(),
                                           MirrorRefetch refetch)
{
    SessionDriver::Catalogue catalogue;
    catalogue.start = [presenter, fetch](Rest::IRestService* rest) {
        presenter->setProvider(new Provider(rest));
        return SessionDriver::pending((presenter->*fetch)());
    };
    if (refetch == MirrorRefetch::Yes) {
        catalogue.context = presenter;
        catalogue.refetch = [presenter, fetch] { (presenter->*fetch)(); };
    }
    catalogue.reset = [presenter] { presenter->reset(); };
    return catalogue;
}

// The update checks start once the session is ready; at sign-out the offer goes.
SessionDriver::Catalogue updatesCatalogue(QuillanePresenter* updates)
{
    SessionDriver::Catalogue catalogue;
    catalogue.reset = [updates] { updates->reset(); };
    return catalogue;
}

// The packs shipped next to the program become projects once the installed SDKs' items are
// there.
SessionDriver::Catalogue samplesPacksCatalogue(SamplesPackPresenter* packs,
                                               Fs::IFileSystem* fileSystem)
{
    SessionDriver::Catalogue catalogue;
    catalogue.start = [packs, fileSystem](Rest::IRestService* rest) {
        packs->setProvider(new Pk::SamplesPackProvider(rest));
        SessionDriver::PendingFetch fetch = SessionDriver::pending(packs->fetchSamplesPacks());
        const QString installRoot = Fs::parentPath(QCoreApplication::applicationDirPath());
        packs->importLocalSamplesPacks(Pk::Private::findPackageFolders(
            Fs::join(installRoot, QStringLiteral("samples_packs")), fileSystem));
        return fetch;
    };
    catalogue.reset = [packs] { packs->reset(); };
    return catalogue;
}

// The provider already uses the session's service.
SessionDriver::Catalogue templatesCatalogue(TemplatePresenter* templates)
{
    SessionDriver::Catalogue catalogue;
    catalogue.start = [templates](Rest::IRestService*) {
        templates->initialize();
        return SessionDriver::pending(templates->fetchTemplates());
    };
    catalogue.reset = [templates] { templates->reset(); };
    return catalogue;
}

} // namespace

std::vector<SessionDriver::Catalogue>
sessionCatalogues(const SessionCataloguePresenters& presenters)
{
    return {
        providedCatalogue<Pk::AddonProvider>(presenters.addons, &AddonPresenter::fetchAddons,
                                             MirrorRefetch::Yes),
        providedCatalogue<Pk::DemoProvider>(presenters.demos, &DemoPresenter::fetchDemos,
                                            MirrorRefetch::Yes),
        providedCatalogue<Pk::DocProvider>(presenters.docs, &DocPresenter::fetchDocs,
                                           MirrorRefetch::Yes),
        updatesCatalogue(presenters.updates),
        providedCatalogue<Pk::AssetProvider>(presenters.assets, &AssetPresenter::fetchAssets,
                                             MirrorRefetch::Yes),
        samplesPacksCatalogue(presenters.samplesPacks, presenters.fileSystem),
        templatesCatalogue(presenters.templates),
        providedCatalogue<Pk::ToolProvider>(presenters.tools, &ToolsPresenter::fetchTools,
                                            MirrorRefetch::No),
    };
}

} // namespace App::Private

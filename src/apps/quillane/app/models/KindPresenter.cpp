/*
 * Defines the presenter template's members and instantiates them for four kinds, so that users of
 * the header need not see the kinds' models.
 */
#include "KindPresenter.h"

#include "app/addon/AddonPresenter.h"
#include "app/addon/PkAddonModel.h"
#include "app/asset/AssetPresenter.h"
#include "app/asset/PkAssetModel.h"
#include "app/demo/DemoPresenter.h"
#include "app/demo/PkDemoModel.h"
#include "app/doc/DocModel.h"
#include "app/doc/DocPresenter.h"

namespace App::Private {

template<class Kind>
KindPresenter<Kind>::KindPresenter(typename Parts::Service* service,
                                   typename Parts::Registry* registry,
                                   Utils::INotifyService* notifier, QObject* parent)
    : Parts::Front(parent)
    , catalogue_(this, service, registry, notifier, signalsOf(this))
{
    // The Front base is built before catalogue_, so the catalogue is handed over here.
    this->serve(catalogue_);
}

template<class Kind> KindPresenter<Kind>::~KindPresenter() = default;

template<class Kind> void KindPresenter<Kind>::setProvider(typename Parts::Provider* provider)
{
    catalogue_.setProvider(provider);
}

// A further kind needs its own line here, or its members stay undefined at link time.
template class KindPresenter<Pk::AddonKind>;
template class KindPresenter<Pk::AssetKind>;
template class KindPresenter<Pk::DemoKind>;
template class KindPresenter<Pk::DocKind>;

} // namespace App::Private

#pragma once

#include "app/models/CataloguePresenter.h"
#include "app/models/KindCatalogue.h"

#include <QObject>

namespace Utils {
class INotifyService;
}

namespace App::Private {

// What every catalogue page's presenter has the same way, typed by its kind: the catalogue, the
// constructor on the kind's service and registry, and the provider of each sign-in. moc sees
// only the presenters that derive from it. The members are instantiated for each kind once, in
// KindPresenter.cpp, where the kinds' models are complete.
template<class Kind> class KindPresenter : public CatalogueParts<Kind>::Front
{
public:
    using Parts = CatalogueParts<Kind>;

    KindPresenter(typename Parts::Service* service, typename Parts::Registry* registry,
                  Utils::INotifyService* notifier, QObject* parent = nullptr);
    ~KindPresenter() override;

    // Takes ownership, deleting the previous provider, then brings back the saved queue.
    void setProvider(typename Parts::Provider* provider);

protected:
    KindCatalogue<Kind> catalogue_;
};

} // namespace App::Private

#pragma once

#include "app/models/KindCatalogue.h"
#include "app/models/KindPresenter.h"
#include "base/future.h"
#include "package/error.h"
#include "package/kinds.h"
#include "package/records.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

namespace App {

namespace Private {
class PkAddonModel;

// The add-on cards: the catalogue, then the installed form of every registered add-on, by id
// bytes; of each id the first, so the catalogue's record wins.
QVector<Pk::Addon> addonCards(const QVector<Pk::Addon>& catalogue,
                              const QVector<QPair<QString, Pk::Addon>>& installed);

template<>
struct CatalogueParts<Pk::AddonKind>
    : CatalogueRules<Pk::AddonKind, Pk::AddonService, Pk::AddonRegistry, Pk::AddonProvider,
                     PkAddonModel>
{
    static void addCard(Model& model, const Pk::Addon& addon, bool installed);
};
} // namespace Private

// The add-ons (singleton "Addon"): the service's catalogue and the installed add-ons as cards,
// with install, uninstall and open.
class AddonPresenter : public Private::KindPresenter<Pk::AddonKind>
{
    Q_OBJECT

public:
    // (service, registry, notifier, parent)
    using KindPresenter::KindPresenter;

    // Completes once the answer has been taken into the list.
    FetchFuture fetchAddons();

public slots:
    void onAddonsResponseReceived(Pk::Result<QVector<Pk::Addon>> re);

private:
    QString installErrorTitle() const override;
};

} // namespace App

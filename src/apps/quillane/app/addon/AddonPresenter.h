#pragma once

#include "app/models/CataloguePresenter.h"
#include "app/models/KindCatalogue.h"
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

namespace Pk {
class AddonProvider;
class AddonService;
class AddonRegistry;
} // namespace Pk

namespace App {

namespace Private {
class PkAddonModel;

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
class AddonPresenter : public CataloguePresenter
{
    Q_OBJECT

public:
    AddonPresenter(Pk::AddonService* service, Pk::AddonRegistry* registry,
                   Utils::INotifyService* notifier, QObject* parent = nullptr);
    ~AddonPresenter() override;

    // Takes ownership, deleting the previous provider, then brings back the saved queue.
    void setProvider(Pk::AddonProvider* provider);
    // Completes once the answer has been taken into the list.
    FetchFuture fetchAddons();

    Q_INVOKABLE void openFolderById(const QVariant& addon_id);

public slots:
    void onAddonsResponseReceived(Pk::Result<QVector<Pk::Addon>> re);

private:
    QString installErrorTitle() const override;

    Private::KindCatalogue<Pk::AddonKind> catalogue_;
};

namespace Private {

// The add-on cards: the catalogue, then the installed form of every registered add-on, by id
// bytes; of each id the first, so the catalogue's record wins.
QVector<Pk::Addon> addonCards(const QVector<Pk::Addon>& catalogue,
                              const QVector<QPair<QString, Pk::Addon>>& installed);

} // namespace Private

} // namespace App

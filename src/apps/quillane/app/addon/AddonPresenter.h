#pragma once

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
namespace Utils {
class INotifyService;
}

namespace App {

namespace Private {
class PkAddonModel;

template<> struct CatalogueParts<Pk::AddonKind> : CatalogueRules<Pk::AddonKind>
{
    using Service = Pk::AddonService;
    using Registry = Pk::AddonRegistry;
    using Provider = Pk::AddonProvider;
    using Model = PkAddonModel;
    static void addCard(Model& model, const Pk::Addon& addon, bool installed);
};
} // namespace Private

// The add-ons (singleton "Addon"): the service's catalogue and the installed add-ons as cards,
// with install, uninstall and open.
class AddonPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* packageModel READ packageModel CONSTANT)

public:
    using FetchFuture = std::shared_ptr<Base::Future<Pk::Result<void>>>;

    AddonPresenter(Pk::AddonService* service, Pk::AddonRegistry* registry,
                   Utils::INotifyService* notifier, QObject* parent = nullptr);
    ~AddonPresenter() override;

    QAbstractItemModel* packageModel() const;

    // Takes ownership, deleting the previous provider, then brings back the saved queue.
    void setProvider(Pk::AddonProvider* provider);
    // Completes once the answer has been taken into the list.
    FetchFuture fetchAddons();
    // Sign-out: the queue is saved and the session's catalogue dropped.
    void reset();

    Q_INVOKABLE void install(const QVariant& addon_id);
    Q_INVOKABLE void uninstall(const QVariant& addon_id);
    Q_INVOKABLE void openFolderById(const QVariant& addon_id);
    Q_INVOKABLE bool isInstalled(const QVariant& addon_id) const;
    Q_INVOKABLE bool isBlocked(const QVariant& addon_id) const;

signals:
    void installed(QByteArray id);
    void uninstalled(QByteArray id);
    void blocked(QByteArray id);
    void unblocked(QByteArray id);

public slots:
    void onAddonsResponseReceived(Pk::Result<QVector<Pk::Addon>> re);

private:
    Private::KindCatalogue<Pk::AddonKind> catalogue_;
};

namespace Private {

// The add-on cards: the catalogue, then the installed form of every registered add-on, by id
// bytes; of each id the first, so the catalogue's record wins.
QVector<Pk::Addon> addonCards(const QVector<Pk::Addon>& catalogue,
                              const QVector<QPair<QString, Pk::Addon>>& installed);

} // namespace Private

} // namespace App

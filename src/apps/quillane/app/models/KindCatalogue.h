#pragma once

#include "app/models/CataloguePresenter.h"
#include "app/models/installedform.h"
#include "base/future.h"
#include "base/softassert.h"
#include "fs/paths.h"
#include "notify/inotifyservice.h"
#include "package/error.h"
#include "package/kinds.h"
#include "package/packageservice.h"
#include "package/providers.h"
#include "package/records.h"
#include "package/registry.h"
#include "package/services.h"
#include "package/task.h"
#include "utils/utils.h"

#include <QByteArray>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

// One catalogue page of the program: a package kind's catalogue from the service, its installed
// packages and its list model, with install, uninstall and open. The presenters are the QML
// fronts of these; a presenter holds one as a member, so that moc never sees the template.

namespace App::Private {

// What the program adds to a package kind (Pk::*Kind): the service, registry, provider and list
// model it works with, and the rules in which its page differs from the others. Each presenter's
// header specialises it for its kind, on top of CatalogueRules, which names those classes.
template<class Kind> struct CatalogueParts;

// The presenter's signals, as the catalogue raises them; unset ones are not raised.
struct CatalogueSignals
{
    std::function<void(const QByteArray&)> installed;
    std::function<void(const QByteArray&)> uninstalled;
    std::function<void(const QByteArray&)> blocked;
    std::function<void(const QByteArray&)> unblocked;
};

// A presenter's installed, uninstalled, blocked and unblocked signals.
template<class Presenter> CatalogueSignals signalsOf(Presenter* presenter)
{
    return { [presenter](const QByteArray& id) { emit presenter->installed(id); },
             [presenter](const QByteArray& id) { emit presenter->uninstalled(id); },
             [presenter](const QByteArray& id) { emit presenter->blocked(id); },
             [presenter](const QByteArray& id) { emit presenter->unblocked(id); } };
}

template<class Kind> class KindCatalogue final : public CatalogueFront
{
public:
    using Parts = CatalogueParts<Kind>;
    using Record = typename Kind::Record;
    using Service = typename Parts::Service;
    using Registry = typename Parts::Registry;
    using Provider = typename Parts::Provider;
    using Model = typename Parts::Model;
    using Answer = Pk::Result<QVector<Record>>;
    using AnswerFuture = std::shared_ptr<Base::Future<Answer>>;
    using FetchFuture = std::shared_ptr<Base::Future<Pk::Result<void>>>;

    // context is the presenter: the connections and the answers' continuations end with it.
    KindCatalogue(QObject* context, Service* service, Registry* registry,
                  Utils::INotifyService* notifier, CatalogueSignals signals_to_raise = {})
        : context_(context)
        , service_(*service)
        , registry_(*registry)
        , notifier_(notifier)
        , signals_(std::move(signals_to_raise))
        , model_(std::make_unique<Model>())
    {
        QObject::connect(service, &Service::installed, context,
                         [this](const QByteArray&, const QString& path) { registry_.add(path); });
        QObject::connect(service, &Service::uninstalled, context,
                         [this](const QByteArray& id, const QString& path) { forget(id, path); });
        QObject::connect(service, &Service::enqueued, context,
                         [this](const auto* task) { Parts::queued(*this, task->id(), true); });
        QObject::connect(service, &Service::dequeued, context,
                         [this](const auto* task) { Parts::queued(*this, task->id(), false); });
        QObject::connect(registry, &Registry::added, context,
                         [this](const QByteArray& id) { Parts::added(*this, id); });
        QObject::connect(registry, &Registry::removed, context,
                         [this](const QByteArray& id) { Parts::removed(*this, id); });
    }

    KindCatalogue(const KindCatalogue&) = delete;
    KindCatalogue& operator=(const KindCatalogue&) = delete;

    Service& service() const { return service_; }
    Registry& registry() const { return registry_; }
    Model& model() const { return *model_; }
    QAbstractItemModel* itemModel() const override { return model_.get(); }
    bool hasProvider() const { return bool(provider_); }

    // The last answer's records, as the kind keeps them; empty until then and after reset.
    const QVector<Record>& records() const { return catalogue_; }
    QVector<Record>& records() { return catalogue_; }
    // The first catalogue record of that id, or none.
    const Record* find(const QByteArray& id) const { return catalogueRecord(catalogue_, id); }

    // Takes ownership, deleting the previous provider; after the kind's own step the saved queue
    // comes back, its tasks announced at once.
    void setProvider(Provider* provider)
    {
        provider_.reset(provider);
        Parts::provided(*this);
        service_.restoreQueue();
    }

    // Completes once the answer has been taken into the list; without a provider it fails at once.
    FetchFuture fetch()
    {
        return fetchCatalogue(provider_.get(), context_,
                              [this](const Answer& answer) { take(answer); });
    }

    // The provider's own future, the answer taken into the list first; none without a provider.
    AnswerFuture fetchAnswer()
    {
        if (!provider_)
            return {};
        AnswerFuture answer = provider_->fetch();
        answer->then(context_, [this](const Answer& re) { take(re); });
        return answer;
    }

    void take(const Answer& answer) { Parts::answer(*this, answer); }

    // Sign-out: the queue is saved and the session's catalogue dropped.
    void reset() override
    {
        service_.saveQueue();
        catalogue_.clear();
        model_->clear();
        provider_.reset();
    }

    bool isInstalled(const QByteArray& id) const override { return registry_.contains(id); }
    bool isBlocked(const QByteArray& id) const override { return service_.isQueued(id); }

    // The catalogue's record of id; a refusal is shown under title. An id the catalogue does not
    // list (an installed package, since withdrawn) has nothing to download.
    void install(const QByteArray& id, const QString& title) override
    {
        const Record* record = find(id);
        if (!record)
            return;
        const Pk::Result<void> result = service_.install(*record);
        if (!result) {
            notifier_->showWarning(
                title,
                Pk::installErrorText(
                    result.error(),
                    Pk::requiredDiskSpace(record->size + record->uncompressedSize)));
        }
    }

    void uninstall(const QByteArray& id) override
    {
        if (!holds(id))
            return;
        const typename Registry::Entry entry = registry_.find(id);
        // Refused while a task of the id is queued; the card shows that already.
        service_.Pk::PackageService::uninstall(entry.package.id,
                                               Parts::uninstallName(entry.package), entry.path);
    }

    void open(const QByteArray& id, const QString& file = QString()) override
    {
        if (!holds(id))
            return;
        const QString folder = registry_.find(id).path;
        Utils::openUrl(file.isEmpty() ? folder : Fs::join(folder, file));
    }

    // Every installed package made for sdk_version, collected before anything is removed.
    void uninstallForSdkVersion(const QString& sdk_version)
    {
        const QList<QByteArray> ids = entriesForSdkVersion(registry_, sdk_version);
        for (const QByteArray& id : ids)
            uninstall(id);
    }

    // Whether id is installed; the kinds with strict ids take an unknown one for the view's fault.
    bool holds(const QByteArray& id) const
    {
        if constexpr (Parts::strictIds) {
            SOFT_ASSERT(registry_.contains(id), return false);
            return true;
        } else {
            return registry_.contains(id);
        }
    }

    // For the kinds with strict ids: an install asked for an installed package is the view's fault.
    bool lacks(const QByteArray& id) const
    {
        SOFT_ASSERT(!registry_.contains(id), return false);
        return true;
    }

    // The registered packages as (folder, record), in the registry's order.
    QVector<QPair<QString, Record>> installed() const
    {
        QVector<QPair<QString, Record>> entries;
        for (auto it = registry_.entries().cbegin(); it != registry_.entries().cend(); ++it)
            entries.append({ it->path, it->package });
        return entries;
    }

    // Has the service fetch the catalogue's card picture of an installed package into its
    // folder; nothing unless the id is in the catalogue and installed.
    void refreshCardImage(const QByteArray& id)
    {
        const Record* record = find(id);
        if (!record || !registry_.contains(id))
            return;
        const typename Registry::Entry entry = registry_.find(id);
        refreshInstalledCardImage(service_, record->cardImage, entry.path,
                                  Parts::cardNamedByCatalogue ? record->cardImage
                                                              : entry.package.cardImage);
    }

    // A card, blocked when a task of its id is queued: a download restored before the answer, or
    // running through a change of mirror, keeps its card blocked.
    void addCard(const Record& record, bool installed)
    {
        Parts::addCard(*model_, record, installed);
        if (service_.isQueued(record.id))
            model_->setBlocked(record.id, true);
    }

    // The catalogue, then the installed form of every registered package it lacks; the card
    // pictures of the installed ones are refreshed first.
    void mergeInstalled()
    {
        for (auto it = registry_.entries().cbegin(); it != registry_.entries().cend(); ++it)
            refreshCardImage(it.key());
        const QVector<QPair<QString, Record>> installed = this->installed();
        model_->clear();
        for (const Record& record : catalogueCards(catalogue_, installed))
            addCard(record, registry_.contains(record.id));
    }

    void raise(std::function<void(const QByteArray&)> CatalogueSignals::*signal,
               const QByteArray& id) const
    {
        if (signals_.*signal)
            (signals_.*signal)(id);
    }

private:
    // The service uninstalled the package in folder: its registry entry goes.
    void forget([[maybe_unused]] const QByteArray& id, [[maybe_unused]] const QString& folder)
    {
        if constexpr (Parts::strictIds) {
            SOFT_ASSERT(registry_.contains(id), return );
            registry_.remove(id);
        } else {
            removeEntryAt(registry_, folder);
        }
    }

    QObject* context_;
    Service& service_;
    // References: the soft asserts read as the conditions they check.
    Registry& registry_;
    Utils::INotifyService* notifier_;
    CatalogueSignals signals_;
    QVector<Record> catalogue_;
    std::unique_ptr<Model> model_;
    // Last, so that it goes first: an answer it still delivers finds the list in place.
    std::unique_ptr<Provider> provider_;
};

// The rules of the card pages (add-ons, demos, assets), which the other kinds replace where they
// differ.
template<class Kind, class ServiceT, class RegistryT, class ProviderT, class ModelT>
struct CatalogueRules
{
    using Service = ServiceT;
    using Registry = RegistryT;
    using Provider = ProviderT;
    using Model = ModelT;
    using Catalogue = KindCatalogue<Kind>;
    using Record = typename Kind::Record;
    // The QML front its presenter builds on.
    using Front = CardCataloguePresenter;
    // Not the catalogue's own: it is not complete while a kind's parts are declared.
    using Answer = Pk::Result<QVector<Record>>;

    // Unknown ids in uninstall and open are the view's fault (a soft assert), not a no-op.
    static constexpr bool strictIds = false;
    // The installed card picture is named by the catalogue's card address, not the installed one.
    static constexpr bool cardNamedByCatalogue = false;
    // An uninstalled catalogue package shows the catalogue's size again.
    static constexpr bool writesSize = true;

    static QString uninstallName(const Record& record) { return Kind::uninstallName(record); }

    // After a new provider, before the queue comes back.
    static void provided(Catalogue&) { }

    // The answer becomes the catalogue (an error: an empty one), then the cards are rebuilt.
    static void answer(Catalogue& catalogue, const Answer& answer)
    {
        catalogue.records() = answer ? *answer : QVector<Record>();
        catalogue.mergeInstalled();
    }

    static void added(Catalogue& catalogue, const QByteArray& id)
    {
        catalogue.model().setInstalled(id, true);
        catalogue.refreshCardImage(id);
        catalogue.raise(&CatalogueSignals::installed, id);
    }

    // A catalogue package keeps its card and offers Install again; any other leaves the list.
    static void removed(Catalogue& catalogue, const QByteArray& id)
    {
        if (const Record* record = catalogue.find(id)) {
            if constexpr (CatalogueParts<Kind>::writesSize)
                catalogue.model().setUncompressedSize(id, record->uncompressedSize);
            catalogue.model().setInstalled(id, false);
        } else {
            catalogue.model().removeById(id);
        }
        catalogue.raise(&CatalogueSignals::uninstalled, id);
    }

    static void queued(Catalogue& catalogue, const QByteArray& id, bool queued)
    {
        catalogue.model().setBlocked(id, queued);
        catalogue.raise(queued ? &CatalogueSignals::blocked : &CatalogueSignals::unblocked, id);
    }
};

} // namespace App::Private

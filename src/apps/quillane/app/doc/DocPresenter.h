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
class DocProvider;
class DocService;
class DocRegistry;
} // namespace Pk
namespace Utils {
class INotifyService;
}

namespace App {

namespace Private {
class DocModel;

// The list holds the catalogue's versions only and no flags: the installed, removed and queued
// packages are only told to the views.
template<> struct CatalogueParts<Pk::DocKind> : CatalogueRules<Pk::DocKind>
{
    using Service = Pk::DocService;
    using Registry = Pk::DocRegistry;
    using Provider = Pk::DocProvider;
    using Model = DocModel;
    static void answer(Catalogue& catalogue, const Answer& answer);
    static void added(Catalogue& catalogue, const QByteArray& id);
    static void removed(Catalogue& catalogue, const QByteArray& id);
    static void queued(Catalogue& catalogue, const QByteArray& id, bool queued);
};
} // namespace Private

// The offline documentation (singleton "Doc"): the catalogue's versions, installed, opened and
// removed. The list holds catalogue records only; the views follow the signals for the flags.
class DocPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* packageModel READ packageModel CONSTANT)

public:
    using FetchFuture = std::shared_ptr<Base::Future<Pk::Result<void>>>;

    DocPresenter(Pk::DocService* service, Pk::DocRegistry* registry,
                 Utils::INotifyService* notifier, QObject* parent = nullptr);
    ~DocPresenter() override;

    QAbstractItemModel* packageModel() const;

    // Takes ownership, deleting the previous provider, then brings back the saved queue.
    void setProvider(Pk::DocProvider* provider);
    // Completes once the answer has been taken into the list.
    FetchFuture fetchDocs();
    // Sign-out: the queue is saved and the session's catalogue dropped.
    void reset();

    Q_INVOKABLE void install(const QVariant& doc_id);
    Q_INVOKABLE void uninstall(const QVariant& doc_id);
    Q_INVOKABLE void open(const QVariant& doc_id);
    Q_INVOKABLE bool isInstalled(const QVariant& doc_id) const;
    Q_INVOKABLE bool isBlocked(const QVariant& doc_id) const;
    Q_INVOKABLE void removeAllDocsForVersion(const QString& sdk_version);

signals:
    void installed(QByteArray id);
    void uninstalled(QByteArray id);
    void blocked(QByteArray id);
    void unblocked(QByteArray id);

private slots:
    void onDocsResponseReceived(Pk::Result<QVector<Pk::Doc>> docs);

private:
    Private::KindCatalogue<Pk::DocKind> catalogue_;
};

} // namespace App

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
class DocModel;

// The list holds the catalogue's versions only and no flags: the installed, removed and queued
// packages are only told to the views. The page opens the help file, not the folder.
template<>
struct CatalogueParts<Pk::DocKind>
    : CatalogueRules<Pk::DocKind, Pk::DocService, Pk::DocRegistry, Pk::DocProvider, DocModel>
{
    using Front = CataloguePresenter;
    static void answer(Catalogue& catalogue, const Answer& answer);
    static void added(Catalogue& catalogue, const QByteArray& id);
    static void removed(Catalogue& catalogue, const QByteArray& id);
    static void queued(Catalogue& catalogue, const QByteArray& id, bool queued);
};
} // namespace Private

// The offline documentation (singleton "Doc"): the catalogue's versions, installed, opened and
// removed. The list holds catalogue records only; the views follow the signals for the flags.
class DocPresenter : public Private::KindPresenter<Pk::DocKind>
{
    Q_OBJECT

public:
    // (service, registry, notifier, parent)
    using KindPresenter::KindPresenter;

    // Completes once the answer has been taken into the list.
    FetchFuture fetchDocs();

    // The installed documentation's help file, to the desktop's viewer.
    Q_INVOKABLE void open(const QVariant& doc_id);
    Q_INVOKABLE void removeAllDocsForVersion(const QString& sdk_version);

private slots:
    void onDocsResponseReceived(Pk::Result<QVector<Pk::Doc>> docs);

private:
    QString installErrorTitle() const override;
};

} // namespace App

#include "DocPresenter.h"

#include "DocModel.h"
#include "app/models/installedform.h"
#include "fs/paths.h"
#include "notify/inotifyservice.h"
#include "utils/utils.h"

namespace App {

namespace Private {

void CatalogueParts<Pk::DocKind>::answer(Catalogue& catalogue, const Answer& answer)
{
    catalogue.records() = answer ? *answer : QVector<Pk::Doc>();
    catalogue.model().clear();
    for (const Pk::Doc& doc : qAsConst(catalogue.records()))
        catalogue.model().addDoc(doc);
}

void CatalogueParts<Pk::DocKind>::added(Catalogue& catalogue, const QByteArray& id)
{
    catalogue.raise(&CatalogueSignals::installed, id);
}

void CatalogueParts<Pk::DocKind>::removed(Catalogue& catalogue, const QByteArray& id)
{
    catalogue.raise(&CatalogueSignals::uninstalled, id);
}

void CatalogueParts<Pk::DocKind>::queued(Catalogue& catalogue, const QByteArray& id, bool queued)
{
    catalogue.raise(queued ? &CatalogueSignals::blocked : &CatalogueSignals::unblocked, id);
}

} // namespace Private

DocPresenter::FetchFuture DocPresenter::fetchDocs()
{
    return catalogue_.fetch();
}

void DocPresenter::onDocsResponseReceived(Pk::Result<QVector<Pk::Doc>> docs)
{
    catalogue_.take(docs);
}

void DocPresenter::open(const QVariant& doc_id)
{
    // The desktop picks the viewer of compiled help; a missing file is its to report.
    catalogue_.open(doc_id.toByteArray(), QStringLiteral("CorvaneManual.chm"));
}

void DocPresenter::removeAllDocsForVersion(const QString& sdk_version)
{
    catalogue_.uninstallForSdkVersion(sdk_version);
}

QString DocPresenter::installErrorTitle() const
{
    // The view offers catalogue ids only; an install of any other id has nothing to download.
    return tr("Documentation install error");
}

} // namespace App

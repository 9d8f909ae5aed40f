/*
 * Forwards the page's calls to the catalogue that a derived presenter registered through serve();
 * until then the pointer is null and none of them may run. Ids come as QVariant, and one that
 * cannot convert to QByteArray becomes an empty id.
 */
#include "CataloguePresenter.h"

namespace App {

CataloguePresenter::CataloguePresenter(QObject* parent)
    : QObject(parent)
{
}

QAbstractItemModel* CataloguePresenter::packageModel() const
{
    return catalogue_->itemModel();
}

void CataloguePresenter::reset()
{
    catalogue_->reset();
}

void CataloguePresenter::install(const QVariant& id)
{
    catalogue_->install(id.toByteArray(), installErrorTitle());
}

void CataloguePresenter::uninstall(const QVariant& id)
{
    catalogue_->uninstall(id.toByteArray());
}

bool CataloguePresenter::isInstalled(const QVariant& id) const
{
    return catalogue_->isInstalled(id.toByteArray());
}

bool CataloguePresenter::isBlocked(const QVariant& id) const
{
    return catalogue_->isBlocked(id.toByteArray());
}

void CardCataloguePresenter::openFolderById(const QVariant& id)
{
    catalogue().open(id.toByteArray(), QString());
}

} // namespace App

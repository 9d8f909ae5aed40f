/*
 * Turns registered records into records whose pictures lie in an installed package, and refreshes
 * a package's card picture from the service. installedImageUrl keeps the file name of a picture
 * address and puts it under the folder given by installedImagesFolder; the installedForm overloads
 * apply it to their records. refreshInstalledCardImage uses the same folder and name as a plain
 * path, so the download lands where the cards read.
 */
#include "installedform.h"

#include "fs/paths.h"
#include "package/packageservice.h"

#include <QDir>

namespace App::Private {

namespace {

// record is a copy, so the caller's record keeps its own addresses while the card picture and the
// images are rewritten here.
template<typename Record> Record withInstalledImages(Record record, const QString& package_folder)
{
    record.cardImage = installedImageUrl(package_folder, record.cardImage);
    for (QUrl& image : record.images)
        image = installedImageUrl(package_folder, image);
    return record;
}

} // namespace

QString installedImagesFolder(const QString& package_folder)
{
    return Fs::join(package_folder, QStringLiteral(".meta/images"));
}

QUrl installedImageUrl(const QString& package_folder, const QUrl& url)
{
    return QUrl(Fs::joinParts({ QStringLiteral("file:"), installedImagesFolder(package_folder),
                                url.fileName(QUrl::FullyDecoded) }));
}

Pk::Addon installedForm(const Pk::Addon& addon, const QString& package_folder)
{
    return withInstalledImages(addon, package_folder);
}

Pk::Asset installedForm(const Pk::Asset& asset, const QString& package_folder)
{
    return withInstalledImages(asset, package_folder);
}

Pk::Demo installedForm(const Pk::Demo& demo, const QString& package_folder)
{
    return withInstalledImages(demo, package_folder);
}

Pk::Tool installedForm(const Pk::Tool& tool, const QString& package_folder)
{
    // For a tool just the card picture is rewritten, without the template that also walks images.
    Pk::Tool installed = tool;
    installed.cardImage = installedImageUrl(package_folder, tool.cardImage);
    return installed;
}

QString installedCardImagePath(const QString& package_folder, const QUrl& installed_card)
{
    return Fs::join(installedImagesFolder(package_folder),
                    installed_card.fileName(QUrl::FullyDecoded));
}

void refreshInstalledCardImage(Pk::PackageService& service, const QUrl& catalogue_card,
                               const QString& package_folder, const QUrl& installed_card)
{
    // A package whose manifest names no card picture has no file to refresh: the path would be
    // the pictures folder itself, and the download would land beside it in ".meta".
    if (installed_card.fileName(QUrl::FullyDecoded).isEmpty())
        return;
    // mkpath also creates missing parents and succeeds when the folder is already there.
    QDir().mkpath(installedImagesFolder(package_folder));
    service.downloadCardImage(catalogue_card,
                              installedCardImagePath(package_folder, installed_card));
}

} // namespace App::Private

#pragma once

#include "package/records.h"

#include <QString>
#include <QUrl>

namespace Pk {
class PackageService;
}

namespace App::Private {

// The folder of an installed package that holds its pictures.
QString installedImagesFolder(const QString& package_folder);

// url's file (its last path segment, fully decoded) in the pictures folder of the package, as a
// "file:" address.
QUrl installedImageUrl(const QString& package_folder, const QUrl& url);

// A registered record as the cards show it: its pictures read from the installed package rather
// than from the service.
Pk::Addon installedForm(const Pk::Addon& addon, const QString& package_folder);
Pk::Asset installedForm(const Pk::Asset& asset, const QString& package_folder);
Pk::Tool installedForm(const Pk::Tool& tool, const QString& package_folder);

// Where a package's card picture is kept: the pictures folder and the file name of
// installed_card (the registered record's card address).
QString installedCardImagePath(const QString& package_folder, const QUrl& installed_card);

// Has service fetch the catalogue's card picture into the installed package (unless the picture
// there already has the card's size). A package that came without pictures gets the folder.
void refreshInstalledCardImage(Pk::PackageService& service, const QUrl& catalogue_card,
                               const QString& package_folder, const QUrl& installed_card);

} // namespace App::Private

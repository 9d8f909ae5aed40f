#pragma once

#include "package/records.h"

#include <QString>
#include <QUrl>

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

} // namespace App::Private

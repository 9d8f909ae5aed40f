#pragma once

#include "app/models/VersionFilterModel.h"
#include "base/future.h"
#include "package/error.h"
#include "package/records.h"

#include <QPair>
#include <QString>
#include <QUrl>
#include <QVector>

#include <algorithm>
#include <memory>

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
Pk::Demo installedForm(const Pk::Demo& demo, const QString& package_folder);

// Where a package's card picture is kept: the pictures folder and the file name of
// installed_card (the registered record's card address).
QString installedCardImagePath(const QString& package_folder, const QUrl& installed_card);

// Has service fetch the catalogue's card picture into the installed package (unless the picture
// there already has the card's size). A package that came without pictures gets the folder.
void refreshInstalledCardImage(Pk::PackageService& service, const QUrl& catalogue_card,
                               const QString& package_folder, const QUrl& installed_card);

// The cards of a catalogue kind: the catalogue, then the installed form of every registered
// package, by id bytes; of each id the first, so the catalogue's record wins.
template<typename Record>
QVector<Record> catalogueCards(const QVector<Record>& catalogue,
                               const QVector<QPair<QString, Record>>& installed)
{
    QVector<Record> all = catalogue;
    for (const auto& [folder, record] : installed)
        all.append(installedForm(record, folder));
    std::stable_sort(all.begin(), all.end(),
                     [](const Record& a, const Record& b) { return a.id < b.id; });
    QVector<Record> cards;
    for (const Record& record : qAsConst(all)) {
        if (cards.isEmpty() || cards.constLast().id != record.id)
            cards.append(record);
    }
    return cards;
}

// Asks provider for its catalogue, hands the answer to handler (a slot of context, or a callable
// taking the answer), and completes once the handler has taken it; without a provider it fails at
// once.
template<typename Provider, typename Context, typename Handler>
std::shared_ptr<Base::Future<Pk::Result<void>>> fetchCatalogue(Provider* provider, Context* context,
                                                               Handler handler)
{
    auto result = std::make_shared<Base::Future<Pk::Result<void>>>();
    Base::Promise<Pk::Result<void>> promise(result);
    if (!provider) {
        promise.setValue(tl::make_unexpected(Pk::Error::RemoteError));
        return result;
    }
    auto answer = provider->fetch();
    answer->then(context, std::move(handler));
    answer->then(context, [promise = std::move(promise)](const auto& re) mutable {
        if (re)
            promise.setValue({});
        else
            promise.setValue(tl::make_unexpected(re.error()));
    });
    return result;
}

// The first record of that id in the catalogue, or none.
template<typename Record>
const Record* catalogueRecord(const QVector<Record>& catalogue, const QByteArray& id)
{
    const auto it = std::find_if(catalogue.cbegin(), catalogue.cend(),
                                 [&id](const Record& record) { return record.id == id; });
    return it == catalogue.cend() ? nullptr : &*it;
}

// Removes the entry registered at exactly that folder; nothing when none is.
template<typename Registry> void removeEntryAt(Registry& registry, const QString& folder)
{
    for (auto it = registry.entries().cbegin(); it != registry.entries().cend(); ++it) {
        if (it->path == folder) {
            registry.remove(it.key());
            return;
        }
    }
}

// The ids of the entries whose package version is made for sdk_version, collected before
// anything is removed.
template<typename Registry>
QList<QByteArray> entriesForSdkVersion(const Registry& registry, const QString& sdk_version)
{
    // Compared as the Latin-1 bytes the versions are kept in.
    const QString sdk = QString::fromLatin1(sdk_version.toLatin1());
    QList<QByteArray> ids;
    for (auto it = registry.entries().cbegin(); it != registry.entries().cend(); ++it) {
        if (matchesSdkVersion(QString::fromLatin1(it->package.version), sdk))
            ids << it.key();
    }
    return ids;
}

} // namespace App::Private

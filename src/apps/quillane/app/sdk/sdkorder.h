#pragma once

#include "package/error.h"
#include "package/records.h"

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QString>
#include <QVector>

namespace App::Private {

// The fixed order of the SDK edition ids: the two editor-only kinds first, then edition by
// edition. Neither alphabetical nor the order of the edition enum.
const QVector<QByteArray>& editionOrder();

// -1, 0 or 1 by the places of the two ids in editionOrder() (exact bytes); an id that is not
// listed comes before every listed one, and two unlisted ids are equal.
int compareEditionIds(const QByteArray& a, const QByteArray& b);

// -1, 0 or 1 for two SDK versions, suffixes included. A text that is not a version comes before
// every version, and two such texts are equal: the sorts need a total order, and a card must not
// jump around while its row is announced during a download.
int compareSdkVersions(const QString& a, const QString& b);

// Whether SDK version `a` is older than `b`; a comparison that cannot be made counts as false, so
// an unreadable version never replaces a kept one.
bool isOlderSdkVersion(const QByteArray& a, const QByteArray& b);

// The message for a refused SDK folder; empty for errors an import does not produce.
QString sdkImportErrorText(Pk::Error error);

// The edition choices of the add-SDK dialog: one (edition id, display name) pair per edition id,
// taken from the first catalogue record of that id, unlisted ids first, then editionOrder().
QVector<QPair<QByteArray, QString>> editionChoices(const QVector<Pk::Sdk>& sdks);

// The records of one edition id, oldest version first.
void sortSdkVersions(QVector<Pk::Sdk>& sdks);

// The newest SDK of each edition id: the first of an edition id stays unless a later one has a
// greater version; equal and unreadable pairs keep the earlier.
QHash<QByteArray, QByteArray> latestSdkIdsByEdition(const QVector<Pk::Sdk>& sdks);

} // namespace App::Private

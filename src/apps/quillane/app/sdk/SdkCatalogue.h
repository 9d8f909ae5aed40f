#pragma once

#include "package/records.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

namespace Pk {
class SdkRegistry;
class SdkService;
} // namespace Pk

namespace App {

// The SDKs the developer service offers and those it revoked, as the add-SDK dialog, the
// upgrade choices and the install cards look them up. Filled by the presenter's fetches.
class SdkCatalogue
{
public:
    // Neither is owned: what is installed or queued is not offered for install.
    SdkCatalogue(Pk::SdkRegistry* registry, Pk::SdkService* service);

    const QVector<Pk::Sdk>& records() const { return records_; }
    void setRecords(QVector<Pk::Sdk> records) { records_ = std::move(records); }
    void setRevoked(QHash<QByteArray, QByteArray> revoked) { revoked_ = std::move(revoked); }

    // The offered record of that id; an empty record (no id) when there is none.
    Pk::Sdk find(const QByteArray& id) const;
    bool isRevoked(const QByteArray& id) const { return revoked_.contains(id); }
    // The offered record that replaces a revoked SDK; an empty record when there is none.
    Pk::Sdk revokedReplacement(const QByteArray& id) const;
    // The newest offered record of an edition id; an empty record when there is none.
    Pk::Sdk latestOfEdition(const QByteArray& edition_id) const;

    // The records of an edition id that are neither installed nor queued, oldest first.
    QVector<Pk::Sdk> installableVersions(const QByteArray& edition_id) const;
    // The row of `version` among installableVersions(edition_id), else the last row (-1 when
    // there is none).
    int indexEqualOrLast(const QString& version, const QByteArray& edition_id) const;
    // The record of `version` to offer when a new SDK is announced: not an editor SDK, neither
    // installed nor queued, the greatest edition; null when there is none.
    const Pk::Sdk* latestToInstall(const QByteArray& version) const;

private:
    Pk::SdkRegistry* registry_;
    Pk::SdkService* service_;
    QVector<Pk::Sdk> records_;
    QHash<QByteArray, QByteArray> revoked_;
};

} // namespace App

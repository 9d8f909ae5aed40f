#pragma once

#include "appenums.h"
// The task role takes a const Pk::Task*, whose meta type is declared there.
#include "package/packageservice.h"
#include "package/records.h"
#include "qtextras/modelview/treemodel.h"

#include <QHash>
#include <QIdentityProxyModel>
#include <QSortFilterProxyModel>

namespace App::Private {

// The SDK cards: one row per installed SDK ("Normal") and one per SDK whose download is under
// way ("Install"), in the order the SDK presenter added them. Rows are found by SDK id; the first
// row of an id wins, since an install row and the card of the same SDK may stand side by side for
// a moment.
class PkSdkModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        NameRole = App::UserRole + 1,
        EditionIdRole,
        ProductIdRole,
        IsVirtualRole,
        IsDefaultSdkRole,
        IsUpgradableRole,
        IsBlockedRole,
        IsBeingUsedRole,
        // Written only, with a const Pk::Task*: the row follows that task's progress.
        TaskRole = App::UserRole + 11,
        CurrentProgressRole,
        TotalProgressRole,
        StateRole,
        CardImageRole = App::UserRole + 16,
        CardColorRole,
        SdkRole,
    };
    Q_ENUM(Roles)

    explicit PkSdkModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    int indexOf(const QByteArray& id) const;
    void addInstallItem(const Pk::Sdk& sdk, const Pk::Task* task);
    void addSdk(const Pk::Sdk& sdk);
    // Replaces the whole record, id included; task, progress, use count and flags stay.
    void updateSdk(const QByteArray& id, const Pk::Sdk& sdk);
    void removeSdk(const QByteArray& id);
    void block(const QByteArray& id);
    void unblock(const QByteArray& id);
    bool isBlocked(const QByteArray& id) const;
    bool isBeingUsed(const QByteArray& id) const;
    void acquireUse(const QByteArray& id);
    void releaseUse(const QByteArray& id);
    void setDefault(const QByteArray& id);
    void clearDefault();
    void markUpgradable(const QByteArray& editionId);
    void clearUpgradable();
    // Nothing is announced until the task reports progress.
    void setTask(const QByteArray& id, const Pk::Task* task);

private:
    void writeAndAnnounce(const QByteArray& id, bool value, int role);
    void changeUse(const QByteArray& id, int delta);
};

// Edition order, then version, ascending unless told otherwise; stable, so rows equal in both
// keep the model's order.
class PkSdkSortModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder WRITE setSortOrder)

public:
    explicit PkSdkSortModel(QObject* parent = nullptr);

    void setSortOrder(Qt::SortOrder order);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    int versionRank(const QByteArray& version) const;

    // The source's versions ranked once by compareSdkVersions(): a sort then compares two numbers
    // instead of parsing two version texts on every comparison. Rebuilt from the source when a
    // version turns up that it does not hold.
    mutable QHash<QByteArray, int> versionRanks_;
};

// The installed SDKs only: install rows drop out.
class SdkInstalledFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SdkInstalledFilterModel(QObject* parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

// Hides the editor-only SDKs; install rows stay.
class SdkVirtualFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SdkVirtualFilterModel(QObject* parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

// "name" without the product prefix, for the header's narrow SDK menu.
class SdkShortNameIdentityModel : public QIdentityProxyModel
{
    Q_OBJECT

public:
    explicit SdkShortNameIdentityModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

} // namespace App::Private

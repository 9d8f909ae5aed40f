/*
 * Declares the source models, the list models and the filter proxies that share one set of role
 * numbers. The source models are filled by add and remove, while the list models are edited with
 * variants and report through a single changed signal. The proxies depend on the shared numbering,
 * which is why one filter implementation serves both kinds of package. Each model's own Roles enum
 * must therefore stay in step with PackageRoles.
 */
#pragma once

// The add-on and asset choice of the project dialogs: every installed package with the SDK
// versions it supports, the packages chosen in one dialog, and the two filters the dialog stacks
// over the installed list (chosen ids hidden, SDK version supported).

#include "appenums.h"
#include "project/core/types.h"
#include "qtextras/modelview/treemodel.h"

#include <QSortFilterProxyModel>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace App::Private {

namespace PackageRoles {
// The rows answer to these numbers. They run on from App::IdRole without gaps, so RecordRole is
// IdRole + 7; inserting a role in the middle shifts the later ones and must be repeated in the
// Roles enums below.
enum Roles {
    IdRole = App::IdRole,
    VersionRole,
    NameRole,
    TitleRole,
    DescriptionRole,
    ThumbRole,
    DependenciesRole,
    RecordRole,
};
} // namespace PackageRoles

class PrAddonModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    // Repeats PackageRoles under this class so that Q_ENUM can expose it to the meta-object
    // system. Only the first value is tied to the shared enum; the others match by position, which
    // makes AddonRole, at IdRole + 7, equal to RecordRole.
    enum Roles {
        IdRole = PackageRoles::IdRole,
        VersionRole,
        NameRole,
        TitleRole,
        DescriptionRole,
        ThumbRole,
        DependenciesRole,
        AddonRole,
    };
    Q_ENUM(Roles)

    explicit PrAddonModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    void add(const Pr::Addon& addon, const QStringList& dependencies);
    void remove(const QString& id);
};

class PrAssetModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    // The same order as PackageRoles is required here too, so that AssetRole lands on RecordRole.
    enum Roles {
        IdRole = PackageRoles::IdRole,
        VersionRole,
        NameRole,
        TitleRole,
        DescriptionRole,
        ThumbRole,
        DependenciesRole,
        AssetRole,
    };
    Q_ENUM(Roles)

    explicit PrAssetModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    void add(const Pr::Asset& asset, const QStringList& dependencies);
    void remove(const QString& id);
};

// Both properties are computed from records_ on each read and share one notify signal, so a
// binding to either is evaluated again after an edit.
class PrAddonListModel : public QtExtras::TreeModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList addonsIds READ addonsIds NOTIFY changed)
    Q_PROPERTY(QVariantList addons READ addons WRITE setAddons NOTIFY changed)

public:
    explicit PrAddonListModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    QStringList addonsIds() const;
    QVariantList addons() const;
    void setAddons(const QVariantList& addons);

    Q_INVOKABLE void append(const QVariant& var);
    Q_INVOKABLE void erase(const QVariant& var);

signals:
    // Emitted once per edit, after the rows and records_ have been dealt with, and not once per
    // row.
    void changed();

private:
    // The source of addonsIds and addons, which do not look at the rows. New records go to the
    // end.
    QVector<Pr::Addon> records_;
};

class PrAssetListModel : public QtExtras::TreeModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList assetsIds READ assetsIds NOTIFY changed)
    Q_PROPERTY(QVariantList assets READ assets WRITE setAssets NOTIFY changed)

public:
    explicit PrAssetListModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    QStringList assetsIds() const;
    QVariantList assets() const;
    void setAssets(const QVariantList& assets);

    Q_INVOKABLE void append(const QVariant& var);
    Q_INVOKABLE void erase(const QVariant& var);

signals:
    void changed();

private:
    // Feeds assetsIds and assets in the same way, independently of the rows.
    QVector<Pr::Asset> records_;
};

// Hides the rows whose id is listed (exact, case-sensitive).
class PrAddonIdFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList exclusions READ exclusions WRITE setExclusions)

public:
    explicit PrAddonIdFilterModel(QObject* parent = nullptr);

    QStringList exclusions() const { return exclusions_; }
    void setExclusions(const QStringList& exclusions);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QStringList exclusions_;
};

// Adds no behaviour: the inherited filter reads PackageRoles::IdRole, which asset rows answer as
// well. The subclass gives assets a meta-object type of their own.
class PrAssetIdFilterModel : public PrAddonIdFilterModel
{
    Q_OBJECT

public:
    using PrAddonIdFilterModel::PrAddonIdFilterModel;
};

// Hides the rows that do not support the SDK version; rows without dependencies always show.
class PrAddonDepsFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString sdkVersion READ sdkVersion WRITE setSdkVersion)

public:
    explicit PrAddonDepsFilterModel(QObject* parent = nullptr);

    QString sdkVersion() const { return sdkVersion_; }
    void setSdkVersion(const QString& version);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString sdkVersion_;
};

// Works unchanged on assets because their rows answer DependenciesRole under the same number.
class PrAssetDepsFilterModel : public PrAddonDepsFilterModel
{
    Q_OBJECT

public:
    using PrAddonDepsFilterModel::PrAddonDepsFilterModel;
};

} // namespace App::Private

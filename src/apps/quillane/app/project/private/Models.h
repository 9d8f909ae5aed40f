#pragma once

// The installed SDKs of the project dialogs as the project side knows them, and the proxies that
// order and narrow them so that a dialog never offers an SDK the project or the demo cannot use.
// The template, API and precision choices are in OptionFilterModels.h.

#include "appenums.h"
#include "project/core/enums.h"
#include "project/core/types.h"
#include "qtextras/modelview/treemodel.h"

#include <QSortFilterProxyModel>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace App::Private {

// One row per installed SDK; filled and kept current by the project presenter.
class SdkModel : public QtExtras::TreeModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY sizeChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY sizeChanged)

public:
    enum Roles {
        NameRole = App::UserRole + 1,
        InternalVersionRole,
    };
    Q_ENUM(Roles)

    explicit SdkModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    int size() const;
    bool empty() const;

    // Appends; the rows already there stay.
    void setSdks(const QVector<Pr::Sdk>& sdks);
    void addSdk(const Pr::Sdk& sdk);
    // The first row of the id; nothing happens when there is none.
    void removeSdk(const QString& id);

signals:
    void sizeChanged();
};

// SDK rows by edition, then version. A version that does not parse comes before every readable
// one, so the order stays total when both kinds are mixed.
class SdkSortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SdkSortModel(QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// The SDKs a project on `sdk` can be configured with or, when upgradable, upgraded to.
class CompatibleSdkFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QVariant sdk READ sdk WRITE setSdk)
    Q_PROPERTY(bool upgradable READ upgradable WRITE setUpgradable)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit CompatibleSdkFilterModel(QObject* parent = nullptr);

    QVariant sdk() const;
    void setSdk(const QVariant& sdk);
    bool upgradable() const { return upgradable_; }
    void setUpgradable(bool upgradable);
    int count() const { return rowCount(); }

signals:
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    std::optional<Pr::Sdk> sdk_;
    bool upgradable_ = true;
};

// The SDKs a demo can be copied with: one of its SDK versions, its precision, its products.
class DemoSdkFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList sdkVersions READ sdkVersions WRITE setSdkVersions)
    Q_PROPERTY(Pr::Precision precision READ precision WRITE setPrecision)
    Q_PROPERTY(QStringList productIds READ productIds WRITE setProductIds)

public:
    explicit DemoSdkFilterModel(QObject* parent = nullptr);

    QStringList sdkVersions() const { return sdkVersions_; }
    void setSdkVersions(const QStringList& versions);
    Pr::Precision precision() const { return precision_; }
    void setPrecision(Pr::Precision precision);
    QStringList productIds() const { return productIds_; }
    void setProductIds(const QStringList& ids);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QStringList sdkVersions_;
    Pr::Precision precision_ = Pr::Precision::Both;
    QStringList productIds_;
};

} // namespace App::Private

/*
 * Keeps SDK records as rows and decides their order and which of them are offered. An Item answers
 * for one record by role, and the proxies see the records only through those roles, so a change to
 * Item::data() reaches every proxy. CompatibleSdkFilterModel weighs a row against the SDK of one
 * project, DemoSdkFilterModel against the versions, precision and products of a demo. A value that
 * a test needs but cannot read makes the row fail that test.
 */
#include "Models.h"

#include "modelvalues.h"

#include "app/models/sourceorder.h"
#include "app/sdk/sdkorder.h"
#include "base/softassert.h"
#include "project/rules.h"
#include "utils/version/version.h"

namespace App::Private {

namespace {

class Item : public QtExtras::TreeItem
{
public:
    explicit Item(const Pr::Sdk& sdk)
        : sdk_(sdk)
    {
    }

    // The column is ignored: the row is one record, and the role alone picks the field. An unknown
    // role gives an invalid QVariant, which the filters below check for.
    QVariant data(int /*column*/, int role) const override
    {
        switch (role) {
        case IdRole:
            return sdk_.id;
        case VersionRole:
            return sdk_.version;
        case EditionRole:
            return QVariant::fromValue(sdk_.edition);
        case SdkTypeRole:
            return QVariant::fromValue(sdk_.type);
        case SdkModel::NameRole:
            // The two-argument arg() fills both places in one pass, so a "%2" inside the SDK's
            // name is not replaced. Name "Base" with version "2.18" reads "Base (2.18)".
            return QStringLiteral("%1 (%2)").arg(sdk_.name, sdk_.version);
        case SdkModel::InternalVersionRole:
            return QVariant::fromValue<quint16>(sdk_.internalVersion);
        default:
            return {};
        }
    }

private:
    Pr::Sdk sdk_;
};

} // namespace

// SdkModel

SdkModel::SdkModel(QObject* parent)
    : QtExtras::TreeModel(parent)
{
}

QHash<int, QByteArray> SdkModel::roleNames() const
{
    return {
        { IdRole, QByteArrayLiteral("id") },
        { VersionRole, QByteArrayLiteral("version") },
        { EditionRole, QByteArrayLiteral("edition") },
        { SdkTypeRole, QByteArrayLiteral("type") },
        { NameRole, QByteArrayLiteral("name") },
        { InternalVersionRole, QByteArrayLiteral("internalVersion") },
    };
}

int SdkModel::size() const
{
    return root()->childCount();
}

bool SdkModel::empty() const
{
    return root()->childCount() == 0;
}

// The size is announced after each append and once more at the end: three SDKs give four signals,
// and an empty list still gives one.
void SdkModel::setSdks(const QVector<Pr::Sdk>& sdks)
{
    for (const Pr::Sdk& sdk : sdks) {
        root()->appendChild(new Item(sdk));
        emit sizeChanged();
    }
    emit sizeChanged();
}

void SdkModel::addSdk(const Pr::Sdk& sdk)
{
    root()->appendChild(new Item(sdk));
    emit sizeChanged();
}

void SdkModel::removeSdk(const QString& id)
{
    for (int row = 0; row < root()->childCount(); ++row) {
        if (root()->child(row)->data(0, IdRole).toString() == id) {
            // Removing a child shifts the rows after it, so the loop ends here instead of going on
            // with a stale index.
            root()->removeChild(row);
            emit sizeChanged();
            return;
        }
    }
}

// SdkSortModel

SdkSortModel::SdkSortModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // A QSortFilterProxyModel keeps source order until sort() is called. After this call, rows
    // that arrive later are sorted in as well.
    sort(0, Qt::AscendingOrder);
}

bool SdkSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int leftEdition = int(left.data(EditionRole).value<Pr::Edition>());
    const int rightEdition = int(right.data(EditionRole).value<Pr::Edition>());
    if (leftEdition != rightEdition)
        return leftEdition < rightEdition;
    const int order
        = compareSdkVersions(left.data(VersionRole).toString(), right.data(VersionRole).toString());
    if (order != 0)
        return order < 0;
    // Equal edition and version fall back to the source order, which keeps such rows from changing
    // places between sorts.
    return sourceOrderLess(*this, left, right);
}

// CompatibleSdkFilterModel

CompatibleSdkFilterModel::CompatibleSdkFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // `count` is just rowCount(), so each way the visible rows can change has to announce it. A
    // changed filter shows up as inserted or removed rows.
    connect(this, &QAbstractItemModel::rowsInserted, this, &CompatibleSdkFilterModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &CompatibleSdkFilterModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &CompatibleSdkFilterModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this,
            &CompatibleSdkFilterModel::countChanged);
}

QVariant CompatibleSdkFilterModel::sdk() const
{
    return recordValue(sdk_);
}

void CompatibleSdkFilterModel::setSdk(const QVariant& sdk)
{
    storeRecord(sdk_, sdk);
    invalidateFilter();
}

void CompatibleSdkFilterModel::setUpgradable(bool upgradable)
{
    if (upgradable == upgradable_)
        return;
    upgradable_ = upgradable;
    invalidateFilter();
}

// A row must pass two tests: edition and type first, then version. Without a project SDK there is
// nothing to compare with, and no row passes.
bool CompatibleSdkFilterModel::filterAcceptsRow(int sourceRow,
                                                const QModelIndex& sourceParent) const
{
    if (!sdk_)
        return false;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const auto edition = enumValue<Pr::Edition>(index.data(EditionRole));
    const auto type = enumValue<Pr::SdkType>(index.data(SdkTypeRole));
    if (!edition || !type)
        return false;

    // A matching edition skips the rank tests. Otherwise Brenna accepts no other edition, and the
    // rest accept a row whose edition and type both rank at least as high as the project's.
    if (!Pr::isEditionMatch(sdk_->edition, sdk_->type, *edition)) {
        if (sdk_->edition == Pr::Edition::Brenna)
            return false;
        if (Pr::editionRank(*edition) < Pr::editionRank(sdk_->edition))
            return false;
        if (Pr::sdkTypeRank(*type) < Pr::sdkTypeRank(sdk_->type))
            return false;
    }

    const QVariant internal = index.data(SdkModel::InternalVersionRole);
    if (!internal.isValid())
        return false;
    const quint16 internalVersion = quint16(internal.toUInt());
    // A different internal version counts as an upgrade. For a project on 48, a row on 50 passes
    // only when upgradable, and a row on 44 never does.
    if (internalVersion != sdk_->internalVersion) {
        if (!upgradable_)
            return false;
        return internalVersion > sdk_->internalVersion;
    }

    // Within one internal version the row must not be older than the project's SDK, whatever
    // `upgradable` says. A project on 2.18.1 refuses 2.18.0. Versions that cannot be compared
    // refuse the row.
    const std::optional<int> order
        = Utils::compareVersions(sdk_->version, index.data(VersionRole).toString(), true);
    return order && *order <= 0;
}

// DemoSdkFilterModel

DemoSdkFilterModel::DemoSdkFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void DemoSdkFilterModel::setSdkVersions(const QStringList& versions)
{
    // The early return spares attached views a reset, which would cost them their selection and
    // persistent indexes.
    if (versions == sdkVersions_)
        return;
    beginResetModel();
    sdkVersions_ = versions;
    endResetModel();
}

void DemoSdkFilterModel::setPrecision(Pr::Precision precision)
{
    if (precision == precision_)
        return;
    beginResetModel();
    precision_ = precision;
    endResetModel();
}

void DemoSdkFilterModel::setProductIds(const QStringList& ids)
{
    if (ids == productIds_)
        return;
    beginResetModel();
    productIds_ = ids;
    endResetModel();
}

bool DemoSdkFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Without versions nothing is narrowed: precision and products are not looked at either.
    if (sdkVersions_.isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);

    // Only Double asks something of the SDK; Float and Both pass without this test.
    if (precision_ == Pr::Precision::Double) {
        const auto edition = enumValue<Pr::Edition>(index.data(EditionRole));
        const QVariant internal = index.data(SdkModel::InternalVersionRole);
        if (!edition || !internal.isValid()
            || !Pr::isDoublePrecisionAvailable(*edition, quint16(internal.toUInt())))
            return false;
    }

    const QVariant version = index.data(VersionRole);
    SOFT_ASSERT(version.isValid() && version.canConvert<QString>(), return false);
    const QString versionText = version.toString();
    bool versionMatches = false;
    for (const QString& wanted : sdkVersions_) {
        // The underscore ends the wanted version: "2.18" matches "2.18" and "2.18_1", but neither
        // "2.18.1" nor "2.180".
        if (versionText == wanted || versionText.startsWith(wanted + QLatin1Char('_'))) {
            versionMatches = true;
            break;
        }
    }

    const QVariant id = index.data(IdRole);
    SOFT_ASSERT(id.isValid() && id.canConvert<QString>(), return false);
    const QString idText = id.toString();
    bool idMatches = false;
    for (const QString& product : productIds_) {
        // A product id is a prefix of the SDK id, so one product covers all SDK ids that begin
        // with it. With no product ids no row gets through.
        if (idText.startsWith(product)) {
            idMatches = true;
            break;
        }
    }
    return versionMatches && idMatches;
}

} // namespace App::Private

/*
 * Keeps add-on and asset records as rows of tree models and filters such rows by id and by SDK
 * version. One Item template answers the roles for both kinds and free templates do the row edits,
 * so the asset classes differ from the add-on classes only in record type and in the name of the
 * record role. The list models hold a vector of records beside their rows; their edits finish
 * first and changed is emitted afterwards. The filters see rows only through role data, so they
 * depend on the role numbers and not on the row class.
 */
#include "PackageModels.h"

#include "base/softassert.h"

namespace App::Private {

namespace {

// Holds its own copy of the record and the dependencies, so a row does not depend on the lifetime
// of the objects passed in. The column is ignored: each column would give the same answer.
template<typename Record> class Item : public QtExtras::TreeItem
{
public:
    Item(const Record& record, const QStringList& dependencies)
        : record_(record)
        , dependencies_(dependencies)
    {
    }

    QVariant data(int /*column*/, int role) const override
    {
        switch (role) {
        case PackageRoles::IdRole:
            return record_.id;
        case PackageRoles::VersionRole:
            return record_.version;
        case PackageRoles::NameRole:
            return record_.name;
        case PackageRoles::TitleRole:
            return record_.title;
        case PackageRoles::DescriptionRole:
            return record_.description;
        case PackageRoles::ThumbRole:
            return record_.thumb_url;
        case PackageRoles::DependenciesRole:
            return dependencies_;
        case PackageRoles::RecordRole:
            // The whole record travels in one variant. A value read from this role can be handed
            // to append or erase of the list model of the same kind, which convert it back to the
            // record type.
            return QVariant::fromValue(record_);
        default:
            return {};
        }
    }

private:
    Record record_;
    QStringList dependencies_;
};

// Both kinds share every role name except that of the record itself, which the caller supplies as
// "addon" or "asset".
QHash<int, QByteArray> packageRoleNames(const QByteArray& recordName)
{
    return {
        { PackageRoles::IdRole, QByteArrayLiteral("id") },
        { PackageRoles::VersionRole, QByteArrayLiteral("version") },
        { PackageRoles::NameRole, QByteArrayLiteral("name") },
        { PackageRoles::TitleRole, QByteArrayLiteral("title") },
        { PackageRoles::DescriptionRole, QByteArrayLiteral("description") },
        { PackageRoles::ThumbRole, QByteArrayLiteral("thumb") },
        { PackageRoles::DependenciesRole, QByteArrayLiteral("dependencies") },
        { PackageRoles::RecordRole, recordName },
    };
}

// Removes at most one row, the first with this id, and leaves the tree alone when the id is
// unknown. The return straight after the removal matters, because the later rows have moved up and
// the child count has changed.
void removeFirst(QtExtras::TreeItem* root, const QString& id)
{
    for (int row = 0; row < root->childCount(); ++row) {
        if (root->child(row)->data(0, PackageRoles::IdRole).toString() == id) {
            root->removeChild(row);
            return;
        }
    }
}

// The chosen list's edits, shared by both kinds. Each returns true when the list changed.
template<typename Record>
bool appendRecord(QtExtras::TreeItem* root, QVector<Record>& records, const Record& record)
{
    // A record equal to one already held is refused; the false result keeps the caller from
    // emitting changed.
    if (records.contains(record))
        return false;
    // Chosen rows carry no dependencies, so DependenciesRole gives an empty list for them.
    root->appendChild(new Item<Record>(record, {}));
    records.append(record);
    return true;
}

// Rows are searched by id from the top and the search ends at the first match. False means that no
// row had the id and nothing was touched.
template<typename Record>
bool eraseRecord(QtExtras::TreeItem* root, QVector<Record>& records, const Record& record)
{
    for (int row = 0; row < root->childCount(); ++row) {
        if (root->child(row)->data(0, PackageRoles::IdRole).toString() == record.id) {
            root->removeChild(row);
            // A record of the same id but other values stays in the list.
            const int at = records.indexOf(record);
            if (at >= 0)
                records.remove(at);
            return true;
        }
    }
    return false;
}

// Swaps the whole content. Values that do not convert to Record are dropped without a warning, so
// three values with one foreign among them give two rows. The order of the rest is kept, and
// duplicates are not filtered here.
template<typename Record>
void replaceRecords(QtExtras::TreeItem* root, QVector<Record>& records, const QVariantList& values)
{
    QVector<Record> kept;
    for (const QVariant& value : values) {
        if (value.canConvert<Record>())
            kept.append(value.value<Record>());
    }
    records.clear();
    root->removeAllChildren();
    // The vector is filled before the first row is added, so code that runs during the insertions
    // already reads the full list.
    records = kept;
    // The vector still shares its data with kept here; iterating it as const avoids a needless
    // detach and copy.
    for (const Record& record : qAsConst(records))
        root->appendChild(new Item<Record>(record, {}));
}

template<typename Record> QVariantList recordValues(const QVector<Record>& records)
{
    QVariantList values;
    values.reserve(records.size());
    for (const Record& record : records)
        values.append(QVariant::fromValue(record));
    return values;
}

// Ids come out in the order of the records, one for each record, so an id held twice appears
// twice.
template<typename Record> QStringList recordIds(const QVector<Record>& records)
{
    QStringList ids;
    ids.reserve(records.size());
    for (const Record& record : records)
        ids.append(record.id);
    return ids;
}

} // namespace

// Installed packages

PrAddonModel::PrAddonModel(QObject* parent)
    : QtExtras::TreeModel(parent)
{
}

QHash<int, QByteArray> PrAddonModel::roleNames() const
{
    return packageRoleNames(QByteArrayLiteral("addon"));
}

// Ids are not checked for duplicates: adding one twice gives two rows, and remove then takes the
// upper one.
void PrAddonModel::add(const Pr::Addon& addon, const QStringList& dependencies)
{
    root()->appendChild(new Item<Pr::Addon>(addon, dependencies));
}

void PrAddonModel::remove(const QString& id)
{
    removeFirst(root(), id);
}

PrAssetModel::PrAssetModel(QObject* parent)
    : QtExtras::TreeModel(parent)
{
}

QHash<int, QByteArray> PrAssetModel::roleNames() const
{
    return packageRoleNames(QByteArrayLiteral("asset"));
}

void PrAssetModel::add(const Pr::Asset& asset, const QStringList& dependencies)
{
    root()->appendChild(new Item<Pr::Asset>(asset, dependencies));
}

void PrAssetModel::remove(const QString& id)
{
    removeFirst(root(), id);
}

// Chosen packages

PrAddonListModel::PrAddonListModel(QObject* parent)
    : QtExtras::TreeModel(parent)
{
}

QHash<int, QByteArray> PrAddonListModel::roleNames() const
{
    return packageRoleNames(QByteArrayLiteral("addon"));
}

QStringList PrAddonListModel::addonsIds() const
{
    return recordIds(records_);
}

QVariantList PrAddonListModel::addons() const
{
    return recordValues(records_);
}

// Emits changed even when the new list equals the old one, unlike append and erase, which stay
// silent when nothing was edited.
void PrAddonListModel::setAddons(const QVariantList& addons)
{
    replaceRecords(root(), records_, addons);
    emit changed();
}

void PrAddonListModel::append(const QVariant& var)
{
    // Checked before the conversion, because QVariant::value gives a default-constructed record
    // when it cannot convert, and that would become an empty row.
    SOFT_ASSERT(var.canConvert<Pr::Addon>(), return );
    if (appendRecord(root(), records_, var.value<Pr::Addon>()))
        emit changed();
}

void PrAddonListModel::erase(const QVariant& var)
{
    SOFT_ASSERT(var.canConvert<Pr::Addon>(), return );
    if (eraseRecord(root(), records_, var.value<Pr::Addon>()))
        emit changed();
}

PrAssetListModel::PrAssetListModel(QObject* parent)
    : QtExtras::TreeModel(parent)
{
}

QHash<int, QByteArray> PrAssetListModel::roleNames() const
{
    return packageRoleNames(QByteArrayLiteral("asset"));
}

QStringList PrAssetListModel::assetsIds() const
{
    return recordIds(records_);
}

QVariantList PrAssetListModel::assets() const
{
    return recordValues(records_);
}

void PrAssetListModel::setAssets(const QVariantList& assets)
{
    replaceRecords(root(), records_, assets);
    emit changed();
}

void PrAssetListModel::append(const QVariant& var)
{
    SOFT_ASSERT(var.canConvert<Pr::Asset>(), return );
    if (appendRecord(root(), records_, var.value<Pr::Asset>()))
        emit changed();
}

void PrAssetListModel::erase(const QVariant& var)
{
    SOFT_ASSERT(var.canConvert<Pr::Asset>(), return );
    if (eraseRecord(root(), records_, var.value<Pr::Asset>()))
        emit changed();
}

// Filters

PrAddonIdFilterModel::PrAddonIdFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

// The proxy remembers which rows passed, so a new list has no effect on the rows shown until the
// filter is invalidated.
void PrAddonIdFilterModel::setExclusions(const QStringList& exclusions)
{
    exclusions_ = exclusions;
    invalidateFilter();
}

bool PrAddonIdFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // The row and parent are in source coordinates, so the index must come from the source model
    // and not from this proxy.
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return !exclusions_.contains(index.data(PackageRoles::IdRole).toString(), Qt::CaseSensitive);
}

PrAddonDepsFilterModel::PrAddonDepsFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void PrAddonDepsFilterModel::setSdkVersion(const QString& version)
{
    sdkVersion_ = version;
    invalidateFilter();
}

bool PrAddonDepsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // With no version set the filter is off and each row passes.
    if (sdkVersion_.isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const QStringList dependencies = index.data(PackageRoles::DependenciesRole).toStringList();
    if (dependencies.isEmpty())
        return true;
    for (const QString& entry : dependencies) {
        // An entry matches the same version or one that continues it after an underscore. Entry
        // "5.1" accepts "5.1" and "5.1_b", but not "5.10": the underscore in the prefix stops a
        // longer number from matching.
        if (entry == sdkVersion_ || sdkVersion_.startsWith(entry + QLatin1Char('_')))
            return true;
    }
    return false;
}

} // namespace App::Private

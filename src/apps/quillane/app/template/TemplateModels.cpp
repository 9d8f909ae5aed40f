/*
 * Holds categories, templates and versions as flat models, with the rows directly under the root,
 * and adds two proxies that order and filter them. Rows are found by a scan from the top, and the
 * add methods do not look for duplicates, so callers check first. Items store plain values and
 * answer by role; after changing one, the model emits dataChanged for that row and role. The
 * proxies read their source through the same roles, so their comparisons depend on the form in
 * which data returns a value.
 */
#include "app/template/TemplateModels.h"

#include "base/softassert.h"

#include <QHash>

#include <functional>

namespace App::Models {

CategoryItem::CategoryItem(QString name)
    : name_(std::move(name))
{
}

// Returns the name with its first letter in upper case, so "base" is shown as "Base". The stored
// name keeps its spelling, and CategorySortModel compares the changed form.
QVariant CategoryItem::data(int column, int role) const
{
    if (column != 0 || role != CategoryModel::NameRole)
        return {};
    const QString& name = name_;
    // Taking the first character of an empty name is not allowed, so such a name is returned
    // before that.
    SOFT_ASSERT(!name.isEmpty(), return name);
    return QString(name.at(0).toUpper() + name.midRef(1));
}

TemplateItem::TemplateItem(QString category, QString name, QString title, QString thumbnail,
                           QString description, QString api, bool isDefault)
    : category_(std::move(category))
    , name_(std::move(name))
    , title_(std::move(title))
    , thumbnail_(std::move(thumbnail))
    , description_(std::move(description))
    , api_(std::move(api))
    , isDefault_(isDefault)
{
}

QVariant TemplateItem::data(int column, int role) const
{
    // The rows have a single column; an invalid value is the answer for others.
    if (column != 0)
        return {};
    switch (role) {
    case TemplateModel::CategoryNameRole:
        return category_;
    case TemplateModel::NameRole:
        return name_;
    case TemplateModel::TitleRole:
        return title_;
    case TemplateModel::ThumbnailRole:
        return thumbnail_;
    case TemplateModel::DescriptionRole:
        return description_;
    case TemplateModel::ApiRole:
        return api_;
    case TemplateModel::IsDefaultRole:
        return isDefault_;
    default:
        return {};
    }
}

VersionItem::VersionItem(QByteArray id, QString templateName, QString version,
                         QStringList dependencies, QString features, quint64 size, bool installed)
    : id_(std::move(id))
    , templateName_(std::move(templateName))
    , version_(std::move(version))
    , dependencies_(std::move(dependencies))
    , features_(std::move(features))
    , size_(size)
    , installed_(installed)
{
}

QVariant VersionItem::data(int column, int role) const
{
    if (column != 0)
        return {};
    switch (role) {
    case VersionModel::IdRole:
        return id_;
    case VersionModel::VersionRole:
        return version_;
    case VersionModel::TemplateNameRole:
        return templateName_;
    case VersionModel::DependenciesRole:
        // Views get one string: the entries "a" and "b" come out as "a, b".
        return dependencies_.join(QStringLiteral(", "));
    case VersionModel::FeaturesRole:
        return features_;
    case VersionModel::IsInstalledRole:
        return installed_;
    case VersionModel::SizeRole:
        return QVariant::fromValue<quint64>(size_);
    case VersionModel::IsBeingUsedRole:
        // Uses are counted, not flagged: after two acquires and one release the version is still
        // in use.
        return useCount_ > 0;
    default:
        return {};
    }
}

void VersionItem::releaseUse()
{
    // An unmatched release must not leave a debt that hides the next real use.
    if (useCount_ > 0)
        --useCount_;
}

namespace {

// The first item of a flat model, top to bottom, that matches.
template<typename Item>
Item* firstItem(const QtExtras::TreeItem* root, const std::function<bool(const Item&)>& matches)
{
    for (int row = 0; row < root->childCount(); ++row) {
        // The cast is unchecked, so the root of a model may hold only the item type its find
        // method asks for.
        auto* item = static_cast<Item*>(root->child(row));
        if (matches(*item))
            return item;
    }
    return nullptr;
}

} // namespace

CategoryModel::CategoryModel(QObject* parent)
    : QtExtras::TreeModel(parent)
{
}

QHash<int, QByteArray> CategoryModel::roleNames() const
{
    return { { NameRole, QByteArrayLiteral("name") } };
}

// Appends without a check; a second call with the same name makes a second row, so ask contains
// first.
void CategoryModel::addCategory(const QString& name)
{
    root()->appendChild(new CategoryItem(name));
}

bool CategoryModel::contains(const QString& name) const
{
    return find(name) != nullptr;
}

void CategoryModel::removeCategory(const QString& name)
{
    // An unknown name is ignored.
    if (CategoryItem* item = find(name))
        root()->removeChild(item);
}

// Compares the displayed name and ignores case, so "vr", "VR" and "Vr" all find the same row.
CategoryItem* CategoryModel::find(const QString& name) const
{
    return firstItem<CategoryItem>(root(), [&name](const CategoryItem& item) {
        return item.data(0, NameRole).toString().compare(name, Qt::CaseInsensitive) == 0;
    });
}

TemplateModel::TemplateModel(QObject* parent)
    : QtExtras::TreeModel(parent)
{
}

QHash<int, QByteArray> TemplateModel::roleNames() const
{
    return {
        { CategoryNameRole, QByteArrayLiteral("categoryName") },
        { NameRole, QByteArrayLiteral("name") },
        { TitleRole, QByteArrayLiteral("title") },
        { ThumbnailRole, QByteArrayLiteral("thumbnail") },
        { DescriptionRole, QByteArrayLiteral("description") },
        { ApiRole, QByteArrayLiteral("api") },
        { IsDefaultRole, QByteArrayLiteral("isDefault") },
    };
}

// Takes a new row as given. The name is the key for later lookups, and with a duplicate those
// would reach only the upper row.
void TemplateModel::addTemplate(const QString& category, const QString& name, const QString& title,
                                const QString& thumbnail, const QString& description,
                                const QString& api, bool isDefault)
{
    root()->appendChild(
        new TemplateItem(category, name, title, thumbnail, description, api, isDefault));
}

bool TemplateModel::contains(const QString& name) const
{
    return find(name) != nullptr;
}

// Tells whether a template row still uses the category. The catalogue asks after removing a
// template, to see if the category row can go too.
bool TemplateModel::containsCategory(const QString& category) const
{
    return firstItem<TemplateItem>(
               root(),
               [&category](const TemplateItem& item) { return item.category() == category; })
        != nullptr;
}

QString TemplateModel::categoryOf(const QString& name) const
{
    const TemplateItem* item = find(name);
    if (!item) {
        // Callers are expected to ask for a row that exists; otherwise the result is an empty
        // string.
        SOFT_ASSERT(false, return {});
    }
    return item->category();
}

void TemplateModel::removeTemplate(const QString& name)
{
    if (TemplateItem* item = find(name))
        root()->removeChild(item);
}

// Does nothing for a template without a row, so the catalogue can call it without checking.
void TemplateModel::setThumbnail(const QString& name, const QString& thumbnail)
{
    TemplateItem* item = find(name);
    if (!item)
        return;
    // Stored before the signal, because views read the value again when dataChanged arrives.
    item->setThumbnail(thumbnail);
    const QModelIndex index = indexOf(item);
    emit dataChanged(index, index, { ThumbnailRole });
}

TemplateItem* TemplateModel::find(const QString& name) const
{
    return firstItem<TemplateItem>(
        root(), [&name](const TemplateItem& item) { return item.name() == name; });
}

VersionModel::VersionModel(QObject* parent)
    : QtExtras::TreeModel(parent)
{
}

QHash<int, QByteArray> VersionModel::roleNames() const
{
    return {
        { IdRole, QByteArrayLiteral("id") },
        { VersionRole, QByteArrayLiteral("version") },
        { TemplateNameRole, QByteArrayLiteral("templateName") },
        { DependenciesRole, QByteArrayLiteral("dependencies") },
        { FeaturesRole, QByteArrayLiteral("features") },
        { IsInstalledRole, QByteArrayLiteral("isInstalled") },
        { SizeRole, QByteArrayLiteral("size") },
        { IsBeingUsedRole, QByteArrayLiteral("isBeingUsed") },
    };
}

void VersionModel::addVersion(const QByteArray& id, const QString& templateName,
                              const QString& version, const QStringList& dependencies,
                              const QString& features, quint64 size, bool installed)
{
    root()->appendChild(
        new VersionItem(id, templateName, version, dependencies, features, size, installed));
}

// Scans the rows; the catalogue keeps its own set of ids to avoid this cost when adding many.
bool VersionModel::contains(const QByteArray& id) const
{
    return find(id) != nullptr;
}

void VersionModel::removeVersion(const QByteArray& id)
{
    if (VersionItem* item = find(id))
        root()->removeChild(item);
}

// Gives the name of the template the version belongs to, for a caller about to remove the row.
QString VersionModel::templateNameOf(const QByteArray& id) const
{
    const VersionItem* item = find(id);
    if (!item) {
        SOFT_ASSERT(false, return {});
    }
    return item->templateName();
}

// Changes only the flag and leaves the row in place; an id without a row is ignored.
void VersionModel::setInstalled(const QByteArray& id, bool installed)
{
    if (VersionItem* item = find(id)) {
        item->setInstalled(installed);
        announce(item, IsInstalledRole);
    }
}

// Adds one use to the version and has to be paired with releaseUse. The role is announced even
// when the visible value stays true, as when the count goes from 1 to 2.
void VersionModel::acquireUse(const QByteArray& id)
{
    if (VersionItem* item = find(id)) {
        item->acquireUse();
        announce(item, IsBeingUsedRole);
    }
}

void VersionModel::releaseUse(const QByteArray& id)
{
    if (VersionItem* item = find(id)) {
        // The count stops at zero, so a surplus release leaves the version simply not in use.
        item->releaseUse();
        announce(item, IsBeingUsedRole);
    }
}

VersionItem* VersionModel::find(const QByteArray& id) const
{
    return firstItem<VersionItem>(root(),
                                  [&id](const VersionItem& item) { return item.id() == id; });
}

// Reports one changed role on one row, so views need not read the others again. Call it after the
// item holds its new value.
void VersionModel::announce(VersionItem* item, int role)
{
    const QModelIndex index = indexOf(item);
    emit dataChanged(index, index, { role });
}

CategorySortModel::CategorySortModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // Rows added later are sorted in as well, since the proxy's dynamic sorting is on by default.
    // The direction belongs to lessThan: ascending would put "Base" last.
    sort(0, Qt::DescendingOrder);
}

bool CategorySortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Spelled as CategoryItem::data returns it, with the capital; the comparison is
    // case-sensitive.
    static const QString base = QStringLiteral("Base");
    const QString leftName = left.data(CategoryModel::NameRole).toString();
    const QString rightName = right.data(CategoryModel::NameRole).toString();
    // Sorted descending, so the "greatest" name comes first: that is "Base".
    if (leftName == rightName || leftName == base)
        return false;
    // The left name is not "Base" at this point, so it ranks below. With "Ig", "Base" and "Vr" the
    // page shows "Base", "Vr", "Ig".
    if (rightName == base)
        return true;
    return leftName < rightName;
}

namespace {

// The templates users look for first, in the order the page shows them.
const QHash<QString, int>& knownTemplatePositions()
{
    // Built on the first call and shared afterwards, as sorting asks for it at each comparison.
    static const QHash<QString, int> positions = [] {
        const QStringList names {
            QStringLiteral("empty_csharp"),
            QStringLiteral("empty_cpp"),
            QStringLiteral("empty_cpp_qt"),
            QStringLiteral("empty_cvscript"),
            QStringLiteral("vr_csharp"),
            QStringLiteral("vr"),
            QStringLiteral("ig"),
            QStringLiteral("ig_csharp"),
            QStringLiteral("aviation_fixedwing"),
            QStringLiteral("aviation_rotarywing"),
            QStringLiteral("aviation_uav"),
            QStringLiteral("aviation_mro"),
        };
        QHash<QString, int> result;
        // The place in the list is the rank: "empty_csharp" gets 0 and "vr" gets 5, so moving a
        // line changes the order shown.
        for (int position = 0; position < names.size(); ++position)
            result.insert(names.at(position), position);
        return result;
    }();
    return positions;
}

} // namespace

TemplateFilterSortModel::TemplateFilterSortModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    sort(0, Qt::AscendingOrder);
}

void TemplateFilterSortModel::setCategory(const QString& category)
{
    // Setting the same category again neither filters anew nor emits a signal.
    if (category_ == category)
        return;
    category_ = category;
    // Comes before the signal, so a listener already sees the filtered rows.
    invalidateFilter();
    emit categoryChanged();
}

bool TemplateFilterSortModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // No category chosen means no filter.
    if (category_.isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    // Case is ignored because CategoryModel shows a capitalised name while the template row keeps
    // the original spelling: "Aviation" has to accept rows marked "aviation".
    return index.data(TemplateModel::CategoryNameRole)
               .toString()
               .compare(category_, Qt::CaseInsensitive)
        == 0;
}

// Orders listed templates by rank, puts them ahead of unlisted ones and sorts the unlisted by
// name. So "vr" (5) comes before "ig" (6), and both come before an unlisted "alpha".
bool TemplateFilterSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QString leftName = left.data(TemplateModel::NameRole).toString();
    const QString rightName = right.data(TemplateModel::NameRole).toString();
    const QHash<QString, int>& positions = knownTemplatePositions();
    const auto leftPosition = positions.constFind(leftName);
    const auto rightPosition = positions.constFind(rightName);
    const bool leftKnown = leftPosition != positions.constEnd();
    const bool rightKnown = rightPosition != positions.constEnd();
    if (leftKnown && rightKnown)
        return *leftPosition < *rightPosition;
    // Exactly one side is listed here, and it goes first; answering the same way for both
    // directions would break the sort.
    if (leftKnown != rightKnown)
        return leftKnown;
    return leftName < rightName;
}

} // namespace App::Models

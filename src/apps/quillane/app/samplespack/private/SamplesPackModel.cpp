/*
 * Keeps the samples packs as flat rows and answers lookups on them by walking the rows in order. A
 * row's identity is fixed when addSamplesPack creates it; the project id, the opened flag and the
 * download flag change later through the model's setters, which write the item's fields directly
 * and then signal the roles touched through notify. Queries by internal id go through findItem and
 * read the fields of the item it returns. Being installed is not stored: it means that the project
 * id is not empty, so setProjectId is what changes it.
 */
#include "SamplesPackModel.h"

#include "CategoryModel.h"

#include <QUrl>

namespace App::SamplesPack {

namespace {

// A value of another type goes through its own conversion; one that has none gives empty.
QByteArray toBytes(const QVariant& value)
{
    if (value.userType() == QMetaType::QByteArray)
        return value.toByteArray();
    // convert() changes the variant in place, so it works on a copy and the caller's value stays
    // as it was.
    QVariant copy = value;
    return copy.convert(QMetaType::QByteArray) ? copy.toByteArray() : QByteArray();
}

QString toText(const QVariant& value)
{
    if (value.userType() == QMetaType::QString)
        return value.toString();
    QVariant copy = value;
    return copy.convert(QMetaType::QString) ? copy.toString() : QString();
}

} // namespace

SamplesPackItem::SamplesPackItem(const QByteArray& id, const QByteArray& version,
                                 const QByteArray& internalId, const QString& name,
                                 const QString& title, const QString& cardImagePath,
                                 const QString& desc, const QString& githubUrl,
                                 const QByteArray& sdkId, bool isAvailableForDownload,
                                 CategoryModel* categories, qulonglong size)
    : id_(id)
    , version_(version)
    , internalId_(internalId)
    , name_(name)
    , title_(title)
    , cardImagePath_(cardImagePath)
    , desc_(desc)
    , githubUrl_(githubUrl)
    , sdkId_(sdkId)
    , isAvailableForDownload_(isAvailableForDownload)
    , categories_(categories)
    , size_(size)
{
}

SamplesPackItem::~SamplesPackItem()
{
    // The pointer is null if the category model was already destroyed through its Qt parent, and
    // deleting null does nothing.
    delete categories_.data();
}

QVariant SamplesPackItem::data(int column, int role) const
{
    if (column != 0)
        return {};
    switch (role) {
    case SamplesPackModel::IdRole:
        return id_;
    case SamplesPackModel::VersionRole:
        return version_;
    case SamplesPackModel::InternalIdRole:
        return internalId_;
    case SamplesPackModel::NameRole:
        return name_;
    case SamplesPackModel::TitleRole:
        return title_;
    case SamplesPackModel::CardImageRole:
        // Views need a URL, so the stored local path is turned into a file URL here.
        return QUrl::fromLocalFile(cardImagePath_);
    case SamplesPackModel::DescRole:
        return desc_;
    case SamplesPackModel::GithubUrlRole:
        return githubUrl_;
    case SamplesPackModel::SdkIdRole:
        return sdkId_;
    case SamplesPackModel::ProjectIdRole:
        return projectId_;
    case SamplesPackModel::CategoriesRole:
        // Stored under the base class pointer, the type views take as a model. The variant holds a
        // null pointer once the category model is gone.
        return QVariant::fromValue(static_cast<QAbstractItemModel*>(categories_.data()));
    case SamplesPackModel::IsInstalledRole:
        return !projectId_.isEmpty();
    case SamplesPackModel::SizeRole:
        return size_;
    case SamplesPackModel::IsOpenedRole:
        return isOpened_;
    case SamplesPackModel::IsAvailableForDownloadRole:
        return isAvailableForDownload_;
    default:
        return {};
    }
}

bool SamplesPackItem::setData(int column, const QVariant& value, int role)
{
    // The opened flag is the one value writable through the item; false tells the caller that
    // nothing was changed. This sets the flag of this row alone, while setOpened also closes the
    // others.
    if (column != 0 || role != SamplesPackModel::IsOpenedRole)
        return false;
    isOpened_ = value.toBool();
    return true;
}

Qt::ItemFlags SamplesPackItem::flags(int column) const
{
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    // Column 0 is editable because setData accepts the opened flag there.
    if (column == 0)
        result |= Qt::ItemIsEditable;
    return result;
}

SamplesPackModel::SamplesPackModel(QObject* parent)
    : TreeModel(parent)
{
}

QHash<int, QByteArray> SamplesPackModel::roleNames() const
{
    return {
        { IdRole, QByteArrayLiteral("id") },
        { VersionRole, QByteArrayLiteral("version") },
        { InternalIdRole, QByteArrayLiteral("internalId") },
        { NameRole, QByteArrayLiteral("name") },
        { TitleRole, QByteArrayLiteral("title") },
        { CardImageRole, QByteArrayLiteral("cardImage") },
        { DescRole, QByteArrayLiteral("desc") },
        { GithubUrlRole, QByteArrayLiteral("githubUrl") },
        { SdkIdRole, QByteArrayLiteral("sdkId") },
        { ProjectIdRole, QByteArrayLiteral("projectId") },
        { CategoriesRole, QByteArrayLiteral("categories") },
        { IsInstalledRole, QByteArrayLiteral("isInstalled") },
        { SizeRole, QByteArrayLiteral("size") },
        { IsOpenedRole, QByteArrayLiteral("isOpened") },
        { IsAvailableForDownloadRole, QByteArrayLiteral("isAvailableForDownload") },
    };
}

void SamplesPackModel::addSamplesPack(const QByteArray& id, const QByteArray& version,
                                      const QByteArray& internalId, const QString& name,
                                      const QString& title, const QString& cardImagePath,
                                      const QString& desc, const QString& githubUrl,
                                      const QByteArray& sdkId, bool isAvailableForDownload,
                                      CategoryModel* categories, qulonglong size)
{
    // The item now owns `categories` and deletes it in its destructor, so the same category model
    // must not be given to two rows.
    root()->appendChild(new SamplesPackItem(id, version, internalId, name, title, cardImagePath,
                                            desc, githubUrl, sdkId, isAvailableForDownload,
                                            categories, size));
}

SamplesPackItem* SamplesPackModel::itemAt(int row) const
{
    // The cast is unchecked: it relies on every child of the root being a SamplesPackItem, as
    // addSamplesPack makes them.
    return static_cast<SamplesPackItem*>(root()->child(row));
}

void SamplesPackModel::notify(SamplesPackItem* item, const QVector<int>& roles)
{
    // The range is one row, and naming the roles lets views refresh just those values. Call it
    // after the field is written, since views may read it back during the signal.
    const QModelIndex index = indexOf(item);
    emit dataChanged(index, index, roles);
}

SamplesPackItem* SamplesPackModel::findItem(const QByteArray& value, int role) const
{
    for (int row = 0, count = root()->childCount(); row < count; ++row) {
        SamplesPackItem* item = itemAt(row);
        // Reading through data() lets one loop search by any role, including derived ones. An
        // unknown role gives invalid variants, so the search ends with null.
        const QVariant data = item->data(0, role);
        if (data.isValid() && toBytes(data) == value)
            return item;
    }
    return nullptr;
}

SamplesPackItem* SamplesPackModel::findItem(const QString& value, int role) const
{
    for (int row = 0, count = root()->childCount(); row < count; ++row) {
        SamplesPackItem* item = itemAt(row);
        const QVariant data = item->data(0, role);
        // Text is compared exactly, with case. An empty string is a valid value, so it can match a
        // row whose field is empty.
        if (data.isValid() && toText(data) == value)
            return item;
    }
    return nullptr;
}

QByteArray SamplesPackModel::getResourceId(const QByteArray& internalId) const
{
    const SamplesPackItem* item = findItem(internalId, InternalIdRole);
    return item ? item->id_ : QByteArray();
}

QString SamplesPackModel::getVersion(const QByteArray& internalId) const
{
    const SamplesPackItem* item = findItem(internalId, InternalIdRole);
    // The version is stored as bytes and decoded as UTF-8 here, while data() hands out the bytes
    // themselves.
    return item ? QString::fromUtf8(item->version_) : QString();
}

QString SamplesPackModel::getName(const QByteArray& internalId) const
{
    const SamplesPackItem* item = findItem(internalId, InternalIdRole);
    return item ? item->name_ : QString();
}

QString SamplesPackModel::getGithubUrl(const QByteArray& internalId) const
{
    const SamplesPackItem* item = findItem(internalId, InternalIdRole);
    return item ? item->githubUrl_ : QString();
}

QString SamplesPackModel::getProjectId(const QByteArray& internalId) const
{
    const SamplesPackItem* item = findItem(internalId, InternalIdRole);
    return item ? item->projectId_ : QString();
}

QAbstractItemModel* SamplesPackModel::getCategories(const QByteArray& internalId) const
{
    const SamplesPackItem* item = findItem(internalId, InternalIdRole);
    // The pointer stays owned by the item, so it must not be deleted by the caller or kept past
    // the row's removal. Null means either no such row or a category model already destroyed.
    return item ? item->categories_.data() : nullptr;
}

bool SamplesPackModel::isInstalled(const QByteArray& internalId) const
{
    const SamplesPackItem* item = findItem(internalId, InternalIdRole);
    // An unknown id counts as not installed.
    return item && !item->projectId_.isEmpty();
}

bool SamplesPackModel::isAvailableForDownload(const QByteArray& internalId) const
{
    const SamplesPackItem* item = findItem(internalId, InternalIdRole);
    return item && item->isAvailableForDownload_;
}

QByteArray SamplesPackModel::internalIdByProjectId(const QString& projectId) const
{
    // Goes the other way from getProjectId; if several rows share the project id, the first one
    // wins.
    const SamplesPackItem* item = findItem(projectId, ProjectIdRole);
    return item ? item->internalId_ : QByteArray();
}

QByteArray SamplesPackModel::lookupInternalId(const QByteArray& sdkId, const QString& name) const
{
    for (int row = 0, count = root()->childCount(); row < count; ++row) {
        const SamplesPackItem* item = itemAt(row);
        // Two fields must match together, which findItem cannot express, hence the separate loop.
        // The same name under another SDK is passed over.
        if (item->sdkId_ == sdkId && item->name_ == name)
            return item->internalId_;
    }
    return {};
}

QVector<QPair<QByteArray, QString>>
SamplesPackModel::installedSamplesPacks(const QByteArray& sdkId) const
{
    QVector<QPair<QByteArray, QString>> result;
    for (int row = 0, count = root()->childCount(); row < count; ++row) {
        const SamplesPackItem* item = itemAt(row);
        if (!item->projectId_.isEmpty() && item->sdkId_ == sdkId)
            result.append({ item->internalId_, item->projectId_ });
    }
    return result;
}

void SamplesPackModel::setAvailableForDownload(const QByteArray& packId)
{
    const QString id = QString::fromUtf8(packId);
    for (int row = 0, count = root()->childCount(); row < count; ++row) {
        SamplesPackItem* item = itemAt(row);
        // No stop at the first match: a pack present for two SDKs has two rows with this id, and
        // both are marked and signalled.
        if (QString::fromUtf8(item->id_) != id)
            continue;
        item->isAvailableForDownload_ = true;
        notify(item, { IsAvailableForDownloadRole });
    }
}

void SamplesPackModel::removeBySdkId(const QByteArray& sdkId)
{
    // Collected first: removing while walking would skip the row after each removed one.
    QVector<SamplesPackItem*> doomed;
    for (int row = 0, count = root()->childCount(); row < count; ++row) {
        SamplesPackItem* item = itemAt(row);
        if (item->sdkId_ == sdkId)
            doomed.append(item);
    }
    // Item pointers stay good while rows shift. With rows 1 and 2 both doomed, removing row 1
    // moves the other to row 1, so a saved row number would miss it.
    for (SamplesPackItem* item : qAsConst(doomed))
        root()->removeChild(item);
}

void SamplesPackModel::setOpened(const QByteArray& internalId)
{
    const QString id = QString::fromUtf8(internalId);
    SamplesPackItem* opened = nullptr;
    for (int row = 0, count = root()->childCount(); row < count; ++row) {
        SamplesPackItem* item = itemAt(row);
        // Closing happens for each row before the new one is opened, so at most one row is left
        // open. A row that was already open is closed and opened again, with two signals.
        if (item->isOpened_) {
            item->isOpened_ = false;
            notify(item, { IsOpenedRole });
        }
        // Later matches replace earlier ones: if rows 1 and 3 both have the id, row 3 is opened.
        if (QString::fromUtf8(item->internalId_) == id)
            opened = item;
    }
    // With an unknown id nothing is opened, but the earlier rows have been closed, so such an id
    // closes everything.
    if (opened) {
        opened->isOpened_ = true;
        notify(opened, { IsOpenedRole });
    }
}

void SamplesPackModel::setProjectId(const QByteArray& internalId, const QString& projectId)
{
    SamplesPackItem* item = findItem(internalId, InternalIdRole);
    if (!item)
        return;
    item->projectId_ = projectId;
    // IsInstalledRole is computed from the project id, so it has to be signalled along with it or
    // views would keep the old state.
    notify(item, { ProjectIdRole, IsInstalledRole });
}

} // namespace App::SamplesPack

/*
 * Lists samples packs that can be downloaded, one flat row per pack, for views that read by role.
 * addSamplesPack turns its arguments into an item under the root, and that item's data() later
 * answers the reads. Nothing here alters a row once it is added, so no data change is signalled.
 */
#include "SamplesPackAvailableForDownloadModel.h"

namespace App::SamplesPack {

SamplesPackAvailableForDownloadItem::SamplesPackAvailableForDownloadItem(
    const QByteArray& id, const QString& version, const QString& name, const QString& title,
    const QString& desc, qulonglong sizeToDownload, qulonglong sizeOnDisk)
    : id_(id)
    , version_(version)
    , name_(name)
    , title_(title)
    , desc_(desc)
    , sizeToDownload_(sizeToDownload)
    , sizeOnDisk_(sizeOnDisk)
{
}

QVariant SamplesPackAvailableForDownloadItem::data(int column, int role) const
{
    // A pack has a single column; asking for another one gives an invalid variant instead of
    // repeating the values.
    if (column != 0)
        return {};
    switch (role) {
    case SamplesPackAvailableForDownloadModel::IdRole:
        return id_;
    case SamplesPackAvailableForDownloadModel::VersionRole:
        return version_;
    case SamplesPackAvailableForDownloadModel::NameRole:
        return name_;
    case SamplesPackAvailableForDownloadModel::TitleRole:
        return title_;
    case SamplesPackAvailableForDownloadModel::DescRole:
        return desc_;
    case SamplesPackAvailableForDownloadModel::SizeToDownloadRole:
        // Both sizes travel as 64-bit unsigned variants, so a pack over 4 GiB is not cut short.
        return sizeToDownload_;
    case SamplesPackAvailableForDownloadModel::SizeOnDiskRole:
        return sizeOnDisk_;
    default:
        return {};
    }
}

Qt::ItemFlags SamplesPackAvailableForDownloadItem::flags(int) const
{
    // The column is ignored: rows are enabled, cannot be selected or edited, and are leaves.
    return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

SamplesPackAvailableForDownloadModel::SamplesPackAvailableForDownloadModel(QObject* parent)
    : TreeModel(parent)
{
}

QHash<int, QByteArray> SamplesPackAvailableForDownloadModel::roleNames() const
{
    // NameRole is answered but has no QML name.
    return {
        { IdRole, QByteArrayLiteral("id") },
        { VersionRole, QByteArrayLiteral("version") },
        { TitleRole, QByteArrayLiteral("title") },
        { DescRole, QByteArrayLiteral("desc") },
        { SizeToDownloadRole, QByteArrayLiteral("sizeToDownload") },
        { SizeOnDiskRole, QByteArrayLiteral("sizeOnDisk") },
    };
}

void SamplesPackAvailableForDownloadModel::addSamplesPack(
    const QByteArray& id, const QString& version, const QString& name, const QString& title,
    const QString& desc, qulonglong sizeToDownload, qulonglong sizeOnDisk)
{
    // Appends without looking for an equal id, so adding the same pack twice gives two rows.
    root()->appendChild(new SamplesPackAvailableForDownloadItem(id, version, name, title, desc,
                                                                sizeToDownload, sizeOnDisk));
}

} // namespace App::SamplesPack

/*
 * Declares the flat model of downloadable samples packs and its row type. The model maps roles to
 * QML names and creates rows, while the row holds the values and picks one by role, so the two
 * must agree on the Roles enumerators.
 */
#pragma once

#include "appenums.h"
#include "qtextras/modelview/treemodel.h"

namespace App::SamplesPack {

// One samples pack of the developer service's catalogue.
class SamplesPackAvailableForDownloadItem : public QtExtras::TreeItem
{
public:
    SamplesPackAvailableForDownloadItem(const QByteArray& id, const QString& version,
                                        const QString& name, const QString& title,
                                        const QString& desc, qulonglong sizeToDownload,
                                        qulonglong sizeOnDisk);

    QVariant data(int column, int role) const override;
    Qt::ItemFlags flags(int column) const override;

private:
    const QByteArray id_;
    const QString version_;
    const QString name_;
    const QString title_;
    const QString desc_;
    // The constructor sets both sizes, so these zeros are not what a built item shows.
    const qulonglong sizeToDownload_ = 0;
    const qulonglong sizeOnDisk_ = 0;
};

// The catalogue's samples packs, in answer order. The name is answered (role NameRole) but has
// no QML name.
class SamplesPackAvailableForDownloadModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        IdRole = App::IdRole,
        VersionRole = App::VersionRole,
        // Numbering restarts here, apart from the two shared App roles above. The rest follow in
        // order: TitleRole is App::UserRole + 3 and SizeOnDiskRole is App::UserRole + 6.
        NameRole = App::UserRole + 2,
        TitleRole,
        DescRole,
        SizeToDownloadRole,
        SizeOnDiskRole,
    };
    Q_ENUM(Roles)

    explicit SamplesPackAvailableForDownloadModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    void addSamplesPack(const QByteArray& id, const QString& version, const QString& name,
                        const QString& title, const QString& desc, qulonglong sizeToDownload,
                        qulonglong sizeOnDisk);
};

} // namespace App::SamplesPack

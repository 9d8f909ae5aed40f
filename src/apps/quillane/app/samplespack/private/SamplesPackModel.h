#pragma once

#include "appenums.h"
#include "qtextras/modelview/treemodel.h"

#include <QPair>
#include <QPointer>
#include <QVector>

namespace App::SamplesPack {

class CategoryModel;

// One samples pack released for one installed SDK; owns the model of its categories.
class SamplesPackItem : public QtExtras::TreeItem
{
public:
    SamplesPackItem(const QByteArray& id, const QByteArray& version, const QByteArray& internalId,
                    const QString& name, const QString& title, const QString& cardImagePath,
                    const QString& desc, const QString& githubUrl, const QByteArray& sdkId,
                    bool isAvailableForDownload, CategoryModel* categories, qulonglong size);
    ~SamplesPackItem() override;

    QVariant data(int column, int role) const override;
    bool setData(int column, const QVariant& value, int role) override;
    Qt::ItemFlags flags(int column) const override;

private:
    friend class SamplesPackModel;

    const QByteArray id_;
    const QByteArray version_;
    const QByteArray internalId_;
    const QString name_;
    const QString title_;
    const QString cardImagePath_;
    const QString desc_;
    const QString githubUrl_;
    const QByteArray sdkId_;
    QString projectId_;
    bool isOpened_ = false;
    bool isAvailableForDownload_ = false;
    // Guarded: the model may also have a Qt parent that goes first at exit.
    QPointer<CategoryModel> categories_;
    const qulonglong size_ = 0;
};

// The samples packs of the installed SDKs: one row per SDK and pack, in the order they were
// added. Lookups by internal id act on the first row of the id.
class SamplesPackModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        IdRole = App::IdRole,
        VersionRole = App::VersionRole,
        InternalIdRole = App::UserRole + 1,
        NameRole,
        TitleRole,
        CardImageRole,
        DescRole,
        SdkIdRole,
        ProjectIdRole,
        CategoriesRole,
        IsInstalledRole,
        SizeRole,
        IsOpenedRole,
        IsAvailableForDownloadRole,
        GithubUrlRole,
    };
    Q_ENUM(Roles)

    explicit SamplesPackModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    // The item takes over the category model; it starts without a project and closed.
    void addSamplesPack(const QByteArray& id, const QByteArray& version,
                        const QByteArray& internalId, const QString& name, const QString& title,
                        const QString& cardImagePath, const QString& desc, const QString& githubUrl,
                        const QByteArray& sdkId, bool isAvailableForDownload,
                        CategoryModel* categories, qulonglong size);

    // The first item whose value of `role` equals `value`; items without a value are skipped.
    SamplesPackItem* findItem(const QByteArray& value, int role) const;
    SamplesPackItem* findItem(const QString& value, int role) const;

    // Queries by internal id; empty results when no item has it.
    QByteArray getResourceId(const QByteArray& internalId) const;
    QString getVersion(const QByteArray& internalId) const;
    QString getName(const QByteArray& internalId) const;
    QString getGithubUrl(const QByteArray& internalId) const;
    QString getProjectId(const QByteArray& internalId) const;
    QAbstractItemModel* getCategories(const QByteArray& internalId) const;
    bool isInstalled(const QByteArray& internalId) const;
    bool isAvailableForDownload(const QByteArray& internalId) const;

    QByteArray internalIdByProjectId(const QString& projectId) const;
    QByteArray lookupInternalId(const QByteArray& sdkId, const QString& name) const;
    // (internal id, project id) of the installed items of the SDK, in item order.
    QVector<QPair<QByteArray, QString>> installedSamplesPacks(const QByteArray& sdkId) const;

    // Marks every item of the pack; nothing ever clears the flag.
    void setAvailableForDownload(const QByteArray& packId);
    void removeBySdkId(const QByteArray& sdkId);
    // Closes every opened item, then opens the last item of the id.
    void setOpened(const QByteArray& internalId);
    // An empty project id unlinks the item.
    void setProjectId(const QByteArray& internalId, const QString& projectId);

private:
    SamplesPackItem* itemAt(int row) const;
    void notify(SamplesPackItem* item, const QVector<int>& roles);
};

} // namespace App::SamplesPack

#pragma once

#include "appenums.h"
#include "qtextras/modelview/treemodel.h"

#include <QPointer>

namespace App::SamplesPack {

class SampleModel;

// One category of a samples pack; owns the model of its samples.
class CategoryItem : public QtExtras::TreeItem
{
public:
    CategoryItem(const QString& id, const QString& name, const QString& thumbnailPath,
                 SampleModel* samples);
    ~CategoryItem() override;

    QVariant data(int column, int role) const override;
    Qt::ItemFlags flags(int column) const override;

private:
    const QString id_;
    const QString name_;
    const QString thumbnailPath_;
    // Guarded: the model may also have a Qt parent that goes first at exit.
    QPointer<SampleModel> samples_;
};

// The categories of one samples pack, in the order they were added. Read-only: "checked" is
// declared for the views, but the open state of a category lives in the view itself.
class CategoryModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        IdRole = App::IdRole,
        NameRole,
        ThumbnailRole,
        SamplesRole,
        CheckedRole,
    };
    Q_ENUM(Roles)

    explicit CategoryModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    // The category takes over the sample model.
    void addCategory(const QString& id, const QString& name, const QString& thumbnailPath,
                     SampleModel* samples);
};

} // namespace App::SamplesPack

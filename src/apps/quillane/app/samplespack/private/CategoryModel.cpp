/*
 * Presents the categories of a pack as a flat list whose rows each carry a further model with
 * their samples. addCategory() hangs items below the root, and views read them through the names
 * in roleNames() and the values from data().
 */
#include "CategoryModel.h"

#include "SampleModel.h"

#include <QUrl>

namespace App::SamplesPack {

CategoryItem::CategoryItem(const QString& id, const QString& name, const QString& thumbnailPath,
                           SampleModel* samples)
    : id_(id)
    , name_(name)
    , thumbnailPath_(thumbnailPath)
    , samples_(samples)
{
}

CategoryItem::~CategoryItem()
{
    // Null if the model has already been destroyed elsewhere, and deleting null does nothing.
    delete samples_.data();
}

QVariant CategoryItem::data(int column, int role) const
{
    if (column != 0)
        return {};
    switch (role) {
    case CategoryModel::IdRole:
        return id_;
    case CategoryModel::NameRole:
        return name_;
    case CategoryModel::ThumbnailRole:
        return QUrl::fromLocalFile(thumbnailPath_);
    case CategoryModel::SamplesRole:
        // A variant remembers the static type, so the cast lets views receive it as a general item
        // model.
        return QVariant::fromValue(static_cast<QAbstractItemModel*>(samples_.data()));
    default:
        // "checked" included: the view keeps which categories are open.
        return {};
    }
}

Qt::ItemFlags CategoryItem::flags(int) const
{
    // The samples hang on SamplesRole, not on child rows, so views needn't look for children.
    return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

CategoryModel::CategoryModel(QObject* parent)
    : TreeModel(parent)
{
}

QHash<int, QByteArray> CategoryModel::roleNames() const
{
    return {
        { IdRole, QByteArrayLiteral("id") },
        { NameRole, QByteArrayLiteral("name") },
        { ThumbnailRole, QByteArrayLiteral("thumbnail") },
        { SamplesRole, QByteArrayLiteral("samples") },
        { CheckedRole, QByteArrayLiteral("checked") },
    };
}

void CategoryModel::addCategory(const QString& id, const QString& name,
                                const QString& thumbnailPath, SampleModel* samples)
{
    root()->appendChild(new CategoryItem(id, name, thumbnailPath, samples));
}

} // namespace App::SamplesPack

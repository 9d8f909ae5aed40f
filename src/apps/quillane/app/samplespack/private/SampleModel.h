/*
 * Declares a flat, read-only tree model whose rows are samples fixed at construction.
 * SampleModel::addSample creates the SampleItem rows, and each item answers the model's roles
 * itself, so a new role needs an enumerator, a case in SampleItem::data and an entry in roleNames.
 */
#pragma once

#include "appenums.h"
#include "qtextras/modelview/treemodel.h"

#include <QStringList>

namespace App::SamplesPack {

// One sample of a samples-pack category, as read from the SDK's samples metadata.
class SampleItem : public QtExtras::TreeItem
{
public:
    SampleItem(const QString& id, const QString& name, const QString& desc, const QString& docsLink,
               const QStringList& tags, const QString& defaultWorld,
               const QString& contentRelativePath, const QString& runArgs, const QString& editArgs,
               bool hasSources);

    QVariant data(int column, int role) const override;
    Qt::ItemFlags flags(int column) const override;

private:
    const QString id_;
    const QString name_;
    const QString desc_;
    const QString docsLink_;
    // Kept as QList<QString> and not QStringList, because the declared type decides the type of
    // the variant that data() returns.
    const QList<QString> tags_;
    const QString defaultWorld_;
    const QString contentRelativePath_;
    const QString runArgs_;
    const QString editArgs_;
    const bool hasSources_;
};

// The samples of one category, in the order they were added. Read-only.
class SampleModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        // Only this value is set: the others count up from it, so NameRole is App::IdRole + 1 and
        // HasSourcesRole is App::IdRole + 9.
        IdRole = App::IdRole,
        NameRole,
        DescRole,
        DocsLinkRole,
        TagsRole,
        DefaultWorldRole,
        ContentRelativePathRole,
        RunArgsRole,
        EditArgsRole,
        HasSourcesRole,
    };
    Q_ENUM(Roles)

    explicit SampleModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    void addSample(const QString& id, const QString& name, const QString& desc,
                   const QString& docsLink, const QStringList& tags, const QString& defaultWorld,
                   const QString& contentRelativePath, const QString& runArgs,
                   const QString& editArgs, bool hasSources);
};

} // namespace App::SamplesPack

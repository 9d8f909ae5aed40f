/*
 * Gives a view the samples of one category, one row per sample, with each value fetched by role.
 * addSample wraps its arguments in a SampleItem and appends it under the root, so rows keep the
 * order of the calls. A view learns the QML names from roleNames and then reads values through
 * SampleItem::data. The item's fields are const, so no change signal for a row is needed. The
 * model's constructor registers the tag list conversion, so it is in place before a row can be
 * read.
 */
#include "SampleModel.h"

#include <QMetaType>
#include <QSequentialIterable>

namespace App::SamplesPack {

namespace {

// QML reads the tags as a list only through a sequential-iterable converter of the list type.
void registerTagsType()
{
    // The static local makes the lambda run once per process, on the first model built; later
    // calls find it done.
    static const bool registered = [] {
        qRegisterMetaType<QList<QString>>("QList<QString>");
        // Qt refuses a second converter for the same pair of types with a warning, so one
        // registered elsewhere is kept.
        if (!QMetaType::hasRegisteredConverterFunction<
                QList<QString>, QtMetaTypePrivate::QSequentialIterableImpl>())
            QMetaType::registerConverter<QList<QString>,
                                         QtMetaTypePrivate::QSequentialIterableImpl>(
                QtMetaTypePrivate::QSequentialIterableConvertFunctor<QList<QString>>());
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace

SampleItem::SampleItem(const QString& id, const QString& name, const QString& desc,
                       const QString& docsLink, const QStringList& tags,
                       const QString& defaultWorld, const QString& contentRelativePath,
                       const QString& runArgs, const QString& editArgs, bool hasSources)
    : id_(id)
    , name_(name)
    , desc_(desc)
    , docsLink_(docsLink)
    , tags_(tags)
    , defaultWorld_(defaultWorld)
    , contentRelativePath_(contentRelativePath)
    , runArgs_(runArgs)
    , editArgs_(editArgs)
    , hasSources_(hasSources)
{
}

QVariant SampleItem::data(int column, int role) const
{
    // Values live in column 0; another column gets an invalid variant, as does an unknown role.
    if (column != 0)
        return {};
    switch (role) {
    case SampleModel::IdRole:
        return id_;
    case SampleModel::NameRole:
        return name_;
    case SampleModel::DescRole:
        return desc_;
    case SampleModel::DocsLinkRole:
        return docsLink_;
    case SampleModel::TagsRole:
        // The variant holds QList<QString> itself, the exact type registerTagsType covers.
        return QVariant::fromValue(tags_);
    case SampleModel::DefaultWorldRole:
        return defaultWorld_;
    case SampleModel::ContentRelativePathRole:
        return contentRelativePath_;
    case SampleModel::RunArgsRole:
        return runArgs_;
    case SampleModel::EditArgsRole:
        return editArgs_;
    case SampleModel::HasSourcesRole:
        return hasSources_;
    default:
        return {};
    }
}

Qt::ItemFlags SampleItem::flags(int) const
{
    // Rows are enabled but neither selectable nor editable, and views need not ask them for
    // children.
    return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

SampleModel::SampleModel(QObject* parent)
    : TreeModel(parent)
{
    registerTagsType();
}

QHash<int, QByteArray> SampleModel::roleNames() const
{
    return {
        { IdRole, QByteArrayLiteral("id") },
        { NameRole, QByteArrayLiteral("name") },
        { DescRole, QByteArrayLiteral("desc") },
        { TagsRole, QByteArrayLiteral("tags") },
        { DocsLinkRole, QByteArrayLiteral("docsLink") },
        { DefaultWorldRole, QByteArrayLiteral("defaultWorld") },
        { ContentRelativePathRole, QByteArrayLiteral("contentRelativePath") },
        { RunArgsRole, QByteArrayLiteral("runArgs") },
        { EditArgsRole, QByteArrayLiteral("editArgs") },
        { HasSourcesRole, QByteArrayLiteral("hasSources") },
    };
}

void SampleModel::addSample(const QString& id, const QString& name, const QString& desc,
                            const QString& docsLink, const QStringList& tags,
                            const QString& defaultWorld, const QString& contentRelativePath,
                            const QString& runArgs, const QString& editArgs, bool hasSources)
{
    root()->appendChild(new SampleItem(id, name, desc, docsLink, tags, defaultWorld,
                                       contentRelativePath, runArgs, editArgs, hasSources));
}

} // namespace App::SamplesPack

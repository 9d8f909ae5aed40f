/*
 * Holds sample categories as rows of a flat tree model for QML. setCategories() turns each section
 * into an Item, which answers the roles from its own copy of the section and stores the one
 * writable value, the checked flag. Because a row hands out its samples as a vector inside a
 * QVariant, the constructor registers the needed meta types before any row exists. Both
 * setCategories() and clear() end with updated(), which is what makes bindings to size and empty
 * read again.
 */
#include "SamplesModel.h"

#include <QMetaType>
#include <QSequentialIterable>
#include <QUrl>

namespace App::Private {

namespace {

// QML walks a row's samples only through a sequential-iterable converter of the vector type.
void registerSampleTypes()
{
    // A static local is initialised once, so further models skip the registration.
    static const bool registered = [] {
        qRegisterMetaType<Pr::Sample>("Pr::Sample");
        qRegisterMetaType<QVector<Pr::Sample>>("QVector<Pr::Sample>");
        // Qt refuses a second converter for the same pair of types with a warning, so an existing
        // one is kept.
        if (!QMetaType::hasRegisteredConverterFunction<
                QVector<Pr::Sample>, QtMetaTypePrivate::QSequentialIterableImpl>())
            QMetaType::registerConverter<QVector<Pr::Sample>,
                                         QtMetaTypePrivate::QSequentialIterableImpl>(
                QtMetaTypePrivate::QSequentialIterableConvertFunctor<QVector<Pr::Sample>>());
        return true;
    }();
    Q_UNUSED(registered)
}

// One category row. It copies the section's fields, so the vector given to setCategories() may go
// away afterwards.
class Item : public QtExtras::TreeItem
{
public:
    explicit Item(const Pr::SampleSection& section)
        : name_(section.name)
        , title_(section.title)
        , imagePath_(section.imagePath)
        , description_(section.description)
        , samples_(section.samples)
    {
    }

    QVariant data(int column, int role) const override
    {
        if (column != 0)
            return {};
        switch (role) {
        case SamplesModel::NameRole:
            return name_;
        case SamplesModel::TitleRole:
            return title_;
        case SamplesModel::DescriptionRole:
            return description_;
        case SamplesModel::ImageRole:
            // QML expects a URL, so the local path is converted. A category without a picture
            // gives an empty URL.
            return imagePath_.isEmpty() ? QUrl() : QUrl::fromLocalFile(imagePath_);
        case SamplesModel::SamplesRole:
            return QVariant::fromValue(samples_);
        case SamplesModel::CheckedRole:
            return checked_;
        default:
            return {};
        }
    }

    bool setData(int column, const QVariant& value, int role) override
    {
        // Only the checked role can be written. For other roles or columns, false tells the caller
        // that nothing changed.
        if (column != 0 || role != SamplesModel::CheckedRole)
            return false;
        checked_ = value.toBool();
        return true;
    }

    Qt::ItemFlags flags(int) const override
    {
        return Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
    }

private:
    const QString name_;
    const QString title_;
    const QString imagePath_;
    const QString description_;
    const QVector<Pr::Sample> samples_;
    bool checked_ = false;
};

} // namespace

SamplesModel::SamplesModel(QObject* parent)
    : TreeModel(parent)
{
    registerSampleTypes();
}

QHash<int, QByteArray> SamplesModel::roleNames() const
{
    return {
        { NameRole, QByteArrayLiteral("name") },
        { TitleRole, QByteArrayLiteral("title") },
        { DescriptionRole, QByteArrayLiteral("description") },
        { ImageRole, QByteArrayLiteral("image") },
        { SamplesRole, QByteArrayLiteral("samples") },
        { CheckedRole, QByteArrayLiteral("checked") },
    };
}

void SamplesModel::setCategories(const QVector<Pr::SampleSection>& categories)
{
    for (const Pr::SampleSection& category : categories)
        root()->appendChild(new Item(category));
    // Emitted once after all rows are in, so a binding to size sees the final count and no steps
    // in between.
    emit updated();
}

void SamplesModel::clear()
{
    // The rows go first: a handler of updated() that reads size must already find the model empty.
    TreeModel::clear();
    emit updated();
}

} // namespace App::Private

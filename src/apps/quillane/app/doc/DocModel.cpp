/*
 * Wraps each documentation record in a row that answers the id and version roles in column 0 and
 * returns an invalid value for anything else.
 */
#include "DocModel.h"

namespace App::Private {

namespace {

class Item : public QtExtras::TreeItem
{
public:
    explicit Item(const Pk::Doc& doc)
        : doc_(doc)
    {
    }

    QVariant data(int column, int role) const override
    {
        if (column != 0)
            return {};
        switch (role) {
        case IdRole:
            return doc_.id;
        case VersionRole:
            return doc_.version;
        default:
            return {};
        }
    }

private:
    // A copy, because a new answer replaces the catalogue's records before the model is cleared;
    // rows must not refer to the old vector in between.
    Pk::Doc doc_;
};

} // namespace

DocModel::DocModel(QObject* parent)
    : QtExtras::TreeModel(parent)
{
}

QHash<int, QByteArray> DocModel::roleNames() const
{
    return { { IdRole, QByteArrayLiteral("docId") },
             { VersionRole, QByteArrayLiteral("version") } };
}

void DocModel::addDoc(const Pk::Doc& doc)
{
    root()->appendChild(new Item(doc));
}

} // namespace App::Private

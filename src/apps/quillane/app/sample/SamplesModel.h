#pragma once

#include "appenums.h"
#include "project/samples.h"
#include "qtextras/modelview/treemodel.h"

namespace App::Private {

// The sample categories of one kind, in the order they were added. The view opens a category by
// writing its "checked" role; everything else is read-only.
class SamplesModel : public QtExtras::TreeModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY updated)
    Q_PROPERTY(bool empty READ empty NOTIFY updated)

public:
    enum Roles {
        NameRole = App::UserRole + 1,
        TitleRole,
        DescriptionRole,
        ImageRole,
        SamplesRole,
        CheckedRole,
    };
    Q_ENUM(Roles)

    explicit SamplesModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    int size() const { return rowCount(); }
    bool empty() const { return rowCount() == 0; }

    // Appends after the rows already there.
    void setCategories(const QVector<Pr::SampleSection>& categories);
    void clear();

signals:
    void updated();
};

} // namespace App::Private

#pragma once

#include "appenums.h"
#include "package/records.h"
#include "qtextras/modelview/treemodel.h"

namespace App::Private {

// The offline documentation packages: id and version only, no display role.
class DocModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    explicit DocModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    void addDoc(const Pk::Doc& doc);
};

} // namespace App::Private

#include "testsupport/models.h"

namespace TestSupport {

RoleMap roleMap(const QHash<int, QByteArray>& names)
{
    RoleMap result;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        result.insert(it.key(), it.value());
    return result;
}

QByteArrayList byteArrayColumn(const QAbstractItemModel& model, int role)
{
    QByteArrayList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.index(row, 0).data(role).toByteArray());
    return result;
}

QStringList stringColumn(const QAbstractItemModel& model, int role)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.index(row, 0).data(role).toString());
    return result;
}

} // namespace TestSupport

/*
 * Reads single roles from column 0 of a model's top-level rows into plain values that a test can
 * compare.
 */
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
    // A value that does not convert to text becomes an empty string, so list positions still match
    // row numbers.
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.index(row, 0).data(role).toString());
    return result;
}

int rowOfKey(const QAbstractItemModel& model, int keyRole, const QByteArray& key)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        // Compares bytes, so a key held as a QString matches by its UTF-8 form, and a row without
        // a key matches an empty `key`.
        if (model.index(row, 0).data(keyRole).toByteArray() == key)
            return row;
    }
    return -1;
}

QVariant dataOfKey(const QAbstractItemModel& model, int keyRole, const QByteArray& key, int role)
{
    const int row = rowOfKey(model, keyRole, key);
    // A row that has no data for `role` gives an invalid value too; rowOfKey() tells the two cases
    // apart.
    return row < 0 ? QVariant() : model.index(row, 0).data(role);
}

} // namespace TestSupport

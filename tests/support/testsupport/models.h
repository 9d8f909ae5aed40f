#pragma once

#include <QAbstractItemModel>
#include <QByteArrayList>
#include <QHash>
#include <QMap>
#include <QStringList>
#include <QVariant>

namespace TestSupport {

// roleNames() ordered by role, so that a failed comparison lists both sides in the same order.
using RoleMap = QMap<int, QByteArray>;
RoleMap roleMap(const QHash<int, QByteArray>& names);

// One role of every top-level row, top to bottom.
QByteArrayList byteArrayColumn(const QAbstractItemModel& model, int role);
QStringList stringColumn(const QAbstractItemModel& model, int role);
// The first top-level row whose `keyRole` holds `key`; -1 when none does.
int rowOfKey(const QAbstractItemModel& model, int keyRole, const QByteArray& key);
// `role` of that row; invalid when there is none.
QVariant dataOfKey(const QAbstractItemModel& model, int keyRole, const QByteArray& key, int role);

} // namespace TestSupport

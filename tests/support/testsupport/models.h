#pragma once

#include <QAbstractItemModel>
#include <QByteArrayList>
#include <QHash>
#include <QMap>
#include <QStringList>

namespace TestSupport {

// roleNames() ordered by role, so that a failed comparison lists both sides in the same order.
using RoleMap = QMap<int, QByteArray>;
RoleMap roleMap(const QHash<int, QByteArray>& names);

// One role of every top-level row, top to bottom.
QByteArrayList byteArrayColumn(const QAbstractItemModel& model, int role);
QStringList stringColumn(const QAbstractItemModel& model, int role);

} // namespace TestSupport

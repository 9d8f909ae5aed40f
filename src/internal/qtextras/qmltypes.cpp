/*
 * Registers the item-model helper types with the QML engine under two module names, with version
 * 1.0 for the named types.
 */
#include "qtextras/qmltypes.h"

#include "qtextras/modelview/keyvaluemodel.h"
#include "qtextras/modelview/searchproxymodel.h"

#include <QQmlEngine>
#include <QSortFilterProxyModel>

namespace QtExtras {

void registerQmlTypes()
{
    // Makes repeated calls harmless: the first one sets the flag and registers, later ones return
    // at once.
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    qmlRegisterAnonymousType<QAbstractItemModel>("com.corvane.qtextras", 1);
    qmlRegisterType<QSortFilterProxyModel>("com.corvane.qtextras", 1, 0, "QSortFilterProxyModel");
    // QML can read the enums through this name but cannot create an object of it.
    qmlRegisterUncreatableMetaObject(KeyValueModelRoles::staticMetaObject, "com.corvane.qtextras",
                                     1, 0, "KeyValueModel", QStringLiteral("Exposes enums only."));
    qmlRegisterType<SearchProxyModel>("com.corvane.quillane", 1, 0, "SearchProxyModel");
}

} // namespace QtExtras

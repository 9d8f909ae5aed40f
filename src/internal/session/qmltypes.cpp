/*
 * Makes Error known to the meta-type system and the Cr enums readable in QML; a static flag turns
 * repeated calls into no-ops.
 */
#include "session/qmltypes.h"

#include "session/error.h"

#include <QQmlEngine>

namespace Cr {

void registerSessionQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    qRegisterMetaType<Cr::Error>("Cr::Error");
    qmlRegisterUncreatableMetaObject(Cr::staticMetaObject, "com.corvane.session", 1, 0, "Enums",
                                     QStringLiteral("Application-wide enums and constants."));
}

} // namespace Cr

/*
 * Registers the REST error types with Qt and QML once per process; the plain static flag has no
 * locking, so calls belong on one thread.
 */
#include "rest/qmltypes.h"

#include "rest/enums.h"
#include "rest/error.h"

#include <QQmlEngine>

namespace Rest {

void registerRestQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    qRegisterMetaType<Rest::Error>("Rest::Error");
    qRegisterMetaType<Rest::IOError>("Rest::IOError");
    qmlRegisterUncreatableType<Rest::Error>("com.corvane.rest", 1, 0, "Error",
                                            QStringLiteral("REST Service error value."));
}

} // namespace Rest

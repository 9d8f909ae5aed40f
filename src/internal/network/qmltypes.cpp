/*
 * Registers the network value types and the stream pointer with Qt's meta-type system, and the
 * namespace's enums with QML, once per process.
 */
#include "network/qmltypes.h"

#include "network/httpheaders.h"
#include "network/request.h"
#include "network/stream.h"

#include <QQmlEngine>

namespace Net {

void registerNetworkQmlTypes()
{
    // A plain flag without a lock, so two threads must not make the first call together.
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    qRegisterMetaType<Net::Request>("Net::Request");
    qRegisterMetaType<Net::Response>("Net::Response");
    qRegisterMetaType<Net::HttpMethod>("Net::HttpMethod");
    qRegisterMetaType<const Net::Stream*>("const Net::Stream*");
    qmlRegisterUncreatableMetaObject(Net::staticMetaObject, "com.corvane.net", 1, 0, "Enums",
                                     QStringLiteral("Network service enums and constants."));
}

} // namespace Net

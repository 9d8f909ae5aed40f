/*
 * Filters what later starts send to the running instance. acceptDeepLinks checks each received
 * message with isAcceptedDeepLink and forwards the raw bytes to navigation, while deepLinkArgument
 * finds a link among a start's own arguments.
 */
#include "deeplinks.h"
#include "logging.h"
#include "navigation/navigationservice.h"
#include "singleapplication.h"

namespace App::Private {

namespace {
const QString deepLinkScheme = QStringLiteral("ruradidoza://");
} // namespace

bool isAcceptedDeepLink(const QByteArray& message)
{
    // The limit counts bytes, not characters, and is tested before the message is decoded; exactly
    // 8192 bytes still pass.
    if (message.size() > maxDeepLinkBytes)
        return false;
    return QString::fromUtf8(message).startsWith(deepLinkScheme, Qt::CaseInsensitive);
}

QString deepLinkArgument(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (argument.startsWith(deepLinkScheme, Qt::CaseInsensitive))
            return argument;
    }
    return {};
}

void acceptDeepLinks(SingleApplication& application, Nav::NavigationService& navigation)
{
    // With navigation as the context object, Qt drops the connection when it is destroyed, so the
    // captured reference is not used afterwards.
    QObject::connect(&application, &SingleApplication::receivedMessage, &navigation,
                     [&navigation](uint instanceId, const QByteArray& message) {
                         if (isAcceptedDeepLink(message))
                             navigation.onMessageReceived(instanceId, message);
                         else
                             qCWarning(lcQuillane) << "Ignored a message of" << message.size()
                                                   << "bytes from instance" << instanceId;
                     });
}

} // namespace App::Private

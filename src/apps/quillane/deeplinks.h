#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class SingleApplication;

namespace Nav {
class NavigationService;
}

namespace App::Private {

// Deep links are the only thing a later start may pass on, and only short ones.
constexpr int maxDeepLinkBytes = 8192;
bool isAcceptedDeepLink(const QByteArray& message);

// The first argument that is a deep link (scheme in any case); empty when there is none.
QString deepLinkArgument(const QStringList& arguments);

// The links later starts hand to this one reach `navigation`; any other message is logged and
// dropped.
void acceptDeepLinks(SingleApplication& application, Nav::NavigationService& navigation);

} // namespace App::Private

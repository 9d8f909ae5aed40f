#pragma once

#include "network/request.h"

#include <QNetworkRequest>

class QNetworkReply;

namespace Net {

constexpr int defaultTransferTimeoutMs = 30000;

// Builds the Qt request of every request of the program: the raw headers, the transfer time-out
// and the redirect policy. Redirects are verified by the caller (see guardRedirects): Qt would
// send our raw headers, the sign-in token among them, to wherever a server points it.
QNetworkRequest makeNetworkRequest(const Request& request);

// A transfer that moves no data for this long is abandoned. Tests shorten it so that a stalled
// server does not hold them for half a minute; the program never changes it.
int transferTimeout();
void setTransferTimeout(int ms);

// Scheme, host and port are equal (the port by its scheme's default when absent).
bool isSameOrigin(const QUrl& a, const QUrl& b);

enum class RedirectScope {
    SameOrigin, // requests that carry credentials
    AnyOrigin, // requests without any header of ours; never from https to http
};

// Lets the reply follow a redirect only within scope and aborts it otherwise. The reply must
// have been made from makeNetworkRequest.
void guardRedirects(QNetworkReply* reply, RedirectScope scope);

// Whether a redirect from one URL to the next one stays within scope.
bool isRedirectAllowed(const QUrl& from, const QUrl& to, RedirectScope scope);

} // namespace Net

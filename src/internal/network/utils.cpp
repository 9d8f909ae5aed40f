/*
 * Builds Qt requests and decides which redirects they may follow. makeNetworkRequest() sets the
 * user-verified policy, under which Qt waits at a redirect for an answer; guardRedirects() gives
 * it, as isRedirectAllowed() decides. The time-out is one process-wide atomic value, read as each
 * request is built, so a change does not reach requests already made.
 */
#include "network/utils.h"

#include "network/logging.h"

#include <QNetworkReply>

#include <atomic>
#include <memory>

namespace Net {

namespace {
std::atomic<int> transferTimeoutMs { defaultTransferTimeoutMs };
} // namespace

QNetworkRequest makeNetworkRequest(const Request& request)
{
    QNetworkRequest networkRequest(request.url());
    const auto& headers = request.headers();
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        networkRequest.setRawHeader(it.key(), it.value());
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::UserVerifiedRedirectPolicy);
    networkRequest.setTransferTimeout(transferTimeout());
    return networkRequest;
}

int transferTimeout()
{
    return transferTimeoutMs.load();
}

void setTransferTimeout(int ms)
{
    transferTimeoutMs.store(ms);
}

bool isSameOrigin(const QUrl& a, const QUrl& b)
{
    const QString scheme = a.scheme().toLower();
    // An absent port counts as the scheme's own, so https without a port equals https on 443. For
    // other schemes -1 stands for absent, and matches only another absent port.
    const int defaultPort = scheme == QLatin1String("https") ? 443
        : scheme == QLatin1String("http")                    ? 80
                                                             : -1;
    return scheme == b.scheme().toLower() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(defaultPort) == b.port(defaultPort);
}

bool isRedirectAllowed(const QUrl& from, const QUrl& to, RedirectScope scope)
{
    if (scope == RedirectScope::SameOrigin)
        return isSameOrigin(from, to);
    const QString toScheme = to.scheme().toLower();
    if (toScheme != QLatin1String("http") && toScheme != QLatin1String("https"))
        return false;
    // Even the wider scope refuses a step from https down to http; http to https passes.
    return !(from.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
             && toScheme == QLatin1String("http"));
}

void guardRedirects(QNetworkReply* reply, RedirectScope scope)
{
    // Qt has moved the reply to the new URL by the time it asks: keep the one we came from.
    auto current = std::make_shared<QUrl>(reply->request().url());
    QObject::connect(
        reply, &QNetworkReply::redirected, reply, [reply, scope, current](const QUrl& url) {
            // A relative target is resolved against the previous hop, so a chain is judged step by
            // step.
            const QUrl target = current->resolved(url);
            if (isRedirectAllowed(*current, target, scope)) {
                *current = target;
                emit reply->redirectAllowed();
                return;
            }
            qCWarning(lcNet).noquote() << "Redirect refused:" << current->toDisplayString() << "->"
                                       << target.toDisplayString();
            // The reply then ends with finished() and an OperationCanceledError.
            reply->abort();
        });
}

} // namespace Net

#include "testsupport/restclient.h"

namespace TestSupport {

RestClient::RestClient(const QUrl& host, qint64 banMs)
    : hosts_(banMs)
{
    network_ = std::make_unique<Net::NetworkService>(&manager_);
    downloads_ = std::make_unique<Net::DownloadService>(&manager_);
    if (!host.isEmpty())
        hosts_.addHost(host, 0);
    rest_ = std::make_unique<Rest::RestService>(network_.get(), downloads_.get(), &hosts_);
}

RestClient::~RestClient() = default;

bool RestClient::start()
{
    keepLoopbackOffProxies();
    if (!service_.start())
        return false;
    token_ = service_.signIn();
    hosts_.addHost(service_.url(), 0);
    rest_->setMirrorId("local");
    rest_->setAuthId(token_);
    // The host and ids are set even when the sign-in gave no token.
    return !token_.isEmpty();
}

} // namespace TestSupport

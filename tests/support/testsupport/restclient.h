#pragma once

// The REST client of a test: the program's own network and REST services over one host, either
// a given one or a developer-service stand-in of its own that it signs in to.

#include "testsupport/devservice.h"

#include "network/networkservice.h"
#include "rest/private/hostprovider.h"
#include "rest/restservice.h"

#include <QNetworkAccessManager>
#include <QUrl>

#include <memory>

namespace TestSupport {

class RestClient
{
public:
    // How long a failing host is left out, as the program does.
    static constexpr qint64 DefaultBanMs = 30000;
    // Never left out: a test that drops a connection on purpose must not lose its only host.
    static constexpr qint64 NoBan = 0;

    // A client of `host`; with no host, start() gives it its stand-in.
    explicit RestClient(const QUrl& host = {}, qint64 banMs = DefaultBanMs);
    RestClient(const RestClient&) = delete;
    RestClient& operator=(const RestClient&) = delete;
    ~RestClient();

    // Starts the client's own stand-in, makes it the host and signs in to it: the mirror is
    // "local" and the token is sent as the auth id. False when any of this failed.
    bool start();

    Rest::RestService* rest() const { return rest_.get(); }
    Rest::Private::HostProvider* hosts() { return &hosts_; }
    DevService& service() { return service_; }
    QByteArray token() const { return token_; }

private:
    DevService service_;
    QByteArray token_;
    QNetworkAccessManager manager_;
    std::unique_ptr<Net::NetworkService> network_;
    std::unique_ptr<Net::DownloadService> downloads_;
    Rest::Private::HostProvider hosts_;
    std::unique_ptr<Rest::RestService> rest_;
};

} // namespace TestSupport

#pragma once

#include "network/inetworkservice.h"

class QNetworkAccessManager;

namespace Net {

// Queries over the shared manager, which it does not own.
class NetworkService : public INetworkService
{
    Q_OBJECT

public:
    explicit NetworkService(QNetworkAccessManager* manager);

    std::shared_ptr<Base::Future<Response>> get(Request request) override;
    std::shared_ptr<Base::Future<Response>> post(Request request) override;

private:
    std::shared_ptr<Base::Future<Response>> send(const Request& request, HttpMethod method);

    QNetworkAccessManager* manager_;
};

// Streamed transfers over the shared manager, which it does not own.
class DownloadService : public IDownloadService
{
    Q_OBJECT

public:
    explicit DownloadService(QNetworkAccessManager* manager);

    std::unique_ptr<Stream> get(Request request) override;
    std::unique_ptr<Stream> post(Request request) override;

private:
    QNetworkAccessManager* manager_;
};

} // namespace Net

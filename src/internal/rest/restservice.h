#pragma once

#include "network/httpheaders.h"
#include "rest/irestservice.h"
#include "rest/requestexecutor.h"

#include <QUrlQuery>

namespace Net {
class INetworkService;
class IDownloadService;
class Request;
} // namespace Net

namespace Rest {

class IHostProvider;

// The developer service over the hosts of the active mirror, with failover for queries and
// archive downloads on worker threads.
class RestService : public IRestService
{
    Q_OBJECT

public:
    RestService(Net::INetworkService* network, Net::IDownloadService* downloads,
                IHostProvider* hosts);
    ~RestService() override;

    void setMirrorId(QByteArray mirrorId) override;
    void setAuthId(QByteArray authId) override;
    QByteArray authId() const override;

    FutureOf<LoginInfo> login(QString username, QString password) override;
    FutureOf<UpdateCDNResponse> updateUserCdn(QString slug) override;
    FutureOf<CDNList> cdns() override;
    FutureOf<CountriesInfo> countries() override;
    FutureOf<SignUpInfo> requestBrenna(QString firstName, QString lastName, QString email,
                                       QString password, QString countryCode, bool subscribed,
                                       bool eulaAccepted) override;
    FutureOf<LoginInfo> confirmEmail(QString codeId, QString code) override;
    FutureOf<SignUpInfo> refreshConfirmationCode(QString codeId) override;
    FutureOf<UserInfo> getUserInfo() override;
    FutureOf<SdkDict> sdks() override;
    FutureOf<RevokedSdks> revokedSdks() override;
    FutureOf<LatestSdk> latestSdk() override;
    FutureOf<DemoDict> demos() override;
    FutureOf<AddonDict> addons() override;
    FutureOf<DocDict> docs() override;
    FutureOf<ToolDict> tools() override;
    FutureOf<AssetDict> assets() override;
    FutureOf<SamplesPackDict> samplesPacks() override;
    FutureOf<QVector<Template>> templates() override;
    FutureOf<QVector<TemplateVersion>> templateVersions(QString name, int skip, int limit) override;
    FutureOf<Quillane> latestQuillane() override;

    std::shared_ptr<Resource> downloadSdk(QByteArray id, QString dstPath,
                                          qulonglong offset) override;
    std::shared_ptr<Resource> downloadDemo(QByteArray id, QString dstPath,
                                           qulonglong offset) override;
    std::shared_ptr<Resource> downloadAddon(QByteArray id, QString dstPath,
                                            qulonglong offset) override;
    std::shared_ptr<Resource> downloadDoc(QByteArray id, QString dstPath,
                                          qulonglong offset) override;
    std::shared_ptr<Resource> downloadQuillane(QByteArray id, QString dstPath,
                                               qulonglong offset) override;
    std::shared_ptr<Resource> downloadAsset(QByteArray id, QString dstPath,
                                            qulonglong offset) override;
    std::shared_ptr<Resource> downloadSamplesPack(QByteArray id, QString dstPath,
                                                  qulonglong offset) override;
    std::shared_ptr<Resource> downloadTemplate(QByteArray id, QString dstPath,
                                               qulonglong offset) override;
    std::shared_ptr<Resource> downloadTool(QByteArray id, QString dstPath,
                                           qulonglong offset) override;
    std::shared_ptr<Resource> download(QUrl url, QString dstPath) override;

    VoidFuture healthCheck() override;
    VoidFuture sendStatistics(QByteArray json) override;
    void cancelAll() override;

    // What a query sends, apart from the host and the headers every request carries.
    struct Endpoint
    {
        enum class Body { None, Form, Json };
        Net::HttpMethod method = Net::GET;
        // Already percent-encoded where it holds outside text.
        QString path;
        QList<QPair<QString, QString>> query;
        Body contentType = Body::None;
        QByteArray body;
        bool token = false;
    };

signals:
    void startedDownload(qulonglong id, const Rest::Resource& resource, QString url);
    // One query was delivered; success is false when no host could be reached.
    void requestFinished(bool success);

private:
    template<typename T> std::shared_ptr<Base::Future<Result<T>>> query(Endpoint endpoint);
    std::shared_ptr<Resource> downloadArchive(const QString& path, const QByteArray& id,
                                              const QString& dstPath, qulonglong offset);
    void addCommonHeaders(Net::Request& request) const;

    Net::INetworkService* network_;
    Net::IDownloadService* downloads_;
    IHostProvider* hosts_;
    RequestExecutor executor_;
    QByteArray version_;
    QByteArray authId_;
    QByteArray mirrorId_;
};

// The body of a form: every value percent-encoded before it joins the query text, so that "&",
// "=", "+" and "%" reach the service as they were typed.
QByteArray formBody(const QList<QPair<QString, QString>>& fields);

// The URL of an endpoint on a host: scheme, host and port of the base, the endpoint's path and
// query.
QUrl endpointUrl(const QUrl& base, const QString& encodedPath,
                 const QList<QPair<QString, QString>>& query = {});

// One path segment of outside text: everything but letters, digits, "-", "_" and "~" is
// percent-encoded, so that a "/" cannot change the path. QUrl decodes the dots again: a text
// that is a dot segment on its own must not be sent.
QString encodePathSegment(const QString& text);

} // namespace Rest

/*
 * Declares the offline counterpart of RestService behind the same IRestService interface, so
 * callers can hold either one and make the same calls. The class adds no data members: setters
 * forget what they are given, queries return futures that are set on return, and downloads hand
 * back null. Code written against the interface therefore has to cope with empty answers and
 * missing resources.
 */
#pragma once

#include "rest/irestservice.h"

namespace Net {
// A forward declaration is enough, as the pointer is accepted but not used.
class INetworkService;
}

namespace Rest {

class IHostProvider;

// Stands in for the developer service while the user works offline: every query succeeds at
// once with an empty answer, downloads give no resource, and no signal is ever emitted.
class RestServiceOffline : public IRestService
{
    Q_OBJECT

public:
    // Gives the same object as the constructor below, for callers that have no services to pass.
    RestServiceOffline();
    // The application shell hands it the same services as the online one; it uses neither.
    RestServiceOffline(Net::INetworkService* network, IHostProvider* hosts);

    // Neither this id nor the auth id is remembered, so both have to be set again on the online
    // service after a switch.
    void setMirrorId(QByteArray mirrorId) override;
    void setAuthId(QByteArray authId) override;
    QByteArray authId() const override;

    // The arguments of the queries have no influence on the answers; nothing is validated, stored
    // or sent.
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
    // The answer has available set to false, so check that field before reading the others.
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

    // Returns null, like the other downloads here. The destination file is not created or changed,
    // and the offset is ignored.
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
    // Null as well, even for a URL that does not belong to the service.
    std::shared_ptr<Resource> download(QUrl url, QString dstPath) override;

    VoidFuture healthCheck() override;
    // Reports success although the data is dropped, so a caller that clears its records on success
    // loses them.
    VoidFuture sendStatistics(QByteArray json) override;
    void cancelAll() override;
};

} // namespace Rest

/*
 * Declares the abstract contract through which callers query the service and download archives. A
 * query returns at once with a shared future that later holds either the value or an Error, while
 * a download returns a Resource that stands for the running transfer to dstPath. Failures
 * therefore arrive by two paths: in the future itself, and for answers without a readable envelope
 * also through queryFailed, which comes first. As a QObject it can be given a parent, which then
 * deletes it.
 */
#pragma once

#include "base/future.h"
#include "rest/error.h"
#include "rest/records.h"
#include "rest/resource.h"

#include <QObject>

#include <memory>

namespace Rest {

// The developer service: sign-in, profile, catalogues, archive downloads, health check and
// statistics.
class IRestService : public QObject
{
    Q_OBJECT

public:
    // A failure travels as a value: the future is set in both cases, and the reader must check
    // whether the Result holds a T or an Error before using it. The shared pointer lets several
    // holders keep one future.
    template<typename T> using FutureOf = std::shared_ptr<Base::Future<Result<T>>>;
    using VoidFuture = std::shared_ptr<Base::Future<tl::expected<void, Error>>>;

    explicit IRestService(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    virtual void setMirrorId(QByteArray mirrorId) = 0;
    virtual void setAuthId(QByteArray authId) = 0;
    virtual QByteArray authId() const = 0;

    virtual FutureOf<LoginInfo> login(QString username, QString password) = 0;
    virtual FutureOf<UpdateCDNResponse> updateUserCdn(QString slug) = 0;
    virtual FutureOf<CDNList> cdns() = 0;
    virtual FutureOf<CountriesInfo> countries() = 0;
    virtual FutureOf<SignUpInfo> requestBrenna(QString firstName, QString lastName, QString email,
                                               QString password, QString countryCode,
                                               bool subscribed, bool eulaAccepted)
        = 0;
    virtual FutureOf<LoginInfo> confirmEmail(QString codeId, QString code) = 0;
    virtual FutureOf<SignUpInfo> refreshConfirmationCode(QString codeId) = 0;
    virtual FutureOf<UserInfo> getUserInfo() = 0;
    virtual FutureOf<SdkDict> sdks() = 0;
    virtual FutureOf<RevokedSdks> revokedSdks() = 0;
    virtual FutureOf<LatestSdk> latestSdk() = 0;
    virtual FutureOf<DemoDict> demos() = 0;
    virtual FutureOf<AddonDict> addons() = 0;
    virtual FutureOf<DocDict> docs() = 0;
    virtual FutureOf<ToolDict> tools() = 0;
    virtual FutureOf<AssetDict> assets() = 0;
    virtual FutureOf<SamplesPackDict> samplesPacks() = 0;
    virtual FutureOf<QVector<Template>> templates() = 0;
    virtual FutureOf<QVector<TemplateVersion>> templateVersions(QString name, int skip, int limit)
        = 0;
    virtual FutureOf<Quillane> latestQuillane() = 0;

    // The offset asks to continue a part file. The downloaders in Rest::Private demand that
    // dstPath then has exactly that size: with offset 1000, a file of 900 bytes ends in an IO
    // error. With offset 0 they write the file from its start, and what it held is lost.
    virtual std::shared_ptr<Resource> downloadSdk(QByteArray id, QString dstPath, qulonglong offset)
        = 0;
    virtual std::shared_ptr<Resource> downloadDemo(QByteArray id, QString dstPath,
                                                   qulonglong offset)
        = 0;
    virtual std::shared_ptr<Resource> downloadAddon(QByteArray id, QString dstPath,
                                                    qulonglong offset)
        = 0;
    virtual std::shared_ptr<Resource> downloadDoc(QByteArray id, QString dstPath, qulonglong offset)
        = 0;
    virtual std::shared_ptr<Resource> downloadQuillane(QByteArray id, QString dstPath,
                                                       qulonglong offset)
        = 0;
    virtual std::shared_ptr<Resource> downloadAsset(QByteArray id, QString dstPath,
                                                    qulonglong offset)
        = 0;
    virtual std::shared_ptr<Resource> downloadSamplesPack(QByteArray id, QString dstPath,
                                                          qulonglong offset)
        = 0;
    virtual std::shared_ptr<Resource> downloadTemplate(QByteArray id, QString dstPath,
                                                       qulonglong offset)
        = 0;
    virtual std::shared_ptr<Resource> downloadTool(QByteArray id, QString dstPath,
                                                   qulonglong offset)
        = 0;
    // Takes a full URL instead of an id, and has no offset, so a caller cannot ask here for a part
    // file to be continued.
    virtual std::shared_ptr<Resource> download(QUrl url, QString dstPath) = 0;

    // Success carries no value; only the error side of the result has content.
    virtual VoidFuture healthCheck() = 0;
    virtual VoidFuture sendStatistics(QByteArray json) = 0;
    virtual void cancelAll() = 0;

signals:
    // The argument type is written with its namespace because Qt matches signal arguments by the
    // spelled name, the one registered for queued delivery.
    void error(Rest::Error error);
    // A query ended without an answer of the service's envelope: HttpError (with the status)
    // when the service answered with an HTTP error status, FormatError when the answer could not
    // be read as the envelope (a web page, a cut body), NetworkError when nothing usable came
    // back. Emitted before the query's future is set.
    void queryFailed(Rest::Error error);
};

} // namespace Rest

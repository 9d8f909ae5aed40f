/*
 * Sends queries and archive downloads to the hosts of the active mirror. A query method describes
 * its call as an Endpoint; query() wraps it in a RequestTask whose sender builds the request anew
 * for each host, executor_ takes the task through the hosts, and makeReplyFuture gives the caller
 * the typed future. Archive downloads bypass the executor: downloadArchive takes the first usable
 * host, hands the request to a WorkerResourceImpl and reports a transport failure to hosts_. Both
 * paths read mirrorId_ and authId_ when they build a request, so the ids have to be set before the
 * calls that need them.
 */
#include "rest/restservice.h"

#include "base/ostype.h"
#include "network/inetworkservice.h"
#include "network/stream.h"
#include "rest/ihostprovider.h"
#include "rest/logging.h"
#include "rest/private/resourceimpl.h"
#include "rest/private/workerresourceimpl.h"
#include "rest/reply.h"

#include <quillaneversion.h>

namespace Rest {

using Body = RestService::Endpoint::Body;

namespace {

const QByteArray formContentType = QByteArrayLiteral("application/x-www-form-urlencoded");
const QByteArray jsonContentType = QByteArrayLiteral("application/json");

// Spells a flag as a word for a form field: true is sent as "true", not as "1".
QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// A download that cannot start: it fails once its holder has had the time to connect to it.
class UnreachableResource : public Resource
{
public:
    // Emitting from the constructor would reach nobody, as no slot is connected yet, so the
    // failure is queued and runs from the event loop of this object's thread. With this as the
    // context, Qt drops the queued call if the holder releases the resource first.
    explicit UnreachableResource(QString dstPath)
        : Resource(std::move(dstPath), nullptr)
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                // ApiConnection, not the NetworkError for which downloadArchive bans a host: here
                // there is no host to blame.
                finishNetworkError(
                    Error(Error::ApiConnection, QStringLiteral("No usable host of the mirror")));
            },
            Qt::QueuedConnection);
    }
};

} // namespace

// Values are encoded first because QUrlQuery takes text that is already encoded: a value of a&b
// goes in as a%26b and stays one field. Names go in as they are, so they must hold no "&", "=" or
// "%". An empty list gives an empty body.
QByteArray formBody(const QList<QPair<QString, QString>>& fields)
{
    QUrlQuery query;
    for (const auto& field : fields)
        query.addQueryItem(field.first, QString::fromLatin1(QUrl::toPercentEncoding(field.second)));
    return query.toString().toUtf8();
}

QUrl endpointUrl(const QUrl& base, const QString& encodedPath,
                 const QList<QPair<QString, QString>>& query)
{
    QUrl url = base;
    // TolerantMode keeps the escapes already in the path. The default DecodedMode would escape
    // their percent signs again, and %2F would be sent as %252F.
    url.setPath(encodedPath, QUrl::TolerantMode);
    // A null string removes the part together with its "#", and the null query below does the same
    // with its "?", so neither is inherited from the base.
    url.setFragment(QString());
    if (query.isEmpty()) {
        url.setQuery(QString());
    } else {
        QUrlQuery items;
        for (const auto& item : query)
            items.addQueryItem(item.first, item.second);
        url.setQuery(items);
    }
    return url;
}

// The last argument has dots escaped too, which toPercentEncoding otherwise leaves alone: v1.2/x
// becomes v1%2E2%2Fx.
QString encodePathSegment(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArray(), "."));
}

// Keeps the three pointers without owning them, so the objects must outlive the service. The same
// host provider goes to executor_, so queries and downloads draw on one list of hosts.
RestService::RestService(Net::INetworkService* network, Net::IDownloadService* downloads,
                         IHostProvider* hosts)
    : network_(network)
    , downloads_(downloads)
    , hosts_(hosts)
    , executor_(hosts)
    , version_(QByteArrayLiteral(QUILLANE_VERSION))
{
}

RestService::~RestService() = default;

// Takes effect with the next request that is built, which includes the next attempt of a query
// already pending. A download already started keeps the id it was built with.
void RestService::setMirrorId(QByteArray mirrorId)
{
    mirrorId_ = std::move(mirrorId);
}

// Same timing as setMirrorId: a pending query that moves on to another host sends the new id
// there. Endpoints with token set and archive downloads send it; the others do without.
void RestService::setAuthId(QByteArray authId)
{
    authId_ = std::move(authId);
}

QByteArray RestService::authId() const
{
    return authId_;
}

// Shared by queries and archive downloads, so the service sees the same version, mirror and user
// agent from both.
void RestService::addCommonHeaders(Net::Request& request) const
{
    request.setHeader(Net::Header::QuillaneVersion, version_);
    request.setHeader(Net::Header::Mirror, mirrorId_);
    request.setHeader(Net::Header::UserAgent, QByteArrayLiteral("SDK Quillane v") + version_);
}

// Starts the query and returns at once. The sender owns its endpoint, because attempts on later
// hosts can run long after this method has returned.
template<typename T> std::shared_ptr<Base::Future<Result<T>>> RestService::query(Endpoint endpoint)
{
    // Every attempt builds a fresh request, with the headers as they are at that moment.
    auto sender = [this, endpoint = std::move(endpoint)](const QUrl& host) {
        Net::Request request(endpointUrl(host, endpoint.path, endpoint.query));
        addCommonHeaders(request);
        if (endpoint.contentType == Body::Form)
            request.setHeader(Net::Header::ContentType, formContentType);
        else if (endpoint.contentType == Body::Json)
            request.setHeader(Net::Header::ContentType, jsonContentType);
        if (endpoint.token)
            request.setHeader(Net::Header::AuthId, authId_);
        // Any method other than POST goes out as a GET, and endpoint.body is then not sent.
        if (endpoint.method == Net::POST) {
            request.setBody(endpoint.body);
            return network_->post(request);
        }
        return network_->get(request);
    };
    auto task = std::make_unique<RequestTask>(std::move(sender));
    // Must come before execute(): the move leaves task null, and from then on the executor decides
    // when the task is dropped.
    auto transport = task->future();
    executor_.execute(std::move(task));
    return makeReplyFuture<T>(this, std::move(transport));
}

// The final false leaves the auth id header out, so the call does not depend on setAuthId().
IRestService::FutureOf<LoginInfo> RestService::login(QString username, QString password)
{
    return query<LoginInfo>({ Net::POST,
                              QStringLiteral("/login"),
                              {},
                              Body::Form,
                              formBody({ { QStringLiteral("username"), username },
                                         { QStringLiteral("password"), password } }),
                              false });
}

// The final true sends the id from setAuthId() along with the form.
IRestService::FutureOf<UpdateCDNResponse> RestService::updateUserCdn(QString slug)
{
    return query<UpdateCDNResponse>({ Net::POST,
                                      QStringLiteral("/users/current"),
                                      {},
                                      Body::Form,
                                      formBody({ { QStringLiteral("cdn"), slug } }),
                                      true });
}

// Body::Form affects just the content type header here, since a GET sends no body.
IRestService::FutureOf<CDNList> RestService::cdns()
{
    return query<CDNList>({ Net::GET, QStringLiteral("/cdns"), {}, Body::Form, {}, true });
}

IRestService::FutureOf<CountriesInfo> RestService::countries()
{
    return query<CountriesInfo>(
        { Net::GET, QStringLiteral("/countries"), {}, Body::Form, {}, false });
}

// The flags travel as the words from boolText(): with subscribed false and eulaAccepted true the
// body ends in isSubscribed=false&isAgreedWithEula=true. No auth id is sent.
IRestService::FutureOf<SignUpInfo> RestService::requestBrenna(QString firstName, QString lastName,
                                                              QString email, QString password,
                                                              QString countryCode, bool subscribed,
                                                              bool eulaAccepted)
{
    return query<SignUpInfo>(
        { Net::POST,
          QStringLiteral("/requestBrenna"),
          {},
          Body::Form,
          formBody({ { QStringLiteral("firstname"), firstName },
                     { QStringLiteral("lastname"), lastName },
                     { QStringLiteral("email"), email },
                     { QStringLiteral("password"), password },
                     { QStringLiteral("countryCode"), countryCode },
                     { QStringLiteral("isSubscribed"), boolText(subscribed) },
                     { QStringLiteral("isAgreedWithEula"), boolText(eulaAccepted) } }),
          false });
}

// Works without an auth id, and its answer has the same type as that of login().
IRestService::FutureOf<LoginInfo> RestService::confirmEmail(QString codeId, QString code)
{
    return query<LoginInfo>({ Net::POST,
                              QStringLiteral("/confirmEmail"),
                              {},
                              Body::Form,
                              formBody({ { QStringLiteral("emailConfirmationCodeId"), codeId },
                                         { QStringLiteral("code"), code } }),
                              false });
}

IRestService::FutureOf<SignUpInfo> RestService::refreshConfirmationCode(QString codeId)
{
    return query<SignUpInfo>({ Net::POST,
                               QStringLiteral("/confirmationCode/refresh"),
                               {},
                               Body::Form,
                               formBody({ { QStringLiteral("emailConfirmationCodeId"), codeId } }),
                               false });
}

IRestService::FutureOf<UserInfo> RestService::getUserInfo()
{
    return query<UserInfo>({ Net::GET, QStringLiteral("/getUserInfo"), {}, Body::Form, {}, true });
}

// Body::None leaves the content type header out, as in the other catalogue queries below, while
// the auth id is still sent.
IRestService::FutureOf<SdkDict> RestService::sdks()
{
    return query<SdkDict>({ Net::GET, QStringLiteral("/sdks"), {}, Body::None, {}, true });
}

IRestService::FutureOf<RevokedSdks> RestService::revokedSdks()
{
    return query<RevokedSdks>(
        { Net::GET, QStringLiteral("/sdks/revoked"), {}, Body::None, {}, true });
}

IRestService::FutureOf<LatestSdk> RestService::latestSdk()
{
    return query<LatestSdk>({ Net::GET, QStringLiteral("/sdks/latest"), {}, Body::None, {}, true });
}

IRestService::FutureOf<DemoDict> RestService::demos()
{
    return query<DemoDict>({ Net::GET, QStringLiteral("/demos"), {}, Body::None, {}, true });
}

IRestService::FutureOf<AddonDict> RestService::addons()
{
    return query<AddonDict>({ Net::GET, QStringLiteral("/addOns"), {}, Body::None, {}, true });
}

IRestService::FutureOf<DocDict> RestService::docs()
{
    return query<DocDict>({ Net::GET, QStringLiteral("/docs"), {}, Body::None, {}, true });
}

IRestService::FutureOf<ToolDict> RestService::tools()
{
    return query<ToolDict>({ Net::GET, QStringLiteral("/tools"), {}, Body::None, {}, true });
}

IRestService::FutureOf<AssetDict> RestService::assets()
{
    return query<AssetDict>({ Net::GET, QStringLiteral("/assets"), {}, Body::None, {}, true });
}

IRestService::FutureOf<SamplesPackDict> RestService::samplesPacks()
{
    return query<SamplesPackDict>(
        { Net::GET, QStringLiteral("/samples"), {}, Body::None, {}, true });
}

IRestService::FutureOf<QVector<Template>> RestService::templates()
{
    return query<QVector<Template>>(
        { Net::GET, QStringLiteral("/templates"), {}, Body::None, {}, true });
}

IRestService::FutureOf<QVector<TemplateVersion>> RestService::templateVersions(QString name,
                                                                               int skip, int limit)
{
    // The name is outside text: one encoded segment, whatever it holds. Qt resolves dot
    // segments even when encoded, so a name that is one would address another path: no request.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        // The promise shares the future's state, so the error is already set when the caller gets
        // the future. Nothing enters the executor, and cancelAll() has no effect on it.
        auto refused = std::make_shared<Base::Future<Result<QVector<TemplateVersion>>>>();
        Base::Promise<Result<QVector<TemplateVersion>>>(refused).setValue(
            tl::make_unexpected(Error(Error::FormatError, QString())));
        return refused;
    }
    // With skip 20 and limit 10 the query reads limit=10&skip=20. Both numbers are passed on
    // unchecked, so their range is up to the caller.
    return query<QVector<TemplateVersion>>(
        { Net::GET,
          QStringLiteral("/templates/") + encodePathSegment(name),
          { { QStringLiteral("limit"), QString::number(limit) },
            { QStringLiteral("skip"), QString::number(skip) } },
          Body::None,
          {},
          true });
}

IRestService::FutureOf<Quillane> RestService::latestQuillane()
{
    return query<Quillane>(
        { Net::GET,
          QStringLiteral("/latestQuillane"),
          { { QStringLiteral("os"),
              QString::fromLatin1(Utils::osTypeToString(Utils::Host::osType())) } },
          Body::None,
          {},
          true });
}

IRestService::VoidFuture RestService::healthCheck()
{
    return query<void>({ Net::GET, QStringLiteral("/healthCheck"), {}, Body::Form, {}, true });
}

// The bytes go out as given under the JSON content type; the caller has to supply valid JSON.
IRestService::VoidFuture RestService::sendStatistics(QByteArray json)
{
    return query<void>({ Net::POST, QStringLiteral("/statistics"), {}, Body::Json, json, true });
}

// Reaches queries alone: downloads do not go through the executor and carry on until they end or
// their holder drops them.
void RestService::cancelAll()
{
    executor_.cancelAll();
}

// Starts one archive download from the first usable host. Unlike a query it does not move on to
// another host here: after a failure the holder has to ask again, and the new call reads the list
// of hosts afresh.
std::shared_ptr<Resource> RestService::downloadArchive(const QString& path, const QByteArray& id,
                                                       const QString& dstPath, qulonglong offset)
{
    const QVector<QUrl> hosts = hosts_->hosts();
    if (hosts.isEmpty()) {
        // Every host of the mirror is banned, or it has none: no request without a host.
        qCWarning(lcRest).noquote() << "No host to download from:" << path;
        auto unreachable = std::make_shared<UnreachableResource>(dstPath);
        // Passes the failure on to listeners of the service as well. The connection is made before
        // control returns to the event loop, so the queued failure cannot come too early.
        connect(unreachable.get(), &Resource::finishedNetworkError, this,
                [this](const Rest::Error& error) { emit this->error(error); });
        return unreachable;
    }
    const QUrl url
        = endpointUrl(hosts.first(), path, { { QStringLiteral("id"), QString::fromUtf8(id) } });

    Net::Request request(url);
    addCommonHeaders(request);
    request.setHeader(Net::Header::AuthId, authId_);
    request.setHeader(Net::Header::ContentType, formContentType);
    // An offset of 1024 sends "bytes=1024-", which skips the first 1024 bytes and asks for the
    // rest. An offset of 0 sends no Range header and so asks for the whole file.
    const auto signedOffset = qint64(offset);
    if (signedOffset > 0)
        request.setHeader(Net::Header::Range,
                          QByteArrayLiteral("bytes=") + QByteArray::number(signedOffset) + '-');

    const QString displayUrl = url.toDisplayString();
    // Cut back to the address of the host, since a failure is reported for the host and not for
    // one archive. The fragment is already gone after endpointUrl().
    QUrl host = url;
    host.setPath(QString());
    host.setQuery(QString());

    // The service keeps no reference of its own, so the holder decides how long the resource
    // lives. The lambdas below must not capture this pointer: a connection that owned its own
    // sender would keep it alive for good.
    auto resource
        = std::make_shared<Private::WorkerResourceImpl>(request, dstPath, signedOffset, nullptr);
    // A download that failed in transport (refused, reset, timed out) bans its host. A local
    // file error, an HTTP error status or anything else the service sent back came from a
    // working host and bans nothing.
    connect(resource.get(), &Resource::finishedNetworkError, this,
            [this, host](const Rest::Error& error) {
                // The host is reported before the error is emitted, so a slot that starts the
                // download again at once asks a provider that has already been told of the
                // failure.
                if (error.code == Error::NetworkError)
                    hosts_->onHostFailed(host);
                emit this->error(error);
            });
    // Listeners of the service get the general IOError code; the particular Rest::IOError reaches
    // the holder through the resource's own signal.
    connect(resource.get(), &Resource::finishedIOError, this,
            [this](Rest::IOError) { emit error(Error(Error::IOError, QString())); });
    // Directly connected slots run before the caller has received the resource. They get a plain
    // reference, so a slot must not keep it beyond the resource's life.
    emit startedDownload(request.id(), *resource, displayUrl);
    return resource;
}

// The archive methods from here to downloadTool() differ in nothing but the endpoint path;
// headers, offset and failure handling are those of downloadArchive().
std::shared_ptr<Resource> RestService::downloadSdk(QByteArray id, QString dstPath,
                                                   qulonglong offset)
{
    return downloadArchive(QStringLiteral("/downloadSdk"), id, dstPath, offset);
}

std::shared_ptr<Resource> RestService::downloadDemo(QByteArray id, QString dstPath,
                                                    qulonglong offset)
{
    return downloadArchive(QStringLiteral("/downloadDemo"), id, dstPath, offset);
}

std::shared_ptr<Resource> RestService::downloadAddon(QByteArray id, QString dstPath,
                                                     qulonglong offset)
{
    return downloadArchive(QStringLiteral("/downloadAddon"), id, dstPath, offset);
}

std::shared_ptr<Resource> RestService::downloadDoc(QByteArray id, QString dstPath,
                                                   qulonglong offset)
{
    return downloadArchive(QStringLiteral("/downloadDoc"), id, dstPath, offset);
}

std::shared_ptr<Resource> RestService::downloadQuillane(QByteArray id, QString dstPath,
                                                        qulonglong offset)
{
    return downloadArchive(QStringLiteral("/downloadQuillane"), id, dstPath, offset);
}

std::shared_ptr<Resource> RestService::downloadAsset(QByteArray id, QString dstPath,
                                                     qulonglong offset)
{
    return downloadArchive(QStringLiteral("/downloadAsset"), id, dstPath, offset);
}

std::shared_ptr<Resource> RestService::downloadSamplesPack(QByteArray id, QString dstPath,
                                                           qulonglong offset)
{
    return downloadArchive(QStringLiteral("/downloadSample"), id, dstPath, offset);
}

std::shared_ptr<Resource> RestService::downloadTemplate(QByteArray id, QString dstPath,
                                                        qulonglong offset)
{
    return downloadArchive(QStringLiteral("/downloadTemplate"), id, dstPath, offset);
}

std::shared_ptr<Resource> RestService::downloadTool(QByteArray id, QString dstPath,
                                                    qulonglong offset)
{
    return downloadArchive(QStringLiteral("/downloadTool"), id, dstPath, offset);
}

// Fetches the URL as given, outside the mirror: the request gets neither the common headers nor
// the auth id, so they do not go to a foreign host. The download starts from byte 0. Its failure
// bans no host and does not raise the service's error signal, so the holder must listen to the
// resource itself.
std::shared_ptr<Resource> RestService::download(QUrl url, QString dstPath)
{
    Net::Request request(url);
    return std::make_shared<Private::ResourceImpl>(downloads_->get(request), dstPath, 0, nullptr);
}

} // namespace Rest

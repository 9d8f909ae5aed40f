/*
 * Answers the calls of the service interface without touching the network. Queries return a future
 * that is already set, built by ready() or, where there is no value, by readyVoid(); downloads
 * return a null pointer. The object holds no state of its own, so calls may come in any order and
 * do not influence each other.
 */
#include "rest/restserviceoffline.h"

namespace Rest {

namespace {

// The temporary promise shares the future's state and sets the value before the future is
// returned, so the caller never has to wait. Each call makes a new future, and no two callers
// share one.
template<typename T> std::shared_ptr<Base::Future<Result<T>>> ready(T value)
{
    auto future = std::make_shared<Base::Future<Result<T>>>();
    Base::Promise<Result<T>>(future).setValue(std::move(value));
    return future;
}

// Separate from ready(), which needs a value to move in and so cannot serve void. The empty braces
// make a default tl::expected<void, Error>, which counts as success.
IRestService::VoidFuture readyVoid()
{
    auto future = std::make_shared<Base::Future<tl::expected<void, Error>>>();
    Base::Promise<tl::expected<void, Error>>(future).setValue({});
    return future;
}

} // namespace

RestServiceOffline::RestServiceOffline() = default;

RestServiceOffline::RestServiceOffline(Net::INetworkService*, IHostProvider*) { }

void RestServiceOffline::setMirrorId(QByteArray) { }

void RestServiceOffline::setAuthId(QByteArray) { }

// Stays empty even after setAuthId(), which discards its argument.
QByteArray RestServiceOffline::authId() const
{
    return QByteArray();
}

// Succeeds for whatever credentials are given, so success here does not mean that they were
// checked.
IRestService::FutureOf<LoginInfo> RestServiceOffline::login(QString, QString)
{
    return ready(LoginInfo());
}

IRestService::FutureOf<UpdateCDNResponse> RestServiceOffline::updateUserCdn(QString)
{
    UpdateCDNResponse answer;
    // Set explicitly, so the caller is told that the user is a guest whatever slug was asked for.
    answer.isGuest = true;
    return ready(answer);
}

IRestService::FutureOf<CDNList> RestServiceOffline::cdns()
{
    return ready(CDNList());
}

IRestService::FutureOf<CountriesInfo> RestServiceOffline::countries()
{
    return ready(CountriesInfo());
}

IRestService::FutureOf<SignUpInfo> RestServiceOffline::requestBrenna(QString, QString, QString,
                                                                     QString, QString, bool, bool)
{
    return ready(SignUpInfo());
}

IRestService::FutureOf<LoginInfo> RestServiceOffline::confirmEmail(QString, QString)
{
    return ready(LoginInfo());
}

IRestService::FutureOf<SignUpInfo> RestServiceOffline::refreshConfirmationCode(QString)
{
    return ready(SignUpInfo());
}

IRestService::FutureOf<UserInfo> RestServiceOffline::getUserInfo()
{
    return ready(UserInfo());
}

// An empty dictionary counts as success: from the answer alone a caller cannot tell being offline
// from a service that lists nothing. The same holds for the other listings below.
IRestService::FutureOf<SdkDict> RestServiceOffline::sdks()
{
    return ready(SdkDict());
}

IRestService::FutureOf<RevokedSdks> RestServiceOffline::revokedSdks()
{
    return ready(RevokedSdks());
}

IRestService::FutureOf<LatestSdk> RestServiceOffline::latestSdk()
{
    LatestSdk answer;
    // Set explicitly, so that the default-constructed rest of the answer is not taken for an SDK
    // on offer.
    answer.available = false;
    return ready(answer);
}

IRestService::FutureOf<DemoDict> RestServiceOffline::demos()
{
    return ready(DemoDict());
}

IRestService::FutureOf<AddonDict> RestServiceOffline::addons()
{
    return ready(AddonDict());
}

IRestService::FutureOf<DocDict> RestServiceOffline::docs()
{
    return ready(DocDict());
}

IRestService::FutureOf<ToolDict> RestServiceOffline::tools()
{
    return ready(ToolDict());
}

IRestService::FutureOf<AssetDict> RestServiceOffline::assets()
{
    return ready(AssetDict());
}

IRestService::FutureOf<SamplesPackDict> RestServiceOffline::samplesPacks()
{
    return ready(SamplesPackDict());
}

IRestService::FutureOf<QVector<Template>> RestServiceOffline::templates()
{
    return ready(QVector<Template>());
}

// The name is not looked at: an empty one, which RestService refuses with a FormatError, gives an
// empty list here.
IRestService::FutureOf<QVector<TemplateVersion>> RestServiceOffline::templateVersions(QString, int,
                                                                                      int)
{
    return ready(QVector<TemplateVersion>());
}

IRestService::FutureOf<Quillane> RestServiceOffline::latestQuillane()
{
    return ready(Quillane());
}

// Null, not a resource that fails later: no finished signal will follow, so the caller must test
// the pointer before connecting to it. The other downloads do the same.
std::shared_ptr<Resource> RestServiceOffline::downloadSdk(QByteArray, QString, qulonglong)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadDemo(QByteArray, QString, qulonglong)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadAddon(QByteArray, QString, qulonglong)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadDoc(QByteArray, QString, qulonglong)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadQuillane(QByteArray, QString, qulonglong)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadAsset(QByteArray, QString, qulonglong)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadSamplesPack(QByteArray, QString, qulonglong)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadTemplate(QByteArray, QString, qulonglong)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadTool(QByteArray, QString, qulonglong)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::download(QUrl, QString)
{
    return {};
}

// Reports success without contacting a host, so the answer says nothing about the connection.
IRestService::VoidFuture RestServiceOffline::healthCheck()
{
    return readyVoid();
}

IRestService::VoidFuture RestServiceOffline::sendStatistics(QByteArray)
{
    return readyVoid();
}

// Nothing can be pending, as the futures are set before they are handed out.
void RestServiceOffline::cancelAll() { }

} // namespace Rest

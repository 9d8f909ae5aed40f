/*
 * Passes account requests to the REST client and turns the answers into Results with the session's
 * own error codes. A request that has an answer creates a future, gives a promise on it to the
 * REST callback and returns the future at once. The token has two separate places: the REST
 * client, which sends it, and the secret store, or runAuthId_ when a write there fails, which
 * remembers it. Signing in sets only the first; the caller remembers the token through
 * storeAuthId. Calls to the keychain store can run a local event loop, so other events may be
 * handled before they return.
 */
#include "session/session.h"

#include "config/iconfigfile.h"
#include "session/keychainsecretstore.h"

#include <QDebug>

namespace Cr {

namespace {

// Keys in the settings file. The token's key is only looked up and removed here, never written.
const QString authIdKey = QStringLiteral("session/authid");
const QString usernameKey = QStringLiteral("session/username");
const QString mirrorKey = QStringLiteral("session/mirror");

// The name of the token's entry in the secret store.
const QString secretService = QStringLiteral("SdkQuillane");
// Together with secretService this addresses the entry; changing either one makes a token that is
// already remembered impossible to find.
const QString secretKey = QStringLiteral("authid");

// Also serves sign-in answers, since onRestLogin passes its LoginInfo here. A field added to User
// must be copied here too, or it keeps its default value.
User toUser(const Rest::UserInfo& info)
{
    User user;
    user.email = info.email;
    user.login = info.login;
    user.firstName = info.firstname;
    user.lastName = info.lastname;
    user.cdn = info.cdn;
    user.avatarUrl = info.avatar;
    user.isGetStatisticOnline = info.isGetStatisticOnline;
    return user;
}

} // namespace

// Delegates with a null store and sets it afterwards, which works because the other constructor
// only keeps the pointer. ownSecrets_ owns the keychain store, while secrets_ is what the methods
// use in both cases.
Session::Session(Rest::IRestService* rest, Cf::IConfigFile* config)
    : Session(rest, config, nullptr)
{
    ownSecrets_ = std::make_unique<KeychainSecretStore>(secretService);
    secrets_ = ownSecrets_.get();
}

Session::Session(Rest::IRestService* rest, Cf::IConfigFile* config, ISecretStore* secrets)
    : rest_(rest)
    , config_(config)
    , secrets_(secrets)
{
    connect(rest_, &Rest::IRestService::error, this, &Session::onRestError);
}

Session::~Session() = default;

Session::FutureOf<SessionInfo> Session::login(QString username, QString password)
{
    auto future = std::make_shared<Base::Future<Result<SessionInfo>>>();
    rest_->login(username, password)
        ->then(this,
               [this, prom = Base::Promise<Result<SessionInfo>>(future)](
                   const Rest::Result<Rest::LoginInfo>& value) mutable {
                   // Must come before the promise is fulfilled: a caller may store the new token
                   // and name on that answer, and a later clean-up could then remove the new token
                   // instead of the old one.
                   forgetOtherAccount(value);
                   onRestLogin(value, prom);
               });
    return future;
}

Session::FutureOf<VerificationCode> Session::signUp(QString firstName, QString lastName,
                                                    QString email, QString password,
                                                    QString country, bool subscribed,
                                                    bool eulaAgreed)
{
    auto future = std::make_shared<Base::Future<Result<VerificationCode>>>();
    rest_->requestBrenna(firstName, lastName, email, password, country, subscribed, eulaAgreed)
        ->then(this,
               [this, prom = Base::Promise<Result<VerificationCode>>(future)](
                   const Rest::Result<Rest::SignUpInfo>& value) mutable {
                   onRestRegistration(value, prom);
               });
    return future;
}

Session::FutureOf<SessionInfo> Session::confirmEmail(QString codeId, QString code)
{
    auto future = std::make_shared<Base::Future<Result<SessionInfo>>>();
    rest_->confirmEmail(codeId, code)
        ->then(
            this,
            [this, prom = Base::Promise<Result<SessionInfo>>(future)](
                const Rest::Result<Rest::LoginInfo>& value) mutable { onRestLogin(value, prom); });
    return future;
}

Session::FutureOf<VerificationCode> Session::refreshVerificationCode(QString codeId)
{
    auto future = std::make_shared<Base::Future<Result<VerificationCode>>>();
    rest_->refreshConfirmationCode(codeId)->then(
        this,
        [this, prom = Base::Promise<Result<VerificationCode>>(future)](
            const Rest::Result<Rest::SignUpInfo>& value) mutable {
            onRestRegistration(value, prom);
        });
    return future;
}

Session::FutureOf<User> Session::userInfo()
{
    auto future = std::make_shared<Base::Future<Result<User>>>();
    rest_->getUserInfo()->then(
        this,
        [this, prom = Base::Promise<Result<User>>(future)](
            const Rest::Result<Rest::UserInfo>& value) mutable { onUserInfo(value, prom); });
    return future;
}

Session::FutureOf<User> Session::restore(QByteArray authId)
{
    auto future = std::make_shared<Base::Future<Result<User>>>();
    // The token has to be set before the query, which is what tests it. A failed query does not
    // take it back here; clearAuthId does that.
    rest_->setAuthId(authId);
    rest_->getUserInfo()->then(
        this,
        [this, prom = Base::Promise<Result<User>>(future)](
            const Rest::Result<Rest::UserInfo>& value) mutable { onUserInfo(value, prom); });
    return future;
}

Session::FutureOf<Rest::CDNList> Session::cdns()
{
    auto future = std::make_shared<Base::Future<Result<Rest::CDNList>>>();
    rest_->cdns()->then(this,
                        [prom = Base::Promise<Result<Rest::CDNList>>(future)](
                            const Rest::Result<Rest::CDNList>& value) mutable {
                            if (value)
                                prom.setValue(*value);
                            else
                                prom.setValue(tl::make_unexpected(toError(value.error())));
                        });
    return future;
}

void Session::setCdn(QString cdn)
{
    // The REST client keeps the request until it is answered; a failure reaches its error signal.
    rest_->updateUserCdn(cdn);
}

// Affects requests only; a remembered token stays until removeStoredAuthId is called.
void Session::clearAuthId()
{
    rest_->setAuthId(QByteArray());
}

Result<QString> Session::storedAuthId()
{
    // Comes first because it is set only when a write failed, and the store may then still hold an
    // older token.
    if (runAuthId_)
        return *runAuthId_;

    const auto secret = secrets_->read(secretKey);
    // An empty secret counts as none, so the search goes on in the settings file.
    if (secret && !secret->isEmpty())
        return *secret;
    // NotFound is the normal state before a token was remembered and is not logged.
    if (!secret && secret.error().code == SecretStoreError::Unavailable)
        noteStoreFailure(secret.error());

    // Earlier versions kept the token in the clear in the settings file: move it to the secret
    // store now, so that the clear copy is gone whatever happens next.
    if (!config_->contains(authIdKey))
        return tl::make_unexpected(AuthIdNotFound);
    const QString legacy = config_->value(authIdKey, QVariant()).toString();
    if (legacy.isEmpty()) {
        config_->remove(authIdKey);
        return tl::make_unexpected(AuthIdNotFound);
    }
    // With the store unavailable and "abc" in the settings, the write fails, runAuthId_ becomes
    // "abc" and the settings key is removed. This call returns "abc", and the next one gets it
    // from runAuthId_.
    storeAuthId(legacy);
    return legacy;
}

Result<QString> Session::storedUsername() const
{
    // The invalid default converts to an empty string, so a missing name and an empty one both
    // give UserNameNotFound.
    const QString name = config_->value(usernameKey, QVariant()).toString();
    if (name.isEmpty())
        return tl::make_unexpected(UserNameNotFound);
    return name;
}

Result<QString> Session::storedMirrorId() const
{
    const QString id = config_->value(mirrorKey, QVariant()).toString();
    if (id.isEmpty())
        return tl::make_unexpected(MirrorNotFound);
    return id;
}

void Session::storeAuthId(QString token)
{
    const auto written = secrets_->write(secretKey, token);
    if (written) {
        // storedAuthId looks at runAuthId_ first, so a token left from an earlier failed write
        // would hide the one just stored.
        runAuthId_.reset();
    } else {
        noteStoreFailure(written.error());
        runAuthId_ = token;
    }
    config_->remove(authIdKey);
}

void Session::storeUsername(QString name)
{
    config_->setValue(usernameKey, name);
}

void Session::storeMirrorId(QString id)
{
    config_->setValue(mirrorKey, id);
}

// Clears all three places a token can come from. If one were left out, storedAuthId could still
// find the token there. A failure of the store is logged and not returned to the caller.
void Session::removeStoredAuthId()
{
    runAuthId_.reset();
    const auto removed = secrets_->remove(secretKey);
    if (!removed)
        noteStoreFailure(removed.error());
    config_->remove(authIdKey);
}

// Case labels are the REST client's codes, and the unqualified names returned are the session's:
// Rest::Error::NetworkError and Rest::Error::HttpError both become Cr's NetworkError.
Error Session::toError(Rest::Error error)
{
    switch (error.code) {
    case Rest::Error::NetworkError:
    // The service answered with an error status: it cannot serve the session now, as when it
    // cannot be reached.
    case Rest::Error::HttpError:
        return NetworkError;
    case Rest::Error::ApiUserBlocked:
        return UserBlocked;
    case Rest::Error::ApiUserWrongLogin:
        return WrongLogin;
    case Rest::Error::ApiUserWrongPassword:
        return WrongPassword;
    case Rest::Error::ApiUserDisabled:
        return UserDisabled;
    case Rest::Error::ApiUnexpectedOnDeveloper:
        return UnexpectedOnDeveloper;
    case Rest::Error::ApiLoginAlreadyInUse:
        return LoginAlreadyInUse;
    case Rest::Error::ApiEmailAlreadyInUse:
        return EmailAlreadyInUse;
    case Rest::Error::ApiVerificationCodeIdNotFound:
        return VerificationCodeIdNotFound;
    case Rest::Error::ApiInvalidVerificationCode:
        return InvalidVerificationCode;
    case Rest::Error::ApiBrennaUnavailable:
        return BrennaUnavailable;
    case Rest::Error::ApiFailedBrennaCreation:
        return FailedBrennaCreation;
    case Rest::Error::ApiIncorrectNumberOfUsers:
        return IncorrectNumberOfUsers;
    // A REST code without a case of its own ends up here, so a new one needs a case before QML can
    // tell it apart.
    default:
        return UnknownRestError;
    }
}

void Session::onRestLogin(Rest::Result<Rest::LoginInfo> value,
                          Base::Promise<Result<SessionInfo>>& prom)
{
    Result<SessionInfo> result = tl::make_unexpected(UnknownRestError);
    if (value) {
        const QByteArray authId = value->authId.toLatin1();
        // Every later query carries the new token.
        rest_->setAuthId(authId);
        result = SessionInfo { toUser(*value), authId };
    } else {
        result = tl::make_unexpected(toError(value.error()));
    }
    // Fulfilled last, so that a request sent in response to the answer already carries the new
    // token.
    prom.setValue(result);
}

void Session::onRestRegistration(Rest::Result<Rest::SignUpInfo> value,
                                 Base::Promise<Result<VerificationCode>>& prom)
{
    if (value)
        prom.setValue(VerificationCode { value->emailConfirmationCodeId });
    else
        prom.setValue(tl::make_unexpected(toError(value.error())));
}

void Session::onUserInfo(Rest::Result<Rest::UserInfo> value, Base::Promise<Result<User>>& prom)
{
    if (value)
        prom.setValue(toUser(*value));
    else
        prom.setValue(tl::make_unexpected(toError(value.error())));
}

void Session::onRestError(Rest::Error err)
{
    // Only announces the refusal. The token on the REST client and the remembered one are left as
    // they are for the receiver to deal with.
    if (err.isSignInRefused())
        emit authIdInvalidated();
}

void Session::forgetOtherAccount(const Rest::Result<Rest::LoginInfo>& value)
{
    // A token remembered for another account must not restore that account at the next start
    // once somebody else has signed in here.
    if (!value)
        return;
    // Compares with the login the service returned, not with what the user typed. With "ann"
    // remembered, a sign-in as "ann" keeps the token and one as "bob" removes it. With no name
    // remembered, the token's account is unknown, so it is removed too.
    const auto remembered = storedUsername();
    if (remembered && *remembered == value->login)
        return;
    removeStoredAuthId();
}

void Session::noteStoreFailure(const SecretStoreError& error)
{
    // One warning per session object is enough: moving a token out of the settings with the store
    // unavailable fails twice, once reading and once writing.
    if (storeFailureLogged_)
        return;
    storeFailureLogged_ = true;
    qWarning().noquote() << QStringLiteral(
                                "No secret store is available (%1): the sign-in token is kept for "
                                "this run only.")
                                .arg(error.message);
}

} // namespace Cr

/*
 * Carries the sign-in state that QML follows and turns requests to the session into state changes,
 * messages and list models. A request blocks the form, runs on the session and comes back through
 * handlers attached to one future: the result, then the storing of credentials where wanted, then
 * the unblocking. The user has no signal of its own and is announced by stateChanged, so a
 * successful login sets the user before the state. start() activates a mirror and only then tries
 * the stored sign-in.
 */
#include "app/session/SessionPresenter.h"

#include "base/softassert.h"
#include "notify/inotifyservice.h"
#include "rest/ihostprovider.h"
#include "rest/irestservice.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <utility>
#include <vector>

namespace App {

namespace {

const QString fallbackMirrorId = QStringLiteral("local");

// Where the wrong-password message sends the user.
const QString signInHelpUrl
    = QStringLiteral("https://developer.example.com/docs/troubleshooting/sign-in/");

} // namespace

SessionPresenter::SessionPresenter(std::unique_ptr<Cr::Session> session, QString mirrorsPath,
                                   Utils::INotifyService* messages, Rest::IRestService* rest,
                                   Rest::IHostProvider* hostProvider, QObject* parent)
    : QObject(parent)
    , session_(std::move(session))
    , messages_(messages)
    , countriesModel_(std::make_unique<StringModel>(std::vector<std::pair<QString, QString>> {}))
    , rest_(rest)
    , hostProvider_(hostProvider)
{
    // Nothing can be reached without the mirror list: the shell stops when it gave none.
    std::optional<QVector<Rest::ApiMirror>> mirrors = Rest::readApiMirrorsOrReport(mirrorsPath);
    // Keeps a failed read apart from the empty list that takes its place on the next line.
    hasMirrors_ = mirrors.has_value();
    mirrors_ = std::move(mirrors).value_or(QVector<Rest::ApiMirror>());
    // The countries model is handed to QML again and again but stays ours.
    QQmlEngine::setObjectOwnership(countriesModel_.get(), QQmlEngine::CppOwnership);
    showPlaceholderCountry();
    // Queued, so the handler runs from the event loop once the session has returned from emitting,
    // and not in the middle of the session's own work.
    connect(session_.get(), &Cr::Session::authIdInvalidated, this,
            &SessionPresenter::onAuthIdInvalidated, Qt::QueuedConnection);
}

SessionPresenter::~SessionPresenter() = default;

std::shared_ptr<Base::Future<void>> SessionPresenter::start()
{
    // The mirror comes first, so that its hosts are in place before a stored sign-in is tried. A
    // stored id that is no longer in the list falls back inside setMirrorId().
    setMirrorId(session_->storedMirrorId().value_or(fallbackMirrorId));
    return restoreSession();
}

std::shared_ptr<Base::Future<void>> SessionPresenter::loadCdns()
{
    auto future = std::make_shared<Base::Future<void>>();
    // The future completes on failure too and carries no error; the choices fetched earlier then
    // stay as they were.
    session_->cdns()->then(this,
                           [this, promise = Base::Promise<void>(future)](
                               const Cr::Result<Rest::CDNList>& result) mutable {
                               if (result)
                                   cdns_ = *result;
                               promise.setValue();
                           });
    return future;
}

void SessionPresenter::fallBackToOffline()
{
    // The step through Unauthorized makes the cleared user known even when the state was already
    // AuthorizedOffline: changeState() ignores an equal state and would emit nothing.
    user_.reset();
    changeState(Unauthorized);
    changeState(AuthorizedOffline);
}

void SessionPresenter::resetToUnauthorized()
{
    // Unlike logout(), this leaves the stored auth id in place, so the next start can try it
    // again.
    user_.reset();
    changeState(Unauthorized);
}

void SessionPresenter::setState(State state)
{
    // Changes the state alone: the user and the stored auth id stay as they are.
    changeState(state);
}

bool SessionPresenter::isCountriesReady() const
{
    // Failed counts as ready because the model still holds the placeholder row, so the box can be
    // used.
    return countriesState_ == Loaded || countriesState_ == Failed;
}

void SessionPresenter::blockLogout()
{
    // A count and not a flag, so that operations may overlap: after two blocks and one unblock it
    // is 1, and logout() still refuses. Each block needs its own unblock.
    ++logoutBlockCount_;
}

void SessionPresenter::unblockLogout()
{
    --logoutBlockCount_;
}

void SessionPresenter::onLogin(Cr::Result<Cr::SessionInfo> value)
{
    if (value) {
        // Set before the state, since listeners of stateChanged read the user.
        user_ = value->user;
        changeState(AuthorizedOnline);
    } else {
        emit errorOccured(errorText(value.error()));
        changeState(Unauthorized);
    }
}

void SessionPresenter::onVerificationCodeIdReceived(Cr::Result<Cr::VerificationCode> value)
{
    if (value)
        emit verificationCodeIdReceived(value->codeId);
    else
        emit errorOccured(errorText(value.error()));
}

void SessionPresenter::onVerificationCodeConfirmed(Cr::Result<Cr::SessionInfo> value)
{
    // Leaves the state alone, unlike onLogin(): for the rest of the application the user is not
    // signed in until the state is set separately.
    if (value) {
        user_ = value->user;
        emit verificationCodeConfirmed();
    } else {
        emit errorOccured(errorText(value.error()));
    }
}

void SessionPresenter::storeCredentials(Cr::Result<Cr::SessionInfo> info)
{
    // A failed sign-in leaves the credentials stored earlier untouched.
    if (!info)
        return;
    // The Latin-1 conversion is undone by toLatin1() in restoreSession().
    session_->storeAuthId(QString::fromLatin1(info->authId));
    // The account's login as the service knows it, also when the user typed an e-mail address.
    session_->storeUsername(info->user.login);
}

void SessionPresenter::onUpdateUserInfo(Cr::Result<Cr::User> user)
{
    // Serves both a refresh and the restoring of a sign-in. A failed request keeps the user known
    // so far, and the signal below reports the outcome either way.
    if (user && (!user_ || *user_ != *user))
        user_ = *user;
    emit updateUserInfoFinished(bool(user));
}

void SessionPresenter::onAuthIdInvalidated()
{
    // The call is queued, so the user may have logged out in the meantime; there is nothing to
    // warn about then. A second invalidation is dropped here too, as the first one leaves the
    // state Unauthorized.
    if (state_ != AuthorizedOnline)
        return;
    // Not a success: the user is signed out against their will.
    messages_->showWarning(
        tr("Session expired"),
        tr("Session has expired or your account has been used to login from another computer."));
    session_->clearAuthId();
    // Without this the next start would try to restore the invalidated sign-in.
    session_->removeStoredAuthId();
    changeState(Unauthorized);
}

QAbstractItemModel* SessionPresenter::getCountriesModel()
{
    // Reading the model is what starts the request. While it runs or after it succeeded the same
    // model is returned; after a failure the next read asks again.
    if (countriesState_ == Loading || countriesState_ == Loaded)
        return countriesModel_.get();
    // The language may have changed since the row was named.
    showPlaceholderCountry();
    // Set before the request, so that another read in the meantime starts no second one, and so
    // that an answer that comes at once is not overwritten by Loading.
    setCountriesState(Loading);
    rest_->countries()->then(this, &SessionPresenter::onCountries);
    return countriesModel_.get();
}

QString SessionPresenter::getCountryByIp()
{
    return countryByIp_;
}

QAbstractItemModel* SessionPresenter::createMirrorsModel()
{
    std::vector<std::pair<QString, QString>> rows;
    rows.reserve(mirrors_.size());
    for (const Rest::ApiMirror& mirror : std::as_const(mirrors_))
        rows.emplace_back(mirror.id, mirror.name);
    // A new model without a parent on each call, unlike the countries model, which is one object
    // for the presenter's lifetime.
    return new StringModel(rows);
}

void SessionPresenter::setMirrorId(QString mirror_id)
{
    auto mirror = findMirror(mirror_id);
    // An unknown id is replaced by the fallback mirror; when the list lacks that one too, nothing
    // is changed or stored.
    if (!mirror)
        mirror = findMirror(fallbackMirrorId);
    SOFT_ASSERT(mirror, return );
    activateMirror(*mirror);
    session_->storeMirrorId(mirror->id);
    // Must follow activateMirror(), which compares with the old id: set earlier, the new mirror
    // would look active already and its hosts would not be loaded.
    mirrorId_ = mirror->id;
}

QString SessionPresenter::getMirrorId()
{
    return mirrorId_;
}

QAbstractItemModel* SessionPresenter::createCDNsModel()
{
    std::vector<std::pair<QString, QString>> rows;
    rows.reserve(cdns_.items.size());
    for (const Rest::CDN& cdn : std::as_const(cdns_.items))
        rows.emplace_back(cdn.slug, cdn.value);
    return new StringModel(rows);
}

void SessionPresenter::setCDN(QString cdn)
{
    SOFT_ASSERT(state_ == State::AuthorizedOnline, return );
    session_->setCdn(cdn);
    // Keeps the local copy in step, so that getCDN() returns the new choice without fetching the
    // user again.
    if (user_)
        user_->cdn = cdn;
}

QString SessionPresenter::getCDN()
{
    SOFT_ASSERT(state_ == State::AuthorizedOnline, return QString());
    return user_ ? user_->cdn : QString();
}

void SessionPresenter::updateUserInfo()
{
    SOFT_ASSERT(state_ == State::AuthorizedOnline, return );
    session_->userInfo()->then(this, &SessionPresenter::onUpdateUserInfo);
}

QVariant SessionPresenter::getLastCredentials()
{
    const auto name = session_->storedUsername();
    // An invalid QVariant reaches QML as undefined and tells it that no name is stored.
    if (!name)
        return {};
    return QVariant::fromValue(Cr::Credentials { *name });
}

void SessionPresenter::login(QString username, QString password, bool remember)
{
    SOFT_ASSERT(state_ == State::Unauthorized, return );
    setBlocked(true);
    const auto future = session_->login(username, password);
    future->then(this, &SessionPresenter::onLogin);
    if (remember)
        future->then(this, &SessionPresenter::storeCredentials);
    // Attached whatever the result is, so that a failed login does not leave the form blocked.
    future->then(this, [this](const Cr::Result<Cr::SessionInfo>&) { unblock(); });
}

void SessionPresenter::signUp(QString first_name, QString last_name, QString email,
                              QString password, QString country, bool is_subscribed_to_news,
                              bool is_agreed_with_eula)
{
    SOFT_ASSERT(state_ == State::Unauthorized, return );
    setBlocked(true);
    // Success gives only a code id and the state stays Unauthorized, which confirmEmail()
    // requires.
    const auto future = session_->signUp(first_name, last_name, email, password, country,
                                         is_subscribed_to_news, is_agreed_with_eula);
    future->then(this, &SessionPresenter::onVerificationCodeIdReceived);
    future->then(this, [this](const Cr::Result<Cr::VerificationCode>&) { unblock(); });
}

void SessionPresenter::confirmEmail(QString code_id, QString code)
{
    SOFT_ASSERT(state_ == State::Unauthorized, return );
    setBlocked(true);
    const auto future = session_->confirmEmail(code_id, code);
    future->then(this, &SessionPresenter::onVerificationCodeConfirmed);
    // A confirmed new account is remembered without being asked.
    future->then(this, &SessionPresenter::storeCredentials);
    future->then(this, [this](const Cr::Result<Cr::SessionInfo>&) { unblock(); });
}

void SessionPresenter::refreshVerificationCode(QString code_id)
{
    SOFT_ASSERT(state_ == State::Unauthorized, return );
    setBlocked(true);
    const auto future = session_->refreshVerificationCode(code_id);
    // The new code id is announced by the same signal as the one from signUp().
    future->then(this, &SessionPresenter::onVerificationCodeIdReceived);
    future->then(this, [this](const Cr::Result<Cr::VerificationCode>&) { unblock(); });
}

void SessionPresenter::goOffline()
{
    // Keeps the user, where fallBackToOffline() clears it.
    changeState(AuthorizedOffline);
}

void SessionPresenter::logout(bool force)
{
    // `force` skips the count; otherwise a single operation in progress is enough to refuse.
    if (!force && logoutBlockCount_ != 0) {
        messages_->showInfo(tr("Logout"),
                            tr("Cannot logout while the current operation is in progress."));
        return;
    }
    session_->clearAuthId();
    session_->removeStoredAuthId();
    changeState(Unauthorized);
}

QVariant SessionPresenter::user()
{
    if (!user_)
        return {};
    return QVariant::fromValue(*user_);
}

QString SessionPresenter::errorText(Cr::Error error)
{
    switch (error) {
    case Cr::WrongLogin:
        return tr("Login could not be found.");
    case Cr::WrongPassword:
        return tr("<b>INVALID CREDENTIALS</b><br/>Make sure login/password is valid and "
                  "<a href='%1'>email is verified</a>.")
            .arg(signInHelpUrl);
    case Cr::UserBlocked:
        return tr("The account is blocked.");
    case Cr::UserDisabled:
        return tr("The account is disabled.");
    case Cr::EmailAlreadyInUse:
    case Cr::FailedBrennaCreation:
        return tr("<b>EMAIL IS ALREADY IN USE</b><br/>Try using another email address.");
    case Cr::InvalidVerificationCode:
        return tr("<b>CODE IS INCORRECT</b><br/> Copy the code from the email you've received "
                  "and try again.");
    case Cr::LoginAlreadyInUse:
        return tr("Login already in use.");
    case Cr::UnexpectedOnDeveloper:
    case Cr::UnknownRestError:
        // The number tells apart the errors that share this text.
        return tr("Unknown REST error occured (%1).").arg(int(error));
    case Cr::NetworkError:
        return tr("The network is unavailable.");
    default:
        return tr("An internal error occured (%1).").arg(int(error));
    }
}

Cr::Result<Rest::ApiMirror> SessionPresenter::findMirror(QString id) const
{
    for (const Rest::ApiMirror& mirror : mirrors_) {
        // An exact, case-sensitive match; the mirror is returned as a copy.
        if (mirror.id == id)
            return mirror;
    }
    return tl::make_unexpected(Cr::MirrorNotFound);
}

void SessionPresenter::activateMirror(const Rest::ApiMirror& mirror)
{
    // Choosing the active mirror again neither reloads the hosts nor emits the signal.
    if (mirror.id == mirrorId_)
        return;
    hostProvider_->clear();
    // The place in the list goes along with each host: three hosts are added with 0, 1 and 2. The
    // hosts of the former mirror have to be cleared before that.
    for (int i = 0; i < mirror.hosts.size(); ++i)
        hostProvider_->addHost(mirror.hosts[i], i);
    emit mirrorActivated(mirror.id.toUtf8());
}

std::shared_ptr<Base::Future<void>> SessionPresenter::restoreSession()
{
    auto future = std::make_shared<Base::Future<void>>();
    Base::Promise<void> promise(future);
    const auto token = session_->storedAuthId();
    if (!token) {
        // With nothing to restore the future is returned already completed, so whoever waits for
        // start() goes on.
        promise.setValue();
        return future;
    }
    const auto restored = session_->restore(token->toLatin1());
    // Attached ahead of the state change, so that the user is filled in when stateChanged goes
    // out.
    restored->then(this, &SessionPresenter::onUpdateUserInfo);
    restored->then(this, [this](const Cr::Result<Cr::User>& user) {
        if (user)
            changeState(AuthorizedOnline);
    });
    // Completes after a failed restore as well; the state then tells the caller that nobody is
    // signed in.
    restored->then(this, [promise](const Cr::Result<Cr::User>&) mutable { promise.setValue(); });
    return future;
}

void SessionPresenter::changeState(State state)
{
    if (state_ == state)
        return;
    state_ = state;
    emit stateChanged();
}

void SessionPresenter::setBlocked(bool blocked)
{
    if (blocked_ == blocked)
        return;
    blocked_ = blocked;
    emit blockedChanged();
}

void SessionPresenter::unblock()
{
    // Emits even when the flag was already false, unlike setBlocked(false).
    blocked_ = false;
    emit blockedChanged();
}

void SessionPresenter::setCountriesState(CountriesState state)
{
    if (countriesState_ == state)
        return;
    countriesState_ = state;
    emit countriesStateChanged();
}

void SessionPresenter::showPlaceholderCountry()
{
    // Translated anew at each call, so a name left from another language fails the comparison
    // below and the row is rebuilt.
    const QString name = tr("United States");
    // A box showing it keeps its choice when the name is the same.
    if (countriesModel_->rowCount() == 1
        && countriesModel_->index(0, 0).data(QtExtras::KeyValueModelRoles::ValueRole) == name)
        return;
    countriesModel_->clear();
    countriesModel_->root()->appendChild(
        new QtExtras::Private::KeyValueItem<QString, QString>(QStringLiteral("US"), name));
}

void SessionPresenter::onCountries(const Rest::Result<Rest::CountriesInfo>& result)
{
    // An empty list counts as a failure: the placeholder row and the former country code stay, so
    // sign-up still has a country to offer.
    if (result && !result->items.isEmpty()) {
        countryByIp_ = result->countryByIp.code;
        countriesModel_->clear();
        for (const Rest::Country& country : result->items) {
            countriesModel_->root()->appendChild(
                new QtExtras::Private::KeyValueItem<QString, QString>(country.code, country.name));
        }
        // Comes after the rows and the country code are in place, because listeners may read both
        // as soon as the state says Loaded.
        setCountriesState(Loaded);
        emit countryByIpChanged();
        return;
    }
    setCountriesState(Failed);
}

} // namespace App

#pragma once

#include "base/future.h"
#include "qtextras/modelview/keyvaluemodel.h"
#include "rest/apimirror.h"
#include "rest/records.h"
#include "session/session.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QVariant>
#include <QVector>

#include <memory>
#include <optional>

namespace Rest {
class IRestService;
class IHostProvider;
} // namespace Rest

namespace Utils {
class INotifyService;
}

namespace App {

// The sign-in session as QML sees it (singleton "Session"): the session state the whole
// application follows, the signed-in user, the API mirrors, the user's CDN choices and the
// countries for sign-up.
class SessionPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* mirrorsModel READ createMirrorsModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* countriesModel READ getCountriesModel)
    Q_PROPERTY(QString countryByIp READ getCountryByIp NOTIFY countryByIpChanged)
    Q_PROPERTY(bool isCountriesReady READ isCountriesReady NOTIFY countriesStateChanged)
    Q_PROPERTY(State state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QVariant user READ user NOTIFY stateChanged)
    Q_PROPERTY(bool blocked READ isBlocked NOTIFY blockedChanged)

public:
    enum State {
        Unauthorized = 0,
        AuthorizedOnline = 1,
        AuthorizedOffline = 2,
    };
    Q_ENUM(State)

    enum CountriesState {
        NotLoaded = 0,
        Loading = 1,
        Loaded = 2,
        Failed = 3,
    };

    // Reads the mirror list at mirrorsPath; when it gives no usable mirror the error is logged and
    // hasMirrors() is false, and the program must stop.
    SessionPresenter(std::unique_ptr<Cr::Session> session, QString mirrorsPath,
                     Utils::INotifyService* messages, Rest::IRestService* rest,
                     Rest::IHostProvider* hostProvider, QObject* parent = nullptr);
    ~SessionPresenter() override;

    // Activates the stored mirror and restores a remembered sign-in.
    std::shared_ptr<Base::Future<void>> start();
    // Fetches the user's CDN choices.
    std::shared_ptr<Base::Future<void>> loadCdns();
    void fallBackToOffline();
    void resetToUnauthorized();

    bool hasMirrors() const { return hasMirrors_; }
    State state() const { return state_; }
    void setState(State state);
    bool isCountriesReady() const;
    bool isBlocked() const { return blocked_; }

signals:
    void stateChanged();
    void errorOccured(QString error);
    void blockedChanged();
    void countriesStateChanged();
    void countryByIpChanged();
    void mirrorActivated(QByteArray mirror_id);
    void verificationCodeIdReceived(QString code_id);
    void verificationCodeConfirmed();
    void updateUserInfoFinished(bool success);

public slots:
    void blockLogout();
    void unblockLogout();

private slots:
    void onLogin(Cr::Result<Cr::SessionInfo> value);
    void onVerificationCodeIdReceived(Cr::Result<Cr::VerificationCode> value);
    void onVerificationCodeConfirmed(Cr::Result<Cr::SessionInfo> value);
    void storeCredentials(Cr::Result<Cr::SessionInfo> info);
    void onUpdateUserInfo(Cr::Result<Cr::User> user);
    void onAuthIdInvalidated();

public:
    Q_INVOKABLE QAbstractItemModel* getCountriesModel();
    Q_INVOKABLE QString getCountryByIp();
    Q_INVOKABLE QAbstractItemModel* createMirrorsModel();
    Q_INVOKABLE void setMirrorId(QString mirror_id);
    Q_INVOKABLE QString getMirrorId();
    Q_INVOKABLE QAbstractItemModel* createCDNsModel();
    Q_INVOKABLE void setCDN(QString cdn);
    Q_INVOKABLE QString getCDN();
    Q_INVOKABLE void updateUserInfo();
    Q_INVOKABLE QVariant getLastCredentials();
    Q_INVOKABLE void login(QString username, QString password, bool remember = false);
    Q_INVOKABLE void signUp(QString first_name, QString last_name, QString email, QString password,
                            QString country, bool is_subscribed_to_news, bool is_agreed_with_eula);
    Q_INVOKABLE void confirmEmail(QString code_id, QString code);
    Q_INVOKABLE void refreshVerificationCode(QString code_id);
    Q_INVOKABLE void goOffline();
    Q_INVOKABLE void logout(bool force = false);
    Q_INVOKABLE QVariant user();

    // The rich text shown for a failed request.
    static QString errorText(Cr::Error error);

private:
    Cr::Result<Rest::ApiMirror> findMirror(QString id) const;
    void activateMirror(const Rest::ApiMirror& mirror);
    std::shared_ptr<Base::Future<void>> restoreSession();
    void changeState(State state);
    void setBlocked(bool blocked);
    void unblock();
    void setCountriesState(CountriesState state);
    void onCountries(const Rest::Result<Rest::CountriesInfo>& result);
    // The one row the country box has until the service's list arrives: ours, so translated.
    void showPlaceholderCountry();

    using StringModel = QtExtras::KeyValueModel<QString, QString>;

    State state_ = Unauthorized;
    std::unique_ptr<Cr::Session> session_;
    Utils::INotifyService* messages_;
    Rest::CDNList cdns_;
    QVector<Rest::ApiMirror> mirrors_;
    bool hasMirrors_ = false;
    QString mirrorId_;
    std::unique_ptr<StringModel> countriesModel_;
    QString countryByIp_ = QStringLiteral("US");
    CountriesState countriesState_ = NotLoaded;
    Rest::IRestService* rest_;
    Rest::IHostProvider* hostProvider_;
    std::optional<Cr::User> user_;
    bool blocked_ = false;
    int logoutBlockCount_ = 0;
};

} // namespace App

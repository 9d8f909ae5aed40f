#pragma once

#include "base/future.h"
#include "rest/irestservice.h"
#include "session/error.h"
#include "session/records.h"
#include "session/secretstore.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Cf {
class IConfigFile;
}

namespace Cr {

// Signs users in and up through the developer service, restores a remembered sign-in and keeps
// what outlives a run: the token (in the system's secret store), the last user name and the chosen
// API mirror (in the settings file).
class Session : public QObject
{
    Q_OBJECT

public:
    template<typename T> using FutureOf = std::shared_ptr<Base::Future<Result<T>>>;

    // The token goes to the system's secret store.
    Session(Rest::IRestService* rest, Cf::IConfigFile* config);
    // The token goes to the given store, which the session does not own.
    Session(Rest::IRestService* rest, Cf::IConfigFile* config, ISecretStore* secrets);
    ~Session() override;

    FutureOf<SessionInfo> login(QString username, QString password);
    FutureOf<VerificationCode> signUp(QString firstName, QString lastName, QString email,
                                      QString password, QString country, bool subscribed,
                                      bool eulaAgreed);
    FutureOf<SessionInfo> confirmEmail(QString codeId, QString code);
    FutureOf<VerificationCode> refreshVerificationCode(QString codeId);
    FutureOf<User> userInfo();
    FutureOf<User> restore(QByteArray authId);
    FutureOf<Rest::CDNList> cdns();

    // Sent without waiting for the answer.
    void setCdn(QString cdn);
    // Later requests carry no Auth-Id at all.
    void clearAuthId();

    Result<QString> storedAuthId();
    Result<QString> storedUsername() const;
    Result<QString> storedMirrorId() const;
    void storeAuthId(QString token);
    void storeUsername(QString name);
    void storeMirrorId(QString id);
    void removeStoredAuthId();

    static Error toError(Rest::Error error);

signals:
    void authIdInvalidated();

private slots:
    void onRestLogin(Rest::Result<Rest::LoginInfo> value, Base::Promise<Result<SessionInfo>>& prom);
    void onRestRegistration(Rest::Result<Rest::SignUpInfo> value,
                            Base::Promise<Result<VerificationCode>>& prom);
    void onUserInfo(Rest::Result<Rest::UserInfo> value, Base::Promise<Result<User>>& prom);
    void onRestError(Rest::Error err);

private:
    void forgetOtherAccount(const Rest::Result<Rest::LoginInfo>& value);
    void noteStoreFailure(const SecretStoreError& error);

    Rest::IRestService* rest_;
    Cf::IConfigFile* config_;
    std::unique_ptr<ISecretStore> ownSecrets_;
    ISecretStore* secrets_;
    // The token of this run when the secret store could not take it; never written anywhere.
    std::optional<QString> runAuthId_;
    bool storeFailureLogged_ = false;
};

} // namespace Cr

#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUrl>

namespace Cr {

// The signed-in user's profile as QML reads it.
class User
{
    Q_GADGET
    Q_PROPERTY(QString email MEMBER email CONSTANT)
    Q_PROPERTY(QString login MEMBER login CONSTANT)
    Q_PROPERTY(QString firstName MEMBER firstName CONSTANT)
    Q_PROPERTY(QString lastName MEMBER lastName CONSTANT)
    Q_PROPERTY(QUrl avatarUrl MEMBER avatarUrl CONSTANT)

public:
    QString email;
    QString login;
    QString firstName;
    QString lastName;
    QString cdn;
    QUrl avatarUrl;
    bool isGetStatisticOnline = false;

    // The statistics flag is not part of who the user is: a change of it alone is no new user.
    bool operator==(const User& other) const
    {
        return email == other.email && login == other.login && firstName == other.firstName
            && lastName == other.lastName && cdn == other.cdn && avatarUrl == other.avatarUrl;
    }
    bool operator!=(const User& other) const { return !(*this == other); }
};

// The user name remembered from the last sign-in, offered to the sign-in form.
class Credentials
{
    Q_GADGET
    Q_PROPERTY(QString username MEMBER username CONSTANT)

public:
    QString username;
};

// A successful sign-in or e-mail confirmation.
struct SessionInfo
{
    User user;
    QByteArray authId;
};

// The id under which the service keeps the confirmation code it e-mailed.
struct VerificationCode
{
    QString codeId;
};

} // namespace Cr

Q_DECLARE_METATYPE(Cr::User)
Q_DECLARE_METATYPE(Cr::Credentials)

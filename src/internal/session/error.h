#pragma once

#include <QMetaType>
#include <QObject>

#include <tl/expected.hpp>

namespace Cr {
Q_NAMESPACE

// What the session reports instead of the service's codes; QML names them through "Enums".
enum Error {
    MirrorNotFound = 0,
    AuthIdNotFound = 1,
    UserNameNotFound = 2,
    WrongLogin = 3,
    WrongPassword = 4,
    UserBlocked = 5,
    UserDisabled = 6,
    BrennaUnavailable = 7,
    EmailAlreadyInUse = 8,
    FailedBrennaCreation = 9,
    IncorrectNumberOfUsers = 10,
    InvalidVerificationCode = 11,
    LoginAlreadyInUse = 12,
    UnexpectedOnDeveloper = 13,
    VerificationCodeIdNotFound = 14,
    NetworkError = 15,
    UnknownRestError = 16,
};
Q_ENUM_NS(Error)

template<typename T> using Result = tl::expected<T, Error>;

} // namespace Cr

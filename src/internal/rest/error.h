#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <tl/expected.hpp>

namespace Rest {

// An error of a query or a download: codes below 1000 are made by this client, the others are
// passed through from the service.
class Error
{
    Q_GADGET
    Q_PROPERTY(ushort code MEMBER code CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)

public:
    enum Code : ushort {
        Unfinished = 0,
        NetworkError = 1,
        FormatError = 2,
        IOError = 3,
        // The service answered an archive download with an HTTP error status (in `status`).
        HttpError = 4,
        // No host of the mirror can be used now: the service cannot be reached.
        ApiConnection = 5,
        // The answer was not the archive asked for (a web page, a body of another length).
        UnexpectedContent = 6,
        ApiUnexpected = 1000,
        ApiQuillaneVersion = 1001,
        AuthIdWasntSet = 1002,
        AuthIdNotFound = 1003,
        ApiWrongUserAgent = 1005,
        ApiRequiredParameter = 1006,
        ApiUserBlocked = 1007,
        ApiUserWrongLogin = 1008,
        ApiUserWrongPassword = 1009,
        ApiUserDisabled = 1010,
        ApiInvalidAuthId = 2000,
        ApiExpiredAuthId = 2001,
        ApiUnexpectedOnDeveloper = 5000,
        ApiValidationFailed = 5001,
        ApiLoginAlreadyInUse = 5100,
        ApiEmailAlreadyInUse = 5102,
        ApiVerificationCodeIdNotFound = 5110,
        ApiInvalidVerificationCode = 5111,
        ApiBrennaUnavailable = 5120,
        ApiFailedBrennaCreation = 5130,
        ApiIncorrectNumberOfUsers = 5135,
        ApiCDNUpdateFailed = 5140,
    };
    Q_ENUM(Code)

    Error() = default;
    Error(ushort code, QString message, int status = 0)
        : code(code)
        , message(std::move(message))
        , status(status)
    {
    }

    // The error object {"code", "message"} of an "error" answer.
    static Error fromJson(const QJsonObject& data);

    // The service no longer accepts the sign-in behind the request: the user must sign in again.
    bool isSignInRefused() const;

    bool operator==(const Error& other) const
    {
        return code == other.code && message == other.message;
    }
    bool operator!=(const Error& other) const { return !(*this == other); }

    ushort code = Unfinished;
    QString message;
    // The HTTP status of an HttpError.
    int status = 0;
};

template<typename T> using Result = tl::expected<T, Error>;

// The status fields of the reply envelope.
struct ResponseStatus
{
    enum Status { UnknownStatus = 0, Ok = 1, ErrorStatus = 2 };
    int status = UnknownStatus;
    quint16 httpResponseCode = 0;
    quint64 timestamp = 0;
};

ResponseStatus parseResponseStatus(const QJsonObject& obj_js);

} // namespace Rest

Q_DECLARE_METATYPE(Rest::Error)

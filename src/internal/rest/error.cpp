/*
 * Converts the service's JSON replies into error and status values without failing: a missing
 * field or one of the wrong type becomes zero or an empty text. Both parsers share one number
 * check.
 */
#include "rest/error.h"

#include "base/softassert.h"
#include "rest/enums.h"

#include <QJsonValue>

#include <cmath>
#include <limits>

namespace Rest {

namespace {

// An integral JSON number within the int range, else 0.
int integralOrZero(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // The range is tested before the cast, because converting a double that int cannot hold is
    // undefined. 1.5 and 3000000000 both give 0.
    if (std::trunc(number) != number || number < double(std::numeric_limits<int>::min())
        || number > double(std::numeric_limits<int>::max()))
        return 0;
    return int(number);
}

} // namespace

Error Error::fromJson(const QJsonObject& data)
{
    const QJsonValue message = data.value(QLatin1String("message"));
    // Only the low 16 bits are kept: 65537 becomes 1 and -1 becomes 65535.
    return Error(ushort(quint32(integralOrZero(data.value(QLatin1String("code")))) & 0xffffu),
                 message.isString() ? message.toString() : QString());
}

ResponseStatus parseResponseStatus(const QJsonObject& obj_js)
{
    // An empty object is reported but still parsed, which leaves the status at its default and the
    // numbers at 0.
    SOFT_ASSERT(!obj_js.isEmpty(), );
    ResponseStatus result;
    const QString status = obj_js.value(QLatin1String("status")).toString();
    if (status.compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0)
        result.status = ResponseStatus::Ok;
    else if (status.compare(QLatin1String("error"), Qt::CaseInsensitive) == 0)
        result.status = ResponseStatus::ErrorStatus;
    result.httpResponseCode = quint16(
        quint32(integralOrZero(obj_js.value(QLatin1String("httpResponseCode")))) & 0xffffu);
    // Expected as a string; a JSON number gives an empty text here and therefore 0.
    const QString timestamp = obj_js.value(QLatin1String("timestamp")).toString();
    bool ok = false;
    const quint64 value = timestamp.toULongLong(&ok, 10);
    // toULongLong accepts blanks and a sign; a plain decimal number is all digits.
    const bool plain = !timestamp.isEmpty()
        && std::all_of(timestamp.cbegin(), timestamp.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    // "+5" converts but is not plain, and a number beyond 64 bits is plain but does not convert;
    // both give 0.
    result.timestamp = ok && plain ? value : 0;
    return result;
}

bool Error::isSignInRefused() const
{
    // A new code counts as a refused sign-in only when it is added to this list.
    switch (code) {
    case AuthIdWasntSet:
    case AuthIdNotFound:
    case ApiUserBlocked:
    case ApiUserDisabled:
    case ApiInvalidAuthId:
    case ApiExpiredAuthId:
        return true;
    default:
        return false;
    }
}

} // namespace Rest

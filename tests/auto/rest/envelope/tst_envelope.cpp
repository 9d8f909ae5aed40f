/*
 * Feeds hand-made JSON bodies and HTTP codes to the functions that read a service's answer, and
 * checks the values, errors and signals that come out. The first two tables cover single fields:
 * parseResponseStatus reads the envelope and Error::fromJson the error object carried in it. The
 * replies table then runs the longer path, from a Net::Response through handleReply to a promise
 * and the service's error signal. The last test puts makeReplyFuture in front of that path to fix
 * the order of events. Nothing goes over the network, because the tests build the answers
 * themselves.
 */
#include "rest/private/hostprovider.h"
#include "rest/reply.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The defaults describe a good exchange, HTTP 200 with no transport error, so a test that cares
// only about the body can leave them out.
Net::Response answered(const QByteArray& body, short httpCode = 200, ushort errorCode = 0)
{
    return Net::Response(7, body, QString(), httpCode, errorCode);
}

} // namespace

// Qt Test fills the rows of a test from the slot of the same name with _data added, so the two
// must be renamed together. QFETCH finds a column by its name and type, which must match addColumn
// exactly.
class tst_Envelope : public QObject
{
    Q_OBJECT

private slots:
    void status_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Expected as 1 for "ok" and 2 for "error", both in any letter case, and 0 for other text
        // or a value that is not a string.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("httpResponseCode");
        QTest::addColumn<quint64>("timestamp");
        QTest::newRow("ok") << QByteArray(
            R"({"status":"ok","httpResponseCode":200,"timestamp":"1700000000123"})")
                            << 1 << 200 << quint64(1700000000123);
        QTest::newRow("capital OK") << QByteArray(R"({"status":"OK"})") << 1 << 0 << quint64(0);
        QTest::newRow("mixed case error")
            << QByteArray(R"({"status":"ErRoR"})") << 2 << 0 << quint64(0);
        QTest::newRow("other text") << QByteArray(R"({"status":"fine"})") << 0 << 0 << quint64(0);
        QTest::newRow("status not a string")
            << QByteArray(R"({"status":1})") << 0 << 0 << quint64(0);
        // The timestamp is read only from a JSON string; a number gives 0, the same value as a
        // missing field.
        QTest::newRow("numeric timestamp reads as 0")
            << QByteArray(R"({"status":"ok","timestamp":1700000000})") << 1 << 0 << quint64(0);
        // QString's own number conversion skips leading spaces and would give 12 here, so this row
        // requires a stricter check for digits.
        QTest::newRow("timestamp not plain digits")
            << QByteArray(R"({"status":"ok","timestamp":" 12"})") << 1 << 0 << quint64(0);
        // 65537 is 65536 + 1, so cutting it to 16 bits leaves 1.
        QTest::newRow("code keeps low 16 bits")
            << QByteArray(R"({"status":"ok","httpResponseCode":65537})") << 1 << 1 << quint64(0);
        // QJsonValue::toInt returns its default for a number that is not whole, so 2.5 gives 0 and
        // is not rounded to 2 or 3.
        QTest::newRow("fractional code")
            << QByteArray(R"({"status":"ok","httpResponseCode":2.5})") << 1 << 0 << quint64(0);
    }

    void status()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, status);
        QFETCH(int, httpResponseCode);
        QFETCH(quint64, timestamp);
        // Text that does not parse would give an empty object here, not a failure, so a typing
        // slip in a row shows up as fields read as 0.
        const Rest::ResponseStatus read
            = Rest::parseResponseStatus(QJsonDocument::fromJson(json).object());
        QCOMPARE(read.status, status);
        QCOMPARE(int(read.httpResponseCode), httpResponseCode);
        QCOMPARE(read.timestamp, timestamp);
    }

    void errorObject_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("code and message")
            << QByteArray(R"({"code":1009,"message":"Wrong password"})") << 1009
            << QStringLiteral("Wrong password");
        QTest::newRow("code as a string of digits")
            << QByteArray(R"({"code":"1009","message":"m"})") << 0 << QStringLiteral("m");
        // 70001 - 65536 = 4465 is the code expected here. The missing message reads as an empty
        // string.
        QTest::newRow("code above 16 bits keeps its low bits")
            << QByteArray(R"({"code":70001})") << (70001 & 0xffff) << QString();
        QTest::newRow("fractional code") << QByteArray(R"({"code":1.5})") << 0 << QString();
        QTest::newRow("code beyond int") << QByteArray(R"({"code":4294967296})") << 0 << QString();
        // The two fields are read independently: a bad message does not cost the code.
        QTest::newRow("message not a string")
            << QByteArray(R"({"code":2001,"message":5})") << 2001 << QString();
    }

    void errorObject()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, code);
        QFETCH(QString, message);
        const Rest::Error error = Rest::Error::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(int(error.code), code);
        QCOMPARE(error.message, message);
    }

    void replies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("httpCode");
        // This is the transport error handed in with the response; the "code" column below is the
        // Rest error expected out.
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("errorEmitted");
        QTest::addColumn<int>("entries");

        // The null entry "b" still counts, which is why this body gives 2 entries.
        const QByteArray catalogue = R"({"status":"ok","data":{"a":{"name":"A"},"b":null}})";
        QTest::newRow("ok catalogue")
            << catalogue << 200 << 0 << true << 0 << QString() << false << 2;
        QTest::newRow("ok with an array as data gives an empty dictionary")
            << QByteArray(R"({"status":"ok","data":[1,2]})") << 200 << 0 << true << 0 << QString()
            << false << 0;
        QTest::newRow("ok without data")
            << QByteArray(R"({"status":"ok"})") << 200 << 0 << true << 0 << QString() << false << 0;
        QTest::newRow("service error")
            << QByteArray(R"({"status":"error","data":{"code":2001,"message":"Expired"}})") << 200
            << 0 << false << 2001 << QStringLiteral("Expired") << true << 0;
        // With no object to read, the code stays 0 and the message empty, yet the reply is still a
        // failure and the error signal is still emitted.
        QTest::newRow("service error without an object")
            << QByteArray(R"({"status":"error","data":[]})") << 200 << 0 << false << 0 << QString()
            << true << 0;
        // Only status "error" raises the signal. An envelope that cannot be understood fails the
        // promise with code 2 and stays silent on the service.
        QTest::newRow("unknown status") << QByteArray(R"({"status":"maybe","data":{}})") << 200 << 0
                                        << false << 2 << QString() << false << 0;
        QTest::newRow("not JSON") << QByteArray("<html>") << 200 << 0 << false << 2 << QString()
                                  << false << 0;
        QTest::newRow("root is an array")
            << QByteArray("[]") << 200 << 0 << false << 2 << QString() << false << 0;
        // An HTTP error status is the service speaking: HttpError, whatever the body.
        QTest::newRow("404 with a valid envelope is the service's HTTP error")
            << catalogue << 404 << 203 << false << 4 << QString() << false << 0;
        QTest::newRow("503 is the service's HTTP error")
            << QByteArray("fault\n") << 503 << 401 << false << 4 << QString() << false << 0;
        // HTTP code 0 means that no status was received. That separates this row from the two
        // above, which have a transport error code too but end as 4 instead of 1.
        QTest::newRow("no answer at all is a network error")
            << QByteArray() << 0 << 2 << false << 1 << QString() << false << 0;
    }

    void replies()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, httpCode);
        QFETCH(int, errorCode);
        QFETCH(bool, success);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(bool, errorEmitted);
        QFETCH(int, entries);

        Rest::Private::HostProvider hosts(30000);
        // Declared after hosts, so it is destroyed first and its pointer to the provider stays
        // valid throughout. handleReply is given a finished response, so the null arguments do not
        // matter to this test.
        Rest::RestService service(nullptr, nullptr, &hosts);
        QSignalSpy errors(&service, &Rest::IRestService::error);
        auto future = std::make_shared<Base::Future<Rest::Result<Rest::SdkDict>>>();
        Base::Promise<Rest::Result<Rest::SdkDict>> promise(future);
        // Keeps the body only if it does not parse to a non-empty object, as with "<html>" or
        // "[]"; otherwise root is empty.
        const QByteArray root
            = QJsonDocument::fromJson(body).object().isEmpty() ? body : QByteArray();
        // ignoreMessage fails the test if the message never comes, so it may be set only for rows
        // where the envelope is really parsed. The 503 row has an unreadable body too, but its
        // HTTP code decides the result first.
        if (!root.isEmpty() && httpCode == 200 && errorCode == 0)
            QTest::ignoreMessage(
                QtDebugMsg,
                QRegularExpression(QStringLiteral("^SOFT ASSERT: \"!obj_js.isEmpty\\(\\)\"")));
        Rest::handleReply<Rest::SdkDict>(answered(body, short(httpCode), ushort(errorCode)),
                                         promise, &service);
        // The promise must be set before handleReply returns, as no event loop runs here.
        QVERIFY(future->isReady());
        const auto result = future->value();
        QCOMPARE(result.has_value(), success);
        // The value and the error of a result exclude each other, so each may be read only in its
        // own branch.
        if (success) {
            QCOMPARE(result->size(), entries);
        } else {
            QCOMPARE(int(result.error().code), code);
            QCOMPARE(result.error().message, message);
        }
        QCOMPARE(errors.size(), errorEmitted ? 1 : 0);
    }

    void emptyBodyIsAFormatErrorWithOneLogLine()
    {
        Rest::Private::HostProvider hosts(30000);
        Rest::RestService service(nullptr, nullptr, &hosts);
        auto future = std::make_shared<Base::Future<Rest::Result<void>>>();
        Base::Promise<Rest::Result<void>> promise(future);
        // Also an assertion: the test fails if no such line is logged. Result<void> carries no
        // data, so this shows that the envelope is checked even when nothing is to be decoded from
        // it.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^SOFT ASSERT: ")));
        Rest::handleReply<void>(answered(QByteArray()), promise, &service);
        QVERIFY(future->isReady());
        QCOMPARE(int(future->value().error().code), int(Rest::Error::FormatError));
    }

    // error, then the caller's continuation, then requestFinished.
    void answerSignalsComeInOrder()
    {
        Rest::Private::HostProvider hosts(30000);
        Rest::RestService service(nullptr, nullptr, &hosts);
        QStringList order;
        connect(&service, &Rest::IRestService::error, this,
                [&](const Rest::Error& e) { order << QStringLiteral("error %1").arg(e.code); });
        connect(&service, &Rest::RestService::requestFinished, this,
                [&](bool success) { order << QStringLiteral("finished %1").arg(success); });

        auto transport = std::make_shared<Base::Future<Rest::Result<Net::Response>>>();
        auto typed = Rest::makeReplyFuture<Rest::UserInfo>(&service, transport);
        // Attached before the transport future is completed, so that the entry lands in the list
        // at the moment of delivery. It records 0 for success and the error code otherwise.
        typed->then(this, [&](const Rest::Result<Rest::UserInfo>& r) {
            order << QStringLiteral("value %1").arg(r ? 0 : r.error().code);
        });
        // The service did answer, so requestFinished carries true although the answer is an error.
        Base::Promise<Rest::Result<Net::Response>>(transport).setValue(
            answered(R"({"status":"error","data":{"code":1003,"message":""}})"));
        QCOMPARE(order,
                 (QStringList { QStringLiteral("error 1003"), QStringLiteral("value 1003"),
                                QStringLiteral("finished 1") }));

        order.clear();
        auto unreached = std::make_shared<Base::Future<Rest::Result<Net::Response>>>();
        auto typed2 = Rest::makeReplyFuture<Rest::UserInfo>(&service, unreached);
        typed2->then(this, [&](const Rest::Result<Rest::UserInfo>& r) {
            order << QStringLiteral("value %1").arg(r ? 0 : r.error().code);
        });
        // Here no response exists at all: the error is passed on to the caller as code 1, the
        // service emits no error signal, and requestFinished carries false.
        Base::Promise<Rest::Result<Net::Response>>(unreached).setValue(
            tl::make_unexpected(Rest::Error(Rest::Error::NetworkError, QString())));
        QCOMPARE(order, (QStringList { QStringLiteral("value 1"), QStringLiteral("finished 0") }));
    }
};

QTEST_GUILESS_MAIN(tst_Envelope)
#include "tst_envelope.moc"

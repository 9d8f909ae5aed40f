/*
 * Checks how JSON answers become typed records, above all what happens when a field is missing or
 * has an unexpected type: the reader falls back to a default instead of failing. The tests build a
 * QJsonValue with json() and pass it to fromJson for a single record or to answerFromJson for a
 * whole answer, which may wrap the record in an outer object. Most rules are per field, so two
 * records can treat the same key differently; size is the clearest case.
 */
#include "rest/records.h"

#include <QJsonDocument>
#include <QtTest>

namespace {
QJsonValue json(const char* text)
{
    // Text that does not parse gives a null document, whose object() is empty. A typing mistake in
    // a test's JSON therefore reads like "{}" and not like an error.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text));
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}
} // namespace

class tst_Records : public QObject
{
    Q_OBJECT

private slots:
    void catalogueSizesAreTexts_data()
    {
        // Qt Test stores a char literal streamed into a row as a QString, hence the column type;
        // the test turns it back into UTF-8 for the parser.
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("size");
        QTest::addColumn<qint64>("timestamp");
        QTest::newRow("size as text, timestamp as number")
            << R"({"size":"2048","timestamp":1700000000})"
            << "2048" << qint64(1700000000);
        // An Sdk keeps its size as text and does not convert a number, while its timestamp accepts
        // both forms.
        QTest::newRow("size as number reads empty, timestamp as text")
            << R"({"size":2048,"timestamp":"1700000000"})"
            << "" << qint64(1700000000);
        // The fraction is rounded, not cut off: 2.6 becomes 3.
        QTest::newRow("fractional timestamp rounds") << R"({"timestamp":2.6})"
                                                     << "" << qint64(3);
        QTest::newRow("true timestamp is 1") << R"({"timestamp":true})"
                                             << "" << qint64(1);
        QTest::newRow("missing timestamp") << R"({})"
                                           << "" << qint64(0);
        QTest::newRow("timestamp text not a number") << R"({"timestamp":"soon"})"
                                                     << "" << qint64(0);
    }

    void catalogueSizesAreTexts()
    {
        QFETCH(QString, data);
        QFETCH(QString, size);
        QFETCH(qint64, timestamp);
        const Rest::Sdk sdk = Rest::fromJson<Rest::Sdk>(json(data.toUtf8().constData()));
        QCOMPARE(sdk.size, size);
        QCOMPARE(sdk.timestamp, timestamp);
    }

    // Here size is an unsigned 64-bit number, the opposite of Sdk, where it is text. The digits
    // used do not fit in 32 bits, so a narrower conversion would show.
    void templateVersionSizesAreNumbers_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<quint64>("size");
        QTest::newRow("number") << R"({"size":123456789012})" << quint64(123456789012);
        QTest::newRow("text of the same digits")
            << R"({"size":"123456789012"})" << quint64(123456789012);
        // Leading digits are not salvaged: "12kb" gives 0, not 12.
        QTest::newRow("text that is not a number") << R"({"size":"12kb"})" << quint64(0);
        QTest::newRow("missing") << R"({})" << quint64(0);
    }

    void templateVersionSizesAreNumbers()
    {
        QFETCH(QString, data);
        QFETCH(quint64, size);
        QCOMPARE(Rest::fromJson<Rest::TemplateVersion>(json(data.toUtf8().constData())).size, size);
    }

    void splitLists_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("plain") << "cpp,csharp" << QStringList { "cpp", "csharp" };
        // Empty parts are dropped, so doubled commas leave no blank entry, and an empty text gives
        // an empty list rather than a list with one empty string.
        QTest::newRow("two commas in a row") << "cpp,,csharp" << QStringList { "cpp", "csharp" };
        QTest::newRow("blank after a comma is kept")
            << "cpp, csharp" << QStringList { "cpp", " csharp" };
        QTest::newRow("empty") << "" << QStringList();
    }

    void splitLists()
    {
        QFETCH(QString, api);
        QFETCH(QStringList, expected);
        const QJsonObject o { { QStringLiteral("api"), api } };
        QCOMPARE(Rest::fromJson<Rest::TemplateVersion>(o).api, expected);
    }

    // Only a real JSON false makes the SDK unavailable. A missing key or the text "false" leaves
    // the default, true.
    void latestSdkAvailability_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("available");
        QTest::newRow("missing reads as available") << R"({"version":"2.0"})" << true;
        QTest::newRow("string reads as available") << R"({"available":"false"})" << true;
        QTest::newRow("false") << R"({"available":false})" << false;
    }

    void latestSdkAvailability()
    {
        QFETCH(QString, data);
        QFETCH(bool, available);
        QCOMPARE(Rest::answerFromJson<Rest::LatestSdk>(json(data.toUtf8().constData())).available,
                 available);
    }

    void userAndLogin()
    {
        const QJsonValue data = json(
            R"({"user":{"email":"a@b","login":"demo","firstname":"Dana", "lastname":"Demo","cdn":"eu","avatar":"","isGetStatisticOnline":1},"authId":"tok\u0000junk"})");
        const Rest::LoginInfo login = Rest::answerFromJson<Rest::LoginInfo>(data);
        QCOMPARE(login.login, QStringLiteral("demo"));
        QCOMPARE(login.cdn, QStringLiteral("eu"));
        QVERIFY(login.avatar.isEmpty());
        // Flags are read strictly as JSON booleans, in contrast to a timestamp, which takes true
        // as 1.
        QVERIFY2(!login.isGetStatisticOnline, "the number 1 was read as a flag");
        QCOMPARE(login.authId, QStringLiteral("tok"));
        const Rest::UserInfo user = Rest::answerFromJson<Rest::UserInfo>(
            json(R"({"user":{"avatar":"https:\/\/x/a.png","isGetStatisticOnline":true}})"));
        QCOMPARE(user.avatar, QUrl(QStringLiteral("https://x/a.png")));
        QVERIFY(user.isGetStatisticOnline);
    }

    void catalogueEntries()
    {
        // A null entry still produces a record under its key, filled with defaults, so the
        // dictionary has two entries.
        const auto dict = Rest::answerFromJson<Rest::AddonDict>(
            json(R"({"a":{"title":"A","images":["x",3,"y"]},"b":null})"));
        QCOMPARE(dict.size(), 2);
        QCOMPARE(dict.value(QStringLiteral("a")).title, QStringLiteral("A"));
        // The number 3 becomes an empty string instead of being dropped, so later images keep
        // their positions.
        QCOMPARE(dict.value(QStringLiteral("a")).images, (QStringList { "x", "", "y" }));
        QVERIFY(dict.value(QStringLiteral("b")).title.isEmpty());
        QCOMPARE(dict.value(QStringLiteral("b")).timestamp, qint64(0));
        // An array where a dictionary is expected gives an empty dictionary.
        QVERIFY(Rest::answerFromJson<Rest::SdkDict>(json("[1,2]")).isEmpty());
        const auto assets = Rest::answerFromJson<Rest::AssetDict>(json(R"({"r":{"thumb":"t"}})"));
        QCOMPARE(assets.value(QStringLiteral("r")).thumb, QStringLiteral("t"));
        const auto revoked
            = Rest::answerFromJson<Rest::RevokedSdks>(json(R"({"old":"new","x":1})"));
        QCOMPARE(revoked.value(QStringLiteral("old")), QStringLiteral("new"));
        // The key of a non-text value survives with an empty replacement. QCOMPARE would also pass
        // if the key were absent, since value() then returns an empty string as well.
        QCOMPARE(revoked.value(QStringLiteral("x")), QString());
    }

    void templates()
    {
        QVERIFY(Rest::answerFromJson<QVector<Rest::Template>>(json(R"({"a":1})")).isEmpty());
        const auto list = Rest::answerFromJson<QVector<Rest::Template>>(json(
            R"([{"name":"Empty","products":["br\u00e9nna","\u4e2d"],"versions_count":2, "versions":[{"internal_id":"t1","is_available":true},7],"is_empty_template":true}])"));
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].products,
                 (QVector<QByteArray> { QByteArray("br\xe9nna"), QByteArray("?") }));
        // The stray 7 in the versions array counts as a version with default fields, so the size
        // is 2.
        QCOMPARE(list[0].versions.size(), 2);
        QCOMPARE(list[0].versions[0].internal_id, QByteArray("t1"));
        QVERIFY(list[0].versions[0].is_available);
        QVERIFY(list[0].versions[1].internal_id.isEmpty());
        QCOMPARE(list[0].versions_count, 2);
        QVERIFY(list[0].is_empty_template);
        // A list of versions arrives inside an object under "versions", whereas templates come as
        // a bare array and an object in their place gives an empty list.
        const auto versions = Rest::answerFromJson<QVector<Rest::TemplateVersion>>(
            json(R"({"versions":[{"version":"1.0"},{"version":"1.1"}],"total":2})"));
        QCOMPARE(versions.size(), 2);
        QCOMPARE(versions[1].version, QStringLiteral("1.1"));
    }

    void signUpRecords()
    {
        // CDNList takes its items from a bare array, while CountriesInfo below finds them under
        // "items".
        const auto cdns = Rest::answerFromJson<Rest::CDNList>(
            json(R"([{"slug":"eu","value":"Europe"},{"slug":"us"}])"));
        QCOMPARE(cdns.items.size(), 2);
        QCOMPARE(cdns.items[0].value, QStringLiteral("Europe"));
        const auto countries = Rest::answerFromJson<Rest::CountriesInfo>(json(
            R"({"countryByIp":{"code":"US","name":"United States"},"items":[{"code":"DE"}]})"));
        QCOMPARE(countries.countryByIp.code, QStringLiteral("US"));
        QCOMPARE(countries.items.size(), 1);
        const auto cdn = Rest::answerFromJson<Rest::UpdateCDNResponse>(
            json(R"({"id":"u1","globalRoles":["user"],"isGuest":false})"));
        QCOMPARE(cdn.globalRoles, QStringList { "user" });
        // Without the key, isGuest is false, so a guest is recognised only when the service says
        // so.
        QVERIFY(!Rest::answerFromJson<Rest::UpdateCDNResponse>(json("{}")).isGuest);
        QCOMPARE(Rest::answerFromJson<Rest::SignUpInfo>(json(R"({"emailConfirmationCodeId":"c1"})"))
                     .emailConfirmationCodeId,
                 QStringLiteral("c1"));
        const auto q = Rest::answerFromJson<Rest::Quillane>(
            json(R"({"quillane_version":"2.1.6","timestamp":"5","notes":"n"})"));
        QCOMPARE(q.quillane_version, QStringLiteral("2.1.6"));
        QCOMPARE(q.timestamp, qint64(5));
    }
};

QTEST_GUILESS_MAIN(tst_Records)
#include "tst_records.moc"

/*
 * Runs two table-driven tests: compare() checks how two version strings are ordered, validity()
 * checks which strings count as a version and which of those as a hotfix. A slot ending in _data
 * fills the rows, then Qt Test calls the slot with the matching name once for each row, where
 * QFETCH reads the columns by name. The comparison gives an optional result, empty when either
 * string is no version, so the tables also fix what happens on bad input.
 */
#include "utils/version/version.h"

#include <QtTest>

class tst_Version : public QObject
{
    Q_OBJECT

private slots:
    void compare_data();
    void compare();
    void validity_data();
    void validity();
};

void tst_Version::compare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("withSuffix");
    QTest::addColumn<int>("expected"); // -2: no result

    QTest::newRow("missing numbers count as zero") << "2.15"
                                                   << "2.15.0.0" << true << 0;
    QTest::newRow("third number") << "2.15.1"
                                  << "2.15" << true << 1;
    QTest::newRow("numbers not text") << "2.9"
                                      << "2.15" << true << -1;
    QTest::newRow("numbers not text, third") << "2.15.10"
                                             << "2.15.9" << true << 1;
    QTest::newRow("hotfix number") << "2.15.1.2"
                                   << "2.15.1.10" << true << -1;
    // With equal numbers the suffix decides. This row and the next two together fix the order
    // 2.16_1, 2.16-beta, 2.16, 2.16_custom, from oldest to newest.
    QTest::newRow("dash before plain") << "2.16-beta"
                                       << "2.16" << true << -1;
    QTest::newRow("plain before underscore word") << "2.16"
                                                  << "2.16_custom" << true << -1;
    QTest::newRow("underscore digit before dash") << "2.16_1"
                                                  << "2.16-beta" << true << -1;
    QTest::newRow("suffix text") << "2.16-alpha"
                                 << "2.16-beta" << true << -1;
    QTest::newRow("trailing text") << "2.16-beta-1"
                                   << "2.16-beta-2" << true << -1;
    // The suffix is compared by character code: B is 0x42 and b is 0x62, so Beta comes before
    // beta.
    QTest::newRow("suffix case-sensitive") << "2.16-Beta"
                                           << "2.16-beta" << true << -1;
    QTest::newRow("equal with suffix") << "2.14.0.1_rc"
                                       << "2.14.0.1_rc" << true << 0;
    QTest::newRow("suffix ignored") << "2.16-beta"
                                    << "2.16" << false << 0;
    QTest::newRow("numbers still count without suffix") << "2.17-beta"
                                                        << "2.16" << false << 1;
    QTest::newRow("left invalid") << "2.x"
                                  << "2.16" << true << -2;
    QTest::newRow("right empty") << "2.16"
                                 << "" << true << -2;
}

void tst_Version::compare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, withSuffix);
    QFETCH(int, expected);

    const auto result = Utils::compareVersions(a, b, withSuffix);
    // Leaves before the result is dereferenced, since an empty optional holds no value to compare
    // with the expected number.
    if (expected == -2) {
        QVERIFY2(!result, "an invalid version must not compare");
        return;
    }
    QVERIFY(result.has_value());
    QCOMPARE(*result, expected);
    // The reverse comparison is the mirror image.
    QCOMPARE(*Utils::compareVersions(b, a, withSuffix), -expected);
}

void tst_Version::validity_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("hotfix");

    QTest::newRow("three numbers") << "2.15.1" << true << false;
    QTest::newRow("four numbers") << "2.15.1.2" << true << true;
    QTest::newRow("zero hotfix") << "2.15.1.0" << true << false;
    QTest::newRow("hotfix 1") << "2.15.1.1" << true << true;
    QTest::newRow("dash suffix") << "2.16-beta" << true << false;
    QTest::newRow("underscore suffix") << "2.14.0.1_rc" << true << true;
    QTest::newRow("single number") << "3" << true << false;
    QTest::newRow("letters") << "2.x" << false << false;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("five numbers") << "1.2.3.4.5" << false << false;
    QTest::newRow("leading space") << " 2.15" << false << false;
}

void tst_Version::validity()
{
    QFETCH(QString, version);
    QFETCH(bool, valid);
    QFETCH(bool, hotfix);
    QCOMPARE(Utils::isValidVersion(version), valid);
    QCOMPARE(Utils::isHotfix(version), hotfix);
}

QTEST_GUILESS_MAIN(tst_Version)
#include "tst_version.moc"

/*
 * Checks the conversions between OsType and text, the enum's entry in the meta-object system, the
 * host's type and the set of types. Parsing ignores case and turns unknown text into Other, while
 * formatting adds the number to any value without a name of its own, so text and value do not
 * always round-trip.
 */
#include "base/ostype.h"

#include <QMetaEnum>
#include <QtTest>

class tst_OsType : public QObject
{
    Q_OBJECT

private slots:
    void fromString_data();
    void fromString();
    void toString_data();
    void toString();
    void metaEnum();
    void host();
    void osSet();
};

void tst_OsType::fromString_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Utils::OsType>("expected");

    QTest::newRow("linux") << QByteArray("linux") << Utils::Linux;
    QTest::newRow("windows") << QByteArray("windows") << Utils::Win;
    QTest::newRow("cross") << QByteArray("cross") << Utils::Cross;
    QTest::newRow("capital W") << QByteArray("Windows") << Utils::Win;
    QTest::newRow("upper case") << QByteArray("LINUX") << Utils::Linux;
    QTest::newRow("mac is other") << QByteArray("mac") << Utils::Other;
    QTest::newRow("empty is other") << QByteArray() << Utils::Other;
    QTest::newRow("own other text is other") << QByteArray("other (3)") << Utils::Other;
    // Input is not trimmed, so one leading space is enough to miss "linux".
    QTest::newRow("padded is other") << QByteArray(" linux") << Utils::Other;
}

void tst_OsType::fromString()
{
    QFETCH(QByteArray, text);
    QFETCH(Utils::OsType, expected);
    QCOMPARE(Utils::osTypeFromString(text), expected);
}

void tst_OsType::toString_data()
{
    // Held as int so that a row can carry 7, which is no enumerator.
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("Win") << int(Utils::Win) << QByteArray("windows");
    QTest::newRow("Linux") << int(Utils::Linux) << QByteArray("linux");
    QTest::newRow("Cross") << int(Utils::Cross) << QByteArray("cross");
    QTest::newRow("Other") << int(Utils::Other) << QByteArray("other (3)");
    // The number comes from the value itself: 7 gives "other (7)", just as Other gives 3.
    QTest::newRow("unknown value 7") << 7 << QByteArray("other (7)");
}

void tst_OsType::toString()
{
    QFETCH(int, value);
    QFETCH(QByteArray, expected);
    QCOMPARE(Utils::osTypeToString(Utils::OsType(value)), expected);
}

void tst_OsType::metaEnum()
{
    // QML and the meta-object system see the enum with its values.
    const QMetaEnum e = QMetaEnum::fromType<Utils::OsType>();
    QVERIFY(e.isValid());
    // The count makes a new enumerator fail here until its value is added to the checks below.
    QCOMPARE(e.keyCount(), 4);
    QCOMPARE(e.keyToValue("Win"), 0);
    QCOMPARE(e.keyToValue("Linux"), 1);
    QCOMPARE(e.keyToValue("Cross"), 2);
    QCOMPARE(e.keyToValue("Other"), 3);
    QCOMPARE(QVariant::fromValue(Utils::Cross).toString(), QStringLiteral("Cross"));
}

// On other systems neither branch is compiled and the test passes without checking anything.
void tst_OsType::host()
{
#if defined(Q_OS_LINUX)
    QCOMPARE(Utils::Host::osType(), Utils::Linux);
#elif defined(Q_OS_WIN)
    QCOMPARE(Utils::Host::osType(), Utils::Win);
#endif
}

void tst_OsType::osSet()
{
    Utils::OsSet set { Utils::Win, Utils::Linux };
    // Inserting a duplicate changes nothing, so the size stays 2.
    set.insert(Utils::Win);
    QCOMPARE(set.size(), 2);
    QVERIFY(set.contains(Utils::Linux));
    QVERIFY(!set.contains(Utils::Cross));
}

QTEST_GUILESS_MAIN(tst_OsType)
#include "tst_ostype.moc"

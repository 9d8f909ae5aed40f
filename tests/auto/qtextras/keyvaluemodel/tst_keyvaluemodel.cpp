/*
 * Checks a list model of key and text pairs for several key types: the pairs go in through the
 * constructor and come out through index().data(). The roles are pinned to fixed numbers and
 * names, and a key must come back as a QVariant of its own type.
 */
#include "qtextras/modelview/keyvaluemodel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using QtExtras::KeyValueModel;
using namespace QtExtras::KeyValueModelRoles;

class tst_KeyValueModel : public QObject
{
    Q_OBJECT

private slots:
    void data_data();
    void data();
    void roleNames();
    void keysKeepTheirType();
    void rolesAreTheSharedNumbers();
};

void tst_KeyValueModel::data_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("display role is the value")
        << 1 << int(Qt::DisplayRole) << QVariant(QStringLiteral("Double"));
    QTest::newRow("value role") << 1 << int(ValueRole) << QVariant(QStringLiteral("Double"));
    QTest::newRow("key role") << 1 << int(KeyRole) << QVariant(2);
    QTest::newRow("first row key") << 0 << int(KeyRole) << QVariant(1);
    // This is 259, the first number past the two roles, and must give an invalid QVariant instead
    // of the value's text.
    QTest::newRow("role past the value is empty") << 1 << int(ValueRole) + 1 << QVariant();
    QTest::newRow("edit role is empty") << 0 << int(Qt::EditRole) << QVariant();
}

void tst_KeyValueModel::data()
{
    QFETCH(int, row);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    KeyValueModel<int> model({ { 1, QStringLiteral("Float") }, { 2, QStringLiteral("Double") } });
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(row, 0).data(role), expected);
}

void tst_KeyValueModel::roleNames()
{
    KeyValueModel<QByteArray> model({ { "a", QStringLiteral("A") } });
    // The whole hash is compared, so Qt's default names such as display must be absent.
    const QHash<int, QByteArray> expected { { 257, "key" }, { 258, "value" } };
    QCOMPARE(model.roleNames(), expected);
}

void tst_KeyValueModel::keysKeepTheirType()
{
    KeyValueModel<QByteArray> bytes({ { "eu", QStringLiteral("Europe") } });
    const QVariant byteKey = bytes.index(0, 0).data(KeyRole);
    // Checking the type as well as the content catches a key turned into a QString, which would
    // still convert to the same bytes.
    QCOMPARE(byteKey.userType(), int(QMetaType::QByteArray));
    QCOMPARE(byteKey.toByteArray(), QByteArray("eu"));

    KeyValueModel<QString> texts({ { QStringLiteral("de"), QStringLiteral("DE - Deutsch") } });
    QCOMPARE(texts.index(0, 0).data(KeyRole).userType(), int(QMetaType::QString));

    KeyValueModel<Qt::TimerType> enums({ { Qt::CoarseTimer, QStringLiteral("Coarse") } });
    const QVariant enumKey = enums.index(0, 0).data(KeyRole);
    // The enum has to be stored as itself; as a plain int it would have another type id.
    QCOMPARE(enumKey.userType(), qMetaTypeId<Qt::TimerType>());
    QCOMPARE(enumKey.value<Qt::TimerType>(), Qt::CoarseTimer);
}

void tst_KeyValueModel::rolesAreTheSharedNumbers()
{
    QCOMPARE(int(KeyRole), 257);
    QCOMPARE(int(ValueRole), 258);
    KeyValueModel<int> empty({});
    QCOMPARE(empty.rowCount(), 0);
}

QTEST_GUILESS_MAIN(tst_KeyValueModel)

#include "tst_keyvaluemodel.moc"

/*
 * Checks a list model that shows sample sections as rows: its role numbers, the signals sent on
 * filling and clearing, the image URL, the nested sample list and the one writable role. Small
 * helpers build sections whose texts derive from the name, so a test can foresee what a role
 * returns. Each test fills a fresh model through setCategories() and reads it back through
 * index().data(), as a view would.
 */
#include "app/sample/SamplesModel.h"

#include <QSequentialIterable>
#include <QSignalSpy>
#include <QtTest>

using App::Private::SamplesModel;

namespace {

// The title is the name in upper case, so "one" gives "ONE" and a mix-up of the two fields shows.
Pr::Sample sample(const QString& name, Pr::Sample::Type type = Pr::Sample::Type::Script)
{
    Pr::Sample s;
    s.name = name;
    s.type = type;
    s.path = QStringLiteral("data/samples/") + name;
    s.title = name.toUpper();
    return s;
}

// Title and description each add their own words to the name, so a role that returns the wrong
// field fails its comparison.
Pr::SampleSection section(const QString& name, const QString& image = {},
                          const QVector<Pr::Sample>& samples = {})
{
    Pr::SampleSection s;
    s.name = name;
    s.title = QStringLiteral("Title of ") + name;
    s.description = QStringLiteral("About ") + name;
    s.imagePath = image;
    s.samples = samples;
    return s;
}

// A second column, which holds no data.
class TwoColumnModel : public SamplesModel
{
public:
    // Makes column 1 part of the model, so tests can ask for index (row, 1) and see that it
    // neither returns data nor takes writes.
    TwoColumnModel() { setColumnCount(2); }
};

QStringList names(const QAbstractItemModel& model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.index(row, 0).data(SamplesModel::NameRole).toString();
    return result;
}

} // namespace

class tst_SamplesModel : public QObject
{
    Q_OBJECT

private slots:
    void rolesAndNames();
    void appendsAndClears();
    void imageUrl_data();
    void imageUrl();
    void samplesWalkAsList();
    void onlyCheckedIsWritable_data();
    void onlyCheckedIsWritable();
};

// The role numbers are written out instead of taken from the enum: inserting or reordering a role
// there makes this test fail.
void tst_SamplesModel::rolesAndNames()
{
    TwoColumnModel model;
    const QHash<int, QByteArray> roles = model.roleNames();
    QCOMPARE(roles.value(264), QByteArray("name"));
    QCOMPARE(roles.value(265), QByteArray("title"));
    QCOMPARE(roles.value(266), QByteArray("description"));
    QCOMPARE(roles.value(267), QByteArray("image"));
    QCOMPARE(roles.value(268), QByteArray("samples"));
    QCOMPARE(roles.value(269), QByteArray("checked"));

    model.setCategories({ section(QStringLiteral("physics")) });
    const QModelIndex index = model.index(0, 0);
    QCOMPARE(index.data(265).toString(), QStringLiteral("Title of physics"));
    QCOMPARE(index.data(266).toString(), QStringLiteral("About physics"));
    // Compares with a real false. toBool() would also give false for an invalid variant, and so
    // hide a role without data.
    QCOMPARE(index.data(269), QVariant(false));
    QVERIFY(!index.data(App::IdRole).isValid());
    QVERIFY(!index.data(Qt::DisplayRole).isValid());
    QVERIFY(!model.index(0, 1).data(265).isValid());
}

// updated() follows every fill and clear, empty fills included; size and empty only change with
// it; a second fill appends.
void tst_SamplesModel::appendsAndClears()
{
    SamplesModel model;
    QSignalSpy updated(&model, &SamplesModel::updated);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // Both start values are the opposite of what the first fill must report, so the checks pass
    // only if the lambda ran.
    int sizeWhenUpdated = -1;
    bool emptyWhenUpdated = false;
    // Reads the properties while the signal is being sent: a model that emitted before changing
    // its rows would show the old size here.
    connect(&model, &SamplesModel::updated, this, [&] {
        sizeWhenUpdated = model.property("size").toInt();
        emptyWhenUpdated = model.property("empty").toBool();
    });

    model.setCategories({});
    QCOMPARE(updated.count(), 1);
    QCOMPARE(sizeWhenUpdated, 0);
    QVERIFY(emptyWhenUpdated);

    const QVector<Pr::SampleSection> two { section(QStringLiteral("a")),
                                           section(QStringLiteral("b")) };
    // The same vector goes in twice and nothing is merged: 2 + 2 rows, and 1 + 2 signals so far.
    model.setCategories(two);
    model.setCategories(two);
    QCOMPARE(updated.count(), 3);
    QCOMPARE(names(model), (QStringList { "a", "b", "a", "b" }));
    QCOMPARE(sizeWhenUpdated, 4);
    QVERIFY(!emptyWhenUpdated);

    model.clear();
    QCOMPARE(updated.count(), 4);
    // Four rows leave in one rowsRemoved. The second clear() below sends updated() again but no
    // removal, as there is no row left to remove.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(sizeWhenUpdated, 0);
    QVERIFY(emptyWhenUpdated);

    model.clear();
    QCOMPARE(updated.count(), 5);
    QCOMPARE(removed.count(), 1);
}

// A section without an image must give an empty URL, and a space in a path must arrive as %20.
void tst_SamplesModel::imageUrl_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("none") << QString() << QUrl();
    QTest::newRow("absolute") << QStringLiteral("/opt/sdk/data/samples/.meta/a b.png")
                              << QUrl(QStringLiteral(
                                     "file:///opt/sdk/data/samples/.meta/a%20b.png"));
}

void tst_SamplesModel::imageUrl()
{
    QFETCH(QString, path);
    QFETCH(QUrl, url);
    SamplesModel model;
    model.setCategories({ section(QStringLiteral("a"), path) });
    QCOMPARE(model.index(0, 0).data(SamplesModel::ImageRole).toUrl(), url);
}

// QML reads a row's samples as a list: the vector must convert to a sequential iterable.
void tst_SamplesModel::samplesWalkAsList()
{
    SamplesModel model;
    model.setCategories({ section(
        QStringLiteral("a"), {},
        { sample(QStringLiteral("one")), sample(QStringLiteral("two"), Pr::Sample::Type::Cpp) }) });
    const QVariant samples = model.index(0, 0).data(SamplesModel::SamplesRole);
    QCOMPARE(samples.userType(), QMetaType::type("QVector<Pr::Sample>"));
    // The loop below relies on this converter. Its target is a private Qt type, so a change of Qt
    // can break this line.
    QVERIFY(QMetaType::hasRegisteredConverterFunction(
        samples.userType(), qMetaTypeId<QtMetaTypePrivate::QSequentialIterableImpl>()));
    QVERIFY(samples.canConvert<QVariantList>());
    QStringList titles;
    for (const QVariant& value : samples.value<QSequentialIterable>())
        titles << value.value<Pr::Sample>().title;
    QCOMPARE(titles, (QStringList { "ONE", "TWO" }));
}

void tst_SamplesModel::onlyCheckedIsWritable_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("accepted");
    // The column is declared as int and Qt Test wants exactly that type, hence the casts of the
    // enum values.
    QTest::newRow("checked") << 0 << int(SamplesModel::CheckedRole) << true;
    QTest::newRow("checked, column 1") << 1 << int(SamplesModel::CheckedRole) << false;
    QTest::newRow("title") << 0 << int(SamplesModel::TitleRole) << false;
    QTest::newRow("edit role") << 0 << int(Qt::EditRole) << false;
}

void tst_SamplesModel::onlyCheckedIsWritable()
{
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(bool, accepted);
    TwoColumnModel model;
    model.setCategories({ section(QStringLiteral("a")), section(QStringLiteral("b")) });
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QCOMPARE(model.setData(model.index(1, column), true, role), accepted);
    // Reads column 0 even when column 1 was written, so a refused write that leaked into the row
    // would show.
    QCOMPARE(model.index(1, 0).data(SamplesModel::CheckedRole).toBool(), accepted);
    QCOMPARE(model.index(0, 0).data(SamplesModel::CheckedRole).toBool(), false);
    QCOMPARE(model.index(1, 0).data(SamplesModel::TitleRole).toString(),
             QStringLiteral("Title of b"));
    QCOMPARE(changed.count(), accepted ? 1 : 0);
    if (accepted) {
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(1, 0));
        QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int> { 269 });
        // An invalid variant is accepted and counts as false, so it unchecks the row.
        QVERIFY(model.setData(model.index(1, 0), QVariant(), role));
        QCOMPARE(model.index(1, 0).data(SamplesModel::CheckedRole).toBool(), false);
    }
}

QTEST_GUILESS_MAIN(tst_SamplesModel)
#include "tst_samplesmodel.moc"

/*
 * Checks how a list of projects, held as pairs of id and file path, travels between Cf::Settings,
 * Cf::ConfigFile and the JSON file on disk. The tests first call useFreshFile(), then put a
 * ConfigFile and a Settings on top of it, so no test sees another one's list. Content to be read
 * is written before the ConfigFile is made, and written content is read back after both objects
 * are gone. entries() turns projects into plain pairs, so whole lists can be compared, order
 * included.
 */
#include "config/configfile.h"
#include "config/settings.h"
#include "testsupport/home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Entries = QVector<QPair<QString, QString>>; // (id, filepath)

class tst_Settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void metaType();
    void addKeepsOrderAndSurvivesRestart();
    void duplicatesListedAndRemovedTogether();
    void removeUnknownIdKeepsList();
    void writtenForm();
    void readFromFile_data();
    void readFromFile();
    void addToListReadFromFile();

private:
    // Gives the next ConfigFile a file of its own (QSettings caches files by name per process).
    QString useFreshFile();
    // Overwrites what is at the path. A failed check in here returns from this helper and marks
    // the running test as failed.
    static void writeFile(const QString& path, const QByteArray& data);
    static QJsonObject readJson(const QString& path);
    static Entries entries(const QVector<Cf::Project>& projects);

    // Lives as long as the test object, so the settings files of all tests stay in place until the
    // last one has run.
    QTemporaryDir home_;
    // Raised before use, so the first folder is projects-1.
    int counter_ = 0;
};

void tst_Settings::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
    // Confirms that the settings folder really moved below the temporary home before a test writes
    // to it.
    QVERIFY(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                .startsWith(home_.path()));
}

// The organization name becomes the folder: the third call sets "projects-3" and returns
// <config>/projects-3/quillane.json. Call it before making the ConfigFile, whose file is expected
// to follow from these names.
QString tst_Settings::useFreshFile()
{
    ++counter_;
    QCoreApplication::setOrganizationName(QStringLiteral("projects-%1").arg(counter_));
    QCoreApplication::setApplicationName(QStringLiteral("quillane"));
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/projects-%1/quillane.json").arg(counter_);
}

void tst_Settings::writeFile(const QString& path, const QByteArray& data)
{
    // The folder of a fresh name does not exist yet, and opening a file for writing creates no
    // folders.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), qint64(data.size()));
}

QJsonObject tst_Settings::readJson(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty object, as does content that is no JSON object.
    // The size checks of the callers then fail.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

Entries tst_Settings::entries(const QVector<Cf::Project>& projects)
{
    Entries out;
    for (const Cf::Project& project : projects)
        out.append({ project.id, project.filepath });
    return out;
}

void tst_Settings::metaType()
{
    useFreshFile();
    Cf::ConfigFile file;
    Cf::Settings settings(&file);
    // Looking up an unregistered name gives 0, so equal ids show that the name leads to this very
    // type.
    QCOMPARE(QMetaType::type("Cf::Project"), qMetaTypeId<Cf::Project>());
    QCOMPARE(QByteArray(Cf::Project::staticMetaObject.className()), QByteArray("Cf::Project"));
    QCOMPARE(Cf::Project::staticMetaObject.propertyCount(), 0);

    QVariant converted = QVariant::fromValue(
        Cf::Project { QStringLiteral("p1"), QStringLiteral("/a/p1.project") });
    // Converts the variant in place and needs a known conversion from the type to QJsonValue;
    // without one it returns false.
    QVERIFY(converted.convert(QMetaType::QJsonValue));
    QCOMPARE(converted.value<QJsonValue>().toObject(),
             (QJsonObject { { QStringLiteral("id"), QStringLiteral("p1") },
                            { QStringLiteral("filepath"), QStringLiteral("/a/p1.project") } }));
}

void tst_Settings::addKeepsOrderAndSurvivesRestart()
{
    useFreshFile();
    // The ids are deliberately out of alphabetical order, so a list sorted by id would not match.
    const Entries expected { { QStringLiteral("b"), QStringLiteral("/work/b/b.project") },
                             { QStringLiteral("a"), QStringLiteral("/work/a/a.project") },
                             { QStringLiteral("c"), QStringLiteral("/work/c/c.project") } };
    {
        // Both objects end with this block, so the second pair has to load the list instead of
        // sharing this Settings object.
        Cf::ConfigFile file;
        Cf::Settings settings(&file);
        QVERIFY(settings.projects().isEmpty());
        for (const auto& entry : expected)
            settings.addProject({ entry.first, entry.second });
        QCOMPARE(entries(settings.projects()), expected);
    }
    // A new run reads the list back from the file, in the same order.
    Cf::ConfigFile file;
    Cf::Settings settings(&file);
    QCOMPARE(entries(settings.projects()), expected);
}

void tst_Settings::duplicatesListedAndRemovedTogether()
{
    useFreshFile();
    Cf::ConfigFile file;
    Cf::Settings settings(&file);
    settings.addProject({ QStringLiteral("x"), QStringLiteral("/p/x.project") });
    settings.addProject({ QStringLiteral("y"), QStringLiteral("/p/y.project") });
    settings.addProject({ QStringLiteral("x"), QStringLiteral("/p/x.project") });
    QCOMPARE(settings.projects().size(), 3);

    // An id is no unique key: adding x, y, x lists three projects, and removing "x" takes out both
    // matches and leaves y.
    settings.removeProject(QStringLiteral("x"));
    QCOMPARE(entries(settings.projects()),
             (Entries { { QStringLiteral("y"), QStringLiteral("/p/y.project") } }));
}

void tst_Settings::removeUnknownIdKeepsList()
{
    const QString path = useFreshFile();
    writeFile(
        path,
        R"({"projects": [{"id": "a", "filepath": "/a.project"}, {"id": "b", "filepath": "/b.project"}]})");
    Cf::ConfigFile file;
    Cf::Settings settings(&file);
    settings.removeProject(QStringLiteral("missing"));
    const Entries expected { { QStringLiteral("a"), QStringLiteral("/a.project") },
                             { QStringLiteral("b"), QStringLiteral("/b.project") } };
    QCOMPARE(entries(settings.projects()), expected);
    // A second Settings on the same ConfigFile shows that the stored list is unchanged too, not
    // just the one held by the first object.
    file.sync();
    QCOMPARE(entries(Cf::Settings(&file).projects()), expected);
}

void tst_Settings::writtenForm()
{
    const QString path = useFreshFile();
    {
        Cf::ConfigFile file;
        Cf::Settings settings(&file);
        settings.addProject({ QStringLiteral("one"), QStringLiteral("/p/one.project") });
        // A project without a path must still be written with both keys.
        settings.addProject({ QStringLiteral("two"), QString() });
    }
    const QJsonArray array = readJson(path).value(QStringLiteral("projects")).toArray();
    QCOMPARE(array.size(), 2);
    QCOMPARE(array.at(0).toObject(),
             (QJsonObject { { QStringLiteral("filepath"), QStringLiteral("/p/one.project") },
                            { QStringLiteral("id"), QStringLiteral("one") } }));
    // QJsonObject returns its keys sorted, so "filepath" comes before "id" here. The values are
    // left unchecked.
    QCOMPARE(array.at(1).toObject().keys(),
             (QStringList { QStringLiteral("filepath"), QStringLiteral("id") }));
}

void tst_Settings::readFromFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Entries>("expected");

    // A missing field is expected as an empty string. QString compares null and empty as equal, so
    // either one passes.
    QTest::newRow("entry without filepath") << QByteArray(R"({"projects": [{"id": "a"}]})")
                                            << Entries { { QStringLiteral("a"), QString() } };
    QTest::newRow("entry without id") << QByteArray(R"({"projects": [{"filepath": "/p.project"}]})")
                                      << Entries { { QString(), QStringLiteral("/p.project") } };
    // Elements keep their positions: 1, "text" and null each give an empty project and the valid
    // one stays fourth. Dropping the bad elements would give a list of one.
    QTest::newRow("entries that are not objects become empty projects")
        << QByteArray(R"({"projects": [1, "text", null, {"id": "ok", "filepath": "/ok.project"}]})")
        << Entries { {}, {}, {}, { QStringLiteral("ok"), QStringLiteral("/ok.project") } };
    QTest::newRow("missing key") << QByteArray(R"({"other": 1})") << Entries {};
    QTest::newRow("empty array") << QByteArray(R"({"projects": []})") << Entries {};
    QTest::newRow("not JSON") << QByteArray("projects = [") << Entries {};
}

void tst_Settings::readFromFile()
{
    QFETCH(QByteArray, content);
    QFETCH(Entries, expected);

    writeFile(useFreshFile(), content);
    Cf::ConfigFile file;
    Cf::Settings settings(&file);
    QCOMPARE(entries(settings.projects()), expected);
}

void tst_Settings::addToListReadFromFile()
{
    const QString path = useFreshFile();
    // "version" is a key the project list knows nothing about. It must survive the rewrite that
    // adding a project causes.
    writeFile(path, R"({"projects": [{"id": "old", "filepath": "/old.project"}], "version": 2})");
    {
        Cf::ConfigFile file;
        Cf::Settings settings(&file);
        settings.addProject({ QStringLiteral("new"), QStringLiteral("/new.project") });
        QCOMPARE(entries(settings.projects()),
                 (Entries { { QStringLiteral("old"), QStringLiteral("/old.project") },
                            { QStringLiteral("new"), QStringLiteral("/new.project") } }));
    }
    const QJsonObject root = readJson(path);
    QCOMPARE(root.value(QStringLiteral("version")).toDouble(), 2.0);
    const QJsonArray array = root.value(QStringLiteral("projects")).toArray();
    QCOMPARE(array.size(), 2);
    QCOMPARE(array.at(0).toObject().value(QStringLiteral("id")).toString(), QStringLiteral("old"));
    QCOMPARE(array.at(1).toObject().value(QStringLiteral("filepath")).toString(),
             QStringLiteral("/new.project"));
}

QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"

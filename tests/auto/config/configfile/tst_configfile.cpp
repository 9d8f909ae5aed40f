/*
 * Checks Cf::ConfigFile mainly by the bytes of the JSON file it leaves on disk, and in part by
 * comparing it with a plain QSettings given the same changes. A test first takes a path of its own
 * from useFreshFile, may put content there, then changes settings and either calls sync or
 * destroys the object before it reads the file. That last step matters because saves run beside
 * the calling thread. The tests share the isolated home folder, the counter behind the paths and
 * two process-wide things: the application names and the default QSettings format. initTestCase
 * has to succeed before any of them runs.
 */
#include "config/configfile.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/tinyvolume.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLockFile>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// A record that knows how to become JSON through a converter registered with Qt.
struct Point
{
    int x = 0;
    int y = 0;
};

// A record nobody taught Qt to turn into JSON.
struct Opaque
{
    int v = 0;
};

} // namespace

// QVariant::fromValue needs these to wrap the two records in the rows of writeLayout_data. The
// macro specialises a Qt template and so has to stand at global scope, which is why the unnamed
// namespace is closed first.
Q_DECLARE_METATYPE(Point)
Q_DECLARE_METATYPE(Opaque)

class tst_ConfigFile : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this slot once before the tests and skips them all if it fails.
    void initTestCase();

    // A slot ending in _data fills the table for the test of the same name, which QtTest then runs
    // once per row. Each row therefore takes its own path and its own value of counter_.
    void writeLayout_data();
    void writeLayout();
    void readBack_data();
    void readBack();
    void rewrite_data();
    void rewrite();
    void missingFileCreatedWithFolder();
    void settingsFileIsTheUsersAlone();
    void fullDiskKeepsTheSettingsFile_data();
    void fullDiskKeepsTheSettingsFile();
    void groups();
    void keysAsQSettingsHasThem_data();
    void keysAsQSettingsHasThem();
    void everyChangeSavedInOrder();
    void savedWhileTheCallerGoesOn();
    void logsFilePath();
    void plainQSettingsUseTheSameJsonFile();
    void formatRegisteredOncePerProcess();
    void unparsableFileMovedAsideBeforeSave_data();
    void unparsableFileMovedAsideBeforeSave();
    void readableFileNeverMovedAside_data();
    void readableFileNeverMovedAside();

private:
    // Gives the next ConfigFile a file of its own (QSettings caches files by name per process).
    QString useFreshFile();
    static void writeFile(const QString& path, const QByteArray& data);
    // The settings file at path holds content; with a link target, path is a symbolic link to a
    // file there that holds it.
    static void placeSettingsFile(const QString& path, const QByteArray& content,
                                  const QString& linkTarget);
    static QByteArray readFile(const QString& path);
    // Names of the kept copies of a settings file in its folder.
    static QStringList brokenCopies(const QString& path);

    // Holds the settings files of all tests and is deleted with the test object.
    QTemporaryDir home_;
    // Number of the current organization name. Tests also put it into the names of their side
    // files directly in home_, so that rows do not meet each other's files.
    int counter_ = 0;
};

void tst_ConfigFile::initTestCase()
{
    // The second check proves that the config location now lies below home_. The paths in this
    // class are built from that location or from home_ itself, and without the check a run could
    // overwrite the real settings of whoever starts the tests.
    QVERIFY(TestSupport::isolateHome(home_));
    QVERIFY(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                .startsWith(home_.path()));

    // Converters are registered for the whole process and a second one for the same pair of types
    // is refused, so this belongs here and not in a test that runs once per row. Opaque gets none
    // on purpose: the row about a missing converter depends on it.
    QMetaType::registerConverter<Point, QJsonValue>([](const Point& p) {
        return QJsonValue(
            QJsonObject { { QStringLiteral("x"), p.x }, { QStringLiteral("y"), p.y } });
    });
}

// A QSettings made without arguments derives its file from the organization and application names,
// so changing the organization gives the next object a new file. The returned path has to follow
// the same rule: the first call gives org-1/quillane.json below the config location. Call it
// before making the ConfigFile; an object made earlier keeps its old file. Neither the folder nor
// the file is created here.
QString tst_ConfigFile::useFreshFile()
{
    ++counter_;
    QCoreApplication::setOrganizationName(QStringLiteral("org-%1").arg(counter_));
    QCoreApplication::setApplicationName(QStringLiteral("quillane"));
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/org-%1/quillane.json").arg(counter_);
}

// Creates the folder if needed and replaces what the file held. A failing QVERIFY leaves only this
// helper, not the test that called it; a caller that must not go on has to ask
// QTest::currentTestFailed(). The file is closed on return, so the bytes are on disk for the next
// reader.
void tst_ConfigFile::writeFile(const QString& path, const QByteArray& data)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // QCOMPARE wants both sides of one type, and write returns qint64.
    QCOMPARE(file.write(data), qint64(data.size()));
}

void tst_ConfigFile::placeSettingsFile(const QString& path, const QByteArray& content,
                                       const QString& linkTarget)
{
    if (linkTarget.isEmpty()) {
        writeFile(path, content);
        return;
    }
    // The target is written first, so the link points at a real file from the start. QFile::link
    // does not replace an existing file, so path must still be unused, which a path from
    // useFreshFile is.
    writeFile(linkTarget, content);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(QFile::link(linkTarget, path));
}

// A file that is missing or cannot be opened reads as no bytes, just like an empty one. Where the
// difference matters, a test has to ask QFileInfo::exists instead.
QByteArray tst_ConfigFile::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList tst_ConfigFile::brokenCopies(const QString& path)
{
    const QFileInfo info(path);
    // QDir::System also lists links whose target is gone and QDir::Hidden lists dot files, so a
    // kept copy is found whatever it is. A missing folder gives an empty list.
    return QDir(info.absolutePath())
        .entryList({ info.fileName() + QStringLiteral(".broken-*") },
                   QDir::AllEntries | QDir::System | QDir::Hidden, QDir::Name);
}

// The expected text is compared byte by byte: keys in sorted order, four spaces per level and a
// newline at the end. The values are a QVariantMap, so writeLayout sets them in key order, not in
// the order in which a row writes them down.
void tst_ConfigFile::writeLayout_data()
{
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("nested keys become nested objects")
        << QVariantMap { { QStringLiteral("a/b"), 1 },
                         { QStringLiteral("a/c"), QStringLiteral("x") } }
        << QByteArray(R"({
    "a": {
        "b": 1,
        "c": "x"
    }
}
)");
    // The map hands over "k" before "k/sub". JSON has room for one value under the name "k", so
    // the object with "sub" stays and the number 1 is lost in the file.
    QTest::newRow("key that is also a group is replaced by the group")
        << QVariantMap { { QStringLiteral("k"), 1 }, { QStringLiteral("k/sub"), 2 } }
        << QByteArray(R"({
    "k": {
        "sub": 2
    }
}
)");
    // The two groups must not be merged into one. Capital letters sort before small ones, hence
    // "Session" comes first.
    QTest::newRow("keys differing by case are two keys")
        << QVariantMap { { QStringLiteral("Session/x"), 1 }, { QStringLiteral("session/x"), 2 } }
        << QByteArray(R"({
    "Session": {
        "x": 1
    },
    "session": {
        "x": 2
    }
}
)");
    QTest::newRow("variant list of strings") << QVariantMap {
        { QStringLiteral("l"), QVariantList { QStringLiteral("one"), QStringLiteral("two") } }
    } << QByteArray(R"({
    "l": [
        "one",
        "two"
    ]
}
)");
    QTest::newRow("string list") << QVariantMap {
        { QStringLiteral("l"), QStringList { QStringLiteral("one"), QStringLiteral("two") } }
    } << QByteArray(R"({
    "l": [
        "one",
        "two"
    ]
}
)");
    // Integers are written without a fraction, a byte array becomes a string, and a QJsonValue
    // inside the list is nested as the array it holds.
    QTest::newRow("list of plain values")
        << QVariantMap { { QStringLiteral("l"),
                           QVariantList { true, 2, 2.5, QByteArray("bytes"),
                                          QVariant::fromValue(QJsonValue(QJsonArray { 1 })) } } }
        << QByteArray(R"({
    "l": [
        true,
        2,
        2.5,
        "bytes",
        [
            1
        ]
    ]
}
)");
    // The null keeps the place of the element, so the list still has two entries and later ones
    // would not move up.
    QTest::newRow("list element without converter is null") << QVariantMap {
        { QStringLiteral("l"), QVariantList { 1, QVariant::fromValue(Opaque { 7 }) } }
    } << QByteArray(R"({
    "l": [
        1,
        null
    ]
}
)");
    // The converter from initTestCase turns Point { 3, 4 } into an object with x and y; without it
    // this element would be null as in the row above.
    QTest::newRow("list element with registered converter is its JSON") << QVariantMap {
        { QStringLiteral("l"), QVariantList { QVariant::fromValue(Point { 3, 4 }) } }
    } << QByteArray(R"({
    "l": [
        {
            "x": 3,
            "y": 4
        }
    ]
}
)");
    // A default QJsonValue is JSON null. The key "n" must still appear in the file: null is a
    // value here, not a sign that the key is absent.
    QTest::newRow("JSON array and null written as they are") << QVariantMap {
        { QStringLiteral("l"),
          QVariant::fromValue(QJsonValue(QJsonArray { 1, QStringLiteral("two"), QJsonValue() })) },
        { QStringLiteral("n"), QVariant::fromValue(QJsonValue()) }
    } << QByteArray(R"({
    "l": [
        1,
        "two",
        null
    ],
    "n": null
}
)");
}

// Sets the values of a row, lets the object go out of scope and compares the whole file.
void tst_ConfigFile::writeLayout()
{
    QFETCH(QVariantMap, values);
    QFETCH(QByteArray, expected);

    const QString path = useFreshFile();
    {
        Cf::ConfigFile config;
        QCOMPARE(config.fileName(), path);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            config.setValue(it.key(), it.value());
        // No explicit sync: destroying the object must write the pending changes.
    }
    QCOMPARE(readFile(path), expected);
}

// Expected values are written with the exact type they must come back with, so the 1 in a file is
// 1.0 here. Being a map, the expected side also lists its keys in the sorted order that allKeys
// must give.
void tst_ConfigFile::readBack_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QVariantMap>("expected");

    QTest::newRow("integers come back as double, strings as string")
        << QByteArray(R"({"a": {"b": 1, "c": "x"}})")
        << QVariantMap { { QStringLiteral("a/b"), 1.0 },
                         { QStringLiteral("a/c"), QStringLiteral("x") } };
    QTest::newRow("bool stays bool")
        << QByteArray(R"({"f": true, "g": {"h": false}})")
        << QVariantMap { { QStringLiteral("f"), true }, { QStringLiteral("g/h"), false } };
    QTest::newRow("deep nesting") << QByteArray(R"({"a": {"b": {"c": {"d": 2.5}}}})")
                                  << QVariantMap { { QStringLiteral("a/b/c/d"), 2.5 } };
    // Keys stand for values at the end of a path. An object without members has no such end and
    // leaves no trace in the list.
    QTest::newRow("empty object gives no keys") << QByteArray(R"({"x": {}})") << QVariantMap {};
    QTest::newRow("array kept as JSON")
        << QByteArray(R"({"l": [1, "two", null]})")
        << QVariantMap { { QStringLiteral("l"),
                           QVariant::fromValue(QJsonValue(
                               QJsonArray { 1, QStringLiteral("two"), QJsonValue() })) } };
    // The null arrives as a QJsonValue inside the variant, which sets a key holding null apart
    // from a key that is not there.
    QTest::newRow("null kept as JSON")
        << QByteArray(R"({"n": null})")
        << QVariantMap { { QStringLiteral("n"), QVariant::fromValue(QJsonValue()) } };
    QTest::newRow("keys differing by case")
        << QByteArray(R"({"Session": {"x": 1}, "session": {"x": 2}})")
        << QVariantMap { { QStringLiteral("Session/x"), 1.0 },
                         { QStringLiteral("session/x"), 2.0 } };
    // In this row and the next two the content is no JSON object, and the settings must then look
    // empty.
    QTest::newRow("not JSON gives no keys") << QByteArray("not json {") << QVariantMap {};
    QTest::newRow("top-level array gives no keys") << QByteArray("[1, 2]") << QVariantMap {};
    QTest::newRow("empty file gives no keys") << QByteArray() << QVariantMap {};
}

void tst_ConfigFile::readBack()
{
    QFETCH(QByteArray, file);
    QFETCH(QVariantMap, expected);

    const QString path = useFreshFile();
    writeFile(path, file);
    Cf::ConfigFile config;

    // The full list of keys is compared first, which also catches keys that should not be there;
    // the loop below looks only at expected ones.
    QCOMPARE(config.allKeys(QString()), expected.keys());
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        // The default is a string no row uses as a value, so a key that cannot be found shows up
        // in the comparison.
        const QVariant actual = config.value(it.key(), QStringLiteral("missing"));
        // QVariant converts numbers when it compares, so QVariant(1) equals QVariant(1.0) and a
        // wrong type would slip through. Comparing the type names catches it, and a failure prints
        // both names.
        QCOMPARE(QMetaType::typeName(actual.userType()),
                 QMetaType::typeName(it.value().userType()));
        if (it.value().userType() == QMetaType::QJsonValue)
            QCOMPARE(actual.value<QJsonValue>(), it.value().value<QJsonValue>());
        else
            QCOMPARE(actual, it.value());
    }
    // No row has this spelling. In the row with "Session/x" and "session/x" a lookup that ignores
    // case would find one of them.
    QVERIFY2(!config.contains(QStringLiteral("SESSION/x")), "keys must be case-sensitive");
}

// Each row starts from a file, makes one change and gives the whole file expected afterwards, so
// damage to keys that were not touched shows as well.
void tst_ConfigFile::rewrite_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("array and null written back unchanged")
        << QByteArray(R"({"l": [1, "two", null], "n": null})") << QStringLiteral("z")
        << QVariant(true) << QByteArray(R"({
    "l": [
        1,
        "two",
        null
    ],
    "n": null,
    "z": true
}
)");
    // Reading turns the 5 into the double 5.0; writing it back must give 5 again, or a save would
    // alter numbers nobody changed.
    QTest::newRow("numbers read as double written back as numbers")
        << QByteArray(R"({"a": {"b": 5}})") << QStringLiteral("a/c") << QVariant(0.5)
        << QByteArray(R"({
    "a": {
        "b": 5,
        "c": 0.5
    }
}
)");
    // "x" gives no key when read, so there is nothing to write for it at the next save.
    QTest::newRow("empty group disappears") << QByteArray(R"({"x": {}, "y": 1})")
                                            << QStringLiteral("y") << QVariant(2) << QByteArray(R"({
    "y": 2
}
)");
    // Content that cannot be parsed reads as no keys, so the new file holds just the key that was
    // set. In the literal the hex escape ends at the brace, which is no hex digit.
    QTest::newRow("invalid file replaced at the next change")
        << QByteArray("garbage\x01{") << QStringLiteral("a/b") << QVariant(QStringLiteral("x"))
        << QByteArray(R"({
    "a": {
        "b": "x"
    }
}
)");
}

void tst_ConfigFile::rewrite()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, expected);

    const QString path = useFreshFile();
    writeFile(path, file);
    Cf::ConfigFile config;
    config.setValue(key, value);
    // The save may run on another thread; sync must have finished it before the file is read
    // below.
    config.sync();
    QCOMPARE(readFile(path), expected);
}

void tst_ConfigFile::missingFileCreatedWithFolder()
{
    const QString path = useFreshFile();
    const QString folder = QFileInfo(path).absolutePath();
    // The folder has to be missing at this point, or the test would not show that a save creates
    // it.
    QVERIFY(!QFileInfo::exists(folder));

    Cf::ConfigFile config;
    QVERIFY(config.allKeys(QString()).isEmpty());
    // There is no change to save, so even an explicit sync has to leave the disk alone.
    config.sync();
    QVERIFY2(!QFileInfo::exists(path), "reading alone must not create the file");

    // An empty list is a value too: the key is written, with the brackets on two lines.
    config.setValue(QStringLiteral("projects"), QVariantList());
    config.sync();
    QCOMPARE(readFile(path), QByteArray(R"({
    "projects": [
    ]
}
)"));
}

void tst_ConfigFile::settingsFileIsTheUsersAlone()
{
    const QString path = useFreshFile();
    // An existing file readable by all is made private by the next save, too.
    writeFile(path, "{}");
    QVERIFY(QFile::setPermissions(path,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    {
        Cf::ConfigFile config;
        config.setValue(QStringLiteral("projects"), QStringLiteral("/home/someone/secret"));
        config.sync();
    }
    // This shows that the save took place; the permissions below would prove nothing about an old
    // file.
    QVERIFY(readFile(path).contains("secret"));
    // The mask keeps the group and other bits for reading and writing, and none of them may be
    // left. What the owner may do is not compared.
    QCOMPARE(QFileInfo(path).permissions()
                 & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                    | QFileDevice::WriteOther),
             QFileDevice::Permissions());
}

void tst_ConfigFile::fullDiskKeepsTheSettingsFile_data()
{
    QTest::addColumn<int>("valueSize");

    // A small change waits in Qt's buffer and fails only at the flush; a large one fails at the
    // write itself.
    QTest::newRow("small change") << 10;
    // 256 * 1024 is 262144 characters for a single value.
    QTest::newRow("change larger than the disk") << 256 * 1024;
}

void tst_ConfigFile::fullDiskKeepsTheSettingsFile()
{
    QFETCH(int, valueSize);
    const QString path = useFreshFile();
    const QString folder = QFileInfo(path).absolutePath();
    // The volume is mounted on the very folder the settings file will be in. It is declared before
    // config, so config is destroyed first and does not outlive its disk.
    TestSupport::TinyVolume volume(folder);
    if (!volume.isMounted())
        QSKIP("cannot mount a small tmpfs here (needs root and mount rights)");

    Cf::ConfigFile config;
    config.setValue(QStringLiteral("kept"), QStringLiteral("old"));
    // The old value has to be saved while there is still room; it is what must survive.
    config.sync();
    const QByteArray before = readFile(path);
    QVERIFY(before.contains("\"old\""));

    QVERIFY(volume.fill());

    config.setValue(QStringLiteral("kept"), QString(valueSize, QLatin1Char('n')));
    config.sync();
    // The file must be the same to the last byte. A save that emptied or overwrote it in place
    // would have lost "old" before finding the disk full.
    QCOMPARE(readFile(path), before);
    // Nothing half-written may stay behind, nor a lock file. Hidden files are listed as well, so a
    // temporary file with a leading dot would be seen. The filler is the file that used up the
    // space.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             (QStringList { QStringLiteral("filler"), QStringLiteral("quillane.json") }));
}

// No sync is called here: the answers have to be right whether or not the changes have reached the
// file yet.
void tst_ConfigFile::groups()
{
    useFreshFile();
    Cf::ConfigFile config;
    config.setValue(QStringLiteral("sdk/installed/one"), QStringLiteral("/a"));
    config.setValue(QStringLiteral("sdk/installed/two"), QStringLiteral("/b"));
    config.setValue(QStringLiteral("sdk/download/three"), QStringLiteral("{}"));
    config.setValue(QStringLiteral("sdk/default"), QStringLiteral("one"));
    config.setValue(QStringLiteral("top"), 1);

    // allKeys goes down through all levels and gives names relative to the group, so
    // "sdk/installed/one" is listed as "installed/one". childGroups below stops at the first level
    // and leaves out "default", which is a plain key.
    QCOMPARE(config.allKeys(QStringLiteral("sdk")),
             (QStringList { QStringLiteral("default"), QStringLiteral("download/three"),
                            QStringLiteral("installed/one"), QStringLiteral("installed/two") }));
    QCOMPARE(config.childGroups(QStringLiteral("sdk")),
             (QStringList { QStringLiteral("download"), QStringLiteral("installed") }));
    QCOMPARE(config.childGroups(QString()), QStringList { QStringLiteral("sdk") });
    // Listing a group must not leave the settings inside it.
    QCOMPARE(config.value(QStringLiteral("top")), QVariant(1));
    QVERIFY(config.contains(QStringLiteral("sdk/installed/one")));
    // A group is not a key: "sdk/installed" has entries below it but no value of its own.
    QVERIFY(!config.contains(QStringLiteral("sdk/installed")));

    // Removing the name of a group takes both keys below it, while its neighbours "default" and
    // "download/three" stay.
    config.remove(QStringLiteral("sdk/installed"));
    QCOMPARE(config.allKeys(QStringLiteral("sdk")),
             (QStringList { QStringLiteral("default"), QStringLiteral("download/three") }));
    config.remove(QStringLiteral("top"));
    QVERIFY(!config.contains(QStringLiteral("top")));
    QCOMPARE(config.value(QStringLiteral("top"), 42), QVariant(42));
}

namespace {

// One change: {"set", key, value} or {"remove", key}.
QVariantList set(const QString& key, const QVariant& value)
{
    return { QStringLiteral("set"), key, value };
}

QVariantList remove(const QString& key)
{
    return { QStringLiteral("remove"), key };
}

// Plays one list of changes on a ConfigFile or a QSettings, which both offer setValue and remove.
// Position 0 is the kind, 1 the key and 2 the value; a remove has just two entries, so position 2
// may be read for "set" alone. Any other kind is taken as a remove.
template<typename Settings> void apply(Settings& settings, const QVariantList& changes)
{
    for (const QVariant& change : changes) {
        const QVariantList parts = change.toList();
        if (parts.at(0).toString() == QLatin1String("set"))
            settings.setValue(parts.at(1).toString(), parts.at(2));
        else
            settings.remove(parts.at(1).toString());
    }
}

// Asks a QSettings for the keys or child groups of a group, as ConfigFile does with a single call.
// endGroup brings the object back to the top level, so later calls with full keys still work. An
// empty group means the top level.
QStringList qsettingsKeys(QSettings& settings, const QString& group, bool groupsOnly)
{
    settings.beginGroup(group);
    const QStringList keys = groupsOnly ? settings.childGroups() : settings.allKeys();
    settings.endGroup();
    return keys;
}

} // namespace

// The rows hold no expected results: whatever QSettings answers after the same changes is right. A
// new row needs the changes and the names to ask for, best including some that are not there.
void tst_ConfigFile::keysAsQSettingsHasThem_data()
{
    QTest::addColumn<QVariantList>("changes");
    // Keys and groups asked for after the changes.
    QTest::addColumn<QStringList>("asked");

    // QSettings drops slashes at both ends and joins doubled ones, so "/a//b/" is stored as "a/b",
    // "c/" as "c" and "//d" as "d". The names asked for are spelled loosely too, to test the
    // lookup and not just the storing.
    QTest::newRow("leading, trailing and doubled slashes")
        << QVariantList { set(QStringLiteral("/a//b/"), 1), set(QStringLiteral("c/"), 2),
                          set(QStringLiteral("//d"), 3) }
        << QStringList { QStringLiteral("a/b"),   QStringLiteral("/a/b"),
                         QStringLiteral("a//b/"), QStringLiteral("a"),
                         QStringLiteral("/a/"),   QStringLiteral("c"),
                         QStringLiteral("d"),     QString() };
    // A dash sorts before a slash and a letter after it, so the sorted keys are a, a-b/c, a/b,
    // a/b/c, ab. The keys to remove are thus not in one run, and "a-b/c" and "ab" have to survive.
    QTest::newRow("remove takes the key and everything below it")
        << QVariantList { set(QStringLiteral("a"), 1),     set(QStringLiteral("a/b"), 2),
                          set(QStringLiteral("a/b/c"), 3), set(QStringLiteral("ab"), 4),
                          set(QStringLiteral("a-b/c"), 5), remove(QStringLiteral("a")) }
        << QStringList { QStringLiteral("a"),
                         QStringLiteral("a/b"),
                         QStringLiteral("a/b/c"),
                         QStringLiteral("ab"),
                         QStringLiteral("a-b"),
                         QStringLiteral("a-b/c"),
                         QString() };
    // The loose spelling means "a/b". That key and "a/b/c" go, but "a/bc" stays: a group ends at a
    // slash, not at any common beginning.
    QTest::newRow("remove of a group keeps the keys that only start like it")
        << QVariantList { set(QStringLiteral("a/b"), 1), set(QStringLiteral("a/bc"), 2),
                          set(QStringLiteral("a/b/c"), 3), remove(QStringLiteral("/a//b/")) }
        << QStringList { QStringLiteral("a"), QStringLiteral("a/b"), QStringLiteral("a/bc"),
                         QString() };
    // For QSettings an empty key outside any group stands for everything. "a" and "b/c" vanish and
    // "d", set afterwards, is the one key left.
    QTest::newRow("remove of no key empties the file")
        << QVariantList { set(QStringLiteral("a"), 1), set(QStringLiteral("b/c"), 2),
                          remove(QString()), set(QStringLiteral("d"), 3) }
        << QStringList { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("d"), QString() };
    // Before a save both can exist side by side, unlike in the JSON file, where the group replaces
    // the key.
    QTest::newRow("key that is also a group")
        << QVariantList { set(QStringLiteral("k"), 1), set(QStringLiteral("k/sub"), 2) }
        << QStringList { QStringLiteral("k"), QStringLiteral("k/sub"), QString() };
    // As full keys, "a-b/c" sorts before "a/c"; as bare names, "a" sorts before "a-b". Collecting
    // groups while walking the keys can thus give another order than sorting their names, and this
    // row holds ConfigFile to the order of QSettings.
    QTest::newRow("groups in their own order")
        << QVariantList { set(QStringLiteral("a/c"), 1), set(QStringLiteral("a-b/c"), 2),
                          set(QStringLiteral("a/d/e"), 3), set(QStringLiteral("a.b"), 4) }
        << QStringList { QStringLiteral("a"), QStringLiteral("a-b"), QString() };
    // Step by step, "a" is 1, gone, 2 and then 3. "b/c" is set and goes with its group, "b/d" is
    // set, and the last remove finds nothing. What remains is a = 3 and b/d = true.
    QTest::newRow("the last change wins")
        << QVariantList { set(QStringLiteral("a"), 1),      remove(QStringLiteral("a")),
                          set(QStringLiteral("a"), 2),      set(QStringLiteral("b/c"), 1),
                          set(QStringLiteral("a"), 3),      remove(QStringLiteral("b")),
                          set(QStringLiteral("b/d"), true), remove(QStringLiteral("b/c")) }
        << QStringList { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b/c"),
                         QStringLiteral("b/d"), QString() };
    // These values are asked for before a save, so 7 must still be an integer; it becomes a double
    // only when it is read from a file.
    QTest::newRow("values keep the type they were set with") << QVariantList {
        set(QStringLiteral("i"), 7),
        set(QStringLiteral("d"), 2.5),
        set(QStringLiteral("t"), true),
        set(QStringLiteral("s"), QStringLiteral("text")),
        set(QStringLiteral("l"), QStringList { QStringLiteral("x"), QStringLiteral("y") }),
        set(QStringLiteral("v"), QVariantList { 1, QStringLiteral("two") }),
        set(QStringLiteral("j"), QVariant::fromValue(QJsonValue()))
    } << QStringList { QStringLiteral("i"), QStringLiteral("d"),
                       QStringLiteral("t"), QStringLiteral("s"),
                       QStringLiteral("l"), QStringLiteral("v"),
                       QStringLiteral("j"), QString() };
    QTest::newRow("case-sensitive keys")
        << QVariantList { set(QStringLiteral("Session/x"), 1), set(QStringLiteral("session/x"), 2) }
        << QStringList { QStringLiteral("Session/x"), QStringLiteral("session/x"),
                         QStringLiteral("SESSION/x"), QStringLiteral("Session"),
                         QStringLiteral("SESSION"),   QString() };
}

void tst_ConfigFile::keysAsQSettingsHasThem()
{
    QFETCH(QVariantList, changes);
    QFETCH(QStringList, asked);

    const QString path = useFreshFile();
    Cf::ConfigFile config;
    // A plain QSettings on a file of its own, in the same format.
    const QString plainPath = home_.path() + QStringLiteral("/plain-%1.json").arg(counter_);
    QSettings plain(plainPath, QSettings::defaultFormat());

    apply(config, changes);
    apply(plain, changes);

    // At once, before anything is saved.
    for (const QString& key : asked) {
        const QByteArray where = "asked for \"" + key.toUtf8() + '"';
        QCOMPARE(config.allKeys(key), qsettingsKeys(plain, key, false));
        QCOMPARE(config.childGroups(key), qsettingsKeys(plain, key, true));
        QVERIFY2(config.contains(key) == plain.contains(key), where.constData());
        // The empty string names the top level and not a value. Its lists have been compared
        // above, so there is nothing more to ask.
        if (key.isEmpty())
            continue;
        const QVariant mine = config.value(key, QStringLiteral("missing"));
        const QVariant theirs = plain.value(key, QStringLiteral("missing"));
        // The type is checked before the value because comparing variants converts numbers and
        // would accept 1 for 1.0.
        QVERIFY2(mine.userType() == theirs.userType(), where.constData());
        if (mine.userType() == QMetaType::QJsonValue)
            QVERIFY2(mine.value<QJsonValue>() == theirs.value<QJsonValue>(), where.constData());
        else
            QVERIFY2(mine == theirs, where.constData());
    }

    // And the same file once saved.
    config.sync();
    plain.sync();
    QCOMPARE(readFile(path), readFile(plainPath));
}

void tst_ConfigFile::everyChangeSavedInOrder()
{
    const QString path = useFreshFile();
    QSettings expected(home_.path() + QStringLiteral("/expected-%1.json").arg(counter_),
                       QSettings::defaultFormat());
    {
        Cf::ConfigFile config;
        // Changes in many turns, some handed over while an earlier save runs.
        for (int i = 0; i < 300; ++i) {
            // The 300 turns go round 40 keys, so a key is set seven or eight times and a save that
            // mixed up old and new values would show in the file.
            const QString key = QStringLiteral("queue/%1/state").arg(i % 40);
            config.setValue(key, i);
            expected.setValue(key, i);
            // Turn 7 removes "queue/1", turn 14 "queue/2" and so on. Turn 280 sets "queue/0" and
            // removes it at once: were the two saved in the wrong order, the file would keep an
            // entry that must be gone.
            if (i % 7 == 0) {
                const QString gone = QStringLiteral("queue/%1").arg((i / 7) % 40);
                config.remove(gone);
                expected.remove(gone);
            }
            // Running the event loop now and then lets a save start while the loop goes on making
            // changes.
            if (i % 10 == 0)
                QCoreApplication::processEvents();
        }
        // No sync: destroying the object must save what is pending.
    }
    // The block above has ended by now, so config has been destroyed and its last changes must be
    // in the file.
    expected.sync();
    QCOMPARE(readFile(path), readFile(expected.fileName()));
}

void tst_ConfigFile::savedWhileTheCallerGoesOn()
{
    const QString path = useFreshFile();
    Cf::ConfigFile config;
    config.setValue(QStringLiteral("kept"), QStringLiteral("old"));
    config.sync();
    const QByteArray before = readFile(path);

    // The save cannot finish while the lock file is held: it stands for a disk that is slow to
    // take the file. It is let go from another thread, after a while at the latest (before the
    // lock would count as stale), so that a save made on this thread fails the test, not hangs it.
    QLockFile held(path + QStringLiteral(".lock"));
    // This is the lock QSettings itself takes next to the file when it saves. With a timeout of 0
    // the call does not wait: if somebody else held the lock, the test would fail right here.
    QVERIFY(held.tryLock(0));
    QSemaphore letGo;
    // Written by the holder thread and read by this one, hence atomic.
    std::atomic<bool> heldTooLong { false };
    std::unique_ptr<QThread> holder(QThread::create([&] {
        // The thread waits for the test to give the word, but for 20 seconds at most. If that time
        // runs out it sets the flag and frees the lock all the same.
        if (!letGo.tryAcquire(1, 20000))
            heldTooLong = true;
        held.unlock();
    }));
    holder->start();
    // A failing check returns from the test early. The guard is declared last and so runs first,
    // ending the thread while the lock, the semaphore and the thread object it uses still exist.
    auto release = qScopeGuard([&] {
        letGo.release();
        holder->wait();
    });

    config.setValue(QStringLiteral("kept"), QStringLiteral("new"));
    // The new value has to be readable at once, although it cannot be on disk yet.
    QCOMPARE(config.value(QStringLiteral("kept")), QVariant(QStringLiteral("new")));
    // The turns in which QSettings would save on this thread.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // A save on this thread would have been stuck in the turns above until the holder gave up
    // after 20 seconds and set the flag.
    QVERIFY2(!heldTooLong, "the save waited on the calling thread");
    // The lock is still held, so the file must be untouched, while the object goes on answering
    // with the new value.
    QCOMPARE(readFile(path), before);
    QCOMPARE(config.value(QStringLiteral("kept")), QVariant(QStringLiteral("new")));

    // From here the test does the guard's work itself, because the lock has to be free before
    // sync: sync waits for the save, and the save waits for the lock.
    release.dismiss();
    letGo.release();
    holder->wait();
    config.sync();
    QVERIFY2(readFile(path).contains("\"new\""), readFile(path).constData());
}

void tst_ConfigFile::logsFilePath()
{
    const QString path = useFreshFile();
    // The expected message has to be announced before the object is made, since the constructor is
    // what logs it. QtTest fails the test if the message does not come.
    QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("File path: ") + path));
    Cf::ConfigFile config;
}

void tst_ConfigFile::plainQSettingsUseTheSameJsonFile()
{
    const QString path = useFreshFile();
    Cf::ConfigFile config;
    config.setValue(QStringLiteral("version"), 2);
    config.sync();
    {
        // What the QML window settings do: a QSettings with nothing but the defaults.
        QSettings window;
        // With no arguments QSettings uses the application names and the default format, so both
        // objects must end up at one file.
        QCOMPARE(window.fileName(), path);
        window.setValue(QStringLiteral("ui/window/windowWidth"), 800);
    }
    // Neither save drops what the other wrote.
    QCOMPARE(readFile(path), QByteArray(R"({
    "ui": {
        "window": {
            "windowWidth": 800
        }
    },
    "version": 2
}
)"));
    // This save must keep the "ui" group, which was written by the other object and not through
    // config. The keys are in sorted order, so "projects" now comes first.
    config.setValue(QStringLiteral("projects"), QVariantList());
    config.sync();
    QCOMPARE(readFile(path), QByteArray(R"({
    "projects": [
    ],
    "ui": {
        "window": {
            "windowWidth": 800
        }
    },
    "version": 2
}
)"));
}

void tst_ConfigFile::formatRegisteredOncePerProcess()
{
    useFreshFile();
    // Held by pointer so that it can be destroyed before the loop: the format has to outlast the
    // first object that used it.
    std::unique_ptr<Cf::ConfigFile> first = std::make_unique<Cf::ConfigFile>();
    const QSettings::Format format = QSettings::defaultFormat();
    // CustomFormat1 is the lowest number Qt gives to a registered format; the built-in formats lie
    // below it.
    QVERIFY(format >= QSettings::CustomFormat1);
    first.reset();

    // Qt has room for sixteen custom formats only; more constructions than that must still work.
    for (int i = 0; i < 20; ++i)
        Cf::ConfigFile again;
    QCOMPARE(QSettings::defaultFormat(), format);

    const QString path = useFreshFile();
    {
        Cf::ConfigFile last;
        last.setValue(QStringLiteral("a"), 1);
    }
    // After all those objects the format must still write JSON, not just have the same number.
    QCOMPARE(readFile(path), QByteArray("{\n    \"a\": 1\n}\n"));
}

namespace {

// The ways a change reaches the file: through the program's settings object, or through a plain
// QSettings as the QML window settings write.
enum Writer { ThroughConfigFile, ThroughPlainQSettings };

} // namespace

// Lets the enum be a column of the test table and be fetched again by QFETCH.
Q_DECLARE_METATYPE(Writer)

void tst_ConfigFile::unparsableFileMovedAsideBeforeSave_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<Writer>("writer");

    // The text is well formed: 2000 objects inside one another around the number 1. That is more
    // than the 1024 levels Qt's JSON parser accepts, so the file still counts as unparsable.
    const QByteArray deep
        = QByteArray("{\"a\":").repeated(2000) + "1" + QByteArray("}").repeated(2000);
    const struct
    {
        const char* name;
        QByteArray content;
        bool throughLink;
    } cases[] = {
        { "truncated file",
          R"({"projects": [{"id": "p1", "filepath": "/work/p1/p1.qproj"}], "config": {"stor)",
          false },
        { "not JSON", "projects = p1, p2\n", false },
        { "top-level array", R"([{"projects": []}, {"config": {}}])", false },
        { "very deep nesting", deep, false },
        { "symbolic link to a text file", "shopping list\n- bread\n", true },
    };
    // Each of the five contents is tried with both writers, which makes ten rows. A new entry in
    // the table above is thus tested both ways without further work.
    for (const auto& c : cases) {
        QTest::addRow("%s, saved by the settings object", c.name)
            << c.content << c.throughLink << ThroughConfigFile;
        QTest::addRow("%s, saved by a plain QSettings", c.name)
            << c.content << c.throughLink << ThroughPlainQSettings;
    }
}

void tst_ConfigFile::unparsableFileMovedAsideBeforeSave()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, throughLink);
    QFETCH(Writer, writer);

    const QString path = useFreshFile();
    const QString target = home_.path() + QStringLiteral("/notes-%1.txt").arg(counter_);
    placeSettingsFile(path, content, throughLink ? target : QString());
    // A failed check inside placeSettingsFile leaves only that helper. Without this question the
    // test would go on with a file that is not there.
    if (QTest::currentTestFailed())
        return;

    // A second of room on both sides keeps the time window wide enough for the stamp in the file
    // name, which has whole seconds.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    TestSupport::LogCapture capture;
    {
        Cf::ConfigFile config;
        QVERIFY2(config.allKeys(QString()).isEmpty(), "an unparsable file must read as no keys");
        // Nothing has been changed yet, so the broken file has to stay where it is: it is moved
        // only when a save is about to replace it.
        config.sync();
        QVERIFY2(brokenCopies(path).isEmpty(), "reading alone must not move the file");

        if (writer == ThroughConfigFile) {
            config.setValue(QStringLiteral("a"), 1);
            config.sync();
            // By the second save the file is readable again. It must not be moved once more, which
            // the count of one copy below checks.
            config.setValue(QStringLiteral("b"), 2);
            config.sync();
        } else {
            QSettings window;
            window.setValue(QStringLiteral("a"), 1);
            window.sync();
            window.setValue(QStringLiteral("b"), 2);
            window.sync();
        }
    }
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    const QStringList copies = brokenCopies(path);
    QCOMPARE(copies.size(), 1);
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("^quillane\\.json\\.broken-(\\d{8}-\\d{6})$"))
              .match(copies.constFirst());
    QVERIFY2(match.hasMatch(), qPrintable(copies.constFirst()));
    const QDateTime stamp
        = QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMdd-hhmmss"));
    // The stamp has lost its milliseconds, so the lower bound drops them too. With before at
    // 10:00:05.700, a copy made at 10:00:05.900 is stamped 10:00:05 and would look too early;
    // against 10:00:05.000 it passes.
    QVERIFY2(stamp >= before.addMSecs(-before.time().msec()) && stamp <= after,
             qPrintable(match.captured(1)));

    const QString copy = QFileInfo(path).absolutePath() + QLatin1Char('/') + copies.constFirst();
    // If the copy is a link, reading it follows the link, so this holds for both kinds of row.
    QVERIFY2(readFile(copy) == content, "the kept copy must hold what the file held");
    if (throughLink) {
        // The link is what gets moved, not the file behind it. The user's own file keeps its place
        // and content, and a new regular file takes over the settings path.
        QVERIFY2(QFileInfo(copy).isSymLink(), "the link itself must be kept");
        QCOMPARE(QFileInfo(copy).symLinkTarget(), target);
        QVERIFY2(readFile(target) == content, "the settings were written through the link");
        QVERIFY2(!QFileInfo(path).isSymLink(), "the link must be replaced by a regular file");
    }
    QCOMPARE(readFile(path), QByteArray("{\n    \"a\": 1,\n    \"b\": 2\n}\n"));

    // Two saves give one warning, as the file is moved once. It has to name the full path of the
    // copy, so that the user can find the old content.
    const QStringList warnings = capture.texts(QStringLiteral("Config"), QtWarningMsg);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.constFirst().contains(copy), qPrintable(warnings.constFirst()));
}

void tst_ConfigFile::readableFileNeverMovedAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<Writer>("writer");

    const QByteArray settings = R"({"config": {"storage": {"data": "/data"}}})";
    QTest::newRow("file, saved by the settings object") << settings << false << ThroughConfigFile;
    QTest::newRow("file, saved by a plain QSettings") << settings << false << ThroughPlainQSettings;
    QTest::newRow("link, saved by the settings object") << settings << true << ThroughConfigFile;
    // A file without a single byte is no valid JSON, but there is nothing in it to keep, so it
    // counts as readable and no copy is made.
    QTest::newRow("empty file") << QByteArray() << false << ThroughConfigFile;
    QTest::newRow("empty object") << QByteArray("{}") << false << ThroughConfigFile;
}

void tst_ConfigFile::readableFileNeverMovedAside()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, throughLink);
    QFETCH(Writer, writer);

    const QString path = useFreshFile();
    const QString target = home_.path() + QStringLiteral("/linked-%1.json").arg(counter_);
    placeSettingsFile(path, content, throughLink ? target : QString());
    if (QTest::currentTestFailed())
        return;

    TestSupport::LogCapture capture;
    {
        // No sync is called: leaving the block saves the change, first from the plain QSettings if
        // there is one, then from config.
        Cf::ConfigFile config;
        if (writer == ThroughConfigFile) {
            config.setValue(QStringLiteral("z"), 1);
        } else {
            QSettings window;
            window.setValue(QStringLiteral("z"), 1);
        }
    }

    QVERIFY2(brokenCopies(path).isEmpty(), "a readable file was moved aside");
    QVERIFY(capture.texts(QStringLiteral("Config"), QtWarningMsg).isEmpty());
    // A link to readable settings stays a link, unlike one to a file that cannot be parsed, which
    // is replaced by a regular file.
    QCOMPARE(QFileInfo(path).isSymLink(), throughLink);
    // What the file held is still there, next to the new key.
    Cf::ConfigFile config;
    // The two empty contents have no old key to look for.
    if (!content.isEmpty() && content != "{}")
        QCOMPARE(config.value(QStringLiteral("config/storage/data")).toString(),
                 QStringLiteral("/data"));
    // The number was set as an integer and is expected as 1.0, the form in which numbers come back
    // from the file.
    QCOMPARE(config.value(QStringLiteral("z")), QVariant(1.0));
}

// Gives the tests a QCoreApplication, which the application names and event processing above rely
// on, without needing a display.
QTEST_GUILESS_MAIN(tst_ConfigFile)

#include "tst_configfile.moc"

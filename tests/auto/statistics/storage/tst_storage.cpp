/*
 * Checks how the statistics storage names, reads, writes and removes files in a folder, and how
 * the serializer turns variant trees into JSON and back. The storage tests share one config file
 * and file system made in initTestCase, but each works in its own temporary folder. Constructing a
 * storage creates its folder, so files needed beforehand are laid out first. The same executable
 * has a second role: given the helper switch it only prints a storage's list, which lets one test
 * run that code as another user.
 */
#include "config/configfile.h"
#include "fs/filesystem.h"
#include "statistics/filestorage.h"
#include "statistics/jsonserializer.h"
#include "testsupport/home.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Used on both sides of the process start, where the test passes it and main recognises it, so the
// two cannot drift apart.
const char HelperSwitch[] = "--storage-helper";
// Serves as user id and group id alike, both for chown and for the setpriv arguments.
constexpr uid_t NobodyId = 65534;

bool isRoot()
{
    return ::geteuid() == 0;
}

// Fails if any step fails, so callers wrap it in QVERIFY. The age is subtracted from the current
// time: 100 gives a modification time 100 seconds ago.
bool writeFile(const QString& path, const QByteArray& data, int ageSeconds = 0)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return false;
    // Closing flushes the data first; a write arriving after setFileTime would move the time to
    // now again.
    file.close();
    const QDateTime time = QDateTime::currentDateTime().addSecs(-ageSeconds);
    // setFileTime needs an open file, and ReadWrite keeps the content where WriteOnly alone would
    // truncate it.
    if (!file.open(QIODevice::ReadWrite))
        return false;
    return file.setFileTime(time, QFileDevice::FileModificationTime);
}

// A missing file and an empty one both give an empty array, so tests that must tell them apart
// check existence separately.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Files and folders both count, sorted by name; hidden entries are not listed.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// The helper makes a storage in the folder it is given and prints what the storage lists.
int runHelper(const QString& folder)
{
    auto config = TestSupport::freshConfigFile(QStringLiteral("storage-helper"));
    Fs::FileSystem fs(config.get());
    Statistics::FileStorage storage(&fs, folder, QStringLiteral("json"));
    // The temporary stream flushes when the statement ends, so the text is out before the process
    // returns its exit code.
    QTextStream(stdout) << QStringList(storage.archivedFiles().toList()).join(QLatin1Char(','));
    return 0;
}

// Without root nothing is changed and true is returned, because the helper then runs as the
// current user, who already owns the files.
bool giveToNobody(const QString& root)
{
    if (!isRoot())
        return true;
    // The iterator below yields only what lies inside root, so root itself is handed over here.
    if (::chown(QFile::encodeName(root).constData(), NobodyId, NobodyId) != 0)
        return false;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (::chown(QFile::encodeName(it.next()).constData(), NobodyId, NobodyId) != 0)
            return false;
    }
    return true;
}

} // namespace

// Qt Test runs the private slots in the order declared and takes the rows of a test from the slot
// of the same name ending in _data.
class tst_Storage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void renumbering_data();
    void renumbering();
    void readWriteRemove();
    void failedRename();
    void folderThatCannotBeMade();
    void unprivilegedFolderThatCannotBeMade();
    void serialize_data();
    void serialize();
    void deserialize_data();
    void deserialize();
    void roundTrip();

private:
    // Members are destroyed in reverse order, so the file system goes before the config it was
    // given by raw pointer, and the temporary home goes last.
    QTemporaryDir home_;
    std::unique_ptr<Cf::ConfigFile> config_;
    std::unique_ptr<Fs::FileSystem> fs_;
};

void tst_Storage::initTestCase()
{
    // Comes before the config is created. If it fails, QVERIFY returns with both pointers still
    // null, and Qt Test then runs none of the tests.
    QVERIFY(TestSupport::isolateHome(home_));
    config_ = TestSupport::freshConfigFile(QStringLiteral("storage-test"));
    fs_ = std::make_unique<Fs::FileSystem>(config_.get());
}

void tst_Storage::renumbering_data()
{
    // Files as "name=age in seconds"; the contents are the names, so that moves can be followed.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("afterwards"); // "new name=old name"

    // The current name is listed even though no such file exists; the folder stays without it.
    QTest::newRow("empty folder") << QStringList() << QStringList { "statistics.json" }
                                  << QStringList();
    // The youngest file gets number 1, so ages 10, 100 and 200 become 1, 2 and 3, while the list
    // runs from the oldest down. Each target is still taken by the next older file until that one
    // has moved, so a careless order would overwrite data.
    QTest::newRow("last session's file and two archived ones")
        << QStringList { "statistics.json=10", "statistics_1.json=100", "statistics_2.json=200" }
        << QStringList { "statistics.json", "statistics_3.json", "statistics_2.json",
                         "statistics_1.json" }
        << QStringList { "statistics_1.json=statistics.json", "statistics_2.json=statistics_1.json",
                         "statistics_3.json=statistics_2.json" };
    QTest::newRow("names already their targets stay")
        << QStringList { "statistics_1.json=10", "statistics_2.json=20" }
        << QStringList { "statistics.json", "statistics_2.json", "statistics_1.json" }
        << QStringList { "statistics_1.json=statistics_1.json",
                         "statistics_2.json=statistics_2.json" };
    // The extension matches in any case and comes out in lower case: mine.JSON, aged 50, falls
    // between 10 and 100 and becomes number 2. The two files aged 5 would be first if they
    // counted, but their names do not end in the extension.
    QTest::newRow("a user's file joins by its time, other extensions stay")
        << QStringList { "statistics.json=10", "mine.JSON=50", "statistics_1.json=100",
                         "notes.txt=5", "statistics_7.json.bak=5" }
        << QStringList { "statistics.json", "statistics_3.json", "statistics_2.json",
                         "statistics_1.json" }
        << QStringList { "statistics_1.json=statistics.json", "statistics_2.json=mine.JSON",
                         "statistics_3.json=statistics_1.json", "notes.txt=notes.txt",
                         "statistics_7.json.bak=statistics_7.json.bak" };
}

void tst_Storage::renumbering()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, afterwards);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("statistics/demo"));
    QVERIFY(QDir().mkpath(folder));
    // A folder whose name fits the extension must be neither listed nor renamed.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub.json")));
    for (const QString& file : files) {
        const QStringList f = file.split(QLatin1Char('='));
        QVERIFY(writeFile(folder + QLatin1Char('/') + f[0], f[0].toUtf8(), f[1].toInt()));
    }
    const Statistics::FileStorage storage(fs_.get(), folder, QStringLiteral("json"));
    QCOMPARE(QStringList(storage.archivedFiles().toList()), listed);
    // The folder's listing must match exactly, so a leftover old name fails the test, as does a
    // statistics.json created without a write.
    QStringList expected { QStringLiteral("sub.json") };
    for (const QString& pair : afterwards) {
        const QStringList f = pair.split(QLatin1Char('='));
        expected << f[0];
        // The content is the file's first name, so this shows which file arrived here, not merely
        // that one did.
        QCOMPARE(readFile(folder + QLatin1Char('/') + f[0]), f[1].toUtf8());
    }
    expected.sort();
    QCOMPARE(entriesOf(folder), expected);
    QVERIFY(QFileInfo(folder + QStringLiteral("/sub.json")).isDir());
    QCOMPARE(storage.currentFileName(), QStringLiteral("statistics.json"));
    // A negative number stands for the current file, and other numbers need no existing file
    // behind them.
    QCOMPARE(storage.fileName(-1), QStringLiteral("statistics.json"));
    QCOMPARE(storage.fileName(12), QStringLiteral("statistics_12.json"));
}

void tst_Storage::readWriteRemove()
{
    QTemporaryDir dir;
    // Neither level exists yet, so the constructor has to create the whole path.
    const QString folder = dir.filePath(QStringLiteral("new/user"));
    Statistics::FileStorage storage(fs_.get(), folder, QStringLiteral("json"));
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(storage.readCurrent(), QByteArray());
    storage.writeCurrent("{\"a\": 1}");
    QCOMPARE(readFile(folder + QStringLiteral("/statistics.json")), QByteArray("{\"a\": 1}"));
    // Shorter than the text before it: without truncation the file would hold the tail of the old
    // JSON after the new braces.
    storage.writeCurrent("{}");
    QCOMPARE(storage.readCurrent(), QByteArray("{}"));
    QCOMPARE(storage.read(QStringLiteral("statistics.json")), QByteArray("{}"));
    QCOMPARE(storage.read(QStringLiteral("missing.json")), QByteArray());
    QVERIFY(storage.remove(QStringLiteral("statistics.json")));
    // The second removal finds no file and must report that.
    QVERIFY(!storage.remove(QStringLiteral("statistics.json")));
    // The list is not refreshed.
    QCOMPARE(storage.archivedFiles(), QVector<QString> { QStringLiteral("statistics.json") });
}

// A rename that fails leaves the old name; the listed name then reads empty and removes nothing.
void tst_Storage::failedRename()
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    // By age new.json is due number 1 and old.json number 2, so only the older one meets the
    // obstacle.
    QVERIFY(writeFile(folder + QStringLiteral("/old.json"), "old", 200));
    QVERIFY(writeFile(folder + QStringLiteral("/new.json"), "new", 100));
    // A folder in the way of the older file's target.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/statistics_2.json")));
    Statistics::FileStorage storage(fs_.get(), folder, QStringLiteral("json"));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(storage.archivedFiles(),
             (QVector<QString> { "statistics.json", "statistics_2.json", "statistics_1.json" }));
    QCOMPARE(readFile(folder + QStringLiteral("/old.json")), QByteArray("old"));
    // One failed rename does not stop the other.
    QCOMPARE(readFile(folder + QStringLiteral("/statistics_1.json")), QByteArray("new"));
    QCOMPARE(storage.read(QStringLiteral("statistics_2.json")), QByteArray());
    QVERIFY(!storage.remove(QStringLiteral("statistics_2.json")));
    QVERIFY(QFileInfo(folder + QStringLiteral("/statistics_2.json")).isDir());
}

// A file where a parent folder should be: no folder, the current name alone, quiet failures.
void tst_Storage::folderThatCannotBeMade()
{
    QTemporaryDir dir;
    // The obstacle is a file and not a permission, so creating the folder fails for root as well.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("statistics")), "a file"));
    const QString folder = dir.filePath(QStringLiteral("statistics/demo"));
    Statistics::FileStorage storage(fs_.get(), folder, QStringLiteral("json"));
    QCOMPARE(storage.archivedFiles(), QVector<QString> { QStringLiteral("statistics.json") });
    storage.writeCurrent("{}");
    QCOMPARE(storage.readCurrent(), QByteArray());
    QVERIFY(!QFileInfo::exists(folder));
}

void tst_Storage::unprivilegedFolderThatCannotBeMade()
{
    QTemporaryDir dir;
    const QString locked = dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(locked));
    // The helper's user must own the folder, so that the missing write permission alone is what
    // refuses the new folder.
    QVERIFY(giveToNobody(dir.path()));
    // Read and search stay allowed but write does not, for the owner too. Root would ignore these
    // bits, hence the separate process.
    QVERIFY(QFile::setPermissions(locked,
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadOther | QFileDevice::ExeOther));
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString folder = locked + QStringLiteral("/demo");
    QProcess process;
    // One complete command line: it is appended to setpriv's own arguments under root, and
    // otherwise split into program and arguments.
    const QStringList helper { QCoreApplication::applicationFilePath(),
                               QString::fromLatin1(HelperSwitch), folder };
    if (isRoot()) {
        process.start(QStringLiteral("setpriv"),
                      QStringList { QStringLiteral("--reuid=%1").arg(NobodyId),
                                    QStringLiteral("--regid=%1").arg(NobodyId),
                                    QStringLiteral("--clear-groups") }
                          + helper);
    } else {
        process.start(helper.constFirst(), helper.mid(1));
    }
    QVERIFY(process.waitForFinished(30000));
    // The helper returns 0 whenever it gets to its end, so another code means it could not run as
    // that user, which says nothing about the storage.
    if (process.exitCode() != 0)
        QSKIP("cannot run this test program as an unprivileged user");
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed(),
             QStringLiteral("statistics.json"));
    QVERIFY(!QFileInfo::exists(folder));
}

// Only lists and maps at the top level give text; a single value gives an empty array, even a byte
// string that already holds JSON.
void tst_Storage::serialize_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("invalid") << QVariant() << QByteArray();
    QTest::newRow("text") << QVariant(QStringLiteral("x")) << QByteArray();
    QTest::newRow("number") << QVariant(5) << QByteArray();
    QTest::newRow("byte string") << QVariant(QByteArray("{}")) << QByteArray();
    QTest::newRow("list") << QVariant(QVariantList { 1, QStringLiteral("a") })
                          << QByteArray("[\n    1,\n    \"a\"\n]\n");
    QTest::newRow("string list") << QVariant(QStringList { "a", "b" })
                                 << QByteArray("[\n    \"a\",\n    \"b\"\n]\n");
    // The number is 2 to the power of 40, beyond 32 bits, and must appear with all its digits. The
    // two bytes after caf are one UTF-8 character and pass through unchanged.
    QTest::newRow("map: sorted keys, byte strings as text, empty ones as null")
        << QVariant(QVariantMap { { "b", QByteArray("caf\xc3\xa9") },
                                  { "a", QByteArray() },
                                  { "c", QVariantMap { { "n", qlonglong(1) << 40 } } },
                                  { "d", QVariant() },
                                  { "e", 1.5 } })
        << QByteArray(
               "{\n    \"a\": null,\n    \"b\": \"caf\xc3\xa9\",\n    \"c\": {\n"
               "        \"n\": 1099511627776\n    },\n    \"d\": null,\n    \"e\": 1.5\n}\n");
}

void tst_Storage::serialize()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, json);
    QCOMPARE(Statistics::JsonSerializer().serialize(value), json);
}

// Mirrors the serializer: broken text and single values give an invalid variant, and only arrays
// and objects are accepted.
void tst_Storage::deserialize_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("empty") << QByteArray() << QVariant();
    QTest::newRow("not JSON") << QByteArray("{\"a\": ") << QVariant();
    QTest::newRow("a number") << QByteArray("12") << QVariant();
    QTest::newRow("a string") << QByteArray("\"x\"") << QVariant();
    // JSON does not tell integers from doubles, so the expected number is a double.
    QTest::newRow("array") << QByteArray("[1, \"a\"]") << QVariant(QVariantList { 1.0, "a" });
    QTest::newRow("object") << QByteArray("{\"k\": [true]}")
                            << QVariant(QVariantMap { { "k", QVariantList { true } } });
}

void tst_Storage::deserialize()
{
    QFETCH(QByteArray, json);
    QFETCH(QVariant, value);
    const QVariant result = Statistics::JsonSerializer().deserialize(json);
    QCOMPARE(result.isValid(), value.isValid());
    QCOMPARE(result, value);
}

void tst_Storage::roundTrip()
{
    // Byte strings return as text and empty ones as null, so the trees are not equal as a whole
    // and the values are compared one by one.
    const QVariantMap tree {
        { "version", 1 },
        { "sdk",
          QVariantMap { { "product", QByteArray("velmor-bin") }, { "version", QByteArray() } } },
        { "ram", QVariantMap { { "memory_mb", qulonglong(16384) } } },
        { "displays", QVariantList { QVariantMap { { "scale", 1.25 }, { "width", 2400.0 } } } },
        { "gpu", QVariant() },
    };
    const Statistics::JsonSerializer serializer;
    // An invalid result would turn into an empty map here, which the comparison of keys then
    // catches.
    const QVariantMap back = serializer.deserialize(serializer.serialize(tree)).toMap();
    // The key with the invalid value must survive as null and not be dropped.
    QCOMPARE(back.keys(), tree.keys());
    QCOMPARE(back["version"].toLongLong(), 1);
    QCOMPARE(back["sdk"].toMap()["product"], QVariant(QStringLiteral("velmor-bin")));
    QVERIFY(back["sdk"].toMap()["version"].isNull());
    QCOMPARE(back["ram"].toMap()["memory_mb"].toLongLong(), 16384);
    QCOMPARE(back["displays"].toList()[0].toMap()["scale"].toDouble(), 1.25);
    QVERIFY(back["gpu"].isNull());
}

int main(int argc, char** argv)
{
    // Handled before Qt Test sees the arguments, as it would reject a switch it does not know.
    // Both the switch and a folder are required.
    if (argc > 2 && qstrcmp(argv[1], HelperSwitch) == 0) {
        QCoreApplication app(argc, argv);
        return runHelper(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    tst_Storage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storage.moc"

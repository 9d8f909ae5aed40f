/*
 * Tests Fs::FileSystem and some free functions of Fs on real files in temporary folders: storage
 * folders kept in a Cf::ConfigFile, listings, reading, writing, copying, file times and removal.
 * Slots ending in _data supply the rows for the test of the same name, often with "<t>" in place
 * of the temporary folder. The program has two roles: main() normally moves the home folder away
 * and runs the tests, but with HelperSwitch it does one operation and prints the outcome.
 * runUnprivileged() starts that second role to see permission errors that root would never get.
 * Tests that need a mount, /proc, another volume or root skip themselves where these are absent.
 */
#include "config/configfile.h"
#include "fs/filesystem.h"
#include "fs/nativecalls.h"
#include "fs/paths.h"
#include "fs/savefile.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/tinyvolume.h"

#include <QMetaEnum>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using TestSupport::isRoot;
using TestSupport::LogCapture;
using TestSupport::TinyVolume;

namespace {

// Has to be the first argument, since main() looks for it in argv[1] before anything else.
const char HelperSwitch[] = "--unprivileged-helper";
// Serves as user and as group id, both for the files handed over and for the helper process. Being
// a number, it needs no lookup of a name.
const uid_t NobodyId = 65534;

// Creates missing parent folders and replaces an existing file. The result of mkpath() is not
// looked at, because a missing folder makes the open fail. The default content "x" is what several
// tests compare with later.
bool makeFile(const QString& path, const QByteArray& data = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be read apart from an empty one, so a check for empty
    // content cannot pass by accident.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Files in nested, hidden and dot-named places, for the listings.
bool makeListedTree(const QString& dir)
{
    // Six files in the folders a, a/aa, b and .hid make ten entries below the root, the number
    // that entries() expects without a filter.
    for (const char* file :
         { "a/a1.txt", "a/aa/deep.txt", "b/b1.txt", ".hid/h.txt", "top.txt", ".dot" }) {
        if (!makeFile(dir + '/' + QLatin1String(file)))
            return false;
    }
    return true;
}

bool setAge(const QString& path, int secondsAgo)
{
    QFile file(path);
    // Append keeps the content, while WriteOnly alone would cut the file to nothing. The file has
    // to be open for setFileTime() to work.
    return file.open(QIODevice::Append)
        && file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                            QFileDevice::FileModificationTime);
}

// Yields the enumerator's own name, such as "DiskFull", so failed comparisons are readable and the
// helper can pass errors on as text. A value without an enumerator gives an empty string.
QString errorName(Fs::Error error)
{
    return QString::fromLatin1(QMetaEnum::fromType<Fs::Error>().valueToKey(error));
}

// A template, so it takes results that carry data as well as those that carry none. The data
// itself is dropped: success is just "ok".
template<typename T> QString outcome(const tl::expected<T, Fs::Error>& result)
{
    return result ? QStringLiteral("ok") : errorName(result.error());
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Runs one file operation in this process and prints its outcome; the test starts it as an
// unprivileged user, since root passes every permission check.
int runHelper(const QStringList& args)
{
    // No ConfigFile is needed, since the operations below get their paths as arguments.
    Fs::FileSystem fs(nullptr);
    // The stream writes out its buffer when it is destroyed at the return, so the starting process
    // gets the whole answer.
    QTextStream out(stdout);
    // value() gives an empty string for an argument that is not there, so a call without an
    // operation ends at the exit code 2 below, which runUnprivileged() reports as a failed helper.
    const QString op = args.value(0);
    if (op == QLatin1String("ping"))
        out << "pong";
    else if (op == QLatin1String("read"))
        out << outcome(fs.readFile(args.value(1)));
    else if (op == QLatin1String("write"))
        out << outcome(fs.writeFile(args.value(1), "data"));
    else if (op == QLatin1String("copy"))
        out << outcome(fs.copyFile(args.value(1), args.value(2)));
    else if (op == QLatin1String("attrs"))
        out << boolText(fs.canWriteAttributes(args.value(1)));
    else if (op == QLatin1String("settime"))
        out << boolText(
            fs.setLastModified(args.value(1), QDateTime::currentDateTime().addDays(-3)));
    else if (op == QLatin1String("writable"))
        out << boolText(fs.isWritableDir(args.value(1)));
    else if (op == QLatin1String("remove"))
        out << boolText(fs.removeRecursively(args.value(1), {}));
    else
        return 2;
    return 0;
}

// Hands the tree to the unprivileged user (root only; otherwise it already is the user's).
bool giveToNobody(const QString& root)
{
    if (!isRoot())
        return true;
    // lchown() changes a link itself and leaves its target alone. The root is handled here because
    // the iterator below delivers just what is inside it.
    if (::lchown(QFile::encodeName(root).constData(), NobodyId, NobodyId) != 0)
        return false;
    // Hidden and System bring in dot files and broken links, which would otherwise keep their old
    // owner. Links to folders are not entered, so nothing outside the tree is handed over.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (::lchown(QFile::encodeName(it.next()).constData(), NobodyId, NobodyId) != 0)
            return false;
    }
    return true;
}

// Starts this same program in its helper role and returns what it prints, such as
// "PermissionDenied" or "true". Failures come back as text in angle brackets, which equals none of
// the expected outcomes, so they show up in the comparison.
QString runUnprivileged(const QStringList& args)
{
    QProcess process;
    const QStringList helper
        = QStringList { QCoreApplication::applicationFilePath(), QString::fromLatin1(HelperSwitch) }
        + args;
    // Root has to drop its user, its group and its supplementary groups, since a group left over
    // could still grant access. Any other user already lacks root's rights and starts the helper
    // directly.
    if (isRoot()) {
        process.start(QStringLiteral("setpriv"),
                      QStringList { QStringLiteral("--reuid=%1").arg(NobodyId),
                                    QStringLiteral("--regid=%1").arg(NobodyId),
                                    QStringLiteral("--clear-groups") }
                          + helper);
    } else {
        process.start(helper.constFirst(), helper.mid(1));
    }
    // This also catches a program that could not be started, such as a missing setpriv, and one
    // that does not finish within the default waiting time.
    if (!process.waitForFinished() || process.exitCode() != 0)
        return QStringLiteral("<helper failed: %1>")
            .arg(QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

} // namespace

class tst_FileSystem : public QObject
{
    Q_OBJECT

private slots:
    void errorMessages();
    void qtInterface();
    void storageFolders();
    void emptyDataFolderKey();
    void dataFolderNotAbsolute_data();
    void dataFolderNotAbsolute();
    void setTempPathIsRefused();

    void existingAncestor_data();
    void existingAncestor();
    void subdirectories();
    void entries();
    void entriesDoNotLoop();
    void entryPathsListAsEntries();
    void files_data();
    void files();
    void tests();

    void freeSpace();
    void isWritableDir();

    void readWrite();
    void readWriteErrors_data();
    void readWriteErrors();
    void copyOntoExistingTarget();
    void copyContent_data();
    void copyContent();
    void copyKeepsKindAndMode_data();
    void copyKeepsKindAndMode();
    void copyErrors_data();
    void copyErrors();
    void diskFull();
    void saveFileAccess_data();
    void saveFileAccess();
    void readOnlyVolume();
    void unprivileged_data();
    void unprivileged();

    void fileTimes();
    void regularFileStamp_data();
    void regularFileStamp();
    void removeFileDetached();
    void removeLogsLines();
    void removeRecursivelyReportsProgress();
    void removeRecursivelyUnlinksLinks_data();
    void removeRecursivelyUnlinksLinks();
    void removeRecursivelyOfLink_data();
    void removeRecursivelyOfLink();
    void removeRecursivelyRefusesEmptyOrRelative_data();
    void removeRecursivelyRefusesEmptyOrRelative();
    void softAsserts_data();
    void softAsserts();

private:
    // Shared by the tests that never ask for a storage folder, hence no ConfigFile. Tests of those
    // folders make a FileSystem of their own.
    Fs::FileSystem fs_ { nullptr };
};

void tst_FileSystem::errorMessages()
{
    // The texts are compared letter by letter, so a change of wording has to be made here as well.
    QCOMPARE(Fs::errorMessage(Fs::SourceMissing),
             QStringLiteral("The source file does not exist."));
    QCOMPARE(Fs::errorMessage(Fs::DestinationDirMissing),
             QStringLiteral("The destination directory is not exists."));
    QCOMPARE(Fs::errorMessage(Fs::WriteFailed),
             QStringLiteral("An error occurred when writing to the file (Out of memory, permission "
                            "denied, etc.)."));
    QCOMPARE(Fs::errorMessage(Fs::DiskFull), QStringLiteral("Not enough free disk space."));
    QVERIFY(Fs::errorMessage(Fs::Other).isEmpty());
    // A number for which there is no text must give an empty message, just as Other does.
    QVERIFY(Fs::errorMessage(Fs::Error(42)).isEmpty());
}

void tst_FileSystem::qtInterface()
{
    Fs::FileSystem fs(nullptr);
    QObject* object = &fs;
    // The cast by Qt works only if the class declares the interface to the meta-object system. The
    // comparison is with the interface part of the object, whose address may differ from that of
    // its QObject part.
    QCOMPARE(qobject_cast<Fs::IFileSystem*>(object), static_cast<Fs::IFileSystem*>(&fs));
    QCOMPARE(object->parent(), nullptr);

    const QMetaObject* meta = fs.metaObject();
    // Taking off the offset leaves out what is inherited. The two methods that remain are the ones
    // invoked by name below, so a further signal, slot or invokable method would break this count.
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), 0);
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 2);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QVERIFY(makeFile(temp.path() + "/file"));
    // The expected answers go true, false, true, so each call has to change the variable and a
    // leftover value from the call before cannot pass.
    bool result = false;
    QVERIFY(QMetaObject::invokeMethod(object, "isDir", Q_RETURN_ARG(bool, result),
                                      Q_ARG(QString, temp.path())));
    QVERIFY(result);
    QVERIFY(QMetaObject::invokeMethod(object, "isDir", Q_RETURN_ARG(bool, result),
                                      Q_ARG(QString, temp.path() + "/file")));
    QVERIFY(!result);
    QVERIFY(QMetaObject::invokeMethod(object, "isFile", Q_RETURN_ARG(bool, result),
                                      Q_ARG(QString, temp.path() + "/file")));
    QVERIFY(result);
}

void tst_FileSystem::storageFolders()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString home = QDir::homePath();
    // Stops the test before it stores anything if the home folder was not moved below the
    // temporary folder.
    QVERIFY2(qEnvironmentVariable("HOME").startsWith(QDir::tempPath()), "the real home is in use");

    {
        Cf::ConfigFile config;
        QVERIFY(config.fileName().startsWith(home));
        // The tests that use the normal settings file share it within this process, so values from
        // an earlier one are cleared to see the defaults.
        config.remove(QStringLiteral("config"));
        Fs::FileSystem fs(&config);

        const QString appData
            = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QVERIFY(!appData.isEmpty());
        // With nothing stored, the data folder is the platform's own place for application data
        // and the temporary folder is ".tmp" inside it.
        QCOMPARE(fs.defaultDataPath(), appData);
        QCOMPARE(fs.dataPath(), appData);
        QCOMPARE(fs.tempPath(), appData + "/.tmp");
        QCOMPARE(fs.defaultTempPath(), appData + "/.tmp");
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(fs.defaultDocumentsPath(), documents);
        QCOMPARE(fs.documentsPath(), documents);

        // Native separators go in and "/" must come out, in the stored value too. Both temporary
        // paths follow the new data folder, including the default one, while the default data
        // folder stays where it was.
        fs.setDataPath(QDir::toNativeSeparators(temp.path() + "/Data"));
        QCOMPARE(config.value("config/storage/data").toString(), temp.path() + "/Data");
        QCOMPARE(fs.dataPath(), temp.path() + "/Data");
        QCOMPARE(fs.tempPath(), temp.path() + "/Data/.tmp");
        QCOMPARE(fs.defaultTempPath(), temp.path() + "/Data/.tmp");
        QCOMPARE(fs.defaultDataPath(), appData);

        // Stored as given, separators included.
        fs.setDocumentsPath(QStringLiteral("D:\\Projects\\"));
        QCOMPARE(config.value("config/storage/documents").toString(),
                 QStringLiteral("D:\\Projects\\"));
        QCOMPARE(fs.documentsPath(), QStringLiteral("D:\\Projects\\"));
        // Writes the values out, so that the second ConfigFile below has something to load.
        config.sync();
    }

    // The next start reads the same folders back from the file.
    Cf::ConfigFile config;
    Fs::FileSystem fs(&config);
    QCOMPARE(fs.dataPath(), temp.path() + "/Data");
    QCOMPARE(fs.documentsPath(), QStringLiteral("D:\\Projects\\"));
    // Leaves the shared settings file without stored folders for the tests that follow.
    config.remove(QStringLiteral("config"));
}

void tst_FileSystem::emptyDataFolderKey()
{
    Cf::ConfigFile config;
    Fs::FileSystem fs(&config);
    // A key that is present but empty does not count as missing: the data folder is then empty
    // instead of the default. The temporary folder becomes ".tmp" with no slash in front, since
    // "/.tmp" would point to the root of the file system.
    config.setValue(QStringLiteral("config/storage/data"), QString());
    QCOMPARE(fs.dataPath(), QString());
    QCOMPARE(fs.tempPath(), QStringLiteral(".tmp"));
    config.remove(QStringLiteral("config"));
}

void tst_FileSystem::dataFolderNotAbsolute_data()
{
    // The stored value is raw JSON text, quotes included, so that rows can also hold a number, a
    // bool, an array or null.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("expected"); // empty: the default data folder

    QTest::newRow("absolute folder kept")
        << QByteArray(R"("/srv/quillane-data")") << QStringLiteral("/srv/quillane-data");
    QTest::newRow("relative folder") << QByteArray(R"("data")") << QString();
    QTest::newRow("relative below the working folder") << QByteArray(R"("./data")") << QString();
    QTest::newRow("relative above the working folder") << QByteArray(R"("../data")") << QString();
    QTest::newRow("tilde is no home") << QByteArray(R"("~/data")") << QString();
    QTest::newRow("number") << QByteArray("5") << QString();
    QTest::newRow("bool") << QByteArray("true") << QString();
    QTest::newRow("array of a folder") << QByteArray(R"(["/srv/quillane-data"])") << QString();
    QTest::newRow("null") << QByteArray("null") << QString();
}

void tst_FileSystem::dataFolderNotAbsolute()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, expected);

    // A settings file of its own, as the user (or a broken tool) left it.
    static int counter = 0;
    // The counter is static and so runs on from row to row: the first row uses datafolder-1, the
    // second datafolder-2. Each row thus reads its own file instead of settings already loaded.
    const QString organization = QStringLiteral("datafolder-%1").arg(++counter);
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1Char('/') + organization + QStringLiteral("/quillane.json");
    // The value is pasted in as it is: for the row "number" the file holds {"config": {"storage":
    // {"data": 5}}}.
    QVERIFY(makeFile(path, R"({"config": {"storage": {"data": )" + stored + "}}}"));

    const QString previous = QCoreApplication::organizationName();
    QCoreApplication::setOrganizationName(organization);
    // A failed check returns early, so the old name is put back by a guard. Otherwise the
    // following tests would go on with this row's settings file.
    auto restore = qScopeGuard([&previous] { QCoreApplication::setOrganizationName(previous); });
    Cf::ConfigFile config;
    QCOMPARE(config.fileName(), path);
    // Shows that the file was found and parsed, null included. The fallback tested below therefore
    // comes from the value and not from a missing key.
    QVERIFY(config.contains(QStringLiteral("config/storage/data")));
    Fs::FileSystem fs(&config);

    LogCapture capture;
    const QString folder = expected.isEmpty() ? fs.defaultDataPath() : expected;
    QCOMPARE(fs.dataPath(), folder);
    QCOMPARE(fs.tempPath(), folder + QStringLiteral("/.tmp"));
    QCOMPARE(fs.defaultTempPath(), folder + QStringLiteral("/.tmp"));
    // Several lookups ran while the log was captured, yet exactly one warning is expected for a
    // rejected value. It must not be repeated at each lookup, and it has to name the key.
    const QStringList warnings = capture.texts(QStringLiteral("Fs"), QtWarningMsg);
    if (expected.isEmpty()) {
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.constFirst().contains(QStringLiteral("config/storage/data")),
                 qPrintable(warnings.constFirst()));
    } else {
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }
}

void tst_FileSystem::setTempPathIsRefused()
{
    Cf::ConfigFile config;
    config.remove(QStringLiteral("config"));
    Fs::FileSystem fs(&config);
    const QString before = fs.tempPath();
    LogCapture capture;
    // The temporary folder is derived from the data folder and cannot be set by itself. The call
    // must change nothing and leave one soft assert in the log.
    fs.setTempPath(QStringLiteral("/somewhere/else"));
    QCOMPARE(fs.tempPath(), before);
    QCOMPARE(capture.softAsserts().size(), 1);
}

void tst_FileSystem::existingAncestor_data()
{
    // "<t>" stands for the temporary folder, in which "a" and the file "f.txt" exist.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected"); // "-" for no result

    QTest::newRow("missing below existing") << "<t>/a/b/c"
                                            << "<t>/a";
    QTest::newRow("existing itself") << "<t>/a"
                                     << "<t>/a";
    QTest::newRow("trailing separator") << "<t>/a/missing/"
                                        << "<t>/a";
    // A file is not accepted as an ancestor: the search goes from f.txt/x past f.txt and ends at
    // the folder that holds it.
    QTest::newRow("file in the way") << "<t>/f.txt/x"
                                     << "<t>";
    QTest::newRow("missing top-level folder walks to the root") << "/no-such-top-dir-4711/x"
                                                                << "/";
    // Without a slash in front this is a relative path on Linux, so the way up never arrives at
    // "/". Like the other relative path below, it ends without a result.
    QTest::newRow("windows drive that does not exist") << "Q:/a/b/c"
                                                       << "-";
    QTest::newRow("relative, nothing exists") << "no-such-dir-4711/x"
                                              << "-";
    QTest::newRow("empty") << ""
                           << "-";
}

void tst_FileSystem::existingAncestor()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QVERIFY(QDir().mkpath(temp.path() + "/a"));
    QVERIFY(makeFile(temp.path() + "/f.txt"));
    path.replace(QLatin1String("<t>"), temp.path());
    expected.replace(QLatin1String("<t>"), temp.path());

    const auto ancestor = fs_.existingAncestor(path);
    if (expected == QLatin1String("-")) {
        QVERIFY2(!ancestor, qPrintable(ancestor.value_or(QString())));
        return;
    }
    QVERIFY(ancestor);
    QCOMPARE(*ancestor, expected);
}

void tst_FileSystem::subdirectories()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString dir = temp.path();
    QVERIFY(QDir().mkpath(dir + "/a/inner"));
    QVERIFY(QDir().mkpath(dir + "/b"));
    QVERIFY(QDir().mkpath(dir + "/.hidden"));
    QVERIFY(makeFile(dir + "/file"));

    // A missing folder gives no value at all, while the existing folder b, checked last, gives an
    // empty list. Callers can tell the two apart.
    QVERIFY(!fs_.subdirectories(dir + "/missing"));
    auto listed = fs_.subdirectories(dir);
    QVERIFY(listed);
    // Sorted first, so the test does not depend on the order of the listing. The hidden folder,
    // the file and a/inner must all be absent.
    listed->sort();
    QCOMPARE(*listed, (QStringList { dir + "/a", dir + "/b" }));
    QCOMPARE(fs_.subdirectories(dir + "/b"), std::optional<QStringList>(QStringList()));
}

void tst_FileSystem::entries()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString dir = temp.path();
    QVERIFY(makeListedTree(dir));

    QStringList asked;
    // Records the paths the filter is asked about and turns down just the folder b, as "/b/b1.txt"
    // does not end in "/b". Of the ten entries this removes b and b/b1.txt, which leaves the eight
    // compared below.
    const QFileInfoList listed = fs_.entries(dir, [&](QStringView path) {
        asked.append(path.toString());
        return !path.endsWith(QLatin1String("/b"));
    });
    QStringList names;
    for (const QFileInfo& info : listed)
        names.append(QDir(dir).relativeFilePath(info.absoluteFilePath()));

    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(sorted,
             (QStringList { ".dot", ".hid", ".hid/h.txt", "a", "a/a1.txt", "a/aa", "a/aa/deep.txt",
                            "top.txt" }));
    QVERIFY2(!asked.contains(dir + "/b/b1.txt"), "a rejected folder was entered");
    for (const QString& path : qAsConst(asked))
        QVERIFY2(QFileInfo(path).isAbsolute(), qPrintable(path));

    // Level by level; within the entries of one folder, its folders come before its files.
    for (int i = 1; i < names.size(); ++i) {
        // The number of slashes gives the level: "top.txt" is on level 0, "a/a1.txt" on 1 and
        // "a/aa/deep.txt" on 2. Comparing neighbours is enough to show that the level never drops.
        const int previousDepth = names.at(i - 1).count(QLatin1Char('/'));
        const int depth = names.at(i).count(QLatin1Char('/'));
        QVERIFY2(previousDepth <= depth, qPrintable(names.join(QLatin1Char(' '))));
        // Names on level 0 have no parent in their relative form, so they are treated as being in
        // one folder without relying on what parentPath() gives for them.
        const bool sameFolder = Fs::parentPath(names.at(i - 1)) == Fs::parentPath(names.at(i))
            || (depth == 0 && previousDepth == 0);
        if (sameFolder && listed.at(i).isDir())
            QVERIFY2(listed.at(i - 1).isDir(), qPrintable(names.join(QLatin1Char(' '))));
    }

    // Without a filter everything is there.
    QCOMPARE(fs_.entries(dir, {}).size(), 10);
}

void tst_FileSystem::entriesDoNotLoop()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString dir = temp.path();
    QVERIFY(makeFile(dir + "/a/file"));
    // The link leads from inside the tree back to its root. Entering it would list a/up/a/up and
    // so on, so it may appear once as an entry but must not be followed.
    QVERIFY(QFile::link(dir, dir + "/a/up"));

    QStringList names;
    for (const QFileInfo& info : fs_.entries(dir, {}))
        names.append(QDir(dir).relativeFilePath(info.absoluteFilePath()));
    names.sort();
    QCOMPARE(names, (QStringList { "a", "a/file", "a/up" }));
}

void tst_FileSystem::entryPathsListAsEntries()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString dir = temp.path();
    QVERIFY(makeListedTree(dir));
    QVERIFY(QFile::link(dir, dir + "/a/up"));
    QVERIFY(QFile::link(dir + "/a/aa", dir + "/deeplink"));
    QVERIFY(QFile::link(dir + "/top.txt", dir + "/a/filelink"));
    QVERIFY(QFile::link(dir + "/missing", dir + "/a/broken"));
    const auto notB = [](QStringView path) { return !path.endsWith(QLatin1String("/b")); };

    // Runs the comparison once with an empty filter, which lets everything through, and once
    // without the folder b.
    for (const auto& filter :
         { Fs::IFileSystem::EntryFilter(), Fs::IFileSystem::EntryFilter(notB) }) {
        const QFileInfoList expected = fs_.entries(dir, filter);
        const std::vector<Fs::ListedEntry> listed = fs_.entryPaths(dir, filter);
        // The sizes are compared first, so the indexes in the loop are valid for both lists.
        // Paths, order and the folder flag must then agree entry by entry.
        QCOMPARE(int(listed.size()), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(listed.at(size_t(i)).path, expected.at(i).absoluteFilePath());
            QCOMPARE(listed.at(size_t(i)).dir, expected.at(i).isDir());
        }
    }

    QStringList names;
    // A slash is added to folders, so the expected list also shows how each link is classed:
    // "a/up/" counts as a folder and "a/filelink" does not.
    for (const Fs::ListedEntry& entry : fs_.entryPaths(dir, notB))
        names.append(QDir(dir).relativeFilePath(entry.path) + (entry.dir ? "/" : ""));
    names.sort();
    // The link up is listed and not entered; the link to "a/aa" is entered; a broken link is no
    // entry.
    QCOMPARE(
        names,
        (QStringList { ".dot", ".hid/", ".hid/h.txt", "a/", "a/a1.txt", "a/aa/", "a/aa/deep.txt",
                       "a/filelink", "a/up/", "deeplink/", "deeplink/deep.txt", "top.txt" }));
}

void tst_FileSystem::files_data()
{
    QTest::addColumn<QStringList>("nameFilters");
    QTest::addColumn<int>("sort");
    QTest::addColumn<QStringList>("expected");

    // a.txt: 20 bytes, 10 s old; b.txt: 30 bytes, 30 s old; c.log: 10 bytes, 5 s old.
    QTest::newRow("by name") << QStringList() << 0 << QStringList { "a.txt", "b.txt", "c.log" };
    QTest::newRow("newest first") << QStringList() << int(Fs::SortByTime)
                                  << QStringList { "c.log", "a.txt", "b.txt" };
    QTest::newRow("largest first")
        << QStringList() << int(Fs::SortBySize) << QStringList { "b.txt", "a.txt", "c.log" };
    QTest::newRow("wildcard by name")
        << QStringList { "*.txt" } << 0 << QStringList { "a.txt", "b.txt" };
    // Several patterns are alternatives: c.log matches the first and b.txt the second, while a.txt
    // matches neither. Sorting by time then puts c.log, 5 s old, before b.txt, 30 s old.
    QTest::newRow("wildcards newest first")
        << QStringList { "*.log", "b*" } << int(Fs::SortByTime) << QStringList { "c.log", "b.txt" };
    QTest::newRow("no match") << QStringList { "*.zip" } << 0 << QStringList();
}

void tst_FileSystem::files()
{
    QFETCH(QStringList, nameFilters);
    QFETCH(int, sort);
    QFETCH(QStringList, expected);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString dir = temp.path();
    QVERIFY(makeFile(dir + "/a.txt", QByteArray(20, 'a')) && setAge(dir + "/a.txt", 10));
    QVERIFY(makeFile(dir + "/b.txt", QByteArray(30, 'b')) && setAge(dir + "/b.txt", 30));
    QVERIFY(makeFile(dir + "/c.log", QByteArray(10, 'c')) && setAge(dir + "/c.log", 5));
    // Neither this hidden file nor the folder d.txt below may be listed, although both match
    // "*.txt". With its 50 bytes the hidden file would even come first when sorting by size.
    QVERIFY(makeFile(dir + "/.hidden.txt", QByteArray(50, 'h')));
    QVERIFY(QDir().mkpath(dir + "/d.txt"));

    QCOMPARE(fs_.files(dir, nameFilters, sort), expected);

    // Both orders at once leave the list unsorted: same names, any order.
    QStringList unsorted = fs_.files(dir, nameFilters, Fs::SortByTime | Fs::SortBySize);
    unsorted.sort();
    QStringList names = expected;
    names.sort();
    QCOMPARE(unsorted, names);
}

void tst_FileSystem::tests()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString dir = temp.path();
    QVERIFY(makeFile(dir + "/file"));
    QVERIFY(makeFile(dir + "/hidden-only/.keep"));

    // isFile() answers whether something exists at the path, so it takes isDir() to tell a folder
    // from a file.
    QVERIFY2(fs_.isFile(dir), "an existing folder counts as a file");
    QVERIFY(fs_.isFile(dir + "/file"));
    QVERIFY(!fs_.isFile(dir + "/missing"));
    QVERIFY(fs_.isDir(dir));
    QVERIFY(!fs_.isDir(dir + "/file"));
    QVERIFY(!fs_.isDir(dir + "/missing"));

    QVERIFY(!fs_.isDirEmpty(dir));
    QVERIFY2(fs_.isDirEmpty(dir + "/hidden-only"), "hidden entries must not count");
    QVERIFY2(fs_.isDirEmpty(dir + "/missing"), "a missing folder counts as empty");

    QVERIFY(fs_.mkpath(dir + "/x/y/z"));
    QVERIFY(fs_.isDir(dir + "/x/y/z"));
    // Making a path that is already there counts as success; only a file in the way, as in the
    // next check, makes it fail.
    QVERIFY(fs_.mkpath(dir + "/x/y/z"));
    QVERIFY(!fs_.mkpath(dir + "/file/sub"));

    QVERIFY(fs_.rename(dir + "/file", dir + "/renamed"));
    QVERIFY(fs_.isFile(dir + "/renamed"));
    QVERIFY(makeFile(dir + "/other"));
    QVERIFY2(!fs_.rename(dir + "/other", dir + "/renamed"), "rename must not replace a file");
}

void tst_FileSystem::freeSpace()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString missing = temp.path() + "/not/yet/there";

    // The folder does not exist yet, so the space has to be that of the volume it would be created
    // on.
    QVERIFY(fs_.availableSpace(missing) > 0);
    QVERIFY(fs_.hasFreeSpace(missing, 1));
    QVERIFY(fs_.hasFreeSpace(temp.path(), 0));
    // This needs an unsigned comparison: as a signed number the largest quint64 would be -1, and
    // any amount of free space would seem enough.
    QVERIFY(!fs_.hasFreeSpace(temp.path(), std::numeric_limits<quint64>::max()));
    QVERIFY2(!fs_.hasFreeSpace(QString(), 0), "no path has no space");
    QVERIFY(fs_.availableSpace(QString()) < 0);
}

void tst_FileSystem::isWritableDir()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QVERIFY(makeFile(temp.path() + "/file"));

    QVERIFY(!fs_.isWritableDir(QString()));
    QVERIFY(fs_.isWritableDir(temp.path()));
    // Finding out whether a folder is writable may involve a trial file, and none may be left
    // behind.
    QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList { "file" });
    QVERIFY(!fs_.isWritableDir(temp.path() + "/missing"));
    QVERIFY(!fs_.isWritableDir(temp.path() + "/file"));
}

void tst_FileSystem::readWrite()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = temp.path() + "/data.bin";
    // The length is given because the data starts with a zero byte, where the constructor without
    // a length would stop and make an empty array. It adds up as 1 + 6 + 1 + 5 = 13.
    const QByteArray data("\0binary\xff data", 13);

    QVERIFY(fs_.writeFile(path, data));
    auto read = fs_.readFile(path);
    QVERIFY(read);
    QCOMPARE(*read, data);

    // The new content is shorter than the 13 bytes before it, so a tail of the old data would be
    // noticed. The fallback "<error>" keeps a failed read apart from an empty file.
    QVERIFY(fs_.writeFile(path, "short"));
    QCOMPARE(fs_.readFile(path).value_or("<error>"), QByteArray("short"));
    QVERIFY(fs_.writeFile(path, {}));
    QCOMPARE(fs_.readFile(path).value_or("<error>"), QByteArray());
    // Hidden files are listed too, so a temporary file left over from saving would show up.
    QCOMPARE(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "data.bin" });
}

void tst_FileSystem::readWriteErrors_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("path"); // "<t>" is a folder holding the folder "dir"
    QTest::addColumn<int>("expected");

    QTest::newRow("read missing file") << false << "<t>/missing" << int(Fs::SourceMissing);
    QTest::newRow("read folder") << false << "<t>/dir" << int(Fs::SourceOpenFailed);
    // Opening this file works, but reading from its start fails because nothing is mapped at
    // address 0. That reaches the error path after a successful open.
    QTest::newRow("read fails midway") << false << "/proc/self/mem" << int(Fs::ReadFailed);
    // writeFile() reports a missing folder as a failed open, whereas copyFile() has the separate
    // error DestinationDirMissing for it.
    QTest::newRow("write into missing folder")
        << true << "<t>/missing/file" << int(Fs::DestinationOpenFailed);
    QTest::newRow("write onto folder") << true << "<t>/dir" << int(Fs::DestinationOpenFailed);
}

void tst_FileSystem::readWriteErrors()
{
    QFETCH(bool, write);
    QFETCH(QString, path);
    QFETCH(int, expected);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QVERIFY(QDir().mkpath(temp.path() + "/dir"));
    path.replace(QLatin1String("<t>"), temp.path());
    // Missing files are intended in other rows, so the test is skipped only when it is /proc that
    // is absent.
    if (!QFile::exists(path) && path.startsWith(QLatin1String("/proc")))
        QSKIP("no /proc here");

    const QString result
        = write ? outcome(fs_.writeFile(path, "data")) : outcome(fs_.readFile(path));
    QCOMPARE(result, errorName(Fs::Error(expected)));
}

void tst_FileSystem::copyOntoExistingTarget()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString source = temp.path() + "/source";
    const QString target = temp.path() + "/target";
    QVERIFY(makeFile(source, "new content"));
    // Longer than the new content, so a copy that did not shorten the file would leave a tail
    // behind.
    QVERIFY(makeFile(target, "much longer old content of the target"));
    const QDateTime time(QDate(2001, 2, 3), QTime(4, 5, 6, 789), Qt::UTC);
    QVERIFY(fs_.setLastModified(source, time));
    // Source and target get different permissions, the source being executable and not writable,
    // so equal permissions after the copy can only come from the source.
    QVERIFY(QFile::setPermissions(source, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup));
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));

    const auto copied = fs_.copyFile(source, target);
    QVERIFY2(copied, qPrintable(outcome(copied)));
    QCOMPARE(contentOf(target), QByteArray("new content"));
    QCOMPARE(fs_.lastModified(target).toUTC(), time);
    QCOMPARE(QFile::permissions(target), QFile::permissions(source));

    // A new target gets the same.
    const QString fresh = temp.path() + "/fresh";
    QVERIFY(fs_.copyFile(source, fresh));
    QCOMPARE(contentOf(fresh), QByteArray("new content"));
    QCOMPARE(fs_.lastModified(fresh).toUTC(), time);
    QCOMPARE(QFile::permissions(fresh), QFile::permissions(source));

    // Told so, the copy takes the time it was made at instead, over an existing target as well.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-5);
    // By now this file has the source's permissions, without write access for its owner, and it
    // still has to be replaced.
    QVERIFY(fs_.copyFile(source, fresh, Fs::CopiedTime::Now));
    QCOMPARE(contentOf(fresh), QByteArray("new content"));
    QVERIFY2(fs_.lastModified(fresh) >= before, "the copy kept the source's time");
    QCOMPARE(QFile::permissions(fresh), QFile::permissions(source));
    QCOMPARE(fs_.lastModified(source).toUTC(), time);
}

void tst_FileSystem::copyContent_data()
{
    // "<t>": the test's temporary folder; "<shm>": a folder on /dev/shm, another volume.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("size"); // -1: the source is not made here

    QTest::newRow("empty file") << "<t>/source"
                                << "<t>/out" << 0;
    QTest::newRow("less than a page") << "<t>/source"
                                      << "<t>/out" << 1000;
    // 3 MiB and 7 bytes: enough to need many blocks, with a last one that is not full, so a lost
    // remainder would be noticed.
    QTest::newRow("large file") << "<t>/source"
                                << "<t>/out" << (3 << 20) + 7;
    QTest::newRow("large file to another volume") << "<t>/source"
                                                  << "<shm>/out" << (3 << 20) + 7;
    // The kernel reports a size of 0 for this file although it has content. A copy that trusted
    // the size would come out empty.
    QTest::newRow("a file whose size the system does not know") << "/proc/self/cmdline"
                                                                << "<t>/out" << -1;
}

void tst_FileSystem::copyContent()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, size);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    // Tried in all rows, but a failure matters only in the row that copies to it.
    QTemporaryDir shm(QStringLiteral("/dev/shm/tst_filesystem-XXXXXX"));
    if (to.startsWith(QLatin1String("<shm>"))) {
        // If both folders are on the same device, the row would repeat the plain copy of a large
        // file, so it is skipped.
        if (!shm.isValid()
            || QStorageInfo(shm.path()).device() == QStorageInfo(temp.path()).device())
            QSKIP("no other volume at /dev/shm");
    }
    from.replace(QLatin1String("<t>"), temp.path());
    to.replace(QLatin1String("<t>"), temp.path()).replace(QLatin1String("<shm>"), shm.path());
    if (!QFile::exists(from) && from.startsWith(QLatin1String("/proc")))
        QSKIP("no /proc here");

    QByteArray data;
    if (size >= 0) {
        data.resize(size);
        // i * 7 alone would repeat in each block of 4096 bytes. Adding the block number makes
        // neighbours differ: byte 0 is 0, byte 4096 is 28673, which is 1 in a char. Swapped or
        // repeated neighbours are thus noticed.
        for (int i = 0; i < size; ++i)
            data[i] = char(i * 7 + i / 4096);
        QVERIFY(makeFile(from, data));
    } else {
        data = contentOf(from);
        QVERIFY(!data.isEmpty());
    }
    const auto copied = fs_.copyFile(from, to);
    QVERIFY2(copied, qPrintable(outcome(copied)));
    QVERIFY2(contentOf(to) == data, "the copy differs from its source");
    // Time and permissions are compared only for files made here, not for the one in /proc.
    if (size >= 0) {
        QCOMPARE(fs_.lastModified(to), fs_.lastModified(from));
        QCOMPARE(QFile::permissions(to), QFile::permissions(from));
    }
}

void tst_FileSystem::copyKeepsKindAndMode_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("throughLink"); // the source is a link to the file
    // The difference between null and empty matters: QByteArray() means there is no target, while
    // QByteArray("") makes an empty target file.
    QTest::addColumn<QByteArray>("existing"); // null: no target yet
    QTest::addColumn<bool>("timeNow");

    const int large = (2 << 20) + 3;
    QTest::newRow("empty file") << 0 << 0644 << false << QByteArray() << false;
    QTest::newRow("empty file, time of the copy") << 0 << 0644 << false << QByteArray() << true;
    QTest::newRow("empty file over a longer one")
        << 0 << 0600 << false << QByteArray("old") << true;
    QTest::newRow("empty file over an empty one") << 0 << 0600 << false << QByteArray("") << true;
    QTest::newRow("executable") << 1000 << 0755 << false << QByteArray() << true;
    QTest::newRow("executable over a file") << 1000 << 0750 << false << QByteArray("old") << false;
    QTest::newRow("read-only") << 10 << 0444 << false << QByteArray() << true;
    QTest::newRow("large file") << large << 0640 << false << QByteArray() << true;
    QTest::newRow("large file over a file") << large << 0640 << false << QByteArray("old") << true;
    QTest::newRow("large file, its time") << large << 0640 << false << QByteArray() << false;
    QTest::newRow("through a link") << 5000 << 0755 << true << QByteArray() << true;
}

// The copy has the content and the mode of the file, whether it is made or replaces one, and the
// time it was asked for.
void tst_FileSystem::copyKeepsKindAndMode()
{
    QFETCH(int, size);
    QFETCH(int, mode);
    QFETCH(bool, throughLink);
    QFETCH(QByteArray, existing);
    QFETCH(bool, timeNow);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString file = temp.path() + "/file";
    const QString source = throughLink ? temp.path() + "/link" : file;
    const QString target = temp.path() + "/target";
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(i * 13 + i / 4096);
    QVERIFY(makeFile(file, data));
    // The mode is set after the content is written, since a mode such as 0444 would refuse the
    // writing. chmod() also sets it exactly, whereas the mode of a new file depends on the umask.
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6, 789), Qt::UTC);
    QVERIFY(fs_.setLastModified(file, old));
    if (throughLink)
        QVERIFY(QFile::link(file, source));
    if (!existing.isNull()) {
        QVERIFY(makeFile(target, existing));
        // One day later than the source's time, so a target that merely kept its own time would be
        // noticed.
        QVERIFY(fs_.setLastModified(target, old.addDays(1)));
    }

    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-2);
    const auto copied
        = fs_.copyFile(source, target, timeNow ? Fs::CopiedTime::Now : Fs::CopiedTime::Source);
    QVERIFY2(copied, qPrintable(outcome(copied)));

    QVERIFY2(contentOf(target) == data, "the copy differs from its source");
    struct stat status;
    // lstat() does not follow links, so the copy made through a link must itself be a regular file
    // and not another link.
    QCOMPARE(::lstat(QFile::encodeName(target).constData(), &status), 0);
    QVERIFY2(S_ISREG(status.st_mode), "the copy is no regular file");
    // The mask keeps the set-id and sticky bits along with the permissions, so none of them may
    // appear in the copy.
    QCOMPARE(int(status.st_mode & 07777), mode);
    if (timeNow)
        QVERIFY2(fs_.lastModified(target) >= before, "the copy kept an older time");
    else
        QCOMPARE(fs_.lastModified(target).toUTC(), old);
    // Copying must not touch the time of the source, also when the copy gets the current time.
    QCOMPARE(fs_.lastModified(file).toUTC(), old);
}

void tst_FileSystem::copyErrors_data()
{
    // "<t>" holds "source" (content "source"), the folder "dir" and the file "file".
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("expected");
    // Whether something exists at the target afterwards. A failed copy leaves none of its own
    // behind but must not delete what was there before.
    QTest::addColumn<bool>("targetLeft");

    QTest::newRow("source missing") << "<t>/missing"
                                    << "<t>/out" << int(Fs::SourceMissing) << false;
    QTest::newRow("destination folder missing")
        << "<t>/source"
        << "<t>/missing/out" << int(Fs::DestinationDirMissing) << false;
    QTest::newRow("destination folder is a file")
        << "<t>/source"
        << "<t>/file/out" << int(Fs::DestinationDirMissing) << false;
    // In this row and the two after it source and target are one file under different names.
    // Comparing the path texts would find only the first case, and opening the target for writing
    // would empty the source.
    QTest::newRow("onto itself") << "<t>/source"
                                 << "<t>/source" << int(Fs::SourceOpenFailed) << true;
    QTest::newRow("onto itself through another name")
        << "<t>/source"
        << "<t>/dir/../source" << int(Fs::SourceOpenFailed) << true;
    QTest::newRow("onto a hard link of itself")
        << "<t>/source"
        << "<t>/hardlink" << int(Fs::SourceOpenFailed) << true;
    QTest::newRow("onto a folder") << "<t>/source"
                                   << "<t>/dir" << int(Fs::PermissionDenied) << true;
    // Here the error comes after the target could be opened, so the started copy has to be cleared
    // away again.
    QTest::newRow("read fails midway") << "/proc/self/mem"
                                       << "<t>/out" << int(Fs::ReadFailed) << false;
    QTest::newRow("source is a folder") << "<t>/dir"
                                        << "<t>/out" << int(Fs::Other) << false;
}

void tst_FileSystem::copyErrors()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, expected);
    QFETCH(bool, targetLeft);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QVERIFY(makeFile(temp.path() + "/source", "source"));
    QVERIFY(makeFile(temp.path() + "/file"));
    QVERIFY(QDir().mkpath(temp.path() + "/dir"));
    QVERIFY(::link(QFile::encodeName(temp.path() + "/source").constData(),
                   QFile::encodeName(temp.path() + "/hardlink").constData())
            == 0);
    from.replace(QLatin1String("<t>"), temp.path());
    to.replace(QLatin1String("<t>"), temp.path());
    if (!QFile::exists(from) && from.startsWith(QLatin1String("/proc")))
        QSKIP("no /proc here");

    LogCapture capture; // the folder case logs a soft assert; it is checked elsewhere
    QCOMPARE(outcome(fs_.copyFile(from, to)), errorName(Fs::Error(expected)));
    QCOMPARE(QFileInfo::exists(to), targetLeft);
    QCOMPARE(contentOf(temp.path() + "/source"), QByteArray("source"));
}

void tst_FileSystem::diskFull()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString volume = temp.path() + "/volume";
    // Declared after the temporary folder and so destroyed before it, which ends the volume before
    // the folder around it is deleted.
    TinyVolume tiny(volume);
    if (!tiny.isMounted())
        QSKIP("cannot mount a small tmpfs here (needs root and mount rights)");

    // The path does not exist yet, so this figure belongs to the volume above it. It also shows
    // that the volume is as small as the following steps need.
    QVERIFY(fs_.availableSpace(volume + "/not/yet") <= 64 * 1024);
    QVERIFY(!fs_.hasFreeSpace(volume + "/not/yet", 1024 * 1024));
    QVERIFY(fs_.hasFreeSpace(volume, 1024));

    const QByteArray big(1024 * 1024, 'x');
    // The old content must outlive the failed write below, so it may not be cut before the new
    // content is complete.
    QVERIFY(fs_.writeFile(volume + "/kept", "old"));
    QCOMPARE(outcome(fs_.writeFile(volume + "/kept", big)), errorName(Fs::DiskFull));
    QCOMPARE(contentOf(volume + "/kept"), QByteArray("old"));

    QVERIFY(makeFile(temp.path() + "/big", big));
    QCOMPARE(outcome(fs_.copyFile(temp.path() + "/big", volume + "/copy")),
             errorName(Fs::DiskFull));
    QVERIFY2(!QFileInfo::exists(volume + "/copy"), "the partial copy was left behind");
    QCOMPARE(QDir(volume).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList { "kept" });
    // Within the volume the system copies by itself: a full disk is named all the same.
    QVERIFY(makeFile(volume + "/half", QByteArray(40 * 1024, 'h')));
    QCOMPARE(outcome(fs_.copyFile(volume + "/half", volume + "/copy")), errorName(Fs::DiskFull));
    QVERIFY2(!QFileInfo::exists(volume + "/copy"), "the partial copy was left behind");
    QVERIFY(QFile::remove(volume + "/half"));

    // A write small enough to wait in Qt's buffer fails at the flush, not at write().
    QFile filler(volume + "/filler");
    QVERIFY(filler.open(QIODevice::WriteOnly));
    // Meant to run out of space: it takes up what is left, so the result is not looked at.
    filler.write(big);
    filler.close();
    QCOMPARE(outcome(fs_.writeFile(volume + "/kept", "new")), errorName(Fs::DiskFull));
    QCOMPARE(contentOf(volume + "/kept"), QByteArray("old"));
    QCOMPARE(QDir(volume).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList { "filler", "kept" }));
}

void tst_FileSystem::saveFileAccess_data()
{
    QTest::addColumn<int>("existingMode"); // -1: no file yet
    QTest::addColumn<bool>("privateFile");
    QTest::addColumn<int>("expectedMode"); // -1: what the umask leaves of 0666

    QTest::newRow("new shared file follows the umask") << -1 << false << -1;
    QTest::newRow("new private file is the owner's only") << -1 << true << 0600;
    QTest::newRow("shared file keeps its mode") << 0640 << false << 0640;
    QTest::newRow("readable private file is made the owner's only") << 0644 << true << 0600;
}

void tst_FileSystem::saveFileAccess()
{
    QFETCH(int, existingMode);
    QFETCH(bool, privateFile);
    QFETCH(int, expectedMode);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = temp.path() + "/file";
    const QByteArray native = QFile::encodeName(path);
    if (existingMode >= 0) {
        QVERIFY(makeFile(path, "old"));
        QCOMPARE(::chmod(native.constData(), mode_t(existingMode)), 0);
    }
    // The umask can be read only by setting it, so the second call puts the old value back at
    // once.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    // With a umask of 022 this gives 0644: 0666 without write access for group and others.
    if (expectedMode < 0)
        expectedMode = int(0666 & ~mask);

    QVERIFY(Fs::saveFile(path, "new", privateFile ? Fs::Access::Private : Fs::Access::Shared));
    QCOMPARE(contentOf(path), QByteArray("new"));
    struct stat status;
    QCOMPARE(::stat(native.constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 07777), expectedMode);
    QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList { "file" });
}

void tst_FileSystem::readOnlyVolume()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString volume = temp.path() + "/volume";
    TinyVolume tiny(volume);
    if (!tiny.isMounted())
        QSKIP("cannot mount a small tmpfs here (needs root and mount rights)");
    QVERIFY(makeFile(volume + "/file", "old"));
    // The same question is asked again after the volume becomes read-only, so the change of the
    // answer comes from the mount and not from the file.
    QVERIFY(fs_.canWriteAttributes(volume + "/file"));
    QVERIFY(tiny.makeReadOnly());

    QVERIFY(!fs_.canWriteAttributes(volume + "/file"));
    QVERIFY(!fs_.canWriteAttributes(volume));
    QVERIFY(!fs_.setLastModified(volume + "/file", QDateTime::currentDateTime().addDays(-1)));
    QVERIFY(!fs_.isWritableDir(volume));
    // The same cause has two names: writeFile() reports a failed open, while copyFile() below
    // reports PermissionDenied.
    QCOMPARE(outcome(fs_.writeFile(volume + "/file", "new")), errorName(Fs::DestinationOpenFailed));
    QVERIFY(makeFile(temp.path() + "/source", "new"));
    QCOMPARE(outcome(fs_.copyFile(temp.path() + "/source", volume + "/file")),
             errorName(Fs::PermissionDenied));
    QCOMPARE(contentOf(volume + "/file"), QByteArray("old"));
}

void tst_FileSystem::unprivileged_data()
{
    // Run as an unprivileged user who owns "<t>" and everything in it, except "root-owned".
    // "locked" has no permissions at all; "readonly" is a folder without write permission
    // holding "inner"; "plain" is an ordinary file.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");
    // Marks rows that use "root-owned", which can only be made when the tests run as root;
    // otherwise they are skipped.
    QTest::addColumn<bool>("needsForeignFile");

    QTest::newRow("read unreadable")
        << QStringList { "read", "<t>/locked" } << "SourceOpenFailed" << false;
    QTest::newRow("write in read-only folder")
        << QStringList { "write", "<t>/readonly/new" } << "DestinationOpenFailed" << false;
    // A copy reports an unreadable source as PermissionDenied, unlike readFile() in the first row,
    // which reports SourceOpenFailed.
    QTest::newRow("copy unreadable source")
        << QStringList { "copy", "<t>/locked", "<t>/out" } << "PermissionDenied" << false;
    QTest::newRow("copy into read-only folder")
        << QStringList { "copy", "<t>/plain", "<t>/readonly/new" } << "PermissionDenied" << false;
    QTest::newRow("copy onto someone else's file")
        << QStringList { "copy", "<t>/plain", "<t>/root-owned" } << "PermissionDenied" << true;
    QTest::newRow("copy plain") << QStringList { "copy", "<t>/plain", "<t>/out" } << "ok" << false;
    QTest::newRow("read-only folder is not writable")
        << QStringList { "writable", "<t>/readonly" } << "false" << false;
    QTest::newRow("own folder is writable") << QStringList { "writable", "<t>" } << "true" << false;
    QTest::newRow("attributes of own file")
        << QStringList { "attrs", "<t>/plain" } << "true" << false;
    // Setting the time of a file takes ownership and not read or write access, so the missing
    // permissions do not matter here.
    QTest::newRow("attributes of own locked file")
        << QStringList { "attrs", "<t>/locked" } << "true" << false;
    QTest::newRow("attributes of someone else's file")
        << QStringList { "attrs", "<t>/root-owned" } << "false" << true;
    QTest::newRow("time of own file") << QStringList { "settime", "<t>/plain" } << "true" << false;
    QTest::newRow("time of someone else's file")
        << QStringList { "settime", "<t>/root-owned" } << "false" << true;
    // Deleting a file takes write access to its folder. The file "inner" therefore stays, and the
    // removal as a whole has to report failure.
    QTest::newRow("remove with undeletable content")
        << QStringList { "remove", "<t>/readonly" } << "false" << false;
}

void tst_FileSystem::unprivileged()
{
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    QFETCH(bool, needsForeignFile);
    if (needsForeignFile && !isRoot())
        QSKIP("needs root to make a file owned by someone else");

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString dir = temp.path();
    QVERIFY(makeFile(dir + "/locked"));
    QVERIFY(makeFile(dir + "/plain", "plain"));
    QVERIFY(makeFile(dir + "/readonly/inner"));
    // Comes before root-owned is made, so that file keeps root as its owner. The temporary folder
    // itself is handed over too, as the helper could not work in it otherwise.
    QVERIFY(giveToNobody(dir));
    QVERIFY(QFile::setPermissions(dir + "/locked", {}));
    QVERIFY(QFile::setPermissions(dir + "/readonly", QFile::ReadOwner | QFile::ExeOwner));
    if (isRoot())
        QVERIFY(makeFile(dir + "/root-owned", "root"));
    // Tried once and remembered for the remaining rows. The helper may fail to start, for example
    // when the user cannot run the program file, and then the rows are skipped.
    static const bool helperRuns = runUnprivileged({ "ping" }) == QLatin1String("pong");
    if (!helperRuns)
        QSKIP("cannot run this test program as an unprivileged user");

    for (QString& arg : args)
        arg.replace(QLatin1String("<t>"), dir);
    // The expected text is what runHelper() prints: "ok" or an error name for reading, writing and
    // copying, "true" or "false" for the rest.
    QCOMPARE(runUnprivileged(args), expected);

    if (expected == QLatin1String("ok"))
        QCOMPARE(contentOf(dir + "/out"), QByteArray("plain"));
    if (args.constFirst() == QLatin1String("writable"))
        QVERIFY(!QDir(args.at(1))
                     .entryList()
                     .contains(QStringLiteral("write_check_"), Qt::CaseInsensitive));
    // These checks run after all rows, not just those that aim at the folder: nothing new may
    // appear in it, and its file must remain.
    QVERIFY2(!QFileInfo::exists(dir + "/readonly/new"), "a file appeared in a read-only folder");
    QVERIFY2(QFileInfo::exists(dir + "/readonly/inner"), "a protected file was removed");
    if (isRoot())
        QCOMPARE(contentOf(dir + "/root-owned"), QByteArray("root"));
}

void tst_FileSystem::fileTimes()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = temp.path() + "/file";
    QVERIFY(makeFile(path));

    // The milliseconds are part of the comparison, so storing whole seconds would fail.
    const QDateTime time(QDate(1999, 12, 31), QTime(23, 59, 58, 123), Qt::UTC);
    QVERIFY(fs_.setLastModified(path, time));
    QCOMPARE(fs_.lastModified(path).toUTC(), time);
    QVERIFY2(QFileInfo(path).lastRead() != time, "the access time must stay");
    // A time before 1970 is negative when counted from the epoch, and its fraction is easily
    // rounded the wrong way. The folder shows that the time can be set on more than files.
    const QDateTime old(QDate(1960, 6, 1), QTime(1, 2, 3, 4), Qt::UTC);
    QVERIFY(fs_.setLastModified(temp.path(), old));
    QCOMPARE(fs_.lastModified(temp.path()).toUTC(), old);

    QVERIFY(!fs_.setLastModified(temp.path() + "/missing", time));
    QVERIFY(!fs_.lastModified(temp.path() + "/missing").isValid());

    // touch: the old file gets a new time and keeps its content; a missing one is created.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-5);
    // The file was last set to 1999, so a touch without effect would fall below the limit.
    QVERIFY(fs_.touch(path));
    QVERIFY(fs_.lastModified(path) >= before);
    QCOMPARE(contentOf(path), QByteArray("x"));
    QVERIFY(fs_.touch(temp.path() + "/new"));
    QVERIFY(fs_.isFile(temp.path() + "/new"));
    // touch() creates a missing file but not the folders leading to it.
    QVERIFY(!fs_.touch(temp.path() + "/missing/new"));
}

void tst_FileSystem::regularFileStamp_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("stamped");

    QTest::newRow("file") << "file" << true;
    QTest::newRow("link to a file") << "link" << true;
    // A stamp is given for a regular file, reached directly or through a link. A folder, a link to
    // one and a link to nothing give no value.
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("link to a folder") << "folderlink" << false;
    QTest::newRow("dangling link") << "dangling" << false;
    QTest::newRow("missing") << "missing" << false;
}

void tst_FileSystem::regularFileStamp()
{
    QFETCH(QString, entry);
    QFETCH(bool, stamped);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString file = temp.path() + "/file";
    QVERIFY(makeFile(file, "twelve bytes"));
    // A time with milliseconds, so a stamp cut to whole seconds would differ from the value Qt
    // gives below.
    QVERIFY(
        fs_.setLastModified(file, QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58, 123), Qt::UTC)));
    QVERIFY(QDir().mkpath(temp.path() + "/folder"));
    QVERIFY(QFile::link(file, temp.path() + "/link"));
    QVERIFY(QFile::link(temp.path() + "/folder", temp.path() + "/folderlink"));
    QVERIFY(QFile::link(temp.path() + "/gone", temp.path() + "/dangling"));

    const QString path = temp.path() + QLatin1Char('/') + entry;
    const std::optional<Fs::FileStamp> stamp = Fs::regularFileStamp(path);
    QCOMPARE(stamp.has_value(), stamped);
    if (stamped) {
        // The same figures as Qt's, without its local-time round trip.
        const QFileInfo info(path);
        QCOMPARE(stamp->modifiedMsecs, info.lastModified().toMSecsSinceEpoch());
        QCOMPARE(stamp->size, info.size());
        QCOMPARE(stamp->size, qint64(12));
    }
}

void tst_FileSystem::removeFileDetached()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString file = temp.path() + "/archive";
    QVERIFY(makeFile(file, QByteArray(1 << 20, 'a')));
    const QString target = temp.path() + "/target";
    QVERIFY(makeFile(target, "kept"));
    const QString link = temp.path() + "/link";
    QVERIFY(QFile::link(target, link));

    // The name is gone at once, whatever is still to be freed.
    QVERIFY(Fs::removeFileDetached(file));
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY(!QDir(temp.path())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                 .contains(QStringLiteral("archive")));
    // A link goes as itself.
    QVERIFY(Fs::removeFileDetached(link));
    // isSymLink() looks at the link itself. exists() would follow it and could not tell a removed
    // link from one whose target is gone.
    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(contentOf(target), QByteArray("kept"));
    QVERIFY(!Fs::removeFileDetached(file));
    // Waits up to 30 seconds for the work left in the pool, so none of it is still running when
    // the temporary folder is deleted.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
}

void tst_FileSystem::removeLogsLines()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString file = temp.path() + "/file";
    const QString dir = temp.path() + "/dir";
    QVERIFY(makeFile(file));
    QVERIFY(makeFile(dir + "/inner"));

    LogCapture capture;
    QVERIFY(fs_.removeFile(file));
    // The file is already gone, so the second call fails. The folder after it cannot be removed
    // while "inner" is in it. These two make the two warnings, and the three successful calls make
    // the info lines.
    QVERIFY(!fs_.removeFile(file));
    QVERIFY(!fs_.removeDir(dir));
    QVERIFY(fs_.removeFile(dir + "/inner"));
    QVERIFY(fs_.removeDir(dir));

    QCOMPARE(capture.texts(QStringLiteral("Fs"), QtInfoMsg),
             (QStringList { "File deleted (" + file + ")", "File deleted (" + dir + "/inner)",
                            "Directory deleted (" + dir + ")" }));
    const QStringList warnings = capture.texts(QStringLiteral("Fs"), QtWarningMsg);
    QCOMPARE(warnings.size(), 2);
    // Besides the path the fixed text has 22 + 2 + 1 = 25 characters. A line longer than the path
    // by more than 26 thus has a reason of at least two characters in the brackets.
    QVERIFY2(warnings.at(0).startsWith("File deleting failed: " + file + " (")
                 && warnings.at(0).endsWith(QLatin1Char(')'))
                 && warnings.at(0).size() > file.size() + 26,
             qPrintable(warnings.at(0)));
    QCOMPARE(warnings.at(1), "Directory deleting failed (" + dir + ")");
}

void tst_FileSystem::removeRecursivelyReportsProgress()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString root = temp.path() + "/root";
    QVERIFY(makeFile(root + "/one"));
    QVERIFY(makeFile(root + "/.two"));
    QVERIFY(QDir().mkpath(root + "/sub"));

    QList<QPair<int, int>> calls;
    LogCapture capture;
    QVERIFY(fs_.removeRecursively(root, [&calls](int current, int total) {
        calls.append({ current, total });
    }));
    // The total of 4 counts the two files, the folder sub and the root itself. Counting starts at
    // 1 and reaches the total with the last removal.
    QCOMPARE(calls, (QList<QPair<int, int>> { { 1, 4 }, { 2, 4 }, { 3, 4 }, { 4, 4 } }));
    QVERIFY(!QFileInfo::exists(root));
    // The first two lines are about the files, whose order is left open. Folders follow from the
    // inside out, because a folder can be removed only when it is empty.
    QCOMPARE(capture.texts(QStringLiteral("Fs"), QtInfoMsg).mid(2),
             (QStringList { "Directory deleted (" + root + "/sub)",
                            "Directory deleted (" + root + ")" }));

    // Nothing there: the folder cannot be removed.
    QVERIFY(!fs_.removeRecursively(root, {}));
    QVERIFY(!fs_.removeRecursively(root));
}

void tst_FileSystem::removeRecursivelyUnlinksLinks_data()
{
    QTest::addColumn<bool>("withProgress");
    // Both forms of the call are tested, without and with a progress callback, since each has to
    // treat links in the same way.
    QTest::newRow("plain") << false;
    QTest::newRow("with progress") << true;
}

void tst_FileSystem::removeRecursivelyUnlinksLinks()
{
    QFETCH(bool, withProgress);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString root = temp.path() + "/root";
    const QString outside = temp.path() + "/outside";
    // These files are reachable only through links in the tree. If the removal followed a link,
    // they would be lost.
    QVERIFY(makeFile(outside + "/precious"));
    QVERIFY(makeFile(outside + "/deeper/precious"));
    QVERIFY(makeFile(root + "/a/file"));
    QVERIFY(QFile::link(outside, root + "/a/link-to-folder"));
    QVERIFY(QFile::link(outside + "/precious", root + "/link-to-file"));
    QVERIFY(QFile::link(temp.path() + "/nowhere", root + "/.broken"));
    // A named pipe can only be unlinked as an entry: opening it could block until another process
    // opens the other end.
    QVERIFY(::mkfifo(QFile::encodeName(root + "/a/pipe").constData(), 0600) == 0);

    int lastTotal = 0;
    const bool removed = withProgress
        ? fs_.removeRecursively(root, [&lastTotal](int, int total) { lastTotal = total; })
        : fs_.removeRecursively(root);
    QVERIFY(removed);
    // exists() follows links and would also be false for a broken one, so the second check makes
    // sure that no link is left under this name.
    QVERIFY(!QFileInfo::exists(root) && !QFileInfo(root).isSymLink());
    QCOMPARE(contentOf(outside + "/precious"), QByteArray("x"));
    QCOMPARE(contentOf(outside + "/deeper/precious"), QByteArray("x"));
    if (withProgress)
        QCOMPARE(lastTotal, 7); // 2 folders, file, pipe and 3 links
}

void tst_FileSystem::removeRecursivelyOfLink_data()
{
    QTest::addColumn<bool>("withProgress");
    QTest::newRow("plain") << false;
    QTest::newRow("with progress") << true;
}

void tst_FileSystem::removeRecursivelyOfLink()
{
    QFETCH(bool, withProgress);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString outside = temp.path() + "/outside";
    const QString link = temp.path() + "/link";
    QVERIFY(makeFile(outside + "/precious"));
    QVERIFY(QFile::link(outside, link));

    QList<QPair<int, int>> calls;
    const bool removed = withProgress ? fs_.removeRecursively(link,
                                                              [&calls](int current, int total) {
                                                                  calls.append({ current, total });
                                                              })
                                      : fs_.removeRecursively(link);
    QVERIFY(removed);
    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(contentOf(outside + "/precious"), QByteArray("x"));
    // The link counts as a single entry, so nothing behind it is counted or removed: the callback
    // runs once with 1 of 1.
    if (withProgress)
        QCOMPARE(calls, (QList<QPair<int, int>> { { 1, 1 } }));
}

void tst_FileSystem::removeRecursivelyRefusesEmptyOrRelative_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("withProgress");

    // Each of the five cases becomes two rows, without and with a progress callback. The paths
    // other than the empty one lead to folders that exist below the working folder set by the
    // test.
    const struct
    {
        const char* name;
        QString path;
    } cases[] = {
        { "empty path", QString() },
        { "working folder", QStringLiteral(".") },
        { "relative folder", QStringLiteral("sub") },
        { "relative folder below", QStringLiteral("sub/inner") },
        { "relative folder through parent", QStringLiteral("../work/sub") },
    };
    for (const auto& c : cases) {
        QTest::addRow("%s", c.name) << c.path << false;
        QTest::addRow("%s, with progress", c.name) << c.path << true;
    }
}

void tst_FileSystem::removeRecursivelyRefusesEmptyOrRelative()
{
    QFETCH(QString, path);
    QFETCH(bool, withProgress);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString work = temp.path() + "/work";
    QVERIFY(makeFile(work + "/keep"));
    QVERIFY(makeFile(work + "/sub/inner/keep"));

    const QString previous = QDir::currentPath();
    // With this working folder the relative paths lead to real files. A refusal can then be told
    // from a path that merely leads nowhere.
    QVERIFY(QDir::setCurrent(work));
    // Covers an early exit from this function. The guard is made after the temporary folder and so
    // runs before that is deleted.
    auto restore = qScopeGuard([&previous] { QDir::setCurrent(previous); });

    LogCapture capture;
    int calls = 0;
    const bool removed = withProgress ? fs_.removeRecursively(path, [&calls](int, int) { ++calls; })
                                      : fs_.removeRecursively(path);
    // The working folder is put back right after the call, so the checks below run from the usual
    // place. Dismissing the guard avoids doing it twice.
    restore.dismiss();
    QDir::setCurrent(previous);

    QVERIFY2(!removed, "a path relative to the working folder was accepted");
    QVERIFY2(QFileInfo::exists(work + "/keep") && QFileInfo::exists(work + "/sub/inner/keep"),
             "files of the working folder were removed");
    // The refusal must come before any work: no progress is reported, and the log has one soft
    // assert that names the failed condition.
    QCOMPARE(calls, 0);
    const QStringList lines = capture.softAsserts();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.constFirst().contains(QStringLiteral("\"QDir::isAbsolutePath(path)\"")),
             qPrintable(lines.constFirst()));
}

void tst_FileSystem::softAsserts_data()
{
    // The number picks the case in the test's switch. Condition and file are what the logged line
    // has to contain.
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("file");

    QTest::newRow("setTempPath") << 0 << "false"
                                 << "filesystem.cpp";
    QTest::newRow("files of missing folder") << 1 << "dir.exists()"
                                             << "filesystem.cpp";
    QTest::newRow("setLastModified with invalid time") << 2 << "value.isValid()"
                                                       << "filesystem.cpp";
    // Copying a folder ends in an error for which Fs::Error has no name of its own. It is reported
    // as Other, and the soft assert comes from the Linux file instead of filesystem.cpp.
    QTest::newRow("copy error without meaning") << 3 << "false"
                                                << "nativefile_linux.cpp";
}

void tst_FileSystem::softAsserts()
{
    QFETCH(int, operation);
    QFETCH(QString, condition);
    QFETCH(QString, file);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QVERIFY(makeFile(temp.path() + "/file"));

    LogCapture capture;
    switch (operation) {
    case 0:
        fs_.setTempPath(temp.path());
        break;
    case 1:
        QVERIFY(fs_.files(temp.path() + "/missing", {}, 0).isEmpty());
        break;
    case 2:
        QVERIFY(!fs_.setLastModified(temp.path() + "/file", QDateTime()));
        break;
    case 3:
        QCOMPARE(outcome(fs_.copyFile(temp.path(), temp.path() + "/out")), errorName(Fs::Other));
        break;
    }
    // One line is expected, which also rules out that making the temporary folder or the calls
    // themselves log another soft assert.
    const QStringList lines = capture.softAsserts();
    QCOMPARE(lines.size(), 1);
    // The whole line has to match, with any folder before the file name and any line number.
    // Condition and file name are escaped, since "dir.exists()" would otherwise be read as a
    // pattern in which the brackets form an empty group.
    const QRegularExpression pattern(
        QStringLiteral("^SOFT ASSERT: \"%1\" in file .*/%2, line \\d+$")
            .arg(QRegularExpression::escape(condition), QRegularExpression::escape(file)));
    QVERIFY2(pattern.match(lines.constFirst()).hasMatch(), qPrintable(lines.constFirst()));
}

int main(int argc, char** argv)
{
    // The switch is handled before the test framework sees the arguments, as it would not know it.
    if (argc > 1 && qstrcmp(argv[1], HelperSwitch) == 0) {
        QCoreApplication app(argc, argv);
        // Drops the program name and the switch, so runHelper() finds the operation at position 0
        // and its paths after it.
        return runHelper(app.arguments().mid(2));
    }

    // The settings file and the standard folders must never be the user's own.
    QTemporaryDir home;
    // Has to come before the application object and the first ConfigFile. If the home folder
    // cannot be moved, no test runs at all.
    if (!TestSupport::isolateHome(home))
        return 1;

    QCoreApplication app(argc, argv);
    // These names become part of the settings and data paths, so they are set before the first
    // test asks for one.
    app.setOrganizationName(QStringLiteral("corvane"));
    app.setApplicationName(QStringLiteral("quillane"));
    tst_FileSystem test;
    // The exit code is not 0 if a test failed, which is how a test runner learns the result.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filesystem.moc"

/*
 * Checks the path functions of Fs in two groups: functions that work on path strings alone, and
 * functions that look at a real file system. String cases are tables: a slot ending in _data adds
 * rows, and Qt Test calls the slot without that ending once per row. The file system cases build a
 * small tree inside a QTemporaryDir, call the function and compare names, contents or answers, so
 * no state passes from one test to the next. Where a function should complain about its input, a
 * LogCapture must exist before the call to collect the soft assert.
 */
#include "fs/links.h"
#include "fs/paths.h"
#include "testsupport/logcapture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Makes the parent folders first, so a test can create "a/b/deep.txt" in one call. A failed mkpath
// shows up as a failed open. The result is true only if the whole of data was accepted.
bool writeFile(const QString& path, const QByteArray& data = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Dates the file back by secondsAgo seconds from now, so that files written within the same moment
// get a clear order by age.
bool setAge(const QString& path, int secondsAgo)
{
    QFile file(path);
    // setFileTime needs an open file; Append opens it without truncating, whereas plain WriteOnly
    // would empty it and the later comparison of contents in rotateLogFiles would fail.
    return file.open(QIODevice::Append)
        && file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                            QFileDevice::FileModificationTime);
}

QStringList sortedNames(const QString& dir)
{
    QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    return names;
}

QStringList relativeTo(const QString& base, const QStringList& paths)
{
    QStringList result;
    for (const QString& path : paths)
        result.append(QDir(base).relativeFilePath(path));
    // The walk order of the folders is left open, so the names are sorted: with base "/t", the
    // paths "/t/top.txt" and "/t/a/mid.txt" become "a/mid.txt", "top.txt".
    result.sort();
    return result;
}

} // namespace

class tst_Paths : public QObject
{
    Q_OBJECT

private slots:
    void join_data();
    void join();
    void joinParts_data();
    void joinParts();
    void fileNameWithExtension();
    void takeApart_data();
    void takeApart();
    void hasExtension_data();
    void hasExtension();
    void replaceExtension_data();
    void replaceExtension();
    void replaceExtensionRejectsEmpty();
    void relativePath_data();
    void relativePath();
    void walkUpStops();
    void insideCheck_data();
    void insideCheck();

    void files();
    void filesRecursive();
    void findFileRecursive();
    void listingsOfMissingFolder();

    void rotateLogFiles_data();
    void rotateLogFiles();
    void rotateLogFilesInMissingFolder();
};

void tst_Paths::join_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<int>("os");
    QTest::addColumn<QString>("expected");

    const int onLinux = Utils::Linux;
    const int onWindows = Utils::Win;
    // An empty base returns the relative path exactly as given: the doubled slash and the ".."
    // survive, although a non-empty base would have them cleaned. The Windows row at the end keeps
    // its backslash for the same reason.
    QTest::newRow("empty base keeps relative untouched") << ""
                                                         << "a//b/../c" << onLinux << "a//b/../c";
    QTest::newRow("plain") << "/data"
                           << "sdks/x" << onLinux << "/data/sdks/x";
    QTest::newRow("dot-dot resolved") << "/data/sdks"
                                      << "../addons" << onLinux << "/data/addons";
    QTest::newRow("doubled and trailing separators dropped") << "/data//"
                                                             << "a//b/" << onLinux << "/data/a/b";
    QTest::newRow("dot dropped") << "a/./b"
                                 << "./c" << onLinux << "a/b/c";
    // Not the mirror of the empty base: an empty relative path still has the base cleaned, so
    // "/data/" loses its slash.
    QTest::newRow("relative empty") << "/data/"
                                    << "" << onLinux << "/data";
    // For Linux a backslash is an ordinary character, so "..\y" is one file name and climbs
    // nowhere. The next row gives the same input to the Windows rules: "C:/x/../y" collapses to
    // "C:/y".
    QTest::newRow("backslash is a name on onLinux") << "C:\\x"
                                                    << "..\\y" << onLinux << "C:\\x/..\\y";
    QTest::newRow("windows backslashes") << "C:\\x"
                                         << "..\\y" << onWindows << "C:/y";
    // "a\.." cancels out and leaves the drive root. Its slash must stay, because "C:" alone means
    // the current folder of that drive.
    QTest::newRow("windows drive root kept") << "C:\\"
                                             << "a\\.." << onWindows << "C:/";
    // A ".." that would climb above the root has nothing to cancel, so it is kept and not dropped.
    QTest::newRow("windows dot-dot above drive root kept") << "C:/"
                                                           << "../a" << onWindows << "C:/../a";
    // The two leading slashes name a server, so they are exempt from the rule that reduces doubled
    // separators.
    QTest::newRow("windows unc root kept") << "\\\\server\\share"
                                           << "a" << onWindows << "//server/share/a";
    QTest::newRow("windows without root") << "a\\b"
                                          << "..\\c" << onWindows << "a/c";
    QTest::newRow("windows empty base") << ""
                                        << "a\\b" << onWindows << "a\\b";
}

void tst_Paths::join()
{
    QFETCH(QString, base);
    QFETCH(QString, relative);
    QFETCH(int, os);
    QFETCH(QString, expected);
    QCOMPARE(Fs::join(base, relative, Utils::OsType(os)), expected);
    // The two-argument form must follow the rules of the machine it runs on, so it can be compared
    // just for rows written for that system.
    if (os == Utils::Host::osType())
        QCOMPARE(Fs::join(base, relative), expected);
}

void tst_Paths::joinParts_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<int>("os");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty list") << QStringList() << int(Utils::Linux) << "";
    QTest::newRow("one part") << QStringList { "a/" } << int(Utils::Linux) << "a";
    // Joined this gives "/a/b/../c", where ".." cancels "b"; the empty last part adds no component
    // and no trailing slash.
    QTest::newRow("parts cleaned")
        << QStringList { "/a", "b/", "../c", "" } << int(Utils::Linux) << "/a/c";
    QTest::newRow("windows parts")
        << QStringList { "C:\\a", "b", "..\\c" } << int(Utils::Win) << "C:/a/c";
}

void tst_Paths::joinParts()
{
    QFETCH(QStringList, parts);
    QFETCH(int, os);
    QFETCH(QString, expected);
    QCOMPARE(Fs::joinParts(parts, Utils::OsType(os)), expected);
}

void tst_Paths::fileNameWithExtension()
{
    QCOMPARE(Fs::fileNameWithExtension("manifest", "xml"), QStringLiteral("manifest.xml"));
    // Percent signs must pass through as text. Filling "%1.%2" by chained arg() calls would insert
    // "100%1" first and then replace the "%1" inside it, giving "100%2.%2".
    QCOMPARE(Fs::fileNameWithExtension("100%1", "%2"), QStringLiteral("100%1.%2"));
}

void tst_Paths::takeApart_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("parentPath");
    QTest::addColumn<QString>("extension");

    // Without a separator the parent is the path itself, not an empty string. walkUpStops() relies
    // on this as the end of a climb.
    QTest::newRow("single name") << "a"
                                 << "a"
                                 << "a"
                                 << "";
    QTest::newRow("three components") << "a/b/c"
                                      << "c"
                                      << "a/b"
                                      << "";
    QTest::newRow("trailing separator") << "a/"
                                        << ""
                                        << "a"
                                        << "";
    QTest::newRow("backslash") << "a\\b.txt"
                               << "b.txt"
                               << "a"
                               << "txt";
    QTest::newRow("mixed separators") << "C:\\a/b\\c.d"
                                      << "c.d"
                                      << "C:\\a/b"
                                      << "d";
    QTest::newRow("last extension only") << "a.tar.gz"
                                         << "a.tar.gz"
                                         << "a.tar.gz"
                                         << "gz";
    QTest::newRow("dot in folder only") << "dir.d/file"
                                        << "file"
                                        << "dir.d"
                                        << "";
    QTest::newRow("dot in windows folder only") << "dir.d\\file"
                                                << "file"
                                                << "dir.d"
                                                << "";
    // A leading dot counts like any other: what follows it is the extension, although no name
    // stands before it.
    QTest::newRow("name starting with dot") << "x/.project"
                                            << ".project"
                                            << "x"
                                            << "project";
    QTest::newRow("trailing dot") << "x/name."
                                  << "name."
                                  << "x"
                                  << "";
    // The parent of a file in the root is an empty string and not "/", which makes the empty
    // string the last step of a climb from "/a".
    QTest::newRow("root file") << "/a"
                               << "a"
                               << ""
                               << "";
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "";
}

void tst_Paths::takeApart()
{
    QFETCH(QString, path);
    QFETCH(QString, fileName);
    QFETCH(QString, parentPath);
    QFETCH(QString, extension);
    QCOMPARE(Fs::fileName(path), fileName);
    QCOMPARE(Fs::parentPath(path), parentPath);
    QCOMPARE(Fs::extension(path).toString(), extension);
}

void tst_Paths::hasExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("expected");

    QTest::newRow("case ignored") << "x/Main.CPP"
                                  << "cpp" << true;
    QTest::newRow("other extension") << "x/main.cpp"
                                     << "h" << false;
    QTest::newRow("folder dot is no extension") << "x.cpp/main"
                                                << "cpp" << false;
    QTest::newRow("no extension asked, none there") << "x/main"
                                                    << "" << true;
    QTest::newRow("partial extension") << "a.tar.gz"
                                       << "tar.gz" << false;
}

void tst_Paths::hasExtension()
{
    QFETCH(QString, path);
    QFETCH(QString, extension);
    QFETCH(bool, expected);
    QCOMPARE(Fs::hasExtension(path, extension), expected);
}

void tst_Paths::replaceExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("expected");

    QTest::newRow("replaced") << "dir/name.old"
                              << "new"
                              << "dir/name.new";
    QTest::newRow("added") << "dir/name"
                           << "new"
                           << "dir/name.new";
    QTest::newRow("last extension only") << "a.tar.gz"
                                         << "zip"
                                         << "a.tar.zip";
    QTest::newRow("folder dot untouched") << "dir.d/name"
                                          << "new"
                                          << "dir.d/name.new";
    QTest::newRow("windows folder dot untouched") << "dir.d\\name"
                                                  << "new"
                                                  << "dir.d\\name.new";
    // The empty extension behind the dot is replaced, which gives one dot and not "name..new".
    QTest::newRow("trailing dot") << "dir/name."
                                  << "new"
                                  << "dir/name.new";
    QTest::newRow("percent signs in path kept") << "C:/100%1/a%2.old"
                                                << "new"
                                                << "C:/100%1/a%2.new";
}

void tst_Paths::replaceExtension()
{
    QFETCH(QString, path);
    QFETCH(QString, extension);
    QFETCH(QString, expected);
    TestSupport::LogCapture capture;
    QCOMPARE(Fs::replaceExtension(path, extension), expected);
    QVERIFY(capture.softAsserts().isEmpty());
}

// An empty extension is refused: the path comes back unchanged and one soft assert is logged, so a
// caller's mistake is visible without stopping the program.
void tst_Paths::replaceExtensionRejectsEmpty()
{
    TestSupport::LogCapture capture;
    QCOMPARE(Fs::replaceExtension("dir/name.old", QStringView()), QStringLiteral("dir/name.old"));
    QCOMPARE(capture.softAsserts().size(), 1);
    QVERIFY2(capture.softAsserts().constFirst().startsWith(
                 QLatin1String("SOFT ASSERT: \"!extension.isEmpty()\" in file ")),
             qPrintable(capture.softAsserts().constFirst()));
    QVERIFY(capture.softAsserts().constFirst().contains(QLatin1String("paths.cpp, line ")));
}

void tst_Paths::relativePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("expected");

    QTest::newRow("below") << "C:/a/b/c"
                           << "C:/a"
                           << "b/c";
    // "C:/ab" starts with the characters "C:/a", but the next one is "b" and not a separator, so
    // it is not below the base and the path is returned whole.
    QTest::newRow("prefix but not a component") << "C:/ab/c"
                                                << "C:/a"
                                                << "C:/ab/c";
    QTest::newRow("equal") << "C:/a"
                           << "C:/a"
                           << "";
    QTest::newRow("doubled separator") << "C:/a//b"
                                       << "C:/a"
                                       << "b";
    QTest::newRow("base with trailing separator") << "C:/a/b"
                                                  << "C:/a/"
                                                  << "b";
    QTest::newRow("backslash boundary") << "C:\\a\\b\\c"
                                        << "C:\\a"
                                        << "b\\c";
    QTest::newRow("case matters") << "C:/A/b"
                                  << "C:/a"
                                  << "C:/A/b";
    QTest::newRow("not below") << "/x/y"
                               << "/a"
                               << "/x/y";
    QTest::newRow("base longer than path") << "/a"
                                           << "/a/b"
                                           << "/a";
    QTest::newRow("empty base, relative path") << "a/b"
                                               << ""
                                               << "a/b";
}

void tst_Paths::relativePath()
{
    QFETCH(QString, path);
    QFETCH(QString, base);
    QFETCH(QString, expected);
    QCOMPARE(Fs::relativePath(path, base), expected);
}

void tst_Paths::walkUpStops()
{
    // Callers walk up until the result equals its input; that must end for every form.
    const QStringList starts { "a/b/c", "/a/b", "C:\\a\\b", "C:", "" };
    for (const QString& start : starts) {
        QString path = start;
        int steps = 0;
        // parentPath() has to reach a fixed point: "a/b/c" goes to "a/b", then "a", whose parent
        // is "a" again. "/a/b" goes to "/a", then "", which stays "".
        for (QString parent = Fs::parentPath(path); parent != path; parent = Fs::parentPath(path)) {
            path = parent;
            // The bound turns an endless climb into a failure that names the start. The starts
            // here need two steps at the most.
            QVERIFY2(++steps < 10, qPrintable(start));
        }
    }
}

void tst_Paths::insideCheck_data()
{
    // Below "<t>/base": the folder "dir", the file "dir/file", the links "out" -> "../other",
    // "dir/up" -> "../..", "dir/in" -> "file", "dir/loop" -> "loop" and "dir/ghost" ->
    // "../../other/missing".
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("followLast");
    QTest::addColumn<bool>("inside");

    QTest::newRow("the folder itself") << "<t>/base" << true << true;
    QTest::newRow("a file") << "<t>/base/dir/file" << true << true;
    QTest::newRow("a file not there yet") << "<t>/base/dir/new/file" << true << true;
    QTest::newRow("through a link to an outside folder") << "<t>/base/out/file" << true << false;
    // The same link twice: with followLast its target "../other" decides, without it the place of
    // the link itself does.
    QTest::newRow("a link to an outside folder, followed") << "<t>/base/out" << true << false;
    QTest::newRow("a link to an outside folder, as itself") << "<t>/base/out" << false << true;
    // "up" leads from "base/dir" two levels up to "<t>", so the path really means "<t>/other/x".
    QTest::newRow("through a link up and out") << "<t>/base/dir/up/other/x" << true << false;
    QTest::newRow("a link to a file inside") << "<t>/base/dir/in" << true << true;
    QTest::newRow("a link to nothing outside") << "<t>/base/dir/ghost" << true << false;
    // The link points to itself and has no final target, so the answer is no and the call must
    // still return.
    QTest::newRow("a link that loops") << "<t>/base/dir/loop" << true << false;
    QTest::newRow("a climb out") << "<t>/base/dir/../../other" << true << false;
    QTest::newRow("a climb that stays") << "<t>/base/dir/../dir/file" << true << true;
    QTest::newRow("a sibling with the folder's name as its start")
        << "<t>/base2/file" << true << false;
}

// The check of many paths under one folder answers as the check of each path alone, also on
// the second question about the same parent folder.
void tst_Paths::insideCheck()
{
    QFETCH(QString, path);
    QFETCH(bool, followLast);
    QFETCH(bool, inside);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString base = temp.path() + "/base";
    QVERIFY(QDir().mkpath(base + "/dir"));
    QVERIFY(QDir().mkpath(temp.path() + "/other"));
    QVERIFY(QDir().mkpath(temp.path() + "/base2"));
    QFile file(base + "/dir/file");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // These targets are stored as written and resolve from the folder that holds the link:
    // "../other" in base means "<t>/other", while "file" in dir means "dir/file".
    QVERIFY(QFile::link("../other", base + "/out"));
    QVERIFY(QFile::link("../..", base + "/dir/up"));
    QVERIFY(QFile::link("file", base + "/dir/in"));
    QVERIFY(QFile::link("loop", base + "/dir/loop"));
    QVERIFY(QFile::link("../../other/missing", base + "/dir/ghost"));
    path.replace(QLatin1String("<t>"), temp.path());

    QCOMPARE(Fs::isReallyInside(base, path, followLast), inside);
    Fs::InsideCheck check(base);
    // The object first answers for another path in base, so it is no longer fresh when path is
    // asked, and asking twice shows that the first answer does not change the second.
    QCOMPARE(check(base + "/dir/file"), true);
    QCOMPARE(check(path, followLast), inside);
    QCOMPARE(check(path, followLast), inside);
}

void tst_Paths::files()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString dir = temp.path();
    QVERIFY(writeFile(dir + "/a.txt"));
    QVERIFY(writeFile(dir + "/b"));
    QVERIFY(writeFile(dir + "/.hidden"));
    QVERIFY(writeFile(dir + "/sub/inner.txt"));

    QStringList listed = Fs::files(dir);
    listed.sort();
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma into
    // further macro arguments.
    QCOMPARE(listed, (QStringList { dir + "/a.txt", dir + "/b" }));
}

void tst_Paths::filesRecursive()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString dir = temp.path();
    QVERIFY(writeFile(dir + "/top.txt"));
    QVERIFY(writeFile(dir + "/a/b/deep.txt"));
    QVERIFY(writeFile(dir + "/a/mid.txt"));
    QVERIFY(writeFile(dir + "/.git/config"));
    QVERIFY(writeFile(dir + "/a/.hidden"));
    QVERIFY(writeFile(outside.path() + "/foreign.txt"));
    // The link leads to a second temporary folder outside the tree. If the walk followed links,
    // "link/foreign.txt" would turn up in the result.
    QVERIFY(QFile::link(outside.path(), dir + "/link"));

    QCOMPARE(relativeTo(dir, Fs::filesRecursive(dir)),
             (QStringList { "a/b/deep.txt", "a/mid.txt", "top.txt" }));
}

void tst_Paths::findFileRecursive()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString dir = temp.path();
    QVERIFY(writeFile(dir + "/a/b/manifest"));
    QVERIFY(writeFile(dir + "/a/readme"));

    const auto found = Fs::findFileRecursive(
        dir, [](const QString& path) { return Fs::fileName(path) == QLatin1String("manifest"); });
    QVERIFY(found);
    QCOMPARE(*found, dir + "/a/b/manifest");

    QStringList asked;
    const auto none = Fs::findFileRecursive(dir, [&asked](const QString& path) {
        asked.append(path);
        return false;
    });
    QVERIFY(!none);
    // A predicate that refuses everything is asked about the two files and not about the folders
    // "a" and "a/b".
    QCOMPARE(asked.size(), 2);
}

void tst_Paths::listingsOfMissingFolder()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString missing = temp.path() + "/missing";

    TestSupport::LogCapture capture;
    QVERIFY(Fs::files(missing).isEmpty());
    QVERIFY(Fs::filesRecursive(missing).isEmpty());
    // The predicate accepts whatever it is given, so an empty result shows that it found nothing
    // to look at.
    QVERIFY(!Fs::findFileRecursive(missing, [](const QString&) { return true; }));
    QCOMPARE(capture.softAsserts().size(), 3);
    for (const QString& line : capture.softAsserts())
        QVERIFY2(line.startsWith(QLatin1String("SOFT ASSERT: \"dir.exists()\" in file ")),
                 qPrintable(line));
}

void tst_Paths::rotateLogFiles_data()
{
    // Files as name:age in seconds; the expected names are what remains, sorted.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("keep");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("contentsOfOne"); // name of the file now carrying number 1, 2

    QTest::newRow("empty folder") << QStringList() << 3 << QStringList() << QStringList();
    // keep counts the file the new run will open. With 3, two old files stay: the newest becomes
    // number 1, the next number 2, and the one aged 30 seconds is deleted.
    QTest::newRow("usual state") << QStringList { "quillane_0.log:10", "quillane_1.log:20",
                                                  "quillane_2.log:30" }
                                 << 3 << QStringList { "quillane_1.log", "quillane_2.log" }
                                 << QStringList { "quillane_0.log", "quillane_1.log" };
    QTest::newRow("one previous run")
        << QStringList { "quillane_0.log:10" } << 3 << QStringList { "quillane_1.log" }
        << QStringList { "quillane_0.log" };
    // Age decides, not the number in the name: 7 is newest and becomes 1, 0 becomes 2, and 3 and 1
    // go. The name quillane_1.log is taken by the oldest file at the start, so it must be freed
    // before the newest can get it.
    QTest::newRow("many old runs, newest by time not name")
        << QStringList { "quillane_7.log:10", "quillane_0.log:20", "quillane_3.log:30",
                         "quillane_1.log:40" }
        << 3 << QStringList { "quillane_1.log", "quillane_2.log" }
        << QStringList { "quillane_7.log", "quillane_0.log" };
    QTest::newRow("keep one deletes all")
        << QStringList { "quillane_0.log:10", "quillane_1.log:20" } << 1 << QStringList()
        << QStringList();
    // A file takes part just if it has the base name, an underscore, a number and ".log"; these
    // three each miss a part of that.
    QTest::newRow("other files untouched")
        << QStringList { "quillane_0.log:10", "other_0.log:5", "quillane.log:5",
                         "quillane_0.txt:5" }
        << 3 << QStringList { "other_0.log", "quillane.log", "quillane_0.txt", "quillane_1.log" }
        << QStringList { "quillane_0.log" };
    QTest::newRow("keep larger than count")
        << QStringList { "quillane_0.log:10", "quillane_1.log:20" } << 5
        << QStringList { "quillane_1.log", "quillane_2.log" }
        << QStringList { "quillane_0.log", "quillane_1.log" };
}

void tst_Paths::rotateLogFiles()
{
    QFETCH(QStringList, before);
    QFETCH(int, keep);
    QFETCH(QStringList, after);
    QFETCH(QStringList, contentsOfOne);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString dir = temp.path() + "/logs";
    QVERIFY(QDir().mkpath(dir));
    for (const QString& entry : before) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        // The content is the original name, so that a file can still be recognised after it was
        // renamed.
        QVERIFY(writeFile(dir + '/' + name, name.toUtf8()));
        // "quillane_7.log:10" splits into the name and 10 seconds. The age is set after writing,
        // because writing would bring the time back to now.
        QVERIFY(setAge(dir + '/' + name, entry.section(QLatin1Char(':'), 1).toInt()));
    }

    // The returned path is for the new run; the file itself is not created, as "after" holds no
    // quillane_0.log in any row.
    QCOMPARE(Fs::rotateLogFiles(dir, "quillane", keep), dir + "/quillane_0.log");
    QCOMPARE(sortedNames(dir), after);
    // The file that now carries number n + 1 holds what the n-th newest file held.
    for (int n = 0; n < contentsOfOne.size(); ++n) {
        QFile file(QStringLiteral("%1/quillane_%2.log").arg(dir).arg(n + 1));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), contentsOfOne.at(n));
    }
}

void tst_Paths::rotateLogFilesInMissingFolder()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString dir = temp.path() + "/a/b";
    QCOMPARE(Fs::rotateLogFiles(dir, "quillane", 3), dir + "/quillane_0.log");
    // Both missing levels are created, so that the caller can open the log at once, but no file is
    // put there.
    QVERIFY(QFileInfo(dir).isDir());
    QVERIFY(sortedNames(dir).isEmpty());
}

QTEST_GUILESS_MAIN(tst_Paths)
#include "tst_paths.moc"

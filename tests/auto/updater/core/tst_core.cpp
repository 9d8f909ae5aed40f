/*
 * Exercises the updater from its path rules up to complete update runs. The path functions get the
 * operating system as an argument, so Windows and Linux rules are both checked on one host. Tests
 * of collecting, copying and updating build small install and update trees in temporary folders
 * and compare what arrives. The waiting tests start real processes from an install tree and are
 * skipped outside Linux. One test also swaps the global message handler to see which steps an
 * update logged, and must put it back before checking anything.
 */
#include "core/options.h"
#include "core/running.h"
#include "core/runtimeinfo.h"
#include "core/update.h"
#include "core/vcruntime.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <algorithm>

// Slots ending in _data supply rows to the slot of the same name, which runs once for each row.
class tst_Core : public QObject
{
    Q_OBJECT

private slots:
    void trimTrailingSeparator_data();
    void trimTrailingSeparator();
    void isSameOrInside_data();
    void isSameOrInside();
    void emptyPathsRefused_data();
    void emptyPathsRefused();
    void platformPaths_data();
    void platformPaths();
    void collectUpdateEntries_data();
    void collectUpdateEntries();
    void copyFilesFailure_data();
    void copyFilesFailure();
    void waitsForTheRunningProgram();
    void givesUpWaitingAndUpdates();
    void updateTakesPayloadOnly_data();
    void updateTakesPayloadOnly();
};

namespace {

// Creates missing parent folders, so a nested path is enough to build a tree. If the file cannot
// be opened, QVERIFY2 marks the test as failed but returns only from this helper, and the caller
// carries on.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
}

// Gives an empty array for a missing file too, so the expected contents in these tests are never
// empty.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void tst_Core::trimTrailingSeparator_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no separator") << "/opt/q"
                                  << "/opt/q";
    QTest::newRow("slash") << "/opt/q/"
                           << "/opt/q";
    QTest::newRow("backslash") << "C:\\q\\"
                               << "C:\\q";
    // Exactly one separator is cut, not the whole run of them.
    QTest::newRow("two separators keep one") << "/opt/q//"
                                             << "/opt/q/";
    // The root turns into an empty path, which is why the layout check has to refuse empty paths.
    QTest::newRow("root alone becomes empty") << "/"
                                              << "";
    QTest::newRow("empty stays empty") << ""
                                       << "";
}

void tst_Core::trimTrailingSeparator()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(Updater::trimTrailingSeparator(path), expected);
}

void tst_Core::isSameOrInside_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<bool>("windows");
    QTest::addColumn<bool>("expected");

    QTest::newRow("same") << "/a/b"
                          << "/a/b" << false << true;
    QTest::newRow("below") << "/a/b/c"
                           << "/a/b" << false << true;
    // A plain prefix comparison would accept this pair; the match has to end at a separator.
    QTest::newRow("name prefix is not nesting") << "/a/bc"
                                                << "/a/b" << false << false;
    QTest::newRow("parent is not inside child") << "/a"
                                                << "/a/b" << false << false;
    // The root already ends in a separator, so adding another before comparing would look for two
    // slashes and miss this child.
    QTest::newRow("below the file-system root") << "/a"
                                                << "/" << false << true;
    QTest::newRow("case differs on linux") << "/A/b"
                                           << "/a" << false << false;
    // Letter case is ignored for Windows only; the row above needs the opposite for Linux.
    QTest::newRow("case differs on windows") << "C:/Q/x"
                                             << "c:/q" << true << true;
}

void tst_Core::isSameOrInside()
{
    QFETCH(QString, path);
    QFETCH(QString, parent);
    QFETCH(bool, windows);
    const Utils::OsType os = windows ? Utils::Win : Utils::Linux;
    QFETCH(bool, expected);
    QCOMPARE(Updater::isSameOrInside(path, parent, os), expected);
}

// Each row blanks one of the three paths and keeps the other two valid, so the refusal can only
// come from the empty one.
void tst_Core::emptyPathsRefused_data()
{
    QTest::addColumn<QString>("install");
    QTest::addColumn<QString>("update");
    QTest::addColumn<QString>("backup");

    QTest::newRow("empty install root") << ""
                                        << "/tmp/u"
                                        << "/tmp/b";
    QTest::newRow("empty update folder") << "/tmp/q"
                                         << ""
                                         << "/tmp/b";
    QTest::newRow("empty backup folder") << "/tmp/q"
                                         << "/tmp/u"
                                         << "";
}

void tst_Core::emptyPathsRefused()
{
    QFETCH(QString, install);
    QFETCH(QString, update);
    QFETCH(QString, backup);
    // A returned value means the layout is refused; an empty optional means it is accepted.
    QVERIFY2(Updater::checkPathLayout(install, update, backup).has_value(),
             "an empty path would point the update at the file-system root");
    // The counter-check: the same paths with none left empty must pass, or a function that refuses
    // everything would satisfy the rows.
    QVERIFY(!Updater::checkPathLayout(QStringLiteral("/tmp/q"), QStringLiteral("/tmp/u"),
                                      QStringLiteral("/tmp/b"))
                 .has_value());
}

void tst_Core::platformPaths_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("launcher");
    QTest::addColumn<QString>("installer");

    // The installer path has backslashes after the root while the root keeps its own slash, so the
    // mixed separators are intended. The launcher keeps forward slashes on both systems and
    // differs only in its ending.
    QTest::newRow("windows") << true << "C:/Q/quillane2/SdkQuillane.exe"
                             << "C:/Q\\redist\\VC_redist.x64.exe";
    QTest::newRow("linux") << false << "C:/Q/quillane2/SdkQuillane"
                           << "C:/Q/redist/VC_redist.x64.exe";
}

void tst_Core::platformPaths()
{
    QFETCH(bool, windows);
    const Utils::OsType os = windows ? Utils::Win : Utils::Linux;
    QFETCH(QString, launcher);
    QFETCH(QString, installer);
    QCOMPARE(Updater::launcherPath(QStringLiteral("C:/Q"), os), launcher);
    QCOMPARE(Updater::vcRuntimeInstallerPath(QStringLiteral("C:/Q"), os), installer);
}

// All rows expect the same lists, so entries must be relative to the update folder however its
// path is written. A trailing slash must not cost the entries their first character or leave one
// in front.
void tst_Core::collectUpdateEntries_data()
{
    QTest::addColumn<QString>("suffix");

    QTest::newRow("plain path") << "";
    QTest::newRow("path with a separator left at its end") << "/";
    // Not a suffix but a marker that selects the branch with a changed current folder.
    QTest::newRow("relative path") << "relative";
}

void tst_Core::collectUpdateEntries()
{
    QFETCH(QString, suffix);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString update = tmp.filePath(QStringLiteral("update"));
    writeFile(update + "/quillane2/SdkQuillane", "x");
    writeFile(update + "/quillane2/plugins/a.so", "x");
    // A redist folder inside quillane2 belongs to the program and is collected; the one at the top
    // of the package is not.
    writeFile(update + "/quillane2/redist/kept.dll", "x");
    // Hidden entries are left out, both this file within the program folder and the hidden folder
    // at the top.
    writeFile(update + "/quillane2/.hidden", "x");
    writeFile(update + "/.hiddendir/inside.txt", "x");
    writeFile(update + "/redist/VC_redist.x64.exe", "x");
    // These names merely begin like the redist folder, but they too lie outside quillane2 and must
    // not be listed.
    writeFile(update + "/redist_notes.txt", "x");
    writeFile(update + "/redistributable/x.txt", "x");
    // The package's own manifest is no file of the program; one deeper down is.
    writeFile(update + "/manifest", "<quillane/>");
    writeFile(update + "/quillane2/manifest", "x");
    // Holds no file, so it can only appear if folders are collected in their own right.
    QVERIFY(QDir().mkpath(update + "/quillane2/empty"));

    QStringList files;
    QStringList folders;
    if (suffix == "relative") {
        // The current folder belongs to the whole process. It is restored before the comparisons,
        // since a failing one returns early and would leave later tests in a deleted folder.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(tmp.path()));
        Updater::collectUpdateEntries(QStringLiteral("update"), files, folders);
        QVERIFY(QDir::setCurrent(previous));
    } else {
        Updater::collectUpdateEntries(update + suffix, files, folders);
    }

    // Directory order is not fixed, so a sorted copy is compared while the original order is kept
    // for the check at the end.
    QStringList sortedFiles = files;
    sortedFiles.sort();
    QCOMPARE(sortedFiles,
             QStringList({ "quillane2/SdkQuillane", "quillane2/manifest", "quillane2/plugins/a.so",
                           "quillane2/redist/kept.dll" }));
    QStringList sortedFolders = folders;
    sortedFolders.sort();
    QCOMPARE(
        sortedFolders,
        QStringList({ "quillane2", "quillane2/empty", "quillane2/plugins", "quillane2/redist" }));
    // Folders are created in list order, so a parent must come before its children.
    QVERIFY2(folders.indexOf("quillane2") < folders.indexOf("quillane2/plugins"),
             "a folder is listed after its contents");
}

// The first row stops at the failure and leaves the later file old; the second goes on, copies it
// and reports success.
void tst_Core::copyFilesFailure_data()
{
    QTest::addColumn<bool>("ignoreErrors");
    QTest::addColumn<bool>("expectedResult");
    QTest::addColumn<bool>("laterFileCopied");

    QTest::newRow("errors stop the copy") << false << false << false;
    QTest::newRow("errors ignored, counted, copy goes on") << true << true << true;
}

void tst_Core::copyFilesFailure()
{
    QFETCH(bool, ignoreErrors);
    QFETCH(bool, expectedResult);
    QFETCH(bool, laterFileCopied);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString source = tmp.filePath(QStringLiteral("source"));
    const QString destination = tmp.filePath(QStringLiteral("destination"));
    writeFile(source + "/blocked", "new");
    writeFile(source + "/later", "new");
    // A non-empty folder where the file should go cannot be removed, whoever runs the test.
    writeFile(destination + "/blocked/keep", "old");
    writeFile(destination + "/later", "old");

    // Starts at a value no count can have, so a counter that was never written is noticed.
    int failed = -1;
    const bool result = Updater::copyFiles(source, destination, { "missing", "blocked", "later" },
                                           ignoreErrors, &failed);
    QCOMPARE(result, expectedResult);
    // Two of the three names cannot be copied, yet one failure is expected in both rows, so a
    // missing source and a blocked target are not both counted.
    QCOMPARE(failed, 1);
    QCOMPARE(readFile(destination + "/later"), laterFileCopied ? "new" : "old");
    QCOMPARE(readFile(destination + "/blocked/keep"), QByteArray("old"));
    QVERIFY2(!QFile::exists(destination + "/missing"), "a missing source produced a file");
}

namespace {

// A stand-in GUI program in the install root: a copy of sleep named as the program.
QString placeStandIn(const QString& installRoot)
{
    const QString program = Updater::launcherPath(installRoot, Utils::Linux);
    QDir().mkpath(QFileInfo(program).path());
    if (!QFile::copy(QStringLiteral("/bin/sleep"), program))
        return {};
    return program;
}

} // namespace

// The old program's process holds the update back until it ends; the same program file elsewhere
// does not.
void tst_Core::waitsForTheRunningProgram()
{
#ifndef Q_OS_LINUX
    QSKIP("Windows keeps the running program's file locked instead");
#endif
    QTemporaryDir root;
    const QString program = placeStandIn(root.filePath(QStringLiteral("install")));
    QVERIFY(!program.isEmpty());
    // Runs the same binary from its own place, so a search by content or by process behaviour
    // would wrongly find it.
    QProcess elsewhere;
    elsewhere.start(QStringLiteral("/bin/sleep"), { QStringLiteral("30") });
    QVERIFY(elsewhere.waitForStarted());
    QVERIFY(Updater::processesRunning(program).isEmpty());

    QProcess old;
    // Long enough for the checks below to see it running, and short enough to end by itself during
    // the wait.
    old.start(program, { QStringLiteral("0.6") });
    QVERIFY(old.waitForStarted());
    QCOMPARE(Updater::processesRunning(program), QList<qint64> { old.processId() });
    // The install root given with a detour names the same program.
    QCOMPARE(Updater::processesRunning(
                 root.filePath(QStringLiteral("install/../install/quillane2/SdkQuillane"))),
             QList<qint64> { old.processId() });

    QElapsedTimer waited;
    waited.start();
    // The limit is far above the program's 0.6 seconds, so true has to come from the program's end
    // and not from giving up.
    QVERIFY(Updater::waitWhileRunning(program, 20000, 20));
    // Half of the 600 ms lifetime, because the checks above use up some of it before the timer
    // starts.
    QVERIFY(waited.elapsed() >= 300);
    QVERIFY(Updater::processesRunning(program).isEmpty());
    // It would sleep for 30 seconds, and a QProcess should not be destroyed while its process
    // still runs.
    elsewhere.kill();
    elsewhere.waitForFinished();
    old.waitForFinished();
}

// Bounded: a program that does not end is logged and the update goes on.
void tst_Core::givesUpWaitingAndUpdates()
{
#ifndef Q_OS_LINUX
    QSKIP("Windows keeps the running program's file locked instead");
#endif
    QTemporaryDir root;
    const QString installRoot = root.filePath(QStringLiteral("install"));
    const QString program = placeStandIn(installRoot);
    QVERIFY(!program.isEmpty());
    // The package does not contain the launcher, so the update never has to write over the file
    // being executed.
    writeFile(root.filePath(QStringLiteral("update/quillane2/data.txt")), "new");
    QProcess old;
    // Outlives the 300 ms wait by far, so the update must run into its limit.
    old.start(program, { QStringLiteral("30") });
    QVERIFY(old.waitForStarted());

    Updater::Options options;
    options.installRoot = installRoot;
    options.updateDir = root.filePath(QStringLiteral("update"));
    options.backupDir = root.filePath(QStringLiteral("backup"));
    // Stays owned here and is passed on as a raw pointer, so it is declared before the update and
    // outlives it.
    const auto runtime = Updater::createRuntimeInfo();
    Updater::Update update(options, runtime.get());
    update.setLauncherWait(300);
    // Has to be registered before the run. The test fails if the warning does not come, and the
    // text must match exactly, including the program's path and the limit.
    QTest::ignoreMessage(
        QtWarningMsg,
        qPrintable(program + QStringLiteral(" still runs after 300 ms; updating anyway.")));
    QElapsedTimer waited;
    waited.start();
    // Running out of patience is not an error: the result is still 0.
    QCOMPARE(update.run(), 0);
    // Shows that the whole limit was waited out and not skipped.
    QVERIFY(waited.elapsed() >= 300);
    QFile copied(installRoot + QStringLiteral("/quillane2/data.txt"));
    QVERIFY(copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), QByteArray("new"));
    old.kill();
    old.waitForFinished();
}

namespace {

// A Qt message handler is a plain function and cannot carry state, so the list it fills is reached
// through this pointer. It is null outside the captured run.
QStringList* capturedLines = nullptr;

// While installed it receives the messages in place of Qt Test's handler, so they appear only in
// the list.
void captureMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (capturedLines)
        capturedLines->append(text);
}

} // namespace

void tst_Core::updateTakesPayloadOnly_data()
{
    QTest::addColumn<bool>("windows");
    QTest::newRow("linux") << false;
    QTest::newRow("windows") << true;
}

// An update changes the program's files and nothing else: the package's manifest stays out, the
// install folders keep their modes, and the Visual C++ runtime step runs on Windows only.
void tst_Core::updateTakesPayloadOnly()
{
    QFETCH(bool, windows);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString installRoot = root.filePath(QStringLiteral("install"));
    const QString update = root.filePath(QStringLiteral("update"));
    writeFile(installRoot + QStringLiteral("/quillane2/data.txt"), "old");
    writeFile(update + QStringLiteral("/quillane2/data.txt"), "new");
    // The folder sub does not exist in the install root, so the update has to create it.
    writeFile(update + QStringLiteral("/quillane2/sub/added.txt"), "added");
    writeFile(update + QStringLiteral("/manifest"), "<quillane/>");
    // Equals mode 0755.
    const QFileDevice::Permissions folderMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(installRoot, folderMode));
    QVERIFY(QFile::setPermissions(installRoot + QStringLiteral("/quillane2"), folderMode));
    // The update's folders are the extraction's: their modes are not the install's business.
    QVERIFY(QFile::setPermissions(update + QStringLiteral("/quillane2"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                      | QFileDevice::ExeOther));

    Updater::Options options;
    options.installRoot = installRoot;
    options.updateDir = update;
    options.backupDir = root.filePath(QStringLiteral("backup"));
    const auto runtime = Updater::createRuntimeInfo();
    // The system is passed in, so the Windows row runs the Windows steps on any host.
    Updater::Update run(options, runtime.get(), windows ? Utils::Win : Utils::Linux);
    // No program runs from this install root, so there is nothing to wait for.
    run.setLauncherWait(0);
    QStringList lines;
    capturedLines = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    // The result is only stored here. A failing check at this point would return with the handler
    // still installed and the pointer aimed at a list that no longer exists.
    const int code = run.run();
    qInstallMessageHandler(previous);
    capturedLines = nullptr;
    QCOMPARE(code, 0);

    QFile copied(installRoot + QStringLiteral("/quillane2/data.txt"));
    QVERIFY(copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), QByteArray("new"));
    QVERIFY(QFile::exists(installRoot + QStringLiteral("/quillane2/sub/added.txt")));
    QVERIFY2(!QFile::exists(installRoot + QStringLiteral("/manifest")),
             "the package's manifest landed in the install root");
    // Qt keeps one hex digit each for owner, current user, group and others. The mask drops the
    // current user's digit, which the system reports but folderMode does not set: 0x7755 and
    // 0x7055 both become 0x7055.
    QCOMPARE(QFileInfo(installRoot).permissions() & 0x7077, folderMode & 0x7077);
    QCOMPARE(QFileInfo(installRoot + QStringLiteral("/quillane2")).permissions() & 0x7077,
             folderMode & 0x7077);

    // Windows looks for the runtime installer (none here); Linux never does.
    const bool runtimeLooked = std::any_of(lines.cbegin(), lines.cend(), [](const QString& line) {
        return line.contains(QLatin1String("Visual C++"));
    });
    // On failure the whole captured log is printed, as it did not reach the test output during the
    // run.
    QVERIFY2(runtimeLooked == windows, qPrintable(lines.join(QLatin1Char('\n'))));
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_Core)
#include "tst_core.moc"
